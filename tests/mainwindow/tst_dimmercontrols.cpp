// The dimmer page's controls on a running network: each control's register
// writes, the AC wave partner's address, leaving boxes unedited, failed
// writes putting the control back, a fast slider drag against a slow
// device, and the colour buttons with the colour picker.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "lumbran.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"
#include "timingpremise.h"
#include "wheelturn.h"

namespace {

constexpr quint8 Unit = 6;       // four-channel dimmer, firmware 4.131
constexpr quint8 OldUnit = 7;    // four-channel dimmer, firmware 4.117: one PWM and smoothing for the device
constexpr quint8 DemoSixChannel = 3;
// A slow device's reply: late, but well inside the link's 50 ms wait for a
// first answer, with room for a busy machine.
constexpr int SlowReplyMs = 5;

const QString WriteError = QStringLiteral("An error occurred while writing data to this device.");

// Reads and writes of one register of one unit, in the order the dongle saw
// them: "w=0a" for a write, "r" for its read-back (reads in a row count as
// one: a read the link repeats under load is the same read-back).
QStringList RegisterTraffic(const SimulatedDongle &dongle, quint8 unit, quint8 address)
{
    QStringList traffic;
    for (const auto &frame : dongle.Frames(0x5D)) {
        if (frame.bytes.size() < 6 || quint8(frame.bytes.at(2)) != unit || quint8(frame.bytes.at(3)) != address)
            continue;
        if (quint8(frame.bytes.at(5)) == 1)
            traffic << QStringLiteral("w=%1").arg(quint8(frame.bytes.at(4)), 2, 16, QLatin1Char('0'));
        else if (traffic.value(traffic.size() - 1) != QLatin1String("r"))
            traffic << QStringLiteral("r");
    }
    return traffic;
}

// The user tabs from `from` through every number box of the page, leaving
// each without an edit.
void TabThroughEveryBox(Tarnwick &window, QWidget *from)
{
    QWidget *before = from;
    for (QSpinBox *box : window.Form().deviceSpecificStackedWidget->findChildren<QSpinBox *>()) {
        window.DimmerPage().FocusChanged(before, box);
        emit box->editingFinished();
        before = box;
    }
    window.DimmerPage().FocusChanged(before, nullptr);
}

} // namespace

class TestDimmerControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void controlWrites_data();
    void controlWrites();
    void deviceWidePwmBelow4118_data();
    void deviceWidePwmBelow4118();
    void rowChoicePointsTheSharedControls_data();
    void rowChoicePointsTheSharedControls();
    void acWavePartner_data();
    void acWavePartner();
    void partnerRowFollowsItsLead_data();
    void partnerRowFollowsItsLead();
    void personalityChangeWhoseReadBackFails_data();
    void personalityChangeWhoseReadBackFails();
    void unknownCodesSelectNothing();
    void tabbingThroughAFreshPageWritesNothing();
    void tabbingAfterAPersonalityChangeWritesNothing();
    void failedWriteRestores_data();
    void failedWriteRestores();
    void fastDragAgainstASlowDevice_data();
    void fastDragAgainstASlowDevice();
    void tweakStepsAgainstASlowDevice_data();
    void tweakStepsAgainstASlowDevice();
    void blinkLabelFollowsTheSlider();
    void blinkSliderReachesItsLeftEnd();
    void blinkWheelWithoutFocus_data();
    void blinkWheelWithoutFocus();
    void servoRangesFromLevel20_data();
    void servoRangesFromLevel20();
    void arcFollowsTheTweak();
    void demoWrites_data();
    void demoWrites();
    void tabbingThroughTheDemoPageWritesNothing();
    void colourPickOnDemo();

private:
    void SetUpUnit(quint8 unit, quint8 minor);
    void Fresh(); // a repeated case's fresh device state
    void SelectUnit(quint8 unit);
    void Act(const QString &action) { Act(*network.window, action); }
    void Act(Tarnwick &window, const QString &action);
    void SelectDemoUnit();
    int DemoRegister(quint8 address);
    QByteArray DemoRegisters();
    Ui_TarnwickClass &ui() { return network.window->Form(); }
    LumbraN &page() { return network.window->DimmerPage(); }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
    RunningNetwork demo;
};

void TestDimmerControls::initTestCase()
{
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    SetUpUnit(Unit, 131);
    SetUpUnit(OldUnit, 117);
    network.Start(dongle.get());
    QVERIFY(network.up);
    demo.Start(nullptr);
    QVERIFY(demo.up);
    QVERIFY(guard.Messages().isEmpty());
}

void TestDimmerControls::cleanupTestCase()
{
    demo.window->OnShuttingDown();
    demo.window.reset();
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestDimmerControls::init()
{
    warnings = std::make_unique<WarningGuard>();
    dongle->ClearFaults();
    for (quint8 unit : {Unit, OldUnit}) {
        for (int address = 0; address < DeviceRegister::Count; ++address)
            dongle->SetRegisterIgnoresWrites(unit, quint8(address), false);
    }
    SetUpUnit(Unit, 131);
    SetUpUnit(OldUnit, 117);
}

void TestDimmerControls::cleanup()
{
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestDimmerControls::Fresh()
{
    cleanup();
    init();
}

// A four-channel dimmer on personality 0 (four direct outputs), outputs A-D
// at 1-4 on the linear curve, every other register as a fresh device holds
// it: Tintsync off, no blink, blink level 0, non-dim 0 and 0.
void TestDimmerControls::SetUpUnit(quint8 unit, quint8 minor)
{
    if (!dongle->HasDevice(unit))
        dongle->AddDevice(unit);
    dongle->SetRegister(unit, DeviceRegister::DeviceType, 4);
    dongle->SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Stage dimmer"));
    dongle->SetRegisters(unit, DeviceRegister::SerialNumber,
                         QStringLiteral("LB-%1").arg(unit).toLatin1().leftJustified(20, '\0'));
    SimulatedDongle::EnhancedInfo info;
    info.modelCode = 5;
    dongle->SetEnhancedInfo(unit, info);
    dongle->SetLegacyVersion(unit, 4, minor);
    dongle->SetRegisters(unit, 0x0E, QByteArray::fromHex("0000010001000100020001000300 0100").replace(' ', ""));
    dongle->SetRegisters(unit, 0x1E, QByteArray(8, '\0'));
    dongle->SetRegisters(unit, 0x59, QByteArray(1, '\0'));
    dongle->SetRegisters(unit, 0x5E, QByteArray(2, '\0'));
    dongle->SetRegisters(unit, 0x62, QByteArray(0x90 - 0x62, '\0'));
    dongle->SetRegisters(unit, 0xAC, QByteArray(0xBC - 0xAC, '\0'));
}

void TestDimmerControls::SelectUnit(quint8 unit)
{
    ModalDialogHelper noBoxes;
    QAbstractButton *entry = network.window->DeviceEntry(unit).button;
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QVERIFY(!page().IsLoading());
}

void TestDimmerControls::SelectDemoUnit()
{
    ModalDialogHelper noBoxes;
    QAbstractButton *entry = demo.window->DeviceEntry(DemoSixChannel).button;
    if (entry->isChecked())
        demo.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(demo.window->Form().operationStackedWidget->currentIndex(), 1);
}

int TestDimmerControls::DemoRegister(quint8 address)
{
    OctetValue octet{address, 0};
    if (!demo.window->Comms().ReadOctet(DemoSixChannel, octet, 1))
        return -1;
    return octet.value;
}

QByteArray TestDimmerControls::DemoRegisters()
{
    QByteArray bytes;
    for (int address = 0; address < DeviceRegister::Count; ++address)
        bytes.append(char(DemoRegister(quint8(address))));
    return bytes;
}

// One user action on the page, by name.
void TestDimmerControls::Act(Tarnwick &window, const QString &action)
{
    Ui_TarnwickClass &f = window.Form();
    const auto edit = [](QSpinBox *box, int value) {
        box->setValue(value);
        emit box->editingFinished();
    };
    const auto choose = [](QComboBox *combo, int position) {
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    };
    if (action == "start A 10")
        edit(f.subDev0SpinBox, 10);
    else if (action == "start A 1")
        edit(f.subDev0SpinBox, 1);
    else if (action == "start D 512")
        edit(f.subDev3SpinBox, 512);
    else if (action == "curve B ISL")
        choose(f.subDev1ComboBox, 0);
    else if (action == "curve B Linear")
        choose(f.subDev1ComboBox, 1);
    else if (action == "top curve 5")
        choose(f.dimTopCurveComboBox, 5);
    else if (action == "PWM 3")
        choose(f.pwmFreqComboBox, 3);
    else if (action == "smoothing 6")
        choose(f.lingerelComboBox, 6);
    else if (action == "C's ISL button, PWM 2") {
        f.subDev2IslButton->click();
        choose(f.pwmFreqComboBox, 2);
    } else if (action == "tweak 100")
        f.tweakHorizontalSlider->setValue(100);
    else if (action == "non-dim threshold 77")
        edit(f.nonDimThresholdSpinBox, 77);
    else if (action == "non-dim hysteresis 100")
        edit(f.nonDimHystSpinBox, 100);
    else if (action == "A's servo position 40") {
        f.subDev0ServoButton->click();
        edit(f.servo1SpinBox, 40);
    } else if (action == "A's servo range 41") {
        f.subDev0ServoButton->click();
        edit(f.servoRange1SpinBox, 41);
    } else if (action == "blink on at 125") {
        f.blinkDurationSlider->setValue(125);
        f.blinkCheckBox->setChecked(true);
    } else if (action == "blink off")
        f.blinkCheckBox->setChecked(false);
    else if (action == "blink off and on")  {
        f.blinkCheckBox->setChecked(false);
        f.blinkCheckBox->setChecked(true);
    } else if (action == "blink duration dragged to 200, focus leaves") {
        f.blinkDurationSlider->setSliderDown(true);
        for (int value : {90, 150, 240, 200})
            f.blinkDurationSlider->setValue(value);
        f.blinkDurationSlider->setSliderDown(false);
        window.DimmerPage().FocusChanged(f.blinkDurationSlider, f.blinkCheckBox);
    } else if (action == "blink duration two key steps") {
        QTest::keyClick(f.blinkDurationSlider, Qt::Key_Right);
        QTest::keyClick(f.blinkDurationSlider, Qt::Key_Right);
    } else if (action == "blink level slider 77")
        f.blinkBrightnessSlider->setValue(77);
    else if (action == "blink level box 78")
        edit(f.blinkBrightnessSpinBox, 78);
    else if (action == "Tintsync on")
        f.tintsyncEnableCheckBox->setChecked(true);
    else if (action == "Tintsync off")
        f.tintsyncEnableCheckBox->setChecked(false);
    else if (action == "colour 1 slider 90")
        f.dim24_1_Slider->setValue(90);
    else if (action == "colour 2 box 0")
        edit(f.dim24_2_SpinBox, 0);
    else if (action == "colour 3 box 91")
        edit(f.dim4_3_SpinBox, 91);
    else if (action == "colour 4 slider 92")
        f.dim4_4_Slider->setValue(92);
    else if (action == "six-channel colour 4 slider 93")
        f.dim6_4_Slider->setValue(93);
    else if (action == "six-channel colour 6 box 94")
        edit(f.dim6_6_SpinBox, 94);
    else if (action == "start B 20")
        edit(f.subDev1SpinBox, 20);
    else
        QFAIL(qPrintable("unknown action " + action));
}

void TestDimmerControls::controlWrites_data()
{
    QTest::addColumn<QString>("registers"); // set before the unit is read: "59=32" (hex)
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("writes");

    const auto w = [](const char *text) { return QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts); };
    QTest::newRow("start address, low byte first") << "" << "start A 10" << w("6:0e=09 6:0f=00");
    QTest::newRow("start address unchanged") << "" << "start A 1" << w("");
    QTest::newRow("start 512 stored as 511") << "" << "start D 512" << w("6:1a=ff 6:1b=01");
    QTest::newRow("curve") << "" << "curve B ISL" << w("6:14=00 6:15=00");
    QTest::newRow("same curve") << "" << "curve B Linear" << w("");
    QTest::newRow("top curve") << "" << "top curve 5" << w("6:73=05");
    QTest::newRow("PWM of output A") << "" << "PWM 3" << w("6:22=03");
    QTest::newRow("PWM of output C") << "" << "C's ISL button, PWM 2" << w("6:24=02");
    QTest::newRow("smoothing of output A") << "" << "smoothing 6" << w("6:1e=06");
    QTest::newRow("tweak of output A") << "" << "tweak 100" << w("6:ac=64");
    QTest::newRow("non-dim threshold") << "" << "non-dim threshold 77" << w("6:67=4d");
    QTest::newRow("non-dim hysteresis") << "" << "non-dim hysteresis 100" << w("6:68=64");
    QTest::newRow("servo position") << "" << "A's servo position 40" << w("6:b0=28");
    QTest::newRow("servo range") << "" << "A's servo range 41" << w("6:b6=29");
    QTest::newRow("blink on") << "" << "blink on at 125" << w("6:59=7d");
    QTest::newRow("blink off") << "59=32" << "blink off" << w("6:59=00");
    QTest::newRow("blink off and on") << "59=32" << "blink off and on" << w("6:59=00 6:59=32");
    // A drag is written once, when it ends; leaving the slider then has
    // nothing left to write.
    QTest::newRow("blink duration drag") << "59=32" << "blink duration dragged to 200, focus leaves"
                                         << w("6:59=c8");
    QTest::newRow("blink duration keys") << "59=32" << "blink duration two key steps" << w("6:59=33 6:59=34");
    QTest::newRow("blink level slider") << "" << "blink level slider 77" << w("6:89=4d");
    QTest::newRow("blink level box") << "" << "blink level box 78" << w("6:89=4e");
    QTest::newRow("Tintsync on") << "" << "Tintsync on" << w("6:62=80");
    QTest::newRow("Tintsync off keeps the personality") << "62=80" << "Tintsync off" << w("6:62=00");
    QTest::newRow("colour 1 slider") << "" << "colour 1 slider 90" << w("6:63=5a");
    QTest::newRow("colour 2 box") << "64=07" << "colour 2 box 0" << w("6:64=00");
    QTest::newRow("colour 3 box") << "" << "colour 3 box 91" << w("6:65=5b");
    QTest::newRow("colour 4 slider") << "" << "colour 4 slider 92" << w("6:66=5c");
}

void TestDimmerControls::controlWrites()
{
    QFETCH(QString, registers);
    QFETCH(QString, action);
    QFETCH(QStringList, writes);

    for (const QString &set : registers.split(' ', Qt::SkipEmptyParts))
        dongle->SetRegister(Unit, quint8(set.left(2).toInt(nullptr, 16)), quint8(set.mid(3).toInt(nullptr, 16)));
    CHECKED(SelectUnit(Unit));
    dongle->ClearTraffic();
    ModalDialogHelper noBoxes;
    CHECKED(Act(action));
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(OctetWrites(*dongle), writes);
    // What was written last is what the device now holds.
    QMap<quint8, int> last;
    for (const QString &write : writes)
        last[quint8(write.mid(2, 2).toInt(nullptr, 16))] = write.mid(5).toInt(nullptr, 16);
    for (auto held = last.cbegin(); held != last.cend(); ++held)
        QCOMPARE(int(dongle->Register(Unit, held.key())), held.value());
}

void TestDimmerControls::deviceWidePwmBelow4118_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("PWM") << "PWM 3" << QStringList{"7:5e=03"};
    QTest::newRow("PWM after C's ISL button") << "C's ISL button, PWM 2" << QStringList{"7:5e=02"};
    QTest::newRow("smoothing") << "smoothing 6" << QStringList{"7:5f=06"};
}

void TestDimmerControls::deviceWidePwmBelow4118()
{
    QFETCH(QString, action);
    QFETCH(QStringList, writes);
    CHECKED(SelectUnit(OldUnit));
    dongle->ClearTraffic();
    CHECKED(Act(action));
    QCOMPARE(OctetWrites(*dongle), writes);
}

void TestDimmerControls::rowChoicePointsTheSharedControls_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("page");           // feature page shown afterwards
    QTest::addColumn<QStringList>("writes"); // of PWM 3, tweak 99 and servo position 42 after the choice

    QTest::newRow("ISL curve on B") << int(Unit) << "curve B ISL" << 3
                                    << QStringList{"6:14=00", "6:15=00", "6:23=03", "6:ad=63", "6:b3=2a"};
    // Servo curves select the row's servo (its own record), not its tweak.
    QTest::newRow("servo curve on B") << int(Unit) << "curve B servo" << 5
                                      << QStringList{"6:14=06", "6:15=00", "6:23=03", "6:ac=63", "6:b1=2a"};
    // C's linear curve leaves the feature page as it was.
    QTest::newRow("focus on C's start") << int(Unit) << "focus C's start" << 0
                                        << QStringList{"6:24=03", "6:ae=63", "6:b3=2a"};
    // Code 1 is "ISL Fast" in the older classes.
    QTest::newRow("focus on C's curve below 4.118") << int(OldUnit) << "focus C's curve" << 3
                                                    << QStringList{"7:5e=03", "7:ae=63"}; // no servos at level 14
}

// Choosing a curve, or entering a row's boxes, points the tweak, PWM,
// smoothing and servo controls at that row.
void TestDimmerControls::rowChoicePointsTheSharedControls()
{
    QFETCH(int, unit);
    QFETCH(QString, choice);
    QFETCH(int, page);
    QFETCH(QStringList, writes);

    CHECKED(SelectUnit(quint8(unit)));
    ui().OnPowerUpButton->click();
    dongle->ClearTraffic();
    if (choice == QLatin1String("curve B ISL"))
        CHECKED(Act(choice));
    else if (choice == QLatin1String("curve B servo")) {
        ui().subDev1ComboBox->setCurrentIndex(6);
        emit ui().subDev1ComboBox->activated(6);
    } else if (choice == QLatin1String("focus C's start"))
        this->page().FocusChanged(nullptr, ui().subDev2SpinBox);
    else
        this->page().FocusChanged(nullptr, ui().subDev2ComboBox);
    QCOMPARE(ui().velkraFeatureStackedWidget->currentIndex(), page);
    CHECKED(Act(QStringLiteral("PWM 3")));
    ui().tweakHorizontalSlider->setValue(99);
    ui().servo1SpinBox->setValue(42);
    emit ui().servo1SpinBox->editingFinished();
    QCOMPARE(OctetWrites(*dongle).join(' '), writes.join(' '));
}

void TestDimmerControls::acWavePartner_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("startFirst"); // the address set before the curve, else after it
    QTest::addColumn<int>("partner");
    QTest::newRow("1") << 1 << false << 2;
    QTest::newRow("256") << 256 << false << 257;
    QTest::newRow("511") << 511 << false << 512;
    QTest::newRow("512") << 512 << false << 1;
    QTest::newRow("511, then AC wave") << 511 << true << 512;
    QTest::newRow("512, then AC wave") << 512 << true << 1;
}

// Output A on AC wave: B becomes its frequency channel, whose shown address
// follows A's and is never written.
void TestDimmerControls::acWavePartner()
{
    QFETCH(int, start);
    QFETCH(bool, startFirst);
    QFETCH(int, partner);

    if (startFirst)
        dongle->SetRegisters(Unit, 0x0E, QByteArray(1, char((start - 1) & 0xFF)) + char((start - 1) >> 8));
    CHECKED(SelectUnit(Unit));
    dongle->ClearTraffic();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("When selecting AC Wave, the PWM Frequency and Lingerel "
                                                              "values for this dimmer may be modified on the device."),
                   QStringLiteral("OK"));
    ui().subDev0ComboBox->setCurrentIndex(10);
    emit ui().subDev0ComboBox->activated(10);
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(ui().subDev0ComboBox->currentText(), QStringLiteral("AC Wave (A/B) Level"));
    QCOMPARE(ui().subDev1ComboBox->currentText(), QStringLiteral("AC Wave (A/B) Frequency"));
    QVERIFY(ui().subDev1SpinBox->isHidden());
    QVERIFY(!ui().pwmFreqComboBox->isEnabled());
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:10=0a", "6:11=00"}));

    dongle->ClearTraffic();
    if (!startFirst)
        ui().subDev0SpinBox->setValue(start);
    QCOMPARE(ui().subDev1SpinBox->value(), partner);
    emit ui().subDev1SpinBox->editingFinished();
    emit ui().subDev0SpinBox->editingFinished();
    QStringList written;
    if (!startFirst && start != 1)
        written << QStringLiteral("6:0e=%1").arg((start - 1) & 0xFF, 2, 16, QLatin1Char('0'))
                << QStringLiteral("6:0f=%1").arg((start - 1) >> 8, 2, 16, QLatin1Char('0'));
    QCOMPARE(OctetWrites(*dongle), written);
    QCOMPARE(int(dongle->Register(Unit, 0x12)), 1);
}

void TestDimmerControls::partnerRowFollowsItsLead_data()
{
    QTest::addColumn<QStringList>("leadCurves"); // chosen in turn for output A, by the start of their names
    QTest::addColumn<QString>("partnerCurve");   // what B's combo then shows
    QTest::addColumn<bool>("partnerOwn");         // B is its own output again: box shown, combo enabled

    QTest::newRow("DC motor") << QStringList{"DC Motor"} << "DC Motor (Bidirectional)" << false;
    QTest::newRow("AC wave to DC motor") << QStringList{"AC Wave", "DC Motor"} << "DC Motor (Bidirectional)"
                                         << false;
    QTest::newRow("DC motor to AC wave") << QStringList{"DC Motor", "AC Wave"} << "AC Wave (A/B) Frequency"
                                         << false;
    QTest::newRow("AC wave given back") << QStringList{"AC Wave", "Linear"} << "Linear" << true;
    QTest::newRow("DC motor given back") << QStringList{"DC Motor", "Inverse Square Law"} << "Linear" << true;
}

// Output A on AC wave or DC motor takes B as its partner; when A leaves
// both, B is an output of its own again with what the device holds for it.
// Nothing is ever written to B.
void TestDimmerControls::partnerRowFollowsItsLead()
{
    QFETCH(QStringList, leadCurves);
    QFETCH(QString, partnerCurve);
    QFETCH(bool, partnerOwn);

    dongle->SetRegisters(Unit, 0x12, QByteArray::fromHex("04000100")); // B at 5 on the linear curve
    CHECKED(SelectUnit(Unit));
    const QStringList ownCurves = [this] {
        QStringList curves;
        for (int i = 0; i < ui().subDev1ComboBox->count(); ++i)
            curves << ui().subDev1ComboBox->itemText(i);
        return curves;
    }();
    dongle->ClearTraffic();
    for (const QString &curve : leadCurves) {
        ModalDialogHelper dialogs;
        if (curve == QLatin1String("AC Wave"))
            dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("When selecting AC Wave"), QStringLiteral("OK"));
        const int index = ui().subDev0ComboBox->findText(curve, Qt::MatchStartsWith);
        QVERIFY2(index >= 0, qPrintable(curve));
        ui().subDev0ComboBox->setCurrentIndex(index);
        emit ui().subDev0ComboBox->activated(index);
        MODAL_DIALOGS_DONE(dialogs);
    }

    QCOMPARE(ui().subDev1ComboBox->currentText(), partnerCurve);
    QCOMPARE(ui().subDev1ComboBox->isEnabled(), partnerOwn);
    QCOMPARE(ui().subDev1SpinBox->isVisibleTo(network.window.get()), partnerOwn);
    if (partnerOwn) {
        QStringList curves;
        for (int i = 0; i < ui().subDev1ComboBox->count(); ++i)
            curves << ui().subDev1ComboBox->itemText(i);
        QCOMPARE(curves, ownCurves);
        QCOMPARE(ui().subDev1SpinBox->value(), 5);
    } else {
        QCOMPARE(ui().subDev1ComboBox->count(), 1);
    }
    for (const QString &write : OctetWrites(*dongle))
        QVERIFY2(write.startsWith(QLatin1String("6:10=")) || write.startsWith(QLatin1String("6:11=")),
                 qPrintable(write));
    QCOMPARE(dongle->Registers(Unit).mid(0x12, 4), QByteArray::fromHex("04000100"));
}

void TestDimmerControls::personalityChangeWhoseReadBackFails_data()
{
    QTest::addColumn<bool>("deviceAnswersAgain"); // by the time the user has read the box
    QTest::newRow("read again") << true;
    QTest::newRow("device still silent") << false;
}

// The personality is written, but the rows' addresses and curves cannot be
// read back: the user is told, and the device is read again, so no row
// keeps what it showed under the old personality.
void TestDimmerControls::personalityChangeWhoseReadBackFails()
{
    QFETCH(bool, deviceAnswersAgain);

    CHECKED(SelectUnit(Unit));
    QCOMPARE(ui().subDev0SpinBox->value(), 1);
    network.Timer("pollTimer")->stop();
    // What the device holds under its new personality.
    dongle->SetRegisters(Unit, 0x0E, QByteArray::fromHex("0900000013000000"));
    dongle->ClearTraffic();
    // The write's read-back passes; every read after it is garbled.
    dongle->InjectFault(SimulatedDongle::Request::OctetRead, Unit, SimulatedDongle::Fault::WrongChecksum, 0, -1, 1);
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("The new Personality has been set, but the settings of its outputs could not be "
                                  "read back from this device."),
                   [this, deviceAnswersAgain](QWidget *box) {
                       if (deviceAnswersAgain)
                           dongle->ClearFaults();
                       ModalDialogHelper::PressButton(box, QStringLiteral("OK"));
                   });
    if (!deviceAnswersAgain)
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("A communication error occurred while\nreading data"),
                       QStringLiteral("OK"));
    ui().personalityComboBox->setCurrentIndex(1);
    emit ui().personalityComboBox->activated(1);
    MODAL_DIALOGS_DONE(dialogs);
    dongle->ClearFaults();

    QCOMPARE(OctetWrites(*dongle), QStringList{"6:62=01"});
    QCOMPARE(int(dongle->Register(Unit, 0x62)), 1);
    if (!deviceAnswersAgain) {
        QCOMPARE(ui().operationStackedWidget->currentIndex(), 0);
        QCOMPARE(network.window->SelectedUnit(), 0);
        return;
    }
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(network.window->SelectedUnit(), int(Unit));
    QCOMPARE(ui().personalityComboBox->currentIndex(), 1);
    QCOMPARE(ui().subDev0SpinBox->value(), 10);
    QCOMPARE(ui().subDev1SpinBox->value(), 20);
}

// PWM and smoothing codes the lists do not name select no entry, are not
// written back when the controls are left, and give way to a code the user
// picks.
void TestDimmerControls::unknownCodesSelectNothing()
{
    dongle->SetRegister(Unit, 0x22, 9);
    dongle->SetRegister(Unit, 0x1E, 12);
    CHECKED(SelectUnit(Unit));
    QCOMPARE(ui().pwmFreqComboBox->count(), 7);
    QCOMPARE(ui().pwmFreqComboBox->currentIndex(), -1);
    QCOMPARE(ui().lingerelComboBox->currentIndex(), -1);
    dongle->ClearTraffic();
    page().FocusChanged(ui().pwmFreqComboBox, ui().subDev0SpinBox);
    page().FocusChanged(ui().lingerelComboBox, ui().subDev0ComboBox);
    QCOMPARE(ui().pwmFreqComboBox->currentIndex(), -1);
    QCOMPARE(OctetWrites(*dongle), QStringList());
    CHECKED(Act(QStringLiteral("smoothing 6")));
    CHECKED(Act(QStringLiteral("PWM 3")));
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:1e=06", "6:22=03"}));
}

// A device whose registers lie outside the boxes' ranges (a start of 600,
// a non-dim threshold of 0, a hysteresis of 200, a blink level of 0):
// entering and leaving every box writes nothing.
void TestDimmerControls::tabbingThroughAFreshPageWritesNothing()
{
    dongle->SetRegisters(Unit, 0x0E, QByteArray::fromHex("5802"));
    dongle->SetRegister(Unit, 0x67, 0);
    dongle->SetRegister(Unit, 0x68, 200);
    dongle->SetRegister(Unit, 0x59, 60);
    CHECKED(SelectUnit(Unit));
    dongle->ClearTraffic();
    TabThroughEveryBox(*network.window, ui().blinkDurationSlider);
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

// A personality change reads the rows' addresses again. The box of output B,
// which followed A's AC wave, takes the address the device holds, far beyond
// the box's range: shown clamped, and no edit of the user's.
void TestDimmerControls::tabbingAfterAPersonalityChangeWritesNothing()
{
    dongle->SetRegisters(Unit, 0x0E, QByteArray::fromHex("00000a00ffff0100"));
    CHECKED(SelectUnit(Unit));
    QCOMPARE(ui().subDev1ComboBox->currentText(), QStringLiteral("AC Wave (A/B) Frequency"));
    dongle->ClearTraffic();
    ui().personalityComboBox->setCurrentIndex(1);
    emit ui().personalityComboBox->activated(1);
    QCOMPARE(OctetWrites(*dongle), QStringList{"6:62=01"});
    QCOMPARE(ui().subDev1SpinBox->value(), 512);

    dongle->ClearTraffic();
    TabThroughEveryBox(*network.window, ui().personalityComboBox);
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

void TestDimmerControls::failedWriteRestores_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("shown");

    QTest::newRow("start address") << "start A 10" << 0x0E << 1 << "subDev0SpinBox" << 1;
    QTest::newRow("non-dim threshold") << "non-dim threshold 77" << 0x67 << 1 << "nonDimThresholdSpinBox" << 1;
    QTest::newRow("PWM") << "PWM 3" << 0x22 << 1 << "pwmFreqComboBox" << 0;
    QTest::newRow("top curve") << "top curve 5" << 0x73 << 1 << "dimTopCurveComboBox" << 0;
    QTest::newRow("Tintsync") << "Tintsync on" << 0x62 << 1 << "tintsyncEnableCheckBox" << 0;
    QTest::newRow("colour slider") << "colour 1 slider 90" << 0x63 << 0 << "dim24_1_Slider" << 0;
    QTest::newRow("colour box") << "colour 3 box 91" << 0x65 << 0 << "dim4_3_SpinBox" << 0;
    QTest::newRow("tweak") << "tweak 100" << 0xAC << 0 << "tweakHorizontalSlider" << 0;
    QTest::newRow("blink level") << "blink level slider 77" << 0x89 << 0 << "blinkBrightnessSlider" << 1;
    QTest::newRow("servo") << "A's servo position 40" << 0xB0 << 0 << "servo1SpinBox" << 0;
    QTest::newRow("curve") << "curve B ISL" << 0x14 << 1 << "subDev1ComboBox" << 1;
    QTest::newRow("blink") << "blink on at 125" << 0x59 << 0 << "blinkCheckBox" << 0;
}

// A register that keeps its value: interactive controls raise the error
// box once, quiet ones nothing; either way the control shows the stored
// value again.
void TestDimmerControls::failedWriteRestores()
{
    QFETCH(QString, action);
    QFETCH(int, address);
    QFETCH(int, boxes);
    QFETCH(QString, control);
    QFETCH(int, shown);

    CHECKED(SelectUnit(Unit));
    dongle->SetRegisterIgnoresWrites(Unit, quint8(address));
    ModalDialogHelper dialogs;
    for (int i = 0; i < boxes; ++i)
        dialogs.Expect(QStringLiteral("Brennick"), WriteError, QStringLiteral("OK"));
    CHECKED(Act(action));
    MODAL_DIALOGS_DONE(dialogs);
    QWidget *widget = ui().deviceSpecificStackedWidget->findChild<QWidget *>(control);
    QVERIFY(widget);
    int value = -1;
    if (auto *box = qobject_cast<QSpinBox *>(widget))
        value = box->value();
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        value = slider->value();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        value = combo->currentIndex();
    else if (auto *check = qobject_cast<QCheckBox *>(widget))
        value = check->isChecked();
    QCOMPARE(value, shown);
    if (control == QLatin1String("dim24_1_Slider"))
        QCOMPARE(ui().dim24_1_SpinBox->value(), 0);

    // Leaving the box again does not try once more.
    dongle->ClearTraffic();
    if (auto *box = qobject_cast<QSpinBox *>(widget))
        emit box->editingFinished();
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

// Dragging a colour slider while the device answers slowly: each change
// asked for during a write waits for it, only the last value of the drag
// is sent after it, and every write is read back before the next is sent.
void TestDimmerControls::fastDragAgainstASlowDevice_data()
{
    QTest::addColumn<int>("drop");            // where the drag ends
    QTest::addColumn<bool>("stopsTakingWrites"); // the register keeps its value once the first write is in
    QTest::addColumn<QStringList>("traffic"); // "": not checked
    QTest::addColumn<int>("held");            // what the device and the page end with

    QTest::newRow("ends at 20") << 20 << false << QStringList({"w=0a", "r", "w=14", "r"}) << 20;
    // Back where the first write started from: the device must follow.
    QTest::newRow("ends at the first value") << 10 << false << QStringList({"w=0a", "r", "w=0a", "r"}) << 10;
    QTest::newRow("ends where it began") << 0 << false << QStringList({"w=0a", "r", "w=00", "r"}) << 0;
    // The last value fails after the page was told it was queued: the page
    // reads the register again.
    QTest::newRow("last write fails") << 20 << true << QStringList() << 10;
}

// Dragging a colour slider while the device answers slowly: each change
// asked for during a write waits for it, only the last value of the drag
// is sent after it, and every write is read back before the next is sent.
void TestDimmerControls::fastDragAgainstASlowDevice()
{
    QFETCH(int, drop);
    QFETCH(bool, stopsTakingWrites);
    QFETCH(QStringList, traffic);
    QFETCH(int, held);

    // Every reply comes a little late, well within the link's 50 ms wait.
    // The drag is posted, so it runs inside the first write's wait for its
    // read-back, however fast or slow the machine is.
    TimingPremise::AnsweredInTime().Run(
        [&](TimingPremise::Try &attempt) {
            CHECKED(SelectUnit(Unit));
            dongle->ClearTraffic();
            dongle->ClearTiming();
            dongle->InjectFault(SimulatedDongle::Request::OctetRead, Unit, SimulatedDongle::Fault::Delay, SlowReplyMs,
                                -1);
            bool dragged = false;
            QTimer::singleShot(0, this, [&] {
                dragged = true;
                if (stopsTakingWrites) {
                    // The first write has reached the device (the dongle's
                    // calls wait until it has heard what was sent).
                    QCOMPARE(int(dongle->Register(Unit, 0x63)), 10);
                    dongle->SetRegisterIgnoresWrites(Unit, 0x63);
                }
                for (int value = 11; value <= 20; ++value)
                    ui().dim24_1_Slider->setValue(value);
                ui().dim24_1_Slider->setValue(drop);
            });
            ModalDialogHelper noBoxes;
            ui().dim24_1_Slider->setValue(10);
            RETURN_IF_FAILED();
            MODAL_DIALOGS_DONE(noBoxes);
            dongle->ClearFaults();
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(dragged);
            if (!traffic.isEmpty())
                QCOMPARE(RegisterTraffic(*dongle, Unit, 0x63), traffic);
            QCOMPARE(int(dongle->Register(Unit, 0x63)), held);
            QCOMPARE(ui().dim24_1_SpinBox->value(), held);
            QCOMPARE(ui().dim24_1_Slider->value(), held);
        },
        [this] { Fresh(); });
}

// Key or wheel steps on the tweak slider while its first write waits for a
// slow device: a step asked for meanwhile is sent after it, and the page
// then knows what the device holds, so stepping back to the first value
// writes it.
void TestDimmerControls::tweakStepsAgainstASlowDevice_data()
{
    QTest::addColumn<bool>("stopsTakingWrites"); // the register keeps its value once the first write is in
    QTest::addColumn<int>("held");               // what the device and the slider hold after the steps

    QTest::newRow("both steps written") << false << 11;
    // The queued step fails after the page was told it was queued.
    QTest::newRow("second step fails") << true << 10;
}

void TestDimmerControls::tweakStepsAgainstASlowDevice()
{
    QFETCH(bool, stopsTakingWrites);
    QFETCH(int, held);

    TimingPremise::AnsweredInTime().Run(
        [&](TimingPremise::Try &attempt) {
            CHECKED(SelectUnit(Unit));
            QSlider *slider = ui().tweakHorizontalSlider;
            QCOMPARE(slider->value(), 0);
            dongle->ClearTraffic();
            dongle->ClearTiming();
            dongle->InjectFault(SimulatedDongle::Request::OctetRead, Unit, SimulatedDongle::Fault::Delay, SlowReplyMs,
                                -1);
            bool stepped = false;
            // Posted: the step comes inside the first write's wait.
            QTimer::singleShot(0, this, [&] {
                stepped = true;
                if (stopsTakingWrites) {
                    QCOMPARE(int(dongle->Register(Unit, 0xAC)), 10);
                    dongle->SetRegisterIgnoresWrites(Unit, 0xAC);
                }
                slider->setValue(11);
            });
            ModalDialogHelper noBoxes;
            slider->setValue(10);
            RETURN_IF_FAILED();
            MODAL_DIALOGS_DONE(noBoxes);
            dongle->ClearFaults();
            dongle->SetRegisterIgnoresWrites(Unit, 0xAC, false);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(stepped);
            QCOMPARE(int(dongle->Register(Unit, 0xAC)), held);
            QCOMPARE(slider->value(), held);
        },
        [this] { Fresh(); });
    RETURN_IF_FAILED();
    QSlider *slider = ui().tweakHorizontalSlider;

    // One step back to the value before.
    const int back = held == 11 ? 10 : 11;
    slider->setValue(back);
    QCOMPARE(int(dongle->Register(Unit, 0xAC)), back);
}

void TestDimmerControls::blinkLabelFollowsTheSlider()
{
    CHECKED(SelectUnit(Unit));
    QSlider *slider = ui().blinkDurationSlider;
    slider->setValue(250);
    QCOMPARE(ui().blinkDurationLabel->text(), QStringLiteral("1.00"));
    QCOMPARE(ui().blinkDurationLabel->x(), slider->x() + 82);
    slider->setValue(125);
    QCOMPARE(ui().blinkDurationLabel->text(), QStringLiteral("0.5"));
    QCOMPARE(ui().blinkDurationLabel->x(), slider->x() + 38);
}

// The check box's box reaches over the slider's left end; the mouse still
// finds the slider's handle there, and the box by its own indicator and text.
// Pressed through the window, so that the stacking of the page decides.
void TestDimmerControls::blinkSliderReachesItsLeftEnd()
{
    dongle->SetRegister(Unit, 0x59, 1);
    CHECKED(SelectUnit(Unit));
    ui().OnPowerUpButton->click();
    QSlider *slider = ui().blinkDurationSlider;
    QCheckBox *blink = ui().blinkCheckBox;
    QVERIFY(slider->isVisible() && slider->isEnabled());
    QVERIFY(blink->isChecked());
    QCOMPARE(slider->value(), slider->minimum());

    QWindow *screen = network.window->windowHandle();
    const auto at = [this](QWidget *widget, QPoint point) { return widget->mapTo(network.window.get(), point); };
    const int middle = slider->height() / 2;
    QTest::mousePress(screen, Qt::LeftButton, {}, at(slider, QPoint(3, middle)));
    QVERIFY(slider->isSliderDown());
    QTest::mouseMove(screen, at(slider, QPoint(slider->width() / 2, middle)));
    QVERIFY(slider->value() > 100);
    QTest::mouseMove(screen, at(slider, QPoint(-20, middle)));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, at(slider, QPoint(-20, middle)));
    QCOMPARE(slider->value(), slider->minimum());
    QCOMPARE(dongle->Register(Unit, 0x59), 1);
    QVERIFY(blink->isChecked());

    // The indicator, then the text's last letter with the slider's panel
    // disabled (blink off) beside it.
    QStyleOptionButton option;
    option.initFrom(blink);
    option.text = blink->text();
    const QRect contents = blink->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, blink);
    const QRect indicator = blink->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, blink);
    const QPoint lastLetter(contents.left() + blink->fontMetrics().horizontalAdvance(blink->text()) - 3,
                            contents.center().y());
    for (const QPoint point : {indicator.center(), lastLetter}) {
        const bool was = blink->isChecked();
        QTest::mouseClick(screen, Qt::LeftButton, {}, at(blink, point));
        QCOMPARE(blink->isChecked(), !was);
    }
}

void TestDimmerControls::blinkWheelWithoutFocus_data()
{
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("slowDevice"); // the later notches come while the first write waits

    QTest::newRow("one notch") << 1 << false;
    QTest::newRow("three notches against a slow device") << 3 << true;
}

// The wheel turns the duration slider without giving it the focus: what the
// slider shows reaches the device, the last notch's value last.
void TestDimmerControls::blinkWheelWithoutFocus()
{
    QFETCH(int, notches);
    QFETCH(bool, slowDevice);

    // The later notches must come while the first write waits for its
    // read-back, and each read-back within the link's wait for it.
    TimingPremise::AnsweredInTime().Run(
        [&](TimingPremise::Try &attempt) {
            dongle->SetRegister(Unit, 0x59, 50);
            CHECKED(SelectUnit(Unit));
            QSlider *slider = ui().blinkDurationSlider;
            QVERIFY(slider->isEnabled());
            QCOMPARE(slider->value(), 50);
            dongle->ClearTraffic();
            dongle->ClearTiming();
            if (slowDevice)
                dongle->InjectFault(SimulatedDongle::Request::OctetRead, Unit, SimulatedDongle::Fault::Delay,
                                    SlowReplyMs, -1);
            const auto laterNotches = [slider, notches] {
                for (int notch = 1; notch < notches; ++notch)
                    TurnWheel(slider);
            };
            if (slowDevice)
                QTimer::singleShot(0, this, laterNotches);
            ModalDialogHelper noBoxes;
            TurnWheel(slider);
            if (!slowDevice)
                laterNotches();
            MODAL_DIALOGS_DONE(noBoxes);
            dongle->ClearFaults();
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(std::abs(slider->value() - 50), 3 * notches);

            QVERIFY(!slider->hasFocus());
            QCOMPARE(int(dongle->Register(Unit, 0x59)), slider->value());
            // Every write was read back before the next went out.
            const QStringList traffic = RegisterTraffic(*dongle, Unit, 0x59);
            QCOMPARE(traffic.size() % 2, 0);
            for (int i = 0; i < traffic.size(); i += 2)
                QCOMPARE(traffic.at(i + 1), QStringLiteral("r"));
            QCOMPARE(traffic.value(traffic.size() - 2),
                     QStringLiteral("w=%1").arg(slider->value(), 2, 16, QLatin1Char('0')));
        },
        [this] { Fresh(); });
}

void TestDimmerControls::servoRangesFromLevel20_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("ranges");
    QTest::newRow("level 19 (4.126)") << 126 << false;
    QTest::newRow("level 20 (4.130)") << 130 << true;
}

void TestDimmerControls::servoRangesFromLevel20()
{
    QFETCH(int, minor);
    QFETCH(bool, ranges);
    SetUpUnit(Unit, quint8(minor));
    CHECKED(SelectUnit(Unit));
    ui().subDev0ServoButton->click();
    QVERIFY(!ui().servo1SpinBox->isHidden());
    QCOMPARE(!ui().servoRange1SpinBox->isHidden(), ranges);
    QVERIFY(ui().servo2SpinBox->isHidden());
    dongle->ClearTraffic();
    CHECKED(Act(QStringLiteral("A's servo position 40")));
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:b0=28"}));
}

// The arc shows the current output's tweak, follows a drag without
// writing, and the drag's end writes once.
void TestDimmerControls::arcFollowsTheTweak()
{
    dongle->SetRegister(Unit, 0xAD, 255);
    CHECKED(SelectUnit(Unit));
    const auto drawn = [this](int x, int y) {
        return ui().tweakArcLabel->pixmap(Qt::ReturnByValue).toImage().pixelColor(x, y).alpha() > 100;
    };
    // Output A's tweak of 0: the straight diagonal.
    QVERIFY(drawn(12, 12));
    QVERIFY(!drawn(17, 18));
    dongle->ClearTraffic();
    ui().subDev1IslButton->click();
    QCOMPARE(ui().tweakHorizontalSlider->value(), 255);
    QVERIFY(drawn(17, 18));
    QVERIFY(!drawn(12, 12));

    QSlider *slider = ui().tweakHorizontalSlider;
    slider->setSliderDown(true);
    slider->setSliderPosition(0);
    QVERIFY(drawn(12, 12));
    QCOMPARE(OctetWrites(*dongle), QStringList());
    slider->setSliderDown(false);
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:ad=00"}));
}

void TestDimmerControls::demoWrites_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("registers"); // what the demo unit holds afterwards: "address=value" (hex)

    QTest::newRow("start of output group DEF") << "start B 20" << "12=13 13=00";
    QTest::newRow("colour 4 at 0x7E") << "six-channel colour 4 slider 93" << "7e=5d";
    QTest::newRow("colour 6 at 0x87") << "six-channel colour 6 box 94" << "87=5e";
    // Group ABC offers no 77Hz or 615Hz: position 3 is code 5.
    QTest::newRow("PWM of group ABC") << "PWM 3" << "22=05";
    QTest::newRow("smoothing of group ABC") << "smoothing 6" << "1e=06";
    QTest::newRow("tweak of group ABC") << "tweak 100" << "ac=64";
    QTest::newRow("non-dim threshold") << "non-dim threshold 77" << "67=4d";
    QTest::newRow("top curve") << "top curve 5" << "73=05";
    QTest::newRow("blink on") << "blink on at 125" << "59=7d";
    QTest::newRow("blink level") << "blink level slider 77" << "89=4d";
    QTest::newRow("Tintsync on") << "Tintsync on" << "62=80";
}

void TestDimmerControls::demoWrites()
{
    QFETCH(QString, action);
    QFETCH(QString, registers);
    CHECKED(SelectDemoUnit());
    ModalDialogHelper noBoxes;
    CHECKED(Act(*demo.window, action));
    MODAL_DIALOGS_DONE(noBoxes);
    for (const QString &set : registers.split(' ', Qt::SkipEmptyParts))
        QCOMPARE(DemoRegister(quint8(set.left(2).toInt(nullptr, 16))), set.mid(3).toInt(nullptr, 16));
}

// DEMO's six-channel dimmer holds servo ranges of 0: leaving every box and
// the blink slider changes nothing.
void TestDimmerControls::tabbingThroughTheDemoPageWritesNothing()
{
    CHECKED(SelectDemoUnit());
    const QByteArray before = DemoRegisters();
    TabThroughEveryBox(*demo.window, demo.window->Form().blinkDurationSlider);
    QCOMPARE(DemoRegisters(), before);
}

// DEMO's six-channel dimmer: picking a colour for output 2 shows it on the
// button and the slider, keeps it in the settings record under the dimmer's
// serial number and writes nothing to the device.
void TestDimmerControls::colourPickOnDemo()
{
    Ui_TarnwickClass &form = demo.window->Form();
    CHECKED(SelectDemoUnit());
    const QByteArray before = DemoRegisters();
    QCOMPARE(form.dimTintsyncStackedWidget->currentIndex(), 1);
    form.tintsyncEnableCheckBox->setChecked(true);
    QVERIFY(form.dim6_2_Button->isEnabled());
    QCOMPARE(DemoRegister(0x62), 0x80);
    QCOMPARE(DemoRegisters().remove(0x62, 1), QByteArray(before).remove(0x62, 1));
    const QByteArray tintsyncOn = DemoRegisters();

    QPoint opened;
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("ColourPicker"), QStringLiteral("Dim"), [&opened](QWidget *dialog) {
            opened = dialog->pos();
            auto *open = dialog->findChild<QPropertyAnimation *>(QStringLiteral("openAnimation"));
            open->setCurrentTime(open->totalDuration());
            dialog->findChild<QRadioButton *>(QStringLiteral("amberRadioButton"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            auto *collapse = dialog->findChild<QPropertyAnimation *>(QStringLiteral("collapseAnimation"));
            collapse->setCurrentTime(collapse->totalDuration());
        });
        form.dim6_2_Button->click();
        MODAL_DIALOGS_DONE(dialogs);
    }

    // Beside the button: the window's position plus the button's within it.
    QWidget *window = demo.window.get();
    const QPoint button = window->pos() + form.dim6_2_Button->mapTo(window, QPoint());
    QCOMPARE(opened.x(), button.x() - 14);
    QCOMPARE(form.dim6_2_Button->text(), QStringLiteral("Amber"));
    QVERIFY(form.dim6_2_Slider->styleSheet().contains(QLatin1String("255, 207, 64")));
    QCOMPARE(DemoRegisters(), tintsyncOn);
    const QVector<DimmerPreset> &presets = demo.window->Config().lumbra6Presets;
    QCOMPARE(presets.size(), 1);
    QVERIFY(!presets.first().serialNumber.isEmpty());
    QCOMPARE(presets.first().faders, QVector<quint16>({6, 3, 6, 6, 6, 6}));

    // Escape leaves the colour as it was; "None" shows the output's name.
    {
        ModalDialogHelper escape;
        escape.Expect(QStringLiteral("ColourPicker"), QStringLiteral("Dim"),
                      [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        form.dim6_2_Button->click();
        MODAL_DIALOGS_DONE(escape);
    }
    QCOMPARE(form.dim6_2_Button->text(), QStringLiteral("Amber"));
    {
        ModalDialogHelper none;
        none.Expect(QStringLiteral("ColourPicker"), QStringLiteral("Dim"), [](QWidget *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("noneRadioButton"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            auto *collapse = dialog->findChild<QPropertyAnimation *>(QStringLiteral("collapseAnimation"));
            collapse->setCurrentTime(collapse->totalDuration());
        });
        form.dim6_2_Button->click();
        MODAL_DIALOGS_DONE(none);
    }
    QCOMPARE(form.dim6_2_Button->text(), QStringLiteral("Color 2"));
    QCOMPARE(presets.first().faders, QVector<quint16>({6, 6, 6, 6, 6, 6}));
    QCOMPARE(DemoRegisters(), tintsyncOn);
}

BRENNICK_GUI_TEST_MAIN(TestDimmerControls)
#include "tst_dimmercontrols.moc"
