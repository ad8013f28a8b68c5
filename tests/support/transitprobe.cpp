/*
 * Opens a raw, non-blocking pseudo-terminal pair of its own and times one zero byte at a time from
 * the master end to the slave end. Send writes a byte at most once every EveryMs. Land drains the
 * slave end and reports when the byte left, and InFlightMs gives its age meanwhile. When openpty
 * fails, both ends stay -1 and Send never writes.
 */
#include "transitprobe.h"

#include <initializer_list>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

TransitProbe::TransitProbe()
{
    if (::openpty(&masterFd, &slaveFd, nullptr, nullptr, nullptr) != 0) {
        masterFd = slaveFd = -1;
        return;
    }
    for (int fd : {masterFd, slaveFd}) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // Raw mode lets the line discipline pass the lone zero byte on at once, instead of holding it
    // back waiting for a line end.
    termios settings;
    ::tcgetattr(slaveFd, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(slaveFd, TCSANOW, &settings);
}

TransitProbe::~TransitProbe()
{
    if (masterFd >= 0)
        ::close(masterFd);
    if (slaveFd >= 0)
        ::close(slaveFd);
}

int TransitProbe::Send(Clock::time_point now)
{
    if (masterFd < 0 || inFlight)
        return -1;
    const Clock::time_point next = sentAt + std::chrono::milliseconds(EveryMs);
    if (now < next)
        return int(std::chrono::ceil<std::chrono::milliseconds>(next - now).count());
    const char byte = 0;
    if (::write(masterFd, &byte, 1) == 1) {
        inFlight = true;
        sentAt = now;
    }
    return -1;
}

bool TransitProbe::Land(Clock::time_point &at)
{
    char buffer[16];
    bool came = false;
    while (::read(slaveFd, buffer, sizeof buffer) > 0)
        came = true;
    if (!came || !inFlight)
        return false;
    inFlight = false;
    at = sentAt;
    return true;
}

long long TransitProbe::InFlightMs(Clock::time_point now) const
{
    if (!inFlight)
        return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - sentAt).count();
}
