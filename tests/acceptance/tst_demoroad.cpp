// The whole program over the DEMO dongle, as a technician would first use
// it: no settings yet, the wizard, the five devices found, each one renamed,
// one given a new DMX timeout, the dimmers new start addresses, the pixel
// driver a new pixel type and the input/output unit a new mode on their
// pages, the rig saved as a show, the program quit and started again with
// the saved dongle, the show loaded with every device present and every
// change read back, the transmitter opened, streaming and closed, and the
// program quit. What was changed must be in the settings file, the show
// file and the DEMO store afterwards.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "configmanager.h"
#include "dongletype.h"
#include "guitestmain.h"
#include "octetvalue.h"
#include "userroad.h"
#include "virtualdevice.h"
#include "virtualdevicemanager.h"

namespace {

// The DEMO devices: unit, name as found, type code, and the name the user
// gives it.
struct DemoDevice
{
    int unit;
    const char *found;
    int type;
    const char *renamed;
};
const DemoDevice Devices[] = {{1, "900MHz T3 Lumbra2", 3, "Stage left"},
                              {2, "900MHz T3 Lumbra4", 4, "Front wash"},
                              {3, "900MHz T3 Lumbra6", 5, "Truss six"},
                              {5, "900MHz T3 Pelora", 12, "Pixel bar"},
                              {8, "900MHz T3 Gatra", 2, "Desk link"}};

// The DMX timeout the user sets on one device (seconds on the slider).
constexpr int TimeoutUnit = 2;
constexpr int TimeoutSteps = 20;

// The model pages: the pixel driver's output A pixel type (register 0x10)
// and the input/output unit's mode (register 0x28).
constexpr int PixelUnit = 5;
constexpr int PixelTypeRegister = 0x10;
constexpr int PixelType = 3;
constexpr int IoUnit = 8;
constexpr int IoConfigRegister = 0x28;
const QString IoMode = QStringLiteral("Receive");
// The dimmers' first output moves to DMX address 100 + unit (the start
// register word at 14, low byte first).
constexpr int DimmerUnits[] = {1, 2, 3};
constexpr int DimmerStartRegister = 14;
int DimmerStart(int unit)
{
    return 100 + unit;
}

QStringList Rows(bool renamed)
{
    QStringList rows;
    for (const DemoDevice &device : Devices)
        rows << QStringLiteral("%1 %2").arg(device.unit).arg(QLatin1String(renamed ? device.renamed : device.found));
    return rows;
}

} // namespace

class TestDemoRoad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRunToSecondRun();

private:
    // A register of a DEMO device as the window's link reads it.
    quint8 DemoRegister(int unit, int address) const;

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<QTemporaryDir> shows;
    UserRoad road;
};

quint8 TestDemoRoad::DemoRegister(int unit, int address) const
{
    OctetValue octet{quint8(address), 0xEE};
    road.window->Comms().ReadOctet(quint8(unit), octet, 1);
    return octet.value;
}

void TestDemoRoad::init()
{
    warnings = std::make_unique<WarningGuard>();
    QFile::remove(ConfigManager().ConfigFilePath());
    QFile::remove(VirtualDeviceManager::StorePathFor(VirtualDeviceManager::Dongle900MHz));
    shows = std::make_unique<QTemporaryDir>();
    QVERIFY(shows->isValid());
}

void TestDemoRoad::cleanup()
{
    if (road.window)
        road.window->OnShuttingDown();
    road.window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(!QApplication::overrideCursor());
}

void TestDemoRoad::firstRunToSecondRun()
{
    const QString showPath = shows->filePath(QStringLiteral("Rig.VelkraDB"));

    // First run: no settings file, so the wizard; the DEMO 900 MHz dongle is
    // the second port offered.
    QVERIFY(!QFile::exists(ConfigManager().ConfigFilePath()));
    road.Start();
    {
        ModalDialogHelper noBoxes;
        noBoxes.Ignore(QStringLiteral("ProgressDialog"));
        QVERIFY(road.WalkWizard(1));
        MODAL_DIALOGS_DONE(noBoxes);
    }
    QVERIFY(road.window->Progress().isVisible());
    QVERIFY(road.Ui().demoLabel->isVisible());
    road.NetworkUp();
    QVERIFY(road.FirstSweep());
    QCOMPARE(road.ListedRows(), Rows(false));

    // Each device selected and renamed; one also gets a new DMX timeout.
    {
        ModalDialogHelper noBoxes;
        for (const DemoDevice &device : Devices) {
            road.Select(device.unit);
            QCOMPARE(road.window->SelectedUnit(), device.unit);
            QCOMPARE(road.Ui().operationStackedWidget->currentIndex(), 1);
            QCOMPARE(road.Ui().devNameLineEdit->text(), QLatin1String(device.found));
            road.Rename(QLatin1String(device.renamed));
            QCOMPARE(road.window->DeviceEntry(device.unit).button->text(), QLatin1String(device.renamed));
            if (device.unit == TimeoutUnit) {
                QVERIFY(road.Ui().timeoutSlider->value() != TimeoutSteps);
                road.Ui().timeoutSlider->setValue(TimeoutSteps);
            }
        }

        // One setting on the pages of the pixel driver and the input/output
        // unit, as the user picks it from the list.
        road.Select(PixelUnit);
        QCOMPARE(road.Ui().deviceSpecificStackedWidget->currentIndex(), 1);
        road.Ui().pixelDriverTabWidget->setCurrentIndex(0);
        QComboBox *pixelType = road.Ui().pixelTypeA_ComboBox;
        QVERIFY(pixelType->currentIndex() != PixelType);
        pixelType->setCurrentIndex(PixelType);
        emit pixelType->activated(PixelType);
        QCOMPARE(DemoRegister(PixelUnit, PixelTypeRegister), quint8(PixelType));

        road.Select(IoUnit);
        QCOMPARE(road.Ui().deviceSpecificStackedWidget->currentIndex(), 3);
        QComboBox *ioMode = road.Ui().ioModeComboBox;
        const int receive = ioMode->findText(IoMode);
        QVERIFY(receive >= 0 && ioMode->currentIndex() != receive);
        ioMode->setCurrentIndex(receive);
        emit ioMode->activated(receive);

        for (int unit : DimmerUnits) {
            road.Select(unit);
            QSpinBox *start = road.Ui().subDev0SpinBox;
            QVERIFY(start->isVisibleTo(road.window.get()));
            QVERIFY(start->value() != DimmerStart(unit));
            start->setValue(DimmerStart(unit));
            emit start->editingFinished();
        }
        MODAL_DIALOGS_DONE(noBoxes);
    }
    const quint8 ioConfig = DemoRegister(IoUnit, IoConfigRegister);
    QMap<int, QPair<quint8, quint8>> dimmerStarts;
    for (int unit : DimmerUnits) {
        dimmerStarts[unit] = {DemoRegister(unit, DimmerStartRegister), DemoRegister(unit, DimmerStartRegister + 1)};
        QVERIFY(dimmerStarts[unit] != qMakePair(quint8(0), quint8(0)));
    }
    QCOMPARE(road.ListedRows(), Rows(true));

    // The rig saved as a new show, then quit: nothing left to ask.
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Save Show File"), QString(), UserRoad::ChooseFile(showPath));
        road.Ui().saveShowButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QVERIFY(QFile::exists(showPath));
    QCOMPARE(road.Ui().showFileLabel->text(), QStringLiteral("Rig"));
    {
        ModalDialogHelper noBoxes;
        QVERIFY(road.Quit());
        MODAL_DIALOGS_DONE(noBoxes);
    }

    // Second run: the saved dongle is offered and taken.
    road.Start();
    QCOMPARE(road.Ui().mainStackedWidget->currentIndex(), 1);
    QCOMPARE(road.Ui().preConfigComLabel->text(), QStringLiteral("-- DEMO --"));
    {
        ModalDialogHelper noBoxes;
        noBoxes.Ignore(QStringLiteral("ProgressDialog"));
        road.Ui().useDongleButton->click();
        MODAL_DIALOGS_DONE(noBoxes);
    }
    road.NetworkUp();
    QVERIFY(road.FirstSweep());
    QCOMPARE(road.ListedRows(), Rows(true));

    // The show loaded: every expected device present.
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Open Show File"), QString(), UserRoad::ChooseFile(showPath));
        road.Ui().loadShowButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QCOMPARE(road.Ui().showFileLabel->text(), QStringLiteral("Rig"));
    const auto allPresent = [this] {
        for (const DemoDevice &device : Devices) {
            if (road.window->DeviceEntry(device.unit).status != DeviceStatus::Ok)
                return false;
        }
        return true;
    };
    QVERIFY(road.PollUntil(allPresent));
    for (const DemoDevice &device : Devices) {
        const DeviceIdentity &show = road.window->DeviceEntry(device.unit).show;
        QCOMPARE(show.name, QLatin1String(device.renamed));
        QCOMPARE(show.productType, device.type);
    }
    QVERIFY(road.Ui().showOkayWidget->isVisibleTo(road.window.get()));
    QVERIFY(!road.Ui().summaryPhantomWidget->isVisibleTo(road.window.get()));

    // The settings made in the first run are what the devices show now.
    {
        ModalDialogHelper noBoxes;
        road.Select(TimeoutUnit);
        QCOMPARE(road.Ui().timeoutSlider->value(), TimeoutSteps);
        road.Select(PixelUnit);
        QCOMPARE(road.Ui().pixelTypeA_ComboBox->currentIndex(), PixelType);
        road.Select(IoUnit);
        QCOMPARE(road.Ui().ioModeComboBox->currentText(), IoMode);
        for (int unit : DimmerUnits) {
            road.Select(unit);
            QCOMPARE(road.Ui().subDev0SpinBox->value(), DimmerStart(unit));
        }
        MODAL_DIALOGS_DONE(noBoxes);
    }

    // The transmitter opened from the main window, streaming on its own
    // ticks while the poll goes on, and closed again.
    road.Ui().virtualTxButton->click();
    VirtualTx *transmitter = UserRoad::Transmitter();
    QVERIFY(transmitter);
    QVERIFY(transmitter->isVisible());
    QVERIFY(road.StreamAWhile(*transmitter));
    QVERIFY(transmitter->close());
    QVERIFY(!transmitter->isVisible());
    QVERIFY(!road.Timer("pollTimer")->isActive() || road.Timer("pollTimer")->interval() == 245);
    QVERIFY(road.window->isVisible());
    {
        ModalDialogHelper noBoxes;
        QVERIFY(road.Quit());
        MODAL_DIALOGS_DONE(noBoxes);
    }

    // The settings file: the DEMO dongle and the show in use.
    ConfigData settings;
    QVERIFY(ConfigManager().LoadConfig(settings));
    QCOMPARE(settings.radio.currentDongleType, int(DongleDemo900));
    QVERIFY(settings.radio.records[DongleDemo900].valid);
    QCOMPARE(settings.showFilename, QStringLiteral("Rig.VelkraDB"));
    QCOMPARE(QDir(settings.showFileFolder), QDir(shows->path()));

    // The show file: the five devices under their new names.
    ShowInfo show;
    QVERIFY(ConfigManager().LoadShow(showPath, show));
    QCOMPARE(show.RadioType, QStringLiteral("VelkraDB"));
    QCOMPARE(show.SystemIds(), QStringList{QStringLiteral("999")});
    QStringList stored;
    for (const ShowDevice &device : show.subShows.first().devices)
        stored << QStringLiteral("%1 %2").arg(device.UnitNumber).arg(device.Name);
    stored.sort();
    QStringList expected = Rows(true);
    expected.sort();
    QCOMPARE(stored, expected);

    // The DEMO store: the names, the timeout and the page settings.
    VirtualDeviceManager demo;
    QVERIFY(demo.OpenVirtualDongle(VirtualDeviceManager::Dongle900MHz));
    QStringList names;
    for (const VirtualDevice &device : demo.Devices()) {
        names << VirtualDevice::TextUpToZero(device.FindField(QStringLiteral("DeviceName"))->value);
        const int unit = device.Register(DeviceRegister::UnitNumber);
        if (unit == TimeoutUnit)
            QCOMPARE(device.FindField(QStringLiteral("TimeoutDMX"))->value.at(0) & 0x1F, TimeoutSteps);
        if (unit == PixelUnit)
            QCOMPARE(int(device.Register(PixelTypeRegister)), PixelType);
        if (unit == IoUnit)
            QCOMPARE(device.Register(IoConfigRegister), ioConfig);
        if (dimmerStarts.contains(unit))
            QCOMPARE(qMakePair(device.Register(DimmerStartRegister), device.Register(DimmerStartRegister + 1)),
                     dimmerStarts[unit]);
    }
    QStringList renamed;
    for (const DemoDevice &device : Devices)
        renamed << QLatin1String(device.renamed);
    QCOMPARE(names, renamed);
}

BRENNICK_GUI_TEST_MAIN(TestDemoRoad)
#include "tst_demoroad.moc"
