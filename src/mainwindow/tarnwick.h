#pragma once

#include <QButtonGroup>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

#include "assignprivateids.h"
#include "commondevicesettings.h"
#include "commonsettingshost.h"
#include "communicationsmanager.h"
#include "comportwizard.h"
#include "configdata.h"
#include "configmanager.h"
#include "devicedisplayinfo.h"
#include "devicelisthost.h"
#include "devicename.h"
#include "devicepagehost.h"
#include "devicestatecounts.h"
#include "devicetypetable.h"
#include "dongleconfigurator.h"
#include "donglescripts.h"
#include "gatra.h"
#include "imagepulsator.h"
#include "lumbran.h"
#include "messageboxpresenter.h"
#include "modalblur.h"
#include "parameterwriter.h"
#include "parameterwriterhost.h"
#include "pelora.h"
#include "privateidmanager.h"
#include "progressdialog.h"
#include "sensorgaugehost.h"
#include "sensorgaugeset.h"
#include "showinfo.h"
#include "systemidvalue.h"
#include "legacyversion.h"
#include "deviceinforeply.h"
#include "stylebuilder.h"
#include "tarnwickform.h"
#include "themeapplier.h"
#include "virtualtx.h"
#include "virtualtxhost.h"
#include "wizardhost.h"

class QDialog;
class QGraphicsBlurEffect;
class QGraphicsOpacityEffect;
class QLabel;
class QParallelAnimationGroup;
class QProgressBar;
class QPropertyAnimation;
class QPushButton;
class QSequentialAnimationGroup;
class QTimer;

// The one main window and the owner of every long-lived object of the
// program: the form, the radio link, the settings, the device pages, the
// virtual transmitter and the dialogs that run over the window.
//
// The class is spread over several sources by concern: construction and
// shutdown (tarnwick.cpp), the start-up continuation (tarnwick_go.cpp), the
// window's event overrides (tarnwick_events.cpp), message box, progress box
// and blur (tarnwick_dialogs.cpp), styles and themes (tarnwick_theme.cpp),
// the dongle hand-over and its scripts (tarnwick_dongle.cpp), the poll
// timer and the window growth (tarnwick_polling.cpp), shows
// (tarnwick_shows.cpp), the quit on a signal (tarnwick_quit.cpp), the
// dimmer page and its colours (tarnwick_dimmerpage.cpp), and the steps
// whose work is not built yet (tarnwick_placeholders.cpp).
class Tarnwick : public QMainWindow,
                 public VirtualTxHost,
                 public DevicePageHost,
                 public WizardHost,
                 public DongleConfiguratorHost,
                 public DeviceListHost,
                 public ParameterWriterHost,
                 public CommonSettingsHost,
                 public SensorGaugeHost
{
    Q_OBJECT

public:
    static const QString VersionText;   // "[version <project version>]"

    // dpiInfo: "Windows, DPI Aware" or "Windows, DPI Unaware", logged at start.
    explicit Tarnwick(const QString &dpiInfo, QWidget *parent = nullptr);
    // Drops untouched dimmer presets, writes the settings file and closes the
    // port, logging each step.
    ~Tarnwick() override;

    const ConfigData &Config() const { return configData; }
    CommunicationsManager &Comms() override { return commMgr; }
    Ui_TarnwickClass &Form() override { return ui; }

    // The arrow that marks System IDs in the ID selectors and captions, and
    // the arrow that joins the pieces of dimmer personality names; both taken
    // from the form at construction.
    QString IdMarkerText() const override { return idMarkerText; }
    QString JoinMarkerText() const override { return joinMarkerText; }

    // Message box, progress box and blur (tarnwick_dialogs.cpp).
    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    // The button pressed, or unanswered for a box ended by the quit.
    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) override;
    int ExecModalBlurred(QDialog *dialog) override;

    // Parameter writers and register reads (tarnwick_params.cpp).
    bool TakeActiveTimer(ActiveTimerRef *out) override;
    bool WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive,
                        int *held = nullptr) override;
    bool WriteParamBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                         QByteArray *held = nullptr) override;
    bool WriteParamBlocks(quint8 unit, const QVector<DataBlock> &blocks, bool interactive,
                          QByteArray *held = nullptr) override;
    bool WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive, quint16 *held = nullptr,
                        const ShownRange &shown = ShownRange()) override;
    bool ReadBackBlock(quint8 unit, quint8 address, int size, QByteArray *bytes);
    static int SwapSliderAndSpinBox(bool toSpinBox, QAbstractSlider *slider, QSpinBox *spinBox);
    bool ReadParamIntoSpinBox(SpinBoxParam *p);
    static bool GetWordFromReply(const QByteArray &bytes, unsigned index, quint16 *out);
    bool ReadDeviceRegisterBlock(quint8 unit, DataBlock *name, OctetValue *type);
    static QString FormatHex(bool hex, quint8 value);
    void OnReadError();
    QTimer *PollTimer() const override { return pollTimer; }
    QTimer *ProvisioningTimer() const override { return provisioningTimer; }
    int SelectedFirmwareMajor() const override { return selectedFirmwareMajor; }
    bool UnitZeroSelected() const override;
    bool IsChosenDevice(quint8 unit) const override;
    bool ProvisioningWriteAllowed() const override;
    bool MayResumeTimer(const QTimer *timer) const override;
    int SelectedFirmwareMinor() const override { return selectedVersion.minor; }
    int SelectedFirmwareLevel() const override { return selectedVersion.level; }
    int SelectedIdIndex() const override { return selectedIdIndex; }
    const RadioSettings &RadioConfig() const override { return configData.radio; }
    WizardHost &MaskEditorHost() override { return *this; }
    ImagePulsator *ChannelsPulsator() override { return &channelsPulsator; }
    static QGraphicsBlurEffect *NewBlurEffect(QObject *parent);
    void BeginModalBlur(bool blur, bool disableMainControls) override;
    void EndModalBlur(bool blur, bool enableMainControls) override;
    ProgressDialog &Progress() { return progressDialog; }

    // Styles and themes (tarnwick_theme.cpp).
    const StyleBuilder &Styles() const override { return styles; }
    static void SwapThemeColours(QString &sheet);
    static void InvertRgbColours(QString &sheet);
    static void InvertRgbaColours(QString &sheet, bool invert);
    static int StepCurve(int value);
    void ApplyThemeMode(QString &sheet, int mode) const;
    void ApplyThemeToWidgets(const QList<QWidget *> &swapList, const QList<QWidget *> &alphaList,
                             int mode) const;
    QIcon ThemedIcon(const QString &resource, bool mirror) const override;
    QPixmap ThemedPixmap(const QString &resource, bool mirror) const override;
    void ApplyTheme();

    // Text helpers of the selected device (tarnwick_selection.cpp).
    static bool ContainsUnprintable(const QString &text);
    static SystemIdValue FormatHexId(quint16 value);
    // The 20 name bytes as written to a device: UTF-8 cut before a character
    // that would not fit whole, zero-padded; `name` becomes their text.
    static QByteArray DeviceNameBytes(QString &name);

    // The dongle hand-over (tarnwick_dongle.cpp).
    QWidget *DialogParent() override { return this; }
    void ShowProgressMessage(const QString &text, const QString &systemId = QString()) override;
    void CloseProgressMessage() override;
    void SetAccentColour(const QString &rgbText) override;
    QString IdSuffixText(const QString &idText, const QStringList &privateIds) const override;
    QString RfChannelText(const QString &channel, const QString &suffix) const override;
    void ApplyRadioSettings(bool provisionAfterSetup) override;
    void StartIdlePolling(int intervalMs) override;
    // The setup script (false) or the reconfigure script (true), behind the
    // progress box; the fatal message when the dongle did not take it.
    bool ConfigureDongle(bool reconfigure);
    bool SendDongleSetupScript();
    bool SendDongleReconfigureScript();
    bool ResetDongleDefaults();
    // True when the text is one of the loaded private System IDs.
    bool IsInNetworkList(const QString &idText) const;
    // Stores the new network settings and reconfigures the dongle
    // (tarnwick_systemid.cpp).
    // False when the dongle did not take them (the fatal message was shown).
    bool ApplyNewDongleSettings(const QString &idText, const ChannelMask &mask, const QString &channel);
    COMportWizard &DongleWizard() { return dongleWizard; }

    // The device list (tarnwick_devicelist.cpp).
    static constexpr int DeviceCount = 256;
    bool IsShowMode() const override;
    bool IsNightTheme() const override;
    void ApplyNightRewrite(QString &sheet) const override;
    QButtonGroup &DeviceButtonGroup() override;
    void OnShowEntryEdited() override;
    QString DeviceTypeName(int productType) const;
    const DeviceDisplayInfo &DeviceEntry(int unit) const { return deviceEntries[unit]; }
    int SelectedUnit() const override { return selectedUnit; }
    // The unit the next poll tick probes.
    int ScanUnit() const { return scanUnit; }
    void RegisterDetectedDevice(int unit, bool present);
    void ClearDeviceEntry();
    // Forgets the selection and reads the device whose entry is checked.
    void ResetSelectedDevice();
    void ClearDeviceList();
    void RebuildDeviceList(bool suppressUnitZero = false);
    void LayoutDeviceEntries(std::vector<int> units, int firstRow);
    void CountDeviceStates(const DeviceDisplayInfo &entry, DeviceStateCounts &counts) const;
    void UpdateDeviceListHeader(const QStringList &systemIds, const QString &showName);
    void UpdateSortButtons(int column);
    // Widens the detection range to a unit found outside it, and says so.
    void WidenDetectionRange(quint8 unit);

    // Device pages (tarnwick_pixelpage.cpp, tarnwick_clipboard.cpp).
    QVector<PixPlan> &PixelPlans() override;
    QString ApplyCommonDmxValues(CommonDmxValues values, quint16 level, bool write) override;
    bool StillChosen(quint8 unit) override { return StillSelected(unit); }

    // The dimmer page's colours and channel order (tarnwick_dimmerpage.cpp).
    bool SortByAddresses() const override { return configData.sortByAddresses; }
    QVector<quint16> DimmerColours(const DimmerKey &key) const override;
    void StoreDimmerColour(const DimmerKey &key, int index, quint16 colour) override;
    // The preset list of a dimmer model, by device type.
    QVector<DimmerPreset> &DimmerPresets(int deviceType);
    const QVector<DimmerPreset> &DimmerPresets(int deviceType) const;
    const QVector<quint16> &DefaultDimmerColours(int deviceType) const;
    // The valid preset of a serial, made from the defaults when there is
    // none; a preset holding a colour the page does not offer is dropped.
    DimmerPreset CheckTintsyncFaders(const QString &serial, QVector<DimmerPreset> &presets,
                                     const QVector<quint16> &defaults);
    LumbraN &DimmerPage() { return lumbraPage; }

    // Keeps the transmitter's settings and saves the settings file.
    void StoreVirtualTxConfig(VirtualTxConfig config) override;
    // The store that reads and writes the transmitter's ".vtx" files.
    ConfigManager &ConfigStore() override { return configManager; }

    // Show save: true when the show was saved. A false answer (cancelled or
    // failed) keeps the window open when closing asked for the save.
    virtual bool OnSaveShowClicked();

    // Shows (tarnwick_shows.cpp).
    // Reads folder/name; the show in use changes only when the file loads
    // and its radio type is the dongle's. Interactive loads report failures.
    bool LoadShow(const QString &folder, const QString &name, bool interactive);
    // Puts the sub-show of the current System ID into the entries and
    // widens the detection range to every unit it expects.
    void WidenDetectionRangeForShow(const QString &showName, bool interactive);
    // The entries' show identities as the sub-show of the current System ID.
    SubShow SnapshotShow() const;
    static QString StripShowFileExtension(const QString &name);
    // The summary of the device list by device kind.
    static QString DeviceSummaryText(const DeviceStateCounts &counts);

    // Restart, private-ID repair and System ID moves (tarnwick_restart.cpp).
    // The caption, standard mask and pulse of the device's chosen ID; with
    // write the mask is written and the move announced. False when the mask
    // could not be written.
    bool MoveDeviceToSystemId(bool write);
    // After a move whose mask write failed: the old ID selection and mask go
    // back, and the user learns what the device now holds.
    void UndoFailedMove(int previous, const QString &target, const ChannelMask &oldMask);
    // Offers to move the device's show entry to newId's sub-show and restart
    // it (2.4 GHz); true when both were done, or when the device left the
    // list before the answer (nothing is left to do for it).
    bool WarnUnitNumberConflict(const QString &currentId, const QString &newId);
    bool RestartSelectedDevice();

public slots:
    // The start-up continuation, run once from the event loop 1 ms after
    // construction.
    void Go();
    // Connected to the application's aboutToQuit().
    void OnShuttingDown();
    // A signal that ends the session (TerminationSignals): the same orderly
    // quit as closing the window, without asking anything. An open box is
    // ended and a running AT script or device exchange is waited for first
    // (tarnwick_quit.cpp).
    void QuitOnSignal(int signalNumber);

    void OnVirtualTxClicked();
    void OnThemeButtonClicked();
    void FinishThemeToggle();
    void OnCelsiusClicked();
    void OnFahrenheitClicked();
    void OnSortUnitClicked();
    void OnSortNameClicked();
    void OnSortStateClicked();
    void OnDevDetectRangeButtonClicked();
    void OnSetDongleIdClicked();

    // A write the parameter writer had queued failed when it was sent: the
    // common settings and the page of the device it was meant for read
    // their registers again, if that device is still the one shown
    // (tarnwick_queuedwrites.cpp).
    void OnQueuedWriteFailed(quint8 unit, quint8 address, int size);

    // The selected device (tarnwick_selection.cpp).
    void OnDeviceSelected();
    void OnUnassignedDeviceToggled(bool on);
    void OnNoDevicesToggled(bool on);
    void OnDoneEditingDeviceName();
    void OnDeviceNameEdited();
    void OnUnitNumAssigned(int index);
    void OnRfTxPowerAssigned(int index);

    // The settings clipboard (tarnwick_clipboard.cpp).
    void OnCopyToClipboardClicked();
    void OnPasteFromClipboardClicked();
    void UpdatePasteAvailability();

    // Polling (tarnwick_polling.cpp).
    void NetworkReady();
    void OnAutoSendTimer();
    void OnAnimFinished();
    void DetectDevicesAgain();

    // Provisioning of new devices (tarnwick_provisioning.cpp).
    void OnProvisioningTimer();
    void OnProvisioningNextButtonClicked();
    void OnProvisioningBackOrQuitButtonClicked();

    // Shows (tarnwick_shows.cpp).
    void OnNewShowClicked();
    void OnLoadShowClicked();

    // Restart, private-ID repair and System ID moves (tarnwick_restart.cpp).
    void OnDevIdAssigned(int index);
    void OnRestartDeviceClicked();
    void OnRepairIdClicked();
    void BeginRestart();
    void ContinueRestart();
    void FinishRestart();
    void OnSetDeviceTypeClicked();

    // Help pages and the help hint (tarnwick_help.cpp).
    void OnHelpButtonClicked();
    void AnimateHelpHint();
    void OnHelpHintAnimFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Construction steps (tarnwick.cpp).
    void LoadSettings();
    // Removes and logs what saves stopped before their rename left in
    // folder, if at least minimumAgeSeconds old.
    void RemoveInterruptedSaves(const QString &folder, qint64 minimumAgeSeconds = 0);
    // Puts back the old bytes of files whose write in place was stopped.
    void RecoverInPlaceSaves();
    // One line for what became of the record of an in-place save that was
    // cut short, found at the start or by a later save of the same file.
    void LogInPlaceRecord(const InPlaceSave::Recovery &recovery);
    void SetChannelOrderToolTip();
    void SaveFullGeometry();
    void EnterStartUpLayout();
    void KeepMarkerTexts();
    void CreateSensorGauges();
    void CreateHelpHint();
    void HideFullLayoutWidgets();
    void CollectIndicators();
    void ConnectSignals();
    void SetUpPulsators();
    void CreateGrowthAnimation();
    void CreateTimers();
    void DropDefaultDimmerPresets();
    // Saves the settings file and logs what the save reported; outside
    // shutdown a failed save also tells the user. True when saved.
    bool SaveSettings();

    // Quitting on a signal (tarnwick_quit.cpp).
    void FinishQuitOnSignal();
    void EndModalDialogs();

    // Help pages (tarnwick_help.cpp).
    void ExtractHelpFiles();
    static void CopyFilesIfNewer(const QStringList &names, const QString &sourceFolder,
                                 const QString &destinationFolder, const QString &suffix);
    static void CopyResourceFile(const QString &source, const QString &destination);

    // Theme (tarnwick_theme.cpp).
    void SetUpThemeApplier();
    void ApplyStartUpTheme();

    // Start-up continuation (tarnwick_go.cpp).
    void InvalidateUnknownDongleRecords();
    void SetMaskFonts();
    void SelectCelsius(bool celsius);

    // The selected device (tarnwick_selection.cpp).
    void ShowSelectedDevice();
    bool ReadDeviceInfo();
    bool CheckFirmwareGeneration();
    void FillUnitNumberCombo();
    void UpdatePrivateIdToolTip();
    // The three private IDs from the 6 bytes at register 0x00 into the ID
    // combo, which then shows the device's selected ID.
    void ShowPrivateIds(const QByteArray &ids);
    bool WriteDeviceName(quint8 unit, QString &name, QByteArray *held = nullptr);
    // Writes the name to the selected device and stores it; after a failure
    // stores and shows the name the device was read back to hold.
    bool WriteSelectedDeviceName(QString name);
    // Reads the selected device's name again after a name write whose
    // read-back failed; the list keeps its name when this read fails too.
    void ReadSelectedDeviceName();
    // The name bytes read from the selected device, shown and stored by the
    // list's name rule.
    void StoreHeldName(const QByteArray &bytes);
    void StoreDeviceName(const QString &name, bool unnamed = false);
    bool ApplyUnitNumberChange(int newUnit);
    bool SelectionStillValid();
    bool ReadCommonRfRegisters();
    bool ReadCommonDmxRegisters();
    bool ShowDevicePage();
    // One per page family (tarnwick_pages.cpp and the page's own file).
    bool ShowDimmerPage();
    bool ShowPixelDriverPage();
    bool ShowInputOutputPage();
    void OfferShowUpdateForUnitChange(int oldUnit, int newUnit);

    // Polling (tarnwick_polling.cpp).
    void PollTick();
    void StartFirstSweep();
    void EndFirstSweep();
    void AnimateWindowGeometry();
    void SweepRange(int &lo, int &hi) const;

    // Provisioning of new devices (tarnwick_provisioning.cpp).
    void OpenProvisioningPages();
    void ProvisioningTick();
    // Gives the device at unit 0 the next free unit number; true when the
    // device was found at its new number.
    bool AssignProvisioningUnit(const DataBlock &name, quint8 type);
    bool SeveralNewDevicesAnswer();
    void ShowLineTooNoisy(const QString &logLine);
    void StopAtSharedUnit(quint8 unit, const QString &status);
    // The page that detects new devices; that or the naming page.
    bool DetectionPageShown() const;
    bool ProvisioningPagesShown() const;
    void ShowProvisioningDone();
    void StartDetectionAfterProvisioning();
    void EndProvisioningSweepWait();

    // Dongle (tarnwick_dongle.cpp).
    void FillRadioControls();
    void SetUpChannelsPulsator();

    // The selected device's detected device type; 0 while none is selected.
    int SelectedDeviceType() const;
    // The labels of the output terminals that belong to a current gauge.
    QList<QLabel *> TerminalLabelsOf(QObject *gaugeArea) const;

    // Steps whose work is not built yet (tarnwick_placeholders.cpp).
    void ResetShow();
    // A new, empty show that keeps the recent show's name, so that the
    // dongle's hand-over can reopen it (tarnwick_shows.cpp).
    void StartNewShow();
    void UpdateRangeLabels();
    void RedrawChannelMap();
    bool LoadRecentShow();
    void ShowShowsUnavailable();
    QString ShowSummaryText(const DeviceStateCounts &counts) const;
    // The System ID labels of the show header.
    bool ShowIdLabel(int k);
    bool StyleShowIdLabel(int index);
    QString ExpectedDevicesTooltip(const QString &systemId) const;

    // Shows (tarnwick_shows.cpp).
    QString ShowRadioType() const;
    QString ShowFileFilter() const;
    // The show file dialog over the paused, blurred windows; "" when cancelled.
    QString AskForShowFile(bool save);
    // The question before New or Load drops unsaved changes; false when the
    // user asked for a save that did not happen.
    bool OfferToSaveShow();
    SubShow SubShowOf(const std::vector<DeviceIdentity> &showIdentities) const;

    // Restart, private-ID repair and System ID moves (tarnwick_restart.cpp).
    enum class RepairStep { None, Begin, Continue, Finish, Busy };
    QString DongleSystemId() const;
    // The System ID a device selection (0-3) stands for; "FFFF" is public.
    QString TargetIdOf(int selection) const;
    bool DongleCanFollow(const QString &id) const;
    bool ConfirmUnfollowableMove(const QString &id);
    // True when unit is still the selected, listed device; else a box.
    bool StillSelected(int unit, const QString &droppedText = QString());
    bool UnitNumberTaken(quint8 unit);
    void ScheduleRepairStep(RepairStep step, int delayMs);
    bool TakeRepairStep(RepairStep step);
    void EndRepair();
    void EndRepairBeforeRestart();
    // The repair's writes to repairUnit, each logged when it fails: its
    // private-ID block, then its mask (mask radios) and ID selection, which
    // stop at the first failure; `written` gets the name of each that landed.
    bool WriteRepairIds(const QByteArray &block, bool interactive, QByteArray *held = nullptr);
    bool WriteRepairSettings(bool interactive, QStringList *written);
    // A quit stops the timed steps, but a device left with new private IDs
    // and its old mask or ID selection would come up so at its next start,
    // off the network. Run by the shutdown with the timers stopped: the
    // writes left are made now, quietly, and the restart is left to the
    // device's next start. One log line names the unit and what it was
    // given.
    void FinishRepairOnQuit();

    // Device list (tarnwick_devicelist.cpp).
    void CreateDeviceEntries();
    void UncheckDeviceButton(QAbstractButton *button);
    bool IsListed(int unit) const;
    // A listed unit missed its probe: true keeps the sweep on it for one
    // more try, false when the device has now been dropped.
    bool OnListedUnitMissed(int unit);
    // The selected device left the list: back to the empty device pane.
    void DropSelectedDevice();

    // 1. The form. The style builders read the settings' night flag through
    // a pointer; the progress box takes them at construction.
    Ui_TarnwickClass ui;
    StyleBuilder styles;
    ThemeApplier themeApplier;
    // 2-4.
    ProgressDialog progressDialog;
    CommunicationsManager commMgr;
    PrivateIdManager privateIdManager;
    // 5. Marker texts taken from the form.
    QString idMarkerText;
    QString joinMarkerText;
    // 6. The exclusive group of the 256 device-list buttons.
    QButtonGroup deviceButtonGroup;
    // 7. The dongle wizard, which works on the form's set-up pages.
    COMportWizard dongleWizard;
    // 8. The device pages.
    Pelora peloraPage;
    LumbraN lumbraPage;
    Gatra gatraPage;
    // 9. The settings record.
    ConfigData configData;
    // 12.
    ConfigManager configManager;
    ParameterWriter paramWriter;
    // The dongle's AT scripts and the wait around them.
    DongleScripts dongleScripts;
    std::unique_ptr<DongleConfigurator> dongleConfigurator;
    // 13. A separate top-level window.
    VirtualTx virtualTx;
    // 14. One entry per unit number; entry 0 holds devices without one.
    DeviceDisplayInfo deviceEntries[DeviceCount];
    // 15. The full layout's geometry, for the growth animation.
    QSize fullWindowSize;
    QPoint fullMainStackPos;
    QPoint fullRadioInfoPos;
    QSize fullDeviceListSize;
    QSize fullTitleBarSize;
    QSize fullShowWidgetSize;
    // 16. Pulsators on edit900MHzChannelsButton (set up with the radio
    // settings) and devIdComboBox; the blur keeps the list that modal
    // dialogs pause.
    ImagePulsator channelsPulsator;
    ImagePulsator idPulsator;
    ModalBlur modalBlur;
    MessageBoxPresenter messageBoxes;
    // The DMX and radio settings that every device model shares.
    CommonDeviceSettings commonSettings;
    // 17. Children of the window.
    QTimer *hintTimer = nullptr;
    QTimer *pollTimer = nullptr;
    QTimer *provisioningTimer = nullptr;
    QTimer *networkReadyTimer = nullptr;
    QTimer *goTimer = nullptr;
    QTimer *themeToggleTimer = nullptr;
    QGraphicsOpacityEffect *hintEffect = nullptr;
    QPropertyAnimation *hintAnimation = nullptr;
    bool hintShown = false;
    // 18-20.
    bool sweepActive = false;
    bool pollTickRunning = false;
    int scanUnit = 0;
    bool listHasDevices = false;
    bool provisionAfterSetup = false;
    // Provisioning: where the search for the next new device's number
    // begins, the first number not known to be in use (256 when none is
    // left), the name detected at the shown device, the number of the device
    // the pages show (-1: none), whether two devices may share that number
    // now, whether a tick is running, and the wait shown over the sweep that
    // follows the pages.
    int provisioningNextUnit = 1;
    QString provisioningDetectedName;
    int provisionedUnit = -1;
    bool provisioningSharedUnit = false;
    // The noisy-line status was logged since provisioning last got further.
    bool provisioningLineNoisy = false;
    bool provisioningTickRunning = false;
    QGraphicsBlurEffect *provisioningBlur = nullptr;
    QMetaObject::Connection provisioningSweepEnd;
    int selectedUnit = 0;
    // Firmware major version of the selected device; 4 and up take writes
    // without send delays.
    int selectedFirmwareMajor = 0;
    // What the selected device said of itself when it was read; the unit it
    // was read from, which every write meant for it must still match.
    int selectionUnit = 0;
    LegacyVersion selectedVersion;
    DeviceInfoReply selectedInfo;
    QString selectedSerial;
    SystemIdValue selectedIds[4];   // ID0-ID2 and the public ID
    int selectedIdIndex = 3;
    int selectedTxPower = -1;
    // Serials whose out-of-date warning was shown in this run.
    QStringList warnedSerials;
    bool newerFirmwareNoticeShown = false;
    // Set once a setup script has configured the dongle in this run; only
    // such a dongle is reset at shutdown.
    bool dongleConfiguredThisRun = false;
    // Set once the program is on its way out (the window closed, a quit
    // signal, aboutToQuit): a failed settings save is only logged, and
    // nothing sends to the dongle on its own any more.
    bool shuttingDown = false;
    // A quit signal came: the window closes without its question.
    bool quitOnSignal = false;
    // Tries the signal's quit again once a box has ended or a wait is over.
    QTimer *signalQuitTimer = nullptr;
    // 22. Voltage, temperature, total current, outputs A-F.
    std::unique_ptr<SensorGaugeSet> gaugeSet;
    // 23. progressBar00 ... progressBar100.
    QList<QProgressBar *> channelBars;
    // 24. showId1Label ... showId6Label with their System IDs.
    QList<QPair<QLabel *, QString>> showIdLabels;
    // 25.
    int currentSubShow = -1;
    // The show in use; the entries' show identities are the working copy
    // of its sub-show for the current System ID.
    ShowInfo currentShow;
    QStringList headerSystemIds;
    QString headerShowName;
    // 26. The window-growth sequence; the sequence is a child of the window
    // and owns its groups, which own their animations.
    QPropertyAnimation *titleBarSizeAnim = nullptr;
    QPropertyAnimation *radioInfoPosAnim = nullptr;
    QPropertyAnimation *mainStackPosAnim = nullptr;
    QPropertyAnimation *windowPosAnim = nullptr;
    QPropertyAnimation *windowSizeAnim = nullptr;
    QPropertyAnimation *deviceListSizeAnim = nullptr;
    QPropertyAnimation *showWidgetSizeAnim = nullptr;
    QParallelAnimationGroup *widgetsBackGroup = nullptr;
    QParallelAnimationGroup *windowGrowGroup = nullptr;
    QSequentialAnimationGroup *growthAnimation = nullptr;
    // 27. Sort state.
    bool sortAscending = true;
    int sortColumn = -1;
    QList<QPair<QPushButton *, QString>> sortButtons;
    QString ascendingMark;
    QString descendingMark;
    // The private-ID repair under way: its unit, the dialog's result and
    // the next timed step.
    AssignPrivateIds::Result pendingRepair;
    QStringList pendingRepairIds;
    int repairUnit = -1;
    RepairStep repairStep = RepairStep::None;
    QTimer *repairTimer = nullptr;
};
