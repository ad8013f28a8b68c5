// Suspending the main window behind modal work: the blur on the main window
// and the virtual transmitter window, the paused pulses, the poll timer and
// the main controls, and that everything is back afterwards, also when
// suspensions nest.

#include "checked.h"
#include "guitestmain.h"
#include "imagepulsator.h"
#include "modalblur.h"
#include "modaldialoghelper.h"

#include <QDialog>
#include <QGraphicsBlurEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the main window and the virtual transmitter: the widgets the
// blur works on, two pulsing widgets and the poll timer.
struct Rig
{
    Rig()
        : blur(&mainWindow)
    {
        mainWindow.resize(400, 300);
        comboBox = new QWidget(&mainWindow);
        channelsButton = new QWidget(&mainWindow);
        for (int i = 0; i < 3; ++i)
            controls << new QWidget(&mainWindow);
        faderBoardTab = new QWidget(&virtualTx);
        faderBoardTab->setAutoFillBackground(true);

        comboPulse.Setup(comboBox, 0.6f, 1500);
        channelsPulse.Setup(channelsButton, 0.5f, 1600);
        blur.AddPulsator(&comboPulse);
        blur.AddPulsator(&channelsPulse);
        blur.SetVirtualTx(&virtualTx, faderBoardTab);
        blur.SetMainControls(controls);
        blur.SetPollTimer(&pollTimer);
    }

    QList<QWidget *> AllWidgets()
    {
        QList<QWidget *> all{&mainWindow, &virtualTx};
        all << mainWindow.findChildren<QWidget *>() << virtualTx.findChildren<QWidget *>();
        return all;
    }

    QWidget mainWindow;
    QWidget virtualTx;
    QWidget *comboBox;
    QWidget *channelsButton;
    QWidget *faderBoardTab;
    QList<QWidget *> controls;
    ImagePulsator comboPulse;
    ImagePulsator channelsPulse;
    QTimer pollTimer;
    ModalBlur blur;
};

bool IsBlurred(const QWidget *widget)
{
    return qobject_cast<QGraphicsBlurEffect *>(widget->graphicsEffect()) != nullptr;
}

QAbstractAnimation::State PulseState(const ImagePulsator &pulsator)
{
    return pulsator.findChild<QPropertyAnimation *>()->state();
}

QStringList BlurredWidgets(Rig &rig)
{
    QStringList names;
    for (QWidget *widget : rig.AllWidgets()) {
        if (IsBlurred(widget))
            names << (widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
    }
    return names;
}

QVector<bool> EnabledStates(const QList<QWidget *> &widgets)
{
    QVector<bool> states;
    for (const QWidget *widget : widgets)
        states << widget->isEnabled();
    return states;
}

} // namespace

class TestModalBlur : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void execRestoresEverything_data();
    void execRestoresEverything();
    void nestedDialogsKeepTheOuterSuspension();
    void foreignBlurSurvivesADialog();
    void pollTimerAfterSuspension_data();
    void pollTimerAfterSuspension();
    void beginEndBlurAndControls_data();
    void beginEndBlurAndControls();
    void chaseWithFileDialogInside();

private:
    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<Rig> m_rig;
};

void TestModalBlur::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_rig = std::make_unique<Rig>();
    m_rig->mainWindow.setObjectName("mainWindow");
    m_rig->virtualTx.setObjectName("virtualTx");
}

void TestModalBlur::cleanup()
{
    m_rig.reset();
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

void TestModalBlur::execRestoresEverything_data()
{
    QTest::addColumn<bool>("comboRunning");
    QTest::addColumn<bool>("channelsRunning");
    QTest::addColumn<bool>("pollRunning");
    QTest::addColumn<bool>("virtualTxShown");
    QTest::addColumn<int>("result");

    QTest::newRow("both pulses running") << true << true << true << false << int(QDialog::Accepted);
    QTest::newRow("both pulses stopped") << false << false << true << true << int(QDialog::Rejected);
    QTest::newRow("first running, second stopped") << true << false << false << true << int(QDialog::Accepted);
    QTest::newRow("first stopped, second running") << false << true << false << false << int(QDialog::Rejected);
}

// During the dialog both windows are blurred, the fader board lets the blur
// through, the running pulses are paused and the poll timer is left alone;
// afterwards nothing is blurred and every pulse is in its old state, a
// running one from where it paused.
void TestModalBlur::execRestoresEverything()
{
    QFETCH(bool, comboRunning);
    QFETCH(bool, channelsRunning);
    QFETCH(bool, pollRunning);
    QFETCH(bool, virtualTxShown);
    QFETCH(int, result);
    Rig &rig = *m_rig;

    rig.mainWindow.show();
    if (virtualTxShown)
        rig.virtualTx.show();
    if (!comboRunning)
        rig.comboPulse.StopPulse();
    if (!channelsRunning)
        rig.channelsPulse.StopPulse();
    if (pollRunning)
        rig.pollTimer.start(245);
    auto *comboAnimation = rig.comboPulse.findChild<QPropertyAnimation *>();
    if (comboRunning)
        comboAnimation->setCurrentTime(600);

    const auto running = [](bool on) { return on ? QAbstractAnimation::Running : QAbstractAnimation::Stopped; };
    const auto duringDialog = [](bool on) { return on ? QAbstractAnimation::Paused : QAbstractAnimation::Stopped; };

    QDialog dialog(&rig.mainWindow);
    dialog.setWindowTitle("Blurred");
    bool checked = false;
    ModalDialogHelper helper;
    helper.Expect("Blurred", QString(), [&](QWidget *) {
        QCOMPARE(BlurredWidgets(rig), (QStringList{"mainWindow", "virtualTx"}));
        QVERIFY(!rig.faderBoardTab->autoFillBackground());
        QCOMPARE(PulseState(rig.comboPulse), duringDialog(comboRunning));
        QCOMPARE(PulseState(rig.channelsPulse), duringDialog(channelsRunning));
        QCOMPARE(rig.pollTimer.isActive(), pollRunning);
        checked = true;
        dialog.done(result);
    });

    QCOMPARE(rig.blur.ExecModalBlurred(&dialog), result);
    MODAL_DIALOGS_DONE(helper);
    QVERIFY(checked);

    QCOMPARE(BlurredWidgets(rig), QStringList());
    QVERIFY(rig.faderBoardTab->autoFillBackground());
    QCOMPARE(PulseState(rig.comboPulse), running(comboRunning));
    QCOMPARE(PulseState(rig.channelsPulse), running(channelsRunning));
    QCOMPARE(rig.comboBox->graphicsEffect()->isEnabled(), comboRunning);
    QCOMPARE(rig.channelsButton->graphicsEffect()->isEnabled(), channelsRunning);
    if (comboRunning)
        QCOMPARE(comboAnimation->currentTime(), 600);
    QCOMPARE(rig.pollTimer.isActive(), pollRunning);
}

// A dialog that opens a message box: when the inner one closes, the outer
// one still has the windows blurred and the pulses paused.
void TestModalBlur::nestedDialogsKeepTheOuterSuspension()
{
    Rig &rig = *m_rig;
    rig.mainWindow.show();

    QDialog outer(&rig.mainWindow);
    outer.setWindowTitle("Outer");
    QDialog inner(&outer);
    inner.setWindowTitle("Inner");

    bool checked = false;
    ModalDialogHelper helper;
    helper.Expect("Outer", QString(), [&](QWidget *) {
        QTimer::singleShot(0, &outer, [&] {
            rig.blur.ExecModalBlurred(&inner);
            QCOMPARE(BlurredWidgets(rig), (QStringList{"mainWindow", "virtualTx"}));
            QVERIFY(!rig.faderBoardTab->autoFillBackground());
            QCOMPARE(PulseState(rig.comboPulse), QAbstractAnimation::Paused);
            QCOMPARE(PulseState(rig.channelsPulse), QAbstractAnimation::Paused);
            checked = true;
            outer.accept();
        });
    });
    helper.Expect("Inner", QString(), [&](QWidget *) { inner.accept(); });

    rig.blur.ExecModalBlurred(&outer);
    RETURN_IF_FAILED();
    MODAL_DIALOGS_DONE(helper);
    QVERIFY(checked);
    QCOMPARE(BlurredWidgets(rig), QStringList());
    QVERIFY(rig.faderBoardTab->autoFillBackground());
    QCOMPARE(PulseState(rig.comboPulse), QAbstractAnimation::Running);
    QCOMPARE(PulseState(rig.channelsPulse), QAbstractAnimation::Running);
}

// A progress box blurs the main window itself; a message box over it must
// leave that blur in place when it closes.
void TestModalBlur::foreignBlurSurvivesADialog()
{
    Rig &rig = *m_rig;
    QGraphicsBlurEffect *progressBlur = ModalBlur::NewBlurEffect(&rig.mainWindow);
    rig.mainWindow.setGraphicsEffect(progressBlur);

    QDialog dialog(&rig.mainWindow);
    dialog.setWindowTitle("Over the progress box");
    ModalDialogHelper helper;
    helper.Expect("Over the progress box", QString(), [&](QWidget *) { dialog.accept(); });
    rig.blur.ExecModalBlurred(&dialog);
    MODAL_DIALOGS_DONE(helper);

    QCOMPARE(rig.mainWindow.graphicsEffect(), progressBlur);
    QVERIFY(!IsBlurred(&rig.virtualTx));
}

void TestModalBlur::pollTimerAfterSuspension_data()
{
    QTest::addColumn<bool>("runningBefore");
    QTest::addColumn<int>("intervalBefore");
    QTest::addColumn<bool>("runningAfter");
    QTest::addColumn<int>("intervalAfter");

    QTest::newRow("continuous polling") << true << 245 << true << 245;
    QTest::newRow("first sweep goes on as polling") << true << 25 << true << 245;
    QTest::newRow("idle frames go on as polling") << true << 955 << true << 245;
    QTest::newRow("stopped after a failed reconfiguration") << false << 245 << false << 245;
    QTest::newRow("never started") << false << 0 << false << 0;
}

// The poll timer stands still while suspended and runs again only if it ran
// before: a timer stopped on purpose must not start polling behind the
// user's back.
void TestModalBlur::pollTimerAfterSuspension()
{
    QFETCH(bool, runningBefore);
    QFETCH(int, intervalBefore);
    QFETCH(bool, runningAfter);
    QFETCH(int, intervalAfter);
    Rig &rig = *m_rig;

    rig.pollTimer.setInterval(intervalBefore);
    if (runningBefore)
        rig.pollTimer.start();

    rig.blur.BeginModalBlur(true, true);
    QVERIFY(!rig.pollTimer.isActive());
    rig.blur.EndModalBlur(true, true);

    QCOMPARE(rig.pollTimer.isActive(), runningAfter);
    QCOMPARE(rig.pollTimer.interval(), intervalAfter);
}

void TestModalBlur::beginEndBlurAndControls_data()
{
    QTest::addColumn<bool>("blur");
    QTest::addColumn<bool>("controls");

    QTest::newRow("chase: controls only") << false << true;
    QTest::newRow("file dialog: blur only") << true << false;
    QTest::newRow("both") << true << true;
    QTest::newRow("neither") << false << false;
}

void TestModalBlur::beginEndBlurAndControls()
{
    QFETCH(bool, blur);
    QFETCH(bool, controls);
    Rig &rig = *m_rig;
    const QStringList blurred = blur ? QStringList{"mainWindow", "virtualTx"} : QStringList{};
    const QVector<bool> all(rig.controls.size(), true);
    const QVector<bool> none(rig.controls.size(), false);

    rig.blur.BeginModalBlur(blur, controls);
    QCOMPARE(BlurredWidgets(rig), blurred);
    QCOMPARE(rig.faderBoardTab->autoFillBackground(), !blur);
    QCOMPARE(EnabledStates(rig.controls), controls ? none : all);
    // The pulses are not the business of Begin/End.
    QCOMPARE(PulseState(rig.comboPulse), QAbstractAnimation::Running);

    rig.blur.EndModalBlur(blur, controls);
    QCOMPARE(BlurredWidgets(rig), QStringList());
    QVERIFY(rig.faderBoardTab->autoFillBackground());
    QCOMPARE(EnabledStates(rig.controls), all);
}

// The transmitter's chase suspends polling and the controls; its file dialog
// opens and closes inside. Polling comes back when the chase stops, not
// when the file dialog closes.
void TestModalBlur::chaseWithFileDialogInside()
{
    Rig &rig = *m_rig;
    const QVector<bool> all(rig.controls.size(), true);
    const QVector<bool> none(rig.controls.size(), false);
    rig.pollTimer.start(245);

    rig.blur.BeginModalBlur(false, true); // chase starts
    rig.blur.BeginModalBlur(true, false); // file dialog opens
    rig.blur.EndModalBlur(true, false);   // file dialog closes
    QVERIFY(!rig.pollTimer.isActive());
    QCOMPARE(BlurredWidgets(rig), QStringList());
    QCOMPARE(EnabledStates(rig.controls), none);

    rig.blur.EndModalBlur(false, true); // chase stops
    QVERIFY(rig.pollTimer.isActive());
    QCOMPARE(rig.pollTimer.interval(), 245);
    QCOMPARE(EnabledStates(rig.controls), all);
}

BRENNICK_GUI_TEST_MAIN(TestModalBlur)
#include "tst_modalblur.moc"
