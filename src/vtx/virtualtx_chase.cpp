// The chase: a triangle wave along the chase-checked faders or the bars of
// the address range, advanced by the output tick; the chase boxes and their
// row buttons, the wave-size display, and what a running chase locks.

#include "virtualtx.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "virtualtxhost.h"

void VirtualTx::OnChaseButtonClicked()
{
    if (chaseRunning) {
        EnableChaseControls(true);
        ui.defaultChannelsButton->setEnabled(true);
        ui.channelsInWaveWidget->setEnabled(true);
        ui.fileWidget->setEnabled(true);
        ui.chaseButton->setText(QStringLiteral("Start\nChase"));
        mainWindow->EndModalBlur(false, true);
        chaseRunning = false;
        return;
    }

    EnableChaseControls(false);
    ui.defaultChannelsButton->setEnabled(false);
    ui.channelsInWaveWidget->setEnabled(false);
    ui.fileWidget->setEnabled(false);
    ui.chaseButton->setText(QStringLiteral("Stop\nChase"));
    // The main window's poll would hold the serial line the stream needs.
    mainWindow->BeginModalBlur(false, true);

    if (ui.vtxControlTabWidget->currentIndex() == 1) {
        const int low = ui.lowChannelSlider->value();
        const int high = ui.highChannelSlider->value();
        for (int i = 0; i < rangeBars.size(); ++i)
            rangeBars[i].chaseEnabled = low <= i && i <= high;
    }
    SetAllLevels(0, true);
    chase.Start(*this, CurrentWaveSizes().value(ui.channelRateHorizontalSlider->value()));
    chaseRunning = true;
}

void VirtualTx::ChaseStep()
{
    // Read on every step: moving the slider changes the speed at once.
    chase.Step(*this, chaseRates.value(ui.fadeRateHorizontalSlider->value()));
}

void VirtualTx::EnableChaseControls(bool enable)
{
    // The other tab is locked too, so the members always belong to the tab
    // in front. Speed, the all-faders buttons and the formats stay usable.
    if (ui.vtxControlTabWidget->currentIndex() == 0) {
        ui.vtxControlTabWidget->setTabEnabled(1, enable);
        ui.topFaderRow->setEnabled(enable);
        ui.bottomFaderRow->setEnabled(enable);
    } else {
        ui.vtxControlTabWidget->setTabEnabled(0, enable);
        ui.dmxChanWidget->setEnabled(enable);
        ui.overrideButton->setEnabled(enable);
        ui.overrideChanLabel->setEnabled(enable);
        ui.override0ChannelSpinBox->setEnabled(enable);
        ui.override1ChannelSpinBox->setEnabled(enable);
    }
}

void VirtualTx::OnChaseCheckBoxStateChanged(int state)
{
    if (state > 0)
        ui.chaseButton->setEnabled(true);
    else
        ui.chaseButton->setEnabled(ui.vtxControlTabWidget->currentIndex() == 1 || AnyChaseBoxChecked());
}

void VirtualTx::OnChanRateSlider(int)
{
    ShowWaveSize();
}

void VirtualTx::OnTopChaseAllClicked()
{
    SetRowChaseBoxes(0, true);
}

void VirtualTx::OnTopChaseNoneClicked()
{
    SetRowChaseBoxes(0, false);
}

void VirtualTx::OnBottomChaseAllClicked()
{
    SetRowChaseBoxes(12, true);
}

void VirtualTx::OnBottomChaseNoneClicked()
{
    SetRowChaseBoxes(12, false);
}

void VirtualTx::SetRowChaseBoxes(int first, bool checked)
{
    for (int i = first; i < first + 12; ++i)
        faderStrips[i].chaseBox->setChecked(checked);
}

// ---------------------------------------------------------------- targets of the tab in front

int VirtualTx::ChaseTargetCount() const
{
    return ui.vtxControlTabWidget->currentIndex() == 0 ? faderStrips.size() : rangeBars.size();
}

bool VirtualTx::IsChaseEnabled(int target) const
{
    if (ui.vtxControlTabWidget->currentIndex() == 0)
        return faderStrips[target].chaseBox->isChecked();
    return rangeBars[target].chaseEnabled;
}

quint8 VirtualTx::ChaseOwner(int target) const
{
    return ui.vtxControlTabWidget->currentIndex() == 0 ? faderStrips[target].chaseOwner
                                                       : rangeBars[target].chaseOwner;
}

void VirtualTx::SetChaseOwner(int target, quint8 member)
{
    if (ui.vtxControlTabWidget->currentIndex() == 0)
        faderStrips[target].chaseOwner = member;
    else
        rangeBars[target].chaseOwner = member;
}

void VirtualTx::SetChaseLevel(int target, int level)
{
    SetChannelLevel(quint16(target), level, false);
}
