// The dimmer page's Tintsync controls: the enable switch (bit 7 of the
// personality register), the output levels (sliders write while dragged,
// quietly; the writers queue a write asked for during another, so they never
// nest) and the colour buttons, whose colour is kept in the settings record
// and never written to the device.

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "colourpicker.h"
#include "devicepagehost.h"
#include "dimmerregisters.h"
#include "editedboxes.h"
#include "lumbran.h"
#include "tarnwickform.h"

// Each of the ten outputs gets three connections: the slider writes on every valueChanged, so a
// drag writes as it moves; the spin box writes only on editingFinished; the button opens the
// colour picker. Watch registers the spin box with edited, whose Take is what OnColourSpinner
// checks before it writes.
void LumbraN::ConnectTintsync()
{
    Ui_TarnwickClass &ui = Form();
    connect(ui.tintsyncEnableCheckBox, &QCheckBox::toggled, this, &LumbraN::OnTintsyncStateChanged);
    connect(ui.dim24_1_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim24_1_Slider);
    connect(ui.dim24_1_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim24_1_Spinner);
    connect(ui.dim24_1_Button, &QPushButton::clicked, this, &LumbraN::OnDim24_1_ButtonClicked);
    edited->Watch(ui.dim24_1_SpinBox);
    connect(ui.dim24_2_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim24_2_Slider);
    connect(ui.dim24_2_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim24_2_Spinner);
    connect(ui.dim24_2_Button, &QPushButton::clicked, this, &LumbraN::OnDim24_2_ButtonClicked);
    edited->Watch(ui.dim24_2_SpinBox);
    connect(ui.dim4_3_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim4_3_Slider);
    connect(ui.dim4_3_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim4_3_Spinner);
    connect(ui.dim4_3_Button, &QPushButton::clicked, this, &LumbraN::OnDim4_3_ButtonClicked);
    edited->Watch(ui.dim4_3_SpinBox);
    connect(ui.dim4_4_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim4_4_Slider);
    connect(ui.dim4_4_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim4_4_Spinner);
    connect(ui.dim4_4_Button, &QPushButton::clicked, this, &LumbraN::OnDim4_4_ButtonClicked);
    edited->Watch(ui.dim4_4_SpinBox);
    connect(ui.dim6_1_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim6_1_Slider);
    connect(ui.dim6_1_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim6_1_Spinner);
    connect(ui.dim6_1_Button, &QPushButton::clicked, this, &LumbraN::OnDim6_1_ButtonClicked);
    edited->Watch(ui.dim6_1_SpinBox);
    connect(ui.dim6_2_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim6_2_Slider);
    connect(ui.dim6_2_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim6_2_Spinner);
    connect(ui.dim6_2_Button, &QPushButton::clicked, this, &LumbraN::OnDim6_2_ButtonClicked);
    edited->Watch(ui.dim6_2_SpinBox);
    connect(ui.dim6_3_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim6_3_Slider);
    connect(ui.dim6_3_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim6_3_Spinner);
    connect(ui.dim6_3_Button, &QPushButton::clicked, this, &LumbraN::OnDim6_3_ButtonClicked);
    edited->Watch(ui.dim6_3_SpinBox);
    connect(ui.dim6_4_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim6_4_Slider);
    connect(ui.dim6_4_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim6_4_Spinner);
    connect(ui.dim6_4_Button, &QPushButton::clicked, this, &LumbraN::OnDim6_4_ButtonClicked);
    edited->Watch(ui.dim6_4_SpinBox);
    connect(ui.dim6_5_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim6_5_Slider);
    connect(ui.dim6_5_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim6_5_Spinner);
    connect(ui.dim6_5_Button, &QPushButton::clicked, this, &LumbraN::OnDim6_5_ButtonClicked);
    edited->Watch(ui.dim6_5_SpinBox);
    connect(ui.dim6_6_Slider, &QSlider::valueChanged, this, &LumbraN::OnDim6_6_Slider);
    connect(ui.dim6_6_SpinBox, &QSpinBox::editingFinished, this, &LumbraN::OnDim6_6_Spinner);
    connect(ui.dim6_6_Button, &QPushButton::clicked, this, &LumbraN::OnDim6_6_ButtonClicked);
    edited->Watch(ui.dim6_6_SpinBox);
}

void LumbraN::OnTintsyncStateChanged(bool on)
{
    // Returns while the page is being filled, and when the box already agrees with the stored
    // byte. A programmatic setChecked therefore never writes, and neither does a toggle that
    // leaves the TintsyncOn bit as it was.
    if (loading || on == bool(personalityByte & DimmerRegister::TintsyncOn))
        return;
    Ui_TarnwickClass &ui = Form();
    // Only the TintsyncOn bit changes and the other bits of personalityByte are kept. For example,
    // with the bit at 0x80 and a stored 0x05, switching on gives 0x85; switching off from 0x85
    // gives 0x05.
    const quint8 byte = on ? quint8(personalityByte | DimmerRegister::TintsyncOn)
                           : quint8(personalityByte & ~DimmerRegister::TintsyncOn);
    // personalityByte and the panel's enabled state follow only a successful write. After a
    // failure the stored byte keeps the old value, so the next toggle is still compared with what
    // was last written.
    if (WritePersonalityByte(byte)) {
        personalityByte = byte;
        ui.dimTintsyncStackedWidget->setEnabled(on);
    }
}

// Colours 1 and 2 of the two- and four-channel layouts share their widgets
// and registers.
ColourFaderItem &LumbraN::TwoOrFourItem(int index)
{
    // Indexes 0 and 1 pick from the four-channel or the two-channel array, whichever layout is
    // active. The same widgets thus reach the right registers in either layout.
    return fourChannel ? fourChannelItems[index] : twoChannelItems[index];
}

// The handlers for outputs 1 and 2 of the two- and four-channel layouts go through TwoOrFourItem;
// the others name their array slot directly.
void LumbraN::OnDim24_1_Slider() { OnColourSlider(TwoOrFourItem(0)); }
void LumbraN::OnDim24_1_Spinner() { OnColourSpinner(TwoOrFourItem(0)); }
void LumbraN::OnDim24_2_Slider() { OnColourSlider(TwoOrFourItem(1)); }
void LumbraN::OnDim24_2_Spinner() { OnColourSpinner(TwoOrFourItem(1)); }
void LumbraN::OnDim4_3_Slider() { OnColourSlider(fourChannelItems[2]); }
void LumbraN::OnDim4_3_Spinner() { OnColourSpinner(fourChannelItems[2]); }
void LumbraN::OnDim4_4_Slider() { OnColourSlider(fourChannelItems[3]); }
void LumbraN::OnDim4_4_Spinner() { OnColourSpinner(fourChannelItems[3]); }
void LumbraN::OnDim6_1_Slider() { OnColourSlider(sixChannelItems[0]); }
void LumbraN::OnDim6_1_Spinner() { OnColourSpinner(sixChannelItems[0]); }
void LumbraN::OnDim6_2_Slider() { OnColourSlider(sixChannelItems[1]); }
void LumbraN::OnDim6_2_Spinner() { OnColourSpinner(sixChannelItems[1]); }
void LumbraN::OnDim6_3_Slider() { OnColourSlider(sixChannelItems[2]); }
void LumbraN::OnDim6_3_Spinner() { OnColourSpinner(sixChannelItems[2]); }
void LumbraN::OnDim6_4_Slider() { OnColourSlider(sixChannelItems[3]); }
void LumbraN::OnDim6_4_Spinner() { OnColourSpinner(sixChannelItems[3]); }
void LumbraN::OnDim6_5_Slider() { OnColourSlider(sixChannelItems[4]); }
void LumbraN::OnDim6_5_Spinner() { OnColourSpinner(sixChannelItems[4]); }
void LumbraN::OnDim6_6_Slider() { OnColourSlider(sixChannelItems[5]); }
void LumbraN::OnDim6_6_Spinner() { OnColourSpinner(sixChannelItems[5]); }
// The anchor passed is the offset of the button's group in the window: one group for the shared
// buttons, one for four-channel outputs 3 and 4, and one for the six-channel buttons.
void LumbraN::OnDim24_1_ButtonClicked() { PickColour(TwoOrFourItem(0), colourLabelsAnchor); }
void LumbraN::OnDim24_2_ButtonClicked() { PickColour(TwoOrFourItem(1), colourLabelsAnchor); }
void LumbraN::OnDim4_3_ButtonClicked() { PickColour(fourChannelItems[2], faders34Anchor); }
void LumbraN::OnDim4_4_ButtonClicked() { PickColour(fourChannelItems[3], faders34Anchor); }
void LumbraN::OnDim6_1_ButtonClicked() { PickColour(sixChannelItems[0], colourButtonsAnchor); }
void LumbraN::OnDim6_2_ButtonClicked() { PickColour(sixChannelItems[1], colourButtonsAnchor); }
void LumbraN::OnDim6_3_ButtonClicked() { PickColour(sixChannelItems[2], colourButtonsAnchor); }
void LumbraN::OnDim6_4_ButtonClicked() { PickColour(sixChannelItems[3], colourButtonsAnchor); }
void LumbraN::OnDim6_5_ButtonClicked() { PickColour(sixChannelItems[4], colourButtonsAnchor); }
void LumbraN::OnDim6_6_ButtonClicked() { PickColour(sixChannelItems[5], colourButtonsAnchor); }

void LumbraN::OnColourSlider(ColourFaderItem &item)
{
    // WriteColourLevel returns false both for an unchanged value and for a failed write, and in
    // the failed case it has already reset both controls. So the spin box follows the slider only
    // after a new level is stored.
    if (loading || !WriteColourLevel(item, item.slider->value()))
        return;
    edited->SetQuietly(item.spinBox, item.value);
}

void LumbraN::OnColourSpinner(ColourFaderItem &item)
{
    // editingFinished also fires when the box merely loses focus. The write is therefore gated
    // first on edited's Take for this box, then on the level actually changing.
    if (loading || !edited->Take(item.spinBox) || !WriteColourLevel(item, item.spinBox->value()))
        return;
    // Blocking keeps the slider's valueChanged from calling OnColourSlider for a value that is
    // already stored.
    const QSignalBlocker blocker(item.slider);
    item.slider->setValue(item.value);
}

// Quiet write of one output's level; true when the value is now stored. A
// failure puts both controls back.
//
// The value is stored before the write: a drag goes on while the write
// waits for the device, and the writes it asks for meanwhile are queued
// behind this one. Each of them must be compared with the value asked for
// last, and this write's end must not replace what they stored.
bool LumbraN::WriteColourLevel(ColourFaderItem &item, int value)
{
    // An equal value sends nothing and tells the callers to leave the controls alone. For example,
    // a drag that returns to the stored 40 writes nothing.
    if (value == item.value)
        return false;
    // The old level is kept so that a failed write can restore both the stored value and the
    // controls.
    const quint8 before = item.value;
    item.value = quint8(value);
    if (WriteByte(item.address, quint8(value), false))
        return true;
    // Example: stored 40, slider dragged to 55, write fails. item.value becomes 40 again and the
    // spin box and slider both show 40. The slider is blocked so that restoring it does not start
    // another write.
    item.value = before;
    edited->SetQuietly(item.spinBox, item.value);
    const QSignalBlocker blocker(item.slider);
    item.slider->setValue(item.value);
    return false;
}

void LumbraN::OnQueuedWriteFailed(quint8 unit, quint8 address, int size)
{
    // Failures for another unit, or that arrive while the page is being filled, are ignored.
    // Otherwise each register the failed write covered is read back and shown again.
    if (loading || unit != settings.unitNumber)
        return;
    Ui_TarnwickClass &ui = Form();
    // Set for a register the page cannot read on its own, or could not read.
    bool readDevice = false;
    // The walk stops at 0xFF so the quint8 casts below cannot wrap. For example, address 0xFE with
    // size 4 visits only 0xFE and 0xFF.
    for (int at = address; at < address + size && at <= 0xFF; ++at) {
        quint8 held = 0;
        if (at == DimmerRegister::BlinkDuration) {
            if (!ReadByte(quint8(at), &held)) {
                readDevice = true;
                continue;
            }
            settings.blinkDuration = held;
            // The check box is blocked while ShowBlinkWidgets redraws the blink controls, so its
            // toggled handler does not run for the value just read.
            const QSignalBlocker blocker(ui.blinkCheckBox);
            ShowBlinkWidgets();
            continue;
        }
        if (at == DimmerRegister::BlinkLevel) {
            if (!ReadByte(quint8(at), &held)) {
                readDevice = true;
                continue;
            }
            blinkLevel = held;
            edited->SetQuietly(ui.blinkBrightnessSpinBox, held);
            const QSignalBlocker blocker(ui.blinkBrightnessSlider);
            // The slider takes the spin box's value rather than held, so both show the number
            // after the spin box's range has limited it.
            ui.blinkBrightnessSlider->setValue(ui.blinkBrightnessSpinBox->value());
            continue;
        }
        // TweakAt gives the tweak stored at this address, or null for none. Only the selected
        // tweak has the slider and arc, so those are redrawn only when the re-read tweak is the
        // current one.
        if (DimmerTweakItem *tweak = TweakAt(quint8(at))) {
            if (!ReadByte(quint8(at), &held)) {
                readDevice = true;
                continue;
            }
            tweak->value = held;
            if (tweak == &CurrentTweak()) {
                const QSignalBlocker blocker(ui.tweakHorizontalSlider);
                ui.tweakHorizontalSlider->setValue(held);
                ShowArc(held);
            }
            continue;
        }
        bool colour = false;
        // Only colour items on show are searched. A failed read ends the search for this address
        // and marks the device for a full reset.
        for (ColourFaderItem *item : ShownColourItems()) {
            if (item->address != at)
                continue;
            colour = true;
            if (!ReadByte(quint8(at), &held)) {
                readDevice = true;
                break;
            }
            item->value = held;
            edited->SetQuietly(item->spinBox, held);
            const QSignalBlocker blocker(item->slider);
            item->slider->setValue(held);
        }
        // An address that none of the cases above claims also sets readDevice, because the page
        // has no way to refresh it alone.
        readDevice = readDevice || !colour;
    }
    // The reset happens once after the loop, however many registers needed it.
    if (readDevice)
        m_host->ResetSelectedDevice();
}

// The picker opens beside the button: the main window's position plus the
// button's group within the window plus the button within its group.
void LumbraN::PickColour(ColourFaderItem &item, QPoint groupAnchor)
{
    QWidget *window = item.button->window();
    // Example: window at (100, 50), group anchor (20, 300) and button at (10, 5) give (130, 355).
    const QPoint anchor = window->pos() + groupAnchor + item.button->pos();
    ColourPicker picker(anchor.x(), anchor.y(), item.colour, m_host->Styles(), window);
    // Cancelling leaves the item's colour and its style unchanged.
    if (picker.exec() != QDialog::Accepted)
        return;
    // The new colour goes to the button's style and, as 16 bits, to the host's settings record
    // under this device and colour index; it is never sent to the device.
    item.colour = picker.GetSelectedColour();
    ApplyColourStyle(item);
    m_host->StoreDimmerColour(deviceKey, item.colourIndex, quint16(item.colour));
}
