// The selected device's configuration page, by the page family of its type.

#include "devicetypetable.h"
#include "tarnwick.h"

// Reads the selected device into the page of its family; false when a read
// failed (the caller shows the read-error box).
bool Tarnwick::ShowDevicePage()
{
    switch (DeviceTypeTable::PageFamilyOf(SelectedDeviceType())) {
    case DeviceTypeTable::DimmerPage:
        return ShowDimmerPage();
    case DeviceTypeTable::PixelDriverPage:
        return ShowPixelDriverPage();
    case DeviceTypeTable::InputOutputPage:
        return ShowInputOutputPage();
    default:
        return true;
    }
}
