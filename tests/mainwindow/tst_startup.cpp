// The main window from construction to shutdown: the log lines of start-up
// and shutdown, the defaults of a first start, what a seeded settings file
// changes, the dongle records that the start-up continuation refuses, the
// dimmer presets that are not worth writing back, and settings saves that
// fail or keep a file that did not load.

#include "appdata.h"
#include "checked.h"
#include "configmanager.h"
#include "fakeportenumerator.h"
#include "filebytes.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "tarnwick.h"
#include "virtualdevicemanager.h"
#include "virtualtx.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString DpiInfo = QStringLiteral("Windows, DPI Unaware");

const QStringList ShutdownLines = {
    QStringLiteral("[Inf] Shutdown ... turning off radio."),
    QStringLiteral("[Inf] Shutdown ... writing config to file."),
    QStringLiteral("[Inf] Shutdown ... closing serial port."),
    QStringLiteral("[Inf] Shutdown ... leaving destructor."),
};

QString SettingsPath()
{
    return ConfigManager().ConfigFilePath();
}

void RemoveSettings()
{
    // A test may have put a folder where the file goes.
    QDir(SettingsPath()).removeRecursively();
    QDir(SettingsPath() + QStringLiteral(".bad")).removeRecursively();
    QFile::remove(SettingsPath());
    QFile::remove(SettingsPath() + QStringLiteral(".bad"));
}

// From now on the settings file cannot be written: a folder holds its name.
bool BlockSettingsFile()
{
    return QFile::remove(SettingsPath()) && QDir().mkdir(SettingsPath());
}

const QString SaveFailedBox = QStringLiteral("The settings could not be saved to\n");

void Seed(const ConfigData &config)
{
    QVERIFY(ConfigManager().SaveConfig(config));
}

// What the written settings file holds, loaded over a record whose fields
// all differ from the defaults, so that a field the file lacks shows.
ConfigData WrittenSettings()
{
    ConfigData written;
    written.useNightTheme = false;
    written.searchStart = 77;
    written.searchEnd = 78;
    written.virtualTx.PacketPeriodDMX = 1;
    written.virtualTx.faders[5].ChannelDMX = 400;
    written.virtualTx.Override1ChanDMX = 3;
    ConfigManager().LoadConfig(written);
    return written;
}

QString DemoIdFileText()
{
    QFile file(QStringLiteral(":/Tarnwick/Resources/Demo_2DE0.idq"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

// No serial ports: the wizard that Go() starts offers the DEMO dongles.
const FakePortEnumerator NoPorts;

// The window as main() builds it, with its start-up continuation held back
// so that each test runs it (or not) itself.
std::unique_ptr<Tarnwick> NewWindow()
{
    auto window = std::make_unique<Tarnwick>(DpiInfo);
    window->findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
    window->Comms().SetPortEnumerator(&NoPorts);
    return window;
}

// Shuts the window down as the application does: aboutToQuit, then the
// destructor.
void ShutDown(std::unique_ptr<Tarnwick> &window)
{
    window->OnShuttingDown();
    window.reset();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        RemoveSettings();
        QFile::remove(Logger::FilePath());
        warnings = std::make_unique<WarningGuard>();
    }

    void cleanup()
    {
        const QStringList messages = warnings->Messages();
        warnings.reset();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void startUpAndShutDownAreLoggedInOrder_data()
    {
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("no settings file") << false << QStringLiteral("[Err] Config Parsing: Could not open ");
        QTest::newRow("seeded settings file") << true << QStringLiteral("[Inf] [version 3.5.0] - ");
    }

    void startUpAndShutDownAreLoggedInOrder()
    {
        QFETCH(bool, seeded);
        QFETCH(QString, secondLine);
        if (seeded)
            CHECKED(Seed(ConfigData()));

        auto window = NewWindow();
        window->Go();
        QStringList lines = LogFile::Lines();
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join('\n')));
        QCOMPARE(lines.at(0), QStringLiteral("[Inf] -----   Brennick log   -----"));
        QVERIFY2(lines.at(1).startsWith(secondLine), qPrintable(lines.at(1)));
        QVERIFY(lines.contains(QStringLiteral("[Inf] [version 3.5.0] - Windows, DPI Unaware")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Brennick [version 3.5.0]"));

        ShutDown(window);
        lines = LogFile::Lines();
        QVERIFY(lines.size() >= ShutdownLines.size());
        QCOMPARE(lines.mid(lines.size() - ShutdownLines.size()), ShutdownLines);
        QVERIFY(QFile::exists(SettingsPath()));
    }

    void firstStartTakesAndWritesTheDefaults()
    {
        auto window = NewWindow();
        const ConfigData &config = window->Config();
        QVERIFY(config.useNightTheme);
        QCOMPARE(config.searchStart, 1u);
        QCOMPARE(config.searchEnd, 10u);
        QCOMPARE(config.virtualTx.PacketPeriodDMX, quint16(17039));
        QCOMPARE(config.virtualTx.faders.size(), 24);
        QCOMPARE(config.virtualTx.faders[23].ChannelDMX, quint16(24));
        QCOMPARE(config.virtualTx.HighChanDMX, quint16(511));
        QCOMPARE(config.virtualTx.Override1ChanDMX, quint16(512));
        // The night look is on: the theme button offers the day.
        QVERIFY(!window->styleSheet().isEmpty());

        ShutDown(window);
        const ConfigData written = WrittenSettings();
        QVERIFY(written.useNightTheme);
        QCOMPARE(written.searchStart, 1u);
        QCOMPARE(written.searchEnd, 10u);
        QCOMPARE(written.virtualTx.PacketPeriodDMX, quint16(17039));
        QCOMPARE(written.virtualTx.faders[5].ChannelDMX, quint16(6));
        QCOMPARE(written.virtualTx.Override1ChanDMX, quint16(512));
    }

    void seededSettingsReplaceTheDefaults()
    {
        ConfigData seed;
        seed.useNightTheme = false;
        seed.sortByAddresses = true;
        seed.searchStart = 5;
        seed.searchEnd = 40;
        seed.virtualTx.faders[0].ChannelDMX = 100;
        CHECKED(Seed(seed));

        auto window = NewWindow();
        const ConfigData &config = window->Config();
        QVERIFY(!config.useNightTheme);
        QCOMPARE(config.searchStart, 5u);
        QCOMPARE(config.searchEnd, 40u);
        QCOMPARE(config.virtualTx.faders[0].ChannelDMX, quint16(100));
        QCOMPARE(window->Form().chanAssignDisplayWidget->toolTip(),
                 QStringLiteral("Click to display in fixed attribute order"));
        ShutDown(window);
        QCOMPARE(WrittenSettings().searchEnd, 40u);
    }

    void goInvalidatesRecordsOfUnknownIds_data()
    {
        QTest::addColumn<bool>("idFileStored");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("validAfterGo");

        QTest::newRow("public ID") << false << QStringLiteral("999") << true;
        QTest::newRow("loaded private ID") << true << QStringLiteral("2DE1") << true;
        QTest::newRow("private ID, no ID file") << false << QStringLiteral("2DE1") << false;
        QTest::newRow("unknown ID") << true << QStringLiteral("1234") << false;
    }

    void goInvalidatesRecordsOfUnknownIds()
    {
        QFETCH(bool, idFileStored);
        QFETCH(QString, id);
        QFETCH(bool, validAfterGo);

        ConfigData seed;
        if (idFileStored) {
            seed.privateIds.encoded = DemoIdFileText();
            QVERIFY(!seed.privateIds.encoded.isEmpty());
        }
        DongleRecord &record = seed.radio.records[DongleDemo24];
        record.valid = true;
        record.id = id;
        // A second record that every row keeps: the check is per record.
        seed.radio.records[DongleUsb24].valid = true;
        seed.radio.records[DongleUsb24].id = QStringLiteral("999");
        CHECKED(Seed(seed));

        auto window = NewWindow();
        QVERIFY(window->Config().radio.records[DongleDemo24].valid);
        window->Go();
        QCOMPARE(window->Config().radio.records[DongleDemo24].valid, validAfterGo);
        QVERIFY(window->Config().radio.records[DongleUsb24].valid);
        if (idFileStored)
            QCOMPARE(window->Config().privateIds.ids,
                     QStringList({QStringLiteral("2DE0"), QStringLiteral("2DE1"), QStringLiteral("2DE2")}));
        ShutDown(window);
    }

    void presetsLeftAtTheirDefaultsAreNotWritten()
    {
        ConfigData seed;
        seed.lumbra2Presets = {{QStringLiteral("A2"), {6, 6}}, {QStringLiteral("B2"), {1, 6}}};
        seed.lumbra4Presets = {{QStringLiteral("A4"), {6, 6, 6, 2}}, {QStringLiteral("B4"), {6, 6, 6, 6}}};
        seed.lumbra6Presets = {{QStringLiteral("A6"), {6, 6, 6, 6, 6, 6}}};
        CHECKED(Seed(seed));

        auto window = NewWindow();
        QCOMPARE(window->Config().lumbra2Presets.size(), 2);
        ShutDown(window);

        const ConfigData written = WrittenSettings();
        QCOMPARE(written.lumbra2Presets.size(), 1);
        QCOMPARE(written.lumbra2Presets[0].serialNumber, QStringLiteral("B2"));
        QCOMPARE(written.lumbra4Presets.size(), 1);
        QCOMPARE(written.lumbra4Presets[0].serialNumber, QStringLiteral("A4"));
        QVERIFY(written.lumbra6Presets.isEmpty());
    }

    void demoIdFileIsCopiedOnceAndKept()
    {
        const QString copy = AppData::LocalDataFolder() + QStringLiteral("Demo_2DE0.idq");
        QFile::remove(copy);
        NewWindow().reset();
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()), DemoIdFileText());
        file.close();

        // A copy the user changed is left alone.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("changed");
        file.close();
        NewWindow().reset();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("changed"));
    }

    // A save killed between its temporary file and the rename leaves that
    // file, named as only this program names them. The start removes those
    // from the data folder, and from the show and .vtx folders (which may be
    // shared, with another machine's save going on) once they are a day
    // old; a file of any other name is never removed.
    void leftoversOfInterruptedSavesAreRemovedAtStart_data()
    {
        QTest::addColumn<QString>("folder");   // "data", "show" or "vtx"
        QTest::addColumn<QString>("name");     // "" for a real leftover of a killed save
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("removed");
        QString random;
        for (int i = 0; i < 6; ++i)
            random.append(QChar('a' + QRandomGenerator::global()->bounded(26)));
        const QString settings = QStringLiteral("BrennickCfg.xml");
        const QString store = QFileInfo(VirtualDeviceManager::StorePathFor(VirtualDeviceManager::Dongle900MHz)).fileName();
        QTest::newRow("data: the settings save's own leftover") << "data" << QString() << 0 << true;
        for (const QString &suffix : {QStringLiteral(".backup"), QStringLiteral(".orig01"), QStringLiteral(".bak123"),
                                      "." + random, QStringLiteral(".bad")})
            QTest::newRow(qPrintable("data: user's " + settings + suffix)) << "data" << settings + suffix << 30 << false;
        QTest::newRow("data: user's copy of the DEMO store") << "data" << store + ".AbcDEF" << 30 << false;
        QTest::newRow("data: user's notes") << "data" << QStringLiteral("notes.txt.AbcDEF") << 30 << false;
        QTest::newRow("show folder: a save's leftover of today") << "show" << QString() << 0 << false;
        QTest::newRow("show folder: a save's leftover two days old") << "show" << QString() << 2 << true;
        QTest::newRow("show folder: user's old backup") << "show" << QStringLiteral("rig.shw.backup") << 30 << false;
        QTest::newRow("vtx folder: a save's leftover of today") << "vtx" << QString() << 0 << false;
        QTest::newRow("vtx folder: a save's leftover two days old") << "vtx" << QString() << 2 << true;
        QTest::newRow("vtx folder: user's old copy") << "vtx" << QStringLiteral("rig.vtx.orig01") << 30 << false;
    }

    void leftoversOfInterruptedSavesAreRemovedAtStart()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(int, ageDays);
        QFETCH(bool, removed);
        static int n = 0;
        const QString showFolder = AppData::LocalDataFolder() + QStringLiteral("shows%1").arg(++n);
        const QString vtxFolder = AppData::LocalDataFolder() + QStringLiteral("vtx%1").arg(n);
        QVERIFY(QDir().mkpath(showFolder) && QDir().mkpath(vtxFolder));
        ConfigData config;
        config.showFileFolder = showFolder;
        config.virtualTx.FileFolderVTX = vtxFolder;
        CHECKED(Seed(config));
        const QByteArray settings = ReadBytes(SettingsPath());
        const QString target = folder == "data" ? AppData::LocalDataFolder()
                               : folder == "show" ? showFolder + '/'
                                                  : vtxFolder + '/';
        const QStringList before = QDir(target).entryList(QDir::Files);

        QString path = target + name;
        if (name.isEmpty()) {
            // The save killed by a file-size limit in its first kilobyte.
            const QString kind = folder == "data" ? "settings" : folder;
            const QString file = folder == "data" ? SettingsPath() : target + "rig." + (folder == "show" ? "shw" : "vtx");
            QProcess child;
            child.start(QStringLiteral(BRENNICK_SAVECHILD),
                        {QStringLiteral("once"), kind, AppData::LocalDataFolder(), file, QStringLiteral("1024")});
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QStringList added = QDir(target).entryList(QDir::Files);
            for (const QString &entry : before)
                added.removeOne(entry);
            QCOMPARE(added.size(), 1);
            path = target + added.first();
        } else {
            CHECKED(WriteBytes(path, "<?xml version=\"1.0\"?>\n<Brenn"));
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays), QFileDevice::FileModificationTime));
        }

        auto window = NewWindow();
        QCOMPARE(QFile::exists(path), !removed);
        QCOMPARE(ReadBytes(SettingsPath()), settings);
        QCOMPARE(LogFile::Lines().count(QStringLiteral("[Wrn] Removed the copy of an unfinished save ") + path),
                 removed ? 1 : 0);
        ShutDown(window);
        QFile::remove(path);
    }

    void startsInTheSmallLayoutWithTimersNamed()
    {
        auto window = NewWindow();
        QCOMPARE(window->size(), QSize(350, 342));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->Form().mainStackedWidget->currentIndex(), 0);
        QCOMPARE(window->Form().mainStackedWidget->pos(), QPoint(6, 54));
        QCOMPARE(window->Form().deviceListWidget->height(), 0);
        QCOMPARE(window->Form().commonStackedWidget->currentIndex(), 1);
        QVERIFY(window->Form().devListScrollArea->isHidden());
        QCOMPARE(window->IdMarkerText(), QString(QChar(0x2B05)));
        QCOMPARE(window->JoinMarkerText(), QString(QChar(0x279C)));

        auto *hint = window->findChild<QTimer *>(QStringLiteral("hintTimer"));
        QVERIFY(hint && hint->isActive());
        QCOMPARE(hint->interval(), 7500);
        for (const char *name : {"pollTimer", "provisioningTimer", "networkReadyTimer"}) {
            auto *timer = window->findChild<QTimer *>(QLatin1String(name));
            QVERIFY2(timer && !timer->isActive(), name);
        }
        QCOMPARE(window->findChild<QTimer *>(QStringLiteral("networkReadyTimer"))->interval(), 5700);
        auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
        QVERIFY(growth);
        QCOMPARE(growth->totalDuration(), 750 + 1500 + 380 + 180);
    }

    void goSetsTheMaskFontsAndCelsius()
    {
        auto window = NewWindow();
        // The unit buttons sit on the temperature gauge, which starts
        // switched off.
        window->OnFahrenheitClicked();
        QCOMPARE(window->Form().tempMinLabel->text(), QStringLiteral("32"));
        window->Go();
        QVERIFY(window->Form().maskLabel->styleSheet().contains(QLatin1String("font-family:Consolas;font-size:14px")));
        QVERIFY(window->Form().edit900MHzChannelsButton->styleSheet().contains(
            QLatin1String("QPushButton {font-family:Consolas;font-size:14px;}")));
        QVERIFY(window->Form().celsiusButton->isChecked());
        QCOMPARE(window->Form().tempMinLabel->text(), QStringLiteral("0"));
    }

    // The switch pauses the poll while the list is rebuilt; a poll that had
    // been stopped (after a failed reconfiguration) must stay stopped.
    void themeSwitchKeepsThePollAsItWas_data()
    {
        QTest::addColumn<int>("interval");   // 0: not running
        QTest::newRow("polling") << 245;
        QTest::newRow("idle frames") << 955;
        QTest::newRow("stopped") << 0;
    }

    void themeSwitchKeepsThePollAsItWas()
    {
        QFETCH(int, interval);
        auto window = NewWindow();
        auto *poll = window->findChild<QTimer *>(QStringLiteral("pollTimer"));
        if (interval > 0)
            poll->start(interval);
        const bool night = window->Config().useNightTheme;

        window->OnThemeButtonClicked();
        QVERIFY(window->Progress().isVisible());
        // The test finishes the switch itself; the window's own short timer
        // would switch back at the next event.
        auto *toggle = window->findChild<QTimer *>(QStringLiteral("themeToggleTimer"));
        QVERIFY(toggle && toggle->isActive());
        toggle->stop();
        window->FinishThemeToggle();
        QCOMPARE(window->Config().useNightTheme, !night);
        QVERIFY(!window->Progress().isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(poll->isActive(), interval > 0);
        if (interval > 0)
            QCOMPARE(poll->interval(), interval);
        poll->stop();
        ShutDown(window);
    }

    // The transmitter hands its settings back when it closes: they are kept
    // and written at once, not only at shutdown.
    void transmitterSettingsAreStoredAndWritten()
    {
        auto window = NewWindow();
        VirtualTxConfig config = window->Config().virtualTx;
        config.PacketPeriodDMX = 22727;
        config.faders[3].ChannelDMX = 300;
        config.UsingOverrides = true;
        window->StoreVirtualTxConfig(config);
        QCOMPARE(window->Config().virtualTx.faders[3].ChannelDMX, quint16(300));

        ConfigData written;
        QVERIFY(ConfigManager().LoadConfig(written));
        QCOMPARE(written.virtualTx.PacketPeriodDMX, quint16(22727));
        QCOMPARE(written.virtualTx.faders[3].ChannelDMX, quint16(300));
        QVERIFY(written.virtualTx.UsingOverrides);
        ShutDown(window);
    }

    // Once shutdown began nothing may send to the dongle on its own: the
    // reset script may have it in command mode. What was due when the quit
    // came does nothing, and nothing starts the poll again.
    void nothingPollsOnceShutdownBegan()
    {
        RunningNetwork network;
        network.Start(nullptr);
        QVERIFY(network.up);
        Tarnwick &window = *network.window;
        QTimer *poll = network.Timer("pollTimer");
        network.Timer("networkReadyTimer")->start();
        window.OnShuttingDown();
        for (const char *name : {"pollTimer", "provisioningTimer", "networkReadyTimer", "goTimer"})
            QVERIFY2(!network.Timer(name)->isActive(), name);

        window.NetworkReady();
        window.DetectDevicesAgain();
        QVERIFY(!poll->isActive());
        QVERIFY(!window.Progress().isVisible());

        // A read that pauses the poll leaves it stopped.
        poll->start(245);
        QByteArray bytes;
        QVERIFY(window.ReadBackBlock(1, 0x27, 1, &bytes));
        QVERIFY(!poll->isActive());

        // A tick that comes all the same probes nothing.
        poll->start(245);
        const int unit = window.ScanUnit();
        window.OnAutoSendTimer();
        QVERIFY(!poll->isActive());
        QCOMPARE(window.ScanUnit(), unit);
    }

    // A save that fails is logged; only one outside the shutdown asks the
    // user to look, since nobody may be there to answer once it quits.
    void failedSaveIsLoggedAndShown_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("shown");
        QTest::newRow("network ready") << "network ready" << true;
        QTest::newRow("transmitter closed") << "transmitter closed" << true;
        QTest::newRow("transmitter closed by the quit") << "quit" << false;
        QTest::newRow("shutdown") << "shutdown" << false;
    }

    void failedSaveIsLoggedAndShown()
    {
        QFETCH(QString, when);
        QFETCH(bool, shown);

        RunningNetwork network;
        QVERIFY(network.Open(nullptr));
        Tarnwick &window = *network.window;
        if (when.startsWith(QLatin1String("transmitter")) || when == QLatin1String("quit")) {
            window.Form().virtualTxButton->click();
            network.Timer("pollTimer")->stop();
        }
        QVERIFY(BlockSettingsFile());
        const QString failed = QStringLiteral("[Err] Config Saving: Could not open ") + SettingsPath();

        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        bool fits = false;
        QString text;
        if (shown) {
            dialogs.Expect(QStringLiteral("Brennick"), SaveFailedBox, [&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                text = box->text();
                // Over the small start-up window too, the box is no wider
                // than the window it comes up over.
                fits = box->width() <= window.width();
                box->button(QMessageBox::Ok)->click();
            });
        }
        if (when == QLatin1String("network ready")) {
            window.NetworkReady();
        } else if (when == QLatin1String("transmitter closed")) {
            for (QWidget *topLevel : QApplication::topLevelWidgets()) {
                if (qobject_cast<VirtualTx *>(topLevel))
                    topLevel->close();
            }
        } else {
            window.OnShuttingDown();
            if (when == QLatin1String("shutdown"))
                network.window.reset();
        }
        MODAL_DIALOGS_DONE(dialogs);
        QCOMPARE(LogFile::Lines().count(failed), 1);
        if (shown) {
            QVERIFY(fits);
            // The whole path, as given: the box may show it over lines.
            QCOMPARE(text, SaveFailedBox + QDir::toNativeSeparators(SettingsPath()));
        }

        if (network.window) {
            network.window->OnShuttingDown();
            network.window.reset();
        }
        QDir(SettingsPath()).removeRecursively();
    }

    // A settings file that did not load is kept beside the new one, and the
    // log says where; one whose copy cannot be made stays as it was.
    void unloadableSettingsFileIsKept_data()
    {
        QTest::addColumn<bool>("copyBlocked");
        QTest::newRow("kept as .bad") << false;
        QTest::newRow("copy cannot be made") << true;
    }

    void unloadableSettingsFileIsKept()
    {
        QFETCH(bool, copyBlocked);
        const QByteArray broken("<Brennick><DisplayUI><UseNightTheme>False</UseNight");
        {
            QFile file(SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        const QString copy = SettingsPath() + QStringLiteral(".bad");
        if (copyBlocked) {
            QVERIFY(QDir().mkpath(copy + QStringLiteral("/inside")));
        }

        auto window = NewWindow();
        QVERIFY(LogFile::Lines().contains(QStringLiteral("[Err] Config Parsing: XML error")));
        ShutDown(window);

        const QStringList lines = LogFile::Lines();
        QFile file(SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (copyBlocked) {
            QVERIFY(lines.contains(QStringLiteral("[Err] Config Saving: Could not write ") + copy));
            QCOMPARE(file.readAll(), broken);
        } else {
            QVERIFY(lines.contains(QStringLiteral("[Wrn] Config Saving: Kept the settings file that did not load as ")
                                   + copy));
            QFile kept(copy);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), broken);
            QVERIFY(file.readAll() != broken);
        }
    }

private:
    std::unique_ptr<WarningGuard> warnings;
};

BRENNICK_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
