/*
 * Runs the input/output unit page. LoadDeviceValues reads configuration register 0x28 and then
 * either the 0x5A/0x5C address window or the 0x2A group, keeping them in values and showing them
 * in the form with signals blocked. Each control's handler compares the new choice with values,
 * writes only a change through the host, and on failure puts the control back from what values
 * holds. The low and high address boxes are written on editingFinished, only after a user edit,
 * and the pair is kept with high not below low.
 */
#include "gatra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include <utility>

#include "communicationsmanager.h"
#include "devicepagehost.h"
#include "tarnwickform.h"

namespace {

// Configuration byte: bits 0-1 are the mode (ModeBits), bit 6 the packet format and bit 7 DMX
// termination.
constexpr quint8 ConfigRegister = 0x28;
// Address group code 0-3, matching the group combo's positions; it is read only on level-0
// firmware.
constexpr quint8 GroupRegister = 0x2A;
// Both addresses are words stored 0-based, and the spin boxes show them plus one.
constexpr quint8 LowRegister = 0x5A;
constexpr quint8 HighRegister = 0x5C;
// The attempt count handed to ReadOctet for the group register.
constexpr int ReadAttempts = 5;

constexpr quint8 ModeBits = 0x03;
constexpr quint8 PacketBit = 0x40;
constexpr quint8 TerminationBit = 0x80;
// Mode value 3 in ModeBits; the mode combo has no entry for it.
constexpr quint8 DongleMode = 0x03;

const char *const ForceDongleQuestion =
    "If you choose to confirm this operation, the Gatra will immediately be forced into Dongle Mode and will "
    "disappear from the list of Detected Devices in Brennick.\n\n"
    "To use this Gatra as a dongle, you will need to connect it to your computer using a Harnell cable.\n\n"
    "Dongle Mode will persist (even when the Gatra is power cycled) until you manually press the 'Func' button on "
    "the device to restore normal operation.\n\nDo you wish to force this Gatra into Dongle Mode now?";

} // namespace

Gatra::Gatra(DevicePageHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

// Connects every control once; calling it a second time would connect each handler twice.
void Gatra::Initialise()
{
    Ui_TarnwickClass &ui = m_host->Form();
    ui.chanGroupsComboBox->clear();
    // The item positions double as the group codes written to register 0x2A.
    ui.chanGroupsComboBox->addItems({QStringLiteral("All DMX Addresses"), QStringLiteral("Addresses 1-128"),
                                     QStringLiteral("Addresses 1-256"), QStringLiteral("Addresses 1-384")});
    connect(ui.resetDefChanRangeButton, &QPushButton::clicked, this, &Gatra::OnResetButtonClicked);
    connect(ui.forceDongleButton, &QPushButton::clicked, this, &Gatra::OnForceDongleClicked);
    // Any value change marks the box as edited; ShowLow and ShowHigh clear the mark after filling
    // it.
    connect(ui.lowChanSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { lowEdited = true; });
    connect(ui.highChanSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { highEdited = true; });
    connect(ui.lowChanSpinBox, &QSpinBox::editingFinished, this, &Gatra::OnLowChanEditingFinished);
    connect(ui.highChanSpinBox, &QSpinBox::editingFinished, this, &Gatra::OnHighChanEditingFinished);
    connect(ui.dmxTerminationCheckBox, &QCheckBox::toggled, this, &Gatra::OnTerminationStateChanged);
    connect(ui.t2RadioButton, &QRadioButton::clicked, this, &Gatra::OnT2Clicked);
    connect(ui.t3RadioButton, &QRadioButton::clicked, this, &Gatra::OnT3Clicked);
    connect(ui.ioModeComboBox, QOverload<int>::of(&QComboBox::activated), this, &Gatra::OnIoModeAssigned);
    connect(ui.chanGroupsComboBox, QOverload<int>::of(&QComboBox::activated), this, &Gatra::OnChanGroupAssigned);
}

bool Gatra::LoadDeviceValues(quint8 unit, LegacyVersion version)
{
    Ui_TarnwickClass &ui = m_host->Form();
    CommunicationsManager &comm = m_host->Comms();
    values.version = version;
    {
        // The combo is rebuilt with signals blocked, so the refill emits nothing. Auto is offered
        // only from level 6.
        const QSignalBlocker blocker(ui.ioModeComboBox);
        ui.ioModeComboBox->clear();
        ui.ioModeComboBox->addItems({QStringLiteral("Transmit"), QStringLiteral("Receive")});
        if (version.level >= 6)
            ui.ioModeComboBox->addItem(QStringLiteral("Auto"));
    }
    values.unit = unit;

    // The configuration is read on every level; if this read fails, the call returns with only the
    // mode combo rebuilt.
    DataBlock config{ConfigRegister, QByteArray(1, '\0')};
    if (!comm.ReadDataBlock(unit, config, true))
        return false;
    values.config = quint8(config.data.at(0));

    if (version.level > 0) {
        ui.chanFilterStackedWidget->setCurrentIndex(0);
        ShowConfig();
        DataBlock range{LowRegister, QByteArray(4, '\0')};
        if (!comm.ReadDataBlock(unit, range, true))
            return false;
        // Bytes 0-1 are the low word and bytes 2-3 the high word, low byte first: bytes 0xFF, 0x01
        // give 511, shown as 512.
        values.low = quint16(quint8(range.data.at(0)) | quint8(range.data.at(1)) << 8);
        values.high = quint16(quint8(range.data.at(2)) | quint8(range.data.at(3)) << 8);
        ShowLow();
        ShowHigh();
        // The packet format needs level 7 or more, and forcing dongle mode needs level 19 or more.
        ui.packetFormatWidget->setEnabled(version.level > 6);
        ui.dmxTerminationCheckBox->setEnabled(true);
        ui.forceDongleButton->setEnabled(version.level > 18);
        return true;
    }

    // Level 0 shows the group page instead; termination and packet format only get neutral values
    // here and are disabled below.
    ui.chanFilterStackedWidget->setCurrentIndex(1);
    {
        const QSignalBlocker mode(ui.ioModeComboBox);
        const QSignalBlocker termination(ui.dmxTerminationCheckBox);
        ui.ioModeComboBox->setCurrentIndex(values.config & ModeBits);
        ui.dmxTerminationCheckBox->setChecked(false);
        // setChecked emits toggled, not clicked, so OnT2Clicked does not run here.
        ui.t2RadioButton->setChecked(true);
    }
    OctetValue group{GroupRegister, 0};
    if (!comm.ReadOctet(unit, group, ReadAttempts))
        return false;
    values.group = group.value;
    {
        const QSignalBlocker blocker(ui.chanGroupsComboBox);
        // A group the combo does not hold selects nothing.
        ui.chanGroupsComboBox->setCurrentIndex(group.value < ui.chanGroupsComboBox->count() ? group.value : -1);
    }
    ui.packetFormatWidget->setEnabled(false);
    ui.dmxTerminationCheckBox->setEnabled(false);
    ui.forceDongleButton->setEnabled(false);
    return true;
}

void Gatra::ShowConfig()
{
    Ui_TarnwickClass &ui = m_host->Form();
    const QSignalBlocker modeBlocker(ui.ioModeComboBox);
    const QSignalBlocker termination(ui.dmxTerminationCheckBox);
    const QSignalBlocker t2(ui.t2RadioButton);
    const QSignalBlocker t3(ui.t3RadioButton);
    // Dongle mode (3), or Auto below level 6, has no entry: nothing is shown.
    const int mode = values.config & ModeBits;
    ui.ioModeComboBox->setCurrentIndex(mode < ui.ioModeComboBox->count() ? mode : -1);
    // The packet and termination bits are shown only from level 1; level 0 shows just the mode.
    if (values.version.level > 0) {
        if (values.config & PacketBit)
            ui.t3RadioButton->setChecked(true);
        else
            ui.t2RadioButton->setChecked(true);
        ui.dmxTerminationCheckBox->setChecked(values.config & TerminationBit);
    }
}

void Gatra::ShowLow()
{
    QSpinBox *spin = m_host->Form().lowChanSpinBox;
    const QSignalBlocker blocker(spin);
    // Stored 0-based, shown 1-based. The mark is cleared after the blocked setValue, so any
    // earlier user change is forgotten.
    spin->setValue(values.low + 1);
    lowEdited = false;
}

void Gatra::ShowHigh()
{
    QSpinBox *spin = m_host->Form().highChanSpinBox;
    const QSignalBlocker blocker(spin);
    spin->setValue(values.high + 1);
    highEdited = false;
}

bool Gatra::WriteConfig(quint8 config)
{
    // held starts at the stored byte. After a failed write, a negative held is handled as an
    // unreadable device and any other value as the byte the device holds.
    int held = values.config;
    if (m_host->WriteParamByte(values.unit, OctetValue{ConfigRegister, config}, values.unit, true, &held)) {
        values.config = config;
        return true;
    }
    if (held < 0) {
        m_host->ResetSelectedDevice();
        return false;
    }
    values.config = quint8(held);
    ShowConfig();
    return false;
}

void Gatra::OnQueuedWriteFailed(quint8 unit, quint8, int)
{
    // Only failures for the unit this page shows make it reload.
    if (unit != values.unit)
        return;
    if (!LoadDeviceValues(values.unit, values.version))
        m_host->ResetSelectedDevice();
}

void Gatra::OnIoModeAssigned(int index)
{
    if (index < 0 || index == (values.config & ModeBits))
        return;
    // Replaces only bits 0-1: config 0xC1 with index 0 becomes 0xC0.
    WriteConfig(quint8((values.config & ~ModeBits) | index));
}

void Gatra::OnT2Clicked(bool)
{
    // Writes only when the packet bit must change, so clicking the button that is already checked
    // writes nothing.
    if (!(values.config & PacketBit))
        return;
    WriteConfig(values.config & ~PacketBit);
}

void Gatra::OnT3Clicked(bool)
{
    if (values.config & PacketBit)
        return;
    WriteConfig(values.config | PacketBit);
}

void Gatra::OnTerminationStateChanged(bool on)
{
    // A toggle that already matches values writes nothing.
    if (on == bool(values.config & TerminationBit))
        return;
    WriteConfig(on ? quint8(values.config | TerminationBit) : quint8(values.config & ~TerminationBit));
}

void Gatra::OnChanGroupAssigned(int index)
{
    // An index of -1 or the stored group writes nothing.
    if (index < 0 || index == values.group)
        return;
    if (m_host->WriteParamByte(values.unit, OctetValue{GroupRegister, quint8(index)}, values.unit, true)) {
        values.group = quint8(index);
        return;
    }
    const QSignalBlocker blocker(m_host->Form().chanGroupsComboBox);
    // Restores the stored group, or no selection when the stored group is beyond the four entries.
    m_host->Form().chanGroupsComboBox->setCurrentIndex(values.group < 4 ? values.group : -1);
}

bool Gatra::WriteLow()
{
    const int value = m_host->Form().lowChanSpinBox->value();
    // The box already equals the stored address, so nothing is written and the call counts as a
    // success.
    if (value == values.low + 1) {
        lowEdited = false;
        return true;
    }
    // After a failure the box shows what the device holds.
    if (m_host->WriteParamWord(LowRegister, quint16(value - 1), values.unit, true, &values.low)) {
        lowEdited = false;
        return true;
    }
    ShowLow();
    return false;
}

bool Gatra::WriteHigh()
{
    const int value = m_host->Form().highChanSpinBox->value();
    if (value == values.high + 1) {
        highEdited = false;
        return true;
    }
    if (m_host->WriteParamWord(HighRegister, quint16(value - 1), values.unit, true, &values.high)) {
        highEdited = false;
        return true;
    }
    ShowHigh();
    return false;
}

void Gatra::OnLowChanEditingFinished()
{
    // Nothing to write when the box has had no edit since it was filled, or when a range write is
    // already under way.
    if (!lowEdited || writingRange)
        return;
    // writingRange goes back to false however the function returns.
    const QScopedValueRollback<bool> busy(writingRange, true);
    const quint16 before = values.low;
    // Stops on a failed or unchanged low write, or when high is still not below low.
    if (!WriteLow() || values.low == before || values.high >= values.low)
        return;
    // Example: low moves to 300 (shown 301) past a high of 255; the high box is raised to 301 and
    // then written.
    m_host->Form().highChanSpinBox->setValue(values.low + 1);
    WriteHighInOrder();
}

void Gatra::OnHighChanEditingFinished()
{
    if (!highEdited || writingRange)
        return;
    const QScopedValueRollback<bool> busy(writingRange, true);
    WriteHighInOrder();
}

void Gatra::WriteHighInOrder()
{
    Ui_TarnwickClass &ui = m_host->Form();
    // Each round either stops or brings the low address down to the high
    // one, so it ends after at most two.
    for (int round = 0; round < 3; ++round) {
        // Example: high is set to 100 while low is 200. High is written, the low box drops to 101,
        // and low is written as 100, equal to high, so the next check ends the loop.
        if (!WriteHigh() || values.high >= values.low)
            return;
        ui.lowChanSpinBox->setValue(values.high + 1);
        const quint16 before = values.low;
        if (!WriteLow() || values.low == before || values.high >= values.low)
            return;
        ui.highChanSpinBox->setValue(values.low + 1);
    }
}

void Gatra::OnResetButtonClicked()
{
    Ui_TarnwickClass &ui = m_host->Form();
    // Resets to the full range 1-512, low first; with low at 0, high can never fall below it.
    ui.lowChanSpinBox->setValue(1);
    ui.highChanSpinBox->setValue(512);
    // The marks are set by hand because setValue marks a box only when its value changes; WriteLow
    // and WriteHigh still skip a value equal to the stored one.
    lowEdited = true;
    highEdited = true;
    OnLowChanEditingFinished();
    OnHighChanEditingFinished();
}

void Gatra::OnForceDongleClicked()
{
    if (!m_host->ShowMessageBox(QString::fromLatin1(ForceDongleQuestion), QMessageBox::Question,
                                QMessageBox::Yes | QMessageBox::No)
             .Is(QMessageBox::Yes))
        return;
    // Sets the mode bits to 3 and keeps the packet and termination bits.
    const OctetValue octet{ConfigRegister, quint8(values.config | DongleMode)};
    // A unit in Dongle Mode leaves the air, so it may well not confirm the
    // write: one that answers no more has taken it. Quiet, since that is no
    // error; a failure has its own box below.
    int held = values.config;
    // Both a confirmed write and a missing readback clear the device entry. Only a failed write
    // whose readback still gives a byte shows the error box.
    if (m_host->WriteParamByte(values.unit, octet, values.unit, false, &held) || held < 0) {
        m_host->ClearDeviceEntry();
        return;
    }
    m_host->ShowMessageBox(QStringLiteral("Due to a communication error, this device could not be forced into "
                                          "Dongle Mode."),
                           QMessageBox::Critical, QMessageBox::Ok);
}
