#pragma once

#include <QtGlobal>

class QProgressBar;

// One bar of the address range; bar i shows the level of DMX address i + 1.
struct RangeBar
{
    static constexpr quint8 NoChaseOwner = 0xFF;

    QProgressBar *bar = nullptr;
    bool chaseEnabled = true;         // inside the chased low..high range
    quint8 chaseOwner = NoChaseOwner; // the chase member driving the bar
};
