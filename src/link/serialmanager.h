#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QVector>

#include <functional>

#include "portenumerator.h"

class Logger;

// Owns the serial port to the radio dongle: opens it with the link's line
// settings (8 data bits, no parity, two stop bits, no flow control), writes
// frames under one mutex, collects replies within short bounded waits that
// keep processing events (user input excluded), retries, exchanges AT-mode
// text, and reopens ("bounces") the port after the driver reports a resource
// error. It knows nothing of frame contents.
//
// All calls come from the GUI thread. The mutex is held only while a frame is
// written and during the sleep after it; the waits for a reply run with it
// free, so a timer that fires during a wait may run an exchange of its own
// inside the outer one (timers try-lock Mutex() with zero wait and skip their
// tick only when that fails).
class SerialManager : public QObject
{
    Q_OBJECT

public:
    SerialManager(QObject *parent, Logger *logger);
    ~SerialManager() override;

    // Enumerates the serial ports, keeps the list and returns it.
    QList<SerialPortRecord> GetAvailablePorts();
    // Where the ports come from: the system's unless set (tests offer a
    // simulated dongle instead). Not owned; null restores the system's.
    void SetPortEnumerator(const IPortEnumerator *enumerator);

    // Opens `name` (a system name or a full device path) at `baud`. The name
    // and baud rate are kept, also after closing, for reopening.
    bool OpenSerialPort(const QString &name, int baud);
    void CloseSerialPort();
    bool IsOpen() const { return port->isOpen(); }
    QString PortName() const { return portName; }
    int BaudRate() const { return baudRate; }

    // Bounces the port once after a resource error; otherwise reopens a
    // closed port when allowed and a name is stored. Whether it is open now.
    bool EnsurePortOpen(bool allowReopen);

    // Writes a frame under the mutex. With `delayMs` 0 the frame is flushed at
    // once; otherwise the thread sleeps `delayMs` (no events processed) and
    // then flushes.
    bool SendRequestNoReply(const QByteArray &frame, int delayMs);
    // One exchange: write (1 ms pacing), wait up to 50 ms for data, then up to
    // three 20 ms waits for `expectedCount` bytes, then a drain that takes
    // what has come since and what keeps coming in 2 ms steps (another
    // device's answer to the same request). The drain goes on while a late
    // answer to an earlier unanswered attempt of the same frame may still
    // come (LateAnswerMs after that attempt went out), so that such an
    // answer comes with this reply and not with a later one; while
    // listening (SetListening) it goes on until the line has been quiet for
    // ListenQuietMs. `reply` receives whatever was available (possibly
    // short, possibly with stale bytes ahead). False when nothing arrived or
    // the port is gone.
    bool DoWriteAndRead(const QByteArray &frame, QByteArray &reply, int expectedCount);
    // Up to `attempts` exchanges, with 5, 10, 15 ... ms of back-off between them.
    // `accept`, when given, checks each reply that came: one it turns down (a
    // garbled frame) uses up its attempt as a silent one does.
    bool SendRequestAndWaitForReply(const QByteArray &frame, QByteArray &reply, int expectedCount, int attempts,
                                    const std::function<bool(QByteArray &reply)> &accept = {});
    // Whether the last SendRequestAndWaitForReply got nothing back in any
    // attempt (or lost the port); false after one that got a reply, even one
    // that `accept` turned down.
    bool LastRequestUnanswered() const { return lastRequestUnanswered; }
    // One exchange on a quiet line: first, taking no events, waits until no
    // late answer to an unanswered attempt can come any more and the line
    // has been quiet for ListenQuietMs when it was not, and throws away what
    // came meanwhile. Inside another exchange it is a plain exchange.
    bool ExchangeOnQuietLine(const QByteArray &frame, QByteArray &reply, int expectedCount);
    // Whether every frame of the last reply collected can only answer its
    // own request, so that two frames of one kind are two answers: no
    // attempt went unanswered since the exchange before it collected its
    // bytes, no attempt of the same frame went unanswered within
    // LateAnswerMs (the request's own earlier attempts count too), no bytes
    // were waiting when the request went out, and no other exchange ran
    // inside it or around it. False after an exchange that collected
    // nothing.
    bool LastReplyUnmixed() const { return lastReplyUnmixed; }
    // Whether the last reply collected may hold a late answer to an earlier
    // attempt of the same frame: one such attempt went unanswered within
    // LateAnswerMs, or bytes were waiting when the request went out.
    bool LastReplyMayHoldLateAnswer() const { return lastReplyMayHoldLateAnswer; }
    // While set, an exchange that is not nested in another listens after
    // its reply for the whole window in which a further device at the unit
    // may answer: devices that share a number answer in turns, each within
    // the 50 ms a first answer gets, so the listening ends once the line
    // has been quiet that long (and after at most ListenLimitMs).
    void SetListening(bool listen) { listening = listen; }

    // How long after an answer the line must stay quiet before no further
    // device is expected to answer: the 50 ms a device gets to begin its answer.
    static constexpr int ListenQuietMs = 50;
    // The longest a listening drain lasts.
    static constexpr int ListenLimitMs = 250;
    // How long after an attempt that got nothing its answer may still
    // arrive: the 50 ms wait for data and the three 20 ms rounds a reply
    // may take to come whole.
    static constexpr int LateAnswerMs = 110;
    // The AT-mode exchange (not under the mutex): `preWaitMs` of silence, then
    // the request, then up to 3000 ms for data and up to three 40 ms waits for
    // exactly `expectedCount` bytes.
    bool WriteAndWaitForReply(const QByteArray &request, QByteArray &reply, int expectedCount, int preWaitMs);

    // With `useSleep` the thread sleeps; otherwise events other than user
    // input are processed until `ms` have passed.
    static void Delay(int ms, bool useSleep);

    // The serial mutex. Timers try-lock it with zero wait and unlock at once.
    QMutex &Mutex() { return mutex; }

public slots:
    void HandleError(QSerialPort::SerialPortError error);

private:
    void Log(const char *tag, const QString &text);
    // The exchange of DoWriteAndRead, without its bookkeeping. The drain
    // goes on until `lateUntilMs` (on `clock`) and, when `listen`, until
    // the line has been quiet for ListenQuietMs.
    bool CollectReply(const QByteArray &frame, QByteArray &reply, int expectedCount, bool listen,
                      qint64 lateUntilMs);
    // Takes what keeps coming after a reply into `reply`.
    void Drain(QByteArray &reply, bool listen, qint64 lateUntilMs);
    // Forgets unanswered attempts whose late answer can no longer come, and
    // returns when the last late answer to an attempt of `frame` may still
    // come (-1: none may).
    qint64 LateAnswerDue(const QByteArray &frame);
    // Processes events until new bytes arrive or `timeoutMs` have passed.
    bool WaitForData(int timeoutMs);

    QMutex mutex;
    // What LastReplyUnmixed() needs to know of the exchanges so far.
    struct UnansweredAttempt
    {
        QByteArray frame;
        qint64 sentAtMs = 0; // on `clock`
    };
    QElapsedTimer clock;
    // Attempts that got nothing and whose late answer may still come.
    QVector<UnansweredAttempt> unanswered;
    bool answerOutstanding = false;
    bool lastReplyUnmixed = false;
    bool lastReplyMayHoldLateAnswer = false;
    bool lastRequestUnanswered = false;
    bool listening = false;
    int exchangeDepth = 0;
    quint64 exchangesStarted = 0;
    SystemPortEnumerator systemPorts;
    const IPortEnumerator *portEnumerator = &systemPorts;
    QList<SerialPortRecord> availablePorts;
    QString portName;
    int baudRate = 0;
    bool bounceRequested = false;
    QSerialPort *port;
    Logger *logger;
};
