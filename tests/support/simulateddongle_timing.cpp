// The simulated dongle's record of its own timing: how late its held
// outputs went out, how far its thread ran past its wake-ups and how slowly
// the kernel carried bytes through a pseudo-terminal meanwhile.

#include "simulateddongle.h"

#include <sys/ioctl.h>

namespace {

// The longest the thread sleeps: a stall longer than this shows as a late
// wake-up even while the dongle waits for the host, once the host has
// asked something meanwhile.
constexpr int WatchMs = 10;

// How long after a slow transit bytes that come are taken to have been
// carried as slowly: the host's request, on its way beside the probe's
// byte, may land just after it.
constexpr int AfterTransitMs = 50;

// The part of a transit that is the dongle's thread waking up to take the
// probe's byte, which a loaded machine stretches to 10-20 ms as it does
// every wake-up of the thread: not counted, so that only the kernel's own
// hold-ups, which reach 60-270 ms under a parallel build, are.
constexpr int WakeAllowanceMs = 20;

qint64 BeyondWake(qint64 transitMs)
{
    return std::max<qint64>(0, transitMs - WakeAllowanceMs);
}

qint64 SinceMs(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(at - from).count();
}

} // namespace

void SimulatedDongle::WriteHeld(const PendingOutput &output, Clock::time_point now)
{
    Write(output.bytes);
    outputs.append({SinceMs(start, output.due), SinceMs(start, now), output.bytes.size()});
    longestLagMs = std::max(longestLagMs, SinceMs(output.due, now));
}

int SimulatedDongle::WatchedTimeout(int timeoutMs, Clock::time_point now)
{
    const int watched = timeoutMs < 0 ? WatchMs : std::min(timeoutMs, WatchMs);
    wakeDue = now + std::chrono::milliseconds(watched);
    return watched;
}

qint64 SimulatedDongle::WakeLagMs(Clock::time_point now) const
{
    if (now <= wakeDue)
        return 0;
    // A stall while nothing was asked and nothing was due held nothing up.
    const bool due = !pending.empty() && pending.front().due <= now;
    return Asked() || due ? SinceMs(wakeDue, now) : 0;
}

void SimulatedDongle::NoteWake(Clock::time_point now)
{
    longestLagMs = std::max(longestLagMs, WakeLagMs(now));
}

bool SimulatedDongle::Asked() const
{
    int unread = 0;
    return masterFd >= 0 && ::ioctl(masterFd, FIONREAD, &unread) == 0 && unread > 0;
}

void SimulatedDongle::NoteTraffic(Clock::time_point now)
{
    if (SinceMs(quietTransitAt, now) <= AfterTransitMs)
        longestLagMs = std::max(longestLagMs, quietTransitMs);
    quietTransitMs = 0;
    longestLagMs = std::max(longestLagMs, BeyondWake(probe.InFlightMs(now)));
}

void SimulatedDongle::NoteTransit(Clock::time_point sentAt, Clock::time_point now)
{
    // Bytes the line carried while the byte was on its way were noted with
    // its age then (NoteTraffic); the rest of its way held up only what
    // comes just after it.
    const qint64 ms = BeyondWake(SinceMs(sentAt, now));
    if (ms >= quietTransitMs || SinceMs(quietTransitAt, now) > AfterTransitMs) {
        quietTransitMs = ms;
        quietTransitAt = now;
    }
}

QVector<SimulatedDongle::Output> SimulatedDongle::Outputs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return outputs;
}

int SimulatedDongle::LongestLagMs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // What the thread would note at its next wake-up, said now: a case may
    // end while the dongle is still behind.
    const Clock::time_point now = Clock::now();
    qint64 lag = std::max(longestLagMs, WakeLagMs(now));
    if (Asked())
        lag = std::max(lag, BeyondWake(probe.InFlightMs(now)));
    return int(lag);
}

void SimulatedDongle::ClearTiming()
{
    std::lock_guard<std::mutex> lock(mutex);
    outputs.clear();
    longestLagMs = 0;
    quietTransitMs = 0;
}

void SimulatedDongle::Stall(int ms)
{
    // The thread takes the lock at each wake-up.
    std::lock_guard<std::mutex> lock(mutex);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // What the thread notes once it has the lock again, said at once.
    NoteWake(Clock::now());
}
