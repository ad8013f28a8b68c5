// The signals that end a session (SIGTERM, SIGHUP, SIGINT) sent to a running
// program: it quits as a closed window does, asking nothing. The DEMO
// device renamed and the transmitter level moved before the signal are in
// the DEMO store and the settings file afterwards, the shutdown log lines
// come in order, a show with unsaved changes is left unsaved with a warning,
// an open box is ended first and a running AT script is waited for.
//
// The program is this test binary run again with "--run <scenario>
// <signal>": it builds the window as main() does, with the signals handed
// to it, and runs the event loop until the signal ends it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

#include "appdata.h"
#include "configmanager.h"
#include "guitestmain.h"
#include "logfile.h"
#include "logger.h"
#include "runningnetwork.h"
#include "simulateddongle.h"
#include "terminationsignals.h"
#include "virtualdevicemanager.h"
#include "virtualtx.h"

namespace {

const char RunArgument[] = "--run";
const QString NewName = QStringLiteral("Renamed before quit");
constexpr int RenamedUnit = 2;
constexpr int MovedFader = 5;
constexpr int MovedLevel = 77;

const QStringList ShutdownLines = {
    QStringLiteral("[Inf] Shutdown ... turning off radio."),
    QStringLiteral("[Inf] Shutdown ... writing config to file."),
    QStringLiteral("[Inf] Shutdown ... closing serial port."),
    QStringLiteral("[Inf] Shutdown ... leaving destructor."),
};

const QStringList ResetScript = {"+++", "ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATWR", "ATFR"};

QString ShowPath()
{
    return AppData::LocalDataFolder() + QStringLiteral("Signal.VelkraDB");
}

// The DEMO 900 MHz show: unit 1 only, so that the detected unit 2 can join.
QByteArray ShowFile()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n<RadioType>VelkraDB</RadioType>\n<SubShows>\n"
        "<SubShow><SystemID>999</SystemID><Mask900Mhz>FFFFFFFFFFFFFFFF</Mask900Mhz><Devices>\n"
        "<Device><UnitNumber>1</UnitNumber><Name>Wash</Name><ProductType>3</ProductType></Device>\n"
        "</Devices></SubShow>\n</SubShows>\n</ShowInfo>\n");
}

VirtualTx *Transmitter()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<VirtualTx *>(topLevel))
            return window;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the program

void Say(const QString &text)
{
    std::cout << text.toStdString() << std::endl;
}

bool PollUntilListed(Tarnwick &window, int unit)
{
    for (int tick = 0; tick < 30 && !window.DeviceEntry(unit).inUse; ++tick)
        window.OnAutoSendTimer();
    return window.DeviceEntry(unit).inUse;
}

// What a technician did before the session ended: renamed a DEMO device
// (kept in the DEMO store when the dongle closes) and moved a level in the
// open transmitter (handed back to the settings when it closes). The
// settings file goes, so that only the shutdown can write it again.
bool MakeEdits(Tarnwick &window)
{
    if (!PollUntilListed(window, RenamedUnit))
        return false;
    window.DeviceEntry(RenamedUnit).button->click();
    window.Form().devNameLineEdit->setText(NewName);
    emit window.Form().devNameLineEdit->editingFinished();
    window.Form().virtualTxButton->click();
    VirtualTx *transmitter = Transmitter();
    auto *slider = transmitter ? transmitter->findChild<QSlider *>(QStringLiteral("top5Slider")) : nullptr;
    if (!slider)
        return false;
    slider->setValue(MovedLevel);
    return QFile::remove(ConfigManager().ConfigFilePath());
}

// A show in use whose changes were not saved: unit 2 joins it on screen.
bool MakeUnsavedShow(Tarnwick &window)
{
    QFile file(ShowPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(ShowFile()) != ShowFile().size())
        return false;
    file.close();
    const QFileInfo info(ShowPath());
    if (!window.LoadShow(info.absolutePath(), info.fileName(), false) || !PollUntilListed(window, RenamedUnit))
        return false;
    auto &entry = const_cast<DeviceDisplayInfo &>(window.DeviceEntry(RenamedUnit));
    QMetaObject::invokeMethod(&entry, "Add");
    return window.Form().newShowButton->isEnabled() && window.Form().saveShowButton->isEnabled();
}

// Sends the signal to this process once `when` holds, checked from a timer
// that also runs inside the waits of a box or a script.
void RaiseWhen(int signalNumber, const std::function<bool()> &when)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, signalNumber, when] {
        if (!when())
            return;
        timer->stop();
        ::kill(::getpid(), signalNumber);
    });
    timer->start(1);
}

int RunProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    const QString scenario = QString::fromLatin1(argv[2]);
    const int signalNumber = QString::fromLatin1(argv[3]).toInt();

    const WarningGuard warnings;
    TerminationSignals termination;
    if (!termination.IsInstalled())
        return 3;
    RunningNetwork network;
    std::unique_ptr<SimulatedDongle> dongle;
    // As main() connects it; the window of the helper comes and goes.
    QObject::connect(&termination, &TerminationSignals::Received, [&network](int signalNumber) {
        if (network.window)
            network.window->QuitOnSignal(signalNumber);
    });

    // Everything runs inside the event loop, as in the program, where a box
    // or a script waits in a loop of its own.
    QTimer::singleShot(0, [&] {
        if (scenario == QLatin1String("script")) {
            // The signal comes while the setup script waits out the guard
            // time before its "+++" (the progress box is up for it).
            dongle = std::make_unique<SimulatedDongle>();
            RaiseWhen(signalNumber, [&network] { return network.window && network.window->Progress().isVisible(); });
            if (!network.Open(dongle.get()))
                QCoreApplication::exit(2);
            return;
        }

        network.Start(nullptr);
        if (!network.up || !MakeEdits(*network.window)
            || (scenario == QLatin1String("show") && !MakeUnsavedShow(*network.window))) {
            QCoreApplication::exit(2);
            return;
        }
        if (scenario == QLatin1String("box")) {
            // The detection-range dialog is open when the signal comes.
            RaiseWhen(signalNumber, [] { return qobject_cast<QDialog *>(QApplication::activeModalWidget()); });
            network.window->Form().unitNumberRangeButton->click();
            return;
        }
        Say(QStringLiteral("ready"));
    });
    const int code = app.exec();
    network.window.reset();
    if (dongle)
        Say(QStringLiteral("AT ") + dongle->AtCommands().join(QLatin1Char('|')));
    for (const QString &message : warnings.Messages())
        Say(QStringLiteral("warning: ") + message);
    return code;
}

} // namespace

class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signalQuitsInOrder_data();
    void signalQuitsInOrder();
    void runningScriptIsWaitedFor();

private:
    // Runs the program; with `sendSignal` the test sends the signal once the
    // program says it is ready, else the program sends it itself. Returns
    // what the program printed after "ready".
    QStringList Run(const QString &scenario, int signalNumber, bool sendSignal);
};

void TestQuitSignals::init()
{
    QFile::remove(Logger::FilePath());
    QFile::remove(ShowPath());
    QFile::remove(VirtualDeviceManager::StorePathFor(VirtualDeviceManager::Dongle900MHz));
}

QStringList TestQuitSignals::Run(const QString &scenario, int signalNumber, bool sendSignal)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(),
                  {QLatin1String(RunArgument), scenario, QString::number(signalNumber)});
    if (!program.waitForStarted())
        return {QStringLiteral("not started")};
    if (sendSignal) {
        while (!program.canReadLine() && program.waitForReadyRead(30000)) {
        }
        const QByteArray ready = program.readLine().trimmed();
        if (ready != "ready") {
            program.kill();
            program.waitForFinished();
            return {QStringLiteral("not ready: ") + QString::fromUtf8(ready)};
        }
        ::kill(pid_t(program.processId()), signalNumber);
    }
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return {QStringLiteral("did not quit")};
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return {QStringLiteral("ended with status %1, code %2").arg(program.exitStatus()).arg(program.exitCode())};
    return QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestQuitSignals::signalQuitsInOrder_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("sendSignal");

    QTest::newRow("SIGTERM (session end)") << "edits" << int(SIGTERM) << true;
    QTest::newRow("SIGHUP (terminal closed)") << "edits" << int(SIGHUP) << true;
    QTest::newRow("SIGINT (Ctrl+C)") << "edits" << int(SIGINT) << true;
    QTest::newRow("unsaved show") << "show" << int(SIGTERM) << true;
    QTest::newRow("box open") << "box" << int(SIGTERM) << false;
}

void TestQuitSignals::signalQuitsInOrder()
{
    QFETCH(QString, scenario);
    QFETCH(int, signalNumber);
    QFETCH(bool, sendSignal);

    const QStringList printed = Run(scenario, signalNumber, sendSignal);
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join('\n')));

    // The quit is logged, then the shutdown as a closed window has it.
    const QStringList lines = LogFile::Lines();
    const QString quitting = QStringLiteral("[Inf] Signal %1 received ... quitting.").arg(signalNumber);
    QVERIFY2(lines.contains(quitting), qPrintable(lines.join('\n')));
    QVERIFY(lines.size() >= ShutdownLines.size());
    QCOMPARE(lines.mid(lines.size() - ShutdownLines.size()), ShutdownLines);
    QVERIFY(lines.indexOf(quitting) < lines.indexOf(ShutdownLines.first()));
    const QString unsaved = QStringLiteral("[Wrn] Show changes not saved: the program was ended by a signal.");
    QCOMPARE(lines.contains(unsaved), scenario == QLatin1String("show"));

    // Nothing of the edits is lost: the transmitter closed and handed its
    // level back, the settings were written, the DEMO dongle was stored.
    ConfigData written;
    QVERIFY(ConfigManager().LoadConfig(written));
    QCOMPARE(written.virtualTx.faders[MovedFader].Level, quint8(MovedLevel));
    QCOMPARE(written.radio.currentDongleType, int(DongleDemo900));
    QFile store(VirtualDeviceManager::StorePathFor(VirtualDeviceManager::Dongle900MHz));
    QVERIFY(store.open(QIODevice::ReadOnly));
    QVERIFY(store.readAll().contains(NewName.toUtf8()));

    // Nobody was asked: the show file is as it was.
    if (scenario == QLatin1String("show")) {
        QFile show(ShowPath());
        QVERIFY(show.open(QIODevice::ReadOnly));
        QCOMPARE(show.readAll(), ShowFile());
    }
}

// A signal while the setup script has the dongle in command mode: the
// script ends as it would have, then the dongle is reset and the program
// quits.
void TestQuitSignals::runningScriptIsWaitedFor()
{
    const QStringList printed = Run(QStringLiteral("script"), SIGTERM, false);
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().startsWith(QLatin1String("AT ")), qPrintable(printed.first()));
    const QStringList commands = printed.first().mid(3).split(QLatin1Char('|'));

    QVERIFY(commands.size() > ResetScript.size());
    QCOMPARE(commands.mid(commands.size() - ResetScript.size()), ResetScript);
    const QStringList setup = commands.mid(0, commands.size() - ResetScript.size());
    QCOMPARE(setup.count(QStringLiteral("+++")), 2);
    QCOMPARE(setup.mid(setup.size() - 3),
             QStringList({QStringLiteral("ATNI Velkra_900_QT"), QStringLiteral("ATWR"), QStringLiteral("ATCN")}));

    const QStringList lines = LogFile::Lines();
    QVERIFY(lines.contains(QStringLiteral("[Inf] Signal %1 received ... quitting.").arg(SIGTERM)));
    QCOMPARE(lines.mid(lines.size() - ShutdownLines.size()), ShutdownLines);
    QVERIFY(LogFile::LinesContaining(QStringLiteral("[Err]")).isEmpty());
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], RunArgument) == 0)
        return RunProgram(argc, argv);
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    TestQuitSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quitsignals.moc"
