#pragma once

#include <QString>
#include <QVector>

// What a pixel chip's colour type allows: channels per pixel and the
// largest keyframe length and group size of a replication plan.
struct ColourTypeEntry
{
    QString name;
    int channels = 0;
    int maxKeyframeLength = 0;
    int maxGroupSize = 0;

    static const QVector<ColourTypeEntry> &Table();
    // The entry of that name; "Disabled" for a name the table lacks.
    static const ColourTypeEntry &Find(const QString &name);
};
