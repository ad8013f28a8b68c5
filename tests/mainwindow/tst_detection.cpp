// Detection end to end through the main window: the network brought up on
// the DEMO dongle or on a simulated dongle, the first sweep, the device list
// with its sorting, and the polling that follows: devices that fall silent,
// answer for another unit, report an unknown type, a busy link, failed
// writes and writes to unit 0.

#include <QAbstractAnimation>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "deviceregisters.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "simulateddongle.h"
#include "runningnetwork.h"
#include "tarnwick.h"
#include "timingpremise.h"

namespace {

QByteArray NameBytes(const QByteArray &name)
{
    return RunningNetwork::NameBytes(name);
}

} // namespace

class TestDetection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoSweepListsTheFiveDevices();
    void sortByEachColumn_data();
    void sortByEachColumn();
    void deviceThatFallsSilentIsMissedThenDropped();
    void deviceOutsideTheRangeWidensIt();
    void unknownTypeStaysListed();
    void namesAsTheDevicesHoldThem_data();
    void namesAsTheDevicesHoldThem();
    void busyLinkSkipsTheTick();
    void failedWriteShowsOneBoxAndPollingGoesOn();
    void noWriteToUnitZero();
    void lateFirstReplyIsNoSecondDevice_data();
    void lateFirstReplyIsNoSecondDevice();

private:
    // Seeds a saved dongle (DEMO 900 MHz, or the simulated 900 MHz dongle),
    // takes it with "Use Saved Configuration" and runs the first sweep over
    // 1-10 to the full layout.
    void BringNetworkUp(SimulatedDongle *dongle);
    // One poll tick per listed or probed unit until the sweep is back at `unit`.
    void PollUntil(int unit, int maxTicks = 40);
    QStringList ListedRows() const;

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
    Tarnwick *window = nullptr;
};

void TestDetection::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestDetection::cleanup()
{
    network.window.reset();
    window = nullptr;
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestDetection::BringNetworkUp(SimulatedDongle *dongle)
{
    network.Start(dongle);
    QVERIFY(network.up);
    window = network.window.get();
}

void TestDetection::PollUntil(int unit, int maxTicks)
{
    // The tick that probes `unit` leaves the sweep one past it.
    for (int tick = 0; tick < maxTicks; ++tick) {
        window->OnAutoSendTimer();
        if (window->ScanUnit() == unit + 1 || (unit == 10 && window->ScanUnit() <= 1))
            return;
    }
    QFAIL("the sweep did not reach the unit");
}

QStringList TestDetection::ListedRows() const
{
    return network.ListedRows();
}

void TestDetection::demoSweepListsTheFiveDevices()
{
    CHECKED(BringNetworkUp(nullptr));
    QCOMPARE(ListedRows(), QStringList({"1 900MHz T3 Lumbra2", "2 900MHz T3 Lumbra4", "3 900MHz T3 Lumbra6",
                                        "5 900MHz T3 Pelora", "8 900MHz T3 Gatra"}));
    const int types[][2] = {{1, 3}, {2, 4}, {3, 5}, {5, 12}, {8, 2}};
    for (const auto &unitType : types)
        QCOMPARE(window->DeviceEntry(unitType[0]).detected.productType, unitType[1]);
    const Ui_TarnwickClass &ui = window->Form();
    QVERIFY(ui.noDevDetectedButton->isHidden());
    QCOMPARE(ui.devDetectedTitleLabel->text(), QStringLiteral("DETECTED DEVICES"));
    QCOMPARE(ui.showFileLabel->text(), QStringLiteral("< new unsaved show >"));
    // Without a show no status icon shows.
    QVERIFY(window->DeviceEntry(1).statusIcon->isHidden());
    QCOMPARE(ui.rangeLabelLow->text(), QStringLiteral("1"));
    QCOMPARE(ui.rangeLabelHigh->text(), QStringLiteral("10"));
    // A row is polished when it is first shown, and then wears the list's
    // look (its buttons are bold); rows never listed are left unpolished.
    for (const auto &unitType : types) {
        QPushButton *button = window->DeviceEntry(unitType[0]).button;
        QVERIFY(button->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(button->font().bold());
    }
    for (int unit : {4, 9, 200})
        QVERIFY(!window->DeviceEntry(unit).button->testAttribute(Qt::WA_WState_Polished));
    // The saved dongle's accent was built into the list's sheet; the wizard,
    // offering that dongle, did not append it again.
    QCOMPARE(ui.deviceListWidget->styleSheet().count(QLatin1String("font-weight:bold;text-align: left;}")), 1);

    // Polling goes on over the range; a listed device that still answers
    // stays listed and is not read again.
    CHECKED(PollUntil(10));
    QCOMPARE(ListedRows().size(), 5);
    QVERIFY(!LogFile::Lines().filter(QStringLiteral("missing in action")).size());
    window->OnShuttingDown();
}

void TestDetection::sortByEachColumn_data()
{
    QTest::addColumn<QStringList>("clicks");   // sort buttons pressed in order
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QStringList>("texts");    // Unit, Name, State button texts

    const QString up = QString(QChar(0x25B2));
    const QString down = QString(QChar(0x25BC));
    QTest::newRow("unit ascending") << QStringList() << QList<int>{1, 2, 3, 5, 8}
                                    << QStringList{"Unit" + up, "Name", "State"};
    QTest::newRow("unit descending") << QStringList{"Unit"} << QList<int>{8, 5, 3, 2, 1}
                                     << QStringList{"Unit" + down, "Name", "State"};
    QTest::newRow("name ascending") << QStringList{"Name"} << QList<int>{8, 1, 2, 3, 5}
                                    << QStringList{"Unit", "Name" + up, "State"};
    QTest::newRow("name descending") << QStringList{"Name", "Name"} << QList<int>{5, 3, 2, 1, 8}
                                     << QStringList{"Unit", "Name" + down, "State"};
    QTest::newRow("state without a show keeps unit order") << QStringList{"State", "State"}
                                                           << QList<int>{1, 2, 3, 5, 8}
                                                           << QStringList{"Unit", "Name", "State" + down};
    QTest::newRow("back to unit starts ascending") << QStringList{"Unit", "Name", "Unit"}
                                                   << QList<int>{1, 2, 3, 5, 8}
                                                   << QStringList{"Unit" + up, "Name", "State"};
}

void TestDetection::sortByEachColumn()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, order);
    QFETCH(QStringList, texts);

    CHECKED(BringNetworkUp(nullptr));
    const Ui_TarnwickClass &ui = window->Form();
    for (const QString &click : clicks) {
        QPushButton *button = click == QLatin1String("Unit")   ? ui.sortUnitButton
                              : click == QLatin1String("Name") ? ui.sortNameButton
                                                               : ui.sortStateButton;
        button->click();
    }
    QList<int> listed;
    for (const QString &row : ListedRows())
        listed.append(row.section(QLatin1Char(' '), 0, 0).toInt());
    QCOMPARE(listed, order);
    QCOMPARE((QStringList{ui.sortUnitButton->text(), ui.sortNameButton->text(), ui.sortStateButton->text()}), texts);
    window->OnShuttingDown();
}

void TestDetection::deviceThatFallsSilentIsMissedThenDropped()
{
    SimulatedDongle dongle;
    for (int unit : {2, 4}) {
        dongle.AddDevice(quint8(unit));
        dongle.SetRegister(quint8(unit), DeviceRegister::DeviceType, 4);
        dongle.SetRegisters(quint8(unit), DeviceRegister::DeviceName, NameBytes("Stage " + QByteArray::number(unit)));
    }
    CHECKED(BringNetworkUp(&dongle));
    QCOMPARE(ListedRows(), QStringList({"2 Stage 2", "4 Stage 4"}));

    dongle.RemoveDevice(4);
    CHECKED(PollUntil(3));
    window->OnAutoSendTimer();   // unit 4: first miss, logged, probed again
    QCOMPARE(window->ScanUnit(), 4);
    QVERIFY(LogFile::Lines().contains(QStringLiteral("[Wrn] Device 4 was missing in action")));
    QCOMPARE(ListedRows().size(), 2);
    window->OnAutoSendTimer();   // second miss: gone
    QCOMPARE(window->ScanUnit(), 5);
    QCOMPARE(ListedRows(), QStringList({"2 Stage 2"}));
    QCOMPARE(LogFile::Lines().filter(QStringLiteral("missing in action")).size(), 1);
    window->OnShuttingDown();
}

void TestDetection::deviceOutsideTheRangeWidensIt()
{
    SimulatedDongle dongle;
    dongle.AddDevice(3);
    dongle.SetRegister(3, DeviceRegister::DeviceType, 3);
    dongle.SetRegisters(3, DeviceRegister::DeviceName, NameBytes("Truss"));
    CHECKED(BringNetworkUp(&dongle));
    QCOMPARE(ListedRows(), QStringList({"3 Truss"}));

    // A probe answered with another unit number registers that number,
    // which may lie outside the range: the range grows to hold it, once.
    dongle.AddDevice(12);
    dongle.SetRegister(12, DeviceRegister::DeviceType, 4);
    dongle.SetRegisters(12, DeviceRegister::DeviceName, NameBytes("Wing"));
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("The device detection range has been increased"),
                   QStringLiteral("OK"));
    window->RegisterDetectedDevice(12, true);
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(window->Config().searchEnd, 12u);
    QCOMPARE(window->Form().rangeLabelHigh->text(), QStringLiteral("12"));
    QCOMPARE(ListedRows(), QStringList({"3 Truss", "12 Wing"}));
    ConfigData saved;
    QVERIFY(ConfigManager().LoadConfig(saved));
    QCOMPARE(saved.searchEnd, 12u);

    // Registered again while listed: nothing is read, nothing is asked.
    // (The poll timer is stopped so that its own probes are not counted.)
    window->findChild<QTimer *>(QStringLiteral("pollTimer"))->stop();
    dongle.ClearTraffic();
    window->RegisterDetectedDevice(12, true);
    QVERIFY(dongle.WaitUntilAllRead());
    QCOMPARE(dongle.FrameCount(), 0);
    window->OnShuttingDown();
}

void TestDetection::unknownTypeStaysListed()
{
    SimulatedDongle dongle;
    dongle.AddDevice(6);
    dongle.SetRegister(6, DeviceRegister::DeviceType, 14);
    dongle.SetRegisters(6, DeviceRegister::DeviceName, QByteArray(20, '\xFF'));
    CHECKED(BringNetworkUp(&dongle));
    QCOMPARE(ListedRows(), QStringList({"6 Name unassigned"}));
    QCOMPARE(window->DeviceEntry(6).detected.productType, 0);
    QVERIFY(window->DeviceEntry(6).unnamed);
    CHECKED(PollUntil(10));
    CHECKED(PollUntil(6));
    QCOMPARE(ListedRows(), QStringList({"6 Name unassigned"}));
    window->OnShuttingDown();
}

void TestDetection::namesAsTheDevicesHoldThem_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("unnamed");

    QTest::newRow("ASCII") << QByteArray("Front truss") << 4 << "Front truss" << false;
    QTest::newRow("Latin-1 letters") << QByteArray("B\xC3\xBChne") << 4 << QString::fromUtf8("B\xC3\xBChne") << false;
    QTest::newRow("beyond Latin-1") << QByteArray("\xC5\x81\xC3\xB3" "d\xC5\xBA") << 4
                                    << QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA") << false;
    QTest::newRow("euro sign") << QByteArray("\xE2\x82\xAC stage") << 3 << QString::fromUtf8("\xE2\x82\xAC stage")
                               << false;
    QTest::newRow("invalid bytes") << QByteArray("ab\xC3") << 5 << "Lumbra6" << true;
    QTest::newRow("blank device") << QByteArray(20, '\xFF') << 12 << "Pelora" << true;
    QTest::newRow("empty name") << QByteArray() << 2 << "" << false;
}

void TestDetection::namesAsTheDevicesHoldThem()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, type);
    QFETCH(QString, shown);
    QFETCH(bool, unnamed);

    SimulatedDongle dongle;
    dongle.AddDevice(7);
    dongle.SetRegister(7, DeviceRegister::DeviceType, quint8(type));
    dongle.SetRegisters(7, DeviceRegister::DeviceName, NameBytes(stored));
    CHECKED(BringNetworkUp(&dongle));
    QVERIFY(window->DeviceEntry(7).inUse);
    QCOMPARE(window->DeviceEntry(7).detected.name, shown);
    QCOMPARE(window->DeviceEntry(7).unnamed, unnamed);
    window->OnShuttingDown();
}

void TestDetection::busyLinkSkipsTheTick()
{
    SimulatedDongle dongle;
    CHECKED(BringNetworkUp(&dongle));
    // Only the tick under test may send: the window's own poll is stopped.
    network.Timer("pollTimer")->stop();
    const int unit = window->ScanUnit();
    dongle.ClearTraffic();
    window->Comms().SerialMutex().lock();
    window->OnAutoSendTimer();
    window->Comms().SerialMutex().unlock();
    QCOMPARE(window->ScanUnit(), unit);
    QVERIFY(LogFile::Lines().contains(QStringLiteral("[Inf] Poll skipped ... CommMgr busy.")));
    // Whatever the skipped tick wrote, the dongle has read it by now.
    QVERIFY(dongle.WaitUntilAllRead());
    QCOMPARE(dongle.FrameCount(), 0);
    window->OnShuttingDown();
}

void TestDetection::failedWriteShowsOneBoxAndPollingGoesOn()
{
    SimulatedDongle dongle;
    dongle.AddDevice(2);
    dongle.SetRegister(2, DeviceRegister::DeviceType, 4);
    CHECKED(BringNetworkUp(&dongle));
    dongle.SetRegisterIgnoresWrites(2, 0x60);

    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("An error occurred while writing data to this device."),
                   QStringLiteral("OK"));
    QVERIFY(!window->WriteParamByte(2, OctetValue{0x60, 7}, 2, true));
    MODAL_DIALOGS_DONE(dialogs);
    QTimer *poll = network.Timer("pollTimer");
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 245);

    // A quiet write that fails shows nothing; the timer is back all the same.
    ModalDialogHelper none;
    QVERIFY(!window->WriteParamBlock(2, QByteArray("\x01\x02\x03", 3), 0x60, false));
    MODAL_DIALOGS_DONE(none);
    QVERIFY(poll->isActive());
    window->OnShuttingDown();
}

void TestDetection::noWriteToUnitZero()
{
    SimulatedDongle dongle;
    dongle.AddDevice(0);
    CHECKED(BringNetworkUp(&dongle));
    dongle.ClearTraffic();
    QVERIFY(!window->WriteParamByte(0, OctetValue{0x60, 1}, 0, false));
    QVERIFY(!window->WriteParamWord(0x54, 0x0A01, 0, false));   // nothing selected: unit 0
    const auto writes = dongle.Frames(0x5D);
    for (const auto &frame : writes)
        QVERIFY2(quint8(frame.bytes.at(4)) != 1, "a write frame went out");
    window->OnShuttingDown();
}

void TestDetection::lateFirstReplyIsNoSecondDevice_data()
{
    QTest::addColumn<QString>("lateOn");
    QTest::addColumn<int>("lateMs");
    // Past the 50 ms the link waits for a first answer, so the late answer
    // comes while the retry's own answer is on its way, or after it, even
    // past the three 20 ms rounds the link waits for a whole reply.
    for (const char *lateOn : {"poll read", "write read-back"}) {
        for (int late : {50, 60, 70, 100, 110, 120, 130})
            QTest::addRow("%s, %d ms late", lateOn, late) << QString::fromLatin1(lateOn) << late;
    }
}

void TestDetection::lateFirstReplyIsNoSecondDevice()
{
    QFETCH(QString, lateOn);
    QFETCH(int, lateMs);

    // Late answers further off their time than 20 ms come past the rows'
    // 50-130 ms, where this case does not look.
    const TimingPremise premise(QStringLiteral("an answer %1 ms late lands within 20 ms of its time").arg(lateMs), 20);
    premise.Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            SimulatedDongle::DeviceHandle device = dongle.AddDevice(2);
            device.SetRegister(DeviceRegister::DeviceType, 4);
            device.SetRegisters(DeviceRegister::DeviceName, NameBytes("Only One"));
            dongle.SetLegacyVersion(2, 4, 100);
            CHECKED(BringNetworkUp(&dongle));
            ModalDialogHelper none;
            window->DeviceEntry(2).button->click();
            QCOMPARE(window->SelectedUnit(), 2);
            network.Timer("pollTimer")->stop();
            // How the dongle kept time while the network came up tells nothing.
            dongle.ClearTiming();

            // Each round a reply comes late, and the same register is written
            // twice at once: a late answer that outlived its read would be met by
            // the next read-back, with the value written before.
            for (int round = 0; round < 3; ++round) {
                device.DelayNextReply(lateMs);
                if (lateOn == QLatin1String("poll read"))
                    CHECKED(PollUntil(2));
                const quint8 first = quint8(0x20 + 2 * round);
                const bool firstWritten = window->WriteParamByte(2, OctetValue{0x60, first}, 2, true);
                const bool secondWritten = window->WriteParamByte(2, OctetValue{0x60, quint8(first + 1)}, 2, true);
                if (!attempt.Held(dongle))
                    return;
                QVERIFY(firstWritten);
                QVERIFY(secondWritten);
                QCOMPARE(device.Register(0x60), quint8(first + 1));
            }
            MODAL_DIALOGS_DONE(none);
            QCOMPARE(LogFile::Lines().filter(QStringLiteral("whole replies")), QStringList());
            QCOMPARE(LogFile::Lines().filter(QStringLiteral("WriteOctet - value")), QStringList());
            QCOMPARE(ListedRows(), QStringList{"2 Only One"});
            window->OnShuttingDown();
        },
        [this] {
            // A fresh window and home folder; the try makes its own dongle.
            if (window)
                window->OnShuttingDown();
            cleanup();
            TestEnvironment::ClearHome();
            init();
        });
}

BRENNICK_GUI_TEST_MAIN(TestDetection)
#include "tst_detection.moc"
