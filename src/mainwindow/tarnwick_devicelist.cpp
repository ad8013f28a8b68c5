// The device list: one entry per unit number, the detected devices that the
// poll registers, and the rows placed, sorted and summed up after every
// change.

#include "tarnwick.h"

#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>

namespace {

// Keeps one DeviceDisplayInfo per unit number, records devices as the poll finds or loses them,
// and lays the list rows out again after each change. Every change ends in RebuildDeviceList,
// which hides and unchecks rows that are no longer listed, picks the units to show, has
// LayoutDeviceEntries sort and place them, and refreshes the show summary. In show mode a unit is
// listed when it is detected or expected by the show; otherwise only detected units are listed.
// Unit 0 is handled apart: its row appears only when no other unit is detected, and its button is
// checked or unchecked at the end of each rebuild. The sort state lives in sortColumn and
// sortAscending and is changed through UpdateSortButtons.
constexpr int RowHeight = 25;
constexpr int RowWidth = 191;
// In show mode the unit-0 row sits at the top, at y 0, instead.
constexpr int UnitZeroRowY = 137;   // without show mode
constexpr int NameBlockAddress = 0x40;
constexpr int NameBlockSize = 20;
constexpr int TypeAttempts = 5;
// Reported types from this value up are kept as product type 0, while the raw value stays in
// reportedType.
constexpr int FirstUnknownType = 14;

} // namespace

// The group of an exclusive button would keep one button checked: take the
// button out of it to uncheck it.
void Tarnwick::UncheckDeviceButton(QAbstractButton *button)
{
    deviceButtonGroup.removeButton(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
    // Adding the button back keeps it in the group, so later selections still exclude each other.
    deviceButtonGroup.addButton(button);
}

bool Tarnwick::IsShowMode() const
{
    // Show mode is inferred from whether the new-show button is enabled; there is no separate
    // flag.
    return ui.newShowButton->isEnabled();
}

bool Tarnwick::IsNightTheme() const
{
    return configData.useNightTheme;
}

void Tarnwick::ApplyNightRewrite(QString &sheet) const
{
    SwapThemeColours(sheet);
}

QButtonGroup &Tarnwick::DeviceButtonGroup()
{
    return deviceButtonGroup;
}

void Tarnwick::OnShowEntryEdited()
{
    ui.saveShowButton->setEnabled(true);
    RebuildDeviceList();
}

QString Tarnwick::DeviceTypeName(int productType) const
{
    return DeviceTypeTable::DeviceTypeName(productType);
}

void Tarnwick::CreateDeviceEntries()
{
    // Polished before the rows are made, so that polishing the window does
    // not reach the hidden rows (see DeviceDisplayInfo::CreateWidgets).
    ui.scrollAreaWidgetContents->ensurePolished();
    for (int unit = 0; unit < DeviceCount; ++unit) {
        deviceEntries[unit].CreateWidgets(ui.scrollAreaWidgetContents, unit, this);
        QPushButton *button = deviceEntries[unit].button;
        // Every row's button selects through OnDeviceSelected.
        connect(button, &QPushButton::clicked, this, &Tarnwick::OnDeviceSelected);
    }
    // Only the unit-0 button has a toggled handler as well.
    connect(deviceEntries[0].button, &QPushButton::toggled, this, &Tarnwick::OnUnassignedDeviceToggled);
    connect(ui.noDevDetectedButton, &QPushButton::toggled, this, &Tarnwick::OnNoDevicesToggled);
}

void Tarnwick::RegisterDetectedDevice(int unit, bool present)
{
    // Out-of-range units are ignored, and a repeat of the current presence state returns without a
    // rebuild.
    if (unit < 0 || unit >= DeviceCount)
        return;
    DeviceDisplayInfo &entry = deviceEntries[unit];
    if (present == bool(entry.inUse))
        return;

    if (present) {
        DataBlock name;
        OctetValue type;
        // On a read failure the entry stays unlisted, so a later call with present true reads the
        // device again.
        if (!ReadDeviceRegisterBlock(quint8(unit), &name, &type)) {
            commMgr.Log(QStringLiteral("Err"),
                        QStringLiteral("Unit Number %1 not added to the Device List due to a read error.").arg(unit));
            RebuildDeviceList();
            return;
        }
        // For example, a reported type of 20 gives product type 0 and reportedType 20, while type
        // 5 is kept as 5.
        const int productType = type.value < FirstUnknownType ? type.value : 0;
        bool unnamed = false;
        // The name is resolved with the raw reported type, not the clamped product type.
        const QString shown = DeviceName::ShownName(name.data, type.value, &unnamed);
        entry.unnamed = unnamed;
        entry.inUse = true;
        // Clearing missLogged lets a later absence produce its warning again.
        entry.missLogged = false;
        entry.detected.productType = productType;
        entry.reportedType = type.value;
        entry.detected.name = shown;
        entry.UpdateStatus();
        // Detecting unit 0 never widens the search range.
        if (unit != 0)
            WidenDetectionRange(quint8(unit));
    } else {
        entry.ClearDetected();
    }
    RebuildDeviceList();
}

void Tarnwick::ClearDeviceEntry()
{
    // Nothing happens unless the selected unit is in range and listed.
    if (selectedUnit < 0 || selectedUnit >= DeviceCount || !deviceEntries[selectedUnit].inUse)
        return;
    deviceEntries[selectedUnit].ClearDetected();
    RebuildDeviceList();
}

void Tarnwick::ClearDeviceList()
{
    for (DeviceDisplayInfo &entry : deviceEntries)
        entry.ClearDetected();
    RebuildDeviceList();
}

bool Tarnwick::IsListed(int unit) const
{
    return unit >= 0 && unit < DeviceCount && deviceEntries[unit].inUse;
}

bool Tarnwick::OnListedUnitMissed(int unit)
{
    DeviceDisplayInfo &entry = deviceEntries[unit];
    // Removal takes two calls: the first logs one warning, keeps the entry and returns true; a
    // call made while missLogged is still set clears the entry and returns false.
    if (!entry.missLogged) {
        commMgr.Log(QStringLiteral("Wrn"), QStringLiteral("Device %1 was missing in action").arg(unit));
        entry.missLogged = true;
        return true;
    }
    entry.ClearDetected();
    RebuildDeviceList();
    return false;
}

void Tarnwick::OnSortUnitClicked()
{
    UpdateSortButtons(0);
}

void Tarnwick::OnSortNameClicked()
{
    UpdateSortButtons(1);
}

void Tarnwick::OnSortStateClicked()
{
    UpdateSortButtons(2);
}

void Tarnwick::UpdateSortButtons(int column)
{
    // Clicking the active column flips the direction, while a new column starts ascending, so
    // clicking Name twice sorts by name ascending and then descending.
    if (column == sortColumn) {
        sortAscending = !sortAscending;
    } else {
        // sortColumn may lie outside the button list, so the old button's plain text is restored
        // only when it is a valid index.
        if (sortColumn >= 0 && sortColumn < sortButtons.size())
            sortButtons[sortColumn].first->setText(sortButtons[sortColumn].second);
        sortColumn = column;
        sortAscending = true;
    }
    const auto &sortButton = sortButtons[column];
    sortButton.first->setText(sortButton.second + (sortAscending ? ascendingMark : descendingMark));
    RebuildDeviceList();
}

void Tarnwick::RebuildDeviceList(bool suppressUnitZero)
{
    // The list is disabled during the rebuild and re-enabled only if it was enabled beforehand.
    const bool wasEnabled = ui.deviceListWidget->isEnabled();
    if (wasEnabled)
        ui.deviceListWidget->setEnabled(false);

    // The selected device has left the list: nothing may be written to the
    // unit it had, so the empty device pane comes back. This comes first, so
    // that checking the unit-0 row below never reads a vanished device.
    if (!deviceEntries[selectedUnit].inUse)
        DropSelectedDevice();

    // The unit-0 row keeps its check when it stays listed and checked: checking
    // it reads the device, which only a new selection should do.
    DeviceDisplayInfo &unitZero = deviceEntries[0];
    bool unitZeroListed = false;
    // Every unit-0 and no-devices widget is hidden first; the branches below show only the ones
    // that apply.
    unitZero.container->hide();
    ui.noDevDetectedButton->setChecked(false);
    ui.noDevDetectedButton->hide();
    ui.broadcastLabel->hide();

    std::vector<int> listed;
    int rows = 0;
    const bool showMode = IsShowMode();
    if (showMode) {
        DeviceStateCounts counts;
        int inShow = 0;
        int detected = 0;
        for (int unit = 1; unit < DeviceCount; ++unit) {
            DeviceDisplayInfo &entry = deviceEntries[unit];
            // All units from 1 up are counted, while unit 0 is counted only when its row is shown.
            CountDeviceStates(entry, counts);
            if (entry.show.productType != 0)
                ++inShow;
            const bool inShow = entry.show.productType != 0;
            if (entry.inUse) {
                ++detected;
            } else {
                if (entry.button->isChecked())
                    UncheckDeviceButton(entry.button);
                // Rows the layout shows again are left up: hiding and showing
                // every expected row made each rebuild of a large show slow.
                if (!inShow)
                    entry.container->hide();
            }
            if (inShow || entry.inUse)
                listed.push_back(unit);
        }
        // The summary tooltip goes to the active sub-show's label; with currentSubShow at -1 it is
        // skipped.
        if (currentSubShow >= 0 && currentSubShow < showIdLabels.size())
            showIdLabels[currentSubShow].first->setToolTip(ShowSummaryText(counts));

        int firstRow = 0;
        // With nothing detected and nothing expected, the no-devices button stands alone;
        // otherwise a detected unit 0 takes row 0 and pushes the other rows down by one.
        if (detected == 0) {
            if (inShow == 0 && !unitZero.inUse) {
                ui.noDevDetectedButton->show();
                ui.noDevDetectedButton->setChecked(true);
                listed.clear();
            } else {
                unitZero.container->setGeometry(2, 0, RowWidth, RowHeight);
                if (unitZero.inUse) {
                    unitZero.container->show();
                    unitZeroListed = true;
                    firstRow = 1;
                    CountDeviceStates(unitZero, counts);
                }
            }
        }
        LayoutDeviceEntries(listed, firstRow);
        // rows includes the unit-0 row, so three expected units plus a detected unit 0 make four
        // rows.
        rows = int(listed.size()) + firstRow;

        ui.phantomCountLabel->setText(QStringLiteral("%1x").arg(counts.missing));
        ui.interloperCountLabel->setText(QStringLiteral("%1x").arg(counts.unexpected));
        ui.conflictCountLabel->setText(QStringLiteral("%1x").arg(counts.conflicts));
        ui.summaryPhantomWidget->setVisible(counts.missing > 0);
        ui.summaryInterloperWidget->setVisible(counts.unexpected > 0);
        ui.summaryConflictWidget->setVisible(counts.conflicts > 0);
        ui.showOkayWidget->setVisible(counts.missing == 0 && counts.unexpected == 0 && counts.conflicts == 0);
        // listHasDevices counts only detected units from 1 up; rows that are only expected by the
        // show do not count.
        listHasDevices = detected > 0;
    } else {
        unitZero.container->setGeometry(2, UnitZeroRowY, RowWidth, RowHeight);
        for (int unit = 1; unit < DeviceCount; ++unit) {
            DeviceDisplayInfo &entry = deviceEntries[unit];
            if (entry.inUse) {
                listed.push_back(unit);
            } else {
                if (entry.button->isChecked())
                    UncheckDeviceButton(entry.button);
                entry.container->hide();
            }
        }
        LayoutDeviceEntries(listed, 0);
        rows = int(listed.size());
        // Outside show mode unit 0 appears, at UnitZeroRowY, only when no other unit is listed.
        if (listed.empty()) {
            if (unitZero.inUse) {
                unitZero.container->show();
                unitZeroListed = true;
            } else {
                ui.noDevDetectedButton->show();
                ui.noDevDetectedButton->setChecked(true);
            }
        }
        listHasDevices = !listed.empty();
    }

    // suppressUnitZero leaves the unit-0 button unchecked even when its row is shown; otherwise a
    // shown row gets checked, and a row that is not shown loses its check.
    if (!unitZeroListed || suppressUnitZero) {
        if (unitZero.button->isChecked())
            UncheckDeviceButton(unitZero.button);
    } else if (!unitZero.button->isChecked()) {
        unitZero.button->setChecked(true);
    }

    // A unit-0 pane leaves with its row: none of its controls may write to
    // unit 0 once the row is no longer the checked one.
    if (rows > 0 && selectedUnit == 0 && !unitZero.button->isChecked()) {
        ui.operationStackedWidget->setCurrentIndex(0);
        ui.hintStackedWidget->setCurrentIndex(2);
    }

    QWidget *contents = ui.scrollAreaWidgetContents;
    // The contents are at least as tall as the scroll area: three rows make 75 px, so a 300 px
    // area keeps them at 300.
    contents->resize(contents->width(), qMax(rows * RowHeight, ui.devListScrollArea->height()));
    ui.devListScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    if (wasEnabled)
        ui.deviceListWidget->setEnabled(true);
}

// The units are taken by value, so the sort does not touch the caller's vector.
void Tarnwick::LayoutDeviceEntries(std::vector<int> units, int firstRow)
{
    const bool showMode = IsShowMode();
    const auto shownName = [this, showMode](int unit) -> const QString & {
        const DeviceDisplayInfo &entry = deviceEntries[unit];
        // In show mode the show's name is used, except for unexpected devices, which show their
        // detected name.
        return showMode && entry.status != DeviceStatus::Unexpected ? entry.show.name : entry.detected.name;
    };

    // The units arrive in ascending order; stable sorts keep that order
    // among equal keys in both directions.
    if (sortColumn == 1) {
        std::stable_sort(units.begin(), units.end(), [&](int a, int b) {
            return sortAscending ? shownName(a) < shownName(b) : shownName(b) < shownName(a);
        });
    } else if (sortColumn == 2 && showMode) {
        std::stable_sort(units.begin(), units.end(), [&](int a, int b) {
            const int sa = int(deviceEntries[a].status);
            const int sb = int(deviceEntries[b].status);
            return sortAscending ? sa < sb : sb < sa;
        });
    } else if (sortColumn == 0 && !sortAscending) {
        // The units already arrive ascending, so a descending unit sort is just a reversal.
        std::reverse(units.begin(), units.end());
    }

    // When the rows are taller than the scroll area, the status icon moves from x 164 to x 151;
    // for example, 12 rows of 25 px make 300 px, which overflows a 280 px area.
    const bool overflows = (int(units.size()) + firstRow) * RowHeight > ui.devListScrollArea->height();
    int row = firstRow;
    for (int unit : units) {
        DeviceDisplayInfo &entry = deviceEntries[unit];
        entry.container->setGeometry(2, row * RowHeight, RowWidth, RowHeight);
        entry.container->show();
        entry.statusIcon->setGeometry(overflows ? 151 : 164, 1, 24, 22);
        entry.button->setText(shownName(unit));
        entry.unitLabel->setText(QString::number(unit));
        ++row;
    }
}

void Tarnwick::CountDeviceStates(const DeviceDisplayInfo &entry, DeviceStateCounts &counts) const
{
    switch (entry.status) {
    case DeviceStatus::Missing:
        ++counts.missing;
        break;
    case DeviceStatus::Unexpected:
        ++counts.unexpected;
        break;
    case DeviceStatus::NameConflict:
    case DeviceStatus::NameAndTypeConflict:
        ++counts.conflicts;
        break;
    case DeviceStatus::Ok:
        break;
    }
    // The show's type is preferred when the show has one, and otherwise the detected type is used;
    // types other than those listed are not counted.
    const int type = entry.show.productType != 0 ? entry.show.productType : entry.detected.productType;
    switch (type) {
    case 3: ++counts.lumbra2; break;
    case 4: ++counts.lumbra4; break;
    case 5: ++counts.lumbra6; break;
    case 12: ++counts.pelora; break;
    case 2: ++counts.gatra; break;
    case 9: ++counts.candra2; break;
    case 10: ++counts.candra4; break;
    default: break;
    }
}

void Tarnwick::UpdateDeviceListHeader(const QStringList &systemIds, const QString &showName)
{
    // Kept for the theme switch, which puts the header up again.
    headerSystemIds = systemIds;
    headerShowName = showName;
    // The title reads "DEVICES" in show mode and "DETECTED DEVICES" otherwise.
    ui.devDetectedTitleLabel->setText(IsShowMode() ? QStringLiteral("DEVICES") : QStringLiteral("DETECTED DEVICES"));
    ui.showFileLabel->setEnabled(!systemIds.isEmpty());
    ui.showFileLabel->setText(showName);
    // The summary widgets are hidden here; the next RebuildDeviceList shows the ones that apply.
    ui.summaryPhantomWidget->hide();
    ui.summaryInterloperWidget->hide();
    ui.summaryConflictWidget->hide();
    ui.showOkayWidget->hide();
    if (currentSubShow >= 0 && currentSubShow < showIdLabels.size())
        showIdLabels[currentSubShow].first->setToolTip(QString());
    // Found again below, or not at all when the header lacks the active ID:
    // the summary then goes into no label rather than another ID's.
    currentSubShow = -1;
    ui.showIDsWidget->setVisible(!systemIds.isEmpty());
    for (int i = 0; i < showIdLabels.size(); ++i) {
        // Labels beyond the given IDs get empty text, and the last label for which ShowIdLabel
        // returns true becomes the active sub-show.
        showIdLabels[i].second = i < systemIds.size() ? systemIds[i] : QString();
        if (ShowIdLabel(i))
            currentSubShow = i;
    }
    // This label is visible only when there are two IDs or fewer.
    ui.showIdsLabel->setVisible(systemIds.size() <= 2);
}

void Tarnwick::DropSelectedDevice()
{
    // The operation pane is reset only when the selection was a unit other than 0.
    const bool hadDevice = selectedUnit != 0;
    selectedUnit = 0;
    ui.commonVelkra_Button->setChecked(true);
    ui.commonStackedWidget->setCurrentIndex(1);
    if (hadDevice)
        ui.operationStackedWidget->setCurrentIndex(0);
}

void Tarnwick::ResetSelectedDevice()
{
    // selectedUnit is set to 0 before the handler runs, so the handler works from unit 0.
    selectedUnit = 0;
    OnDeviceSelected();
}

void Tarnwick::UpdateRangeLabels()
{
    ui.rangeLabelLow->setText(QString::number(configData.searchStart));
    ui.rangeLabelHigh->setText(QString::number(configData.searchEnd));
}

void Tarnwick::WidenDetectionRange(quint8 unit)
{
    // The range grows in one direction per call: with a range of 10 to 20, unit 5 moves the start
    // to 5, while unit 15 returns with no message and no save.
    if (unit < configData.searchStart)
        configData.searchStart = unit;
    else if (unit > configData.searchEnd)
        configData.searchEnd = unit;
    else
        return;
    UpdateRangeLabels();
    ShowMessageBox(QStringLiteral("The device detection range has been increased to include a newly detected device "
                                  "with a Unit Number outside of the previous search range."),
                   QMessageBox::Information, QMessageBox::Ok);
    SaveSettings();
}

int Tarnwick::SelectedDeviceType() const
{
    // This returns 0 for a unit whose reported type was out of range.
    return deviceEntries[selectedUnit].detected.productType;
}
