// Selecting a device in the list of a running network: what the pane shows
// of it (firmware and its warnings, model, serial), its name as written to
// the device, a unit-number change whose read-back is lost, the transmit
// power index, and that reading a device never writes to it.

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QMessageBox>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "devicechanges.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"

namespace {

constexpr quint8 Unit = 4;

// The write frames the dongle saw: octet access with the write flag.
int WriteFrames(const SimulatedDongle &dongle)
{
    int writes = 0;
    for (const auto &frame : dongle.Frames(0x5D)) {
        if (frame.bytes.size() >= 6 && quint8(frame.bytes.at(5)) == 1)
            ++writes;
    }
    return writes;
}

// The firmware of the fleet's Truss dimmers, one for each common-settings
// gate.
struct GateFirmware
{
    quint8 unit;
    quint8 major;
    quint8 minor;
};
const GateFirmware GateFirmwares[] = {{1, 4, 66}, {2, 4, 67}, {3, 4, 83}, {4, 4, 84},
                                      {5, 4, 99}, {6, 4, 100}, {7, 5, 0}};
// The fleet's device of unknown type.
constexpr quint8 UnknownUnit = 8;

// Every style sheet a widget is given, in order.
class SheetRecorder : public QObject
{
public:
    explicit SheetRecorder(QWidget *widget)
        : widget(widget)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget && event->type() == QEvent::StyleChange)
            sheets << widget->styleSheet();
        return false;
    }
    QWidget *widget;
    QStringList sheets;
};

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();
    void cleanupTestCase();

    void demoSixChannelDimmer();
    void demoNameSurvivesARestart();
    void firmwareGenerations_data();
    void firmwareGenerations();
    void commonSettingsGates_data();
    void commonSettingsGates();
    void readingWritesNothing_data();
    void readingWritesNothing();
    void nameBytes_data();
    void nameBytes();
    void unitChangeWhoseReadBackIsLost();
    void powerIndexTheComboDoesNotHold();
    void editOfADeviceThatLeftTheList();
    void headingAfterAThemeSwitch_data();
    void headingAfterAThemeSwitch();
    void unitChangeToANumberThatAnswers();
    void unitZeroDeviceIsReadOncePerSelection();
    void wordWriteOnlyForTheUnitItsCallerCaptured_data();
    void wordWriteOnlyForTheUnitItsCallerCaptured();

private:
    void StartWith(SimulatedDongle *dongle);
    // On a loaded machine the first sweep may have missed the device's reply:
    // the poll lists it again before it is clicked, as the user would see it.
    void Select(int unit)
    {
        for (int tick = 0; tick < 12 && !network.window->DeviceEntry(unit).inUse; ++tick)
            network.window->OnAutoSendTimer();
        QVERIFY(network.window->DeviceEntry(unit).inUse);
        network.window->DeviceEntry(unit).button->click();
    }
    Ui_TarnwickClass &ui() { return network.window->Form(); }

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
    // A network of several devices, started once for the tests that only
    // select its devices: a dimmer of each GateFirmwares firmware and one of
    // unknown type at UnknownUnit.
    void StartFleet();
    std::unique_ptr<SimulatedDongle> fleetDongle;
    RunningNetwork fleet;
};

void TestSelection::cleanup()
{
    // The fleet waits for its next test without polling.
    if (fleet.window)
        fleet.Timer("pollTimer")->stop();
    network.window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestSelection::cleanupTestCase()
{
    if (fleet.window)
        fleet.window->OnShuttingDown();
    fleet.window.reset();
    fleetDongle.reset();
}

void TestSelection::StartFleet()
{
    if (fleet.window)
        return;
    fleetDongle = std::make_unique<SimulatedDongle>();
    for (const GateFirmware &firmware : GateFirmwares) {
        DeviceChanges::AddTruss(*fleetDongle, firmware.unit, QByteArray(), 0);
        fleetDongle->SetLegacyVersion(firmware.unit, firmware.major, firmware.minor);
        // Each its own serial number: the firmware notice is shown once per
        // serial.
        fleetDongle->SetRegisters(firmware.unit, DeviceRegister::SerialNumber,
                                  QStringLiteral("GT-%1").arg(firmware.unit).toLatin1());
        SimulatedDongle::EnhancedInfo info;
        info.serial = QByteArray(6, char(firmware.unit));
        fleetDongle->SetEnhancedInfo(firmware.unit, info);
        fleetDongle->SetRegisters(firmware.unit, 0xAA, QByteArray::fromHex("0900"));
        fleetDongle->SetRegisters(firmware.unit, 0xA0, QByteArray::fromHex("0302"));
    }
    fleetDongle->AddDevice(UnknownUnit);
    fleetDongle->SetRegister(UnknownUnit, DeviceRegister::DeviceType, 0x20);
    fleetDongle->SetLegacyVersion(UnknownUnit, 4, 100);
    fleet.Start(fleetDongle.get());
    QVERIFY(fleet.up);
}

void TestSelection::StartWith(SimulatedDongle *dongle)
{
    network.Start(dongle);
    QVERIFY(network.up);
}

void TestSelection::demoSixChannelDimmer()
{
    CHECKED(StartWith(nullptr));
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(3));
    }
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().devSummaryLabel->text(), QStringLiteral("Lumbra6"));
    QCOMPARE(ui().seriesLabel->text(), QStringLiteral("[Tovrin 3 SX]"));
    QVERIFY(ui().firmwareValue->styleSheet().isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("^1a-[0-9a-f]{4}-[0-9a-f]{8}$"))
                .match(ui().serialNumValue->text())
                .hasMatch());
    QCOMPARE(ui().devNameLineEdit->text(), QStringLiteral("900MHz T3 Lumbra6"));
    // DEMO dongles have no broadcast "ALL" entry.
    QCOMPARE(ui().unitNumberComboBox->findText(QStringLiteral("ALL")), -1);
    QCOMPARE(ui().unitNumberComboBox->currentText(), QStringLiteral("3"));
    QVERIFY(ui().sensorWidget->isVisibleTo(network.window.get()));
    QCOMPARE(ui().currentDimA_Label->text(), QStringLiteral("DimABC"));
    QCOMPARE(ui().currentDimB_Label->text(), QStringLiteral("DimDEF"));
    QCOMPARE(network.window->SelectedUnit(), 3);
    QVERIFY(network.Timer("pollTimer")->isActive());
    network.window->OnShuttingDown();
}

void TestSelection::demoNameSurvivesARestart()
{
    CHECKED(StartWith(nullptr));
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(2));
        ui().devNameLineEdit->setText(QStringLiteral("Front wash"));
        emit ui().devNameLineEdit->editingFinished();
    }
    QCOMPARE(network.window->DeviceEntry(2).detected.name, QStringLiteral("Front wash"));
    QCOMPARE(network.window->DeviceEntry(2).button->text(), QStringLiteral("Front wash"));
    network.window->OnShuttingDown();
    network.window.reset();

    CHECKED(StartWith(nullptr));
    QVERIFY(network.ListedRows().contains(QStringLiteral("2 Front wash")));
    network.window->OnShuttingDown();
}

void TestSelection::firmwareGenerations_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("outOfDate");
    QTest::addColumn<QString>("firstBox");   // shown on the first selection only

    QTest::newRow("3.9") << 3 << 9 << "3.009" << "[Tovrin 2]" << true << "This Tovrin 2 device is at least 10 years old.";
    QTest::newRow("4.99") << 4 << 99 << "4.099" << "[Tovrin 3]" << true
                          << "The firmware running on this device is no longer current.";
    QTest::newRow("4.100") << 4 << 100 << "4.100" << "[Tovrin 3 SX]" << false << "";
    QTest::newRow("4.132") << 4 << 132 << "1.2.3.4   [2024-Jan-01]" << "" << false
                           << "This device is running firmware that may have features that are unknown";
    QTest::newRow("5.0") << 5 << 0 << "5.000" << "" << false
                         << "This device is running firmware that may have features that are unknown";
}

void TestSelection::firmwareGenerations()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, firmware);
    QFETCH(QString, series);
    QFETCH(bool, outOfDate);
    QFETCH(QString, firstBox);

    SimulatedDongle dongle;
    dongle.AddDevice(Unit);
    dongle.SetRegister(Unit, DeviceRegister::DeviceType, 4);
    dongle.SetRegisters(Unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Truss"));
    dongle.SetLegacyVersion(Unit, quint8(major), quint8(minor));
    SimulatedDongle::EnhancedInfo info;
    info.version = {{1, 2, 3, 4}};
    info.modelCode = 5;
    dongle.SetEnhancedInfo(Unit, info);
    CHECKED(StartWith(&dongle));

    for (int selection = 0; selection < 2; ++selection) {
        ModalDialogHelper dialogs;
        dialogs.FailAtOnce();
        if (selection == 0 && !firstBox.isEmpty())
            dialogs.Expect(QStringLiteral("Brennick"), firstBox, QStringLiteral("OK"));
        CHECKED(Select(Unit));
        MODAL_DIALOGS_DONE(dialogs);
        QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
        QCOMPARE(ui().firmwareValue->text(), firmware);
        QCOMPARE(ui().seriesLabel->text(), series);
        QCOMPARE(ui().firmwareValue->styleSheet(), outOfDate ? QStringLiteral("QLabel{color: red;}") : QString());
        QCOMPARE(ui().firmwareValue->toolTip(),
                 outOfDate ? QStringLiteral("Firmware version is out of date") : QString());
        // Major 3 has no common registers to offer.
        QCOMPARE(ui().commonDMXWidget->isEnabled(), major >= 4);
    }
    network.window->OnShuttingDown();
}

void TestSelection::commonSettingsGates_data()
{
    QTest::addColumn<int>("unit");          // of the fleet: its firmware is in GateFirmwares
    QTest::addColumn<bool>("startChannel"); // the output start channel group: offered and read
    QTest::addColumn<bool>("mute");         // the mute group: offered and read
    QTest::addColumn<QString>("box");       // the firmware notice of the device's first selection

    const QString old = QStringLiteral("The firmware running on this device is no longer current.");
    QTest::newRow("4.66") << 1 << false << false << old;
    QTest::newRow("4.67") << 2 << false << true << old;
    QTest::newRow("4.83") << 3 << false << true << old;
    QTest::newRow("4.84") << 4 << true << true << old;
    QTest::newRow("4.99") << 5 << true << true << old;
    QTest::newRow("4.100") << 6 << true << true << QString();
    // A newer major keeps every common feature of 4.x.
    QTest::newRow("5.0") << 7 << true << true
                         << "This device is running firmware that may have features that are unknown";
}

// The common DMX settings a firmware offers: a device holding start channel
// 10 and mute on channel 4 shows them exactly where its firmware has them.
void TestSelection::commonSettingsGates()
{
    QFETCH(int, unit);
    QFETCH(bool, startChannel);
    QFETCH(bool, mute);
    QFETCH(QString, box);

    CHECKED(StartFleet());
    Ui_TarnwickClass &form = fleet.window->Form();
    form.dmxOutputStartChanSpinBox->setValue(1);
    form.muteCheckBox->setChecked(false);
    form.muteChanSpinBox->setValue(1);
    fleetDongle->ClearTraffic();

    ModalDialogHelper dialogs;
    dialogs.FailAtOnce();
    if (!box.isEmpty())
        dialogs.Expect(QStringLiteral("Brennick"), box, QStringLiteral("OK"));
    for (int tick = 0; tick < 12 && !fleet.window->DeviceEntry(unit).inUse; ++tick)
        fleet.window->OnAutoSendTimer();
    fleet.window->DeviceEntry(unit).button->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(form.operationStackedWidget->currentIndex(), 1);

    QSet<int> read;
    for (const auto &frame : fleetDongle->Frames(0x5D)) {
        if (frame.bytes.size() >= 6 && quint8(frame.bytes.at(2)) == unit && quint8(frame.bytes.at(5)) == 0)
            read.insert(quint8(frame.bytes.at(3)));
    }
    QCOMPARE(form.dmxOutputStartChanWidget->isEnabled(), startChannel);
    QCOMPARE(read.contains(0xAA), startChannel);
    QCOMPARE(form.dmxOutputStartChanSpinBox->value(), startChannel ? 10 : 1);
    QCOMPARE(form.muteWidget->isEnabled(), mute);
    QCOMPARE(read.contains(0xA0), mute);
    QCOMPARE(form.muteCheckBox->isChecked(), mute);
    QCOMPARE(form.muteChanSpinBox->value(), mute ? 4 : 1);
    QCOMPARE(WriteFrames(*fleetDongle), 0);
}

void TestSelection::readingWritesNothing_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("writes");   // frames with the write flag
    QTest::addColumn<QString>("shown");

    QTest::newRow("named") << QByteArray("Stage left") << 0 << "Stage left";
    QTest::newRow("empty name stays empty") << QByteArray() << 0 << "";
    // Bytes that are no name at all take the type's name: all 20 octets.
    QTest::newRow("blank device") << QByteArray(20, '\xFF') << 20 << "Lumbra4";
}

void TestSelection::readingWritesNothing()
{
    QFETCH(QByteArray, name);
    QFETCH(int, writes);
    QFETCH(QString, shown);

    SimulatedDongle dongle;
    dongle.AddDevice(Unit);
    dongle.SetRegister(Unit, DeviceRegister::DeviceType, 4);
    dongle.SetRegisters(Unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes(name));
    dongle.SetLegacyVersion(Unit, 4, 100);
    CHECKED(StartWith(&dongle));
    dongle.ClearTraffic();
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(Unit));
    }
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(WriteFrames(dongle), writes);
    QCOMPARE(ui().devNameLineEdit->text(), shown);
    if (writes > 0)
        QCOMPARE(dongle.Registers(Unit).mid(DeviceRegister::DeviceName, 20), RunningNetwork::NameBytes("Lumbra4"));
    network.window->OnShuttingDown();
}

void TestSelection::nameBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");   // before the zero padding
    QTest::addColumn<QString>("kept");

    const QString a19(19, QLatin1Char('a'));
    const QString a18(18, QLatin1Char('a'));
    const QString a17(17, QLatin1Char('a'));
    QTest::newRow("three bytes") << "abc" << QByteArray("abc") << "abc";
    QTest::newRow("21 ASCII") << QString(21, QLatin1Char('x')) << QByteArray(20, 'x') << QString(20, QLatin1Char('x'));
    QTest::newRow("two-byte at the boundary") << a19 + QString::fromUtf8("\xC3\xA9")
                                              << a19.toUtf8() << a19;
    QTest::newRow("three-byte at the boundary") << a18 + QString::fromUtf8("\xE2\x82\xAC") << a18.toUtf8() << a18;
    QTest::newRow("four-byte at the boundary") << a17 + QString::fromUtf8("\xF0\x9F\x92\xA1") << a17.toUtf8() << a17;
    QTest::newRow("four-byte that fits") << QString(16, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x92\xA1")
                                         << (QString(16, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x92\xA1")).toUtf8()
                                         << QString(16, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x92\xA1");
    QTest::newRow("Polish letters") << QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA") << QByteArray("\xC5\x81\xC3\xB3" "d\xC5\xBA")
                                    << QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA");
    QTest::newRow("empty") << QString() << QByteArray() << QString();
}

void TestSelection::nameBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kept);

    QString written = name;
    QCOMPARE(Tarnwick::DeviceNameBytes(written), bytes.leftJustified(20, '\0'));
    QCOMPARE(written, kept);
}

void TestSelection::unitChangeWhoseReadBackIsLost()
{
    SimulatedDongle dongle;
    dongle.AddDevice(Unit);
    dongle.SetRegister(Unit, DeviceRegister::DeviceType, 4);
    dongle.SetRegisters(Unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Truss"));
    dongle.SetLegacyVersion(Unit, 4, 100);
    CHECKED(StartWith(&dongle));
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(Unit));
    }

    // The device takes 12, but every read-back from 12 is lost.
    dongle.InjectFault(SimulatedDongle::Request::OctetRead, 12, SimulatedDongle::Fault::Silence, 0, -1);
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("The Unit Number change could not be confirmed."),
                   QStringLiteral("OK"));
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("The device detection range has been increased"),
                   QStringLiteral("OK"));
    const int index = ui().unitNumberComboBox->findText(QStringLiteral("12"));
    ui().unitNumberComboBox->setCurrentIndex(index);
    emit ui().unitNumberComboBox->activated(index);
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(dongle.HasDevice(12));
    QCOMPARE(network.window->Config().searchEnd, 12u);
    QCOMPARE(network.window->ScanUnit(), 12);
    QVERIFY(!network.window->DeviceEntry(Unit).inUse);
    network.window->OnShuttingDown();
}

void TestSelection::powerIndexTheComboDoesNotHold()
{
    SimulatedDongle dongle;
    dongle.AddDevice(Unit);
    dongle.SetRegister(Unit, DeviceRegister::DeviceType, 4);
    dongle.SetRegister(Unit, DeviceRegister::TxPower, 77);
    dongle.SetLegacyVersion(Unit, 4, 100);
    CHECKED(StartWith(&dongle));
    // A box here (a read that failed) would wait for an answer: it fails
    // the case at once instead.
    const NoDialogExpected noBoxes;
    CHECKED(Select(Unit));
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().rfTxPowerComboBox->currentIndex(), -1);
    QVERIFY(!LogFile::Lines().filter(QStringLiteral("transmit power index 77")).isEmpty());

    // Choosing a power then writes it, and it is read back.
    emit ui().rfTxPowerComboBox->activated(1);
    QCOMPARE(dongle.Register(Unit, DeviceRegister::TxPower), quint8(1));
    network.window->OnShuttingDown();
}

// The poll drops the selected device (it stopped answering) while the user
// is still editing its name: the edit ends with nothing written, least of
// all to unit 0, where every device without a number would take it.
void TestSelection::editOfADeviceThatLeftTheList()
{
    SimulatedDongle dongle;
    dongle.AddDevice(Unit);
    dongle.SetRegister(Unit, DeviceRegister::DeviceType, 4);
    dongle.SetRegisters(Unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Truss"));
    dongle.SetLegacyVersion(Unit, 4, 100);
    dongle.AddDevice(0);
    CHECKED(StartWith(&dongle));
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(Unit));
        ui().devNameLineEdit->setText(QStringLiteral("Renamed"));

        dongle.RemoveDevice(Unit);
        for (int tick = 0; tick < 30 && network.window->DeviceEntry(Unit).inUse; ++tick)
            network.window->OnAutoSendTimer();
    }
    QVERIFY(!network.window->DeviceEntry(Unit).inUse);
    QCOMPARE(network.window->SelectedUnit(), 0);

    dongle.ClearTraffic();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("This device is no longer in the device list."),
                   QStringLiteral("OK"));
    emit ui().devNameLineEdit->editingFinished();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(WriteFrames(dongle), 0);
    QVERIFY(!LogFile::Lines().filter(QStringLiteral("Write to unit 4 dropped")).isEmpty());
    network.window->OnShuttingDown();
}

void TestSelection::headingAfterAThemeSwitch_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("warning"); // the red "UNKNOWN" heading

    QTest::newRow("unit-0 entry, unknown type") << 0 << true;
    QTest::newRow("unknown type") << int(UnknownUnit) << true;
    QTest::newRow("dimmer") << 6 << false;
}

// The heading of the selected device keeps its colour through a theme
// switch, at every step of it.
void TestSelection::headingAfterAThemeSwitch()
{
    QFETCH(int, unit);
    QFETCH(bool, warning);

    SimulatedDongle unitZero;
    Tarnwick *window = nullptr;
    if (unit == 0) {
        // Alone in the list, the device without a number is selected as it
        // is listed.
        unitZero.AddDevice(0);
        unitZero.SetRegister(0, DeviceRegister::DeviceType, 0x20);
        unitZero.SetLegacyVersion(0, 4, 100);
        CHECKED(StartWith(&unitZero));
        window = network.window.get();
        const NoDialogExpected noBoxes;
        for (int tick = 0; tick < 12 && !window->DeviceEntry(0).inUse; ++tick)
            window->OnAutoSendTimer();
        QVERIFY(window->DeviceEntry(0).button->isChecked());
    } else {
        CHECKED(StartFleet());
        window = fleet.window.get();
        const NoDialogExpected noBoxes;
        window->DeviceEntry(unit).button->click();
    }
    QLabel *heading = window->Form().devSummaryLabel;
    QCOMPARE(window->Form().operationStackedWidget->currentIndex(), 1);
    const QString red = QStringLiteral("color: red;");
    QCOMPARE(heading->styleSheet().contains(red), warning);

    SheetRecorder sheets(heading);
    window->FinishThemeToggle();
    QVERIFY(!sheets.sheets.isEmpty());
    for (const QString &sheet : qAsConst(sheets.sheets))
        QVERIFY2(sheet.contains(red) == warning, qPrintable(sheet));
    if (unit == 0)
        network.window->OnShuttingDown();
    else
        window->FinishThemeToggle(); // the fleet goes on in the day look
}

// A device outside the detection range already answers at the number
// chosen: the change is refused before anything is written.
void TestSelection::unitChangeToANumberThatAnswers()
{
    SimulatedDongle dongle;
    for (const quint8 unit : {Unit, quint8(12)}) {
        dongle.AddDevice(unit);
        dongle.SetRegister(unit, DeviceRegister::DeviceType, 4);
        dongle.SetLegacyVersion(unit, 4, 100);
    }
    dongle.SetRegisters(12, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Far Away"));
    CHECKED(StartWith(&dongle));
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(Unit));
    }
    QVERIFY(!network.window->DeviceEntry(12).inUse);

    dongle.ClearTraffic();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("already answers at Unit Number 12"), QStringLiteral("OK"));
    const int index = ui().unitNumberComboBox->findText(QStringLiteral("12"));
    ui().unitNumberComboBox->setCurrentIndex(index);
    emit ui().unitNumberComboBox->activated(index);
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(WriteFrames(dongle), 0);
    QCOMPARE(dongle.DeviceCount(12), 1);
    QCOMPARE(ui().unitNumberComboBox->currentText(), QString::number(Unit));
    network.window->OnShuttingDown();
}

// With only the device without a number listed, a rebuild (a sort click)
// keeps its row checked and reads nothing: a half-typed name stays.
void TestSelection::unitZeroDeviceIsReadOncePerSelection()
{
    SimulatedDongle dongle;
    dongle.AddDevice(0);
    dongle.SetRegister(0, DeviceRegister::DeviceType, 4);
    dongle.SetLegacyVersion(0, 4, 100);
    CHECKED(StartWith(&dongle));
    const NoDialogExpected noBoxes;
    for (int tick = 0; tick < 400 && !network.window->DeviceEntry(0).button->isChecked(); ++tick)
        network.window->OnAutoSendTimer();
    QVERIFY(network.window->DeviceEntry(0).button->isChecked());
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);

    ui().devNameLineEdit->setText(QStringLiteral("Half typ"));
    dongle.ClearTraffic();
    ui().sortNameButton->click();
    ui().sortUnitButton->click();
    QCOMPARE(dongle.FrameCount(), 0);
    QVERIFY(network.window->DeviceEntry(0).button->isChecked());
    QCOMPARE(ui().devNameLineEdit->text(), QStringLiteral("Half typ"));
    network.window->OnShuttingDown();
}

void TestSelection::wordWriteOnlyForTheUnitItsCallerCaptured_data()
{
    QTest::addColumn<int>("selectedSince");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("written");

    QTest::newRow("the captured device still selected") << int(Unit) << true << true;
    QTest::newRow("another device selected since, interactive") << 7 << true << false;
    QTest::newRow("another device selected since, quiet") << 7 << false << false;
}

// A page captures its unit when the user's action begins; a word write goes
// to the selected unit, so once the user selected another device in between
// the write is refused instead of landing on that one.
void TestSelection::wordWriteOnlyForTheUnitItsCallerCaptured()
{
    QFETCH(int, selectedSince);
    QFETCH(bool, interactive);
    QFETCH(bool, written);

    SimulatedDongle dongle;
    for (const quint8 unit : {Unit, quint8(7)}) {
        dongle.AddDevice(unit);
        dongle.SetRegister(unit, DeviceRegister::DeviceType, 4);
        dongle.SetLegacyVersion(unit, 4, 100);
        dongle.SetRegisters(unit, 0xAA, QByteArray::fromHex("0900"));
    }
    CHECKED(StartWith(&dongle));
    {
        const NoDialogExpected noBoxes;
        CHECKED(Select(Unit));
        if (selectedSince != Unit)
            CHECKED(Select(selectedSince));
    }
    QCOMPARE(network.window->SelectedUnit(), selectedSince);

    dongle.ClearTraffic();
    ModalDialogHelper dialogs;
    dialogs.FailAtOnce();
    if (!written && interactive)
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("An error occurred while writing data to this device."),
                       QStringLiteral("OK"));
    QCOMPARE(network.window->WriteParamWord(0xAA, 0x0102, Unit, interactive), written);
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(WriteFrames(dongle), written ? 2 : 0);
    QCOMPARE(dongle.Registers(quint8(selectedSince)).mid(0xAA, 2).toHex(), written ? "0201" : "0900");
    QCOMPARE(LogFile::LinesContaining(QStringLiteral("refused")),
             written ? QStringList()
                     : QStringList{QStringLiteral("[Wrn] Write to unit %1 at address 170 refused: the device is no "
                                                  "longer the selected one")
                                       .arg(Unit)});
    network.window->OnShuttingDown();
}

BRENNICK_GUI_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
