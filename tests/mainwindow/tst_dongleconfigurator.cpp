// Configuring the dongle: the wait (cursor, blur, progress texts) that stays
// up until the network is ready, idle polling and the network-ready timer on
// success, and the blank page with the fatal message on failure.

#include <QApplication>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "communicationsmanager.h"
#include "dongleconfigurator.h"
#include "donglescripts.h"
#include "dongletype.h"
#include "guitestmain.h"
#include "radiosettings.h"

namespace {

// Second progress text, which the host receives together with the system ID once the dongle has
// been configured.
const QString Establishing =
    QStringLiteral("Establishing wireless connections ...\nPlease wait, this may take a few seconds.");

// Records what the configurator asks of the main window, in order.
class RecordingHost : public DongleConfiguratorHost
{
public:
    // Each host request as one line of text, in call order, so a test can compare the whole
    // sequence at once.
    QStringList calls;

    void ShowProgressMessage(const QString &text, const QString &systemId) override
    {
        calls << QStringLiteral("progress: %1 | %2").arg(text, systemId);
    }
    void CloseProgressMessage() override { calls << QStringLiteral("close progress"); }
    // Every message box is answered with Ok at once, so a fatal message does not stop a failing
    // test.
    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) override
    {
        calls << QStringLiteral("message %1 %2: %3").arg(icon).arg(buttons).arg(text);
        return MessageBoxAnswer::Pressed(QMessageBox::Ok);
    }
    void StartIdlePolling(int intervalMs) override { calls << QStringLiteral("poll %1").arg(intervalMs); }
};

} // namespace

// The configurator is rebuilt in init for every test. It gets a shown window with a hidden radio
// image, a five-page stack on page 2 and a single-shot network-ready timer. The host and radio
// settings are members it holds references to.
class TestDongleConfigurator : public QObject
{
    Q_OBJECT

    std::unique_ptr<WarningGuard> guard;
    std::unique_ptr<CommunicationsManager> comm;
    std::unique_ptr<DongleScripts> scripts;
    std::unique_ptr<QWidget> window;
    QLabel *radioImage = nullptr;
    QStackedWidget *stack = nullptr;
    QTimer *networkReady = nullptr;
    RecordingHost host;
    RadioSettings radio;
    std::unique_ptr<DongleConfigurator> configurator;

    // Makes `type` the current dongle type and fills its record. The record gets the public mask,
    // so only the ID and power level differ between rows.
    void UseRecord(int type, const QString &id, const QString &power)
    {
        radio.currentDongleType = type;
        DongleRecord &record = radio.records[type];
        record.id = id;
        record.powerLevel = power;
        record.mask900Mhz = radio.GetPublicMask();
    }

    // True only while both parts of the wait are up: the wait cursor is overridden and the
    // window's effect is a blur. Either one alone does not count.
    bool Waiting() const
    {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor
               && qobject_cast<QGraphicsBlurEffect *>(window->graphicsEffect());
    }

private slots:
    void init()
    {
        guard = std::make_unique<WarningGuard>();
        comm = std::make_unique<CommunicationsManager>();
        scripts = std::make_unique<DongleScripts>(*comm);
        window = std::make_unique<QWidget>();
        radioImage = new QLabel(window.get());
        radioImage->hide();
        stack = new QStackedWidget(window.get());
        // Five pages starting on page 2: success must leave the stack on 2, and failure must move
        // it to 3.
        for (int page = 0; page < 5; ++page)
            stack->addWidget(new QWidget(stack));
        stack->setCurrentIndex(2);
        networkReady = new QTimer(window.get());
        networkReady->setSingleShot(true);
        window->show();
        // The host and radio settings outlive each test as members, so they are cleared before the
        // new configurator takes them.
        host.calls.clear();
        radio = RadioSettings();
        configurator = std::make_unique<DongleConfigurator>(host, *scripts, radio, window.get(), radioImage, stack,
                                                            networkReady);
    }

    // The configurator goes first. No override cursor may then remain, since a wait left up would
    // leak into later tests. Scripts were built on comm, so scripts are reset before comm.
    void cleanup()
    {
        configurator.reset();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        window.reset();
        scripts.reset();
        comm.reset();
        QCOMPARE(guard->Messages(), QStringList());
        guard.reset();
    }

    void successKeepsTheWaitUntilTheNetworkIsReady_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("reconfigure");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("setup") << int(DongleDemo24) << "DEMO - Velkra 2.4GHz" << false << "999"
                               << "Preparing the dongle ...";
        QTest::newRow("reconfigure") << int(DongleDemoKova) << "DEMO - Brisel Kova" << true << "2DE1"
                                     << "Reconfiguring the dongle ...";
    }
    void successKeepsTheWaitUntilTheNetworkIsReady()
    {
        QFETCH(int, type);
        QFETCH(QString, port);
        QFETCH(bool, reconfigure);
        QFETCH(QString, id);
        QFETCH(QString, firstText);
        // The DEMO port name selects a simulated dongle, so configuration can succeed without
        // hardware.
        QVERIFY(comm->OpenPort(port, 115200));
        UseRecord(type, id, QStringLiteral("1"));

        QVERIFY(configurator->ConfigureDongle(reconfigure));
        // The system ID is padded to four digits with leading zeros, for example "999" becomes
        // "0999", while "2DE1" stays as it is.
        const QString padded = id.rightJustified(4, QLatin1Char('0'));
        // The first progress text has an empty system ID. The padded ID only arrives with the
        // second text, and idle polling at 955 ms starts after both.
        QCOMPARE(host.calls, (QStringList{"progress: " + firstText + " | ", "progress: " + Establishing + " | " + padded,
                                          "poll 955"}));
        QVERIFY(Waiting());
        QCOMPARE(qobject_cast<QGraphicsBlurEffect *>(window->graphicsEffect())->blurRadius(), 3.0);
        QVERIFY(radioImage->isVisible());
        QVERIFY(networkReady->isActive());
        QCOMPARE(networkReady->interval(), 5700);
        QCOMPARE(stack->currentIndex(), 2);

        // What the network-ready step does to end the wait; a second call is harmless.
        configurator->EndConfigurationWait();
        // Only one "close progress" follows the first three calls, so the second call adds
        // nothing.
        configurator->EndConfigurationWait();
        QCOMPARE(host.calls.mid(3), QStringList{"close progress"});
        QCOMPARE(window->graphicsEffect(), nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void failureShowsTheFatalMessageOnABlankPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reconfigure");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("message");
        const QString withDongleMode = QStringLiteral(
            "A fatal error occurred during dongle configuration.\nPlease check that the device is in dongle mode and "
            "restart Brennick.");
        QTest::newRow("stick") << int(DongleUsb24) << false << "Preparing the dongle ..."
                               << "A fatal error occurred during dongle configuration.\nPlease restart Brennick.";
        QTest::newRow("XB1") << int(DongleDevice24A) << false << "Preparing the dongle ..." << withDongleMode;
        QTest::newRow("900, reconfigure") << int(DongleDevice900) << true << "Reconfiguring the dongle ..."
                                          << withDongleMode;
    }
    void failureShowsTheFatalMessageOnABlankPage()
    {
        QFETCH(int, type);
        QFETCH(bool, reconfigure);
        QFETCH(QString, firstText);
        QFETCH(QString, message);
        // A power level of "-1" is refused before anything is sent, so this test opens no port.
        UseRecord(type, QStringLiteral("999"), QStringLiteral("-1"));   // refused before anything is sent

        QVERIFY(!configurator->ConfigureDongle(reconfigure));
        // The expected prefix is built from the Critical icon and Ok button enum values, matching
        // how the host records them.
        const QString box = QStringLiteral("message %1 %2: ").arg(int(QMessageBox::Critical)).arg(int(QMessageBox::Ok));
        // The progress message is closed before the fatal message is shown.
        QCOMPARE(host.calls, (QStringList{"progress: " + firstText + " | ", "close progress", box + message}));
        // Failure moves the stack from page 2 to page 3, the blank page.
        QCOMPARE(stack->currentIndex(), 3);
        QCOMPARE(window->graphicsEffect(), nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!radioImage->isVisible());
        QVERIFY(!networkReady->isActive());
    }

    // A window that carries another effect keeps it through the wait.
    void foreignEffectIsLeftAlone()
    {
        // The window owns this blur effect. Ending the wait must leave it in place rather than
        // remove it as the configurator's own.
        auto *own = new QGraphicsBlurEffect(window.get());
        window->setGraphicsEffect(own);
        QVERIFY(comm->OpenPort(QStringLiteral("DEMO - Velkra 900MHz"), 115200));
        UseRecord(DongleDemo900, QStringLiteral("999"), QStringLiteral("0"));
        QVERIFY(configurator->ConfigureDongle(false));
        configurator->EndConfigurationWait();
        QCOMPARE(window->graphicsEffect(), own);
    }
};

BRENNICK_GUI_TEST_MAIN(TestDongleConfigurator)
#include "tst_dongleconfigurator.moc"
