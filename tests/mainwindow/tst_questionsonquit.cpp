// Every yes/no question the program asks, open when a signal that ends the
// session comes (SIGTERM, SIGHUP, SIGINT): the question is neither Yes nor
// No. Nothing it would have led to happens: the simulated dongle sees no
// write, restart or AT command but the reset script of the quit, the
// settings and the show file are as they were, the show on screen is
// neither cleared nor changed, and no further dialog comes up.
//
// The program is this test binary run again with "--ask <question>
// <signal>": it builds the window over the simulated dongle, takes the
// steps that lead to the question and sends itself the signal once the
// question is up; it prints what happened after that.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>
#include <sys/types.h>
#include <unistd.h>

#include "appdata.h"
#include "configmanager.h"
#include "devicechanges.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "terminationsignals.h"

using namespace DeviceChanges;

namespace {

const char RunArgument[] = "--ask";
const QString Box = QStringLiteral("Brennick");
const QString IdDialog = QStringLiteral("Velkra System ID Selection");
// The dongle's reset when the program quits, for each type asked on.
const QStringList ResetScript = {"+++", "ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATWR", "ATFR"};
const QStringList ResetScript24A = {"+++", "ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATA1 6", "ATA2 0", "ATWR", "ATFR"};
const QString Unsaved = QStringLiteral("[Wrn] Show changes not saved: the program was ended by a signal.");

const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);
const QByteArray Unloaded("\xE5\x2D\xE6\x2D\xE7\x2D", 6);
constexpr quint8 Unit = 4;
constexpr quint8 Other = 5;

void Say(const QString &text)
{
    std::cout << text.toStdString() << std::endl;
}

QString ShowPath(int dongleType)
{
    return AppData::LocalDataFolder() + QStringLiteral("Questions.")
           + RadioSettings().types[dongleType].modelPrefix;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the settings file keeps that a question could have changed.
QString SettingsSummary(const ConfigData &config)
{
    const RadioSettings &radio = config.radio;
    const DongleRecord &record = radio.records.value(radio.currentDongleType);
    return QStringList{QString::number(radio.currentDongleType), record.id, record.mask900Mhz.ToString(true),
                       record.startChannel24GHz, record.powerLevel, config.privateIds.encoded,
                       QStringLiteral("%1-%2").arg(config.searchStart).arg(config.searchEnd), config.showFileFolder,
                       config.showFilename}
        .join(QLatin1Char('|'));
}

// The show on screen: in use or not, changed or not, and what it expects.
QString ShowSummary(Tarnwick &window)
{
    QStringList summary{QStringLiteral("show %1, save %2")
                            .arg(window.IsShowMode())
                            .arg(window.Form().saveShowButton->isEnabled())};
    for (int unit = 0; unit < Tarnwick::DeviceCount; ++unit) {
        const DeviceIdentity &show = window.DeviceEntry(unit).show;
        if (show.productType != 0 || !show.name.isEmpty())
            summary << QStringLiteral("%1 %2 %3").arg(unit).arg(show.name).arg(show.productType);
    }
    return summary.join(QLatin1Char('|'));
}

// ---------------------------------------------------------------- the program

// The window over the simulated dongle, taken to one question.
class Asker
{
public:
    Asker(const QString &question, int signalNumber)
        : question(question)
        , signalNumber(signalNumber)
    {
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
    }

    // Sets the network up and starts the steps to the question; false when
    // it did not get there.
    bool Start();
    // What happened after the question came up, as the test reads it; the
    // window is gone afterwards.
    void Report(int signalNumber);

    RunningNetwork network;

private:
    Tarnwick &window() { return *network.window; }
    Ui_TarnwickClass &ui() { return network.window->Form(); }

    // `mask`: the dongle's mask instead of its ID's standard one.
    bool Up(int dongleType, const QString &dongleId = QStringLiteral("999"), const ChannelMask *mask = nullptr);
    bool Select(quint8 unit);
    bool PollUntilListed(quint8 unit);
    // A show expecting `unit` as the Truss, loaded; with `unsaved`, the
    // device at Other joins it, so that it has unsaved changes.
    bool LoadShow(int dongleType, bool unsaved);
    void ChooseDeviceId(int index);
    // The question's box: the state is taken, then the signal is sent.
    void ExpectQuestion(const QString &dialog, const QString &fragment);
    void ExpectIdDialog(const std::function<void(QWidget *)> &before, const char *button);
    bool CopyThenChange(quint8 address, quint8 value);
    void Later(const std::function<void()> &step) { QTimer::singleShot(0, step); }

    const QString question;
    const int signalNumber;
    SimulatedDongle dongle;
    ModalDialogHelper dialogs;
    int dongleType = -1; // of the network, once up
    int showType = -1;
    bool asked = false;
    int atCommandsBefore = 0;
    QString settingsBefore;
    QString showBefore;
    QByteArray showFileBefore;
};

bool Asker::Up(int dongleType, const QString &dongleId, const ChannelMask *mask)
{
    this->dongleType = dongleType;
    Seed(network, dongleType, Loaded, dongleId);
    if (mask)
        network.adjustSeed = [dongleType, mask = *mask, seed = network.adjustSeed](ConfigData &config) {
            seed(config);
            config.radio.records[dongleType].mask900Mhz = mask;
        };
    network.Start(&dongle);
    return network.up;
}

bool Asker::PollUntilListed(quint8 unit)
{
    for (int tick = 0; tick < 40 && !window().DeviceEntry(unit).inUse; ++tick)
        window().OnAutoSendTimer();
    return window().DeviceEntry(unit).inUse;
}

bool Asker::Select(quint8 unit)
{
    if (!PollUntilListed(unit))
        return false;
    QAbstractButton *entry = window().DeviceEntry(unit).button;
    // A click on the checked entry would not read it again.
    if (entry->isChecked())
        window().ResetSelectedDevice();
    else
        entry->click();
    network.Timer("pollTimer")->stop();
    return window().SelectedUnit() == unit;
}

bool Asker::LoadShow(int dongleType, bool unsaved)
{
    showType = dongleType;
    ShowInfo show;
    show.RadioType = RadioSettings().types[dongleType].modelPrefix;
    show.subShows[QStringLiteral("999")].devices = {ShowDevice{Unit, QStringLiteral("Truss"), 4}};
    const QFileInfo file(ShowPath(dongleType));
    if (!ConfigManager().SaveShow(file.filePath(), show) || !window().LoadShow(file.absolutePath(), file.fileName(), true)
        || !PollUntilListed(Unit))
        return false;
    if (!unsaved)
        return true;
    if (!PollUntilListed(Other))
        return false;
    QMetaObject::invokeMethod(&const_cast<DeviceDisplayInfo &>(window().DeviceEntry(Other)), "Add");
    return ui().newShowButton->isEnabled() && ui().saveShowButton->isEnabled();
}

void Asker::ChooseDeviceId(int index)
{
    ui().devIdComboBox->setCurrentIndex(index);
    emit ui().devIdComboBox->activated(index);
}

void Asker::ExpectQuestion(const QString &dialog, const QString &fragment)
{
    dialogs.Expect(dialog, fragment, [this](QWidget *) {
        asked = true;
        dongle.ClearTraffic();
        atCommandsBefore = dongle.AtCommands().size();
        settingsBefore = SettingsSummary(window().Config());
        showBefore = ShowSummary(window());
        if (showType >= 0)
            showFileBefore = FileBytes(ShowPath(showType));
        ::kill(::getpid(), signalNumber);
    });
}

void Asker::ExpectIdDialog(const std::function<void(QWidget *)> &before, const char *button)
{
    dialogs.Expect(IdDialog, QString(), [before, button](QWidget *dialog) {
        before(dialog);
        // The question comes from inside the click, in a loop of its own.
        QTimer::singleShot(0, dialog->findChild<QPushButton *>(QLatin1String(button)), &QPushButton::click);
    });
}

bool Asker::CopyThenChange(quint8 address, quint8 value)
{
    const QString copied = QStringLiteral("have been copied to the clipboard.");
    dialogs.Expect(Box, copied, QStringLiteral("OK"));
    window().OnCopyToClipboardClicked();
    dongle.SetRegister(Unit, address, value);
    return Select(Unit);
}

void ChooseId(QWidget *dialog, const QString &id)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("sysIdComboBox"));
    const int index = combo->findText(id, Qt::MatchStartsWith);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

bool Asker::Start()
{
    const QString restart = QStringLiteral("Are you sure you want to restart this device");
    const QString saveShow = QStringLiteral("Do you wish to save the changes made to the current Show?");
    const QString paste = QStringLiteral("Are you sure you want to write the following clipboard values to this device?");
    const QString loadIds = QStringLiteral("Are you sure you want to load a different set of private IDs?");
    const ChannelMask publicMask = RadioSettings().types[DongleDevice900].publicMask;
    const QVector<ChannelMask> idMasks = RadioSettings().types[DongleDevice900].idMasks;

    if (question == QLatin1String("restart")) {
        AddTruss(dongle, Unit, LoadedBytes, 0, idMasks[0].ToByteArray());
        if (!Up(DongleDevice900, QStringLiteral("2DE0")) || !Select(Unit))
            return false;
        ExpectQuestion(Box, restart);
        Later([this] { ui().restartDeviceButton->click(); });
    } else if (question == QLatin1String("unfollowable")) {
        AddTruss(dongle, Unit, Unloaded, 3, publicMask.ToByteArray());
        if (!Up(DongleDevice900) || !Select(Unit))
            return false;
        ExpectQuestion(Box, QStringLiteral("System ID 2DE5 is not one of the System IDs loaded from your ID file"));
        Later([this] { ChooseDeviceId(0); });
    } else if (question == QLatin1String("showmove")) {
        AddTruss(dongle, Unit, LoadedBytes, 3);
        if (!Up(DongleDevice24A) || !LoadShow(DongleDevice24A, false) || !Select(Unit))
            return false;
        ExpectQuestion(Box, QStringLiteral("- move the entry for this device in the Show file from System Id 999"));
        Later([this] { ChooseDeviceId(1); });
    } else if (question == QLatin1String("devicetype")) {
        AddTruss(dongle, Unit, LoadedBytes, 3, QByteArray(), 0);
        if (!Up(DongleDevice900) || !Select(Unit))
            return false;
        dialogs.Expect(QStringLiteral("Set Device Type"), QString(), [](QWidget *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonLumbra4"))->click();
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("okButton")), &QPushButton::click);
        });
        ExpectQuestion(Box, QStringLiteral("Note:  this is a one-time operation!"));
        Later([this] { ui().setDeviceTypeButton->click(); });
    } else if (question == QLatin1String("idonly") || question == QLatin1String("maskonly")) {
        // The dongle on 2DE0 with 2DE1's standard mask.
        if (!Up(DongleDevice900, QStringLiteral("2DE0"), &idMasks[1]))
            return false;
        const bool idOnly = question == QLatin1String("idonly");
        ExpectIdDialog(
            [idOnly](QWidget *dialog) {
                ChooseId(dialog, QStringLiteral("2DE1"));
                if (!idOnly)
                    ChooseId(dialog, QStringLiteral("2DE0"));
            },
            "okButton");
        ExpectQuestion(Box, idOnly ? QStringLiteral("You have modified the Velkra System ID but not the RF mask.")
                                   : QStringLiteral("You have modified the RF mask but not the Velkra System ID."));
        Later([this] { ui().selectDongleIdButton->click(); });
    } else if (question == QLatin1String("loadids")) {
        if (!Up(DongleDevice900, QStringLiteral("2DE0")))
            return false;
        ExpectIdDialog([](QWidget *) {}, "sysIdButton");
        ExpectQuestion(Box, loadIds);
        Later([this] { ui().selectDongleIdButton->click(); });
    } else if (question == QLatin1String("wizardloadids")) {
        // The wizard instead of the saved configuration: its ID page.
        Seed(network, DongleDevice900, Loaded, QStringLiteral("2DE0"));
        network.useSaved = false;
        if (!network.Open(&dongle))
            return false;
        ui().runWizardButton->click();
        ExpectQuestion(Box, loadIds);
        Later([this] { ui().sysIdButton->click(); });
    } else if (question == QLatin1String("close")) {
        AddTruss(dongle, Unit, LoadedBytes, 3);
        AddTruss(dongle, Other, LoadedBytes, 3);
        if (!Up(DongleDevice900) || !LoadShow(DongleDevice900, true))
            return false;
        ExpectQuestion(Box, QStringLiteral("Do you wish to save your Show changes?"));
        Later([this] { window().close(); });
    } else if (question == QLatin1String("newshow") || question == QLatin1String("loadshow")) {
        AddTruss(dongle, Unit, LoadedBytes, 3);
        AddTruss(dongle, Other, LoadedBytes, 3);
        if (!Up(DongleDevice900) || !LoadShow(DongleDevice900, true))
            return false;
        ExpectQuestion(Box, saveShow);
        QAbstractButton *button = question == QLatin1String("newshow") ? ui().newShowButton : ui().loadShowButton;
        Later([button] { button->click(); });
    } else if (question == QLatin1String("unitchange")) {
        AddTruss(dongle, Unit, LoadedBytes, 3);
        if (!Up(DongleDevice900) || !LoadShow(DongleDevice900, false) || !Select(Unit))
            return false;
        ExpectQuestion(Box, QStringLiteral("possible to have Brennick automatically update the current Show"));
        Later([this] {
            const int index = ui().unitNumberComboBox->findText(QStringLiteral("9"));
            ui().unitNumberComboBox->setCurrentIndex(index);
            emit ui().unitNumberComboBox->activated(index);
        });
    } else if (question == QLatin1String("forcedongle")) {
        dongle.AddDevice(Unit);
        dongle.SetRegister(Unit, DeviceRegister::DeviceType, 2);
        dongle.SetLegacyVersion(Unit, 4, 126);
        SimulatedDongle::EnhancedInfo info;
        info.modelCode = 8;
        dongle.SetEnhancedInfo(Unit, info);
        dongle.SetRegister(Unit, 0x28, 0x40);
        if (!Up(DongleDevice900) || !Select(Unit))
            return false;
        ExpectQuestion(Box, QStringLiteral("Do you wish to force this Gatra into Dongle Mode now?"));
        Later([this] { ui().forceDongleButton->click(); });
    } else if (question.startsWith(QLatin1String("paste"))) {
        // The device's own values copied, one changed on the device since:
        // a paste would write it back.
        struct Device
        {
            quint8 type, minor, model, address, value;
        };
        const Device device = question == QLatin1String("paste dimmer")  ? Device{3, 131, 6, 0x89, 17}
                              : question == QLatin1String("paste io")    ? Device{2, 126, 8, 0x5A, 0x10}
                                                                         : Device{12, 120, 0x13, 0x56, 0x22};
        dongle.AddDevice(Unit);
        dongle.SetRegister(Unit, DeviceRegister::DeviceType, device.type);
        dongle.SetRegisters(Unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Unit"));
        dongle.SetLegacyVersion(Unit, 4, device.minor);
        SimulatedDongle::EnhancedInfo info;
        info.version = {{4, device.minor, 0, 0}};
        info.modelCode = device.model;
        dongle.SetEnhancedInfo(Unit, info);
        if (!Up(DongleDevice900) || !Select(Unit) || !CopyThenChange(device.address, device.value))
            return false;
        ExpectQuestion(Box, paste);
        Later([this] { window().OnPasteFromClipboardClicked(); });
    } else {
        return false;
    }
    return true;
}

void Asker::Report(int signalNumber)
{
    if (!asked)
        Say(QStringLiteral("not asked"));
    for (const QString &failure : dialogs.Failures())
        Say(QStringLiteral("dialog: ") + failure);
    if (dialogs.Pending() != 0)
        Say(QStringLiteral("dialog steps left: %1").arg(dialogs.Pending()));
    const QStringList changes = Changes(dongle);
    if (!changes.isEmpty())
        Say(QStringLiteral("device changes: ") + changes.join(QLatin1Char(' ')));
    // The quit resets a dongle the network runs on; the wizard's is not set
    // up yet.
    const QStringList reset = dongleType < 0                 ? QStringList()
                              : dongleType == DongleDevice24A ? ResetScript24A
                                                              : ResetScript;
    const QStringList commands = dongle.AtCommands().mid(atCommandsBefore);
    if (commands != reset)
        Say(QStringLiteral("AT commands: ") + commands.join(QLatin1Char('|')));
    ConfigData written;
    if (!ConfigManager().LoadConfig(written) || SettingsSummary(written) != settingsBefore)
        Say(QStringLiteral("settings: ") + settingsBefore + QStringLiteral(" -> ") + SettingsSummary(written));
    if (ShowSummary(window()) != showBefore)
        Say(QStringLiteral("show: ") + showBefore + QStringLiteral(" -> ") + ShowSummary(window()));
    if (showType >= 0 && FileBytes(ShowPath(showType)) != showFileBefore)
        Say(QStringLiteral("show file changed"));

    // The quit went its orderly way; a show left unsaved says so.
    network.window.reset();
    const QStringList lines = LogFile::Lines();
    if (!lines.contains(QStringLiteral("[Inf] Signal %1 received ... quitting.").arg(signalNumber)))
        Say(QStringLiteral("no quit logged"));
    if (lines.value(lines.size() - 1) != QStringLiteral("[Inf] Shutdown ... leaving destructor."))
        Say(QStringLiteral("log ends with: ") + lines.value(lines.size() - 1));
    if (lines.contains(Unsaved))
        Say(QStringLiteral("unsaved show logged"));
}

int RunProgram(int argc, char *argv[])
{
    // Folders of its own: the three signals run side by side.
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    const WarningGuard warnings;
    TerminationSignals termination;
    if (!termination.IsInstalled())
        return 3;
    const int signalNumber = QString::fromLatin1(argv[3]).toInt();
    Asker asker(QString::fromLatin1(argv[2]), signalNumber);
    QObject::connect(&termination, &TerminationSignals::Received, [&asker](int signalNumber) {
        if (asker.network.window)
            asker.network.window->QuitOnSignal(signalNumber);
    });
    // Inside the event loop, as in the program, where each box waits in a
    // loop of its own.
    QTimer::singleShot(0, [&asker] {
        if (!asker.Start())
            QCoreApplication::exit(2);
    });
    const int code = app.exec();
    if (code == 0)
        asker.Report(signalNumber);
    asker.network.window.reset();
    for (const QString &message : warnings.Messages())
        Say(QStringLiteral("warning: ") + message);
    return code;
}

// ---------------------------------------------------------------- the test

struct Case
{
    const char *row;
    const char *question;
    bool unsavedShow;
};

// Every yes/no question, by the steps that lead to it.
const Case Questions[] = {
    {"restart the device", "restart", false},
    {"move to an ID the dongle cannot follow", "unfollowable", false},
    {"move the show entry with the device", "showmove", false},
    {"set the device type", "devicetype", false},
    {"dongle: ID changed, mask not", "idonly", false},
    {"dongle: mask changed, ID not", "maskonly", false},
    {"load another ID file, System ID dialog", "loadids", false},
    {"load another ID file, wizard", "wizardloadids", false},
    {"save the show on closing", "close", true},
    {"save the show before New", "newshow", true},
    {"save the show before Load", "loadshow", true},
    {"update the show for a unit change", "unitchange", false},
    {"force into dongle mode", "forcedongle", false},
    {"paste to a dimmer", "paste dimmer", false},
    {"paste to an input/output unit", "paste io", false},
    {"paste to a pixel driver", "paste pixel", false},
};

const QPair<const char *, int> SignalKinds[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};

// The programs of this many rows run side by side: most of a program's
// time is the dongle's guard times, not work.
constexpr int SideBySide = 9;

} // namespace

class TestQuestionsOnQuit : public QObject
{
    Q_OBJECT

private slots:
    void questionEndedByTheQuit_data();
    void questionEndedByTheQuit();

private:
    // Starts the programs of the rows up to `row` that are not running yet.
    void StartUpTo(int row);

    std::vector<std::unique_ptr<QProcess>> programs;
};

void TestQuestionsOnQuit::StartUpTo(int row)
{
    constexpr int kinds = int(sizeof(SignalKinds) / sizeof(SignalKinds[0]));
    const int rows = int(sizeof(Questions) / sizeof(Questions[0])) * kinds;
    while (int(programs.size()) < qMin(row + 1, rows)) {
        const int index = int(programs.size());
        auto program = std::make_unique<QProcess>();
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QCoreApplication::applicationFilePath(),
                       {QLatin1String(RunArgument), QLatin1String(Questions[index / kinds].question),
                        QString::number(SignalKinds[index % kinds].second)});
        programs.push_back(std::move(program));
    }
}

void TestQuestionsOnQuit::questionEndedByTheQuit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("unsavedShow");

    int row = 0;
    for (const Case &question : Questions) {
        for (const auto &kind : SignalKinds)
            QTest::addRow("%s, %s", question.row, kind.first) << row++ << question.unsavedShow;
    }
}

// The program prints what went wrong after the question came up, and that a
// show was left unsaved.
void TestQuestionsOnQuit::questionEndedByTheQuit()
{
    QFETCH(int, row);
    QFETCH(bool, unsavedShow);

    StartUpTo(row + SideBySide - 1);
    QProcess &program = *programs[size_t(row)];
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(90000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not quit");
    }
    const QString printed = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(QStringLiteral("exit code %1\n").arg(program.exitCode()) + printed));
    QCOMPARE(printed, unsavedShow ? QStringLiteral("unsaved show logged") : QString());
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], RunArgument) == 0)
        return RunProgram(argc, argv);
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    TestQuestionsOnQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_questionsonquit.moc"
