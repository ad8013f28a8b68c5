/*
 * Simulates a radio dongle on a pseudo-terminal. A worker thread reads what the host writes,
 * parses it into radio frames or AT command lines, answers from a set of simulated devices, and
 * writes the replies back; injected fault rules can delay, damage, cut or withhold those replies.
 * Every piece of state is shared between that thread and the test thread under one mutex. The
 * thread sleeps in poll on the line, on an eventfd that setters signal through Wake, and on a
 * probe. The poll timeout comes from the earliest pending reply, noise byte, AT-mode expiry or
 * paced-read slot. Most test-facing calls go through Heard, which first waits until every byte the
 * host has written has been read and handled, so a test sees the effects of what its code just
 * sent.
 */
#include "simulateddongle.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "radioframe.h"

namespace {

// AT mode ends this many milliseconds after the last "+++" or AT line unless CN or FR ends it
// sooner. Any pending baud rate takes effect when it ends.
constexpr int AtModeTimeoutMs = 10000;
// The longest a call waits for the dongle to hear what the host has sent.
constexpr int HeardWaitMs = 5000;
// A paced line that stood idle carries no more than this many milliseconds'
// worth of bytes at once.
constexpr int PacedBurstMs = 2;
// What a noisy line carries: not 0xAA, so it never starts a frame.
constexpr char StrayByte = 0x55;

bool IsDmxBlock(quint8 type)
{
    // The low three bits are masked off, so several type values count as DMX blocks as long as
    // their upper five bits match DmxBlock.
    return (type & 0xF8) == quint8(PacketType::DmxBlock);
}

// Length of a host frame by its packet type; 0 for a type the host never sends.
int HostFrameLength(quint8 type)
{
    // These are whole frame lengths: the start byte, type, unit, payload and checksum bytes.
    // ParseFrames waits until this many bytes have arrived.
    switch (type) {
    case quint8(PacketType::DeviceRequest): return 6;
    case quint8(PacketType::OctetAccess): return 7;
    case quint8(PacketType::Idle): return 5;
    case quint8(PacketType::DmxStreamControl): return 9;
    default: return IsDmxBlock(type) ? 68 : 0;
    }
}

bool HasValidChecksum(const QByteArray &frame)
{
    // A DMX block carries a 16-bit checksum, high byte first, in its last two bytes. It is
    // computed over every byte before them.
    if (IsDmxBlock(quint8(frame[1]))) {
        const quint16 checksum = RadioFrame::Checksum16(frame, frame.size() - 2);
        return quint8(frame[frame.size() - 2]) == (checksum >> 8)
            && quint8(frame[frame.size() - 1]) == (checksum & 0xFF);
    }
    return quint8(frame[frame.size() - 1]) == RadioFrame::ComputeChecksum(frame);
}

// 0xAA, the reply type, the unit, the payload and its 8-bit checksum.
QByteArray ReplyFrame(PacketType type, quint8 unit, const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(RadioFrame::CommandCode));
    frame.append(char(type));
    frame.append(char(unit));
    frame.append(payload);
    // The 8-bit checksum covers every byte before it, including the start byte.
    frame.append(char(RadioFrame::Checksum8(frame, frame.size())));
    return frame;
}

void SetChecksum(QByteArray &frame)
{
    // Used after a fault has altered one field, so that only that field is wrong and the checksum
    // still matches.
    frame[frame.size() - 1] = char(RadioFrame::ComputeChecksum(frame));
}

int BaudOf(speed_t speed)
{
    // Only the speeds listed here are recognised. Any other speed gives 0, which never equals a
    // configured baud rate.
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

// The XBee "ATBD" parameter.
int BaudOfBdParameter(const QByteArray &parameter)
{
    static const int rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    bool ok = false;
    // The parameter is read as hex. For example, "7" gives index 7 and therefore 115200, while "8"
    // or "Z" gives 0.
    const int index = parameter.toInt(&ok, 16);
    return ok && index >= 0 && index < 8 ? rates[index] : 0;
}

bool IsKnownAtCommand(const QByteArray &code)
{
    static const QList<QByteArray> known = {
        "DD", "ID", "CH", "PL", "KY", "WR", "CN", "RE", "BD", "MM", "RO", "RP", "DL", "MY", "CE",
        "A1", "A2", "NI", "SC", "C8", "CA", "HP", "MT", "RR", "TO", "CM", "EE", "BR", "FR", "AC", "!C"};
    // A code outside this list gets "ERROR" from HandleAtLine, unless the test has set a reply for
    // that exact line.
    return known.contains(code);
}

} // namespace

// The last byte and the last AT command both start out at construction time. The first chunk
// therefore counts as guarded only if it arrives at least the guard time after the dongle was
// created.
SimulatedDongle::SimulatedDongle(int baudRate)
    : linkPath(folder.path() + QStringLiteral("/ttySimDongle"))
    , start(Clock::now())
    , lastByteAt(start)
    , lastAtCommandAt(start)
    , baudRate(baudRate)
{
    // The eventfd must exist before the thread starts, because Run polls it from its first pass.
    wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    OpenPty();
    thread = std::thread([this] { Run(); });
}

// Stopping is set under the lock and the thread is woken out of poll. It is joined before the
// descriptors are closed, so the thread never uses a closed one.
SimulatedDongle::~SimulatedDongle()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    Wake();
    thread.join();
    ClosePty();
    ::close(wakeFd);
}

QString SimulatedDongle::PortName() const
{
    return linkPath;
}

// --- the pseudo-terminal and the thread ---------------------------------

void SimulatedDongle::OpenPty()
{
    // The pseudo-terminal's name is written into this buffer by openpty. On failure both
    // descriptors stay at -1, and the thread then watches only its eventfd and probe.
    char name[256] = {};
    if (::openpty(&masterFd, &slaveFd, name, nullptr, nullptr) != 0) {
        qWarning("SimulatedDongle: openpty failed");
        masterFd = slaveFd = -1;
        return;
    }
    ::fcntl(masterFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(slaveFd, F_SETFD, FD_CLOEXEC);
    // A full buffer drops bytes instead of blocking the dongle's thread.
    ::fcntl(masterFd, F_SETFL, ::fcntl(masterFd, F_GETFL) | O_NONBLOCK);
    // Raw mode at 115200 baud is the starting line setting. HandleInput compares whatever the host
    // later sets on the line against baudRate.
    termios settings;
    ::tcgetattr(slaveFd, &settings);
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B115200);
    ::tcsetattr(slaveFd, TCSANOW, &settings);
    // QFile::link does not replace an existing file, so the old link is removed first. This lets
    // the same stable name point at each new pseudo-terminal after Replug.
    QFile::remove(linkPath);
    if (!QFile::link(QString::fromLocal8Bit(name), linkPath))
        qWarning("SimulatedDongle: could not link the port");
}

void SimulatedDongle::ClosePty()
{
    if (masterFd >= 0)
        ::close(masterFd);
    if (slaveFd >= 0)
        ::close(slaveFd);
    masterFd = slaveFd = -1;
    // Point the name at nothing: the pseudo-terminal's number may soon be
    // reused by another process.
    QFile::remove(linkPath);
    // The parser and AT state are reset as well, together with the queued and withheld replies. A
    // replugged dongle thus starts with no half-read frame and no late answers.
    QFile::link(folder.path() + QStringLiteral("/unplugged"), linkPath);
    frameBuffer.clear();
    pending.clear();
    withheld.clear();
    atMode = false;
    plusRun = 0;
}

void SimulatedDongle::Wake() const
{
    // Each write adds to the eventfd counter and makes poll return. Run drains the counter
    // completely, so many Wake calls cost a single pass.
    const quint64 one = 1;
    if (::write(wakeFd, &one, sizeof one) < 0) {
        // The counter is full; the thread is awake anyway.
    }
}

// Each pass first works out, under the lock, what is due and how long it may sleep. It then polls
// outside the lock and handles what arrived. The lock is never held across poll or across the read
// of the line.
void SimulatedDongle::Run()
{
    char buffer[4096];
    for (;;) {
        int fd = -1;
        int timeoutMs = -1;
        int readLimit = int(sizeof buffer);
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return;
            // Unplug asks for the close here, so the descriptors are closed only on this thread
            // and never while a read is using them.
            if (unplugRequested) {
                ClosePty();
                unplugRequested = false;
                changed.notify_all();
            }
            const Clock::time_point now = Clock::now();
            NoteWake(now);
            // Every pending output whose time has come is written, earliest first, because pending
            // is kept sorted by due time.
            while (!pending.empty() && pending.front().due <= now) {
                WriteHeld(pending.front(), now);
                pending.pop_front();
            }
            auto until = [now](Clock::time_point at) {
                // The delay is rounded up to whole milliseconds, so poll does not wake just before
                // the due time and spin.
                return int(std::chrono::ceil<std::chrono::milliseconds>(at - now).count());
            };
            if (!pending.empty())
                timeoutMs = until(pending.front().due);
            if (strayEveryMs > 0) {
                // Written between whole frames: each frame goes out in one write.
                if (nextStrayAt <= now) {
                    // A stall leaves the line quiet for longer than the noise
                    // stands for: it is lateness like a held answer's.
                    longestLagMs = std::max<qint64>(
                        longestLagMs, std::chrono::duration_cast<std::chrono::milliseconds>(now - nextStrayAt).count());
                    Write(QByteArray(1, StrayByte));
                    nextStrayAt = now + std::chrono::milliseconds(strayEveryMs);
                }
                // The next stray byte may already be overdue after a long pass. The wait is then 0
                // and the loop comes round again at once.
                const int wait = std::max(0, until(nextStrayAt));
                timeoutMs = timeoutMs < 0 ? wait : std::min(timeoutMs, wait);
            }
            if (atMode) {
                const Clock::time_point ends = lastAtCommandAt + std::chrono::milliseconds(AtModeTimeoutMs);
                if (ends <= now) {
                    atMode = false;
                    // When AT mode times out, a baud rate accepted by ATBD takes effect now, as it
                    // would through CN or FR.
                    if (pendingBaudRate)
                        baudRate = std::exchange(pendingBaudRate, 0);
                } else {
                    timeoutMs = timeoutMs < 0 ? until(ends) : std::min(timeoutMs, until(ends));
                }
            }
            fd = masterFd;
            if (pacedRate > 0) {
                // The byte time is in nanoseconds. At 9600 bytes per second it is 104166 ns, so a
                // line idle for the 2 ms cap lets 19 bytes be read at once.
                const std::chrono::nanoseconds byteTime(1000000000LL / pacedRate);
                const Clock::time_point idleFrom = now - std::chrono::milliseconds(PacedBurstMs);
                if (lineFreeAt < idleFrom)
                    lineFreeAt = idleFrom;
                // This is how many bytes the line could have carried since it was last free,
                // capped at the buffer size. At 0, the line is left out of the poll until one byte
                // time has passed.
                readLimit = int(std::min<qint64>(qint64(sizeof buffer), (now - lineFreeAt) / byteTime));
                if (readLimit < 1) {
                    const int wait = std::max(1, until(lineFreeAt + byteTime));
                    timeoutMs = timeoutMs < 0 ? wait : std::min(timeoutMs, wait);
                }
            }
            // A non-negative result from the probe joins the other waits, and the shortest wait
            // wins.
            const int probeWait = probe.Send(now);
            if (probeWait >= 0)
                timeoutMs = timeoutMs < 0 ? probeWait : std::min(timeoutMs, probeWait);
            timeoutMs = WatchedTimeout(timeoutMs, now);
        }

        // A paced line that has carried its share waits for its time.
        pollfd fds[3] = {{wakeFd, POLLIN, 0}, {probe.Fd(), POLLIN, 0}, {fd, POLLIN, 0}};
        ::poll(fds, fd >= 0 && readLimit > 0 ? 3 : 2, timeoutMs);
        if (fds[0].revents & POLLIN) {
            quint64 count;
            // The eventfd is non-blocking, so this loop reads until the counter is empty and then
            // stops.
            while (::read(wakeFd, &count, sizeof count) > 0) {
            }
        }
        if (fds[1].revents & POLLIN) {
            std::lock_guard<std::mutex> lock(mutex);
            Clock::time_point sentAt;
            if (probe.Land(sentAt))
                NoteTransit(sentAt, Clock::now());
        }
        // An unplugged or paced-out line was not polled, so its revents must not be read.
        if (fd < 0 || readLimit < 1)
            continue;
        if (fds[2].revents & POLLIN) {
            {
                // Bytes out of the line but not handled yet: the test's
                // calls wait for them (Heard).
                std::lock_guard<std::mutex> lock(mutex);
                reading = true;
            }
            // The read happens outside the lock so that test calls are not blocked on it. The
            // reading flag keeps AllRead waiting until the bytes have been handled.
            const ssize_t n = ::read(fd, buffer, size_t(readLimit));
            std::lock_guard<std::mutex> lock(mutex);
            reading = false;
            // The bytes are used only if the port was not replaced while the lock was released;
            // Replug can open a new pseudo-terminal during the read. Bytes from the old line are
            // discarded.
            if (n > 0 && masterFd == fd) {
                bytesReceived += n;
                if (pacedRate > 0)
                    lineFreeAt += std::chrono::nanoseconds(1000000000LL / pacedRate) * n;
                NoteTraffic(Clock::now());
                HandleInput(QByteArray(buffer, int(n)), Clock::now());
            }
            changed.notify_all();
            // After a successful read the loop starts over at once, so that replies and timeouts
            // are recomputed before the thread sleeps again.
            if (n > 0)
                continue;
        }
        if (fds[2].revents & (POLLHUP | POLLERR | POLLNVAL))
            std::this_thread::sleep_for(std::chrono::milliseconds(2)); // don't spin on a dead line
    }
}

void SimulatedDongle::Write(const QByteArray &bytes)
{
    // Writing is silently skipped while unplugged, and an empty byte array is not recorded as
    // traffic.
    if (masterFd < 0 || bytes.isEmpty())
        return;
    NoteTraffic(Clock::now());
    if (::write(masterFd, bytes.constData(), size_t(bytes.size())) < 0) {
        // Dropped, as a real dongle's full buffer would.
    }
}

int SimulatedDongle::HostBaudRate() const
{
    termios settings;
    if (masterFd < 0 || ::tcgetattr(masterFd, &settings) != 0)
        return 0;
    return BaudOf(::cfgetispeed(&settings));
}

// --- bytes from the host --------------------------------------------------

void SimulatedDongle::HandleInput(const QByteArray &chunk, Clock::time_point at)
{
    // The guard is measured from the previous chunk, which may be one that is ignored below.
    // lastByteAt moves on even for noise at the wrong speed.
    const bool guarded = at - lastByteAt >= std::chrono::milliseconds(guardTimeMs);
    lastByteAt = at;
    // If the host has set a different line speed than the dongle's, the whole chunk is dropped,
    // frames and "+++" alike.
    if (HostBaudRate() != baudRate)
        return; // noise at the wrong line speed

    for (int i = 0; i < chunk.size(); ++i) {
        const char byte = chunk[i];
        // AT lines end at '\r'. A line without one carries over into the next chunk because atLine
        // is a member.
        if (atMode) {
            if (byte == '\r') {
                HandleAtLine(atLine);
                atLine.clear();
            } else {
                atLine.append(byte);
            }
            continue;
        }
        // A run must begin with the chunk's first byte after a guard gap. Once begun, it may go on
        // across later chunks. For example, after a long pause "+++" enters AT mode, while "x+++"
        // feeds all four bytes to the frame parser.
        if (byte == '+' && answersAtMode && (plusRun > 0 || (i == 0 && guarded))) {
            if (++plusRun == 3) {
                plusRun = 0;
                atMode = true;
                atLine.clear();
                lastAtCommandAt = at;
                frameBuffer.clear();
                atCommands.append(QStringLiteral("+++"));
                // The reply to "+++" can be replaced through SetAtReply; otherwise it is "OK\r".
                Write(atReplies.value(QByteArrayLiteral("+++"), QByteArrayLiteral("OK\r")));
                changed.notify_all();
            }
            continue;
        }
        // A broken run of '+' is handed back to the frame buffer ahead of the byte that broke it,
        // so no host byte is lost.
        if (plusRun > 0) {
            frameBuffer.append(QByteArray(plusRun, '+'));
            plusRun = 0;
        }
        HandleFrameByte(quint8(byte));
    }
}

void SimulatedDongle::HandleFrameByte(quint8 byte)
{
    frameBuffer.append(char(byte));
    ParseFrames();
}

void SimulatedDongle::ParseFrames()
{
    for (;;) {
        // Bytes before the next start byte can never begin a frame and are discarded. With no
        // start byte at all, the buffer is emptied.
        const int startAt = frameBuffer.indexOf(char(RadioFrame::CommandCode));
        if (startAt < 0) {
            frameBuffer.clear();
            return;
        }
        frameBuffer.remove(0, startAt);
        if (frameBuffer.size() < 2)
            return;
        const int length = HostFrameLength(quint8(frameBuffer[1]));
        // For an unknown type or a bad checksum, only the start byte is dropped. A real frame
        // starting inside the rejected bytes is still found on the next pass.
        if (length == 0) {
            ++badFrames;
            frameBuffer.remove(0, 1);
            continue;
        }
        if (frameBuffer.size() < length)
            return;
        const QByteArray frame = frameBuffer.left(length);
        if (!HasValidChecksum(frame)) {
            ++badFrames;
            frameBuffer.remove(0, 1);
            continue;
        }
        frameBuffer.remove(0, length);
        HandleFrame(frame);
    }
}

void SimulatedDongle::HandleFrame(const QByteArray &frame)
{
    // The time is recorded in milliseconds since the dongle was created, alongside the frame's
    // bytes.
    frames.append({std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), frame});
    changed.notify_all();

    const quint8 type = quint8(frame[1]);
    if (type == quint8(PacketType::OctetAccess) || type == quint8(PacketType::DeviceRequest))
        SendLateAnswers(quint8(frame[2]));
    if (type == quint8(PacketType::OctetAccess))
        HandleOctetAccess(frame);
    else if (type == quint8(PacketType::DeviceRequest))
        HandleDeviceRequest(frame);
    // Idle, stream control and DMX blocks are only recorded.

    if (!strayAfterFrame.isEmpty() && frame == strayAfterFrame) {
        // The trigger fires once. Noise starts at the armed rate from this moment, and the armed
        // rate is reset to 0.
        strayAfterFrame.clear();
        strayEveryMs = std::exchange(strayAfterFrameEveryMs, 0);
        nextStrayAt = Clock::now();
    }
}

void SimulatedDongle::HandleOctetAccess(const QByteArray &frame)
{
    const quint8 unit = quint8(frame[2]);
    const quint8 address = quint8(frame[3]);
    const QVector<Device *> targets = DevicesAt(unit);
    // A value of 1 in byte 5 marks a write. A write never gets an answer, and a matching rule is
    // used up even though only Silence changes anything.
    if (frame[5] == 1) {
        FaultRule rule;
        if (TakeFault(Request::OctetWrite, unit, rule) && rule.fault == Fault::Silence)
            return;
        // Each device decides on its own; a write to 0x27 moves them all.
        for (Device *device : targets) {
            // Addresses at or beyond the register count are ignored, as are registers a device is
            // set to ignore writes to.
            if (address < DeviceRegister::Count && !device->ignoresWrites[address])
                device->registers[address] = frame[4];
        }
        return;
    }
    QVector<QByteArray> answers;
    for (const Device *device : targets)
        answers.append(ReplyFrame(PacketType::OctetReply, unit, QByteArray(1, char(address)) + char(RegisterOf(*device, address))));
    Reply(Request::OctetRead, unit, answers, targets);
}

void SimulatedDongle::HandleDeviceRequest(const QByteArray &frame)
{
    const quint8 unit = quint8(frame[2]);
    const quint8 parameter = quint8(frame[3]);
    const QVector<Device *> targets = DevicesAt(unit);
    // A unit with no devices gets no answer, and no fault rule is used up.
    if (targets.isEmpty())
        return;
    const RequestCommand command = RequestCommand(quint8(frame[4]));
    if (command == RequestCommand::Restart) {
        FaultRule rule;
        if (TakeFault(Request::Restart, unit, rule) && rule.fault == Fault::Silence)
            return;
        // A restart only counts and never gets an answer.
        for (Device *device : targets)
            ++device->restarts;
        return;
    }

    Request request = Request::Sensor;
    QVector<QByteArray> answers;
    for (const Device *device : targets) {
        switch (command) {
        case RequestCommand::EnhancedInfo: {
            const EnhancedInfo &info = device->info;
            QByteArray payload;
            // Payload layout: the version bytes, day, month, year since 2000, model code, the
            // serial padded with NULs or cut to exactly 6 bytes, and the aux byte.
            for (quint8 part : info.version)
                payload.append(char(part));
            payload.append(char(info.day)).append(char(info.month)).append(char(info.yearSince2000));
            payload.append(char(info.modelCode));
            payload.append(info.serial.leftJustified(6, '\0', true));
            payload.append(char(info.auxByte));
            request = Request::EnhancedInfo;
            answers.append(ReplyFrame(PacketType::EnhancedInfoReply, unit, payload));
            break;
        }
        case RequestCommand::ReadSensor: {
            // A parameter with no stored sensor data answers with the parameter byte followed by
            // three zero bytes.
            const QByteArray payload = device->sensors.value(parameter, QByteArray(1, char(parameter)) + QByteArray(3, '\0'));
            answers.append(ReplyFrame(PacketType::SensorReply, unit, payload));
            break;
        }
        case RequestCommand::LegacyFirmwareVersion: {
            QByteArray payload;
            payload.append(char(device->legacyMajor)).append(char(device->legacyMinor)).append(QByteArray(6, '\0'));
            request = Request::LegacyVersion;
            answers.append(ReplyFrame(PacketType::LegacyVersionReply, unit, payload));
            break;
        }
        default:
            // An unknown command leaves the whole request unanswered, even when other devices were
            // already handled.
            return;
        }
    }
    Reply(request, unit, answers, targets);
}

void SimulatedDongle::Reply(Request request, quint8 unit, const QVector<QByteArray> &answers,
                            const QVector<Device *> &targets)
{
    if (answers.isEmpty())
        return;
    // Answers and targets share one order, so index i of the delays below belongs to answer i.
    QVector<QByteArray> frames = answers;
    QVector<int> ownDelaysMs;
    for (Device *device : targets)
        ownDelaysMs.append(std::exchange(device->nextReplyDelayMs, 0));
    int delayMs = 0;
    FaultRule rule;
    if (TakeFault(request, unit, rule)) {
        switch (rule.fault) {
        case Fault::Silence:
            return;
        case Fault::Delay:
            delayMs = rule.value;
            break;
        case Fault::LateReply:
            // All answers are joined and kept back. They go out with the next reply, through
            // SendHeldReplies, or never if ClearFaults or an unplug drops them.
            withheld.append(frames.toList().join());
            return;
        case Fault::CutAfter:
            // What is left goes out as one piece.
            frames = {frames.toList().join().left(rule.value)};
            break;
        case Fault::LeadingGarbage: {
            QByteArray garbage;
            for (int i = 0; i < rule.value; ++i)
                garbage.append(char(0x11 * (1 + i % 9)));
            frames[0].prepend(garbage);
            break;
        }
        case Fault::WrongChecksum:
            // Only the first answer is damaged. The last byte is incremented, wrapping from 0xFF
            // to 0x00.
            frames[0][frames[0].size() - 1] = char(quint8(frames[0][frames[0].size() - 1]) + 1);
            break;
        case Fault::WrongType:
            // The lowest bit of the type is flipped and the checksum is made to match, so the
            // frame is well formed but of the wrong type.
            frames[0][1] = char(quint8(frames[0][1]) ^ 0x01);
            SetChecksum(frames[0]);
            break;
        case Fault::WrongUnit:
            frames[0][2] = char(quint8(frames[0][2]) + 1);
            SetChecksum(frames[0]);
            break;
        }
    }
    // Previously withheld answers go out just ahead of this reply, in the same piece.
    frames[0].prepend(withheld);
    withheld.clear();
    // Answers due at the same moment go out in one piece, back to back. A
    // piece with a device's late answer goes out at the latest when the
    // host asks the unit again.
    QByteArray piece;
    bool late = false;
    for (int i = 0; i < frames.size(); ++i) {
        // For example, with no fault delay, 5 ms spacing and no device delays, two answers are due
        // at 0 and 5 ms and go out as two pieces. With 0 spacing both are due at 0 and go out as
        // one piece.
        const int due = delayMs + i * answerSpacingMs + ownDelaysMs.value(i);
        piece += frames[i];
        late = late || ownDelaysMs.value(i) > 0;
        if (i + 1 < frames.size() && delayMs + (i + 1) * answerSpacingMs + ownDelaysMs.value(i + 1) == due)
            continue;
        // A piece holding a device's late answer is tagged with the unit, so SendLateAnswers can
        // release it early. Any other piece is tagged -1.
        Send(piece, due, late ? int(unit) : -1);
        piece.clear();
        late = false;
    }
}

void SimulatedDongle::Send(const QByteArray &bytes, int delayMs, int lateUnit)
{
    if (delayMs <= 0) {
        Write(bytes);
        return;
    }
    const PendingOutput output{Clock::now() + std::chrono::milliseconds(delayMs), bytes, lateUnit};
    auto at = pending.begin();
    // The new output goes after every entry due at the same time or earlier. This keeps pending
    // sorted and keeps equal due times in the order they were sent.
    while (at != pending.end() && at->due <= output.due)
        ++at;
    pending.insert(at, output);
}

void SimulatedDongle::SendLateAnswers(quint8 unit)
{
    // A late piece is written now even if its due time has not come, and is removed from the
    // queue.
    for (auto at = pending.begin(); at != pending.end();) {
        if (at->lateUnit == int(unit)) {
            Write(at->bytes);
            at = pending.erase(at);
        } else {
            ++at;
        }
    }
}

bool SimulatedDongle::TakeFault(Request request, quint8 unit, FaultRule &rule)
{
    // A rule for any request matches only requests that get an answer, never a write or a restart.
    const bool hasReply = request != Request::OctetWrite && request != Request::Restart;
    for (int i = 0; i < faults.size(); ++i) {
        FaultRule &candidate = faults[i];
        const bool kindMatches = candidate.request == request || (candidate.request == Request::Any && hasReply);
        if (!kindMatches || (candidate.unit >= 0 && candidate.unit != unit))
            continue;
        // Each matching request counts down the rule's after value first. For example, with after
        // 2 and times 1, the third matching request gets the fault and the rule is then removed.
        if (candidate.after > 0) {
            --candidate.after;
            continue;
        }
        rule = candidate;
        // A times value of 0 or less keeps the rule for good. Only the first matching rule is
        // applied.
        if (candidate.times > 0 && --candidate.times == 0)
            faults.remove(i);
        return true;
    }
    return false;
}

void SimulatedDongle::HandleAtLine(const QByteArray &line)
{
    // Every line, even one answered with ERROR, restarts the AT-mode timeout.
    lastAtCommandAt = Clock::now();
    atCommands.append(QString::fromLatin1(line));
    changed.notify_all();

    QByteArray reply = "ERROR\r";
    bool leave = false;
    // A reply set for the exact line takes precedence over the built-in handling. Such a line
    // never ends AT mode, even for CN or FR.
    if (atReplies.contains(line)) {
        reply = atReplies.value(line);
    } else if (line.startsWith("AT")) {
        // The code is the two characters after "AT", uppercased, and the rest of the line,
        // trimmed, is the parameter. "AT" alone therefore gives an empty code and OK.
        const QByteArray code = line.mid(2, 2).toUpper();
        const QByteArray parameter = line.mid(4).trimmed();
        if (code.isEmpty()) {
            reply = "OK\r";
        } else if (code == "DD" && parameter.isEmpty()) {
            reply = identification + '\r';
        } else if (IsKnownAtCommand(code)) {
            reply = "OK\r";
            if (code == "BD" && !parameter.isEmpty()) {
                // The new rate is only noted here and takes effect when AT mode ends. An invalid
                // parameter resets it to 0 and gets ERROR.
                pendingBaudRate = BaudOfBdParameter(parameter);
                if (!pendingBaudRate)
                    reply = "ERROR\r";
            }
            leave = code == "CN" || code == "FR";
        }
    }
    Write(reply);
    // CN and FR end AT mode only when they were answered with OK.
    if (leave && reply == "OK\r") {
        atMode = false;
        if (pendingBaudRate)
            baudRate = std::exchange(pendingBaudRate, 0);
    }
}

// --- faults, AT settings, traffic, plug --------------------------------------

void SimulatedDongle::InjectFault(Request request, int unit, Fault fault, int value, int times, int after)
{
    // Heard first lets every byte already sent be handled, so the rule applies only to requests
    // the host sends from now on.
    const auto lock = Heard();
    faults.append({request, unit, fault, value, times, after});
}

void SimulatedDongle::ClearFaults()
{
    const auto lock = Heard();
    faults.clear();
    withheld.clear();
}

void SimulatedDongle::SendHeldReplies()
{
    const auto lock = Heard();
    Write(withheld);
    withheld.clear();
}

void SimulatedDongle::SetGuardTimeMs(int ms)
{
    const auto lock = Heard();
    guardTimeMs = ms;
}

void SimulatedDongle::SetIdentification(const QByteArray &text)
{
    const auto lock = Heard();
    identification = text;
}

void SimulatedDongle::SetAtReply(const QByteArray &commandLine, const QByteArray &reply)
{
    const auto lock = Heard();
    atReplies.insert(commandLine, reply);
}

void SimulatedDongle::SetAnswersAtMode(bool answers)
{
    const auto lock = Heard();
    answersAtMode = answers;
}

void SimulatedDongle::SetBaudRate(int baud)
{
    const auto lock = Heard();
    baudRate = baud;
}

int SimulatedDongle::BaudRate() const
{
    const auto lock = Heard();
    return baudRate;
}

bool SimulatedDongle::InAtMode() const
{
    const auto lock = Heard();
    return atMode;
}

void SimulatedDongle::TimeOutAtMode()
{
    const auto lock = Heard();
    if (!atMode)
        return;
    atMode = false;
    if (pendingBaudRate)
        baudRate = std::exchange(pendingBaudRate, 0);
}

QStringList SimulatedDongle::AtCommands() const
{
    const auto lock = Heard();
    return atCommands;
}

QString SimulatedDongle::HostLineSettings() const
{
    // A plain lock is enough here, because the answer comes from the line's settings rather than
    // from handled bytes. The result reads like "115200 8N1" or "9600 7E2 rtscts".
    std::lock_guard<std::mutex> lock(mutex);
    termios settings;
    if (masterFd < 0 || ::tcgetattr(masterFd, &settings) != 0)
        return QString();
    // Data sizes other than 7 or 8 bits show as 0.
    const int dataBits = (settings.c_cflag & CSIZE) == CS8 ? 8 : (settings.c_cflag & CSIZE) == CS7 ? 7 : 0;
    const char parity = !(settings.c_cflag & PARENB) ? 'N' : (settings.c_cflag & PARODD) ? 'O' : 'E';
    return QStringLiteral("%1 %2%3%4%5")
        .arg(BaudOf(::cfgetispeed(&settings)))
        .arg(dataBits)
        .arg(QLatin1Char(parity))
        .arg((settings.c_cflag & CSTOPB) ? 2 : 1)
        .arg((settings.c_cflag & CRTSCTS) ? QStringLiteral(" rtscts") : QString());
}

QVector<SimulatedDongle::RecordedFrame> SimulatedDongle::Frames() const
{
    const auto lock = Heard();
    return frames;
}

QVector<SimulatedDongle::RecordedFrame> SimulatedDongle::Frames(quint8 packetType) const
{
    const auto lock = Heard();
    QVector<RecordedFrame> matching;
    for (const RecordedFrame &frame : frames) {
        // Byte 1 of each recorded frame is its packet type.
        if (quint8(frame.bytes[1]) == packetType)
            matching.append(frame);
    }
    return matching;
}

int SimulatedDongle::FrameCount() const
{
    const auto lock = Heard();
    return frames.size();
}

int SimulatedDongle::BadFrameCount() const
{
    const auto lock = Heard();
    return badFrames;
}

void SimulatedDongle::ClearTraffic()
{
    const auto lock = Heard();
    frames.clear();
    atCommands.clear();
    badFrames = 0;
}

bool SimulatedDongle::WaitForFrames(int count, int timeoutMs) const
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Qt events are processed without holding the lock, so that host code on this thread can
        // write. The count includes every frame recorded since the last ClearTraffic.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::unique_lock<std::mutex> lock(mutex);
        if (frames.size() >= count)
            return true;
        if (Clock::now() >= deadline)
            return false;
        changed.wait_for(lock, std::chrono::milliseconds(2));
    }
}

bool SimulatedDongle::WaitUntilAllRead(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex);
    return AllRead(lock, Clock::now() + std::chrono::milliseconds(timeoutMs));
}

bool SimulatedDongle::AllRead(std::unique_lock<std::mutex> &lock, Clock::time_point deadline) const
{
    // The host's writes are flushed as they are made, so what it has
    // written is in the line; no events are taken here.
    for (;;) {
        // Once unplugged, nothing more can arrive on the line.
        if (masterFd < 0)
            return true; // unplugged: nothing more can be read
        // A poll of the line first lets the kernel finish moving bytes
        // still on their way from the host's side, so that it sees them all.
        pollfd line = {masterFd, POLLIN, 0};
        const bool unread = ::poll(&line, 1, 0) > 0 && (line.revents & POLLIN);
        // The line must have no unread bytes and no read still being handled. Otherwise bytes
        // already read might not have taken effect yet.
        if (!unread && !reading)
            return true;
        if (Clock::now() >= deadline)
            return false;
        // The wait releases the lock, which lets the thread read and handle what is left.
        changed.wait_for(lock, std::chrono::milliseconds(2));
    }
}

std::unique_lock<std::mutex> SimulatedDongle::Heard() const
{
    std::unique_lock<std::mutex> lock(mutex);
    // A paced line is meant to lag behind the host.
    if (pacedRate == 0)
        AllRead(lock, Clock::now() + std::chrono::milliseconds(HeardWaitMs));
    return lock;
}

void SimulatedDongle::SetPacedReadRate(int bytesPerSecond)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A value of 0 or less turns pacing off. Resetting lineFreeAt means the new rate starts
        // with no backlog, and Wake makes the thread recompute its limits.
        pacedRate = std::max(0, bytesPerSecond);
        lineFreeAt = Clock::now();
    }
    Wake();
}

qint64 SimulatedDongle::BytesReceived() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return bytesReceived;
}

int SimulatedDongle::UnreadBytes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    int count = 0;
    // This counts bytes the host has written that the dongle has not read yet. It is 0 when
    // unplugged or when the ioctl fails.
    if (masterFd < 0 || ::ioctl(masterFd, FIONREAD, &count) != 0)
        return 0;
    return count;
}

void SimulatedDongle::SetStrayByteEveryMs(int everyMs)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A value of 0 stops the noise. Otherwise the first stray byte goes out on the thread's
        // next pass.
        strayEveryMs = std::max(0, everyMs);
        nextStrayAt = Clock::now();
    }
    Wake();
}

void SimulatedDongle::SetStrayBytesAfterFrame(const QByteArray &frame, int everyMs)
{
    auto lock = Heard();
    strayAfterFrame = frame;
    strayAfterFrameEveryMs = std::max(0, everyMs);
}

void SimulatedDongle::Unplug()
{
    auto lock = Heard();
    if (masterFd < 0)
        return;
    unplugRequested = true;
    Wake();
    // The close happens on the thread, and this call waits, with the lock released, until it is
    // done. Calling it while already unplugged does nothing.
    changed.wait(lock, [this] { return !unplugRequested; });
}

void SimulatedDongle::Replug()
{
    Unplug();
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A new pseudo-terminal is opened and linked under the same port name, and Wake makes the
        // thread poll the new descriptor.
        OpenPty();
    }
    Wake();
}

bool SimulatedDongle::IsPlugged() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return masterFd >= 0;
}
