#pragma once

#include <QVector>

// One member of a chase wave.
struct ChaseMember
{
    quint16 target = 0;        // fader 0..23 or bar 0..511
    quint16 phaseOffset = 0;   // degrees it lags the chase phase
    quint16 lastPhase = 0;     // its phase in the previous step (360 for member 0 at the start)
    bool active = false;       // has wrapped once and drives its target
};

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
    static constexpr int RateCount = 16;
    static constexpr int WaveSizeCount = 10;

    // Degrees per tick for the fade-rate slider (0..15, every step divides 360).
    static int RateStep(int index);
    // Members of the wave for the channels-in-wave slider (0..9).
    static int FaderWaveSize(int index);
    static int RangeWaveSize(int index);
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
