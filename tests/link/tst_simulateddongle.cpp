#include <QSerialPort>
#include <QtTest>

#include "dmxblockframe.h"
#include "radioframe.h"
#include "serialrig.h"
#include "testenvironment.h"
#include "timingpremise.h"

using Request = SimulatedDongle::Request;
using Fault = SimulatedDongle::Fault;

class TestSimulatedDongle : public QObject, protected SerialRig
{
    Q_OBJECT

    // The program's own exchange gives a reply 50 ms, which a loaded machine
    // can miss; these tests are about the dongle's replies, so an answer is
    // waited for as long as the AT exchange waits.
    QByteArray Exchange(const QByteArray &frame, int expected = 6)
    {
        QByteArray reply;
        serial->WriteAndWaitForReply(frame, reply, expected, 0);
        return reply;
    }

    // Where no answer is due, the program's own 50 ms is wait enough.
    QByteArray Silence(const QByteArray &frame, int expected = 6)
    {
        QByteArray reply;
        serial->SendRequestAndWaitForReply(frame, reply, expected, 1);
        return reply;
    }

    // Holds the dongle back while an answer of a second device at unit 5
    // falls due, as a loaded machine may.
    void StallWhileAnswering()
    {
        // The second answer is due 300 ms after the first, so on a loaded
        // machine too the stall begins before it is due, and holds it back
        // 100 ms past its time.
        dongle->AddDevice(5);
        dongle->SetAnswerSpacingMs(300);
        serial->SendRequestNoReply(RadioFrame::OctetRead(5, 0x10), 0);
        dongle->WaitUntilAllRead();
        dongle->Stall(400);
    }

private slots:
    void init()
    {
        QVERIFY(Start());
        dongle->AddDevice(5);
    }

    void cleanup() { Stop(); }

    void answersEveryRequestKind_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("octet read") << RadioFrame::OctetRead(5, 0x10) << Framed("AA B2 05 10 77");
        QTest::newRow("unit register") << RadioFrame::OctetRead(5, 0x27) << Framed("AA B2 05 27 05");
        QTest::newRow("beyond the image") << RadioFrame::OctetRead(5, 0xF0) << Framed("AA B2 05 F0 00");
        QTest::newRow("sensor") << RadioFrame::DeviceRequest(5, RequestCommand::ReadSensor, 0x21)
                                << Framed("AA B4 05 21 A5 12 34");
        QTest::newRow("unset sensor") << RadioFrame::DeviceRequest(5, RequestCommand::ReadSensor, 0x03)
                                      << Framed("AA B4 05 03 00 00 00");
        QTest::newRow("legacy version") << RadioFrame::DeviceRequest(5, RequestCommand::LegacyFirmwareVersion)
                                        << Framed("AA B0 05 04 46 00 00 00 00 00 00");
        QTest::newRow("enhanced info") << RadioFrame::DeviceRequest(5, RequestCommand::EnhancedInfo)
                                       << Framed("AA B6 05 01 02 00 0E 05 03 15 2A 10 20 30 40 50 60 77");
        QTest::newRow("no device at that unit") << RadioFrame::OctetRead(6, 0x10) << QByteArray();
    }

    void answersEveryRequestKind()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        dongle->SetRegister(5, 0x10, 0x77);
        dongle->SetSensor(5, 0x21, 0xA5, 0x1234);
        dongle->SetLegacyVersion(5, 4, 70);
        SimulatedDongle::EnhancedInfo info;
        info.version = {{1, 2, 0, 14}};
        info.day = 5;
        info.month = 3;
        info.yearSince2000 = 21;
        info.modelCode = 42;
        info.serial = QByteArray::fromHex("102030405060");
        info.auxByte = 0x77;
        dongle->SetEnhancedInfo(5, info);
        const QByteArray answer = reply.isEmpty() ? Silence(request) : Exchange(request, reply.size());
        QCOMPARE(answer.toHex(' '), reply.toHex(' '));
    }

    void writesAreAppliedWithoutReply()
    {
        dongle->SetRegisterIgnoresWrites(5, 0x31);
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(5, 0x30, 0x12), 0));
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(5, 0x31, 0x34), 0));
        QVERIFY(dongle->WaitForFrames(2));
        QCOMPARE(dongle->Register(5, 0x30), quint8(0x12));
        QCOMPARE(dongle->Register(5, 0x31), quint8(0x00));
        QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x31)), Framed("AA B2 05 31 00"));
    }

    void writingTheUnitRegisterRenumbers()
    {
        dongle->AddDevice(0);
        dongle->SetRegister(0, 0x10, 0x99);
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(0, 0x27, 9), 0));
        QVERIFY(dongle->WaitForFrames(1));
        QVERIFY(!dongle->HasDevice(0));
        QCOMPARE(Exchange(RadioFrame::OctetRead(9, 0x10)), Framed("AA B2 09 10 99"));
        QCOMPARE(Silence(RadioFrame::OctetRead(0, 0x10)), QByteArray());
    }

    // As on air, every device at a unit number takes the frame to it.
    void devicesSharingANumberAnswerInTurn_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("octet read") << RadioFrame::OctetRead(5, 0x10) << Framed("AA B2 05 10 77") + Framed("AA B2 05 10 88");
        QTest::newRow("sensor") << RadioFrame::DeviceRequest(5, RequestCommand::ReadSensor, 0x21)
                                << Framed("AA B4 05 21 01 00 07") + Framed("AA B4 05 21 01 00 08");
        QTest::newRow("legacy version") << RadioFrame::DeviceRequest(5, RequestCommand::LegacyFirmwareVersion)
                                        << Framed("AA B0 05 04 46 00 00 00 00 00 00") + Framed("AA B0 05 04 50 00 00 00 00 00 00");
        QTest::newRow("renumbered to the same number")
            << RadioFrame::OctetRead(5, 0x27) << Framed("AA B2 05 27 05") + Framed("AA B2 05 27 05");
    }
    void devicesSharingANumberAnswerInTurn()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        // The second device joins from another number; the third stays away.
        SimulatedDongle::DeviceHandle second = dongle->AddDevice(6);
        dongle->AddDevice(7);
        dongle->SetRegister(5, 0x10, 0x77);
        second.SetRegister(0x10, 0x88);
        dongle->SetSensor(5, 0x21, 1, 7);
        dongle->SetSensor(6, 0x21, 1, 8);
        dongle->SetLegacyVersion(5, 4, 70);
        dongle->SetLegacyVersion(6, 4, 80);
        second.SetRegister(0x27, 5);
        QCOMPARE(dongle->DeviceCount(5), 2);
        QCOMPARE(Exchange(request, reply.size()).toHex(' '), reply.toHex(' '));
        QCOMPARE(dongle->FrameCount(), 1);
    }

    void devicesSharingANumberTakeEveryWrite()
    {
        const SimulatedDongle::DeviceHandle first = dongle->AddDevice(0);
        SimulatedDongle::DeviceHandle second = dongle->AddDevice(0);
        second.SetRegisterIgnoresWrites(0x31);
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(0, 0x31, 0x34), 0));
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(0, 0x27, 9), 0));
        QVERIFY(serial->SendRequestNoReply(RadioFrame::DeviceRequest(9, RequestCommand::Restart), 0));
        QVERIFY(dongle->WaitForFrames(3));
        QCOMPARE(first.Register(0x31), quint8(0x34));
        QCOMPARE(second.Register(0x31), quint8(0x00)); // its own flags
        QCOMPARE(first.Unit(), quint8(9));
        QCOMPARE(second.Unit(), quint8(9));
        QCOMPARE(dongle->DeviceCount(0), 0);
        QCOMPARE(dongle->DeviceCount(9), 2);
        QCOMPARE(first.RestartCount(), 1);
        QCOMPARE(second.RestartCount(), 1);
        QCOMPARE(dongle->RestartCount(5), 0);
        QCOMPARE(Exchange(RadioFrame::OctetRead(9, 0x31), 12), Framed("AA B2 09 31 34") + Framed("AA B2 09 31 00"));
    }

    // Calls by number set every device at it and read the first added; a
    // handle reaches its own device only.
    void callsByNumberAndByHandle()
    {
        const SimulatedDongle::DeviceHandle first = dongle->AddDevice(0);
        SimulatedDongle::DeviceHandle second = dongle->AddDevice(0);
        dongle->SetRegisters(0, 0x10, QByteArray::fromHex("0102"));
        second.SetRegister(0x11, 0x22);
        QCOMPARE(first.Registers().mid(0x10, 2).toHex(), QByteArray("0102"));
        QCOMPARE(second.Registers().mid(0x10, 2).toHex(), QByteArray("0122"));
        QCOMPARE(dongle->Register(0, 0x11), quint8(0x02));
        QCOMPARE(dongle->Registers(0), first.Registers());

        second.Remove();
        QVERIFY(!second.IsPresent());
        QCOMPARE(second.Register(0x11), quint8(0));
        QCOMPARE(dongle->DeviceCount(0), 1);
        dongle->AddDevice(0);
        dongle->RemoveDevice(0);
        QVERIFY(!first.IsPresent());
        QVERIFY(!dongle->HasDevice(0));
        QVERIFY(dongle->HasDevice(5));
        QVERIFY(!SimulatedDongle::DeviceHandle().IsPresent());
    }

    // A fault is used up once per request; it acts on the whole answer, but
    // garbles only the first device's frame.
    void faultsOnSeveralAnswers_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray first = Framed("AA B2 05 10 01");
        const QByteArray second = Framed("AA B2 05 10 02");
        QByteArray badChecksum = first;
        badChecksum[5] = char(quint8(badChecksum[5]) + 1);
        QTest::newRow("silence") << int(Fault::Silence) << 0 << QByteArray();
        QTest::newRow("cut") << int(Fault::CutAfter) << 8 << (first + second).left(8);
        QTest::newRow("garbage") << int(Fault::LeadingGarbage) << 2 << QByteArray::fromHex("1122") + first + second;
        QTest::newRow("wrong checksum") << int(Fault::WrongChecksum) << 0 << badChecksum + second;
        QTest::newRow("wrong unit") << int(Fault::WrongUnit) << 0 << Framed("AA B2 06 10 01") + second;
        QTest::newRow("late") << int(Fault::LateReply) << 0 << first + second + first + second;
    }
    void faultsOnSeveralAnswers()
    {
        QFETCH(int, fault);
        QFETCH(int, value);
        QFETCH(QByteArray, reply);
        dongle->SetRegister(5, 0x10, 1);
        dongle->AddDevice(5).SetRegister(0x10, 2);
        dongle->InjectFault(Request::OctetRead, 5, Fault(fault), value);
        const QByteArray request = RadioFrame::OctetRead(5, 0x10);
        if (fault == int(Fault::LateReply))
            QCOMPARE(Silence(request, 12), QByteArray());
        QCOMPARE((reply.isEmpty() ? Silence(request, 12) : Exchange(request, reply.size())).toHex(' '),
                 reply.toHex(' '));
        // Used up: the next request is answered properly.
        QCOMPARE(Exchange(request, 12), Framed("AA B2 05 10 01") + Framed("AA B2 05 10 02"));
    }

    // Devices that share a number answer in turns, a set time apart; a
    // device's late answer comes after the others, and its next one in its
    // turn again.
    void answersInTurns_data()
    {
        QTest::addColumn<int>("spacingMs");
        QTest::addColumn<int>("firstLateMs");
        QTest::addColumn<bool>("firstComesLast");
        QTest::newRow("back to back") << 0 << 0 << false;
        QTest::newRow("apart") << 10 << 0 << false;
        QTest::newRow("first late") << 0 << 60 << true;
        QTest::newRow("apart, first late past the second's turn") << 10 << 60 << true;
    }
    void answersInTurns()
    {
        QFETCH(int, spacingMs);
        QFETCH(int, firstLateMs);
        QFETCH(bool, firstComesLast);
        dongle->RemoveDevice(5);
        SimulatedDongle::DeviceHandle first = dongle->AddDevice(5);
        first.SetRegister(0x10, 1);
        dongle->AddDevice(5).SetRegister(0x10, 2);
        dongle->SetAnswerSpacingMs(spacingMs);
        first.DelayNextReply(firstLateMs);
        const QByteArray request = RadioFrame::OctetRead(5, 0x10);
        const QByteArray inOrder = Framed("AA B2 05 10 01") + Framed("AA B2 05 10 02");
        const QByteArray firstLast = Framed("AA B2 05 10 02") + Framed("AA B2 05 10 01");
        QCOMPARE(Exchange(request, 12).toHex(' '), (firstComesLast ? firstLast : inOrder).toHex(' '));
        QCOMPARE(Exchange(request, 12).toHex(' '), inOrder.toHex(' '));
    }

    // Answers held for their turn are recorded with the moment they were
    // due and the moment they went out.
    void heldAnswersAreRecordedWithTheirTimes()
    {
        dongle->AddDevice(5);
        dongle->AddDevice(5);
        dongle->SetAnswerSpacingMs(30);
        QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x10), 18).size(), 18);
        const QVector<SimulatedDongle::Output> outputs = dongle->Outputs();
        QCOMPARE(outputs.size(), 2);
        QVERIFY2(qAbs(outputs[1].dueMs - outputs[0].dueMs - 30) <= 1, qPrintable(QString::number(outputs[1].dueMs)));
        for (const SimulatedDongle::Output &output : outputs) {
            QCOMPARE(output.bytes, 6);
            QVERIFY(output.writtenMs >= output.dueMs);
        }
    }

    // A dongle held back past its schedule says how far: an answer due while
    // it stalled went out late, and its thread woke late. A stall while
    // nothing was asked or due holds nothing up.
    void stalledDongleShowsHowFarItFellBehind()
    {
        StallWhileAnswering(); // the second answer was held for its turn
        QTRY_COMPARE(dongle->Outputs().size(), 1);
        const SimulatedDongle::Output output = dongle->Outputs().first();
        QVERIFY2(output.writtenMs - output.dueMs >= 50, qPrintable(QString::number(output.writtenMs - output.dueMs)));
        QVERIFY(dongle->LongestLagMs() >= 50);
        dongle->ClearTiming();
        QCOMPARE(dongle->LongestLagMs(), 0);
        QVERIFY(dongle->Outputs().isEmpty());
        dongle->Stall(100);
        QCOMPARE(dongle->LongestLagMs(), 0);
    }

    // A try whose dongle fell behind further than the margin is repeated with
    // fresh fixtures; the first try that holds decides.
    void brokenPremiseRepeatsTheCase()
    {
        const int repeatedBefore = TimingPremise::RepeatedTries();
        int tries = 0;
        int fresh = 0;
        const bool passed = TimingPremise(QStringLiteral("the dongle keeps its schedule"), 40)
                                .Run(
                                    [&](TimingPremise::Try &attempt) {
                                        QCOMPARE(attempt.Number(), ++tries);
                                        if (tries <= 2)
                                            StallWhileAnswering();
                                        if (!attempt.Held(*dongle))
                                            return;
                                        QVERIFY(tries >= 3);
                                    },
                                    [&] {
                                        ++fresh;
                                        cleanup();
                                        init();
                                    });
        QVERIFY(passed);
        // A loaded machine may break a third try by itself.
        QVERIFY2(tries >= 3, qPrintable(QString::number(tries)));
        QCOMPARE(fresh, tries - 1);
        QCOMPARE(TimingPremise::RepeatedTries() - repeatedBefore, tries - 1);
    }

    // A premise broken in every try fails the test, naming it.
    void premiseBrokenInEveryTryFails()
    {
        int tries = 0;
        QEXPECT_FAIL("", "the premise breaks in every try", Continue);
        const bool passed = TimingPremise(QStringLiteral("the dongle keeps its schedule"), 40)
                                .Run(
                                    [&](TimingPremise::Try &attempt) {
                                        ++tries;
                                        StallWhileAnswering();
                                        if (!attempt.Held(*dongle))
                                            return;
                                        QFAIL("a stalled dongle held the premise");
                                    },
                                    // No check here: the expected failure is the premise's.
                                    [this] {
                                        Stop();
                                        if (Start())
                                            dongle->AddDevice(5);
                                    });
        QVERIFY(!passed);
        QCOMPARE(tries, TimingPremise::MaxTries);
    }

    // Each call waits until the dongle has heard what the host sent before
    // it, however far behind its thread is: every frame is counted at once,
    // and a fault injected after a request is for the next one.
    void callsSeeEverythingSentBefore()
    {
        for (int i = 0; i < 50; ++i)
            QVERIFY(serial->SendRequestNoReply(RadioFrame::Idle(), 0));
        QCOMPARE(dongle->FrameCount(), 50);
        QVERIFY(serial->SendRequestNoReply(RadioFrame::Idle(), 0));
        dongle->ClearTraffic();
        QCOMPARE(dongle->FrameCount(), 0);

        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(5, 0x30, 0x12), 0));
        QCOMPARE(dongle->Register(5, 0x30), quint8(0x12));
        const QByteArray request = RadioFrame::OctetRead(5, 0x27);
        QVERIFY(serial->SendRequestNoReply(request, 0));
        dongle->InjectFault(Request::OctetRead, 5, Fault::WrongUnit);
        QVERIFY(serial->SendRequestNoReply(request, 0));
        auto *port = serial->findChild<QSerialPort *>();
        QVERIFY(port);
        QTRY_COMPARE(port->bytesAvailable(), qint64(12));
        QCOMPARE(port->readAll().toHex(' '), (Framed("AA B2 05 27 05") + Framed("AA B2 06 27 05")).toHex(' '));
        QVERIFY(dongle->WaitUntilAllRead());
        QCOMPARE(dongle->FrameCount(), 3);
    }

    // Replies held back by LateReply go out on their own when asked for.
    void heldRepliesAreSentOnRequest()
    {
        dongle->InjectFault(Request::OctetRead, 5, Fault::LateReply);
        const QByteArray request = RadioFrame::OctetRead(5, 0x27);
        QCOMPARE(Silence(request), QByteArray());
        dongle->SendHeldReplies();
        auto *port = serial->findChild<QSerialPort *>();
        QVERIFY(port);
        QTRY_COMPARE(port->bytesAvailable(), qint64(6));
        QCOMPARE(port->readAll().toHex(' '), Framed("AA B2 05 27 05").toHex(' '));
        // Nothing is left to go ahead of the next reply.
        QCOMPARE(Exchange(request).toHex(' '), Framed("AA B2 05 27 05").toHex(' '));
    }

    // A late answer goes out at the latest just ahead of the answer to the
    // next request to its unit, however long it was to be held.
    void lateAnswerComesAheadOfTheNextRequestsAnswer()
    {
        dongle->RemoveDevice(5);
        SimulatedDongle::DeviceHandle device = dongle->AddDevice(5);
        device.SetRegister(0x10, 1);
        device.DelayNextReply(60000);
        const QByteArray request = RadioFrame::OctetRead(5, 0x10);
        QCOMPARE(Silence(request), QByteArray());
        device.SetRegister(0x10, 2);
        QCOMPARE(Exchange(request, 12).toHex(' '), (Framed("AA B2 05 10 01") + Framed("AA B2 05 10 02")).toHex(' '));
    }

    void restartsAreCounted()
    {
        dongle->InjectFault(Request::Restart, 5, Fault::Silence);
        for (int i = 0; i < 3; ++i)
            QVERIFY(serial->SendRequestNoReply(RadioFrame::DeviceRequest(5, RequestCommand::Restart), 0));
        QVERIFY(dongle->WaitForFrames(3));
        QCOMPARE(dongle->RestartCount(5), 2); // the first was lost
    }

    // The line turns noisy once the given frame has come, and not before.
    void strayBytesBeginAfterTheFrame()
    {
        dongle->SetStrayBytesAfterFrame(RadioFrame::OctetWrite(5, 0x30, 0x12), 2);
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(5, 0x30, 0x11), 0));
        QCOMPARE(Silence(RadioFrame::OctetRead(6, 0x10)), QByteArray());
        QVERIFY(serial->SendRequestNoReply(RadioFrame::OctetWrite(5, 0x30, 0x12), 0));
        QVERIFY(dongle->WaitForFrames(3));
        const QByteArray noise = Exchange(RadioFrame::OctetRead(6, 0x10), 1);
        QVERIFY(!noise.isEmpty());
        QCOMPARE(noise, QByteArray(noise.size(), '\x55'));
        QCOMPARE(dongle->Register(5, 0x30), quint8(0x12));
    }

    void resynchronisesAndRecordsFramesWithoutReply()
    {
        const QByteArray dmx = DmxBlockFrame{2, QByteArray(64, '\x40')}.Bytes();
        QByteArray badDmx = dmx;
        badDmx[67] = char(badDmx[67] ^ 1);
        QByteArray stream = QByteArray::fromHex("00 13 AA");                  // noise and a lone start byte
        stream += QByteArray::fromHex("AA 5E 00 00 F6");                     // idle with a bad checksum
        stream += RadioFrame::Idle() + badDmx + dmx;
        stream += QByteArray::fromHex("AA 5E");                              // incomplete
        QVERIFY(serial->SendRequestNoReply(stream, 0));
        QVERIFY(dongle->WaitForFrames(2));
        const auto frames = dongle->Frames();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0].bytes, RadioFrame::Idle());
        QCOMPARE(frames[1].bytes, dmx);
        QCOMPARE(dongle->Frames(0x52).size(), 1);
        QVERIFY(frames[0].atMs <= frames[1].atMs);
        QVERIFY(dongle->BadFrameCount() >= 3);
    }

    void replyFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("reply");
        QByteArray badChecksum = Framed("AA B2 05 10 00");
        badChecksum[5] = char(quint8(badChecksum[5]) + 1);
        QTest::newRow("wrong checksum") << int(Fault::WrongChecksum) << 0 << badChecksum;
        QTest::newRow("wrong type") << int(Fault::WrongType) << 0 << Framed("AA B3 05 10 00");
        QTest::newRow("wrong unit") << int(Fault::WrongUnit) << 0 << Framed("AA B2 06 10 00");
        QTest::newRow("cut") << int(Fault::CutAfter) << 2 << QByteArray::fromHex("AAB2");
        QTest::newRow("garbage") << int(Fault::LeadingGarbage) << 3 << QByteArray::fromHex("112233") + Framed("AA B2 05 10 00");
        QTest::newRow("silence") << int(Fault::Silence) << 0 << QByteArray();
    }

    void replyFaults()
    {
        QFETCH(int, fault);
        QFETCH(int, value);
        QFETCH(QByteArray, reply);
        dongle->InjectFault(Request::Any, 5, Fault(fault), value);
        const QByteArray request = RadioFrame::OctetRead(5, 0x10);
        QCOMPARE((reply.isEmpty() ? Silence(request) : Exchange(request)).toHex(' '), reply.toHex(' '));
        // Used up: the next request is answered properly.
        QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x10)), Framed("AA B2 05 10 00"));
    }

    void faultsMatchKindAndUnit()
    {
        dongle->AddDevice(6);
        dongle->InjectFault(Request::Sensor, 6, Fault::Silence, 0, -1);
        QCOMPARE(Exchange(RadioFrame::OctetRead(6, 0x27)), Framed("AA B2 06 27 06"));
        QCOMPARE(Exchange(RadioFrame::DeviceRequest(5, RequestCommand::ReadSensor, 1), 8), Framed("AA B4 05 01 00 00 00"));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(Silence(RadioFrame::DeviceRequest(6, RequestCommand::ReadSensor, 1), 8), QByteArray());
        dongle->ClearFaults();
        QCOMPARE(Exchange(RadioFrame::DeviceRequest(6, RequestCommand::ReadSensor, 1), 8), Framed("AA B4 06 01 00 00 00"));
    }

    void faultAfterRequestsThatPass()
    {
        dongle->InjectFault(Request::OctetRead, 5, Fault::WrongUnit, 0, 1, 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x27)), Framed("AA B2 05 27 05"));
        QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x27)), Framed("AA B2 06 27 05"));
        QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x27)), Framed("AA B2 05 27 05"));
    }

    void baudRateRepairThroughAtMode()
    {
        // A module at 9600 baud does not understand a host at 115200.
        dongle->SetBaudRate(9600);
        dongle->SetGuardTimeMs(100);
        QByteArray reply;
        QCOMPARE(Silence(RadioFrame::OctetRead(5, 0x27)), QByteArray());
        QVERIFY(serial->OpenSerialPort(dongle->PortName(), 9600));
        QVERIFY(serial->WriteAndWaitForReply("+++", reply, 3, 150));
        QCOMPARE(reply, QByteArray("OK\r"));
        QVERIFY(serial->WriteAndWaitForReply("ATBD 7\r", reply, 3, 0));
        QCOMPARE(reply, QByteArray("OK\r"));
        QCOMPARE(dongle->BaudRate(), 9600); // takes effect when command mode ends
        QVERIFY(serial->WriteAndWaitForReply("ATCN\r", reply, 3, 0));
        QCOMPARE(dongle->BaudRate(), 115200);
        QVERIFY(serial->OpenSerialPort(dongle->PortName(), 115200));
        QCOMPARE(Exchange(RadioFrame::OctetRead(5, 0x27)), Framed("AA B2 05 27 05"));
        QCOMPARE(dongle->AtCommands(), (QStringList{"+++", "ATBD 7", "ATCN"}));
    }

    void atRepliesCanBeOverridden()
    {
        dongle->SetGuardTimeMs(100);
        dongle->SetIdentification("130000");
        dongle->SetAtReply("ATWR", "ERROR\r");
        QByteArray reply;
        QVERIFY(serial->WriteAndWaitForReply("+++", reply, 3, 150));
        QVERIFY(serial->WriteAndWaitForReply("ATDD\r", reply, 6, 0));
        QCOMPARE(reply, QByteArray("130000\r"));
        QVERIFY(serial->WriteAndWaitForReply("ATWR\r", reply, 3, 0));
        QCOMPARE(reply, QByteArray("ERROR\r"));
    }

    void moduleThatIgnoresPluses()
    {
        dongle->SetGuardTimeMs(100);
        dongle->SetAnswersAtMode(false);
        QByteArray reply;
        QVERIFY(!serial->WriteAndWaitForReply("+++", reply, 3, 150));
        QVERIFY(!dongle->InAtMode());
    }
};

BRENNICK_TEST_MAIN(TestSimulatedDongle)
#include "tst_simulateddongle.moc"
