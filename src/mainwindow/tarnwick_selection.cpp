// The selected device: what it says about itself (firmware, model, serial,
// System IDs, power), its name and unit number, and the firmware checks
// that decide which common controls it gets.

#include "tarnwick.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "deviceregisters.h"
#include "dongletype.h"

namespace {

// Interval in milliseconds used each time OnDeviceSelected restarts pollTimer, whether or not it
// stopped it.
constexpr int PollIntervalMs = 245;
// Delay before DetectDevicesAgain runs once a unit number change has been applied.
constexpr int DetectAgainDelayMs = 250;
// Attempt count passed to every single-register ReadOctet in this file.
constexpr int ReadAttempts = 5;
// A device name takes exactly this many bytes on the device; DeviceNameBytes cuts and pads to it,
// and ReadSelectedDeviceName reads this many.
constexpr int NameSize = 20;
// Newest firmware this code knows is major 4 with minor 131; CheckFirmwareGeneration shows its
// newer-firmware notice for anything past that.
constexpr int NewestMajor = 4;
constexpr int NewestMinor = 131;
constexpr int CurrentMinor = 100;   // with major 4; also the "SX" generation
// ReadDeviceInfo compares the level from LegacyVersion::ComputeLevel with this to choose between
// the enhanced read and the serial-register read.
constexpr int LastLegacyLevel = 15; // above it the device has enhanced information
// Legacy devices give their serial from this register, read as SerialSize bytes.
constexpr quint8 SerialRegister = 0x2C;
constexpr int SerialSize = 20;

// Demo dongle types are the inclusive range between these two values; FillUnitNumberCombo gives
// them no ALL entry.
bool IsDemoType(int type)
{
    return type >= DongleDemo24 && type <= DongleDemoKova;
}

// Current firmware: any major above 4, or 4 with minor 100 or more.
bool IsCurrentFirmware(const LegacyVersion &version)
{
    // For example, 4.099 is not current, while 4.100 and 5.000 are.
    return version.major > NewestMajor || (version.major == NewestMajor && version.minor >= CurrentMinor);
}

// Chooses the warning by major: 4 and above get the update text, and lower majors get the trade-in
// text.
QString OutOfDateText(int major)
{
    if (major >= 4)
        return QStringLiteral("The firmware running on this device is no longer current.\nUpdating the firmware is "
                              "recommended to get the most from your device.\n\nThe latest firmware and the tool "
                              "to install it are on the Velkra web site.");
    return QStringLiteral("This Tovrin 2 device is at least 10 years old.\n\nVelkra offers a trade-in towards a "
                          "Tovrin 3 device; the details are on the Velkra web site, along with the latest firmware "
                          "for this device.");
}

} // namespace

// Returns true at the first character that is unprintable or lies above Latin-1 (code above 0xFF);
// an empty string gives false.
bool Tarnwick::ContainsUnprintable(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isPrint() || c.unicode() > 0xFF)
            return true;
    }
    return false;
}

// Makes four uppercase hex digits, high byte first: 0x1a2b gives "1A2B" and 0x0005 gives "0005".
// The text is later compared with configured IDs and with "FFFF" or "0000".
SystemIdValue Tarnwick::FormatHexId(quint16 value)
{
    SystemIdValue id;
    id.value = value;
    id.text = QStringLiteral("%1%2")
                  .arg(value >> 8, 2, 16, QLatin1Char('0'))
                  .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
                  .toUpper();
    return id;
}

void Tarnwick::OnDeviceSelected()
{
    // The unit-0 row reads its device from its toggle; a click on it would
    // read the same device a second time.
    if (sender() && sender() == deviceEntries[0].button)
        return;
    // The list stays disabled while the device is read, so no second selection can start during
    // the read.
    ui.deviceListWidget->setEnabled(false);
    // Only units 1 and up are searched. When none is checked, selectedUnit keeps its earlier
    // value, so a selection of unit 0 made by its toggle stays.
    for (int unit = 1; unit < DeviceCount; ++unit) {
        if (deviceEntries[unit].button->isChecked()) {
            selectedUnit = unit;
            break;
        }
    }
    if (selectedUnit != 0) {
        // The user chose this device: the name write below goes to it.
        selectionUnit = selectedUnit;
        // The poll is kept out of the name read and write below, and it restarts after the device
        // has been shown.
        pollTimer->stop();
        // A device whose stored bytes were no name at all takes its type's
        // name; a valid or an empty name is the user's and stays.
        DeviceDisplayInfo &entry = deviceEntries[selectedUnit];
        // A name left unread by a failed write is read fresh first, so the unnamed test below
        // works on what the device really holds.
        if (entry.nameUnread)
            ReadSelectedDeviceName();
        if (entry.unnamed && entry.detected.productType != 0)
            WriteSelectedDeviceName(DeviceTypeName(entry.detected.productType));
    }
    ShowSelectedDevice();
    pollTimer->start(PollIntervalMs);
    ui.deviceListWidget->setEnabled(true);
}

// Resets the pages to index 0 and stops the dimmer page's scroll timer if that page was showing.
// It then reads the device under a wait cursor; the operation page appears only after a complete
// read, and any failed step goes to OnReadError.
void Tarnwick::ShowSelectedDevice()
{
    ui.operationStackedWidget->setEnabled(true);
    ui.operationStackedWidget->setCurrentIndex(0);
    ui.hintStackedWidget->setCurrentIndex(0);
    if (ui.deviceSpecificStackedWidget->currentIndex() == DeviceTypeTable::DimmerPage)
        lumbraPage.StopScrollTimer();
    ui.deviceSpecificStackedWidget->setCurrentIndex(0);
    ui.unitNumberComboBox->setToolTip(
        selectedUnit == 0 ? QStringLiteral("Select an unused Unit Number to add this device to the current network.")
                          : QString());
    const int type = SelectedDeviceType();
    ui.devSummaryLabel->setText(DeviceTypeName(type));
    // Type 0, which has no known type, gets the heading style and the button for setting a type.
    themeApplier.SetHeadingStyle(type == 0);
    ui.setDeviceTypeButton->setVisible(type == 0);
    // Writes made after this display go to the unit that was just read, unit 0 included;
    // SelectionStillValid checks this value.
    selectionUnit = selectedUnit;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = ReadDeviceInfo();
    QApplication::restoreOverrideCursor();
    if (read)
        ui.operationStackedWidget->setCurrentIndex(1);
    else
        OnReadError();
}

// Reads in a fixed order: firmware version, then either enhanced info or the legacy serial
// register, the firmware-generation checks with the common registers, the device page, the System
// IDs, the name and unit numbers, and the transmit power. The first failed read returns false at
// once and leaves the widgets partly filled.
bool Tarnwick::ReadDeviceInfo()
{
    const quint8 unit = quint8(selectedUnit);
    if (!commMgr.ReadLegacyFirmwareVersion(unit, selectedVersion))
        return false;
    selectedVersion.ComputeLevel();
    selectedFirmwareMajor = selectedVersion.major;

    // The level was set by ComputeLevel just above; without that call this test would compare an
    // old level.
    if (selectedVersion.level > LastLegacyLevel) {
        if (!commMgr.ReadEnhancedDeviceInfo(unit, selectedInfo))
            return false;
        ui.firmwareValue->setText(selectedInfo.firmwareVersion + QStringLiteral("   [") + selectedInfo.buildDate
                                  + QLatin1Char(']'));
        const QString model = DeviceTypeTable::ModelName(selectedInfo.modelCode);
        if (!model.isEmpty())
            ui.devSummaryLabel->setText(model);
        // The serial is the model code in two hex digits, a dash, then each byte in two hex digits
        // with a dash before the third byte. For example, model 0x1f with bytes 01 02 03 04 gives
        // "1f-0102-0304".
        QString serial = QStringLiteral("%1-").arg(selectedInfo.modelCode, 2, 16, QLatin1Char('0'));
        for (int i = 0; i < selectedInfo.serialBytes.size(); ++i) {
            if (i == 2)
                serial += QLatin1Char('-');
            serial += QStringLiteral("%1").arg(quint8(selectedInfo.serialBytes.at(i)), 2, 16, QLatin1Char('0'));
        }
        selectedSerial = serial.toLower();
        ui.serialNumValue->setText(selectedSerial);
        // A model that the gauges cannot be set up for fails the whole read.
        if (!gaugeSet->SetUpForSelectedDevice(selectedInfo.modelCode))
            return false;
    } else {
        // The minor is shown with three digits, so version 3.7 prints as "3.007".
        ui.firmwareValue->setText(QStringLiteral("%1.%2").arg(selectedVersion.major).arg(selectedVersion.minor, 3, 10,
                                                                                         QLatin1Char('0')));
        DataBlock serial{SerialRegister, QByteArray(SerialSize, '\0')};
        if (!commMgr.ReadDataBlock(unit, serial, true))
            return false;
        // Read as names are: an erased area (0xFF bytes) is no serial number.
        bool usable = false;
        const QString text = DeviceName::Decode(serial.data, &usable);
        // Bytes that are not a usable name, or that decode to unprintable or non-Latin-1 text,
        // give the fixed placeholder. Every such device then shares that text as its key in
        // warnedSerials.
        selectedSerial = usable && !ContainsUnprintable(text) ? text : QStringLiteral("S/N unassigned");
        ui.serialNumValue->setText(selectedSerial);
        gaugeSet->SetUpForSelectedDevice(0);   // no sensors: hidden, never polled
    }

    // Runs before the device page and the ID reads, because it decides which common controls are
    // enabled and reads their registers.
    if (!CheckFirmwareGeneration())
        return false;
    if (!ShowDevicePage())
        return false;

    // Six bytes hold the three 16-bit private System IDs that ShowPrivateIds decodes.
    DataBlock ids{DeviceRegister::PrivateIds, QByteArray(6, '\0')};
    if (!commMgr.ReadDataBlock(unit, ids, true))
        return false;
    ShowPrivateIds(ids.data);

    OctetValue selection{DeviceRegister::SelectedId, 0};
    if (!commMgr.ReadOctet(unit, selection, ReadAttempts))
        return false;
    selectedIdIndex = selection.value;
    // Indexes 0 to 2 are the private IDs and 3 is the public one. A larger stored index is
    // replaced by the private slot whose text matches the dongle's current ID, or by 3 when none
    // matches.
    if (selectedIdIndex > 3) {
        commMgr.Log(QStringLiteral("Err"), QStringLiteral("Corrupted value for E2IDSEL - set to dongle ID."));
        const QString dongleId = configData.radio.records.value(configData.radio.currentDongleType).id;
        selectedIdIndex = 3;
        for (int i = 0; i < 3; ++i) {
            if (selectedIds[i].text == dongleId) {
                selectedIdIndex = i;
                break;
            }
        }
    }
    {
        // Signals are blocked so that setting the combo here is not taken as a user choice and
        // written back.
        const QSignalBlocker blocker(ui.devIdComboBox);
        ui.devIdComboBox->setCurrentIndex(selectedIdIndex);
    }
    MoveDeviceToSystemId(false);

    {
        const QSignalBlocker blocker(ui.devNameLineEdit);
        ui.devNameLineEdit->setText(deviceEntries[selectedUnit].detected.name);
    }
    // Filled after selectedUnit is final, so the current unit shows among the free numbers.
    FillUnitNumberCombo();

    OctetValue power{DeviceRegister::TxPower, 0};
    if (!commMgr.ReadOctet(unit, power, ReadAttempts))
        return false;
    {
        const QSignalBlocker blocker(ui.rfTxPowerComboBox);
        // An index inside the combo's range becomes the baseline that OnRfTxPowerAssigned compares
        // later choices with.
        if (power.value < ui.rfTxPowerComboBox->count()) {
            selectedTxPower = power.value;
            ui.rfTxPowerComboBox->setCurrentIndex(power.value);
        } else {
            // An index the combo does not hold would select nothing and a
            // later choice would be compared with a value never shown.
            selectedTxPower = -1;
            ui.rfTxPowerComboBox->setCurrentIndex(-1);
            commMgr.Log(QStringLiteral("Wrn"),
                        QStringLiteral("Unit %1 reports transmit power index %2, which this dongle type does not have")
                            .arg(selectedUnit)
                            .arg(power.value));
        }
    }

    ui.copyToClipboardButton->setVisible(DeviceTypeTable::Rows().value(SelectedDeviceType()).showCopyButton != 0);
    UpdatePasteAvailability();
    // The device-specific page is chosen only here, after ShowSelectedDevice reset it to 0 and
    // after every read has succeeded.
    ui.deviceSpecificStackedWidget->setCurrentIndex(DeviceTypeTable::PageFamilyOf(SelectedDeviceType()));

    if (IsCurrentFirmware(selectedVersion)) {
        ui.firmwareValue->setStyleSheet(QString());
        ui.firmwareValue->setToolTip(QString());
    } else {
        // Each serial text is warned about once per run. The wait cursor is lifted for the box and
        // put back, because the read goes on under it.
        if (!warnedSerials.contains(selectedSerial)) {
            QApplication::restoreOverrideCursor();
            ShowMessageBox(OutOfDateText(selectedVersion.major), QMessageBox::Warning, QMessageBox::Ok);
            warnedSerials.append(selectedSerial);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        // Every out-of-date device keeps the red label and the tooltip, whether or not it was
        // warned about this time.
        ui.firmwareValue->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
        ui.firmwareValue->setToolTip(QStringLiteral("Firmware version is out of date"));
    }
    return true;
}

// Lays out the common DMX widgets by device type and sets the series label from the version. Below
// major 4 it disables the RF and DMX panels and returns true without reading them; otherwise it
// enables them and returns the result of reading the RF registers and then the DMX registers.
bool Tarnwick::CheckFirmwareGeneration()
{
    // Type 2 gets other widget offsets and no DMX source control.
    const bool ioUnit = SelectedDeviceType() == 2;
    ui.dmxOutputStartChanWidget->move(ui.dmxOutputStartChanWidget->x(), ioUnit ? 11 : 3);
    ui.timeoutWidget->move(ui.timeoutWidget->x(), ioUnit ? 43 : 29);
    ui.muteWidget->move(ui.muteWidget->x(), ioUnit ? 88 : 67);
    ui.dmxSourceWidget->setVisible(!ioUnit);

    if (selectedVersion.major < NewestMajor) {
        ui.seriesLabel->setText(QStringLiteral("[Tovrin 2]"));
        ui.rfStackedWidget->setEnabled(false);
        ui.commonDMXWidget->setEnabled(false);
        return true;
    }
    // A major above 4, or 4 with a minor above 131, clears the series label; the notice then shows
    // once per run.
    if (selectedVersion.major > NewestMajor || selectedVersion.minor > NewestMinor) {
        ui.seriesLabel->clear();
        if (!newerFirmwareNoticeShown) {
            newerFirmwareNoticeShown = true;
            QApplication::restoreOverrideCursor();
            ShowMessageBox(QStringLiteral("This device is running firmware that may have features that are unknown "
                                          "to this version of Brennick.\n\nWhile it is safe to continue, to get the "
                                          "most from your devices, we recommend that you download the latest version "
                                          "of Brennick from the Velkra web site."),
                           QMessageBox::Information, QMessageBox::Ok);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    } else {
        // From 4.000 to 4.131, a minor of 100 or more counts as the SX generation.
        ui.seriesLabel->setText(selectedVersion.minor >= CurrentMinor ? QStringLiteral("[Tovrin 3 SX]")
                                                                      : QStringLiteral("[Tovrin 3]"));
    }
    ui.rfStackedWidget->setEnabled(true);
    if (!ReadCommonRfRegisters())
        return false;
    ui.commonDMXWidget->setEnabled(true);
    // Start channel and mute are each enabled only from the minor version that brought that
    // feature.
    ui.dmxOutputStartChanWidget->setEnabled(
        selectedVersion.HasCommonFeatureOf(CommonDeviceSettings::FirstStartChannelMinor));
    ui.muteWidget->setEnabled(selectedVersion.HasCommonFeatureOf(CommonDeviceSettings::FirstMuteMinor));
    return ReadCommonDmxRegisters();
}

// Lists ALL (left out for demo dongles), then the selected unit and every unit not in use. Unit 0
// selects ALL; if ALL was left out, findText returns -1 and nothing is selected.
void Tarnwick::FillUnitNumberCombo()
{
    const QSignalBlocker blocker(ui.unitNumberComboBox);
    ui.unitNumberComboBox->clear();
    if (!IsDemoType(configData.radio.currentDongleType))
        ui.unitNumberComboBox->addItem(QStringLiteral("ALL"));
    for (int unit = 1; unit < DeviceCount; ++unit) {
        if (unit == selectedUnit || !deviceEntries[unit].inUse)
            ui.unitNumberComboBox->addItem(QString::number(unit));
    }
    const int index = selectedUnit == 0 ? ui.unitNumberComboBox->findText(QStringLiteral("ALL"))
                                        : ui.unitNumberComboBox->findText(QString::number(selectedUnit));
    ui.unitNumberComboBox->setCurrentIndex(index);
}

// Four or more configured private IDs offer assignment, and a single "FFFF" entry offers clearing.
// Otherwise, when all three device IDs read FFFF or 0000 and some ID is configured, it offers
// repair. With no tip the button is hidden.
void Tarnwick::UpdatePrivateIdToolTip()
{
    const QStringList &ids = configData.privateIds.ids;
    const auto blank = [](const SystemIdValue &id) {
        return id.text == QLatin1String("FFFF") || id.text == QLatin1String("0000");
    };
    QString tip;
    if (ids.size() >= 4)
        tip = QStringLiteral("Assign private IDs to this device");
    else if (ids.size() == 1 && ids.first() == QLatin1String("FFFF"))
        tip = QStringLiteral("Clear private IDs stored in this device");
    else if (!ids.isEmpty() && blank(selectedIds[0]) && blank(selectedIds[1]) && blank(selectedIds[2]))
        tip = QStringLiteral("Repair missing private IDs for this device");
    ui.repairIdButton->setVisible(!tip.isEmpty());
    ui.repairIdButton->setToolTip(tip);
}

void Tarnwick::OnDoneEditingDeviceName()
{
    // Only text that differs from the stored name is written, so leaving the field unchanged
    // writes nothing.
    if (ui.devNameLineEdit->text() != deviceEntries[selectedUnit].detected.name)
        OnDeviceNameEdited();
}

void Tarnwick::OnDeviceNameEdited()
{
    // When the selection has moved on, the field goes back to the stored name and nothing is
    // written.
    if (!SelectionStillValid()) {
        const QSignalBlocker blocker(ui.devNameLineEdit);
        ui.devNameLineEdit->setText(deviceEntries[selectedUnit].detected.name);
        return;
    }
    WriteSelectedDeviceName(ui.devNameLineEdit->text());
}

// The name as 20 bytes of UTF-8, cut before a character that would not fit
// whole, zero-padded; `name` becomes what was written.
QByteArray Tarnwick::DeviceNameBytes(QString &name)
{
    QByteArray bytes = name.toUtf8();
    // For example, a 19-byte name followed by a two-byte character makes 21 bytes. The cut at 20
    // lands on a continuation byte and steps back to 19, so that character is dropped.
    if (bytes.size() > NameSize) {
        int cut = NameSize;
        // Continuation bytes are 10xxxxxx: step back to the start of the
        // character that the cut would split.
        while (cut > 0 && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    // The name is rebuilt from the bytes that were kept, so the caller stores exactly what the
    // device will hold.
    name = QString::fromUtf8(bytes);
    return bytes.leftJustified(NameSize, '\0');
}

// The IDs come from the words at byte offsets 0, 2 and 4, and the fourth slot is the fixed public
// ID. The combo is rebuilt with signals blocked, so no selection handler runs.
void Tarnwick::ShowPrivateIds(const QByteArray &ids)
{
    for (int i = 0; i < 3; ++i) {
        quint16 value = 0;
        GetWordFromReply(ids, unsigned(2 * i), &value);
        selectedIds[i] = FormatHexId(value);
    }
    selectedIds[3] = SystemIdValue(QStringLiteral("999"));
    UpdatePrivateIdToolTip();

    const QSignalBlocker blocker(ui.devIdComboBox);
    ui.devIdComboBox->clear();
    for (int i = 0; i < 3; ++i)
        ui.devIdComboBox->addItem(selectedIds[i].text + QLatin1Char(' ') + idMarkerText + QStringLiteral(" ID%1").arg(i));
    ui.devIdComboBox->addItem(QStringLiteral("999 ") + idMarkerText + QStringLiteral(" ID3 Public"));
    // An index outside 0 to 3 leaves the combo with nothing selected.
    ui.devIdComboBox->setCurrentIndex(selectedIdIndex >= 0 && selectedIdIndex <= 3 ? selectedIdIndex : -1);
}

bool Tarnwick::WriteDeviceName(quint8 unit, QString &name, QByteArray *held)
{
    // Changes name in place to the text that fits, then writes the padded bytes; held is passed on
    // to WriteParamBlock unchanged.
    const QByteArray bytes = DeviceNameBytes(name);
    return WriteParamBlock(unit, bytes, DeviceRegister::DeviceName, true, held);
}

// On success the text as written, which may be cut, becomes the stored name. On failure a
// non-empty held is stored as the device's current name; an empty held marks the name unread and
// puts the field back.
bool Tarnwick::WriteSelectedDeviceName(QString name)
{
    DeviceDisplayInfo &entry = deviceEntries[selectedUnit];
    // The bytes the device was last read to hold; a substitute name stands
    // for none.
    QString shown = entry.detected.name;
    QByteArray held = entry.unnamed ? QByteArray() : DeviceNameBytes(shown);
    if (WriteDeviceName(quint8(selectedUnit), name, &held)) {
        StoreDeviceName(name);
        return true;
    }
    if (held.isEmpty()) {
        // Neither written nor read back: the last name read stays until the
        // device is selected again.
        entry.nameUnread = true;
        const QSignalBlocker blocker(ui.devNameLineEdit);
        ui.devNameLineEdit->setText(entry.detected.name);
        return false;
    }
    StoreHeldName(held);
    return false;
}

// If the read fails, nameUnread stays set, so the next selection of this unit tries again.
void Tarnwick::ReadSelectedDeviceName()
{
    DataBlock name{DeviceRegister::DeviceName, QByteArray(NameSize, '\0')};
    if (!commMgr.ReadDataBlock(quint8(selectedUnit), name, true))
        return;
    deviceEntries[selectedUnit].nameUnread = false;
    StoreHeldName(name.data);
}

void Tarnwick::StoreHeldName(const QByteArray &bytes)
{
    bool unnamed = false;
    // ShownName decides from the bytes and the reported type what is displayed and whether the
    // device counts as unnamed.
    const QString name = DeviceName::ShownName(bytes, deviceEntries[selectedUnit].reportedType, &unnamed);
    StoreDeviceName(name, unnamed);
}

// Updates the field, the stored name, the unnamed flag and the status. In show mode the button
// text is left alone and the whole list is rebuilt instead.
void Tarnwick::StoreDeviceName(const QString &name, bool unnamed)
{
    DeviceDisplayInfo &entry = deviceEntries[selectedUnit];
    {
        const QSignalBlocker blocker(ui.devNameLineEdit);
        ui.devNameLineEdit->setText(name);
    }
    entry.detected.name = name;
    entry.unnamed = unnamed;
    if (!IsShowMode())
        entry.button->setText(name);
    entry.UpdateStatus();
    if (IsShowMode())
        RebuildDeviceList();
}

// ALL maps to unit 0, and choosing the current unit does nothing. An applied change stops the
// poll, widens detection to the new number and runs detection again after the delay, with the
// operation page still disabled. A refusal or failure puts the combo back and enables the page
// again.
void Tarnwick::OnUnitNumAssigned(int index)
{
    if (index < 0)
        return;
    const QString text = ui.unitNumberComboBox->itemText(index);
    const int newUnit = text == QLatin1String("ALL") ? 0 : text.toInt();
    if (newUnit == selectedUnit)
        return;
    ui.operationStackedWidget->setEnabled(false);
    if (SelectionStillValid() && ApplyUnitNumberChange(newUnit)) {
        pollTimer->stop();
        if (newUnit != 0) {
            WidenDetectionRange(quint8(newUnit));
            scanUnit = newUnit;
        }
        QTimer::singleShot(DetectAgainDelayMs, this, &Tarnwick::DetectDevicesAgain);
        return;
    }
    const QSignalBlocker blocker(ui.unitNumberComboBox);
    ui.unitNumberComboBox->setCurrentIndex(
        ui.unitNumberComboBox->findText(selectedUnit == 0 ? QStringLiteral("ALL") : QString::number(selectedUnit)));
    ui.operationStackedWidget->setEnabled(true);
}

// Asks the new number before the device takes it: a device that answers
// there (outside the detection range, or missed by the poll) keeps it alone.
bool Tarnwick::UnitNumberTaken(quint8 unit)
{
    // The active timer is paused for the probe and restarted only if it had a timer with a
    // positive interval.
    ActiveTimerRef paused;
    TakeActiveTimer(&paused);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OctetValue probe{DeviceRegister::UnitNumber, 0};
    const bool answers = commMgr.ReadOctet(unit, probe, ReadAttempts);
    DataBlock name;
    OctetValue type;
    // Name and type are read only from a unit that answered, and only for the message.
    const bool named = answers && ReadDeviceRegisterBlock(unit, &name, &type);
    QApplication::restoreOverrideCursor();
    if (paused.timer && paused.interval > 0)
        paused.timer->start(paused.interval);
    if (!answers)
        return false;
    bool usable = false;
    const QString device = named ? QStringLiteral(" ('%1', %2)").arg(DeviceName::Decode(name.data, &usable),
                                                                     DeviceTypeName(type.value))
                                 : QString();
    commMgr.Log(QStringLiteral("Wrn"),
                QStringLiteral("Unit Number change refused: Unit Number %1 answers already.").arg(unit));
    ShowMessageBox(QStringLiteral("Another device%2 already answers at Unit Number %1.\nThis device keeps its Unit "
                                  "Number.")
                       .arg(unit)
                       .arg(device),
                   QMessageBox::Warning, QMessageBox::Ok);
    return true;
}

// Returns false when the number is taken or the write cannot be confirmed. Otherwise it may offer
// a show update, then clears the old entry and rebuilds the list.
bool Tarnwick::ApplyUnitNumberChange(int newUnit)
{
    const quint8 oldUnit = quint8(selectedUnit);
    // Unit 0 is where every device without a number answers; it is shared.
    if (newUnit != 0 && UnitNumberTaken(quint8(newUnit)))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        WriteParamByte(oldUnit, OctetValue{DeviceRegister::UnitNumber, quint8(newUnit)}, quint8(newUnit), false);
    // The read-back from the new number may be lost while the device did
    // take it. If the old number is silent now, the device has moved:
    // follow it rather than lose it from the list.
    bool moved = written;
    // Only a move to a nonzero number is probed; a failed write to 0 counts as failed.
    if (!written && newUnit != 0) {
        // The poll stays out of the probe, as it does of every write.
        ActiveTimerRef paused;
        TakeActiveTimer(&paused);
        OctetValue probe{DeviceRegister::UnitNumber, 0};
        moved = !commMgr.ReadOctet(oldUnit, probe, ReadAttempts);
        if (paused.timer && paused.interval > 0)
            paused.timer->start(paused.interval);
    }
    QApplication::restoreOverrideCursor();
    if (!moved) {
        ShowMessageBox(ParameterWriter::WriteErrorText, QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    if (!written)
        ShowMessageBox(QStringLiteral("The Unit Number change could not be confirmed.\nThe device no longer answers "
                                      "at Unit Number %1, so it is now looked for at Unit Number %2.")
                           .arg(oldUnit)
                           .arg(newUnit),
                       QMessageBox::Warning, QMessageBox::Ok);
    // Only a numbered device can have a show entry to move.
    if (IsShowMode() && oldUnit != 0)
        OfferShowUpdateForUnitChange(oldUnit, newUnit);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The old entry drops its detected device; the renewed detection finds the device at its new
    // number.
    deviceEntries[oldUnit].ClearDetected();
    RebuildDeviceList();
    QApplication::restoreOverrideCursor();
    return true;
}

void Tarnwick::OnRfTxPowerAssigned(int index)
{
    // A choice equal to the baseline, or no selection at all, writes nothing.
    if (index == selectedTxPower || index < 0)
        return;
    if (SelectionStillValid() && WriteParamByte(quint8(selectedUnit), OctetValue{DeviceRegister::TxPower, quint8(index)},
                       quint8(selectedUnit), true)) {
        // The baseline moves only after a successful write. On failure the combo goes back to it,
        // and a baseline of -1 leaves the combo with nothing selected.
        selectedTxPower = index;
        return;
    }
    const QSignalBlocker blocker(ui.rfTxPowerComboBox);
    ui.rfTxPowerComboBox->setCurrentIndex(selectedTxPower);
}

void Tarnwick::OnNoDevicesToggled(bool on)
{
    // Only the checked state acts: it shows the empty operation page and the hint for an empty
    // list.
    if (!on)
        return;
    ui.operationStackedWidget->setCurrentIndex(0);
    ui.hintStackedWidget->setCurrentIndex(1);
}

void Tarnwick::OnUnassignedDeviceToggled(bool on)
{
    if (!on)
        return;
    DeviceDisplayInfo &entry = deviceEntries[0];
    const QString typeName = DeviceTypeName(entry.detected.productType);
    // A device with no name is labelled "<unnamed" plus its type name.
    entry.button->setText(entry.detected.name.isEmpty() ? QStringLiteral("<unnamed ") + typeName + QLatin1Char('>')
                                                        : entry.detected.name);
    entry.button->setToolTip(typeName);
    // Set before showing, so ShowSelectedDevice copies 0 into selectionUnit, and writes then go to
    // unit 0.
    selectedUnit = 0;
    ActiveTimerRef paused;
    TakeActiveTimer(&paused);
    ShowSelectedDevice();
    if (paused.timer && paused.interval > 0)
        paused.timer->start(paused.interval);
    ui.broadcastLabel->setText(QStringLiteral("Warning:  This device has not yet been assigned a Unit Number.\n"
                                              "Configuration messages will be broadcast to ALL devices powered up on "
                                              "System ID %1.")
                                   .arg(configData.radio.PaddedIdText()));
    // The warning stays visible, because every configuration write to unit 0 reaches every
    // unnumbered device on this System ID.
    ui.broadcastLabel->show();
}

// A write meant for the selected device goes to the unit that was read when
// it was selected; if the list has moved on since (the device left it, or
// another one is selected), nothing is written.
bool Tarnwick::SelectionStillValid()
{
    // Valid only while the unit read at selection is still the selected one, and while that unit 0
    // is still chosen or the numbered entry is still in use.
    const bool valid = selectionUnit == selectedUnit
                       && (selectedUnit == 0 ? UnitZeroSelected() : deviceEntries[selectedUnit].inUse);
    if (!valid) {
        commMgr.Log(QStringLiteral("Wrn"),
                    QStringLiteral("Write to unit %1 dropped: the device is no longer selected").arg(selectionUnit));
        ShowMessageBox(QStringLiteral("This device is no longer in the device list.\nNothing was written to it."),
                       QMessageBox::Warning, QMessageBox::Ok);
    }
    return valid;
}

bool Tarnwick::ReadCommonRfRegisters()
{
    // Called by CheckFirmwareGeneration before the DMX read; a false result fails the whole device
    // read.
    return commonSettings.ReadCommonParams();
}

bool Tarnwick::ReadCommonDmxRegisters()
{
    // Read last in CheckFirmwareGeneration, after the start-channel and mute widgets are enabled
    // or disabled.
    return commonSettings.ReadVelkraFeatures();
}
