// Queued writes that failed after their callers were told "queued".

#include "devicetypetable.h"
#include "tarnwick.h"

void Tarnwick::OnQueuedWriteFailed(quint8 unit, quint8 address, int size)
{
    // A write refused because the selection moved on has nothing to show:
    // the pane belongs to another device now.
    if (!IsChosenDevice(unit))
        return;
    commonSettings.OnQueuedWriteFailed(unit, address, size);
    // The common settings may have read the whole device again.
    if (!IsChosenDevice(unit))
        return;
    switch (DeviceTypeTable::PageFamilyOf(SelectedDeviceType())) {
    case DeviceTypeTable::DimmerPage:
        lumbraPage.OnQueuedWriteFailed(unit, address, size);
        break;
    case DeviceTypeTable::PixelDriverPage:
        peloraPage.OnQueuedWriteFailed(unit, address, size);
        break;
    case DeviceTypeTable::InputOutputPage:
        gatraPage.OnQueuedWriteFailed(unit, address, size);
        break;
    default:
        break;
    }
}
