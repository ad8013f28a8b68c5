// The virtual transmitter from the main window: its button opens it, the
// stream reaches the dongle with the settings handed over at start-up, and
// closing the main window or reconfiguring the dongle closes the
// transmitter, which stops the stream and has its settings written.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsBlurEffect>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "privateidencoder.h"
#include "runningnetwork.h"
#include "serialrig.h"
#include "streamedlevel.h"
#include "virtualtx.h"
#include "wheelturn.h"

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

// The levels at the addresses in one round of the stream: four ticks, two
// blocks a tick, send every one of the eight blocks.
QVector<int> StreamedLevels(SimulatedDongle &dongle, VirtualTx *transmitter, const QVector<int> &addresses)
{
    dongle.ClearTraffic();
    constexpr int Ticks = 4;
    for (int tick = 0; tick < Ticks; ++tick)
        transmitter->OnVirTxTimer();
    dongle.WaitForFrames(2 * Ticks);
    dongle.WaitForFrames(2 * Ticks + dongle.Frames(0x59).size());
    QVector<int> levels;
    for (int address : addresses)
        levels.append(StreamedLevel(dongle, address));
    return levels;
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

    // A wheel turned over another control leaves the focus, and so an
    // address edit, where it is: "3" typed over 511 is not an address until
    // the edit finishes, whatever the wheel makes the window derive anew.
    void wheelDuringAddressEditCommitsNothing_data()
    {
        QTest::addColumn<QString>("addressBox");
        QTest::addColumn<QString>("wheelOver");
        QTest::addColumn<QVector<int>>("notches");
        const QString fader = QStringLiteral("top0ChannelSpinBox");
        const QString override0 = QStringLiteral("override0ChannelSpinBox");
        for (const QString &box : {fader, override0}) {
            const char *edit = box == fader ? "fader address, " : "override address, ";
            QTest::newRow(QByteArray(edit).append("low range slider"))
                << box << QStringLiteral("lowChannelSlider") << QVector<int>{1};
            QTest::newRow(QByteArray(edit).append("high range slider"))
                << box << QStringLiteral("highChannelSlider") << QVector<int>{-1};
            // To the other tab and back.
            QTest::newRow(QByteArray(edit).append("tab bar"))
                << box << QStringLiteral("tabBar") << (box == fader ? QVector<int>{-1, 1} : QVector<int>{1, -1});
        }
    }

    void wheelDuringAddressEditCommitsNothing()
    {
        QFETCH(QString, addressBox);
        QFETCH(QString, wheelOver);
        QFETCH(QVector<int>, notches);
        const bool fader = addressBox.startsWith(QLatin1String("top"));
        WarningGuard warnings;
        SimulatedDongle dongle;
        RunningNetwork network;
        network.adjustSeed = [fader](ConfigData &seed) {
            VirtualTxConfig &vtx = seed.virtualTx;
            vtx.UsingFaders = fader;
            if (fader) {
                vtx.faders[0].ChannelDMX = 511;
                vtx.faders[0].Level = 255;
            } else {
                vtx.UsingOverrides = true;
                vtx.Override0ChanDMX = 511;
                vtx.Override0Level = 255;
            }
        };
        network.Start(&dongle);
        QVERIFY(network.up);
        network.Timer("pollTimer")->stop();
        network.window->Form().virtualTxButton->click();
        VirtualTx *transmitter = Transmitter();
        QVERIFY(transmitter && transmitter->isVisible());
        transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"))->stop();
        QCOMPARE(StreamedLevels(dongle, transmitter, {3, 511}), (QVector<int>{0, 255}));

        // In a window that has the focus, the tab change hides the box and so
        // ends its edit; in one that has not, the box keeps its edit.
        const bool tabBar = wheelOver == QLatin1String("tabBar");
        if (tabBar) {
            QApplication::setActiveWindow(network.window.get());
            QVERIFY(!transmitter->isActiveWindow());
        }
        auto *box = transmitter->findChild<QSpinBox *>(addressBox);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("3"));
        QCOMPARE(box->value(), 3);

        auto *tabs = transmitter->findChild<QTabWidget *>(QStringLiteral("vtxControlTabWidget"));
        auto *slider = tabBar ? nullptr : transmitter->findChild<QSlider *>(wheelOver);
        QWidget *target = tabBar ? static_cast<QWidget *>(tabs->tabBar()) : slider;
        const int tab = tabs->currentIndex();
        for (int notch : notches) {
            const int before = slider ? slider->value() : tabs->currentIndex();
            TurnWheel(target, notch);
            QVERIFY(before != (slider ? slider->value() : tabs->currentIndex()));
        }
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(box->value(), 3);
        QCOMPARE(StreamedLevels(dongle, transmitter, {3, 511}), (QVector<int>{0, 255}));

        QTest::keyClicks(box, QStringLiteral("00"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(StreamedLevels(dongle, transmitter, {3, 300}), (QVector<int>{0, 255}));
        QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
    }
};

BRENNICK_GUI_TEST_MAIN(TestTransmitter)
#include "tst_transmitter.moc"
