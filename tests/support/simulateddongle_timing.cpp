// The simulated dongle's record of its own timing: how late its held
// outputs went out and how far its thread ran past its wake-ups.

#include "simulateddongle.h"

#include <sys/ioctl.h>

namespace {

// The longest the thread sleeps: a stall longer than this shows as a late
// wake-up even while the dongle waits for the host, once the host has
// asked something meanwhile.
constexpr int WatchMs = 10;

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

void SimulatedDongle::NoteWake(Clock::time_point now)
{
    if (now <= wakeDue)
        return;
    // A stall while nothing was asked and nothing was due held nothing up.
    int unread = 0;
    const bool asked = masterFd >= 0 && ::ioctl(masterFd, FIONREAD, &unread) == 0 && unread > 0;
    const bool due = !pending.empty() && pending.front().due <= now;
    if (asked || due)
        longestLagMs = std::max(longestLagMs, SinceMs(wakeDue, now));
}

QVector<SimulatedDongle::Output> SimulatedDongle::Outputs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return outputs;
}

int SimulatedDongle::LongestLagMs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(longestLagMs);
}

void SimulatedDongle::ClearTiming()
{
    std::lock_guard<std::mutex> lock(mutex);
    outputs.clear();
    longestLagMs = 0;
}

void SimulatedDongle::Stall(int ms)
{
    // The thread takes the lock at each wake-up.
    std::lock_guard<std::mutex> lock(mutex);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // What the thread notes once it has the lock again, said at once.
    NoteWake(Clock::now());
}
