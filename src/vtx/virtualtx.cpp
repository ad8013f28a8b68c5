// Construction, show and close of the virtual transmitter window.

#include "virtualtx.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <utility>

#include "communicationsmanager.h"
#include "extremespinbox.h"
#include "formbuild.h"
#include "virtualtxhost.h"
#include "vtxthemesheets.h"

namespace {

using StripSlot = void (VirtualTx::*)();

// The per-fader slots in strip order: top0..top11, bottom0..bottom11.
const StripSlot ChanChangedSlots[] = {
    &VirtualTx::OnTop0ChanChanged, &VirtualTx::OnTop1ChanChanged, &VirtualTx::OnTop2ChanChanged,
    &VirtualTx::OnTop3ChanChanged, &VirtualTx::OnTop4ChanChanged, &VirtualTx::OnTop5ChanChanged,
    &VirtualTx::OnTop6ChanChanged, &VirtualTx::OnTop7ChanChanged, &VirtualTx::OnTop8ChanChanged,
    &VirtualTx::OnTop9ChanChanged, &VirtualTx::OnTop10ChanChanged, &VirtualTx::OnTop11ChanChanged,
    &VirtualTx::OnBottom0ChanChanged, &VirtualTx::OnBottom1ChanChanged, &VirtualTx::OnBottom2ChanChanged,
    &VirtualTx::OnBottom3ChanChanged, &VirtualTx::OnBottom4ChanChanged, &VirtualTx::OnBottom5ChanChanged,
    &VirtualTx::OnBottom6ChanChanged, &VirtualTx::OnBottom7ChanChanged, &VirtualTx::OnBottom8ChanChanged,
    &VirtualTx::OnBottom9ChanChanged, &VirtualTx::OnBottom10ChanChanged, &VirtualTx::OnBottom11ChanChanged,
};
const StripSlot SliderSlots[] = {
    &VirtualTx::OnTop0Slider, &VirtualTx::OnTop1Slider, &VirtualTx::OnTop2Slider,
    &VirtualTx::OnTop3Slider, &VirtualTx::OnTop4Slider, &VirtualTx::OnTop5Slider,
    &VirtualTx::OnTop6Slider, &VirtualTx::OnTop7Slider, &VirtualTx::OnTop8Slider,
    &VirtualTx::OnTop9Slider, &VirtualTx::OnTop10Slider, &VirtualTx::OnTop11Slider,
    &VirtualTx::OnBottom0Slider, &VirtualTx::OnBottom1Slider, &VirtualTx::OnBottom2Slider,
    &VirtualTx::OnBottom3Slider, &VirtualTx::OnBottom4Slider, &VirtualTx::OnBottom5Slider,
    &VirtualTx::OnBottom6Slider, &VirtualTx::OnBottom7Slider, &VirtualTx::OnBottom8Slider,
    &VirtualTx::OnBottom9Slider, &VirtualTx::OnBottom10Slider, &VirtualTx::OnBottom11Slider,
};
const StripSlot SpinnerSlots[] = {
    &VirtualTx::OnTop0Spinner, &VirtualTx::OnTop1Spinner, &VirtualTx::OnTop2Spinner,
    &VirtualTx::OnTop3Spinner, &VirtualTx::OnTop4Spinner, &VirtualTx::OnTop5Spinner,
    &VirtualTx::OnTop6Spinner, &VirtualTx::OnTop7Spinner, &VirtualTx::OnTop8Spinner,
    &VirtualTx::OnTop9Spinner, &VirtualTx::OnTop10Spinner, &VirtualTx::OnTop11Spinner,
    &VirtualTx::OnBottom0Spinner, &VirtualTx::OnBottom1Spinner, &VirtualTx::OnBottom2Spinner,
    &VirtualTx::OnBottom3Spinner, &VirtualTx::OnBottom4Spinner, &VirtualTx::OnBottom5Spinner,
    &VirtualTx::OnBottom6Spinner, &VirtualTx::OnBottom7Spinner, &VirtualTx::OnBottom8Spinner,
    &VirtualTx::OnBottom9Spinner, &VirtualTx::OnBottom10Spinner, &VirtualTx::OnBottom11Spinner,
};

QString RangeBarName(int index)
{
    return QStringLiteral("progressBar%1").arg(index, 3, 10, QLatin1Char('0'));
}

template <typename T>
T *FormChild(const QObject *dialog, const QString &name)
{
    return dialog->findChild<T *>(name);
}

} // namespace

VirtualTx::VirtualTx(VirtualTxHost *mainWindow, QWidget *parent)
    : QDialog(parent)
    , mainWindow(mainWindow)
    , comms(&mainWindow->Comms())
{
    {
        // The form is built in the look the main window has now (the
        // default's, as the window is made before its settings are read),
        // the range bars with their chunk colours: set on the finished form,
        // each sheet would restyle all that is under its widget when the
        // window is first shown.
        const bool night = mainWindow->IsNightTheme();
        QHash<QString, QString> sheets;
        sheets.insert(QStringLiteral("VirtualTx"), VtxThemeSheets::DialogSheet(night));
        for (const auto &entry : VtxThemeSheets::WidgetSheets(night))
            sheets.insert(entry.first, entry.second);
        for (int i = 0; i < UniverseSize; ++i)
            sheets.insert(RangeBarName(i), VtxThemeSheets::BarSheet(i, night));
        FormLook look(std::move(sheets));
        ui.setupUi(this);
    }
    setFixedSize(size());
    // The window has no default button: a dialog would make the first of
    // its buttons the default when shown, draw it so ("All Faders ON" looking
    // switched on) and click it on a Return typed into a box.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);

    BuildStrips();
    ChainFocus();
    faderWaveSizes = {1, 2, 3, 4, 5, 6, 8, 12, 18, 24};
    BuildRangeBars();
    rangeWaveSizes = {1, 3, 4, 6, 8, 16, 20, 45, 90, 180};
    chaseRates = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36};

    dmxBuffer = QByteArray(UniverseSize, '\0');
    activeBlocks.fill(false);

    overridePanelHeight = ui.overrideWidget->height();
    // A child of the dialog, so that it goes with it.
    overrideAnimation = new QPropertyAnimation(ui.overrideWidget, "size", this);
    overrideAnimation->setObjectName(QStringLiteral("overrideAnimation"));

    ConnectSignals();

    outputTimer = new QTimer(this);
    outputTimer->setObjectName(QStringLiteral("outputTimer"));
    connect(outputTimer, &QTimer::timeout, this, &VirtualTx::OnVirTxTimer);

    // The tick sends only active blocks; derive them now, so that a window
    // shown before any settings arrive has its blocks too.
    RefreshActiveBlocks();
}

VirtualTx::~VirtualTx()
{
    // The form's widgets outlive this object's members by the time the base
    // class hides the window and deletes them: a focused box that loses its
    // focus then, or a tab page that leaves its tab widget, would run a slot
    // on a half-destroyed window.
    if (qApp)
        disconnect(qApp, nullptr, this, nullptr);
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void VirtualTx::SetSettings(VirtualTxConfig config)
{
    settings = config;
    ApplySettings();
}

void VirtualTx::BuildStrips()
{
    faderStrips.reserve(VirtualTxConfig::FaderCount);
    for (const QString &row : {QStringLiteral("top"), QStringLiteral("bottom")}) {
        for (int n = 0; n < 12; ++n) {
            const QString prefix = row + QString::number(n);
            FaderStrip strip;
            strip.nameEdit = FormChild<QLineEdit>(this, prefix + QStringLiteral("NameEdit"));
            strip.channelBox = FormChild<QSpinBox>(this, prefix + QStringLiteral("ChannelSpinBox"));
            strip.slider = FormChild<QSlider>(this, prefix + QStringLiteral("Slider"));
            strip.levelBox = FormChild<ExtremeSpinBox>(this, prefix + QStringLiteral("ValueSpinBox"));
            strip.chaseBox = FormChild<QCheckBox>(this, prefix + QStringLiteral("ChaseCheckBox"));
            faderStrips.append(strip);
        }
    }
    allStrips = faderStrips;
    FaderStrip override0;
    override0.channelBox = ui.override0ChannelSpinBox;
    override0.slider = ui.override0Slider;
    override0.levelBox = ui.override0ValueSpinBox;
    allStrips.append(override0);
    FaderStrip override1;
    override1.channelBox = ui.override1ChannelSpinBox;
    override1.slider = ui.override1Slider;
    override1.levelBox = ui.override1ValueSpinBox;
    allStrips.append(override1);
    // The form's addresses stand until an edit or the settings change them.
    for (int i = 0; i < allStrips.size(); ++i)
        stripAddresses[i] = allStrips[i].channelBox->value();
}

void VirtualTx::ChainFocus()
{
    // The form chains defaultChannelsButton, the control strip, the tab
    // widget, the row chase buttons, the faders and the range sliders in
    // this order; but Qt moves a widget's descendants along when it chains
    // it, so the tab widget took the fader board behind saveButton, and Tab
    // ran from defaultChannelsButton through the faders first. The control
    // strip and the tab widget stay as the form left them; the rest follows
    // the tab bar again, one widget at a time, so that none brings others
    // along; and defaultChannelsButton goes in front of allOnButton.
    QVector<QWidget *> chain{ui.vtxControlTabWidget->tabBar(), ui.topChaseAllButton, ui.topChaseNoneButton,
                             ui.bottomChaseAllButton, ui.bottomChaseNoneButton};
    for (const FaderStrip &strip : qAsConst(faderStrips))
        chain << strip.channelBox << strip.slider << strip.levelBox << strip.chaseBox;
    chain << ui.lowChannelSlider << ui.highChannelSlider;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    QWidget *before = ui.allOnButton->previousInFocusChain();
    while (before->focusPolicy() == Qt::NoFocus || before->focusProxy())
        before = before->previousInFocusChain();
    QWidget::setTabOrder(before, ui.defaultChannelsButton);
}

void VirtualTx::BuildRangeBars()
{
    // One walk over the panel rather than a search of it per bar.
    QHash<QString, QProgressBar *> bars;
    for (QProgressBar *bar : ui.levelDisplayWidget->findChildren<QProgressBar *>())
        bars.insert(bar->objectName(), bar);
    rangeBars.reserve(UniverseSize);
    for (int i = 0; i < UniverseSize; ++i) {
        RangeBar entry;
        entry.bar = bars.value(RangeBarName(i));
        rangeBars.append(entry);
    }
    // Normally given while the form was built (see the constructor).
    const bool night = mainWindow->IsNightTheme();
    for (int i = 0; i < UniverseSize; ++i)
        SetStyleSheetIfChanged(rangeBars[i].bar, VtxThemeSheets::BarSheet(i, night));
}

void VirtualTx::ConnectSignals()
{
    connect(qApp, &QApplication::focusChanged, this, &VirtualTx::FocusChanged);
    for (int row = 0; row < 2; ++row) {
        for (int n = 0; n < 12; ++n) {
            const int i = row * 12 + n;
            const FaderStrip &strip = faderStrips[i];
            connect(strip.channelBox, &QSpinBox::editingFinished, this, ChanChangedSlots[i]);
            connect(strip.slider, &QSlider::valueChanged, this, SliderSlots[i]);
            connect(strip.levelBox, &QSpinBox::editingFinished, this, SpinnerSlots[i]);
            connect(strip.chaseBox, &QCheckBox::stateChanged, this, &VirtualTx::OnChaseCheckBoxStateChanged);
        }
        if (row == 0) {
            connect(ui.topChaseAllButton, &QPushButton::clicked, this, &VirtualTx::OnTopChaseAllClicked);
            connect(ui.topChaseNoneButton, &QPushButton::clicked, this, &VirtualTx::OnTopChaseNoneClicked);
        } else {
            connect(ui.bottomChaseAllButton, &QPushButton::clicked, this, &VirtualTx::OnBottomChaseAllClicked);
            connect(ui.bottomChaseNoneButton, &QPushButton::clicked, this, &VirtualTx::OnBottomChaseNoneClicked);
        }
    }
    connect(ui.overrideButton, &QPushButton::clicked, this, &VirtualTx::OnOverrideClicked);
    // An override moves when its address edit finishes, as a fader does: an
    // arrow step or a keystroke only passes addresses by.
    connect(ui.override0ChannelSpinBox, &QSpinBox::editingFinished, this, &VirtualTx::OnOverride0ChanChanged);
    connect(ui.override0Slider, &QSlider::valueChanged, this, &VirtualTx::OnOverride0Slider);
    connect(ui.override0ValueSpinBox, &QSpinBox::editingFinished, this, &VirtualTx::OnOverride0Spinner);
    connect(ui.override1ChannelSpinBox, &QSpinBox::editingFinished, this, &VirtualTx::OnOverride1ChanChanged);
    connect(ui.override1Slider, &QSlider::valueChanged, this, &VirtualTx::OnOverride1Slider);
    connect(ui.override1ValueSpinBox, &QSpinBox::editingFinished, this, &VirtualTx::OnOverride1Spinner);
    connect(ui.lowChannelSlider, &QSlider::valueChanged, this, &VirtualTx::OnLowChanSlider);
    connect(ui.highChannelSlider, &QSlider::valueChanged, this, &VirtualTx::OnHighChanSlider);
    connect(ui.channelRateHorizontalSlider, &QSlider::valueChanged, this, &VirtualTx::OnChanRateSlider);
    connect(ui.bottomIncDecSlider, &QSlider::valueChanged, this, &VirtualTx::OnBottomIncDecSlider);
    connect(ui.topIncDecSlider, &QSlider::valueChanged, this, &VirtualTx::OnTopIncDecSlider);
    connect(ui.topFillIncPushButton, &QPushButton::clicked, this, &VirtualTx::OnTopIncFillClicked);
    connect(ui.topFillDecPushButton, &QPushButton::clicked, this, &VirtualTx::OnTopDecFillClicked);
    connect(ui.bottomFillIncPushButton, &QPushButton::clicked, this, &VirtualTx::OnBottomIncFillClicked);
    connect(ui.bottomFillDecPushButton, &QPushButton::clicked, this, &VirtualTx::OnBottomDecFillClicked);
    connect(ui.defaultChannelsButton, &QPushButton::clicked, this, &VirtualTx::OnDefaultChannelButtonClicked);
    connect(ui.allOnButton, &QPushButton::clicked, this, &VirtualTx::OnAllOnButtonClicked);
    connect(ui.allOffButton, &QPushButton::clicked, this, &VirtualTx::OnAllOffButtonClicked);
    connect(ui.chaseButton, &QPushButton::clicked, this, &VirtualTx::OnChaseButtonClicked);
    connect(ui.dmx20RadioButton, &QRadioButton::clicked, this, &VirtualTx::Ondmx20Clicked);
    connect(ui.dmx30RadioButton, &QRadioButton::clicked, this, &VirtualTx::Ondmx30Clicked);
    connect(ui.dmx44RadioButton, &QRadioButton::clicked, this, &VirtualTx::Ondmx44Clicked);
    connect(ui.decimalRadioButton, &QRadioButton::clicked, this, &VirtualTx::OnDecimalClicked);
    connect(ui.hexRadioButton, &QRadioButton::clicked, this, &VirtualTx::OnHexClicked);
    connect(ui.percentRadioButton, &QRadioButton::clicked, this, &VirtualTx::OnPercentClicked);
    connect(ui.loadButton, &QPushButton::clicked, this, &VirtualTx::OnLoadButtonClicked);
    connect(ui.saveButton, &QPushButton::clicked, this, &VirtualTx::OnSaveButtonClicked);

    // A value the user types into a level box (one the box accepts) is taken
    // when the edit finishes, even one equal to the level shown.
    for (int i = 0; i < allStrips.size(); ++i) {
        ExtremeSpinBox *box = allStrips[i].levelBox;
        auto *editor = box->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"));
        connect(editor, &QLineEdit::textEdited, this, [this, i, box] { levelTyped[i] = box->hasAcceptableInput(); });
    }
}

// ---------------------------------------------------------------- show and close

void VirtualTx::showEvent(QShowEvent *event)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetTheme();
    QApplication::restoreOverrideCursor();

    QDialog::showEvent(event);

    tickCount = 0;
    blockIndex = 0;
    portWaitTicks = 0;
    outputTimer->start(OutputIntervalMs);
}

void VirtualTx::closeEvent(QCloseEvent *event)
{
    // A level typed into a box reaches its slider when the edit finishes,
    // which the box's focus loss does only after the window has hidden: take
    // it now, or the settings handed back would miss the level on show.
    for (int i = 0; i < allStrips.size(); ++i) {
        if (allStrips[i].levelBox->hasFocus())
            LevelBoxEdited(i);
    }
    if (chaseRunning)
        OnChaseButtonClicked();
    // Stopped before the closing frame, so that no block follows it.
    outputTimer->stop();
    comms->SendDmxStreamControl(0, 0);

    StoreSettings();
    mainWindow->StoreVirtualTxConfig(settings);

    QDialog::closeEvent(event);
}

void VirtualTx::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject() on Escape, which hides the window without a
    // close event: the stream would go on while hidden and the settings
    // would never reach the main window.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    // Return and Enter come here from a name edit, an address box or a level
    // box, which have finished their edit already, and from a focused push
    // button, which is no auto-default button and so leaves its Return to
    // the window: that button alone is clicked.
    const bool plain = event->modifiers() == Qt::NoModifier
                       || ((event->modifiers() & Qt::KeypadModifier) && event->key() == Qt::Key_Enter);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
