// The settings clipboard: the common DMX block of its texts and writes.

#include "tarnwick.h"

#include <QMessageBox>

namespace {

// Builds, and optionally writes, the common DMX part of a clipboard paste, and sends the copy,
// paste and paste-availability actions to the page that matches the selected device type.
// ApplyCommonDmxValues compares the clipboard values with the device's current ones and writes
// only the values that differ. It returns one report line per value; with write false it only
// describes them. Its level argument decides which values appear. UpdatePasteAvailability takes a
// description from the page and uses that one text as the tooltip and to decide whether the button
// is visible and enabled.
constexpr quint8 OutputStartRegister = 0xAA;
constexpr quint8 SourceTimeoutRegister = 0x60;
constexpr quint8 MuteRegister = 0xA0;
// These two masks split the byte kept at register 0x60: the low seven bits are the timeout and the
// top bit is the DMX source.
constexpr quint8 TimeoutBits = 0x7F;
constexpr quint8 SourceBit = 0x80;
constexpr int InputOutputType = 2;
constexpr int PixelDriverType = 12;

const QString NotSupportedText = QStringLiteral(" not supported by this device's firmware\n");

// The dimmers with a clipboard: two-, four- and six-channel (not the
// flicker dimmers).
bool IsClipboardDimmer(int type)
{
    return type >= 3 && type <= 5;
}

// UpdatePasteAvailability disables the paste button only when a page's description equals this
// string exactly.
const QString MismatchText =
    QStringLiteral("Pasting data from the clipboard is not possible due to a firmware version mismatch!");

// One value's label: plain without write, else by the write's result.
QString Label(bool write, bool ok, const QString &plain, const QString &success, const QString &failure)
{
    return !write ? plain : ok ? success : failure;
}

} // namespace

QString Tarnwick::ApplyCommonDmxValues(CommonDmxValues values, quint16 level, bool write)
{
    // A level of 0 yields only a blank line, so no value is reported or written.
    if (level == 0)
        return QStringLiteral("\n");
    // The device's values are read once before any write, and every comparison below is made
    // against this snapshot.
    const CommonDmxValues device = commonSettings.Values();
    const quint8 unit = quint8(selectedUnit);
    QString text = QStringLiteral("--- Common DMX values ---\n");

    // Register 0x60 is written quietly, without cursor or box.
    const auto writeSourceTimeout = [&]() {
        // This always sends the whole byte, timeout and source together, so one call can carry
        // both changes.
        return WriteParamByte(unit, OctetValue{SourceTimeoutRegister, values.timeoutSource}, unit, false);
    };

    // The clipboard's firmware class says which values it holds; the target's
    // own firmware says which registers it has.
    const bool hasOutputStart = selectedVersion.HasCommonFeatureOf(CommonDeviceSettings::FirstStartChannelMinor);
    const bool hasMute = selectedVersion.HasCommonFeatureOf(CommonDeviceSettings::FirstMuteMinor);
    // The level gates each optional value: 12 or more adds the output start and 8 or more adds
    // muting, so level 10 reports muting but not the output start.
    if (level >= 12 && !hasOutputStart)
        text += QStringLiteral("Output Start Address:") + NotSupportedText;
    if (level >= 12 && hasOutputStart) {
        bool ok = true;
        if (write && values.outputStart != device.outputStart)
            ok = WriteParamWord(OutputStartRegister, values.outputStart, unit, false);
        text += Label(write, ok, QStringLiteral("Output Start Address:"),
                      QStringLiteral("success: Output Start Address set to:"),
                      QStringLiteral("FAILURE: could NOT set Output Start Address to:"))
                + QStringLiteral(" %1\n").arg(values.outputStart + 1);
    }

    bool timeoutOk = true;
    bool sourceWritten = false;
    // Only the timeout bits are compared here, and the timeout line is reported at every nonzero
    // level.
    if (write && (values.timeoutSource & TimeoutBits) != (device.timeoutSource & TimeoutBits)) {
        timeoutOk = writeSourceTimeout();
        // sourceWritten is set only when the write succeeds, so after a failed timeout write the
        // source check below may send the byte again.
        sourceWritten = timeoutOk;
    }
    const int timeout = values.timeoutSource & TimeoutBits;
    text += Label(write, timeoutOk, QStringLiteral("Timeout:"), QStringLiteral("success: Timeout set to:"),
                  QStringLiteral("FAILURE: could NOT set Timeout to:"))
            + (timeout == 0 ? QStringLiteral(" Infinite (no timeout)\n")
                            : QStringLiteral(" %1 seconds\n").arg(CommonDeviceSettings::FormatTimeoutText(timeout)));

    if (level >= 8 && !hasMute)
        text += QStringLiteral("Data Muting:") + NotSupportedText;
    if (level >= 8 && hasMute) {
        bool ok = true;
        if (write && values.mute != device.mute)
            ok = WriteParamWord(MuteRegister, values.mute, unit, true);
        text += Label(write, ok, QStringLiteral("Data Muting:"), QStringLiteral("success: Data Muting set to:"),
                      QStringLiteral("FAILURE: could NOT set Data Muting to:"))
                + ((values.mute & 0x200) ? QStringLiteral(" Enabled with control channel address %1\n")
                                               .arg((values.mute & 0x1FF) + 1)
                                         : QStringLiteral(" Disabled\n"));
    }

    // Input/output devices get no DMX source line, and their source bit is never written here.
    if (SelectedDeviceType() != InputOutputType) {
        bool ok = true;
        // The timeout write above sent the whole byte, the source with it.
        if (write && !sourceWritten && (values.timeoutSource & SourceBit) != (device.timeoutSource & SourceBit))
            ok = writeSourceTimeout();
        text += Label(write, ok, QStringLiteral("DMX Source: "), QStringLiteral("success: DMX Source set to: "),
                      QStringLiteral("FAILURE: could NOT set DMX Source to: "))
                + ((values.timeoutSource & SourceBit) ? QStringLiteral("Velkra Data") : QStringLiteral("DMX In"))
                + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n');
}

void Tarnwick::OnCopyToClipboardClicked()
{
    const int type = SelectedDeviceType();
    const CommonDmxValues common = commonSettings.Values();
    // copied stays false for types without a clipboard page, so no message appears for them.
    bool copied = false;
    if (type == InputOutputType)
        copied = gatraPage.CopyToClipboard(common);
    else if (type == PixelDriverType)
        copied = peloraPage.CopyToClipboard(common);
    else if (IsClipboardDimmer(type))
        copied = lumbraPage.CopyToClipboard(common);
    // Only a page that took the values may say so.
    if (copied)
        ShowMessageBox(QStringLiteral("The settings of this %1 device have been copied to the clipboard.")
                           .arg(DeviceTypeName(type)),
                       QMessageBox::Information, QMessageBox::Ok);
    // The paste button is refreshed whether or not the copy took place.
    UpdatePasteAvailability();
}

void Tarnwick::OnPasteFromClipboardClicked()
{
    const int type = SelectedDeviceType();
    // The input/output page asks for confirmation first, while the other pages paste directly.
    if (type == InputOutputType)
        gatraPage.ConfirmAndPaste();
    else if (type == PixelDriverType)
        peloraPage.PasteFromClipboard();
    else if (IsClipboardDimmer(type))
        lumbraPage.PasteFromClipboard();
}

void Tarnwick::UpdatePasteAvailability()
{
    // The text stays empty for types without a clipboard page, which hides the button.
    QString text;
    const int type = SelectedDeviceType();
    if (type == InputOutputType)
        text = gatraPage.PasteConfirmText();
    else if (type == PixelDriverType)
        text = peloraPage.GetPasteDescription();
    else if (IsClipboardDimmer(type))
        text = lumbraPage.CanPasteFromClipboard();
    ui.pasteFromClipboardButton->setToolTip(text);
    // An empty description hides the button; the mismatch text leaves it visible, with that text
    // as its tooltip, but disabled.
    ui.pasteFromClipboardButton->setVisible(!text.isEmpty());
    ui.pasteFromClipboardButton->setEnabled(text != MismatchText);
}
