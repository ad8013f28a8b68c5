// The start-up continuation, run once from the event loop after the window
// is shown.

#include "tarnwick.h"

#include <QStringList>

void Tarnwick::Go()
{
    ResetShow();

    privateIdManager.DecodeIdFile(configData.privateIds);
    InvalidateUnknownDongleRecords();

    SetMaskFonts();
    UpdateRangeLabels();

    // wizard: wired in by the dongle-wizard work (started here with the
    // settings record; it searches the ports and offers the saved dongle or
    // the setup pages)

    peloraPage.Initialise();
    lumbraPage.Initialise();
    gatraPage.Initialise();

    virtualTx.SetSettings(configData.virtualTx);

    SelectCelsius(true);
    ui.celsiusButton->setChecked(true);
}

// A saved dongle record may use only the public ID or one of the private IDs
// of the stored ID file; any other record cannot be offered again.
void Tarnwick::InvalidateUnknownDongleRecords()
{
    const QStringList &privateIds = configData.privateIds.ids;
    for (DongleRecord &record : configData.radio.records) {
        if (!record.valid)
            continue;
        if (record.id != QLatin1String("999") && !privateIds.contains(record.id))
            record.valid = false;
    }
}

void Tarnwick::SetMaskFonts()
{
    ui.maskLabel->setStyleSheet(ui.maskLabel->styleSheet()
                                + QStringLiteral("QLabel{font-family:Consolas;font-size:14px;padding-left: -4px;}"));
    ui.edit900MHzChannelsButton->setStyleSheet(ui.edit900MHzChannelsButton->styleSheet()
                                               + QStringLiteral("QPushButton {font-family:Consolas;font-size:14px;}"));
}

void Tarnwick::SelectCelsius(bool celsius)
{
    SensorGauge &temperature = *gauges.at(1);
    temperature.SetCelsius(celsius);
    temperature.UpdateMinMaxLabels();
    temperature.UpdateNowLabel();
}

void Tarnwick::OnCelsiusClicked()
{
    SelectCelsius(true);
}

void Tarnwick::OnFahrenheitClicked()
{
    SelectCelsius(false);
}
