// Personality: checking and choosing it, reading the sub-devices' start
// addresses and curves, laying out the sub-device rows, and the feature
// pages.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include "communicationsmanager.h"
#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercombofiller.h"
#include "dimmercontrolmath.h"
#include "dimmerregisters.h"
#include "editedboxes.h"
#include "lumbran.h"
#include "tarnwickform.h"

namespace {

const char *const InvalidPersonalityText =
    "This device has returned an invalid Personality value.\n\nPlease restore factory default configuration values "
    "on the device using its hardware buttons, then try again to read the device.";

const char *const UnreadPersonalityText =
    "The new Personality has been set, but the settings of its outputs could not be read back from this "
    "device.\n\nBrennick will now read the device again.";

// Little-endian word: the bytes 0x34, 0x12 give 0x1234.
quint16 WordAt(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8);
}

} // namespace

// Masks the index bits out of personalityByte. A valid index selects the personality and returns
// whether the rows could be read. An index past the list shows the error box and returns false.
bool LumbraN::ValidatePersonality()
{
    const int index = personalityByte & DimmerRegister::PersonalityIndex;
    if (index < personalities.size()) {
        personality = personalities.at(index);
        return RefreshCurveCombos();
    }
    m_host->ShowMessageBox(QString::fromLatin1(InvalidPersonalityText), QMessageBox::Critical, QMessageBox::Ok);
    return false;
}

// Looks up the sub-device whose start address the row holds in the current personality. Gives null
// for a row out of range or an address the personality does not list.
const SubDeviceDescriptor *LumbraN::DescriptorOfRow(int row) const
{
    return row >= 0 && row < RowCount ? personality.FindSubDevice(settings.rows.at(row).startAddress) : nullptr;
}

// A pair is a lead row with a label followed by an enabled row without one. For the last row, row
// + 1 has no descriptor, so the result is false.
bool LumbraN::FormsAcWavePair(int row) const
{
    const SubDeviceDescriptor *first = DescriptorOfRow(row);
    const SubDeviceDescriptor *second = DescriptorOfRow(row + 1);
    return first && second && !first->label.isEmpty() && second->enabled && second->label.isEmpty();
}

QString LumbraN::RowCurveText(int row) const
{
    return settings.rows.at(row).curveCombo->currentText();
}

// Each 8-byte block read at a pair's first start address holds, for both rows, a start word and a
// curve word. Row first + k reads its start at 4k and its curve at 4k + 2. Four-channel devices
// read rows 0-3, others rows 0-1. A failed or short read returns false, leaving earlier pairs
// updated.
bool LumbraN::RefreshCurveCombos()
{
    const int rowsRead = fourChannel ? 4 : 2;
    for (int first = 0; first < rowsRead; first += 2) {
        DataBlock block{settings.rows[first].startAddress, QByteArray(8, '\0')};
        if (!m_host->Comms().ReadDataBlock(settings.unitNumber, block, true) || block.data.size() < 8)
            return false;
        for (int k = 0; k < 2; ++k) {
            SubDeviceRow &row = settings.rows[first + k];
            row.start = WordAt(block.data, 4 * k);
            row.curveCode = WordAt(block.data, 4 * k + 2);
            // A code the row does not offer selects nothing (-1), never a
            // position past the row's list.
            const SubDeviceDescriptor *descriptor = DescriptorOfRow(first + k);
            row.curve = descriptor ? DimmerCatalogue::CurveComboPosition(curveNames, *descriptor, row.curveCode) : -1;
            // Shown, not edited: a personality change reads the rows again
            // outside the loading, and an address beyond the box's range
            // shows clamped.
            edited->SetQuietly(row.startSpin, row.start + 1);
        }
    }
    // Every row is first reset to shown with PWM and smoothing enabled. The pass below then
    // disables them per curve.
    for (SubDeviceRow &row : settings.rows) {
        row.startSpin->setVisible(true);
        row.pwm.enabled = 1;
        row.smoothing.enabled = 1;
    }

    for (int i = 0; i < RowCount; ++i) {
        SubDeviceRow &row = settings.rows[i];
        const SubDeviceDescriptor *descriptor = DescriptorOfRow(i);
        if (!descriptor || !descriptor->enabled) {
            row.curveCombo->clear();
            continue;
        }
        ShowRowCurve(i);
        const QString name = DimmerCatalogue::CurveName(
            curveNames, DimmerCatalogue::CurveCodeAtPosition(curveNames, *descriptor, row.curve));
        // On a device with HasVersion(118), an AC-wave curve turns off that row's PWM and
        // smoothing.
        const quint8 enabled = HasVersion(118) && DimmerCatalogue::IsAcWaveCurve(name) ? 0 : 1;
        row.pwm.enabled = enabled;
        row.smoothing.enabled = enabled;
        // The partner of a pair is filled by UpdateAcWavePartner and then skipped, so its own
        // curve list does not overwrite the single pair entry.
        if (i + 1 < RowCount && FormsAcWavePair(i)) {
            UpdateAcWavePartner(i, true);
            ++i;
        }
    }
    return true;
}

void LumbraN::ShowRowCurve(int row)
{
    SubDeviceRow &r = settings.rows[row];
    const SubDeviceDescriptor *descriptor = DescriptorOfRow(row);
    if (!descriptor)
        return;
    DimmerComboFiller::FillCurveCombo(r.curveCombo, curveNames, *descriptor, settings.version.major,
                                      settings.version.minor);
    r.curveCombo->setEnabled(true);
    // A stored position past the filled list shows no selection.
    r.curveCombo->setCurrentIndex(r.curve < r.curveCombo->count() ? r.curve : -1);
}

// An AC-wave curve (needs HasVersion(100)) or a DC-motor curve (needs level 3 or more) turns the
// next row into one disabled entry with a derived start address. Any other curve restores the
// partner only when the old curve was a pair curve.
void LumbraN::UpdateAcWavePartner(int row, bool oldWasPairCurve)
{
    const int partner = row + 1;
    if (row < 0 || partner >= RowCount)
        return;
    const SubDeviceRow &lead = settings.rows[row];
    SubDeviceRow &p = settings.rows[partner];
    const QString name = RowCurveText(row);
    QString single;
    bool spinShown = false;
    if (DimmerCatalogue::IsAcWaveCurve(name) && HasVersion(100)) {
        single = QStringLiteral("AC Wave ") + lead.pairText + QStringLiteral(" Frequency");
        // The partner's start box stays visible only before HasVersion(118).
        spinShown = !HasVersion(118);
    } else if (DimmerCatalogue::IsDcMotorCurve(name) && settings.level >= 3) {
        single = QStringLiteral("DC Motor (Bidirectional)");
    } else {
        if (oldWasPairCurve)
            RestorePartner(partner);
        return;
    }
    // Only shown: the page setting the box is no edit of the user's, so
    // leaving it writes nothing.
    edited->SetQuietly(p.startSpin, DimmerControlMath::AcWavePartnerStart(lead.startSpin->value()));
    p.curveCombo->clear();
    p.curveCombo->addItem(single);
    p.curveCombo->setEnabled(false);
    p.startSpin->setVisible(spinShown);
}

void LumbraN::RestorePartner(int partner)
{
    SubDeviceRow &p = settings.rows[partner];
    p.startSpin->setVisible(true);
    const SubDeviceDescriptor *descriptor = DescriptorOfRow(partner);
    if (descriptor && descriptor->enabled)
        ShowRowCurve(partner);
    else
        p.curveCombo->clear();
    // The stored zero-based start is shown one-based.
    edited->SetQuietly(p.startSpin, p.start + 1);
}

// Shows, hides and labels each row from its descriptor. The ISL and servo buttons are enabled only
// when some allowed curve is of that kind. It then selects the pages and rebuilds the map. Always
// returns true.
bool LumbraN::ApplyPersonalityLayout()
{
    bool droppedIslChecked = false;
    const auto allows = [this](const SubDeviceDescriptor &d, bool (*kind)(const QString &)) {
        for (quint8 code : d.allowedCurves) {
            if (kind(DimmerCatalogue::CurveName(curveNames, code)))
                return true;
        }
        return false;
    };
    const auto islNamed = [](const QString &name) {
        return name.contains(QLatin1String("ISL")) || name.contains(QLatin1String("Inverse Square Law"));
    };
    for (int i = 0; i < RowCount; ++i) {
        SubDeviceRow &row = settings.rows[i];
        const SubDeviceDescriptor *d = DescriptorOfRow(i);
        // A checked ISL button on a row that disappears (no descriptor, or disabled under
        // HasVersion(100)) moves the ISL selection to row 0 below.
        if ((!d || (HasVersion(100) && !d->enabled)) && row.tweak.button->isChecked())
            droppedIslChecked = true;
        if (!d) {
            row.widget->setVisible(false);
            row.tweak.button->setVisible(false);
            row.servoButton->setVisible(false);
            // A row without a sub-device falls back to the default servo map, so the servo
            // handlers still find a map for it.
            row.servoMap = servoMaps.fallback;
            continue;
        }
        row.widget->setVisible(true);
        row.label->setText(d->name + QLatin1Char(':'));
        row.curveCombo->setVisible(d->enabled);
        row.tweak.button->setVisible(d->enabled);
        row.servoButton->setVisible(d->enabled);
        row.tweak.button->setEnabled(d->enabled && allows(*d, islNamed));
        row.tweak.button->setText(d->name);
        row.servoButton->setEnabled(d->enabled && allows(*d, &DimmerCatalogue::IsServoCurve));
        row.servoButton->setText(d->name);
        row.servoMap = d->servoMap;
    }
    ShowFeaturePageForCurve(settings.rows[0].curveCombo);
    if (droppedIslChecked) {
        settings.rows[0].tweak.button->setChecked(true);
        MakeTweakCurrent(0);
        SelectPwmAndSmoothing(0);
    }
    // The servo button of the chosen row is checked and that row is selected, so the servo page
    // always shows some row.
    const int servo = ServoPageRow();
    settings.rows[servo].servoButton->setChecked(true);
    SelectServoRow(servo);
    // Done last, once the rows' visibility and curves are settled.
    UpdateTerminalsAndMarquee();
    return true;
}

// Picks the first row whose shown curve is a servo curve. Failing that, it picks the last enabled
// row that allows one, and failing that, row 0.
int LumbraN::ServoPageRow() const
{
    for (int i = 0; i < RowCount; ++i) {
        if (DimmerCatalogue::IsServoCurve(RowCurveText(i)))
            return i;
    }
    for (int i = RowCount - 1; i >= 0; --i) {
        const SubDeviceDescriptor *d = DescriptorOfRow(i);
        if (!d || !d->enabled)
            continue;
        for (quint8 code : d->allowedCurves) {
            if (DimmerCatalogue::IsServoCurve(DimmerCatalogue::CurveName(curveNames, code)))
                return i;
        }
    }
    return 0;
}

void LumbraN::OnPersonalityAssigned(int index)
{
    const int stored = personalityByte & DimmerRegister::PersonalityIndex;
    if (loading || index < 0 || index == stored)
        return;
    // Keeps the Tintsync bit of the stored byte and replaces only the index bits.
    const quint8 byte =
        quint8((personalityByte & DimmerRegister::TintsyncOn) | (index & DimmerRegister::PersonalityIndex));
    if (!WritePersonalityByte(byte))
        return;
    personalityByte = byte;
    const bool readBack = ValidatePersonality();
    if (readBack)
        ApplyPersonalityLayout();
    // The sub-device modes are written for levels up to 13 even when the read-back failed, before
    // the device is read again.
    if (settings.level <= 13)
        WriteSubDeviceModes(index);
    if (readBack)
        return;
    // The rows still hold the old personality's addresses and curves, which
    // mean something else under the new one: the whole device is read again
    // (or, should that fail too, the pane closes with the read error).
    m_host->ShowMessageBox(QString::fromLatin1(UnreadPersonalityText), QMessageBox::Warning, QMessageBox::Ok);
    m_host->ResetSelectedDevice();
}

// After a failed write the device holds the old byte, and the page shows it
// again, or something else: another byte, or one that could not be read
// because the write went unconfirmed. The rows' addresses and curves then
// belong to a personality the page does not show, so the whole device is
// read again (or, should that fail, the pane closes with the read error).
bool LumbraN::WritePersonalityByte(quint8 byte)
{
    int held = personalityByte;
    if (m_host->WriteParamByte(settings.unitNumber, OctetValue{DimmerRegister::Personality, byte}, settings.unitNumber,
                               true, &held))
        return true;
    // The comparison tells whether the device may hold a byte other than the one the page shows.
    if (held != personalityByte) {
        m_host->ResetSelectedDevice();
        return false;
    }
    Ui_TarnwickClass &ui = Form();
    const int stored = personalityByte & DimmerRegister::PersonalityIndex;
    // The combo and the check box are put back to the stored byte, and an index past the combo's
    // list shows no selection. The blocker keeps the restored check box from firing its toggled
    // handler.
    ui.personalityComboBox->setCurrentIndex(stored < ui.personalityComboBox->count() ? stored : -1);
    const QSignalBlocker blocker(ui.tintsyncEnableCheckBox);
    ui.tintsyncEnableCheckBox->setChecked(personalityByte & DimmerRegister::TintsyncOn);
    return false;
}

void LumbraN::WriteSubDeviceModes(int index)
{
    // Per personality index: below level 6, and levels 6-13.
    static const quint8 modes[8][2] = {{0x00, 0x00}, {0x2A, 0xFF}, {0xAA, 0x15}, {0x15, 0x55},
                                       {0x55, 0x2A}, {0x2A, 0xAA}, {0x6A, 0x2A}, {0xAA, 0xAA}};
    // An index outside the table's eight rows writes nothing.
    if (index < 0 || index >= 8)
        return;
    // Column 0 is used below level 6, and column 1 from level 6 up.
    const quint8 value = modes[index][settings.level < 6 ? 0 : 1];
    // The device keeps the modes it can; the result is not checked.
    m_host->WriteParamByte(settings.unitNumber, OctetValue{DimmerRegister::SubDeviceModes, value},
                           settings.unitNumber, true);
}

// Switches to the ISL, non-dim or servo page according to the combo's curve. Any other curve
// leaves the current page as it is.
void LumbraN::ShowFeaturePageForCurve(QComboBox *combo)
{
    const QString name = combo->currentText();
    if (DimmerCatalogue::IsIslCurve(name))
        ShowFeaturePage(IslPage);
    else if (DimmerCatalogue::IsNonDimCurve(name))
        ShowFeaturePage(NonDimPage);
    else if (DimmerCatalogue::IsServoCurve(name))
        ShowFeaturePage(ServoPage);
}

void LumbraN::ShowFeaturePage(int kind)
{
    Ui_TarnwickClass &ui = Form();
    // Any kind other than non-dim or servo falls back to the ISL button and page.
    QPushButton *button = kind == NonDimPage ? ui.NonDimButton : kind == ServoPage ? ui.ServoButton : ui.ISL_Button;
    const int page = kind == NonDimPage || kind == ServoPage ? kind : int(IslPage);
    button->setChecked(true);
    ui.velkraFeatureStackedWidget->setCurrentIndex(page);
}

// These handlers only switch the stacked widget's page; unlike ShowFeaturePage, they check no
// button.
void LumbraN::OnPowerUpClicked()
{
    Form().velkraFeatureStackedWidget->setCurrentIndex(PowerUpPage);
}

void LumbraN::OnBrightkeyClicked()
{
    Form().velkraFeatureStackedWidget->setCurrentIndex(BrightkeyPage);
}

void LumbraN::OnTintsyncClicked()
{
    Form().velkraFeatureStackedWidget->setCurrentIndex(TintsyncPage);
}

void LumbraN::OnISLClicked()
{
    Form().velkraFeatureStackedWidget->setCurrentIndex(IslPage);
}

void LumbraN::OnNonDimClicked()
{
    Form().velkraFeatureStackedWidget->setCurrentIndex(NonDimPage);
}

void LumbraN::OnServoClicked()
{
    Form().velkraFeatureStackedWidget->setCurrentIndex(ServoPage);
}
