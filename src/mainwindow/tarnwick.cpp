// Construction and shutdown of the main window.

#include "tarnwick.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QEasingCurve>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QSysInfo>
#include <QTimer>

#include "appdata.h"
#include "dongletypeentry.h"
#include "inplacesave.h"
#include "messageboxdialog.h"

namespace {

const QString Inf = QStringLiteral("Inf");
const QString Err = QStringLiteral("Err");
const QString DemoIdFileName = QStringLiteral("Demo_2DE0.idq");
const QString ResourceFolder = QStringLiteral(":/Tarnwick/Resources/");
// How soon a quit signal that found a box or a wait looks again.
constexpr int SignalQuitRetryMs = 50;
// A temporary file of a save in a show or .vtx folder, untouched for a day,
// belongs to no save still going on, on any machine.
constexpr qint64 AbandonedSaveAgeSeconds = 24 * 60 * 60;

QPropertyAnimation *NewGrowthStep(QObject *target, const char *property, int durationMs)
{
    auto *animation = new QPropertyAnimation(target, property);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    return animation;
}

} // namespace

const QString Tarnwick::VersionText = QStringLiteral("[version " BRENNICK_VERSION "]");

Tarnwick::Tarnwick(const QString &dpiInfo, QWidget *parent)
    : QMainWindow(parent)
    , styles(&configData.useNightTheme)
    , themeApplier(this, &ui, &styles)
    , progressDialog(this, styles)
    , commMgr(this)
    , privateIdManager(this)
    , deviceButtonGroup(this)
    , dongleWizard(*this, &ui, &commMgr, this)
    , peloraPage(this, this)
    , lumbraPage(this, this)
    , gatraPage(this, this)
    , configManager(this)
    , paramWriter(*this, commMgr)
    , dongleScripts(commMgr)
    , virtualTx(this, nullptr)
    , channelsPulsator(this)
    , idPulsator(this)
    , modalBlur(this, this)
    , messageBoxes(this, styles, modalBlur)
    , commonSettings(ui, *this, this)
{
    MessageBoxDialog::ShowAgain();
    deviceButtonGroup.setExclusive(true);

    // The settings' defaults are those of a new ConfigData. They are read
    // before the form is built, so that the form is built in the look the
    // window starts in, under the window's own style sheet: each widget then
    // takes its sheets as it is made, instead of the finished form being
    // restyled widget by widget.
    LoadSettings();
    themeApplier.ApplyMainWindowStyleSheet();
    // The saved dongle's accent colour, which the wizard sets again when it
    // offers that dongle, is built into the form: set on the finished window
    // it would restyle the device pages and all 256 list rows.
    const int savedType = configData.radio.currentDongleType;
    if (savedType > 0 && savedType < configData.radio.records.size() && configData.radio.records[savedType].valid)
        styles.SetAccentColour(DongleTypeEntry::BuildTable().value(savedType).rgbText);

    themeApplier.BuildForm();
    setWindowTitle(windowTitle() + QLatin1Char(' ') + VersionText);
    SetChannelOrderToolTip();

    CreateDeviceEntries();

    ApplyStartUpTheme();

    // The form's embedded Consolas faces are not shipped (Consolas is not
    // free); the platform's font substitution resolves "Consolas" instead.

    commMgr.Log(Inf, VersionText + QStringLiteral(" - ") + dpiInfo);

    const QString demoIdFile = AppData::LocalDataFolder() + DemoIdFileName;
    if (!QFile::exists(demoIdFile))
        CopyResourceFile(ResourceFolder + DemoIdFileName, demoIdFile);

    ExtractHelpFiles();

    SaveFullGeometry();
    EnterStartUpLayout();
    KeepMarkerTexts();

    for (QWidget *area : {ui.currentDimA_Widget, ui.currentDimB_Widget, ui.currentDimC_Widget,
                          ui.currentDimD_Widget, ui.currentDimE_Widget, ui.currentDimF_Widget}) {
        area->setAttribute(Qt::WA_Hover);
        area->installEventFilter(this);
    }

    // Model name list and model-code remap: built by the device-table work.

    CreateSensorGauges();
    CreateHelpHint();
    HideFullLayoutWidgets();
    CollectIndicators();
    ConnectSignals();

    ui.operationStackedWidget->setCurrentIndex(0);
    ui.hintStackedWidget->setCurrentIndex(0);
    ui.commonStackedWidget->setCurrentIndex(1);

    SetUpPulsators();
    CreateGrowthAnimation();

    ui.mainStackedWidget->setCurrentIndex(0);
    ui.demoLabel->hide();
    ui.showIDsWidget->hide();

    ascendingMark = ui.sortUnitButton->text();
    descendingMark = ui.sortNameButton->text();
    sortButtons = {{ui.sortUnitButton, QStringLiteral("Unit")},
                   {ui.sortNameButton, QStringLiteral("Name")},
                   {ui.sortStateButton, QStringLiteral("State")}};
    for (const auto &sortButton : qAsConst(sortButtons))
        sortButton.first->setText(sortButton.second);
    sortColumn = -1;
    ui.sortUnitButton->setChecked(true);
    UpdateSortButtons(0);

    ui.centralWidget->setAttribute(Qt::WA_NoSystemBackground);

    CreateTimers();
}

Tarnwick::~Tarnwick()
{
    shuttingDown = true;
    DropDefaultDimmerPresets();
    dongleWizard.DiscardUnconfirmedChanges();
    commMgr.Log(Inf, QStringLiteral("Shutdown ... writing config to file."));
    SaveSettings();
    commMgr.Log(Inf, QStringLiteral("Shutdown ... closing serial port."));
    commMgr.ClosePort();
    commMgr.Log(Inf, QStringLiteral("Shutdown ... leaving destructor."));
}

void Tarnwick::OnShuttingDown()
{
    shuttingDown = true;
    // A quit that closed no window (QCoreApplication::quit(), the session
    // ending) still finds the transmitter streaming: it closes first, so its
    // stream ends and its settings are handed back before the reset script
    // puts the dongle in command mode.
    if (virtualTx.isVisible())
        virtualTx.close();
    ui.radioImageLabel->hide();
    // The reset script waits for the dongle's replies, and the wait runs
    // timers: none of them may put device frames on a dongle in command
    // mode, nor start the wizard's port scan. Their slots do nothing from
    // now on; stopping them saves the wake-ups, and the writers and the
    // blur no longer start the poll again.
    for (QTimer *timer : {pollTimer, provisioningTimer, networkReadyTimer, repairTimer, goTimer, signalQuitTimer}) {
        if (timer)
            timer->stop();
    }
    paramWriter.KeepTimersStopped();
    modalBlur.SetPollTimer(nullptr);
    // A confirmed repair is not left between its writes; its restart is.
    FinishRepairOnQuit();
    commMgr.Log(Inf, QStringLiteral("Shutdown ... turning off radio."));

    // The serial manager remembers the last port it opened, which after a
    // port scan may be a module the user never chose: reset only a dongle
    // that a setup script configured in this run, and test its port
    // without opening it again.
    if (dongleConfiguredThisRun && commMgr.IsPortReady(false))
        ResetDongleDefaults();
}

void Tarnwick::StoreVirtualTxConfig(VirtualTxConfig config)
{
    configData.virtualTx = config;
    SaveSettings();
}

void Tarnwick::OnVirtualTxClicked()
{
    virtualTx.show();
    virtualTx.activateWindow();
}

// ---------------------------------------------------------------- steps

void Tarnwick::LoadSettings()
{
    // The data folder is this program's alone (one instance at a time).
    RemoveInterruptedSaves(configManager.configFolder);
    RecoverInPlaceSaves();

    configManager.LoadConfig(configData);
    for (const QString &message : qAsConst(configManager.messages))
        commMgr.Log(Err, QStringLiteral("Config Parsing: ") + message);

    // Show and .vtx folders may be shared, and another machine's save may
    // be going on there: only what is clearly abandoned goes.
    QStringList userFolders;
    for (const QString &folder : {configData.showFileFolder, configData.virtualTx.FileFolderVTX}) {
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && !userFolders.contains(clean)) {
            userFolders.append(clean);
            RemoveInterruptedSaves(clean, AbandonedSaveAgeSeconds);
        }
    }
}

void Tarnwick::RemoveInterruptedSaves(const QString &folder, qint64 minimumAgeSeconds)
{
    for (const QString &path : AppData::RemoveInterruptedSaves(folder, minimumAgeSeconds))
        commMgr.Log(QStringLiteral("Wrn"), QStringLiteral("Removed the copy of an unfinished save ") + path);
}

void Tarnwick::RecoverInPlaceSaves()
{
    for (const InPlaceSave::Recovery &recovery : InPlaceSave::Recover(configManager.configFolder))
        LogInPlaceRecord(recovery);
}

void Tarnwick::LogInPlaceRecord(const InPlaceSave::Recovery &recovery)
{
    const QString interrupted = QStringLiteral(" after a save that was interrupted");
    const QString warning = QStringLiteral("Wrn");
    switch (recovery.kind) {
    case InPlaceSave::Recovery::Restored:
        commMgr.Log(warning, QStringLiteral("Restored the old version of ") + recovery.path + interrupted);
        break;
    case InPlaceSave::Recovery::Unrestorable:
        commMgr.Log(Err, QStringLiteral("Could not restore the old version of ") + recovery.path + interrupted
                             + QStringLiteral("; it is kept in ") + recovery.record);
        break;
    case InPlaceSave::Recovery::Finished:
        commMgr.Log(warning, QStringLiteral("Left ") + recovery.path
                                 + QStringLiteral(" as it is: it holds the whole new version") + interrupted);
        break;
    case InPlaceSave::Recovery::Untouched:
        commMgr.Log(warning, QStringLiteral("Left ") + recovery.path
                                 + QStringLiteral(" as it is: it holds the whole old version") + interrupted);
        break;
    case InPlaceSave::Recovery::Changed:
        commMgr.Log(warning, QStringLiteral("Left ") + recovery.path + QStringLiteral(" as it is: it was saved again")
                                 + interrupted);
        break;
    case InPlaceSave::Recovery::NotFound:
        // Once per start: each start looks at each record once.
        commMgr.Log(warning, QStringLiteral("Could not check ") + recovery.path + interrupted
                                 + QStringLiteral(": the file could not be found or read (its folder may be a network "
                                                  "share not mounted yet, or one that may not be read); its old "
                                                  "version stays in ")
                                 + recovery.record + QStringLiteral(" for a later start"));
        break;
    case InPlaceSave::Recovery::TooOld:
        // A record that could not be read does not tell whose it is.
        commMgr.Log(warning, QStringLiteral("Removed ") + recovery.record + QStringLiteral(", the old version of ")
                                 + (recovery.path.isEmpty() ? QStringLiteral("a file") : recovery.path)
                                 + QStringLiteral(" kept since a save that was interrupted: it is more than %1 days old")
                                       .arg(InPlaceSave::RecordKeptDays));
        break;
    case InPlaceSave::Recovery::NotRead:
        commMgr.Log(warning, QStringLiteral("Could not read ") + recovery.record
                                 + QStringLiteral(", the old version of a file kept since a save that was interrupted: "
                                                  "it stays for a later start"));
        break;
    case InPlaceSave::Recovery::Damaged:
        commMgr.Log(Err, QStringLiteral("Removed the damaged copy ") + recovery.record
                             + QStringLiteral(" of a save that was interrupted"));
        break;
    }
}

bool Tarnwick::SaveSettings()
{
    // Saves add to the manager's messages: this save's are the new ones.
    const int known = configManager.messages.size();
    const bool saved = configManager.SaveConfig(configData);
    const QStringList reported = configManager.messages.mid(known);
    for (const QString &message : reported)
        commMgr.Log(ConfigManager::IsKeptCopyMessage(message) ? QStringLiteral("Wrn") : Err,
                    QStringLiteral("Config Saving: ") + message);
    // Nobody may be there to answer while the program quits. The box breaks
    // the path over lines where it would not fit the window.
    if (!saved && !shuttingDown)
        ShowMessageBox(QStringLiteral("The settings could not be saved to\n")
                           + QDir::toNativeSeparators(configManager.ConfigFilePath()),
                       QMessageBox::Critical, QMessageBox::Ok);
    return saved;
}

void Tarnwick::SetChannelOrderToolTip()
{
    ui.chanAssignDisplayWidget->setToolTip(configData.sortByAddresses
                                               ? QStringLiteral("Click to display in fixed attribute order")
                                               : QStringLiteral("Click to sort by ascending addresses"));
}

void Tarnwick::SaveFullGeometry()
{
    fullWindowSize = size();
    fullMainStackPos = ui.mainStackedWidget->pos();
    fullDeviceListSize = ui.deviceListWidget->size();
    fullShowWidgetSize = ui.showWidget->size();
    fullTitleBarSize = ui.titleBarLabel->size();
    fullRadioInfoPos = ui.radioInfoWidget->pos();
}

// The small window of the start-up and wizard pages; the growth animation
// brings the full layout back once the network is up.
void Tarnwick::EnterStartUpLayout()
{
    ui.mainStackedWidget->move(6, 54);
    ui.deviceListWidget->resize(ui.deviceListWidget->width(), 0);
    ui.showWidget->resize(ui.showWidget->width(), 0);
    ui.titleBarLabel->resize(350, ui.titleBarLabel->height());
    ui.radioInfoWidget->move(347 - ui.radioInfoWidget->width(), ui.radioInfoWidget->y());
    ui.helpHintWidget->resize(265, ui.helpHintWidget->height());
    setFixedSize(350, 342);
}

void Tarnwick::KeepMarkerTexts()
{
    idMarkerText = ui.sysIdButton->text();
    if (QSysInfo::productType() == QLatin1String("windows")
        && QSysInfo::productVersion() == QLatin1String("10"))
        idMarkerText = QString(QChar(0x2B0C));
    joinMarkerText = ui.firmwareValue->text();
}

void Tarnwick::CreateSensorGauges()
{
    gaugeSet = std::make_unique<SensorGaugeSet>(*this, ui);
}

void Tarnwick::HideFullLayoutWidgets()
{
    for (QWidget *widget : {static_cast<QWidget *>(ui.deviceRangeWidget),
                            static_cast<QWidget *>(ui.devListScrollArea),
                            static_cast<QWidget *>(ui.devDetectedTitleLabel), ui.sortButtonWidget,
                            static_cast<QWidget *>(ui.showDetailsTitleLabel), ui.showButtonBarWidget,
                            ui.showSummaryWidget, static_cast<QWidget *>(ui.radioImageLabel)})
        widget->hide();
    // Below the small window, but it would still take the focus (and its
    // buttons act) while the wizard runs: it comes with the full layout.
    ui.buttonBarWidget->hide();
}

void Tarnwick::CollectIndicators()
{
    // One walk over the form rather than a search of the whole tree per bar.
    QHash<QString, QProgressBar *> bars;
    for (QProgressBar *bar : findChildren<QProgressBar *>())
        bars.insert(bar->objectName(), bar);
    for (int i = 0; i <= 100; ++i)
        channelBars.append(bars.value(QStringLiteral("progressBar%1").arg(i, 2, 10, QLatin1Char('0'))));
    for (QLabel *label : {ui.showId1Label, ui.showId2Label, ui.showId3Label, ui.showId4Label,
                          ui.showId5Label, ui.showId6Label}) {
        label->clear();
        showIdLabels.append({label, QString()});
    }
}

void Tarnwick::ConnectSignals()
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Tarnwick::OnShuttingDown);
    connect(ui.virtualTxButton, &QPushButton::clicked, this, &Tarnwick::OnVirtualTxClicked);
    connect(ui.themeButton, &QPushButton::clicked, this, &Tarnwick::OnThemeButtonClicked);
    connect(ui.helpButton, &QPushButton::clicked, this, &Tarnwick::OnHelpButtonClicked);
    connect(ui.celsiusButton, &QPushButton::clicked, this, &Tarnwick::OnCelsiusClicked);
    connect(ui.fahrenheitButton, &QPushButton::clicked, this, &Tarnwick::OnFahrenheitClicked);
    connect(ui.saveShowButton, &QPushButton::clicked, this, &Tarnwick::OnSaveShowClicked);
    connect(&configManager, &ConfigManager::InPlaceRecordResolved, this, &Tarnwick::LogInPlaceRecord);
    connect(ui.newShowButton, &QPushButton::clicked, this, &Tarnwick::OnNewShowClicked);
    connect(ui.loadShowButton, &QPushButton::clicked, this, &Tarnwick::OnLoadShowClicked);
    commonSettings.Connect();
    connect(ui.copyToClipboardButton, &QPushButton::clicked, this, &Tarnwick::OnCopyToClipboardClicked);
    connect(ui.pasteFromClipboardButton, &QPushButton::clicked, this, &Tarnwick::OnPasteFromClipboardClicked);
    connect(ui.devNameLineEdit, &QLineEdit::editingFinished, this, &Tarnwick::OnDoneEditingDeviceName);
    connect(ui.unitNumberComboBox, QOverload<int>::of(&QComboBox::activated), this, &Tarnwick::OnUnitNumAssigned);
    connect(ui.rfTxPowerComboBox, QOverload<int>::of(&QComboBox::activated), this, &Tarnwick::OnRfTxPowerAssigned);
    connect(ui.sortUnitButton, &QPushButton::clicked, this, &Tarnwick::OnSortUnitClicked);
    connect(ui.sortNameButton, &QPushButton::clicked, this, &Tarnwick::OnSortNameClicked);
    connect(ui.sortStateButton, &QPushButton::clicked, this, &Tarnwick::OnSortStateClicked);
    connect(ui.unitNumberRangeButton, &QPushButton::clicked, this, &Tarnwick::OnDevDetectRangeButtonClicked);
    connect(ui.devIdComboBox, QOverload<int>::of(&QComboBox::activated), this, &Tarnwick::OnDevIdAssigned);
    connect(ui.restartDeviceButton, &QPushButton::clicked, this, &Tarnwick::OnRestartDeviceClicked);
    connect(ui.repairIdButton, &QPushButton::clicked, this, &Tarnwick::OnRepairIdClicked);
    connect(ui.setDeviceTypeButton, &QPushButton::clicked, this, &Tarnwick::OnSetDeviceTypeClicked);
    connect(ui.selectDongleIdButton, &QPushButton::clicked, this, &Tarnwick::OnSetDongleIdClicked);
}

void Tarnwick::SetUpPulsators()
{
    modalBlur.SetMainControls({ui.radioInfoWidget, ui.showWidget, ui.deviceListWidget,
                               ui.deviceRangeWidget, ui.mainStackedWidget, ui.buttonBarWidget});
    modalBlur.SetVirtualTx(&virtualTx, virtualTx.FaderBoardTab());

    idPulsator.Setup(ui.devIdComboBox, 0.6f, 1500);
    idPulsator.StopPulse();
    modalBlur.AddPulsator(&idPulsator);
}

// Four steps in sequence: the widgets back in place, the window growing,
// the device list and the show panel opening. The sequence is a child of
// the window and owns its steps; each group owns its animations.
void Tarnwick::CreateGrowthAnimation()
{
    mainStackPosAnim = NewGrowthStep(ui.mainStackedWidget, "pos", 750);
    titleBarSizeAnim = NewGrowthStep(ui.titleBarLabel, "size", 750);
    radioInfoPosAnim = NewGrowthStep(ui.radioInfoWidget, "pos", 750);
    widgetsBackGroup = new QParallelAnimationGroup;
    widgetsBackGroup->addAnimation(mainStackPosAnim);
    widgetsBackGroup->addAnimation(titleBarSizeAnim);
    widgetsBackGroup->addAnimation(radioInfoPosAnim);

    windowPosAnim = NewGrowthStep(this, "pos", 1500);
    windowSizeAnim = NewGrowthStep(this, "size", 1500);
    windowGrowGroup = new QParallelAnimationGroup;
    windowGrowGroup->addAnimation(windowPosAnim);
    windowGrowGroup->addAnimation(windowSizeAnim);

    deviceListSizeAnim = NewGrowthStep(ui.deviceListWidget, "size", 380);
    showWidgetSizeAnim = NewGrowthStep(ui.showWidget, "size", 180);

    growthAnimation = new QSequentialAnimationGroup(this);
    growthAnimation->setObjectName(QStringLiteral("growthAnimation"));
    growthAnimation->addAnimation(widgetsBackGroup);
    growthAnimation->addAnimation(windowGrowGroup);
    growthAnimation->addAnimation(deviceListSizeAnim);
    growthAnimation->addAnimation(showWidgetSizeAnim);
    connect(growthAnimation, &QSequentialAnimationGroup::finished, this, &Tarnwick::OnAnimFinished);
}

void Tarnwick::CreateTimers()
{
    // Neither runs before the dongle is configured.
    pollTimer = new QTimer(this);
    pollTimer->setObjectName(QStringLiteral("pollTimer"));
    connect(pollTimer, &QTimer::timeout, this, &Tarnwick::OnAutoSendTimer);
    modalBlur.SetPollTimer(pollTimer);

    provisioningTimer = new QTimer(this);
    provisioningTimer->setObjectName(QStringLiteral("provisioningTimer"));
    connect(provisioningTimer, &QTimer::timeout, this, &Tarnwick::OnProvisioningTimer);

    networkReadyTimer = new QTimer(this);
    networkReadyTimer->setObjectName(QStringLiteral("networkReadyTimer"));
    networkReadyTimer->setSingleShot(true);
    networkReadyTimer->setInterval(DongleConfigurator::NetworkReadyDelayMs);
    connect(networkReadyTimer, &QTimer::timeout, this, &Tarnwick::NetworkReady);
    dongleConfigurator = std::make_unique<DongleConfigurator>(*this, dongleScripts, configData.radio, this,
                                                              ui.radioImageLabel, ui.mainStackedWidget,
                                                              networkReadyTimer);

    signalQuitTimer = new QTimer(this);
    signalQuitTimer->setObjectName(QStringLiteral("signalQuitTimer"));
    signalQuitTimer->setSingleShot(true);
    signalQuitTimer->setInterval(SignalQuitRetryMs);
    connect(signalQuitTimer, &QTimer::timeout, this, &Tarnwick::FinishQuitOnSignal);

    themeToggleTimer = new QTimer(this);
    themeToggleTimer->setObjectName(QStringLiteral("themeToggleTimer"));
    themeToggleTimer->setSingleShot(true);
    connect(themeToggleTimer, &QTimer::timeout, this, &Tarnwick::FinishThemeToggle);

    // Go() runs once the event loop has shown the window.
    goTimer = new QTimer(this);
    goTimer->setObjectName(QStringLiteral("goTimer"));
    goTimer->setSingleShot(true);
    connect(goTimer, &QTimer::timeout, this, &Tarnwick::Go);
    goTimer->start(1);
}

void Tarnwick::DropDefaultDimmerPresets()
{
    const auto prune = [](QVector<DimmerPreset> &presets, const QVector<quint16> &defaults) {
        presets.erase(std::remove_if(presets.begin(), presets.end(),
                                     [&](const DimmerPreset &preset) { return preset.faders == defaults; }),
                      presets.end());
    };
    prune(configData.lumbra6Presets, configData.lumbra6DefaultFaders);
    prune(configData.lumbra4Presets, configData.lumbra4DefaultFaders);
    prune(configData.lumbra2Presets, configData.lumbra2DefaultFaders);
}
