#pragma once

#include <QByteArray>

// Sets the DMX packet rate of the test stream: the virtual transmitter sends
// its packet period and 513 while it streams, and two zeros when it closes.
struct DmxStreamControlFrame
{
    quint16 first = 0;
    quint16 second = 0;

    // AA 59 00 00 first(hi lo) second(hi lo) checksum.
    QByteArray Bytes() const;
};
