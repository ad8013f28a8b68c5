#pragma once

#include <QVector>
#include <QtGlobal>

// One member of a running chase wave.
struct ChaseMember
{
    quint16 target = 0;      // fader index (0..23) or bar index (0..511)
    quint16 phaseOffset = 0; // degrees the member lags the chase phase
    quint16 lastPhase = 0;   // its phase in the previous step (0..359, 360 at the start)
    bool active = false;     // has completed its first wrap and drives its target
};

// Phase steps in degrees per tick, by fade-rate slider position.
using ChaseRateTable = QVector<quint16>;
// Channels in the chase wave, by channels-in-wave slider position.
using WaveSizeTable = QVector<quint16>;
