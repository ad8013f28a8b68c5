// The pixel driver's page on a running network: chip types and registers
// by firmware level, filling the page and leaving its boxes without writing,
// the switches of bit 7, the limits of a chip type's colour type and the
// warnings of two chip types.

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"
#include "timingpremise.h"

namespace {

// Address of the simulated pixel driver on the dongle; write records read as "6:74=85", with this
// number before the colon.
constexpr quint8 Unit = 6;
// Address of the pixel driver on the DEMO network that demoRgbwType starts without a dongle.
constexpr quint8 DemoUnit = 5;

// Gathers a combo box's item texts in index order, so a whole list can be compared at once; an
// empty box gives an empty list.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Scans the frames the dongle recorded under 0x5D and counts one as touching the address when its
// byte 3 equals the address and its byte 5 is zero; only traffic since the last ClearTraffic is
// seen.
bool ReadsRegister(const SimulatedDongle &dongle, quint8 address)
{
    for (const auto &frame : dongle.Frames(0x5D)) {
        if (quint8(frame.bytes.at(5)) == 0 && quint8(frame.bytes.at(3)) == address)
            return true;
    }
    return false;
}

} // namespace

// One dongle and one running network serve every test function: initTestCase starts them once,
// each case rewrites the unit's registers through SetUnit and reselects it, and each test function
// gets a fresh warning guard that cleanup checks.
class TestPixelDriverPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // A new guard per test function lets cleanup fail exactly the function during which a warning
    // was logged.
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    void firmwareLevels_data();
    void firmwareLevels();
    void valuesOutsideTheListsShowNothing();
    void bit7Switches_data();
    void bit7Switches();
    void typeWarnings_data();
    void typeWarnings();
    void demoRgbwType();
    void lengthAtTheMaximumFollowsTheType_data();
    void lengthAtTheMaximumFollowsTheType();
    void colourScaling();
    void colourDragAgainstASlowDevice_data();
    void colourDragAgainstASlowDevice();

private:
    void SetUnit(quint8 minor);
    void SelectUnit();
    // The form of the running window, usable only between initTestCase and cleanupTestCase.
    Ui_TarnwickClass &ui() { return network.window->Form(); }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
    // Read by SelectUnit: below 100 the old-firmware box is expected. SetUnit keeps it in step
    // with the firmware it sets.
    int currentMinor = 130;
};

void TestPixelDriverPage::initTestCase()
{
    // init does not run before initTestCase, so this local guard is what catches warnings raised
    // while the network starts.
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    dongle->AddDevice(Unit);
    dongle->SetRegister(Unit, DeviceRegister::DeviceType, 12);
    dongle->SetRegisters(Unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Bar strip"));
    SimulatedDongle::EnhancedInfo info;
    info.modelCode = 0x13;
    dongle->SetEnhancedInfo(Unit, info);
    // The unit already reports firmware 4.130 at the first scan, which SelectUnit treats as
    // current, so no box is expected during startup.
    SetUnit(130);
    network.Start(dongle.get());
    QVERIFY(network.up);
    QVERIFY(guard.Messages().isEmpty());
}

void TestPixelDriverPage::cleanupTestCase()
{
    // The network was started with a raw pointer to the dongle, so the window is shut down and
    // destroyed before the dongle goes.
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestPixelDriverPage::cleanup()
{
    // The guard is released before the check, so it is gone even when QVERIFY2 fails and returns.
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// Firmware 4.minor with every register cleared but the serial, which is
// new each time so that an old firmware's box comes up once per case.
void TestPixelDriverPage::SetUnit(quint8 minor)
{
    // Counts across all calls: the third call stores "PX-3" followed by 16 zero bytes, padded to
    // 20.
    static int serial = 0;
    currentMinor = minor;
    // Drops faults injected by an earlier case, such as colourDragAgainstASlowDevice's delays.
    dongle->ClearFaults();
    dongle->SetLegacyVersion(Unit, 4, minor);
    // Zeroes 0x0E through 0x23, which is 0x24 - 0x0E = 22 bytes.
    dongle->SetRegisters(Unit, 0x0E, QByteArray(0x24 - 0x0E, '\0'));
    dongle->SetRegisters(Unit, 0x56, QByteArray(2, '\0'));
    // Zeroes 0x62 through 0x88, which is 0x27 = 39 bytes.
    dongle->SetRegisters(Unit, 0x62, QByteArray(0x89 - 0x62, '\0'));
    dongle->SetRegisters(Unit, DeviceRegister::SerialNumber,
                         QStringLiteral("PX-%1").arg(++serial).toLatin1().leftJustified(20, '\0'));
}

void TestPixelDriverPage::SelectUnit()
{
    // Expected boxes are registered before the click so the helper can answer them while the
    // selection runs.
    ModalDialogHelper dialogs;
    if (currentMinor < 100)
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("The firmware running on this device is no longer "
                                                                  "current."),
                       QStringLiteral("OK"));
    QAbstractButton *entry = network.window->DeviceEntry(Unit).button;
    // An entry that is already checked is reloaded through ResetSelectedDevice instead of being
    // clicked again.
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(dialogs);
    // Index 1 on both stacks is the page these tests drive; any other index means selection did
    // not reach it.
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().deviceSpecificStackedWidget->currentIndex(), 1);
}

void TestPixelDriverPage::firmwareLevels_data()
{
    // typesA and typesB differ only at levels 12 and 17, where output A's list stops before "DMX".
    QTest::addColumn<int>("minor");
    QTest::addColumn<QStringList>("typesA");
    QTest::addColumn<QStringList>("typesB");
    QTest::addColumn<int>("typeRegisterA");
    QTest::addColumn<int>("redRegisterA");
    QTest::addColumn<bool>("white");   // a white scaling register is read

    // In every list, index 1 is "WS2812"; firmwareLevels relies on this when it stores 1 in A's
    // type register.
    const QStringList level8{"Disabled", "WS2812", "WS2801", "LPD8806", "APA102"};
    const QStringList level12{"Disabled", "WS2812", "WS2801", "SK6812RGBW", "LPD8806", "APA102", "MY9231", "DMX"};
    const QStringList level17{"Disabled", "WS2812",     "WS2801", "SK6812RGBW", "LPD8806",
                              "APA102",   "TM1814RGBW", "MY9231", "DMX"};
    const QStringList level18{"Disabled", "WS2812",     "WS2801", "SK6812RGBW", "LPD8806",
                              "APA102",   "TM1814RGBW", "HD108",  "MY9231"};
    // Level 8 keeps output A's type at 0x77 and its red at 0x7C, and reads no white register; the
    // later levels use 0x10 and 0x63.
    QTest::newRow("level 8 (4.67)") << 67 << level8 << level8 << 0x77 << 0x7C << false;
    QTest::newRow("level 12 (4.84)") << 84 << QStringList(level12.mid(0, 7)) << level12 << 0x10 << 0x63 << true;
    QTest::newRow("level 17 (4.120)") << 120 << QStringList(level17.mid(0, 8)) << level17 << 0x10 << 0x63 << true;
    QTest::newRow("level 18 (4.124)") << 124 << level18 << level18 << 0x10 << 0x63 << true;
}

// Each level's lists and registers; filling the page and then leaving
// every box untouched writes nothing, though the stored zeros of the
// I2C address, keyframe length and group size show as the boxes' minimum.
void TestPixelDriverPage::firmwareLevels()
{
    QFETCH(int, minor);
    QFETCH(QStringList, typesA);
    QFETCH(QStringList, typesB);
    QFETCH(int, typeRegisterA);
    QFETCH(int, redRegisterA);
    QFETCH(bool, white);

    SetUnit(quint8(minor));
    // Stores 1 for output A's type, which shows "WS2812" at every level. Bit 7 set in 0x74 and
    // 0x62 should check the I2C and Tintsync boxes.
    dongle->SetRegister(Unit, quint8(typeRegisterA), 1);
    dongle->SetRegister(Unit, quint8(redRegisterA), 42);
    dongle->SetRegister(Unit, 0x74, 0x80);
    dongle->SetRegister(Unit, 0x62, 0x80);
    // Clears the recorded traffic so ReadsRegister sees only the reads made by this selection.
    dongle->ClearTraffic();
    CHECKED(SelectUnit());
    QCOMPARE(Items(ui().pixelTypeA_ComboBox), typesA);
    QCOMPARE(Items(ui().pixelTypeB_ComboBox), typesB);
    QCOMPARE(ui().pixelTypeA_ComboBox->currentText(), QStringLiteral("WS2812"));
    QCOMPARE(ui().pixelTypeB_ComboBox->currentText(), QStringLiteral("Disabled"));
    // The widget is enabled only at the levels where A's type lives in 0x10.
    QCOMPARE(ui().pixBrightkeyWidget->isEnabled(), typeRegisterA == 0x10);
    QCOMPARE(ui().redA_SpinBox->value(), 42);
    QCOMPARE(ui().redA_Slider->value(), 42);
    QCOMPARE(ReadsRegister(*dongle, 0x66), white);
    QVERIFY(ui().i2cCheckBox->isChecked());
    QVERIFY(ui().pixTintsyncEnableCheckBox->isChecked());
    QVERIFY(ui().toggleA_Widget->isEnabled());
    QVERIFY(!ui().toggleB_Widget->isEnabled());
    QCOMPARE(ui().i2cAddressSpinBox->value(), 8);
    QCOMPARE(ui().seqLenA_SpinBox->value(), 1);

    // editingFinished is emitted without a change, as tabbing out would. The zeros shown clamped
    // to each box's minimum must not be written back.
    for (QSpinBox *box : {ui().i2cAddressSpinBox, ui().dmxStartChannelA_SpinBox, ui().seqLenA_SpinBox,
                          ui().groupSizeA_SpinBox, ui().redA_SpinBox, ui().seqLenB_SpinBox, ui().groupSizeB_SpinBox})
        emit box->editingFinished();
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

// A chip type, colour order or sequence the lists do not hold selects
// nothing, counts as "Disabled" for the limits, and is not written back.
void TestPixelDriverPage::valuesOutsideTheListsShowNothing()
{
    SetUnit(130);
    // Codes 40, 9, 9 and 77 lie beyond every list, so the combo boxes show index -1.
    dongle->SetRegister(Unit, 0x10, 40);
    dongle->SetRegister(Unit, 0x75, 9);
    dongle->SetRegister(Unit, 0x76, 9);
    dongle->SetRegister(Unit, 0x73, 77);
    dongle->ClearTraffic();
    CHECKED(SelectUnit());
    QCOMPARE(ui().pixelTypeA_ComboBox->currentIndex(), -1);
    QCOMPARE(ui().colorOrderA_ComboBox->currentIndex(), -1);
    QCOMPARE(ui().seqModeA_ComboBox->currentIndex(), -1);
    QCOMPARE(ui().topPixelTypeComboBox->currentIndex(), -1);
    QVERIFY(!ui().toggleA_Widget->isEnabled());
    // 255 is the length limit this case expects for a type counted as "Disabled".
    QCOMPARE(ui().seqLenA_SpinBox->maximum(), 255);
    // Tab 0 holds the preset widget. The tab is set back to 1 afterwards, the tab the other cases
    // start on.
    ui().pixelDriverTabWidget->setCurrentIndex(0);
    QVERIFY(!ui().presetWidget->isEnabled());
    QCOMPARE(OctetWrites(*dongle), QStringList());
    ui().pixelDriverTabWidget->setCurrentIndex(1);
}

void TestPixelDriverPage::bit7Switches_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("on");      // toggled(on) as the check box sends it
    QTest::addColumn<QStringList>("writes");

    // Each write is unit:address=hex value. 0x05 switched on becomes 0x85, and in the Tintsync
    // rows 0xFF switched off becomes 0x7F. The "already" rows must write nothing.
    QTest::newRow("I2C on keeps bits 0-6") << 0x74 << 0x05 << true << QStringList{"6:74=85"};
    QTest::newRow("I2C off keeps bits 0-6") << 0x74 << 0x85 << false << QStringList{"6:74=05"};
    QTest::newRow("I2C on already") << 0x74 << 0x85 << true << QStringList();
    QTest::newRow("I2C off already") << 0x74 << 0x05 << false << QStringList();
    QTest::newRow("Tintsync on keeps bits 0-6") << 0x62 << 0x13 << true << QStringList{"6:62=93"};
    QTest::newRow("Tintsync off keeps bits 0-6") << 0x62 << 0xFF << false << QStringList{"6:62=7f"};
    QTest::newRow("Tintsync on already") << 0x62 << 0x93 << true << QStringList();
}

void TestPixelDriverPage::bit7Switches()
{
    QFETCH(int, address);
    QFETCH(int, stored);
    QFETCH(bool, on);
    QFETCH(QStringList, writes);

    SetUnit(130);
    dongle->SetRegister(Unit, quint8(address), quint8(stored));
    CHECKED(SelectUnit());
    // Traffic is cleared after selecting, so only writes caused by the toggle are compared.
    dongle->ClearTraffic();
    QCheckBox *box = address == 0x74 ? ui().i2cCheckBox : ui().pixTintsyncEnableCheckBox;
    QCOMPARE(box->isChecked(), (stored & 0x80) != 0);
    // toggled is emitted directly with the row's state, even when it matches the box, so the
    // "already" rows check that an unchanged bit 7 is not rewritten.
    emit box->toggled(on);
    QCOMPARE(OctetWrites(*dongle), writes);
    if (address == 0x62)   // its own state: the disabled output's panel disables it as well
        QCOMPARE(!ui().pixTintsyncBwidget->testAttribute(Qt::WA_ForceDisabled), on);
}

void TestPixelDriverPage::typeWarnings_data()
{
    QTest::addColumn<int>("minor");
    // 0 picks output A, which writes to 0x10; 1 picks output B, which writes to 0x14.
    QTest::addColumn<int>("driver");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("box");   // "": none
    QTest::addColumn<QString>("write");

    // At level 12, index 6 is MY9231 and index 7 is DMX; at level 18, index 7 is HD108 and index 8
    // is MY9231. The value written equals the index.
    QTest::newRow("MY9231 at level 12") << 84 << 0 << 6 << "MY9231 pixel strings require a small clock conditioner"
                                        << "6:10=06";
    QTest::newRow("DMX on B at level 12") << 84 << 1 << 7 << "DMX Port Warning:  DMX pixel control" << "6:14=07";
    QTest::newRow("HD108 at level 18") << 124 << 1 << 7 << "" << "6:14=07";
    QTest::newRow("MY9231 at level 18") << 124 << 0 << 8 << "MY9231 pixel strings" << "6:10=08";
}

void TestPixelDriverPage::typeWarnings()
{
    QFETCH(int, minor);
    QFETCH(int, driver);
    QFETCH(int, code);
    QFETCH(QString, box);
    QFETCH(QString, write);

    SetUnit(quint8(minor));
    CHECKED(SelectUnit());
    dongle->ClearTraffic();
    QComboBox *combo = driver == 0 ? ui().pixelTypeA_ComboBox : ui().pixelTypeB_ComboBox;
    ModalDialogHelper dialogs;
    if (!box.isEmpty())
        dialogs.Expect(QStringLiteral("Brennick"), box, QStringLiteral("OK"));
    // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so both are
    // done.
    combo->setCurrentIndex(code);
    emit combo->activated(code);
    MODAL_DIALOGS_DONE(dialogs);
    // Only the first write is compared; value(0) gives an empty string when nothing was written.
    QCOMPARE(OctetWrites(*dongle).value(0), write);
}

void TestPixelDriverPage::demoRgbwType()
{
    // A second network in DEMO mode, independent of the dongle-backed one, and shut down before
    // this function returns.
    RunningNetwork demo;
    demo.Start(nullptr);
    QVERIFY(demo.up);
    Ui_TarnwickClass &form = demo.window->Form();
    // The octet starts as 0xEE and is returned as it stands after ReadOctet.
    const auto demoRegister = [&demo](quint8 address) {
        OctetValue octet{address, 0xEE};
        demo.window->Comms().ReadOctet(DemoUnit, octet, 1);
        return octet.value;
    };
    ModalDialogHelper noBoxes;
    demo.window->DeviceEntry(DemoUnit).button->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(form.deviceSpecificStackedWidget->currentIndex(), 1);
    // 9 chip types are expected on the DEMO unit's output A.
    QCOMPARE(form.pixelTypeA_ComboBox->count(), 9);
    QCOMPARE(form.i2cAddressSpinBox->value(), 8);

    // The demo unit stores zeros that show clamped: tabbing writes nothing.
    for (QSpinBox *box : {form.i2cAddressSpinBox, form.seqLenA_SpinBox, form.groupSizeA_SpinBox,
                          form.dmxStartChannelA_SpinBox})
        emit box->editingFinished();
    QCOMPARE(demoRegister(0x56), quint8(0));
    QCOMPARE(demoRegister(0x78), quint8(0));
    QCOMPARE(demoRegister(0x7A), quint8(0));

    form.pixelDriverTabWidget->setCurrentIndex(0);
    // Index 3 is SK6812RGBW. The type register gets 3, and the page switches to four-colour
    // orders, white controls and the RGBW limits of 128 and 375.
    form.pixelTypeA_ComboBox->setCurrentIndex(3);
    emit form.pixelTypeA_ComboBox->activated(3);
    QCOMPARE(demoRegister(0x10), quint8(3));
    QCOMPARE(Items(form.colorOrderA_ComboBox), QStringList({"RGBW", "GRBW", "RBGW", "BRGW", "GBRW", "BGRW"}));
    QCOMPARE(form.colorOrderA_ComboBox->iconSize(), QSize(53, 12));
    QVERIFY(!form.colorOrderA_ComboBox->itemIcon(0).isNull());
    QVERIFY(form.AW_A_SpinBox->isVisibleTo(demo.window.get()));
    QVERIFY(form.AW_A_Slider->isVisibleTo(demo.window.get()));
    QCOMPARE(form.seqLenA_SpinBox->maximum(), 128);
    QCOMPARE(form.groupSizeA_SpinBox->maximum(), 375);
    QCOMPARE(form.normalLenLabel->text(), QStringLiteral("128"));
    QCOMPARE(form.unisonGrpLabel->text(), QStringLiteral("375"));
    QVERIFY(form.toggleA_Widget->isEnabled());
    QVERIFY(form.presetWidget->isEnabled());

    // Back to a three-colour type: three-colour orders, no white.
    form.pixelTypeA_ComboBox->setCurrentIndex(1);
    emit form.pixelTypeA_ComboBox->activated(1);
    QCOMPARE(Items(form.colorOrderA_ComboBox).first(), QStringLiteral("RGB"));
    QVERIFY(!form.AW_A_SpinBox->isVisibleTo(demo.window.get()));
    // The DEMO window is shut down here; demo itself is destroyed when the function returns.
    demo.window->OnShuttingDown();
}

void TestPixelDriverPage::lengthAtTheMaximumFollowsTheType_data()
{
    QTest::addColumn<int>("fromType");
    QTest::addColumn<int>("keyframe");
    QTest::addColumn<int>("toType");
    QTest::addColumn<int>("expected");

    // A length at the old type's maximum follows to the new maximum, 170 to 128 and 128 to 170. A
    // length below the old maximum stays unless it exceeds the new one: 100 stays, while 150 is
    // cut to 128.
    QTest::newRow("RGB maximum to RGBW") << 1 << 170 << 3 << 128;
    QTest::newRow("RGB 100 to RGBW") << 1 << 100 << 3 << 100;
    QTest::newRow("RGBW maximum to RGB") << 3 << 128 << 1 << 170;
    QTest::newRow("RGB 150 to RGBW is capped") << 1 << 150 << 6 << 128;
}

void TestPixelDriverPage::lengthAtTheMaximumFollowsTheType()
{
    QFETCH(int, fromType);
    QFETCH(int, keyframe);
    QFETCH(int, toType);
    QFETCH(int, expected);

    SetUnit(130);
    // Output B's type register and its keyframe length register, as seqLenB shows it.
    dongle->SetRegister(Unit, 0x14, quint8(fromType));
    dongle->SetRegister(Unit, 0x82, quint8(keyframe));
    CHECKED(SelectUnit());
    QCOMPARE(ui().seqLenB_SpinBox->value(), keyframe);
    ui().pixelTypeB_ComboBox->setCurrentIndex(toType);
    emit ui().pixelTypeB_ComboBox->activated(toType);
    QCOMPARE(dongle->Register(Unit, 0x14), quint8(toType));
    QCOMPARE(dongle->Register(Unit, 0x82), quint8(expected));
    QCOMPARE(ui().seqLenB_SpinBox->value(), expected);
}

void TestPixelDriverPage::colourScaling()
{
    SetUnit(130);
    // Bit 7 of 0x62 is set and output B is type 3, a four-colour type, so B's white slider is in
    // use.
    dongle->SetRegister(Unit, 0x62, 0x80);
    dongle->SetRegister(Unit, 0x14, 3);
    CHECKED(SelectUnit());
    dongle->ClearTraffic();
    // The slider writes on each value change: 200 is written as 0x88=c8, and the spin box follows
    // it.
    ui().AW_B_Slider->setValue(200);
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:88=c8"}));
    QCOMPARE(ui().AW_B_SpinBox->value(), 200);
    ui().redB_SpinBox->setValue(17);
    // The spin box writes only on editingFinished, after which the slider follows it.
    emit ui().redB_SpinBox->editingFinished();
    QCOMPARE(dongle->Register(Unit, 0x7E), quint8(17));
    QCOMPARE(ui().redB_Slider->value(), 17);
}

void TestPixelDriverPage::colourDragAgainstASlowDevice_data()
{
    QTest::addColumn<int>("drop");               // where the drag ends
    QTest::addColumn<bool>("stopsTakingWrites"); // the register keeps its value once the first write is in
    QTest::addColumn<int>("held");               // what the device and the page end with

    QTest::newRow("ends at 20") << 20 << false << 20;
    // Back where the first write started from: the device must follow.
    QTest::newRow("ends at the first value") << 10 << false << 10;
    QTest::newRow("ends where it began") << 0 << false << 0;
    // The last value fails after the page was told it was queued: the page
    // reads the register again.
    QTest::newRow("last write fails") << 20 << true << 10;
}

// Dragging a scaling slider while the device answers slowly: the changes
// asked for during a write wait for it, and the page ends with what the
// device holds.
void TestPixelDriverPage::colourDragAgainstASlowDevice()
{
    QFETCH(int, drop);
    QFETCH(bool, stopsTakingWrites);
    QFETCH(int, held);

    // Output B's red scaling register.
    constexpr quint8 RedB = 0x7E;
    // Every reply comes a little late, well inside the link's 50 ms wait,
    // with room for a busy machine. The drag is posted, so it runs inside the
    // first write's wait for its read-back, however fast the machine is.
    TimingPremise::AnsweredInTime().Run(
        [&](TimingPremise::Try &attempt) {
            SetUnit(130);
            dongle->SetRegister(Unit, 0x62, 0x80);
            dongle->SetRegister(Unit, 0x14, 3);
            CHECKED(SelectUnit());
            // Clears timing records so this attempt is judged only on its own replies.
            dongle->ClearTiming();
            dongle->InjectFault(SimulatedDongle::Request::OctetRead, Unit, SimulatedDongle::Fault::Delay, 5, -1);
            bool dragged = false;
            // Posted with a zero delay, so it runs only once the event loop turns during the first
            // write. dragged records that it did run.
            QTimer::singleShot(0, this, [&] {
                dragged = true;
                if (stopsTakingWrites) {
                    // The first write has reached the device (the dongle's
                    // calls wait until it has heard what was sent).
                    QCOMPARE(int(dongle->Register(Unit, RedB)), 10);
                    dongle->SetRegisterIgnoresWrites(Unit, RedB);
                }
                // Moves through 11 to 20, then to the drop value. Setting a QSlider to the value
                // it already holds emits no change, so a drop of 20 adds no request.
                for (int value = 11; value <= 20; ++value)
                    ui().redB_Slider->setValue(value);
                ui().redB_Slider->setValue(drop);
            });
            ModalDialogHelper noBoxes;
            // This first change starts the write during which the posted drag runs.
            ui().redB_Slider->setValue(10);
            // A failed QCOMPARE inside the posted lambda returns only from that lambda, so the
            // failure is caught here.
            RETURN_IF_FAILED();
            MODAL_DIALOGS_DONE(noBoxes);
            // Delays and ignored writes are undone before attempt.Held and the checks, so both see
            // a device answering normally.
            dongle->ClearFaults();
            dongle->SetRegisterIgnoresWrites(Unit, RedB, false);
            // When the timing premise did not hold, this attempt ends without its checks.
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(dragged);
            QCOMPARE(int(dongle->Register(Unit, RedB)), held);
            QCOMPARE(ui().redB_SpinBox->value(), held);
            QCOMPARE(ui().redB_Slider->value(), held);
        },
        [this] {
            cleanup();
            init();
        });
}

// Provides main for this test class through the project's GUI test macro.
BRENNICK_GUI_TEST_MAIN(TestPixelDriverPage)
#include "tst_pixeldriverpage.moc"
