/*
 * Keeps one persisted record and one built-in capability entry per dongle type, and derives the
 * dongle script texts from them. The constructor fills the capability table once. Every query goes
 * through CurrentType or CurrentRecord. These fall back to a default-constructed entry when
 * currentDongleType is out of range, so callers get empty masks and texts instead of an
 * out-of-bounds access. The ID, channel and key texts read only the current type's record, so
 * currentDongleType must be set before they are asked for.
 */
#include "radiosettings.h"

#include <QRegularExpression>

#include "systemidvalue.h"

namespace {

// Fixed parts of the network key; the ID and the mask's low eight octets are
// woven between them.
const char *const KeyGroups[5] = {"7A3C", "E19F", "4D06", "B852", "0C6E"};
const char *const KeyTail = "93F1A7C45E2D08B6F3A1C97E";

const QStringList Power24Stick{
    QStringLiteral("-10dBm (low)"), QStringLiteral("-6dBm"), QStringLiteral("-4dBm"),
    QStringLiteral("-2dBm"), QStringLiteral("0dBm (high)")};
const QStringList Power900{
    QStringLiteral("7dBm (5mW)"), QStringLiteral("15dBm (32mW)"), QStringLiteral("18dBm (63mW)"),
    QStringLiteral("21dBm (125mW)"), QStringLiteral("24dBm (250mW FCC max.)")};
const QStringList Power24ModuleA{
    QStringLiteral("10dBm (10mW CE max.)"), QStringLiteral("12dBm (16mW)"), QStringLiteral("14dBm (25mW)"),
    QStringLiteral("16dBm (40mW)"), QStringLiteral("18dBm (63mW FCC max.)")};
const QStringList PowerKova{
    QStringLiteral("21.5dBm (141mW)"), QStringLiteral("27dBm (500mW)"), QStringLiteral("30dBm (1W FCC max.)")};
const QStringList Power24ModuleB{
    QStringLiteral("-5dBm (0.3mW)"), QStringLiteral("3dBm (2mW)"), QStringLiteral("8dBm (6mW)"),
    QStringLiteral("15dBm (32mW)"), QStringLiteral("19dBm (79mW)")};

// Masks stay empty here; only SetupMasks8 or SetupMasks13 fill them.
DongleTypeInfo MakeType(const QStringList &power, int aes, const QString &prefix)
{
    DongleTypeInfo info;
    info.powerLevels = power;
    info.aesCapable = aes;
    info.modelPrefix = prefix;
    return info;
}

} // namespace

// Each record starts default-constructed, so valid is false until the settings file is read.
RadioSettings::RadioSettings()
    : records(DongleTypeCount)
{
    // The DongleNone entry stays default-constructed, with no power texts and no masks.
    types.resize(DongleTypeCount);
    types[DongleUsb24] = MakeType(Power24Stick, 0, QStringLiteral("VelkraA"));
    types[DongleDevice900] = MakeType(Power900, 0, QStringLiteral("VelkraB"));
    types[DongleDevice24A] = MakeType(Power24ModuleA, 0, QStringLiteral("VelkraA"));
    types[DongleDeviceKova] = MakeType(PowerKova, 1, QStringLiteral("VelkraC"));
    types[DongleDemo24] = MakeType(Power24Stick, 0, QStringLiteral("VelkraDA"));
    types[DongleDemo900] = MakeType(Power900, 0, QStringLiteral("VelkraDB"));
    types[DongleDemoKova] = MakeType(PowerKova, 1, QStringLiteral("VelkraDC"));
    types[DongleDevice24B] = MakeType(Power24ModuleB, 0, QStringLiteral("VelkraA"));
    // Only the 900 MHz and Kova types, real and demo, get preset masks; the 2.4 GHz types keep
    // empty ones.
    types[DongleDevice900].SetupMasks8();
    types[DongleDemo900].SetupMasks8();
    types[DongleDeviceKova].SetupMasks13();
    types[DongleDemoKova].SetupMasks13();
}

const DongleTypeInfo &RadioSettings::CurrentType() const
{
    // A single static empty entry serves every out-of-range type.
    static const DongleTypeInfo none;
    return currentDongleType >= 0 && currentDongleType < types.size() ? types[currentDongleType] : none;
}

const DongleRecord &RadioSettings::CurrentRecord() const
{
    static const DongleRecord none;
    return currentDongleType >= 0 && currentDongleType < records.size() ? records[currentDongleType] : none;
}

ChannelMask RadioSettings::GetPublicMask() const
{
    return CurrentType().publicMask;
}

ChannelMask RadioSettings::GetIdMask(int index) const
{
    const QVector<ChannelMask> &masks = CurrentType().idMasks;
    if (masks.isEmpty() || index < 0)
        return ChannelMask();
    // For example, index 5 with three ID masks gives masks[2].
    return masks[qMin(index, masks.size() - 1)];
}

ChannelMask RadioSettings::GetAuxMask(int index) const
{
    const QVector<ChannelMask> &masks = CurrentType().auxMasks;
    return index >= 0 && index < masks.size() ? masks[index] : ChannelMask();
}

QString RadioSettings::GetDefaultMaskLabel(const QString &plainText) const
{
    const DongleTypeInfo &type = CurrentType();
    // ID masks are checked first, so a public mask whose text equals ID0's is labelled as ID0.
    for (int i = 0; i < type.idMasks.size(); ++i) {
        if (type.idMasks[i].ToString(false) == plainText)
            return QStringLiteral("(default mask for ID%1)").arg(i);
    }
    // The empty check keeps types without masks from matching anything and makes them return "".
    if (!type.publicMask.IsEmpty() && type.publicMask.ToString(false) == plainText)
        return QStringLiteral("(default mask for Public ID)");
    return QString();
}

QString RadioSettings::PaddedIdText() const
{
    return SystemIdValue(CurrentRecord().id).FormatPadded4();
}

QString RadioSettings::HoppingChannelText() const
{
    // The last character as one hex digit; an empty or non-hex one reads 0.
    return QString::number(SystemIdValue(CurrentRecord().id.right(1)).value % 8);
}

QString RadioSettings::BuildKeyString() const
{
    const ChannelMask &mask = CurrentRecord().mask900Mhz;
    if (mask.octets.size() < 8)
        return QString();
    // Padding never shortens the text, so "12345" stays five characters and fails the check below.
    const QString padded = PaddedIdText();
    // An ID that is not four hex digits would make a key the radio rejects.
    static const QRegularExpression fourHexDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    if (!fourHexDigits.match(padded).hasMatch())
        return QString();
    QString key = QLatin1String(KeyGroups[0]) + padded;
    // Group 1 takes octets 7 and 6, and group 4 takes octets 1 and 0, high octet first each time.
    for (int group = 1; group < 5; ++group) {
        const int high = 9 - 2 * group;   // octets 7-6, 5-4, 3-2, 1-0
        key += QLatin1String(KeyGroups[group]) + mask.OctetHex(high) + mask.OctetHex(high - 1);
    }
    key += QLatin1String(KeyTail);
    return key;
}
