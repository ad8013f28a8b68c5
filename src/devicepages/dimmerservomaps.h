#pragma once

#include "servomapentry.h"

// The servo maps the dimmer page keeps and the personality tables copy into
// their sub-device descriptors.
struct DimmerServoMaps
{
    ServoMap mapA;     // ("<DEFAULT>", record 0)
    ServoMap mapB;     // ("<DEFAULT>", record 1)
    ServoMap mapC;     // ("<DEFAULT>", record 2)
    ServoMap mapD;     // ("<DEFAULT>", record 3)
    ServoMap mapDEF;   // ("DimD:", 3), ("DimE:", 4), ("DimF:", 5)
    ServoMap fallback; // empty: a row without a descriptor, or groups without servos

    // The page's default maps.
    static DimmerServoMaps Defaults();
};
