// The virtual transmitter from the main window: its button opens it, the
// stream reaches the dongle with the settings handed over at start-up, and
// closing the main window or reconfiguring the dongle closes the
// transmitter, which stops the stream and has its settings written.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsBlurEffect>
#include <QRadioButton>
#include <QtTest>

#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "privateidencoder.h"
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

const QByteArray ClosingFrame = HexBytes("AA 59 00 00 00 00 00 00 FC");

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

    // The program can be told to quit without its windows being closed
    // first (QCoreApplication::quit(), a session ending): the transmitter
    // closes before the dongle's reset script, so the stream ends with its
    // closing frame and no block reaches the dongle in command mode.
    void quitWithoutClosingEndsTheStreamBeforeTheResetScript()
    {
        WarningGuard warnings;
        SimulatedDongle dongle;
        RunningNetwork network;
        network.Start(&dongle);
        QVERIFY(network.up);
        Tarnwick &window = *network.window;
        network.Timer("pollTimer")->stop();
        dongle.ClearTraffic();

        window.Form().virtualTxButton->click();
        VirtualTx *transmitter = Transmitter();
        QVERIFY(transmitter && transmitter->isVisible());
        auto *outputTimer = transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"));
        outputTimer->stop();
        transmitter->findChild<QRadioButton *>(QStringLiteral("dmx20RadioButton"))->click();
        for (int tick = 0; tick < 3; ++tick)
            transmitter->OnVirTxTimer();
        QVERIFY(dongle.WaitForFrames(4));

        window.OnShuttingDown();
        QVERIFY(!transmitter->isVisible());
        QVERIFY(!outputTimer->isActive());
        QVERIFY(!dongle.AtCommands().isEmpty());
        QCOMPARE(dongle.AtCommands().first(), QStringLiteral("+++"));
        const auto controls = dongle.Frames(0x59);
        QCOMPARE(controls.last().bytes, ClosingFrame);
        QCOMPARE(dongle.Frames().last().bytes, ClosingFrame);
        // Its settings were handed back and written.
        ConfigData written;
        QVERIFY(ConfigManager().LoadConfig(written));
        QCOMPARE(written.virtualTx.PacketPeriodDMX, VirtualTx::PacketPeriod20Fps);
        QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
    }

    void startUpSettingsStreamUntilReconfigurationClosesTheWindow()
    {
        WarningGuard warnings;
        SimulatedDongle dongle;
        RunningNetwork network;
        network.adjustSeed = [](ConfigData &seed) {
            seed.privateIds.encoded = PrivateIdEncoder::EncodeIds({0x2DE0, 0x2DE1, 0x2DE2});
            DongleRecord &record = seed.radio.records[DongleDevice900];
            record.id = QStringLiteral("2DE0");
            record.mask900Mhz = seed.radio.types[DongleDevice900].idMasks[0];
            seed.virtualTx.FileFolderVTX = QStringLiteral("/media/shows");
            seed.virtualTx.PacketPeriodDMX = VirtualTx::PacketPeriod30Fps;
            seed.virtualTx.faders[3].ChannelDMX = 100;
            seed.virtualTx.faders[3].Name = QStringLiteral("Spot");
        };
        network.Start(&dongle);
        QVERIFY(network.up);
        Tarnwick &window = *network.window;
        network.Timer("pollTimer")->stop();
        dongle.ClearTraffic();

        // Streaming on its own timer, with the packet rate of the settings
        // file, while the user picks another System ID.
        window.Form().virtualTxButton->click();
        VirtualTx *transmitter = Transmitter();
        QVERIFY(transmitter && transmitter->isVisible());
        QVERIFY(dongle.WaitForFrames(4));
        QCOMPARE(dongle.Frames().first().bytes, HexBytes("AA 59 00 00 5F B4 02 01 E6"));

        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        bool blurredBehindTheDialog = false;
        dialogs.Expect(QStringLiteral("Velkra System ID Selection"), QStringLiteral("will be reconfigured"),
                       [&](QWidget *dialog) {
                           // The transmitter is blurred behind the dialog,
                           // as the main window is.
                           blurredBehindTheDialog =
                               qobject_cast<QGraphicsBlurEffect *>(transmitter->graphicsEffect()) != nullptr;
                           auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("sysIdComboBox"));
                           const int index = combo->findText(QStringLiteral("2DE1"), Qt::MatchStartsWith);
                           combo->setCurrentIndex(index);
                           emit combo->activated(index);
                           dialog->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
                       });
        window.Form().selectDongleIdButton->click();
        MODAL_DIALOGS_DONE(dialogs);
        network.Timer("networkReadyTimer")->stop();
        QVERIFY(blurredBehindTheDialog);

        // The stream ended with its closing frame before the script's guard
        // time began, so the dongle took the whole script.
        QVERIFY(!transmitter->isVisible());
        QVERIFY(!transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"))->isActive());
        QCOMPARE(dongle.AtCommands(), (QStringList{"+++", "ATHP 0001", "ATID 2DE1", "ATCM 000FFFFFF8000000",
                                                   "ATWR", "ATFR"}));
        const auto controls = dongle.Frames(0x59);
        QCOMPARE(controls.last().bytes, ClosingFrame);
        for (const SimulatedDongle::RecordedFrame &frame : dongle.Frames())
            QVERIFY((quint8(frame.bytes[1]) & 0xF8) != 0x50 || frame.atMs <= controls.last().atMs);
        // Its settings, as the settings file gave them, were handed back and
        // written.
        ConfigData written;
        QVERIFY(ConfigManager().LoadConfig(written));
        for (const VirtualTxConfig &config : {window.Config().virtualTx, written.virtualTx}) {
            QCOMPARE(config.FileFolderVTX, QStringLiteral("/media/shows"));
            QCOMPARE(config.PacketPeriodDMX, VirtualTx::PacketPeriod30Fps);
            QCOMPARE(config.faders[3].ChannelDMX, quint16(100));
            QCOMPARE(config.faders[3].Name, QStringLiteral("Spot"));
        }
        QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
    }
};

BRENNICK_GUI_TEST_MAIN(TestTransmitter)
#include "tst_transmitter.moc"
