#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// A fixed pixel replication plan; a keyframe length or group size of 0
// stands for the maximum of the output's colour type.
struct PlanPreset
{
    QString name;
    quint8 sequence = 0;
    quint16 keyframeLength = 0;
    quint16 groupSize = 0;

    static const QVector<PlanPreset> &Table();
    // Channel sequence names by code (the register value).
    static const QStringList &SequenceNames();
    // The icon resource of each sequence, by code.
    static const QStringList &SequenceIcons();
};
