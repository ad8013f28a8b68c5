// The dimmer page's shared controls and their writes: power-up blink and
// its level, PWM frequency and smoothing, curve tweak with its arc, non-dim
// threshold and hysteresis, servo positions and ranges, and the top curve.
// Interactive writes (combo boxes, edited boxes) show the wait cursor and
// the error box; quiet ones (sliders, servo boxes) do not. A value equal to
// the stored one, or a box the user did not edit, writes nothing; a failed
// write puts the control back to the stored value.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "arcpaintwidget.h"
#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercontrolmath.h"
#include "dimmerregisters.h"
#include "editedboxes.h"
#include "lumbran.h"
#include "tarnwickform.h"

void LumbraN::ConnectControls()
{
    Ui_TarnwickClass &ui = Form();
    edited = new EditedBoxes(&loading, this);
    arcWidget = new ArcPaintWidget(m_host->Styles(), ui.tweakArcLabel->window());
    arcWidget->setObjectName(QStringLiteral("arcPaintWidget"));
    arcWidget->hide();
    arcWidget->SetLabel(ui.tweakArcLabel);

    const auto activated = QOverload<int>::of(&QComboBox::activated);
    const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(qApp, &QApplication::focusChanged, this, &LumbraN::FocusChanged);

    using RowSlot = void (LumbraN::*)();
    using RowValueSlot = void (LumbraN::*)(int);
    const RowSlot startSlots[RowCount] = {&LumbraN::OnSubDev0EditingFinished, &LumbraN::OnSubDev1EditingFinished,
                                          &LumbraN::OnSubDev2EditingFinished, &LumbraN::OnSubDev3EditingFinished};
    const RowValueSlot valueSlots[RowCount] = {&LumbraN::OnSubDev0ValueChanged, &LumbraN::OnSubDev1ValueChanged,
                                               &LumbraN::OnSubDev2ValueChanged, &LumbraN::OnSubDev3ValueChanged};
    const RowValueSlot curveSlots[RowCount] = {&LumbraN::OnSubDev0CurveAssigned, &LumbraN::OnSubDev1CurveAssigned,
                                               &LumbraN::OnSubDev2CurveAssigned, &LumbraN::OnSubDev3CurveAssigned};
    const RowSlot islSlots[RowCount] = {&LumbraN::OnSubDev0IslClicked, &LumbraN::OnSubDev1IslClicked,
                                        &LumbraN::OnSubDev2IslClicked, &LumbraN::OnSubDev3IslClicked};
    const RowSlot servoSlots[RowCount] = {&LumbraN::OnSubDev0ServoClicked, &LumbraN::OnSubDev1ServoClicked,
                                          &LumbraN::OnSubDev2ServoClicked, &LumbraN::OnSubDev3ServoClicked};
    for (int i = 0; i < RowCount; ++i) {
        const SubDeviceRow &row = settings.rows.at(i);
        edited->Watch(row.startSpin);
        connect(row.startSpin, &QSpinBox::editingFinished, this, startSlots[i]);
        connect(row.startSpin, spinChanged, this, valueSlots[i]);
        connect(row.curveCombo, activated, this, curveSlots[i]);
        connect(row.tweak.button, &QPushButton::clicked, this, islSlots[i]);
        connect(row.servoButton, &QPushButton::clicked, this, servoSlots[i]);
    }
    connect(ui.dimTopCurveComboBox, activated, this, &LumbraN::OnTopCurveAssigned);

    edited->Watch(ui.nonDimThresholdSpinBox);
    edited->Watch(ui.nonDimHystSpinBox);
    connect(ui.nonDimThresholdSpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnNonDimThreshEditingFinished);
    connect(ui.nonDimHystSpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnNonDimHystEditingFinished);
    connect(ui.pwmFreqComboBox, activated, this, &LumbraN::OnFreqAssigned);
    connect(ui.lingerelComboBox, activated, this, &LumbraN::OnSmoothingAssigned);

    connect(ui.blinkDurationSlider, &QSlider::valueChanged, this, &LumbraN::OnBlinkDurationChanged);
    connect(ui.blinkDurationSlider, &QSlider::sliderReleased, this, &LumbraN::WriteBlinkDuration);
    connect(ui.blinkCheckBox, &QCheckBox::toggled, this, &LumbraN::OnBlinkStateChanged);
    edited->Watch(ui.blinkBrightnessSpinBox);
    connect(ui.blinkBrightnessSlider, &QSlider::valueChanged, this, &LumbraN::OnBlinkLevel_Slider);
    connect(ui.blinkBrightnessSpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnBlinkLevel_Spinner);

    connect(ui.tweakHorizontalSlider, &QSlider::valueChanged, this, &LumbraN::OnTweakChanged);
    connect(ui.tweakHorizontalSlider, &QSlider::sliderMoved, this, &LumbraN::OnTweakSliderMoving);
    connect(ui.tweakHorizontalSlider, &QSlider::sliderPressed, this, &LumbraN::OnTweakSliderPressed);

    const RowSlot positionSlots[ServoRows] = {&LumbraN::OnServo1EditingFinished, &LumbraN::OnServo2EditingFinished,
                                              &LumbraN::OnServo3EditingFinished};
    const RowSlot rangeSlots[ServoRows] = {&LumbraN::OnServoRange1EditingFinished,
                                           &LumbraN::OnServoRange2EditingFinished,
                                           &LumbraN::OnServoRange3EditingFinished};
    for (int i = 0; i < ServoRows; ++i) {
        edited->Watch(servoRows[i].spinBox);
        edited->Watch(servoRows[i].rangeSpinBox);
        connect(servoRows[i].spinBox, &QSpinBox::editingFinished, this, positionSlots[i]);
        connect(servoRows[i].rangeSpinBox, &QSpinBox::editingFinished, this, rangeSlots[i]);
    }
    ConnectTintsync();
}

bool LumbraN::WriteByte(quint8 address, quint8 value, bool interactive, int *held)
{
    return m_host->WriteParamByte(settings.unitNumber, OctetValue{address, value}, settings.unitNumber, interactive,
                                  held);
}

// Power-up blink.

void LumbraN::OnBlinkDurationChanged(int value)
{
    Ui_TarnwickClass &ui = Form();
    ui.blinkDurationLabel->setText(DimmerControlMath::BlinkDurationText(value));
    ui.blinkDurationLabel->move(DimmerControlMath::BlinkLabelX(ui.blinkDurationSlider->x(), value),
                                ui.blinkDurationLabel->y());
    // The wheel turns the slider without giving it the focus, and keys step
    // it while it has the focus: either is written at once. A drag is
    // written when it ends.
    if (!ui.blinkDurationSlider->isSliderDown())
        WriteBlinkDuration();
}

// Quiet write of what the slider shows. The value is stored first: steps
// taken while the write waits for the device are queued behind it and
// compare with the value asked for last.
void LumbraN::WriteBlinkDuration()
{
    Ui_TarnwickClass &ui = Form();
    if (loading || !ui.blinkCheckBox->isChecked())
        return;
    const int value = ui.blinkDurationSlider->value();
    if (value == settings.blinkDuration)
        return;
    const quint8 before = settings.blinkDuration;
    settings.blinkDuration = quint8(value);
    if (WriteByte(DimmerRegister::BlinkDuration, quint8(value), false))
        return;
    // A step queued meanwhile has stored (or read back) its own value.
    if (settings.blinkDuration != value)
        return;
    settings.blinkDuration = before;
    const QSignalBlocker blocker(ui.blinkCheckBox);
    ShowBlinkWidgets();
}

void LumbraN::OnBlinkStateChanged(bool on)
{
    if (loading || on == (settings.blinkDuration != 0))
        return;
    Ui_TarnwickClass &ui = Form();
    const quint8 value = on ? quint8(ui.blinkDurationSlider->value()) : 0;
    if (WriteByte(DimmerRegister::BlinkDuration, value, false)) {
        settings.blinkDuration = value;
        ui.blinkSliderWidget->setEnabled(on);
        ui.brightnessLevelWidget->setEnabled(on);
        return;
    }
    const QSignalBlocker blocker(ui.blinkCheckBox);
    ShowBlinkWidgets();
}

void LumbraN::OnBlinkLevel_Slider()
{
    Ui_TarnwickClass &ui = Form();
    const int value = ui.blinkBrightnessSlider->value();
    if (loading || value == blinkLevel)
        return;
    // Stored first, as a colour level is: writes asked for by the drag while
    // this one waits are queued behind it and compare with the latest value.
    const quint8 before = blinkLevel;
    blinkLevel = quint8(value);
    if (WriteByte(DimmerRegister::BlinkLevel, quint8(value), false)) {
        edited->SetQuietly(ui.blinkBrightnessSpinBox, blinkLevel);
        return;
    }
    blinkLevel = before;
    const QSignalBlocker blocker(ui.blinkBrightnessSlider);
    ui.blinkBrightnessSlider->setValue(blinkLevel);
}

void LumbraN::OnBlinkLevel_Spinner()
{
    Ui_TarnwickClass &ui = Form();
    if (loading || !edited->Take(ui.blinkBrightnessSpinBox))
        return;
    const int value = ui.blinkBrightnessSpinBox->value();
    if (value == blinkLevel)
        return;
    if (WriteByte(DimmerRegister::BlinkLevel, quint8(value), false)) {
        blinkLevel = quint8(value);
        const QSignalBlocker blocker(ui.blinkBrightnessSlider);
        ui.blinkBrightnessSlider->setValue(value);
        return;
    }
    edited->SetQuietly(ui.blinkBrightnessSpinBox, blinkLevel);
}

// PWM frequency and smoothing of the current item (a sub-device's from
// version 4.118, else the device's). A code the device holds but the list
// does not offer selects no entry and is only replaced by a code the user
// picks.

void LumbraN::OnFreqAssigned(int position)
{
    DimmerPwmItem &item = CurrentPwm();
    const int code = DimmerCatalogue::PwmCodeAtPosition(offeredPwmCodes, position);
    if (loading || code < 0 || position == item.position)
        return;
    if (WriteByte(item.address, quint8(code), true)) {
        item.position = position;
        return;
    }
    QComboBox *combo = Form().pwmFreqComboBox;
    combo->setCurrentIndex(item.position < combo->count() ? item.position : -1);
}

void LumbraN::OnSmoothingAssigned(int index)
{
    DimmerSmoothingItem &item = CurrentSmoothing();
    if (loading || DimmerControlMath::SmoothingPosition(index) < 0 || index == item.code)
        return;
    int held = item.code;
    if (WriteByte(item.address, quint8(index), true, &held)) {
        item.code = quint8(index);
        return;
    }
    // Neither value can be shown: the device is read again.
    if (held < 0) {
        m_host->ResetSelectedDevice();
        return;
    }
    item.code = quint8(held);
    Form().lingerelComboBox->setCurrentIndex(DimmerControlMath::SmoothingPosition(item.code));
}

// Curve tweak. The form turns tracking off, so a drag writes once, when it
// ends; while it moves only the arc follows. Key and wheel steps each write.

void LumbraN::ShowArc(int value)
{
    if (arcWidget)
        arcWidget->SetTweak(value);
}

void LumbraN::OnTweakChanged(int value)
{
    DimmerTweakItem &item = CurrentTweak();
    if (loading || value == item.value)
        return;
    // Stored first, as a colour level is: a step taken while this write
    // waits is queued behind it and must be compared with the latest value.
    const quint8 before = item.value;
    item.value = quint8(value);
    if (WriteByte(item.address, quint8(value), false)) {
        ShowArc(value);
        return;
    }
    item.value = before;
    QSlider *slider = Form().tweakHorizontalSlider;
    const QSignalBlocker blocker(slider);
    slider->setValue(item.value);
    ShowArc(item.value);
}

void LumbraN::OnTweakSliderMoving(int value)
{
    ShowArc(value);
}

void LumbraN::OnTweakSliderPressed()
{
}

// Non-dim.

void LumbraN::OnNonDimThreshEditingFinished()
{
    QSpinBox *box = Form().nonDimThresholdSpinBox;
    if (loading || !edited->Take(box) || box->value() == settings.nonDimThreshold)
        return;
    if (WriteByte(DimmerRegister::NonDimThreshold, quint8(box->value()), true))
        settings.nonDimThreshold = quint8(box->value());
    else
        edited->SetQuietly(box, settings.nonDimThreshold);
}

void LumbraN::OnNonDimHystEditingFinished()
{
    QSpinBox *box = Form().nonDimHystSpinBox;
    if (loading || !edited->Take(box) || box->value() == settings.nonDimHysteresis)
        return;
    if (WriteByte(DimmerRegister::NonDimHysteresis, quint8(box->value()), true))
        settings.nonDimHysteresis = quint8(box->value());
    else
        edited->SetQuietly(box, settings.nonDimHysteresis);
}

// Servos: each shown row edits the servo record its map names.

void LumbraN::OnServo1EditingFinished() { OnServoEditingFinished(0, false); }
void LumbraN::OnServo2EditingFinished() { OnServoEditingFinished(1, false); }
void LumbraN::OnServo3EditingFinished() { OnServoEditingFinished(2, false); }
void LumbraN::OnServoRange1EditingFinished() { OnServoEditingFinished(0, true); }
void LumbraN::OnServoRange2EditingFinished() { OnServoEditingFinished(1, true); }
void LumbraN::OnServoRange3EditingFinished() { OnServoEditingFinished(2, true); }

void LumbraN::OnServoEditingFinished(int row, bool range)
{
    QSpinBox *box = range ? servoRows[row].rangeSpinBox : servoRows[row].spinBox;
    if (loading || !edited->Take(box) || row >= currentServoMap.size())
        return;
    const int record = currentServoMap.at(row).record;
    if (record < 0 || record >= ServoCount)
        return;
    ServoRecord &servo = servos[record];
    quint8 &stored = range ? servo.range : servo.position;
    if (box->value() == stored)
        return;
    if (WriteByte(range ? servo.rangeAddress : servo.positionAddress, quint8(box->value()), false))
        stored = quint8(box->value());
    else
        edited->SetQuietly(box, stored);
}

// Top curve: the combo lists every curve of the class.

void LumbraN::OnTopCurveAssigned(int index)
{
    const SubDeviceDescriptor top = DimmerCatalogue::TopCurveDescriptor(curveNames);
    const int code = DimmerCatalogue::CurveCodeAtPosition(curveNames, top, index);
    if (loading || code < 0 || code == topCurve)
        return;
    if (WriteByte(DimmerRegister::TopCurve, quint8(code), true)) {
        topCurve = quint8(code);
        return;
    }
    Form().dimTopCurveComboBox->setCurrentIndex(DimmerCatalogue::CurveComboPosition(curveNames, top, topCurve));
}
