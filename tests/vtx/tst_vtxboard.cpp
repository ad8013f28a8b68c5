// The board commands of the transmitter window (all faders on and off,
// address fills, the default addresses, the range sliders), the switch
// between the fader board and the address range, and the name tool tips,
// checked in the widgets and in the blocks the simulated dongle receives.

#include <QLabel>
#include <QTabWidget>

#include "guitestmain.h"
#include "vtxcontrols.h"

using namespace VtxControls;

namespace {

// Reads the 24 strip address boxes in strip order: the top row is 0..11 and the bottom row 12..23.
QVector<int> FaderAddresses(const VtxWindowRig &rig)
{
    QVector<int> addresses;
    for (int strip = 0; strip < 24; ++strip)
        addresses << AddressBox(rig, strip)->value();
    return addresses;
}

// Builds count one-based addresses from first, moving by step and wrapping within 1..512. For a
// negative step the inner % can give a negative remainder, so 512 is added before the second %.
// Sequence(3, -2, 3) gives 3, 1, 511: (2 - 4) % 512 is -2, then 510, plus one.
QVector<int> Sequence(int first, int step, int count)
{
    QVector<int> values;
    for (int i = 0; i < count; ++i)
        values << ((first - 1 + step * i) % 512 + 512) % 512 + 1;
    return values;
}

// Takes its argument by value, so the caller's vector is left as it was and the reversed copy is
// returned.
QVector<int> Reversed(QVector<int> values)
{
    std::reverse(values.begin(), values.end());
    return values;
}

// These are the form's default strip addresses, 1 to 24, which the defaults button restores.
QVector<int> DefaultAddresses()
{
    return Sequence(1, 1, 24);
}

} // namespace

class TestVtxBoard : public QObject
{
    Q_OBJECT

private slots:
    void fills_data();
    void fills();
    void resetToDefaultAddresses();
    void allFaders_data();
    void allFaders();
    void rangeSliders_data();
    void rangeSliders();
    void tabSwitchCopiesLevels();
    void tabSwitchKeepsAnEnabledOverride();
    void tabSwitchSetsChaseButtonAndWaveSize();
    void nameToolTips();
};

void TestVtxBoard::fills_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("source");  // strip whose address the fill starts from
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("step");
    QTest::addColumn<QVector<int>>("addresses");
    QTest::addColumn<QStringList>("blocks"); // of the first two ticks

    // Filling up from strip 0 gives the top row 510, 512, 2, 4, and so on, while the bottom row
    // keeps 13..24. Bars 509 and 511 fall in block 7 and the rest in block 0, so each tick sends
    // B7 and B0.
    QVector<int> upFrom510 = Sequence(510, 2, 12) + Sequence(13, 1, 12);
    QTest::newRow("top up from 510 by 2")
        << "topFillIncPushButton" << 0 << 510 << 2 << upFrom510 << QStringList{"B7", "B0", "B7", "B0"};
    // A down fill starts at the row's last strip, 11, and steps down toward strip 0, so the
    // sequence is reversed into strip order. Strip 11 gets 3, strip 10 gets 1 and strip 9 wraps to
    // 511.
    QVector<int> downFrom3 = Reversed(Sequence(3, -2, 12)) + Sequence(13, 1, 12);
    QTest::newRow("top down from 3 by 2")
        << "topFillDecPushButton" << 11 << 3 << 2 << downFrom3 << QStringList{"B7", "B0", "B7", "B0"};
    // Strip 12 gets 512, and strips 13..23 wrap round to 1..11, so the bottom row needs block 7
    // besides block 0.
    QVector<int> bottomUp = Sequence(1, 1, 12) + Sequence(512, 1, 12);
    QTest::newRow("bottom up from 512 by 1")
        << "bottomFillIncPushButton" << 12 << 512 << 1 << bottomUp << QStringList{"B7", "B0", "B7", "B0"};
    // The bottom row runs from strip 23 at 190 down to strip 12 at 135. These are bars 189..134,
    // all inside block 2 (bars 128..191).
    QVector<int> bottomDown = Sequence(1, 1, 12) + Reversed(Sequence(190, -5, 12));
    QTest::newRow("bottom down from 190 by 5")
        << "bottomFillDecPushButton" << 23 << 190 << 5 << bottomDown << QStringList{"B2", "B0", "B2", "B0"};
}

void TestVtxBoard::fills()
{
    QFETCH(QString, button);
    QFETCH(int, source);
    QFETCH(int, address);
    QFETCH(int, step);
    QFETCH(QVector<int>, addresses);
    QFETCH(QStringList, blocks);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.SetAddress(source, address);
    // The source strip's row decides which step slider, and below which label, the fill reads.
    rig.Child<QSlider>(source < 12 ? QStringLiteral("topIncDecSlider") : QStringLiteral("bottomIncDecSlider"))
        ->setValue(step);
    QCOMPARE(rig.Child<QLabel>(source < 12 ? QStringLiteral("topIncDecLabel") : QStringLiteral("bottomIncDecLabel"))
                 ->text(),
             QString::number(step));

    Button(rig, button)->click();
    // Only the clicked row changes; the other row keeps its default addresses.
    QCOMPARE(FaderAddresses(rig), addresses);
    rig.Tick(2);
    QCOMPARE(Blocks(rig, 2), blocks);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxBoard::resetToDefaultAddresses()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    // Addresses 300..323 move every strip off the defaults, so the reset can be seen in every box.
    for (int strip = 0; strip < 24; ++strip)
        AddressBox(rig, strip)->setValue(300 + strip);
    Button(rig, QStringLiteral("defaultChannelsButton"))->click();
    QCOMPARE(FaderAddresses(rig), DefaultAddresses());
    rig.Tick(2);
    // After the reset every address lies in block 0, so each tick sends only B0.
    QCOMPARE(Blocks(rig, 2), (QStringList{"B0", "B0"}));
}

void TestVtxBoard::allFaders_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("overrides");
    QTest::addColumn<bool>("chase");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("blocks"); // of the first two ticks

    // Range 1..64 on the address range; overrides at 300 and 301 when on.
    QTest::newRow("on, fader board") << 0 << false << false << "allOnButton" << 255 << QStringList{"B0", "B0"};
    QTest::newRow("on, range") << 1 << false << false << "allOnButton" << 255 << QStringList{"B0", "B0"};
    // The range 1..64 fits block 0. With overrides on, addresses 300 and 301 (bars 299 and 300)
    // add block 4 on the range tab.
    QTest::newRow("on, range with overrides") << 1 << true << false << "allOnButton" << 255
                                              << QStringList{"B4", "B0", "B4", "B0"};
    // On the fader board the overrides add no block, yet the bars they hold still keep their
    // levels.
    QTest::newRow("off, fader board with overrides") << 0 << true << false << "allOffButton" << 0
                                                     << QStringList{"B0", "B0"};
    QTest::newRow("off during a chase") << 0 << false << true << "allOffButton" << 0 << QStringList{"B0", "B0"};
    QTest::newRow("on during a range chase") << 1 << true << true << "allOnButton" << 255
                                             << QStringList{"B4", "B0", "B4", "B0"};
}

void TestVtxBoard::allFaders()
{
    QFETCH(int, tab);
    QFETCH(bool, overrides);
    QFETCH(bool, chase);
    QFETCH(QString, button);
    QFETCH(int, level);
    QFETCH(QStringList, blocks);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingFaders = tab == 0;
    // With the default low end, HighChanDMX 63 gives the range 1..64 that the data rows assume.
    config.HighChanDMX = 63;
    config.UsingOverrides = overrides;
    config.Override0ChanDMX = 300;
    config.Override0Level = 7;
    config.Override1ChanDMX = 301;
    config.Override1Level = 9;
    // Every fader starts at 100 with its chase flag set, so a chase can run, and any slider the
    // button misses still shows 100.
    for (Fader &fader : config.faders) {
        fader.Level = 100;
        fader.Chase = true;
    }
    rig.window->SetSettings(config);
    rig.Show();
    // All bars start at 100 and the override bars at 7 and 9, so a bar the button wrongly changes
    // or skips shows up below.
    for (int bar = 0; bar < 512; ++bar)
        Bar(rig, bar)->setValue(100);
    Bar(rig, 299)->setValue(7);
    Bar(rig, 300)->setValue(9);
    if (chase) {
        Button(rig, QStringLiteral("chaseButton"))->click();
        rig.Tick(3);
        // The traffic is cleared after three chase ticks, so the blocks checked below are only
        // those sent after the button.
        rig.dongle.ClearTraffic();
    }

    Button(rig, button)->click();
    // Either button stops a running chase, which puts the chase button back to its start label.
    QCOMPARE(Button(rig, QStringLiteral("chaseButton"))->text(), QStringLiteral("Start\nChase"));
    QCOMPARE(SliderLevels(rig, 24), QVector<int>(24, level));
    for (int bar = 0; bar < 512; ++bar) {
        // Bars held by enabled overrides keep 7 and 9; every other bar takes the button's level.
        const bool held = overrides && (bar == 299 || bar == 300);
        const int expected = !held ? level : (bar == 299 ? 7 : 9);
        QVERIFY2(Bar(rig, bar)->value() == expected, qPrintable(QString::number(bar)));
    }
    // The entries after the 24 strips are the two override sliders, which the button leaves at 7
    // and 9.
    QCOMPARE(SliderLevels(rig).mid(24), (QVector<int>{7, 9}));

    rig.Tick(2);
    QStringList sent = Blocks(rig, 2);
    // Only the trailing entries of the sent list, as many as the row expects, are compared.
    QCOMPARE(sent.mid(sent.size() - blocks.size()), blocks);
    const QVector<int> universe = Universe(rig, 2);
    // Addresses 1 and 24, bars 0 and 23, lie both among the default fader addresses and in the
    // range 1..64.
    QCOMPARE(universe[0], level);
    QCOMPARE(universe[23], level);
    // The override bars are checked in the stream only on the range tab, where the rows expect
    // block 4 to go out.
    if (tab == 1 && overrides) {
        QCOMPARE(universe[299], 7);
        QCOMPARE(universe[300], 9);
    }
}

void TestVtxBoard::rangeSliders_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("moved"); // the slider moved last
    QTest::addColumn<int>("lowAfter");
    QTest::addColumn<int>("highAfter");
    QTest::addColumn<QStringList>("blocks"); // of the first two ticks

    // Setting low above high pushes high up to 300. Bar 300 lies in block 4 (256..319), so each
    // tick sends B4.
    QTest::newRow("low pushes high") << 300 << 200 << "low" << 300 << 300 << QStringList{"B4", "B4"};
    // Setting high below low pushes low down to 40, which lies in block 0.
    QTest::newRow("high pushes low") << 100 << 40 << "high" << 40 << 40 << QStringList{"B0", "B0"};
    QTest::newRow("whole universe") << 0 << 511 << "high" << 0 << 511 << QStringList{"B1", "B2", "B3", "B4"};
    // Bars 63 and 64 straddle the edge between blocks 0 and 1.
    QTest::newRow("two blocks") << 63 << 64 << "low" << 63 << 64 << QStringList{"B1", "B0", "B1", "B0"};
}

void TestVtxBoard::rangeSliders()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, moved);
    QFETCH(int, lowAfter);
    QFETCH(int, highAfter);
    QFETCH(QStringList, blocks);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.ShowTab(1);
    auto *lowSlider = rig.Child<QSlider>(QStringLiteral("lowChannelSlider"));
    auto *highSlider = rig.Child<QSlider>(QStringLiteral("highChannelSlider"));
    // The slider named by moved is set second, so it is the one that pushes the other.
    if (moved == QLatin1String("low")) {
        highSlider->setValue(high);
        lowSlider->setValue(low);
    } else {
        lowSlider->setValue(low);
        highSlider->setValue(high);
    }
    QCOMPARE(lowSlider->value(), lowAfter);
    QCOMPARE(highSlider->value(), highAfter);

    // The labels follow the handles; the cover and the bar panel's width
    // leave exactly the bars low..high in view.
    auto *lowLabel = rig.Child<QLabel>(QStringLiteral("lowChanLabel"));
    auto *highLabel = rig.Child<QLabel>(QStringLiteral("highChanLabel"));
    // The labels show one-based addresses, bar + 1, and sit 39 pixels right of the bar index: a
    // low of 300 puts its label at x 339.
    QCOMPARE(lowLabel->text(), QString::number(lowAfter + 1));
    QCOMPARE(highLabel->text(), QString::number(highAfter + 1));
    QCOMPARE(lowLabel->x(), lowAfter + 39);
    QCOMPARE(highLabel->x(), highAfter + 39);
    // Both are children of the tab page; the cover lies above the panel.
    auto *cover = rig.Child<QWidget>(QStringLiteral("coverLabel"));
    auto *panel = rig.Child<QWidget>(QStringLiteral("levelDisplayWidget"));
    // Bars at and just outside both ends are checked. At the universe's edges lowAfter - 1 is -1
    // and highAfter + 1 is 512; the bound check skips both.
    for (int bar : {0, lowAfter - 1, lowAfter, highAfter, highAfter + 1, 511}) {
        if (bar < 0 || bar > 511)
            continue;
        // A bar is covered when its left edge, in tab page coordinates, lies left of the cover's
        // right edge. It is clipped when it starts past the panel's width, and it is in view only
        // when neither holds.
        const bool covered = panel->x() + Bar(rig, bar)->x() < cover->x() + cover->width();
        const bool clipped = Bar(rig, bar)->x() >= panel->width();
        QVERIFY2((!covered && !clipped) == (lowAfter <= bar && bar <= highAfter), qPrintable(QString::number(bar)));
    }

    rig.Tick(2);
    QCOMPARE(Blocks(rig, 2), blocks);
}

void TestVtxBoard::tabSwitchCopiesLevels()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    auto *tabs = rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"));
    // Strips 3 and 15 are both put on address 10, which is bar 9.
    rig.SetAddress(3, 10);
    rig.SetAddress(15, 10);
    Slider(rig, 3)->setValue(100);
    Slider(rig, 15)->setValue(200);
    // Bar 40 is address 41, which no strip uses at the default addresses.
    Bar(rig, 40)->setValue(66);

    tabs->setCurrentIndex(1);
    // The later strip wins a shared address; bars no fader uses keep theirs.
    QCOMPARE(Bar(rig, 9)->value(), 200);
    QCOMPARE(Bar(rig, 40)->value(), 66);
    // Bar 0 takes strip 0's level of 0, even though nothing was set on that strip.
    QCOMPARE(Bar(rig, 0)->value(), 0);

    Bar(rig, 9)->setValue(128);
    Bar(rig, 0)->setValue(17);
    // The percent display is chosen before switching back, so strip 3's level box shows 128 of 255
    // as 50.
    rig.Child<QRadioButton>(QStringLiteral("percentRadioButton"))->click();
    tabs->setCurrentIndex(0);
    // Both strips on address 10 take bar 9's new level.
    QCOMPARE(Slider(rig, 3)->value(), 128);
    QCOMPARE(Slider(rig, 15)->value(), 128);
    QCOMPARE(LevelBox(rig, 3)->value(), 50);
    QCOMPARE(Slider(rig, 0)->value(), 17);

    rig.Tick();
    // The stream carries the level copied back at bar 9.
    QCOMPARE(Universe(rig, 1)[9], 128);
}

void TestVtxBoard::tabSwitchKeepsAnEnabledOverride()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingFaders = false;
    config.UsingOverrides = true;
    config.Override0ChanDMX = 10;
    config.Override0Level = 77;
    // Fader 3 shares override 0's address 10 but has a level of its own.
    config.faders[3].ChannelDMX = 10;
    config.faders[3].Level = 200;
    // Strip 9's default address is 10 (see DefaultAddresses), so it is moved to 50 to leave strip
    // 3 alone on the override's address.
    config.faders[9].ChannelDMX = 50;
    rig.window->SetSettings(config);
    rig.Show();
    // On the range tab the override's 77 wins over fader 3's 200.
    QCOMPARE(Bar(rig, 9)->value(), 77);

    auto *tabs = rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"));
    tabs->setCurrentIndex(0);
    // Switching to the fader board copies bar 9, still held at 77, into strip 3.
    QCOMPARE(Slider(rig, 3)->value(), 77);
    Slider(rig, 3)->setValue(200);
    tabs->setCurrentIndex(1);
    // Back on the range tab, the enabled override holds bar 9 at 77 despite the slider's 200.
    QCOMPARE(Bar(rig, 9)->value(), 77);
    rig.Tick(4);
    QCOMPARE(Universe(rig, 4)[9], 77);
}

void TestVtxBoard::tabSwitchSetsChaseButtonAndWaveSize()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    auto *tabs = rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"));
    auto *chaseButton = Button(rig, QStringLiteral("chaseButton"));
    auto *waveSize = rig.Child<QLabel>(QStringLiteral("chanInWaveLabel"));
    rig.Child<QSlider>(QStringLiteral("channelRateHorizontalSlider"))->setValue(9);
    // The wave size depends on the tab as well as on the channel-rate slider: the same setting of
    // 9 shows 24 here and 180 on the range tab.
    QCOMPARE(waveSize->text(), QStringLiteral("24"));
    // No chase box is checked by default, so chase is disabled on the fader board.
    QVERIFY(!chaseButton->isEnabled());

    tabs->setCurrentIndex(1);
    QCOMPARE(waveSize->text(), QStringLiteral("180"));
    // On the range tab, chase is enabled without any chase box.
    QVERIFY(chaseButton->isEnabled());
    tabs->setCurrentIndex(0);
    QVERIFY(!chaseButton->isEnabled());

    // The row buttons check and clear the chase boxes of their row only.
    Button(rig, QStringLiteral("bottomChaseAllButton"))->click();
    QVERIFY(chaseButton->isEnabled());
    QVERIFY(ChaseBox(rig, 12)->isChecked() && ChaseBox(rig, 23)->isChecked() && !ChaseBox(rig, 11)->isChecked());
    Button(rig, QStringLiteral("topChaseAllButton"))->click();
    Button(rig, QStringLiteral("topChaseNoneButton"))->click();
    // Top None clears only the top row, so the bottom row's checked boxes keep chase enabled.
    QVERIFY(chaseButton->isEnabled());
    Button(rig, QStringLiteral("bottomChaseNoneButton"))->click();
    // With both rows cleared, no chase box is checked, and chase is disabled again.
    QVERIFY(!chaseButton->isEnabled());
    ChaseBox(rig, 7)->setChecked(true);
    // Checking a single box by hand is enough to enable chase again.
    QVERIFY(chaseButton->isEnabled());
}

void TestVtxBoard::nameToolTips()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.faders[0].Name = QStringLiteral("Spot left");
    rig.window->SetSettings(config);
    rig.Show();
    // A named strip's tip is the name after a fixed prefix; a strip without a name gets an empty
    // tip.
    QCOMPARE(NameEdit(rig, 0)->toolTip(), QStringLiteral("Name:\nSpot left"));
    QCOMPARE(NameEdit(rig, 1)->toolTip(), QString());

    // The window is activated first so that the setFocus calls below take effect.
    QVERIFY(Activate(rig));
    NameEdit(rig, 0)->setFocus();
    // While the edit has the focus, its tip is empty.
    QCOMPARE(NameEdit(rig, 0)->toolTip(), QString());
    NameEdit(rig, 0)->setText(QStringLiteral("Wash"));
    NameEdit(rig, 1)->setFocus();
    // When edit 0 loses the focus, its tip is rebuilt from the newly typed text.
    QCOMPARE(NameEdit(rig, 0)->toolTip(), QStringLiteral("Name:\nWash"));
    AddressBox(rig, 0)->setFocus();
    // Edit 1 has no name, so leaving it gives it no tip.
    QCOMPARE(NameEdit(rig, 1)->toolTip(), QString());

    // Focus leaving or entering the application comes with a null widget.
    rig.window->FocusChanged(NameEdit(rig, 0), nullptr);
    // Entering edit 0 clears its tip again. The call with two nulls must leave it alone, so the
    // tip stays empty.
    rig.window->FocusChanged(nullptr, NameEdit(rig, 0));
    rig.window->FocusChanged(nullptr, nullptr);
    QCOMPARE(NameEdit(rig, 0)->toolTip(), QString());
}

BRENNICK_GUI_TEST_MAIN(TestVtxBoard)
#include "tst_vtxboard.moc"
