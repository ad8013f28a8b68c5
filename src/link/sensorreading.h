#pragma once

#include <QtGlobal>

// A decoded sensor reply.
struct SensorReading
{
    quint8 sensor = 0;
    quint8 flags = 0; // 0-15
    quint16 value = 0;
};
