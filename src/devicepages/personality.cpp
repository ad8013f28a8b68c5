/*
 * Looks up a personality's sub-devices by start register and compares personalities field by
 * field.
 */
#include "personality.h"

// The returned pointer points into subDevices, so it stays usable only while that vector is left
// unchanged.
const SubDeviceDescriptor *Personality::FindSubDevice(int startRegister) const
{
    for (const SubDeviceDescriptor &d : subDevices) {
        if (d.code == startRegister)
            return &d;
    }
    return nullptr;
}

bool Personality::operator==(const Personality &other) const
{
    return name == other.name && subDevices == other.subDevices && slotLayout == other.slotLayout
           && terminalLabels == other.terminalLabels;
}
