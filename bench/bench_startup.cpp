// What the program costs to start and to keep running, each figure beside
// its floor measured in the same run, with the ratio and the target:
// 1. the time from process start to the main window's first paint, against
//    a bare QMainWindow program started the same way (median of several
//    runs each; target: at most 0.15 s above the bare window);
// 2. the resident memory in DEMO after the first sweep with the transmitter
//    open, against the bare window shown (target: at most 25 MB above it);
// 3. the CPU time over 10 s of idle polling of the five DEMO devices, against
//    the wall time (target: below 1 % of one core).
// Every figure comes from a child process: this program started again with
// "--child <part>", so the bare window and the program are started the
// same way (same binary, same libraries, offscreen, an empty home folder).
// Run by hand: build/bin/bench_startup [start-up runs, default 7]
#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "appdata.h"
#include "dpiawareness.h"
#include "fonts.h"
#include "runningnetwork.h"
#include "singleinstancecheck.h"
#include "singleinstanceguard.h"
#include "tarnwick.h"
#include "testenvironment.h"

namespace {

constexpr double StartTargetMs = 150.0;
constexpr double RssTargetKb = 25.0 * 1024;
constexpr double CpuTargetPercent = 1.0;
constexpr int IdleMs = 10000;
// The help hint comes and goes within 20 s of the start.
constexpr int HintTimeoutMs = 30000;
// Far above any sane start; only keeps a broken child from hanging the run.
constexpr int ChildTimeoutMs = 60000;

qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 ProcessCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// VmRSS of this process in kB; -1 when it cannot be read.
qint64 ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void Print(const QByteArray &line)
{
    QTextStream(stdout) << line << '\n';
}

// Prints "shown <monotonic ns>" at the window's first paint, then quits.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            Print("shown " + QByteArray::number(MonotonicNs()));
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};

// Children. Each prints its figure on stdout and returns 0.

// The start-up as main() does it, but with a single-instance key of its own
// so that a copy of the program running elsewhere on the machine does not
// refuse the start.
int StartProgram(int argc, char *argv[])
{
    const QString dpiInfo = QStringLiteral("Windows, DPI ")
                            + (IsProcessDpiAware() ? QStringLiteral("Aware") : QStringLiteral("Unaware"));
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();
    ApplyDialogFont();
    SingleInstanceGuard guard(SingleInstanceGuard::ProgramKey() + QStringLiteral("-bench"));
    if (!EnsureSingleInstance(guard))
        return 1;
    FirstPaint paint;
    Tarnwick window(dpiInfo);
    window.installEventFilter(&paint);
    window.show();
    QTimer::singleShot(ChildTimeoutMs, &app, &QCoreApplication::quit);
    app.exec();
    return paint.seen ? 0 : 1;
}

int StartBare(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    FirstPaint paint;
    QMainWindow window;
    window.installEventFilter(&paint);
    window.show();
    QTimer::singleShot(ChildTimeoutMs, &app, &QCoreApplication::quit);
    app.exec();
    return paint.seen ? 0 : 1;
}

// Lets the event loop run for `ms` (paints, posted events, timers).
void RunEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int BareMemory(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    RunEvents(500);
    Print("rss " + QByteArray::number(ResidentKb()));
    return 0;
}

// Whether the help hint is still to come or on its way in or out.
bool HintRunning(const Tarnwick &window)
{
    const auto *timer = window.findChild<QTimer *>(QStringLiteral("hintTimer"));
    const auto *animation = window.findChild<QAbstractAnimation *>(QStringLiteral("hintAnimation"));
    return !timer || !animation || timer->isActive() || animation->state() != QAbstractAnimation::Stopped;
}

// The DEMO network up and swept (units 1-10), the transmitter open: the
// resident memory; then the transmitter closed and 10 s of the window's own
// idle polling: the CPU time it took. The idle time starts once the help
// hint has faded in and out again (about 20 s after the start): that is a
// once-a-run greeting, not polling.
int DemoMemoryAndIdle(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();
    ApplyDialogFont();
    RunningNetwork network;
    network.Start(nullptr);
    if (!network.up)
        return 1;
    Tarnwick &window = *network.window;
    for (int unit : {1, 2, 3, 5, 8}) {
        if (!window.DeviceEntry(unit).inUse)
            return 1;
    }
    window.Form().virtualTxButton->click();
    RunEvents(500);
    Print("rss " + QByteArray::number(ResidentKb()));

    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != &window)
            widget->close();
    }
    RunEvents(500);   // settle what closing posted
    QElapsedTimer waited;
    waited.start();
    while (HintRunning(window)) {
        if (waited.elapsed() > HintTimeoutMs)
            return 1;
        RunEvents(100);
    }
    const qint64 cpu = ProcessCpuNs();
    const qint64 wall = MonotonicNs();
    RunEvents(IdleMs);
    Print("cpu " + QByteArray::number(ProcessCpuNs() - cpu) + " " + QByteArray::number(MonotonicNs() - wall));
    window.OnShuttingDown();
    return 0;
}

// Parent side.

struct ChildResult
{
    bool ok = false;
    qint64 startNs = 0;
    QMap<QByteArray, QList<qint64>> values;   // "shown" -> {ns}, "rss" -> {kB}, ...
};

ChildResult RunChild(const QString &part)
{
    ChildResult result;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    result.startNs = MonotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), part});
    if (!child.waitForFinished(ChildTimeoutMs + HintTimeoutMs + IdleMs) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return result;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() < 2)
            continue;
        for (int i = 1; i < words.size(); ++i)
            result.values[words[0]].append(words[i].toLongLong());
    }
    result.ok = true;
    return result;
}

// Median start-up time in ms of `runs` children; negative on failure.
double MedianStartMs(const QString &part, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const ChildResult child = RunChild(part);
        if (!child.ok || child.values.value("shown").isEmpty())
            return -1.0;
        times.push_back((child.values.value("shown").first() - child.startNs) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString Line(const QString &name, const QString &measured, const QString &floor, double ratio,
             const QString &target)
{
    return QStringLiteral("%1: %2 (floor %3, ratio %4, target %5)\n")
        .arg(name, measured, floor)
        .arg(ratio, 0, 'f', 3)
        .arg(target);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray part = argv[2];
        if (part == "start-program")
            return StartProgram(argc, argv);
        if (part == "start-bare")
            return StartBare(argc, argv);
        if (part == "memory-bare")
            return BareMemory(argc, argv);
        if (part == "memory-idle-demo")
            return DemoMemoryAndIdle(argc, argv);
        return 1;
    }

    TestEnvironment environment;   // the children inherit the empty home folder
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    QTextStream out(stdout);
    bool withinTarget = true;

    // 1. Start-up: the two kinds of child taken in turns would share any
    // warming of the disk cache; a first unmeasured start of each warms it.
    RunChild(QStringLiteral("start-bare"));
    RunChild(QStringLiteral("start-program"));
    const double bareMs = MedianStartMs(QStringLiteral("start-bare"), runs);
    const double programMs = MedianStartMs(QStringLiteral("start-program"), runs);
    if (bareMs < 0 || programMs < 0) {
        out << "start-up: FAILED (a window was not shown)\n";
        withinTarget = false;
    } else {
        const double above = programMs - bareMs;
        withinTarget = withinTarget && above <= StartTargetMs;
        out << Line(QStringLiteral("start to main window shown (median of %1)").arg(runs),
                    QStringLiteral("%1 ms, %2 ms above the bare window").arg(programMs, 0, 'f', 1).arg(above, 0, 'f', 1),
                    QStringLiteral("%1 ms").arg(bareMs, 0, 'f', 1), programMs / bareMs,
                    QStringLiteral("<= %1 ms above").arg(StartTargetMs));
    }

    // 2. and 3. Memory after detection, then the idle poll.
    const ChildResult bare = RunChild(QStringLiteral("memory-bare"));
    const ChildResult demo = RunChild(QStringLiteral("memory-idle-demo"));
    if (!bare.ok || !demo.ok || bare.values.value("rss").isEmpty() || demo.values.value("rss").isEmpty()
        || demo.values.value("cpu").size() != 2) {
        out << "memory and idle CPU: FAILED (the DEMO network did not come up)\n";
        withinTarget = false;
    } else {
        const double bareKb = bare.values.value("rss").first();
        const double demoKb = demo.values.value("rss").first();
        const double aboveKb = demoKb - bareKb;
        withinTarget = withinTarget && aboveKb <= RssTargetKb;
        out << Line(QStringLiteral("resident memory, DEMO detected, transmitter open"),
                    QStringLiteral("%1 MB, %2 MB above the bare window").arg(demoKb / 1024, 0, 'f', 1)
                        .arg(aboveKb / 1024, 0, 'f', 1),
                    QStringLiteral("%1 MB").arg(bareKb / 1024, 0, 'f', 1), demoKb / bareKb,
                    QStringLiteral("<= %1 MB above").arg(RssTargetKb / 1024));

        const double cpuMs = demo.values.value("cpu").at(0) / 1e6;
        const double wallMs = demo.values.value("cpu").at(1) / 1e6;
        const double percent = 100.0 * cpuMs / wallMs;
        withinTarget = withinTarget && percent < CpuTargetPercent;
        out << Line(QStringLiteral("CPU over %1 s of idle polling, five DEMO devices").arg(IdleMs / 1000),
                    QStringLiteral("%1 ms, %2 % of one core").arg(cpuMs, 0, 'f', 1).arg(percent, 0, 'f', 2),
                    QStringLiteral("%1 ms of wall time").arg(wallMs, 0, 'f', 0), cpuMs / wallMs,
                    QStringLiteral("< %1 %").arg(CpuTargetPercent));
    }
    out << (withinTarget ? "all within target\n" : "NOT all within target\n");
    return withinTarget ? 0 : 2;
}
