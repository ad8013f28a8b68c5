// The DMX output stream: the 21 ms tick, the universe it sends, the active
// blocks and the packet-rate buttons.

#include "virtualtx.h"

#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "communicationsmanager.h"

namespace {

// Dark text on the pale mark in either look: the night look's white text
// would hide the very address the user has to change.
const QString DuplicateSheet = QStringLiteral("QSpinBox{ background-color: rgb(255, 255, 192); color: black; }");
const QString DuplicateToolTip = QStringLiteral("Warning: duplicate address assignment!");
const QString OverridesEnabledText = QStringLiteral("Disable Overrides");

} // namespace

void VirtualTx::OnVirTxTimer()
{
    // Another exchange is writing a frame: skip the whole tick, uncounted, so
    // the next stream-control frame is postponed rather than lost.
    QMutex &writeLock = comms->SerialMutex();
    if (!writeLock.tryLock(0))
        return;
    writeLock.unlock();

    if (!PortReadyForTick())
        return;

    if (chaseRunning)
        ChaseStep();

    if (tickCount % StreamControlEveryTicks == 0)
        comms->SendDmxStreamControl(settings.PacketPeriodDMX, StreamControlSecond);

    UpdateDmxBuffer();

    if (SendNextBlock() && activeBlockCount >= 2)
        SendNextBlock();

    ++tickCount;
}

bool VirtualTx::PortReadyForTick()
{
    // An unplugged dongle: look at the port without reopening it, and try to
    // reopen it only on every 24th tick skipped, so that a replugged dongle
    // comes back without two log lines for every frame in between.
    if (comms->IsPortReady(false)) {
        portWaitTicks = 0;
        return true;
    }
    ++portWaitTicks;
    if (portWaitTicks % StreamControlEveryTicks != 0)
        return false;
    return comms->IsPortReady(true);
}

bool VirtualTx::SendNextBlock()
{
    // At most one full turn: with no active block nothing is sent.
    for (int probe = 0; probe < BlockCount; ++probe) {
        blockIndex = quint8((blockIndex + 1) & (BlockCount - 1));
        if (activeBlocks[blockIndex]) {
            comms->SendDmxBlock(blockIndex, dmxBuffer.mid(blockIndex * BlockSize, BlockSize));
            return true;
        }
    }
    return false;
}

bool VirtualTx::OverridesEnabled() const
{
    return ui.overrideButton->text() == OverridesEnabledText;
}

void VirtualTx::UpdateDmxBuffer()
{
    if (ui.vtxControlTabWidget->currentIndex() == 0) {
        // Where two faders share an address the later strip wins.
        for (int i = 0; i < faderStrips.size(); ++i)
            dmxBuffer[stripAddresses[i] - 1] = char(faderStrips[i].slider->value());
    } else {
        for (int i = 0; i < UniverseSize; ++i)
            dmxBuffer[i] = char(rangeBars[i].bar->value());
    }
}

void VirtualTx::RefreshActiveBlocks()
{
    // Only committed addresses count: the zero fill below clears every
    // address that no fader holds any more.
    dmxBuffer.fill('\0');
    activeBlocks.fill(false);
    activeBlockCount = 0;
    auto activate = [this](int address) {
        const int block = (address - 1) / BlockSize;
        if (!activeBlocks[block]) {
            activeBlocks[block] = true;
            ++activeBlockCount;
        }
    };

    if (ui.vtxControlTabWidget->currentIndex() == 0) {
        for (int i = 0; i < faderStrips.size(); ++i) {
            const int address = stripAddresses[i];
            activate(address);
            bool duplicate = false;
            for (int j = i + 1; j < faderStrips.size() && !duplicate; ++j)
                duplicate = stripAddresses[j] == address;
            ShowDuplicateAddress(duplicate, faderStrips[i].channelBox);
        }
        return;
    }

    const int low = ui.lowChannelSlider->value();
    const int high = ui.highChannelSlider->value();
    for (int block = low / BlockSize; block <= high / BlockSize; ++block)
        activate(block * BlockSize + 1);
    if (!OverridesEnabled())
        return;

    const int address0 = stripAddresses[Override0Strip];
    activate(address0);
    SetChannelLevel(quint16(address0 - 1), ui.override0Slider->value(), true);

    const int address1 = stripAddresses[Override1Strip];
    if (address1 == address0) {
        ShowDuplicateAddress(true, ui.override1ChannelSpinBox);
        return;
    }
    ShowDuplicateAddress(false, ui.override1ChannelSpinBox);
    activate(address1);
    SetChannelLevel(quint16(address1 - 1), ui.override1Slider->value(), true);
}

void VirtualTx::AddressEdited(int strip)
{
    stripAddresses[strip] = allStrips[strip].channelBox->value();
    RefreshActiveBlocks();
}

void VirtualTx::SetStripAddress(int strip, int address)
{
    QSpinBox *box = allStrips[strip].channelBox;
    box->setValue(address);
    stripAddresses[strip] = box->value();
}

void VirtualTx::ShowDuplicateAddress(bool duplicate, QSpinBox *box)
{
    box->setStyleSheet(duplicate ? DuplicateSheet : QString());
    box->setToolTip(duplicate ? DuplicateToolTip : QString());
}

void VirtualTx::SetChannelLevel(quint16 index, int level, bool force)
{
    if (ui.vtxControlTabWidget->currentIndex() == 0) {
        faderStrips[index].slider->setValue(level);
        ShowSliderLevel(index);
        return;
    }
    // An override's level stands against the chase and the board commands.
    if (!force && OverridesEnabled()
        && (index + 1 == stripAddresses[Override0Strip] || index + 1 == stripAddresses[Override1Strip]))
        return;
    rangeBars[index].bar->setValue(level);
}

void VirtualTx::Ondmx20Clicked(bool)
{
    settings.PacketPeriodDMX = PacketPeriod20Fps;
}

void VirtualTx::Ondmx30Clicked(bool)
{
    settings.PacketPeriodDMX = PacketPeriod30Fps;
}

void VirtualTx::Ondmx44Clicked(bool)
{
    settings.PacketPeriodDMX = PacketPeriod44Fps;
}
