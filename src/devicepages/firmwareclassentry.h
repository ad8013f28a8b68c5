#pragma once

#include <QStringList>
#include <QVector>

#include "personality.h"

// What one dimmer firmware class offers: its curves (code = position) and
// the personalities of the two-, four- and six-channel models.
struct FirmwareClassEntry
{
    QStringList curveNames;
    QVector<Personality> twoChannelPersonalities;
    QVector<Personality> fourChannelPersonalities;
    QVector<Personality> sixChannelPersonalities;

    // The list of a model: six-channel, else four-channel, else two-channel.
    const QVector<Personality> &Personalities(bool sixChannel, bool fourChannel) const;

    bool operator==(const FirmwareClassEntry &other) const;
    bool operator!=(const FirmwareClassEntry &other) const { return !(*this == other); }
};
