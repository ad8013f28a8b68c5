#include "timingpremise.h"

#include <QtTest>

#include <chrono>
#include <cstdio>
#include <thread>

#include "simulateddongle.h"

namespace {
int repeated = 0;
}

TimingPremise::Try::Try(const TimingPremise &premise, int number)
    : premise(premise)
    , number(number)
{
}

bool TimingPremise::Try::Held(const SimulatedDongle &dongle)
{
    lagMs = std::max(lagMs, premise.LagPast(dongle));
    return lagMs < 0;
}

int TimingPremise::LagPast(const SimulatedDongle &dongle) const
{
    // What the host sent last must reach the dongle within the margin: a
    // request still on its way when the case ends was not answered in its
    // time, however punctual the dongle was with the rest.
    const bool heard = dongle.WaitUntilAllRead(marginMs);
    int lag = dongle.LongestLagMs();
    if (!heard)
        lag = std::max(lag, marginMs + 1);
    return lag > marginMs ? lag : -1;
}

TimingPremise::TimingPremise(QString premise, int marginMs)
    : premise(std::move(premise))
    , marginMs(marginMs)
{
}

bool TimingPremise::Run(const std::function<void(Try &)> &tryCase, const std::function<void()> &fresh) const
{
    QStringList lags;
    for (int number = 1; number <= MaxTries; ++number) {
        PauseBefore(number);
        if (number > 1 && fresh) {
            fresh();
            if (QTest::currentTestFailed())
                return false;
        }
        Try attempt(*this, number);
        tryCase(attempt);
        if (QTest::currentTestFailed())
            return false;
        if (attempt.lagMs < 0)
            return true;
        ++repeated;
        lags << QString::number(attempt.lagMs);
        // Said in the test's output, where a run on a loaded machine shows
        // how often a premise broke.
        std::fprintf(stderr, "TimingPremise: try %d broke \"%s\": the simulated dongle fell %d ms behind its schedule "
                             "(margin %d ms)%s\n",
                     number, qPrintable(premise), attempt.lagMs, marginMs, number < MaxTries ? "; repeating" : "");
    }
    // As a failed check (QEXPECT_FAIL applies to it), naming the premise.
    const QString why = QStringLiteral("The timing premise \"%1\" broke in all %2 tries: the simulated dongle fell %3 ms "
                                       "behind its schedule, against a margin of %4 ms")
                            .arg(premise)
                            .arg(MaxTries)
                            .arg(lags.join(QStringLiteral(", ")))
                            .arg(marginMs);
    QTest::qVerify(false, "timing premise held", qPrintable(why), __FILE__, __LINE__);
    return false;
}

TimingPremise TimingPremise::AnsweredInTime()
{
    return TimingPremise(QStringLiteral("every answer comes within the link's 50 ms wait for it"), 40);
}

TimingPremise TimingPremise::LineNeverQuiet()
{
    return TimingPremise(QStringLiteral("stray bytes 2 ms apart never leave the line quiet for 50 ms"), 40);
}

void TimingPremise::PauseBefore(int number)
{
    if (number > 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(1600, 200 << (number - 2))));
}

int TimingPremise::RepeatedTries()
{
    return repeated;
}
