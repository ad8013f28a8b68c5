// The hand-over from the dongle wizard: the radio controls for the chosen
// dongle type, the AT scripts that set the dongle up, reconfigure and reset
// it, and the texts the wizard shares with the radio-information labels.

#include "tarnwick.h"

#include <QApplication>
#include <QGraphicsEffect>

#include "dongletype.h"

namespace {

bool IsDemoType(int type)
{
    return type >= DongleDemo24 && type <= DongleDemoKova;
}

} // namespace

void Tarnwick::ShowProgressMessage(const QString &text, const QString &systemId)
{
    progressDialog.SetMessage(text, systemId);
    if (!progressDialog.isVisible())
        progressDialog.show();
    // The callers block the event loop (port scans, AT scripts): paint now.
    progressDialog.repaint();
}

void Tarnwick::CloseProgressMessage()
{
    progressDialog.close();
}

void Tarnwick::SetAccentColour(const QString &rgbText)
{
    themeApplier.SetAccentColour(rgbText);
}

QString Tarnwick::IdSuffixText(const QString &idText, const QStringList &privateIds) const
{
    return DongleScripts::IdSuffixText(idText, privateIds, idMarkerText);
}

QString Tarnwick::RfChannelText(const QString &channel, const QString &suffix) const
{
    return DongleScripts::RfChannelText(channel, suffix);
}

bool Tarnwick::IsInNetworkList(const QString &idText) const
{
    return configData.privateIds.ids.contains(idText);
}

void Tarnwick::ApplyRadioSettings(bool provisionAfterSetup)
{
    this->provisionAfterSetup = provisionAfterSetup;
    const int type = configData.radio.currentDongleType;
    ui.demoLabel->setVisible(IsDemoType(type));

    if (configData.radio.types.value(type).modelPrefix.isEmpty()) {
        ShowShowsUnavailable();
        configData.showFilename.clear();
    }
    if (!configData.showFilename.isEmpty() && !LoadRecentShow())
        ResetShow();

    FillRadioControls();
    ConfigureDongle(false);
}

// The power combo and the channel or mask bar of the radio-information area
// for the current dongle type.
void Tarnwick::FillRadioControls()
{
    const RadioSettings &radio = configData.radio;
    const int type = radio.currentDongleType;
    ui.rfTxPowerComboBox->clear();
    if (DongleScripts::UsesChannelMask(type)) {
        SetUpChannelsPulsator();
        ui.rfStackedWidget->setCurrentIndex(1);
        // The 8-octet types have no second mask bar: close the gap it leaves.
        if ((type == DongleDevice900 || type == DongleDemo900) && !ui.kova900MHzBarWidget->isHidden()) {
            const int width = ui.kova900MHzBarWidget->width();
            ui.kova900MHzBarWidget->hide();
            ui.common900MHzBarWidget->move(ui.common900MHzBarWidget->x() - width, ui.common900MHzBarWidget->y());
            ui.edit900MHzChannelsButton->resize(ui.edit900MHzChannelsButton->width() - width,
                                                ui.edit900MHzChannelsButton->height());
        }
        ui.rfTxPowerComboBox->addItems(radio.types.value(type).powerLevels);
    } else {
        ui.rfStackedWidget->setCurrentIndex(0);
        // Every 2.4 GHz type offers the power texts of the dongle-mode device.
        ui.rfTxPowerComboBox->addItems(radio.types.value(DongleDevice24A).powerLevels);
    }
}

void Tarnwick::SetUpChannelsPulsator()
{
    if (modalBlur.Pulsators().size() >= 2)
        return;
    channelsPulsator.Setup(ui.edit900MHzChannelsButton, 0.5f, 1600);
    channelsPulsator.StopPulse();
    modalBlur.AddPulsator(&channelsPulsator);
}

bool Tarnwick::ConfigureDongle(bool reconfigure)
{
    const bool configured = dongleConfigurator->ConfigureDongle(reconfigure);
    // Only a dongle this run has set up is reset at shutdown.
    if (configured)
        dongleConfiguredThisRun = true;
    return configured;
}

void Tarnwick::StartIdlePolling(int intervalMs)
{
    sweepActive = false;
    pollTimer->start(intervalMs);
}

bool Tarnwick::SendDongleSetupScript()
{
    return dongleScripts.RunSetupScript(configData.radio);
}

bool Tarnwick::SendDongleReconfigureScript()
{
    return dongleScripts.RunReconfigureScript(configData.radio);
}

bool Tarnwick::ResetDongleDefaults()
{
    return dongleScripts.RunResetScript(configData.radio);
}
