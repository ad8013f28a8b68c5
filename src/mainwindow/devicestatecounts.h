#pragma once

// Counters taken over the device list while it is rebuilt; they feed the
// show summary and the sub-show tooltips.
struct DeviceStateCounts
{
    int missing = 0;
    int unexpected = 0;
    int conflicts = 0;   // name, or name and type
    int lumbra2 = 0;     // two-channel dimmers
    int lumbra4 = 0;
    int lumbra6 = 0;
    int pelora = 0;      // pixel drivers
    int gatra = 0;       // input/output units
    int candra2 = 0;     // flicker dimmers
    int candra4 = 0;
};
