// Makes the screen shots of the help pages from the real program:
//   helpshots <resources folder>
// writes <folder>/HTMLHelp/images/<name>.jpg for every scene below and
// prints each file written. Run it again whenever a window changes.
//
// The program runs offscreen over its DEMO dongles, with every per-user
// folder pointed at a temporary folder (the user's settings, shows and DEMO
// devices stay untouched). Each scene drives the window as a user would:
// the set-up wizard, the provisioning pages, the device list with a show
// that has missing, unexpected and conflicting devices, each device page,
// the virtual transmitter's tabs and both themes. Tool tips, context menus
// and dialogs are separate windows offscreen; they are drawn onto the
// window's picture where they would appear.
//
// Exit code 1 when a scene could not be reached or a file not written; the
// scenes that were reached are still written.

#include <QAbstractAnimation>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

#include "appdata.h"
#include "configmanager.h"
#include "deviceregisters.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "fonts.h"
#include "linktestaccess.h"
#include "modaldialoghelper.h"
#include "octetvalue.h"
#include "renderrig.h"
#include "runningnetwork.h"
#include "tarnwick.h"
#include "virtualtx.h"
#include "virtualtxform.h"

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

// The name the provisioning scene gives DEMO unit 2; the DEMO store keeps
// it for the scenes after it.
const QString NewDeviceName = QStringLiteral("Stage Left Wash");

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs every animation of the window to its end (page slides, growth,
// sparkles), so that the pictures show where things come to rest.
void FinishAnimations(QObject *root)
{
    for (QAbstractAnimation *animation : root->findChildren<QAbstractAnimation *>()) {
        if (animation->state() == QAbstractAnimation::Running && animation->loopCount() > 0
            && animation->totalDuration() > 0 && !animation->parent()->inherits("QAbstractAnimation"))
            animation->setCurrentTime(animation->totalDuration());
    }
    Settle();
}

// A top-level widget of the class that is visible now (a tool tip label, a
// popup menu), or null.
QWidget *VisibleTopLevel(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}

class Shots
{
public:
    explicit Shots(const QDir &folder) : folder(folder) {}

    void Save(const QString &name, const QImage &image)
    {
        const QString path = folder.filePath(name + QStringLiteral(".jpg"));
        QImageWriter writer(path, "jpg");
        writer.setQuality(88);
        if (image.isNull() || !writer.write(image.convertToFormat(QImage::Format_RGB32))) {
            err << "cannot write " << path << "\n";
            failures++;
            return;
        }
        out << path << "\n";
        written++;
    }

    void Fail(const QString &scene)
    {
        err << "scene not reached: " << scene << "\n";
        failures++;
    }

    // The whole window.
    static QImage Window(QWidget &window)
    {
        Settle();
        return window.grab().toImage();
    }

    // A part of the window around a widget, with a margin.
    static QImage Part(QWidget &window, QWidget *widget, int margin = 6)
    {
        Settle();
        const QRect area = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())
                               .adjusted(-margin, -margin, margin, margin)
                               .intersected(window.rect());
        return window.grab(area).toImage();
    }

    // The row of a control: the width of its panel, the height of the
    // control, with a margin.
    static QImage Row(QWidget &window, QWidget *control, int margin = 6)
    {
        Settle();
        QWidget *panel = control->parentWidget();
        const QPoint panelAt = panel->mapTo(&window, QPoint(0, 0));
        const QPoint controlAt = control->mapTo(&window, QPoint(0, 0));
        const QRect area = QRect(panelAt.x(), controlAt.y(), panel->width(), control->height())
                               .adjusted(-margin, -margin, margin, margin)
                               .intersected(window.rect());
        return window.grab(area).toImage();
    }

    // The window with a separate top-level window (tool tip, menu) drawn
    // where it stands, cut to the area that holds both, with a margin.
    static QImage WithOverlay(QWidget &window, QWidget *overlay, QWidget *focus = nullptr)
    {
        QImage image = Window(window);
        if (!overlay)
            return image;
        const QPoint at = overlay->pos() - window.pos();
        const QImage top = overlay->grab().toImage();
        QRect area = QRect(at, top.size());
        if (focus)
            area = area.united(QRect(focus->mapTo(&window, QPoint(0, 0)), focus->size()));
        area = area.adjusted(-40, -30, 40, 30);
        QImage canvas(area.size(), QImage::Format_RGB32);
        canvas.fill(QColor(200, 200, 200));
        QPainter p(&canvas);
        p.drawImage(-area.topLeft(), image);
        // A menu draws its frame and background only on screen.
        const QRect box(at - area.topLeft(), top.size());
        p.fillRect(box, QColor(246, 246, 246));
        p.drawImage(box.topLeft(), top);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        return canvas;
    }

    // The button bar with one button ringed.
    static QImage Ringed(QWidget &window, QWidget *bar, QWidget *button)
    {
        QImage image = Part(window, bar, 2);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(236, 164, 24), 3));
        p.setBrush(Qt::NoBrush);
        const QPoint at = button->mapTo(bar, QPoint(0, 0)) + QPoint(2, 2);
        p.drawRoundedRect(QRectF(QRect(at, button->size())).adjusted(-4, -4, 4, 4), 6, 6);
        return image;
    }

    int written = 0;
    int failures = 0;

private:
    QDir folder;
};

// Shows the tool tip of a widget as a hovering user would see it.
QWidget *ShowToolTip(QWidget *widget)
{
    QToolTip::showText(widget->mapToGlobal(QPoint(widget->width() / 2, widget->height())), widget->toolTip(), widget);
    Settle();
    return VisibleTopLevel("QTipLabel");
}

void HideToolTip()
{
    QToolTip::hideText();
    Settle();
}

// Opens the context menu of a device-list row, hands it to `use` and
// closes it again.
void WithContextMenu(QWidget *row, const std::function<void(QMenu *)> &use)
{
    QTimer::singleShot(50, [use] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            menu = qobject_cast<QMenu *>(VisibleTopLevel("QMenu"));
        use(menu);
        if (menu)
            menu->close();
    });
    emit row->customContextMenuRequested(QPoint(row->width() / 3, row->height() / 2));
    Settle();
}

// A modal dialog that the action opens, handed to `use`, then rejected.
// `use` gets null when no dialog came.
void WithDialog(const std::function<void()> &action, const std::function<void(QWidget *)> &use)
{
    bool seen = false;
    QTimer::singleShot(200, [&seen, use] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        seen = true;
        Settle();
        use(dialog);
        if (auto *box = qobject_cast<QDialog *>(dialog))
            box->reject();
        else
            dialog->close();
    });
    action();
    Settle();
    if (!seen)
        use(nullptr);
}

// The day theme for every scene but the night one; the network's seed turns
// it back to the default night look, so the theme is set after start.
void ForceDay(Tarnwick &window)
{
    if (window.Config().useNightTheme) {
        ToggleTheme(window);
        Settle();
    }
}

// ---------------------------------------------------------------- scenes

const FakePortEnumerator NoPorts;

void ClickPortRow(Ui_TarnwickClass &ui, const QString &name)
{
    QAbstractItemModel *model = ui.portListView->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString().contains(name)) {
            ui.portListView->setCurrentIndex(index);
            ui.portListView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

// The set-up wizard from a first start: the connect page, the port page
// with the DEMO dongles, the ID page before and after loading the ID file,
// and both radio pages.
void WizardScenes(Shots &shots)
{
    if (!SeedDayTheme())
        return shots.Fail(QStringLiteral("wizard"));
    Tarnwick window(QStringLiteral("Windows, DPI Unaware"));
    window.findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
    window.Comms().SetPortEnumerator(&NoPorts);
    window.show();
    window.Go();
    FinishAnimations(&window);
    Ui_TarnwickClass &ui = window.Form();
    if (ui.mainStackedWidget->currentIndex() != 2)
        return shots.Fail(QStringLiteral("wizard"));
    shots.Save(QStringLiteral("Velkra_Wiz_DevCon"), Shots::Window(window));

    ui.wizardNextButton->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_Wiz_SerSel"), Shots::Window(window));

    const auto radioPage = [&](const QString &dongle, const QString &shot, bool loadIds) {
        ClickPortRow(ui, dongle);
        ui.wizardNextButton->click();
        FinishAnimations(&window);
        if (ui.SetupWizard->currentIndex() != 3)
            return shots.Fail(shot);
        if (loadIds) {
            shots.Save(QStringLiteral("Velkra_Wiz_LoadIds"), Shots::Window(window));
            ModalDialogHelper dialogs;
            dialogs.ExpectFile(AppData::LocalDataFolder() + QStringLiteral("Demo_2DE0.idq"));
            ui.sysIdButton->click();
            Settle();
            FinishAnimations(&window);
            shots.Save(QStringLiteral("Velkra_Wiz_IdsLoaded"), Shots::Window(window));
        }
        ui.wizardNextButton->click();
        FinishAnimations(&window);
        if (ui.SetupWizard->currentIndex() != 4)
            return shots.Fail(shot);
        shots.Save(shot, Shots::Window(window));
        // Back to the port page for the next dongle.
        ui.wizardBackButton->click();
        ui.wizardBackButton->click();
        FinishAnimations(&window);
    };
    radioPage(QStringLiteral("DEMO - Velkra 900MHz"), QStringLiteral("Velkra_Wiz_RadioConf900M"), true);
    radioPage(QStringLiteral("DEMO - Velkra 2.4GHz"), QStringLiteral("Velkra_Wiz_RadioConf24G"), false);
    window.OnShuttingDown();
}

std::unique_ptr<Tarnwick> SavedDongleWindow(int type);

// The provisioning pages over the DEMO network, with DEMO unit 2 taken back
// to unit 0 as a new device would be.
void ProvisioningScenes(Shots &shots)
{
    {
        std::unique_ptr<Tarnwick> saved = SavedDongleWindow(DongleDemo900);
        if (!saved)
            return shots.Fail(QStringLiteral("saved dongle"));
        saved->Form().provisionOverrideCheckBox->setChecked(true);
        shots.Save(QStringLiteral("Velkra_Wiz_NewDevIntro"), Shots::Window(*saved));
        saved->OnShuttingDown();
    }
    RunningNetwork network;
    if (!network.Open(nullptr, 10, true))
        return shots.Fail(QStringLiteral("provisioning"));
    Tarnwick &window = *network.window;
    ForceDay(window);
    Ui_TarnwickClass &ui = window.Form();
    window.NetworkReady();
    FinishAnimations(&window);
    if (ui.SetupWizard->currentWidget() != ui.ProvisioningInstructions)
        return shots.Fail(QStringLiteral("provisioning"));
    ui.autoUnitNumSpinBox->setValue(1);
    shots.Save(QStringLiteral("Velkra_Wiz_DevIsolation"), Shots::Window(window));

    window.Comms().WriteOctet(LinkTestAccess::Key(), 2, false, OctetValue{DeviceRegister::UnitNumber, 0}, 0);
    ui.wizardNextButton->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_Wiz_DevDetect"), Shots::Window(window));
    for (int tick = 0; tick < 4 && !ui.wizardNextButton->isEnabled(); ++tick)
        window.OnProvisioningTimer();
    network.Timer("provisioningTimer")->stop();
    Settle();
    shots.Save(QStringLiteral("Velkra_Wiz_DevDetected"), Shots::Window(window));

    ui.wizardNextButton->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_Wiz_DefaultDevName"), Shots::Window(window));
    ui.provisioningNameLineEdit->setText(NewDeviceName);
    shots.Save(QStringLiteral("Velkra_Wiz_NewDevName"), Shots::Window(window));
    ui.wizardNextButton->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_Wiz_DevProvisioned"), Shots::Window(window));
    ui.wizardNextButton->click();
    ui.wizardBackButton->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_Wiz_DevProvGoodbye"), Shots::Window(window));
    // Give the DEMO device its number back for the scenes that follow.
    window.Comms().WriteOctet(LinkTestAccess::Key(), 2, false, OctetValue{DeviceRegister::UnitNumber, 2}, 2);
    window.OnShuttingDown();
}

void Select(Tarnwick &window, int unit)
{
    window.DeviceEntry(unit).button->click();
    FinishAnimations(&window);
}

// The running DEMO network: the window, its parts, each device page, both
// themes and the virtual transmitter.
void MainWindowScenes(Shots &shots)
{
    RunningNetwork network;
    network.Start(nullptr);
    if (!network.up)
        return shots.Fail(QStringLiteral("main window"));
    Tarnwick &window = *network.window;
    ForceDay(window);
    FinishAnimations(&window);
    Ui_TarnwickClass &ui = window.Form();

    shots.Save(QStringLiteral("Velkra_FullScreenOverview"), Shots::Window(window));
    shots.Save(QStringLiteral("Velkra_TitleBar"), Shots::Part(window, ui.titleBarLabel, 0));
    shots.Save(QStringLiteral("Velkra_ButtonBar"), Shots::Part(window, ui.buttonBarWidget, 2));
    shots.Save(QStringLiteral("Velkra_LaunchVTX"), Shots::Ringed(window, ui.buttonBarWidget, ui.virtualTxButton));
    shots.Save(QStringLiteral("Velkra_LaunchSysID"), Shots::Ringed(window, ui.buttonBarWidget, ui.selectDongleIdButton));
    shots.Save(QStringLiteral("Velkra_LaunchPollRange"), Shots::Ringed(window, ui.buttonBarWidget, ui.unitNumberRangeButton));
    shots.Save(QStringLiteral("Velkra_DeviceList"), Shots::Part(window, ui.deviceListWidget, 4));
    WithDialog([&] { ui.unitNumberRangeButton->click(); },
               [&](QWidget *dialog) {
                   shots.Save(QStringLiteral("Velkra_PollRange"),
                              dialog ? dialog->grab().toImage() : Shots::Part(window, ui.deviceRangeWidget, 10));
               });

    // The dimmers.
    Select(window, 3);
    shots.Save(QStringLiteral("Velkra_FullScreen"), Shots::Window(window));
    shots.Save(QStringLiteral("Velkra_6dim"), Shots::Part(window, ui.deviceSpecificStackedWidget, 4));
    const struct {
        QPushButton *button;
        const char *shot;
    } features[] = {
        {ui.OnPowerUpButton, "Velkra_DimTab_OnPowerUp"}, {ui.BrightkeyButton, "Velkra_DimTab_Brightkey"},
        {ui.TintsyncButton, "Velkra_DimTab_Tintsync"},   {ui.ISL_Button, "Velkra_DimTab_ISL"},
        {ui.NonDimButton, "Velkra_DimTab_NonDim"},       {ui.ServoButton, "Velkra_DimTab_Servo"},
    };
    for (const auto &feature : features) {
        feature.button->click();
        FinishAnimations(&window);
        shots.Save(QLatin1String(feature.shot), Shots::Part(window, ui.velkraFeaturesWidget, 4));
    }

    // The settings every device has, on the selected dimmer.
    const struct {
        QPushButton *button;
        const char *shot;
    } commons[] = {
        {ui.commonVelkra_Button, "Velkra_commonSys"},
        {ui.commonDMX_Button, "Velkra_commonDMX"},
        {ui.commonRF_Button, "Velkra_commonRF900M"},
    };
    for (const auto &common : commons) {
        common.button->click();
        FinishAnimations(&window);
        shots.Save(QLatin1String(common.shot), Shots::Part(window, ui.commonControlsWidget, 4));
    }
    ui.commonDMX_Button->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_FullScreenCommon"), Shots::Window(window));
    ui.commonVelkra_Button->click();

    Select(window, 2);
    shots.Save(QStringLiteral("Velkra_4dim2dim"), Shots::Part(window, ui.deviceSpecificStackedWidget, 4));

    // The pixel driver and the input/output unit.
    Select(window, 5);
    shots.Save(QStringLiteral("Velkra_pix"), Shots::Part(window, ui.deviceSpecificStackedWidget, 4));
    shots.Save(QStringLiteral("Velkra_Replication"), Shots::Part(window, ui.presetWidget, 6));
    shots.Save(QStringLiteral("Velkra_Keyframe"), Shots::Row(window, ui.seqLenA_SpinBox));
    shots.Save(QStringLiteral("Velkra_Grouping"), Shots::Row(window, ui.groupSizeA_SpinBox));
    Select(window, 8);
    shots.Save(QStringLiteral("Velkra_io"), Shots::Part(window, ui.deviceSpecificStackedWidget, 4));

    // Both themes, with a device selected.
    Select(window, 3);
    shots.Save(QStringLiteral("Velkra_ThemeToggle"), Shots::Window(window));
    ToggleTheme(window);
    Settle();
    if (window.Config().useNightTheme)
        shots.Save(QStringLiteral("Velkra_DarkToggle"), Shots::Window(window));
    else
        shots.Fail(QStringLiteral("night theme"));
    ForceDay(window);

    // The virtual transmitter, with a few faders up.
    window.OnVirtualTxClicked();
    Settle();
    VirtualTx *vtx = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<VirtualTx *>(widget))
            vtx = candidate;
    }
    if (!vtx)
        err << "no virtual transmitter window\n";
    auto *tabs = vtx ? vtx->findChild<QTabWidget *>(QStringLiteral("vtxControlTabWidget")) : nullptr;
    // Until the transmitter's window is built, its Designer form stands in.
    QDialog formOnly;
    Ui_VirtualTx formUi;
    if (vtx && !tabs) {
        err << "the virtual transmitter has no tabs: its form stands in\n";
        formUi.setupUi(&formOnly);
        formOnly.show();
        vtx = nullptr;
        tabs = formUi.vtxControlTabWidget;
    }
    QWidget *vtxWindow = vtx ? static_cast<QWidget *>(vtx) : &formOnly;
    if (!tabs) {
        shots.Fail(QStringLiteral("virtual transmitter"));
    } else {
        FinishAnimations(vtxWindow);
        tabs->setCurrentIndex(0);
        const QList<QSlider *> sliders = tabs->widget(0)->findChildren<QSlider *>();
        const int levels[] = {255, 200, 160, 128, 90, 40, 0, 0, 255, 255, 180, 64};
        int next = 0;
        for (QSlider *slider : sliders) {
            if (slider->orientation() == Qt::Vertical && next < int(sizeof levels / sizeof *levels))
                slider->setValue(levels[next++] * slider->maximum() / 255);
        }
        Settle();
        shots.Save(QStringLiteral("Velkra_VTX_FaderBoard"), Shots::Window(*vtxWindow));
        QImage board = Shots::Window(*vtxWindow);
        shots.Save(QStringLiteral("Velkra_VTX_Faders"), board.copy(0, 0, board.width() / 2, board.height() * 2 / 3));
        tabs->setCurrentIndex(1);
        FinishAnimations(vtxWindow);
        shots.Save(QStringLiteral("Velkra_VTX_ChanRange"), Shots::Window(*vtxWindow));
        vtxWindow->close();
        Settle();
    }
    window.OnShuttingDown();
}

// A window started with a saved DEMO dongle of the type, on the page that
// offers the saved configuration; null when it did not get there.
std::unique_ptr<Tarnwick> SavedDongleWindow(int type)
{
    QFile::remove(ConfigManager().ConfigFilePath());
    ConfigData seed;
    seed.useNightTheme = false;
    seed.searchStart = 1;
    seed.searchEnd = 10;
    seed.radio.currentDongleType = type;
    DongleRecord &record = seed.radio.records[type];
    record.valid = true;
    record.id = QStringLiteral("999");
    record.powerLevel = QStringLiteral("0");
    record.startChannel24GHz = QStringLiteral("AutoChan");
    record.mask900Mhz = seed.radio.types[type].publicMask;
    if (!ConfigManager().SaveConfig(seed))
        return nullptr;
    auto window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
    window->findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
    window->Comms().SetPortEnumerator(&NoPorts);
    window->show();
    window->Go();
    FinishAnimations(window.get());
    if (window->Form().mainStackedWidget->currentIndex() != 1)
        return nullptr;
    return window;
}

// The network on the 2.4 GHz DEMO dongle, for the channel buttons of the
// settings every device has.
void Common24Scene(Shots &shots)
{
    std::unique_ptr<Tarnwick> started = SavedDongleWindow(DongleDemo24);
    if (!started)
        return shots.Fail(QStringLiteral("2.4 GHz network"));
    Tarnwick &window = *started;
    Ui_TarnwickClass &ui = window.Form();
    ui.useDongleButton->click();
    window.findChild<QTimer *>(QStringLiteral("networkReadyTimer"))->stop();
    window.NetworkReady();
    QTimer *poll = window.findChild<QTimer *>(QStringLiteral("pollTimer"));
    for (int tick = 0; tick < 20 && poll->interval() == 25 && poll->isActive(); ++tick)
        window.OnAutoSendTimer();
    FinishAnimations(&window);
    if (!window.DeviceEntry(3).inUse)
        return shots.Fail(QStringLiteral("2.4 GHz network"));
    Select(window, 3);
    ui.commonRF_Button->click();
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_commonRF24G"), Shots::Part(window, ui.commonControlsWidget, 4));
    window.OnShuttingDown();
}

struct ShowDevice
{
    int unit;
    QString name;
    int type;
};

bool WriteShow(const QString &path, const QList<QPair<QString, QList<ShowDevice>>> &subShows)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n"
                                 "<RadioType>VelkraDB</RadioType>\n<SubShows>\n");
    for (const auto &subShow : subShows) {
        xml += QStringLiteral("<SubShow><SystemID>%1</SystemID><Mask900Mhz>FFFFFFFFFFFFFFFF</Mask900Mhz><Devices>\n")
                   .arg(subShow.first);
        for (const ShowDevice &device : subShow.second)
            xml += QStringLiteral("<Device><UnitNumber>%1</UnitNumber><Name>%2</Name><ProductType>%3</ProductType>"
                                  "</Device>\n")
                       .arg(device.unit)
                       .arg(device.name)
                       .arg(device.type);
        xml += QStringLiteral("</Devices></SubShow>\n");
    }
    xml += QStringLiteral("</SubShows>\n</ShowInfo>\n");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) == xml.toUtf8().size();
}

// Loads a show through the load button; unsaved changes to the show in use
// are dropped.
bool LoadShow(Tarnwick &window, const QString &path)
{
    ModalDialogHelper dialogs;
    if (window.Form().saveShowButton->isEnabled() && window.Form().newShowButton->isEnabled())
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("save the changes made to the current Show"), QStringLiteral("No"));
    dialogs.ExpectFile(path, QStringLiteral("Open Show File"));
    window.Form().loadShowButton->click();
    Settle();
    for (int tick = 0; tick < 40; ++tick)
        window.OnAutoSendTimer();
    FinishAnimations(&window);
    QString why;
    if (dialogs.Done(&why))
        return true;
    err << "loading " << path << ": " << why << "\n";
    return false;
}

// The device list against shows: one with a missing, an unexpected and a
// conflicting device and a second System ID, and one that all devices meet.
void ShowScenes(Shots &shots, const QString &showFolder)
{
    RunningNetwork network;
    network.Start(nullptr);
    if (!network.up)
        return shots.Fail(QStringLiteral("shows"));
    Tarnwick &window = *network.window;
    ForceDay(window);
    FinishAnimations(&window);
    Ui_TarnwickClass &ui = window.Form();

    const QString mixed = showFolder + QStringLiteral("/Tour.VelkraDB");
    const bool written = WriteShow(mixed, {{QStringLiteral("999"),
                                            {{1, QStringLiteral("900MHz T3 Lumbra2"), 3},
                                             {2, QStringLiteral("Dimmer Left"), 4},
                                             {3, QStringLiteral("900MHz T3 Lumbra6"), 5},
                                             {5, QStringLiteral("900MHz T3 Pelora"), 12},
                                             {6, QStringLiteral("Spare Candra"), 9}}},
                                           {QStringLiteral("3001"),
                                            {{7, QStringLiteral("Foyer Lumbra2"), 3},
                                             {9, QStringLiteral("Foyer Gatra"), 2}}}});
    if (!written || !LoadShow(window, mixed))
        return shots.Fail(QStringLiteral("shows"));

    QWidget *list = ui.deviceListWidget;
    QWidget *show = ui.showWidget;
    const auto listAndShow = [&] {
        QImage image = Shots::Window(window);
        const QRect area = QRect(list->mapTo(&window, QPoint(0, 0)), list->size())
                               .united(QRect(show->mapTo(&window, QPoint(0, 0)), show->size()))
                               .adjusted(-6, -6, 6, 6)
                               .intersected(window.rect());
        return image.copy(area);
    };
    shots.Save(QStringLiteral("Velkra_Show_OneOfEach"), listAndShow());
    shots.Save(QStringLiteral("Velkra_ActiveShowDetails"), Shots::Part(window, show, 4));

    const auto infoAndMenu = [&](int unit, const QString &info, const QString &menuShot) {
        QWidget *row = window.DeviceEntry(unit).container;
        QWidget *tip = ShowToolTip(row);
        if (!tip)
            tip = ShowToolTip(window.DeviceEntry(unit).button);
        shots.Save(info, Shots::WithOverlay(window, tip, row));
        HideToolTip();
        WithContextMenu(row, [&](QMenu *menu) {
            if (!menu)
                return shots.Fail(menuShot);
            if (!menu->actions().isEmpty())
                menu->setActiveAction(menu->actions().constLast());
            Settle();
            shots.Save(menuShot, Shots::WithOverlay(window, menu, row));
        });
    };
    infoAndMenu(6, QStringLiteral("Velkra_Show_PhantomInfo"), QStringLiteral("Velkra_Show_PhantomRemove"));
    infoAndMenu(8, QStringLiteral("Velkra_Show_IntruderInfo"), QStringLiteral("Velkra_Show_IntruderAdd"));
    infoAndMenu(2, QStringLiteral("Velkra_Show_ConflictInfo"), QStringLiteral("Velkra_Show_ConflictResolve"));

    // The show's second System ID and what it expects.
    QLabel *otherId = nullptr;
    for (QLabel *label : {ui.showId1Label, ui.showId2Label, ui.showId3Label}) {
        if (label->isVisible() && label->text().contains(QLatin1String("3001")))
            otherId = label;
    }
    if (otherId) {
        QWidget *tip = ShowToolTip(otherId);
        shots.Save(QStringLiteral("Velkra_Show_3001InfoInactive"), Shots::WithOverlay(window, tip, otherId));
        HideToolTip();
    } else {
        shots.Fail(QStringLiteral("Velkra_Show_3001InfoInactive"));
    }

    // The unexpected device taken into the show.
    shots.Save(QStringLiteral("Velkra_Show_Intruder3001"), listAndShow());
    auto &entry = const_cast<DeviceDisplayInfo &>(window.DeviceEntry(8));
    QMetaObject::invokeMethod(&entry, "Add");
    FinishAnimations(&window);
    shots.Save(QStringLiteral("Velkra_Show_Intruder3001Add"), listAndShow());

    // A show that the rig meets.
    const QString good = showFolder + QStringLiteral("/Rig.VelkraDB");
    if (!WriteShow(good, {{QStringLiteral("999"),
                           {{1, QStringLiteral("900MHz T3 Lumbra2"), 3},
                            {2, NewDeviceName, 4},
                            {3, QStringLiteral("900MHz T3 Lumbra6"), 5},
                            {5, QStringLiteral("900MHz T3 Pelora"), 12},
                            {8, QStringLiteral("900MHz T3 Gatra"), 2}}}})
        || !LoadShow(window, good)) {
        return shots.Fail(QStringLiteral("Velkra_Show_AllGood"));
    }
    shots.Save(QStringLiteral("Velkra_Show_AllGood"), listAndShow());
    window.OnShuttingDown();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userRoot;
    if (!userRoot.isValid())
        return 1;
    RedirectUserFolders(userRoot.path());

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();
    ApplyDialogFont();
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: helpshots <resources folder>\n";
        return 2;
    }
    const QDir folder(QDir(args.first()).absoluteFilePath(QStringLiteral("HTMLHelp/images")));
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    QTemporaryDir showFolder;

    Shots shots(folder);
    WizardScenes(shots);
    ProvisioningScenes(shots);
    MainWindowScenes(shots);
    Common24Scene(shots);
    ShowScenes(shots, showFolder.path());
    out << shots.written << " pictures written\n";
    out.flush();
    return shots.failures == 0 ? 0 : 1;
}
