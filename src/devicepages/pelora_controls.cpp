// The pixel-driver page: the controls' writes.

#include "pelora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <utility>

#include "devicepagehost.h"
#include "tarnwickform.h"

namespace {

// Handles the edits made with the pixel-driver page's controls, writing each changed setting to
// the selected unit and keeping `values` equal to what the device holds. A handler skips when
// `loading` is set, when its combo index is negative, or when the value equals the stored one, so
// refills and restores cause no writes. On success the stored field takes the new value; on
// failure the control is put back from the stored field, under a QSignalBlocker wherever the
// restore could call a handler again. Spin boxes write only when their edited flag is set, and
// std::exchange clears that flag so one edit writes at most once.
constexpr quint8 TopPixelTypeRegister = 0x73;
constexpr quint8 I2cConfigRegister = 0x74;
constexpr quint8 I2cAddressRegister = 0x56;
constexpr quint8 TintsyncRegister = 0x62;
// The enable bit of the I2C and Tintsync bytes; WriteBit7 changes only this bit.
constexpr quint8 Bit7 = 0x80;

const QStringList ThreeColourOrders{QStringLiteral("RGB"), QStringLiteral("GRB"), QStringLiteral("RBG"),
                                    QStringLiteral("BRG"), QStringLiteral("GBR"), QStringLiteral("BGR")};
const QStringList FourColourOrders{QStringLiteral("RGBW"), QStringLiteral("GRBW"), QStringLiteral("RBGW"),
                                   QStringLiteral("BRGW"), QStringLiteral("GBRW"), QStringLiteral("BGRW")};

} // namespace

const ColourTypeEntry &Pelora::ColourTypeOf(int pixelType) const
{
    // A code the level's list does not hold counts as "Disabled".
    if (pixelType < 0 || pixelType >= pixelTypes.size())
        return ColourTypeEntry::Table().first();
    return ColourTypeEntry::Find(pixelTypes[pixelType].colourType);
}

void Pelora::FillOrderCombo(PixelDriverBlock &block)
{
    // The order list depends on the current type's channel count, so it is rebuilt whenever the
    // type changes.
    const bool four = ColourTypeOf(block.type).channels == 4;
    // Clearing and adding items move the current index, first to -1 and then to 0; the blocker
    // keeps these moves from reaching the order handler, which would write order 0.
    const QSignalBlocker blocker(block.orderCombo);
    block.orderCombo->clear();
    // Four-letter icons need a wider slot: 53 px against 40 for three letters.
    block.orderCombo->setIconSize(four ? QSize(53, 12) : QSize(40, 12));
    for (const QString &order : four ? FourColourOrders : ThreeColourOrders)
        block.orderCombo->addItem(QIcon(QStringLiteral(":/Tarnwick/Resources/%1.png").arg(order)), order);
}

void Pelora::ApplyPixelTypeLimits(PixelDriverBlock &block)
{
    const ColourTypeEntry &type = ColourTypeOf(block.type);
    FillOrderCombo(block);
    // After the rebuild the combo is set back to the stored order.
    ShowCombo(block.orderCombo, block.order);
    // A new maximum can clamp the box. The Write call after it writes only when an edit is
    // flagged, and then within the new limit.
    block.keyframeSpin->setMaximum(type.maxKeyframeLength);
    WriteKeyframeLength(block);
    block.groupSpin->setMaximum(type.maxGroupSize);
    WriteGroupSize(block);
    PixelDriverBlock::ColourItem &white = block.colours[PixelDriverBlock::White];
    // White's controls show only for four-channel types.
    white.spinBox->setVisible(type.channels == 4);
    white.slider->setVisible(type.channels == 4);
    // A type with no channels, including the fallback for an unknown code, disables the whole
    // panel.
    block.panel->setEnabled(type.channels != 0);
}

void Pelora::OnTopPixelTypeAssigned(int index)
{
    // A negative index comes from a cleared combo and an equal one from a restore or refill;
    // neither is written.
    if (index < 0 || index == values.topPixelType)
        return;
    // Written with the last argument true, unlike the quiet colour writes. Only a successful write
    // updates the stored code.
    if (m_host->WriteParamByte(values.unit, OctetValue{TopPixelTypeRegister, quint8(index)}, values.unit, true)) {
        values.topPixelType = quint8(index);
        return;
    }
    // On failure the combo returns to the stored code.
    ShowCombo(m_host->Form().topPixelTypeComboBox, values.topPixelType);
}

// Bit 7 is the switch; the other bits of the register are kept as stored.
// After a failure `stored` holds what the device holds; when that could not
// be read, the device is read again.
bool Pelora::WriteBit7(quint8 address, quint8 *stored, bool on)
{
    // Returns true without a write when bit 7 already matches.
    if (bool(*stored & Bit7) == on)
        return true;
    // Example: a stored 0x05 turned on writes 0x85, and a stored 0x85 turned off writes 0x05; the
    // other seven bits are never changed.
    const quint8 byte = on ? quint8(*stored | Bit7) : quint8(*stored & ~Bit7);
    // held starts as the stored byte, and WriteParamByte may replace it with what it read back
    // after a failure; a negative result means nothing could be read.
    int held = *stored;
    if (m_host->WriteParamByte(values.unit, OctetValue{address, byte}, values.unit, true, &held)) {
        *stored = byte;
        return true;
    }
    if (held < 0)
        m_host->ResetSelectedDevice();
    else
        *stored = quint8(held);
    return false;
}

void Pelora::OnI2C_Assigned(bool on)
{
    // After a failure the box is checked from bit 7 of the byte WriteBit7 left; the blocker keeps
    // that from calling this handler again.
    if (loading || WriteBit7(I2cConfigRegister, &values.i2cConfig, on))
        return;
    QCheckBox *box = m_host->Form().i2cCheckBox;
    const QSignalBlocker blocker(box);
    box->setChecked(values.i2cConfig & Bit7);
}

void Pelora::OnEnableTintsync_Assigned(bool on)
{
    if (loading)
        return;
    Ui_TarnwickClass &ui = m_host->Form();
    // The A and B Tintsync widgets are usable only while the bit is set, after a success and after
    // a restore alike.
    if (WriteBit7(TintsyncRegister, &values.tintsyncConfig, on)) {
        ui.pixTintsyncAwidget->setEnabled(on);
        ui.pixTintsyncBwidget->setEnabled(on);
        return;
    }
    const bool held = values.tintsyncConfig & Bit7;
    const QSignalBlocker blocker(ui.pixTintsyncEnableCheckBox);
    ui.pixTintsyncEnableCheckBox->setChecked(held);
    ui.pixTintsyncAwidget->setEnabled(held);
    ui.pixTintsyncBwidget->setEnabled(held);
}

void Pelora::OnI2CAddr_EditingFinished()
{
    // The edited flag is read and cleared at once, so a second editingFinished without a new edit
    // writes nothing.
    if (loading || !std::exchange(i2cAddressEdited, false))
        return;
    QSpinBox *spin = m_host->Form().i2cAddressSpinBox;
    const quint16 value = quint16(spin->value());
    if (value == values.i2cAddress)
        return;
    // After a failure the box shows what the device holds.
    if (m_host->WriteParamWord(I2cAddressRegister, value, values.unit, true, &values.i2cAddress,
                               ShownRange::Of(spin)))
        return;
    ShowSpin(spin, values.i2cAddress);
    // Restoring the box may count as an edit; clearing the flag again keeps the next
    // editingFinished from writing the restored value.
    i2cAddressEdited = false;
}

void Pelora::OnPixelTypeA_Assigned(int index)
{
    // Drivers A and B share one handler; values.drivers[0] is A and [1] is B.
    OnPixelTypeAssigned(values.drivers[0], index);
}

void Pelora::OnPixelTypeB_Assigned(int index)
{
    OnPixelTypeAssigned(values.drivers[1], index);
}

void Pelora::OnPixelTypeAssigned(PixelDriverBlock &block, int index)
{
    if (index < 0 || index == block.type)
        return;
    // The two notices are shown before the write, whatever its result; they only inform and cannot
    // cancel it.
    if (index == my9231Code)
        m_host->ShowMessageBox(QStringLiteral("MY9231 pixel strings require a small clock conditioner module between "
                                              "the Pelora and the string.\n\nPlease contact Velkra for more "
                                              "information."),
                               QMessageBox::Information, QMessageBox::Ok);
    else if (index == dmxCode)
        m_host->ShowMessageBox(QStringLiteral("DMX Port Warning:  DMX pixel control is available only when operating "
                                              "Pelora wirelessly.\n\nThe wired DMX input cannot simultaneously "
                                              "receive DMX data and generate Pixel Profile DMX output."),
                               QMessageBox::Information, QMessageBox::Ok);
    // The type is written first; on failure the combo is restored and no limits change.
    if (!m_host->WriteParamByte(values.unit, OctetValue{block.typeRegister, quint8(index)}, values.unit, true)) {
        ShowCombo(block.typeCombo, block.type);
        return;
    }
    // The old type's limits and values are captured before block.type changes, because
    // ColourTypeOf reads the block's current type.
    const ColourTypeEntry oldType = ColourTypeOf(block.type);
    const quint16 oldKeyframe = block.keyframeLength;
    const quint16 oldGroup = block.groupSize;
    block.type = quint8(index);
    // The order list, maxima, White visibility and panel follow the new type, then this output's
    // preset labels are refreshed.
    ApplyPixelTypeLimits(block);
    RefreshPlanButtons(block.index);
    // A length or size at the old type's maximum stays at the maximum.
    const ColourTypeEntry &newType = ColourTypeOf(block.type);
    // Example with made-up maxima: old maximum 170, stored length 170, new maximum 128. The box is
    // set to 128, flagged as edited and written. A length below the old maximum keeps its value
    // unless the new maximum clamps the box.
    if (oldKeyframe == oldType.maxKeyframeLength) {
        block.keyframeSpin->setValue(newType.maxKeyframeLength);
        block.keyframeEdited = true;
        WriteKeyframeLength(block);
    }
    if (oldGroup == oldType.maxGroupSize) {
        block.groupSpin->setValue(newType.maxGroupSize);
        block.groupEdited = true;
        WriteGroupSize(block);
    }
}

void Pelora::OnColOrderA_Assigned(int index)
{
    OnColOrderAssigned(values.drivers[0], index);
}

void Pelora::OnColOrderB_Assigned(int index)
{
    OnColOrderAssigned(values.drivers[1], index);
}

void Pelora::OnColOrderAssigned(PixelDriverBlock &block, int index)
{
    if (index < 0 || index == block.order)
        return;
    // Order codes index the three- or four-colour list filled by FillOrderCombo.
    if (m_host->WriteParamByte(values.unit, OctetValue{block.orderRegister, quint8(index)}, values.unit, true)) {
        block.order = quint8(index);
        return;
    }
    ShowCombo(block.orderCombo, block.order);
}

void Pelora::OnStartChanA_EditingFinished()
{
    OnStartChanEditingFinished(values.drivers[0]);
}

void Pelora::OnStartChanB_EditingFinished()
{
    OnStartChanEditingFinished(values.drivers[1]);
}

void Pelora::OnStartChanEditingFinished(PixelDriverBlock &block)
{
    if (loading || !std::exchange(block.startEdited, false))
        return;
    // The box is one-based and the register zero-based: a box showing 1 writes 0, and 512 writes
    // 511.
    const quint16 start = quint16(block.startSpin->value() - 1);
    if (start == block.start)
        return;
    if (m_host->WriteParamWord(block.startRegister, start, values.unit, true, &block.start,
                               ShownRange::Of(block.startSpin, 1)))
        return;
    // On failure the box shows the stored value plus one.
    ShowSpin(block.startSpin, block.start + 1);
}

void Pelora::OnSeqModeA_Assigned(int index)
{
    WriteSequence(values.drivers[0], index);
}

void Pelora::OnSeqModeB_Assigned(int index)
{
    WriteSequence(values.drivers[1], index);
}

bool Pelora::WriteSequence(PixelDriverBlock &block, int index)
{
    // Returns true when nothing needs writing, so only a failed write returns false.
    if (index < 0 || index == block.sequence)
        return true;
    if (m_host->WriteParamByte(values.unit, OctetValue{block.sequenceRegister, quint8(index)}, values.unit, true)) {
        block.sequence = quint8(index);
        return true;
    }
    ShowCombo(block.sequenceCombo, block.sequence);
    return false;
}

void Pelora::OnKeyframeLenA_EditingFinished()
{
    WriteKeyframeLength(values.drivers[0]);
}

void Pelora::OnKeyframeLenB_EditingFinished()
{
    WriteKeyframeLength(values.drivers[1]);
}

void Pelora::OnGroupSizeA_EditingFinished()
{
    WriteGroupSize(values.drivers[0]);
}

void Pelora::OnGroupSizeB_EditingFinished()
{
    WriteGroupSize(values.drivers[1]);
}

// Only a value the user or a plan put into the box is written: a stored 0
// shows as the box's minimum, and leaving the box must not write that.
void Pelora::WriteKeyframeLength(PixelDriverBlock &block)
{
    if (loading || !std::exchange(block.keyframeEdited, false))
        return;
    const quint16 value = quint16(block.keyframeSpin->value());
    // An edited value equal to the stored one needs no write.
    if (value == block.keyframeLength)
        return;
    // On failure the stored length is refreshed through the pointer, and the box is reset to it.
    if (m_host->WriteParamWord(block.keyframeRegister, value, values.unit, true, &block.keyframeLength,
                               ShownRange::Of(block.keyframeSpin)))
        return;
    ShowSpin(block.keyframeSpin, block.keyframeLength);
}

void Pelora::WriteGroupSize(PixelDriverBlock &block)
{
    // Same rules as WriteKeyframeLength: only a flagged edit that differs from the stored size is
    // written.
    if (loading || !std::exchange(block.groupEdited, false))
        return;
    const quint16 value = quint16(block.groupSpin->value());
    if (value == block.groupSize)
        return;
    if (m_host->WriteParamWord(block.groupRegister, value, values.unit, true, &block.groupSize,
                               ShownRange::Of(block.groupSpin)))
        return;
    ShowSpin(block.groupSpin, block.groupSize);
}

void Pelora::OnColourSlider(PixelDriverBlock &block, int colour)
{
    PixelDriverBlock::ColourItem &item = block.colours[colour];
    // WriteColour returns false when nothing changed or the write failed and it has already reset
    // both controls, so the spin box is updated only after success.
    if (loading || !WriteColour(block, colour, item.slider->value()))
        return;
    ShowSpin(item.spinBox, item.value);
}

void Pelora::OnColourSpinner(PixelDriverBlock &block, int colour)
{
    PixelDriverBlock::ColourItem &item = block.colours[colour];
    if (loading || !WriteColour(block, colour, item.spinBox->value()))
        return;
    // The slider is moved under a blocker so it does not call OnColourSlider and write again.
    const QSignalBlocker blocker(item.slider);
    item.slider->setValue(item.value);
}

// Quiet write of one scaling channel; true when the value is now stored.
// A failure puts both controls back.
//
// The value is stored before the write: a drag goes on while the write
// waits for the device, the writes it asks for meanwhile are queued behind
// this one and compare with the value asked for last, and this write's end
// must not replace what they stored.
bool Pelora::WriteColour(PixelDriverBlock &block, int colour, int value)
{
    PixelDriverBlock::ColourItem &item = block.colours[colour];
    // A channel without an address (-1), or a value equal to the stored one, is not written, and
    // the call returns false.
    if (item.address < 0 || value == item.value)
        return false;
    const quint8 before = item.value;
    item.value = quint8(value);
    if (m_host->WriteParamByte(values.unit, OctetValue{quint8(item.address), quint8(value)}, values.unit, false))
        return true;
    // On failure the value from before this call returns to the field and to both controls.
    item.value = before;
    ShowSpin(item.spinBox, item.value);
    const QSignalBlocker blocker(item.slider);
    item.slider->setValue(item.value);
    return false;
}

void Pelora::OnPixelDriverTabChanged(int index)
{
    // Tab 0 is driver A; any other index means B.
    RefreshPlanButtons(index == 0 ? 0 : 1);
}

// A queued write failed after the page was told it was queued: the page
// reads every register again (words included) and shows what the device
// holds; should that fail, the device is read again and the pane closes if
// it does not answer.
void Pelora::OnQueuedWriteFailed(quint8 unit, quint8, int)
{
    // Failures for another unit are ignored, as is a failure reported while a read is already
    // running.
    if (loading || unit != values.unit)
        return;
    // loading is held for the read so the controls refilled from the device do not write their new
    // values back.
    loading = true;
    const bool read = ReadDeviceValues();
    loading = false;
    if (!read)
        m_host->ResetSelectedDevice();
}
