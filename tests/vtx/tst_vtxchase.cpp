// The chase in the transmitter window, driven by the output tick: the wave
// on the fader board and on the address range, an enabled override inside
// the chased range, what a running chase locks and the main window's poll it
// pauses, and what stopping and starting again leave behind.

#include <QTabWidget>

#include "guitestmain.h"
#include "vtxcontrols.h"

using namespace VtxControls;

namespace {

using Levels = QVector<QPair<int, int>>; // target, level; -1: any level above 0
// Marker for the level half of a Levels pair: wave() then accepts any level above 0 for that
// target instead of an exact value.
constexpr int Lit = -1;

// On tab 0 the target is a fader strip index and its slider is read; on any other tab it is a
// zero-based bar index (address minus one) and the progress bar is read.
int Level(const VtxWindowRig &rig, int tab, int target)
{
    return tab == 0 ? Slider(rig, target)->value() : Bar(rig, target)->value();
}

// Builds one pair per target in the inclusive span first..last, all at the same level; for example
// Run(0, 18, 0) gives 19 pairs, targets 0 to 18 at level 0, and first above last gives an empty
// list.
Levels Run(int first, int last, int level)
{
    Levels levels;
    for (int target = first; target <= last; ++target)
        levels.append({target, level});
    return levels;
}

} // namespace

// Each test builds its own VtxWindowRig, so no window state carries over from one row or test to
// the next.
class TestVtxChase : public QObject
{
    Q_OBJECT

private slots:
    void wave_data();
    void wave();
    void startLocksAndStopUnlocks_data();
    void startLocksAndStopUnlocks();
    void stopKeepsLevelsAndStartZeroesAgain();
    void closingStopsTheChase();
};

// Each row sets up a transmitter config, starts the chase and runs a number of ticks. It then
// checks the listed levels, the count of lit targets and the names of the blocks sent.
void TestVtxChase::wave_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QVector<int>>("chaseBoxes"); // fader board
    // Low and high go straight into LowChanDMX and HighChanDMX and are zero-based, while the row
    // names count from 1: a row named 101..101 passes 100 and 100.
    QTest::addColumn<int>("low");                 // address range
    QTest::addColumn<int>("high");
    // waveIndex is stored as ChannelRate and rateIndex as FadeRate.
    QTest::addColumn<int>("waveIndex");
    QTest::addColumn<int>("rateIndex");
    // One-based: wave() leaves bar overrideAddress - 1 unset and expects it to read 77 on every
    // tick.
    QTest::addColumn<int>("overrideAddress"); // enabled at level 77; 0: none
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Levels>("levels");
    // Counted over 24 strips on tab 0 and over 512 bars on tab 1.
    QTest::addColumn<int>("lit"); // targets above 0; -1: not counted
    QTest::addColumn<QStringList>("blocks");

    // Every one of the 24 strips, so the whole board chases.
    QVector<int> all;
    for (int strip = 0; strip < 24; ++strip)
        all << strip;
    const QStringList board{"B0"};

    // Wave of 4 at 10 degrees a tick: offsets 0, 90, 180, 270.
    QTest::newRow("wave 4: fader 0 peaks on the 19th step")
        << 0 << all << 0 << 0 << 3 << 8 << 0 << 19 << Levels{{0, 255}, {1, 127}, {2, 0}, {3, 0}, {4, 0}} << 2
        << board;
    QTest::newRow("wave 4: fader 1 nine steps later")
        << 0 << all << 0 << 0 << 3 << 8 << 0 << 28 << Levels{{0, 127}, {1, 255}, {2, 127}, {3, 0}} << 3 << board;
    QTest::newRow("wave 4: second wrap moves member 0 to fader 4")
        << 0 << all << 0 << 0 << 3 << 8 << 0 << 38
        << Levels{{0, 0}, {4, 14}, {1, 113}, {2, 240}, {3, 141}, {5, 0}} << 4 << board;
    QTest::newRow("wave 1 walks one fader a cycle")
        << 0 << all << 0 << 0 << 0 << 8 << 0 << 38 << Levels{{0, 0}, {1, 14}, {2, 0}} << 1 << board;
    // Faders outside the chase keep their level of 50.
    QTest::newRow("three boxes, wave 8: each pulses in place")
        << 0 << QVector<int>{2, 9, 17} << 0 << 0 << 6 << 8 << 0 << 46
        << Levels{{2, 127}, {9, 63}, {17, 0}, {0, 50}, {3, 50}, {23, 50}} << -1 << board;
    QTest::newRow("range 101..101 pulses in place")
        << 1 << QVector<int>{} << 100 << 100 << 0 << 8 << 0 << 19 << Levels{{100, 255}, {99, 0}, {101, 0}} << 1
        << QStringList{"B1"};
    QTest::newRow("range 101..101, second cycle")
        << 1 << QVector<int>{} << 100 << 100 << 0 << 8 << 0 << 46 << Levels{{100, 127}, {101, 0}} << 1
        << QStringList{"B1"};

    // 180 members 2 degrees apart at 36 degrees a tick: member 0 moves on on
    // the 11th step, when members 163..179 first light; from the 12th on 18
    // members wrap on each step and take the next free bars in visiting order.
    Levels wide = Run(0, 18, 0) + Run(19, 179, Lit) + Run(180, 197, Lit);
    // Targets 0..18 dark, 19..197 lit, then 198, 199 and 511 dark: 19 + 161 + 18 + 3 = 201 pairs,
    // and 161 + 18 lit gives the 179 expected below.
    wide += Levels{{198, 0}, {199, 0}, {511, 0}};
    // Eight blocks are expected, so wave() returns before the universe comparison for this row.
    QTest::newRow("range 1..512, wave 180") << 1 << QVector<int>{} << 0 << 511 << 9 << 15 << 0 << 12 << wide << 179
                                            << QStringList{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"};
    // The override at address 101 lies inside the chased range 96..104. Lit is -1 here, so only
    // bar 100 at 77 is pinned.
    QTest::newRow("override inside the chased range")
        << 1 << QVector<int>{} << 96 << 104 << 2 << 15 << 101 << 40 << Levels{{100, 77}} << -1
        << QStringList{"B1", "B7"};
}

void TestVtxChase::wave()
{
    QFETCH(int, tab);
    QFETCH(QVector<int>, chaseBoxes);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, waveIndex);
    QFETCH(int, rateIndex);
    QFETCH(int, overrideAddress);
    QFETCH(int, ticks);
    QFETCH(Levels, levels);
    QFETCH(int, lit);
    QFETCH(QStringList, blocks);
    // The warnings are checked only at the end of wave(), which rows expecting more than one block
    // never reach.
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingFaders = tab == 0;
    for (int strip : chaseBoxes)
        config.faders[strip].Chase = true;
    config.LowChanDMX = quint16(low);
    config.HighChanDMX = quint16(high);
    config.ChannelRate = quint8(waveIndex);
    config.FadeRate = quint8(rateIndex);
    if (overrideAddress > 0) {
        config.UsingOverrides = true;
        config.Override0ChanDMX = quint16(overrideAddress);
        config.Override0Level = 77;
    }
    // Every fader starts at 50, so strips outside the chase can be seen to keep their level.
    for (Fader &fader : config.faders)
        fader.Level = 50;
    rig.window->SetSettings(config);
    rig.Show();
    // The override's bar is left unset, so any 77 it shows comes from the override alone.
    for (int bar = 0; bar < 512; ++bar) {
        if (bar != overrideAddress - 1)
            Bar(rig, bar)->setValue(50);
    }

    // Clicking starts the chase, but levels move only on rig.Tick.
    Button(rig, QStringLiteral("chaseButton"))->click();
    for (int tick = 0; tick < ticks; ++tick) {
        rig.Tick();
        // Checked on every tick, so the override must hold 77 at each step, not just at the end.
        if (overrideAddress > 0)
            QCOMPARE(Bar(rig, overrideAddress - 1)->value(), 77);
    }

    for (const auto &expected : levels) {
        const int level = Level(rig, tab, expected.first);
        // Lit entries pass on any positive level and the others must match exactly. The message
        // names the target and the level read.
        const bool ok = expected.second == Lit ? level > 0 : level == expected.second;
        QVERIFY2(ok, qPrintable(QStringLiteral("target %1 at %2").arg(expected.first).arg(level)));
    }
    if (lit >= 0) {
        int count = 0;
        // All targets of the active tab are counted, not only those listed in levels.
        for (int target = 0; target < (tab == 0 ? 24 : 512); ++target)
            count += Level(rig, tab, target) > 0 ? 1 : 0;
        QCOMPARE(count, lit);
    }
    // Names may repeat from tick to tick, so duplicates are dropped and the list is sorted before
    // the comparison.
    QStringList sent = Blocks(rig, ticks);
    sent.removeDuplicates();
    sent.sort();
    QCOMPARE(sent, blocks);
    // What the faders or bars show is what goes out (with one block, it went
    // out on the last tick).
    if (blocks.size() > 1)
        return;
    // An entry below 0 is skipped, so only addresses that hold a value are compared.
    const QVector<int> universe = Universe(rig, ticks);
    for (const auto &expected : levels) {
        // On the fader board the address comes from the strip's address box; on the range tab it
        // is the bar index plus one.
        const int address = tab == 0 ? AddressBox(rig, expected.first)->value() : expected.first + 1;
        if (universe[address - 1] >= 0)
            QCOMPARE(universe[address - 1], Level(rig, tab, expected.first));
    }
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxChase::startLocksAndStopUnlocks_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<QStringList>("usable");
    // Both rows share this list. The address range row adds the override slider and level box,
    // usable because UsingOverrides opens their panel.
    const QStringList alwaysUsable{"fadeRateHorizontalSlider", "allOnButton", "allOffButton", "dmx20RadioButton",
                                   "percentRadioButton", "chaseButton"};
    QTest::newRow("fader board") << 0
                                 << QStringList{"topFaderRow", "bottomFaderRow", "top3Slider", "bottomFillIncPushButton",
                                                "defaultChannelsButton", "channelsInWaveWidget", "fileWidget"}
                                 << alwaysUsable;
    QTest::newRow("address range")
        << 1
        << QStringList{"dmxChanWidget", "overrideButton", "overrideChanLabel", "override0ChannelSpinBox",
                       "override1ChannelSpinBox", "channelsInWaveWidget", "fileWidget"}
        << alwaysUsable + QStringList{"override0Slider", "override1ValueSpinBox"};
}

void TestVtxChase::startLocksAndStopUnlocks()
{
    QFETCH(int, tab);
    QFETCH(QStringList, locked);
    QFETCH(QStringList, usable);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingFaders = tab == 0;
    // Strip 0's flag gives the chase a member on the fader board.
    config.faders[0].Chase = true;
    // The override faders can be used only while their panel is open.
    config.UsingOverrides = tab == 1;
    rig.window->SetSettings(config);
    rig.Show();
    auto *tabs = rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"));
    auto *chaseButton = Button(rig, QStringLiteral("chaseButton"));

    chaseButton->click();
    QCOMPARE(chaseButton->text(), QStringLiteral("Stop\nChase"));
    // A running chase disables the other tab and keeps the current one enabled.
    QVERIFY(!tabs->isTabEnabled(1 - tab));
    QVERIFY(tabs->isTabEnabled(tab));
    for (const QString &name : locked)
        QVERIFY2(!rig.Child<QWidget>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : usable)
        QVERIFY2(rig.Child<QWidget>(name)->isEnabled(), qPrintable(name));
    // The main window's poll stands still, its buttons are off, no blur.
    QCOMPARE(rig.host.blurCalls.size(), 1);
    // Exactly one host call so far, made on start, with begin set, blur cleared and controls set.
    QVERIFY(rig.host.blurCalls[0].begin && !rig.host.blurCalls[0].blur && rig.host.blurCalls[0].controls);

    chaseButton->click();
    QCOMPARE(chaseButton->text(), QStringLiteral("Start\nChase"));
    QVERIFY(tabs->isTabEnabled(0) && tabs->isTabEnabled(1));
    for (const QString &name : locked + usable)
        QVERIFY2(rig.Child<QWidget>(name)->isEnabled(), qPrintable(name));
    QCOMPARE(rig.host.blurCalls.size(), 2);
    // Stopping adds one call with begin cleared, so each click makes exactly one call.
    QVERIFY(!rig.host.blurCalls[1].begin && !rig.host.blurCalls[1].blur && rig.host.blurCalls[1].controls);
}

void TestVtxChase::stopKeepsLevelsAndStartZeroesAgain()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    ChaseBox(rig, 0)->setChecked(true);
    ChaseBox(rig, 1)->setChecked(true);
    // Strip 5 is not chased; its 50 shows that a restart zeroes chase members only.
    Slider(rig, 5)->setValue(50);
    auto *chaseButton = Button(rig, QStringLiteral("chaseButton"));

    chaseButton->click();
    rig.Tick(19);
    QCOMPARE(Slider(rig, 0)->value(), 255);
    const int second = Slider(rig, 1)->value();
    chaseButton->click();
    // Ticks after the stop must leave both members where they stopped.
    rig.Tick(5);
    QCOMPARE(Slider(rig, 0)->value(), 255);
    QCOMPARE(Slider(rig, 1)->value(), second);

    // The speed is read at every step.
    chaseButton->click();
    // Starting again zeroes the members before any tick.
    QCOMPARE(Slider(rig, 0)->value(), 0);
    QCOMPARE(Slider(rig, 1)->value(), 0);
    QCOMPARE(Slider(rig, 5)->value(), 50);
    rig.Child<QSlider>(QStringLiteral("fadeRateHorizontalSlider"))->setValue(15);
    // With the fade rate at its top position 15, strip 0 reaches 255 after 6 ticks instead of the
    // 19 needed at the default.
    rig.Tick(6);
    QCOMPARE(Slider(rig, 0)->value(), 255);
    QCOMPARE(Slider(rig, 5)->value(), 50);
}

void TestVtxChase::closingStopsTheChase()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    // Chasing the whole bottom row gives the chase members and locks bottomFaderRow while it runs.
    Button(rig, QStringLiteral("bottomChaseAllButton"))->click();
    Button(rig, QStringLiteral("chaseButton"))->click();
    rig.Tick(3);
    // Closing must succeed and stop the chase. The button text goes back to start, a second host
    // call is made with begin cleared, and the bottom row is enabled again.
    QVERIFY(rig.window->close());
    QCOMPARE(Button(rig, QStringLiteral("chaseButton"))->text(), QStringLiteral("Start\nChase"));
    QCOMPARE(rig.host.blurCalls.size(), 2);
    QVERIFY(!rig.host.blurCalls.last().begin && rig.host.blurCalls.last().controls);
    QVERIFY(rig.Child<QWidget>(QStringLiteral("bottomFaderRow"))->isEnabled());
}

BRENNICK_GUI_TEST_MAIN(TestVtxChase)
#include "tst_vtxchase.moc"
