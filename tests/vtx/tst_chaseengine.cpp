// The chase wave's arithmetic, driven step by step over a plain set of
// targets: which targets the members take, when each lights and peaks, how a
// member moves on at its wrap and pulses in place when nothing else is free.

#include <QSet>
#include <QVector>

#include "chaseengine.h"
#include "guitestmain.h"

namespace {

using Levels = QMap<int, int>;   // target -> expected level

// Stands in for the chase's targets: which are enabled, who owns each, and the last level written
// to each. Every owner starts at a filler value, so a test can see that Start overwrote it.
class Targets : public ChaseTargets
{
public:
    // An empty list enables every target; otherwise only the listed ones are enabled, and each
    // listed index must be below count.
    Targets(int count, const QVector<int> &enabledTargets)
        : enabled(count, enabledTargets.isEmpty())
        , owners(count, 0x55)
        , levels(count, 0)
    {
        for (int t : enabledTargets)
            enabled[t] = true;
    }

    int ChaseTargetCount() const override { return enabled.size(); }
    bool IsChaseEnabled(int target) const override { return enabled.at(target); }
    quint8 ChaseOwner(int target) const override { return owners.at(target); }
    void SetChaseOwner(int target, quint8 member) override { owners[target] = member; }
    void SetChaseLevel(int target, int level) override
    {
        levels[target] = level;
        // Counts every level write, so tests can assert that Start and a memberless Step write
        // nothing.
        ++writes;
    }

    QVector<bool> enabled;
    QVector<quint8> owners;
    QVector<int> levels;
    int writes = 0;
};

// The target held by each member, in member order, so index m in the result is member m.
QVector<int> MemberTargets(const ChaseEngine &engine)
{
    QVector<int> targets;
    for (const ChaseMember &m : engine.Members())
        targets.append(m.target);
    return targets;
}

// The phase offset of each member, in member order.
QVector<int> MemberOffsets(const ChaseEngine &engine)
{
    QVector<int> offsets;
    for (const ChaseMember &m : engine.Members())
        offsets.append(m.phaseOffset);
    return offsets;
}

} // namespace

class TestChaseEngine : public QObject
{
    Q_OBJECT

private slots:
    void levelAtPhase_data();
    void levelAtPhase();
    void steps_data();
    void steps();
    void startFreesEveryTargetAndOwnsItsOwn();
    void fullRangeWaveMovesEighteenMembersPerStep();
    void noFreeTargetOnlyAdvancesThePhase();
};

// The rows fit a triangle: 255 * phase / 180 rounded down on the way up, mirrored on the way down.
// So 90 gives 127 (from 127.5), 179 gives 253, and 359 mirrors 1.
void TestChaseEngine::levelAtPhase_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("90") << 90 << 127;
    QTest::newRow("179") << 179 << 253;
    QTest::newRow("180") << 180 << 255;
    QTest::newRow("270") << 270 << 127;
    QTest::newRow("359") << 359 << 1;
}

void TestChaseEngine::levelAtPhase()
{
    QFETCH(int, phase);
    QFETCH(int, level);
    QCOMPARE(ChaseEngine::LevelAtPhase(phase), level);
}

void TestChaseEngine::steps_data()
{
    QTest::addColumn<int>("count");                // 24 faders or 512 bars
    QTest::addColumn<QVector<int>>("enabled");     // empty: all
    QTest::addColumn<int>("waveSize");
    QTest::addColumn<int>("rate");                 // degrees per tick
    QTest::addColumn<int>("steps");
    QTest::addColumn<QVector<int>>("offsets");
    QTest::addColumn<QVector<int>>("targets");     // after the steps
    QTest::addColumn<Levels>("levels");            // after the steps

    const QVector<int> all;
    // 360 / 4 degrees apart; a wave of 16 gives 22 apart, because 22.5 is cut to 22.
    const QVector<int> waveOf4{0, 90, 180, 270};
    // The expected levels are those of the phase before the last advance. The first step lights
    // member 0 at phase 0, and after 19 steps of 10 the phase is 190, yet fader 0 shows
    // LevelAtPhase(180) = 255 and fader 1 (offset 90) shows 127.
    QTest::newRow("wave 4: first step lights member 0 at 0") << 24 << all << 4 << 10 << 1 << waveOf4
                                                             << QVector<int>{0, 1, 2, 3} << Levels{{0, 0}};
    QTest::newRow("wave 4: fader 0 peaks on step 19") << 24 << all << 4 << 10 << 19 << waveOf4
                                                      << QVector<int>{0, 1, 2, 3}
                                                      << Levels{{0, 255}, {1, 127}, {2, 0}, {3, 0}};
    QTest::newRow("wave 4: fader 1 peaks nine steps later") << 24 << all << 4 << 10 << 28 << waveOf4
                                                            << QVector<int>{0, 1, 2, 3}
                                                            << Levels{{0, 127}, {1, 255}, {2, 127}};
    // After 38 steps member 0 lies at phase 10 past its wrap. It takes fader 4, the next free one,
    // because members 1 to 3 hold faders 1 to 3. It lights to 14, and fader 1 at 280 degrees falls
    // to 113.
    QTest::newRow("wave 4: member 0 moves to fader 4 on its second wrap")
        << 24 << all << 4 << 10 << 38 << waveOf4 << QVector<int>{4, 1, 2, 3}
        << Levels{{0, 0}, {4, 14}, {1, 113}};
    // 21 steps of 36 degrees cover two whole cycles, so the single member has moved on twice, from
    // fader 0 to fader 2.
    QTest::newRow("wave 1: the pulse walks one fader per cycle")
        << 24 << all << 1 << 36 << 21 << QVector<int>{0} << QVector<int>{2} << Levels{{0, 0}, {1, 0}, {2, 0}};
    // With only faders 5 and 17 enabled, the two moves go 5 to 17 and back to 5.
    QTest::newRow("wave 1: wraps from the last fader to the first")
        << 24 << QVector<int>{5, 17} << 1 << 36 << 21 << QVector<int>{0} << QVector<int>{5}
        << Levels{{5, 0}, {17, 0}};
    // Three targets give only three members, each 45 degrees apart, with nothing free to move to.
    // The last level phase is 990 mod 360 = 270, giving fader 3 at 270 → 127, fader 7 at 225 → 191
    // and fader 20 at 180 → 255.
    QTest::newRow("three faders, wave 8: each pulses in place")
        << 24 << QVector<int>{3, 7, 20} << 8 << 10 << 100 << QVector<int>{0, 45, 90}
        << QVector<int>{3, 7, 20} << Levels{{3, 127}, {7, 191}, {20, 255}};
    // A wave of 45 over a single enabled bar yields one member. After 31 steps of 30 the level
    // phase is 900 mod 360 = 180, so the bar peaks at 255 and its neighbours stay dark.
    QTest::newRow("range 101..101: one bar pulses in place")
        << 512 << QVector<int>{100} << 45 << 30 << 31 << QVector<int>{0} << QVector<int>{100}
        << Levels{{100, 255}, {99, 0}, {101, 0}};
    QTest::newRow("wave 16: step 22 degrees") << 512 << all << 16 << 10 << 1
                                              << QVector<int>{0, 22, 44, 66, 88, 110, 132, 154, 176, 198,
                                                              220, 242, 264, 286, 308, 330}
                                              << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                              14, 15}
                                              << Levels{{0, 0}};
}

void TestChaseEngine::steps()
{
    QFETCH(int, count);
    QFETCH(QVector<int>, enabled);
    QFETCH(int, waveSize);
    QFETCH(int, rate);
    QFETCH(int, steps);
    QFETCH(QVector<int>, offsets);
    QFETCH(QVector<int>, targets);
    QFETCH(Levels, levels);

    Targets pool(count, enabled);
    ChaseEngine engine;
    engine.Start(pool, waveSize);
    QCOMPARE(engine.WaveSize(), quint16(waveSize));
    QCOMPARE(MemberOffsets(engine), offsets);
    for (int i = 0; i < steps; ++i)
        engine.Step(pool, rate);
    QCOMPARE(MemberTargets(engine), targets);
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        QVERIFY2(pool.levels.at(it.key()) == it.value(),
                 qPrintable(QStringLiteral("target %1 at %2, expected %3")
                                .arg(it.key())
                                .arg(pool.levels.at(it.key()))
                                .arg(it.value())));
    // The engine's phase wraps at 360 whatever the number of steps.
    QCOMPARE(int(engine.Phase()), steps * rate % 360);
}

void TestChaseEngine::startFreesEveryTargetAndOwnsItsOwn()
{
    // Only the even targets 2 to 10 are enabled; a wave of 3 takes the first three.
    Targets pool(24, {2, 4, 6, 8, 10});
    ChaseEngine engine;
    engine.Start(pool, 3);
    // Start overwrites every filler owner: a target held by member m is owned by m, and every
    // other target gets NoOwner.
    for (int t = 0; t < 24; ++t) {
        const int member = MemberTargets(engine).indexOf(t);
        QCOMPARE(int(pool.owners.at(t)), member < 0 ? int(ChaseEngine::NoOwner) : member);
    }
    QCOMPARE(MemberTargets(engine), (QVector<int>{2, 4, 6}));
    // Member 0's last phase starts at 360, and Start writes no level at all.
    QCOMPARE(int(engine.Members().at(0).lastPhase), 360);
    QCOMPARE(pool.writes, 0);
}

void TestChaseEngine::fullRangeWaveMovesEighteenMembersPerStep()
{
    Targets pool(512, {});
    ChaseEngine engine;
    // 180 members over 360 degrees sit 2 degrees apart, so the last offset is 179 * 2 = 358.
    engine.Start(pool, 180);
    QCOMPARE(engine.Members().size(), 180);
    QCOMPARE(int(engine.Members().at(179).phaseOffset), 358);
    for (int step = 1; step <= 40; ++step) {
        const QVector<int> before = MemberTargets(engine);
        engine.Step(pool, 36);
        const QVector<int> after = MemberTargets(engine);
        int moved = 0;
        for (int m = 0; m < after.size(); ++m)
            moved += after.at(m) != before.at(m);
        // Once every member has wrapped once (the first eleven steps), 36
        // degrees over members 2 degrees apart wrap 18 of them each step.
        if (step > 11)
            QCOMPARE(moved, 18);
        // Moving never lets two members share a target, and each target's owner always names the
        // member that holds it.
        QCOMPARE(QSet<int>(after.cbegin(), after.cend()).size(), 180);
        for (int m = 0; m < after.size(); ++m)
            QCOMPARE(int(pool.owners.at(after.at(m))), m);
    }
}

void TestChaseEngine::noFreeTargetOnlyAdvancesThePhase()
{
    Targets pool(24, {});
    // An empty list enables every target in the constructor, so all of them are switched off here.
    pool.enabled.fill(false);
    ChaseEngine engine;
    engine.Start(pool, 4);
    QVERIFY(engine.Members().isEmpty());
    engine.Step(pool, 10);
    engine.Step(pool, 10);
    // With no members, Step still advances the phase (2 * 10) and writes no level.
    QCOMPARE(int(engine.Phase()), 20);
    QCOMPARE(int(engine.Leader()), 0);
    QCOMPARE(pool.writes, 0);
}

BRENNICK_GUI_TEST_MAIN(TestChaseEngine)
#include "tst_chaseengine.moc"
