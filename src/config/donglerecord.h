#pragma once

#include <QString>

#include "channelmask.h"

// The persisted radio settings of one dongle type.
struct DongleRecord
{
    bool valid = false;          // read from the settings file
    bool useEncryption = true;
    QString comPort;
    QString id;                  // System ID text, "999" for the public ID
    QString powerLevel = QStringLiteral("2");   // index into the type's power texts
    QString startChannel24GHz = QStringLiteral("AutoChan");
    ChannelMask mask900Mhz;
};
