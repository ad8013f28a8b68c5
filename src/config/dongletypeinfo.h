#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "channelmask.h"

// Built-in capabilities of one dongle type; never persisted or changed.
struct DongleTypeInfo
{
    ChannelMask publicMask;
    QVector<ChannelMask> idMasks;    // ID0, ID1, ID2
    QVector<ChannelMask> auxMasks;   // four further presets
    QStringList powerLevels;         // lowest power first
    int aesCapable = 0;              // 1: takes the AES-256 network key
    QString modelPrefix;             // a show's radio type must equal it

    // The preset masks of the 64-channel and the 101-channel networks.
    void SetupMasks8();
    void SetupMasks13();
};
