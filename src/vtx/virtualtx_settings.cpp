// The settings record in the widgets and back, and the ".vtx" files behind
// the "Load" and "Save" buttons. Levels are stored as 0..255 in every level
// format: they come from and go to the sliders, never the level boxes.

#include "virtualtx.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "configmanager.h"
#include "extremespinbox.h"
#include "filedialog.h"
#include "levelformat.h"
#include "virtualtxhost.h"

void VirtualTx::ApplySettings()
{
    // A word that is none of the three rates (a hand-edited file) would be
    // streamed as it is while the window shows 44 fps.
    if (settings.PacketPeriodDMX != PacketPeriod20Fps && settings.PacketPeriodDMX != PacketPeriod30Fps)
        settings.PacketPeriodDMX = PacketPeriod44Fps;

    QRadioButton *formatButton = settings.LevelDisplay == LevelFormat::DecimalCode ? ui.decimalRadioButton
                                 : settings.LevelDisplay == LevelFormat::HexCode   ? ui.hexRadioButton
                                                                                    : ui.percentRadioButton;
    formatButton->setChecked(true);
    // Rescaled at once: a box whose slider already holds the stored level
    // would otherwise keep its number of the old format, and leaving it would
    // then move the slider.
    const LevelFormat format = LevelFormat::FromCode(settings.LevelDisplay);
    SetLevelFormat(format.maximum, format.base, format.prefix, format.suffix, true);

    for (int i = 0; i < faderStrips.size(); ++i) {
        const FaderStrip &strip = faderStrips[i];
        const Fader &fader = settings.faders.at(i);
        SetStripAddress(i, fader.ChannelDMX);
        strip.slider->setValue(fader.Level);
        strip.chaseBox->setChecked(fader.Chase);
        strip.nameEdit->setText(fader.Name);
        SetNameToolTip(strip.nameEdit, true);
        strip.slider->installEventFilter(this);
        strip.levelBox->installEventFilter(this);
    }

    ui.lowChannelSlider->setValue(settings.LowChanDMX);
    PlaceRangeLabel(ui.lowChannelSlider->value(), ui.lowChanLabel, ui.coverLabel, 5);
    ui.highChannelSlider->setValue(settings.HighChanDMX);
    PlaceRangeLabel(ui.highChannelSlider->value(), ui.highChanLabel, ui.levelDisplayWidget, 1);

    // Set while the signal is not yet connected, or blocked: the tab the
    // settings put in front copies no levels of the tab that was in front.
    {
        const QSignalBlocker blocker(ui.vtxControlTabWidget);
        ui.vtxControlTabWidget->setCurrentIndex(settings.UsingFaders ? 0 : 1);
    }
    OnVtxTabChanged(settings.UsingFaders ? -1 : 1);
    if (!tabSignalConnected) {
        connect(ui.vtxControlTabWidget, &QTabWidget::currentChanged, this, &VirtualTx::OnVtxTabChanged);
        tabSignalConnected = true;
    }

    ui.fadeRateHorizontalSlider->setValue(settings.FadeRate);
    ui.channelRateHorizontalSlider->setValue(settings.ChannelRate);
    ShowWaveSize();

    QRadioButton *rateButton = settings.PacketPeriodDMX == PacketPeriod20Fps   ? ui.dmx20RadioButton
                               : settings.PacketPeriodDMX == PacketPeriod30Fps ? ui.dmx30RadioButton
                                                                               : ui.dmx44RadioButton;
    rateButton->setChecked(true);

    ui.topIncDecSlider->setValue(settings.TopRowAutoStep);
    ui.topIncDecLabel->setText(QString::number(ui.topIncDecSlider->value()));
    ui.bottomIncDecSlider->setValue(settings.BottomRowAutoStep);
    ui.bottomIncDecLabel->setText(QString::number(ui.bottomIncDecSlider->value()));

    const QRect panel = ui.overrideWidget->geometry();
    overrideAnimation->stop();
    ui.overrideWidget->setGeometry(panel.x(), panel.y(), panel.width(),
                                   settings.UsingOverrides ? overridePanelHeight : 0);
    SetOverrideButtonState(settings.UsingOverrides);

    SetStripAddress(Override0Strip, settings.Override0ChanDMX);
    SetStripAddress(Override1Strip, settings.Override1ChanDMX);
    // Derived before the levels go to the bars at the new addresses.
    RefreshActiveBlocks();
    ui.override0Slider->setValue(settings.Override0Level);
    ui.override1Slider->setValue(settings.Override1Level);
    for (const FaderStrip &strip : {allStrips[24], allStrips[25]}) {
        strip.slider->installEventFilter(this);
        strip.levelBox->installEventFilter(this);
    }
    if (ui.vtxControlTabWidget->currentIndex() == 1) {
        // Override 1 first, so that override 0 has a shared address.
        if (stripAddresses[Override1Strip] != stripAddresses[Override0Strip])
            SetChannelLevel(quint16(stripAddresses[Override1Strip] - 1), ui.override1Slider->value(), true);
        SetChannelLevel(quint16(stripAddresses[Override0Strip] - 1), ui.override0Slider->value(), true);
    }

    // The override state is known only now: overrides stored as enabled are
    // streamed from the first tick.
    RefreshActiveBlocks();
}

void VirtualTx::StoreSettings()
{
    settings.UsingFaders = ui.vtxControlTabWidget->currentIndex() == 0;
    settings.FadeRate = quint8(ui.fadeRateHorizontalSlider->value());
    settings.ChannelRate = quint8(ui.channelRateHorizontalSlider->value());
    settings.PacketPeriodDMX = ui.dmx20RadioButton->isChecked()   ? PacketPeriod20Fps
                               : ui.dmx30RadioButton->isChecked() ? PacketPeriod30Fps
                                                                  : PacketPeriod44Fps;
    settings.LevelDisplay = ui.decimalRadioButton->isChecked() ? LevelFormat::DecimalCode
                            : ui.hexRadioButton->isChecked()   ? LevelFormat::HexCode
                                                               : LevelFormat::PercentCode;
    for (int i = 0; i < faderStrips.size(); ++i) {
        const FaderStrip &strip = faderStrips[i];
        Fader &fader = settings.faders[i];
        fader.ChannelDMX = quint16(strip.channelBox->value());
        fader.Level = quint8(strip.slider->value());
        fader.Chase = strip.chaseBox->isChecked();
        fader.Name = strip.nameEdit->text();
    }
    settings.LowChanDMX = quint16(ui.lowChannelSlider->value());
    settings.HighChanDMX = quint16(ui.highChannelSlider->value());
    settings.TopRowAutoStep = quint8(ui.topIncDecSlider->value());
    settings.BottomRowAutoStep = quint8(ui.bottomIncDecSlider->value());
    settings.UsingOverrides = OverridesEnabled();
    settings.Override0ChanDMX = quint16(ui.override0ChannelSpinBox->value());
    settings.Override0Level = quint8(ui.override0Slider->value());
    settings.Override1ChanDMX = quint16(ui.override1ChannelSpinBox->value());
    settings.Override1Level = quint8(ui.override1Slider->value());
}

QString VirtualTx::AskForVtxFile(bool save)
{
    mainWindow->BeginModalBlur(true, false);
    const QString filter = tr("VTX Files (*.vtx)");
    // Qt's own dialog, as the main window's show files use.
    const QString path = save ? AskForSaveFile(this, tr("Save Virtual TX Configuration File"),
                                               settings.FileFolderVTX, filter, QStringLiteral("vtx"))
                              : AskForOpenFile(this, tr("Open Virtual TX Configuration File"),
                                               settings.FileFolderVTX, filter);
    mainWindow->EndModalBlur(true, false);
    if (!path.isEmpty())
        settings.FileFolderVTX = QFileInfo(path).absolutePath();
    return path;
}

void VirtualTx::OnLoadButtonClicked()
{
    const QString path = AskForVtxFile(false);
    if (path.isEmpty())
        return;
    // Into a copy: a file that breaks off half way must not leave half of
    // its fields in the window.
    VirtualTxConfig loaded = settings;
    if (!mainWindow->ConfigStore().LoadVtx(path, loaded)) {
        mainWindow->ShowMessageBox(QStringLiteral("The Virtual TX file could not be loaded:\n")
                                       + QDir::toNativeSeparators(path),
                                   QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    settings = loaded;
    ApplySettings();
}

void VirtualTx::OnSaveButtonClicked()
{
    const QString path = AskForVtxFile(true);
    if (path.isEmpty())
        return;
    StoreSettings();
    if (!mainWindow->ConfigStore().SaveVtx(path, settings)) {
        mainWindow->ShowMessageBox(QStringLiteral("The Virtual TX file could not be saved to\n")
                                       + QDir::toNativeSeparators(path),
                                   QMessageBox::Warning, QMessageBox::Ok);
    }
}
