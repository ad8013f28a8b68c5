#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "deviceregisters.h"
#include "transitprobe.h"

// A radio dongle with devices behind it, on a pseudo-terminal, for tests of
// the real serial path. The program under test opens PortName() with its own
// SerialManager / CommunicationsManager; the dongle answers from its own
// thread, so the program's waits (which process events) see real bytes
// arriving on a real port.
//
//   SimulatedDongle dongle;
//   dongle.AddDevice(3);
//   dongle.SetRegister(3, 0x10, 42);
//   comm.OpenPort(dongle.PortName(), 115200);
//   comm.ReadOctet(3, octet, 5);          // octet.value == 42
//
// Frame side. The dongle resynchronises on 0xAA, knows every host frame
// (device request, octet access, idle, DMX stream control, DMX blocks 0-7)
// and checks its checksum (8 or 16 bit); a frame with a bad checksum or an
// unknown packet type is dropped and counted, and the search for 0xAA
// resumes after its first byte.
// - Devices: each has a 188-byte register image and answers to the unit
//   number held in its register 0x27 (0 for a device without a number).
//   As on air, a frame to unit N reaches every device at N: each takes a
//   write (each with its own ignores-writes flags, so a write to 0x27
//   renumbers them all), each answers a read with a whole reply frame of its
//   own, and a restart is counted on each. The answers to one request go out
//   in the order the devices were added: back to back, or each a set time
//   after the one before (SetAnswerSpacingMs), as devices that answer in
//   turns on air. A device may also answer its next request late
//   (DeviceHandle::DelayNextReply), at the latest just ahead of the
//   answers to the next request to its unit. Addresses beyond the image read as 0 and
//   ignore writes.
// - Calls that take `unit` mean the devices answering to that number now:
//   the setters change every one of them, the getters (Register, Registers,
//   RestartCount) read the first one added, RemoveDevice removes them all.
//   For one device among several on a number, keep the handle AddDevice
//   returns: it follows the device whatever its number.
// - An octet read is answered by an 0xB2 reply; an octet write is applied
//   without a reply; sensor, enhanced-information and legacy-version
//   requests are answered from what the Set... calls gave (zeros by
//   default); a restart is counted. A request to a unit with no device gets
//   no answer.
// - Every valid host frame is recorded with its arrival time (Frames()), so
//   idle, stream-control and DMX frames can be checked afterwards.
//
// AT side. "+++" preceded by at least the guard time (1000 ms by default) of
// silence enters command mode and is answered "OK\r". In command mode every
// line ending in "\r" is a command: "ATDD" is answered with the
// identification and "\r", a known XBee command ("ATID 12AD", "ATWR", ...)
// with "OK\r", anything else with "ERROR\r"; SetAtReply overrides the answer
// to one exact line, "+++" included (command mode is entered all the same).
// "ATCN" (and "ATFR") leave command mode, and so do 10 s without a command.
// "+++" and every command line are recorded (AtCommands).
// The dongle only understands a host whose line speed equals BaudRate();
// "ATBD 3" / "ATBD 7" change it to 9600 / 115200 when command mode ends.
//
// Faults. InjectFault makes the next `times` matching requests (-1: all of
// them) misbehave, after letting `after` of them pass (a reply dropped in
// the middle of a run of reads); `unit` -1 matches any unit. A request to a
// unit with no device uses no fault up. A fault is used up once per request, however many
// devices answer it: Silence, Delay, LateReply, CutAfter and LeadingGarbage
// act on the whole answer as the host receives it (the devices' frames in
// turn; CutAfter sends what is left in one piece), as a request or a reply
// lost or held up on air would; WrongChecksum,
// WrongType and WrongUnit garble the first device's frame only, so that the
// others still arrive whole. Faults on OctetWrite and Restart only know
// Silence (the frame is lost, for every device at the unit). Unplug() closes the master side: the host's
// next write fails with a resource error and the port can no longer be
// opened. Replug() puts a new pseudo-terminal behind the same PortName(), so
// the host's bounce succeeds.
//
// The dongle is not a QObject and has no signals; the accessors are thread
// safe and may be called at any time from the test's thread. Each call first
// waits (taking no events) until the dongle has read and handled every byte
// the host has written before it, however far behind the dongle's thread is
// on a busy machine: a fault injected after a request never meets that
// request, and a write the host has made is always seen. A paced line
// (SetPacedReadRate) is left to lag.
class SimulatedDongle
{
public:
    // Which request a fault applies to.
    enum class Request { OctetRead, OctetWrite, Sensor, EnhancedInfo, LegacyVersion, Restart, Any };

    enum class Fault
    {
        Silence,        // no reply at all
        Delay,          // the reply is sent `value` ms later (from the dongle's thread)
        LateReply,      // the reply is held back and sent together with, just ahead of, the next reply
        CutAfter,       // only the first `value` bytes of the reply are sent
        LeadingGarbage, // `value` bytes (0x11, 0x22, ...; no 0xAA) precede the reply
        WrongChecksum,  // the checksum byte is off by one
        WrongType,      // the packet type has its lowest bit flipped (0xB2 -> 0xB3)
        WrongUnit,      // the unit number is one higher
    };

    // Fields of the enhanced-information reply (bytes 3-17).
    struct EnhancedInfo
    {
        std::array<quint8, 4> version{{1, 0, 0, 0}};
        quint8 day = 1;
        quint8 month = 1;
        quint8 yearSince2000 = 24;
        quint8 modelCode = 0;
        QByteArray serial = QByteArray(6, '\0');
        quint8 auxByte = 0;
    };

    struct RecordedFrame
    {
        qint64 atMs = 0; // since the dongle was created
        QByteArray bytes;
    };

    explicit SimulatedDongle(int baudRate = 115200);
    ~SimulatedDongle();
    SimulatedDongle(const SimulatedDongle &) = delete;
    SimulatedDongle &operator=(const SimulatedDongle &) = delete;

    // The name to open: a link in a private folder to the pseudo-terminal.
    QString PortName() const;

    // One device, whatever number it answers to now. A default-constructed
    // handle, or one whose device was removed, reads as nothing (unit 0,
    // registers 0, IsPresent false) and changes nothing.
    class DeviceHandle
    {
    public:
        DeviceHandle() = default;
        bool IsPresent() const;
        quint8 Unit() const; // its register 0x27
        quint8 Register(quint8 address) const;
        QByteArray Registers() const;
        void SetRegister(quint8 address, quint8 value);
        void SetRegisters(quint8 baseAddress, const QByteArray &values);
        void SetRegisterIgnoresWrites(quint8 address, bool ignores = true);
        int RestartCount() const;
        // The device's next answer goes out `ms` after its turn, or at the
        // latest just ahead of the answers to the next request to its unit
        // (the host gave up and asked again: the late answer comes while the
        // new one is on its way, however slow the machine). The answers
        // after it come in their turn again.
        void DelayNextReply(int ms);
        void Remove();

    private:
        friend class SimulatedDongle;
        DeviceHandle(SimulatedDongle *dongle, int id);
        // `use` applied to the device under the dongle's lock; `none` when
        // there is no such device.
        template <typename Result, typename Use>
        Result With(Result none, Use use) const;

        SimulatedDongle *dongle = nullptr;
        int id = 0;
    };

    // Devices. AddDevice may put several devices on one number.
    DeviceHandle AddDevice(quint8 unit);
    void RemoveDevice(quint8 unit);
    bool HasDevice(quint8 unit) const;
    // How many devices answer to `unit` now.
    int DeviceCount(quint8 unit) const;
    quint8 Register(quint8 unit, quint8 address) const;
    QByteArray Registers(quint8 unit) const;
    void SetRegister(quint8 unit, quint8 address, quint8 value);
    void SetRegisters(quint8 unit, quint8 baseAddress, const QByteArray &values);
    // The register keeps its value whatever is written to it.
    void SetRegisterIgnoresWrites(quint8 unit, quint8 address, bool ignores = true);
    // The answer to a sensor request whose selector byte is `selector`.
    void SetSensor(quint8 unit, quint8 selector, quint8 flags, quint16 value);
    void SetLegacyVersion(quint8 unit, quint8 major, quint8 minor);
    void SetEnhancedInfo(quint8 unit, const EnhancedInfo &info);
    int RestartCount(quint8 unit) const;
    // Each answer of several devices to one request goes out `ms` after the
    // one before (0, the default: back to back).
    void SetAnswerSpacingMs(int ms);

    // Faults.
    void InjectFault(Request request, int unit, Fault fault, int value = 0, int times = 1, int after = 0);
    void ClearFaults();
    // Sends the replies held back by LateReply now, on their own: an answer
    // that comes after the host has given up on it, whatever the clock says.
    void SendHeldReplies();

    // AT side.
    void SetGuardTimeMs(int ms);
    void SetIdentification(const QByteArray &text); // answer to "ATDD" without "\r"; default "C0000"
    void SetAtReply(const QByteArray &commandLine, const QByteArray &reply);
    void SetAnswersAtMode(bool answers); // false: a module that never answers "+++"
    void SetBaudRate(int baud);
    int BaudRate() const;
    bool InAtMode() const;
    // The command mode's 10 s timeout runs out at once, as if the module had
    // been left alone that long: command mode ends as after "ATCN".
    void TimeOutAtMode();
    QStringList AtCommands() const;
    // The host's line settings as the pseudo-terminal holds them, e.g.
    // "115200 8N2" (" rtscts" appended when hardware flow control is on).
    QString HostLineSettings() const;

    // Traffic.
    QVector<RecordedFrame> Frames() const;
    QVector<RecordedFrame> Frames(quint8 packetType) const;
    int FrameCount() const;
    int BadFrameCount() const;
    // Forgets the frames and AT commands recorded so far: a frame the host
    // sent before never shows up after the clear.
    void ClearTraffic();
    // Processes events (so that the host's writes go out) until the dongle
    // has recorded at least `count` frames; false when `timeoutMs` passed.
    bool WaitForFrames(int count, int timeoutMs = 5000) const;
    // Waits until the dongle has read and handled every byte the host has
    // written so far, so that the traffic recorded is all there is: after
    // it, a frame that was not recorded was never sent. It takes no events,
    // so no timer of the program can send meanwhile. False when `timeoutMs`
    // passed first.
    bool WaitUntilAllRead(int timeoutMs = 5000) const;

    // The line's speed. By default the dongle reads the host's bytes as soon
    // as they arrive. A paced reader takes at most `bytesPerSecond` (0: no
    // limit), as a real serial line would at its baud rate (115200 baud at
    // 8N2 carries 10,473 bytes/s), so bytes the host writes faster wait in
    // the line.
    void SetPacedReadRate(int bytesPerSecond);
    // Bytes read from the line so far (ClearTraffic leaves it).
    qint64 BytesReceived() const;
    // Bytes the host has written that wait in the pseudo-terminal, unread.
    int UnreadBytes() const;
    // A noisy line: from now on one stray byte (0x55, never a frame's start)
    // goes to the host every `everyMs` ms, always between whole frames. 0
    // stops it.
    void SetStrayByteEveryMs(int everyMs);
    // The same noise, beginning once the dongle has handled a host frame
    // equal to `frame` (one sent after this call): the line turns noisy
    // right after that request, however long the host takes to send it.
    void SetStrayBytesAfterFrame(const QByteArray &frame, int everyMs);

    // Timing. A loaded machine may hold the dongle's thread back, so that
    // answers meant to come apart come together, a reply meant to land
    // inside a window lands outside it, or a gap opens in answers meant to
    // keep the line busy. The dongle records each output it held for later
    // (answer spacing, Delay, DelayNextReply) with the moment it was due and
    // the moment it really went out, and how far past its own wake-ups its
    // thread ran. The kernel may also hold bytes up on their way through the
    // pseudo-terminal, either way: a probe beside the line (TransitProbe)
    // times that way every few ms, and what a transit takes beyond a loaded
    // thread's wake-up counts where the line carried bytes during it or
    // just after. A test whose premise is the dongle's timing compares
    // LongestLagMs() with the margin it relies on (TimingPremise).
    struct Output
    {
        qint64 dueMs = 0;     // since the dongle was created
        qint64 writtenMs = 0;
        int bytes = 0;
    };
    QVector<Output> Outputs() const;
    // The furthest the dongle fell behind its schedule so far: the latest
    // held output against its due moment, the longest its thread ran past
    // a wake-up it had set, and the slowest transit while the line carried
    // bytes. While a request waits unread, lateness still going on counts
    // as far as it has come: a stalled thread, a probe still on its way.
    int LongestLagMs() const;
    // Forgets the timing recorded so far: a dongle that several cases share
    // judges each case by its own.
    void ClearTiming();
    // Holds the dongle's thread for `ms` (and the calling thread with it),
    // as a loaded machine may: what falls due meanwhile goes out late.
    void Stall(int ms);

    // The USB plug.
    void Unplug();
    void Replug();
    bool IsPlugged() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Device
    {
        int id = 0;
        QByteArray registers = QByteArray(DeviceRegister::Count, '\0');
        QVector<bool> ignoresWrites = QVector<bool>(DeviceRegister::Count, false);
        QHash<quint8, QByteArray> sensors; // selector -> bytes 3-6 of the reply
        quint8 legacyMajor = 0;
        quint8 legacyMinor = 0;
        EnhancedInfo info;
        int restarts = 0;
        int nextReplyDelayMs = 0;
    };

    struct FaultRule
    {
        Request request;
        int unit;
        Fault fault;
        int value;
        int times;
        int after;
    };

    struct PendingOutput
    {
        Clock::time_point due;
        QByteArray bytes;
        int lateUnit = -1; // a late device answer: the next request to this unit sends it at once
    };

    void OpenPty();
    void ClosePty();
    void Run();
    void Wake() const;
    // WaitUntilAllRead under the lock.
    bool AllRead(std::unique_lock<std::mutex> &lock, Clock::time_point deadline) const;
    // The lock, once the dongle has heard what the host has sent so far (on
    // a line that is not paced): every call of the test sees, and changes,
    // the dongle as it is after the host's requests before the call.
    std::unique_lock<std::mutex> Heard() const;
    void HandleInput(const QByteArray &chunk, Clock::time_point at);
    void HandleFrameByte(quint8 byte);
    void ParseFrames();
    void HandleFrame(const QByteArray &frame);
    void HandleAtLine(const QByteArray &line);
    void HandleOctetAccess(const QByteArray &frame);
    void HandleDeviceRequest(const QByteArray &frame);
    // Sends the answers of every device at `unit` to one request, in turn;
    // `targets` are the devices that gave them, in the same order.
    void Reply(Request request, quint8 unit, const QVector<QByteArray> &answers, const QVector<Device *> &targets);
    // Writes `bytes` now, or `delayMs` from now (at the latest at the next
    // request to `lateUnit`, when that is given).
    void Send(const QByteArray &bytes, int delayMs, int lateUnit = -1);
    // Sends the late device answers held for the next request to `unit`.
    void SendLateAnswers(quint8 unit);
    void Write(const QByteArray &bytes);
    // Writes a held output and records how late it went out.
    void WriteHeld(const PendingOutput &output, Clock::time_point now);
    // The poll's timeout, capped so that a stalled thread shows as a late
    // wake-up (NoteWake) even while it waits for the host.
    int WatchedTimeout(int timeoutMs, Clock::time_point now);
    // How far past the wake-up it had set the thread is at `now`, where that
    // held something up.
    qint64 WakeLagMs(Clock::time_point now) const;
    void NoteWake(Clock::time_point now);
    // Whether bytes the host has sent wait unread in the line.
    bool Asked() const;
    // The line carries bytes now, either way: a transit that the probe
    // finds slow now, or found slow just before, holds them up as well.
    void NoteTraffic(Clock::time_point now);
    // The probe's byte, sent at `sentAt`, has arrived.
    void NoteTransit(Clock::time_point sentAt, Clock::time_point now);
    bool TakeFault(Request request, quint8 unit, FaultRule &rule);
    // The devices at `unit`, in the order they were added; the first of them.
    QVector<Device *> DevicesAt(quint8 unit);
    const Device *FirstDeviceAt(quint8 unit) const;
    Device *DeviceWithId(int id);
    const Device *DeviceWithId(int id) const;
    static void PutRegisters(Device &device, quint8 baseAddress, const QByteArray &values);
    static quint8 RegisterOf(const Device &device, quint8 address);
    int HostBaudRate() const;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::thread thread;
    bool stopping = false;
    int wakeFd = -1;
    bool reading = false; // bytes taken from the line, not handled yet

    QTemporaryDir folder;
    QString linkPath;
    int masterFd = -1;
    int slaveFd = -1; // kept open so the master never sees a hang-up while the host is closed
    bool unplugRequested = false;

    Clock::time_point start;
    Clock::time_point lastByteAt;
    QVector<Device> devices;
    int lastDeviceId = 0;
    int answerSpacingMs = 0;
    QVector<FaultRule> faults;
    std::deque<PendingOutput> pending;
    QByteArray withheld;

    int strayEveryMs = 0;
    Clock::time_point nextStrayAt;
    QByteArray strayAfterFrame; // empty: no noise waits for a frame
    int strayAfterFrameEveryMs = 0;

    int pacedRate = 0;
    Clock::time_point lineFreeAt; // when the paced line has carried the last byte read
    qint64 bytesReceived = 0;

    QVector<Output> outputs;
    Clock::time_point wakeDue = start; // when the thread was to wake at the latest
    qint64 longestLagMs = 0;
    TransitProbe probe;
    // A slow transit while the line carried nothing, kept for bytes that
    // come just after it.
    qint64 quietTransitMs = 0;
    Clock::time_point quietTransitAt = start;

    QByteArray frameBuffer;
    QVector<RecordedFrame> frames;
    int badFrames = 0;
    int plusRun = 0;

    bool atMode = false;
    bool answersAtMode = true;
    int guardTimeMs = 1000;
    Clock::time_point lastAtCommandAt;
    QByteArray atLine;
    QByteArray identification = "C0000";
    QHash<QByteArray, QByteArray> atReplies;
    QStringList atCommands;
    int baudRate;
    int pendingBaudRate = 0;
};
