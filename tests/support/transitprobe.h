#pragma once

#include <chrono>

// Times a byte's way through a pseudo-terminal of its own. On a loaded
// machine the kernel work that carries bytes from one end of a
// pseudo-terminal to the other waits for a CPU like any thread, and a
// request or an answer then reaches the other end late although neither
// end fell behind. The simulated dongle's line is such a pseudo-terminal:
// this one, carrying a byte every few ms beside it, shows when that work
// falls behind.
class TransitProbe
{
public:
    using Clock = std::chrono::steady_clock;

    TransitProbe();
    ~TransitProbe();
    TransitProbe(const TransitProbe &) = delete;
    TransitProbe &operator=(const TransitProbe &) = delete;

    // The end to poll for the byte's arrival (-1: no pseudo-terminal).
    int Fd() const { return slaveFd; }
    // Sends a byte unless one is on its way or the last went out less than
    // EveryMs ago. The ms until the next may go; -1 while one is on its way.
    int Send(Clock::time_point now);
    // Takes what arrived: true when it was the byte on its way, which left
    // at `sentAt`.
    bool Land(Clock::time_point &sentAt);
    // How long the byte on its way has been so (0: none is).
    long long InFlightMs(Clock::time_point now) const;

    static constexpr int EveryMs = 5;

private:
    int masterFd = -1;
    int slaveFd = -1;
    bool inFlight = false;
    Clock::time_point sentAt;
};
