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
};
