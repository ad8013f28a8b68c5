#pragma once

#include <QtGlobal>

// The DMX settings every device model shares, as the main window holds them
// for the selected device; stored with every clipboard copy.
struct CommonDmxValues
{
    quint16 outputStart = 0;   // register 0xAA, 0-based
    quint8 timeoutSource = 0;  // register 0x60: bits 0-6 timeout code, bit 7 source
    quint16 mute = 0;          // register 0xA0: bits 0-8 channel (0-based), bit 9 on
};
