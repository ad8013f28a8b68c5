// Moving a device to another System ID through its ID combo and restarting
// it, over the simulated 900 MHz dongle: the ID selection and the standard
// mask written, the notice and the pulsing combo, a target the dongle cannot
// follow asked first, a mask that cannot be written taking the old selection
// back, the restart question, and a moved device that stays away until the
// dongle follows it. On the DEMO 2.4 GHz dongle with a show in use: the
// show's entry moved along with the device, or the conflict named.

#include <QComboBox>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "devicechanges.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "virtualdevicemanager.h"

using namespace DeviceChanges;

namespace {

const QString Box = QStringLiteral("Brennick");
const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);
const QByteArray Factory(6, '\xFF');
const QByteArray Unloaded("\xE5\x2D\xE6\x2D\xE7\x2D", 6);
constexpr quint8 Unit = 4;
constexpr int PublicMask = -1;

ChannelMask MaskOf(int index)
{
    const RadioSettings radio;
    const DongleTypeInfo &type = radio.types[DongleDevice900];
    return index == PublicMask ? type.publicMask : type.idMasks[index];
}

// "fragment|button" steps for the modal-dialog helper.
void ExpectBoxes(ModalDialogHelper &dialogs, const QStringList &boxes)
{
    for (const QString &box : boxes)
        dialogs.Expect(Box, box.section(QLatin1Char('|'), 0, 0), box.section(QLatin1Char('|'), 1));
}

// Each octet write once, in the order first written (a failed block may be
// tried again).
QStringList FirstWrites(QStringList changes)
{
    changes.removeDuplicates();
    return changes;
}

const QString SwitchNotice = QStringLiteral("This device will switch to the new System ID (%1) once it is restarted.");
const QString MaskNotice =
    QStringLiteral("The standard RF mask associated with the new System ID has been pre-selected.");
const QString EditSentence =
    QStringLiteral("  If you use non-standard masks, edit the RF mask before restarting the device.");

} // namespace

class TestDeviceMove : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void idChoice_data();
    void idChoice();
    void restartQuestion_data();
    void restartQuestion();
    void movedDeviceComesBackWithTheDongle();
    void showEntryMovesWithTheDevice_data();
    void showEntryMovesWithTheDevice();
    void deviceLeavesWhileTheShowMoveIsAsked();

private:
    // The simulated 900 MHz dongle on `dongleId` (with its standard mask),
    // device Unit selected with the window's own poll stopped: the tests
    // tick it themselves.
    void StartWith(SimulatedDongle &dongle, const QString &dongleId);
    void Choose(int index);
    bool Pulsing() const { return ui().devIdComboBox->graphicsEffect()->isEnabled(); }
    Tarnwick &window() { return *network.window; }
    Ui_TarnwickClass &ui() const { return network.window->Form(); }

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
};

void TestDeviceMove::init()
{
    warnings = std::make_unique<WarningGuard>();
    // The DEMO devices keep their System IDs in the app-data folder: every
    // case starts from the devices as shipped.
    for (const QString &dongle : {VirtualDeviceManager::Dongle24GHz, VirtualDeviceManager::Dongle900MHz})
        QFile::remove(VirtualDeviceManager::StorePathFor(dongle));
}

void TestDeviceMove::cleanup()
{
    if (network.window)
        network.window->OnShuttingDown();
    network.window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestDeviceMove::StartWith(SimulatedDongle &dongle, const QString &dongleId)
{
    Seed(network, DongleDevice900, Loaded, dongleId);
    network.Start(&dongle);
    QVERIFY(network.up);
    window().DeviceEntry(Unit).button->click();
    QCOMPARE(window().SelectedUnit(), int(Unit));
    network.Timer("pollTimer")->stop();
    dongle.ClearTraffic();
}

void TestDeviceMove::Choose(int index)
{
    ui().devIdComboBox->setCurrentIndex(index);
    emit ui().devIdComboBox->activated(index);
}

void TestDeviceMove::idChoice_data()
{
    QTest::addColumn<QString>("dongleId");
    QTest::addColumn<QByteArray>("ids");       // the device's ID0-ID2
    QTest::addColumn<int>("selection");        // its ID selection
    QTest::addColumn<int>("mask");             // its mask: that ID's standard mask
    QTest::addColumn<int>("stuckRegister");    // a register that ignores writes, or -1
    QTest::addColumn<int>("stuckValue");       // what it holds once the device was read, or -1: as read
    QTest::addColumn<bool>("pendingBefore");   // the device's selection differs from the dongle's ID
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("boxes");    // "fragment|button"
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("pulsing");
    QTest::addColumn<int>("selectionAfter");

    const auto select = [](int value) { return Writes(Unit, 0x0D, QByteArray(1, char(value))); };
    const auto mask = [](int index) { return Writes(Unit, 0x6A, MaskOf(index).ToByteArray()); };
    const QString unfollowable = QStringLiteral("System ID %1 is not one of the System IDs loaded from your ID file");

    QTest::newRow("a loaded ID: its mask pre-selected")
        << "999" << LoadedBytes << 3 << PublicMask << -1 << -1 << false << 1
        << QStringList{SwitchNotice.arg("2DE1") + "\n\n" + MaskNotice + EditSentence + "|OK"}
        << select(1) + mask(1) << true << 1;
    QTest::newRow("the public ID writes the public mask")
        << "2DE0" << LoadedBytes << 0 << 0 << -1 << -1 << false << 3
        << QStringList{SwitchNotice.arg("999") + "\n\n" + MaskNotice + "|OK"} << select(3) + mask(PublicMask)
        << true << 3;
    QTest::newRow("back on the dongle's own ID: the pulse stops")
        << "2DE0" << LoadedBytes << 3 << 0 << -1 << -1 << true << 0 << QStringList() << select(0) << false << 0;
    QTest::newRow("FFFF is the public ID")
        << "999" << Factory << 3 << PublicMask << -1 << -1 << false << 0 << QStringList() << select(0) << false << 0;
    QTest::newRow("an ID the dongle cannot follow, No")
        << "999" << Unloaded << 3 << PublicMask << -1 << -1 << false << 0 << QStringList{unfollowable.arg("2DE5") + "|No"}
        << QStringList() << false << 3;
    QTest::newRow("an ID the dongle cannot follow, Yes")
        << "999" << Unloaded << 3 << PublicMask << -1 << -1 << false << 0
        << QStringList{unfollowable.arg("2DE5") + "|Yes", SwitchNotice.arg("2DE5") + "|OK"} << select(0) + mask(0)
        << true << 0;
    // Without its mask the device would come up deaf on the new ID.
    QTest::newRow("a mask that cannot be written")
        << "999" << LoadedBytes << 3 << PublicMask << 0x6A << -1 << false << 0
        << QStringList{"could not be written to this device.\n\nThe device stays on System ID 999.|OK"}
        << FirstWrites(select(0) + mask(0) + select(3) + mask(PublicMask)) << false << 3;
    // Part of the new mask stays, and so would part of the old one written
    // back: the mask shown is the one the device holds.
    QTest::newRow("a mask register stuck at a third value")
        << "999" << LoadedBytes << 3 << PublicMask << 0x6B << 0x5A << false << 0
        << QStringList{"and its previous RF mask could not be written back.\n\nThe device stays on System ID 999 "
                       "with the RF mask shown. Set its RF mask again before restarting this device.|OK"}
        << FirstWrites(select(0) + mask(0) + select(3) + mask(PublicMask)) << false << 3;
}

void TestDeviceMove::idChoice()
{
    QFETCH(QString, dongleId);
    QFETCH(QByteArray, ids);
    QFETCH(int, selection);
    QFETCH(int, mask);
    QFETCH(int, stuckRegister);
    QFETCH(int, stuckValue);
    QFETCH(bool, pendingBefore);
    QFETCH(int, choice);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, changes);
    QFETCH(bool, pulsing);
    QFETCH(int, selectionAfter);

    SimulatedDongle dongle;
    AddTruss(dongle, Unit, ids, quint8(selection), MaskOf(mask).ToByteArray());
    if (stuckRegister >= 0)
        dongle.SetRegisterIgnoresWrites(Unit, quint8(stuckRegister));
    CHECKED(StartWith(dongle, dongleId));
    if (stuckValue >= 0)
        dongle.SetRegister(Unit, quint8(stuckRegister), quint8(stuckValue));
    QCOMPARE(ui().devIdComboBox->currentIndex(), selection);
    QCOMPARE(Pulsing(), pendingBefore);

    ModalDialogHelper dialogs;
    ExpectBoxes(dialogs, boxes);
    Choose(choice);
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(FirstWrites(Changes(dongle)), changes);
    QCOMPARE(int(dongle.Register(Unit, 0x0D)), selectionAfter);
    QCOMPARE(window().SelectedIdIndex(), selectionAfter);
    QCOMPARE(ui().devIdComboBox->currentIndex(), selectionAfter);
    QCOMPARE(Pulsing(), pulsing);
    QCOMPARE(ui().devIdComboBox->toolTip().isEmpty(), !pulsing);
    if (pulsing)
        QVERIFY(ui().devIdComboBox->toolTip().startsWith(
            QStringLiteral("The device is currently active on System ID %1.\n").arg(dongleId)));
    QCOMPARE(dongle.RestartCount(Unit), 0);
    QVERIFY(window().DeviceEntry(Unit).inUse);
    // The mask button shows the mask the device holds.
    QCOMPARE(ui().edit900MHzChannelsButton->text(), ChannelMask(dongle.Registers(Unit).mid(0x6A, 8)).ToString(false));
}

void TestDeviceMove::restartQuestion_data()
{
    QTest::addColumn<int>("choice");   // ID chosen first, or -1
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");

    QTest::newRow("nothing pending") << -1 << "Are you sure you want to restart this device?" << "Yes";
    QTest::newRow("nothing pending, No") << -1 << "Are you sure you want to restart this device?" << "No";
    QTest::newRow("ID and mask pending")
        << 1
        << "This device will disappear from the current device list once it is restarted with a new System ID.\n\n"
           "Are you sure you want to restart this device with the new System ID (2DE1) and RF mask?"
        << "Yes";
}

void TestDeviceMove::restartQuestion()
{
    QFETCH(int, choice);
    QFETCH(QString, question);
    QFETCH(QString, answer);

    SimulatedDongle dongle;
    AddTruss(dongle, Unit, LoadedBytes, 0, MaskOf(0).ToByteArray());
    CHECKED(StartWith(dongle, QStringLiteral("2DE0")));
    if (choice >= 0) {
        ModalDialogHelper notice;
        ExpectBoxes(notice, {SwitchNotice.arg(Loaded.at(choice)) + "|OK"});
        Choose(choice);
        MODAL_DIALOGS_DONE(notice);
        dongle.ClearTraffic();
    }

    ModalDialogHelper dialogs;
    ExpectBoxes(dialogs, {question + "|" + answer});
    ui().restartDeviceButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    // No reply is awaited for the restart; the dongle's calls wait until it
    // has heard the frame.
    const bool restarted = answer == QLatin1String("Yes");
    QCOMPARE(Changes(dongle), restarted ? QStringList{QStringLiteral("Restart %1").arg(Unit)} : QStringList());
    // The device leaves the list at once; it comes back when a probe finds it.
    QCOMPARE(window().DeviceEntry(Unit).inUse, !restarted);
    QCOMPARE(dongle.RestartCount(Unit), restarted ? 1 : 0);
}

// DEMO device 2 (on the public ID, like the dongle) is moved to 2DE0 and
// restarted: it leaves the list at once and, now on 2DE0 with its mask,
// stays away until the dongle moves to 2DE0 too; then the sweep finds it.
void TestDeviceMove::movedDeviceComesBackWithTheDongle()
{
    constexpr int unit = 2;
    Seed(network, DongleDemo900, Loaded);
    network.Start(nullptr);
    QVERIFY(network.up);
    window().DeviceEntry(unit).button->click();
    QCOMPARE(window().SelectedUnit(), unit);
    network.Timer("pollTimer")->stop();
    const QString row = network.ListedRows().filter(QRegularExpression(QStringLiteral("^2 "))).value(0);
    QVERIFY(!row.isEmpty());

    {
        // Helpers each answer what they see: one at a time.
        ModalDialogHelper dialogs;
        ExpectBoxes(dialogs, {SwitchNotice.arg("2DE0") + "\n\n" + MaskNotice + "|OK",
                              "Are you sure you want to restart this device with the new System ID (2DE0) and RF "
                              "mask?|Yes"});
        Choose(0);
        QVERIFY(Pulsing());
        ui().restartDeviceButton->click();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QVERIFY(!window().DeviceEntry(unit).inUse);
    QVERIFY(!network.ListedRows().contains(row));

    const auto sweep = [this]() {
        for (int tick = 0; tick < 30; ++tick)
            window().OnAutoSendTimer();
    };
    sweep();
    QVERIFY(!window().DeviceEntry(unit).inUse);

    // The dongle follows through the System ID dialog.
    ModalDialogHelper move;
    move.Ignore(QStringLiteral("ProgressDialog"));
    move.Expect(QStringLiteral("Velkra System ID Selection"), QString(), [](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("sysIdComboBox"));
        const int index = combo->findText(QStringLiteral("2DE0"), Qt::MatchStartsWith);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        ModalDialogHelper::PressButton(dialog, QStringLiteral("OK"));
    });
    ui().selectDongleIdButton->click();
    MODAL_DIALOGS_DONE(move);
    QCOMPARE(window().Config().radio.records[DongleDemo900].mask900Mhz.ToString(true), MaskOf(0).ToString(true));
    QTimer *ready = network.Timer("networkReadyTimer");
    QVERIFY(ready->isActive());
    ready->stop();
    window().NetworkReady();
    sweep();
    QVERIFY(window().DeviceEntry(unit).inUse);
    QVERIFY(network.ListedRows().contains(row));
}

void TestDeviceMove::showEntryMovesWithTheDevice_data()
{
    QTest::addColumn<QString>("onNewId");      // the new ID's entry at the device's unit: "", "same", "other"
    QTest::addColumn<QString>("answer");       // to the show question, "" when it is not asked
    QTest::addColumn<bool>("moved");

    QTest::newRow("free unit, Yes") << "" << "Yes" << true;
    QTest::newRow("free unit, No") << "" << "No" << false;
    QTest::newRow("already listed there, Yes") << "same" << "Yes" << true;
    QTest::newRow("another device there") << "other" << "" << false;
}

// A 2.4 GHz device at unit 2, expected by the show on the public ID, moved
// to 2DE1.
void TestDeviceMove::showEntryMovesWithTheDevice()
{
    QFETCH(QString, onNewId);
    QFETCH(QString, answer);
    QFETCH(bool, moved);

    constexpr int unit = 2;
    Seed(network, DongleDemo24, Loaded);
    network.Start(nullptr);
    QVERIFY(network.up);
    const DeviceIdentity detected = window().DeviceEntry(unit).detected;
    QVERIFY(window().DeviceEntry(unit).inUse);

    const QString name = QStringLiteral("Rig.") + RadioSettings().types[DongleDemo24].modelPrefix;
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    ShowInfo show;
    show.RadioType = RadioSettings().types[DongleDemo24].modelPrefix;
    show.subShows[QStringLiteral("999")].devices = {ShowDevice{quint8(unit), detected.name, detected.productType}};
    QVector<ShowDevice> &there = show.subShows[QStringLiteral("2DE1")].devices;
    there = {ShowDevice{1, QStringLiteral("First"), 3}, ShowDevice{9, QStringLiteral("Last"), 3}};
    if (onNewId == QLatin1String("same"))
        there.insert(1, ShowDevice{quint8(unit), detected.name, detected.productType});
    else if (onNewId == QLatin1String("other"))
        there.insert(1, ShowDevice{quint8(unit), QStringLiteral("Other"), 12});
    QVERIFY(ConfigManager().SaveShow(path, show));
    {
        ModalDialogHelper load;
        load.ExpectFile(path, QStringLiteral("Open Show File"));
        ui().loadShowButton->click();
        MODAL_DIALOGS_DONE(load);
    }
    QVERIFY(window().IsShowMode());
    for (int tick = 0; tick < 30 && !window().DeviceEntry(unit).inUse; ++tick)
        window().OnAutoSendTimer();
    window().DeviceEntry(unit).button->click();
    QCOMPARE(window().SelectedUnit(), unit);
    network.Timer("pollTimer")->stop();
    QVERIFY(!ui().saveShowButton->isEnabled());

    ModalDialogHelper dialogs;
    if (onNewId == QLatin1String("other"))
        ExpectBoxes(dialogs, {"Warning: A device already occupies Unit Number 2 on ID 2DE1.\nDevice Name: Other\n"
                              "Device Type: Pelora\n\nDue to this conflict|OK"});
    else
        ExpectBoxes(dialogs, {"- move the entry for this device in the Show file from System Id 999 to 2DE1.\n"
                              "- restart this device.|" + answer});
    if (!moved)
        ExpectBoxes(dialogs, {SwitchNotice.arg("2DE1") + "|OK"});
    Choose(1);
    MODAL_DIALOGS_DONE(dialogs);

    // Moved: the device restarted and left, the show changed and saved with
    // the entry in 2DE1's sub-show, once, in unit order.
    QCOMPARE(window().DeviceEntry(unit).inUse, !moved);
    QCOMPARE(window().DeviceEntry(unit).show.productType, moved ? 0 : detected.productType);
    QCOMPARE(Pulsing(), !moved);
    QCOMPARE(ui().saveShowButton->isEnabled(), moved);
    if (!moved)
        return;
    QVERIFY(window().OnSaveShowClicked());
    ShowInfo saved;
    QVERIFY(ConfigManager().LoadShow(path, saved));
    QCOMPARE(saved.subShows.value(QStringLiteral("999")).devices.size(), 0);
    QStringList entries;
    for (const ShowDevice &device : saved.subShows.value(QStringLiteral("2DE1")).devices)
        entries << QStringLiteral("%1 %2").arg(device.UnitNumber).arg(device.Name);
    QCOMPARE(entries, (QStringList{"1 First", QStringLiteral("2 ") + detected.name, "9 Last"}));
}

// A 2.4 GHz device at unit 4, expected by the show on the public ID, is
// moved to 2DE1. The poll runs on while the show question is open, and the
// device falls silent and leaves the list before the user answers Yes:
// nothing is restarted (a restart of unit 0 would reach every device without
// a unit number) and the show stays as it was.
void TestDeviceMove::deviceLeavesWhileTheShowMoveIsAsked()
{
    SimulatedDongle dongle;
    AddTruss(dongle, Unit, LoadedBytes, 3);
    // Its answer, once the restart is over, says that the dongle has seen
    // every frame sent before.
    constexpr quint8 Witness = 5;
    AddTruss(dongle, Witness, LoadedBytes, 3);
    Seed(network, DongleDevice24A, Loaded);
    network.Start(&dongle);
    QVERIFY(network.up);
    const DeviceIdentity detected = window().DeviceEntry(Unit).detected;
    QVERIFY(window().DeviceEntry(Unit).inUse);

    const QString prefix = RadioSettings().types[DongleDevice24A].modelPrefix;
    QTemporaryDir folder;
    const QString name = QStringLiteral("Rig.") + prefix;
    ShowInfo show;
    show.RadioType = prefix;
    show.subShows[QStringLiteral("999")].devices = {ShowDevice{Unit, detected.name, detected.productType}};
    QVERIFY(ConfigManager().SaveShow(folder.filePath(name), show));
    QVERIFY(window().LoadShow(folder.path(), name, true));
    for (int tick = 0; tick < 30 && !window().DeviceEntry(Unit).inUse; ++tick)
        window().OnAutoSendTimer();
    window().DeviceEntry(Unit).button->click();
    QCOMPARE(window().SelectedUnit(), int(Unit));
    network.Timer("pollTimer")->stop();
    QVERIFY(!ui().saveShowButton->isEnabled());

    ModalDialogHelper dialogs;
    dialogs.Expect(Box, QStringLiteral("- move the entry for this device in the Show file from System Id 999 to 2DE1."),
                   [&](QWidget *dialog) {
                       dongle.RemoveDevice(Unit);
                       for (int tick = 0; tick < 100 && window().DeviceEntry(Unit).inUse; ++tick)
                           window().OnAutoSendTimer();
                       ModalDialogHelper::PressButton(dialog, QStringLiteral("Yes"));
                   });
    dialogs.Expect(Box, QStringLiteral("This device is no longer in the device list."), QStringLiteral("OK"));
    dongle.ClearTraffic();
    Choose(1);
    MODAL_DIALOGS_DONE(dialogs);
    OctetValue witness{DeviceRegister::UnitNumber, 0};
    QVERIFY(window().Comms().ReadOctet(Witness, witness, 5));

    QVERIFY(!window().DeviceEntry(Unit).inUse);
    QCOMPARE(window().SelectedUnit(), 0);
    QCOMPARE(Changes(dongle).filter(QStringLiteral("Restart")), QStringList());
    QCOMPARE(Changes(dongle), Writes(Unit, 0x0D, QByteArray(1, '\x01')));
    QCOMPARE(FramesToUnitZero(dongle), 0);
    QCOMPARE(window().DeviceEntry(Unit).show.productType, detected.productType);
    QVERIFY(!ui().saveShowButton->isEnabled());
}

BRENNICK_GUI_TEST_MAIN(TestDeviceMove)
#include "tst_devicemove.moc"
