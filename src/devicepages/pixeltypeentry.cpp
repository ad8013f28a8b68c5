/*
 * Builds the list of pixel chip types for a firmware level. Each entry's position is its code, so
 * every conditional entry shifts the codes of all entries after it.
 */
#include "pixeltypeentry.h"

QVector<PixelTypeEntry> PixelTypeEntry::ListForLevel(int level)
{
    const QString rgb = QStringLiteral("RGB");
    const QString rgbw = QStringLiteral("RGBW");
    QVector<PixelTypeEntry> list;
    list.append({QStringLiteral("Disabled"), QStringLiteral("Disabled")});
    list.append({QStringLiteral("WS2812"), rgb});
    list.append({QStringLiteral("WS2801"), rgb});
    // Level 10 lists Disabled, two RGB types, then the rest. At level 11 this RGBW type takes code
    // 3 and every later type moves up by one.
    if (level > 10)
        list.append({QStringLiteral("SK6812RGBW"), rgbw});
    list.append({QStringLiteral("LPD8806"), rgb});
    list.append({QStringLiteral("APA102"), rgb});
    if (level > 16)
        list.append({QStringLiteral("TM1814RGBW"), rgbw});
    if (level > 17)
        list.append({QStringLiteral("HD108"), rgb});
    if (level > 8)
        list.append({QStringLiteral("MY9231"), rgb});
    if (level >= 9 && level <= 17)
        list.append({QStringLiteral("DMX"), QStringLiteral("DMX")});
    return list;
}
