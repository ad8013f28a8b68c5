// The main window's detection sweep and device list, each figure beside its
// floor with the ratio:
// 1. the first sweep over units 1-255 on the DEMO dongle, run by the window's
//    own 25 ms poll timer, from NetworkReady() to the start of the window
//    growth (floor: 255 ticks of 25 ms);
// 2. 255 sweep ticks over silent units on the simulated dongle, called
//    directly (floor: the link's fixed waits for one failed probe per unit);
// 3. the median rebuild of a 255-entry show-mode list sorted by name,
//    against the 25 ms sweep tick it must fit well inside.
// Run by hand (offscreen unless QT_QPA_PLATFORM says otherwise):
// build/bin/bench_sweep [list rebuilds]
#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include "configmanager.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "runningnetwork.h"
#include "simulateddongle.h"
#include "tarnwick.h"
#include "testenvironment.h"
#include "warningguard.h"

namespace {

constexpr int RangeLow = 1;
constexpr int RangeHigh = 255;
constexpr int Units = RangeHigh - RangeLow + 1;
constexpr double SweepTickMs = 25.0;   // the first sweep's poll interval
// One failed one-attempt octet read on a real port: the 1 ms pacing sleep
// after writing the request, then the 50 ms wait for the first reply byte.
// A single attempt has no retry back-off, and without data the reply rounds
// (20 ms each) never run.
constexpr double PacingMs = 1.0;
constexpr double FirstDataWaitMs = 50.0;
constexpr double SilentProbeMs = PacingMs + FirstDataWaitMs;
// Far above any sane sweep; only keeps a broken run from hanging.
constexpr int SweepTimeoutMs = 60000;

QTimer *Timer(Tarnwick &window, const char *name)
{
    return window.findChild<QTimer *>(QLatin1String(name));
}

QAbstractAnimation *Growth(Tarnwick &window)
{
    return window.findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
}

// The saved dongle taken with "Use Saved Configuration", up to the point
// where the network is ready; NetworkReady() is left to the caller.
bool OpenNetwork(RunningNetwork &network, SimulatedDongle *dongle, QTextStream &out)
{
    if (network.Open(dongle, RangeHigh))
        return true;
    out << "the network did not start forming over the range " << RangeLow << "-" << RangeHigh << "\n";
    return false;
}

// Figure 1: NetworkReady(), then the event loop until the sweep hands over
// to the window growth (or straight to the full layout when the window is
// already full size). Negative on failure.
double RealTimerSweepMs(Tarnwick &window)
{
    QEventLoop loop;
    QElapsedTimer clock;
    double endMs = -1.0;
    auto finish = [&] {
        if (endMs < 0)
            endMs = clock.nsecsElapsed() / 1e6;
        loop.quit();
    };
    QObject::connect(Growth(window), &QAbstractAnimation::stateChanged, &loop,
                     [&](QAbstractAnimation::State state) {
                         if (state == QAbstractAnimation::Running)
                             finish();
                     });
    QObject::connect(window.Form().mainStackedWidget, &QStackedWidget::currentChanged, &loop, [&](int page) {
        if (page == 4)   // the full layout, reached without growing
            finish();
    });
    QTimer::singleShot(SweepTimeoutMs, &loop, &QEventLoop::quit);

    clock.start();
    window.NetworkReady();
    if (Timer(window, "pollTimer")->interval() != int(SweepTickMs))
        return -1.0;
    loop.exec();
    return endMs;
}

// Figure 2: the sweep ticks called one after another, the real timer
// stopped so that none nests. Negative when the sweep did not end.
double DirectTickSweepMs(Tarnwick &window)
{
    window.NetworkReady();
    QTimer *poll = Timer(window, "pollTimer");
    poll->stop();   // keeps the first sweep's interval, which the tick checks
    QElapsedTimer clock;
    clock.start();
    for (int tick = 0; tick < Units; ++tick)
        window.OnAutoSendTimer();
    const double ms = clock.nsecsElapsed() / 1e6;
    return Growth(window)->state() == QAbstractAnimation::Running ? ms : -1.0;
}

// Figure 3: every unit in a show, the list sorted by name, then the median
// of `repetitions` rebuilds. Negative when the list is not as set up.
double MedianRebuildMs(Tarnwick &window, int repetitions)
{
    QAbstractAnimation *growth = Growth(window);
    if (growth->state() == QAbstractAnimation::Running)
        growth->setCurrentTime(growth->totalDuration());
    Timer(window, "pollTimer")->stop();   // no poll between the rebuilds

    window.Form().newShowButton->setEnabled(true);   // show mode
    const int types[] = {2, 3, 4, 5, 12};
    for (int unit = RangeLow; unit <= RangeHigh; ++unit) {
        // No public setter for an entry's show identity: the bench writes
        // it directly.
        auto &entry = const_cast<DeviceDisplayInfo &>(window.DeviceEntry(unit));
        entry.SetInfo(DeviceIdentity{quint8(unit), QStringLiteral("Dev %1").arg((unit * 37) % 255),
                                     types[unit % 5]});
    }
    window.Form().sortNameButton->click();
    int listed = 0;
    for (int unit = RangeLow; unit <= RangeHigh; ++unit)
        listed += window.DeviceEntry(unit).container->isVisibleTo(&window) ? 1 : 0;
    if (listed != Units)
        return -1.0;

    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < repetitions; ++i) {
        // Settle the events the last rebuild posted, as the event loop does
        // between two ticks; otherwise the queue grows with every rebuild.
        QCoreApplication::processEvents();
        clock.start();
        window.RebuildDeviceList();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Figure
{
    QString name;
    double measuredMs;
    double floorMs;
    double target;
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;   // HOME, the settings and the log in a temporary folder
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    const int repetitions = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 50;
    QTextStream out(stdout);
    WarningGuard warnings;

    std::vector<Figure> figures;
    double rebuildMs = -1.0;
    {
        RunningNetwork network;
        if (!OpenNetwork(network, nullptr, out))
            return 1;
        Tarnwick *window = network.window.get();
        figures.push_back({QStringLiteral("DEMO first sweep 1-255, real timer"), RealTimerSweepMs(*window),
                           Units * SweepTickMs, 1.05});
        if (figures.back().measuredMs >= 0)
            rebuildMs = MedianRebuildMs(*window, repetitions);
        window->OnShuttingDown();
    }
    {
        SimulatedDongle dongle;   // no devices: every probe goes unanswered
        RunningNetwork network;
        if (!OpenNetwork(network, &dongle, out))
            return 1;
        Tarnwick *window = network.window.get();
        figures.push_back({QStringLiteral("silent sweep 1-255, simulated dongle"), DirectTickSweepMs(*window),
                           Units * SilentProbeMs, 1.2});
        window->OnShuttingDown();
    }
    figures.push_back({QStringLiteral("show list rebuild, 255 by name (median of %1)").arg(repetitions),
                       rebuildMs, SweepTickMs, 0.2});

    bool withinTarget = true;
    for (const Figure &figure : figures) {
        if (figure.measuredMs < 0) {
            out << figure.name << ": FAILED (the window did not get there)\n";
            withinTarget = false;
            continue;
        }
        const double ratio = figure.measuredMs / figure.floorMs;
        withinTarget = withinTarget && ratio <= figure.target;
        out << QStringLiteral("%1: %2 ms (floor %3 ms, ratio %4, target <= %5)\n")
                   .arg(figure.name)
                   .arg(figure.measuredMs, 0, 'f', 3)
                   .arg(figure.floorMs, 0, 'f', 3)
                   .arg(ratio, 0, 'f', 3)
                   .arg(figure.target);
    }
    const QStringList messages = warnings.Messages();
    if (!messages.isEmpty())
        out << messages.size() << " Qt warning(s) during the run, the first: " << messages.first() << "\n";
    out << (withinTarget ? "all within target\n" : "NOT all within target\n");
    return withinTarget ? 0 : 2;
}
