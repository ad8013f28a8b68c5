/*
 * Reads a selected unit's common registers into stored copies and form controls, and writes each
 * user change straight back through the host. Each read records readUnit. Each write first asks
 * SameDeviceSelected whether the host still selects that unit. After the host call returns,
 * StillShowing decides whether the outcome may touch the stored copies and controls, because the
 * host may have read another device in meanwhile. Controls are filled under signal blockers or the
 * updatingControls flag, so filling them does not write. Failed writes restore controls from the
 * stored copy, which the host may update through the pointer it is given. OnQueuedWriteFailed
 * rereads the registers a failed queued write touched.
 */
#include "commondevicesettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <utility>

#include "channelselection.h"
#include "commonsettingshost.h"
#include "communicationsmanager.h"
#include "datablock.h"
#include "imagepulsator.h"
#include "dongletype.h"
#include "legacyversion.h"
#include "radiosettings.h"
#include "tarnwickform.h"

namespace {
constexpr quint8 SourceTimeoutRegister = 0x60;
constexpr quint8 MuteRegister = 0xA0;
constexpr quint8 StartChannelRegister = 0xAA;
constexpr quint8 ChannelWordRegister = 0x54;
constexpr quint8 MaskLowRegister = 0x6A;
constexpr quint8 MaskHighRegister = 0xA2;

// Passed only to the single-octet read of register 0x60; the block reads take no attempt count.
constexpr int ReadAttempts = 5;
// Register 0x60 packs the DMX source into bit 7 and the timeout step into bits 0-6: 0x85 is the
// radio source with step 5.
constexpr quint8 RadioSourceBit = 0x80;
constexpr quint8 TimeoutBits = 0x7F;
// The mute word has its enable flag in bit 9 and the channel minus one in bits 0-8: 0x204 is mute
// on, shown as channel 5.
constexpr quint16 MuteEnabledBit = 0x200;
constexpr quint16 MuteChannelBits = 0x1FF;
constexpr int FirstChannel = 12;
constexpr int LastChannel = 23;
// Channel n uses bit n - 11: channel 12 is 0x0002 and channel 23 is 0x1000.
constexpr quint16 ChannelBits = 0x1FFE; // channels 12-23
constexpr int MaskLowOctets = 8;
constexpr int MaskHighOctets = 5;
constexpr int PublicIdIndex = 3;

// These dongle types carry the 900 MHz channel mask; every other type uses the channel word at
// 0x54.
bool UsesChannelMask(int type)
{
    return type == DongleDevice900 || type == DongleDeviceKova || type == DongleDemo900 || type == DongleDemoKova;
}

bool UsesLongMask(int type)
{
    return type == DongleDeviceKova || type == DongleDemoKova;
}

// Channels of a mask: 64 for 8 octets, 101 for 13 (the top three bits of
// octet 12 are no channels).
int MaskChannelCount(const ChannelMask &mask)
{
    return mask.octets.size() == 13 ? 101 : mask.octets.size() * 8;
}

OctetValue Octet(quint8 address, quint8 value)
{
    OctetValue octet;
    octet.address = address;
    octet.value = value;
    return octet;
}
} // namespace

const QString CommonDeviceSettings::PublicMaskText =
    QStringLiteral("The mask for the Public ID is a fixed value and cannot be edited.");
const QString CommonDeviceSettings::LastChannelText =
    QStringLiteral("At least one channel must stay selected.\n\nA device without a channel could not be reached "
                   "once it is restarted.");
const QString CommonDeviceSettings::OtherDeviceText =
    QStringLiteral("Another device has been selected since this setting was read, so it was not written.\n\n"
                   "Reselect the device to change its settings.");
const QString CommonDeviceSettings::MaskPendingText =
    QStringLiteral("This device will switch to the new RF mask once it is restarted.");
const QString CommonDeviceSettings::MaskToolTip = QStringLiteral("Click to modify the channel selection.");
const QString CommonDeviceSettings::MaskPendingToolTip =
    QStringLiteral("The device is currently using RF mask %1.\nIt will switch to the mask displayed in the control "
                   "once it is restarted.");
const QString CommonDeviceSettings::MaskUnknownText = QStringLiteral("RF mask unknown");
const QString CommonDeviceSettings::MaskUnknownToolTip =
    QStringLiteral("The RF mask this device now holds could not be read.\nSet its RF mask again before restarting "
                   "this device, or select the device again to read it.");

CommonDeviceSettings::CommonDeviceSettings(Ui_TarnwickClass &ui, CommonSettingsHost &host, QObject *parent)
    : QObject(parent)
    , ui(ui)
    , host(host)
{
}

void CommonDeviceSettings::Connect()
{
    connect(ui.commonDMX_Button, &QPushButton::clicked, this, &CommonDeviceSettings::OnCommonDMXClicked);
    connect(ui.commonVelkra_Button, &QPushButton::clicked, this, &CommonDeviceSettings::OnCommonVelkraClicked);
    connect(ui.commonRF_Button, &QPushButton::clicked, this, &CommonDeviceSettings::OnCommonRFClicked);

    connect(ui.srcDMXInRadioButton, &QRadioButton::clicked, this, &CommonDeviceSettings::OnSrcDMXClicked);
    connect(ui.srcVelkraRadioButton, &QRadioButton::clicked, this, &CommonDeviceSettings::OnSrcVelkraClicked);
    connect(ui.timeoutSlider, &QSlider::valueChanged, this, &CommonDeviceSettings::OnTimeoutEditingFinished);
    connect(ui.timeoutSlider, &QSlider::sliderMoved, this, &CommonDeviceSettings::OnTimeoutSliderMoving);
    connect(ui.dmxTimeoutCheckBox, &QCheckBox::toggled, this, &CommonDeviceSettings::OnTimeoutStateChanged);

    // Every change made while the box is not being filled is the user's.
    connect(ui.dmxOutputStartChanSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { startChannelEdited = true; });
    connect(ui.dmxOutputStartChanSpinBox, &QSpinBox::editingFinished, this,
            &CommonDeviceSettings::OnOutputStartChanEditingFinished);
    connect(ui.muteChanSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CommonDeviceSettings::OnMuteChanEditingFinished);
    connect(ui.muteCheckBox, &QCheckBox::toggled, this, &CommonDeviceSettings::OnMuteChanEditingFinished);

    // Each lambda captures its own channel number, so one slot serves all twelve buttons.
    for (int channel = FirstChannel; channel <= LastChannel; ++channel) {
        connect(ChannelButton(channel), &QAbstractButton::toggled, this,
                [this, channel](bool checked) { OnChanClicked(channel, checked); });
    }
    connect(ui.edit900MHzChannelsButton, &QPushButton::clicked, this, &CommonDeviceSettings::OnEditChannelsClicked);
}

// ---------------------------------------------------------------- reads

bool CommonDeviceSettings::ReadVelkraFeatures()
{
    // readUnit is set before any read, so later writes still target this unit even when a read
    // below fails.
    readUnit = host.SelectedUnit();
    const quint8 unit = quint8(readUnit);
    CommunicationsManager &comm = host.Comms();

    OctetValue octet = Octet(SourceTimeoutRegister, 0);
    // A failed read returns before any control changes, so the form keeps what it showed.
    if (!comm.ReadOctet(unit, octet, ReadAttempts))
        return false;
    sourceTimeout = octet.value;
    SetTimeoutControls();
    ShowSource();

    LegacyVersion version;
    version.major = quint8(host.SelectedFirmwareMajor());
    version.minor = quint8(host.SelectedFirmwareMinor());
    // Firmware without the start channel leaves startChannelWord and its spin box at their
    // previous values.
    if (version.HasCommonFeatureOf(FirstStartChannelMinor)) {
        DataBlock block{StartChannelRegister, QByteArray(2, '\0')};
        if (!comm.ReadDataBlock(unit, block, true))
            return false;
        // The two register bytes are little-endian: data 05 01 gives 0x0105.
        startChannelWord = quint16(quint8(block.data.at(0)) | quint8(block.data.at(1)) << 8);
        ShowStartChannel();
    }

    if (!version.HasCommonFeatureOf(FirstMuteMinor)) {
        // Such firmware has no mute register: show it off without writing.
        muteWord = 0;
        ShowMuteChannel();
        return true;
    }

    DataBlock block{MuteRegister, QByteArray(2, '\0')};
    if (!comm.ReadDataBlock(unit, block, true))
        return false;
    muteWord = quint16(quint8(block.data.at(0)) | quint8(block.data.at(1)) << 8);
    ShowMuteChannel();
    return true;
}

bool CommonDeviceSettings::ReadCommonParams()
{
    readUnit = host.SelectedUnit();
    const quint8 unit = quint8(readUnit);
    CommunicationsManager &comm = host.Comms();
    const int type = host.RadioConfig().currentDongleType;

    if (UsesChannelMask(type)) {
        DataBlock low{MaskLowRegister, QByteArray(MaskLowOctets, '\0')};
        if (!comm.ReadDataBlock(unit, low, true))
            return false;
        QByteArray octets = low.data;
        // The long-mask types add 5 octets at 0xA2, giving 13 octets and 101 channels.
        if (UsesLongMask(type)) {
            DataBlock high{MaskHighRegister, QByteArray(MaskHighOctets, '\0')};
            if (!comm.ReadDataBlock(unit, high, true))
                return false;
            octets += high.data;
        }
        deviceMask = ChannelMask(octets);
        // A successful read makes the mask known again, ending the unknown state a failed mask
        // write may have left.
        maskKnown = true;
        // notify is false, so reading a device never pops the pending-mask message.
        UpdateChannelSelectionButton(false);
        return true;
    }

    DataBlock block{ChannelWordRegister, QByteArray(2, '\0')};
    if (!comm.ReadDataBlock(unit, block, true))
        return false;
    channelWord = quint16(quint8(block.data.at(0)) | quint8(block.data.at(1)) << 8);
    ShowChannelWord();
    return true;
}

// ---------------------------------------------------------------- display

void CommonDeviceSettings::ShowSource()
{
    const QSignalBlocker dmx(ui.srcDMXInRadioButton);
    const QSignalBlocker radio(ui.srcVelkraRadioButton);
    if (sourceTimeout & RadioSourceBit)
        ui.srcVelkraRadioButton->setChecked(true);
    else
        ui.srcDMXInRadioButton->setChecked(true);
}

void CommonDeviceSettings::SetTimeoutControls()
{
    const QSignalBlocker box(ui.dmxTimeoutCheckBox);
    const QSignalBlocker slider(ui.timeoutSlider);
    // Step 0 means no timeout: the box is cleared and the slider disabled but left where it was,
    // so re-enabling offers the last step again.
    const int step = sourceTimeout & TimeoutBits;
    ui.dmxTimeoutCheckBox->setChecked(step != 0);
    ui.timeoutSliderWidget->setEnabled(step != 0);
    if (step != 0)
        ui.timeoutSlider->setValue(step);
    PlaceTimeoutLabel(ui.timeoutSlider->value());
}

void CommonDeviceSettings::PlaceTimeoutLabel(int v)
{
    ui.dmxTimeoutLabel->setText(FormatTimeoutText(v));
    // The label moves one pixel per step along the slider.
    ui.dmxTimeoutLabel->move(ui.timeoutSlider->x() + v - 6, ui.dmxTimeoutLabel->y());
}

QString CommonDeviceSettings::FormatTimeoutText(int v)
{
    // v = 0 gives 38/77, about 0.494, shown as "0.49"; v = 10 gives 78/77, shown as "1" and then
    // padded to "1.0" below.
    QString text = QString::number((4.0 * v + 38.0) / 77.0, 'g', 2);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

void CommonDeviceSettings::ShowMuteChannel()
{
    // The saved flag is restored afterwards, so an outer caller that set it keeps it set.
    const bool wasUpdating = std::exchange(updatingControls, true);
    {
        const QSignalBlocker box(ui.muteCheckBox);
        const QSignalBlocker spin(ui.muteChanSpinBox);
        const bool enabled = muteWord & MuteEnabledBit;
        ui.muteCheckBox->setChecked(enabled);
        // The spin box is one-based: a stored channel field of 0 shows as 1.
        ui.muteChanSpinBox->setValue((muteWord & MuteChannelBits) + 1);
        ui.muteChanSpinBox->setEnabled(enabled);
    }
    updatingControls = wasUpdating;
}

void CommonDeviceSettings::ShowChannelWord()
{
    // Each button goes through SetChannelButton, so refreshing the buttons does not call
    // ToggleChannelBit.
    for (int channel = FirstChannel; channel <= LastChannel; ++channel)
        SetChannelButton(ChannelButton(channel), channelWord & (1u << (channel - 11)));
}

void CommonDeviceSettings::ShowStartChannel()
{
    const QSignalBlocker spin(ui.dmxOutputStartChanSpinBox);
    ui.dmxOutputStartChanSpinBox->setValue(startChannelWord + 1);
    // Cleared after the blocked setValue, so only a change the user makes later marks the box as
    // edited.
    startChannelEdited = false;
}

void CommonDeviceSettings::UpdateChannelSelectionButton(bool notify)
{
    ui.edit900MHzChannelsButton->setText(maskKnown ? deviceMask.ToString(false) : MaskUnknownText);

    int selected = 0;
    const int channels = MaskChannelCount(deviceMask);
    // Bars are found by name, progressBar00 upward, and any missing bar is skipped.
    for (int channel = 0; channel < channels; ++channel) {
        auto *bar = ui.rfStackedWidget->findChild<QProgressBar *>(
            QStringLiteral("progressBar%1").arg(channel, 2, 10, QLatin1Char('0')));
        if (!bar)
            continue;
        // Channel c is bit c % 8 of octet c / 8: channel 10 is bit 2 of octet 1.
        const bool on = maskKnown && (deviceMask.octets.at(channel / 8) & (1u << (channel % 8)));
        // Unselected bars are nearly transparent, the first requiredCount selected bars keep the
        // default look, and any further selected bars are drawn dimmer.
        if (!on)
            bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgba(0, 0, 0, 2); }"));
        else if (++selected <= deviceMask.requiredCount)
            bar->setStyleSheet(QString());
        else
            bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgba(0, 0, 0, 64); }"));
    }

    const RadioSettings &radio = host.RadioConfig();
    // QMap::value returns a default record when the current dongle type has none.
    const QString networkMask = radio.records.value(radio.currentDongleType).mask900Mhz.ToString(true);
    ImagePulsator *pulsator = host.ChannelsPulsator();
    if (!maskKnown) {
        ui.edit900MHzChannelsButton->setToolTip(MaskUnknownToolTip);
        if (pulsator)
            pulsator->StartPulse();
        return;
    }
    // Equal spaced texts mean the device already uses the network's mask, so nothing is pending
    // and the pulse stops.
    if (deviceMask.ToString(true) == networkMask) {
        if (pulsator)
            pulsator->StopPulse();
        ui.edit900MHzChannelsButton->setToolTip(MaskToolTip);
        return;
    }
    // The mask differs from the network's, so it takes effect only after a restart; the message
    // appears only when notify is set.
    if (notify)
        host.ShowMessageBox(MaskPendingText, QMessageBox::Information, QMessageBox::Ok);
    ui.edit900MHzChannelsButton->setToolTip(MaskPendingToolTip.arg(networkMask));
    if (pulsator)
        pulsator->StartPulse();
}

// ---------------------------------------------------------------- writes

bool CommonDeviceSettings::SameDeviceSelected()
{
    const int selected = host.SelectedUnit();
    // Before any read readUnit is -1, so every write is refused.
    if (readUnit >= 0 && readUnit == selected)
        return true;
    host.Comms().Log(QStringLiteral("Wrn"),
                     QStringLiteral("Common setting not written: read from unit %1, but unit %2 is selected now")
                         .arg(readUnit)
                         .arg(selected));
    host.ShowMessageBox(OtherDeviceText, QMessageBox::Warning, QMessageBox::Ok);
    return false;
}

bool CommonDeviceSettings::StillShowing(int unit) const
{
    return readUnit == unit && host.SelectedUnit() == unit;
}

void CommonDeviceSettings::OnSrcDMXClicked(bool)
{
    // Only a change of the source bit is written; clicking the button that is already checked does
    // nothing.
    if (sourceTimeout & RadioSourceBit)
        WriteSource(sourceTimeout & ~RadioSourceBit);
}

void CommonDeviceSettings::OnSrcVelkraClicked(bool)
{
    if (!(sourceTimeout & RadioSourceBit))
        WriteSource(sourceTimeout | RadioSourceBit);
}

void CommonDeviceSettings::WriteSource(quint8 value)
{
    if (!SameDeviceSelected()) {
        // Refused: both controls go back to the stored copy.
        ShowSource();
        SetTimeoutControls();
        return;
    }
    // The unit is captured before the host call, which may process events that read another device
    // and change readUnit.
    const int unit = readUnit;
    // Starts as the stored value; after a failure the host leaves what the device holds here, or a
    // negative value when that could not be read.
    int held = sourceTimeout;
    const bool written =
        host.WriteParamByte(quint8(unit), Octet(SourceTimeoutRegister, value), quint8(unit), true, &held);
    // A device selected during the write owns the controls now, so the outcome is dropped.
    if (!StillShowing(unit))
        return;
    if (written) {
        sourceTimeout = value;
        return;
    }
    if (held < 0) {
        host.ResetSelectedDevice();
        return;
    }
    sourceTimeout = quint8(held);
    ShowSource();
    SetTimeoutControls();
}

void CommonDeviceSettings::OnQueuedWriteFailed(quint8 unit, quint8 address, int size)
{
    if (int(unit) != readUnit)
        return;
    // Tests whether [address, address + size) overlaps [first, first + count): address 0x69 with
    // size 2 overlaps the mask at 0x6A.
    const auto written = [address, size](int first, int count) {
        return address < first + count && first < address + size;
    };
    bool read = true;
    if (written(SourceTimeoutRegister, 1) || written(StartChannelRegister, 2) || written(MuteRegister, 2))
        read = ReadVelkraFeatures();
    if (written(ChannelWordRegister, 2) || written(MaskLowRegister, MaskLowOctets)
        || written(MaskHighRegister, MaskHighOctets))
        read = ReadCommonParams() && read;
    if (!read)
        host.ResetSelectedDevice();
}

bool CommonDeviceSettings::WriteTimeout(quint8 value)
{
    // A quiet write: the slider moves freely, so no wait cursor and no error
    // box; a failure puts the slider back.
    timeoutWriting = true;
    // quiet is false, so a failure shows no wait cursor or box; the caller restores the slider
    // instead.
    const bool ok = host.WriteParamByte(quint8(readUnit), Octet(SourceTimeoutRegister, value), quint8(readUnit), false);
    timeoutWriting = false;
    return ok;
}

void CommonDeviceSettings::OnTimeoutEditingFinished(int v)
{
    // A slider change arriving while a write is in progress is only parked; the running call
    // writes it next, and a later change replaces it.
    if (timeoutWriting) {
        pendingTimeoutStep = v;
        return;
    }
    int step = v;
    for (;;) {
        // The source bit is kept and only the step bits change: stored 0x85 with step 9 gives
        // 0x89, and step 0 gives 0x80, which turns the timeout off.
        const quint8 value = quint8((sourceTimeout & RadioSourceBit) | (step & TimeoutBits));
        if (value != sourceTimeout) {
            if (!SameDeviceSelected()) {
                pendingTimeoutStep = -1;
                SetTimeoutControls();
                return;
            }
            const int unit = readUnit;
            const bool written = WriteTimeout(value);
            // The steps asked for meanwhile were meant for that device too.
            if (!StillShowing(unit)) {
                pendingTimeoutStep = -1;
                return;
            }
            if (written) {
                sourceTimeout = value;
                // Step 0 leaves the label where it is, since the slider keeps its last position.
                if (step != 0)
                    PlaceTimeoutLabel(step);
            } else {
                SetTimeoutControls();
            }
        }
        // The loop then writes the latest parked step, so intermediate steps are dropped.
        if (pendingTimeoutStep < 0)
            return;
        step = std::exchange(pendingTimeoutStep, -1);
    }
}

void CommonDeviceSettings::OnTimeoutSliderMoving(int v)
{
    PlaceTimeoutLabel(v);
}

void CommonDeviceSettings::OnTimeoutStateChanged(bool on)
{
    // A toggle that matches the stored state writes nothing.
    if (on == ((sourceTimeout & TimeoutBits) != 0))
        return;
    ui.timeoutSliderWidget->setEnabled(on);
    // Unchecking writes step 0; checking writes the slider's current step.
    OnTimeoutEditingFinished(on ? ui.timeoutSlider->value() : 0);
}

void CommonDeviceSettings::OnOutputStartChanEditingFinished()
{
    // Reads and clears the edited flag at once, so a box left untouched never writes its possibly
    // clamped value.
    if (!std::exchange(startChannelEdited, false))
        return;
    // The box is one-based, so box value 1 writes register value 0.
    const quint16 word = quint16(ui.dmxOutputStartChanSpinBox->value() - 1);
    if (word == startChannelWord)
        return;
    // After a failure the box shows what the device holds.
    if (SameDeviceSelected()
        && host.WriteParamWord(StartChannelRegister, word, readUnit, true, &startChannelWord,
                               ShownRange::Of(ui.dmxOutputStartChanSpinBox, 1)))
        return;
    // Refused or failed: the box shows the stored copy, which the host may have updated from the
    // device.
    ShowStartChannel();
}

void CommonDeviceSettings::OnMuteChanEditingFinished()
{
    // Mute controls being filled from the device must not write.
    if (updatingControls)
        return;
    const bool enabled = ui.muteCheckBox->isChecked();
    // Checked with spin 5 gives 0x200 + 4 = 0x204; unchecked gives 0x004, so the channel is kept
    // while mute is off.
    const quint16 word = quint16((enabled ? MuteEnabledBit : 0) + ui.muteChanSpinBox->value() - 1);
    if (word == muteWord)
        return;
    const int unit = readUnit;
    if (SameDeviceSelected() && host.WriteParamWord(MuteRegister, word, unit, true, &muteWord)) {
        // The spin box follows the check box only after a successful write, and only while the
        // form still shows that unit.
        if (StillShowing(unit))
            ui.muteChanSpinBox->setEnabled(enabled);
        return;
    }
    ShowMuteChannel();
}

void CommonDeviceSettings::OnChanClicked(int channel, bool checked)
{
    ToggleChannelBit(ChannelButton(channel), quint16(1u << (channel - 11)), checked);
}

bool CommonDeviceSettings::ToggleChannelBit(QAbstractButton *button, quint16 bit, bool checked)
{
    if (updatingControls)
        return false;
    const quint16 word = checked ? quint16(channelWord | bit) : quint16(channelWord & ~bit);
    if (word == channelWord)
        return false;
    // Clearing the last channel is refused: with word 0x0002, unchecking channel 12 would give 0,
    // so the message appears and the button is checked again.
    if (!(word & ChannelBits)) {
        host.ShowMessageBox(LastChannelText, QMessageBox::Information, QMessageBox::Ok);
        SetChannelButton(button, !checked);
        return false;
    }
    if (SameDeviceSelected() && host.WriteParamWord(ChannelWordRegister, word, readUnit, true, &channelWord))
        return true;
    ShowChannelWord();
    return false;
}

void CommonDeviceSettings::OnEditChannelsClicked()
{
    // On the mask types, the mask of the id at PublicIdIndex is not editable.
    if (UsesChannelMask(host.RadioConfig().currentDongleType) && host.SelectedIdIndex() == PublicIdIndex) {
        host.ShowMessageBox(PublicMaskText, QMessageBox::Information, QMessageBox::Ok);
        return;
    }
    // The editor starts from the stored mask, which may be only the last mask known.
    ChannelSelection editor(deviceMask, &host.RadioConfig(), &host.MaskEditorHost());
    if (host.ExecModalBlurred(&editor) != QDialog::Accepted)
        return;
    // notify is true, so a mask that differs from the network's announces the pending change.
    if (WriteDeviceChannelMask(editor.GetMask(), true))
        UpdateChannelSelectionButton(true);
}

bool CommonDeviceSettings::WriteDeviceChannelMask(const ChannelMask &mask, bool interactive, bool *known)
{
    if (known)
        *known = true;
    const bool longMask = UsesLongMask(host.RadioConfig().currentDongleType);
    const QByteArray octets = mask.ToByteArray();
    // A mask of the wrong length for the dongle type (8 octets, or 13 for the long types) is
    // refused before anything is written.
    if (octets.size() != (longMask ? MaskLowOctets + MaskHighOctets : MaskLowOctets))
        return false;
    if (!SameDeviceSelected())
        return false;
    const quint8 unit = quint8(readUnit);
    // A failed block ends the write: one error box is enough, and it judges
    // the whole mask. What the device then holds (read back by the writer)
    // becomes the shown mask.
    QVector<DataBlock> blocks{DataBlock{MaskLowRegister, octets.left(MaskLowOctets)}};
    if (longMask)
        blocks.append(DataBlock{MaskHighRegister, octets.mid(MaskLowOctets)});
    // held starts as the stored mask, or zeros of the right length when the sizes differ; the host
    // overwrites it with what the device holds after a failure.
    QByteArray held = deviceMask.ToByteArray();
    if (held.size() != octets.size())
        held = QByteArray(octets.size(), '\0');
    const bool written = host.WriteParamBlocks(unit, blocks, interactive, &held);
    // Selection moved during the write: the result is returned but nothing here is updated.
    if (!StillShowing(unit))
        return written;
    if (written) {
        deviceMask = mask;
        maskKnown = true;
        return true;
    }
    // A held buffer of a different length means the read-back failed, and the mask becomes
    // unknown.
    const bool wasKnown = std::exchange(maskKnown, held.size() == octets.size());
    if (!maskKnown) {
        if (known)
            *known = false;
        UpdateChannelSelectionButton(false);
        return false;
    }
    const ChannelMask heldMask(held);
    // The button is redrawn only when the mask was unknown before or the device now holds a
    // different one.
    if (!wasKnown || heldMask.ToByteArray() != deviceMask.ToByteArray()) {
        deviceMask = heldMask;
        UpdateChannelSelectionButton(false);
    }
    return false;
}

// ---------------------------------------------------------------- pages

void CommonDeviceSettings::OnCommonDMXClicked()
{
    // Page indexes 0, 1 and 2 are the DMX, Velkra and RF pages.
    ui.commonStackedWidget->setCurrentIndex(0);
}

void CommonDeviceSettings::OnCommonVelkraClicked()
{
    ui.commonStackedWidget->setCurrentIndex(1);
}

void CommonDeviceSettings::OnCommonRFClicked()
{
    ui.commonStackedWidget->setCurrentIndex(2);
}

// ---------------------------------------------------------------- helpers

QAbstractButton *CommonDeviceSettings::ChannelButton(int channel) const
{
    QAbstractButton *const buttons[] = {ui.chan12Button, ui.chan13Button, ui.chan14Button, ui.chan15Button,
                                        ui.chan16Button, ui.chan17Button, ui.chan18Button, ui.chan19Button,
                                        ui.chan20Button, ui.chan21Button, ui.chan22Button, ui.chan23Button};
    // channel must be 12 to 23; any other value indexes outside the array.
    return buttons[channel - FirstChannel];
}

void CommonDeviceSettings::SetChannelButton(QAbstractButton *button, bool checked)
{
    // The blocker stops toggled and the flag covers any other path, so checking the button never
    // writes.
    const bool wasUpdating = std::exchange(updatingControls, true);
    {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
    updatingControls = wasUpdating;
}
