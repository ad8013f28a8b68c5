// The running network's start when the simulated dongle falls behind in
// every first sweep: the network is not up, and the case that asked for it
// fails naming the timing premise instead of going on from a list its
// sweeps may have left empty. That is a failure of a test, so the start is
// run in this program run again: with "--inner" as a case of a test of its
// own, with "--outside" from its main(), as a benchmark or a program a test
// runs calls it. What those report is checked here.

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "deviceregisters.h"
#include "guitestmain.h"
#include "runningnetwork.h"

namespace {

const char InnerArgument[] = "--inner";
const char OutsideArgument[] = "--outside";
const QString Premise = QStringLiteral("The timing premise \"every answer comes within the link's 50 ms wait for "
                                       "it\" broke in all 8 first sweeps");

void Say(const QString &text)
{
    std::cout << text.toStdString() << std::endl;
}

// The dongle's thread held 120 ms in every 150, as a loaded machine may:
// each hold-up with a request waiting puts the dongle some 110 ms behind,
// past the premise's 40 ms margin, and a sweep asks something every 50 ms.
// A slower machine only holds it back further.
class Stalls
{
public:
    explicit Stalls(SimulatedDongle &dongle)
        : thread([this, &dongle] {
            while (!stop) {
                dongle.Stall(120);
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        })
    {
    }
    ~Stalls()
    {
        stop = true;
        thread.join();
    }

private:
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Starts a network of one dimmer over a dongle that falls behind.
void StartBehind()
{
    SimulatedDongle dongle;
    dongle.AddDevice(4);
    dongle.SetRegister(4, DeviceRegister::DeviceType, 4);
    dongle.SetLegacyVersion(4, 4, 100);
    RunningNetwork network;
    {
        const Stalls stalls(dongle);
        network.Start(&dongle);
    }
    Say(QStringLiteral("up: %1").arg(network.up ? "true" : "false"));
    if (network.window)
        network.window->OnShuttingDown();
}

} // namespace

class InnerCases : public QObject
{
    Q_OBJECT

private slots:
    void startBehind() { StartBehind(); }
};

class TestRunningNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySweepBrokeInATestCase();
    void everySweepBrokeOutsideATest();

private:
    struct Run
    {
        QString out;
        QString err;
        int exitCode = -1;
    };
    Run inner;
    Run outside;
};

void TestRunningNetwork::initTestCase()
{
    // Side by side: each runs its eight sweeps and the pauses between them.
    QProcess innerProgram;
    QProcess outsideProgram;
    innerProgram.start(QCoreApplication::applicationFilePath(), {QLatin1String(InnerArgument)});
    outsideProgram.start(QCoreApplication::applicationFilePath(), {QLatin1String(OutsideArgument)});
    for (QProcess *program : {&innerProgram, &outsideProgram}) {
        QVERIFY(program->waitForFinished(600000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    }
    inner = {QString::fromUtf8(innerProgram.readAllStandardOutput()),
             QString::fromUtf8(innerProgram.readAllStandardError()), innerProgram.exitCode()};
    outside = {QString::fromUtf8(outsideProgram.readAllStandardOutput()),
               QString::fromUtf8(outsideProgram.readAllStandardError()), outsideProgram.exitCode()};
}

void TestRunningNetwork::everySweepBrokeInATestCase()
{
    const QString all = inner.out + inner.err;
    QVERIFY2(inner.out.contains(QStringLiteral("up: false")), qPrintable(all));
    const QRegularExpression failed(QStringLiteral("^FAIL!\\s*: InnerCases::startBehind\\(\\) (.*)$"),
                                    QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = failed.match(inner.out);
    QVERIFY2(match.hasMatch() && match.captured(1).contains(Premise), qPrintable(all));
    QCOMPARE(inner.exitCode, 1);
}

void TestRunningNetwork::everySweepBrokeOutsideATest()
{
    const QString all = outside.out + outside.err;
    QVERIFY2(outside.out.contains(QStringLiteral("up: false")), qPrintable(all));
    QVERIFY2(outside.err.contains(QStringLiteral("RunningNetwork: ") + Premise), qPrintable(all));
    QCOMPARE(outside.exitCode, 0);
}

int main(int argc, char *argv[])
{
    const bool innerRun = argc == 2 && qstrcmp(argv[1], InnerArgument) == 0;
    const bool outsideRun = argc == 2 && qstrcmp(argv[1], OutsideArgument) == 0;
    TestEnvironment environment;
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    if (outsideRun) {
        StartBehind();
        return 0;
    }
    if (innerRun) {
        InnerCases cases;
        char *qtestArgv[] = {argv[0]};
        return QTest::qExec(&cases, 1, qtestArgv);
    }
    TestRunningNetwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runningnetwork.moc"
