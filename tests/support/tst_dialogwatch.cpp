// Dialogs nobody answers: the watch every widget test has closes one left
// open past its limit and fails the case it came up in, and the run goes on
// to the next case; a scope that expects no dialog fails at once. These are
// failures of a test, so the cases that fail are run as a test program of
// their own: this one run again with "--inner", a main() of its own that
// creates no watch (the support starts it), and the watch's limit set to a
// second. What that program reports is checked here.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <iostream>

#include "dialogwatch.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"

namespace {

const char InnerArgument[] = "--inner";
constexpr int InnerLimitMs = 1000;

void Say(const QString &text)
{
    std::cout << text.toStdString() << std::endl;
}

} // namespace

// The inner program's cases.
class InnerCases : public QObject
{
    Q_OBJECT

private slots:
    void unansweredBox();
    void nextCase();
    void boxKeptOpenOnPurpose();
    void progressBoxOverAWait();
    void boxWhereNoneIsExpected();
};

void InnerCases::unansweredBox()
{
    QElapsedTimer open;
    open.start();
    QMessageBox::warning(nullptr, QStringLiteral("Brennick"), QStringLiteral("Nobody answers this box."));
    Say(QStringLiteral("unanswered box returned after %1 ms, %2 modal dialog left")
            .arg(open.elapsed())
            .arg(QApplication::activeModalWidget() ? 1 : 0));
}

void InnerCases::nextCase()
{
    QVERIFY(!QApplication::activeModalWidget());
}

void InnerCases::boxKeptOpenOnPurpose()
{
    const DialogWatch::Limit patience(60000);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Brennick"), QStringLiteral("Kept open on purpose."),
                    QMessageBox::Ok);
    // Answered once it has been open twice the watch's usual limit here.
    QElapsedTimer open;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, &box, [&] {
        if (box.isVisible() && open.hasExpired(2 * InnerLimitMs))
            ModalDialogHelper::PressButton(&box, QStringLiteral("OK"));
    });
    open.start();
    answer.start();
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    QVERIFY(open.hasExpired(2 * InnerLimitMs));
}

// A progress box, with no button to answer it, up while the program waits
// in a loop of its own (a script's guard time) for twice the limit.
void InnerCases::progressBoxOverAWait()
{
    QDialog progress;
    progress.setModal(true);
    QLabel message(QStringLiteral("Configuring the dongle ..."), &progress);
    progress.show();
    QEventLoop wait;
    QTimer::singleShot(2 * InnerLimitMs, &wait, &QEventLoop::quit);
    wait.exec();
    QVERIFY(progress.isVisible());
}

void InnerCases::boxWhereNoneIsExpected()
{
    const NoDialogExpected noBoxes;
    QMessageBox::information(nullptr, QStringLiteral("Brennick"), QStringLiteral("A box nobody expects."));
    Say(QStringLiteral("unexpected box returned"));
}

// The inner program: a box before any test function, then the cases.
int RunInner(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    const WarningGuard warnings;
    const DialogWatch::Limit limit(InnerLimitMs);
    QMessageBox::warning(nullptr, QStringLiteral("Brennick"), QStringLiteral("A box before any test."));
    Say(QStringLiteral("box before any test returned"));
    InnerCases cases;
    char *qtestArgv[] = {argv[0]};
    const int failed = QTest::qExec(&cases, 1, qtestArgv);
    for (const QString &message : warnings.Messages())
        Say(QStringLiteral("warning: ") + message);
    return failed;
}

class TestDialogWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void unansweredBoxIsClosedAfterItsLimit();
    void boxOutsideATestIsClosedAndSaid();
    void nothingElseFailsOrWarns();

private:
    // "PASS", or "FAIL" and the message, of an inner case.
    QString Verdict(const QString &function) const;

    QString out;
    QString err;
    int exitCode = -1;
};

void TestDialogWatch::initTestCase()
{
    QProcess inner;
    inner.start(QCoreApplication::applicationFilePath(), {QLatin1String(InnerArgument)});
    QVERIFY(inner.waitForStarted());
    // Its waits add up to a few seconds; a watch that never acts would keep
    // it waiting until QtTest's own limit.
    QVERIFY2(inner.waitForFinished(120000), "the inner program hangs");
    out = QString::fromUtf8(inner.readAllStandardOutput());
    err = QString::fromUtf8(inner.readAllStandardError());
    QCOMPARE(inner.exitStatus(), QProcess::NormalExit);
    exitCode = inner.exitCode();
}

QString TestDialogWatch::Verdict(const QString &function) const
{
    const QRegularExpression line(QStringLiteral("^(PASS|FAIL!)\\s*: InnerCases::%1\\(\\)(.*)$")
                                      .arg(QRegularExpression::escape(function)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(out);
    if (!match.hasMatch())
        return QStringLiteral("not run");
    if (match.captured(1) == QLatin1String("PASS"))
        return QStringLiteral("PASS");
    // The message runs on to its location line.
    const int from = match.capturedStart(2);
    const int to = out.indexOf(QStringLiteral("Loc: ["), from);
    return QStringLiteral("FAIL") + out.mid(from, to < 0 ? -1 : to - from).trimmed().prepend(QLatin1Char(' '));
}

void TestDialogWatch::verdicts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("verdict"); // "PASS", or "FAIL" and fragments of its message

    QTest::newRow("a box left unanswered fails its case")
        << "unansweredBox"
        << QStringList{"FAIL", "dialog QMessageBox \"Brennick\" was left unanswered for 1 s", "Nobody answers this box."};
    QTest::newRow("the next case runs") << "nextCase" << QStringList{"PASS"};
    QTest::newRow("a case may keep a box open longer") << "boxKeptOpenOnPurpose" << QStringList{"PASS"};
    QTest::newRow("a progress box is no box to answer") << "progressBoxOverAWait" << QStringList{"PASS"};
    QTest::newRow("a box where none is expected fails at once")
        << "boxWhereNoneIsExpected" << QStringList{"FAIL", "unexpected dialog QMessageBox", "A box nobody expects."};
}

void TestDialogWatch::verdicts()
{
    QFETCH(QString, function);
    QFETCH(QStringList, verdict);

    const QString seen = Verdict(function);
    for (const QString &fragment : verdict)
        QVERIFY2(seen.contains(fragment), qPrintable(QStringLiteral("%1\n--- output:\n%2").arg(seen, out)));
}

void TestDialogWatch::unansweredBoxIsClosedAfterItsLimit()
{
    const QRegularExpressionMatch returned =
        QRegularExpression(QStringLiteral("unanswered box returned after (\\d+) ms, (\\d) modal dialog left")).match(out);
    QVERIFY2(returned.hasMatch(), qPrintable(out));
    QVERIFY2(returned.captured(1).toInt() >= InnerLimitMs, qPrintable(returned.captured(0)));
    QCOMPARE(returned.captured(2), QStringLiteral("0"));
}

void TestDialogWatch::boxOutsideATestIsClosedAndSaid()
{
    QVERIFY2(out.contains(QStringLiteral("box before any test returned")), qPrintable(out));
    QVERIFY2(err.contains(QStringLiteral("DialogWatch: dialog QMessageBox \"Brennick\" was left unanswered for 1 s"))
                 && err.contains(QStringLiteral("A box before any test.")),
             qPrintable(err));
}

void TestDialogWatch::nothingElseFailsOrWarns()
{
    QCOMPARE(exitCode, 2); // the two cases that fail
    QVERIFY2(!out.contains(QStringLiteral("warning: ")), qPrintable(out));
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], InnerArgument) == 0)
        return RunInner(argc, argv);
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    TestDialogWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogwatch.moc"
