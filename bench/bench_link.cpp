// Median times of the communications manager's register operations against the simulated
// dongle (no injected delay), and of its reads at a number two devices share, each beside the floor set by the link's own
// fixed waits: 1 ms after every frame written for a reply, 3 ms after an
// octet write. Run by hand: build/bin/bench_link [repetitions]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

#include "communicationsmanager.h"
#include "linktestaccess.h"
#include "simulateddongle.h"
#include "testenvironment.h"

namespace {

constexpr quint8 Unit = 7;
constexpr quint8 SharedUnit = 8;
constexpr int BlockLength = 20;
constexpr double PacingMs = 1.0;     // sleep after a frame that expects a reply
constexpr double WriteDelayMs = 3.0; // sleep after a single octet write
constexpr double TargetRatio = 1.3;

// With `pauseMs`, each repetition waits that long first, untimed, so that it
// starts with nothing of the one before pending.
double MedianMs(int repetitions, const std::function<bool(int)> &operation, int &failures, int pauseMs = 0)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < repetitions; ++i) {
        if (pauseMs > 0)
            QThread::msleep(ulong(pauseMs));
        clock.start();
        if (!operation(i))
            ++failures;
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment; // the log goes to a temporary home folder
    QCoreApplication app(argc, argv);
    ApplyApplicationIdentity();
    const int repetitions = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;

    SimulatedDongle dongle;
    dongle.AddDevice(Unit);
    for (int i = 0; i < BlockLength; ++i)
        dongle.SetRegister(Unit, quint8(0x40 + i), quint8(i * 3));
    CommunicationsManager link;
    QTextStream out(stdout);
    if (!link.OpenPort(dongle.PortName(), 115200)) {
        out << "cannot open the simulated dongle's port\n";
        return 1;
    }

    struct Result
    {
        const char *name;
        double medianMs;
        double floorMs;
        int failures;
        bool held = true; // to the target ratio; the shared-number reads are for comparison
    };
    std::vector<Result> results;

    int failures = 0;
    double median = MedianMs(repetitions, [&](int i) {
        return link.WriteOctet(LinkTestAccess::Key(), Unit, false, OctetValue{0x30, quint8(i)}, Unit);
    }, failures);
    results.push_back({"octet write (verified)", median, WriteDelayMs + PacingMs, failures});

    failures = 0;
    median = MedianMs(repetitions, [&](int) {
        OctetValue octet{0x41, 0};
        return link.ReadOctet(Unit, octet, 5) && octet.value == 3;
    }, failures);
    results.push_back({"octet read", median, PacingMs, failures});

    failures = 0;
    median = MedianMs(std::max(1, repetitions / 10), [&](int) {
        DataBlock block{0x40, QByteArray(BlockLength, '\0')};
        return link.ReadDataBlock(Unit, block, false) && quint8(block.data[19]) == 57;
    }, failures);
    results.push_back({"20-register block read", median, BlockLength * PacingMs, failures});

    // A radio link loses replies: the same operations with one reply lost
    // (one in twenty for the block), for comparison. Each starts well after
    // the one before, past any late answer the link still reckons with.
    using Request = SimulatedDongle::Request;
    using Fault = SimulatedDongle::Fault;
    const int isolated = std::max(5, repetitions / 10);
    constexpr int IsolationMs = 400;
    failures = 0;
    median = MedianMs(isolated, [&](int) {
        dongle.InjectFault(Request::OctetRead, Unit, Fault::Silence);
        OctetValue octet{0x41, 0};
        return link.ReadOctet(Unit, octet, 5) && octet.value == 3;
    }, failures, IsolationMs);
    results.push_back({"lost reply: octet read", median, PacingMs, failures, false});

    failures = 0;
    median = MedianMs(isolated, [&](int i) {
        dongle.InjectFault(Request::OctetRead, Unit, Fault::Silence);
        return link.WriteOctet(LinkTestAccess::Key(), Unit, false, OctetValue{0x30, quint8(i)}, Unit);
    }, failures, IsolationMs);
    results.push_back({"lost reply: octet write", median, WriteDelayMs + PacingMs, failures, false});

    // The read before the write lost its reply: the late answer it may still
    // get carries the old value, so the read-back is confirmed.
    failures = 0;
    median = MedianMs(isolated, [&](int i) {
        dongle.InjectFault(Request::OctetRead, Unit, Fault::Silence);
        OctetValue octet{0x30, 0};
        const bool read = link.ReadOctet(Unit, octet, 5);
        return link.WriteOctet(LinkTestAccess::Key(), Unit, false, OctetValue{0x30, quint8(i + 1)}, Unit) && read;
    }, failures, IsolationMs);
    results.push_back({"lost reply: read, write", median, WriteDelayMs + 2 * PacingMs, failures, false});

    failures = 0;
    median = MedianMs(isolated, [&](int) {
        dongle.InjectFault(Request::OctetRead, Unit, Fault::Silence);
        DataBlock block{0x40, QByteArray(BlockLength, '\0')};
        return link.ReadDataBlock(Unit, block, false) && quint8(block.data[19]) == 57;
    }, failures, IsolationMs);
    results.push_back({"lost reply: block read", median, BlockLength * PacingMs, failures, false});

    // Provisioning's probe of a free number (five asks, no answer) on a line
    // that carries a stray byte every 70 ms: bytes with no frame start are
    // no late answer, so they do not hold the link to its longest wait for
    // one. Its floor: five 50 ms waits for data and the 5-20 ms back-offs
    // between them.
    constexpr quint8 FreeUnit = 200;
    dongle.SetStrayByteEveryMs(70);
    failures = 0;
    median = MedianMs(isolated, [&](int) {
        OctetValue octet{0x27, 0};
        return !link.ReadOctet(FreeUnit, octet, 5) && link.LastReadUnanswered();
    }, failures, IsolationMs);
    dongle.SetStrayByteEveryMs(0);
    results.push_back({"noise: free-number probe", median, 5 * (50 + PacingMs) + 50, failures, false});

    // Two devices that really share a number, with nothing unanswered
    // before: each read is counted from its one reply.
    SimulatedDongle::DeviceHandle shared[] = {dongle.AddDevice(SharedUnit), dongle.AddDevice(SharedUnit)};
    for (SimulatedDongle::DeviceHandle &device : shared)
        device.SetRegisters(0x40, dongle.Registers(Unit).mid(0x40, BlockLength));
    failures = 0;
    median = MedianMs(repetitions, [&](int) {
        OctetValue octet{0x41, 0};
        return link.ReadOctet(SharedUnit, octet, 5) && octet.value == 3 && link.LastAnswerCount() == 2;
    }, failures);
    results.push_back({"shared: octet read", median, PacingMs, failures, false});

    failures = 0;
    median = MedianMs(repetitions, [&](int) {
        SensorReading reading;
        return link.ReadDeviceSensor(SharedUnit, 0x30, 2, reading) && link.LastAnswerCount() == 2;
    }, failures);
    results.push_back({"shared: sensor read", median, PacingMs, failures, false});

    failures = 0;
    median = MedianMs(std::max(1, repetitions / 10), [&](int) {
        DataBlock block{0x40, QByteArray(BlockLength, '\0')};
        return link.ReadDataBlock(SharedUnit, block, false) && quint8(block.data[19]) == 57
            && link.LastAnswerCount() == 2;
    }, failures);
    results.push_back({"shared: block read", median, BlockLength * PacingMs, failures, false});

    out << "Communications manager against the simulated dongle (" << repetitions << " repetitions)\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("operation"), -26)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("floor ms"), 9)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("failures"), 9);
    bool withinTarget = true;
    for (const Result &result : results) {
        const double ratio = result.medianMs / result.floorMs;
        withinTarget = withinTarget && (!result.held || ratio <= TargetRatio) && result.failures == 0;
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QLatin1String(result.name), -26)
                   .arg(result.medianMs, 10, 'f', 3)
                   .arg(result.floorMs, 9, 'f', 3)
                   .arg(ratio, 6, 'f', 2)
                   .arg(result.failures, 9);
    }
    out << (withinTarget ? "all within " : "NOT all within ") << TargetRatio << " x the floor\n";
    return withinTarget ? 0 : 2;
}
