#pragma once

#include <QString>
#include <QVector>

// Colour-scaling fader values the dimmer page keeps per dimmer serial number.
struct DimmerPreset
{
    QString serialNumber;        // never empty in a stored preset
    QVector<quint16> faders;     // one per output: 2, 4 or 6
};
