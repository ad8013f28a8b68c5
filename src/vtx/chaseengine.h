#pragma once

#include <QVector>

#include "chasemember.h"

// What a chase runs over: the 24 faders of the board or the 512 bars of the
// address range. The window answers for the tab the chase was started on.
class ChaseTargets
{
public:
    virtual ~ChaseTargets() = default;

    virtual int ChaseTargetCount() const = 0;
    // Chase-checked fader, or bar inside the range taken at the start.
    virtual bool IsChaseEnabled(int target) const = 0;
    // Index of the member that drives the target, ChaseEngine::NoOwner when free.
    virtual quint8 ChaseOwner(int target) const = 0;
    virtual void SetChaseOwner(int target, quint8 member) = 0;
    virtual void SetChaseLevel(int target, int level) = 0;
};

// The chase wave's arithmetic: a triangle wave, 0..255..0 per 360 degrees,
// that travels along the chase-enabled targets, the members spread evenly
// over the cycle. Integer arithmetic throughout; the window calls Step once
// per output tick.
class ChaseEngine
{
public:
    static constexpr quint8 NoOwner = 0xFF;

    // The level of an active member at a phase of 0..359.
    static int LevelAtPhase(int phase);

    // Frees every target and claims up to waveSize members on the first free
    // chase-enabled targets; the phase starts at 0.
    void Start(ChaseTargets &targets, int waveSize);
    // One step at the given speed: wraps, moves and lights the members.
    void Step(ChaseTargets &targets, int degreesPerTick);

    const QVector<ChaseMember> &Members() const { return chaseMembers; }
    quint16 Phase() const { return chasePhase; }
    quint16 Leader() const { return chaseLeader; }
    quint16 WaveSize() const { return chaseWaveSize; }

private:
    // Claims for member the first free chase-enabled target at or after
    // start, in circular order.
    bool NextChaseChannel(ChaseTargets &targets, quint8 member, quint16 &target, quint16 start);

    QVector<ChaseMember> chaseMembers;
    quint16 chaseLeader = 0;
    quint16 chasePhase = 0;
    quint16 chaseWaveSize = 0;
};
