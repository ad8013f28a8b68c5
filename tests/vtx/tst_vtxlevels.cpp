// The transmitter's level boxes in the window: every level survives the trip
// through a box in each format, switching formats, moving the focus through
// the boxes and applying stored settings never move a fader, and the fader
// shortcuts (double-click, F, O, Return) do what they say while Tab still
// moves the focus on; a percentage typed is taken even when the box showed it.

#include <QSet>

#include "guitestmain.h"
#include "levelformat.h"
#include "vtxcontrols.h"

using namespace VtxControls;

namespace {

// Drives the transmitter window through VtxWindowRig to check that level boxes and their sliders
// stay in step. Sliders are set directly or moved by keys and mouse events, boxes are typed into
// or read through the vtxcontrols helpers, and every check ends on the slider value or the output
// universe. A format is chosen by clicking a button in FormatButtons, whose indices 0, 1 and 2
// also serve as the LevelDisplay value stored in VirtualTxConfig. Strips 0-23 are the faders and
// strips 24 and 25 the override faders, which write addresses 511 and 512. Slots holding a
// WarningGuard also require that no Qt message is raised.
const char *const FormatButtons[] = {"decimalRadioButton", "hexRadioButton", "percentRadioButton"};

// Levels that sit between two percentages, on them, and at the ends.
const QVector<int> MixedLevels{0,   1,   2,   127, 128, 129, 200, 254, 255, 3,   26, 77, 179,
                               229, 252, 100, 101, 50,  51,  64,  192, 63,  65,  66, 31, 230};

// Strip i gets levels[i]; MixedLevels has 26 entries, so passing it sets every fader and both
// override faders.
void SetLevels(const VtxWindowRig &rig, const QVector<int> &levels)
{
    for (int strip = 0; strip < levels.size(); ++strip)
        Slider(rig, strip)->setValue(levels[strip]);
}

// What a box must show for a level: the level itself, or the percentage
// nearest to it.
bool ShowsLevel(const ExtremeSpinBox *box, int level)
{
    // A maximum of 255 marks a decimal or hex box, which must show the level exactly. Otherwise
    // the box shows a percentage, which must lie within half a percent step (1.275) of the level:
    // level 1 showing 0% is off by 1, and level 128 showing 50% (127.5) is off by 0.5. The 1e-9
    // absorbs floating-point error.
    if (box->maximum() == 255)
        return box->value() == level;
    return qAbs(box->value() * 2.55 - level) <= 1.275 + 1e-9;
}

} // namespace

class TestVtxLevels : public QObject
{
    Q_OBJECT

private slots:
    void everyLevelRoundTripsThroughABox_data();
    void everyLevelRoundTripsThroughABox();
    void everyPercentageRoundTrips();
    void everyLevelShowsItsPercentage();
    void formatsAndFocusLeaveLevelsAlone_data();
    void formatsAndFocusLeaveLevelsAlone();
    void appliedSettingsLeaveTheOutputAlone_data();
    void appliedSettingsLeaveTheOutputAlone();
    void sliderShortcuts_data();
    void sliderShortcuts();
    void tabLeavesAFader();
    void levelBoxDoubleClickCommitsOnReturn_data();
    void levelBoxDoubleClickCommitsOnReturn();
    void overrideFadersWriteTheirBars();
    void typedPercentCommits_data();
    void typedPercentCommits();
};

void TestVtxLevels::everyLevelRoundTripsThroughABox_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("spotLevel");
    QTest::addColumn<QString>("spotText");
    QTest::newRow("decimal") << "decimalRadioButton" << 200 << "200";
    QTest::newRow("hex") << "hexRadioButton" << 200 << "0xc8";
}

void TestVtxLevels::everyLevelRoundTripsThroughABox()
{
    QFETCH(QString, format);
    QFETCH(int, spotLevel);
    QFETCH(QString, spotText);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.Child<QRadioButton>(format)->click();

    // For each level: set the slider, read the box text, move the slider to the far end (255, or 0
    // for any level other than 0) so that typing has to move it, then type the text back and
    // expect the original level.
    for (int level = 0; level <= 255; ++level) {
        Slider(rig, 5)->setValue(level);
        const QString text = LevelBox(rig, 5)->text();
        if (level == spotLevel)
            QCOMPARE(text, spotText);
        Slider(rig, 5)->setValue(level == 0 ? 255 : 0);
        TypeLevel(rig, 5, text);
        QCOMPARE(Slider(rig, 5)->value(), level);
    }
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxLevels::everyPercentageRoundTrips()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.Child<QRadioButton>(QStringLiteral("percentRadioButton"))->click();
    for (int percent = 0; percent <= 100; ++percent) {
        // Moves the slider away first so the typed percentage has to change it.
        Slider(rig, 14)->setValue(percent == 0 ? 255 : 0);
        TypeLevel(rig, 14, QString::number(percent) + QLatin1Char('%'));
        const int level = Slider(rig, 14)->value();
        QCOMPARE(LevelBox(rig, 14)->text(), QString::number(percent) + QLatin1Char('%'));
        // The level has to be the nearest one to percent × 2.55: 50% gives 127.5, which allows 127
        // or 128.
        QVERIFY2(qAbs(percent * 2.55 - level) <= 0.5 + 1e-9, qPrintable(QString::number(percent)));
    }
    // Spot values of the rounding in double precision.
    for (auto spot : {qMakePair(1, 3), qMakePair(50, 127), qMakePair(90, 229), qMakePair(100, 255)}) {
        TypeLevel(rig, 14, QString::number(spot.first));
        QCOMPARE(Slider(rig, 14)->value(), spot.second);
    }
}

void TestVtxLevels::everyLevelShowsItsPercentage()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Child<QRadioButton>(QStringLiteral("percentRadioButton"))->click();
    for (int level = 0; level <= 255; ++level) {
        Slider(rig, 25)->setValue(level);
        QVERIFY2(ShowsLevel(LevelBox(rig, 25), level), qPrintable(QString::number(level)));
    }
    // 128 is shown as 50% and 1 as 0%, the nearest percentages.
    Slider(rig, 25)->setValue(128);
    QCOMPARE(LevelBox(rig, 25)->text(), QStringLiteral("50%"));
    Slider(rig, 25)->setValue(1);
    QCOMPARE(LevelBox(rig, 25)->text(), QStringLiteral("0%"));
}

void TestVtxLevels::formatsAndFocusLeaveLevelsAlone_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("decimal") << 0;
    QTest::newRow("hex") << 1;
    QTest::newRow("percent") << 2;
}

void TestVtxLevels::formatsAndFocusLeaveLevelsAlone()
{
    QFETCH(int, format);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    // The override boxes are reached while their panel is open.
    VirtualTxConfig config;
    // Turns the overrides on so the override boxes are open and can receive focus.
    config.UsingOverrides = true;
    rig.window->SetSettings(config);
    rig.Show();
    QVERIFY(Activate(rig));
    SetLevels(rig, MixedLevels);

    // Every format in turn ending in the row's one, then Tab through the
    // whole window on each tab: every level box gets and loses the focus.
    for (int f = 1; f <= 3; ++f)
        rig.Child<QRadioButton>(QLatin1String(FormatButtons[(format + f) % 3]))->click();
    QSet<int> visited;
    for (int tab : {0, 1}) {
        rig.ShowTab(tab);
        NameEdit(rig, 0)->setFocus();
        // On the address range tab the walk starts from override strip 24's address box.
        if (tab == 1)
            AddressBox(rig, 24)->setFocus();
        // Presses Tab 200 times per tab; whenever a level box holds the focus, it has to show its
        // strip's level.
        for (int press = 0; press < 200; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (int strip = 0; strip < 26; ++strip) {
                if (QApplication::focusWidget() == LevelBox(rig, strip)) {
                    visited.insert(strip);
                    QVERIFY2(ShowsLevel(LevelBox(rig, strip), MixedLevels[strip]),
                             qPrintable(QString::number(strip)));
                }
            }
        }
    }
    // All 26 boxes must have been reached, and no slider may have moved.
    QCOMPARE(visited.size(), 26);
    QCOMPARE(SliderLevels(rig), MixedLevels);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxLevels::appliedSettingsLeaveTheOutputAlone_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    for (int before = 0; before < 3; ++before) {
        for (int after = 0; after < 3; ++after)
            QTest::addRow("%s to %s", FormatButtons[before], FormatButtons[after]) << before << after;
    }
}

void TestVtxLevels::appliedSettingsLeaveTheOutputAlone()
{
    QFETCH(int, before);
    QFETCH(int, after);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    QVERIFY(Activate(rig));

    VirtualTxConfig config;
    for (int i = 0; i < 24; ++i)
        config.faders[i].Level = quint8(MixedLevels[i]);
    // The first call applies the levels under one format; the second applies the same levels under
    // another format, so the sliders are already in place.
    config.LevelDisplay = quint8(before);
    rig.window->SetSettings(config);
    // The same levels under another format: sliders that already hold their
    // level are not moved, and their boxes must follow the format all the same.
    config.LevelDisplay = quint8(after);
    rig.window->SetSettings(config);
    QVERIFY(rig.Child<QRadioButton>(QLatin1String(FormatButtons[after]))->isChecked());

    for (int strip = 0; strip < 24; ++strip) {
        // Gives each box the focus in turn; focusing a box must not change what it shows.
        LevelBox(rig, strip)->setFocus();
        QVERIFY2(ShowsLevel(LevelBox(rig, strip), MixedLevels[strip]), qPrintable(QString::number(strip)));
    }
    // Moves the focus off the last box so it also loses focus before the sliders are read.
    NameEdit(rig, 0)->setFocus();
    QCOMPARE(SliderLevels(rig, 24), MixedLevels.mid(0, 24));

    // After one tick, addresses 1-24 of universe 1 must carry the configured levels.
    rig.Tick();
    const QVector<int> universe = Universe(rig, 1);
    QCOMPARE(universe.mid(0, 24), MixedLevels.mid(0, 24));
}

void TestVtxLevels::sliderShortcuts_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("level");
    // Double-clicking a fader sets 255 from 0 and 0 from anything else; a right double-click at 0
    // stays at 0; F and Shift+F set 255 and O sets 0; Up, Page Down and End leave the value at 40.
    QTest::newRow("double-click at 0") << 3 << 0 << "dblclick" << 255;
    QTest::newRow("double-click at 1") << 3 << 1 << "dblclick" << 0;
    QTest::newRow("right double-click") << 3 << 0 << "rightdblclick" << 0;
    QTest::newRow("F") << 17 << 40 << "F" << 255;
    QTest::newRow("Shift+F") << 17 << 40 << "shift F" << 255;
    QTest::newRow("O") << 17 << 40 << "O" << 0;
    QTest::newRow("arrow up") << 17 << 40 << "Up" << 40;
    QTest::newRow("Page Down") << 17 << 40 << "PgDown" << 40;
    QTest::newRow("End") << 17 << 40 << "End" << 40;
    QTest::newRow("override F") << 24 << 9 << "F" << 255;
    QTest::newRow("override double-click") << 25 << 9 << "dblclick" << 0;
}

void TestVtxLevels::sliderShortcuts()
{
    QFETCH(int, strip);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, level);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.Child<QRadioButton>(QStringLiteral("percentRadioButton"))->click();
    QSlider *slider = Slider(rig, strip);
    slider->setValue(start);

    if (action == QLatin1String("dblclick") || action == QLatin1String("rightdblclick")) {
        const Qt::MouseButton button = action == QLatin1String("dblclick") ? Qt::LeftButton : Qt::RightButton;
        // The double-click lands at the slider's horizontal middle, 2 pixels from its top.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(slider->width() / 2, 2), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    } else {
        const QStringList parts = action.split(QLatin1Char(' '));
        // Any action with a space in it, such as "shift F", adds Shift; the last word names the
        // key, and a name not matched falls back to End.
        const Qt::KeyboardModifiers modifiers = parts.size() > 1 ? Qt::ShiftModifier : Qt::NoModifier;
        const QString key = parts.last();
        const Qt::Key code = key == QLatin1String("F")        ? Qt::Key_F
                             : key == QLatin1String("O")      ? Qt::Key_O
                             : key == QLatin1String("Up")     ? Qt::Key_Up
                             : key == QLatin1String("PgDown") ? Qt::Key_PageDown
                                                              : Qt::Key_End;
        QTest::keyClick(slider, code, modifiers);
    }
    QCOMPARE(slider->value(), level);
    // The percent format was selected above, so the box has to show BoxValue of the level on a
    // scale of 100.
    QCOMPARE(LevelBox(rig, strip)->value(), LevelFormat::BoxValue(level, 100));
}

void TestVtxLevels::tabLeavesAFader()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    QVERIFY(Activate(rig));
    Slider(rig, 2)->setValue(60);
    Slider(rig, 2)->setFocus();
    QVERIFY(Slider(rig, 2)->hasFocus());
    // Tab leaves the fader, Backtab returns to it and Backtab again leaves; none of these keys may
    // move its value from 60.
    QTest::keyClick(Slider(rig, 2), Qt::Key_Tab);
    QVERIFY(!Slider(rig, 2)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(Slider(rig, 2)->hasFocus());
    QTest::keyClick(Slider(rig, 2), Qt::Key_Backtab);
    QVERIFY(!Slider(rig, 2)->hasFocus());
    QCOMPARE(Slider(rig, 2)->value(), 60);
}

void TestVtxLevels::levelBoxDoubleClickCommitsOnReturn_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("level");
    // Double-clicking a level box shows the opposite end without moving the slider: 0 gives 255 or
    // 100%, hex 7 gives 0x0, and in percent 1 (shown as 0%) gives 100% while 128 gives 0%.
    QTest::newRow("decimal at 0") << 0 << 0 << "255" << 255;
    QTest::newRow("hex at 7") << 1 << 7 << "0x0" << 0;
    QTest::newRow("percent at 0") << 2 << 0 << "100%" << 255;
    QTest::newRow("percent at 1, shown 0%") << 2 << 1 << "100%" << 255;
    QTest::newRow("percent at 128") << 2 << 128 << "0%" << 0;
}

void TestVtxLevels::levelBoxDoubleClickCommitsOnReturn()
{
    QFETCH(int, format);
    QFETCH(int, start);
    QFETCH(QString, shown);
    QFETCH(int, level);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.Child<QRadioButton>(QLatin1String(FormatButtons[format]))->click();
    Slider(rig, 20)->setValue(start);

    QTest::mouseDClick(Editor(LevelBox(rig, 20)), Qt::LeftButton);
    QCOMPARE(LevelBox(rig, 20)->text(), shown);
    QCOMPARE(Slider(rig, 20)->value(), start);
    // Only the keypad Enter commits the value shown, and the slider then takes that level.
    QTest::keyClick(LevelBox(rig, 20), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Slider(rig, 20)->value(), level);
}

void TestVtxLevels::overrideFadersWriteTheirBars()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    // On the fader board an override fader writes nothing.
    Slider(rig, 24)->setValue(11);
    QCOMPARE(Bar(rig, 510)->value(), 0);

    // On the address range tab, strip 24 writes bar 510 and strip 25 writes bar 511.
    rig.ShowTab(1);
    Slider(rig, 24)->setValue(12);
    TypeLevel(rig, 25, QStringLiteral("34"));
    QCOMPARE(Bar(rig, 510)->value(), 12);
    QCOMPARE(Bar(rig, 511)->value(), 34);

    // One address for both: override 0 has it.
    rig.SetAddress(25, 511);
    Slider(rig, 25)->setValue(99);
    QCOMPARE(Bar(rig, 510)->value(), 12);
    Slider(rig, 24)->setValue(13);
    QCOMPARE(Bar(rig, 510)->value(), 13);
}

void TestVtxLevels::typedPercentCommits_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");  // empty: the box only gets and loses the focus
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("level");

    // A value typed is taken also when it equals what the box shows.
    QTest::newRow("fader at 1 (0%), 0 typed, Return") << 3 << 1 << "0" << "Return" << 0;
    QTest::newRow("fader at 254 (100%), 100% typed, Enter") << 14 << 254 << "100%" << "Enter" << 255;
    QTest::newRow("override at 254 (100%), 100 typed, Return") << 24 << 254 << "100" << "Return" << 255;
    QTest::newRow("override at 1 (0%), 0 typed, focus leaves") << 25 << 1 << "0" << "focus" << 0;
    // Nothing typed, nothing taken.
    QTest::newRow("fader at 1 (0%), left") << 3 << 1 << "" << "focus" << 1;
    QTest::newRow("override at 128 (50%), left") << 24 << 128 << "" << "focus" << 128;
    QTest::newRow("fader at 254 (100%), Return alone") << 14 << 254 << "" << "Return" << 254;
}

void TestVtxLevels::typedPercentCommits()
{
    QFETCH(int, strip);
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(int, level);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    // Strips 24 and up are override faders; the config switches on only the panel the strip
    // belongs to and selects percent format (2).
    const bool onOverride = strip >= 24;
    VirtualTxConfig config;
    config.LevelDisplay = 2;
    config.UsingFaders = !onOverride;
    config.UsingOverrides = onOverride;
    rig.window->SetSettings(config);
    rig.Show();
    QVERIFY(Activate(rig));
    Slider(rig, strip)->setValue(start);

    ExtremeSpinBox *box = LevelBox(rig, strip);
    box->setFocus();
    QVERIFY(box->hasFocus());
    if (!typed.isEmpty()) {
        Editor(box)->selectAll();
        QTest::keyClicks(Editor(box), typed);
    }
    FinishEdit(rig, box, finish);
    QCOMPARE(Slider(rig, strip)->value(), level);
    QCOMPARE(box->text(), QString::number(LevelFormat::BoxValue(level, 100)) + QLatin1Char('%'));

    // The output carries it: the fader's address 1-24, or the override's
    // 511 or 512 on the address range.
    rig.Tick(onOverride ? 4 : 1);
    // Override strip 24 maps to address 511 and 25 to 512; fader strip 3 maps to address 4. The
    // universe is indexed from 0, hence address - 1.
    const int address = onOverride ? 511 + strip - 24 : strip + 1;
    QCOMPARE(Universe(rig, onOverride ? 8 : 1)[address - 1], level);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

BRENNICK_GUI_TEST_MAIN(TestVtxLevels)
#include "tst_vtxlevels.moc"
