#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "subshow.h"

// A show: the devices a rig is expected to hold, by System ID.
struct ShowInfo
{
    QString RadioType;                 // model prefix of the show's dongle type
    QMap<QString, SubShow> subShows;   // by System ID text, in text order

    QStringList SystemIds() const { return subShows.keys(); }
};
