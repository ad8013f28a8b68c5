// Showing the stored values of the shown dimmer in the controls that the
// sub-devices share (PWM frequency, smoothing, curve tweak, servos), the
// power-up blink and the Tintsync outputs.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercolourstyles.h"
#include "dimmercombofiller.h"
#include "dimmerfirmware.h"
#include "lumbran.h"
#include "tarnwickform.h"

bool LumbraN::HasVersion(int minor) const
{
    // Delegates the comparison of the stored firmware version to DimmerFirmware.
    return DimmerFirmware::HasVersion(settings.version, minor);
}

DimmerPwmItem &LumbraN::CurrentPwm()
{
    // A pwmRow of -1, or any index outside the rows, selects the device-wide item.
    // CurrentSmoothing and CurrentTweak fall back the same way.
    return pwmRow >= 0 && pwmRow < RowCount ? settings.rows[pwmRow].pwm : settings.pwm;
}

DimmerSmoothingItem &LumbraN::CurrentSmoothing()
{
    return pwmRow >= 0 && pwmRow < RowCount ? settings.rows[pwmRow].smoothing : settings.smoothing;
}

DimmerTweakItem &LumbraN::CurrentTweak()
{
    return tweakRow >= 0 && tweakRow < RowCount ? settings.rows[tweakRow].tweak : settings.tweak;
}

// The device-wide tweak is checked first, so if a row shares its address the device-wide item
// wins. An address matching nothing returns nullptr.
DimmerTweakItem *LumbraN::TweakAt(quint8 address)
{
    if (address == settings.tweak.address)
        return &settings.tweak;
    for (SubDeviceRow &row : settings.rows) {
        if (address == row.tweak.address)
            return &row.tweak;
    }
    return nullptr;
}

void LumbraN::FillPwmFrequencyCombo(int row)
{
    // The filler's list of codes is kept in offeredPwmCodes alongside the combo it just filled.
    offeredPwmCodes =
        DimmerComboFiller::FillPwmFrequencyCombo(Form().pwmFreqComboBox, settings.level, personality.subDevices, row);
}

QVector<quint8> LumbraN::OfferedPwmCodes(int row) const
{
    // Recomputed from the catalogue rather than taken from offeredPwmCodes. This lets
    // PwmPositionOf map a row's code while the combo shows a different row.
    return DimmerCatalogue::OfferedPwmCodes(DimmerCatalogue::PwmFrequencyNames(settings.level), personality.subDevices,
                                            row);
}

int LumbraN::PwmPositionOf(int row, int code) const
{
    return DimmerCatalogue::PwmComboPosition(OfferedPwmCodes(row), code);
}

void LumbraN::SelectPwmAndSmoothing(int row)
{
    Ui_TarnwickClass &ui = Form();
    // Older firmware has one PWM and one smoothing setting for the device.
    pwmRow = HasVersion(118) && row >= 0 && row < RowCount ? row : -1;
    FillPwmFrequencyCombo(pwmRow);
    const DimmerPwmItem &pwm = CurrentPwm();
    const DimmerSmoothingItem &smoothing = CurrentSmoothing();
    // A position past the combo's items shows no selection. The smoothing code below is used
    // directly as a combo index with the same guard.
    ui.pwmFreqComboBox->setCurrentIndex(pwm.position < ui.pwmFreqComboBox->count() ? pwm.position : -1);
    ui.pwmFreqComboBox->setEnabled(pwm.enabled);
    ui.lingerelComboBox->setCurrentIndex(smoothing.code < ui.lingerelComboBox->count() ? smoothing.code : -1);
    ui.lingerelComboBox->setEnabled(smoothing.enabled);
}

void LumbraN::MakeTweakCurrent(int row)
{
    Ui_TarnwickClass &ui = Form();
    // Before version 4.100 one tweak serves the whole device.
    tweakRow = HasVersion(100) && row >= 0 && row < RowCount ? row : -1;
    const DimmerTweakItem &tweak = CurrentTweak();
    if (tweak.button)
        tweak.button->setChecked(true);
    // The blocker stops the slider from emitting its signals while it takes the stored value.
    // ShowArc then draws the arc explicitly.
    const QSignalBlocker blocker(ui.tweakHorizontalSlider);
    ui.tweakHorizontalSlider->setValue(tweak.value);
    ShowArc(tweak.value);
}

void LumbraN::SelectServoRow(int row)
{
    Ui_TarnwickClass &ui = Form();
    // Unlike PWM and tweak, an invalid row falls back to row 0, not to a device-wide item.
    servoRow = row >= 0 && row < RowCount ? row : 0;
    currentServoMap = settings.rows[servoRow].servoMap;
    const bool ranges = settings.level >= 20;
    for (int i = 0; i < ServoRows; ++i) {
        ServoRow &servoControls = servoRows[i];
        const bool shown = i < currentServoMap.size();
        servoControls.spinBox->setVisible(shown);
        servoControls.rangeSpinBox->setVisible(shown && ranges);
        servoControls.rangeLabel->setVisible(shown && ranges);
        if (!shown) {
            servoControls.label->setVisible(false);
            continue;
        }
        const ServoMapEntry &entry = currentServoMap.at(i);
        // An entry with the default name hides its label and moves the spin box to the label's x.
        // A named entry puts the spin box back at spinBoxX.
        if (entry.name == ServoMapEntry::DefaultName()) {
            servoControls.label->setVisible(false);
            servoControls.spinBox->move(servoControls.label->x(), servoControls.spinBox->y());
        } else {
            servoControls.label->setText(entry.name);
            servoControls.label->setVisible(true);
            servoControls.spinBox->move(servoControls.spinBoxX, servoControls.spinBox->y());
        }
    }
    ui.servoMotorPosLabel->setVisible(!currentServoMap.isEmpty());
    ui.servoRangeOfMotionLabel->setVisible(!currentServoMap.isEmpty() && ranges);
    ShowServoValues();
}

void LumbraN::ShowServoValues()
{
    for (int i = 0; i < ServoRows && i < currentServoMap.size(); ++i) {
        const int record = currentServoMap.at(i).record;
        // Map entries that point outside servos are skipped, leaving those spin boxes at their
        // earlier values.
        if (record < 0 || record >= ServoCount)
            continue;
        servoRows[i].spinBox->setValue(servos[record].position);
        servoRows[i].rangeSpinBox->setValue(servos[record].range);
    }
}

void LumbraN::ShowBlinkWidgets()
{
    Ui_TarnwickClass &ui = Form();
    // A duration of 0 means blink is off, and the slider then keeps its previous position.
    // OnBlinkDurationChanged is called with the slider's value either way.
    const bool on = settings.blinkDuration != 0;
    ui.blinkCheckBox->setChecked(on);
    if (on)
        ui.blinkDurationSlider->setValue(settings.blinkDuration);
    ui.blinkSliderWidget->setEnabled(on);
    ui.brightnessLevelWidget->setEnabled(on);
    OnBlinkDurationChanged(ui.blinkDurationSlider->value());
}

void LumbraN::ApplyColourStyle(ColourFaderItem &item)
{
    item.button->setText(DimmerColourStyles::ButtonText(item.colour, item.name));
    item.slider->setStyleSheet(DimmerColourStyles::Of(item.colour).sheet);
}

void LumbraN::ShowColourLevel(ColourFaderItem &item)
{
    item.spinBox->setValue(item.value);
    // The slider takes the spin box's value, so it receives the value after the spin box has
    // clamped it.
    item.slider->setValue(item.spinBox->value());
}
