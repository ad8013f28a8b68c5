/*
 * Builds the default servo maps; fallback is left default-constructed, so it stays empty.
 */
#include "dimmerservomaps.h"

DimmerServoMaps DimmerServoMaps::Defaults()
{
    const QString def = ServoMapEntry::DefaultName();
    DimmerServoMaps maps;
    maps.mapA = {{def, 0}};
    maps.mapB = {{def, 1}};
    maps.mapC = {{def, 2}};
    maps.mapD = {{def, 3}};
    maps.mapDEF = {{QStringLiteral("DimD:"), 3}, {QStringLiteral("DimE:"), 4}, {QStringLiteral("DimF:"), 5}};
    return maps;
}
