// The virtual transmitter's DMX output stream, as the simulated dongle
// receives it: the frames of each tick, the active blocks of both tabs,
// duplicate addresses, the packet-rate word, the serial lock and a dongle
// that is unplugged and plugged in again.

#include <QMutex>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>

#include "communicationsmanager.h"
#include "guitestmain.h"
#include "logfile.h"
#include "serialrig.h"
#include "vtxwindowrig.h"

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
    void levelsOfTheTabInFront();
    void heldSerialLockSkipsWholeTicks();
    void unpluggedDongleSkipsQuietlyAndResumesAfterReplug();
    void demoPortSendsNothing();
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
    QVERIFY(!rig.dongle.WaitForFrames(expected.size() + 1, 50));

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
    QMutex &lock = rig.host.comms.Serial().Mutex();
    lock.lock();
    rig.Tick(3);
    lock.unlock();
    QVERIFY(!rig.dongle.WaitForFrames(1, 50));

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
    QVERIFY(!rig.dongle.WaitForFrames(1, 50));
    QCOMPARE(rig.host.stored.size(), 1);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

BRENNICK_GUI_TEST_MAIN(TestVtxStream)
#include "tst_vtxstream.moc"
