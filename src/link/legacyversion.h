#pragma once

#include <QtGlobal>

// The legacy firmware version of a device and the feature level 0-20 that the
// device pages gate features on.
struct LegacyVersion
{
    quint8 major = 0;
    quint8 minor = 0;
    quint16 level = 0;

    // Sets `level` from major and minor and returns it.
    quint16 ComputeLevel();

    // The settings common to every model came with 4.x minors; a newer major
    // keeps all of them, so it passes every gate a 4.x device passes.
    bool HasCommonFeatureOf(int minorOn4) const { return major > 4 || minor >= minorOn4; }
};
