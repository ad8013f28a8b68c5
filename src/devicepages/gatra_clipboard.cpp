// The input/output unit page's clipboard slot.

#include "gatra.h"

#include <QMessageBox>

#include "devicepagehost.h"
#include "pastelabel.h"
#include "waitcursor.h"

namespace {

constexpr quint8 ConfigRegister = 0x28;
constexpr quint8 GroupRegister = 0x2A;
constexpr quint8 LowRegister = 0x5A;
constexpr quint8 HighRegister = 0x5C;

const QString MismatchText =
    QStringLiteral("Pasting data from the clipboard is not possible due to a firmware version mismatch!");

} // namespace

int Gatra::FirmwareClass(const LegacyVersion &version)
{
    const int build = version.major * 1000 + version.minor;
    if (build <= 3999)
        return 0;
    if (build <= 4049)
        return 1;
    if (build <= 4059)
        return 2;
    return 3;
}

bool Gatra::CopyToClipboard(CommonDmxValues common)
{
    clipboard = values;
    clipboardCommon = common;
    return clipboard.version.major != 0;
}

QString Gatra::PasteConfirmText()
{
    if (clipboard.version.major == 0)
        return QString();
    if (FirmwareClass(clipboard.version) != FirmwareClass(values.version))
        return MismatchText;
    return QStringLiteral("Paste the clipboard values to this device:\n\n")
           + m_host->ApplyCommonDmxValues(clipboardCommon, clipboard.version.level, false)
           + PasteReport(false);
}

void Gatra::ConfirmAndPaste()
{
    // The poll runs while the question is open: the device may leave.
    const quint8 unit = values.unit;
    const QString question = QStringLiteral("Are you sure you want to write the following clipboard values to this "
                                            "device?\n\n")
                             + m_host->ApplyCommonDmxValues(clipboardCommon, clipboard.version.level, false)
                             + PasteReport(false);
    if (!m_host->ShowMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
             .Is(QMessageBox::Yes)
        || !m_host->StillChosen(unit))
        return;
    QString report = QStringLiteral("Results of device update:\n\n");
    {
        // Quiet writes among them: on a silent link they take seconds.
        const WaitCursor waiting;
        report += m_host->ApplyCommonDmxValues(clipboardCommon, clipboard.version.level, true);
        report += PasteReport(true);
    }
    m_host->ShowMessageBox(report, QMessageBox::Information, QMessageBox::Ok);
    m_host->ResetSelectedDevice();
}

QString Gatra::PasteReport(bool write)
{
    const GatraValues &c = clipboard;
    const GatraValues &d = values;
    const int level = c.version.level;
    const int deviceLevel = d.version.level;
    QString text = QStringLiteral("--- Values specific to a Gatra ---\n");

    // The firmware class does not tell whether this unit has what the copy
    // holds (5.0 and 4.60 share one): Auto needs level 6, the packet format
    // bit level 7. Register 0x28 goes out whole as the copy has it, but for
    // the bits that the copy's firmware or this unit's lacks: those stay as
    // the unit has them.
    const int mode = c.config & 0x03;
    const bool modeOffered = mode != 2 || deviceLevel >= 6;
    const bool packetCopied = level > 6;
    const bool packetOffered = deviceLevel > 6;
    // Termination and the address window came with level 1, in place of
    // the address groups.
    const bool windowCopied = level > 0;
    const bool windowOffered = deviceLevel > 0;
    const quint8 kept = quint8((modeOffered ? 0 : 0x03) | (packetCopied && packetOffered ? 0 : 0x40)
                               | (windowCopied && windowOffered ? 0 : 0x80));
    const quint8 config = quint8((c.config & ~kept) | (d.config & kept));

    // One write of 0x28 sends every bit of it: a later bit that went out
    // with it counts as written.
    bool configWritten = false;
    const auto configLine = [&](bool offered, quint8 mask, const PasteLabel &label, const QString &value) {
        if (!offered)
            return label.Unsupported();
        bool ok = true;
        if (write && !configWritten && (c.config & mask) != (d.config & mask)) {
            ok = m_host->WriteParamByte(d.unit, OctetValue{ConfigRegister, config}, d.unit, true);
            configWritten = ok;
        }
        return label.For(write, ok) + value + QLatin1Char('\n');
    };

    text += configLine(modeOffered, 0x03, PasteLabel::Of(QStringLiteral("Tx/Rx Mode")),
                       mode == 0   ? QStringLiteral("Transit")
                       : mode == 1 ? QStringLiteral("Receive")
                                   : QStringLiteral("Auto"));
    if (packetCopied)
        text += configLine(packetOffered, 0x40, PasteLabel::Of(QStringLiteral("Wireless Packet Format")),
                           (c.config & 0x40) ? QStringLiteral("Tovrin 3 Packets") : QStringLiteral("Tovrin 2 Data"));

    if (windowCopied) {
        text += configLine(windowOffered, 0x80, PasteLabel::Of(QStringLiteral("DMX Termination")),
                           (c.config & 0x80) ? QStringLiteral("On") : QStringLiteral("Off"));
        text += QStringLiteral("DMX Address Range Filtering:\n");
        const auto addressLine = [&](quint16 clip, quint16 device, quint8 address, const PasteLabel &label) {
            if (!windowOffered)
                return label.Unsupported();
            bool ok = true;
            if (write && clip != device)
                ok = m_host->WriteParamWord(address, clip, d.unit, true);
            return label.For(write, ok) + QStringLiteral("%1\n").arg(clip + 1);
        };
        text += addressLine(c.low, d.low, LowRegister,
                            {QStringLiteral("    Low Address: "), QStringLiteral("success: Low Address set to: "),
                             QStringLiteral("FAILURE: could NOT set Low Address to: ")});
        text += addressLine(c.high, d.high, HighRegister,
                            {QStringLiteral("    High Address: "), QStringLiteral("success: High Address set to: "),
                             QStringLiteral("FAILURE: could NOT set High Address to: ")});
        return text;
    }

    const PasteLabel label = PasteLabel::Of(QStringLiteral("DMX Address Groups"));
    if (windowOffered)
        return text + label.Unsupported();
    bool ok = true;
    if (write && c.group != d.group)
        ok = m_host->WriteParamByte(d.unit, OctetValue{GroupRegister, c.group}, d.unit, true);
    text += label.For(write, ok)
            + (c.group == 0   ? QStringLiteral("All DMX Addresses")
               : c.group == 1 ? QStringLiteral("1-128")
               : c.group == 2 ? QStringLiteral("1-256")
                              : QStringLiteral("1-384"))
            + QLatin1Char('\n');
    return text;
}
