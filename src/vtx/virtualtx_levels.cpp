// The level boxes: each shows its slider's 0..255 level in the current
// format (percent, decimal or hexadecimal) and sets the slider when its edit
// finishes; and the fader shortcuts on the sliders and level boxes.

#include "virtualtx.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>

#include "extremespinbox.h"
#include "levelformat.h"

void VirtualTx::SetSpinBoxFormat(QSlider *slider, ExtremeSpinBox *levelBox, int maximum, int base,
                                 const QString &prefix, const QString &suffix, bool rescale)
{
    LevelFormat{maximum, base, prefix, suffix}.ApplyTo(levelBox);
    if (rescale)
        levelBox->setValue(LevelFormat::BoxValue(slider->value(), levelBox->maximum()));
}

void VirtualTx::SetLevelFormat(int maximum, int base, const QString &prefix, const QString &suffix, bool rescale)
{
    for (const FaderStrip &strip : qAsConst(allStrips))
        SetSpinBoxFormat(strip.slider, strip.levelBox, maximum, base, prefix, suffix, rescale);
    // Every box's text is rewritten in the new format.
    levelTyped.fill(false);
}

void VirtualTx::ShowSliderLevel(int strip)
{
    const FaderStrip &entry = allStrips[strip];
    levelTyped[strip] = false;
    entry.levelBox->setValue(LevelFormat::BoxValue(entry.slider->value(), entry.levelBox->maximum()));
}

void VirtualTx::SliderMoved(int strip)
{
    ShowSliderLevel(strip);
    if (strip < Override0Strip)
        return;

    // On the address range an override fader writes its bar, at the address
    // it streams at; where both overrides hold one address, override 0 has it.
    if (strip == Override1Strip && stripAddresses[Override0Strip] == stripAddresses[Override1Strip])
        return;
    if (ui.vtxControlTabWidget->currentIndex() != 1)
        return;
    SetChannelLevel(quint16(stripAddresses[strip] - 1), allStrips[strip].slider->value(), true);
}

void VirtualTx::LevelBoxEdited(int strip)
{
    const FaderStrip &entry = allStrips[strip];
    const int shown = LevelFormat::BoxValue(entry.slider->value(), entry.levelBox->maximum());
    // Leaving a box that shows its slider's level must not move the slider:
    // in percent most levels lie between two percentages (128 shows 50%,
    // which stands for 127). A value typed is taken all the same, also the
    // one shown (0 typed over the 0% of level 1 sends 0).
    if (!levelTyped[strip] && entry.levelBox->value() == shown)
        return;
    entry.slider->setValue(LevelFormat::Level(entry.levelBox->value(), entry.levelBox->maximum()));
    // The typed text gives way to the level's own, also when the slider
    // already held it.
    ShowSliderLevel(strip);
}

void VirtualTx::OnPercentClicked(bool)
{
    const LevelFormat format = LevelFormat::Percent();
    SetLevelFormat(format.maximum, format.base, format.prefix, format.suffix, true);
}

void VirtualTx::OnDecimalClicked(bool)
{
    const LevelFormat format = LevelFormat::Decimal();
    SetLevelFormat(format.maximum, format.base, format.prefix, format.suffix, true);
}

void VirtualTx::OnHexClicked(bool)
{
    const LevelFormat format = LevelFormat::Hex();
    SetLevelFormat(format.maximum, format.base, format.prefix, format.suffix, true);
}

bool VirtualTx::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (const FaderStrip &strip : qAsConst(allStrips)) {
            if (strip.slider == watched) {
                strip.slider->setValue(strip.slider->value() > 0 ? 0 : 255);
                return true;
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        for (const FaderStrip &strip : qAsConst(allStrips)) {
            if (strip.slider == watched) {
                // Tab and Backtab move the focus on, or it would be trapped
                // in the fader, and Escape closes the window as from any
                // other control; no other key moves a fader but F and O.
                if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
                    return false;
                if (key == Qt::Key_F)
                    strip.slider->setValue(255);
                else if (key == Qt::Key_O)
                    strip.slider->setValue(0);
                return true;
            }
            if (strip.levelBox == watched && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                emit strip.levelBox->editingFinished();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
