#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

#include "colourtypeentry.h"
#include "commondmxvalues.h"
#include "peloravalues.h"
#include "pixeltypeentry.h"
#include "pixplan.h"

class DevicePageHost;
class QComboBox;
class QGraphicsOpacityEffect;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPushButton;

// The pixel-driver page: per output (tabs A and B) the pixel chip type,
// colour order, DMX start address, replication plan and colour scaling, and
// the device-wide top pixel type, I2C mode and address and colour-scaling
// switch. Which chip types and registers exist depends on the firmware
// level. Every setting is written on its own through the host's writers;
// nothing is written while the page is filled or for a box the user left
// unedited, and a failed write puts its control back.
//
// Replication plans (pelora_plans.cpp): seven presets and two user plans
// kept in the settings record, each applied to the output of the current
// tab after a short sprite animation.
class Pelora : public QObject
{
    Q_OBJECT

public:
    explicit Pelora(DevicePageHost *host, QObject *parent = nullptr);

    // Once at start-up, after the form exists.
    void Initialise();

    // Reads the unit's settings into the page; false at the first failed
    // read, with the controls read so far already set.
    bool Populate(quint8 unit, LegacyVersion version);

    const PeloraValues &Values() const { return values; }
    bool IsLoading() const { return loading; }

    // Clipboard (pelora_clipboard.cpp).
    // False when the slot stays empty (firmware major 0).
    bool CopyToClipboard(CommonDmxValues common);
    QString GetPasteDescription();
    void PasteFromClipboard();
    QString DescribeCommonValues(bool write);
    // 0-4 by major * 1000 + minor.
    static int FirmwareClass(const LegacyVersion &version);

public slots:
    // A write the parameter writer had queued failed when it was sent.
    void OnQueuedWriteFailed(quint8 unit, quint8 address, int size);
    void OnPixelDriverTabChanged(int index);
    void OnTopPixelTypeAssigned(int index);
    void OnI2C_Assigned(bool on);
    void OnI2CAddr_EditingFinished();
    void OnEnableTintsync_Assigned(bool on);
    void OnPixelTypeA_Assigned(int index);
    void OnPixelTypeB_Assigned(int index);
    void OnColOrderA_Assigned(int index);
    void OnColOrderB_Assigned(int index);
    void OnStartChanA_EditingFinished();
    void OnStartChanB_EditingFinished();
    void OnSeqModeA_Assigned(int index);
    void OnSeqModeB_Assigned(int index);
    void OnKeyframeLenA_EditingFinished();
    void OnKeyframeLenB_EditingFinished();
    void OnGroupSizeA_EditingFinished();
    void OnGroupSizeB_EditingFinished();
    void OnUnisonButtonClicked();
    void OnNormalButtonClicked();
    void OnReverseButtonClicked();
    void OnMarquee2ButtonClicked();
    void OnMarquee3ButtonClicked();
    void OnVersatile30ButtonClicked();
    void OnVersatile60ButtonClicked();
    void OnUser0ButtonClicked();
    void OnUser0SetButtonClicked();
    void OnUser0ClearButtonClicked();
    void OnUser1ButtonClicked();
    void OnUser1SetButtonClicked();
    void OnUser1ClearButtonClicked();
    void OnAnimFinished();

private:
    // Setting up and reading (pelora.cpp).
    void BindBlocks();
    void ConnectSignals();
    bool ReadDeviceValues();
    bool ReadDriverValues(PixelDriverBlock &block);
    bool ReadByte(quint8 address, quint8 *value);
    bool ReadWord(quint8 address, quint16 *value);
    void SetTintsyncRegisters();
    void FillTypeCombos();

    // Controls (pelora_controls.cpp).
    const ColourTypeEntry &ColourTypeOf(int pixelType) const;
    void ApplyPixelTypeLimits(PixelDriverBlock &block);
    void FillOrderCombo(PixelDriverBlock &block);
    void OnPixelTypeAssigned(PixelDriverBlock &block, int index);
    void OnColOrderAssigned(PixelDriverBlock &block, int index);
    void OnStartChanEditingFinished(PixelDriverBlock &block);
    bool WriteSequence(PixelDriverBlock &block, int index);
    void WriteKeyframeLength(PixelDriverBlock &block);
    void WriteGroupSize(PixelDriverBlock &block);
    void OnColourSlider(PixelDriverBlock &block, int colour);
    void OnColourSpinner(PixelDriverBlock &block, int colour);
    bool WriteColour(PixelDriverBlock &block, int colour, int value);
    bool WriteBit7(quint8 address, quint8 *stored, bool on);
    void ShowCombo(QComboBox *combo, int index);
    void ShowSpin(QSpinBox *spin, int value);
    PixelDriverBlock &CurrentBlock();

    // Replication plans (pelora_plans.cpp).
    void SetUpPlans();
    void ShowUserPlans();
    void AnimatePage(QPoint start, QPoint end, int kind, int index);
    QPoint ButtonPoint(QPushButton *button, int dx) const;
    void OnPresetClicked(int index);
    void OnUserPlanClicked(int index);
    void OnUserSetClicked(int index);
    PixPlan ShownPlan();
    void ApplyPlan(quint8 sequence, quint16 keyframeLength, quint16 groupSize);
    void ShowUserPlan(int index, const PixPlan &plan);
    void MarkValueUndefined(int index);
    void CheckUserPlanLimits(int index);
    bool CheckDuplicatePlan(int index);
    void RefreshPlanButtons(int driver);
    void FillIncDecCombo(QComboBox *combo);
    QPushButton *UserButton(int index) const;
    QPushButton *UserSetButton(int index) const;
    QPushButton *UserClearButton(int index) const;

    // Clipboard (pelora_clipboard.cpp).
    QString DescribeDriverValues(bool write, int driver);

    DevicePageHost *m_host;
    PeloraValues values;
    PeloraValues clipboard;
    CommonDmxValues clipboardCommon;
    QVector<PixelTypeEntry> pixelTypes;
    int my9231Code = -1;
    int dmxCode = -1;
    bool loading = false;
    bool i2cAddressEdited = false;

    // The sprite that flies between a plan button and its home spot, and
    // the action it carries out when it lands.
    QPoint spriteHome;
    QGraphicsOpacityEffect *spriteOpacity = nullptr;
    QPropertyAnimation *spritePosition = nullptr;
    QPropertyAnimation *spriteFade = nullptr;
    QParallelAnimationGroup *planAnimation = nullptr;
    int pendingKind = 0;  // 0 preset, 1 apply user plan, 2 store user plan
    int pendingIndex = 0;
};
