// The whole program over a hardware dongle (the simulated dongle on a
// pseudo-terminal, real frames and AT commands), with the faults a rig
// brings: the dongle refuses a setup command after the wizard (the program
// says so and asks for a restart; the restart takes the saved dongle), the
// devices are renamed and the pixel driver and the input/output unit each
// get a setting on their pages, and once the show is up a device falls
// silent and comes back (the list marks it missing, then present again).
// Then a third start loads the show, reads the page settings back and
// streams a fader's level from the transmitter to the dongle, and the
// settings file, the show file and the devices themselves hold what was
// changed.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "deviceregisters.h"
#include "dongletype.h"
#include "guitestmain.h"
#include "simulateddongle.h"
#include "userroad.h"

namespace {

const QString Box = QStringLiteral("Brennick");
const QString FatalSetupText = QStringLiteral("A fatal error occurred during dongle configuration.\nPlease check that "
                                              "the device is in dongle mode and restart Brennick.");
const QString MissingTip = QStringLiteral("WARNING: This device is not currently reachable!");

// The devices on the rig: unit, type code, firmware 4.minor, model code,
// name as found, name given.
struct RigDevice
{
    quint8 unit;
    quint8 type;
    quint8 minor;
    quint8 model;
    const char *found;
    const char *renamed;
};
const RigDevice Devices[] = {{1, 3, 100, 0, "Dimmer A", "Stage left"},
                             {4, 4, 100, 0, "Dimmer B", "Front wash"},
                             {6, 12, 130, 0x13, "Pixels", "Pixel bar"},
                             {7, 2, 126, 8, "Desk", "Console link"}};
constexpr quint8 SilentUnit = 4;

// The model pages: the pixel driver's output A pixel type and the
// input/output unit's mode, in the unit's mode byte.
constexpr quint8 PixelUnit = 6;
constexpr quint8 PixelTypeRegister = 0x10;
constexpr int PixelType = 3;
constexpr quint8 IoUnit = 7;
constexpr quint8 IoConfigRegister = 0x28;
const QString IoMode = QStringLiteral("Receive");

QByteArray NameBytes(const char *name)
{
    return QByteArray(name).leftJustified(DeviceRegister::TextLength, '\0', true);
}

QStringList Rows(bool renamed)
{
    QStringList rows;
    for (const RigDevice &device : Devices)
        rows << QStringLiteral("%1 %2").arg(device.unit).arg(QLatin1String(renamed ? device.renamed : device.found));
    return rows;
}

} // namespace

class TestDongleRoad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedSetupSilentDeviceAndSecondRun();

private:
    // The first sweep run and the devices listed as found or renamed.
    void NetworkUpAndSwept(bool renamed);
    bool AllPresent() const;

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<QTemporaryDir> shows;
    std::unique_ptr<SimulatedDongle> dongle;
    UserRoad road;
};

void TestDongleRoad::init()
{
    warnings = std::make_unique<WarningGuard>();
    QFile::remove(ConfigManager().ConfigFilePath());
    shows = std::make_unique<QTemporaryDir>();
    QVERIFY(shows->isValid());
    dongle = std::make_unique<SimulatedDongle>();
    dongle->SetIdentification("C0000");   // a 900 MHz module in dongle mode
    for (const RigDevice &device : Devices) {
        dongle->AddDevice(device.unit);
        dongle->SetRegister(device.unit, DeviceRegister::DeviceType, device.type);
        dongle->SetRegisters(device.unit, DeviceRegister::DeviceName, NameBytes(device.found));
        dongle->SetLegacyVersion(device.unit, 4, device.minor);
        SimulatedDongle::EnhancedInfo info;
        info.modelCode = device.model;
        dongle->SetEnhancedInfo(device.unit, info);
    }
    road.ports.Clear();
    road.ports.AddDongle(*dongle);
}

void TestDongleRoad::cleanup()
{
    if (road.window)
        road.window->OnShuttingDown();
    road.window.reset();
    dongle.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(!QApplication::overrideCursor());
}

void TestDongleRoad::NetworkUpAndSwept(bool renamed)
{
    road.NetworkUp();
    QVERIFY(road.FirstSweep());
    QCOMPARE(road.ListedRows(), Rows(renamed));
}

bool TestDongleRoad::AllPresent() const
{
    for (const RigDevice &device : Devices) {
        if (road.window->DeviceEntry(device.unit).status != DeviceStatus::Ok
            || !road.window->DeviceEntry(device.unit).inUse)
            return false;
    }
    return true;
}

void TestDongleRoad::refusedSetupSilentDeviceAndSecondRun()
{
    const QString showPath = shows->filePath(QStringLiteral("Hall.VelkraB"));

    // First start: the module refuses its name; the setup stops and the
    // user is told to restart.
    dongle->SetAtReply("ATNI Velkra_900_QT", "ERROR\r");
    road.Start();
    {
        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        dialogs.Expect(Box, FatalSetupText, QStringLiteral("OK"));
        QVERIFY(road.WalkWizard(0));
        MODAL_DIALOGS_DONE(dialogs);
    }
    QVERIFY(dongle->AtCommands().contains(QStringLiteral("ATNI Velkra_900_QT")));
    QVERIFY(!road.Timer("pollTimer")->isActive());
    QVERIFY(!road.window->Progress().isVisible());
    {
        ModalDialogHelper noBoxes;
        QVERIFY(road.Quit());
        MODAL_DIALOGS_DONE(noBoxes);
    }
    // What the user chose in the wizard is kept for the restart.
    ConfigData afterRefusal;
    QVERIFY(ConfigManager().LoadConfig(afterRefusal));
    QCOMPARE(afterRefusal.radio.currentDongleType, int(DongleDevice900));

    // The refused script left the module in command mode. Restarted once
    // that has timed out, the module accepts everything: the saved dongle
    // taken, the network up and the three devices found.
    QVERIFY(dongle->InAtMode());
    dongle->TimeOutAtMode();
    dongle->SetAtReply("ATNI Velkra_900_QT", "OK\r");
    dongle->ClearTraffic();
    road.Start();
    QCOMPARE(road.Ui().mainStackedWidget->currentIndex(), 1);
    {
        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        road.Ui().useDongleButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QVERIFY(dongle->AtCommands().contains(QStringLiteral("ATNI Velkra_900_QT")));
    CHECKED(NetworkUpAndSwept(false));

    // Each device renamed on the device itself.
    {
        ModalDialogHelper noBoxes;
        for (const RigDevice &device : Devices) {
            road.Select(device.unit);
            QCOMPARE(road.window->SelectedUnit(), int(device.unit));
            QCOMPARE(road.Ui().devNameLineEdit->text(), QLatin1String(device.found));
            road.Rename(QLatin1String(device.renamed));
            QCOMPARE(dongle->Registers(device.unit).mid(DeviceRegister::DeviceName, DeviceRegister::TextLength),
                     NameBytes(device.renamed));
        }

        // One setting on the pages of the pixel driver and the input/output
        // unit, written to the devices themselves.
        road.Select(PixelUnit);
        QCOMPARE(road.Ui().deviceSpecificStackedWidget->currentIndex(), 1);
        road.Ui().pixelDriverTabWidget->setCurrentIndex(0);
        QComboBox *pixelType = road.Ui().pixelTypeA_ComboBox;
        QVERIFY(pixelType->currentIndex() != PixelType);
        pixelType->setCurrentIndex(PixelType);
        emit pixelType->activated(PixelType);
        QCOMPARE(int(dongle->Register(PixelUnit, PixelTypeRegister)), PixelType);

        road.Select(IoUnit);
        QCOMPARE(road.Ui().deviceSpecificStackedWidget->currentIndex(), 3);
        QComboBox *ioMode = road.Ui().ioModeComboBox;
        const int receive = ioMode->findText(IoMode);
        QVERIFY(receive >= 0 && ioMode->currentIndex() != receive);
        const quint8 configBefore = dongle->Register(IoUnit, IoConfigRegister);
        ioMode->setCurrentIndex(receive);
        emit ioMode->activated(receive);
        QVERIFY(dongle->Register(IoUnit, IoConfigRegister) != configBefore);
        MODAL_DIALOGS_DONE(noBoxes);
    }
    QCOMPARE(road.ListedRows(), Rows(true));
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Save Show File"), QString(), UserRoad::ChooseFile(showPath));
        road.Ui().saveShowButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QVERIFY(QFile::exists(showPath));
    QVERIFY(road.Ui().showOkayWidget->isVisibleTo(road.window.get()));

    // A device falls silent: its row turns into a missing one and the
    // summary counts it.
    const DeviceDisplayInfo &silent = road.window->DeviceEntry(SilentUnit);
    dongle->InjectFault(SimulatedDongle::Request::Any, SilentUnit, SimulatedDongle::Fault::Silence, 0, -1);
    QVERIFY(road.PollUntil([&silent] { return silent.status == DeviceStatus::Missing; }));
    QVERIFY(silent.statusIcon->isVisibleTo(road.window.get()));
    QVERIFY(!silent.button->isEnabled());
    QVERIFY(silent.container->toolTip().startsWith(MissingTip));
    QCOMPARE(road.Ui().phantomCountLabel->text(), QStringLiteral("1x"));
    QVERIFY(road.Ui().summaryPhantomWidget->isVisibleTo(road.window.get()));
    QVERIFY(!road.Ui().showOkayWidget->isVisibleTo(road.window.get()));

    // It answers again: present, and the show is whole.
    dongle->ClearFaults();
    QVERIFY(road.PollUntil([this] { return AllPresent(); }));
    QVERIFY(silent.button->isEnabled());
    QVERIFY(!silent.statusIcon->isVisibleTo(road.window.get()));
    QVERIFY(!road.Ui().summaryPhantomWidget->isVisibleTo(road.window.get()));
    QVERIFY(road.Ui().showOkayWidget->isVisibleTo(road.window.get()));
    {
        ModalDialogHelper noBoxes;
        QVERIFY(road.Quit());
        MODAL_DIALOGS_DONE(noBoxes);
    }

    // Third start: the saved dongle taken, the show loaded and whole.
    road.Start();
    QCOMPARE(road.Ui().mainStackedWidget->currentIndex(), 1);
    {
        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        road.Ui().useDongleButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    CHECKED(NetworkUpAndSwept(true));
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Open Show File"), QString(), UserRoad::ChooseFile(showPath));
        road.Ui().loadShowButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QCOMPARE(road.Ui().showFileLabel->text(), QStringLiteral("Hall"));
    QVERIFY(road.PollUntil([this] { return AllPresent(); }));
    QVERIFY(road.Ui().showOkayWidget->isVisibleTo(road.window.get()));

    // The page settings of the first run, read back from the devices.
    {
        ModalDialogHelper noBoxes;
        road.Select(PixelUnit);
        QCOMPARE(road.Ui().pixelTypeA_ComboBox->currentIndex(), PixelType);
        road.Select(IoUnit);
        QCOMPARE(road.Ui().ioModeComboBox->currentText(), IoMode);
        MODAL_DIALOGS_DONE(noBoxes);
    }

    // The transmitter on its fader board: the first fader raised, its
    // level streamed in the block of its DMX address, and the stream closed
    // with the stop frame.
    road.Ui().virtualTxButton->click();
    VirtualTx *transmitter = UserRoad::Transmitter();
    QVERIFY(transmitter && transmitter->isVisible());
    transmitter->findChild<QTabWidget *>(QStringLiteral("vtxControlTabWidget"))->setCurrentIndex(0);
    const int address = transmitter->findChild<QSpinBox *>(QStringLiteral("top0ChannelSpinBox"))->value();
    QVERIFY(address >= 1 && address <= VirtualTx::UniverseSize);
    auto *fader = transmitter->findChild<QSlider *>(QStringLiteral("top0Slider"));
    QCOMPARE(fader->maximum(), 255);
    const quint8 level = 200;
    fader->setValue(level);
    dongle->ClearTraffic();
    constexpr int Ticks = 30;
    QVERIFY(road.StreamAWhile(*transmitter, Ticks));
    QVERIFY(transmitter->close());
    const quint8 blockType = quint8(0x50 + (address - 1) / VirtualTx::BlockSize);
    QVERIFY(road.PollUntil([this, blockType] { return !dongle->Frames(blockType).isEmpty(); }, 10));
    const QByteArray block = dongle->Frames(blockType).last().bytes;
    QCOMPARE(block.size(), 2 + VirtualTx::BlockSize + 2);
    QCOMPARE(quint8(block.at(2 + (address - 1) % VirtualTx::BlockSize)), level);
    const auto controls = dongle->Frames(0x59);
    QVERIFY(controls.size() >= 2);
    QCOMPARE(controls.last().bytes, QByteArray::fromHex("AA59000000000000FC"));
    QCOMPARE(dongle->BadFrameCount(), 0);
    {
        ModalDialogHelper noBoxes;
        QVERIFY(road.Quit());
        MODAL_DIALOGS_DONE(noBoxes);
    }

    ConfigData settings;
    QVERIFY(ConfigManager().LoadConfig(settings));
    QCOMPARE(settings.radio.currentDongleType, int(DongleDevice900));
    QVERIFY(settings.radio.records[DongleDevice900].valid);
    QCOMPARE(settings.showFilename, QStringLiteral("Hall.VelkraB"));
    QCOMPARE(QDir(settings.showFileFolder), QDir(shows->path()));

    ShowInfo show;
    QVERIFY(ConfigManager().LoadShow(showPath, show));
    QStringList stored;
    for (const SubShow &subShow : qAsConst(show.subShows)) {
        for (const ShowDevice &device : subShow.devices)
            stored << QStringLiteral("%1 %2").arg(device.UnitNumber).arg(device.Name);
    }
    stored.sort();
    QCOMPARE(stored, Rows(true));
    for (const RigDevice &device : Devices)
        QCOMPARE(dongle->Registers(device.unit).mid(DeviceRegister::DeviceName, DeviceRegister::TextLength),
                 NameBytes(device.renamed));
}

BRENNICK_GUI_TEST_MAIN(TestDongleRoad)
#include "tst_dongleroad.moc"
