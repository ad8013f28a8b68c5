// Shows: the list of devices a rig is expected to hold, compared with the
// detected devices through the device-list entries.

#include "tarnwick.h"

#include <QLabel>

void Tarnwick::ResetShow()
{
    // Show mode is off while newShowButton is disabled; a new show has
    // nothing saved yet.
    ui.newShowButton->setEnabled(false);
    ui.saveShowButton->setEnabled(true);
    currentShow = ShowInfo();
    // The System ID labels are sized for four digits: the placeholder goes
    // where the show's name would be.
    UpdateDeviceListHeader(QStringList(), QStringLiteral("< new unsaved show >"));
    configData.showFilename.clear();
}

// A dongle type without a show radio type has no shows.
void Tarnwick::ShowShowsUnavailable()
{
    ui.showButtonBarWidget->setEnabled(false);
    UpdateDeviceListHeader(QStringList(), QStringLiteral("< unavailable >"));
}

// True when the label is the sub-show of the active System ID.
bool Tarnwick::ShowIdLabel(int k)
{
    QLabel *label = showIdLabels[k].first;
    const QString &systemId = showIdLabels[k].second;
    if (systemId.isEmpty()) {
        label->clear();
        label->hide();
        label->setStyleSheet(QString());
        label->setToolTip(QString());
        return false;
    }
    label->setText(systemId);
    label->show();
    return StyleShowIdLabel(k);
}

// The sub-show of the active System ID stands out; one the dongle cannot
// reach is red.
bool Tarnwick::StyleShowIdLabel(int index)
{
    QLabel *label = showIdLabels[index].first;
    const QString &systemId = showIdLabels[index].second;
    const RadioSettings &radio = configData.radio;
    const QString activeId = radio.records.value(radio.currentDongleType).id;
    QString sheet;
    if (systemId == activeId) {
        sheet = QStringLiteral("QLabel{ color: rgba(0, 0, 0, 216); font-weight: bold; background-color: rgba(255, 255, "
                               "255, 192); border-style: solid; border-width: 1px;border-color: rgba(0, 0, 0, 162); "
                               "border-radius: 4px; }");
        if (configData.useNightTheme)
            SwapThemeColours(sheet);
        label->setStyleSheet(sheet);
        return true;
    }
    if (systemId != QLatin1String("999") && !IsInNetworkList(systemId)) {
        sheet = QStringLiteral("QLabel{ color: rgba(255, 0, 0, 224); font-weight: bold; background-color: rgba(255, "
                               "224, 224, 176); border-style: solid; border-width: 1px; border-color: rgba(255, 0, 0, "
                               "192); border-radius: 4px; }");
    } else {
        sheet = QStringLiteral("QLabel{ color: rgba(0, 0, 0, 80); font-weight: bold; border-style: solid; "
                               "border-width: 1px; border-color: rgba(0, 0, 0, 40); border-radius: 4px; }");
        if (configData.useNightTheme)
            SwapThemeColours(sheet);
    }
    label->setStyleSheet(sheet);
    label->setToolTip(ExpectedDevicesTooltip(systemId));
    return false;
}

QString Tarnwick::ExpectedDevicesTooltip(const QString &systemId) const
{
    QString text = QStringLiteral("The following devices are expected on ID %1:\n").arg(systemId);
    const auto subShow = currentShow.subShows.constFind(systemId);
    if (subShow == currentShow.subShows.constEnd() || subShow->devices.isEmpty())
        return text + QStringLiteral("<none>");
    for (const ShowDevice &device : subShow->devices)
        text += QStringLiteral("%1: %2 [%3]\n").arg(device.UnitNumber).arg(device.Name, DeviceTypeName(device.ProductType));
    return text;
}
