// A private-ID repair that a quit comes into, through the main window over
// the simulated dongle: a signal that ends the session or the user closing
// the window, at each of the repair's timed steps and while its writes wait
// for the device. The program quits as it does outside the tests: the event
// loop ends and the application's aboutToQuit runs the shutdown. The repair
// is never left between its writes: what is left of them is written before
// the dongle's reset (its restart is not), and one log line names the unit
// and what it was given, or what could not be written. A System ID move,
// whose writes follow each other with no timer between them, is waited for
// by the quit.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>

#include "checked.h"
#include "devicechanges.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "timingpremise.h"

using namespace DeviceChanges;

namespace {

const QString Title = QStringLiteral("Device Private IDs");
const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray Blank(6, '\xFF');
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);
const QString TurningOff = QStringLiteral("[Inf] Shutdown ... turning off radio.");
const QStringList ResetScript = {"+++", "ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATWR", "ATFR"};
const QString Finished = QStringLiteral("[Inf] Private-ID repair of unit 4 finished at shutdown: private IDs, RF mask "
                                        "and ID selection written. The device was not restarted: it takes them when "
                                        "it next starts.");
constexpr quint8 Unit = 4;
constexpr quint8 Other = 6;
// The quit ends the event loop long before this; should it not, the test
// fails instead of hanging.
constexpr int QuitOverdueMs = 120000;

ChannelMask Id0Mask()
{
    return RadioSettings().types[DongleDevice900].idMasks[0];
}

// The whole repair onto ID0: the private IDs, the mask, the ID selection.
QStringList RepairWrites()
{
    return Writes(Unit, 0x00, LoadedBytes) + Writes(Unit, 0x6A, Id0Mask().ToByteArray())
           + Writes(Unit, 0x0D, QByteArray(1, '\0'));
}

// Restores the loaded IDs and restarts on ID0.
void RestoreOnId0(QWidget *dialog)
{
    ModalDialogHelper::PressButton(dialog, QStringLiteral("Next ►"));
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("restartComboBox"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    ModalDialogHelper::PressButton(dialog, QStringLiteral("Set values and restart device"));
}

} // namespace

class TestRepairOnQuit : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    void quitDuringTheRepair_data();
    void quitDuringTheRepair();
    void shutdownWriteFails_data();
    void shutdownWriteFails();
    void systemIdMoveFinishesFirst();
    void newWindowShowsItsBoxesAfterAQuit();

private:
    // The network up over the dongle, the unit selected and its repair
    // confirmed; the timers the test does not drive are stopped. Checks
    // nothing once the dongle fell behind: a poll it answered too late
    // takes the unit off the list.
    void StartRepair(SimulatedDongle &dongle, TimingPremise::Try &attempt);
    // The first `steps` timed steps of the repair, called directly.
    void RunSteps(int steps);
    // Runs the program's event loop until the quit ends it: first `step`
    // (when given), then the quit, a signal or the window closed. With
    // `inWait` the quit comes while the step waits for the device.
    void Quit(bool signal, const std::function<void()> &step = {}, bool inWait = false);
    void Fresh(); // a repeated case's fresh window and warnings
    Tarnwick &window() { return *network.window; }
    QTimer *RepairTimer() const { return network.window->findChild<QTimer *>(QStringLiteral("repairTimer")); }

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
    bool quitRun = false;
};

void TestRepairOnQuit::cleanup()
{
    if (network.window && !quitRun)
        network.window->OnShuttingDown();
    network.window.reset();
    quitRun = false;
    // The next case starts from DEMO unless it seeds a dongle of its own.
    network.dongleType = -1;
    network.adjustSeed = {};
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestRepairOnQuit::Fresh()
{
    cleanup();
    init();
}

void TestRepairOnQuit::StartRepair(SimulatedDongle &dongle, TimingPremise::Try &attempt)
{
    // Every register of the repair holds another value than it is given.
    QByteArray mask(8, '\0');
    mask[0] = char(~Id0Mask().octets.at(0));
    AddTruss(dongle, Unit, Blank, 3, mask);
    Seed(network, DongleDevice900, Loaded);
    network.Start(&dongle);
    QVERIFY(network.up);
    // From the selection on: a box saying that the device could not be
    // read, or that it is no longer selected, is a failure of its own.
    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QStringLiteral("The private IDs for this device are not currently valid."), RestoreOnId0);
    window().DeviceEntry(Unit).button->click();
    if (!attempt.Held(dongle))
        return;
    QVERIFY2(window().SelectedUnit() == Unit, qPrintable(dialogs.Failures().join('\n')));
    network.Timer("pollTimer")->stop();

    dongle.ClearTraffic();
    window().Form().repairIdButton->click();
    if (!attempt.Held(dongle))
        return;
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(RepairTimer());
    RepairTimer()->stop();
}

void TestRepairOnQuit::RunSteps(int steps)
{
    const std::function<void()> stepAt[] = {[this] { window().BeginRestart(); },
                                            [this] { window().ContinueRestart(); },
                                            [this] { window().FinishRestart(); }};
    for (int i = 0; i < steps; ++i) {
        stepAt[i]();
        RepairTimer()->stop();
    }
}

void TestRepairOnQuit::Quit(bool signal, const std::function<void()> &step, bool inWait)
{
    const auto quit = [this, signal] {
        if (signal)
            window().QuitOnSignal(SIGTERM);
        else
            window().close();
    };
    bool quitInWait = false;
    QTimer::singleShot(0, this, [&] {
        if (inWait) {
            // Fires in the first wait of the step's first write.
            QTimer::singleShot(0, this, [&] {
                quitInWait = QThread::currentThread()->loopLevel() > 1;
                quit();
            });
        }
        if (step)
            step();
        if (!inWait)
            quit();
    });
    QTimer overdue;
    overdue.setSingleShot(true);
    connect(&overdue, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    overdue.start(QuitOverdueMs);
    quitRun = true;
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(quitInWait, inWait);
}

void TestRepairOnQuit::quitDuringTheRepair_data()
{
    QTest::addColumn<int>("steps");     // timed steps run before the quit
    QTest::addColumn<bool>("inWait");   // the quit comes while the next step waits
    QTest::addColumn<bool>("signal");   // else the window is closed

    QTest::newRow("signal before the private IDs") << 0 << false << true;
    QTest::newRow("window closed before the private IDs") << 0 << false << false;
    QTest::newRow("signal while the private IDs are written") << 0 << true << true;
    QTest::newRow("signal after the private IDs") << 1 << false << true;
    QTest::newRow("window closed after the private IDs") << 1 << false << false;
    QTest::newRow("signal while the mask is written") << 1 << true << true;
    // The progress box is modal while the restart waits: only a signal
    // can come.
    QTest::newRow("signal after the ID selection") << 2 << false << true;
    QTest::newRow("signal after the restart") << 3 << false << true;
    QTest::newRow("window closed after the restart") << 3 << false << false;
}

void TestRepairOnQuit::quitDuringTheRepair()
{
    QFETCH(int, steps);
    QFETCH(bool, inWait);
    QFETCH(bool, signal);

    // Every write counts: one whose read-back came after the link's wait
    // for it is sent again.
    TimingPremise::AnsweredInTime().Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            CHECKED(StartRepair(dongle, attempt));
            if (!attempt.Held(dongle))
                return;
            RunSteps(steps);
            const int atCommandsBefore = dongle.AtCommands().size();
            CHECKED(Quit(signal, inWait ? [this, steps] { RunSteps(steps + 1); } : std::function<void()>(), inWait));
            if (!attempt.Held(dongle))
                return;

            // Every write of the repair landed once; the restart only when
            // its step had run before the quit.
            const bool restarted = steps == 3;
            QCOMPARE(Changes(dongle), RepairWrites() + (restarted ? QStringList{"Restart 4"} : QStringList()));
            QCOMPARE(dongle.RestartCount(Unit), int(restarted));
            const QByteArray held = dongle.Registers(Unit);
            QCOMPARE(held.mid(0x00, 6), LoadedBytes);
            QCOMPARE(held.mid(0x6A, 8), Id0Mask().ToByteArray());
            QCOMPARE(int(held.at(0x0D)), 0);
            // Before the dongle's reset, which then ran as always.
            QCOMPARE(dongle.AtCommands().mid(atCommandsBefore), ResetScript);
            const QStringList lines = LogFile::Lines();
            const QStringList repairLines = LogFile::LinesContaining(QStringLiteral("Private-ID repair"));
            if (restarted) {
                QCOMPARE(repairLines, QStringList());
            } else {
                QCOMPARE(repairLines, QStringList{Finished});
                QVERIFY(lines.indexOf(Finished) < lines.indexOf(TurningOff));
            }
            QVERIFY(!window().Progress().isVisible());
            QVERIFY(!window().graphicsEffect());
        },
        [this] { Fresh(); });
}

// A write left for the shutdown that fails, or a device no longer selected
// when the quit comes: the writes stop there, quietly, and the log says
// what the device holds.
void TestRepairOnQuit::shutdownWriteFails_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("address"); // the register that keeps its value; -1: the device leaves the list
    QTest::addColumn<int>("reached"); // writes of the repair made
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("private IDs") << 0 << 0x00 << 6
                                 << QStringList{"[Err] Could not write new private IDs to device with UnitNumber=4",
                                                "[Err] Private-ID repair of unit 4 stopped at shutdown: private IDs, "
                                                "RF mask and ID selection not written. The device was not "
                                                "restarted."};
    QTest::newRow("RF mask") << 1 << 0x6A << 6 + 8
                             << QStringList{"[Err] Could not write new RF mask to device with UnitNumber=4",
                                            "[Err] Private-ID repair of unit 4 stopped at shutdown: private IDs "
                                            "written; RF mask and ID selection not written. The device was not "
                                            "restarted."};
    QTest::newRow("ID selection")
        << 1 << 0x0D << 6 + 8 + 1
        << QStringList{"[Err] Could not write ID selection to device with UnitNumber=4. Value was to change from 3 "
                       "to 0.",
                       "[Err] Private-ID repair of unit 4 stopped at shutdown: private IDs and RF mask written; ID "
                       "selection not written. The device was not restarted."};
    QTest::newRow("another device selected")
        << 1 << -1 << 6
        << QStringList{"[Err] Private-ID repair of unit 4 stopped at shutdown: private IDs written; RF mask and ID "
                       "selection not written, the device is no longer selected. The device was not restarted."};
}

void TestRepairOnQuit::shutdownWriteFails()
{
    QFETCH(int, steps);
    QFETCH(int, address);
    QFETCH(int, reached);
    QFETCH(QStringList, logged);

    // A poll answered after the link's wait for it drops a unit from the
    // list, and the log counts the writes that failed.
    TimingPremise::AnsweredInTime().Run(
        [&](TimingPremise::Try &attempt) {
            SimulatedDongle dongle;
            if (address < 0)
                AddTruss(dongle, Other, LoadedBytes, 0);
            CHECKED(StartRepair(dongle, attempt));
            if (!attempt.Held(dongle))
                return;
            RunSteps(steps);
            if (address >= 0) {
                dongle.SetRegisterIgnoresWrites(Unit, quint8(address));
            } else {
                const bool listed = window().DeviceEntry(Other).inUse;
                if (listed)
                    window().DeviceEntry(Other).button->click();
                if (!attempt.Held(dongle))
                    return;
                QVERIFY(listed);
                QCOMPARE(window().SelectedUnit(), int(Other));
                network.Timer("pollTimer")->stop();
            }
            const QByteArray before = dongle.Registers(Unit);
            dongle.ClearTraffic();

            ModalDialogHelper noBoxes;
            CHECKED(Quit(true));
            if (!attempt.Held(dongle))
                return;
            MODAL_DIALOGS_DONE(noBoxes);

            // The writes up to the failed one (a failed write may be tried
            // again), nothing after it; no restart.
            const QStringList changes = Changes(dongle);
            const QStringList expected = RepairWrites().mid(0, reached).mid(steps > 0 ? 6 : 0);
            QCOMPARE(QSet<QString>(changes.begin(), changes.end()), QSet<QString>(expected.begin(), expected.end()));
            QCOMPARE(dongle.RestartCount(Unit), 0);
            if (address >= 0)
                QCOMPARE(dongle.Register(Unit, quint8(address)), quint8(before.at(address)));
            QCOMPARE(LogFile::LinesContaining(QStringLiteral("Private-ID repair")), QStringList{logged.last()});
            for (const QString &line : logged)
                QCOMPARE(LogFile::LinesContaining(line.mid(6)).size(), 1);
            const QStringList lines = LogFile::Lines();
            QVERIFY(lines.indexOf(logged.last()) < lines.indexOf(TurningOff));
        },
        [this] { Fresh(); });
}

// The signal comes while the move's ID selection is written: its mask
// follows before the program quits, and the notice after them is not shown.
void TestRepairOnQuit::systemIdMoveFinishesFirst()
{
    SimulatedDongle dongle;
    AddTruss(dongle, Unit, LoadedBytes, 3, RadioSettings().types[DongleDevice900].publicMask.ToByteArray());
    Seed(network, DongleDevice900, Loaded);
    network.Start(&dongle);
    QVERIFY(network.up);
    window().DeviceEntry(Unit).button->click();
    QCOMPARE(window().SelectedUnit(), int(Unit));
    network.Timer("pollTimer")->stop();
    dongle.ClearTraffic();

    const ChannelMask id1Mask = RadioSettings().types[DongleDevice900].idMasks[1];
    ModalDialogHelper noBoxes;
    CHECKED(Quit(
        true,
        [this] {
            QComboBox *combo = window().Form().devIdComboBox;
            combo->setCurrentIndex(1);
            emit combo->activated(1);
        },
        true));
    MODAL_DIALOGS_DONE(noBoxes);

    QCOMPARE(Changes(dongle), Writes(Unit, 0x0D, QByteArray(1, '\x01')) + Writes(Unit, 0x6A, id1Mask.ToByteArray()));
    QCOMPARE(int(dongle.Register(Unit, 0x0D)), 1);
    QCOMPARE(dongle.Registers(Unit).mid(0x6A, 8), id1Mask.ToByteArray());
}

// A quit ends the boxes of the window that quits; a window made after it
// (the next case of a test) shows its own. Were they still ended, a box
// saying why a repair was refused would be answered unseen, and the case
// would go on as if nothing had been refused.
void TestRepairOnQuit::newWindowShowsItsBoxesAfterAQuit()
{
    network.Start(nullptr);
    QVERIFY(network.up);
    CHECKED(Quit(true));
    network.window.reset();
    quitRun = false;

    network.Start(nullptr);
    QVERIFY(network.up);
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Still shown"), QStringLiteral("OK"));
    const MessageBoxAnswer answer =
        window().ShowMessageBox(QStringLiteral("Still shown"), QMessageBox::Information, QMessageBox::Ok);
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(answer.Is(QMessageBox::Ok));
}

BRENNICK_GUI_TEST_MAIN(TestRepairOnQuit)
#include "tst_repaironquit.moc"
