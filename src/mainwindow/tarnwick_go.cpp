// The start-up continuation, run once from the event loop after the window
// is shown.

#include "tarnwick.h"

#include <QStringList>

void Tarnwick::Go()
{
    // The recent show's name stays: the dongle's hand-over reopens that
    // show, and until then the settings file goes on naming it.
    StartNewShow();

    privateIdManager.DecodeIdFile(configData.privateIds);
    InvalidateUnknownDongleRecords();

    SetMaskFonts();
    UpdateRangeLabels();

    // Searches the ports and offers the saved dongle or the setup pages; the
    // user's confirmation comes back through ApplyRadioSettings.
    dongleWizard.Start(configData);

    peloraPage.Initialise();
    lumbraPage.Initialise();
    gatraPage.Initialise();
    connect(&paramWriter, &ParameterWriter::QueuedWriteFailed, this, &Tarnwick::OnQueuedWriteFailed);

    virtualTx.SetSettings(configData.virtualTx);

    SelectCelsius(true);
    ui.celsiusButton->setChecked(true);
}

// A saved dongle record may use only the public ID or one of the private IDs
// of the stored ID file; any other record cannot be offered again. The
// settings file can be edited by hand, so a record whose fields would make a
// wrong AT command is refused too, and the user runs the wizard instead.
void Tarnwick::InvalidateUnknownDongleRecords()
{
    const QStringList &privateIds = configData.privateIds.ids;
    QVector<DongleRecord> &records = configData.radio.records;
    for (int type = 0; type < records.size(); ++type) {
        DongleRecord &record = records[type];
        if (!record.valid)
            continue;
        if (record.id != QLatin1String("999") && !privateIds.contains(record.id)) {
            record.valid = false;
            continue;
        }
        QString badField;
        if (!DongleScripts::ValidateDongleRecord(type, record, &badField)) {
            record.valid = false;
            commMgr.Log(QStringLiteral("Wrn"), QStringLiteral("Saved dongle record %1 has an invalid %2; "
                                                              "it is not offered again")
                                                   .arg(type)
                                                   .arg(badField));
        }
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
    gaugeSet->SelectCelsius(celsius);
}

void Tarnwick::OnCelsiusClicked()
{
    SelectCelsius(true);
}

void Tarnwick::OnFahrenheitClicked()
{
    SelectCelsius(false);
}
