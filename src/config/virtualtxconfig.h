#pragma once

#include <QString>
#include <QVector>

#include "fader.h"

// The virtual transmitter's settings; a ".vtx" file holds all but the folder.
struct VirtualTxConfig
{
    static constexpr int FaderCount = 24;

    QString FileFolderVTX;
    quint16 PacketPeriodDMX = 17039;   // 17039, 24500, 37491: 44, 30, 20 packets/s
    quint8 LevelDisplay = 0;
    quint8 FadeRate = 8;               // chase speed index
    quint8 ChannelRate = 1;            // chase wave-size index
    bool UsingFaders = true;           // fader board, else the address range
    QVector<Fader> faders;             // fader i drives address i + 1
    quint16 LowChanDMX = 0;
    quint16 HighChanDMX = 511;
    quint8 TopRowAutoStep = 1;
    quint8 BottomRowAutoStep = 1;
    bool UsingOverrides = false;
    quint16 Override0ChanDMX = 511;
    quint8 Override0Level = 0;
    quint16 Override1ChanDMX = 512;
    quint8 Override1Level = 0;

    VirtualTxConfig();
};
