#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns the signals that end a session on Linux (SIGTERM at logout and
// system shutdown, SIGHUP when the terminal closes, SIGINT for Ctrl+C) into
// a Qt signal on the thread that made the object, so the program can quit
// in order instead of dying on the spot.
//
// The handler only writes the signal number into one end of a socket pair
// (the one thing a signal handler may safely do); a QSocketNotifier on the
// other end hands it to the event loop. A signal that comes before the
// event loop runs waits in the socket. One object at a time; the previous
// dispositions come back when it is destroyed.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // False when the socket pair or a handler could not be set up; the
    // signals then keep their previous dispositions.
    bool IsInstalled() const { return installed; }

signals:
    void Received(int signalNumber);

private:
    void ReadSignals();
    static void Handle(int signalNumber);

    static constexpr int Count = 3;
    static const int Numbers[Count];
    int sockets[2] = {-1, -1};
    QSocketNotifier *notifier = nullptr;
    struct sigaction previous[Count] = {};
    bool installed = false;
};
