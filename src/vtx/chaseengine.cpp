/*
 * Runs the chase wave over a ChaseTargets. Start frees every target and claims members with phase
 * offsets spread over 360 degrees. Each Step advances the shared phase, moves members whose wave
 * wrapped to the next free target, and sets levels from the triangle wave. Target ownership is
 * kept in the ChaseTargets.
 */
#include "chaseengine.h"

#include <QtGlobal>

int ChaseEngine::LevelAtPhase(int phase)
{
    // For example, phase 90 and phase 270 both give 127, and phase 180 gives the peak of 255.
    return phase > 180 ? (360 - phase) * 255 / 180 : phase * 255 / 180;
}

void ChaseEngine::Start(ChaseTargets &targets, int waveSize)
{
    chasePhase = 0;
    chaseMembers.clear();
    const int count = targets.ChaseTargetCount();
    for (int i = 0; i < count; ++i)
        targets.SetChaseOwner(i, NoOwner);

    // Member indices are owner bytes, and NoOwner marks a free target.
    const int n = qBound(0, waveSize, int(NoOwner));
    chaseWaveSize = quint16(n);
    // Guarded for n = 0. For n = 3 the offsets are 0, 120 and 240, and n = 1 gives 0.
    const int step = n > 0 ? (360 / n) % 360 : 0;
    for (int k = 0; k < n; ++k) {
        quint16 target = 0;
        // With no free target left, the chase has fewer members than waveSize.
        if (!NextChaseChannel(targets, quint8(k), target, 0))
            break;
        ChaseMember member;
        member.target = target;
        member.phaseOffset = quint16(k * step);
        chaseMembers.append(member);
    }
    if (!chaseMembers.isEmpty())
        chaseMembers[0].lastPhase = 360;   // wraps, and so lights, on the first step
    chaseLeader = 0;
}

void ChaseEngine::Step(ChaseTargets &targets, int degreesPerTick)
{
    const int count = chaseMembers.size();
    int best = 0;
    int next = 0;
    for (int i = 0; i < count; ++i) {
        // Starting at the member furthest along its cycle at the last step gives it the first pick
        // of the free targets.
        const int index = (chaseLeader + i) % count;
        ChaseMember &m = chaseMembers[index];
        const int p = (chasePhase - m.phaseOffset + 360) % 360;
        // The phase fell back, so the wave passed 360 (for example, from 350 to 10). An active
        // member moves on, and an inactive one starts.
        if (p <= m.lastPhase) {
            if (m.active) {
                // Free the target first: with nothing else free the search
                // finds it again and the member pulses in place.
                const quint16 old = m.target;
                targets.SetChaseOwner(old, NoOwner);
                NextChaseChannel(targets, quint8(index), m.target, quint16(old + 1));
                if (m.target != old)
                    targets.SetChaseLevel(old, 0);
            } else {
                m.active = true;
            }
        }
        if (m.active)
            targets.SetChaseLevel(m.target, LevelAtPhase(p));
        m.lastPhase = quint16(p);
        if (p > best) {
            best = p;
            next = index;
        }
    }
    chaseLeader = quint16(next);
    chasePhase = quint16((chasePhase + degreesPerTick) % 360);
}

bool ChaseEngine::NextChaseChannel(ChaseTargets &targets, quint8 member, quint16 &target, quint16 start)
{
    const int count = targets.ChaseTargetCount();
    for (int d = 0; d < count; ++d) {
        const int i = (start + d) % count;
        if (targets.IsChaseEnabled(i) && targets.ChaseOwner(i) == NoOwner) {
            targets.SetChaseOwner(i, member);
            target = quint16(i);
            return true;
        }
    }
    return false;
}
