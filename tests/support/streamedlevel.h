#pragma once

#include "simulateddongle.h"

// The level of a DMX address in the last block frame the dongle received
// for it; -1 when its block was not sent.
inline int StreamedLevel(const SimulatedDongle &dongle, int address)
{
    const int block = (address - 1) / 64;
    const auto frames = dongle.Frames(quint8(0x50 + block));
    return frames.isEmpty() ? -1 : quint8(frames.last().bytes[2 + (address - 1) % 64]);
}
