#include <QThread>
#include <QTimer>
#include <QtTest>

#include "fakeportenumerator.h"
#include "logfile.h"
#include "logger.h"
#include "radioframe.h"
#include "replyverifier.h"
#include "serialrig.h"
#include "testenvironment.h"
#include "timingpremise.h"

using Request = SimulatedDongle::Request;
using Fault = SimulatedDongle::Fault;

namespace {

QByteArray OctetReply(quint8 unit, quint8 address, quint8 value)
{
    QByteArray reply = QByteArray::fromHex("AAB2");
    reply.append(char(unit)).append(char(address)).append(char(value));
    reply.append(char(RadioFrame::Checksum8(reply, reply.size())));
    return reply;
}

} // namespace

using LogFile::LinesAfterOpen;

class TestSerialManager : public QObject, protected SerialRig
{
    Q_OBJECT

    QString OpenLine(int baud = 115200) const
    {
        return QStringLiteral("[Inf] SerialManager::OpenSerialPort with name = %1, baud = %2")
            .arg(dongle->PortName())
            .arg(baud);
    }

    // Runs `tryCase` under the premise that every answer comes within the
    // link's wait for it; a repeat gets a fresh dongle and link.
    void AnsweredInTime(const std::function<void(TimingPremise::Try &)> &tryCase)
    {
        TimingPremise::AnsweredInTime().Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming(); // the port's opening is no part of the case
                tryCase(attempt);
            },
            [this] {
                cleanup();
                init();
            });
    }

private slots:
    void init()
    {
        QVERIFY(Start());
        dongle->AddDevice(1);
        dongle->AddDevice(2);
        dongle->SetRegister(1, 0x10, 0x11);
        dongle->SetRegister(2, 0x10, 0x22);
    }

    void cleanup() { Stop(); }

    void openUsesTheLineSettings()
    {
        QCOMPARE(LogFile::Lines(), QStringList{OpenLine()});
        QCOMPARE(dongle->HostLineSettings(), QStringLiteral("115200 8N2"));
        QVERIFY(serial->OpenSerialPort(dongle->PortName(), 9600)); // reopening an open port works
        QCOMPARE(dongle->HostLineSettings(), QStringLiteral("9600 8N2"));
    }

    void portsComeFromTheEnumerator()
    {
        FakePortEnumerator ports;
        ports.AddDongle(*dongle, QStringLiteral("Digi"), QStringLiteral("A1"));
        serial->SetPortEnumerator(&ports);
        const QList<SerialPortRecord> found = serial->GetAvailablePorts();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().portName, dongle->PortName());
        QCOMPARE(found.first().manufacturer, QStringLiteral("Digi"));
        QCOMPARE(found.first().serialNumber, QStringLiteral("A1"));
        // The listed name opens as it is.
        QVERIFY(serial->OpenSerialPort(found.first().portName, 115200));
        ports.Clear();
        QVERIFY(serial->GetAvailablePorts().isEmpty());
    }

    void openFailureIsLogged()
    {
        QVERIFY(!serial->OpenSerialPort(QStringLiteral("/nonexistent/ttyNothing"), 115200));
        QVERIFY(!serial->IsOpen());
        const QStringList lines = LinesAfterOpen();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("[Inf] SerialManager::OpenSerialPort with name = /nonexistent/ttyNothing, baud = 115200"));
        QVERIFY2(lines[1].startsWith(QLatin1String("[Err] OpenSerialPort failed - ")) && lines[1].size() > 30,
                 qPrintable(lines[1]));
    }

    void writeWithoutReply_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("flushed at once") << 0;
        QTest::newRow("after the pacing sleep") << 3;
    }

    void writeWithoutReply()
    {
        QFETCH(int, delayMs);
        bool eventsRan = false;
        QTimer::singleShot(0, [&eventsRan] { eventsRan = true; });
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(1, 0x20, 0x5A), delayMs));
        // The write and its pacing hold the mutex: no timer may cut in.
        QVERIFY(!eventsRan);
        QTRY_VERIFY(eventsRan);
        QVERIFY(dongle->WaitForFrames(1));
        QCOMPARE(dongle->Register(1, 0x20), quint8(0x5A));
        QCOMPARE(LinesAfterOpen(), QStringList());
    }

    void exchangeReadsTheReply()
    {
        // The answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            QByteArray reply;
            const bool exchanged = serial->DoWriteAndRead(RadioFrame::OctetRead(2, 0x10), reply, 6);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(exchanged);
            QCOMPARE(reply.toHex(' '), OctetReply(2, 0x10, 0x22).toHex(' '));
            QCOMPARE(dongle->Frames().size(), 1);
            QCOMPARE(LinesAfterOpen(), QStringList());
        });
    }

    // A timer's handler that holds the thread past the 50 ms wait for a first
    // answer while the answer comes in time (a loaded machine): the answer
    // is taken, not asked for again.
    void answerThatCameWhileTheThreadWasHeldUpIsTaken_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::newRow("just past the wait") << 60;
        QTest::newRow("twice the wait") << 100;
        QTest::newRow("past the three rounds") << 150;
    }
    void answerThatCameWhileTheThreadWasHeldUpIsTaken()
    {
        QFETCH(int, heldMs);
        // The answer itself must come in time: a dongle held up past the
        // wait by the machine tells nothing.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            QVector<bool> exchanged, held;
            QVector<QByteArray> replies;
            for (int round = 0; round < 5; ++round) {
                bool wasHeld = false;
                QTimer::singleShot(0, [&wasHeld, heldMs] {
                    wasHeld = true;
                    QThread::msleep(ulong(heldMs));
                });
                QByteArray reply;
                exchanged << serial->DoWriteAndRead(RadioFrame::OctetRead(2, 0x10), reply, 6);
                held << wasHeld;
                replies << reply.toHex(' ');
            }
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(exchanged, QVector<bool>(5, true));
            QCOMPARE(held, QVector<bool>(5, true));
            QCOMPARE(replies, QVector<QByteArray>(5, OctetReply(2, 0x10, 0x22).toHex(' ')));
            QCOMPARE(dongle->Frames().size(), 5);
            QCOMPARE(LinesAfterOpen(), QStringList());
        });
    }

    void retries_data()
    {
        QTest::addColumn<int>("silentTimes");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("log");
        const QString retry = QStringLiteral("[Wrn] DoWriteAndRead failed - trying again after %1ms delay");
        QTest::newRow("answered at once") << 0 << 5 << true << QStringList();
        QTest::newRow("third attempt answered") << 2 << 5 << true << QStringList{retry.arg(5), retry.arg(10)};
        QTest::newRow("never answered") << -1 << 5 << false
                                        << QStringList{retry.arg(5), retry.arg(10), retry.arg(15), retry.arg(20)};
        QTest::newRow("one attempt, no retry line") << -1 << 1 << false << QStringList();
        QTest::newRow("no attempts") << 0 << 0 << false << QStringList();
    }

    void retries()
    {
        QFETCH(int, silentTimes);
        QFETCH(int, attempts);
        QFETCH(bool, ok);
        QFETCH(QStringList, log);
        // The log counts the attempts: each answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            if (silentTimes != 0)
                dongle->InjectFault(Request::OctetRead, 1, Fault::Silence, 0, silentTimes);
            QByteArray reply;
            const bool came = serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(1, 0x10), reply, 6, attempts);
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(came, ok);
            if (ok)
                QCOMPARE(reply, OctetReply(1, 0x10, 0x11));
            QCOMPARE(LinesAfterOpen(), log);
            const int sent = ok ? silentTimes + 1 : attempts;
            QVERIFY(dongle->WaitForFrames(sent));
            QCOMPARE(dongle->FrameCount(), sent);
        });
    }

    void partialReplies_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("warnings");
        const QByteArray full = OctetReply(1, 0x10, 0x11);
        QTest::newRow("cut after 4 bytes") << int(Fault::CutAfter) << 4 << full.left(4) << 3;
        QTest::newRow("garbage ahead") << int(Fault::LeadingGarbage) << 8
                                       << QByteArray::fromHex("1122334455667788") + full << 0;
    }

    void partialReplies()
    {
        QFETCH(int, fault);
        QFETCH(int, value);
        QFETCH(QByteArray, reply);
        QFETCH(int, warnings);
        dongle->InjectFault(Request::OctetRead, 1, Fault(fault), value);
        QByteArray received;
        // Whatever arrived is handed over; judging it is the verifier's job.
        QVERIFY(serial->DoWriteAndRead(RadioFrame::OctetRead(1, 0x10), received, 6));
        QCOMPARE(received.toHex(' '), reply.toHex(' '));
        const QString warning = QStringLiteral(
            "[Wrn] SerialManager::DoWriteAndRead recvd 4 bytes; expected 6 - trying again after 20ms delay");
        QCOMPARE(LinesAfterOpen(), QStringList(QVector<QString>(warnings, warning).toList()));
    }

    void lateReplyLeavesStaleBytesForTheNextExchange()
    {
        // The log counts the attempts: the retry must be answered within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            dongle->InjectFault(Request::OctetRead, 1, Fault::LateReply);
            QByteArray reply;
            const bool came = serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(1, 0x10), reply, 6, 5);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(came);
            QCOMPARE(reply, OctetReply(1, 0x10, 0x11) + OctetReply(1, 0x10, 0x11));
            QCOMPARE(LinesAfterOpen(), QStringList{"[Wrn] DoWriteAndRead failed - trying again after 5ms delay"});
        });
    }

    // Two frames of one kind in a reply are two answers only where nothing
    // older can be among them.
    void replyIsUnmixed_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("silentTimes");
        QTest::addColumn<bool>("unmixed");
        QTest::newRow("first attempt") << "" << 0 << true;
        QTest::newRow("answered on a retry") << "" << 1 << false;
        QTest::newRow("after an unanswered request") << "unanswered" << 0 << false;
        QTest::newRow("after an answered request") << "answered" << 0 << true;
        QTest::newRow("after a request answered on a retry") << "answered on a retry" << 0 << true;
        QTest::newRow("with stale bytes waiting") << "stale" << 0 << false;
    }

    void replyIsUnmixed()
    {
        QFETCH(QString, before);
        QFETCH(int, silentTimes);
        QFETCH(bool, unmixed);
        // A late answer makes a reply mixed: each answer must come within
        // the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            QByteArray reply;
            bool ok = true;
            if (before == QLatin1String("unanswered"))
                ok = !serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(9, 0x10), reply, 6, 1);
            if (before.startsWith(QLatin1String("answered"))) {
                if (before.endsWith(QLatin1String("retry")))
                    dongle->InjectFault(Request::OctetRead, 2, Fault::Silence);
                ok = serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(2, 0x10), reply, 6, 5);
            }
            if (before == QLatin1String("stale")) {
                auto *port = serial->findChild<QSerialPort *>();
                QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetRead(2, 0x10), 0));
                QTRY_COMPARE(port->bytesAvailable(), qint64(6));
            }
            if (silentTimes > 0)
                dongle->InjectFault(Request::OctetRead, 1, Fault::Silence, 0, silentTimes);
            ok = ok && serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(1, 0x10), reply, 6, 5);
            const bool firstUnmixed = serial->LastReplyUnmixed();
            // The next request is clear again.
            ok = ok && serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(1, 0x10), reply, 6, 5);
            const bool nextUnmixed = serial->LastReplyUnmixed();
            const bool unanswered = !serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(9, 0x10), reply, 6, 1);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(ok);
            QCOMPARE(firstUnmixed, unmixed);
            QVERIFY(nextUnmixed);
            QVERIFY(unanswered);
            QVERIFY(!serial->LastReplyUnmixed());
        });
    }

    void staleBytesDoNotEndTheWait()
    {
        // The answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            // An answer nobody waited for sits in the port's buffer.
            auto *port = serial->findChild<QSerialPort *>();
            QVERIFY(port);
            QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetRead(1, 0x10), 0));
            QTRY_COMPARE(port->bytesAvailable(), qint64(6));
            // The next exchange still waits for its own answer, which comes last.
            QByteArray reply;
            const bool exchanged = serial->DoWriteAndRead(RadioFrame::OctetRead(2, 0x10), reply, 6);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(exchanged);
            QCOMPARE(reply.toHex(' '), (OctetReply(1, 0x10, 0x11) + OctetReply(2, 0x10, 0x22)).toHex(' '));
            QCOMPARE(LinesAfterOpen(), QStringList());
        });
    }

    void closedPortIsReopenedWithItsBaudRate_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("115200") << 115200;
        QTest::newRow("9600, while a dongle's baud rate is repaired") << 9600;
    }

    void closedPortIsReopenedWithItsBaudRate()
    {
        QFETCH(int, baud);
        dongle->SetBaudRate(baud);
        QVERIFY(serial->OpenSerialPort(dongle->PortName(), baud));
        serial->CloseSerialPort();
        QVERIFY(!serial->IsOpen());
        QVERIFY(serial->SendRequestNoReply(RadioFrame::Idle(), 0));
        QVERIFY(serial->IsOpen());
        QCOMPARE(dongle->HostLineSettings(), QStringLiteral("%1 8N2").arg(baud));
        QVERIFY(dongle->WaitForFrames(1));
        QCOMPARE(dongle->Frames().first().bytes, RadioFrame::Idle());
        QCOMPARE(LinesAfterOpen(), (QStringList{OpenLine(baud), OpenLine(baud)}));
    }

    void nothingHappensWithoutAPortName()
    {
        Logger fresh;
        SerialManager unopened(nullptr, &fresh);
        QByteArray reply;
        QVERIFY(!unopened.EnsurePortOpen(true));
        QVERIFY(!unopened.SendRequestNoReply(RadioFrame::Idle(), 0));
        QVERIFY(!unopened.SendRequestAndWaitForReply(RadioFrame::OctetRead(1, 0x10), reply, 6, 1));
        QVERIFY(!unopened.WriteAndWaitForReply("+++", reply, 3, 0));
        // The guard time passes (processing events) before the port is looked at.
        bool waited = false;
        QTimer::singleShot(0, [&waited] { waited = true; });
        QVERIFY(!unopened.WriteAndWaitForReply("+++", reply, 3, 20));
        QVERIFY(waited);
        QCOMPARE(LogFile::Lines(), QStringList());
    }

    void unpluggedDongleCannotBeBounced()
    {
        dongle->Unplug();
        QByteArray reply;
        QVERIFY(!serial->DoWriteAndRead(RadioFrame::OctetRead(1, 0x10), reply, 6));
        QVERIFY(!serial->IsOpen());
        QStringList lines = LinesAfterOpen();
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.takeFirst().startsWith(QLatin1String("[Err] SerialManager::HandleError - ")), "");
        QCOMPARE(lines.removeAll(QStringLiteral("[Err] SerialManager bounce could not reopen the serial port")), 1);
        // The rest are attempts to open the port again, each one failing.
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            QVERIFY2(line == OpenLine() || line.startsWith(QLatin1String("[Err] OpenSerialPort failed - ")),
                     qPrintable(line));
        }
        QCOMPARE(lines.count(OpenLine()) * 2, lines.size());
    }

    void repluggedDongleIsBouncedBackIntoService()
    {
        dongle->Unplug();
        dongle->Replug();
        QByteArray reply;
        // The first frame goes to the dead line; the bounce reopens the port
        // under the same name and the retry is answered.
        QVERIFY(serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(2, 0x10), reply, 6, 5));
        QCOMPARE(reply, OctetReply(2, 0x10, 0x22));
        const QStringList lines = LinesAfterOpen();
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].startsWith(QLatin1String("[Err] SerialManager::HandleError - ")), qPrintable(lines[0]));
        QCOMPARE(lines[1], OpenLine());
        QCOMPARE(lines[2], QStringLiteral("[Inf] SerialManager successfully bounced the serial port"));
        QCOMPARE(lines[3], QStringLiteral("[Wrn] DoWriteAndRead failed - trying again after 5ms delay"));
    }

    void errorSlot_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<bool>("openAfter");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("resource error bounces an open port")
            << int(QSerialPort::ResourceError) << false << true
            << QStringList{"[Inf] SerialManager successfully bounced the serial port"};
        QTest::newRow("resource error on a closed port")
            << int(QSerialPort::ResourceError) << true << false
            << QStringList{"[Err] SerialManager did not bounce the serial port since it was already closed"};
        QTest::newRow("other errors are ignored") << int(QSerialPort::ReadError) << false << true << QStringList();
    }

    void errorSlot()
    {
        QFETCH(int, error);
        QFETCH(bool, closeFirst);
        QFETCH(bool, openAfter);
        QFETCH(QStringList, tail);
        if (closeFirst)
            serial->CloseSerialPort();
        serial->HandleError(QSerialPort::SerialPortError(error));
        QCOMPARE(serial->EnsurePortOpen(true), openAfter);
        QStringList lines = LinesAfterOpen();
        if (error == QSerialPort::ResourceError) {
            QVERIFY(!lines.isEmpty());
            QVERIFY2(lines.takeFirst().startsWith(QLatin1String("[Err] SerialManager::HandleError - ")), "");
        }
        lines.removeAll(OpenLine());
        QCOMPARE(lines, tail);
        // The request is used up: the next access reopens as usual.
        QVERIFY(serial->EnsurePortOpen(true));
    }

    void atModeExchange()
    {
        dongle->SetIdentification("B0000");
        QByteArray reply;
        QVERIFY(serial->WriteAndWaitForReply("+++", reply, 3, 1100));
        QCOMPARE(reply, QByteArray("OK\r"));
        QVERIFY(dongle->InAtMode());
        QVERIFY(serial->WriteAndWaitForReply("ATDD\r", reply, 6, 0));
        QCOMPARE(reply, QByteArray("B0000\r"));
        // A reply of another length than expected is still handed over.
        QVERIFY(serial->WriteAndWaitForReply("ATQQ\r", reply, 3, 0));
        QCOMPARE(reply, QByteArray("ERROR\r"));
        QVERIFY(serial->WriteAndWaitForReply("ATCN\r", reply, 3, 0));
        QCOMPARE(reply, QByteArray("OK\r"));
        QVERIFY(!dongle->InAtMode());
        QCOMPARE(dongle->AtCommands(), (QStringList{"+++", "ATDD", "ATQQ", "ATCN"}));
        QCOMPARE(LinesAfterOpen(), QStringList());
    }

    void plusesWithoutGuardTimeAreNotAnswered()
    {
        dongle->SetGuardTimeMs(60000);
        QByteArray reply = "untouched";
        QVERIFY(!serial->WriteAndWaitForReply("+++", reply, 3, 0));
        QCOMPARE(reply, QByteArray("untouched"));
        QVERIFY(!dongle->InAtMode());
    }

    void timerExchangeRunsInsideAWait()
    {
        // Unit 1 answers late, so the outer exchange is still waiting when the
        // timer fires; the timer's own exchange finds the mutex free, and gets
        // the stale answer to the outer request ahead of its own.
        // The log counts the attempts: the retry must be answered within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            dongle->InjectFault(Request::OctetRead, 1, Fault::LateReply);
            bool innerRan = false;
            bool mutexWasFree = false;
            bool innerVerified = false;
            bool innerUnmixed = true;
            ReplyFields inner;
            inner.expectedUnit = 2;
            QTimer::singleShot(0, [&] {
                innerRan = true;
                mutexWasFree = serial->Mutex().try_lock();
                if (mutexWasFree)
                    serial->Mutex().unlock();
                QByteArray reply;
                if (serial->DoWriteAndRead(RadioFrame::OctetRead(2, 0x10), reply, 6))
                    innerVerified = ReplyVerifier(logger.get()).VerifyReply(reply, ReplyType::Octet, inner);
                innerUnmixed = serial->LastReplyUnmixed();
            });
            QByteArray outer;
            const bool came = serial->SendRequestAndWaitForReply(RadioFrame::OctetRead(1, 0x10), outer, 6, 5);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(came);
            QVERIFY(innerRan);
            QVERIFY(mutexWasFree);
            QVERIFY(innerVerified);
            QCOMPARE(inner.octet.value, quint8(0x22));
            QCOMPARE(outer, OctetReply(1, 0x10, 0x11));
            // Neither reply can be told from the other's.
            QVERIFY(!innerUnmixed);
            QVERIFY(!serial->LastReplyUnmixed());
            QCOMPARE(LinesAfterOpen(), (QStringList{"[Inf] VerifyReply trimmed 12 byte reply down to 6 bytes",
                                                    "[Wrn] DoWriteAndRead failed - trying again after 5ms delay"}));
        });
    }

    // A stray byte holds no frame start, so it is no sign of a late answer:
    // a lost answer stops being expected once the line has carried nothing
    // that may hold one for LateAnswerMs, and the gaps between the stray
    // bytes count as quiet. Were the stray bytes taken for answers, each
    // would keep the lost one expected for another LateAnswerMs, and the
    // line would never fall quiet.
    void strayBytesDoNotKeepALostAnswerExpected_data()
    {
        QTest::addColumn<bool>("withFrame");
        QTest::newRow("the wait for a quiet line") << false;
        QTest::newRow("an exchange of the lost frame") << true;
    }
    void strayBytesDoNotKeepALostAnswerExpected()
    {
        QFETCH(bool, withFrame);
        const QByteArray request = RadioFrame::OctetRead(1, 0x10);
        dongle->InjectFault(Request::OctetRead, 1, Fault::Silence);
        QByteArray reply;
        QVERIFY(!serial->SendRequestAndWaitForReply(request, reply, 6, 1));
        // 100 ms apart: closer than LateAnswerMs, with gaps of twice the
        // 50 ms a quiet line needs.
        dongle->SetStrayByteEveryMs(100);
        bool quiet = false;
        if (withFrame) {
            // The lost answer's horizon passes within the 500 ms limit.
            quiet = serial->ExchangeOnQuietLine(request, reply, 6);
            QVERIFY(reply.contains(OctetReply(1, 0x10, 0x11)) || !quiet);
        } else {
            quiet = serial->WaitForQuietLine();
        }
        dongle->SetStrayByteEveryMs(0);
        QVERIFY(quiet);
        QCOMPARE(LinesAfterOpen().filter(QStringLiteral("did not fall quiet")), QStringList());
    }

    // Answers that keep coming, each before the line has been quiet long
    // enough, do not hold the quiet-line exchange: it gives up within its
    // bound and asks nothing.
    void quietLineExchangeGivesUpOnALineThatNeverFallsQuiet()
    {
        // Answers 5 ms apart leave the line quiet for 45 ms less than the
        // 50 ms the exchange waits for; a dongle 45 ms behind its schedule
        // opens the gap the exchange rightly sends in. 5 ms of that is left
        // to the pseudo-terminal.
        const TimingPremise premise(QStringLiteral("answers 5 ms apart never leave the line quiet for 50 ms"), 40);
        premise.Run(
            [this](TimingPremise::Try &attempt) {
                // 500 devices at one number answer 5 ms apart: 2.5 s of
                // answers, five times the exchange's limit.
                for (int i = 0; i < 500; ++i)
                    dongle->AddDevice(7);
                dongle->SetAnswerSpacingMs(5);
                QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetRead(7, 0x10), 0));
                QVERIFY(dongle->WaitForFrames(1));
                dongle->ClearTraffic();

                QByteArray reply;
                const bool sent = serial->ExchangeOnQuietLine(RadioFrame::OctetRead(1, 0x10), reply, 6);
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(!sent);
                QVERIFY(!serial->LastReplyUnmixed());
                QCOMPARE(dongle->FrameCount(), 0);
                QCOMPARE(LinesAfterOpen(), QStringList{"[Wrn] SerialManager::ExchangeOnQuietLine - the line did not "
                                                       "fall quiet within 500ms; nothing was sent"});
            },
            [this] {
                cleanup();
                init();
            });
    }

    // Once a wait for a quiet line has given up, the next ones do not sit
    // out the limit again while the line stays noisy: a byte ends them at
    // once, and the period is logged once. A line that falls quiet is asked
    // again, and that ends the period.
    void quietLineExchangeFailsAtOnceAfterGivingUp()
    {
        TimingPremise::LineNeverQuiet().Run(
            [this](TimingPremise::Try &attempt) {
                auto *port = serial->findChild<QSerialPort *>();
                // A stray byte every 2 ms, the first of them already at the host.
                const auto makeNoisy = [&] {
                    dongle->SetStrayByteEveryMs(2);
                    return QTest::qWaitFor([port] { return port->bytesAvailable() > 0; });
                };
                const auto makeQuiet = [&] {
                    dongle->SetStrayByteEveryMs(0);
                    // The last stray bytes may still be passing through the
                    // pseudo-terminal: a line is quiet once they are in.
                    while (port->waitForReadyRead(30))
                        port->readAll();
                    port->clearError();
                };
                QVERIFY(makeNoisy());
                dongle->ClearTiming();
                QByteArray reply;
                const bool first = serial->ExchangeOnQuietLine(RadioFrame::OctetRead(1, 0x10), reply, 6);
                // Each fails at the first stray byte, 2 ms away; the bound
                // leaves 400 ms for a stalled machine, under the 500 ms wait
                // it skips.
                QVector<bool> sent;
                QVector<qint64> took;
                for (int read = 0; read < 5; ++read) {
                    QElapsedTimer clock;
                    clock.start();
                    sent << serial->ExchangeOnQuietLine(RadioFrame::OctetRead(1, 0x10), reply, 6);
                    took << clock.elapsed();
                }
                const int framesWhileNoisy = dongle->FrameCount();
                const QStringList linesWhileNoisy = LinesAfterOpen();
                makeQuiet();
                if (!attempt.Held(*dongle))
                    return;
                const QString gaveUp = QStringLiteral("[Wrn] SerialManager::ExchangeOnQuietLine - the line did not "
                                                      "fall quiet within 500ms; nothing was sent");
                QVERIFY(!first);
                QCOMPARE(sent, QVector<bool>(5, false));
                for (const qint64 ms : took)
                    QVERIFY2(ms < SerialManager::QuietLineLimitMs - 100, qPrintable(QString::number(ms)));
                QCOMPARE(framesWhileNoisy, 0);
                QCOMPARE(linesWhileNoisy, QStringList{gaveUp});

                QVERIFY(serial->ExchangeOnQuietLine(RadioFrame::OctetRead(1, 0x10), reply, 6));
                QCOMPARE(dongle->FrameCount(), 1);

                // A quiet exchange ended the noisy period: the next wait is a
                // full one.
                QVERIFY(makeNoisy());
                dongle->ClearTiming();
                const bool again = serial->ExchangeOnQuietLine(RadioFrame::OctetRead(1, 0x10), reply, 6);
                makeQuiet();
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(!again);
                QCOMPARE(LinesAfterOpen(), (QStringList{gaveUp, gaveUp}));
                QCOMPARE(dongle->FrameCount(), 1);
            },
            [this] {
                cleanup();
                init();
            });
    }

    void delayProcessesEventsUnlessItSleeps_data()
    {
        QTest::addColumn<bool>("useSleep");
        QTest::addColumn<bool>("eventsRun");
        QTest::newRow("event-processing wait") << false << true;
        QTest::newRow("sleep") << true << false;
    }

    void delayProcessesEventsUnlessItSleeps()
    {
        QFETCH(bool, useSleep);
        QFETCH(bool, eventsRun);
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        SerialManager::Delay(5, useSleep);
        QCOMPARE(fired, eventsRun);
        QCoreApplication::processEvents();
    }
};

BRENNICK_TEST_MAIN(TestSerialManager)
#include "tst_serialmanager.moc"
