// Loading one dimmer: the firmware class's curves and personalities, the
// widgets its firmware offers, and the reading of its registers.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "communicationsmanager.h"
#include "devicepagehost.h"
#include "dimmercatalogue.h"
#include "dimmercolourstyles.h"
#include "dimmercombofiller.h"
#include "dimmerregisters.h"
#include "lumbran.h"
#include "tarnwickform.h"

namespace {

// Passed as the attempt count to every ReadOctet call made through ReadByte, so each register read
// in this file gets the same number of tries.
constexpr int ReadAttempts = 5;

// Appended to curveTweakBaseStyle only when SetupCurveTweakWidget sees major 4 or higher with a
// minor from 100 to 117. For example, 4.105 gets it and 4.118 does not.
const char *const SxTweakStyle =
    "QWidget#curveTweakWidget{ background-color: rgba(255, 255, 255, 67); border-radius: 4px; border-style: solid; "
    "border-width: 1px; border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) "
    "rgba(128, 128, 128, 32);}";

} // namespace

// The order matters here. The channel flags must be set before Personalities() uses them. The unit
// number must be stored before ReadDimmerConfig, because ReadByte addresses settings.unitNumber.
// Returns false if the firmware class is outside the catalogue or if any register read fails; the
// fields assigned before that point stay changed.
bool LumbraN::ShowDevice(quint8 unit, LegacyVersion version, int type, const DimmerKey &key)
{
    Ui_TarnwickClass &ui = Form();
    settings.version = version;
    settings.level = version.level;
    deviceKey = key;
    deviceType = type;
    selectedSubDevice = -1;
    // Type 5 is the six-channel dimmer, and types 4 and 10 are four-channel. Every other type is
    // treated as two-channel.
    sixChannel = type == 5;
    fourChannel = type == 4 || type == 10;

    // Major and minor are packed into one key. For example, 4.118 becomes 4 * 1000 + 118 = 4118.
    const int firmwareClass = FirmwareClass(quint16(version.major * 1000 + version.minor));
    // A class index past the end of the catalogue ends the load before any widget is touched.
    if (firmwareClass >= catalogue.size())
        return false;   // not initialised
    const FirmwareClassEntry &entry = catalogue.at(firmwareClass);
    curveNames = entry.curveNames;
    personalities = entry.Personalities(sixChannel, fourChannel);

    // The channel count becomes part of the resource name. For example, a six-channel device loads
    // ":/Tarnwick/Resources/Lumbra672px.png".
    const QString channels = sixChannel ? QStringLiteral("6") : fourChannel ? QStringLiteral("4") : QStringLiteral("2");
    // Joined, not arg(): "%172" would read as placeholder 17.
    ui.deviceTerminalImageLabel->setPixmap(
        QPixmap(QStringLiteral(":/Tarnwick/Resources/Lumbra") + channels + QStringLiteral("72px.png")));

    // The three anchors are recorded in the coordinates of the top-level window, not of each
    // widget's parent.
    QWidget *const window = ui.mainStackedWidget->window();
    colourButtonsAnchor = ui.colorButtonsWidget->mapTo(window, QPoint());
    colourLabelsAnchor = ui.colorLabelsWidget->mapTo(window, QPoint());
    faders34Anchor = ui.dim4_Faders34_Widget->mapTo(window, QPoint());

    DimmerComboFiller::FillCurveCombo(ui.dimTopCurveComboBox, curveNames,
                                      DimmerCatalogue::TopCurveDescriptor(curveNames), version.major, version.minor);
    SetupCurveTweakWidget();

    // At level 0 the personality combo keeps its earlier items and the tweak buttons keep their
    // visibility.
    if (settings.level != 0) {
        ui.personalityComboBox->clear();
        for (const Personality &p : personalities)
            ui.personalityComboBox->addItem(p.name);
        ui.tweakButtonsStackedWidget->setVisible(HasVersion(100));
    }

    // The unit number is assigned here, after the colour and curve widgets are prepared and before
    // any register is read.
    settings.unitNumber = unit;
    ShowTintsyncColours();

    // The handlers in the rows file return early while loading is true. This keeps the setValue
    // and setCurrentIndex calls made during the read from being written back to the device.
    loading = true;
    // Zeroing first means that values a failed or level-gated read never reaches show zero rather
    // than the previous device's values.
    ClearReadValues();
    const bool read = ReadDimmerConfig();
    loading = false;
    return read;
}

void LumbraN::ClearReadValues()
{
    for (SubDeviceRow &row : settings.rows) {
        row.pwm.position = 0;
        row.smoothing.code = 0;
        row.tweak.value = 0;
    }
    settings.pwm.position = 0;
    settings.smoothing.code = 0;
    settings.tweak.value = 0;
    settings.blinkDuration = 0;
    settings.nonDimThreshold = 0;
    settings.nonDimHysteresis = 0;
    blinkLevel = 0;
}

// Each group is enabled by firmware level: non-dim from 2, tweak and Brightkey from 4, servo from
// 18. Level 0 hides the active personality widget entirely.
void LumbraN::SetupCurveTweakWidget()
{
    Ui_TarnwickClass &ui = Form();
    const int level = settings.level;
    ui.activePersonalityWidget->setVisible(level != 0);
    ui.velkraFeatureStackedWidget->setEnabled(level != 0);
    ui.NonDimConfig->setEnabled(level >= 2);
    ui.Servo->setEnabled(level >= 18);
    ui.curveTweakWidget->setEnabled(level >= 4);
    ui.Brightkey->setEnabled(level >= 4);
    const bool sx = settings.version.major >= 4 && settings.version.minor >= 100 && settings.version.minor <= 117;
    ui.curveTweakWidget->setStyleSheet(sx ? curveTweakBaseStyle + QString::fromLatin1(SxTweakStyle)
                                          : curveTweakBaseStyle);
    ui.brightnessLevelWidget->setVisible(HasVersion(118));
}

// Returns pointers into one of three fixed arrays. The count, 6, 4 or 2, follows the same channel
// flags used to pick the array.
QVector<ColourFaderItem *> LumbraN::ShownColourItems()
{
    QVector<ColourFaderItem *> items;
    ColourFaderItem *const list = sixChannel ? sixChannelItems : fourChannel ? fourChannelItems : twoChannelItems;
    const int count = sixChannel ? 6 : fourChannel ? 4 : 2;
    for (int i = 0; i < count; ++i)
        items.append(&list[i]);
    return items;
}

void LumbraN::ShowTintsyncColours()
{
    Ui_TarnwickClass &ui = Form();
    // Page 1 is the six-channel Tintsync layout and page 0 serves the two- and four-channel
    // layouts. The faders for outputs 3 and 4 appear only on four-channel devices.
    ui.dimTintsyncStackedWidget->setCurrentIndex(sixChannel ? 1 : 0);
    if (!sixChannel)
        ui.dim4_Faders34_Widget->setVisible(fourChannel);
    const QVector<quint16> colours = m_host->DimmerColours(deviceKey);
    for (ColourFaderItem *item : ShownColourItems()) {
        // A list shorter than the outputs leaves the rest without colour.
        item->colour = item->colourIndex < colours.size() ? colours.at(item->colourIndex) : DimmerColourStyles::None;
        ApplyColourStyle(*item);
    }
}

// On failure *value is left untouched and false is returned. Callers stop at the first failed
// read.
bool LumbraN::ReadByte(quint8 address, quint8 *value)
{
    OctetValue octet{address, 0};
    if (!m_host->Comms().ReadOctet(settings.unitNumber, octet, ReadAttempts))
        return false;
    *value = octet.value;
    return true;
}

// Registers are read in a fixed order, each group gated by level. Level 0 reads nothing and just
// applies the layout. Any failure returns false at once, so later values keep the zeros from
// ClearReadValues.
bool LumbraN::ReadDimmerConfig()
{
    Ui_TarnwickClass &ui = Form();
    const int level = settings.level;
    if (level != 0) {
        if (!ReadByte(DimmerRegister::Personality, &personalityByte))
            return false;
        // Only the masked bits select the personality. An index past the combo's items shows no
        // selection (-1).
        const int index = personalityByte & DimmerRegister::PersonalityIndex;
        ui.personalityComboBox->setCurrentIndex(index < ui.personalityComboBox->count() ? index : -1);
        const bool tintsync = personalityByte & DimmerRegister::TintsyncOn;
        ui.tintsyncEnableCheckBox->setChecked(tintsync);
        ui.dimTintsyncStackedWidget->setEnabled(tintsync);
    } else {
        personalityByte = 0;
    }

    if (!ValidatePersonality())
        return false;
    // This must come before the PWM and tweak reads, because it sets selectedSubDevice to the
    // first ISL row, and those reads focus that row.
    ShowMajorityFeaturePage();
    if (level == 0)
        return ApplyPersonalityLayout();

    if (!ReadPwmAndSmoothing())
        return false;
    if (level >= 4) {
        if (!ReadTweaks())
            return false;
        if (!ReadByte(DimmerRegister::TopCurve, &topCurve))
            return false;
        ui.dimTopCurveComboBox->setCurrentIndex(
            DimmerCatalogue::CurveComboPosition(curveNames, DimmerCatalogue::TopCurveDescriptor(curveNames), topCurve));
    }
    if (level >= 18 && !ReadServos())
        return false;
    if (level >= 2) {
        if (!ReadByte(DimmerRegister::NonDimThreshold, &settings.nonDimThreshold))
            return false;
        ui.nonDimThresholdSpinBox->setValue(settings.nonDimThreshold);
        if (!ReadByte(DimmerRegister::NonDimHysteresis, &settings.nonDimHysteresis))
            return false;
        ui.nonDimHystSpinBox->setValue(settings.nonDimHysteresis);
    }
    if (!ReadByte(DimmerRegister::BlinkDuration, &settings.blinkDuration))
        return false;
    ShowBlinkWidgets();
    if (HasVersion(118)) {
        if (!ReadByte(DimmerRegister::BlinkLevel, &blinkLevel))
            return false;
        ui.blinkBrightnessSpinBox->setValue(blinkLevel);
        // The slider copies the spin box's value rather than blinkLevel, so it receives the value
        // after the spin box has clamped it.
        ui.blinkBrightnessSlider->setValue(ui.blinkBrightnessSpinBox->value());
    }
    if (!ReadTintsyncLevels())
        return false;
    return ApplyPersonalityLayout();
}

// Ties favour ISL, then non-dim. For example, isl 2 and nonDim 2 show the ISL page, nonDim 2 and
// servo 2 with isl 0 show the non-dim page, and isl 1, nonDim 1, servo 2 show the servo page.
void LumbraN::ShowMajorityFeaturePage()
{
    int isl = 0;
    int nonDim = 0;
    int servo = 0;
    for (int i = 0; i < RowCount; ++i) {
        const QString name = RowCurveText(i);
        if (DimmerCatalogue::IsIslCurve(name)) {
            ++isl;
            if (selectedSubDevice < 0)
                selectedSubDevice = i;
        } else if (DimmerCatalogue::IsNonDimCurve(name)) {
            ++nonDim;
        } else if (DimmerCatalogue::IsServoCurve(name)) {
            ++servo;
        }
    }
    if (isl >= nonDim && isl >= servo)
        ShowFeaturePage(IslPage);
    else if (nonDim > isl && nonDim >= servo)
        ShowFeaturePage(NonDimPage);
    else
        ShowFeaturePage(ServoPage);
}

bool LumbraN::ReadPwmAndSmoothing()
{
    // Before 4.118 a single device-wide register pair is read. Row -1 maps the code against the
    // device-wide list of offered PWM codes.
    if (!HasVersion(118)) {
        quint8 code = 0;
        if (!ReadByte(DimmerRegister::Pwm, &code))
            return false;
        settings.pwm.position = PwmPositionOf(-1, code);
        if (!ReadByte(DimmerRegister::Smoothing, &settings.smoothing.code))
            return false;
        SelectPwmAndSmoothing(-1);
        return true;
    }
    for (int i = 0; i < RowCount; ++i) {
        SubDeviceRow &row = settings.rows[i];
        quint8 code = 0;
        if (!ReadByte(row.pwm.address, &code))
            return false;
        row.pwm.position = PwmPositionOf(i, code);
        if (!ReadByte(row.smoothing.address, &row.smoothing.code))
            return false;
    }
    // If no ISL row was found, the shared controls show row 0.
    SelectPwmAndSmoothing(selectedSubDevice >= 0 ? selectedSubDevice : 0);
    return true;
}

bool LumbraN::ReadTweaks()
{
    // Before 4.100 one tweak register serves the whole device. From 4.100 each row has its own,
    // and the focus falls back to row 0 when no ISL row was found.
    if (!HasVersion(100)) {
        if (!ReadByte(settings.tweak.address, &settings.tweak.value))
            return false;
        MakeTweakCurrent(-1);
        return true;
    }
    for (SubDeviceRow &row : settings.rows) {
        if (!ReadByte(row.tweak.address, &row.tweak.value))
            return false;
    }
    MakeTweakCurrent(selectedSubDevice >= 0 ? selectedSubDevice : 0);
    return true;
}

bool LumbraN::ReadServos()
{
    for (ServoRecord &servo : servos) {
        // Servos not offered on this channel count are skipped, and their stored position and
        // range are left as they were. Range registers are read only from level 20.
        const bool offered = sixChannel ? servo.onSixChannel : fourChannel ? servo.onFourChannel : servo.onTwoChannel;
        if (!offered)
            continue;
        if (!ReadByte(servo.positionAddress, &servo.position))
            return false;
        if (settings.level >= 20 && !ReadByte(servo.rangeAddress, &servo.range))
            return false;
    }
    return true;
}

bool LumbraN::ReadTintsyncLevels()
{
    // The outputs are read in the order ShownColourItems returns them, and each one is shown as
    // soon as its byte arrives.
    for (ColourFaderItem *item : ShownColourItems()) {
        if (!ReadByte(item->address, &item->value))
            return false;
        ShowColourLevel(*item);
    }
    return true;
}
