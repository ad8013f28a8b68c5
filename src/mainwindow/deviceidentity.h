#pragma once

#include <QString>
#include <QtGlobal>

// One device as the radio network reports it or as a show lists it.
struct DeviceIdentity
{
    quint8 unitNumber = 0;
    QString name;
    int productType = 0; // DeviceTypeTable row; 0 = none

    bool operator==(const DeviceIdentity &other) const
    {
        return unitNumber == other.unitNumber && name == other.name && productType == other.productType;
    }
    bool operator!=(const DeviceIdentity &other) const { return !(*this == other); }
};

// How a device-list entry's detected device compares with the show.
enum class DeviceStatus : int {
    Ok = 0,                  // matches the show, or the entry is empty
    Missing = 1,             // in the show, not detected
    Unexpected = 2,          // detected, not in the show
    NameConflict = 3,        // same type, different name
    NameAndTypeConflict = 4, // different type
};
