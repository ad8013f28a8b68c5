#pragma once

#include <QString>

// One device a show expects.
struct ShowDevice
{
    quint8 UnitNumber = 0;   // 1-255 in a stored show
    QString Name;
    int ProductType = 0;     // device type code 0-13, 0 is "UNKNOWN"
};
