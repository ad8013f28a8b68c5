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

#include "communicationsmanager.h"
#include "comportwizard.h"
#include "configdata.h"
#include "configmanager.h"
#include "devicepagehost.h"
#include "dongleconfigurator.h"
#include "donglescripts.h"
#include "gatra.h"
#include "imagepulsator.h"
#include "lumbran.h"
#include "messageboxpresenter.h"
#include "modalblur.h"
#include "pelora.h"
#include "privateidmanager.h"
#include "progressdialog.h"
#include "sensorgauge.h"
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
// timer and the window growth (tarnwick_polling.cpp), and the steps whose
// work is not built yet (tarnwick_placeholders.cpp).
class Tarnwick : public QMainWindow,
                 public VirtualTxHost,
                 public DevicePageHost,
                 public WizardHost,
                 public DongleConfiguratorHost
{
    Q_OBJECT

public:
    static const QString VersionText;   // "[version 3.5.0]"

    // dpiInfo: "Windows, DPI Aware" or "Windows, DPI Unaware", logged at start.
    explicit Tarnwick(const QString &dpiInfo, QWidget *parent = nullptr);
    // Drops untouched dimmer presets, writes the settings file and closes the
    // port, logging each step.
    ~Tarnwick() override;

    const ConfigData &Config() const { return configData; }
    CommunicationsManager &Comms() { return commMgr; }
    Ui_TarnwickClass &Form() override { return ui; }

    // The arrow that marks System IDs in the ID selectors and captions, and
    // the arrow that joins the pieces of dimmer personality names; both taken
    // from the form at construction.
    QString IdMarkerText() const override { return idMarkerText; }
    QString JoinMarkerText() const { return joinMarkerText; }

    // Message box, progress box and blur (tarnwick_dialogs.cpp).
    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    // Returns the standard button pressed.
    int ShowMessageBox(const QString &text, int icon, int buttons) override;
    int ExecModalBlurred(QDialog *dialog) override;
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
    COMportWizard &DongleWizard() { return dongleWizard; }

    // Keeps the transmitter's settings and saves the settings file.
    void StoreVirtualTxConfig(VirtualTxConfig config) override;

    // Show save: true when the show was saved. A false answer (cancelled or
    // failed) keeps the window open when closing asked for the save.
    virtual bool OnSaveShowClicked();

public slots:
    // The start-up continuation, run once from the event loop 1 ms after
    // construction.
    void Go();
    // Connected to the application's aboutToQuit().
    void OnShuttingDown();

    void OnVirtualTxClicked();
    void OnThemeButtonClicked();
    void FinishThemeToggle();
    void OnCelsiusClicked();
    void OnFahrenheitClicked();

    // Polling (tarnwick_polling.cpp).
    void NetworkReady();
    void OnAutoSendTimer();
    void OnAnimFinished();
    void DetectDevicesAgain();

    // Steps that do nothing yet (tarnwick_placeholders.cpp).
    void AnimateHelpHint();
    void OnHelpHintAnimFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Construction steps (tarnwick.cpp).
    void LoadSettings();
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

    // Theme (tarnwick_theme.cpp).
    void SetUpThemeApplier();
    void ApplyStartUpTheme();

    // Start-up continuation (tarnwick_go.cpp).
    void InvalidateUnknownDongleRecords();
    void SetMaskFonts();
    void SelectCelsius(bool celsius);

    // Polling (tarnwick_polling.cpp).
    void StartFirstSweep();
    void EndFirstSweep();
    void AnimateWindowGeometry();
    void SaveSettings();

    // Dongle (tarnwick_dongle.cpp).
    void FillRadioControls();
    void SetUpChannelsPulsator();

    // The selected device's detected device type; 0 while none is selected.
    int SelectedDeviceType() const;
    // The labels of the output terminals that belong to a current gauge.
    QList<QLabel *> TerminalLabelsOf(QObject *gaugeArea) const;

    // Steps whose work is not built yet (tarnwick_placeholders.cpp).
    void ResetShow();
    void UpdateRangeLabels();
    void ExtractHelpFiles();
    void UpdateSortButtons(int column);
    void RedrawChannelMap();
    void RebuildDeviceList();
    bool LoadRecentShow();
    void ShowShowsUnavailable();
    void OpenProvisioningPages();
    bool IsListed(int unit) const;
    bool OnListedUnitMissed(int unit);
    bool PollSelectedDeviceGauges(int unit);
    void RegisterDetectedDevice(int unit, bool present);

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
    // The dongle's AT scripts and the wait around them.
    DongleScripts dongleScripts;
    std::unique_ptr<DongleConfigurator> dongleConfigurator;
    // 13. A separate top-level window.
    VirtualTx virtualTx;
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
    int scanUnit = 0;
    bool listHasDevices = false;
    bool provisionAfterSetup = false;
    int selectedUnit = 0;
    // Set once a setup script has configured the dongle in this run; only
    // such a dongle is reset at shutdown.
    bool dongleConfiguredThisRun = false;
    // 22. Voltage, temperature, total current, outputs A-F.
    std::vector<std::unique_ptr<SensorGauge>> gauges;
    // 23. progressBar00 ... progressBar100.
    QList<QProgressBar *> channelBars;
    // 24. showId1Label ... showId6Label with their System IDs.
    QList<QPair<QLabel *, QString>> showIdLabels;
    // 25.
    int currentSubShow = -1;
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
};
