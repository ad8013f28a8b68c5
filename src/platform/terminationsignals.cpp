#include "terminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The end the handler writes to; -1 while no object is installed.
volatile sig_atomic_t writeEnd = -1;

void CloseOnExec(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

} // namespace

const int TerminationSignals::Numbers[TerminationSignals::Count] = {SIGTERM, SIGHUP, SIGINT};

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (writeEnd != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        return;
    for (int fd : sockets)
        CloseOnExec(fd);
    // A handler must never block: a full socket drops the byte, and the
    // signals already waiting there quit the program all the same.
    ::fcntl(sockets[0], F_SETFL, ::fcntl(sockets[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(sockets[1], F_SETFL, ::fcntl(sockets[1], F_GETFL) | O_NONBLOCK);

    notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignals);
    writeEnd = sockets[0];

    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::Handle;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls (a serial read, a poll) carry on.
    action.sa_flags = SA_RESTART;
    installed = true;
    for (int i = 0; i < Count; ++i) {
        if (::sigaction(Numbers[i], &action, &previous[i]) != 0)
            installed = false;
    }
}

TerminationSignals::~TerminationSignals()
{
    if (sockets[0] == -1)
        return;
    for (int i = 0; i < Count; ++i)
        ::sigaction(Numbers[i], &previous[i], nullptr);
    writeEnd = -1;
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
}

void TerminationSignals::Handle(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    const int fd = writeEnd;
    if (fd != -1) {
        const ssize_t written = ::write(fd, &number, 1);
        (void)written;
    }
    errno = savedErrno;
}

void TerminationSignals::ReadSignals()
{
    unsigned char numbers[16];
    for (;;) {
        const ssize_t count = ::read(sockets[1], numbers, sizeof numbers);
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count; ++i)
            emit Received(numbers[i]);
    }
}
