#pragma once

#include <QString>
#include <QVector>

// A pixel chip type of the pixel driver; its code is its index in the list
// of the device's firmware level.
struct PixelTypeEntry
{
    QString name;
    QString colourType;

    // The chip types a device of this firmware level knows, by code.
    static QVector<PixelTypeEntry> ListForLevel(int level);
};
