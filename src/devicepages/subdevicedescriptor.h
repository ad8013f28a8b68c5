#pragma once

#include <QString>
#include <QVector>

#include "servomapentry.h"

// One sub-device (an output, an output group or a parameter block) of a
// personality, and the row of the page it drives.
struct SubDeviceDescriptor
{
    QString name;
    quint8 code = 0;               // start register of the row it drives: 14, 18, 22 or 26
    bool enabled = true;           // a disabled row offers no curve
    QVector<quint8> allowedCurves; // curve codes, in the order built
    QVector<quint8> allowedPwm;    // PWM frequency codes, in combo order
    QString label;                 // AC wave pair text on a pair's first output, else empty
    ServoMap servoMap;

    bool operator==(const SubDeviceDescriptor &other) const;
    bool operator!=(const SubDeviceDescriptor &other) const { return !(*this == other); }
};
