// Restarting the selected device, repairing its private IDs, moving it to
// another System ID and giving it its device type. A device takes a new
// System ID, channel mask or private-ID set only when it restarts, so each
// pending change is marked on the pane until then.
//
// Every write here goes to the unit that was selected when the operation
// began (the dialog opened, the question was asked): should the selection
// have moved on, or the device left the list, nothing more is written.

#include "tarnwick.h"

#include <QMessageBox>
#include <QTimer>

#include "deviceregisters.h"
#include "repairdevicetypedialog.h"
#include "selectableids.h"
#include "waitcursor.h"

namespace {

const QString PublicId = QStringLiteral("999");
constexpr int PublicIndex = 3;
constexpr int FirstUnknownType = 14;

constexpr int BeginRestartDelayMs = 50;
constexpr int ContinueRestartDelayMs = 150;
constexpr int FinishRestartDelayMs = 900;

// The administrator ID "FFFF" is the factory default: the device then uses
// the public ID.
QString AsNetworkId(const QString &id)
{
    return id == QLatin1String("FFFF") ? PublicId : id;
}

// Three 16-bit IDs as the 6 bytes of register 0x00; empty when the list
// holds another count or one that is no hex word.
QByteArray PrivateIdBytes(const QStringList &ids)
{
    QByteArray bytes;
    for (const QString &text : ids) {
        bool ok = false;
        const quint16 value = text.toUShort(&ok, 16);
        if (!ok)
            return QByteArray();
        bytes += ParameterWriter::WordBytes(value);
    }
    return ids.size() == 3 ? bytes : QByteArray();
}

// The repair's writes, as its shutdown line names them.
const QString RepairIdsName = QStringLiteral("private IDs");
const QString RepairMaskName = QStringLiteral("RF mask");
const QString RepairSelectionName = QStringLiteral("ID selection");

// "a", "a and b", "a, b and c".
QString ListedNames(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + names.last();
}

// What a repair that the shutdown finished or stopped gave the device.
QString RepairShutdownLine(int unit, const QStringList &written, const QStringList &left, bool selected)
{
    QString text = QStringLiteral("Private-ID repair of unit %1 %2 at shutdown: ")
                       .arg(unit)
                       .arg(left.isEmpty() ? QStringLiteral("finished") : QStringLiteral("stopped"));
    if (!written.isEmpty())
        text += ListedNames(written) + QStringLiteral(" written");
    if (left.isEmpty())
        return text + QStringLiteral(". The device was not restarted: it takes them when it next starts.");
    if (!written.isEmpty())
        text += QStringLiteral("; ");
    text += ListedNames(left) + QStringLiteral(" not written");
    if (!selected)
        text += QStringLiteral(", the device is no longer selected");
    return text + QStringLiteral(". The device was not restarted.");
}

} // namespace

QString Tarnwick::DongleSystemId() const
{
    return configData.radio.records.value(configData.radio.currentDongleType).id;
}

QString Tarnwick::TargetIdOf(int selection) const
{
    if (selection < 0 || selection >= PublicIndex)
        return PublicId;
    return AsNetworkId(selectedIds[selection].text);
}

// The dongle can be set to the public ID and to the selectable loaded IDs
// only.
bool Tarnwick::DongleCanFollow(const QString &id) const
{
    return id == PublicId || SelectableIdIndex(id, configData.privateIds.ids) >= 0;
}

bool Tarnwick::ConfirmUnfollowableMove(const QString &id)
{
    const QString text =
        QStringLiteral("System ID %1 is not one of the System IDs loaded from your ID file, so the dongle cannot be set "
                       "to it.\n\nOnce this device is restarted on System ID %1, it will leave this network and Brennick "
                       "will no longer be able to reach it.\n\nDo you want to move this device to System ID %1?")
            .arg(id);
    return ShowMessageBox(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No).Is(QMessageBox::Yes);
}

bool Tarnwick::StillSelected(int unit, const QString &droppedText)
{
    if (selectedUnit == unit)
        return SelectionStillValid();
    commMgr.Log(QStringLiteral("Wrn"),
                QStringLiteral("Write to unit %1 dropped: the device is no longer selected").arg(unit));
    ShowMessageBox(droppedText.isEmpty()
                       ? QStringLiteral("This device is no longer in the device list.\nNothing was written to it.")
                       : droppedText,
                   QMessageBox::Warning, QMessageBox::Ok);
    return false;
}

// ---------------------------------------------------------------- System ID moves

void Tarnwick::OnDevIdAssigned(int index)
{
    if (index < 0 || index == selectedIdIndex)
        return;
    const int unit = selectedUnit;
    const int previous = selectedIdIndex;
    const auto restoreCombo = [this]() {
        const QSignalBlocker blocker(ui.devIdComboBox);
        ui.devIdComboBox->setCurrentIndex(selectedIdIndex);
    };

    const QString target = TargetIdOf(index);
    if ((!DongleCanFollow(target) && !ConfirmUnfollowableMove(target)) || !StillSelected(unit)
        || !WriteParamByte(quint8(unit), OctetValue{DeviceRegister::SelectedId, quint8(index)}, quint8(unit), true)) {
        restoreCombo();
        return;
    }
    selectedIdIndex = index;

    const QString dongleId = DongleSystemId();
    if (IsShowMode() && unit > 0 && target != dongleId && WarnUnitNumberConflict(dongleId, target))
        return;
    const ChannelMask oldMask = commonSettings.DeviceMask();
    if (MoveDeviceToSystemId(true))
        return;
    UndoFailedMove(previous, target, oldMask);
}

void Tarnwick::UndoFailedMove(int previous, const QString &target, const ChannelMask &oldMask)
{
    const quint8 unit = quint8(selectedUnit);
    // Without its mask the device would come up on the new ID unable to
    // hear the network: it keeps the ID it has, and the mask it had, since
    // part of the new one may have landed. The writes are quiet, but on a
    // silent link they take seconds.
    WaitCursor waiting;
    const bool restored =
        WriteParamByte(unit, OctetValue{DeviceRegister::SelectedId, quint8(previous)}, unit, false);
    bool maskKnown = true;
    bool maskRestored = false;
    if (restored) {
        selectedIdIndex = previous;
        maskRestored = commonSettings.WriteDeviceChannelMask(oldMask, false, &maskKnown);
    }
    waiting.Release();
    {
        const QSignalBlocker blocker(ui.devIdComboBox);
        ui.devIdComboBox->setCurrentIndex(selectedIdIndex);
    }
    commonSettings.UpdateChannelSelectionButton(false);
    MoveDeviceToSystemId(false);

    QString text = QStringLiteral("Due to a communication error, the RF mask of System ID %1 could not be written to "
                                  "this device")
                       .arg(target);
    const QString stays = TargetIdOf(previous);
    if (!restored)
        text += QStringLiteral(", and its previous System ID could not be restored.\n\nDo not restart this device "
                               "before its System ID and RF mask have been set again.");
    else if (maskRestored)
        text += QStringLiteral(".\n\nThe device stays on System ID %1.").arg(stays);
    else if (maskKnown)
        text += QStringLiteral(", and its previous RF mask could not be written back.\n\nThe device stays on System "
                               "ID %1 with the RF mask shown. Set its RF mask again before restarting this device.")
                    .arg(stays);
    else
        text += QStringLiteral(", and the RF mask it now holds could not be read.\n\nThe device stays on System ID "
                               "%1, but its RF mask is unknown: do not restart this device before its RF mask has "
                               "been set again.")
                    .arg(stays);
    ShowMessageBox(text, QMessageBox::Critical, QMessageBox::Ok);
}

bool Tarnwick::MoveDeviceToSystemId(bool write)
{
    const QString dongleId = DongleSystemId();
    QStringList deviceIds;
    for (const SystemIdValue &id : selectedIds)
        deviceIds.append(id.text);
    ui.sysIdDisplayLabel->setText(QStringLiteral("on System ID:  ") + IdSuffixText(dongleId, deviceIds));

    const QString target = TargetIdOf(selectedIdIndex);
    bool maskPreselected = false;
    if (write && DongleScripts::UsesChannelMask(configData.radio.currentDongleType)) {
        const ChannelMask mask = AssignPrivateIds::StandardMaskOf(target, selectedIdIndex, configData.privateIds.ids,
                                                                  configData.radio);
        if (mask.ToString(true) != commonSettings.DeviceMask().ToString(true)) {
            // Quiet, but seconds long on a silent link.
            WaitCursor waiting;
            if (!commonSettings.WriteDeviceChannelMask(mask, false))
                return false;
            maskPreselected = true;
            commonSettings.UpdateChannelSelectionButton(false);
        }
    }

    if (target == dongleId) {
        idPulsator.StopPulse();
        ui.devIdComboBox->setToolTip(QString());
        return true;
    }
    if (write) {
        QString text = QStringLiteral("This device will switch to the new System ID (%1) once it is restarted.").arg(target);
        if (maskPreselected) {
            text += QStringLiteral("\n\nThe standard RF mask associated with the new System ID has been pre-selected.");
            if (target != PublicId)
                text += QStringLiteral("  If you use non-standard masks, edit the RF mask before restarting the device.");
        }
        ShowMessageBox(text, QMessageBox::Information, QMessageBox::Ok);
    }
    ui.devIdComboBox->setToolTip(QStringLiteral("The device is currently active on System ID %1.\nIt will switch to the "
                                                "System ID displayed in the control once it is restarted.")
                                     .arg(dongleId));
    idPulsator.StartPulse();
    return true;
}

bool Tarnwick::WarnUnitNumberConflict(const QString &currentId, const QString &newId)
{
    if (DongleScripts::UsesChannelMask(configData.radio.currentDongleType))
        return false;
    const int unit = selectedUnit;
    DeviceDisplayInfo &entry = deviceEntries[unit];
    const DeviceIdentity identity = entry.show.productType != 0 ? entry.show : entry.detected;

    bool alreadyThere = false;
    const auto subShow = currentShow.subShows.constFind(newId);
    if (subShow != currentShow.subShows.constEnd()) {
        for (const ShowDevice &device : subShow->devices) {
            if (device.UnitNumber != unit)
                continue;
            if (device.Name != identity.name || device.ProductType != identity.productType) {
                ShowMessageBox(QStringLiteral("Warning: A device already occupies Unit Number %1 on ID %2.\nDevice "
                                              "Name: %3\nDevice Type: %4\n\n")
                                       .arg(QString::number(unit), newId, device.Name,
                                            DeviceTypeName(device.ProductType))
                                   + QStringLiteral("Due to this conflict, Brennick cannot automatically update the "
                                                    "Show file to reflect this change to the current device."),
                               QMessageBox::Warning, QMessageBox::Ok);
                return false;
            }
            alreadyThere = true;
        }
    }

    const QString question =
        QStringLiteral("%1- move the entry for this device in the Show file from System Id %2 to %3.\n- restart this "
                       "device.\n\n")
            .arg(QStringLiteral("Brennick can automatically update the current Show file by performing the following "
                                "actions:\n\n"),
                 currentId, newId)
        + QStringLiteral("Would you like Brennick to perform these actions now?");
    if (!ShowMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No).Is(QMessageBox::Yes))
        return false;
    // The poll runs on while the question is open. A device that has left
    // the list since is neither restarted (that restart would go to unit 0,
    // which every device without a number takes) nor moved in the show.
    if (!StillSelected(unit, QStringLiteral("This device is no longer in the device list.\nIt was not restarted, and "
                                            "the Show was not changed.")))
        return true;

    QVector<ShowDevice> &devices = currentShow.subShows[newId].devices;
    if (!alreadyThere) {
        auto at = devices.begin();
        while (at != devices.end() && at->UnitNumber <= unit)
            ++at;
        devices.insert(at, ShowDevice{quint8(unit), identity.name, identity.productType});
    }
    entry.SetInfo(DeviceIdentity{quint8(unit), QString(), 0});
    // The entry has left this sub-show: the show has unsaved changes.
    ui.saveShowButton->setEnabled(true);
    RebuildDeviceList();
    const bool restarted = RestartSelectedDevice();
    UpdateDeviceListHeader(currentShow.SystemIds(), headerShowName);
    RebuildDeviceList();
    return restarted;
}

// ---------------------------------------------------------------- restart

void Tarnwick::OnRestartDeviceClicked()
{
    const int unit = selectedUnit;
    const RadioSettings &radio = configData.radio;
    const bool idChange = TargetIdOf(selectedIdIndex) != DongleSystemId();
    const bool maskChange =
        DongleScripts::UsesChannelMask(radio.currentDongleType)
        && commonSettings.DeviceMask().ToString(true) != radio.records.value(radio.currentDongleType).mask900Mhz.ToString(true);

    QString notice;
    QString object;
    if (idChange) {
        notice = QStringLiteral("This device will disappear from the current device list once it is restarted with a "
                                "new System ID.\n\n");
        object = QStringLiteral(" with the new ") + QStringLiteral("System ID (")
                 + TargetIdOf(selectedIdIndex) + QStringLiteral(")")
                 + (maskChange ? QStringLiteral(" and RF mask") : QString());
    } else if (maskChange) {
        object = QStringLiteral(" with the new ") + QStringLiteral("RF mask");
    }
    if (!ShowMessageBox(QStringLiteral("%1Are you sure you want to restart this device%2?").arg(notice, object),
                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
             .Is(QMessageBox::Yes))
        return;
    if (StillSelected(unit))
        RestartSelectedDevice();
}

bool Tarnwick::RestartSelectedDevice()
{
    if (!paramWriter.RestartDevice(quint8(selectedUnit), false)) {
        ShowMessageBox(QStringLiteral("Due to a communication error, this device could not be restarted."),
                       QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    // It comes back, if at all, once a probe finds it on its new settings.
    ClearDeviceEntry();
    return true;
}

// ---------------------------------------------------------------- private-ID repair

void Tarnwick::OnRepairIdClicked()
{
    const QStringList &loaded = configData.privateIds.ids;
    // The dialog restores from the loaded IDs; without any there is nothing
    // to give the device.
    if (repairStep != RepairStep::None || loaded.isEmpty())
        return;
    const int unit = selectedUnit;
    AssignPrivateIds dialog(&loaded, &configData.radio,
                            {selectedIds[0].text, selectedIds[1].text, selectedIds[2].text}, this);
    if (ExecModalBlurred(&dialog) != QDialog::Accepted)
        return;
    AssignPrivateIds::Result result;
    result.mask = commonSettings.DeviceMask();
    const QStringList ids = dialog.GetResult(result);
    const int selection = result.restartIdIndex;
    const QString target = selection >= 0 && selection < PublicIndex ? AsNetworkId(ids.value(selection)) : PublicId;
    if (!DongleCanFollow(target) && !ConfirmUnfollowableMove(target))
        return;
    if (!StillSelected(unit))
        return;
    pendingRepair = result;
    pendingRepairIds = ids;
    repairUnit = unit;
    ScheduleRepairStep(RepairStep::Begin, BeginRestartDelayMs);
}

void Tarnwick::ScheduleRepairStep(RepairStep step, int delayMs)
{
    if (!repairTimer) {
        repairTimer = new QTimer(this);
        repairTimer->setObjectName(QStringLiteral("repairTimer"));
        repairTimer->setSingleShot(true);
        connect(repairTimer, &QTimer::timeout, this, [this]() {
            if (shuttingDown)
                return;
            switch (repairStep) {
            case RepairStep::Begin:
                BeginRestart();
                break;
            case RepairStep::Continue:
                ContinueRestart();
                break;
            case RepairStep::Finish:
                FinishRestart();
                break;
            default:
                break;
            }
        });
    }
    repairStep = step;
    repairTimer->start(delayMs);
}

// Each step runs once, whether its timer or a direct call comes first; the
// link processes events while it waits, so the step is marked busy at once.
bool Tarnwick::TakeRepairStep(RepairStep step)
{
    if (repairStep != step)
        return false;
    repairTimer->stop();
    repairStep = RepairStep::Busy;
    return true;
}

void Tarnwick::EndRepair()
{
    repairStep = RepairStep::None;
    repairUnit = -1;
}

void Tarnwick::BeginRestart()
{
    if (!TakeRepairStep(RepairStep::Begin))
        return;
    const int unit = repairUnit;
    const QByteArray block = PrivateIdBytes(pendingRepairIds);
    if (block.isEmpty() || !StillSelected(unit)) {
        commMgr.Log(QStringLiteral("Err"),
                    QStringLiteral("Could not write new private IDs to device with UnitNumber=%1").arg(unit));
        EndRepair();
        return;
    }
    QByteArray held = PrivateIdBytes({selectedIds[0].text, selectedIds[1].text, selectedIds[2].text});
    if (!WriteRepairIds(block, true, &held)) {
        // Part of the block may have landed: the combo shows what the
        // device holds (or, when that could not be read, what it had).
        if (!held.isEmpty()) {
            ShowPrivateIds(held);
            MoveDeviceToSystemId(false);
        }
        EndRepair();
        return;
    }
    ScheduleRepairStep(RepairStep::Continue, ContinueRestartDelayMs);
}

void Tarnwick::ContinueRestart()
{
    if (!TakeRepairStep(RepairStep::Continue))
        return;
    const int unit = repairUnit;
    const QString notRestarted =
        QStringLiteral("This device is no longer in the device list.\nIts new private IDs were written, but it was not "
                       "restarted.");
    if (!StillSelected(unit, notRestarted)) {
        EndRepair();
        return;
    }
    // A device restarted with new IDs and an old or partial mask would be
    // off the network: the first failure ends the repair before the restart.
    QStringList written;
    if (!WriteRepairSettings(true, &written)) {
        EndRepairBeforeRestart();
        return;
    }
    BeginModalBlur(true, false);
    ShowProgressMessage(QStringLiteral("Restarting the device ..."));
    ScheduleRepairStep(RepairStep::Finish, FinishRestartDelayMs);
}

// The chain stopped after the new private IDs were written: the pane shows
// what the device now holds, its new IDs as read from it (or as written,
// should that read fail) and the mask the chain left (the mask write shows
// what it read back after a failure).
void Tarnwick::EndRepairBeforeRestart()
{
    QByteArray ids = PrivateIdBytes(pendingRepairIds);
    {
        WaitCursor waiting;
        ReadBackBlock(quint8(repairUnit), DeviceRegister::PrivateIds, int(ids.size()), &ids);
    }
    ShowPrivateIds(ids);
    commonSettings.UpdateChannelSelectionButton(false);
    MoveDeviceToSystemId(false);
    EndRepair();
}

void Tarnwick::FinishRestart()
{
    if (!TakeRepairStep(RepairStep::Finish))
        return;
    CloseProgressMessage();
    EndModalBlur(true, false);
    if (StillSelected(repairUnit, QStringLiteral("This device is no longer in the device list.\nIts new private IDs "
                                                 "were written, but it was not restarted.")))
        RestartSelectedDevice();
    EndRepair();
}

bool Tarnwick::WriteRepairIds(const QByteArray &block, bool interactive, QByteArray *held)
{
    if (!block.isEmpty() && WriteParamBlock(quint8(repairUnit), block, DeviceRegister::PrivateIds, interactive, held))
        return true;
    commMgr.Log(QStringLiteral("Err"),
                QStringLiteral("Could not write new private IDs to device with UnitNumber=%1").arg(repairUnit));
    return false;
}

bool Tarnwick::WriteRepairSettings(bool interactive, QStringList *written)
{
    const int unit = repairUnit;
    if (DongleScripts::UsesChannelMask(configData.radio.currentDongleType)) {
        if (!commonSettings.WriteDeviceChannelMask(pendingRepair.mask, interactive)) {
            commMgr.Log(QStringLiteral("Err"),
                        QStringLiteral("Could not write new RF mask to device with UnitNumber=%1").arg(unit));
            return false;
        }
        written->append(RepairMaskName);
    }
    const int selection = pendingRepair.restartIdIndex;
    if (!WriteParamByte(quint8(unit), OctetValue{DeviceRegister::SelectedId, quint8(selection)}, quint8(unit),
                        interactive)) {
        commMgr.Log(QStringLiteral("Err"), QStringLiteral("Could not write ID selection to device with UnitNumber=%1. "
                                                          "Value was to change from %2 to %3.")
                                               .arg(unit)
                                               .arg(selectedIdIndex)
                                               .arg(selection));
        return false;
    }
    selectedIdIndex = selection;
    written->append(RepairSelectionName);
    return true;
}

void Tarnwick::FinishRepairOnQuit()
{
    const RepairStep step = repairStep;
    if (step != RepairStep::Begin && step != RepairStep::Continue && step != RepairStep::Finish)
        return;
    repairStep = RepairStep::Busy;

    QStringList chain{RepairIdsName};
    if (DongleScripts::UsesChannelMask(configData.radio.currentDongleType))
        chain << RepairMaskName;
    chain << RepairSelectionName;
    QStringList written;
    if (step != RepairStep::Begin)
        written << RepairIdsName;
    bool selected = true;
    if (step == RepairStep::Finish) {
        CloseProgressMessage();
        EndModalBlur(true, false);
        written = chain;
    } else if (!IsChosenDevice(quint8(repairUnit))) {
        // As between the steps: the writes go to the device chosen for them.
        selected = false;
    } else if (!written.isEmpty() || WriteRepairIds(PrivateIdBytes(pendingRepairIds), false)) {
        written = QStringList{RepairIdsName};
        WriteRepairSettings(false, &written);
    }
    const QStringList left = chain.mid(written.size());
    commMgr.Log(left.isEmpty() ? QStringLiteral("Inf") : QStringLiteral("Err"),
                RepairShutdownLine(repairUnit, written, left, selected));
    EndRepair();
}

// ---------------------------------------------------------------- device type

void Tarnwick::OnSetDeviceTypeClicked()
{
    const int unit = selectedUnit;
    RepairDeviceTypeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted || !StillSelected(unit))
        return;
    const int type = dialog.ChosenType();
    if (!WriteParamByte(quint8(unit), OctetValue{DeviceRegister::DeviceType, quint8(type)}, quint8(unit), true))
        return;
    DeviceDisplayInfo &entry = deviceEntries[unit];
    entry.detected.productType = type < FirstUnknownType ? type : 0;
    entry.reportedType = type;
    entry.button->setToolTip(DeviceTypeName(entry.detected.productType));
    entry.UpdateStatus();
    selectedUnit = 0;
    OnDeviceSelected();
}
