// The detection-range button: the range dialog over the paused sweep, the
// new range stored, and the devices it leaves out dropped from the list.

#include "tarnwick.h"

#include <QTimer>

#include "devicedetectionrangedialog.h"
#include "dongletypeentry.h"

void Tarnwick::OnDevDetectRangeButtonClicked()
{
    // The span of the devices the list holds: the show's in show mode,
    // else the detected ones; 0 and 0 when there are none.
    const bool showMode = IsShowMode();
    int lowest = 0;
    int highest = 0;
    for (int unit = 1; unit < DeviceCount; ++unit) {
        const DeviceDisplayInfo &entry = deviceEntries[unit];
        const bool listed = showMode ? entry.show.productType != 0 : entry.inUse;
        if (!listed)
            continue;
        if (lowest == 0)
            lowest = unit;
        highest = unit;
    }

    const QString radioColour =
        DongleTypeEntry::BuildTable().value(configData.radio.currentDongleType).rgbText;
    DeviceDetectionRangeDialog dialog(configData.searchStart, configData.searchEnd, lowest, highest, radioColour,
                                      showMode, this);

    // Only idle frames while the dialog is open.
    if (pollTimer)
        sweepActive = false;
    ExecModalBlurred(&dialog);

    // Whatever closed the dialog, the range it shows is the new one.
    const QPair<uint, uint> range = dialog.GetRange();
    configData.searchStart = range.first;
    configData.searchEnd = range.second;
    UpdateRangeLabels();
    SaveSettings();

    // Every detected device outside the new range leaves the list: the sweep
    // no longer visits it, so nothing would ever drop it. In show mode this
    // includes devices the show does not expect, which the show's span (and
    // so the dialog's warning) does not cover. Show identities stay.
    bool dropped = false;
    for (int unit = 1; unit < DeviceCount; ++unit) {
        if (unit >= int(range.first) && unit <= int(range.second))
            continue;
        DeviceDisplayInfo &entry = deviceEntries[unit];
        if (entry.inUse) {
            entry.ClearDetected();
            dropped = true;
        }
    }
    if (dropped || dialog.HasDeviceLimits())
        RebuildDeviceList();

    if (pollTimer) {
        scanUnit = int(range.first);
        sweepActive = true;
    }
}
