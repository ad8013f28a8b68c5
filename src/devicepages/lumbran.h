#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include "colourfaderitem.h"
#include "dimmerchannelmap.h"
#include "dimmerkey.h"
#include "dimmerservomaps.h"
#include "firmwareclassentry.h"
#include "legacyversion.h"
#include "lumbraclipboard.h"
#include "lumbransettings.h"
#include "servorecord.h"

class ArcPaintWidget;
class DevicePageHost;
class EditedBoxes;
class QComboBox;
class QLabel;
class QTimer;
class QWidget;
class Ui_TarnwickClass;

// The n-channel dimmer page: two-, four- and six-channel dimmers (types 3,
// 4, 5) and two- and four-channel flicker dimmers (types 9, 10). It drives
// the dimmer page of the main window's form: personality, sub-device rows
// with their start addresses and curves, the DMX channel map with its
// marquee, the output terminal labels and the feature pages (power-up
// blink, top curve, Tintsync, ISL, non-dim, servo). What a personality
// index or curve code means depends on the firmware class and channel
// count (DimmerCatalogue).
//
// The class is spread over several sources: set-up (lumbran.cpp), reading a
// device (lumbran_read.cpp), showing stored values in the shared controls
// (lumbran_show.cpp), personality and layout (lumbran_layout.cpp), channel
// map, terminals and marquee (lumbran_channelmap.cpp), and the controls'
// writes: the shared controls (lumbran_controls.cpp), Tintsync
// (lumbran_tintsync.cpp) and the sub-device rows with the focus
// (lumbran_rows.cpp).
//
// Nothing is written to the device while `loading` is set, nor for a box the
// user did not edit (several boxes are narrower than their registers). The
// page keeps no pointer into the settings record: the shown dimmer's colours
// are read and stored through the host by its key.
class LumbraN : public QObject
{
    Q_OBJECT

public:
    static constexpr int RowCount = 4;
    static constexpr int OutputCount = 6;
    static constexpr int ChannelMapRows = 14;
    static constexpr int ServoCount = 6;
    static constexpr int ServoRows = 3;
    static constexpr int MarqueeMs = 150;
    static constexpr int MarqueePause = 10;

    explicit LumbraN(DevicePageHost *host, QObject *parent = nullptr);
    ~LumbraN() override;

    // Once at start-up, after the form exists.
    void Initialise();

    // Loads one dimmer into the page; false when a read failed or the
    // device's personality is not one its model and class have.
    bool ShowDevice(quint8 unit, LegacyVersion version, int deviceType, const DimmerKey &key);
    bool ReadDimmerConfig();

    // The firmware class 0-11 of a build (major * 1000 + minor).
    static int FirmwareClass(quint16 build);
    // Version 4.118: per-output PWM and smoothing, AC wave, blink level.
    static bool FirmwareHasAcWave(const LumbraNSettings &settings);

    void StopScrollTimer();

    // Personality and layout (lumbran_layout.cpp).
    bool ValidatePersonality();
    bool RefreshCurveCombos();
    bool ApplyPersonalityLayout();
    void ShowFeaturePageForCurve(QComboBox *combo);
    void ShowFeaturePage(int kind);

    // Channel map (lumbran_channelmap.cpp): the number of entries.
    int UpdateChannelMap();
    void UpdateTerminalsAndMarquee();

    // Settings clipboard (lumbran_clipboard.cpp), a slot per channel count
    // of the shown model. CopyToClipboard: false when the shown device gave
    // nothing to copy. CanPasteFromClipboard: the paste button's tool tip,
    // empty when the slot is.
    bool CopyToClipboard(CommonDmxValues common);
    QString CanPasteFromClipboard();
    void PasteFromClipboard();
    QString PastePowerUpBlink(bool write);

    // What tests and the main window look at.
    const LumbraNSettings &Settings() const { return settings; }
    const Personality &CurrentPersonality() const { return personality; }
    const QVector<Personality> &Personalities() const { return personalities; }
    const QVector<FirmwareClassEntry> &Catalogue() const { return catalogue; }
    const DimmerChannelMap &ChannelMap() const { return channelMap; }
    quint8 PersonalityByte() const { return personalityByte; }
    bool IsLoading() const { return loading; }
    QTimer *ScrollTimer() const { return scrollTimer; }

    // Feature pages, in page order.
    enum FeaturePage { PowerUpPage, BrightkeyPage, TintsyncPage, IslPage, NonDimPage, ServoPage };

public slots:
    void OnPersonalityAssigned(int index);
    void OnScrollTimer();
    void OnPowerUpClicked();
    void OnBrightkeyClicked();
    void OnTintsyncClicked();
    void OnISLClicked();
    void OnNonDimClicked();
    void OnServoClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui_TarnwickClass &Form() const;

    // Set-up (lumbran.cpp).
    void CollectRows();
    void CollectColourItems();
    void CollectServos();
    void ConnectSignals();

    // Reading (lumbran_read.cpp).
    // The stored values a firmware may lack to nothing: the reads fill in
    // what the device has, and no earlier device's values stay in the
    // page's record (nor reach a paste's comparisons). The controls of
    // values not read keep what they show.
    void ClearReadValues();
    bool ReadByte(quint8 address, quint8 *value);
    bool ReadPwmAndSmoothing();
    bool ReadTweaks();
    bool ReadServos();
    bool ReadTintsyncLevels();
    void SetupCurveTweakWidget();
    void ShowTintsyncColours();
    void ShowMajorityFeaturePage();
    QVector<ColourFaderItem *> ShownColourItems();

    // Showing stored values (lumbran_show.cpp).
    // Version 4.N: major >= 4 and minor >= N, each on its own.
    bool HasVersion(int minor) const;
    // The items the shared PWM, smoothing and tweak controls edit: a row's,
    // or the device-wide ones (row -1, and always on older firmware).
    DimmerPwmItem &CurrentPwm();
    DimmerSmoothingItem &CurrentSmoothing();
    DimmerTweakItem &CurrentTweak();
    // The tweak item of a register (the device's or a row's), or null.
    DimmerTweakItem *TweakAt(quint8 address);
    // Refills pwmFreqComboBox for a row (-1 device-wide) and keeps the
    // code of each position in offeredPwmCodes.
    void FillPwmFrequencyCombo(int row);
    // The PWM codes offered for a row (-1 = device-wide) by the level and
    // the current personality.
    QVector<quint8> OfferedPwmCodes(int row) const;
    // The combo position of a PWM code read for a row, -1 when not offered.
    int PwmPositionOf(int row, int code) const;
    void SelectPwmAndSmoothing(int row);
    void MakeTweakCurrent(int row);
    void SelectServoRow(int row);
    void ShowServoValues();
    // The blink widgets from settings.blinkDuration.
    void ShowBlinkWidgets();
    void ApplyColourStyle(ColourFaderItem &item);
    void ShowColourLevel(ColourFaderItem &item);

    // Personality and layout (lumbran_layout.cpp).
    // The current personality's descriptor of a row, or null.
    const SubDeviceDescriptor *DescriptorOfRow(int row) const;
    bool FormsAcWavePair(int row) const;
    // The text of the row's curve combo (empty when it offers none).
    QString RowCurveText(int row) const;
    // Fills the row's curve combo from its descriptor at its stored position.
    void ShowRowCurve(int row);
    // The partner row (row + 1) of an AC wave or DC motor lead; restores it
    // when the lead's curve is neither and oldWasPairCurve. Writes nothing
    // and leaves the terminals and channel map to the caller.
    void UpdateAcWavePartner(int row, bool oldWasPairCurve);
    void RestorePartner(int partner);
    int ServoPageRow() const;
    void WriteSubDeviceModes(int index);
    // Writes the personality register (the personality and the Tintsync
    // switch); false when the device does not hold `byte`, the page then
    // showing what it holds (see the definition).
    bool WritePersonalityByte(quint8 byte);

    // Channel map (lumbran_channelmap.cpp).
    void LayoutTerminalLabels();

    // Settings clipboard (lumbran_clipboard.cpp).
    LumbraClipboard &ClipboardOfModel();
    // The shown device's values its firmware has, in an otherwise zeroed
    // record.
    LumbraNSettings ClipboardRecord() const;
    // The PWM codes the shown device holds, by its current personality.
    DimmerPwmCodes PwmCodes() const;

    DevicePageHost *m_host;
    Lumbra2Clipboard lumbra2Clipboard{m_host};
    Lumbra4Clipboard lumbra4Clipboard{m_host};
    Lumbra6Clipboard lumbra6Clipboard{m_host};

    // The shown device.
    int deviceType = 0;
    bool sixChannel = false;
    bool fourChannel = false;
    DimmerKey deviceKey;
    LumbraNSettings settings;

    // The current personality, copied from the personality list.
    Personality personality;
    QVector<FirmwareClassEntry> catalogue;
    QVector<Personality> personalities;
    QStringList curveNames;

    // Terminal label pairs A-F and their texts; channel map rows 0-13.
    QLabel *terminalLabels[OutputCount] = {};
    QLabel *outputLabels[OutputCount] = {};
    QStringList terminalTexts;
    QLabel *chanAssignLabels[ChannelMapRows] = {};
    QLabel *paramAssignLabels[ChannelMapRows] = {};
    DimmerChannelMap channelMap;

    // Marquee.
    bool marqueeUp = true;
    int overflow = 0;
    int pauseCount = MarqueePause;
    QTimer *scrollTimer = nullptr;

    QString curveTweakBaseStyle;
    DimmerServoMaps servoMaps;
    ServoRecord servos[ServoCount];
    ServoRow servoRows[ServoRows];

    quint8 personalityByte = 0;
    quint8 topCurve = 0;
    quint8 blinkLevel = 0;

    // The PWM codes of pwmFreqComboBox's positions, and which row's
    // settings the shared controls show (-1 the device-wide ones).
    QVector<quint8> offeredPwmCodes;
    int pwmRow = -1;
    int tweakRow = -1;
    int servoRow = 0;
    ServoMap currentServoMap;

    // Tintsync outputs: two-channel, four-channel and six-channel layouts.
    ColourFaderItem twoChannelItems[2];
    ColourFaderItem fourChannelItems[4];
    ColourFaderItem sixChannelItems[6];

    bool loading = false;
    int selectedSubDevice = -1;
    // Where the colour buttons' groups lie in the main window.
    QPoint colourButtonsAnchor;
    QPoint colourLabelsAnchor;
    QPoint faders34Anchor;

    // Controls and their writes (lumbran_controls.cpp, lumbran_tintsync.cpp,
    // lumbran_rows.cpp).
public slots:
    void OnBlinkDurationChanged(int value);
    void FocusChanged(QWidget *old, QWidget *now);
    void OnBlinkStateChanged(bool on);
    void OnBlinkLevel_Slider();
    void OnBlinkLevel_Spinner();
    void OnTintsyncStateChanged(bool on);
    void OnDim24_1_Slider();
    void OnDim24_1_Spinner();
    void OnDim24_2_Slider();
    void OnDim24_2_Spinner();
    void OnDim4_3_Slider();
    void OnDim4_3_Spinner();
    void OnDim4_4_Slider();
    void OnDim4_4_Spinner();
    void OnDim6_1_Slider();
    void OnDim6_1_Spinner();
    void OnDim6_2_Slider();
    void OnDim6_2_Spinner();
    void OnDim6_3_Slider();
    void OnDim6_3_Spinner();
    void OnDim6_4_Slider();
    void OnDim6_4_Spinner();
    void OnDim6_5_Slider();
    void OnDim6_5_Spinner();
    void OnDim6_6_Slider();
    void OnDim6_6_Spinner();
    void OnDim24_1_ButtonClicked();
    void OnDim24_2_ButtonClicked();
    void OnDim4_3_ButtonClicked();
    void OnDim4_4_ButtonClicked();
    void OnDim6_1_ButtonClicked();
    void OnDim6_2_ButtonClicked();
    void OnDim6_3_ButtonClicked();
    void OnDim6_4_ButtonClicked();
    void OnDim6_5_ButtonClicked();
    void OnDim6_6_ButtonClicked();
    void OnFreqAssigned(int position);
    void OnSmoothingAssigned(int index);
    void OnTweakChanged(int value);
    void OnTweakSliderMoving(int value);
    void OnTweakSliderPressed();
    void OnNonDimThreshEditingFinished();
    void OnNonDimHystEditingFinished();
    void OnServo1EditingFinished();
    void OnServo2EditingFinished();
    void OnServo3EditingFinished();
    void OnServoRange1EditingFinished();
    void OnServoRange2EditingFinished();
    void OnServoRange3EditingFinished();
    void OnTopCurveAssigned(int index);
    void OnSubDev0EditingFinished();
    void OnSubDev1EditingFinished();
    void OnSubDev2EditingFinished();
    void OnSubDev3EditingFinished();
    void OnSubDev0CurveAssigned(int position);
    void OnSubDev1CurveAssigned(int position);
    void OnSubDev2CurveAssigned(int position);
    void OnSubDev3CurveAssigned(int position);
    void OnSubDev0IslClicked();
    void OnSubDev1IslClicked();
    void OnSubDev2IslClicked();
    void OnSubDev3IslClicked();
    void OnSubDev0ServoClicked();
    void OnSubDev1ServoClicked();
    void OnSubDev2ServoClicked();
    void OnSubDev3ServoClicked();
    void OnSubDev0ValueChanged(int value);
    void OnSubDev1ValueChanged(int value);
    void OnSubDev2ValueChanged(int value);
    void OnSubDev3ValueChanged(int value);
    // A write queued behind another (a slider dragged while a write waited
    // for the device) failed after the page had stored its value: the page
    // reads the registers again and shows what the device holds; a register
    // it has no single read for (a row's start address or curve, the
    // personality) has the whole device read again.
    void OnQueuedWriteFailed(quint8 unit, quint8 address, int size);

private:
    // Controls (lumbran_controls.cpp).
    void ConnectControls();
    // `held` as for DevicePageHost::WriteParamByte.
    bool WriteByte(quint8 address, quint8 value, bool interactive, int *held = nullptr);
    void WriteBlinkDuration();
    void OnServoEditingFinished(int row, bool range);
    void ShowArc(int value);
    // Tintsync (lumbran_tintsync.cpp).
    void ConnectTintsync();
    ColourFaderItem &TwoOrFourItem(int index);
    void OnColourSlider(ColourFaderItem &item);
    void OnColourSpinner(ColourFaderItem &item);
    bool WriteColourLevel(ColourFaderItem &item, int value);
    void PickColour(ColourFaderItem &item, QPoint groupAnchor);
    // Sub-device rows (lumbran_rows.cpp).
    void CommitSubDevStart(int row);
    void AssignSubDevCurve(int row, int position);
    void AfterCurveAssigned(int row);
    void OnSubDevValueChanged(int row, int value);
    void SelectRowControls(int row);

    EditedBoxes *edited = nullptr;
    ArcPaintWidget *arcWidget = nullptr;
};
