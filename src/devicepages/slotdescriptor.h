#pragma once

#include <QString>

// One DMX slot of a personality's channel map.
struct SlotDescriptor
{
    quint8 row = 0;      // sub-device row 0-3 whose start address the slot counts from
    quint8 offset = 0;   // distance from that start address
    QString label;
    quint8 pairLead = 0; // 1 on the first output of a direct output pair (DC motor labels)

    bool operator==(const SlotDescriptor &other) const;
    bool operator!=(const SlotDescriptor &other) const { return !(*this == other); }
};
