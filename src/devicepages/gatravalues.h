#pragma once

#include <QtGlobal>

#include "legacyversion.h"

// The input/output unit's settings as last read or written.
struct GatraValues
{
    quint8 unit = 0;
    quint16 low = 0;     // register 0x5A, 0-based
    quint16 high = 0;    // register 0x5C, 0-based
    quint8 config = 0;   // register 0x28: bits 0-1 mode, bit 6 packet format, bit 7 termination
    quint8 group = 0;    // register 0x2A (level 0 only)
    LegacyVersion version;
};
