// The progress box: its message and System ID warning, its progress bar,
// its look in both themes, and that only the program can close it.

#include "guitestmain.h"
#include "progressdialog.h"
#include "stylebuilder.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void message_data();
    void message();
    void progressBarHiddenAtEveryShow();
    void onlyTheProgramClosesIt_data();
    void onlyTheProgramClosesIt();
    void lookFollowsTheme_data();
    void lookFollowsTheme();
    void languageChangeEmptiesTheLabels();

private:
    QLabel *Label(const char *name) const { return m_dialog->findChild<QLabel *>(name); }
    QProgressBar *Bar() const { return m_dialog->findChild<QProgressBar *>("progressBar"); }
    bool ShowDialog();

    bool m_night = false;
    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<StyleBuilder> m_styles;
    std::unique_ptr<ProgressDialog> m_dialog;
};

void TestProgressDialog::init()
{
    m_night = false;
    m_guard = std::make_unique<WarningGuard>();
    m_styles = std::make_unique<StyleBuilder>(&m_night);
    m_dialog = std::make_unique<ProgressDialog>(nullptr, *m_styles);
}

void TestProgressDialog::cleanup()
{
    m_dialog.reset();
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

bool TestProgressDialog::ShowDialog()
{
    m_dialog->show();
    return QTest::qWaitForWindowExposed(m_dialog.get());
}

void TestProgressDialog::message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("systemId");
    QTest::addColumn<bool>("warningShown");
    QTest::addColumn<int>("textTop");

    QTest::newRow("no System ID") << "Preparing the dongle ..." << "" << false << 22;
    QTest::newRow("System ID 1A2B") << "Detecting devices ..." << "1A2B" << true << 46;
    QTest::newRow("public System ID") << "Detecting devices ..." << "999" << true << 46;
}

// The warning names the System ID and pushes the message down; without one
// the message moves up into its place. Only the top of the message moves.
void TestProgressDialog::message()
{
    QFETCH(QString, text);
    QFETCH(QString, systemId);
    QFETCH(bool, warningShown);
    QFETCH(int, textTop);

    QVERIFY(ShowDialog());
    // From the other state first, so both moves are seen.
    m_dialog->SetMessage("Restarting the device ...", warningShown ? QString() : QString("2DE0"));
    m_dialog->SetMessage(text, systemId);

    QLabel *message = Label("messageText");
    QLabel *warning = Label("warningLabel");
    QCOMPARE(message->text(), text);
    QCOMPARE(message->geometry(), QRect(16, textTop, 231, 48));
    QCOMPARE(warning->isVisible(), warningShown);
    if (warningShown)
        QCOMPARE(warning->text(), QString("-- Ensure all other transmitters operating\n"
                                          "   on System ID %1 are switched OFF.   --")
                                      .arg(systemId));
    QCOMPARE(m_dialog->windowTitle(), QString("Operation in Progress ..."));
}

void TestProgressDialog::progressBarHiddenAtEveryShow()
{
    QVERIFY(ShowDialog());
    QVERIFY(!Bar()->isVisible());
    m_dialog->SetProgress(40);
    QVERIFY(Bar()->isVisible());
    QCOMPARE(Bar()->value(), 40);
    QCOMPARE(Bar()->maximum(), 100);

    m_dialog->close();
    QVERIFY(ShowDialog());
    QVERIFY(!Bar()->isVisible());
    m_dialog->SetProgress(100);
    QVERIFY(Bar()->isVisible());
    QCOMPARE(Bar()->value(), 100);
}

void TestProgressDialog::onlyTheProgramClosesIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("window manager's close") << "window close" << true;
    QTest::newRow("close() from the program") << "close" << false;
    QTest::newRow("hide() from the program") << "hide" << false;
}

// The box stands over work that runs from timers, with the window blurred
// and the wait cursor up; if the user could dismiss it, the window would
// take input again in the middle of that work.
void TestProgressDialog::onlyTheProgramClosesIt()
{
    QFETCH(QString, action);
    QFETCH(bool, staysOpen);

    m_dialog->SetMessage("Reconfiguring the dongle ...", QString());
    QVERIFY(ShowDialog());
    QVERIFY(!(m_dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QSignalSpy rejected(m_dialog.get(), &QDialog::rejected);

    if (action == "escape") {
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    } else if (action == "window close") {
        // What the platform delivers when the title bar's close or Alt+F4
        // is used: a spontaneous close event on the window.
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(m_dialog->windowHandle(), &event);
    } else if (action == "close") {
        m_dialog->close();
    } else if (action == "hide") {
        m_dialog->hide();
    }
    QCOMPARE(m_dialog->isVisible(), staysOpen);
    if (staysOpen)
        QCOMPARE(rejected.count(), 0);

    // Whatever happened, the program's own close still ends it.
    m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
}

void TestProgressDialog::lookFollowsTheme_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<int>("leftGrey");
    QTest::addColumn<int>("rightGrey");

    QTest::newRow("day") << false << 242 << 248;
    QTest::newRow("night") << true << 57 << 42;
}

// The background runs from left to right between two greys; by night the
// message is white and the warning stays red on yellow.
void TestProgressDialog::lookFollowsTheme()
{
    QFETCH(bool, night);
    QFETCH(int, leftGrey);
    QFETCH(int, rightGrey);

    m_night = night;
    m_dialog->SetMessage("Detecting devices ...", "1A2B");
    QVERIFY(ShowDialog());
    const QImage image = m_dialog->grab().toImage();
    const QColor left = image.pixelColor(1, 100);
    const QColor right = image.pixelColor(image.width() - 2, 100);
    QVERIFY2(qAbs(left.red() - leftGrey) <= 2, qPrintable(left.name()));
    QVERIFY2(qAbs(right.red() - rightGrey) <= 2, qPrintable(right.name()));
    QCOMPARE(left.red(), left.blue());

    QLabel *message = Label("messageText");
    message->ensurePolished();
    QCOMPARE(message->palette().color(QPalette::WindowText) == QColor(Qt::white), night);

    QLabel *warning = Label("warningLabel");
    warning->ensurePolished();
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
    const QImage warningImage = warning->grab().toImage();
    QCOMPARE(warningImage.pixelColor(warning->width() / 2, 2), QColor(Qt::yellow));
}

void TestProgressDialog::languageChangeEmptiesTheLabels()
{
    m_dialog->SetMessage("Detecting devices ...", "1A2B");
    QEvent event(QEvent::LanguageChange);
    QApplication::sendEvent(m_dialog.get(), &event);
    QCOMPARE(Label("messageText")->text(), QString());
    QCOMPARE(Label("warningLabel")->text(), QString());
    QCOMPARE(m_dialog->windowTitle(), QString("Operation in Progress ..."));
}

BRENNICK_GUI_TEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
