// Shows: the list of devices a rig is expected to hold, compared with the
// detected devices through the device-list entries.

#include "tarnwick.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "filedialog.h"

namespace {

const QString SaveChangesQuestion = QStringLiteral("Do you wish to save the changes made to the current Show?");

DeviceIdentity EmptyShowIdentity(int unit)
{
    return DeviceIdentity{quint8(unit), QString(), 0};
}

} // namespace

void Tarnwick::ResetShow()
{
    StartNewShow();
    configData.showFilename.clear();
}

void Tarnwick::StartNewShow()
{
    // Show mode is off while newShowButton is disabled; a new show has
    // nothing saved yet.
    ui.newShowButton->setEnabled(false);
    ui.saveShowButton->setEnabled(true);
    currentShow = ShowInfo();
    // The System ID labels are sized for four digits: the placeholder goes
    // where the show's name would be.
    UpdateDeviceListHeader(QStringList(), QStringLiteral("< new unsaved show >"));
    // The entries' show identities are the old show's working copy: left
    // behind, a first save would write them into the new show.
    bool hadEntries = false;
    for (int unit = 0; unit < DeviceCount; ++unit) {
        if (deviceEntries[unit].show == EmptyShowIdentity(unit))
            continue;
        deviceEntries[unit].SetInfo(EmptyShowIdentity(unit));
        hadEntries = true;
    }
    if (hadEntries)
        RebuildDeviceList();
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

QString Tarnwick::ShowRadioType() const
{
    const RadioSettings &radio = configData.radio;
    return radio.types.value(radio.currentDongleType).modelPrefix;
}

QString Tarnwick::ShowFileFilter() const
{
    const QString prefix = ShowRadioType();
    return prefix + QStringLiteral(" Files (*.") + prefix + QStringLiteral(")");
}

QString Tarnwick::StripShowFileExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString Tarnwick::AskForShowFile(bool save)
{
    // Qt's own dialog: it looks and behaves the same on every platform,
    // over the blurred window with the poll paused.
    BeginModalBlur(true, false);
    const QString caption = save ? QStringLiteral("Save Show File") : QStringLiteral("Open Show File");
    const QString path = save ? AskForSaveFile(this, caption, configData.showFileFolder, ShowFileFilter(),
                                               ShowRadioType())
                              : AskForOpenFile(this, caption, configData.showFileFolder, ShowFileFilter());
    EndModalBlur(true, false);
    return path;
}

bool Tarnwick::OfferToSaveShow()
{
    const MessageBoxAnswer answer =
        ShowMessageBox(SaveChangesQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    // A save that was asked for and did not happen must not lose the
    // changes, and neither may a question that was never answered.
    if (answer.Is(QMessageBox::No))
        return true;
    return answer.Is(QMessageBox::Yes) && OnSaveShowClicked();
}

void Tarnwick::OnNewShowClicked()
{
    if (ui.saveShowButton->isEnabled() && !OfferToSaveShow())
        return;
    ResetShow();
    ClearDeviceList();
}

void Tarnwick::OnLoadShowClicked()
{
    if (IsShowMode() && ui.saveShowButton->isEnabled() && !OfferToSaveShow())
        return;
    const QString path = AskForShowFile(false);
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (LoadShow(file.absolutePath(), file.fileName(), true)) {
        configData.showFileFolder = file.absolutePath();
        configData.showFilename = file.fileName();
    }
}

bool Tarnwick::LoadRecentShow()
{
    return LoadShow(configData.showFileFolder, configData.showFilename, false);
}

bool Tarnwick::LoadShow(const QString &folder, const QString &name, bool interactive)
{
    // Read into a show of its own: a file that does not load, or does not
    // fit the dongle, leaves the show in use as it was.
    ShowInfo loaded;
    const QString path = folder + QStringLiteral("/") + name;
    if (!configManager.LoadShow(path, loaded)) {
        if (interactive)
            ShowMessageBox(QStringLiteral("The Show file could not be loaded:\n") + QDir::toNativeSeparators(path),
                           QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    if (loaded.RadioType != ShowRadioType()) {
        if (interactive)
            ShowMessageBox(QStringLiteral("This Show cannot be loaded since its devices are not reachable with the "
                                          "active dongle radio type."),
                           QMessageBox::Critical, QMessageBox::Ok);
        else
            configData.showFilename.clear();
        return false;
    }

    currentShow = loaded;
    for (int unit = 0; unit < DeviceCount; ++unit) {
        DeviceDisplayInfo &entry = deviceEntries[unit];
        entry.show = EmptyShowIdentity(unit);
        entry.ClearDetected();
    }
    ui.newShowButton->setEnabled(true);
    ui.saveShowButton->setEnabled(false);
    WidenDetectionRangeForShow(name, interactive);
    return true;
}

void Tarnwick::WidenDetectionRangeForShow(const QString &showName, bool interactive)
{
    const RadioSettings &radio = configData.radio;
    const DongleRecord record = radio.records.value(radio.currentDongleType);
    if (!currentShow.subShows.contains(record.id))
        currentShow.subShows[record.id].mask = record.mask900Mhz;
    const SubShow &subShow = currentShow.subShows[record.id];

    bool grew = false;
    for (const ShowDevice &device : subShow.devices) {
        const int unit = device.UnitNumber;
        if (unit <= 0 || unit >= DeviceCount)
            continue;
        deviceEntries[unit].SetInfo(DeviceIdentity{quint8(unit), device.Name, device.ProductType});
        if (quint32(unit) < configData.searchStart) {
            configData.searchStart = quint32(unit);
            grew = true;
        }
        if (quint32(unit) > configData.searchEnd) {
            configData.searchEnd = quint32(unit);
            grew = true;
        }
    }
    if (grew) {
        UpdateRangeLabels();
        if (interactive)
            ShowMessageBox(QStringLiteral("The device detection range has been increased to allow detection\nof all "
                                          "devices in this Show."),
                           QMessageBox::Information, QMessageBox::Ok);
        SaveSettings();
    }

    UpdateDeviceListHeader(currentShow.SystemIds(), StripShowFileExtension(showName));
    RebuildDeviceList();
}

bool Tarnwick::OnSaveShowClicked()
{
    const bool firstSave = configData.showFilename.isEmpty();
    QString folder = configData.showFileFolder;
    QString name = configData.showFilename;
    if (firstSave) {
        const QString path = AskForShowFile(true);
        if (path.isEmpty())
            return false;
        const QFileInfo file(path);
        folder = file.absolutePath();
        name = file.fileName();
    }

    // The show as it will stand once saved. A first save adopts what was
    // detected: unexpected devices join, conflicts take the detected name and
    // type, missing devices stay. Unit 0 holds no show entry: its devices
    // have no unit number yet.
    std::vector<DeviceIdentity> identities(DeviceCount);
    for (int unit = 0; unit < DeviceCount; ++unit) {
        const DeviceDisplayInfo &entry = deviceEntries[unit];
        identities[size_t(unit)] = firstSave && unit != 0 && entry.inUse ? entry.detected : entry.show;
        identities[size_t(unit)].unitNumber = quint8(unit);
    }
    ShowInfo show = currentShow;
    const QString systemId = configData.radio.records.value(configData.radio.currentDongleType).id;
    show.subShows[systemId] = SubShowOf(identities);
    if (firstSave)
        show.RadioType = ShowRadioType();

    // Written first: only a show that reached its file counts as saved.
    const QString path = folder + QStringLiteral("/") + name;
    if (!configManager.SaveShow(path, show)) {
        ShowMessageBox(QStringLiteral("The Show could not be saved to\n") + QDir::toNativeSeparators(path),
                       QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }

    currentShow = show;
    configData.showFileFolder = folder;
    configData.showFilename = name;
    ui.newShowButton->setEnabled(true);
    ui.saveShowButton->setEnabled(false);
    if (firstSave) {
        // Show mode has just come on: every entry shows its status now.
        for (int unit = 0; unit < DeviceCount; ++unit)
            deviceEntries[unit].SetInfo(identities[size_t(unit)]);
        UpdateDeviceListHeader(currentShow.SystemIds(), StripShowFileExtension(name));
        RebuildDeviceList();
    }
    return true;
}

SubShow Tarnwick::SnapshotShow() const
{
    std::vector<DeviceIdentity> identities(DeviceCount);
    for (int unit = 0; unit < DeviceCount; ++unit)
        identities[size_t(unit)] = deviceEntries[unit].show;
    return SubShowOf(identities);
}

SubShow Tarnwick::SubShowOf(const std::vector<DeviceIdentity> &showIdentities) const
{
    SubShow subShow;
    subShow.mask = configData.radio.records.value(configData.radio.currentDongleType).mask900Mhz;
    for (int unit = 1; unit < DeviceCount; ++unit) {
        const DeviceIdentity &identity = showIdentities[size_t(unit)];
        if (identity.productType != 0)
            subShow.devices.append(ShowDevice{quint8(unit), identity.name, identity.productType});
    }
    return subShow;
}

QString Tarnwick::DeviceSummaryText(const DeviceStateCounts &counts)
{
    const QList<QPair<const char *, int>> kinds{
        {"Lumbra2", counts.lumbra2}, {"Lumbra4", counts.lumbra4}, {"Lumbra6", counts.lumbra6},
        {"Pelora", counts.pelora},   {"Gatra", counts.gatra},     {"Candra2", counts.candra2},
        {"Candra4", counts.candra4}};
    int total = 0;
    for (const auto &kind : kinds)
        total += kind.second;
    QString text = QStringLiteral("Currently there %1 %2 device%3 in the device list")
                       .arg(total == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                       .arg(total)
                       .arg(total == 1 ? QString() : QStringLiteral("s"));
    text += total > 0 ? QStringLiteral(":") : QStringLiteral(".");
    for (const auto &kind : kinds) {
        if (kind.second > 0)
            text += QStringLiteral("\n%1: %2").arg(QLatin1String(kind.first)).arg(kind.second);
    }
    return text;
}

QString Tarnwick::ShowSummaryText(const DeviceStateCounts &counts) const
{
    return DeviceSummaryText(counts);
}

void Tarnwick::OfferShowUpdateForUnitChange(int oldUnit, int newUnit)
{
    if (!IsShowMode() || oldUnit <= 0 || oldUnit >= DeviceCount || newUnit < 0 || newUnit >= DeviceCount)
        return;
    DeviceDisplayInfo &oldEntry = deviceEntries[oldUnit];
    DeviceDisplayInfo &target = deviceEntries[newUnit];
    const DeviceIdentity moving = oldEntry.detected;
    const bool same = target.show.name == moving.name && target.show.productType == moving.productType;
    const bool targetFree = target.show.productType == 0 || same;
    // A conflict at either end is for the user to resolve.
    if (!targetFree || (oldEntry.status != DeviceStatus::Ok && oldEntry.status != DeviceStatus::Missing))
        return;
    const bool adding = !same && newUnit != 0;

    const QString shownName = oldEntry.button->text();
    QString question = QStringLiteral("Since this Unit Number change does not involve any device conflicts, it is "
                                      "possible to have Brennick automatically update the current Show.");
    if (adding)
        question += QStringLiteral("\n\nWould you like Brennick to:\n  - add a Show entry for '%1' at Unit Number "
                                   "%2\n  - remove the entry for Unit Number %3?")
                        .arg(shownName, QString::number(newUnit), QString::number(oldUnit));
    else
        question += QStringLiteral("\n\nWould you like Brennick to remove the Show entry for '%1' at Unit Number %2?")
                        .arg(shownName, QString::number(oldUnit));
    if (!ShowMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No).Is(QMessageBox::Yes))
        return;
    if (adding)
        target.SetInfo(DeviceIdentity{quint8(newUnit), moving.name, moving.productType});
    // The entry's own removal marks the show changed and rebuilds the list.
    oldEntry.Remove();
}
