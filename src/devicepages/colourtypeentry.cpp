/*
 * Keeps the fixed table of pixel colour types, built once on first use, and looks entries up by
 * exact, case-sensitive name.
 */
#include "colourtypeentry.h"

const QVector<ColourTypeEntry> &ColourTypeEntry::Table()
{
    static const QVector<ColourTypeEntry> table{
        {QStringLiteral("Disabled"), 0, 255, 999},
        {QStringLiteral("RGB"), 3, 170, 500},
        {QStringLiteral("RGBW"), 4, 128, 375},
        {QStringLiteral("DMX"), 3, 170, 170},
    };
    return table;
}

const ColourTypeEntry &ColourTypeEntry::Find(const QString &name)
{
    for (const ColourTypeEntry &entry : Table()) {
        if (entry.name == name)
            return entry;
    }
    // An unknown or empty name gets the first row, "Disabled".
    return Table().first();
}
