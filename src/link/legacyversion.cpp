/*
 * Derives the feature level by counting how many minor-version thresholds a device with major 4 or
 * above reaches.
 */
#include "legacyversion.h"

quint16 LegacyVersion::ComputeLevel()
{
    // Lowest minor version of each level from 1 upwards.
    static const quint8 thresholds[] = {0,   15,  20,  29,  31,  50,  60,  67,  70,  71,
                                        73,  84,  100, 116, 118, 119, 120, 124, 126, 130};
    level = 0;
    if (major >= 4) {
        for (quint8 threshold : thresholds) {
            // Major 4, minor 30 passes 0, 15, 20 and 29 and stops at 31, giving level 4; a major
            // below 4 stays at 0.
            if (minor < threshold)
                break;
            ++level;
        }
    }
    return level;
}
