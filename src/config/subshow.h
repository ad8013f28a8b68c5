#pragma once

#include <QVector>

#include "channelmask.h"
#include "showdevice.h"

// The part of a show on one System ID.
struct SubShow
{
    ChannelMask mask;            // empty for 2.4 GHz networks
    QVector<ShowDevice> devices; // file order
};
