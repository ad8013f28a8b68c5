// The pulse on a widget: its fading back and forth, and the states stopped,
// running and paused that callers and modal dialogs move it between.

#include "guitestmain.h"
#include "imagepulsator.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestImagePulsator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fadesDownAndUpForEver();
    void stateAfterOperations_data();
    void stateAfterOperations();
    void resumeContinuesWhereItPaused();
    void survivesItsTargetsDestruction();

private:
    // Passed to the data rows as plain ints, so rows and the check in stateAfterOperations compare
    // int(State) values.
    enum class State { Stopped, Running, Paused };
    // Finds the pulsator's animation among its children; the helpers here expect Setup to have
    // made exactly one.
    QPropertyAnimation *Animation() const { return m_pulsator->findChild<QPropertyAnimation *>(); }
    QGraphicsEffect *Effect() const { return m_target->graphicsEffect(); }
    State PulseState() const;

    // Destroyed in reverse order: pulsator, then widget, then guard, the same order cleanup resets
    // them in.
    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<QWidget> m_target;
    std::unique_ptr<ImagePulsator> m_pulsator;
};


void TestImagePulsator::init()
{
    // Made first, so warnings raised during Setup are also collected.
    m_guard = std::make_unique<WarningGuard>();
    m_target = std::make_unique<QWidget>();
    m_pulsator = std::make_unique<ImagePulsator>();
    // A low opacity of 0.6 and 1500 ms per half, the numbers fadesDownAndUpForEver checks against.
    m_pulsator->Setup(m_target.get(), 0.6f, 1500);
}

void TestImagePulsator::cleanup()
{
    // The pulsator goes before the widget that owns the effect it animates.
    m_pulsator.reset();
    m_target.reset();
    // Any warning fails the test, including PulseState's report of a mixed state.
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

// Running: effect on and animation running. Paused and stopped both draw the
// widget at full opacity (effect off); only a paused one can be resumed.
TestImagePulsator::State TestImagePulsator::PulseState() const
{
    const QAbstractAnimation::State animation = Animation()->state();
    const bool effectOn = Effect()->isEnabled();
    if (animation == QAbstractAnimation::Running && effectOn)
        return State::Running;
    if (animation == QAbstractAnimation::Paused && !effectOn)
        return State::Paused;
    if (animation == QAbstractAnimation::Stopped && !effectOn)
        return State::Stopped;
    // Falling back to Stopped alone would hide the mismatch; the warning makes cleanup fail
    // instead.
    qWarning("inconsistent pulse: animation state %d, effect %s", int(animation), effectOn ? "on" : "off");
    return State::Stopped;
}

// Each finished half starts the other half: full to low, low to full, ...
void TestImagePulsator::fadesDownAndUpForEver()
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(Effect());
    QVERIFY(effect);
    QPropertyAnimation *animation = Animation();
    QCOMPARE(animation->targetObject(), effect);
    QCOMPARE(animation->propertyName(), QByteArray("opacity"));
    QCOMPARE(animation->duration(), 1500);

    // Pairs of (start, end) opacity for four halves in a row, so the test sees the fade reverse
    // more than once.
    const QList<QPair<double, double>> halves{{1.0, 0.6}, {0.6, 1.0}, {1.0, 0.6}, {0.6, 1.0}};
    for (int i = 0; i < halves.size(); ++i) {
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        // Compared in hundredths because the level was set as the float 0.6f: as a double it is
        // about 0.6000000238, and 60.0000024 rounds to 60, the same as 0.6 * 100.
        QCOMPARE(qRound(animation->startValue().toDouble() * 100), qRound(halves[i].first * 100));
        QCOMPARE(qRound(animation->endValue().toDouble() * 100), qRound(halves[i].second * 100));
        // Jumping to the end finishes the half at once, with no real time passing.
        animation->setCurrentTime(animation->totalDuration()); // finishes this half
        QCOMPARE(qRound(effect->opacity() * 100), qRound(halves[i].second * 100));
    }
}

void TestImagePulsator::stateAfterOperations_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<int>("expected");

    const int stopped = int(State::Stopped), running = int(State::Running), paused = int(State::Paused);
    // No operations: Setup alone leaves the pulse running.
    QTest::newRow("set up") << QStringList{} << running;
    QTest::newRow("stop") << QStringList{"stop"} << stopped;
    QTest::newRow("pause") << QStringList{"pause"} << paused;
    QTest::newRow("pause, resume") << QStringList{"pause", "resume"} << running;
    QTest::newRow("stopped ignores pause and resume") << QStringList{"stop", "pause", "resume"} << stopped;
    QTest::newRow("stopped while paused") << QStringList{"pause", "stop", "resume"} << stopped;
    QTest::newRow("resume without pause") << QStringList{"resume"} << running;
    QTest::newRow("stop, start") << QStringList{"stop", "start"} << running;
    // Start while paused keeps it paused, so a pulse started behind a modal dialog waits until
    // that dialog's resume.
    QTest::newRow("start while paused waits for resume") << QStringList{"pause", "start"} << paused;
    QTest::newRow("start while paused, resume") << QStringList{"pause", "start", "resume"} << running;
    QTest::newRow("stop, start, pause, resume") << QStringList{"stop", "start", "pause", "resume"} << running;
}

void TestImagePulsator::stateAfterOperations()
{
    QFETCH(QStringList, operations);
    QFETCH(int, expected);

    for (const QString &operation : operations) {
        // Pause and resume are raised as the pulsator's own signals, not called as methods.
        if (operation == "stop")
            m_pulsator->StopPulse();
        else if (operation == "start")
            m_pulsator->StartPulse();
        else if (operation == "pause")
            emit m_pulsator->PauseAnimations();
        else if (operation == "resume")
            emit m_pulsator->ResumeAnimations();
    }
    QCOMPARE(int(PulseState()), expected);
}

void TestImagePulsator::resumeContinuesWhereItPaused()
{
    QPropertyAnimation *animation = Animation();
    // 600 ms into the 1500 ms half; after resume the time must still be 600, not reset to zero.
    animation->setCurrentTime(600);
    emit m_pulsator->PauseAnimations();
    emit m_pulsator->ResumeAnimations();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->currentTime(), 600);
}

// The widget owns the effect; a pulsator that outlives its widget must not
// touch the deleted effect.
void TestImagePulsator::survivesItsTargetsDestruction()
{
    // The widget goes first, the reverse of cleanup, so each later call meets a deleted effect.
    m_target.reset();
    emit m_pulsator->PauseAnimations();
    emit m_pulsator->ResumeAnimations();
    m_pulsator->StopPulse();
    m_pulsator->StartPulse();
    // Reset here so its destructor also runs after the widget is gone; cleanup then resets
    // nothing.
    m_pulsator.reset();
}

BRENNICK_GUI_TEST_MAIN(TestImagePulsator)
#include "tst_imagepulsator.moc"
