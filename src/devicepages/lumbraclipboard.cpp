/*
 * Holds one copy of a dimmer's settings and pastes parts of it into another dimmer, writing each
 * value or only reporting it. Store snapshots the common DMX values, the settings record, the
 * blink level and the PWM codes in one step, and every later query reads that snapshot. PwmFor
 * converts a copied PWM code to the target's level. PasteCurveTweaks chooses between per-row and
 * device-wide ISL curve tweaks using the copy's firmware, and returns one text line per tweak. The
 * subclasses supply only the row names and header text for their channel count.
 */
#include "lumbraclipboard.h"

#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmerfirmware.h"
#include "pastelabel.h"

LumbraClipboard::LumbraClipboard(DevicePageHost *host, const QStringList &suffixes, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , rowSuffixes(suffixes)
{
}

void LumbraClipboard::Store(CommonDmxValues values, const LumbraNSettings &settings, quint8 level,
                            DimmerPwmCodes codes)
{
    common = values;
    copied = settings;
    blinkLevel = level;
    pwmCodes = codes;
}

PastedPwm LumbraClipboard::PwmFor(int row, int level, const QVector<quint8> &offeredCodes) const
{
    // Rows outside 0-3, including -1, give the device-wide code.
    const int copiedCode = pwmCodes.Of(row);
    // A copy that never knew its frequency gives the default {false, -1}.
    if (copiedCode < 0)
        return {};
    // Only the frequency carries over. The copy's code is read at the copy's level and mapped to
    // the code the target offers at its own level.
    return {true, DimmerCatalogue::PwmCodeAtLevel(copiedCode, copied.version.level, level, offeredCodes)};
}

namespace {

PasteLabel TweakLabel(const QString &suffix)
{
    return PasteLabel::Of(QStringLiteral("ISL Curve Tweak") + suffix);
}

} // namespace

QString LumbraClipboard::WriteIslCurveTweak(bool write, const DimmerTweakItem &clip, const DimmerTweakItem &device,
                                            const QString &suffix, quint8 unit)
{
    bool ok = true;
    // Without write, or when the device already holds the value, nothing goes out and ok stays
    // true. A dry run therefore reports the same as a successful write.
    if (write && clip.value != device.value)
        ok = m_host->WriteParamByte(unit, OctetValue{clip.address, clip.value}, unit, false);
    // For a clip value of 200, the line is the label's text followed by "200 (of 255)".
    return TweakLabel(suffix).For(write, ok) + QStringLiteral("%1 (of 255)\n").arg(clip.value);
}

QString LumbraClipboard::PasteCurveTweaks(bool write, const LumbraNSettings &target)
{
    // The copy holds the tweaks of its own firmware; the target may have the
    // other kind, or none.
    const DimmerFirmware source(copied.version);
    const DimmerFirmware device(target.version);
    if (source.rowTweaks) {
        QString text;
        // The loop stops at the shortest of the three lists. With Lumbra6's two suffixes and four
        // copied rows, only rows 0 and 1 produce lines.
        for (int row = 0; row < rowSuffixes.size() && row < copied.rows.size() && row < target.rows.size(); ++row)
            text += device.rowTweaks ? WriteIslCurveTweak(write, copied.rows.at(row).tweak, target.rows.at(row).tweak,
                                                          rowSuffixes.at(row), target.unitNumber)
                                     : TweakLabel(rowSuffixes.at(row)).Unsupported();
        return text;
    }
    // A copy with a single device-wide tweak produces one line with a blank suffix.
    if (source.deviceTweak)
        return device.deviceTweak
                   ? WriteIslCurveTweak(write, copied.tweak, target.tweak, QStringLiteral(" "), target.unitNumber)
                   : TweakLabel(QStringLiteral(" ")).Unsupported();
    // A copy with neither kind of tweak pastes nothing and writes nothing.
    return QString();
}

Lumbra2Clipboard::Lumbra2Clipboard(DevicePageHost *host, QObject *parent)
    : LumbraClipboard(host, {QStringLiteral(" DimA"), QStringLiteral(" DimB")}, parent)
{
}

QString Lumbra2Clipboard::SpecificHeader(bool, const LumbraNSettings &)
{
    return QStringLiteral("--- Values specific to a Lumbra2 ---\n");
}

QString Lumbra2Clipboard::PasteSpecificValues(bool write, const LumbraNSettings &target)
{
    return PasteCurveTweaks(write, target);
}

Lumbra4Clipboard::Lumbra4Clipboard(DevicePageHost *host, QObject *parent)
    : LumbraClipboard(host,
                      {QStringLiteral(" DimA"), QStringLiteral(" DimB"), QStringLiteral(" DimC"),
                       QStringLiteral(" DimD")},
                      parent)
{
}

QString Lumbra4Clipboard::SpecificHeader(bool, const LumbraNSettings &)
{
    return QStringLiteral("--- Values specific to a Lumbra4 ---\n");
}

QString Lumbra4Clipboard::PasteSpecificValues(bool write, const LumbraNSettings &target)
{
    return PasteCurveTweaks(write, target);
}

// Only two suffixes, so a Lumbra6 paste covers rows 0 and 1 only.
Lumbra6Clipboard::Lumbra6Clipboard(DevicePageHost *host, QObject *parent)
    : LumbraClipboard(host, {QStringLiteral(" DimABC"), QStringLiteral(" DimDEF")}, parent)
{
}

QString Lumbra6Clipboard::SpecificHeader(bool, const LumbraNSettings &)
{
    return QStringLiteral("--- Values specific to a Lumbra6 ---\n");
}

QString Lumbra6Clipboard::PasteSpecificValues(bool write, const LumbraNSettings &target)
{
    return PasteCurveTweaks(write, target);
}
