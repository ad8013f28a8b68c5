// The virtual transmitter from the main window: its button opens it, the
// stream reaches the dongle with the settings handed over at start-up, and
// closing the main window closes the transmitter, which stops the stream
// and has its settings written.

#include <QApplication>
#include <QRadioButton>
#include <QtTest>

#include "guitestmain.h"
#include "runningnetwork.h"
#include "serialrig.h"
#include "virtualtx.h"

namespace {

VirtualTx *Transmitter()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<VirtualTx *>(topLevel))
            return window;
    }
    return nullptr;
}

} // namespace

class TestTransmitter : public QObject
{
    Q_OBJECT

private slots:
    void buttonOpensStreamAndMainWindowCloses_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("simulated dongle") << true;
        QTest::newRow("DEMO dongle") << false;
    }

    void buttonOpensStreamAndMainWindowCloses()
    {
        QFETCH(bool, simulated);
        WarningGuard warnings;
        SimulatedDongle dongle;
        RunningNetwork network;
        network.Start(simulated ? &dongle : nullptr);
        QVERIFY(network.up);
        Tarnwick &window = *network.window;
        network.Timer("pollTimer")->stop();
        dongle.ClearTraffic();

        VirtualTx *transmitter = Transmitter();
        QVERIFY(transmitter);
        QVERIFY(!transmitter->isVisible());
        window.Form().virtualTxButton->click();
        QVERIFY(transmitter->isVisible());
        auto *outputTimer = transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"));
        QVERIFY(outputTimer->isActive());
        outputTimer->stop();

        transmitter->findChild<QRadioButton *>(QStringLiteral("dmx20RadioButton"))->click();
        for (int tick = 0; tick < 25; ++tick)
            transmitter->OnVirTxTimer();

        // No show with unsaved changes: closing asks nothing.
        QVERIFY(!(window.Form().newShowButton->isEnabled() && window.Form().saveShowButton->isEnabled()));
        QVERIFY(window.close());
        QVERIFY(!transmitter->isVisible());
        QVERIFY(!outputTimer->isActive());
        QCOMPARE(window.Config().virtualTx.PacketPeriodDMX, VirtualTx::PacketPeriod20Fps);
        ConfigData written;
        QVERIFY(ConfigManager().LoadConfig(written));
        QCOMPARE(written.virtualTx.PacketPeriodDMX, VirtualTx::PacketPeriod20Fps);

        if (simulated) {
            // Stream control on ticks 0 and 24, a block or two on every
            // tick, and the closing frame last.
            QVERIFY(dongle.WaitForFrames(25 + 3));
            const auto controls = dongle.Frames(0x59);
            QCOMPARE(controls.size(), 3);
            QCOMPARE(controls[0].bytes, HexBytes("AA 59 00 00 92 73 02 01 F4"));
            QCOMPARE(controls[1].bytes, controls[0].bytes);
            QCOMPARE(controls[2].bytes, HexBytes("AA 59 00 00 00 00 00 00 FC"));
            const auto frames = dongle.Frames();
            QCOMPARE(frames.first().bytes, controls[0].bytes);
            QCOMPARE(frames.last().bytes, controls[2].bytes);
            QVERIFY(frames.size() - 3 >= 25);
            for (int i = 1; i < frames.size() - 1; ++i)
                QVERIFY(frames[i].bytes == controls[1].bytes || (quint8(frames[i].bytes[1]) & 0xF8) == 0x50);
            QCOMPARE(dongle.BadFrameCount(), 0);
        } else {
            QCOMPARE(dongle.FrameCount(), 0);
        }
        QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
    }
};

BRENNICK_GUI_TEST_MAIN(TestTransmitter)
#include "tst_transmitter.moc"
