// The settings clipboard through the main window's slots: copying the
// input/output unit and the pixel driver, the paste button's state, the
// question and report texts, writing only what differs, answering No,
// pixel drivers whose chip-type lists differ refusing the paste, and pastes
// within one class to firmware that lacks registers of the copy.

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "deviceregisters.h"
#include "clipboardsteps.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"

namespace {

constexpr quint8 IoUnit = 6;
constexpr quint8 PixelUnit17 = 7;   // 4.120, level 17
constexpr quint8 PixelUnit18 = 9;   // 4.124, level 18
constexpr quint8 PixelUnit17b = 10; // 4.120, level 17
constexpr quint8 IoUnitZero = 11;   // 0.50: a copy of it leaves the slot empty
constexpr quint8 PixelUnitZero = 12; // 0.50
constexpr quint8 IoUnit60 = 8;      // 4.60: the class of IoUnit, without mute or start channel
// The classes of IoUnit and of PixelUnit17, whose levels come from the minor:
constexpr quint8 IoUnit5 = 15;      // 5.0, level 1: no Auto mode, no packet format
constexpr quint8 IoUnit550 = 16;    // 5.50, level 6: Auto, no packet format
constexpr quint8 PixelUnit570 = 13; // 5.70, level 9: no top pixel type, type registers 0x77 and 0x81
constexpr quint8 PixelUnit571 = 14; // 5.71, level 10: the chip types of level 9

const QString Mismatch =
    QStringLiteral("Pasting data from the clipboard is not possible due to a firmware version mismatch!");

} // namespace

// All test functions share one window and one simulated dongle, and QtTest runs the slots in the
// order they are declared, so the clipboard's slots and any register a test changes carry into the
// tests after it; most tests that alter a device put its registers back at the end.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest calls init and cleanup around each test function, and around each row of a
    // data-driven one, so each gets its own WarningGuard, and a captured message fails that test
    // rather than a later one.
    void init();
    void cleanup() ;

    // Must stay first: once anything is copied the slot stays filled for the rest of the run, and
    // this test needs both the input/output and the pixel driver slots still empty.
    void nothingCopiedHidesThePasteButton();
    void ioUnitPasteOfEqualValuesWritesNothing();
    void ioUnitPasteWritesWhatDiffers();
    void answeringNoWritesNothing();
    void pixelDriversAcrossChipTypeLists_data();
    void pixelDriversAcrossChipTypeLists();
    void pixelDriverPaste();
    void demoPixelDriverRoundTrip();
    void copyOfFirmwareZeroSaysNothing_data();
    void copyOfFirmwareZeroSaysNothing();
    void pasteToADeviceThatLeftWritesNothing();
    void ioUnitAcrossFirmwareOfOneClass_data();
    void ioUnitAcrossFirmwareOfOneClass();
    void pixelDriverAcrossFirmwareOfOneClass_data();
    void pixelDriverAcrossFirmwareOfOneClass();
    // Last: the older target's firmware notice is shown once a run.
    void pasteSkipsRegistersTheTargetLacks();

private:
    void Select(quint8 unit);
    void Copy(const QString &typeName);
    // Runs the paste, answering the question; the report's text, or "" when
    // none came.
    QString Paste(const QString &answer);
    // The form of the window held by the running network, so the tests can reach its widgets by
    // name.
    Ui_TarnwickClass &ui() { return network.window->Form(); }

    // Created in init and emptied in cleanup; null outside a test function.
    std::unique_ptr<WarningGuard> warnings;
    // Owned here rather than by the network, and freed only after the window that talks to it is
    // gone.
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
};

void TestClipboard::initTestCase()
{
    // A guard of its own for the setup, since init, which creates the per-test guard, has not run
    // yet.
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    // Adds a device at the given unit address with a device type (2 is copied as a "Gatra", 12 as
    // a "Pelora"), a name, a legacy major.minor version (major 4 unless given) and enhanced info;
    // the serial is five zero bytes followed by the unit number, so each device's serial differs.
    const auto add = [this](quint8 unit, quint8 type, quint8 minor, quint8 model, quint8 major = 4) {
        dongle->AddDevice(unit);
        dongle->SetRegister(unit, DeviceRegister::DeviceType, type);
        dongle->SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Unit"));
        dongle->SetLegacyVersion(unit, major, minor);
        SimulatedDongle::EnhancedInfo info;
        info.modelCode = model;
        info.serial = QByteArray(5, '\0') + char(unit);
        dongle->SetEnhancedInfo(unit, info);
    };
    // IoUnit is 4.126; its register 0x28 of 0x02 shows as Auto mode, Tovrin 2 Data and termination
    // Off in the tooltip checked by ioUnitPasteOfEqualValuesWritesNothing.
    add(IoUnit, 2, 126, 8);
    dongle->SetRegister(IoUnit, 0x28, 0x02);
    // Registers 0x5A to 0x5D hold the filter range, shown as 1 to 512; writing ff to 0x5c and 01
    // to 0x5d restores the high address of 512.
    dongle->SetRegisters(IoUnit, 0x5A, QByteArray("\x00\x00\xFF\x01", 4));
    add(PixelUnit17, 12, 120, 0x13);
    add(PixelUnit18, 12, 124, 0x13);
    add(PixelUnit17b, 12, 120, 0x13);
    add(IoUnitZero, 2, 50, 8, 0);
    add(PixelUnitZero, 12, 50, 0x13, 0);
    // Given the same 0x28 and range as IoUnit, so a paste from IoUnit to it differs only in the
    // registers 4.60 lacks.
    add(IoUnit60, 2, 60, 8);
    dongle->SetRegister(IoUnit60, 0x28, 0x02);
    dongle->SetRegisters(IoUnit60, 0x5A, QByteArray("\x00\x00\xFF\x01", 4));
    add(IoUnit5, 2, 0, 8, 5);
    add(IoUnit550, 2, 50, 8, 5);
    for (quint8 unit : {IoUnit5, IoUnit550})
        dongle->SetRegisters(unit, 0x5A, QByteArray("\x00\x00\xFF\x01", 4));
    add(PixelUnit570, 12, 70, 0x13, 5);
    add(PixelUnit571, 12, 71, 0x13, 5);
    network.Start(dongle.get(), IoUnit550);
    QVERIFY(network.up);
    CHECKED(SelectFirstNewerFirmware(*network.window, IoUnit5));
    // The setup itself, including the first selection of a major-5 unit, must log nothing.
    QVERIFY(guard.Messages().isEmpty());
}

void TestClipboard::cleanupTestCase()
{
    // The window is shut down and destroyed before the dongle it polls is freed.
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestClipboard::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestClipboard::cleanup()
{
    // The messages are taken and the guard dropped before the check, so a failing QVERIFY, which
    // returns from cleanup, leaves no guard behind.
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// Clicking an entry that is already checked is replaced by ResetSelectedDevice; a free entry is
// clicked; either way the page must show the device without any message box.
void TestClipboard::Select(quint8 unit)
{
    ModalDialogHelper noBoxes;
    QAbstractButton *entry = network.window->DeviceEntry(unit).button;
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    // No device type offers the copy button.
    QVERIFY(!ui().copyToClipboardButton->isVisibleTo(network.window.get()));
}

// The type name is the device kind the copy reports, "Gatra" for an input/output unit and "Pelora"
// for a pixel driver, as in the box the DEMO test expects.
void TestClipboard::Copy(const QString &typeName)
{
    CHECKED(CopyToClipboard(*network.window, typeName));
}

QString TestClipboard::Paste(const QString &answer)
{
    return PasteFromClipboard(*network.window, answer);
}

void TestClipboard::nothingCopiedHidesThePasteButton()
{
    CHECKED(Select(IoUnit));
    QVERIFY(!ui().pasteFromClipboardButton->isVisibleTo(network.window.get()));
    QVERIFY(ui().pasteFromClipboardButton->toolTip().isEmpty());
    CHECKED(Select(PixelUnit17));
    QVERIFY(!ui().pasteFromClipboardButton->isVisibleTo(network.window.get()));
}

// The copy is pasted straight back, so each setting is reported as a success although nothing
// reaches the device.
void TestClipboard::ioUnitPasteOfEqualValuesWritesNothing()
{
    CHECKED(Select(IoUnit));
    CHECKED(Copy(QStringLiteral("Gatra")));
    QVERIFY(ui().pasteFromClipboardButton->isVisibleTo(network.window.get()));
    QVERIFY(ui().pasteFromClipboardButton->isEnabled());
    const QString values = QStringLiteral(
        "--- Common DMX values ---\n"
        "Output Start Address: 1\n"
        "Timeout: Infinite (no timeout)\n"
        "Data Muting: Disabled\n"
        "\n"
        "--- Values specific to a Gatra ---\n"
        "Tx/Rx Mode: Auto\n"
        "Wireless Packet Format: Tovrin 2 Data\n"
        "DMX Termination: Off\n"
        "DMX Address Range Filtering:\n"
        "    Low Address: 1\n"
        "    High Address: 512\n");
    // The tooltip starts with a fixed line and then lists the clipboard's values under the same
    // headings the report uses.
    QCOMPARE(ui().pasteFromClipboardButton->toolTip(),
             QStringLiteral("Paste the clipboard values to this device:\n\n") + values);

    // Clearing the traffic first means OctetWrites holds only the writes the paste makes.
    dongle->ClearTraffic();
    const QString report = Paste(QStringLiteral("Yes"));
    // Paste is a helper, so its own failed checks would otherwise let this test run on.
    RETURN_IF_FAILED();
    QCOMPARE(report, QStringLiteral("Results of device update:\n\n"
                                    "--- Common DMX values ---\n"
                                    "success: Output Start Address set to: 1\n"
                                    "success: Timeout set to: Infinite (no timeout)\n"
                                    "success: Data Muting set to: Disabled\n"
                                    "\n"
                                    "--- Values specific to a Gatra ---\n"
                                    "success: Tx/Rx Mode set to: Auto\n"
                                    "success: Wireless Packet Format set to: Tovrin 2 Data\n"
                                    "success: DMX Termination set to: Off\n"
                                    "DMX Address Range Filtering:\n"
                                    "success: Low Address set to: 1\n"
                                    "success: High Address set to: 512\n"));
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

void TestClipboard::ioUnitPasteWritesWhatDiffers()
{
    CHECKED(Select(IoUnit));
    CHECKED(Copy(QStringLiteral("Gatra")));
    // The unit changes: Receive with termination, a narrower range.
    ui().ioModeComboBox->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand to make the window write the mode; editingFinished is emitted
    // after setValue for the same reason.
    emit ui().ioModeComboBox->activated(1);
    ui().dmxTerminationCheckBox->setChecked(true);
    ui().highChanSpinBox->setValue(100);
    emit ui().highChanSpinBox->editingFinished();
    // Receive with termination on reads 0x81, where the copy holds 0x02.
    QCOMPARE(dongle->Register(IoUnit, 0x28), quint8(0x81));

    dongle->ClearTraffic();
    const QString report = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    QVERIFY2(report.contains(QStringLiteral("success: Tx/Rx Mode set to: Auto\n"
                                            "success: Wireless Packet Format set to: Tovrin 2 Data\n"
                                            "success: DMX Termination set to: Off\n")),
             qPrintable(report));
    // The mode byte went out once, whole; then the high address.
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:28=02", "6:5c=ff", "6:5d=01"}));
    // The device was read again.
    QCOMPARE(ui().ioModeComboBox->currentText(), QStringLiteral("Auto"));
    // 512 shows the high address was read back after the write of ff and 01.
    QCOMPARE(ui().highChanSpinBox->value(), 512);
}

void TestClipboard::answeringNoWritesNothing()
{
    CHECKED(Select(IoUnit));
    CHECKED(Copy(QStringLiteral("Gatra")));
    ui().lowChanSpinBox->setValue(20);
    emit ui().lowChanSpinBox->editingFinished();
    dongle->ClearTraffic();
    const QString pasted = Paste(QStringLiteral("No"));
    RETURN_IF_FAILED();
    QCOMPARE(pasted, QString());
    QCOMPARE(OctetWrites(*dongle), QStringList());
    QCOMPARE(ui().lowChanSpinBox->value(), 20);
    // Puts the range back to 1 to 512 so the tests after this one start from the copied values.
    ui().resetDefChanRangeButton->click();
}

void TestClipboard::ioUnitAcrossFirmwareOfOneClass_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("sourceConfig");   // register 0x28 of each
    QTest::addColumn<int>("targetConfig");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("absent");

    // Appended to a setting's name in the question and the report when the target's firmware lacks
    // it.
    const QString no = QStringLiteral(": not supported by this device's firmware\n");
    // Of 0x28 only the termination goes to 5.0: its mode and packet bits
    // stay.
    QTest::newRow("4.126 to 5.0") << int(IoUnit) << int(IoUnit5) << 0x02 << 0xC1 << QStringList{"15:28=41"}
                                  << QStringList{"Tx/Rx Mode" + no, "Wireless Packet Format" + no,
                                                 "success: DMX Termination set to: Off\n",
                                                 "success: High Address set to: 512\n"}
                                  << QStringList{"Auto"};
    // The packet bit of a 5.0 unit was never read: the target keeps its own.
    QTest::newRow("5.0 to 4.126") << int(IoUnit5) << int(IoUnit) << 0x01 << 0x42 << QStringList{"6:28=41"}
                                  << QStringList{"success: Tx/Rx Mode set to: Receive\n",
                                                 "success: DMX Termination set to: Off\n"}
                                  << QStringList{"Wireless Packet Format", "not supported"};
    // Source 0xC2 and target 0x00 give 0x82: the mode and termination go to 5.50, but the 0x40 bit
    // does not, as 5.50 has no packet format.
    QTest::newRow("4.126 to 5.50") << int(IoUnit) << int(IoUnit550) << 0xC2 << 0x00 << QStringList{"16:28=82"}
                                   << QStringList{"success: Tx/Rx Mode set to: Auto\n", "Wireless Packet Format" + no,
                                                  "success: DMX Termination set to: On\n"}
                                   << QStringList{"Tovrin"};
}

// One firmware class, firmware with fewer settings: each goes only where
// the target has it, and the question and the report name the rest.
void TestClipboard::ioUnitAcrossFirmwareOfOneClass()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, sourceConfig);
    QFETCH(int, targetConfig);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    // The source's 0x28 is set only for the copy and put back straight after it, so the copy holds
    // sourceConfig while the device keeps its own value.
    const quint8 held = dongle->Register(quint8(source), 0x28);
    dongle->SetRegister(quint8(source), 0x28, quint8(sourceConfig));
    CHECKED(Select(quint8(source)));
    CHECKED(Copy(QStringLiteral("Gatra")));
    dongle->SetRegister(quint8(source), 0x28, held);
    dongle->SetRegister(quint8(target), 0x28, quint8(targetConfig));
    CHECKED(Select(quint8(target)));
    QVERIFY(ui().pasteFromClipboardButton->isEnabled());
    CHECKED(CheckedPaste(*network.window, *dongle, writes, lines, absent));
    // The "5.0 to 4.126" row writes 0x41 to IoUnit, so its 0x28 is set back to the 0x02 the other
    // tests copy and compare with.
    dongle->SetRegister(IoUnit, 0x28, 0x02);
}

void TestClipboard::pixelDriverAcrossFirmwareOfOneClass_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("absent");

    // Output B's chip type goes to the target's own register.
    QTest::newRow("5.71 to 5.70") << int(PixelUnit571) << int(PixelUnit570) << QStringList{"13:81=05"}
                                  << QStringList{"Brightkey Top Pixel Type: not supported by this device's firmware\n",
                                                 "  success: Pixel Type set to: MY9231\n"}
                                  << QStringList{"set to: WS2801"};
    // A 5.70 copy holds no top pixel type: the target keeps its own.
    QTest::newRow("5.70 to 5.71") << int(PixelUnit570) << int(PixelUnit571) << QStringList{"14:14=05"}
                                  << QStringList{"  success: Pixel Type set to: MY9231\n"}
                                  << QStringList{"Brightkey", "not supported"};
}

void TestClipboard::pixelDriverAcrossFirmwareOfOneClass()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    // MY9231 on output B and WS2801 on top of the source; nothing set on
    // the target but its own top pixel type.
    const QByteArray sourceHeld = dongle->Registers(quint8(source));
    const QByteArray targetHeld = dongle->Registers(quint8(target));
    // Output B's chip type lives at 0x81 on 5.70 and at 0x14 on 5.71; it is 5 only on the source,
    // so the paste has to write it on the target.
    dongle->SetRegister(PixelUnit570, 0x81, source == PixelUnit570 ? 5 : 0);
    dongle->SetRegister(PixelUnit571, 0x14, source == PixelUnit571 ? 5 : 0);
    // On 5.71, 0x73 is 2 on the source and 1 on the target; a 5.70 target has no such setting,
    // hence "set to: WS2801" must not show up in the first row.
    dongle->SetRegister(PixelUnit571, 0x73, source == PixelUnit571 ? 2 : 1);
    CHECKED(Select(quint8(source)));
    CHECKED(Copy(QStringLiteral("Pelora")));
    CHECKED(Select(quint8(target)));
    QVERIFY(ui().pasteFromClipboardButton->isEnabled());
    CHECKED(CheckedPaste(*network.window, *dongle, writes, lines, absent));
    QCOMPARE(ui().pixelTypeB_ComboBox->currentText(), QStringLiteral("MY9231"));
    // Whole register images are put back, undoing both the settings above and the paste.
    dongle->SetRegisters(quint8(source), 0, sourceHeld);
    dongle->SetRegisters(quint8(target), 0, targetHeld);
}

// One firmware class, but the target's firmware predates the mute and start
// channel registers: they are skipped and the report says so.
void TestClipboard::pasteSkipsRegistersTheTargetLacks()
{
    const QByteArray mute = dongle->Registers(IoUnit).mid(0xA0, 2);
    const QByteArray start = dongle->Registers(IoUnit).mid(0xAA, 2);
    // Non-zero mute and start channel values, so the copy carries something to send to those
    // registers.
    dongle->SetRegisters(IoUnit, 0xA0, QByteArray("\x05\x02", 2));
    dongle->SetRegisters(IoUnit, 0xAA, QByteArray("\x09\x00", 2));
    CHECKED(Select(IoUnit));
    CHECKED(Copy(QStringLiteral("Gatra")));
    CHECKED(Select(IoUnit60));
    QVERIFY(ui().pasteFromClipboardButton->isEnabled());

    dongle->ClearTraffic();
    const QString report = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    QVERIFY2(report.contains(QStringLiteral("Output Start Address: not supported by this device's firmware\n")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Data Muting: not supported by this device's firmware\n")),
             qPrintable(report));
    // No write to 0xA0, 0xA1, 0xAA or 0xAB may appear on any unit, not just IoUnit60.
    for (const QString &write : OctetWrites(*dongle))
        QVERIFY2(!write.contains(QRegularExpression(QStringLiteral(":(a0|a1|aa|ab)="))), qPrintable(write));
    // Puts IoUnit's registers back as they were before this test.
    dongle->SetRegisters(IoUnit, 0xA0, mute);
    dongle->SetRegisters(IoUnit, 0xAA, start);
}

// The poll drops the target while the question is open: Yes writes nothing,
// least of all to unit 0.
void TestClipboard::pasteToADeviceThatLeftWritesNothing()
{
    CHECKED(Select(IoUnit));
    CHECKED(Copy(QStringLiteral("Gatra")));
    ui().lowChanSpinBox->setValue(20);
    emit ui().lowChanSpinBox->editingFinished();
    // Taken after the low address became 20, so the restored device comes back with that change,
    // which the reset button at the end undoes.
    const QByteArray held = dongle->Registers(IoUnit);

    dongle->ClearTraffic();
    Tarnwick *window = network.window.get();
    SimulatedDongle *rig = dongle.get();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("Are you sure you want to write the following clipboard values to this device?"),
                   [window, rig, held](QWidget *box) {
                       // Runs while the question is open: the device leaves, the poll timer is
                       // stepped up to 400 times until the entry is no longer in use, and the
                       // polling traffic this causes is cleared before Yes is pressed.
                       rig->RemoveDevice(IoUnit);
                       for (int tick = 0; tick < 400 && window->DeviceEntry(IoUnit).inUse; ++tick)
                           window->OnAutoSendTimer();
                       rig->ClearTraffic();
                       ModalDialogHelper::PressButton(box, QStringLiteral("Yes"));
                   });
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("This device is no longer in the device list."),
                   QStringLiteral("OK"));
    window->OnPasteFromClipboardClicked();
    MODAL_DIALOGS_DONE(dialogs);
    // Empty: nothing was written after Yes, to IoUnit, to unit 0 or to any other unit.
    QCOMPARE(OctetWrites(*dongle), QStringList());

    // The device comes back as it was.
    dongle->AddDevice(IoUnit);
    dongle->SetRegisters(IoUnit, 0, held);
    // The same version and enhanced info that add gave it in initTestCase, so it returns as the
    // same 4.126 unit.
    dongle->SetLegacyVersion(IoUnit, 4, 126);
    SimulatedDongle::EnhancedInfo info;
    info.modelCode = 8;
    info.serial = QByteArray(5, '\0') + char(IoUnit);
    dongle->SetEnhancedInfo(IoUnit, info);
    for (int tick = 0; tick < 400 && !window->DeviceEntry(IoUnit).inUse; ++tick)
        window->OnAutoSendTimer();
    // Fails if 400 ticks of the poll did not bring the device back into the list.
    QVERIFY(window->DeviceEntry(IoUnit).inUse);
    CHECKED(Select(IoUnit));
    ui().resetDefChanRangeButton->click();
}

void TestClipboard::pixelDriversAcrossChipTypeLists_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("allowed");

    // Both in one firmware class, but code 7 is MY9231 at level 17 and
    // HD108 at level 18.
    QTest::newRow("level 17 to 18") << int(PixelUnit17) << int(PixelUnit18) << false;
    QTest::newRow("level 18 to 17") << int(PixelUnit18) << int(PixelUnit17) << false;
    // Same firmware and level, so the chip-type codes agree and the paste is offered.
    QTest::newRow("level 17 to 17") << int(PixelUnit17) << int(PixelUnit17b) << true;
    // Another kind of device has a slot of its own.
    QTest::newRow("pixel driver to input/output unit") << int(PixelUnit17) << int(IoUnit) << true;
}

void TestClipboard::pixelDriversAcrossChipTypeLists()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, allowed);

    CHECKED(Select(quint8(source)));
    CHECKED(Copy(QStringLiteral("Pelora")));
    CHECKED(Select(quint8(target)));
    // A pixel driver copy fills only the pixel driver slot, so the input/output unit's tooltip
    // still lists the Gatra values copied by the tests before this one.
    if (target == IoUnit) {
        // The input/output unit's own slot, filled by the earlier cases.
        QVERIFY(ui().pasteFromClipboardButton->toolTip().contains(QStringLiteral("Values specific to a Gatra")));
        return;
    }
    QVERIFY(ui().pasteFromClipboardButton->isVisibleTo(network.window.get()));
    QCOMPARE(ui().pasteFromClipboardButton->isEnabled(), allowed);
    // The mismatch text is the tooltip exactly when the button is disabled.
    QCOMPARE(ui().pasteFromClipboardButton->toolTip() == Mismatch, !allowed);
}

void TestClipboard::pixelDriverPaste()
{
    dongle->SetRegister(PixelUnit17, 0x14, 7);   // MY9231 on B
    dongle->SetRegister(PixelUnit17, 0x7F, 4);
    // With 0x57 still 0, 0x56 of 0x21 is shown as I2C Address 0x0021.
    dongle->SetRegister(PixelUnit17, 0x56, 0x21);
    dongle->SetRegister(PixelUnit17, 0x74, 0x80);
    CHECKED(Select(PixelUnit17));
    CHECKED(Copy(QStringLiteral("Pelora")));
    CHECKED(Select(PixelUnit17b));
    const QString tip = ui().pasteFromClipboardButton->toolTip();
    QVERIFY2(tip.contains(QStringLiteral("--- Values specific to a Pelora ---\n"
                                         "Brightkey Top Pixel Type: Disabled\n"
                                         "I2C Priority Mode: Enabled\n"
                                         "I2C Address: 0x0021\n"
                                         "Tintsync: Disabled\n"
                                         "\nPixel Driver A\n"
                                         "  Pixel Type: Disabled\n")),
             qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("\nPixel Driver B\n"
                                         "  Pixel Type: MY9231\n"
                                         "  Color Order: GBR\n"
                                         "  DMX Start Address: 1\n"
                                         "  Channel Sequence: Increment\n"
                                         "  Keyframe Length: 0\n"
                                         "  Group Size: 0\n"
                                         "  Tintsync Red: 0\n"
                                         "  Tintsync Green: 0\n"
                                         "  Tintsync Blue: 0\n")),
             qPrintable(tip));
    // No white Tintsync line is shown for a chip type that has none; MY9231 is set on output B.
    QVERIFY(!tip.contains(QStringLiteral("Tintsync White")));
    // A pixel driver takes the DMX source line.
    QVERIFY(tip.contains(QStringLiteral("DMX Source: DMX In\n")));

    dongle->ClearTraffic();
    const QString report = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    QVERIFY2(report.contains(QStringLiteral("success: I2C Address set to: 0x0021\n")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("  success: Pixel Type set to: MY9231\n")), qPrintable(report));
    // Only the registers that differ go to unit 10; 0x57 is written with 0x56, as the two bytes of
    // the I2C address, even though it holds 0.
    QCOMPARE(OctetWrites(*dongle), QStringList({"10:74=80", "10:56=21", "10:57=00", "10:14=07", "10:7f=04"}));
    QCOMPARE(ui().pixelTypeB_ComboBox->currentText(), QStringLiteral("MY9231"));
}

// The DEMO pixel driver: copy, change, paste back.
void TestClipboard::demoPixelDriverRoundTrip()
{
    RunningNetwork demo;
    // No dongle: the network runs in DEMO mode with its own devices, one at address 5.
    demo.Start(nullptr);
    QVERIFY(demo.up);
    Ui_TarnwickClass &form = demo.window->Form();
    demo.window->DeviceEntry(5).button->click();
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("The settings of this Pelora device have been copied"),
                       QStringLiteral("OK"));
        demo.window->OnCopyToClipboardClicked();
        MODAL_DIALOGS_DONE(dialogs);
    }
    form.pixelTypeB_ComboBox->setCurrentIndex(3);
    emit form.pixelTypeB_ComboBox->activated(3);
    // Index 3 is SK6812RGBW, so the device no longer matches the copy, whose output B type is
    // Disabled.
    QCOMPARE(form.pixelTypeB_ComboBox->currentText(), QStringLiteral("SK6812RGBW"));
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Are you sure"), QStringLiteral("Yes"));
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("  success: Pixel Type set to: Disabled\n"),
                       QStringLiteral("OK"));
        demo.window->OnPasteFromClipboardClicked();
        MODAL_DIALOGS_DONE(dialogs);
    }
    // The paste wrote Disabled back and the form reread it.
    QCOMPARE(form.pixelTypeB_ComboBox->currentText(), QStringLiteral("Disabled"));
    demo.window->OnShuttingDown();
}

void TestClipboard::copyOfFirmwareZeroSaysNothing_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("ageBox"); // what selecting it says first, if anything
    // Selecting the input/output unit of firmware 0.50 shows an age notice first; the pixel driver
    // shows none.
    QTest::newRow("input/output unit") << int(IoUnitZero) << QStringLiteral("is at least 10 years old");
    QTest::newRow("pixel driver") << int(PixelUnitZero) << QString();
}

// A slot stays empty while its firmware major is 0, so copying such a
// device copies nothing and must not say it did.
void TestClipboard::copyOfFirmwareZeroSaysNothing()
{
    QFETCH(int, unit);
    QFETCH(QString, ageBox);
    ModalDialogHelper dialogs;
    if (!ageBox.isEmpty())
        dialogs.Expect(QStringLiteral("Brennick"), ageBox, QStringLiteral("OK"));
    network.window->DeviceEntry(quint8(unit)).button->click();
    MODAL_DIALOGS_DONE(dialogs);
    // Copying must show no box at all, not even the "have been copied" notice the DEMO test
    // expects.
    ModalDialogHelper noBoxes;
    network.window->OnCopyToClipboardClicked();
    MODAL_DIALOGS_DONE(noBoxes);
    // The slot stays empty, so no paste is offered.
    QVERIFY(!ui().pasteFromClipboardButton->isVisibleTo(network.window.get()));
}

BRENNICK_GUI_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
