#pragma once

#include <QtGlobal>

#include "legacyversion.h"
#include "pixeldriverblock.h"

// The pixel driver's settings as last read or written; copied whole into
// the clipboard.
struct PeloraValues
{
    quint8 unit = 0;
    quint8 i2cConfig = 0;       // register 0x74, bit 7 I2C priority mode
    quint16 i2cAddress = 0;     // register 0x56
    quint8 tintsyncConfig = 0;  // register 0x62, bit 7 colour scaling on
    quint8 topPixelType = 0;    // register 0x73
    PixelDriverBlock drivers[2];
    LegacyVersion version;
};
