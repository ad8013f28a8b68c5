// The dimmer page's sub-device rows: start addresses and curves with their
// writes, the second output of an AC wave or DC motor pair, the ISL and
// servo buttons, and the focus that picks which row the shared controls
// (tweak, PWM frequency, smoothing, servos) edit.

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercontrolmath.h"
#include "editedboxes.h"
#include "lumbran.h"
#include "tarnwickform.h"

void LumbraN::OnSubDev0EditingFinished() { CommitSubDevStart(0); }
void LumbraN::OnSubDev1EditingFinished() { CommitSubDevStart(1); }
void LumbraN::OnSubDev2EditingFinished() { CommitSubDevStart(2); }
void LumbraN::OnSubDev3EditingFinished() { CommitSubDevStart(3); }
void LumbraN::OnSubDev0CurveAssigned(int position) { AssignSubDevCurve(0, position); }
void LumbraN::OnSubDev1CurveAssigned(int position) { AssignSubDevCurve(1, position); }
void LumbraN::OnSubDev2CurveAssigned(int position) { AssignSubDevCurve(2, position); }
void LumbraN::OnSubDev3CurveAssigned(int position) { AssignSubDevCurve(3, position); }
void LumbraN::OnSubDev0IslClicked() { SelectRowControls(0); }
void LumbraN::OnSubDev1IslClicked() { SelectRowControls(1); }
void LumbraN::OnSubDev2IslClicked() { SelectRowControls(2); }
void LumbraN::OnSubDev3IslClicked() { SelectRowControls(3); }
void LumbraN::OnSubDev0ServoClicked() { SelectServoRow(0); }
void LumbraN::OnSubDev1ServoClicked() { SelectServoRow(1); }
void LumbraN::OnSubDev2ServoClicked() { SelectServoRow(2); }
void LumbraN::OnSubDev3ServoClicked() { SelectServoRow(3); }
void LumbraN::OnSubDev0ValueChanged(int value) { OnSubDevValueChanged(0, value); }
void LumbraN::OnSubDev1ValueChanged(int value) { OnSubDevValueChanged(1, value); }
void LumbraN::OnSubDev2ValueChanged(int value) { OnSubDevValueChanged(2, value); }
void LumbraN::OnSubDev3ValueChanged(int value) { OnSubDevValueChanged(3, value); }

// The box shows start + 1. Only a value the user typed or stepped is
// written: the partner of an AC wave pair follows its first output on the
// screen but is not the user's edit.
void LumbraN::CommitSubDevStart(int row)
{
    SubDeviceRow &r = settings.rows[row];
    if (loading || !edited->Take(r.startSpin))
        return;
    const int start = r.startSpin->value() - 1;
    if (start == r.start)
        return;
    // After a failure the box shows what the device holds.
    if (!m_host->WriteParamWord(r.startAddress, quint16(start), settings.unitNumber, true, &r.start))
        edited->SetQuietly(r.startSpin, r.start + 1);
}

// While the second output of an AC wave pair has no box of its own, its
// shown address follows the first's.
void LumbraN::OnSubDevValueChanged(int row, int value)
{
    if (loading)
        return;
    if ((row == 0 || row == 2) && DimmerCatalogue::IsAcWaveCurve(RowCurveText(row))) {
        QSpinBox *partner = settings.rows[row + 1].startSpin;
        if (partner->isHidden())
            edited->SetQuietly(partner, DimmerControlMath::AcWavePartnerStart(value));
    }
    UpdateChannelMap();
}

void LumbraN::AssignSubDevCurve(int row, int position)
{
    SubDeviceRow &r = settings.rows[row];
    const SubDeviceDescriptor *descriptor = DescriptorOfRow(row);
    if (loading || !descriptor)
        return;
    const int code = DimmerCatalogue::CurveCodeAtPosition(curveNames, *descriptor, position);
    const QString oldName = DimmerCatalogue::CurveName(curveNames, r.curveCode);
    const bool oldWasPairCurve = DimmerCatalogue::IsAcWaveCurve(oldName) || DimmerCatalogue::IsDcMotorCurve(oldName);
    bool assigned = false;
    if (code >= 0 && position != r.curve) {
        quint16 held = quint16(r.curveCode);
        if (m_host->WriteParamWord(r.curveAddress, quint16(code), settings.unitNumber, true, &held)) {
            r.curve = position;
            r.curveCode = code;
            assigned = true;
            AfterCurveAssigned(row);
        } else if (held != quint16(r.curveCode)) {
            // Half the word reached the device, which now holds a code of
            // neither curve, with controls of its own: the device is read
            // again so that every row shows what it holds.
            m_host->ResetSelectedDevice();
            return;
        } else {
            r.curveCombo->setCurrentIndex(r.curve < r.curveCombo->count() ? r.curve : -1);
        }
    }
    ShowFeaturePageForCurve(r.curveCombo);
    if (assigned && (row == 0 || row == 2) && FormsAcWavePair(row)) {
        UpdateAcWavePartner(row, oldWasPairCurve);
        edited->Clear(settings.rows[row + 1].startSpin);
        UpdateTerminalsAndMarquee();
    }
}

// The row's shared controls after a new curve: an AC wave curve (4.118)
// lets the device choose PWM frequency and smoothing, which are read back
// and locked; ISL-like curves select the row's tweak, servo curves its
// servos.
void LumbraN::AfterCurveAssigned(int row)
{
    SubDeviceRow &r = settings.rows[row];
    const QString name = DimmerCatalogue::CurveName(curveNames, r.curveCode);
    quint8 enabled = 1;
    if (HasVersion(100)) {
        if (DimmerCatalogue::IsIslCurve(name)) {
            if (HasVersion(118) && DimmerCatalogue::IsAcWaveCurve(name)) {
                m_host->ShowMessageBox(QStringLiteral("When selecting AC Wave, the PWM Frequency and Lingerel values "
                                                      "for this dimmer may be modified on the device."),
                                       QMessageBox::Information, QMessageBox::Ok);
                quint8 pwm = 0;
                if (ReadByte(r.pwm.address, &pwm))
                    r.pwm.position = PwmPositionOf(row, pwm);
                quint8 smoothing = 0;
                if (ReadByte(r.smoothing.address, &smoothing))
                    r.smoothing.code = smoothing;
                enabled = 0;
            }
            MakeTweakCurrent(row);
        } else if (DimmerCatalogue::IsServoCurve(name)) {
            r.servoButton->setChecked(true);
            SelectServoRow(row);
        }
    }
    r.pwm.enabled = enabled;
    r.smoothing.enabled = enabled;
    SelectPwmAndSmoothing(row);
    UpdateTerminalsAndMarquee();
}

void LumbraN::SelectRowControls(int row)
{
    MakeTweakCurrent(row);
    SelectPwmAndSmoothing(row);
}

// Leaving the blink slider writes a duration not written yet (a drag whose
// release never came); entering a row's start box or curve combo points the
// shared controls at that row.
void LumbraN::FocusChanged(QWidget *old, QWidget *now)
{
    Ui_TarnwickClass &ui = Form();
    if (old && old == ui.blinkDurationSlider)
        WriteBlinkDuration();
    if (!now)
        return;
    for (int i = 0; i < RowCount; ++i) {
        SubDeviceRow &r = settings.rows[i];
        if (now != r.startSpin && now != r.curveCombo)
            continue;
        if (r.curveCombo->isHidden())
            return;
        ShowFeaturePageForCurve(r.curveCombo);
        if (HasVersion(100)) {
            r.tweak.button->setChecked(true);
            MakeTweakCurrent(i);
            SelectPwmAndSmoothing(i);
        }
        if (DimmerCatalogue::IsServoCurve(RowCurveText(i))) {
            r.servoButton->setChecked(true);
            SelectServoRow(i);
        }
        return;
    }
}
