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
    // device's answer to the same request). While a late answer to an
    // earlier unanswered attempt of the same frame may still come, the
    // drain goes on until the line has been quiet for LateAnswerMs, so that
    // such an answer comes with this reply and not with a later one; while
    // listening (SetListening) it goes on until the line has been quiet for
    // ListenWindowMs. Either drain ends after ListenLimitMs at the latest.
    // `reply` receives whatever was available (possibly short, possibly
    // with stale bytes ahead). False when nothing arrived or the port is
    // gone.
    bool DoWriteAndRead(const QByteArray &frame, QByteArray &reply, int expectedCount);
    // Up to `attempts` exchanges, with 5, 10, 15 ... ms of back-off between them.
    // `accept`, when given, checks each reply that came: one it turns down (a
    // garbled frame) uses up its attempt as a silent one does.
    bool SendRequestAndWaitForReply(const QByteArray &frame, QByteArray &reply, int expectedCount, int attempts,
                                    const std::function<bool(QByteArray &reply)> &accept = {});
    // Whether the last SendRequestAndWaitForReply got nothing back in any
    // attempt (or lost the port); false after one that got a reply, even one
    // that `accept` turned down. An attempt whose reply was turned down may
    // still answer late: a later exchange of the frame knows it
    // (LastReplyMayHoldLateAnswer).
    bool LastRequestUnanswered() const { return lastRequestUnanswered; }
    // One exchange on a quiet line: first WaitForQuietLine(frame); a line
    // that does not fall quiet is not asked at all (false). Inside another
    // exchange it is a plain exchange.
    bool ExchangeOnQuietLine(const QByteArray &frame, QByteArray &reply, int expectedCount);
    // Waits, taking no events, until no late answer to an unanswered attempt
    // is expected any more and the line has been quiet for ListenQuietMs,
    // and throws away what came meanwhile. With `frame`, it also waits until
    // no late answer to an earlier attempt of that frame can land in the
    // exchange that follows (LateAnswerHorizonMs), so that its answers are
    // its own. False when the line does not fall quiet within
    // QuietLineLimitMs (logged). For NoisyLineHoldMs after that, the next
    // wait does not sit out the limit: it fails as soon as a byte comes (and
    // holds the state NoisyLineHoldMs longer, not logged again). True at
    // once inside another exchange.
    bool WaitForQuietLine(const QByteArray &frame = QByteArray());
    // Whether every frame of the last reply collected can only answer its
    // own request, so that two frames of one kind are two answers: no
    // attempt went unanswered since the exchange before it collected its
    // bytes, no late answer to an attempt of the same frame was still
    // expected (the request's own earlier attempts count too), no bytes
    // were waiting when the request went out, and no other exchange ran
    // inside it or around it. False after an exchange that collected
    // nothing.
    bool LastReplyUnmixed() const { return lastReplyUnmixed; }
    // Whether an attempt of the same frame went unanswered shortly enough
    // before the last exchange (LateAnswerHorizonMs) that its late answer
    // may have come with this reply, even where LastReplyUnmixed holds
    // because the link had stopped waiting for it.
    bool LastReplyMayHoldLateAnswer() const { return lastReplyMayHoldLateAnswer; }
    // Whether such a late answer may carry a value from before a change
    // (NoteRequestsChanged) sent after its attempt: then no frame of the
    // last reply can be taken for the answer to this request.
    bool LastReplyMayHoldChangedAnswer() const { return lastReplyMayHoldChangedAnswer; }
    // A write or a restart went out: what the requests `affected` picks ask
    // for may have changed, so a late answer to an attempt of them made
    // before now is no answer to a later attempt.
    void NoteRequestsChanged(const std::function<bool(const QByteArray &request)> &affected);
    // While set, an exchange that is not nested in another listens after
    // its reply for every further device at the unit that answers in its
    // turn: it hears answers for as long as the link would still take one
    // (ListenWindowMs after the last answer heard), and after at most
    // ListenLimitMs.
    void SetListening(bool listen) { listening = listen; }

    // How long the line must stay quiet before a quiet-line exchange asks:
    // the 50 ms a device gets to begin its answer.
    static constexpr int ListenQuietMs = 50;
    // How long a listening exchange goes on hearing after the last answer
    // heard: the 50 ms wait for data and the three 20 ms rounds in which
    // the link still takes an answer.
    static constexpr int ListenWindowMs = 110;
    // The longest a listening drain, or a drain that waits out late
    // answers, lasts: three devices answering 120 ms apart are heard whole.
    static constexpr int ListenLimitMs = 400;
    // How long after an attempt that got nothing its late answer is still
    // expected: until the line has been quiet this long, counted from the
    // attempt and from the last bytes heard since that may hold an answer
    // (the 50 ms wait for data and the three 20 ms rounds a reply may take
    // to come whole). Stray bytes with no frame start do not count.
    static constexpr int LateAnswerMs = 110;
    // How long after an unanswered attempt its answer may still land in a
    // later exchange of the same frame: the link stops expecting it once the
    // line has been quiet for LateAnswerMs; an exchange that starts then
    // still takes bytes for its wait for data and three rounds
    // (ListenWindowMs) and, listening, for ListenWindowMs after the last
    // answer. Counted like LateAnswerMs, from the attempt and from the last
    // bytes heard while it was expected that may hold an answer.
    static constexpr int LateAnswerHorizonMs = LateAnswerMs + ListenWindowMs + ListenWindowMs;
    // The longest a quiet-line exchange waits for the line to fall quiet.
    static constexpr int QuietLineLimitMs = 500;
    // How long after a wait for a quiet line gave up the next one does not
    // wait: long enough to span the reads of a block and provisioning's
    // ticks, 750 ms apart.
    static constexpr int NoisyLineHoldMs = 2000;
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
    struct UnansweredAttempt
    {
        QByteArray frame;
        qint64 sentAtMs = 0; // on `clock`
        // A change was sent after the attempt: its late answer is stale.
        bool changedSince = false;
        // It got a reply that may have been an earlier attempt's late
        // answer, so its own may still come. Such an attempt does not make
        // the next one's reply suspect in turn beyond that.
        bool repliedMaybeLate = false;
    };

    void Log(const char *tag, const QString &text);
    // The exchange of DoWriteAndRead, without its bookkeeping. With
    // `quietMs` above 0 the drain goes on until the line has been quiet
    // that long.
    bool CollectReply(const QByteArray &frame, QByteArray &reply, int expectedCount, int quietMs);
    // Takes what keeps coming after a reply into `reply`.
    void Drain(QByteArray &reply, int quietMs);
    // Takes bytes that have reached the port but not the buffer yet, so
    // that they count as heard and as waiting.
    void TakeArrivedBytes();
    // Notes that the line carries bytes now, and whether they may hold an
    // answer.
    void NoteBytesHeard();
    // The last exchange of `frame` got a reply that was not its answer.
    void NoteReplyTurnedDown(const QByteArray &frame);
    // Forgets unanswered attempts whose late answer is no longer expected
    // (all of them with `all`); they stay among the recent ones.
    void ForgetQuietAttempts(bool all = false);
    // The attempts of `frame` that went unanswered within
    // LateAnswerHorizonMs before `atMs`, still expected or not; drops older
    // ones.
    QVector<UnansweredAttempt> RecentlyUnanswered(const QByteArray &frame, qint64 atMs);
    // When no late answer to an attempt of `frame` can land in an exchange
    // any more (-1: none can).
    qint64 HorizonEnd(const QByteArray &frame);
    // When the last late answer to an unanswered attempt (of `frame`, or of
    // any frame when empty) stops being expected (-1: none is).
    qint64 LateAnswerDue(const QByteArray &frame);
    // Processes events until new bytes arrive or `timeoutMs` have passed.
    bool WaitForData(int timeoutMs);

    QMutex mutex;
    // What LastReplyUnmixed() needs to know of the exchanges so far.
    QElapsedTimer clock;
    // Attempts that got nothing, or a reply that may not have been theirs,
    // and whose late answer may still come.
    QVector<UnansweredAttempt> unanswered;
    // Attempts no longer expected to answer, with `sentAtMs` the moment the
    // line's quiet for them began.
    QVector<UnansweredAttempt> recentlyUnanswered;
    // Until when a wait for a quiet line fails at the first byte heard
    // (on `clock`; -1: it waits).
    qint64 noisyUntil = -1;
    // When the line last carried bytes (on `clock`; -1: never).
    qint64 lastBytesAt = -1;
    // When the line last carried bytes that may hold an answer: with a
    // frame start among the bytes waiting (on `clock`; -1: never).
    qint64 lastAnswerBytesAt = -1;
    bool answerOutstanding = false;
    bool lastReplyUnmixed = false;
    bool lastReplyMayHoldLateAnswer = false;
    bool lastReplyMayHoldChangedAnswer = false;
    bool lastRequestUnanswered = false;
    bool listening = false;
    int exchangeDepth = 0;
    quint64 exchangesStarted = 0;
    qint64 lastExchangeSentAt = 0; // on `clock`
    SystemPortEnumerator systemPorts;
    const IPortEnumerator *portEnumerator = &systemPorts;
    QList<SerialPortRecord> availablePorts;
    QString portName;
    int baudRate = 0;
    bool bounceRequested = false;
    QSerialPort *port;
    Logger *logger;
};
