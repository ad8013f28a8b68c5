// The private-ID repair and the device-type repair through the main window
// over the simulated dongle: the chain of writes and its restart, a failure
// at each step ending it before the restart, a device that leaves the list
// while a dialog is open, and setting a device's type by hand.

#include <QComboBox>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "devicechanges.h"
#include "deviceregisters.h"
#include "dialogblurwatch.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"

using namespace DeviceChanges;

namespace {

const QString Box = QStringLiteral("Brennick");
const QString Title = QStringLiteral("Device Private IDs");
const QString WriteError = QStringLiteral("An error occurred while writing data to this device.");
const QString NoLongerListed = QStringLiteral("This device is no longer in the device list.");
const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray Blank(6, '\xFF');
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);
const QString Arrow = QString(QChar(0x2B05));
constexpr quint8 Unit = 4;

ChannelMask Id0Mask()
{
    return RadioSettings().types[DongleDevice900].idMasks[0];
}

// What the private-ID dialog showed on its two steps.
struct Seen
{
    QStringList restoreIds;
    QStringList restartEntries;
    int restartStart = -1;
    QString startMask;
    QString chosenMask;
};

// Restores the loaded IDs and restarts on ID0.
ModalDialogHelper::Action RestoreOnId0(Seen *seen)
{
    return [seen](QWidget *dialog) {
        for (const char *name : {"id0_Label", "id1_Label", "id2_Label"})
            seen->restoreIds << dialog->findChild<QLabel *>(QLatin1String(name))->text();
        ModalDialogHelper::PressButton(dialog, QStringLiteral("Next ►"));
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("restartComboBox"));
        for (int i = 0; i < combo->count(); ++i)
            seen->restartEntries << combo->itemText(i);
        seen->restartStart = combo->currentIndex();
        auto *mask = dialog->findChild<QLabel *>(QStringLiteral("maskValueLabel"));
        seen->startMask = mask->text();
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        seen->chosenMask = mask->text();
        ModalDialogHelper::PressButton(dialog, QStringLiteral("Set values and restart device"));
    };
}

} // namespace

class TestPrivateIdRepair : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    void repairChain();
    void failureEndsTheChainBeforeTheRestart_data();
    void failureEndsTheChainBeforeTheRestart();
    void deviceLeavesWhileTheDialogIsOpen_data();
    void deviceLeavesWhileTheDialogIsOpen();
    void restartOnAnIdTheDongleCannotFollow();
    void deviceType_data();
    void deviceType();

private:
    void StartWith(SimulatedDongle &dongle, const QStringList &ids = Loaded);
    Tarnwick &window() { return *network.window; }
    Ui_TarnwickClass &ui() { return network.window->Form(); }
    QTimer *RepairTimer() const { return network.window->findChild<QTimer *>(QStringLiteral("repairTimer")); }
    // The three timed steps, called at once; a step the chain did not reach
    // does nothing.
    void RunRepairSteps();

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
};

void TestPrivateIdRepair::cleanup()
{
    if (network.window)
        network.window->OnShuttingDown();
    network.window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestPrivateIdRepair::StartWith(SimulatedDongle &dongle, const QStringList &ids)
{
    Seed(network, DongleDevice900, ids);
    network.Start(&dongle);
    QVERIFY(network.up);
    window().DeviceEntry(Unit).button->click();
    QCOMPARE(window().SelectedUnit(), int(Unit));
    // The tests call the tick slot themselves. The window's own poll (which
    // the selection starts again) would tick inside every wait of a dialog
    // or a write as well, and a dialog step answered while a tick waits for
    // its reply hands the helper a dialog that is about to close.
    network.Timer("pollTimer")->stop();
}

void TestPrivateIdRepair::RunRepairSteps()
{
    window().BeginRestart();
    window().ContinueRestart();
    window().FinishRestart();
}

void TestPrivateIdRepair::repairChain()
{
    SimulatedDongle dongle;
    AddTruss(dongle, Unit, Blank, 3);
    CHECKED(StartWith(dongle));
    QVERIFY(ui().repairIdButton->isVisibleTo(&window()));
    QCOMPARE(ui().repairIdButton->toolTip(), QStringLiteral("Repair missing private IDs for this device"));

    Seen seen;
    ModalDialogHelper dialogs;
    dialogs.Ignore(QStringLiteral("ProgressDialog"));
    dialogs.Expect(Title, QStringLiteral("The private IDs for this device are not currently valid."),
                   RestoreOnId0(&seen));
    dongle.ClearTraffic();
    ui().repairIdButton->click();
    QCOMPARE(seen.restoreIds, Loaded);
    QCOMPARE(seen.restartEntries, (QStringList{"2DE0 " + Arrow + " ID0", "2DE1 " + Arrow + " ID1",
                                               "2DE2 " + Arrow + " ID2", "999 " + Arrow + " ID3 Public"}));
    // The dongle is on the public ID: the restart offers that one first.
    QCOMPARE(seen.restartStart, 3);
    QCOMPARE(seen.startMask, RadioSettings().types[DongleDevice900].publicMask.ToString(false));
    QCOMPARE(seen.chosenMask, Id0Mask().ToString(false));

    // Nothing is written before the first timed step.
    QTimer *timer = RepairTimer();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 50);
    QVERIFY(Changes(dongle).isEmpty());

    window().BeginRestart();
    QCOMPARE(Changes(dongle), Writes(Unit, 0x00, LoadedBytes));
    QCOMPARE(timer->interval(), 150);
    QVERIFY(timer->isActive());

    window().ContinueRestart();
    QCOMPARE(timer->interval(), 900);
    QVERIFY(window().Progress().isVisible());
    QVERIFY(window().graphicsEffect());
    QCOMPARE(dongle.RestartCount(Unit), 0);

    window().FinishRestart();
    MODAL_DIALOGS_DONE(dialogs);
    // The restart awaits no reply; the dongle's calls wait until it has heard it.
    QCOMPARE(dongle.RestartCount(Unit), 1);
    QStringList expected = Writes(Unit, 0x00, LoadedBytes);
    expected << Writes(Unit, 0x6A, Id0Mask().ToByteArray()) << Writes(Unit, 0x0D, QByteArray(1, '\0'))
             << QStringLiteral("Restart %1").arg(Unit);
    QCOMPARE(Changes(dongle), expected);
    QVERIFY(!window().Progress().isVisible());
    QVERIFY(!window().graphicsEffect());
    QVERIFY(!window().DeviceEntry(Unit).inUse);
    QVERIFY(!timer->isActive());
    // A late timer or a second call does not run the chain again.
    RunRepairSteps();
    QCOMPARE(Changes(dongle), expected);
}

void TestPrivateIdRepair::failureEndsTheChainBeforeTheRestart_data()
{
    QTest::addColumn<int>("address");   // the register that keeps its value
    QTest::addColumn<int>("reached");   // writes of the chain up to the failed step
    QTest::addColumn<QString>("logged");

    QTest::newRow("private IDs") << 0x00 << 6 << "Could not write new private IDs to device with UnitNumber=4";
    QTest::newRow("RF mask") << 0x6A << 6 + 8 << "Could not write new RF mask to device with UnitNumber=4";
    QTest::newRow("ID selection") << 0x0D << 6 + 8 + 1
                                  << "Could not write ID selection to device with UnitNumber=4. Value was to change "
                                     "from 3 to 0.";
}

void TestPrivateIdRepair::failureEndsTheChainBeforeTheRestart()
{
    QFETCH(int, address);
    QFETCH(int, reached);
    QFETCH(QString, logged);

    SimulatedDongle dongle;
    // The register must hold another value than the one written to it.
    QByteArray mask(8, '\0');
    mask[0] = char(~Id0Mask().octets.at(0));
    AddTruss(dongle, Unit, Blank, 3, mask);
    dongle.SetRegisterIgnoresWrites(Unit, quint8(address));
    CHECKED(StartWith(dongle));

    Seen seen;
    ModalDialogHelper dialogs;
    dialogs.Ignore(QStringLiteral("ProgressDialog"));
    dialogs.Expect(Title, QString(), RestoreOnId0(&seen));
    dialogs.Expect(Box, WriteError, QStringLiteral("OK"));
    dongle.ClearTraffic();
    ui().repairIdButton->click();
    RunRepairSteps();
    MODAL_DIALOGS_DONE(dialogs);

    const QStringList changes = Changes(dongle);
    QVERIFY2(!changes.join(' ').contains(QStringLiteral("Restart")), qPrintable(changes.join(' ')));
    QCOMPARE(dongle.RestartCount(Unit), 0);
    // The steps up to the failed one were written (a failed write may be
    // tried again), nothing after it.
    QStringList chain = Writes(Unit, 0x00, LoadedBytes);
    chain << Writes(Unit, 0x6A, Id0Mask().ToByteArray()) << Writes(Unit, 0x0D, QByteArray(1, '\0'));
    chain = chain.mid(0, reached);
    QCOMPARE(QSet<QString>(changes.begin(), changes.end()), QSet<QString>(chain.begin(), chain.end()));
    QCOMPARE(LogFile::LinesContaining(logged).size(), 1);
    QVERIFY(!RepairTimer()->isActive());
    QVERIFY(!window().Progress().isVisible());
    QVERIFY(!window().graphicsEffect());
    QVERIFY(window().DeviceEntry(Unit).inUse);
    // The pane shows the IDs and the mask the device now holds.
    const QByteArray held = dongle.Registers(Unit);
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("%1").arg(quint8(held.at(2 * i + 1)) << 8 | quint8(held.at(2 * i)), 4, 16,
                                                    QLatin1Char('0')).toUpper();
        QVERIFY2(ui().devIdComboBox->itemText(i).startsWith(id + QLatin1Char(' ')),
                 qPrintable(ui().devIdComboBox->itemText(i)));
    }
    QCOMPARE(ui().devIdComboBox->currentIndex(), int(held.at(0x0D)));
    QCOMPARE(ui().edit900MHzChannelsButton->text(), ChannelMask(held.mid(0x6A, 8)).ToString(false));
}

void TestPrivateIdRepair::deviceLeavesWhileTheDialogIsOpen_data()
{
    QTest::addColumn<bool>("typeDialog");
    QTest::newRow("private IDs") << false;
    QTest::newRow("device type") << true;
}

void TestPrivateIdRepair::deviceLeavesWhileTheDialogIsOpen()
{
    QFETCH(bool, typeDialog);

    SimulatedDongle dongle;
    AddTruss(dongle, Unit, Blank, 3, QByteArray(), typeDialog ? 0 : 4);
    CHECKED(StartWith(dongle));

    // The device falls silent and the sweep drops it while the dialog is up.
    const auto dropDevice = [&]() {
        dongle.RemoveDevice(Unit);
        for (int tick = 0; tick < 100 && window().DeviceEntry(Unit).inUse; ++tick)
            window().OnAutoSendTimer();
    };
    ModalDialogHelper dialogs;
    if (typeDialog) {
        dialogs.Expect(QStringLiteral("Set Device Type"), QString(), [&](QWidget *dialog) {
            dropDevice();
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonLumbra4"))->click();
            QTimer::singleShot(0, dialog, [dialog]() { ModalDialogHelper::PressButton(dialog, QStringLiteral("OK")); });
        });
        dialogs.Expect(Box, QStringLiteral("one-time operation"), QStringLiteral("Yes"));
    } else {
        dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
            dropDevice();
            ModalDialogHelper::PressButton(dialog, QStringLiteral("Next ►"));
            ModalDialogHelper::PressButton(dialog, QStringLiteral("Set values and restart device"));
        });
    }
    dialogs.Expect(Box, NoLongerListed, QStringLiteral("OK"));
    dongle.ClearTraffic();
    if (typeDialog)
        ui().setDeviceTypeButton->click();
    else
        ui().repairIdButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    QVERIFY(!window().DeviceEntry(Unit).inUse);
    QCOMPARE(window().SelectedUnit(), 0);
    QVERIFY(!RepairTimer());
    QCOMPARE(Changes(dongle), QStringList());
    QCOMPARE(FramesToUnitZero(dongle), 0);
}

// The ID file holds the administrator ID 0000, which the choose step offers
// for a slot but the dongle cannot be set to: a restart onto it asks first,
// and No leaves the device as it was.
void TestPrivateIdRepair::restartOnAnIdTheDongleCannotFollow()
{
    SimulatedDongle dongle;
    AddTruss(dongle, Unit, Blank, 3);
    CHECKED(StartWith(dongle, {"0000", "2DE0", "2DE1", "2DE2"}));

    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QString(), [](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("id0_ComboBox"))->currentText(), QStringLiteral("0000"));
        ModalDialogHelper::PressButton(dialog, QStringLiteral("Next ►"));
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("restartComboBox"));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        ModalDialogHelper::PressButton(dialog, QStringLiteral("Set values and restart device"));
    });
    dialogs.Expect(Box, QStringLiteral("it will leave this network"), QStringLiteral("No"));
    dongle.ClearTraffic();
    ui().repairIdButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    QVERIFY(!RepairTimer());
    RunRepairSteps();
    QCOMPARE(Changes(dongle), QStringList());
    QVERIFY(window().DeviceEntry(Unit).inUse);
}

void TestPrivateIdRepair::deviceType_data()
{
    QTest::addColumn<QStringList>("choices");   // radio buttons clicked before each OK
    QTest::addColumn<QStringList>("answers");   // to the question after each OK
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("summary");

    QTest::newRow("Lumbra4") << QStringList{"radioButtonLumbra4"} << QStringList{"Yes"}
                             << QStringList{"W4 2B=04"} << "Lumbra4";
    // No keeps the dialog open with the choice; another choice replaces it.
    QTest::newRow("No, then Pelora") << QStringList{"radioButtonLumbra2", "radioButtonPelora"}
                                     << QStringList{"No", "Yes"} << QStringList{"W4 2B=0C"} << "Pelora";
    QTest::newRow("Cancel") << QStringList() << QStringList() << QStringList() << "UNKNOWN";
}

void TestPrivateIdRepair::deviceType()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, changes);
    QFETCH(QString, summary);

    SimulatedDongle dongle;
    AddTruss(dongle, Unit, LoadedBytes, 3, QByteArray(), 0);
    CHECKED(StartWith(dongle));
    QVERIFY(ui().setDeviceTypeButton->isVisibleTo(&window()));

    bool okDisabledAtFirst = false;
    DialogBlurWatch blur(&window());
    ModalDialogHelper dialogs;
    if (choices.isEmpty()) {
        dialogs.Expect(QStringLiteral("Set Device Type"), QString(), QStringLiteral("Cancel"));
    }
    for (int i = 0; i < choices.size(); ++i) {
        const QString choice = choices.at(i);
        dialogs.Expect(QStringLiteral("Set Device Type"), QString(), [&, choice, i](QWidget *dialog) {
            if (i == 0)
                blur.Take();
            else
                blur.DialogAgain();
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
            if (i == 0)
                okDisabledAtFirst = !ok->isEnabled();
            dialog->findChild<QRadioButton *>(choice)->click();
            // The question runs its own loop: answer it from outside this step.
            QTimer::singleShot(0, dialog, [ok]() { ok->click(); });
        });
        const QString answer = answers.at(i);
        dialogs.Expect(Box, QStringLiteral("Note:  this is a one-time operation!"), [&, answer](QWidget *box) {
            blur.Question(box);
            ModalDialogHelper::PressButton(box, answer);
        });
    }
    dongle.ClearTraffic();
    ui().setDeviceTypeButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(Changes(dongle), changes);
    QVERIFY(okDisabledAtFirst || choices.isEmpty());
    // The dialog runs with a plain exec(), each question over it: nothing is
    // blurred.
    QStringList expectedScenes;
    for (int i = 0; i < answers.size(); ++i) {
        expectedScenes << (i == 0 ? QStringLiteral("dialog, window clear")
                                  : QStringLiteral("dialog again, window as it was"))
                       << QStringLiteral("over Set Device Type, window as it was");
    }
    QCOMPARE(blur.scenes, expectedScenes);
    QVERIFY(!window().graphicsEffect());
    QCOMPARE(window().SelectedUnit(), int(Unit));
    QCOMPARE(ui().devSummaryLabel->text(), summary);
    QCOMPARE(ui().setDeviceTypeButton->isVisibleTo(&window()), changes.isEmpty());
    QCOMPARE(window().DeviceEntry(Unit).detected.productType, changes.isEmpty() ? 0 : dongle.Register(Unit, 0x2B));
}

BRENNICK_GUI_TEST_MAIN(TestPrivateIdRepair)
#include "tst_privateidrepair.moc"
