#include "serialmanager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include "logger.h"
#include "radioframe.h"

namespace {
constexpr int WriteReadPacingMs = 1;
constexpr int FirstDataWaitMs = 50;
constexpr int FrameRoundWaitMs = 20;
constexpr int RoundCount = 3;
constexpr int RetryStepMs = 5;
constexpr int DrainMs = 2;
constexpr int DrainRounds = 4;
constexpr int AtDataWaitMs = 3000;
constexpr int AtRoundWaitMs = 40;

// Processes events other than user input for `ms`, or until `wakeOn` (if
// given) has new data. True when new data ended the wait.
bool ProcessEventsFor(int ms, QIODevice *wakeOn)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool woken = false;
    if (wakeOn) {
        QObject::connect(wakeOn, &QIODevice::readyRead, &loop, [&loop, &woken] {
            woken = true;
            loop.quit();
        });
    }
    deadline.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return woken;
}
} // namespace

SerialManager::SerialManager(QObject *parent, Logger *logger)
    : QObject(parent)
    , port(new QSerialPort(this))
    , logger(logger)
{
    clock.start();
    connect(port, &QSerialPort::errorOccurred, this, &SerialManager::HandleError);
    // Every arrival, whoever takes it, tells how long the line has been quiet.
    connect(port, &QSerialPort::readyRead, this, [this] { NoteBytesHeard(); });
}

SerialManager::~SerialManager()
{
    if (port->isOpen())
        port->close();
}

void SerialManager::Log(const char *tag, const QString &text)
{
    if (logger)
        logger->Log(QLatin1String(tag), text);
}

QList<SerialPortRecord> SerialManager::GetAvailablePorts()
{
    availablePorts = portEnumerator->AvailablePorts();
    return availablePorts;
}

void SerialManager::SetPortEnumerator(const IPortEnumerator *enumerator)
{
    portEnumerator = enumerator ? enumerator : &systemPorts;
}

bool SerialManager::OpenSerialPort(const QString &name, int baud)
{
    Log("Inf", QStringLiteral("SerialManager::OpenSerialPort with name = %1, baud = %2").arg(name).arg(baud));
    portName = name;
    baudRate = baud;
    // Reopening with other settings must not fail on the port still being open.
    if (port->isOpen())
        port->close();
    port->setPortName(name);
    port->setBaudRate(baud, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::TwoStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    answerOutstanding = false;
    unanswered.clear();
    recentlyUnanswered.clear();
    noisyUntil = -1;
    if (!port->open(QIODevice::ReadWrite)) {
        Log("Err", QStringLiteral("OpenSerialPort failed - %1").arg(port->errorString()));
        return false;
    }
    return true;
}

void SerialManager::CloseSerialPort()
{
    if (port->isOpen())
        port->close();
}

bool SerialManager::EnsurePortOpen(bool allowReopen)
{
    if (bounceRequested) {
        bounceRequested = false;
        if (!port->isOpen()) {
            Log("Err", QStringLiteral("SerialManager did not bounce the serial port since it was already closed"));
        } else if (!portName.isEmpty()) {
            if (OpenSerialPort(portName, baudRate)) // closes the port first
                Log("Inf", QStringLiteral("SerialManager successfully bounced the serial port"));
            else
                Log("Err", QStringLiteral("SerialManager bounce could not reopen the serial port"));
        } else {
            Log("Err", QStringLiteral("SerialManager bounce could not reopen the serial port"));
        }
        return port->isOpen();
    }
    if (!port->isOpen() && allowReopen && !portName.isEmpty())
        return OpenSerialPort(portName, baudRate);
    return port->isOpen();
}

void SerialManager::HandleError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError)
        return;
    Log("Err", QStringLiteral("SerialManager::HandleError - %1").arg(port->errorString()));
    bounceRequested = true;
}

bool SerialManager::SendRequestNoReply(const QByteArray &frame, int delayMs)
{
    QMutexLocker locker(&mutex);
    if (!EnsurePortOpen(true))
        return false;
    const qint64 written = port->write(frame);
    // QSerialPort on Unix holds written bytes until the event loop runs or
    // the port is flushed. Send them now, so that the sleep below paces the
    // line after the frame as on a port that writes at once.
    if (EnsurePortOpen(true))
        port->flush();
    if (written != frame.size()) {
        Log("Err", QStringLiteral("SerialManager::SendRequestNoReply - write() failed - wrote %1 bytes instead of %2")
                       .arg(written)
                       .arg(frame.size()));
        return false;
    }
    if (delayMs != 0) {
        // A real sleep: no events, so nothing else can write in between.
        QThread::msleep(static_cast<unsigned long>(delayMs));
        if (EnsurePortOpen(true))
            port->flush();
    }
    return true;
}

bool SerialManager::WaitForData(int timeoutMs)
{
    // Only bytes that arrive now end the wait. Bytes already buffered are
    // stale (a late answer to an earlier request) and stay ahead of the new
    // ones, where the reply check trims them off.
    QElapsedTimer clock;
    clock.start();
    bool arrived = false;
    while (port->isOpen() && !(arrived && port->bytesAvailable() > 0)) {
        const qint64 remaining = timeoutMs - clock.elapsed();
        if (remaining <= 0)
            break;
        // A nested exchange started by a timer in here may take the data
        // that ends the wait, so look again and wait out the rest.
        arrived = ProcessEventsFor(int(remaining), port);
    }
    return port->isOpen() && arrived && port->bytesAvailable() > 0;
}

void SerialManager::NoteBytesHeard()
{
    // An attempt whose quiet ran out before these bytes came is answered or lost.
    ForgetQuietAttempts();
    lastBytesAt = clock.elapsed();
    // Only bytes that may hold an answer keep a late answer expected and a
    // drain listening. A stray byte on a noisy line holds no frame start:
    // were it taken for one, stray bytes a little closer together than the
    // quiet waited for would hold every exchange to its longest drain.
    if (port->peek(port->bytesAvailable()).contains(char(RadioFrame::CommandCode)))
        lastAnswerBytesAt = lastBytesAt;
}

void SerialManager::ForgetQuietAttempts(bool all)
{
    const qint64 now = clock.elapsed();
    for (int i = unanswered.size() - 1; i >= 0; --i) {
        UnansweredAttempt attempt = unanswered.at(i);
        const qint64 quietFrom = qMax(attempt.sentAtMs, lastAnswerBytesAt);
        if (all || quietFrom + LateAnswerMs <= now) {
            attempt.sentAtMs = quietFrom;
            recentlyUnanswered.append(attempt);
            unanswered.remove(i);
        }
    }
}

QVector<SerialManager::UnansweredAttempt> SerialManager::RecentlyUnanswered(const QByteArray &frame, qint64 atMs)
{
    ForgetQuietAttempts();
    QVector<UnansweredAttempt> found;
    for (int i = recentlyUnanswered.size() - 1; i >= 0; --i) {
        const UnansweredAttempt &attempt = recentlyUnanswered.at(i);
        if (attempt.sentAtMs + LateAnswerHorizonMs <= atMs)
            recentlyUnanswered.remove(i);
        else if (attempt.frame == frame)
            found.append(attempt);
    }
    for (const UnansweredAttempt &attempt : qAsConst(unanswered)) {
        if (attempt.frame == frame)
            found.append(attempt);
    }
    return found;
}

qint64 SerialManager::HorizonEnd(const QByteArray &frame)
{
    ForgetQuietAttempts();
    qint64 end = -1;
    for (const UnansweredAttempt &attempt : qAsConst(recentlyUnanswered)) {
        if (attempt.frame == frame)
            end = qMax(end, attempt.sentAtMs + LateAnswerHorizonMs);
    }
    for (const UnansweredAttempt &attempt : qAsConst(unanswered)) {
        if (attempt.frame == frame)
            end = qMax(end, qMax(attempt.sentAtMs, lastAnswerBytesAt) + LateAnswerHorizonMs);
    }
    return end;
}

void SerialManager::NoteReplyTurnedDown(const QByteArray &frame)
{
    // What came was not this attempt's answer, which may still land in a
    // later exchange of the frame: that one's answers are counted knowing
    // it. It is not waited for, as after an attempt that got nothing: on a
    // line with stray bytes every attempt would wait out its drain.
    for (int i = unanswered.size() - 1; i >= 0; --i) {
        if (unanswered.at(i).frame == frame && unanswered.at(i).sentAtMs == lastExchangeSentAt)
            unanswered.remove(i);
    }
    recentlyUnanswered.append({frame, clock.elapsed(), false, false});
}

void SerialManager::NoteRequestsChanged(const std::function<bool(const QByteArray &request)> &affected)
{
    for (UnansweredAttempt &attempt : unanswered)
        attempt.changedSince = attempt.changedSince || affected(attempt.frame);
    for (UnansweredAttempt &attempt : recentlyUnanswered)
        attempt.changedSince = attempt.changedSince || affected(attempt.frame);
}

qint64 SerialManager::LateAnswerDue(const QByteArray &frame)
{
    ForgetQuietAttempts();
    qint64 due = -1;
    for (const UnansweredAttempt &attempt : unanswered) {
        if (frame.isEmpty() || attempt.frame == frame)
            due = qMax(due, qMax(attempt.sentAtMs, lastAnswerBytesAt) + LateAnswerMs);
    }
    return due;
}

void SerialManager::TakeArrivedBytes()
{
    if (!port->isOpen())
        return;
    port->waitForReadyRead(0);
    port->clearError(); // the poll's timeout
}

bool SerialManager::DoWriteAndRead(const QByteArray &frame, QByteArray &reply, int expectedCount)
{
    const bool nested = exchangeDepth > 0;
    const quint64 serial = ++exchangesStarted;
    ++exchangeDepth;
    const qint64 sentAt = clock.elapsed();
    lastExchangeSentAt = sentAt;
    TakeArrivedBytes();
    // A late answer to an earlier attempt of this frame is one of its kind:
    // the drain waits for it, so that it comes with this reply (and makes
    // it mixed) rather than with a later one.
    const bool lateExpected = LateAnswerDue(frame) >= 0;
    const bool waiting = port->isOpen() && port->bytesAvailable() > 0;
    const bool clean = !nested && !answerOutstanding && !lateExpected && !waiting;
    // Even where the link no longer waits for it, a late answer of an
    // earlier attempt may land in this reply.
    const QVector<UnansweredAttempt> earlier = RecentlyUnanswered(frame, sentAt);
    const bool mayHoldLate = !earlier.isEmpty();
    bool mayHoldChanged = false;
    bool afterSilence = false;
    for (const UnansweredAttempt &attempt : earlier) {
        mayHoldChanged = mayHoldChanged || attempt.changedSince;
        afterSilence = afterSilence || !attempt.repliedMaybeLate;
    }
    lastReplyUnmixed = false;
    lastReplyMayHoldLateAnswer = false;
    lastReplyMayHoldChangedAnswer = false;
    int quietMs = lateExpected ? LateAnswerMs : 0;
    if (listening && !nested)
        quietMs = qMax(quietMs, ListenWindowMs);
    const bool collected = CollectReply(frame, reply, expectedCount, quietMs);
    --exchangeDepth;
    if (!collected) {
        answerOutstanding = true;
        unanswered.append({frame, sentAt, false, false});
        return false;
    }
    // Whatever answer was late has come with these bytes or is lost.
    answerOutstanding = false;
    lastReplyUnmixed = clean && exchangesStarted == serial;
    lastReplyMayHoldLateAnswer = mayHoldLate;
    lastReplyMayHoldChangedAnswer = mayHoldChanged;
    // Where these bytes may be an attempt's late answer that got nothing,
    // this attempt's own answer may still be on its way: it is expected as
    // a late one, so that it never passes for a later exchange's answer
    // unheeded. The attempt was answered, all the same.
    if (afterSilence)
        unanswered.append({frame, sentAt, false, true});
    return true;
}

bool SerialManager::CollectReply(const QByteArray &frame, QByteArray &reply, int expectedCount, int quietMs)
{
    if (!SendRequestNoReply(frame, WriteReadPacingMs))
        return false;
    if (!EnsurePortOpen(true))
        return false;
    if (!WaitForData(FirstDataWaitMs)) {
        if (port->isOpen())
            port->clear(QSerialPort::AllDirections);
        return false;
    }
    for (int round = 0; round < RoundCount; ++round) {
        if (!EnsurePortOpen(true))
            return false;
        const qint64 available = port->bytesAvailable();
        if (available >= expectedCount)
            break;
        Log("Wrn", QStringLiteral("SerialManager::DoWriteAndRead recvd %1 bytes; expected %2 - trying again after %3ms delay")
                       .arg(available)
                       .arg(expectedCount)
                       .arg(FrameRoundWaitMs));
        Delay(FrameRoundWaitMs, false);
    }
    if (!EnsurePortOpen(true))
        return false;
    reply = port->readAll();
    Drain(reply, quietMs);
    return true;
}

void SerialManager::Drain(QByteArray &reply, int quietMs)
{
    // Every device on the unit number answers, one after the other: take
    // what has come since, and what keeps coming, with this reply, so that
    // it never passes for the answer to the next request. The waits run no
    // events, so no timer's exchange can cut in.
    if (quietMs <= 0) {
        // Nothing more is waited for when nothing came (a wait after every
        // reply would slow every read).
        for (int round = 0; round < DrainRounds && port->waitForReadyRead(round == 0 ? 0 : DrainMs); ++round)
            reply += port->readAll();
        port->clearError(); // the drain's timeout
        return;
    }
    const qint64 start = clock.elapsed();
    const qint64 limit = start + ListenLimitMs;
    for (;;) {
        const qint64 until = qMin(limit, qMax(lastAnswerBytesAt, start) + quietMs);
        // Past the deadline one last look: bytes that came while this
        // thread was held up still belong to this reply.
        const qint64 waitMs = qMax<qint64>(0, until - clock.elapsed());
        if (!port->waitForReadyRead(int(waitMs)))
            break;
        reply += port->readAll();
        if (clock.elapsed() >= limit)
            break;
    }
    port->clearError();
}

bool SerialManager::ExchangeOnQuietLine(const QByteArray &frame, QByteArray &reply, int expectedCount)
{
    if (!WaitForQuietLine(frame)) {
        lastReplyUnmixed = false;
        lastReplyMayHoldLateAnswer = false;
        lastReplyMayHoldChangedAnswer = false;
        return false;
    }
    return DoWriteAndRead(frame, reply, expectedCount);
}

bool SerialManager::WaitForQuietLine(const QByteArray &frame)
{
    // Inside another exchange the bytes are that exchange's: nothing to wait for.
    if (exchangeDepth > 0 || !EnsurePortOpen(true))
        return true;
    const qint64 start = clock.elapsed();
    // Shortly after a wait gave up, the line is taken for noisy until it
    // shows otherwise: a byte ends the wait at once, so that a run of
    // reads never sits out the limit again and again.
    const bool noisy = start < noisyUntil;
    TakeArrivedBytes();
    bool heard = port->isOpen() && port->bytesAvailable() > 0;
    const qint64 limit = start + QuietLineLimitMs;
    for (;;) {
        // The time first, then a look at what reached the port: a thread
        // held up past the quiet time must not take bytes that came
        // meanwhile, still unread, for a quiet line.
        const qint64 now = clock.elapsed();
        TakeArrivedBytes();
        if (port->isOpen() && port->bytesAvailable() > 0)
            heard = true;
        port->readAll(); // nobody's answer any more
        qint64 quietAt = qMax(LateAnswerDue(QByteArray()), lastBytesAt + ListenQuietMs);
        if (!frame.isEmpty())
            quietAt = qMax(quietAt, HorizonEnd(frame));
        if (now >= quietAt && !(noisy && heard))
            break;
        if (now >= limit || (noisy && heard)) {
            port->clearError();
            if (!noisy) {
                Log("Wrn", QStringLiteral("SerialManager::ExchangeOnQuietLine - the line did not fall quiet within "
                                          "%1ms; nothing was sent")
                               .arg(QuietLineLimitMs));
            }
            noisyUntil = now + NoisyLineHoldMs;
            return false;
        }
        if (port->waitForReadyRead(int(qMin(quietAt, limit) - now)))
            heard = true;
        else if (port->error() != QSerialPort::TimeoutError)
            break; // the port failed: the exchange finds out
    }
    port->readAll();
    port->clearError();
    ForgetQuietAttempts(true);
    answerOutstanding = false;
    noisyUntil = -1;
    return true;
}

bool SerialManager::SendRequestAndWaitForReply(const QByteArray &frame, QByteArray &reply, int expectedCount,
                                               int attempts, const std::function<bool(QByteArray &reply)> &accept)
{
    bool anyCame = false;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const bool came = DoWriteAndRead(frame, reply, expectedCount);
        anyCame = anyCame || came;
        if (came && (!accept || accept(reply))) {
            lastRequestUnanswered = false;
            return true;
        }
        if (came)
            NoteReplyTurnedDown(frame);
        if (attempt < attempts) {
            const int backOff = RetryStepMs * attempt;
            Log("Wrn", came ? QStringLiteral("Reply rejected - trying again after %1ms delay").arg(backOff)
                            : QStringLiteral("DoWriteAndRead failed - trying again after %1ms delay").arg(backOff));
            Delay(backOff, false);
        }
    }
    // A reply that came but was turned down is an answer, if an unclear one.
    lastRequestUnanswered = attempts > 0 && !anyCame;
    return false;
}

bool SerialManager::WriteAndWaitForReply(const QByteArray &request, QByteArray &reply, int expectedCount,
                                         int preWaitMs)
{
    if (preWaitMs != 0)
        Delay(preWaitMs, false); // the guard time of silence before "+++"
    if (!EnsurePortOpen(true))
        return false;
    port->clear(QSerialPort::AllDirections);
    const qint64 written = port->write(request);
    if (written != request.size() || !EnsurePortOpen(true))
        return false;
    port->flush();
    if (!WaitForData(AtDataWaitMs))
        return false;
    for (int round = 0; round < RoundCount; ++round) {
        if (!EnsurePortOpen(true))
            return false;
        if (port->bytesAvailable() == expectedCount)
            break;
        Delay(AtRoundWaitMs, false);
    }
    if (!EnsurePortOpen(true))
        return false;
    reply = port->readAll();
    return true;
}

void SerialManager::Delay(int ms, bool useSleep)
{
    if (ms <= 0)
        return;
    if (useSleep)
        QThread::msleep(static_cast<unsigned long>(ms));
    else
        ProcessEventsFor(ms, nullptr);
}
