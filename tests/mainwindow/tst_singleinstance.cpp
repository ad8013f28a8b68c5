// The single-instance guard: a live instance in another process refuses the
// start with the warning box, a segment left behind by a killed process does
// not, and nothing is logged by a refused start.
//
// The other instance is this test binary run again with "--hold <key>": it
// claims the segment, says "held" and waits until it is told to quit or is
// killed.

#include "guitestmain.h"
#include "logger.h"
#include "modaldialoghelper.h"
#include "singleinstancecheck.h"
#include "singleinstanceguard.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

const char HoldArgument[] = "--hold";

// The helper process: holds the segment until its standard input closes.
int HoldSegment(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    if (!guard.TryClaim())
        return 1;
    std::cout << "held" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

// A key of this test run only, so parallel runs and a running program do
// not meet.
QString TestKey(const char *name)
{
    return QStringLiteral("BrennickTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(name));
}

std::unique_ptr<QProcess> StartHolder(const QString &key)
{
    auto holder = std::make_unique<QProcess>();
    holder->start(QCoreApplication::applicationFilePath(), {QLatin1String(HoldArgument), key});
    // A generous bound: a process starts slowly on a busy machine.
    if (!holder->waitForStarted() || !holder->waitForReadyRead(60000))
        return nullptr;
    if (holder->readLine().trimmed() != "held")
        return nullptr;
    return holder;
}

const QString WarningText =
    QStringLiteral("Another instance of Brennick is already running!\nThis duplicate instance will be terminated.");

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void liveInstanceRefusesTheStart()
    {
        const QString key = TestKey("live");
        std::unique_ptr<QProcess> holder = StartHolder(key);
        QVERIFY(holder);

        // A log of an earlier run stays as it was.
        QFile log(Logger::FilePath());
        QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write("earlier run\n");
        log.close();

        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Warning!"), WarningText, QStringLiteral("OK"));
        SingleInstanceGuard guard(key);
        QVERIFY(!EnsureSingleInstance(guard));
        MODAL_DIALOGS_DONE(dialogs);

        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("earlier run\n"));

        // Once the first instance has ended, the next start runs.
        holder->closeWriteChannel();
        QVERIFY(holder->waitForFinished());
        QCOMPARE(holder->exitCode(), 0);
        SingleInstanceGuard next(key);
        QVERIFY(EnsureSingleInstance(next));
    }

    void segmentOfAKilledInstanceIsReaped()
    {
        const QString key = TestKey("killed");
        std::unique_ptr<QProcess> holder = StartHolder(key);
        QVERIFY(holder);
        holder->kill(); // SIGKILL: the segment is left behind
        QVERIFY(holder->waitForFinished());
        QCOMPARE(holder->exitStatus(), QProcess::CrashExit);

        ModalDialogHelper dialogs;
        SingleInstanceGuard guard(key);
        QVERIFY(EnsureSingleInstance(guard));
        MODAL_DIALOGS_DONE(dialogs);

        // The reaped key is held again: a second claim is refused.
        SingleInstanceGuard second(key);
        QVERIFY(!second.TryClaim());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], HoldArgument) == 0)
        return HoldSegment(argc, argv);
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
