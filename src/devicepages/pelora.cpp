// The pixel-driver page: binding the form's widgets, and reading a device.

#include "pelora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "communicationsmanager.h"
#include "devicepagehost.h"
#include "tarnwickform.h"

namespace {

// Attempts given to ReadOctet for each single-byte read; word reads through ReadDataBlock do not
// use it.
constexpr int ReadAttempts = 5;
// Registers of the device-wide settings that ReadDeviceValues reads. The top pixel type is read
// only above level 9.
constexpr quint8 TopPixelTypeRegister = 0x73;
constexpr quint8 I2cConfigRegister = 0x74;
constexpr quint8 I2cAddressRegister = 0x56;
constexpr quint8 TintsyncRegister = 0x62;

} // namespace

// Only the host is stored here. Widgets are bound in Initialise because the form must exist first.
Pelora::Pelora(DevicePageHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

// Order matters: BindBlocks sets the widget pointers that the combo fills and ConnectSignals use.
// The type combos are filled later, in Populate, because their entries depend on the firmware
// level.
void Pelora::Initialise()
{
    BindBlocks();
    for (PixelDriverBlock &block : values.drivers) {
        FillOrderCombo(block);
        FillIncDecCombo(block.sequenceCombo);
    }
    SetUpPlans();
    ConnectSignals();
}

// Binds output A's widgets and its fixed registers. Output B below uses the same layout shifted:
// per-output registers by 10 (0x75 to 0x7F, 0x7A to 0x84) and the start address by 4 (0x0E to
// 0x12). Type and colour registers depend on the level and are set in Populate.
void Pelora::BindBlocks()
{
    Ui_TarnwickClass &ui = m_host->Form();
    PixelDriverBlock &a = values.drivers[0];
    a.index = 0;
    a.typeCombo = ui.pixelTypeA_ComboBox;
    a.orderCombo = ui.colorOrderA_ComboBox;
    a.startSpin = ui.dmxStartChannelA_SpinBox;
    a.sequenceCombo = ui.seqModeA_ComboBox;
    a.keyframeSpin = ui.seqLenA_SpinBox;
    a.groupSpin = ui.groupSizeA_SpinBox;
    a.panel = ui.toggleA_Widget;
    a.orderRegister = 0x75;
    a.startRegister = 0x0E;
    a.sequenceRegister = 0x76;
    a.keyframeRegister = 0x78;
    a.groupRegister = 0x7A;
    a.colours[PixelDriverBlock::Red] = {ui.redA_SpinBox, ui.redA_Slider, -1, 0};
    a.colours[PixelDriverBlock::Green] = {ui.greenA_SpinBox, ui.greenA_Slider, -1, 0};
    a.colours[PixelDriverBlock::Blue] = {ui.blueA_SpinBox, ui.blueA_Slider, -1, 0};
    a.colours[PixelDriverBlock::White] = {ui.AW_A_SpinBox, ui.AW_A_Slider, -1, 0};

    PixelDriverBlock &b = values.drivers[1];
    b.index = 1;
    b.typeCombo = ui.pixelTypeB_ComboBox;
    b.orderCombo = ui.colorOrderB_ComboBox;
    b.startSpin = ui.dmxStartChannelB_SpinBox;
    b.sequenceCombo = ui.seqModeB_ComboBox;
    b.keyframeSpin = ui.seqLenB_SpinBox;
    b.groupSpin = ui.groupSizeB_SpinBox;
    b.panel = ui.toggleB_Widget;
    b.orderRegister = 0x7F;
    b.startRegister = 0x12;
    b.sequenceRegister = 0x80;
    b.keyframeRegister = 0x82;
    b.groupRegister = 0x84;
    b.colours[PixelDriverBlock::Red] = {ui.redB_SpinBox, ui.redB_Slider, -1, 0};
    b.colours[PixelDriverBlock::Green] = {ui.greenB_SpinBox, ui.greenB_Slider, -1, 0};
    b.colours[PixelDriverBlock::Blue] = {ui.blueB_SpinBox, ui.blueB_Slider, -1, 0};
    b.colours[PixelDriverBlock::White] = {ui.AW_B_SpinBox, ui.AW_B_Slider, -1, 0};
}

void Pelora::ConnectSignals()
{
    Ui_TarnwickClass &ui = m_host->Form();
    // activated fires only when the user picks an entry, not when setCurrentIndex is called, so
    // filling the combos never reaches the assign handlers.
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    connect(ui.pixelDriverTabWidget, &QTabWidget::currentChanged, this, &Pelora::OnPixelDriverTabChanged);
    connect(ui.topPixelTypeComboBox, activated, this, &Pelora::OnTopPixelTypeAssigned);
    connect(ui.i2cCheckBox, &QCheckBox::toggled, this, &Pelora::OnI2C_Assigned);
    // The flag separates a real edit from a focus change. Programmatic fills go through ShowSpin
    // with signals blocked, and ReadDeviceValues clears the flag after its read.
    connect(ui.i2cAddressSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { i2cAddressEdited = true; });
    connect(ui.i2cAddressSpinBox, &QSpinBox::editingFinished, this, &Pelora::OnI2CAddr_EditingFinished);
    connect(ui.pixTintsyncEnableCheckBox, &QCheckBox::toggled, this, &Pelora::OnEnableTintsync_Assigned);
    connect(ui.pixelTypeA_ComboBox, activated, this, &Pelora::OnPixelTypeA_Assigned);
    connect(ui.pixelTypeB_ComboBox, activated, this, &Pelora::OnPixelTypeB_Assigned);
    connect(ui.colorOrderA_ComboBox, activated, this, &Pelora::OnColOrderA_Assigned);
    connect(ui.colorOrderB_ComboBox, activated, this, &Pelora::OnColOrderB_Assigned);
    connect(ui.dmxStartChannelA_SpinBox, &QSpinBox::editingFinished, this, &Pelora::OnStartChanA_EditingFinished);
    connect(ui.dmxStartChannelB_SpinBox, &QSpinBox::editingFinished, this, &Pelora::OnStartChanB_EditingFinished);
    connect(ui.seqModeA_ComboBox, activated, this, &Pelora::OnSeqModeA_Assigned);
    connect(ui.seqModeB_ComboBox, activated, this, &Pelora::OnSeqModeB_Assigned);
    connect(ui.seqLenA_SpinBox, &QSpinBox::editingFinished, this, &Pelora::OnKeyframeLenA_EditingFinished);
    connect(ui.seqLenB_SpinBox, &QSpinBox::editingFinished, this, &Pelora::OnKeyframeLenB_EditingFinished);
    connect(ui.groupSizeA_SpinBox, &QSpinBox::editingFinished, this, &Pelora::OnGroupSizeA_EditingFinished);
    connect(ui.groupSizeB_SpinBox, &QSpinBox::editingFinished, this, &Pelora::OnGroupSizeB_EditingFinished);
    // Every spin box and colour control of both outputs is connected here. The lambdas carry the
    // block pointer and the colour index to the shared handlers, and valueChanged marks the box's
    // field as edited.
    for (PixelDriverBlock &block : values.drivers) {
        PixelDriverBlock *b = &block;
        const auto changed = QOverload<int>::of(&QSpinBox::valueChanged);
        connect(block.startSpin, changed, this, [b] { b->startEdited = true; });
        connect(block.keyframeSpin, changed, this, [b] { b->keyframeEdited = true; });
        connect(block.groupSpin, changed, this, [b] { b->groupEdited = true; });
        for (int colour = 0; colour < PixelDriverBlock::ColourCount; ++colour) {
            connect(block.colours[colour].slider, &QSlider::valueChanged, this,
                    [this, b, colour] { OnColourSlider(*b, colour); });
            connect(block.colours[colour].spinBox, &QSpinBox::editingFinished, this,
                    [this, b, colour] { OnColourSpinner(*b, colour); });
        }
    }
    connect(ui.unisonButton, &QPushButton::clicked, this, &Pelora::OnUnisonButtonClicked);
    connect(ui.normalButton, &QPushButton::clicked, this, &Pelora::OnNormalButtonClicked);
    connect(ui.reverseButton, &QPushButton::clicked, this, &Pelora::OnReverseButtonClicked);
    connect(ui.marquee2Button, &QPushButton::clicked, this, &Pelora::OnMarquee2ButtonClicked);
    connect(ui.marquee3Button, &QPushButton::clicked, this, &Pelora::OnMarquee3ButtonClicked);
    connect(ui.versatile30Button, &QPushButton::clicked, this, &Pelora::OnVersatile30ButtonClicked);
    connect(ui.versatile60Button, &QPushButton::clicked, this, &Pelora::OnVersatile60ButtonClicked);
    connect(ui.user0Button, &QPushButton::clicked, this, &Pelora::OnUser0ButtonClicked);
    connect(ui.user0SetButton, &QPushButton::clicked, this, &Pelora::OnUser0SetButtonClicked);
    connect(ui.user0ClearButton, &QPushButton::clicked, this, &Pelora::OnUser0ClearButtonClicked);
    connect(ui.user1Button, &QPushButton::clicked, this, &Pelora::OnUser1ButtonClicked);
    connect(ui.user1SetButton, &QPushButton::clicked, this, &Pelora::OnUser1SetButtonClicked);
    connect(ui.user1ClearButton, &QPushButton::clicked, this, &Pelora::OnUser1ClearButtonClicked);
}

bool Pelora::Populate(quint8 unit, LegacyVersion version)
{
    Ui_TarnwickClass &ui = m_host->Form();
    // Version and pixel type list are set first, because FillTypeCombos, the register choice and
    // the reads below all depend on the level.
    values.version = version;
    ShowUserPlans();

    pixelTypes = PixelTypeEntry::ListForLevel(version.level);
    // Both codes are reset on each Populate, so a level whose list lacks MY9231 or DMX leaves them
    // at -1.
    my9231Code = -1;
    dmxCode = -1;
    for (int code = 0; code < pixelTypes.size(); ++code) {
        if (pixelTypes[code].name == QLatin1String("MY9231"))
            my9231Code = code;
        else if (pixelTypes[code].name == QLatin1String("DMX"))
            dmxCode = code;
    }
    FillTypeCombos();

    // Example: at level 9 the type registers are 0x77 for A and 0x81 for B; from level 10 they are
    // 0x10 and 0x14.
    const bool typeRegistersMoved = version.level >= 10;
    values.drivers[0].typeRegister = typeRegistersMoved ? 0x10 : 0x77;
    values.drivers[1].typeRegister = typeRegistersMoved ? 0x14 : 0x81;
    ui.pixBrightkeyWidget->setEnabled(typeRegistersMoved);
    SetTintsyncRegisters();

    values.unit = unit;
    // While loading is set, handlers reached by the controls being filled do not write. It is
    // cleared again whether or not the read succeeded.
    loading = true;
    const bool read = ReadDeviceValues();
    loading = false;
    return read;
}

void Pelora::FillTypeCombos()
{
    Ui_TarnwickClass &ui = m_host->Form();
    const int level = values.version.level;
    for (PixelDriverBlock &block : values.drivers) {
        // The blocker keeps clear and addItem from emitting currentIndexChanged while the list is
        // rebuilt.
        const QSignalBlocker blocker(block.typeCombo);
        block.typeCombo->clear();
        int count = pixelTypes.size();
        // Output A cannot drive DMX pixels on the firmware that offers them.
        if (block.index == 0 && level > 8 && level < 18)
            --count;
        for (int code = 0; code < count; ++code)
            block.typeCombo->addItem(pixelTypes[code].name);
    }
    const QSignalBlocker blocker(ui.topPixelTypeComboBox);
    ui.topPixelTypeComboBox->clear();
    // Below level 10 the top combo stays empty. This matches ReadDeviceValues, which reads the top
    // type only above level 9, the same levels.
    if (level >= 10) {
        for (const PixelTypeEntry &entry : qAsConst(pixelTypes))
            ui.topPixelTypeComboBox->addItem(entry.name);
    }
}

void Pelora::SetTintsyncRegisters()
{
    using C = PixelDriverBlock;
    // The threshold here is level 11 and up, one higher than for the type registers. Row 0 has no
    // white register (-1), so ReadDriverValues skips white on older firmware. Example: at level 10
    // A's red is 0x7C, at level 11 it is 0x63 and B's red is 0x7E.
    const bool newLayout = values.version.level > 10;
    const int a[2][4] = {{0x7C, 0x7D, 0x7E, -1}, {0x63, 0x64, 0x65, 0x66}};
    const int b[2][4] = {{0x86, 0x87, 0x88, -1}, {0x7E, 0x86, 0x87, 0x88}};
    for (int colour = C::Red; colour < C::ColourCount; ++colour) {
        values.drivers[0].colours[colour].address = a[newLayout][colour];
        values.drivers[1].colours[colour].address = b[newLayout][colour];
    }
}

bool Pelora::ReadByte(quint8 address, quint8 *value)
{
    OctetValue octet{address, 0};
    if (!m_host->Comms().ReadOctet(values.unit, octet, ReadAttempts))
        return false;
    *value = octet.value;
    return true;
}

bool Pelora::ReadWord(quint8 address, quint16 *value)
{
    // The two zero bytes set the length requested, and a shorter reply counts as a failure.
    DataBlock block{address, QByteArray(2, '\0')};
    if (!m_host->Comms().ReadDataBlock(values.unit, block, true) || block.data.size() < 2)
        return false;
    *value = quint16(quint8(block.data.at(0)) | quint8(block.data.at(1)) << 8);
    return true;
}

bool Pelora::ReadDeviceValues()
{
    Ui_TarnwickClass &ui = m_host->Form();
    // Reads stop at the first failure. The controls already filled keep their new values, and the
    // rest keep the old ones.
    if (values.version.level > 9) {
        if (!ReadByte(TopPixelTypeRegister, &values.topPixelType))
            return false;
        ShowCombo(ui.topPixelTypeComboBox, values.topPixelType);
    }
    if (!ReadByte(I2cConfigRegister, &values.i2cConfig))
        return false;
    {
        const QSignalBlocker blocker(ui.i2cCheckBox);
        // Bit 0x80 of the I2C config drives the check box. It is blocked so that OnI2C_Assigned
        // does not write the value back.
        ui.i2cCheckBox->setChecked(values.i2cConfig & 0x80);
    }
    if (!ReadWord(I2cAddressRegister, &values.i2cAddress))
        return false;
    ShowSpin(ui.i2cAddressSpinBox, values.i2cAddress);
    i2cAddressEdited = false;
    if (!ReadByte(TintsyncRegister, &values.tintsyncConfig))
        return false;
    // Bit 0x80 of the Tintsync register turns on the colour scaling panels of both outputs.
    const bool scaling = values.tintsyncConfig & 0x80;
    {
        const QSignalBlocker blocker(ui.pixTintsyncEnableCheckBox);
        ui.pixTintsyncEnableCheckBox->setChecked(scaling);
    }
    ui.pixTintsyncAwidget->setEnabled(scaling);
    ui.pixTintsyncBwidget->setEnabled(scaling);

    for (PixelDriverBlock &block : values.drivers) {
        if (!ReadDriverValues(block))
            return false;
    }
    // The plan buttons are refreshed for the visible tab only after both outputs are read.
    RefreshPlanButtons(ui.pixelDriverTabWidget->currentIndex());
    return true;
}

bool Pelora::ReadDriverValues(PixelDriverBlock &block)
{
    if (!ReadByte(block.typeRegister, &block.type))
        return false;
    // The type is read and applied first, so ApplyPixelTypeLimits runs before the order, start and
    // plan values are shown.
    ShowCombo(block.typeCombo, block.type);
    ApplyPixelTypeLimits(block);
    if (!ReadByte(block.orderRegister, &block.order))
        return false;
    ShowCombo(block.orderCombo, block.order);
    if (!ReadWord(block.startRegister, &block.start))
        return false;
    // The device holds a 0-based start and the box shows it 1-based: 0 shows as 1, 511 as 512.
    ShowSpin(block.startSpin, block.start + 1);
    if (!ReadByte(block.sequenceRegister, &block.sequence))
        return false;
    ShowCombo(block.sequenceCombo, block.sequence);
    if (!ReadWord(block.keyframeRegister, &block.keyframeLength))
        return false;
    ShowSpin(block.keyframeSpin, block.keyframeLength);
    if (!ReadWord(block.groupRegister, &block.groupSize))
        return false;
    ShowSpin(block.groupSpin, block.groupSize);
    // The edit flags are cleared after the fills, so a following editingFinished without a user
    // change writes nothing.
    block.startEdited = block.keyframeEdited = block.groupEdited = false;

    // Colours with a negative address, such as white on the older layout, keep their controls
    // unread. The slider copies the spin box's value, so both show the value after the box's range
    // has limited it.
    for (PixelDriverBlock::ColourItem &item : block.colours) {
        if (item.address < 0)
            continue;
        if (!ReadByte(quint8(item.address), &item.value))
            return false;
        ShowSpin(item.spinBox, item.value);
        const QSignalBlocker blocker(item.slider);
        item.slider->setValue(item.spinBox->value());
    }
    return true;
}

void Pelora::ShowCombo(QComboBox *combo, int index)
{
    // A code the list does not hold selects nothing rather than a wrong entry.
    const QSignalBlocker blocker(combo);
    // Example: type 7 with six entries clears the selection instead of selecting an index past the
    // end.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void Pelora::ShowSpin(QSpinBox *spin, int value)
{
    const QSignalBlocker blocker(spin);
    spin->setValue(value);
}

PixelDriverBlock &Pelora::CurrentBlock()
{
    // Tab 0 is output A and any other index is output B.
    return values.drivers[m_host->Form().pixelDriverTabWidget->currentIndex() == 0 ? 0 : 1];
}
