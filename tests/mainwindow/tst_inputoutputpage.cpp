// The input/output unit's page on a running network: what it shows by
// firmware level, that filling it writes nothing, and each control's
// write, the address range kept in order, the reset and forcing the unit
// into dongle mode.

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"

namespace {

constexpr quint8 Unit = 6;
constexpr quint8 SpareUnit = 7;   // the one forced into dongle mode
constexpr quint8 ConfigRegister = 0x28;

QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

class TestInputOutputPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    void demoUnit();
    void firmwareLevels_data();
    void firmwareLevels();
    void controlWrites_data();
    void controlWrites();
    void highBelowLowMovesTheLow();
    void resetWritesTheWholeRange();
    void leavingAnUneditedClampedBoxWritesNothing();
    void failedWritePutsTheControlBack();
    void failedAddressWriteTypedInAsksOnce();
    void forceDongleMode_data();
    void forceDongleMode();

private:
    // The unit's firmware, mode byte, range and group.
    void SetUnit(quint8 major, quint8 minor, quint8 config, quint16 low = 0, quint16 high = 511,
                 quint8 group = 0);
    // Selects the unit, answering the firmware box a level asks for.
    void SelectUnit(const QString &firstBox = QString(), quint8 unit = Unit);
    Ui_TarnwickClass &ui() { return network.window->Form(); }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
    int serialCount = 0;
};

void TestInputOutputPage::cleanup()
{
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// One network for the whole test: each case gives the unit its firmware
// and registers and selects it again, which reads it anew.
void TestInputOutputPage::initTestCase()
{
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    for (const quint8 unit : {Unit, SpareUnit}) {
        dongle->AddDevice(unit);
        dongle->SetRegister(unit, DeviceRegister::DeviceType, 2);
        dongle->SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Desk link"));
        dongle->SetLegacyVersion(unit, 4, 126);
        SimulatedDongle::EnhancedInfo info;
        info.modelCode = 8;
        dongle->SetEnhancedInfo(unit, info);
    }
    network.Start(dongle.get());
    QVERIFY(network.up);
    QVERIFY(guard.Messages().isEmpty());
}

void TestInputOutputPage::cleanupTestCase()
{
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestInputOutputPage::SetUnit(quint8 major, quint8 minor, quint8 config, quint16 low, quint16 high,
                                  quint8 group)
{
    dongle->ClearFaults();
    dongle->SetRegisterIgnoresWrites(Unit, ConfigRegister, false);
    dongle->SetLegacyVersion(Unit, major, minor);
    // A serial of its own, so that an old firmware's box shows each time.
    ++serialCount;
    dongle->SetRegisters(Unit, DeviceRegister::SerialNumber,
                         QStringLiteral("IO-%1").arg(serialCount).toLatin1().leftJustified(20, '\0'));
    dongle->SetRegister(Unit, ConfigRegister, config);
    QByteArray range;
    for (const quint16 word : {low, high})
        range.append(char(word & 0xFF)).append(char(word >> 8));
    dongle->SetRegisters(Unit, 0x5A, range);
    dongle->SetRegister(Unit, 0x2A, group);
}

void TestInputOutputPage::SelectUnit(const QString &firstBox, quint8 unit)
{
    ModalDialogHelper dialogs;
    if (!firstBox.isEmpty())
        dialogs.Expect(QStringLiteral("Brennick"), firstBox, QStringLiteral("OK"));
    // A click on the checked entry would not read it again.
    QAbstractButton *entry = network.window->DeviceEntry(unit).button;
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().deviceSpecificStackedWidget->currentIndex(), 3);
}

void TestInputOutputPage::demoUnit()
{
    RunningNetwork demo;
    demo.Start(nullptr);
    QVERIFY(demo.up);
    const auto ui = [&demo]() -> Ui_TarnwickClass & { return demo.window->Form(); };
    ModalDialogHelper noBoxes;
    demo.window->DeviceEntry(8).button->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(ui().deviceSpecificStackedWidget->currentIndex(), 3);
    QCOMPARE(Items(ui().ioModeComboBox), QStringList({"Transmit", "Receive", "Auto"}));
    QCOMPARE(ui().ioModeComboBox->currentText(), QStringLiteral("Auto"));
    QCOMPARE(ui().chanFilterStackedWidget->currentIndex(), 0);
    QCOMPARE(ui().lowChanSpinBox->value(), 1);
    QCOMPARE(ui().highChanSpinBox->value(), 512);
    QVERIFY(ui().t2RadioButton->isChecked());
    QVERIFY(!ui().dmxTerminationCheckBox->isChecked());
    QVERIFY(ui().packetFormatWidget->isEnabled());
    QVERIFY(ui().forceDongleButton->isEnabled());

    // Receive is written and read back from the simulated unit.
    ui().ioModeComboBox->setCurrentIndex(1);
    emit ui().ioModeComboBox->activated(1);
    demo.window->ResetSelectedDevice();
    QCOMPARE(ui().ioModeComboBox->currentText(), QStringLiteral("Receive"));
    demo.window->OnShuttingDown();
}

void TestInputOutputPage::firmwareLevels_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("firstBox");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<int>("filterPage");
    QTest::addColumn<bool>("packetFormat");
    QTest::addColumn<bool>("termination");
    QTest::addColumn<bool>("forceButton");

    const QString old = QStringLiteral("The firmware running on this device is no longer current.");
    const QStringList two{"Transmit", "Receive"};
    const QStringList three{"Transmit", "Receive", "Auto"};
    QTest::newRow("level 5 (4.31)") << 4 << 31 << old << two << 0 << false << true << false;
    QTest::newRow("level 6 (4.50)") << 4 << 50 << old << three << 0 << false << true << false;
    QTest::newRow("level 7 (4.60)") << 4 << 60 << old << three << 0 << true << true << false;
    QTest::newRow("level 19 (4.126)") << 4 << 126 << QString() << three << 0 << true << true << true;
    // After level 19 the termination box is checked; level 0 turns it off.
    QTest::newRow("level 0 (3.50)") << 3 << 50 << "This Tovrin 2 device is at least 10 years old." << two << 1
                                    << false << false << false;
}

// Every level is filled from a mode byte with all flags set (Receive,
// packet format 3, termination on), and filling it writes nothing: the
// checked termination box of the level before goes off for a level-0 unit
// without writing.
void TestInputOutputPage::firmwareLevels()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, firstBox);
    QFETCH(QStringList, modes);
    QFETCH(int, filterPage);
    QFETCH(bool, packetFormat);
    QFETCH(bool, termination);
    QFETCH(bool, forceButton);

    SetUnit(quint8(major), quint8(minor), 0xC1, 99, 199, 2);
    dongle->ClearTraffic();
    CHECKED(SelectUnit(firstBox));
    QCOMPARE(OctetWrites(*dongle), QStringList());
    QCOMPARE(Items(ui().ioModeComboBox), modes);
    QCOMPARE(ui().ioModeComboBox->currentText(), QStringLiteral("Receive"));
    QCOMPARE(ui().chanFilterStackedWidget->currentIndex(), filterPage);
    QCOMPARE(ui().packetFormatWidget->isEnabled(), packetFormat);
    QCOMPARE(ui().dmxTerminationCheckBox->isEnabled(), termination);
    QCOMPARE(ui().forceDongleButton->isEnabled(), forceButton);
    if (filterPage == 0) {
        QVERIFY(ui().t3RadioButton->isChecked());
        QVERIFY(ui().dmxTerminationCheckBox->isChecked());
        QCOMPARE(ui().lowChanSpinBox->value(), 100);
        QCOMPARE(ui().highChanSpinBox->value(), 200);
        QVERIFY(!dongle->Frames(0x5D).isEmpty());
    } else {
        QVERIFY(ui().t2RadioButton->isChecked());
        QVERIFY(!ui().dmxTerminationCheckBox->isChecked());
        QCOMPARE(ui().chanGroupsComboBox->currentText(), QStringLiteral("Addresses 1-256"));
        // The oldest firmware has no address range to read.
        for (const auto &frame : dongle->Frames(0x5D))
            QVERIFY(quint8(frame.bytes.at(3)) != 0x5A);
    }
}

void TestInputOutputPage::controlWrites_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("writes");

    // Every other bit of the mode byte stays as the unit holds it.
    QTest::newRow("mode Transmit") << 0x96 << "mode" << 0 << QStringList{"6:28=94"};
    QTest::newRow("mode already shown") << 0x96 << "mode" << 2 << QStringList();
    QTest::newRow("Tovrin 3 packets") << 0x16 << "t3" << 1 << QStringList{"6:28=56"};
    QTest::newRow("Tovrin 2 data") << 0x56 << "t2" << 1 << QStringList{"6:28=16"};
    QTest::newRow("Tovrin 2 already") << 0x16 << "t2" << 1 << QStringList();
    QTest::newRow("termination on") << 0x16 << "termination" << 1 << QStringList{"6:28=96"};
    QTest::newRow("termination off") << 0xD6 << "termination" << 0 << QStringList{"6:28=56"};
}

void TestInputOutputPage::controlWrites()
{
    QFETCH(int, config);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QStringList, writes);

    SetUnit(4, 126, quint8(config));
    CHECKED(SelectUnit());
    dongle->ClearTraffic();
    if (control == QLatin1String("mode")) {
        ui().ioModeComboBox->setCurrentIndex(value);
        emit ui().ioModeComboBox->activated(value);
    } else if (control == QLatin1String("t2")) {
        ui().t2RadioButton->click();
    } else if (control == QLatin1String("t3")) {
        ui().t3RadioButton->click();
    } else {
        ui().dmxTerminationCheckBox->setChecked(value != 0);
    }
    QCOMPARE(OctetWrites(*dongle), writes);
    // Whatever was written is what the page holds: selecting again shows it.
    CHECKED(SelectUnit());
    QCOMPARE(dongle->Register(Unit, ConfigRegister), writes.isEmpty() ? quint8(config)
                                                                      : quint8(writes.last().right(2).toUInt(nullptr, 16)));
}

void TestInputOutputPage::highBelowLowMovesTheLow()
{
    SetUnit(4, 126, 0x02, 199, 299);
    CHECKED(SelectUnit());
    dongle->ClearTraffic();
    ui().highChanSpinBox->setValue(50);
    emit ui().highChanSpinBox->editingFinished();
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:5c=31", "6:5d=00", "6:5a=31", "6:5b=00"}));
    QCOMPARE(ui().lowChanSpinBox->value(), 50);
    QCOMPARE(ui().highChanSpinBox->value(), 50);

    // A low above the high pulls the high up with it.
    dongle->ClearTraffic();
    ui().lowChanSpinBox->setValue(300);
    emit ui().lowChanSpinBox->editingFinished();
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:5a=2b", "6:5b=01", "6:5c=2b", "6:5d=01"}));
    QCOMPARE(ui().highChanSpinBox->value(), 300);
}

void TestInputOutputPage::resetWritesTheWholeRange()
{
    SetUnit(4, 126, 0x02, 9, 19);
    CHECKED(SelectUnit());
    dongle->ClearTraffic();
    ui().resetDefChanRangeButton->click();
    QCOMPARE(OctetWrites(*dongle), QStringList({"6:5a=00", "6:5b=00", "6:5c=ff", "6:5d=01"}));
    QCOMPARE(ui().lowChanSpinBox->value(), 1);
    QCOMPARE(ui().highChanSpinBox->value(), 512);
}

// An address beyond the box's range shows clamped at 512; tabbing through
// the box must not write the clamped value over the unit's own.
void TestInputOutputPage::leavingAnUneditedClampedBoxWritesNothing()
{
    SetUnit(4, 126, 0x02, 0, 700);
    CHECKED(SelectUnit());
    QCOMPARE(ui().highChanSpinBox->value(), 512);
    dongle->ClearTraffic();
    emit ui().highChanSpinBox->editingFinished();
    emit ui().lowChanSpinBox->editingFinished();
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

void TestInputOutputPage::failedWritePutsTheControlBack()
{
    SetUnit(4, 126, 0x02);
    CHECKED(SelectUnit());
    dongle->SetRegisterIgnoresWrites(Unit, ConfigRegister);
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("An error occurred while writing data to this device."),
                   QStringLiteral("OK"));
    ui().dmxTerminationCheckBox->setChecked(true);
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(!ui().dmxTerminationCheckBox->isChecked());
    // The stored byte is unchanged: choosing the same mode writes nothing.
    dongle->ClearTraffic();
    emit ui().ioModeComboBox->activated(2);
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

// The error box takes the focus from the box the address was typed in:
// that must not send the address a second time.
void TestInputOutputPage::failedAddressWriteTypedInAsksOnce()
{
    SetUnit(4, 126, 0x02, 0, 511);
    CHECKED(SelectUnit());
    network.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(network.window.get()));
    QSpinBox *high = ui().highChanSpinBox;
    high->setFocus();
    QTRY_VERIFY(high->hasFocus());
    dongle->SetRegisterIgnoresWrites(Unit, 0x5C);
    dongle->ClearTraffic();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("now holds a mix of the old and the new values"),
                   QStringLiteral("OK"));
    high->selectAll();
    QTest::keyClicks(high, QStringLiteral("100"));
    QTest::keyClick(high, Qt::Key_Return);
    MODAL_DIALOGS_DONE(dialogs);
    // Only the word's high byte (0x00) went through: the box shows the
    // 0x00FF the device now holds.
    QCOMPARE(dongle->Register(Unit, 0x5D), quint8(0x00));
    QCOMPARE(high->value(), 0x00FF + 1);
    dongle->SetRegisterIgnoresWrites(Unit, 0x5C, false);
}

void TestInputOutputPage::forceDongleMode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<bool>("listed");

    QTest::newRow("no") << "No" << QStringList() << true;
    QTest::newRow("yes") << "Yes" << QStringList{"7:28=43"} << false;
}

void TestInputOutputPage::forceDongleMode()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, writes);
    QFETCH(bool, listed);

    dongle->SetRegister(SpareUnit, ConfigRegister, 0x40);
    CHECKED(SelectUnit(QString(), SpareUnit));
    dongle->ClearTraffic();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Do you wish to force this Gatra into Dongle Mode now?"),
                   answer);
    ui().forceDongleButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(OctetWrites(*dongle), writes);
    QCOMPARE(network.window->DeviceEntry(SpareUnit).inUse, listed);
}

BRENNICK_GUI_TEST_MAIN(TestInputOutputPage)
#include "tst_inputoutputpage.moc"
