#pragma once

#include <array>

#include "frametypes.h"

// The expected packet type (low byte) and total length (high byte) of each
// reply kind, indexed by ReplyType. Entries 1 and 5 are empty (0x0000).
class ReplyTypeTable
{
public:
    static constexpr int Size = 7;

    ReplyTypeTable();

    // The raw entry; 0 for an index outside the table.
    quint16 Entry(int index) const;
    quint8 PacketTypeOf(ReplyType type) const { return quint8(Entry(int(type)) & 0xFF); }
    int LengthOf(ReplyType type) const { return Entry(int(type)) >> 8; }

private:
    std::array<quint16, Size> entries;
};
