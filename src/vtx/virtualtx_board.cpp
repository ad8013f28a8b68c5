// Commands on many channels at once (all faders on or off, address fills,
// the default addresses, the low and high ends of the address range), the
// switch between the fader board and the address range, and the faders'
// name tool tips. Nothing here sends: the output tick reads the widgets.

#include "virtualtx.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "extremespinbox.h"
#include "rangeoverrides.h"

namespace {

constexpr int TopFirst = 0;
constexpr int TopLast = 11;
constexpr int BottomFirst = 12;
constexpr int BottomLast = 23;

} // namespace

// ---------------------------------------------------------------- all faders

void VirtualTx::OnAllOffButtonClicked()
{
    if (chaseRunning)
        OnChaseButtonClicked();
    SetAllLevels(0, false);
}

void VirtualTx::OnAllOnButtonClicked()
{
    if (chaseRunning)
        OnChaseButtonClicked();
    SetAllLevels(255, false);
}

void VirtualTx::SetAllLevels(int level, bool chaseOnly)
{
    if (ui.vtxControlTabWidget->currentIndex() == 0 && chaseOnly) {
        for (int i = 0; i < faderStrips.size(); ++i) {
            if (faderStrips[i].chaseBox->isChecked()) {
                faderStrips[i].slider->setValue(level);
                ShowSliderLevel(i);
            }
        }
        return;
    }
    // Both tabs, whichever is in front; the override faders keep their own.
    for (int i = 0; i < faderStrips.size(); ++i) {
        faderStrips[i].slider->setValue(level);
        ShowSliderLevel(i);
    }
    const RangeOverrides overrides(OverridesEnabled(), stripAddresses[Override0Strip],
                                   stripAddresses[Override1Strip]);
    for (int j = 0; j < UniverseSize; ++j) {
        if (!overrides.Protects(j))
            rangeBars[j].bar->setValue(level);
    }
}

// ---------------------------------------------------------------- addresses

void VirtualTx::OnTopIncFillClicked()
{
    FillAddresses(TopFirst, TopLast, ui.topIncDecSlider->value());
}

void VirtualTx::OnTopDecFillClicked()
{
    FillAddresses(TopLast, TopFirst, ui.topIncDecSlider->value());
}

void VirtualTx::OnBottomIncFillClicked()
{
    FillAddresses(BottomFirst, BottomLast, ui.bottomIncDecSlider->value());
}

void VirtualTx::OnBottomDecFillClicked()
{
    FillAddresses(BottomLast, BottomFirst, ui.bottomIncDecSlider->value());
}

void VirtualTx::FillAddresses(int from, int to, int step)
{
    // Addresses wrap within 1..512 both ways.
    const int first = stripAddresses[from] - 1;
    const int direction = to > from ? 1 : -1;
    for (int i = from + direction; i != to + direction; i += direction) {
        const int offset = step * (i - from);
        SetStripAddress(i, (first + offset + UniverseSize) % UniverseSize + 1);
    }
    // Set from code, the boxes finish no edit: one refresh for all.
    RefreshActiveBlocks();
}

void VirtualTx::OnTopIncDecSlider(int)
{
    ui.topIncDecLabel->setText(QString::number(ui.topIncDecSlider->value()));
}

void VirtualTx::OnBottomIncDecSlider(int)
{
    ui.bottomIncDecLabel->setText(QString::number(ui.bottomIncDecSlider->value()));
}

void VirtualTx::OnDefaultChannelButtonClicked()
{
    for (int i = 0; i < faderStrips.size(); ++i)
        SetStripAddress(i, i + 1);
    RefreshActiveBlocks();
}

// ---------------------------------------------------------------- address range

void VirtualTx::OnLowChanSlider(int value)
{
    PlaceRangeLabel(value, ui.lowChanLabel, ui.coverLabel, 5);
    if (ui.highChannelSlider->value() < value)
        ui.highChannelSlider->setValue(value);
    RefreshActiveBlocks();
}

void VirtualTx::OnHighChanSlider(int value)
{
    PlaceRangeLabel(value, ui.highChanLabel, ui.levelDisplayWidget, 1);
    if (value < ui.lowChannelSlider->value())
        ui.lowChannelSlider->setValue(value);
    RefreshActiveBlocks();
}

void VirtualTx::PlaceRangeLabel(int position, QLabel *label, QWidget *sizedWidget, int widthOffset)
{
    // The label follows the slider's handle; the cover hides the bars below
    // the low end and the bar panel's width clips those above the high end.
    label->setText(QString::number(position + 1));
    label->move(position + 39, label->y());
    sizedWidget->resize(position + widthOffset, sizedWidget->height());
}

// ---------------------------------------------------------------- tabs

void VirtualTx::OnVtxTabChanged(int index)
{
    // Copied first: the refresh then writes the enabled overrides' levels
    // over whatever a fader at their address brought along.
    if (index != -1)
        CopyLevelsBetweenTabs(index == 1);
    RefreshActiveBlocks();
    ShowWaveSize();
    ui.chaseButton->setEnabled(ui.vtxControlTabWidget->currentIndex() == 1 || AnyChaseBoxChecked());
}

void VirtualTx::CopyLevelsBetweenTabs(bool toRange)
{
    for (int i = 0; i < faderStrips.size(); ++i) {
        QProgressBar *bar = rangeBars[stripAddresses[i] - 1].bar;
        if (toRange) {
            bar->setValue(faderStrips[i].slider->value());
        } else {
            faderStrips[i].slider->setValue(bar->value());
            ShowSliderLevel(i);
        }
    }
}

bool VirtualTx::AnyChaseBoxChecked() const
{
    for (const FaderStrip &strip : faderStrips) {
        if (strip.chaseBox->isChecked())
            return true;
    }
    return false;
}

const WaveSizeTable &VirtualTx::CurrentWaveSizes() const
{
    return ui.vtxControlTabWidget->currentIndex() == 0 ? faderWaveSizes : rangeWaveSizes;
}

void VirtualTx::ShowWaveSize()
{
    ui.chanInWaveLabel->setText(QString::number(CurrentWaveSizes().value(ui.channelRateHorizontalSlider->value())));
}

// ---------------------------------------------------------------- names

void VirtualTx::FocusChanged(QWidget *old, QWidget *now)
{
    // Qt passes null when the focus enters or leaves the application; the
    // override strips have no name edit (null) and are not looked at.
    for (const FaderStrip &strip : qAsConst(faderStrips)) {
        if (old && strip.nameEdit == old) {
            SetNameToolTip(strip.nameEdit, true);
            break;
        }
    }
    for (const FaderStrip &strip : qAsConst(faderStrips)) {
        if (now && strip.nameEdit == now) {
            SetNameToolTip(strip.nameEdit, false);
            break;
        }
    }
}

void VirtualTx::SetNameToolTip(QLineEdit *nameEdit, bool show)
{
    // Shown once the edit is left, hidden while the name is edited.
    const QString name = nameEdit->text();
    nameEdit->setToolTip(show && !name.isEmpty() ? QStringLiteral("Name:\n") + name : QString());
}
