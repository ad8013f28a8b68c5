#pragma once

#include <QString>

// One fader of the virtual transmitter's 24-fader board.
struct Fader
{
    quint8 Index = 0;        // position on the board, 0-23
    quint16 ChannelDMX = 0;  // DMX address it drives
    quint8 Level = 0;
    bool Chase = false;      // takes part in chases
    QString Name;
};
