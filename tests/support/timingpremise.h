#pragma once

#include <QString>

#include <functional>

class SimulatedDongle;

// A case whose premise is the simulated dongle's timing: answers a set time
// apart that must fall inside (or outside) the program's real-time windows,
// a reply delayed into a window, a line kept busy by answers that follow
// each other closely. On a loaded machine the dongle's thread may fall
// behind its own schedule, and the case then shows nothing about the
// program. Each case states the margin its premise leaves (answers 100 ms
// apart against a 110 ms listening window leave 10 ms); a try in which the
// dongle fell further behind than that is repeated, each time with fresh
// fixtures, up to MaxTries tries; the test fails naming the premise when no
// try held it. A check that fails in a try whose premise held fails the test
// at once.
//
//   const TimingPremise premise(QStringLiteral("answers 100 ms apart come within the 110 ms listening window"), 10);
//   if (!premise.Run([&](TimingPremise::Try &attempt) {
//           SimulatedDongle dongle;            // fresh fixtures in every try
//           ...                                // drive the program
//           if (!attempt.Held(dongle))
//               return;                        // the dongle fell behind: tells nothing
//           QCOMPARE(...);                     // the program's behaviour
//       }))
//       return;
class TimingPremise
{
public:
    // A tight margin breaks in a fair share of tries on a loaded machine, and
    // a burst of load (a parallel build linking) outlasts a few quick tries:
    // the tries are many, and each repeat waits longer before it starts
    // (PauseBefore), so that they spread over some 10 s.
    static constexpr int MaxTries = 8;

    // One try of the case.
    class Try
    {
    public:
        // Whether `dongle` kept to its schedule within the margin so far,
        // and has read what the host sent within the margin; once it has
        // not, the try is repeated, whatever the case checks after it.
        bool Held(const SimulatedDongle &dongle);
        int Number() const { return number; }

    private:
        friend class TimingPremise;
        Try(const TimingPremise &premise, int number);
        const TimingPremise &premise;
        int number;
        int lagMs = -1; // the worst lag seen past the margin; -1: held
    };

    TimingPremise(QString premise, int marginMs);

    // The premise of a case that counts the link's exchanges or the log
    // lines of its attempts: an answer that came after the link's 50 ms
    // wait for a first answer would be asked for again. The dongle answers
    // at once or a few ms late; 10 ms of the wait are left to the
    // pseudo-terminal.
    static TimingPremise AnsweredInTime();
    // The premise of a case on a line that never falls quiet: stray bytes
    // 2 ms apart must never leave it quiet for the 50 ms a quiet-line
    // exchange waits for.
    static TimingPremise LineNeverQuiet();

    // Runs `tryCase` until a try holds the premise (its checks decide the
    // test), at most MaxTries times. `fresh` runs before each repeat to
    // give the case fresh fixtures the test function keeps as members (the
    // window, the home folder); what `tryCase` creates itself is fresh
    // anyway. False when the test has failed: a check failed, or the
    // premise broke in every try.
    bool Run(const std::function<void(Try &)> &tryCase, const std::function<void()> &fresh = {}) const;

    QString Premise() const { return premise; }
    int MarginMs() const { return marginMs; }
    // How far `dongle` fell behind its schedule, or behind what the host
    // sent, when that is past the margin; -1 while the premise holds. For
    // a fixture that repeats its own set-up (Try::Held in a case).
    int LagPast(const SimulatedDongle &dongle) const;

    // Waits before try `number` (from the second on) as Run does: 200 ms
    // before the second, doubling up to 1.6 s. It takes no events, so the
    // last try's window sends nothing meanwhile.
    static void PauseBefore(int number);

    // Tries repeated in this process because their premise broke.
    static int RepeatedTries();

private:
    QString premise;
    int marginMs;
};
