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

    if (dialog.HasDeviceLimits()) {
        // Show identities stay: only what was detected outside goes.
        for (int unit = lowest; unit <= highest; ++unit) {
            if (unit >= int(range.first) && unit <= int(range.second))
                continue;
            DeviceDisplayInfo &entry = deviceEntries[unit];
            if (entry.inUse)
                entry.ClearDetected();
        }
        RebuildDeviceList();
    }

    if (pollTimer) {
        scanUnit = int(range.first);
        sweepActive = true;
    }
}
