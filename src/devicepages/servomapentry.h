#pragma once

#include <QString>
#include <QVector>

// One entry of a sub-device's servo map: the name shown beside the servo
// controls ("<DEFAULT>" shows none) and the servo record it edits.
struct ServoMapEntry
{
    QString name;
    int record = 0;

    // The name that means "show no name".
    static QString DefaultName();

    bool operator==(const ServoMapEntry &other) const;
    bool operator!=(const ServoMapEntry &other) const { return !(*this == other); }
};

// Up to three entries; empty for a sub-device without servos.
using ServoMap = QVector<ServoMapEntry>;
