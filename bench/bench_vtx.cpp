// The virtual transmitter's output stream on its own 21 ms timer, for 10 s
// against the simulated dongle with a line paced at the real rate (115200
// baud, 8N2: 10,473 bytes/s), once with one block per tick (the faders at
// addresses 1..24) and once with the full address range, two blocks per
// tick. For each it prints the ticks delivered against nominal (10 s / 21 ms;
// target at least 0.98), the largest gap between two ticks, the spacing of
// the stream-control frames as the dongle received them (nominal 24 ticks,
// 504 ms), the line's load and the write backlog 50 ms after the last tick
// (bytes the host still holds plus bytes unread in the line; target 0).
// Run by hand (offscreen unless QT_QPA_PLATFORM says otherwise):
// build/bin/bench_vtx [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QSlider>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "communicationsmanager.h"
#include "linktestaccess.h"
#include "testenvironment.h"
#include "vtxwindowrig.h"
#include "warningguard.h"

namespace {

constexpr int LineBytesPerSecond = 10473;   // 115200 / 11 bits per byte
constexpr double TickMs = VirtualTx::OutputIntervalMs;
constexpr double ControlSpacingMs = TickMs * VirtualTx::StreamControlEveryTicks;
constexpr double TickTarget = 0.98;
constexpr int DrainMs = 50;

struct Result
{
    int ticks = 0;
    double nominalTicks = 0;
    double largestGapMs = 0;
    int controlFrames = 0;
    double meanControlSpacingMs = 0;
    double largestControlSpacingMs = 0;
    qint64 lineBytes = 0;
    int blockFrames = 0;
    qint64 backlog = -1;
    int badFrames = 0;
};

void ProcessEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Result Run(bool fullRange, int seconds)
{
    Result result;
    VtxWindowRig rig;
    if (!rig.Open())
        return result;
    rig.dongle.SetPacedReadRate(LineBytesPerSecond);
    if (fullRange) {
        rig.Child<QSlider>(QStringLiteral("lowChannelSlider"))->setValue(0);
        rig.Child<QSlider>(QStringLiteral("highChannelSlider"))->setValue(511);
        rig.ShowTab(1);
    } else {
        rig.DefaultFaderBoard();
    }

    // Connected after the window's own connection: runs right after each tick.
    std::vector<qint64> tickNs;
    QElapsedTimer clock;
    QObject::connect(rig.OutputTimer(), &QTimer::timeout, [&] { tickNs.push_back(clock.nsecsElapsed()); });

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    clock.start();
    rig.window->show();
    deadline.start(seconds * 1000);
    loop.exec();
    const double runMs = clock.nsecsElapsed() / 1e6;
    rig.OutputTimer()->stop();

    ProcessEventsFor(DrainMs);
    auto *port = rig.host.comms.Serial(LinkTestAccess::Key()).findChild<QSerialPort *>();
    result.backlog = (port ? port->bytesToWrite() : 0) + rig.dongle.UnreadBytes();

    result.ticks = int(tickNs.size());
    result.nominalTicks = runMs / TickMs;
    for (size_t i = 1; i < tickNs.size(); ++i)
        result.largestGapMs = std::max(result.largestGapMs, (tickNs[i] - tickNs[i - 1]) / 1e6);
    const auto controls = rig.dongle.Frames(0x59);
    result.controlFrames = controls.size();
    for (int i = 1; i < controls.size(); ++i)
        result.largestControlSpacingMs =
            std::max(result.largestControlSpacingMs, double(controls[i].atMs - controls[i - 1].atMs));
    if (controls.size() > 1)
        result.meanControlSpacingMs = double(controls.last().atMs - controls.first().atMs) / (controls.size() - 1);
    result.lineBytes = rig.dongle.BytesReceived();
    result.blockFrames = rig.dongle.FrameCount() - result.controlFrames;
    result.badFrames = rig.dongle.BadFrameCount();

    rig.window->close();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;   // HOME, the settings and the log in a temporary folder
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    QTextStream out(stdout);
    WarningGuard warnings;

    bool withinTarget = true;
    for (bool fullRange : {false, true}) {
        const Result r = Run(fullRange, seconds);
        const double ratio = r.nominalTicks > 0 ? r.ticks / r.nominalTicks : 0.0;
        const bool ok = ratio >= TickTarget && r.backlog == 0 && r.badFrames == 0;
        withinTarget = withinTarget && ok;
        out << (fullRange ? "full range 1-512, two blocks per tick" : "faders at 1-24, one block per tick") << ":\n"
            << QStringLiteral("  ticks %1 of %2 nominal (ratio %3, target >= %4)\n")
                   .arg(r.ticks)
                   .arg(r.nominalTicks, 0, 'f', 1)
                   .arg(ratio, 0, 'f', 3)
                   .arg(TickTarget)
            << QStringLiteral("  largest gap between ticks %1 ms (nominal %2 ms)\n")
                   .arg(r.largestGapMs, 0, 'f', 2)
                   .arg(TickMs)
            << QStringLiteral("  stream control: %1 frames, mean spacing %2 ms, largest %3 ms (nominal %4 ms)\n")
                   .arg(r.controlFrames)
                   .arg(r.meanControlSpacingMs, 0, 'f', 1)
                   .arg(r.largestControlSpacingMs, 0, 'f', 1)
                   .arg(ControlSpacingMs)
            << QStringLiteral("  line: %1 block frames, %2 bytes/s of %3 (%4 %)\n")
                   .arg(r.blockFrames)
                   .arg(r.lineBytes / double(seconds), 0, 'f', 0)
                   .arg(LineBytesPerSecond)
                   .arg(100.0 * r.lineBytes / seconds / LineBytesPerSecond, 0, 'f', 1)
            << QStringLiteral("  write backlog after the run %1 bytes (target 0)%2\n")
                   .arg(r.backlog)
                   .arg(r.badFrames ? QStringLiteral(", %1 bad frames").arg(r.badFrames) : QString());
    }
    const QStringList messages = warnings.Messages();
    if (!messages.isEmpty())
        out << messages.size() << " Qt warning(s) during the run, the first: " << messages.first() << "\n";
    out << (withinTarget ? "all within target\n" : "NOT all within target\n");
    return withinTarget ? 0 : 2;
}
