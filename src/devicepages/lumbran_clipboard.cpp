// The dimmer page's settings clipboard: copying the shown dimmer into the
// slot of its channel count, and the dimmer block of the paste.

#include <QMessageBox>

#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercontrolmath.h"
#include "dimmerfirmware.h"
#include "dimmerregisters.h"
#include "lumbran.h"
#include "pastelabel.h"
#include "waitcursor.h"

namespace {

// Returned by CanPasteFromClipboard in place of a preview when the firmware classes of the copy
// and the device differ.
const QString MismatchText =
    QStringLiteral("Pasting data from the clipboard is not possible due to a firmware version mismatch!");

// The suffix tells apart the per-row lines of a value, such as each output's PWM frequency.
PasteLabel Label(const QString &name, const QString &suffix = QString())
{
    return PasteLabel::Of(name + suffix);
}

// Any index out of range, including -1 for an unknown code, gives "?" instead of failing.
QString NameAt(const QStringList &names, int index)
{
    return index >= 0 && index < names.size() ? names.at(index) : QStringLiteral("?");
}

} // namespace

// Each model has its own slot. sixChannel is tested before fourChannel, and a model with neither
// flag uses the two-channel slot.
LumbraClipboard &LumbraN::ClipboardOfModel()
{
    if (sixChannel)
        return lumbra6Clipboard;
    if (fourChannel)
        return lumbra4Clipboard;
    return lumbra2Clipboard;
}

// Addresses are copied for the device and for every row. Values are copied only where this
// device's firmware has them, so the rest keep their defaults from LumbraNSettings.
LumbraNSettings LumbraN::ClipboardRecord() const
{
    // Values the firmware lacks were never read: the page may still hold
    // those of an earlier device.
    LumbraNSettings record;
    record.unitNumber = settings.unitNumber;
    record.version = settings.version;
    record.level = settings.level;
    record.pwm.address = settings.pwm.address;
    record.smoothing.address = settings.smoothing.address;
    record.tweak.address = settings.tweak.address;
    const DimmerFirmware firmware(settings.version);
    // Bounded by both RowCount and the rows actually held, so a short rows list is never read past
    // its end.
    for (int i = 0; i < RowCount && i < settings.rows.size(); ++i) {
        const SubDeviceRow &from = settings.rows.at(i);
        SubDeviceRow &to = record.rows[i];
        to.pwm.address = from.pwm.address;
        to.smoothing.address = from.smoothing.address;
        to.tweak.address = from.tweak.address;
        if (firmware.rowPwm) {
            to.pwm.position = from.pwm.position;
            to.smoothing.code = from.smoothing.code;
        }
        if (firmware.rowTweaks)
            to.tweak.value = from.tweak.value;
    }
    if (firmware.devicePwm) {
        record.pwm.position = settings.pwm.position;
        record.smoothing.code = settings.smoothing.code;
    }
    if (firmware.deviceTweak)
        record.tweak.value = settings.tweak.value;
    if (firmware.blinkDuration)
        record.blinkDuration = settings.blinkDuration;
    if (firmware.nonDim) {
        record.nonDimThreshold = settings.nonDimThreshold;
        record.nonDimHysteresis = settings.nonDimHysteresis;
    }
    return record;
}

// Turns stored combo positions into device codes through each row's offered list. Level 0 returns
// default codes. Without HasVersion(118) only the device-wide code (row -1) is filled; from there
// on each row gets its own.
DimmerPwmCodes LumbraN::PwmCodes() const
{
    DimmerPwmCodes codes;
    if (settings.level == 0)
        return codes;
    const auto codeOf = [&](int row, int position) {
        return DimmerCatalogue::PwmCodeAtPosition(OfferedPwmCodes(row), position);
    };
    if (!HasVersion(118)) {
        codes.deviceWide = codeOf(-1, settings.pwm.position);
        return codes;
    }
    for (int i = 0; i < RowCount && i < settings.rows.size(); ++i)
        codes.rows[i] = codeOf(i, settings.rows.at(i).pwm.position);
    return codes;
}

bool LumbraN::CopyToClipboard(CommonDmxValues common)
{
    LumbraClipboard &slot = ClipboardOfModel();
    // The blink level is stored only when HasVersion(118) holds, else 0. The codes are stored as
    // well as the positions, so a paste can match frequencies on a device whose lists differ.
    slot.Store(common, ClipboardRecord(), HasVersion(118) ? blinkLevel : quint8(0), PwmCodes());
    return !slot.IsEmpty();
}

// Returns an empty string when the slot is empty, the mismatch text when the firmware classes
// differ, and otherwise a preview built with write set to false, so nothing is sent.
QString LumbraN::CanPasteFromClipboard()
{
    LumbraClipboard &slot = ClipboardOfModel();
    if (slot.IsEmpty())
        return QString();
    const LegacyVersion &copied = slot.Values().version;
    // Versions are packed as major*1000 + minor (4.118 becomes 4118) and only their classes are
    // compared, not the exact versions.
    if (FirmwareClass(quint16(copied.major * 1000 + copied.minor))
        != FirmwareClass(quint16(settings.version.major * 1000 + settings.version.minor)))
        return MismatchText;
    return QStringLiteral("Paste the clipboard values to this device:\n\n")
           + m_host->ApplyCommonDmxValues(slot.Common(), copied.level, false) + PastePowerUpBlink(false);
}

void LumbraN::PasteFromClipboard()
{
    LumbraClipboard &slot = ClipboardOfModel();
    const quint16 level = slot.Values().version.level;
    // The poll runs while the question is open: the device may leave.
    const quint8 unit = settings.unitNumber;
    const QString question = QStringLiteral("Are you sure you want to write the following clipboard values to this "
                                            "device?\n\n")
                             + m_host->ApplyCommonDmxValues(slot.Common(), level, false) + PastePowerUpBlink(false);
    // Stops on No, or when the unit taken before the question is no longer the chosen device after
    // the box closes.
    if (!m_host->ShowMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
             .Is(QMessageBox::Yes)
        || !m_host->StillChosen(unit))
        return;
    QString report = QStringLiteral("Results of device update:\n\n");
    {
        // Quiet writes among them: on a silent link they take seconds.
        const WaitCursor waiting;
        // The common DMX values are written first, then the model's own block. Each call adds its
        // lines to the report.
        report += m_host->ApplyCommonDmxValues(slot.Common(), level, true);
        report += PastePowerUpBlink(true);
    }
    m_host->ShowMessageBox(report, QMessageBox::Information, QMessageBox::Ok);
    // The device is read again, so the page shows what the device now holds rather than what was
    // asked for.
    m_host->ResetSelectedDevice();
}

// Gives one line per value. With write false it only describes; with write true it also writes the
// values that differ. A copy of level 0 yields just the header.
QString LumbraN::PastePowerUpBlink(bool write)
{
    LumbraClipboard &slot = ClipboardOfModel();
    const LumbraNSettings &c = slot.Values();
    const LumbraNSettings &d = settings;
    const quint8 unit = d.unitNumber;
    QString text = slot.SpecificHeader(write, d);
    if (c.version.level == 0)
        return text;

    // The copy holds what its own firmware has; the firmware class does not
    // tell whether this device has the same registers (5.0 and 4.131 share
    // one), so each value is written only where this device has it.
    const DimmerFirmware source(c.version);
    const DimmerFirmware device(d.version);

    // Writes what differs. A copied value that is not known (-1) cannot be
    // set, nor be said to equal the device's. `value` is the value's text.
    const auto byteLine = [&](bool has, quint8 address, int clip, int deviceValue, const PasteLabel &label,
                              const QString &value) {
        if (!has)
            return label.Unsupported();
        bool ok = true;
        // A write is attempted only when writing and the copied value is unknown or differs. An
        // unknown value (-1) is reported as failed without a write. Example: copy 5, device 5
        // sends nothing and is reported as done.
        if (write && (clip < 0 || clip != deviceValue))
            ok = clip >= 0 && m_host->WriteParamByte(unit, OctetValue{address, quint8(clip)}, unit, false);
        return label.For(write, ok) + value;
    };

    // A duration of 0 is shown as "None" rather than as a time.
    if (source.blinkDuration)
        text += byteLine(device.blinkDuration, DimmerRegister::BlinkDuration, c.blinkDuration, d.blinkDuration,
                         Label(QStringLiteral("Power-Up Blink Duration")),
                         (c.blinkDuration == 0
                              ? QStringLiteral("None")
                              : DimmerControlMath::BlinkDurationText(c.blinkDuration) + QStringLiteral(" seconds"))
                             + QLatin1Char('\n'));
    if (source.blinkLevel)
        text += byteLine(device.blinkLevel, DimmerRegister::BlinkLevel, slot.BlinkLevel(), blinkLevel,
                         Label(QStringLiteral("Power-Up Blink Level")), QStringLiteral("%1\n").arg(slot.BlinkLevel()));

    // From 4.118 each output has its own PWM and smoothing registers, and
    // the device-wide pair is gone. What is pasted is the frequency, under
    // the target's own code; a frequency the target does not offer is not.
    const QStringList pwmNames = DimmerCatalogue::PwmFrequencyNames(d.level);
    const DimmerPwmCodes deviceCodes = PwmCodes();
    // The copy's firmware decides between per-row and device-wide. The device's matching kind
    // decides whether it has the registers. The device-wide case has one empty suffix, so each
    // loop runs once with row -1.
    const bool perRow = source.rowPwm;
    const bool hasPwm = perRow ? device.rowPwm : device.devicePwm;
    const QStringList suffixes = perRow ? slot.RowSuffixes() : QStringList{QString()};
    for (int i = 0; i < suffixes.size(); ++i) {
        const int row = perRow ? i : -1;
        // The address comes from the copy's record, not from this device's.
        const quint8 address = perRow ? c.rows.at(row).pwm.address : c.pwm.address;
        const PasteLabel label = Label(QStringLiteral("ISL PWM Frequency"), suffixes.at(i));
        const PastedPwm pwm = slot.PwmFor(row, d.level, OfferedPwmCodes(row));
        // A frequency the copy knows but this device does not offer (code < 0) is marked
        // unsupported and never written.
        text += hasPwm && pwm.known && pwm.code < 0
                    ? label.Unsupported()
                    : byteLine(hasPwm, address, pwm.code, deviceCodes.Of(row), label,
                               NameAt(pwmNames, pwm.code) + QLatin1Char('\n'));
    }
    // Smoothing follows the same per-row choice and the same hasPwm gate as the frequency. Its
    // code is written as it was copied, without translation.
    for (int i = 0; i < suffixes.size(); ++i) {
        const DimmerSmoothingItem &clip = perRow ? c.rows.at(i).smoothing : c.smoothing;
        const DimmerSmoothingItem &held = perRow ? d.rows.at(i).smoothing : d.smoothing;
        text += byteLine(hasPwm, clip.address, clip.code, held.code, Label(QStringLiteral("ISL Lingerel"), suffixes.at(i)),
                         NameAt(DimmerControlMath::SmoothingNames(), clip.code) + QLatin1Char('\n'));
    }

    // The model's own values go between the PWM block and the non-dim pair.
    text += slot.PasteSpecificValues(write, d);

    if (source.nonDim) {
        text += byteLine(device.nonDim, DimmerRegister::NonDimThreshold, c.nonDimThreshold, d.nonDimThreshold,
                         Label(QStringLiteral("Non-Dim Threshold")), QStringLiteral("%1\n").arg(c.nonDimThreshold));
        text += byteLine(device.nonDim, DimmerRegister::NonDimHysteresis, c.nonDimHysteresis, d.nonDimHysteresis,
                         Label(QStringLiteral("Non-Dim Hysteresis")), QString::number(c.nonDimHysteresis));
    }
    return text;
}
