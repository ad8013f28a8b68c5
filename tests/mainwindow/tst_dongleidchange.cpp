// The System ID button of a running network on each dongle family: the
// dialog's results, the reconfigure script the simulated dongle records, the
// questions of the 900 MHz types when only the ID or only the mask changed,
// and an ID file loaded in the dialog that keeps the dongle's own ID.

#include <QAbstractAnimation>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "dialogblurwatch.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "privateidencoder.h"
#include "simulateddongle.h"
#include "systemidselection.h"
#include "tarnwick.h"

namespace {

const QString Title = QStringLiteral("Velkra System ID Selection");
const QString Arrow = QString(QChar(0x2B05));

// What a step does in the dialog before it closes.
using DialogAction = std::function<void(QWidget *)>;

QComboBox *IdCombo(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("sysIdComboBox"));
}

void ChooseId(QWidget *dialog, const QString &id)
{
    QComboBox *combo = IdCombo(dialog);
    const int index = combo->findText(id, Qt::MatchStartsWith);
    QVERIFY2(index >= 0, qPrintable(id));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void Click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

// The key line carries the network key: only its command is compared.
QStringList WithoutKey(QStringList commands)
{
    for (QString &command : commands) {
        if (command.startsWith(QLatin1String("ATKY ")))
            command = QStringLiteral("ATKY");
    }
    return commands;
}

} // namespace

class TestDongleIdChange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resultsAndScripts_data();
    void resultsAndScripts();
    void maskQuestions_data();
    void maskQuestions();
    void loadedIdFileKeepsTheDongleId_data();
    void loadedIdFileKeepsTheDongleId();
    void showFollowsTheDongle();
    void failedMoveEndsAtTheFatalMessage();

private:
    // A window on a saved dongle of `type` (the simulated dongle for the
    // hardware types) at System ID 2DE0 of the IDs 2DE0-2DE2, the network
    // up after its first sweep.
    // maskIndex -1: the public mask.
    void Start(int type, const QString &channel, int maskIndex, const QString &id = QStringLiteral("2DE0"));
    // Writes a show file and loads it through the Open Show File dialog.
    void LoadShowFile(const QString &name, const QByteArray &xml);
    // Clicks the System ID button with the steps queued; the result of the
    // dialog that a step watched.
    int RunDialog(ModalDialogHelper &dialogs);
    void Watch(QWidget *dialog);
    const DongleRecord &Record() const
    {
        return window->Config().radio.records[window->Config().radio.currentDongleType];
    }
    QTimer *Timer(const char *name) const { return window->findChild<QTimer *>(QLatin1String(name)); }

    std::unique_ptr<WarningGuard> warnings;
    FakePortEnumerator ports;
    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<Tarnwick> window;
    QTemporaryDir files;
    int lastResult = -1;
};

void TestDongleIdChange::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestDongleIdChange::cleanup()
{
    // No shutdown script: the dongle's reset is not under test here and
    // costs a guard time.
    window.reset();
    dongle.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(!QApplication::overrideCursor());
}

void TestDongleIdChange::Start(int type, const QString &channel, int maskIndex, const QString &id)
{
    QFile::remove(ConfigManager().ConfigFilePath());
    ConfigData seed;
    seed.searchStart = 1;
    seed.searchEnd = 4;
    seed.privateIds.encoded = PrivateIdEncoder::EncodeIds({0x2DE0, 0x2DE1, 0x2DE2});
    seed.radio.currentDongleType = type;
    DongleRecord &record = seed.radio.records[type];
    record.valid = true;
    record.id = id;
    record.powerLevel = QStringLiteral("0");
    record.startChannel24GHz = channel;
    record.mask900Mhz = seed.radio.types[type].idMasks.value(maskIndex, seed.radio.types[type].publicMask);
    QVERIFY(ConfigManager().SaveConfig(seed));

    ports.Clear();
    if (!DongleScripts::IsDemoType(type)) {
        dongle = std::make_unique<SimulatedDongle>();
        dongle->SetIdentification(type == DongleDeviceKova ? "F0000" : type == DongleDevice24A ? "ERROR" : "C0000");
        dongle->AddDevice(2);
        ports.AddDongle(*dongle);
    }
    window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
    Timer("goTimer")->stop();
    window->Comms().SetPortEnumerator(&ports);
    window->show();
    window->Go();
    QCOMPARE(window->Form().mainStackedWidget->currentIndex(), 1);
    QCOMPARE(window->Config().radio.currentDongleType, type);
    window->Form().useDongleButton->click();
    QVERIFY(Timer("networkReadyTimer")->isActive());
    Timer("networkReadyTimer")->stop();
    window->NetworkReady();
    for (int tick = 0; tick < 10 && Timer("pollTimer")->isActive() && Timer("pollTimer")->interval() == 25; ++tick)
        window->OnAutoSendTimer();
    auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
    QCOMPARE(growth->state(), QAbstractAnimation::Running);
    growth->setCurrentTime(growth->totalDuration());
    QCOMPARE(Timer("pollTimer")->interval(), 245);
    QCOMPARE(window->Form().idLabel->text(),
             id + QStringLiteral(" ") + Arrow + (id == QLatin1String("999") ? QStringLiteral(" Public ID") : QStringLiteral(" ID0")));
    if (dongle)
        dongle->ClearTraffic();
}

void TestDongleIdChange::LoadShowFile(const QString &name, const QByteArray &xml)
{
    QFile file(files.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();
    ModalDialogHelper load;
    load.ExpectFile(files.filePath(name), QStringLiteral("Open Show File"));
    window->Form().loadShowButton->click();
    MODAL_DIALOGS_DONE(load);
}

int TestDongleIdChange::RunDialog(ModalDialogHelper &dialogs)
{
    lastResult = -1;
    dialogs.Ignore(QStringLiteral("ProgressDialog"));
    window->Form().selectDongleIdButton->click();
    return lastResult;
}

void TestDongleIdChange::Watch(QWidget *dialog)
{
    if (!dialog->property("watched").toBool()) {
        dialog->setProperty("watched", true);
        connect(static_cast<QDialog *>(dialog), &QDialog::finished, this, [this](int code) { lastResult = code; });
    }
}

void TestDongleIdChange::resultsAndScripts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("script");

    const QString closed = QStringLiteral("close");
    const QString ok = QStringLiteral("OK");
    const QString id1 = QStringLiteral("2DE1");
    const QStringList none;

    // Untouched OK: the buttons are exclusive, so channel 15 stays the
    // only one checked and nothing moves.
    QTest::newRow("2.4GHz untouched OK") << int(DongleDevice24A) << "15" << ok << 2 << "2DE0" << none;
    QTest::newRow("2.4GHz new ID") << int(DongleDevice24A) << "15" << id1 << 1 << "2DE1"
                                   << QStringList{"+++", "ATID 2DE1", "ATCH F", "ATA1 0", "ATA2 4", "ATWR", "ATFR"};
    QTest::newRow("2.4GHz channel 20") << int(DongleDevice24A) << "15" << "channel 20" << 1 << "2DE0"
                                       << QStringList{"+++", "ATID 2DE0", "ATCH 14", "ATA1 0", "ATA2 4", "ATWR", "ATFR"};
    QTest::newRow("900MHz untouched OK") << int(DongleDevice900) << "" << ok << 3 << "2DE0" << none;
    QTest::newRow("900MHz new ID takes its mask")
        << int(DongleDevice900) << "" << id1 << 1 << "2DE1"
        << QStringList{"+++", "ATHP 0001", "ATID 2DE1", "ATCM 000FFFFFF8000000", "ATWR", "ATFR"};
    QTest::newRow("900MHz public ID") << int(DongleDevice900) << "" << "999" << 1 << "999"
                                      << QStringList{"+++", "ATHP 0001", "ATID 0999", "ATCM FFFFFFFFFFF7FFFF",
                                                     "ATWR", "ATFR"};
    QTest::newRow("Kova untouched OK") << int(DongleDeviceKova) << "" << ok << 3 << "2DE0" << none;
    QTest::newRow("Kova new ID") << int(DongleDeviceKova) << "" << "2DE2" << 1 << "2DE2"
                                 << QStringList{"+++", "ATHP 0002", "ATID 2DE2", "ATCM {ID2}", "ATKY", "ATWR", "ATFR"};
    // The DEMO dongles take the same results without AT commands.
    QTest::newRow("DEMO 2.4GHz auto, untouched OK") << int(DongleDemo24) << "AutoChan" << ok << 2 << "2DE0" << none;
    QTest::newRow("DEMO 2.4GHz closed") << int(DongleDemo24) << "15" << closed << 0 << "2DE0" << none;
    QTest::newRow("DEMO 2.4GHz automatic") << int(DongleDemo24) << "15" << "auto" << 1 << "2DE0" << none;
    QTest::newRow("DEMO 900MHz closed") << int(DongleDemo900) << "" << closed << 0 << "2DE0" << none;
    QTest::newRow("DEMO 900MHz new ID") << int(DongleDemo900) << "" << id1 << 1 << "2DE1" << none;
}

void TestDongleIdChange::resultsAndScripts()
{
    QFETCH(int, type);
    QFETCH(QString, channel);
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QString, id);
    QFETCH(QStringList, script);

    CHECKED(Start(type, channel.isEmpty() ? QStringLiteral("AutoChan") : channel, 0));
    if (QTest::currentTestFailed())
        return;
    const DongleRecord before = Record();

    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QStringLiteral("will be reconfigured"), [&](QWidget *dialog) {
        Watch(dialog);
        if (action == QLatin1String("close")) {
            dialog->close();
            return;
        }
        if (action == QLatin1String("channel 20")) {
            CHECKED(Click(dialog, "manualChanRadioButton"));
            CHECKED(Click(dialog, "dongleChan20Button"));
        } else if (action == QLatin1String("auto")) {
            CHECKED(Click(dialog, "autoChanRadioButton"));
        } else if (action != QLatin1String("OK")) {
            CHECKED(ChooseId(dialog, action));
        }
        CHECKED(Click(dialog, "okButton"));
    });
    QCOMPARE(RunDialog(dialogs), result);
    MODAL_DIALOGS_DONE(dialogs);

    const RadioSettings defaults;
    const bool moved = result == 1;
    QCOMPARE(Record().id, id);
    if (DongleScripts::UsesChannelMask(type)) {
        const ChannelMask expected = id == QLatin1String("999") ? defaults.types[type].publicMask
                                                                : defaults.types[type].idMasks[id.right(1).toInt()];
        QCOMPARE(Record().mask900Mhz.ToString(true), expected.ToString(true));
        script.replaceInStrings(QStringLiteral("{ID2}"), expected.ToString(false));
    } else {
        QCOMPARE(Record().startChannel24GHz,
                 action == QLatin1String("channel 20") ? QStringLiteral("20")
                 : action == QLatin1String("auto")     ? QStringLiteral("AutoChan")
                                                       : before.startChannel24GHz);
    }
    if (dongle)
        QCOMPARE(WithoutKey(dongle->AtCommands()), script);

    // A move clears the list and brings the network up again; anything
    // else leaves the polling alone.
    QCOMPARE(Timer("networkReadyTimer")->isActive(), moved);
    QCOMPARE(Timer("pollTimer")->interval(), moved ? 955 : 245);
    if (moved) {
        QVERIFY(!window->DeviceEntry(2).inUse);
        QCOMPARE(window->Progress().isVisible(), true);
        Timer("networkReadyTimer")->stop();
        window->NetworkReady();
        for (int tick = 0; tick < 10 && Timer("pollTimer")->isActive() && Timer("pollTimer")->interval() == 25; ++tick)
            window->OnAutoSendTimer();
        // The window has its full size already: polling goes on at once.
        QCOMPARE(Timer("pollTimer")->interval(), 245);
        QVERIFY(Timer("pollTimer")->isActive());
    }
    QVERIFY(window->Form().idLabel->text().startsWith(id == QLatin1String("999") ? QStringLiteral("999 ") : id));
}

void TestDongleIdChange::maskQuestions_data()
{
    QTest::addColumn<int>("maskIndex");       // the dongle's mask: that ID's standard mask
    QTest::addColumn<QStringList>("choices"); // IDs chosen in turn
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("maskAfter");

    const QString idOnly = QStringLiteral("You have modified the Velkra System ID but not the RF mask.");
    const QString maskOnly = QStringLiteral("You have modified the RF mask but not the Velkra System ID.");
    // 2DE1's standard mask equals the one the dongle has.
    QTest::newRow("ID only, Yes") << 1 << QStringList{"2DE1"} << idOnly << "Yes" << 1 << "2DE1" << 1;
    QTest::newRow("ID only, No keeps the dialog") << 1 << QStringList{"2DE1"} << idOnly << "No" << 0 << "2DE0" << 1;
    // Back on 2DE0, its standard mask replaces the dongle's.
    QTest::newRow("mask only, Yes") << 1 << QStringList{"2DE1", "2DE0"} << maskOnly << "Yes" << 1 << "2DE0" << 0;
    QTest::newRow("mask only, No keeps the dialog")
        << 1 << QStringList{"2DE1", "2DE0"} << maskOnly << "No" << 0 << "2DE0" << 1;
    QTest::newRow("both changed, no question") << 0 << QStringList{"2DE2"} << "" << "" << 1 << "2DE2" << 2;
}

void TestDongleIdChange::maskQuestions()
{
    QFETCH(int, maskIndex);
    QFETCH(QStringList, choices);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, id);
    QFETCH(int, maskAfter);

    CHECKED(Start(DongleDemo900, QStringLiteral("AutoChan"), maskIndex));
    if (QTest::currentTestFailed())
        return;

    DialogBlurWatch blur(window.get());
    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
        Watch(dialog);
        blur.Take();
        for (const QString &choice : qAsConst(choices))
            CHECKED(ChooseId(dialog, choice));
        // The question comes from inside the click: answer it first.
        QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("okButton")), &QPushButton::click);
    });
    if (!question.isEmpty())
        dialogs.Expect(QStringLiteral("Brennick"), question, [&](QWidget *box) {
            blur.Question(box);
            ModalDialogHelper::PressButton(box, answer);
        });
    if (answer == QLatin1String("No"))
        dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
            blur.DialogAgain();
            dialog->close();
        });
    QCOMPARE(RunDialog(dialogs), result);
    MODAL_DIALOGS_DONE(dialogs);
    // The dialog runs over the blurred window; its question comes up over
    // the dialog and leaves that blur as it is.
    QStringList expectedScenes{QStringLiteral("dialog, window blurred")};
    if (!question.isEmpty())
        expectedScenes << QStringLiteral("over ") + Title + QStringLiteral(", window as it was");
    if (answer == QLatin1String("No"))
        expectedScenes << QStringLiteral("dialog again, window as it was");
    QCOMPARE(blur.scenes, expectedScenes);

    QCOMPARE(Record().id, id);
    QCOMPARE(Record().mask900Mhz.ToString(true),
             RadioSettings().types[DongleDemo900].idMasks[maskAfter].ToString(true));
    QCOMPARE(Timer("networkReadyTimer")->isActive(), result == 1);
}

void TestDongleIdChange::loadedIdFileKeepsTheDongleId_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<quint16>>("fileIds");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");

    // 2DE0 is second in the new file: it stays chosen and OK moves nothing.
    QTest::newRow("2.4GHz, the file holds the dongle's ID")
        << int(DongleDemo24) << QVector<quint16>{0x2DE5, 0x2DE0, 0x2DE6} << 2 << "2DE0"
        << QStringLiteral("2DE0 ") + Arrow + QStringLiteral(" ID1");
    // Without it the file's first ID is offered, and OK moves the dongle there.
    QTest::newRow("2.4GHz, the file lacks it")
        << int(DongleDemo24) << QVector<quint16>{0x2DE5, 0x2DE6} << 1 << "2DE5"
        << QStringLiteral("2DE5 ") + Arrow + QStringLiteral(" ID0");
    QTest::newRow("900MHz, the file holds it at the same place")
        << int(DongleDemo900) << QVector<quint16>{0x2DE0, 0x2DE7} << 3 << "2DE0"
        << QStringLiteral("2DE0 ") + Arrow + QStringLiteral(" ID0");
}

void TestDongleIdChange::loadedIdFileKeepsTheDongleId()
{
    QFETCH(int, type);
    QFETCH(QVector<quint16>, fileIds);
    QFETCH(int, result);
    QFETCH(QString, id);
    QFETCH(QString, label);

    CHECKED(Start(type, QStringLiteral("AutoChan"), 0));
    if (QTest::currentTestFailed())
        return;
    const QString path = files.filePath(QStringLiteral("new.idq"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(PrivateIdEncoder::EncodeIds(fileIds).toLatin1());
    file.close();

    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
        Watch(dialog);
        QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("sysIdButton")), &QPushButton::click);
    });
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Are you sure you want to load a different set of private IDs?"),
                   QStringLiteral("Yes"));
    dialogs.ExpectFile(path);
    dialogs.Expect(Title, QString(), [](QWidget *dialog) { Click(dialog, "okButton"); });
    QCOMPARE(RunDialog(dialogs), result);
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(Record().id, id);
    QCOMPARE(window->Config().privateIds.ids.size(), fileIds.size());
    QCOMPARE(window->Form().idLabel->text(), label);
}

// A show in use keeps what it expects on each System ID: the move stores
// the entries (with an edit made on screen) under the old ID, puts the new
// ID's devices on screen and widens the range for them; moving back brings
// the edited entries back. The DEMO devices live on the public ID. The
// header keeps naming the show (a name with a dot of its own too).
void TestDongleIdChange::showFollowsTheDongle()
{
    CHECKED(Start(DongleDemo900, QStringLiteral("AutoChan"), -1, QStringLiteral("999")));
    if (QTest::currentTestFailed())
        return;
    const QString name = QStringLiteral("Rig.v2.VelkraDB");
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n<RadioType>VelkraDB</RadioType>\n<SubShows>\n"
        "<SubShow><SystemID>999</SystemID><Mask900Mhz>FFFFFFFFFFFFFFFF</Mask900Mhz><Devices>\n"
        "<Device><UnitNumber>1</UnitNumber><Name>Wash</Name><ProductType>3</ProductType></Device>\n"
        "</Devices></SubShow>\n"
        "<SubShow><SystemID>2DE1</SystemID><Mask900Mhz>FFFFFFFFFFFFFFFF</Mask900Mhz><Devices>\n"
        "<Device><UnitNumber>20</UnitNumber><Name>Far</Name><ProductType>3</ProductType></Device>\n"
        "</Devices></SubShow>\n</SubShows>\n</ShowInfo>\n");
    CHECKED(LoadShowFile(name, xml.toUtf8()));
    QVERIFY(window->IsShowMode());
    QCOMPARE(window->DeviceEntry(1).show.name, QStringLiteral("Wash"));
    QCOMPARE(window->Form().showFileLabel->text(), QStringLiteral("Rig.v2"));

    // The detected DEMO device at unit 2 joins the show on 2DE0.
    auto &entry2 = const_cast<DeviceDisplayInfo &>(window->DeviceEntry(2));
    for (int tick = 0; tick < 12 && !entry2.inUse; ++tick)
        window->OnAutoSendTimer();   // the loaded show starts from an empty list
    QVERIFY(entry2.inUse);
    entry2.Add();
    const QString added = entry2.show.name;
    QVERIFY(!added.isEmpty());

    auto move = [&](const QString &id, bool widened) {
        ModalDialogHelper dialogs;
        dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
            CHECKED(ChooseId(dialog, id));
            CHECKED(Click(dialog, "okButton"));
        });
        if (widened)
            dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("The device detection range has been increased"),
                           QStringLiteral("OK"));
        RunDialog(dialogs);
        MODAL_DIALOGS_DONE(dialogs);
    };

    move(QStringLiteral("2DE1"), true);
    QVERIFY(window->IsShowMode());
    QCOMPARE(window->Form().showFileLabel->text(), QStringLiteral("Rig.v2"));
    QCOMPARE(window->Config().searchEnd, 20u);
    QCOMPARE(window->DeviceEntry(20).show.name, QStringLiteral("Far"));
    QCOMPARE(window->DeviceEntry(1).show.productType, 0);
    QCOMPARE(window->DeviceEntry(2).show.productType, 0);

    move(QStringLiteral("999"), false);
    QCOMPARE(window->Form().showFileLabel->text(), QStringLiteral("Rig.v2"));
    QCOMPARE(window->DeviceEntry(1).show.name, QStringLiteral("Wash"));
    QCOMPARE(window->DeviceEntry(2).show.name, added);
    QCOMPARE(window->DeviceEntry(20).show.productType, 0);
}

// The dongle refuses the reconfiguration while a show is in use whose
// sub-show on the new ID would widen the range: the fatal message is the
// last thing that happens. No box follows it, the range stays and the
// settings file is not written.
void TestDongleIdChange::failedMoveEndsAtTheFatalMessage()
{
    CHECKED(Start(DongleDevice900, QStringLiteral("AutoChan"), -1, QStringLiteral("999")));
    if (QTest::currentTestFailed())
        return;
    CHECKED(LoadShowFile(QStringLiteral("Rig.VelkraB"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n<RadioType>VelkraB</RadioType>\n"
                         "<SubShows>\n<SubShow><SystemID>2DE1</SystemID><Mask900Mhz></Mask900Mhz><Devices>\n"
                         "<Device><UnitNumber>20</UnitNumber><Name>Far</Name><ProductType>3</ProductType></Device>\n"
                         "</Devices></SubShow>\n</SubShows>\n</ShowInfo>\n"));
    QVERIFY(window->IsShowMode());
    QFile settings(ConfigManager().ConfigFilePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();

    dongle->SetAtReply("+++", "ERROR\r");
    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QString(), [](QWidget *dialog) {
        CHECKED(ChooseId(dialog, QStringLiteral("2DE1")));
        CHECKED(Click(dialog, "okButton"));
    });
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("A fatal error occurred during dongle configuration."),
                   QStringLiteral("OK"));
    RunDialog(dialogs);
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(window->Form().mainStackedWidget->currentIndex(), 3);
    QCOMPARE(window->Config().searchEnd, 4u);
    QCOMPARE(window->DeviceEntry(20).show.productType, 0);
    QVERIFY(!Timer("pollTimer")->isActive());
    QVERIFY(!Timer("networkReadyTimer")->isActive());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), before);
}

BRENNICK_GUI_TEST_MAIN(TestDongleIdChange)
#include "tst_dongleidchange.moc"
