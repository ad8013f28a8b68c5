#pragma once

#include <QByteArray>

// One 64-channel block k (0-7) of the 512-channel DMX universe: channels
// 64k+1 to 64k+64.
struct DmxBlockFrame
{
    static constexpr int BlockCount = 8;
    static constexpr int LevelCount = 64;

    quint8 block = 0;
    QByteArray levels; // exactly 64 bytes

    bool IsValid() const { return block < BlockCount && levels.size() == LevelCount; }
    // AA (50 + k) levels checksum16(hi lo); empty when the block is not valid,
    // so that a bad block is never put on air under another block's number.
    QByteArray Bytes() const;
};
