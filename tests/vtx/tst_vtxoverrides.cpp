// The override panel of the transmitter window: its button and animation,
// and what the two override faders put into the stream, with and without
// overrides, at the top addresses, at one shared address, when settings
// arrive with overrides already enabled; and a closed panel, whose controls
// take no focus and no key.

#include <QPropertyAnimation>
#include <QTabWidget>

#include "guitestmain.h"
#include "vtxcontrols.h"

using namespace VtxControls;

namespace {

// The exact style sheet and tool tip that an address box must carry while its address collides
// with the other override's. They are compared verbatim, so any change to the window's wording or
// colours has to be copied here.
const QString DuplicateSheet = QStringLiteral("QSpinBox{ background-color: rgb(255, 255, 192); color: black; }");
const QString DuplicateTip = QStringLiteral("Warning: duplicate address assignment!");

// Renders the button's icon at 16x16 and converts it to one fixed pixel format. QImage equality
// also compares formats, so without the conversion two identical pictures could still compare
// unequal with ResourceImage.
QImage IconImage(const QPushButton *button)
{
    return button->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Loads a resource icon at the same size and in the same format as IconImage, so the two images
// can be compared pixel for pixel.
QImage ResourceImage(const QString &name)
{
    return QIcon(QStringLiteral(":/Tarnwick/Resources/") + name)
        .pixmap(16, 16)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Each slot builds its own VtxWindowRig, so no window state is carried from one test into the
// next.
class TestVtxOverrides : public QObject
{
    Q_OBJECT

private slots:
    void buttonTogglesAndAnimates();
    void stream_data();
    void stream();
    void sharedAddress();
    void loadedAsEnabledStreamAtOnce_data();
    void loadedAsEnabledStreamAtOnce();
    void closedPanelTakesNoFocusNorKeys_data();
    void closedPanelTakesNoFocusNorKeys();
};

void TestVtxOverrides::buttonTogglesAndAnimates()
{
    // Collects the Qt warnings raised during the test; the last line checks that none came and
    // lists them if any did.
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    // Tab 1 is the tab that the settings tests see selected when UsingFaders is false; the
    // override panel is worked on there.
    rig.ShowTab(1);
    auto *button = Button(rig, QStringLiteral("overrideButton"));
    auto *panel = rig.Child<QWidget>(QStringLiteral("overrideWidget"));
    auto *animation = rig.Child<QPropertyAnimation>(QStringLiteral("overrideAnimation"));
    // Default settings: closed at once, no animation.
    QCOMPARE(button->text(), QStringLiteral("Enable Overrides"));
    QCOMPARE(panel->height(), 0);
    QCOMPARE(IconImage(button), ResourceImage(QStringLiteral("Show.png")));
    // Guards the icon checks below: if the two resources rendered alike, those checks would pass
    // even if the icon never changed.
    QVERIFY(ResourceImage(QStringLiteral("Hide.png")) != ResourceImage(QStringLiteral("Show.png")));

    // The fully open geometry is 236 pixels high at the closed panel's position and width; each
    // pass through the loop checks the animation's end state against it.
    const QRect open(panel->x(), panel->y(), panel->width(), 236);
    // The first click opens the panel and the second closes it, so both directions of the
    // animation are checked.
    for (bool enable : {true, false}) {
        button->click();
        QCOMPARE(button->text(), enable ? QStringLiteral("Disable Overrides") : QStringLiteral("Enable Overrides"));
        QCOMPARE(IconImage(button), ResourceImage(enable ? QStringLiteral("Hide.png") : QStringLiteral("Show.png")));
        QCOMPARE(animation->duration(), 90);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutQuad);
        // The animation runs on a size: it starts at height 0 when opening and at 236 when
        // closing, always at the panel's own width.
        QCOMPARE(animation->startValue().toSize(), QSize(open.width(), enable ? 0 : 236));
        // Jumping to the end instead of waiting the 90 ms makes the final geometry independent of
        // timing.
        animation->setCurrentTime(animation->totalDuration());
        QCOMPARE(panel->geometry(), enable ? open : QRect(open.topLeft(), QSize(open.width(), 0)));
    }
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxOverrides::stream_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("address0");
    QTest::addColumn<int>("address1");
    QTest::addColumn<bool>("percent");
    // Each block label is recorded as it is sent over the two ticks, duplicates included.
    QTest::addColumn<QStringList>("blocks"); // of two ticks
    QTest::addColumn<int>("value0");         // received at address0; -1: not sent
    QTest::addColumn<int>("value1");

    // Range 1..64, bars at 5, override levels 200 and 255 (100% in percent).
    QTest::newRow("disabled") << false << 300 << 301 << false << QStringList{"B0", "B0"} << -1 << -1;
    // Addresses 300 and 301 both fall in block B4, above the range 1..64 that is streamed as B0.
    // Two ticks therefore carry B4 and B0 twice; the row for 511 and 512 has the same pattern with
    // B7.
    QTest::newRow("enabled at 300 and 301")
        << true << 300 << 301 << false << QStringList{"B4", "B0", "B4", "B0"} << 200 << 255;
    QTest::newRow("enabled at 511 and 512, the defaults")
        << true << 511 << 512 << false << QStringList{"B7", "B0", "B7", "B0"} << 200 << 255;
    // Override addresses inside 1..64 add no block of their own, so only B0 is sent on each tick,
    // but it carries the override levels in place of the bars' 5.
    QTest::newRow("enabled in the range") << true << 3 << 64 << false << QStringList{"B0", "B0"} << 200 << 255;
    // Here the overrides sit in B1 (address 100) and B6 (address 400). The four blocks over the
    // two ticks visit B1, B6 and B0 in turn, and "100%" enters level 255.
    QTest::newRow("enabled, percent") << true << 100 << 400 << true << QStringList{"B1", "B6", "B0", "B1"} << 200
                                      << 255;
}

void TestVtxOverrides::stream()
{
    QFETCH(bool, enabled);
    QFETCH(int, address0);
    QFETCH(int, address1);
    QFETCH(bool, percent);
    QFETCH(QStringList, blocks);
    QFETCH(int, value0);
    QFETCH(int, value1);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    if (percent)
        rig.Child<QRadioButton>(QStringLiteral("percentRadioButton"))->click();
    // Slider value 63 makes the streamed range 1..64; the settings test shows the high channel
    // stored one lower than the address it displays.
    rig.Child<QSlider>(QStringLiteral("highChannelSlider"))->setValue(63);
    rig.ShowTab(1);
    // Every bar is set to 5, so an address in the range that has no override reads 5 in the
    // stream.
    for (int bar = 0; bar < 512; ++bar)
        Bar(rig, bar)->setValue(5);
    // Strips 24 and 25 are the two override strips; the settings test maps them to Override0Level
    // and Override1Level.
    rig.SetAddress(24, address0);
    rig.SetAddress(25, address1);
    Slider(rig, 24)->setValue(200);
    // The second level is typed in the display's own format, "100%" or "255", and both mean 255.
    TypeLevel(rig, 25, percent ? QStringLiteral("100%") : QStringLiteral("255"));
    if (enabled)
        Button(rig, QStringLiteral("overrideButton"))->click();

    rig.Tick(2);
    QCOMPARE(Blocks(rig, 2), blocks);
    const QVector<int> universe = Universe(rig, 2);
    // Expected value: -1 when the override is off and the address lies above 64 and is never
    // streamed; 5 when it is off but the bar's address is streamed; otherwise the override level.
    // For example, in the disabled row address 300 gives -1.
    QCOMPARE(universe[address0 - 1], value0 < 0 && address0 > 64 ? -1 : (value0 < 0 ? 5 : value0));
    QCOMPARE(universe[address1 - 1], value1 < 0 && address1 > 64 ? -1 : (value1 < 0 ? 5 : value1));
    // Address 2 lies in the range with no override, so it must keep its bar's 5; this catches an
    // override leaking onto other addresses.
    QCOMPARE(universe[1], 5);

    // The all-faders buttons and the chase leave enabled overrides alone.
    Button(rig, QStringLiteral("allOffButton"))->click();
    Button(rig, QStringLiteral("chaseButton"))->click();
    rig.Tick(20);
    Button(rig, QStringLiteral("chaseButton"))->click();
    // After all-off and 20 ticks of chase, enabled overrides still show 200 and 255 in their bars,
    // while disabled ones were cleared to 0 like the rest.
    QCOMPARE(Bar(rig, address0 - 1)->value(), enabled ? 200 : 0);
    QCOMPARE(Bar(rig, address1 - 1)->value(), enabled ? 255 : 0);
}

void TestVtxOverrides::sharedAddress()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.ShowTab(1);
    Button(rig, QStringLiteral("overrideButton"))->click();
    // The levels are set before the addresses, so the collision below happens between two strips
    // that already hold different levels.
    Slider(rig, 24)->setValue(10);
    Slider(rig, 25)->setValue(20);
    rig.SetAddress(24, 100);
    rig.SetAddress(25, 100);
    // Only strip 25's box is checked: it is the one that moved onto address 100.
    QCOMPARE(AddressBox(rig, 25)->styleSheet(), DuplicateSheet);
    QCOMPARE(AddressBox(rig, 25)->toolTip(), DuplicateTip);
    // With both strips on address 100, strip 24 decides the level: bar 100 and the stream keep its
    // 10, even after strip 25 moves to 30.
    Slider(rig, 25)->setValue(30);
    QCOMPARE(Bar(rig, 99)->value(), 10);
    rig.Tick(8);
    QCOMPARE(Universe(rig, 8)[99], 10);

    // Moving strip 25 to 101 clears its mark, and its level of 30 now shows at bar 101.
    rig.SetAddress(25, 101);
    QCOMPARE(AddressBox(rig, 25)->styleSheet(), QString());
    QCOMPARE(AddressBox(rig, 25)->toolTip(), QString());
    QCOMPARE(Bar(rig, 100)->value(), 30);

    // Disabling leaves the mark as it is; only an enabled refresh sets it.
    rig.SetAddress(25, 100);
    Button(rig, QStringLiteral("overrideButton"))->click();
    rig.SetAddress(25, 102);
    QCOMPARE(AddressBox(rig, 25)->styleSheet(), DuplicateSheet);
}

void TestVtxOverrides::loadedAsEnabledStreamAtOnce_data()
{
    QTest::addColumn<bool>("sameAddress");
    QTest::newRow("two addresses") << false;
    QTest::newRow("one address") << true;
}

void TestVtxOverrides::loadedAsEnabledStreamAtOnce()
{
    QFETCH(bool, sameAddress);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    // UsingFaders false selects the address range tab, and HighChanDMX 63 makes the range 1..64
    // (block B0), as in the stream test.
    config.UsingFaders = false;
    config.HighChanDMX = 63;
    config.Override0ChanDMX = 300;
    config.Override0Level = 44;
    config.Override1ChanDMX = sameAddress ? 300 : 450;
    config.Override1Level = 55;
    // First as disabled, so that the enabled settings change no address and
    // no level: nothing but the override state itself may bring them out.
    config.UsingOverrides = false;
    rig.window->SetSettings(config);
    config.UsingOverrides = true;
    rig.window->SetSettings(config);
    rig.Show();
    // The panel is checked right after Show, with no animation advanced, so settings loaded as
    // enabled must open it at its full 236 at once.
    QCOMPARE(rig.Child<QWidget>(QStringLiteral("overrideWidget"))->height(), 236);
    QCOMPARE(Button(rig, QStringLiteral("overrideButton"))->text(), QStringLiteral("Disable Overrides"));

    rig.Tick(2);
    // With one address, only B4 (address 300) alternates with the range's B0; with two addresses,
    // 300 in B4 and 450 in B7 are sent alongside B0.
    const QStringList expected = sameAddress ? QStringList{"B4", "B0", "B4", "B0"}
                                             : QStringList{"B4", "B7", "B0", "B4"};
    QCOMPARE(Blocks(rig, 2), expected);
    // In both rows address 300 carries 44: when both overrides share it, Override0's level wins
    // over Override1's 55, as in sharedAddress.
    QCOMPARE(Universe(rig, 2)[299], 44);
    // The duplicate mark must come from loading the settings alone, with no address ever changed
    // in the window.
    if (sameAddress)
        QCOMPARE(AddressBox(rig, 25)->styleSheet(), DuplicateSheet);
}

void TestVtxOverrides::closedPanelTakesNoFocusNorKeys_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("closed by the settings") << false;
    QTest::newRow("closed by its button") << true;
}

void TestVtxOverrides::closedPanelTakesNoFocusNorKeys()
{
    QFETCH(bool, byButton);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingFaders = false;
    // When closed by settings, the panel was never open. When closed by its button, the settings
    // open it and the click then closes it with the animation finished.
    config.UsingOverrides = byButton;
    rig.window->SetSettings(config);
    rig.Show();
    if (byButton) {
        Button(rig, QStringLiteral("overrideButton"))->click();
        auto *animation = rig.Child<QPropertyAnimation>(QStringLiteral("overrideAnimation"));
        animation->setCurrentTime(animation->totalDuration());
    }
    auto *panel = rig.Child<QWidget>(QStringLiteral("overrideWidget"));
    QCOMPARE(panel->height(), 0);
    // Keyboard focus and key clicks below need the window to be active.
    QVERIFY(Activate(rig));

    // Tab both ways round the window, F pressed wherever the focus lands:
    // none of the panel's controls is met.
    Slider(rig, 24)->setFocus();
    QVERIFY(!Slider(rig, 24)->hasFocus());
    // The walk starts from the override button, which stays outside the panel and can take focus.
    Button(rig, QStringLiteral("overrideButton"))->setFocus();
    QStringList reached;
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // F is clicked at every stop; on a panel slider it would set the level to 255, as the end
        // of the test shows, so any stray focus would also show in the levels.
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget *focus = QApplication::focusWidget();
            if (panel->isAncestorOf(focus))
                reached << focus->objectName();
            QTest::keyClick(focus, Qt::Key_F);
        }
    }
    QCOMPARE(reached, QStringList());
    // Levels 24 and 25 are the two override sliders; both stay 0 because F never reached them.
    QCOMPARE(SliderLevels(rig).mid(24), (QVector<int>{0, 0}));
    rig.Tick(4);
    QCOMPARE(StrayLevels(rig, 8, {}), QStringList());

    // Opened again, its controls take the focus and the keys.
    Button(rig, QStringLiteral("overrideButton"))->click();
    Slider(rig, 24)->setFocus();
    QVERIFY(Slider(rig, 24)->hasFocus());
    QTest::keyClick(Slider(rig, 24), Qt::Key_F);
    // Strip 24 sits at its default address 511 (bar index 510), so F on its slider drives that bar
    // to 255.
    QCOMPARE(Bar(rig, 510)->value(), 255);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

BRENNICK_GUI_TEST_MAIN(TestVtxOverrides)
#include "tst_vtxoverrides.moc"
