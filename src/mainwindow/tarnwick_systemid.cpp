// The System ID button: the System ID dialog over the running network, and
// the move of the dongle to the network settings chosen there.

#include "tarnwick.h"

#include <QTimer>

#include "systemidselection.h"

void Tarnwick::OnSetDongleIdClicked()
{
    SystemIdSelection dialog(&configData.radio, &configData.privateIds, configData.idFileFolder, this);
    const int result = ExecModalBlurred(&dialog);
    if (result == SystemIdSelection::Closed)
        return;

    // The dialog may have loaded another ID file.
    dialog.GetIdFileInfo(configData.privateIds, configData.idFileFolder);

    if (result != SystemIdSelection::Changed) {
        const QString id = configData.radio.records.value(configData.radio.currentDongleType).id;
        ui.idLabel->setText(IdSuffixText(id, configData.privateIds.ids));
        if (ui.operationStackedWidget->currentIndex() == 1)
            UpdatePrivateIdToolTip();
        return;
    }

    // The show keeps what it expects on the old System ID; the entries are
    // filled from the sub-show of the new one once the dongle has moved.
    const bool showInUse = IsShowMode();
    if (showInUse) {
        const QString oldId = configData.radio.records.value(configData.radio.currentDongleType).id;
        currentShow.subShows[oldId] = SnapshotShow();
        for (int unit = 0; unit < DeviceCount; ++unit)
            deviceEntries[unit].SetInfo(DeviceIdentity{quint8(unit), QString(), 0});
    }
    // A dongle that did not take the settings ends in the fatal message and
    // a restart: nothing may follow it (no box, no settings save).
    if (!ApplyNewDongleSettings(dialog.GetSelectedSystemId(), dialog.GetMask(), dialog.GetChannelSelection()))
        return;
    if (showInUse) {
        ui.newShowButton->setEnabled(true);
        // The show's file name, not the header's text: the header has lost
        // the extension already, and a name with a dot of its own would lose
        // another part.
        WidenDetectionRangeForShow(configData.showFilename.isEmpty() ? headerShowName : configData.showFilename,
                                   true);
    }
}

bool Tarnwick::ApplyNewDongleSettings(const QString &idText, const ChannelMask &mask, const QString &channel)
{
    if (virtualTx.isVisible())
        virtualTx.close();
    ui.radioImageLabel->hide();
    pollTimer->stop();
    provisioningTimer->stop();
    ClearDeviceList();

    RadioSettings &radio = configData.radio;
    DongleRecord &record = radio.records[radio.currentDongleType];
    record.id = idText;
    ui.idLabel->setText(IdSuffixText(idText, configData.privateIds.ids));
    if (DongleScripts::UsesChannelMask(radio.currentDongleType)) {
        record.mask900Mhz = mask;
        ui.startRFchanLabel->clear();
    } else {
        record.startChannel24GHz = channel;
        ui.startRFchanLabel->setText(RfChannelText(channel, QString()));
    }
    return ConfigureDongle(true);
}
