// The pixel-driver page's clipboard slot.

#include "pelora.h"

#include <QMessageBox>

#include "devicepagehost.h"
#include "planpreset.h"
#include "pastelabel.h"
#include "waitcursor.h"

namespace {

// Copies the page's device values, with the common DMX values, into a clipboard snapshot, and
// later describes or writes that snapshot to the selected device. GetPasteDescription and
// PasteFromClipboard both build their text through DescribeCommonValues. That method walks the
// Pelora registers and then calls DescribeDriverValues for drivers A and B. With write false it
// only describes; with write true it writes each register whose clipboard value differs from the
// device's and labels the line by the write's result. Pasting is offered only when the firmware
// class and the pixel-type list of both sides agree.
constexpr quint8 TopPixelTypeRegister = 0x73;
constexpr quint8 I2cConfigRegister = 0x74;
constexpr quint8 I2cAddressRegister = 0x56;
constexpr quint8 TintsyncRegister = 0x62;

const QString MismatchText =
    QStringLiteral("Pasting data from the clipboard is not possible due to a firmware version mismatch!");

const QStringList ThreeColourOrders{QStringLiteral("RGB"), QStringLiteral("GRB"), QStringLiteral("RBG"),
                                    QStringLiteral("BRG"), QStringLiteral("GBR"), QStringLiteral("BGR")};
const QStringList FourColourOrders{QStringLiteral("RGBW"), QStringLiteral("GRBW"), QStringLiteral("RBGW"),
                                   QStringLiteral("BRGW"), QStringLiteral("GBRW"), QStringLiteral("BGRW")};

// The three forms of a driver line: "  Name: ", "  success: Name set to: ",
// "  FAILURE: could NOT set Name to: ".
PasteLabel DriverLabel(const QString &name)
{
    return {QStringLiteral("  ") + name + QStringLiteral(": "),
            QStringLiteral("  success: ") + name + QStringLiteral(" set to: "),
            QStringLiteral("  FAILURE: could NOT set ") + name + QStringLiteral(" to: ")};
}

QString NameAt(const QStringList &names, int index)
{
    // Any code outside the list, negative or too large, shows as "?" instead of failing, since a
    // snapshot may hold a code the list lacks.
    return index >= 0 && index < names.size() ? names.at(index) : QStringLiteral("?");
}

QStringList TypeNames(int level)
{
    // Names keep the level's list order, so a type code indexes this list directly; comparing two
    // such lists tells whether codes mean the same chips.
    QStringList names;
    for (const PixelTypeEntry &entry : PixelTypeEntry::ListForLevel(level))
        names.append(entry.name);
    return names;
}

} // namespace

int Pelora::FirmwareClass(const LegacyVersion &version)
{
    // Packs the version into one number: 4.70 gives 4*1000+70 = 4070, class 1; 4.71 gives 4071,
    // class 2; 4.119 stays class 3; 5.70 gives 5070, class 4.
    const int build = version.major * 1000 + version.minor;
    if (build < 4070)
        return 0;
    if (build == 4070)
        return 1;
    if (build <= 4072)
        return 2;
    if (build <= 4119)
        return 3;
    return 4;
}

bool Pelora::CopyToClipboard(CommonDmxValues common)
{
    // The whole value set is copied; when pasting, register addresses are still taken from the
    // device's own `values`.
    clipboard = values;
    clipboardCommon = common;
    // A major version of 0 marks values never read from a device, so the copy reports failure and
    // GetPasteDescription later returns empty.
    return clipboard.version.major != 0;
}

QString Pelora::GetPasteDescription()
{
    // Nothing usable was copied: no paste text at all.
    if (clipboard.version.major == 0)
        return QString();
    // Chip types are codes into the level's list, which changes within a
    // class (HD108 from level 18 on, for one): another list would make the
    // same code another chip.
    if (FirmwareClass(clipboard.version) != FirmwareClass(values.version)
        || TypeNames(clipboard.version.level) != TypeNames(values.version.level))
        return MismatchText;
    // With write false both describers only build text, so the preview touches no register.
    return QStringLiteral("Paste the clipboard values to this device:\n\n")
           + m_host->ApplyCommonDmxValues(clipboardCommon, clipboard.version.level, false)
           + DescribeCommonValues(false);
}

void Pelora::PasteFromClipboard()
{
    // The poll runs while the question is open: the device may leave.
    const quint8 unit = values.unit;
    const QString question = QStringLiteral("Are you sure you want to write the following clipboard values to this "
                                            "device?\n\n")
                             + m_host->ApplyCommonDmxValues(clipboardCommon, clipboard.version.level, false)
                             + DescribeCommonValues(false);
    // The unit is taken before the modal question so StillChosen can confirm the same device is
    // still selected after it closes; a No or a changed selection writes nothing.
    if (!m_host->ShowMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
             .Is(QMessageBox::Yes)
        || !m_host->StillChosen(unit))
        return;
    // The report collects one line per setting from the same describers, now run with write true.
    QString report = QStringLiteral("Results of device update:\n\n");
    {
        // Quiet writes among them: on a silent link they take seconds.
        const WaitCursor waiting;
        // Common DMX values go first, then the Pelora registers and both drivers; a failed write
        // only changes its own line and does not stop later writes.
        report += m_host->ApplyCommonDmxValues(clipboardCommon, clipboard.version.level, true);
        report += DescribeCommonValues(true);
    }
    m_host->ShowMessageBox(report, QMessageBox::Information, QMessageBox::Ok);
    // Called once the report has been shown, whatever the individual writes returned.
    m_host->ResetSelectedDevice();
}

QString Pelora::DescribeCommonValues(bool write)
{
    // c is the snapshot and d the device's current values; every write goes to the device's unit.
    const PeloraValues &c = clipboard;
    const PeloraValues &d = values;
    const quint8 unit = d.unit;
    // A byte is written only when pasting and the clipboard value differs from the device's; an
    // equal value counts as ok and gets the success line without a write.
    const auto byteLine = [&](quint8 address, quint8 clip, quint8 device, const PasteLabel &label) {
        bool ok = true;
        if (write && clip != device)
            ok = m_host->WriteParamByte(unit, OctetValue{address, clip}, unit, false);
        return label.For(write, ok);
    };

    QString text = QStringLiteral("--- Values specific to a Pelora ---\n");
    // One firmware class can hold levels with and without the register
    // (5.71 and 5.70 share one).
    const PasteLabel topLabel = PasteLabel::Of(QStringLiteral("Brightkey Top Pixel Type"));
    // A clipboard level above 9 with a device at 9 or below notes the setting as unsupported; both
    // above 9 describe or write it; a clipboard at 9 or below leaves the line out. The name comes
    // from the clipboard level's list, which GetPasteDescription has checked equals the device's.
    if (c.version.level > 9 && d.version.level <= 9)
        text += topLabel.Unsupported();
    else if (c.version.level > 9)
        text += byteLine(TopPixelTypeRegister, c.topPixelType, d.topPixelType, topLabel)
                + NameAt(TypeNames(c.version.level), c.topPixelType) + QLatin1Char('\n');
    text += byteLine(I2cConfigRegister, c.i2cConfig, d.i2cConfig, PasteLabel::Of(QStringLiteral("I2C Priority Mode")))
            + (c.i2cConfig != 0 ? QStringLiteral("Enabled") : QStringLiteral("Disabled")) + QLatin1Char('\n');
    // The address is a word, so it goes through WriteParamWord outside byteLine, with the same
    // compare-then-write rule.
    bool ok = true;
    if (write && c.i2cAddress != d.i2cAddress)
        ok = m_host->WriteParamWord(I2cAddressRegister, c.i2cAddress, unit, false);
    // Example: an address of 58 formats as "003a" and is upper-cased to "003A". The "0x" prefix is
    // added after toUpper, so the x stays lowercase: "0x003A".
    text += PasteLabel::Of(QStringLiteral("I2C Address")).For(write, ok)
            + QStringLiteral("0x") + QStringLiteral("%1").arg(c.i2cAddress, 4, 16, QLatin1Char('0')).toUpper()
            + QLatin1Char('\n');
    // Only bit 7 of the snapshot byte decides the Enabled text, though the whole byte is written.
    text += byteLine(TintsyncRegister, c.tintsyncConfig, d.tintsyncConfig, PasteLabel::Of(QStringLiteral("Tintsync")))
            + ((c.tintsyncConfig & 0x80) ? QStringLiteral("Enabled") : QStringLiteral("Disabled"))
            + QLatin1Char('\n');
    text += DescribeDriverValues(write, 0);
    text += DescribeDriverValues(write, 1);
    return text;
}

QString Pelora::DescribeDriverValues(bool write, int driver)
{
    // Index 0 is driver A and 1 is driver B; DescribeCommonValues passes only these two.
    const PixelDriverBlock &c = clipboard.drivers[driver];
    const PixelDriverBlock &d = values.drivers[driver];
    const quint8 unit = values.unit;
    const QStringList typeNames = TypeNames(clipboard.version.level);
    // Four-colour output is judged from the clipboard's type in the clipboard level's list. A code
    // past the list's end counts as three-colour, and the size check keeps .at() from being
    // reached for it.
    const bool fourColours =
        c.type < typeNames.size()
        && ColourTypeEntry::Find(PixelTypeEntry::ListForLevel(clipboard.version.level).at(c.type).colourType).channels
               == 4;

    // `value` is the value's text. This output's registers are the target's;
    // one it lacks (-1) is noted, not written.
    const auto byteLine = [&](int address, quint8 clip, quint8 device, const QString &name, const QString &value) {
        if (address < 0)
            return DriverLabel(name).Unsupported();
        bool ok = true;
        if (write && clip != device)
            ok = m_host->WriteParamByte(unit, OctetValue{quint8(address), clip}, unit, false);
        return DriverLabel(name).For(write, ok) + value;
    };
    // Word settings have no unsupported case: their register is always taken as an address, and
    // the caller appends the value text.
    const auto wordLine = [&](quint8 address, quint16 clip, quint16 device, const QString &name) {
        bool ok = true;
        if (write && clip != device)
            ok = m_host->WriteParamWord(address, clip, unit, false);
        return DriverLabel(name).For(write, ok);
    };

    // Driver 0 is headed A, any other B.
    QString text = QStringLiteral("\nPixel Driver ") + (driver == 0 ? QLatin1Char('A') : QLatin1Char('B'))
                   + QLatin1Char('\n');
    // Type, order and sequence names come from lists, and an index past a list prints "?".
    text += byteLine(d.typeRegister, c.type, d.type, QStringLiteral("Pixel Type"),
                     NameAt(typeNames, c.type) + QLatin1Char('\n'));
    // Order names follow the clipboard type's channel count: code 0 reads RGB for a three-colour
    // type and RGBW for a four-colour one.
    text += byteLine(d.orderRegister, c.order, d.order, QStringLiteral("Color Order"),
                     NameAt(fourColours ? FourColourOrders : ThreeColourOrders, c.order) + QLatin1Char('\n'));
    // The start address is stored zero-based and shown one-based, so a stored 0 reads "1".
    text += wordLine(d.startRegister, c.start, d.start, QStringLiteral("DMX Start Address"))
            + QStringLiteral("%1\n").arg(c.start + 1);
    text += byteLine(d.sequenceRegister, c.sequence, d.sequence, QStringLiteral("Channel Sequence"),
                     NameAt(PlanPreset::SequenceNames(), c.sequence) + QLatin1Char('\n'));
    text += wordLine(d.keyframeRegister, c.keyframeLength, d.keyframeLength, QStringLiteral("Keyframe Length"))
            + QStringLiteral("%1\n").arg(c.keyframeLength);
    text += wordLine(d.groupRegister, c.groupSize, d.groupSize, QStringLiteral("Group Size"))
            + QStringLiteral("%1\n").arg(c.groupSize);
    const char *const names[] = {"Tintsync Red", "Tintsync Green", "Tintsync Blue", "Tintsync White"};
    // For a three-colour type the loop stops on reaching White, so White's line is neither shown
    // nor written.
    for (int colour = 0; colour < PixelDriverBlock::ColourCount; ++colour) {
        if (colour == PixelDriverBlock::White && !fourColours)
            break;
        // Each channel uses the target's address, so a channel the target lacks (address -1) is
        // reported as unsupported instead of written.
        text += byteLine(d.colours[colour].address, c.colours[colour].value, d.colours[colour].value,
                         QString::fromLatin1(names[colour]), QStringLiteral("%1\n").arg(c.colours[colour].value));
    }
    return text;
}
