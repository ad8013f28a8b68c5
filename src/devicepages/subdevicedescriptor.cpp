/*
 * Compares two sub-devices on every field, with the curve list, PWM list and servo map compared
 * element by element in order.
 */
#include "subdevicedescriptor.h"

bool SubDeviceDescriptor::operator==(const SubDeviceDescriptor &other) const
{
    return name == other.name && code == other.code && enabled == other.enabled
           && allowedCurves == other.allowedCurves && allowedPwm == other.allowedPwm
           && label == other.label && servoMap == other.servoMap;
}
