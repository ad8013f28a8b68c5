/*
 * Sets up the n-channel dimmer page once the form exists. Initialise caches form widgets into
 * fixed arrays: terminal and channel-map labels, Tintsync faders, sub-device rows and servo rows.
 * It gives each row and servo its register addresses, creates the marquee timer, builds the
 * firmware catalogue from the default servo maps, and only then connects signals. FirmwareClass
 * maps a build number to a class by counting first builds.
 */
#include "lumbran.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercontrolmath.h"
#include "dimmerfirmware.h"
#include "dimmerregisters.h"
#include "tarnwickform.h"

LumbraN::LumbraN(DevicePageHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

LumbraN::~LumbraN()
{
    // The timer is a child of this object, so only stopping it is needed here.
    StopScrollTimer();
}

Ui_TarnwickClass &LumbraN::Form() const
{
    return m_host->Form();
}

void LumbraN::Initialise()
{
    Ui_TarnwickClass &ui = Form();
    // Saved before any code restyles the tweak widget, so the form's own style sheet remains
    // available.
    curveTweakBaseStyle = ui.curveTweakWidget->styleSheet();
    ui.tweakButtonsStackedWidget->setCurrentIndex(0);
    ui.dimmerStackedWidget->setCurrentIndex(0);
    // The form makes the blink check box after the slider's panel, and the
    // box reaches over the slider's left end: on top, the box would take
    // the mouse from the handle's lowest positions.
    ui.blinkSliderWidget->raise();

    ui.lingerelComboBox->addItems(DimmerControlMath::SmoothingNames());

    QLabel *const terminals[OutputCount] = {ui.terminalA_Label, ui.terminalB_Label, ui.terminalC_Label,
                                            ui.terminalD_Label, ui.terminalE_Label, ui.terminalF_Label};
    QLabel *const outputs[OutputCount] = {ui.outputA_Label, ui.outputB_Label, ui.outputC_Label,
                                          ui.outputD_Label, ui.outputE_Label, ui.outputF_Label};
    // Filled with one empty text per output so indices 0-5 exist. Clearing first keeps the list at
    // six entries.
    terminalTexts.clear();
    for (int i = 0; i < OutputCount; ++i) {
        terminalLabels[i] = terminals[i];
        outputLabels[i] = outputs[i];
        terminalTexts.append(QString());
    }
    for (int i = 0; i < ChannelMapRows; ++i) {
        // Looked up by object name (chanAssignLabel0 to chanAssignLabel13). findChild gives null
        // for a name the form lacks, so entries may be null.
        chanAssignLabels[i] =
            ui.chanAssignmentListWidget->findChild<QLabel *>(QStringLiteral("chanAssignLabel%1").arg(i));
        paramAssignLabels[i] =
            ui.chanAssignmentListWidget->findChild<QLabel *>(QStringLiteral("paramAssignLabel%1").arg(i));
    }

    // Created here rather than in the constructor, which is why StopScrollTimer checks for null.
    scrollTimer = new QTimer(this);
    scrollTimer->setObjectName(QStringLiteral("dimmerScrollTimer"));
    connect(scrollTimer, &QTimer::timeout, this, &LumbraN::OnScrollTimer);
    marqueeUp = true;
    pauseCount = MarqueePause;

    CollectColourItems();
    CollectRows();
    CollectServos();
    // Must be set before Build, because the catalogue is built from these maps.
    servoMaps = DimmerServoMaps::Defaults();
    catalogue = DimmerCatalogue::Build(m_host->JoinMarkerText(), servoMaps);

    ui.pwmFreqComboBox->setAttribute(Qt::WA_Hover);
    // Hover events are enabled so eventFilter sees them. eventFilter returns false, so every event
    // still reaches the combo.
    ui.pwmFreqComboBox->installEventFilter(this);
    ConnectSignals();
    ConnectControls();
}

void LumbraN::CollectColourItems()
{
    Ui_TarnwickClass &ui = Form();
    using DimmerRegister::TintsyncLevels4;
    using DimmerRegister::TintsyncLevels6;
    const auto item = [](QSpinBox *spin, QAbstractSlider *slider, quint8 address, QPushButton *button, int n) {
        ColourFaderItem made;
        made.spinBox = spin;
        made.slider = slider;
        made.address = address;
        made.button = button;
        // Names are 1-based: n = 0 gives "Color 1".
        made.name = QStringLiteral("Color %1").arg(n + 1);
        made.colourIndex = n;
        return made;
    };
    // The two- and four-channel layouts share their first two faders and registers
    // TintsyncLevels4[0] and [1], so both arrays get the same widgets.
    for (ColourFaderItem *items : {twoChannelItems, fourChannelItems}) {
        items[0] = item(ui.dim24_1_SpinBox, ui.dim24_1_Slider, TintsyncLevels4[0], ui.dim24_1_Button, 0);
        items[1] = item(ui.dim24_2_SpinBox, ui.dim24_2_Slider, TintsyncLevels4[1], ui.dim24_2_Button, 1);
    }
    fourChannelItems[2] = item(ui.dim4_3_SpinBox, ui.dim4_3_Slider, TintsyncLevels4[2], ui.dim4_3_Button, 2);
    fourChannelItems[3] = item(ui.dim4_4_SpinBox, ui.dim4_4_Slider, TintsyncLevels4[3], ui.dim4_4_Button, 3);
    QSpinBox *const spins[6] = {ui.dim6_1_SpinBox, ui.dim6_2_SpinBox, ui.dim6_3_SpinBox,
                                ui.dim6_4_SpinBox, ui.dim6_5_SpinBox, ui.dim6_6_SpinBox};
    QAbstractSlider *const sliders[6] = {ui.dim6_1_Slider, ui.dim6_2_Slider, ui.dim6_3_Slider,
                                         ui.dim6_4_Slider, ui.dim6_5_Slider, ui.dim6_6_Slider};
    QPushButton *const buttons[6] = {ui.dim6_1_Button, ui.dim6_2_Button, ui.dim6_3_Button,
                                     ui.dim6_4_Button, ui.dim6_5_Button, ui.dim6_6_Button};
    // The six-channel layout has its own widgets and the TintsyncLevels6 registers.
    for (int i = 0; i < 6; ++i)
        sixChannelItems[i] = item(spins[i], sliders[i], TintsyncLevels6[i], buttons[i], i);
}

void LumbraN::CollectRows()
{
    Ui_TarnwickClass &ui = Form();
    QWidget *const widgets[RowCount] = {ui.subDev0Widget, ui.subDev1Widget, ui.subDev2Widget, ui.subDev3Widget};
    QLabel *const labels[RowCount] = {ui.subDev0Label, ui.subDev1Label, ui.subDev2Label, ui.subDev3Label};
    QSpinBox *const spins[RowCount] = {ui.subDev0SpinBox, ui.subDev1SpinBox, ui.subDev2SpinBox, ui.subDev3SpinBox};
    QComboBox *const combos[RowCount] = {ui.subDev0ComboBox, ui.subDev1ComboBox, ui.subDev2ComboBox,
                                         ui.subDev3ComboBox};
    QPushButton *const islButtons[RowCount] = {ui.subDev0IslButton, ui.subDev1IslButton, ui.subDev2IslButton,
                                               ui.subDev3IslButton};
    QPushButton *const servoButtons[RowCount] = {ui.subDev0ServoButton, ui.subDev1ServoButton,
                                                 ui.subDev2ServoButton, ui.subDev3ServoButton};
    // Resized before data() is taken, and nothing resizes the vector while the pointer is in use.
    settings.rows.resize(RowCount);
    SubDeviceRow *rows = settings.rows.data();
    for (int i = 0; i < RowCount; ++i) {
        SubDeviceRow &row = rows[i];
        row.widget = widgets[i];
        row.label = labels[i];
        // Rows 0-1 form the A/B pair and rows 2-3 the C/D pair.
        row.pairText = i < 2 ? QStringLiteral("(A/B)") : QStringLiteral("(C/D)");
        row.startSpin = spins[i];
        // Start and curve registers step by RowStride per row, so row 2's start is StartA + 2 *
        // RowStride. PWM, smoothing and tweak registers step by 1 per row instead.
        row.startAddress = quint8(DimmerRegister::StartA + DimmerRegister::RowStride * i);
        row.curveCombo = combos[i];
        row.curveAddress = quint8(DimmerRegister::CurveA + DimmerRegister::RowStride * i);
        row.pwm = {0, quint8(DimmerRegister::PwmA + i), 1};
        row.smoothing = {0, quint8(DimmerRegister::SmoothingA + i), 1};
        row.tweak = {islButtons[i], 0, quint8(DimmerRegister::TweakA + i)};
        row.servoButton = servoButtons[i];
    }
    // The device-wide items, used when no row is selected. Their tweak has no button.
    settings.pwm = {0, DimmerRegister::Pwm, 1};
    settings.smoothing = {0, DimmerRegister::Smoothing, 1};
    settings.tweak = {nullptr, 0, DimmerRegister::Tweak};
}

void LumbraN::CollectServos()
{
    // Which models offer each servo: (two, four, six channels).
    static const bool offered[ServoCount][3] = {{true, true, false}, {true, true, false}, {false, true, false},
                                                {false, true, true},  {false, false, true}, {false, false, true}};
    for (int i = 0; i < ServoCount; ++i) {
        ServoRecord &servo = servos[i];
        servo.positionAddress = quint8(DimmerRegister::ServoPosition1 + i);
        servo.rangeAddress = quint8(DimmerRegister::ServoRange1 + i);
        // Both values start at 128 until a device is read.
        servo.position = 128;
        servo.range = 128;
        servo.onTwoChannel = offered[i][0];
        servo.onFourChannel = offered[i][1];
        servo.onSixChannel = offered[i][2];
    }
    Ui_TarnwickClass &ui = Form();
    // Six servos share three rows of widgets. Each spin box's x position is recorded at start-up.
    servoRows[0] = {ui.servo1Label, ui.servoRange1Label, ui.servo1SpinBox, ui.servoRange1SpinBox,
                    ui.servo1SpinBox->x()};
    servoRows[1] = {ui.servo2Label, ui.servoRange2Label, ui.servo2SpinBox, ui.servoRange2SpinBox,
                    ui.servo2SpinBox->x()};
    servoRows[2] = {ui.servo3Label, ui.servoRange3Label, ui.servo3SpinBox, ui.servoRange3SpinBox,
                    ui.servo3SpinBox->x()};
}

void LumbraN::ConnectSignals()
{
    Ui_TarnwickClass &ui = Form();
    // activated fires only on a user choice, so setting the index from code while loading does not
    // trigger a personality write.
    connect(ui.personalityComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &LumbraN::OnPersonalityAssigned);
    connect(ui.OnPowerUpButton, &QPushButton::clicked, this, &LumbraN::OnPowerUpClicked);
    connect(ui.BrightkeyButton, &QPushButton::clicked, this, &LumbraN::OnBrightkeyClicked);
    connect(ui.TintsyncButton, &QPushButton::clicked, this, &LumbraN::OnTintsyncClicked);
    connect(ui.ISL_Button, &QPushButton::clicked, this, &LumbraN::OnISLClicked);
    connect(ui.NonDimButton, &QPushButton::clicked, this, &LumbraN::OnNonDimClicked);
    connect(ui.ServoButton, &QPushButton::clicked, this, &LumbraN::OnServoClicked);
}

// firstBuilds is ascending, so the count of entries at or below build is the class. 3999 gives 0,
// 4117 gives 9, 4118 gives 10, and anything from 4131 gives 11.
int LumbraN::FirmwareClass(quint16 build)
{
    // The first build of classes 1-11.
    static const quint16 firstBuilds[] = {4000, 4015, 4020, 4029, 4031, 4050, 4071, 4100, 4116, 4118, 4131};
    int firmwareClass = 0;
    for (quint16 first : firstBuilds) {
        if (build < first)
            break;
        ++firmwareClass;
    }
    return firmwareClass;
}

bool LumbraN::FirmwareHasAcWave(const LumbraNSettings &values)
{
    // True from version 4.118, as DimmerFirmware::HasVersion decides for minor 118.
    return DimmerFirmware::HasVersion(values.version, 118);
}

void LumbraN::StopScrollTimer()
{
    if (scrollTimer)
        scrollTimer->stop();
}

bool LumbraN::eventFilter(QObject *, QEvent *)
{
    // Never consumes an event.
    return false;
}
