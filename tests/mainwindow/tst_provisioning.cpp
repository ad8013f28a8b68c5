// Provisioning of new devices through the main window: the network brought
// up with "Use Saved Configuration" and provisioning asked for, new devices
// at unit 0 numbered one after another (numbers in use skipped, no number
// past 255, a number answered by another device refused), failed writes,
// naming, and the hand-over to the first sweep.

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "deviceregisters.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "guitestmain.h"
#include "linktestaccess.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "octetvalue.h"
#include "octetwrites.h"
#include "radioframe.h"
#include "runningnetwork.h"
#include "simulateddongle.h"
#include "tarnwick.h"
#include "timingpremise.h"
#include "warningguard.h"

namespace {

QByteArray NameBytes(const QByteArray &name)
{
    return RunningNetwork::NameBytes(name);
}

// A device as the simulated dongle holds it.
void AddNamedDevice(SimulatedDongle &dongle, quint8 unit, const QByteArray &name, quint8 type)
{
    dongle.AddDevice(unit);
    dongle.SetRegister(unit, DeviceRegister::DeviceType, type);
    dongle.SetRegisters(unit, DeviceRegister::DeviceName, NameBytes(name));
}

const QString Title = QStringLiteral("Brennick");
const QString WriteError = QStringLiteral("An error occurred while writing data to this device.");
const QString RangeWidened = QStringLiteral("The device detection range has been increased");
// How long a listening read waits for another answer after the last one.
constexpr int ListeningWindowMs = 110;
const QString NoisyStatus = QStringLiteral("The radio line is too noisy to count the new devices.\nNothing was written.");
// The longest a tick may hold the window, with room for a loaded machine:
// the waits of one tick on a line with sparse stray bytes add up to about
// a second, and to about 3 s in the first tick that finds the line noisy.
constexpr int TickLimitMs = 8000;

// The units that octet reads and writes went to, in order.
QList<int> UnitsAsked(const SimulatedDongle &dongle)
{
    QList<int> units;
    for (const auto &frame : dongle.Frames(0x5D))
        units.append(quint8(frame.bytes.at(2)));
    return units;
}

} // namespace

class TestProvisioning : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void networkReadyOpensTheProvisioningPages();
    void numbersInUseAreSkipped_data();
    void numbersInUseAreSkipped();
    void readBackByAnotherDeviceIsAFailure();
    void oneLostProbeReplyKeepsTheNumberUsed();
    void twoNewDevicesAtOnce_data();
    void twoNewDevicesAtOnce();
    void newDevicesAnsweringInTurns_data();
    void newDevicesAnsweringInTurns();
    void lateFirstReplyIsOneDevice_data();
    void lateFirstReplyIsOneDevice();
    void noisyLineNumbersNoNewDevice_data();
    void noisyLineNumbersNoNewDevice();
    void unclearProbeKeepsTheNumber_data();
    void unclearProbeKeepsTheNumber();
    void unclearNumbersEndTheSearch_data();
    void unclearNumbersEndTheSearch();
    void unclearNumberIsAskedForTheNextDevice();
    void sparseStrayBytesLeaveFreeNumbersFree_data();
    void sparseStrayBytesLeaveFreeNumbersFree();
    void noisyLineAfterTheWriteLeavesTheCountUnknown();
    void sharedNumberNamesTheDevices();
    void leavingThePagesStopsTheNumbering_data();
    void leavingThePagesStopsTheNumbering();
    void failedWriteShowsOneBoxAtATime();
    void numberingStopsAt255_data();
    void numberingStopsAt255();
    void secondDeviceAfter255GetsNoNumber();
    void startOutsideTheRangeWidensIt();
    void nameIsWrittenOnlyWhenChanged_data();
    void nameIsWrittenOnlyWhenChanged();
    void exitWizardHandsOverToTheFirstSweep_data();
    void exitWizardHandsOverToTheFirstSweep();
    void demoDeviceAtUnitZeroIsProvisioned();

private:
    // The saved dongle taken with "Use Saved Configuration" and provisioning
    // asked for, up to the provisioning pages.
    void OpenPages(SimulatedDongle *dongle, quint32 searchEnd = 10);
    // Next on the instructions page with the starting number; the real timer
    // is stopped so that the test ticks itself.
    void StartSearch(int startUnit);
    QWidget *Page() const { return window->Form().SetupWizard->currentWidget(); }
    QTimer *ProvisioningTimer() const { return network.Timer("provisioningTimer"); }
    // A repeated case's fresh window and home folder.
    void Fresh();

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
    Tarnwick *window = nullptr;
};

void TestProvisioning::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestProvisioning::cleanup()
{
    if (network.window)
        network.window->OnShuttingDown();
    network.window.reset();
    window = nullptr;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestProvisioning::Fresh()
{
    cleanup();
    TestEnvironment::ClearHome();
    init();
}

void TestProvisioning::OpenPages(SimulatedDongle *dongle, quint32 searchEnd)
{
    QVERIFY(network.Open(dongle, searchEnd, true));
    window = network.window.get();
    window->NetworkReady();
    QCOMPARE(Page(), window->Form().ProvisioningInstructions);
}

void TestProvisioning::StartSearch(int startUnit)
{
    Ui_TarnwickClass &ui = window->Form();
    ui.autoUnitNumSpinBox->setValue(startUnit);
    ui.wizardNextButton->click();
    QCOMPARE(Page(), ui.DeviceDetection);
    QVERIFY(ProvisioningTimer()->isActive());
    QCOMPARE(ProvisioningTimer()->interval(), 750);
    QVERIFY(!ui.wizardNextButton->isEnabled());
    ProvisioningTimer()->stop();
}

void TestProvisioning::networkReadyOpensTheProvisioningPages()
{
    SimulatedDongle dongle;
    CHECKED(OpenPages(&dongle));
    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(ui.mainStackedWidget->currentIndex(), 2);
    QCOMPARE(ui.wizardTitleLabel->text(), QStringLiteral("Provisioning Wizard for New Devices"));
    QCOMPARE(ui.wizardBackButton->text(), QStringLiteral("Exit Wizard"));
    // No sweep runs and the configuration wait is over.
    QVERIFY(!network.Timer("pollTimer")->isActive());
    QVERIFY(!window->Progress().isVisible());
    QVERIFY(!window->graphicsEffect());
    QVERIFY(!QApplication::overrideCursor());
    // Nothing is asked of the devices until the user starts the search.
    QVERIFY(!ProvisioningTimer()->isActive());
}

void TestProvisioning::numbersInUseAreSkipped_data()
{
    QTest::addColumn<QList<int>>("inUse");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("assigned");

    QTest::newRow("start free") << QList<int>{2, 3} << 1 << 1;
    QTest::newRow("start taken") << QList<int>{1} << 1 << 2;
    QTest::newRow("run of taken numbers") << QList<int>{4, 5, 6} << 4 << 7;
    QTest::newRow("gap used") << QList<int>{3, 5} << 3 << 4;
}

void TestProvisioning::numbersInUseAreSkipped()
{
    QFETCH(QList<int>, inUse);
    QFETCH(int, start);
    QFETCH(int, assigned);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    for (int unit : inUse)
        AddNamedDevice(dongle, quint8(unit), "Old " + QByteArray::number(unit), 3);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(start));

    ModalDialogHelper none;
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(none);

    QVERIFY(!dongle.HasDevice(0));
    QVERIFY(dongle.HasDevice(quint8(assigned)));
    QCOMPARE(dongle.Registers(quint8(assigned)).mid(DeviceRegister::DeviceName, 8), QByteArray("Newcomer"));
    for (int unit : inUse)
        QCOMPARE(dongle.Registers(quint8(unit)).mid(DeviceRegister::DeviceName, 4), QByteArray("Old "));
    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(ui.provisioningUnitNumLabel->text(), QString::number(assigned));
    QCOMPARE(ui.provisioningNameLabel->text(), QStringLiteral("Newcomer"));
    QCOMPARE(ui.deviceProvisioningStatusLabel->text(),
             QStringLiteral("Device Detected\nSuccessfully assigned Unit Number"));
    QVERIFY(ui.wizardNextButton->isEnabled());
    QVERIFY(!ProvisioningTimer()->isActive());
}

void TestProvisioning::readBackByAnotherDeviceIsAFailure()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    // The new device loses the write; an old device at 2 misses every probe,
    // so 2 looks free, and then answers the read-back from 2.
    dongle.SetRegisterIgnoresWrites(0, DeviceRegister::UnitNumber);
    AddNamedDevice(dongle, 2, "Old Two", 4);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(2));
    dongle.InjectFault(SimulatedDongle::Request::OctetRead, 2, SimulatedDongle::Fault::Silence, 0, 5);
    ProvisioningTimer()->start(3600 * 1000);

    window->OnProvisioningTimer();

    // The pages stop there and say which two devices may share the number.
    const Ui_TarnwickClass &ui = window->Form();
    QVERIFY(!ProvisioningTimer()->isActive());
    QVERIFY(ui.wizardNextButton->isEnabled());
    QVERIFY(ui.wizardBackButton->isEnabled());
    QCOMPARE(ui.deviceProvisioningStatusLabel->text(),
             QStringLiteral("Two devices may now share Unit Number 2:\n'Newcomer' (%1) and 'Old Two' (%1).")
                 .arg(ui.provisioningTypeLabel->text()));
    QVERIFY(dongle.HasDevice(0));
    QCOMPARE(dongle.Registers(2).mid(DeviceRegister::DeviceName, 7), QByteArray("Old Two"));
    // Next goes on to the next device: naming would name both.
    ui.wizardNextButton->click();
    QCOMPARE(Page(), ui.ProvisioningInstructions);
}

void TestProvisioning::oneLostProbeReplyKeepsTheNumberUsed()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    AddNamedDevice(dongle, 2, "Old Two", 4);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(2));
    dongle.InjectFault(SimulatedDongle::Request::OctetRead, 2, SimulatedDongle::Fault::Silence, 0, 1);

    window->OnProvisioningTimer();

    QCOMPARE(window->Form().provisioningUnitNumLabel->text(), QStringLiteral("3"));
    QVERIFY(dongle.HasDevice(3));
    QCOMPARE(dongle.Registers(2).mid(DeviceRegister::DeviceName, 7), QByteArray("Old Two"));
    QCOMPARE(dongle.Register(2, DeviceRegister::UnitNumber), quint8(2));
}

void TestProvisioning::twoNewDevicesAtOnce_data()
{
    QTest::addColumn<bool>("hiddenAtUnitZero");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("writes");
    // Both answer every read at unit 0: nothing is written until one is
    // powered down.
    QTest::newRow("both answer at unit 0")
        << false << QStringLiteral("More than one new device answers.\nPower down all but one of them.")
        << QStringList();
    // The first one's replies at unit 0 are garbled, so one answer is heard
    // there; the read-back at the new number hears both. Factory-fresh
    // twins cannot be told apart, so nothing is said of which they are.
    QTest::newRow("both answer only at the new number")
        << true
        << QStringLiteral("More than one device now answers at Unit Number 4:\nthey may share it. Power all but one "
                          "down and renumber the others.")
        << QStringList{"0:27=04"};
}

void TestProvisioning::twoNewDevicesAtOnce()
{
    QFETCH(bool, hiddenAtUnitZero);
    QFETCH(QString, status);
    QFETCH(QStringList, writes);

    SimulatedDongle dongle;
    SimulatedDongle::DeviceHandle first = dongle.AddDevice(0);
    dongle.AddDevice(0);
    dongle.SetRegister(0, DeviceRegister::DeviceType, 4);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(4));
    if (hiddenAtUnitZero)
        dongle.InjectFault(SimulatedDongle::Request::OctetRead, 0, SimulatedDongle::Fault::WrongChecksum, 0, -1);
    ProvisioningTimer()->start(3600 * 1000);
    dongle.ClearTraffic();

    window->OnProvisioningTimer();

    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(ui.deviceProvisioningStatusLabel->text(), status);
    QCOMPARE(OctetWrites(dongle), writes);
    QVERIFY(ui.deviceProvisioningStatusLabel->text() != QStringLiteral("Device Detected\nSuccessfully assigned Unit Number"));
    if (hiddenAtUnitZero) {
        QVERIFY(!ProvisioningTimer()->isActive());
        QVERIFY(ui.wizardNextButton->isEnabled());
        QVERIFY(ui.wizardBackButton->isEnabled());
        return;
    }
    // The timer goes on; once one device is powered down the other is
    // numbered.
    QVERIFY(ProvisioningTimer()->isActive());
    first.Remove();
    window->OnProvisioningTimer();
    QCOMPARE(ui.provisioningUnitNumLabel->text(), QStringLiteral("4"));
    QCOMPARE(OctetWrites(dongle), QStringList{"0:27=04"});
}

void TestProvisioning::newDevicesAnsweringInTurns_data()
{
    QTest::addColumn<int>("spacingMs");   // between one device's answer and the next one's
    // Up to 100 ms: the unit-0 read hears answers until the line has been
    // quiet for 110 ms after the last one.
    for (int spacing : {0, 5, 10, 20, 45, 55, 80, 100})
        QTest::addRow("%d ms apart", spacing) << spacing;
}

void TestProvisioning::newDevicesAnsweringInTurns()
{
    QFETCH(int, spacingMs);

    // A dongle further behind its schedule than the window is longer than
    // the spacing lets the window close between two answers.
    const TimingPremise premise(
        QStringLiteral("answers %1 ms apart come within the 110 ms listening window").arg(spacingMs),
        ListeningWindowMs - spacingMs);
    premise.Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            dongle.AddDevice(0);
            dongle.AddDevice(0);
            dongle.SetRegister(0, DeviceRegister::DeviceType, 4);
            dongle.SetAnswerSpacingMs(spacingMs);
            CHECKED(OpenPages(&dongle));
            CHECKED(StartSearch(4));
            ProvisioningTimer()->start(3600 * 1000);
            dongle.ClearTraffic();
            dongle.ClearTiming(); // how it kept time while the pages opened tells nothing

            // Two new devices, then a third one powered as well.
            for (int devices = 2; devices <= 3; ++devices) {
                if (devices == 3)
                    dongle.AddDevice(0).SetRegister(DeviceRegister::DeviceType, 4);
                ModalDialogHelper none;
                window->OnProvisioningTimer();
                MODAL_DIALOGS_DONE(none);
                if (!attempt.Held(dongle))
                    return;

                QCOMPARE(window->Form().deviceProvisioningStatusLabel->text(),
                         QStringLiteral("More than one new device answers.\nPower down all but one of them."));
                QCOMPARE(OctetWrites(dongle), QStringList());
                QCOMPARE(dongle.DeviceCount(0), devices);
                QVERIFY(ProvisioningTimer()->isActive());
            }
        },
        [this] { Fresh(); });
}

void TestProvisioning::lateFirstReplyIsOneDevice_data()
{
    QTest::addColumn<bool>("readBack"); // late: the read-back at the new number, or the read at unit 0
    QTest::addColumn<int>("lateMs");
    // Past the 50 ms the link waits for a first answer: the retry's own
    // answer and the late one come together, or the late one comes after
    // it, even past the three 20 ms rounds the link waits for a whole reply.
    for (bool readBack : {false, true}) {
        for (int late : {50, 60, 70, 100, 110, 120, 130})
            QTest::addRow("%s, %d ms late", readBack ? "read-back" : "unit 0", late) << readBack << late;
    }
    // Later still, the link no longer waits for the read-back's first
    // answer: it lands in the reads at the new number that follow, the
    // listening one among them, beside that read's own answer.
    for (int late : {150, 170, 200, 230, 250, 280, 300})
        QTest::addRow("read-back, %d ms late", late) << true << late;
}

void TestProvisioning::lateFirstReplyIsOneDevice()
{
    QFETCH(bool, readBack);
    QFETCH(int, lateMs);

    // The late answer must come while the link still waits for the retry's
    // answers, or after them, as it comes on air: 50 ms past the request at
    // the least, at most 110 ms of quiet after the retry's answer. The
    // closest row leaves 10 ms either way.
    const TimingPremise premise(QStringLiteral("an answer %1 ms late comes on its time").arg(lateMs), 10);
    premise.Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            SimulatedDongle::DeviceHandle device = dongle.AddDevice(0);
            device.SetRegister(DeviceRegister::DeviceType, 4);
            device.SetRegisters(DeviceRegister::DeviceName, NameBytes("Latecomer"));
            CHECKED(OpenPages(&dongle));
            CHECKED(StartSearch(4));
            ProvisioningTimer()->start(3600 * 1000);
            dongle.ClearTraffic();
            dongle.ClearTiming(); // how it kept time while the pages opened tells nothing
            // No device answers at 4 before the write: the first read there is the
            // write's read-back.
            if (readBack)
                dongle.InjectFault(SimulatedDongle::Request::OctetRead, 4, SimulatedDongle::Fault::Delay, lateMs);
            else
                device.DelayNextReply(lateMs);

            ModalDialogHelper none;
            window->OnProvisioningTimer();
            MODAL_DIALOGS_DONE(none);
            if (!attempt.Held(dongle))
                return;

            const Ui_TarnwickClass &ui = window->Form();
            QCOMPARE(ui.deviceProvisioningStatusLabel->text(),
                     QStringLiteral("Device Detected\nSuccessfully assigned Unit Number"));
            QCOMPARE(ui.provisioningUnitNumLabel->text(), QStringLiteral("4"));
            QCOMPARE(OctetWrites(dongle), QStringList{"0:27=04"});
            QCOMPARE(dongle.Registers(4).mid(DeviceRegister::DeviceName, 9), QByteArray("Latecomer"));
            QCOMPARE(LogFile::Lines().filter(QStringLiteral("whole replies")), QStringList());
        },
        [this] { Fresh(); });
}

void TestProvisioning::noisyLineNumbersNoNewDevice_data()
{
    QTest::addColumn<int>("newDevices");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<int>("probes"); // octet reads at the next number
    // Two that agree at unit 0: the line never lets the read confirm how
    // many answered, so they are not taken for one.
    QTest::newRow("two new devices")
        << 2
        << QStringLiteral("[Wrn] Provisioning: the line did not fall quiet, so the number of new devices at unit 0 is "
                          "unknown; nothing was written.")
        << 0;
    // One alone is counted, but the stray bytes make every free number
    // look answered: the probe stops instead of asking every number.
    QTest::newRow("one new device")
        << 1
        << QStringLiteral("[Wrn] Provisioning: the line did not fall quiet, so no free Unit Number could be found; "
                          "nothing was written.")
        << 5;
}

// A line on which a stray byte comes every 2 ms never falls quiet.
void TestProvisioning::noisyLineNumbersNoNewDevice()
{
    QFETCH(int, newDevices);
    QFETCH(QString, logLine);
    QFETCH(int, probes);

    TimingPremise::LineNeverQuiet().Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            for (int i = 0; i < newDevices; ++i)
                AddNamedDevice(dongle, 0, "Newcomer", 4);
            CHECKED(OpenPages(&dongle));
            CHECKED(StartSearch(4));
            ProvisioningTimer()->start(3600 * 1000);
            dongle.SetStrayByteEveryMs(2);
            dongle.ClearTraffic();
            dongle.ClearTiming();

            const Ui_TarnwickClass &ui = window->Form();
            auto *port = window->Comms().Serial(LinkTestAccess::Key()).findChild<QSerialPort *>();
            QStringList statuses;
            bool detailsShown = false;
            bool timerStopped = false;
            for (int tick = 0; tick < 3; ++tick) {
                // As between ticks 750 ms apart, stray bytes wait at the host.
                QVERIFY(QTest::qWaitFor([port] { return port->bytesAvailable() > 0; }));
                ModalDialogHelper none;
                window->OnProvisioningTimer();
                if (!attempt.Held(dongle))
                    break;
                MODAL_DIALOGS_DONE(none);
                statuses << ui.deviceProvisioningStatusLabel->text();
                detailsShown = detailsShown || !ui.deviceDetailsWidget->isHidden();
                timerStopped = timerStopped || !ProvisioningTimer()->isActive();
            }
            dongle.SetStrayByteEveryMs(0);
            if (!attempt.Held(dongle))
                return;
            const QString noisy =
                QStringLiteral("The radio line is too noisy to count the new devices.\nNothing was written.");
            QCOMPARE(statuses, (QStringList{noisy, noisy, noisy}));
            QVERIFY(!detailsShown);
            QVERIFY(!timerStopped);
            QCOMPARE(OctetWrites(dongle), QStringList());
            QCOMPARE(dongle.DeviceCount(0), newDevices);
            // Logged once, not on every tick; no number past the first was asked.
            QCOMPARE(LogFile::Lines().filter(QStringLiteral("Provisioning:")), QStringList{logLine});
            for (const auto &frame : dongle.Frames(0x5D))
                QVERIFY2(quint8(frame.bytes.at(2)) == 0 || quint8(frame.bytes.at(2)) == 4,
                         frame.bytes.toHex().constData());
            // Once the line was found noisy, the ticks after tell that it still
            // is before they ask a number again (one read of five attempts).
            QCOMPARE(int(UnitsAsked(dongle).count(4)), probes);
        },
        [this] { Fresh(); });
}

void TestProvisioning::unclearProbeKeepsTheNumber_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("skipped");
    // The old device's answer fails its checks once: asked again, it
    // answers. It keeps failing them: the number stays unclear and is not
    // given.
    QTest::newRow("answer for another unit once")
        << int(SimulatedDongle::Fault::WrongUnit) << 1 << QStringLiteral("it is in use.");
    QTest::newRow("answer for another unit every time")
        << int(SimulatedDongle::Fault::WrongUnit) << -1 << QStringLiteral("its answer could not be verified.");
    QTest::newRow("garbled every time")
        << int(SimulatedDongle::Fault::WrongChecksum) << -1 << QStringLiteral("its answer could not be verified.");
}

void TestProvisioning::unclearProbeKeepsTheNumber()
{
    QFETCH(int, fault);
    QFETCH(int, times);
    QFETCH(QString, skipped);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    AddNamedDevice(dongle, 2, "Old Two", 4);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(2));
    dongle.InjectFault(SimulatedDongle::Request::OctetRead, 2, SimulatedDongle::Fault(fault), 0, times);
    dongle.ClearTraffic();

    ModalDialogHelper none;
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(none);

    QCOMPARE(window->Form().provisioningUnitNumLabel->text(), QStringLiteral("3"));
    QCOMPARE(OctetWrites(dongle), QStringList{"0:27=03"});
    QCOMPARE(dongle.DeviceCount(2), 1);
    QCOMPARE(dongle.Registers(2).mid(DeviceRegister::DeviceName, 7), QByteArray("Old Two"));
    QVERIFY(LogFile::Lines().contains(QStringLiteral("[Inf] Provisioning skips Unit Number 2: ") + skipped));
}

void TestProvisioning::unclearNumbersEndTheSearch_data()
{
    QTest::addColumn<QList<int>>("unclear");
    QTest::addColumn<QList<int>>("inUse");
    QTest::newRow("three in a row") << QList<int>{4, 5, 6} << QList<int>{};
    // Numbers known to be in use neither break the run nor count in it.
    QTest::newRow("numbers in use between them") << QList<int>{4, 6, 8} << QList<int>{5, 7};
}

// Numbers whose devices' answers always fail their checks are never given
// and never taken for used: after three of them the tick writes nothing and
// says the line is noisy, and the next tick asks the first of them again.
void TestProvisioning::unclearNumbersEndTheSearch()
{
    QFETCH(QList<int>, unclear);
    QFETCH(QList<int>, inUse);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    for (int unit : unclear + inUse)
        AddNamedDevice(dongle, quint8(unit), "Old " + QByteArray::number(unit), 3);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(4));
    ProvisioningTimer()->start(3600 * 1000);
    for (int unit : unclear)
        dongle.InjectFault(SimulatedDongle::Request::OctetRead, unit, SimulatedDongle::Fault::WrongChecksum, 0, -1);
    dongle.ClearTraffic();

    const Ui_TarnwickClass &ui = window->Form();
    for (int tick = 0; tick < 2; ++tick) {
        ModalDialogHelper none;
        window->OnProvisioningTimer();
        MODAL_DIALOGS_DONE(none);
        QCOMPARE(ui.deviceProvisioningStatusLabel->text(), NoisyStatus);
        QVERIFY(ui.deviceDetailsWidget->isHidden());
        QVERIFY(ProvisioningTimer()->isActive());
        QCOMPARE(OctetWrites(dongle), QStringList());
        // No number past the third unclear one was asked.
        const QList<int> asked = UnitsAsked(dongle);
        QCOMPARE(*std::max_element(asked.begin(), asked.end()), unclear.last());
    }
    // Logged once, not on every tick.
    QCOMPARE(LogFile::Lines().filter(QStringLiteral("Provisioning:")),
             QStringList{QStringLiteral("[Wrn] Provisioning: answers at the free Unit Numbers were unclear on a noisy "
                                        "line; nothing was written.")});

    // The line clears and the first unclear number turns out free: it is
    // asked again, not skipped.
    dongle.ClearFaults();
    dongle.RemoveDevice(quint8(unclear.first()));
    ModalDialogHelper none;
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(none);
    QCOMPARE(ui.deviceProvisioningStatusLabel->text(),
             QStringLiteral("Device Detected\nSuccessfully assigned Unit Number"));
    QCOMPARE(OctetWrites(dongle), QStringList{"0:27=04"});
    QCOMPARE(dongle.Registers(4).mid(DeviceRegister::DeviceName, 8), QByteArray("Newcomer"));
}

// A number passed over as unclear is asked again for the next device.
void TestProvisioning::unclearNumberIsAskedForTheNextDevice()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "First", 4);
    AddNamedDevice(dongle, 4, "Old Four", 3);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(4));
    dongle.InjectFault(SimulatedDongle::Request::OctetRead, 4, SimulatedDongle::Fault::WrongUnit, 0, -1);
    window->OnProvisioningTimer();
    QCOMPARE(OctetWrites(dongle), QStringList{"0:27=05"});

    Ui_TarnwickClass &ui = window->Form();
    ui.wizardNextButton->click(); // name page
    ui.wizardNextButton->click(); // provisioned page
    ui.wizardNextButton->click(); // instructions again
    QCOMPARE(Page(), ui.ProvisioningInstructions);
    // The device at 4 was only passing through.
    dongle.ClearFaults();
    dongle.RemoveDevice(4);
    AddNamedDevice(dongle, 0, "Second", 4);
    ui.wizardNextButton->click();
    QCOMPARE(Page(), ui.DeviceDetection);
    ProvisioningTimer()->stop();
    dongle.ClearTraffic();

    ModalDialogHelper none;
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(none);
    QCOMPARE(OctetWrites(dongle), QStringList{"0:27=04"});
    QCOMPARE(dongle.Registers(4).mid(DeviceRegister::DeviceName, 6), QByteArray("Second"));
    QCOMPARE(dongle.Registers(5).mid(DeviceRegister::DeviceName, 5), QByteArray("First"));
}

void TestProvisioning::sparseStrayBytesLeaveFreeNumbersFree_data()
{
    QTest::addColumn<int>("everyMs");
    for (int every : {70, 150, 300})
        QTest::addRow("a stray byte every %d ms", every) << every;
}

// Stray bytes with quiet between them hold no frame and answer nothing: a
// free number stays free. The new device gets the first free number, or the
// line is called noisy and nothing is written; never is every number taken
// for used, and no tick holds the window for long.
void TestProvisioning::sparseStrayBytesLeaveFreeNumbersFree()
{
    QFETCH(int, everyMs);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    AddNamedDevice(dongle, 250, "Old", 3);
    CHECKED(OpenPages(&dongle, 255));
    CHECKED(StartSearch(250));
    ProvisioningTimer()->start(3600 * 1000);
    dongle.SetStrayByteEveryMs(everyMs);
    dongle.ClearTraffic();

    const Ui_TarnwickClass &ui = window->Form();
    QStringList ticksMs;
    QElapsedTimer clock;
    for (int tick = 0; tick < 4 && ProvisioningTimer()->isActive(); ++tick) {
        ModalDialogHelper none;
        clock.start();
        window->OnProvisioningTimer();
        const qint64 tookMs = clock.elapsed();
        MODAL_DIALOGS_DONE(none);
        ticksMs << QString::number(tookMs);
        QVERIFY2(tookMs < TickLimitMs, qPrintable(QStringLiteral("a tick took %1 ms").arg(tookMs)));
    }
    dongle.SetStrayByteEveryMs(0);
    std::fprintf(stderr, "Ticks with a stray byte every %d ms: %s ms\n", everyMs, qPrintable(ticksMs.join(", ")));

    if (OctetWrites(dongle).isEmpty()) {
        QCOMPARE(ui.deviceProvisioningStatusLabel->text(), NoisyStatus);
        QVERIFY(dongle.HasDevice(0));
    } else {
        QCOMPARE(OctetWrites(dongle), QStringList{"0:27=fb"});
        QCOMPARE(ui.provisioningUnitNumLabel->text(), QStringLiteral("251"));
        QCOMPARE(dongle.Registers(251).mid(DeviceRegister::DeviceName, 8), QByteArray("Newcomer"));
    }
    QCOMPARE(dongle.Registers(250).mid(DeviceRegister::DeviceName, 3), QByteArray("Old"));
}

// An old device at 4 misses every probe, so 4 looks free, and the line turns
// noisy right after the write: the new device and the old one answer at 4
// with different names and types, and the line never lets the reads there
// tell how many they are. The reads of the name fail; the read of the number
// that listens for every device there loses its first attempt, so the two
// answers to the next may hold that one's late answer, and no quiet line
// tells. The pages stop there as for a shared number.
void TestProvisioning::noisyLineAfterTheWriteLeavesTheCountUnknown()
{
    TimingPremise::LineNeverQuiet().Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            AddNamedDevice(dongle, 0, "Newcomer", 4);
            AddNamedDevice(dongle, 4, "Old Four", 3);
            CHECKED(OpenPages(&dongle));
            CHECKED(StartSearch(4));
            ProvisioningTimer()->start(3600 * 1000);
            using Request = SimulatedDongle::Request;
            using Fault = SimulatedDongle::Fault;
            // The probe's five asks at 4 go unanswered.
            dongle.InjectFault(Request::OctetRead, 4, Fault::Silence, 0, 5);
            // After them: the write's read-back, the 20 reads of the name
            // block and the name's first register asked again; then the
            // listening read's first attempt goes unanswered.
            dongle.InjectFault(Request::OctetRead, 4, Fault::Silence, 0, 1, 22);
            dongle.SetStrayBytesAfterFrame(RadioFrame::OctetWrite(0, DeviceRegister::UnitNumber, 4), 2);
            dongle.ClearTraffic();
            dongle.ClearTiming();

            ModalDialogHelper none;
            window->OnProvisioningTimer();
            dongle.SetStrayByteEveryMs(0);
            if (!attempt.Held(dongle))
                return;
            MODAL_DIALOGS_DONE(none);

            const Ui_TarnwickClass &ui = window->Form();
            // The lost attempt was the listening read's: it was asked again.
            const QVector<SimulatedDongle::RecordedFrame> reads = dongle.Frames(0x5D);
            QVERIFY(reads.size() >= 2);
            const QByteArray unitRead = RadioFrame::OctetRead(4, DeviceRegister::UnitNumber);
            QCOMPARE(reads.last().bytes.toHex(), unitRead.toHex());
            QCOMPARE(reads.at(reads.size() - 2).bytes.toHex(), unitRead.toHex());
            QCOMPARE(OctetWrites(dongle), QStringList{"0:27=04"});
            QCOMPARE(dongle.DeviceCount(4), 2);
            QCOMPARE(ui.deviceProvisioningStatusLabel->text(),
                     QStringLiteral("More than one device may now answer at Unit Number 4:\nthe radio line is too "
                                    "noisy to count them. Power all but one down and renumber the others."));
            QVERIFY(!ProvisioningTimer()->isActive());
            QVERIFY(ui.wizardNextButton->isEnabled());
            QVERIFY(LogFile::Lines().contains(QStringLiteral("[Err] Provisioning: the line did not fall quiet, so how "
                                                             "many devices answer at Unit Number 4 is unknown.")));
        },
        [this] { Fresh(); });
}

void TestProvisioning::sharedNumberNamesTheDevices()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    SimulatedDongle::DeviceHandle old = dongle.AddDevice(2);
    old.SetRegister(DeviceRegister::DeviceType, 3);
    old.SetRegisters(DeviceRegister::DeviceName, NameBytes("Old Two"));
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(2));
    // Every probe of 2 is lost, so 2 looks free; the new device takes it.
    dongle.InjectFault(SimulatedDongle::Request::OctetRead, 2, SimulatedDongle::Fault::Silence, 0, 5);
    ProvisioningTimer()->start(3600 * 1000);

    ModalDialogHelper none;
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(none);

    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(dongle.DeviceCount(2), 2);
    QCOMPARE(ui.deviceProvisioningStatusLabel->text(),
             QStringLiteral("More than one device now answers at Unit Number 2:\n'Newcomer' (%1) and 'Old Two' (%2) may "
                            "share it. Power all but one down and renumber the others.")
                 .arg(window->DeviceTypeName(4), window->DeviceTypeName(3)));
    QVERIFY(!ProvisioningTimer()->isActive());
    QVERIFY(ui.wizardNextButton->isEnabled());
}

void TestProvisioning::leavingThePagesStopsTheNumbering_data()
{
    QTest::addColumn<bool>("duringWrite");
    QTest::addColumn<QStringList>("writes");
    // Exit Wizard pressed while the tick's read at unit 0 waits: nothing is
    // written. Pressed while the new number's read-back waits (the device
    // loses the write): that one write went out, and nothing follows it.
    QTest::newRow("during the unit-0 read") << false << QStringList();
    QTest::newRow("during the write") << true << QStringList{"0:27=06"};
}

void TestProvisioning::leavingThePagesStopsTheNumbering()
{
    QFETCH(bool, duringWrite);
    QFETCH(QStringList, writes);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    dongle.SetRegisterIgnoresWrites(0, DeviceRegister::UnitNumber);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(6));
    ProvisioningTimer()->start(3600 * 1000);
    Ui_TarnwickClass &ui = window->Form();

    // The user's click lands while the link waits for the dongle.
    QTimer user;
    user.setInterval(1);
    QObject::connect(&user, &QTimer::timeout, [&]() {
        const bool waiting = duringWrite ? !OctetWrites(dongle).isEmpty() : dongle.FrameCount() > 0;
        if (waiting && Page() == ui.DeviceDetection) {
            user.stop();
            ui.wizardBackButton->click();
        }
    });
    dongle.ClearTraffic();
    user.start();
    window->OnProvisioningTimer();
    user.stop();

    QCOMPARE(Page(), ui.Goodbye);
    QVERIFY(!ProvisioningTimer()->isActive());
    // A stray tick numbers nothing, and OK hands over to the sweep.
    window->OnProvisioningTimer();
    ui.wizardBackButton->click();
    QVERIFY(!ProvisioningTimer()->isActive());
    QCOMPARE(OctetWrites(dongle), writes);
}

void TestProvisioning::failedWriteShowsOneBoxAtATime()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Stubborn", 4);
    dongle.SetRegisterIgnoresWrites(0, DeviceRegister::UnitNumber);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(3));
    // The real timer runs (far too slowly to fire here): the failure must
    // leave it running so that the search goes on.
    ProvisioningTimer()->start(3600 * 1000);

    int framesByNestedTick = -1;
    auto answer = [&](QWidget *box) {
        // A tick that arrives while the box is open does nothing. The device
        // is silent for it, so that a tick that did run sends its reads and
        // returns instead of opening a second box.
        dongle.InjectFault(SimulatedDongle::Request::OctetRead, -1, SimulatedDongle::Fault::Silence, 0, -1);
        const int before = dongle.FrameCount();
        window->OnProvisioningTimer();
        framesByNestedTick = dongle.FrameCount() - before;
        dongle.ClearFaults();
        QVERIFY(ModalDialogHelper::PressButton(box, QStringLiteral("OK")));
    };
    for (int round = 0; round < 2; ++round) {
        ModalDialogHelper dialogs;
        dialogs.Expect(Title, WriteError, answer);
        window->OnProvisioningTimer();
        MODAL_DIALOGS_DONE(dialogs);
        QCOMPARE(framesByNestedTick, 0);
        QVERIFY(ProvisioningTimer()->isActive());
        QVERIFY(!window->Form().wizardNextButton->isEnabled());
        QVERIFY(dongle.HasDevice(0));
        QVERIFY(!dongle.HasDevice(3));
    }
    ProvisioningTimer()->stop();
}

void TestProvisioning::numberingStopsAt255_data()
{
    QTest::addColumn<bool>("takenAt255");

    QTest::newRow("255 free") << false;
    QTest::newRow("255 taken") << true;
}

void TestProvisioning::numberingStopsAt255()
{
    QFETCH(bool, takenAt255);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    if (takenAt255)
        AddNamedDevice(dongle, 255, "Last", 4);
    CHECKED(OpenPages(&dongle, 255));
    CHECKED(StartSearch(255));

    ModalDialogHelper dialogs;
    if (takenAt255)
        dialogs.Expect(Title, QStringLiteral("Every Unit Number up to 255 is in use"), QStringLiteral("OK"));
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(dialogs);

    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(dongle.HasDevice(0), takenAt255);
    QCOMPARE(ui.wizardNextButton->isEnabled(), !takenAt255);
    QCOMPARE(ui.provisioningUnitNumLabel->text(), takenAt255 ? QStringLiteral("<unassigned>") : QStringLiteral("255"));
    // Either way the search is over: no number is left for another device.
    QVERIFY(!ProvisioningTimer()->isActive());
}

void TestProvisioning::secondDeviceAfter255GetsNoNumber()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "First", 4);
    CHECKED(OpenPages(&dongle, 255));
    CHECKED(StartSearch(255));
    window->OnProvisioningTimer();
    QVERIFY(dongle.HasDevice(255));

    Ui_TarnwickClass &ui = window->Form();
    ui.wizardNextButton->click();   // name page
    ui.wizardNextButton->click();   // provisioned page
    ui.wizardNextButton->click();   // instructions again
    QCOMPARE(Page(), ui.ProvisioningInstructions);
    AddNamedDevice(dongle, 0, "Second", 4);
    ui.wizardNextButton->click();
    QCOMPARE(Page(), ui.DeviceDetection);
    ProvisioningTimer()->stop();

    // The number after 255 is not 0: the second device keeps waiting at 0
    // and the first keeps 255.
    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QStringLiteral("Every Unit Number up to 255 is in use"), QStringLiteral("OK"));
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(dongle.HasDevice(0));
    QCOMPARE(dongle.Registers(255).mid(DeviceRegister::DeviceName, 5), QByteArray("First"));
    QCOMPARE(dongle.Registers(0).mid(DeviceRegister::DeviceName, 6), QByteArray("Second"));
}

void TestProvisioning::startOutsideTheRangeWidensIt()
{
    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Far", 4);
    CHECKED(OpenPages(&dongle, 10));
    CHECKED(StartSearch(20));

    ModalDialogHelper dialogs;
    dialogs.Expect(Title, RangeWidened, QStringLiteral("OK"));
    window->OnProvisioningTimer();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(dongle.HasDevice(20));
    QCOMPARE(window->Config().searchStart, 1u);
    QCOMPARE(window->Config().searchEnd, 20u);
}

void TestProvisioning::nameIsWrittenOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("unchanged") << QStringLiteral("Fresh") << QByteArray("Fresh");
    QTest::newRow("renamed") << QStringLiteral("Stage Left") << QByteArray("Stage Left");
}

void TestProvisioning::nameIsWrittenOnlyWhenChanged()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Fresh", 4);
    CHECKED(OpenPages(&dongle));
    CHECKED(StartSearch(5));
    window->OnProvisioningTimer();
    QVERIFY(dongle.HasDevice(5));

    Ui_TarnwickClass &ui = window->Form();
    ui.wizardNextButton->click();
    QCOMPARE(Page(), ui.SetDeviceName);
    QCOMPARE(ui.provisioningNameLineEdit->text(), QStringLiteral("Fresh"));
    ui.provisioningNameLineEdit->setText(typed);
    dongle.ClearTraffic();
    ui.wizardNextButton->click();
    QCOMPARE(Page(), ui.DeviceProvisioned);
    QCOMPARE(dongle.Registers(5).mid(DeviceRegister::DeviceName, 20), NameBytes(stored));
    QCOMPARE(dongle.FrameCount() == 0, typed == QStringLiteral("Fresh"));
}

void TestProvisioning::exitWizardHandsOverToTheFirstSweep_data()
{
    QTest::addColumn<int>("nextClicks");   // before Exit Wizard

    QTest::newRow("instructions") << 0;
    QTest::newRow("searching") << 1;
    QTest::newRow("provisioned") << 3;
}

void TestProvisioning::exitWizardHandsOverToTheFirstSweep()
{
    QFETCH(int, nextClicks);

    SimulatedDongle dongle;
    AddNamedDevice(dongle, 0, "Newcomer", 4);
    CHECKED(OpenPages(&dongle));
    Ui_TarnwickClass &ui = window->Form();
    ui.autoUnitNumSpinBox->setValue(6);
    for (int click = 0; click < nextClicks; ++click) {
        ui.wizardNextButton->click();
        if (Page() == ui.DeviceDetection && ProvisioningTimer()->isActive() && nextClicks > 1) {
            ProvisioningTimer()->stop();
            window->OnProvisioningTimer();
        }
    }
    const QRect backBefore = ui.wizardBackButton->geometry();
    const int nextX = ui.wizardNextButton->x();
    ui.wizardBackButton->click();
    QCOMPARE(Page(), ui.Goodbye);
    QVERIFY(!ProvisioningTimer()->isActive());
    QCOMPARE(ui.wizardBackButton->text(), QStringLiteral("OK"));
    QVERIFY(ui.wizardNextButton->isHidden());
    QCOMPARE(ui.wizardBackButton->geometry(),
             QRect((backBefore.x() + nextX) / 2, backBefore.y(), 75, backBefore.height()));

    ui.wizardBackButton->click();
    QTimer *poll = network.Timer("pollTimer");
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 25);
    QCOMPARE(window->ScanUnit(), 1);
    QVERIFY(window->Progress().isVisible());
    QVERIFY(window->graphicsEffect());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    for (int tick = 0; tick < 20 && poll->interval() == 25 && poll->isActive(); ++tick)
        window->OnAutoSendTimer();
    QCOMPARE(ui.mainStackedWidget->currentIndex(), 3);
    QVERIFY(!window->Progress().isVisible());
    QVERIFY(!window->graphicsEffect());
    QVERIFY(!QApplication::overrideCursor());
    auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
    QCOMPARE(growth->state(), QAbstractAnimation::Running);
    growth->setCurrentTime(growth->totalDuration());
    QCOMPARE(poll->interval(), 245);
    const QStringList expected =
        nextClicks == 3 ? QStringList{"6 Newcomer"} : QStringList{};
    QCOMPARE(network.ListedRows().filter(QRegularExpression("^[1-9]")), expected);
}

void TestProvisioning::demoDeviceAtUnitZeroIsProvisioned()
{
    CHECKED(OpenPages(nullptr));
    // Take DEMO unit 2 back to unit 0, as a new device would be.
    QVERIFY(window->Comms().WriteOctet(LinkTestAccess::Key(), 2, false, OctetValue{DeviceRegister::UnitNumber, 0}, 0));
    CHECKED(StartSearch(1));
    window->OnProvisioningTimer();
    const Ui_TarnwickClass &ui = window->Form();
    // 1 is taken by another DEMO device; 2 is free again.
    QCOMPARE(ui.provisioningUnitNumLabel->text(), QStringLiteral("2"));
    OctetValue probe{DeviceRegister::UnitNumber, 0};
    QVERIFY(!window->Comms().ReadOctet(0, probe, 1));
    QVERIFY(window->Comms().ReadOctet(2, probe, 1));
    QCOMPARE(int(probe.value), 2);
}

BRENNICK_GUI_TEST_MAIN(TestProvisioning)
#include "tst_provisioning.moc"
