// The virtual transmitter's DMX output stream, as the simulated dongle
// receives it: the frames of each tick, the active blocks of both tabs,
// duplicate addresses, addresses taking effect when their edit finishes,
// the override faders on the address range, the packet-rate word, the
// serial lock and a dongle that is unplugged and plugged in again.

#include <algorithm>

#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "communicationsmanager.h"
#include "guitestmain.h"
#include "logfile.h"
#include "serialrig.h"
#include "streamedlevel.h"
#include "vtxcontrols.h"

namespace {

QStringList Repeat(const QStringList &names, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all += names;
    return all;
}

const QString Control44 = QStringLiteral("S17039,513");

} // namespace

class TestVtxStream : public QObject
{
    Q_OBJECT

private slots:
    void defaultSettingsSendBlockZeroAndControlEvery24Ticks();
    void blocksByFaderAddresses_data();
    void blocksByFaderAddresses();
    void fullRangeCyclesTwoBlocksPerTick();
    void packetRateButtons_data();
    void packetRateButtons();
    void duplicateAddresses();
    void addressEdits_data();
    void addressEdits();
    void levelsOfTheTabInFront();
    void heldSerialLockSkipsWholeTicks();
    void unpluggedDongleSkipsQuietlyAndResumesAfterReplug();
    void demoPortSendsNothing();
    void rangeOverrides_data();
    void rangeOverrides();
    void movedOverrideWritesItsNewBar();
};

void TestVtxStream::defaultSettingsSendBlockZeroAndControlEvery24Ticks()
{
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.Show();

    rig.Tick(25);
    const QStringList expected = QStringList{Control44} + Repeat({QStringLiteral("B0")}, 24)
                                 + QStringList{Control44, QStringLiteral("B0")};
    QCOMPARE(rig.Frames(expected.size()), expected);
    QVERIFY(rig.dongle.WaitUntilAllRead());
    QCOMPARE(rig.dongle.FrameCount(), expected.size());

    const QVector<SimulatedDongle::RecordedFrame> frames = rig.dongle.Frames();
    QCOMPARE(frames[0].bytes, HexBytes("AA 59 00 00 42 8F 02 01 28"));
    QByteArray block0 = HexBytes("AA 50");
    block0 += QByteArray(64, '\0');
    block0 += HexBytes("FF 05");
    QCOMPARE(frames[1].bytes, block0);
    QCOMPARE(rig.dongle.BadFrameCount(), 0);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxStream::blocksByFaderAddresses_data()
{
    QTest::addColumn<QVector<int>>("moves"); // pairs: strip, new address
    QTest::addColumn<QStringList>("blocks"); // sent in the first three ticks

    QTest::newRow("defaults") << QVector<int>{} << QStringList{"B0", "B0", "B0"};
    // Block 7 comes first: the search starts after the block sent last.
    QTest::newRow("blocks 0 and 7") << QVector<int>{0, 500}
                                    << QStringList{"B7", "B0", "B7", "B0", "B7", "B0"};
    QTest::newRow("blocks 0, 1 and 5")
        << QVector<int>{3, 100, 17, 321} << QStringList{"B1", "B5", "B0", "B1", "B5", "B0"};
    QTest::newRow("last address of block 0, first of block 1")
        << QVector<int>{0, 64, 1, 65} << QStringList{"B1", "B0", "B1", "B0", "B1", "B0"};
    QTest::newRow("every fader in block 8's last address")
        << [] {
               QVector<int> moves;
               for (int strip = 0; strip < 24; ++strip)
                   moves << strip << 512;
               return moves;
           }()
        << QStringList{"B7", "B7", "B7"};
}

void TestVtxStream::blocksByFaderAddresses()
{
    QFETCH(QVector<int>, moves);
    QFETCH(QStringList, blocks);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    for (int i = 0; i < moves.size(); i += 2)
        rig.SetAddress(moves[i], moves[i + 1]);
    rig.Show();

    rig.Tick(3);
    QStringList frames = rig.Frames(blocks.size() + 1);
    QCOMPARE(frames.takeFirst(), Control44);
    QCOMPARE(frames, blocks);
}

void TestVtxStream::fullRangeCyclesTwoBlocksPerTick()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Child<QSlider>(QStringLiteral("lowChannelSlider"))->setValue(0);
    rig.Child<QSlider>(QStringLiteral("highChannelSlider"))->setValue(511);
    rig.ShowTab(1);
    rig.Show();

    rig.Tick(8);
    QStringList frames = rig.Frames(17);
    QCOMPARE(frames.takeFirst(), Control44);
    QCOMPARE(frames, Repeat({"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B0"}, 2));
    QCOMPARE(rig.dongle.BadFrameCount(), 0);
}

void TestVtxStream::packetRateButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("44 fps") << "dmx44RadioButton" << HexBytes("AA 59 00 00 42 8F 02 01 28");
    QTest::newRow("30 fps") << "dmx30RadioButton" << HexBytes("AA 59 00 00 5F B4 02 01 E6");
    QTest::newRow("20 fps") << "dmx20RadioButton" << HexBytes("AA 59 00 00 92 73 02 01 F4");
}

void TestVtxStream::packetRateButtons()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, frame);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.Show();
    rig.Tick();
    QVERIFY(rig.dongle.WaitForFrames(2));
    rig.dongle.ClearTraffic();

    // Nothing goes out at the click; the next stream-control frame, 24 ticks
    // after the last, carries the word.
    rig.Child<QRadioButton>(button)->click();
    rig.Tick(23);
    QVERIFY(rig.dongle.WaitForFrames(23));
    QCOMPARE(rig.dongle.Frames(0x59).size(), 0);
    rig.Tick();
    QVERIFY(rig.dongle.WaitForFrames(25));
    const auto controls = rig.dongle.Frames(0x59);
    QCOMPARE(controls.size(), 1);
    QCOMPARE(controls[0].bytes, frame);

    // Closing sends both values zero, whatever the rate.
    rig.window->close();
    QVERIFY(rig.dongle.WaitForFrames(26));
    QCOMPARE(rig.dongle.Frames().last().bytes, HexBytes("AA 59 00 00 00 00 00 00 FC"));
}

void TestVtxStream::duplicateAddresses()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    const QString warning = QStringLiteral("Warning: duplicate address assignment!");

    rig.SetAddress(3, 10);   // top3
    rig.SetAddress(17, 10);  // bottom5
    rig.SetAddress(9, 10);   // top9: three faders at address 10
    QVector<int> marked;
    for (int strip = 0; strip < 24; ++strip) {
        if (rig.AddressBox(strip)->toolTip() == warning) {
            QVERIFY(rig.AddressBox(strip)->styleSheet().contains(QLatin1String("rgb(255, 255, 192)")));
            marked << strip;
        } else {
            QVERIFY(rig.AddressBox(strip)->styleSheet().isEmpty());
        }
    }
    // Of each group of equal addresses all but the last strip are marked.
    QCOMPARE(marked, (QVector<int>{3, 9}));

    // Moving one away clears its mark at the next derivation.
    rig.SetAddress(3, 300);
    QVERIFY(rig.AddressBox(3)->toolTip().isEmpty());
    QCOMPARE(rig.AddressBox(9)->toolTip(), warning);
}

void TestVtxStream::addressEdits_data()
{
    QTest::addColumn<int>("strip");      // top5, or override 0 (enabled, on the address range)
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("steps");  // in its address box, a tick after each
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("committed");

    // Level 150; on the fader board top1 at 32, level 77, the other faders
    // at their first addresses (1-24), level 0.
    QTest::newRow("fader, five steps up") << 5 << 30 << "Up Up Up Up Up" << "Return" << 35;
    QTest::newRow("fader, two steps down") << 5 << 30 << "Down Down" << "Enter" << 28;
    QTest::newRow("fader, 300 typed, passing 3 and 30") << 5 << 30 << "all 3 0 0" << "Return" << 300;
    QTest::newRow("fader, three wheel steps") << 5 << 30 << "wheel+ wheel+ wheel+" << "focus" << 33;
    QTest::newRow("override, 300 typed over 511") << 24 << 511 << "all 3 0 0" << "Return" << 300;
    QTest::newRow("override, four steps up") << 24 << 300 << "Up Up Up Up" << "Return" << 304;
    QTest::newRow("override, three wheel steps") << 24 << 100 << "wheel- wheel- wheel-" << "focus" << 97;
    QTest::newRow("override, a step and back") << 24 << 100 << "Up Down" << "Enter" << 100;
}

void TestVtxStream::addressEdits()
{
    // A level goes out at the address the edit ends on: every address
    // passed on the way is what it is without the fader. A fader's old
    // address goes back to 0; the bar an override left keeps its level.
    QFETCH(int, strip);
    QFETCH(int, start);
    QFETCH(QString, steps);
    QFETCH(QString, finish);
    QFETCH(int, committed);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    const bool fader = strip < 24;
    VirtualTxConfig config;
    if (fader) {
        config.faders[strip].ChannelDMX = quint16(start);
        config.faders[strip].Level = 150;
        config.faders[1].ChannelDMX = 32;
        config.faders[1].Level = 77;
    } else {
        config.UsingFaders = false;
        config.UsingOverrides = true;
        config.Override0ChanDMX = quint16(start);
        config.Override0Level = 150;
    }
    rig.window->SetSettings(config);
    rig.Show();
    QVERIFY(VtxControls::Activate(rig));
    QSpinBox *box = VtxControls::AddressBox(rig, strip);
    box->setFocus();
    QVERIFY(box->hasFocus());
    const QPair<int, int> other = fader ? qMakePair(32, 77) : qMakePair(start, 150);

    // While the edit runs, every frame carries the level where it was.
    VtxControls::Drain(rig, 0);
    rig.dongle.ClearTraffic();
    VtxControls::EditBox(rig, box, steps);
    rig.Tick();
    QCOMPARE(VtxControls::StrayLevels(rig, 1, {{start, 150}, other}), QStringList());

    // From the end of the edit on, at the address it ended on. Four ticks
    // send every block of the address range.
    rig.dongle.ClearTraffic();
    VtxControls::FinishEdit(rig, box, finish);
    QCOMPARE(box->value(), committed);
    rig.Tick(4);
    QCOMPARE(VtxControls::StrayLevels(rig, 4, {other, {committed, 150}}), QStringList());
    QCOMPARE(VtxControls::Universe(rig, 4)[committed - 1], 150);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxStream::levelsOfTheTabInFront()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.SetAddress(3, 10);
    rig.SetAddress(17, 10);
    rig.Slider(3)->setValue(200);
    rig.Slider(17)->setValue(50);
    rig.Slider(0)->setValue(255);
    rig.Slider(9)->setValue(30); // top9 holds address 10 by default
    rig.Show();

    rig.Tick();
    QVERIFY(rig.dongle.WaitForFrames(2));
    QByteArray levels = rig.dongle.Frames(0x50).first().bytes.mid(2, 64);
    QCOMPARE(quint8(levels[0]), quint8(255));
    // Of three faders at one address the last strip wins.
    QCOMPARE(quint8(levels[9]), quint8(50));
    QCOMPARE(levels.count('\0'), 64 - 2);

    // A fader moved from 10 to 100: address 10 is 0 from the next tick on
    // and block 1 goes out too.
    rig.SetAddress(17, 100);
    rig.dongle.ClearTraffic();
    rig.Tick();
    QCOMPARE(rig.Frames(2), (QStringList{"B1", "B0"}));
    const auto frames = rig.dongle.Frames();
    QCOMPARE(quint8(frames[0].bytes[2 + 35]), quint8(50));
    QCOMPARE(quint8(frames[1].bytes[2 + 9]), quint8(30));

    // On the address range the bars are the universe.
    rig.ShowTab(1);
    auto *bar = rig.Child<QProgressBar>(QStringLiteral("progressBar130"));
    bar->setValue(77);
    rig.dongle.ClearTraffic();
    rig.Tick(4);
    QVERIFY(rig.dongle.WaitForFrames(8));
    bool found = false;
    for (const auto &frame : rig.dongle.Frames(0x52)) {
        QCOMPARE(quint8(frame.bytes[2 + 130 - 128]), quint8(77));
        QCOMPARE(frame.bytes.mid(2, 64).count('\0'), 63);
        found = true;
    }
    QVERIFY(found);
}

void TestVtxStream::heldSerialLockSkipsWholeTicks()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.Show();

    // Held from the first tick: nothing at all goes out.
    QMutex &lock = rig.host.comms.SerialMutex();
    lock.lock();
    rig.Tick(3);
    lock.unlock();
    QVERIFY(rig.dongle.WaitUntilAllRead());
    QCOMPARE(rig.dongle.FrameCount(), 0);

    // The skipped ticks did not count: the first frame after the release is
    // the stream-control frame, and the next one comes 24 ticks later.
    rig.Tick(25);
    const QStringList expected = QStringList{Control44} + Repeat({QStringLiteral("B0")}, 24)
                                 + QStringList{Control44, QStringLiteral("B0")};
    QCOMPARE(rig.Frames(expected.size()), expected);
}

void TestVtxStream::unpluggedDongleSkipsQuietlyAndResumesAfterReplug()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.Show();
    rig.Tick();
    QVERIFY(rig.dongle.WaitForFrames(2));

    rig.dongle.Unplug();
    // The first writes find the line gone; the port is bounced once and
    // stays closed.
    rig.Tick(2);
    QVERIFY(!rig.host.comms.IsPortReady(false));
    const int linesBefore = LogFile::Lines().size();

    // Four seconds' worth of ticks: one reopen attempt every 24 ticks, each
    // logging the attempt and its failure.
    const int ticks = 192;
    rig.Tick(ticks);
    const QStringList logged = LogFile::Lines().mid(linesBefore);
    QVERIFY2(logged.size() <= 2 * ticks / 24, qPrintable(logged.join('\n')));
    QVERIFY(logged.size() >= 2 * (ticks / 24 - 1));

    // Plugged in again: within 24 ticks the port is back and the stream runs.
    rig.dongle.Replug();
    rig.dongle.ClearTraffic();
    rig.Tick(24);
    QVERIFY(rig.dongle.WaitForFrames(1));
    QVERIFY(rig.host.comms.IsPortReady(false));
    rig.dongle.ClearTraffic();
    rig.Tick(24);
    QVERIFY(rig.dongle.WaitForFrames(25));
    QCOMPARE(rig.dongle.Frames(0x50).size(), 24);
    QCOMPARE(rig.dongle.Frames(0x59).size(), 1);
}

void TestVtxStream::demoPortSendsNothing()
{
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open(QStringLiteral("DEMO - Velkra 900MHz")));
    rig.DefaultFaderBoard();
    rig.Show();
    rig.Slider(0)->setValue(99);
    rig.Tick(48);
    rig.window->close();
    QVERIFY(rig.dongle.WaitUntilAllRead());
    QCOMPARE(rig.dongle.FrameCount(), 0);
    QCOMPARE(rig.host.stored.size(), 1);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

namespace {

// The address range with the overrides set up as the override panel leaves
// them: the state is the button's text, the levels the override sliders.
void SetUpRange(VtxWindowRig &rig, int low, int high, bool enabled, int address0, int level0, int address1,
                int level1)
{
    rig.Child<QSlider>(QStringLiteral("lowChannelSlider"))->setValue(low);
    rig.Child<QSlider>(QStringLiteral("highChannelSlider"))->setValue(high);
    rig.Child<QPushButton>(QStringLiteral("overrideButton"))
        ->setText(enabled ? QStringLiteral("Disable Overrides") : QStringLiteral("Enable Overrides"));
    rig.Child<QSlider>(QStringLiteral("override0Slider"))->setValue(level0);
    rig.Child<QSlider>(QStringLiteral("override1Slider"))->setValue(level1);
    rig.SetAddress(24, address0);
    rig.SetAddress(25, address1);
    rig.ShowTab(1);
}

} // namespace

void TestVtxStream::rangeOverrides_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("address0");
    QTest::addColumn<int>("address1");
    QTest::addColumn<QVector<int>>("blocks");
    QTest::addColumn<int>("level0"); // streamed at address0; -1: its block is not sent
    QTest::addColumn<int>("level1"); // streamed at address1
    QTest::addColumn<bool>("marked"); // override 1's address box

    // Override levels 200 and 100 throughout.
    QTest::newRow("disabled: the range alone") << 0 << 63 << false << 300 << 512 << QVector<int>{0} << -1 << -1
                                               << false;
    QTest::newRow("outside the range: their blocks too")
        << 0 << 63 << true << 300 << 512 << QVector<int>{0, 4, 7} << 200 << 100 << false;
    QTest::newRow("inside the range") << 64 << 200 << true << 100 << 101 << QVector<int>{1, 2, 3} << 200 << 100
                                      << false;
    QTest::newRow("one address: override 0 has it")
        << 0 << 63 << true << 300 << 300 << QVector<int>{0, 4} << 200 << 200 << true;
}

void TestVtxStream::rangeOverrides()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, enabled);
    QFETCH(int, address0);
    QFETCH(int, address1);
    QFETCH(QVector<int>, blocks);
    QFETCH(int, level0);
    QFETCH(int, level1);
    QFETCH(bool, marked);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    SetUpRange(rig, low, high, enabled, address0, 200, address1, 100);
    rig.Show();

    // Four ticks send every active block at least once.
    rig.Tick(4);
    QVERIFY(rig.dongle.WaitForFrames(1 + 4 * (blocks.size() >= 2 ? 2 : 1)));
    QVector<int> sent;
    for (const SimulatedDongle::RecordedFrame &frame : rig.dongle.Frames()) {
        const int type = quint8(frame.bytes[1]);
        if ((type & 0xF8) == 0x50 && !sent.contains(type & 7))
            sent << (type & 7);
    }
    std::sort(sent.begin(), sent.end());
    QCOMPARE(sent, blocks);
    QCOMPARE(StreamedLevel(rig.dongle, address0), level0);
    QCOMPARE(StreamedLevel(rig.dongle, address1), level1);
    auto *box1 = rig.Child<QSpinBox>(QStringLiteral("override1ChannelSpinBox"));
    QCOMPARE(box1->toolTip(), marked ? QStringLiteral("Warning: duplicate address assignment!") : QString());
    QCOMPARE(box1->styleSheet().isEmpty(), !marked);
}

void TestVtxStream::movedOverrideWritesItsNewBar()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    SetUpRange(rig, 0, 511, true, 300, 200, 300, 100);
    rig.Show();

    // Override 1 leaves the shared address: its mark goes, its level lands
    // in its new bar, and override 0 keeps the old one.
    rig.SetAddress(25, 301);
    QVERIFY(rig.Child<QSpinBox>(QStringLiteral("override1ChannelSpinBox"))->toolTip().isEmpty());
    // Override 0 moves on: the bar it left keeps its level until something
    // else sets it.
    rig.SetAddress(24, 400);
    rig.Tick(4);
    QVERIFY(rig.dongle.WaitForFrames(9));
    QCOMPARE(StreamedLevel(rig.dongle, 300), 200);
    QCOMPARE(StreamedLevel(rig.dongle, 301), 100);
    QCOMPARE(StreamedLevel(rig.dongle, 400), 200);
}

BRENNICK_GUI_TEST_MAIN(TestVtxStream)
#include "tst_vtxstream.moc"
