#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "communicationsmanager.h"
#include "linktestaccess.h"
#include "logfile.h"
#include "simulateddongle.h"
#include "testenvironment.h"
#include "timingpremise.h"

using Request = SimulatedDongle::Request;
using Fault = SimulatedDongle::Fault;

Q_DECLARE_METATYPE(Fault)

namespace {
const QString Demo24 = QStringLiteral("DEMO - Velkra 2.4GHz");
constexpr quint8 Unit = 3;
constexpr int NoFault = -1;

OctetValue Octet(int address, int value = 0)
{
    OctetValue octet;
    octet.address = static_cast<quint8>(address);
    octet.value = static_cast<quint8>(value);
    return octet;
}

QStringList RetryLines(int attempts)
{
    QStringList lines;
    for (int attempt = 1; attempt < attempts; ++attempt)
        lines << QStringLiteral("[Wrn] DoWriteAndRead failed - trying again after %1ms delay").arg(5 * attempt);
    return lines;
}

QStringList ShortReplyLines(int received, int expected)
{
    QStringList lines;
    for (int round = 0; round < 3; ++round) {
        lines << QStringLiteral("[Wrn] SerialManager::DoWriteAndRead recvd %1 bytes; expected %2 - trying again after 20ms delay")
                     .arg(received)
                     .arg(expected);
    }
    return lines;
}

// The octet writes (access byte 1) among the recorded frames.
QVector<QByteArray> OctetWrites(const SimulatedDongle &dongle)
{
    QVector<QByteArray> writes;
    for (const auto &frame : dongle.Frames(0x5D)) {
        if (frame.bytes.size() == 7 && frame.bytes.at(5) == 1)
            writes.append(frame.bytes);
    }
    return writes;
}
} // namespace

using LogFile::LinesAfterOpen;

class TestCommunicationsManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<CommunicationsManager> comm;

    // A stray byte every `everyMs` from now on, one of them already at the
    // host: the next read starts on a line that is not quiet.
    bool MakeLineNoisy(int everyMs = 2)
    {
        dongle->SetStrayByteEveryMs(everyMs);
        auto *port = comm->Serial(LinkTestAccess::Key()).findChild<QSerialPort *>();
        return QTest::qWaitFor([port] { return port->bytesAvailable() > 0; });
    }

    void InjectIfAny(Request request, int fault, int value, int times, int unit = Unit)
    {
        if (fault != NoFault)
            dongle->InjectFault(request, unit, Fault(fault), value, times);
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
        QFile::remove(VirtualDeviceManager::StorePathFor(Demo24));
        dongle = std::make_unique<SimulatedDongle>();
        dongle->AddDevice(Unit);
        dongle->AddDevice(4);
        for (int i = 0; i < 8; ++i)
            dongle->SetRegister(Unit, quint8(0x10 + i), quint8(0x40 + i));
        comm = std::make_unique<CommunicationsManager>();
        QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
        QCOMPARE(comm->PortName(), dongle->PortName());
    }

    void cleanup()
    {
        comm.reset();
        dongle.reset();
    }

    void logStartsWithTheBanner()
    {
        const QStringList lines = LogFile::Lines();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("[Inf] -----   Brennick log   -----"));
    }

    void membersBelongToTheManager()
    {
        QObject owner;
        auto *manager = new CommunicationsManager(&owner);
        // The owner sees only the manager; what the manager holds is its own.
        QCOMPARE(owner.children(), QObjectList{manager});
        QVERIFY(manager->findChild<Logger *>());
        // What sends frames is not a child: findChild must not reach around
        // the write key to it.
        QVERIFY(!manager->findChild<SerialManager *>());
        QVERIFY(!manager->findChild<VirtualDeviceManager *>());
        QVERIFY(!manager->findChild<QSerialPort *>());
        QVERIFY(manager->Serial(LinkTestAccess::Key()).findChild<QSerialPort *>());
    }

    void frameHelpers()
    {
        QByteArray frame;
        CommunicationsManager::BuildRequest(frame, 7, RequestCommand::EnhancedInfo, 0);
        QCOMPARE(frame.toHex(), QByteArray("aa5c070004ee"));
        QCOMPARE(int(CommunicationsManager::ComputeChecksum(QByteArray::fromHex("aa5e000000"))), 0xF7);
    }

    // Every failure kind of a single read, with what it leaves in the log.
    void readOctet_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("clean") << 3 << 5 << NoFault << 0 << 0 << true << QStringList();
        QTest::newRow("stale bytes ahead") << 3 << 5 << int(Fault::LeadingGarbage) << 8 << 1 << true
                                           << QStringList{"[Inf] VerifyReply trimmed 14 byte reply down to 6 bytes"};
        QTest::newRow("silent once") << 3 << 5 << int(Fault::Silence) << 0 << 1 << true << RetryLines(2);
        QTest::newRow("silent") << 3 << 5 << int(Fault::Silence) << 0 << -1 << false
                                << RetryLines(5) + QStringList{"[Err] ReadOctet SendRequestAndWaitForReply failed"};
        QTest::newRow("silent probe") << 3 << 1 << int(Fault::Silence) << 0 << -1 << false << QStringList();
        QTest::newRow("no device") << 9 << 2 << NoFault << 0 << 0 << false
                                   << RetryLines(2) + QStringList{"[Err] ReadOctet SendRequestAndWaitForReply failed"};
        QTest::newRow("late reply") << 3 << 5 << int(Fault::LateReply) << 0 << 1 << true
                                    << RetryLines(2) + QStringList{"[Inf] VerifyReply trimmed 12 byte reply down to 6 bytes"};
        // A reply that came garbled uses up one attempt, as a lost one does.
        const QString rejected = QStringLiteral("[Wrn] Reply rejected - trying again after 5ms delay");
        QTest::newRow("cut reply") << 3 << 5 << int(Fault::CutAfter) << 4 << 1 << true
                                   << ShortReplyLines(4, 6)
                                          + QStringList{"[Err] VerifyReply incorrect size of reply - received 4 octets",
                                                        rejected};
        QTest::newRow("wrong checksum") << 3 << 5 << int(Fault::WrongChecksum) << 0 << 1 << true
                                        << QStringList{"[Err] VerifyReply reply checksum failed", rejected};
        QTest::newRow("wrong type") << 3 << 5 << int(Fault::WrongType) << 0 << 1 << true
                                    << QStringList{"[Err] VerifyReply reply header has incorrect Packet Type", rejected};
        QTest::newRow("wrong unit") << 3 << 5 << int(Fault::WrongUnit) << 0 << 1 << true
                                    << QStringList{"[Err] VerifyReply reply header has incorrect Unit Number - recvd 4; expected 3",
                                                   rejected};
        QStringList garbledEveryTime;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            garbledEveryTime << QStringLiteral("[Err] VerifyReply reply checksum failed");
            if (attempt < 3)
                garbledEveryTime << QStringLiteral("[Wrn] Reply rejected - trying again after %1ms delay").arg(5 * attempt);
        }
        QTest::newRow("garbled every time") << 3 << 3 << int(Fault::WrongChecksum) << 0 << -1 << false
                                            << garbledEveryTime + QStringList{"[Err] ReadOctet SendRequestAndWaitForReply failed"};
        QTest::newRow("any unit for unit 0") << 0 << 5 << int(Fault::WrongUnit) << 0 << 1 << true << QStringList();
    }
    void readOctet()
    {
        QFETCH(int, unit);
        QFETCH(int, attempts);
        QFETCH(int, fault);
        QFETCH(int, value);
        QFETCH(int, times);
        QFETCH(bool, ok);
        QFETCH(QStringList, lines);
        // The log counts the attempts and the link's 20 ms rounds.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            if (unit == 0) {
                dongle->AddDevice(0);
                dongle->SetRegister(0, 0x12, 0x42);
            }
            InjectIfAny(Request::OctetRead, fault, value, times, unit);

            OctetValue octet = Octet(0x12, 0x99);
            const bool read = comm->ReadOctet(quint8(unit), octet, attempts);
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(read, ok);
            QCOMPARE(int(octet.address), 0x12);
            QCOMPARE(int(octet.value), ok ? 0x42 : 0x99);
            QCOMPARE(LinesAfterOpen(), lines);
            // The read of register 0x12, by unit.
            const QHash<int, QByteArray> request{{3, "aa5d03120000e3"}, {9, "aa5d09120000dd"}, {0, "aa5d00120000e6"}};
            QCOMPARE(dongle->Frames(0x5D).first().bytes.toHex(), request.value(unit));
        });
    }

    // A reply held back from an earlier read arrives ahead of a cut reply:
    // the newest complete frame answers another register, so it is not
    // taken and the register is asked for again.
    void staleReplyIsNotTakenForAnotherRegister()
    {
        // The log counts the attempts: each answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            dongle->InjectFault(Request::OctetRead, Unit, Fault::LateReply);
            OctetValue first = Octet(0x10);
            const bool firstRead = comm->ReadOctet(Unit, first, 1);

            dongle->InjectFault(Request::OctetRead, Unit, Fault::CutAfter, 3);
            OctetValue second = Octet(0x11, 0x99);
            const bool secondRead = comm->ReadOctet(Unit, second, 1);
            const QStringList lines = LinesAfterOpen();

            dongle->InjectFault(Request::OctetRead, Unit, Fault::LateReply);
            const bool firstAgain = comm->ReadOctet(Unit, first, 1);
            dongle->InjectFault(Request::OctetRead, Unit, Fault::CutAfter, 3);
            OctetValue secondAgain = Octet(0x11, 0x99);
            const bool secondAgainRead = comm->ReadOctet(Unit, secondAgain, 5);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(!firstRead);
            QVERIFY(!secondRead);
            QCOMPARE(int(second.value), 0x99);
            QCOMPARE(lines, (QStringList{
                                "[Inf] VerifyReply trimmed 9 byte reply down to 6 bytes",
                                "[Err] ReadOctet reply is for address 16; expected 17",
                            }));
            QVERIFY(!firstAgain);
            QVERIFY(secondAgainRead);
            QCOMPARE(int(secondAgain.value), 0x41);
        });
    }

    // A timer that fires while a read waits runs its own read inside it.
    // Whatever the interleaving, neither read may report the other's value.
    void nestedReadsNeverMixRegisters_data()
    {
        QTest::addColumn<int>("timerMs");
        QTest::addColumn<int>("innerUnit");
        QTest::newRow("at once, same unit") << 0 << 3;
        QTest::newRow("at once, other unit") << 0 << 4;
        QTest::newRow("1 ms") << 1 << 3;
        QTest::newRow("2 ms") << 2 << 3;
    }
    void nestedReadsNeverMixRegisters()
    {
        QFETCH(int, timerMs);
        QFETCH(int, innerUnit);
        dongle->SetRegister(4, 0x15, 0x77);
        const int innerExpected = innerUnit == Unit ? 0x45 : 0x77;
        for (int round = 0; round < 10; ++round) {
            bool innerRan = false;
            bool innerOk = false;
            OctetValue inner = Octet(0x15);
            QTimer::singleShot(timerMs, comm.get(), [&] {
                innerRan = true;
                innerOk = comm->ReadOctet(quint8(innerUnit), inner, 5);
            });
            OctetValue outer = Octet(0x12);
            const bool outerOk = comm->ReadOctet(Unit, outer, 5);
            QTRY_VERIFY(innerRan);
            if (outerOk)
                QCOMPARE(int(outer.value), 0x42);
            if (innerOk)
                QCOMPARE(int(inner.value), innerExpected);
            // Nothing stale poisons the next read.
            OctetValue after = Octet(0x13);
            QVERIFY(comm->ReadOctet(Unit, after, 5));
            QCOMPARE(int(after.value), 0x43);
        }
    }

    // Every device at a unit number answers a frame to it; the count of
    // answers never includes a late answer to an earlier attempt.
    void answerCount_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("count");

        QTest::newRow("one device") << "octet" << 1 << "" << 1;
        QTest::newRow("two devices") << "octet" << 2 << "" << 2;
        QTest::newRow("three devices") << "octet" << 3 << "" << 3;
        QTest::newRow("two devices, sensor") << "sensor" << 2 << "" << 2;
        QTest::newRow("two devices, enhanced info") << "info" << 2 << "" << 2;
        QTest::newRow("two devices, legacy version") << "legacy" << 2 << "" << 2;
        QTest::newRow("two devices, block read") << "block" << 2 << "" << 2;
        QTest::newRow("two devices, write read-back") << "write" << 2 << "" << 2;
        QTest::newRow("one device, block read") << "block" << 1 << "" << 1;
        QTest::newRow("one device, late reply") << "octet" << 1 << "late reply" << 1;
        QTest::newRow("one device, late reply to an earlier read") << "octet" << 1 << "late earlier read" << 1;
        QTest::newRow("one device, late sensor reply") << "sensor" << 1 << "late reply" << 1;
        QTest::newRow("two devices, late reply") << "octet" << 2 << "late reply" << 2;
        QTest::newRow("two devices after an unanswered probe") << "octet" << 2 << "unanswered probe" << 2;
        QTest::newRow("two devices, first answer garbled") << "octet" << 2 << "garbled" << 1;
        // Past the 50 ms wait for a first answer: the retry's own answer
        // and the late one come together.
        QTest::newRow("one device, first reply late") << "octet" << 1 << "late first reply" << 1;
        QTest::newRow("one device, first reply late, write read-back") << "write" << 1 << "late first reply" << 1;
        QTest::newRow("one device, first reply late, listening") << "listen" << 1 << "late first reply" << 1;
        // Devices that answer in turns: a listening read hears them all.
        QTest::newRow("two devices apart, listening") << "listen" << 2 << "apart" << 2;
        QTest::newRow("three devices apart, listening") << "listen" << 3 << "apart" << 3;
        QTest::newRow("two devices apart, first reply late, listening") << "listen" << 2 << "apart, late" << 2;
        // Past the link's first-answer wait and its three rounds.
        QTest::newRow("one device, first reply very late") << "octet" << 1 << "very late first reply" << 1;
        QTest::newRow("one device, first reply very late, write read-back")
            << "write" << 1 << "very late first reply" << 1;
        QTest::newRow("one device, first reply very late, listening") << "listen" << 1 << "very late first reply" << 1;
        QTest::newRow("two devices apart, first reply very late, listening")
            << "listen" << 2 << "apart, very late" << 2;
    }
    void answerCount()
    {
        QFETCH(QString, call);
        QFETCH(int, devices);
        QFETCH(QString, before);
        QFETCH(int, count);
        // The rows put answers against the link's windows (the 50 ms wait for
        // a first answer, its 20 ms rounds, the 110 ms listening window); the
        // closest leaves 10 ms.
        TimingPremise(QStringLiteral("answers land within 10 ms of their turn"), 10).Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming(); // the port's opening is no part of the case
                for (int i = 1; i < devices; ++i)
                    dongle->AddDevice(Unit);
                const Request request = call == "sensor" ? Request::Sensor : Request::OctetRead;
                OctetValue octet = Octet(0x12);
                if (before == "late reply")
                    dongle->InjectFault(request, Unit, Fault::LateReply);
                if (before == "late earlier read") {
                    dongle->InjectFault(request, Unit, Fault::LateReply);
                    QVERIFY(!comm->ReadOctet(Unit, octet, 1));
                }
                if (before == "unanswered probe")
                    QVERIFY(!comm->ReadOctet(9, octet, 1));
                if (before == "garbled")
                    dongle->InjectFault(request, Unit, Fault::WrongChecksum);
                if (before.startsWith("apart"))
                    dongle->SetAnswerSpacingMs(30);
                if (before.endsWith("very late") || before == "very late first reply")
                    dongle->InjectFault(request, Unit, Fault::Delay, 120);
                else if (before.endsWith("late") || before == "late first reply")
                    dongle->InjectFault(request, Unit, Fault::Delay, 60);

                bool ok = false;
                if (call == "octet") {
                    ok = comm->ReadOctet(Unit, octet, 5);
                } else if (call == "listen") {
                    ok = comm->ReadOctetAndListen(Unit, octet, 5);
                } else if (call == "sensor") {
                    SensorReading reading;
                    ok = comm->ReadDeviceSensor(Unit, 0x30, 2, reading);
                } else if (call == "info") {
                    DeviceInfoReply info;
                    ok = comm->ReadEnhancedDeviceInfo(Unit, info);
                } else if (call == "legacy") {
                    LegacyVersion version;
                    ok = comm->ReadLegacyFirmwareVersion(Unit, version);
                } else if (call == "block") {
                    DataBlock block;
                    block.baseAddress = 0x10;
                    block.data = QByteArray(4, '\0');
                    ok = comm->ReadDataBlock(Unit, block, true);
                } else {
                    ok = comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x10, 0x55), Unit);
                }
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(ok);
                QCOMPARE(comm->LastAnswerCount(), count);
                const QStringList warnings = LinesAfterOpen().filter(QStringLiteral("whole replies"));
                QCOMPARE(warnings.isEmpty(), count == 1);
                const QString warning = QStringLiteral(
                    "[Wrn] %1 whole replies from unit 3 answered one request: several devices share the unit number");
                for (const QString &line : warnings)
                    QCOMPARE(line, warning.arg(count));
            },
            [this] {
                cleanup();
                init();
            });
    }

    // A timer's read inside a read of the same register: one reply may hold
    // both answers of the one device, which is no second device. Nested, the
    // inner read cannot ask on a quiet line: its count may stay unknown.
    void nestedReadOfTheSameRegisterIsOneAnswer()
    {
        const auto counted = [this] { return comm->LastAnswerCountKnown() ? comm->LastAnswerCount() : 1; };
        for (int round = 0; round < 10; ++round) {
            bool innerRan = false;
            int innerCount = 1;
            QTimer::singleShot(0, comm.get(), [&] {
                innerRan = true;
                OctetValue inner = Octet(0x12);
                if (comm->ReadOctet(Unit, inner, 5))
                    innerCount = counted();
            });
            OctetValue outer = Octet(0x12);
            if (comm->ReadOctet(Unit, outer, 5))
                QCOMPARE(counted(), 1);
            QTRY_VERIFY(innerRan);
            QCOMPARE(innerCount, 1);
        }
        QCOMPARE(LinesAfterOpen().filter(QStringLiteral("whole replies")), QStringList());
    }

    // A reply held back from an earlier sensor read arrives ahead of a cut
    // reply: the newest complete frame answers another sensor, and the read
    // asks again.
    void staleReplyIsNotTakenForAnotherSensor()
    {
        // The held answer must come with the next one, within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            dongle->SetSensor(Unit, 0x32, 1, 0x1111);
            dongle->SetSensor(Unit, 0x05, 1, 0x2222);
            dongle->InjectFault(Request::Sensor, Unit, Fault::LateReply, 0, 5);
            SensorReading first;
            const bool firstRead = comm->ReadDeviceSensor(Unit, 0x30, 2, first);

            dongle->InjectFault(Request::Sensor, Unit, Fault::CutAfter, 3);
            SensorReading second;
            const bool secondRead = comm->ReadDeviceSensor(Unit, 0x00, 5, second);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(!firstRead);
            QVERIFY(secondRead);
            QCOMPARE(int(second.sensor), 0x05);
            QCOMPARE(int(second.value), 0x2222);
            QVERIFY(LinesAfterOpen().contains("[Wrn] ReadDeviceSensor reply is for sensor 2; expected 5"));
        });
    }

    // A poll tick that fires while the sensor panel is being filled reads
    // another sensor of the same device inside the outer read. Over the
    // radio both answers take a while, so the outer answer may come while
    // the inner read waits: neither may show the other sensor's value.
    void nestedSensorReadsNeverMix_data()
    {
        QTest::addColumn<int>("timerMs");
        QTest::addColumn<int>("replyDelayMs");
        QTest::newRow("at once, fast replies") << 0 << 0;
        QTest::newRow("1 ms, fast replies") << 1 << 0;
        QTest::newRow("at once, 10 ms replies") << 0 << 10;
        QTest::newRow("2 ms, 10 ms replies") << 2 << 10;
        QTest::newRow("5 ms, 10 ms replies") << 5 << 10;
    }
    void nestedSensorReadsNeverMix()
    {
        QFETCH(int, timerMs);
        QFETCH(int, replyDelayMs);
        dongle->SetSensor(Unit, 0x32, 1, 0x1111);
        dongle->SetSensor(Unit, 0x05, 1, 0x2222);
        dongle->SetSensor(Unit, 0x04, 1, 0x3333);
        for (int round = 0; round < 10; ++round) {
            if (replyDelayMs > 0)
                dongle->InjectFault(Request::Sensor, Unit, Fault::Delay, replyDelayMs, 2);
            bool innerRan = false;
            bool innerOk = false;
            SensorReading inner;
            QTimer::singleShot(timerMs, comm.get(), [&] {
                innerRan = true;
                innerOk = comm->ReadDeviceSensor(Unit, 0x00, 5, inner);
            });
            SensorReading outer;
            const bool outerOk = comm->ReadDeviceSensor(Unit, 0x30, 2, outer);
            QTRY_VERIFY(innerRan);
            if (outerOk)
                QCOMPARE(int(outer.value), 0x1111);
            if (innerOk)
                QCOMPARE(int(inner.value), 0x2222);
            // Nothing stale poisons the next read.
            SensorReading after;
            QVERIFY(comm->ReadDeviceSensor(Unit, 0x00, 4, after));
            QCOMPARE(int(after.value), 0x3333);
        }
    }

    void writeOctet_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("readbackUnit");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lines");

        const QStringList noReadBack = RetryLines(5) + QStringList{"[Err] ReadOctet SendRequestAndWaitForReply failed"};
        QTest::newRow("verified") << 0x10 << 3 << "" << true << QStringList();
        QTest::newRow("register ignores writes") << 0x10 << 3 << "ignore" << false
                                                 << QStringList{"[Err] WriteOctet - value at address 16 is 64 after writing 85"};
        QTest::newRow("write lost") << 0x10 << 3 << "lose write" << false
                                    << QStringList{"[Err] WriteOctet - value at address 16 is 64 after writing 85"};
        QTest::newRow("read-back silent") << 0x10 << 3 << "silent read" << true
                                          << noReadBack + QStringList{"[Wrn] WriteOctet - could not read address 16 to verify write"};
        QTest::newRow("read-back silent, 0x62") << 0x62 << 3 << "silent read" << false
                                                << noReadBack + QStringList{"[Wrn] WriteOctet - could not read address 98 to verify write"};
        // A garbled read-back is asked for again, for 0x62 too.
        QTest::newRow("read-back wrong checksum") << 0x10 << 3 << "bad read" << true
                                                  << QStringList{"[Err] VerifyReply reply checksum failed",
                                                                 "[Wrn] Reply rejected - trying again after 5ms delay"};
        QTest::newRow("read-back wrong checksum, 0x62") << 0x62 << 3 << "bad read" << true
                                                        << QStringList{"[Err] VerifyReply reply checksum failed",
                                                                       "[Wrn] Reply rejected - trying again after 5ms delay"};
        QTest::newRow("read-back under another unit, silent") << 0x10 << 9 << "" << false
                                                              << noReadBack + QStringList{"[Wrn] WriteOctet - could not read address 16 to verify write"};
    }
    void writeOctet()
    {
        QFETCH(int, address);
        QFETCH(int, readbackUnit);
        QFETCH(QString, setup);
        QFETCH(bool, ok);
        QFETCH(QStringList, lines);
        // The log counts the attempts: each answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            if (setup == QLatin1String("ignore"))
                dongle->SetRegisterIgnoresWrites(Unit, quint8(address));
            if (setup == QLatin1String("lose write"))
                dongle->InjectFault(Request::OctetWrite, Unit, Fault::Silence);
            if (setup == QLatin1String("silent read"))
                dongle->InjectFault(Request::OctetRead, Unit, Fault::Silence, 0, -1);
            if (setup == QLatin1String("bad read"))
                dongle->InjectFault(Request::OctetRead, Unit, Fault::WrongChecksum);

            const bool written = comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(address, 0x55),
                                                  quint8(readbackUnit));
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(written, ok);
            QCOMPARE(LinesAfterOpen(), lines);
            // The write of 0x55 to unit 3, then the read-back, by address.
            const QHash<int, QByteArray> write{{0x10, "aa5d031055018f"}, {0x62, "aa5d036255013d"}};
            QCOMPARE(OctetWrites(*dongle).value(0).toHex(), write.value(address));
            const QHash<int, QByteArray> readBack{{0x0310, "aa5d03100000e5"}, {0x0910, "aa5d09100000df"},
                                                  {0x0362, "aa5d0362000093"}};
            const QVector<SimulatedDongle::RecordedFrame> frames = dongle->Frames(0x5D);
            QCOMPARE(frames.value(1).bytes.toHex(), readBack.value(readbackUnit << 8 | address));
        });
    }

    // A probe gives up before the device answers; the late answer (the old
    // value) must not pass for the read-back of a write that follows. The
    // answer is held until the probe has given up, and comes 300 ms after it
    // at the earliest, however slow the machine is.
    void lateAnswerIsNotTakenForTheReadBack()
    {
        // The log counts the attempts: the write's and the read-back's
        // answers must come within the wait for them.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            dongle->InjectFault(Request::OctetRead, Unit, Fault::LateReply);
            OctetValue probe = Octet(0x10);
            QVERIFY(!comm->ReadOctet(Unit, probe, 1));
            QTest::qWait(300);
            dongle->SendHeldReplies();
            auto *port = comm->Serial(LinkTestAccess::Key()).findChild<QSerialPort *>();
            QVERIFY(port);
            QTRY_COMPARE(port->bytesAvailable(), qint64(6));
            dongle->ClearTiming(); // the held answer was sent late on purpose

            const bool written = comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x10, 0x55), Unit);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(written);
            QCOMPARE(LinesAfterOpen(), QStringList{"[Inf] VerifyReply trimmed 12 byte reply down to 6 bytes"});
        });
    }

    // A read whose first answer comes 100-130 ms late, then writes of the
    // same register one after the other: wherever the late answer (the old
    // value) lands, it is taken for no read-back and for no second device.
    void lateAnswerIsTakenForNoLaterExchange_data()
    {
        QTest::addColumn<int>("lateMs");
        for (int late : {100, 110, 120, 130})
            QTest::addRow("%d ms late", late) << late;
    }
    void lateAnswerIsTakenForNoLaterExchange()
    {
        QFETCH(int, lateMs);
        // Late answers further off their time than 20 ms come past the rows'
        // 100-130 ms, where this case does not look.
        TimingPremise(QStringLiteral("an answer %1 ms late lands within 20 ms of its time").arg(lateMs), 20).Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming(); // the port's opening is no part of the case
                for (int round = 0; round < 3; ++round) {
                    const quint8 old = quint8(0x30 + 2 * round);
                    dongle->SetRegister(Unit, 0x12, old);
                    dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, lateMs);
                    OctetValue read = Octet(0x12);
                    const bool readOk = comm->ReadOctet(Unit, read, 5);
                    QVector<int> readBacks, counts;
                    bool written = true;
                    for (const quint8 value : {quint8(old + 1), quint8(old + 0x41)}) {
                        written = comm->WriteOctet(LinkTestAccess::Key(), Unit, true, Octet(0x12, value), Unit) && written;
                        readBacks << comm->LastWriteReadBack();
                        counts << comm->LastAnswerCount();
                    }
                    OctetValue after = Octet(0x12);
                    const bool afterOk = comm->ReadOctet(Unit, after, 5);
                    counts << comm->LastAnswerCount();
                    if (!attempt.Held(*dongle))
                        return;
                    QVERIFY(readOk);
                    QCOMPARE(int(read.value), int(old));
                    QVERIFY(written);
                    QCOMPARE(readBacks, (QVector<int>{old + 1, old + 0x41}));
                    QVERIFY(afterOk);
                    QCOMPARE(int(after.value), old + 0x41);
                    QCOMPARE(counts, (QVector<int>{1, 1, 1}));
                }
                const QStringList lines = LinesAfterOpen();
                QCOMPARE(lines.filter(QStringLiteral("whole replies")), QStringList());
                QCOMPARE(lines.filter(QStringLiteral("[Err]")), QStringList());
            },
            [this] {
                cleanup();
                init();
            });
    }

    // A listening read whose first answer comes late, a write of a new
    // value, then a read whose own first answer comes late: the listening
    // read's answer, which carries the value from before the write, lands in
    // that read's wait. It is never read, and the read's own late answer is
    // no second device in the next listening read.
    void earlierAnswerIsNotTakenAcrossAWrite_data()
    {
        QTest::addColumn<int>("lateMs");
        for (int late : {150, 190, 250})
            QTest::addRow("%d ms late", late) << late;
    }
    void earlierAnswerIsNotTakenAcrossAWrite()
    {
        QFETCH(int, lateMs);
        TimingPremise(QStringLiteral("an answer %1 ms late lands within 50 ms of its time").arg(lateMs), 50).Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming(); // the port's opening is no part of the case
                dongle->SetRegister(Unit, 0x12, 0x42);
                dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, lateMs);
                OctetValue before = Octet(0x12);
                const bool listened = comm->ReadOctetAndListen(Unit, before, 5);
                const bool written = comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x12, 0x43), Unit);
                const int readBack = comm->LastWriteReadBack();
                dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, lateMs);
                OctetValue after = Octet(0x12);
                const bool read = comm->ReadOctet(Unit, after, 5);
                OctetValue last = Octet(0x12);
                const bool listenedAgain = comm->ReadOctetAndListen(Unit, last, 5);
                const int count = comm->LastAnswerCount();
                const bool known = comm->LastAnswerCountKnown();
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(listened);
                QCOMPARE(int(before.value), 0x42);
                QVERIFY(written);
                QCOMPARE(readBack, 0x43);
                QVERIFY(read);
                QCOMPARE(int(after.value), 0x43);
                QVERIFY(listenedAgain);
                QCOMPARE(int(last.value), 0x43);
                QCOMPARE(count, 1);
                QVERIFY(known);
                QCOMPARE(LinesAfterOpen().filter(QStringLiteral("[Err]")), QStringList());
            },
            [this] {
                cleanup();
                init();
            });
    }

    // A read of a register whose earlier read got no answer, after a write
    // to the device, run by a timer inside another exchange: it cannot wait
    // for a quiet line to tell its answer from that read's late one, so it
    // fails as unclear; the device answered, so it has not gone.
    void nestedReadAcrossAWriteFailsAsUnclear()
    {
        // The inner read must begin within the 330 ms in which the first
        // read's late answer may still land; a try the machine held up
        // longer is repeated.
        for (int tryNumber = 1;; ++tryNumber) {
            const auto unclearLines = [] { return LinesAfterOpen().filter(QStringLiteral("before the last write")).size(); };
            const int linesBefore = unclearLines();
            QElapsedTimer clock;
            clock.start();
            dongle->InjectFault(Request::OctetRead, Unit, Fault::Silence);
            OctetValue lost = Octet(0x12);
            QVERIFY(!comm->ReadOctet(Unit, lost, 1));
            QVERIFY(comm->WriteOctet(LinkTestAccess::Key(), Unit, true, Octet(0x13, 0x21), Unit));
            bool innerRan = false, innerRead = true, unsettled = false, unanswered = true;
            int value = -1;
            qint64 innerAt = 0;
            QTimer::singleShot(0, comm.get(), [&] {
                innerRan = true;
                innerAt = clock.elapsed();
                OctetValue inner = Octet(0x12);
                innerRead = comm->ReadOctet(Unit, inner, 5);
                value = inner.value;
                unsettled = comm->LastReadUnsettled();
                unanswered = comm->LastReadUnanswered();
            });
            dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, 40);
            OctetValue outer = Octet(0x10);
            QVERIFY(comm->ReadOctet(Unit, outer, 5));
            QTRY_VERIFY(innerRan);
            if (innerAt > 250 && tryNumber < TimingPremise::MaxTries) {
                QTest::qWait(400); // past every late answer
                continue;
            }
            QVERIFY2(innerAt <= 250, "the inner read began later than a late answer may come, in every try");
            QVERIFY2(!innerRead, qPrintable(QStringLiteral("read %1").arg(value)));
            QVERIFY(unsettled);
            QVERIFY(!unanswered);
            QCOMPARE(unclearLines() - linesBefore, 1);
            break;
        }
    }

    // Reads, listening reads and writes of two registers in a seeded random
    // order, two in three with their first answer 100-200 ms late: no read
    // gives a value from before a write, every write that landed is
    // confirmed by its read-back, and one device is never counted as more.
    void lateAnswersAmongWritesAreNeverTakenForLaterOnes_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void lateAnswersAmongWritesAreNeverTakenForLaterOnes()
    {
        QFETCH(quint32, seed);
        constexpr int Operations = 40;
        // The link takes an answer for an earlier attempt's for 330 ms at
        // the least: 200 ms late plus 100 ms of lag stays inside that.
        TimingPremise(QStringLiteral("answers up to 200 ms late land within 100 ms of their time"), 100).Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming();
                QRandomGenerator random(seed);
                QHash<int, int> held{{0x12, 0x20}, {0x13, 0x60}};
                for (auto it = held.cbegin(); it != held.cend(); ++it)
                    dongle->SetRegister(Unit, quint8(it.key()), quint8(it.value()));
                QStringList faults;
                for (int op = 0; op < Operations; ++op) {
                    const int address = random.bounded(2) ? 0x12 : 0x13;
                    const int kind = random.bounded(3);
                    if (random.bounded(3) < 2)
                        dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, 100 + random.bounded(101));
                    const QString what = QStringLiteral("operation %1 (%2 of 0x%3)")
                                             .arg(op)
                                             .arg(QStringList{"read", "listening read", "write"}.at(kind))
                                             .arg(address, 0, 16);
                    OctetValue octet = Octet(address);
                    bool ok = false;
                    int value = -1;
                    if (kind == 2) {
                        held[address] = (held.value(address) + 1) & 0xFF;
                        ok = comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(address, held.value(address)),
                                              Unit);
                        value = comm->LastWriteReadBack();
                    } else {
                        ok = kind == 0 ? comm->ReadOctet(Unit, octet, 5) : comm->ReadOctetAndListen(Unit, octet, 5);
                        value = octet.value;
                    }
                    if (!ok || value != held.value(address))
                        faults << QStringLiteral("%1 gave %2 (%3), holding %4").arg(what).arg(value).arg(ok).arg(held.value(address));
                    if (comm->LastAnswerCountKnown() && comm->LastAnswerCount() > 1)
                        faults << QStringLiteral("%1 counted %2 devices").arg(what).arg(comm->LastAnswerCount());
                }
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
                QCOMPARE(LinesAfterOpen().filter(QStringLiteral("whole replies")), QStringList());
            },
            [this] {
                cleanup();
                init();
            });
    }

    // Two devices that really share a number, each holding its own value:
    // asked once more on a quiet line they disagree again. The read is
    // settled as shared, logged once, and nothing more is asked.
    void devicesThatDisagreeSettleAsShared_data()
    {
        QTest::addColumn<int>("lateMs"); // the first answers' lateness; 0: on time
        QTest::addColumn<int>("attempts"); // the most read frames the read may send before its quiet one
        QTest::newRow("on time") << 0 << 1;
        QTest::newRow("first answers 120 ms late") << 120 << 2;
    }
    void devicesThatDisagreeSettleAsShared()
    {
        QFETCH(int, lateMs);
        QFETCH(int, attempts);
        // The count of reads sent depends on where the late answers land
        // against the link's 20 ms rounds.
        TimingPremise(QStringLiteral("answers land within 20 ms of their turn"), 20).Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming(); // the port's opening is no part of the case
                dongle->AddDevice(Unit).SetRegister(0x12, 0x99); // the first holds 0x42
                if (lateMs > 0)
                    dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, lateMs);
                dongle->ClearTraffic();

                OctetValue octet = Octet(0x12);
                const bool ok = comm->ReadOctet(Unit, octet, 5);
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(ok);
                QCOMPARE(comm->LastAnswerCount(), 2);
                QVERIFY2(octet.value == 0x42 || octet.value == 0x99, qPrintable(QString::number(octet.value)));
                const int reads = dongle->Frames(0x5D).size();
                QVERIFY2(reads >= 2 && reads <= attempts + 1, qPrintable(QString::number(reads)));
                const QStringList lines = LinesAfterOpen();
                QCOMPARE(lines.filter(QStringLiteral("whole replies")),
                         QStringList{"[Wrn] 2 whole replies from unit 3 answered one request: several devices share the "
                                     "unit number"});
                QCOMPARE(lines.filter(QStringLiteral("[Err]")), QStringList());
            },
            [this] {
                cleanup();
                init();
            });
    }

    // A read whose first answer comes so late that the link no longer
    // waits for it, then reads of the same register back to back, listening
    // as provisioning does at a new number: the late answer lands in one of
    // them beside that read's own answer, and is taken for no second device.
    void lateAnswerInALaterReadIsNoSecondDevice_data()
    {
        QTest::addColumn<int>("lateMs");
        for (int late : {150, 200, 250, 300})
            QTest::addRow("%d ms late", late) << late;
    }
    void lateAnswerInALaterReadIsNoSecondDevice()
    {
        QFETCH(int, lateMs);
        // The link remembers an unanswered request for 330 ms: an answer the
        // dongle held up past that, a real radio's answer never comes.
        TimingPremise(QStringLiteral("an answer %1 ms late lands within 20 ms of its time").arg(lateMs), 20).Run(
            [&](TimingPremise::Try &attempt) {
                dongle->ClearTiming(); // the port's opening is no part of the case
                dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, lateMs);
                QElapsedTimer clock;
                clock.start();
                OctetValue octet = Octet(0x12);
                const bool read = comm->ReadOctet(Unit, octet, 5);
                // Reads back to back leave no gap for the late answer to fall
                // into unheard; they go on 250 ms past it, for a machine that
                // is slow.
                bool again = true;
                QVector<int> values, counts;
                bool known = true;
                while (again && clock.elapsed() < lateMs + 250) {
                    OctetValue next = Octet(0x12);
                    again = comm->ReadOctetAndListen(Unit, next, 5);
                    values << next.value;
                    counts << comm->LastAnswerCount();
                    known = known && comm->LastAnswerCountKnown();
                }
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(read);
                QVERIFY(again);
                QCOMPARE(values, QVector<int>(values.size(), 0x42));
                QCOMPARE(counts, QVector<int>(counts.size(), 1));
                QVERIFY(known);
                QCOMPARE(LinesAfterOpen().filter(QStringLiteral("whole replies")), QStringList());
            },
            [this] {
                cleanup();
                init();
            });
    }

    // Devices that really share a number, after no unanswered attempt, are
    // counted from the one reply: one frame per read, as before.
    void sharedUnitCostsOneFramePerRead_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("frames");
        QTest::newRow("poll") << "octet" << 1;
        QTest::newRow("sensor gauge") << "sensor" << 1;
        QTest::newRow("page load") << "block" << 8;
        QTest::newRow("listening read") << "listen" << 1;
    }
    void sharedUnitCostsOneFramePerRead()
    {
        QFETCH(QString, call);
        QFETCH(int, frames);
        // A late answer would be asked for again, and counted knowing it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            SimulatedDongle::DeviceHandle second = dongle->AddDevice(Unit);
            second.SetRegisters(0x10, dongle->Registers(Unit).mid(0x10, 8));
            dongle->ClearTraffic();
            bool ok = false;
            OctetValue octet = Octet(0x12);
            if (call == "octet") {
                ok = comm->ReadOctet(Unit, octet, 5);
            } else if (call == "listen") {
                ok = comm->ReadOctetAndListen(Unit, octet, 5);
            } else if (call == "sensor") {
                SensorReading reading;
                ok = comm->ReadDeviceSensor(Unit, 0x30, 2, reading);
            } else {
                DataBlock block;
                block.baseAddress = 0x10;
                block.data = QByteArray(8, '\0');
                ok = comm->ReadDataBlock(Unit, block, true);
            }
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(ok);
            QCOMPARE(comm->LastAnswerCount(), 2);
            QVERIFY(comm->LastAnswerCountKnown());
            QCOMPARE(dongle->FrameCount(), frames);
        });
    }

    // A line that never falls quiet (a stray byte every 2 ms): frames that
    // agree give their value, but never a count of one.
    void noisyLineLeavesTheCountUnknown_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("read") << "octet";
        QTest::newRow("listening read") << "listen";
        QTest::newRow("block read") << "block";
    }
    void noisyLineLeavesTheCountUnknown()
    {
        QFETCH(QString, call);
        TimingPremise::LineNeverQuiet().Run(
            [&](TimingPremise::Try &attempt) {
                SimulatedDongle::DeviceHandle second = dongle->AddDevice(Unit);
                second.SetRegisters(0x10, dongle->Registers(Unit).mid(0x10, 8));
                QVERIFY(MakeLineNoisy());
                dongle->ClearTiming();
                bool ok = false;
                OctetValue octet = Octet(0x12);
                DataBlock block;
                block.baseAddress = 0x10;
                block.data = QByteArray(8, '\0');
                if (call == "octet")
                    ok = comm->ReadOctet(Unit, octet, 5);
                else if (call == "listen")
                    ok = comm->ReadOctetAndListen(Unit, octet, 5);
                else
                    ok = comm->ReadDataBlock(Unit, block, true);
                dongle->SetStrayByteEveryMs(0);
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(ok);
                if (call == "block")
                    QCOMPARE(block.data.toHex(), QByteArray("4041424344454647"));
                else
                    QCOMPARE(int(octet.value), 0x42);
                QVERIFY(!comm->LastAnswerCountKnown());
                // Both devices answered; an attempt whose reply the stray
                // bytes filled before the answers came is answered in the
                // next one, so more frames than devices may come.
                QVERIFY2(comm->LastAnswerCount() >= 2, qPrintable(QString::number(comm->LastAnswerCount())));
                // The wait for a quiet line gave up once; the reads after it
                // did not wait again.
                QCOMPARE(LinesAfterOpen().filter(QStringLiteral("did not fall quiet")).size(), 1);
            },
            [this] {
                cleanup();
                init();
            });
    }

    // Two devices at a number, each with its own values, on a line that
    // never falls quiet: each read fails, and none sits out the quiet-line
    // wait but the first. Bounds: about 1 s for one call, 1.5 s for a
    // block; the test allows twice that for a busy machine (the code
    // before this took 0.9 s for one read and 10-20 s for a block).
    void noisyLineFailsFast_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("boundMs");
        QTest::newRow("read") << "octet" << 2000;
        QTest::newRow("listening read") << "listen" << 2000;
        QTest::newRow("block read") << "block" << 3000;
        QTest::newRow("block read, stop on fail") << "block, stop" << 3000;
    }
    void noisyLineFailsFast()
    {
        QFETCH(QString, call);
        QFETCH(int, boundMs);
        TimingPremise::LineNeverQuiet().Run(
            [&](TimingPremise::Try &attempt) {
                QByteArray own(20, '\0');
                for (int i = 0; i < own.size(); ++i)
                    own[i] = char(0x80 + i);
                dongle->AddDevice(Unit).SetRegisters(0x10, own);
                QVERIFY(MakeLineNoisy());
                dongle->ClearTiming();
                QElapsedTimer clock;
                clock.start();
                bool ok = true;
                OctetValue octet = Octet(0x12);
                if (call == "octet") {
                    ok = comm->ReadOctet(Unit, octet, 5);
                } else if (call == "listen") {
                    ok = comm->ReadOctetAndListen(Unit, octet, 5);
                } else {
                    DataBlock block;
                    block.baseAddress = 0x10;
                    block.data = QByteArray(20, '\0');
                    ok = comm->ReadDataBlock(Unit, block, call.endsWith("stop"));
                }
                const qint64 elapsed = clock.elapsed();
                dongle->SetStrayByteEveryMs(0);
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(!ok);
                QVERIFY2(elapsed < boundMs, qPrintable(QString::number(elapsed)));
                const QStringList lines = LinesAfterOpen();
                QCOMPARE(lines.filter(QStringLiteral("did not fall quiet")).size(), 1);
                QVERIFY(lines.filter(QStringLiteral("several devices share")).isEmpty());
            },
            [this] {
                cleanup();
                init();
            });
    }

    // One device on a line that never falls quiet: one frame per reply, so
    // every read is as clear as on a quiet line.
    void singleDeviceOnANoisyLine()
    {
        // Stray bytes 10 ms apart never leave the line quiet for the 50 ms a
        // quiet-line exchange waits for, and take the link's three 20 ms
        // rounds to fill a reply: an answer that came after them would come
        // with the next attempt's, and the two could not be told from two
        // devices. (Bytes 2 ms apart fill a reply in one round.) 5 ms of the
        // margin are left to the pseudo-terminal.
        const TimingPremise premise(
            QStringLiteral("stray bytes 10 ms apart never leave the line quiet for 50 ms, and every answer comes "
                           "before they fill its reply"),
            35);
        premise.Run(
            [&](TimingPremise::Try &attempt) {
                QVERIFY(MakeLineNoisy(10));
                dongle->ClearTiming();
                OctetValue octet = Octet(0x12);
                const bool read = comm->ReadOctet(Unit, octet, 5);
                const bool readKnown = comm->LastAnswerCountKnown();
                const int readCount = comm->LastAnswerCount();
                OctetValue heard = Octet(0x12);
                const bool listened = comm->ReadOctetAndListen(Unit, heard, 5);
                const int listenedCount = comm->LastAnswerCount();
                DataBlock block;
                block.baseAddress = 0x10;
                block.data = QByteArray(8, '\0');
                const bool blockRead = comm->ReadDataBlock(Unit, block, true);
                const bool blockKnown = comm->LastAnswerCountKnown();
                SensorReading reading;
                const bool sensorRead = comm->ReadDeviceSensor(Unit, 0x30, 2, reading);
                const bool written = comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x10, 0x55), Unit);
                dongle->SetStrayByteEveryMs(0);
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(read);
                QCOMPARE(int(octet.value), 0x42);
                QVERIFY(readKnown);
                QCOMPARE(readCount, 1);
                QVERIFY(listened);
                QCOMPARE(listenedCount, 1);
                QVERIFY(blockRead);
                QCOMPARE(block.data.toHex(), QByteArray("4041424344454647"));
                QVERIFY(blockKnown);
                QVERIFY(sensorRead);
                QVERIFY(written);
                QCOMPARE(LinesAfterOpen().filter(QStringLiteral("did not fall quiet")), QStringList());
                QCOMPARE(LinesAfterOpen().filter(QStringLiteral("whole replies")), QStringList());
            },
            [this] {
                cleanup();
                init();
            });
    }

    void writeOctetFollowsAUnitNumberChange()
    {
        // A late answer would be asked for again, and logged.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            const bool written = comm->WriteOctet(LinkTestAccess::Key(), Unit, true, Octet(0x27, 9), 9);
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(written);
            QVERIFY(dongle->HasDevice(9));
            QVERIFY(!dongle->HasDevice(Unit));
            QCOMPARE(LinesAfterOpen(), QStringList());
        });
    }

    void writeOctetToAnUnpluggedDongle()
    {
        dongle->Unplug();
        QVERIFY(!comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x10, 1), Unit));
        const QStringList lines = LinesAfterOpen();
        QCOMPARE(lines.filter(QStringLiteral("bounce could not reopen")).size(), 1);
        QCOMPARE(lines.last(), QStringLiteral("[Wrn] WriteOctet - could not read address 16 to verify write"));
        // Replugged, the next write is verified again.
        dongle->Replug();
        QVERIFY(comm->WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x10, 2), Unit));
        QCOMPARE(int(dongle->Register(Unit, 0x10)), 2);
    }

    void readDataBlock_data()
    {
        QTest::addColumn<int>("badReplies");
        QTest::addColumn<bool>("stopOnFail");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lines");

        const QString first = QStringLiteral("[Wrn] ReadDataBlock ReadOctet failed at index=%1");
        const QString second = QStringLiteral("[Err] ReadDataBlock second attempt ReadOctet failed at index=%1");
        const QStringList allFirst{first.arg(0), first.arg(1), first.arg(2), first.arg(3)};
        QTest::newRow("clean") << 0 << false << true << QStringList();
        // Each read of a register makes five attempts; a garbled reply uses
        // up one of them.
        const int read = 5;
        QTest::newRow("four garbled replies") << read - 1 << false << true << QStringList();
        QTest::newRow("first fails once") << read << false << true << QStringList{first.arg(0)};
        QTest::newRow("two fail once") << 2 * read << true << true << QStringList{first.arg(0), first.arg(1)};
        QTest::newRow("first fails twice") << 5 * read << false << false << allFirst + QStringList{second.arg(0)};
        QTest::newRow("all fail") << -1 << false << false
                                  << allFirst + QStringList{second.arg(0), second.arg(1), second.arg(2), second.arg(3)};
        QTest::newRow("all fail, stop") << -1 << true << false << allFirst + QStringList{second.arg(0)};
    }
    void readDataBlock()
    {
        QFETCH(int, badReplies);
        QFETCH(bool, stopOnFail);
        QFETCH(bool, ok);
        QFETCH(QStringList, lines);
        // The attempts are counted: each answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            if (badReplies != 0)
                dongle->InjectFault(Request::OctetRead, Unit, Fault::WrongChecksum, 0, badReplies);

            DataBlock block;
            block.baseAddress = 0x12;
            block.data = QByteArray(4, '\0');
            const bool read = comm->ReadDataBlock(Unit, block, stopOnFail);
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(read, ok);
            if (ok)
                QCOMPARE(block.data.toHex(), QByteArray("42434445"));
            QCOMPARE(LinesAfterOpen().filter(QStringLiteral("ReadDataBlock")), lines);
        });
    }

    void writeDataBlock_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("verified") << "" << true << 4 << QStringList();
        QTest::newRow("write lost once") << "lose write" << true << 5
                                         << QStringList{"[Wrn] VerifyBlockWrite targetValue=1 but readValue=64 at index=0"};
        QTest::newRow("register ignores writes") << "ignore" << false << 5
                                                 << QStringList{"[Wrn] VerifyBlockWrite targetValue=2 but readValue=65 at index=1",
                                                                "[Err] VerifyBlockWrite targetValue=2 but readValue=65 at index=1"};
    }
    void writeDataBlock()
    {
        QFETCH(QString, setup);
        QFETCH(bool, ok);
        QFETCH(int, writes);
        QFETCH(QStringList, lines);
        // The writes are counted: each answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            if (setup == QLatin1String("lose write"))
                dongle->InjectFault(Request::OctetWrite, Unit, Fault::Silence);
            if (setup == QLatin1String("ignore"))
                dongle->SetRegisterIgnoresWrites(Unit, 0x11);

            DataBlock block;
            block.baseAddress = 0x10;
            block.data = QByteArray::fromHex("01020304");
            const bool written = comm->WriteDataBlock(LinkTestAccess::Key(), Unit, true, block);
            if (!attempt.Held(*dongle))
                return;
            QCOMPARE(written, ok);
            QCOMPARE(LinesAfterOpen().filter(QStringLiteral("VerifyBlockWrite")), lines);
            QCOMPARE(OctetWrites(*dongle).size(), writes);
            if (ok)
                QCOMPARE(dongle->Registers(Unit).mid(0x10, 4).toHex(), QByteArray("01020304"));
            // Only the bad register is written a second time.
            if (writes == 5) {
                const int badAddress = 0x10 + (setup == QLatin1String("ignore") ? 1 : 0);
                QCOMPARE(int(quint8(OctetWrites(*dongle).last().at(3))), badAddress);
            }
        });
    }

    // A register that cannot be read back must never count as written.
    void writeDataBlockToASilentDeviceFails()
    {
        DataBlock block;
        block.baseAddress = 0x10;
        // Zeros: what an unfilled read-back buffer would hold.
        block.data = QByteArray(2, '\0');
        QVERIFY(!comm->WriteDataBlock(LinkTestAccess::Key(), 9, true, block));
        const QStringList lines = LinesAfterOpen();
        QCOMPARE(lines.filter(QStringLiteral("[Wrn] VerifyBlockWrite")).size(), 2);
        QCOMPARE(lines.filter(QStringLiteral("[Err] ReadDataBlock second attempt")).size(), 3);
        QCOMPARE(lines.filter(QStringLiteral("[Err] VerifyBlockWrite")).size(), 0);
    }

    void verifyBlockWriteSizes()
    {
        QVector<bool> good;
        QVERIFY(!comm->VerifyBlockWrite(QByteArray(3, 'a'), QByteArray(2, 'a'), good, QStringLiteral("Wrn")));
        QCOMPARE(LinesAfterOpen(), QStringList{"[Err] VerifyBlockWrite targetValues and readValues have different sizes"});
        QVERIFY(comm->VerifyBlockWrite(QByteArray(3, 'a'), QByteArray(3, 'a'), good, QStringLiteral("Wrn")));
        QCOMPARE(good, QVector<bool>(3, true));
    }

    void deviceRequests_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lines");

        for (const char *kind : {"sensor", "info", "legacy"}) {
            const QString name = QLatin1String(kind);
            const QString operation = name == "sensor" ? "ReadDeviceSensor"
                                      : name == "info" ? "ReadEnhancedDeviceInfo"
                                                       : "ReadLegacyFirmwareVersion";
            QTest::newRow(qPrintable(name + " clean")) << name << NoFault << true << QStringList();
            QTest::newRow(qPrintable(name + " silent")) << name << int(Fault::Silence) << false
                << RetryLines(5) + QStringList{"[Err] " + operation + " SendRequestAndWaitForReply failed"};
            QTest::newRow(qPrintable(name + " wrong unit")) << name << int(Fault::WrongUnit) << false
                << QStringList{"[Err] VerifyReply reply header has incorrect Unit Number - recvd 4; expected 3"};
            QTest::newRow(qPrintable(name + " stale ahead")) << name << int(Fault::LeadingGarbage) << true
                << QStringList{QStringLiteral("[Inf] VerifyReply trimmed %1 byte reply down to %2 bytes")
                                   .arg(name == "sensor" ? 11 : name == "info" ? 22 : 15)
                                   .arg(name == "sensor" ? 8 : name == "info" ? 19 : 12)};
        }
    }
    void deviceRequests()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        QFETCH(bool, ok);
        QFETCH(QStringList, lines);
        const Request request = kind == "sensor" ? Request::Sensor
                                : kind == "info" ? Request::EnhancedInfo
                                                 : Request::LegacyVersion;
        // The log counts the attempts: each answer must come within the wait for it.
        AnsweredInTime([&](TimingPremise::Try &attempt) {
            InjectIfAny(request, fault, 3, fault == int(Fault::Silence) ? -1 : 1);

            bool result = false;
            if (kind == "sensor") {
                dongle->SetSensor(Unit, 0x32, 0xA5, 0x1234);
                SensorReading reading;
                result = comm->ReadDeviceSensor(Unit, 0x30, 2, reading);
                if (!attempt.Held(*dongle))
                    return;
                if (ok) {
                    QCOMPARE(int(reading.sensor), 0x32);
                    QCOMPARE(int(reading.flags), 5);
                    QCOMPARE(int(reading.value), 0x1234);
                }
                QCOMPARE(dongle->Frames(0x5C).first().bytes.toHex(), QByteArray("aa5c033210b4"));
            } else if (kind == "info") {
                SimulatedDongle::EnhancedInfo info;
                info.version = {{1, 2, 0, 14}};
                info.day = 5;
                info.month = 3;
                info.yearSince2000 = 21;
                info.modelCode = 0x13;
                info.serial = QByteArray::fromHex("5349de000003");
                info.auxByte = 7;
                dongle->SetEnhancedInfo(Unit, info);
                DeviceInfoReply reply;
                result = comm->ReadEnhancedDeviceInfo(Unit, reply);
                if (!attempt.Held(*dongle))
                    return;
                if (ok) {
                    QCOMPARE(reply.firmwareVersion, QStringLiteral("1.2.0.14"));
                    QCOMPARE(reply.buildDate, QStringLiteral("2021-Mar-05"));
                    QCOMPARE(int(reply.modelCode), 0x13);
                    QCOMPARE(reply.serialBytes.toHex(), QByteArray("5349de000003"));
                    QCOMPARE(int(reply.auxByte), 7);
                }
                QCOMPARE(dongle->Frames(0x5C).first().bytes.toHex(), QByteArray("aa5c030004f2"));
            } else {
                dongle->SetLegacyVersion(Unit, 4, 70);
                LegacyVersion version;
                result = comm->ReadLegacyFirmwareVersion(Unit, version);
                if (!attempt.Held(*dongle))
                    return;
                if (ok) {
                    QCOMPARE(int(version.major), 4);
                    QCOMPARE(int(version.minor), 70);
                    QCOMPARE(int(version.level), 9);
                }
                QCOMPARE(dongle->Frames(0x5C).first().bytes.toHex(), QByteArray("aa5c030040b6"));
            }
            QCOMPARE(result, ok);
            QCOMPARE(LinesAfterOpen(), lines);
        });
    }

    void sensorSelectorWrapsAround()
    {
        dongle->SetSensor(Unit, 0x05, 1, 99);
        SensorReading reading;
        QVERIFY(comm->ReadDeviceSensor(Unit, 0xF0, 0x15, reading));
        QCOMPARE(int(reading.value), 99);
    }

    void restartNeedsNoAnswer_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("present") << 3 << QByteArray("aa5c03008076");
        QTest::newRow("absent") << 9 << QByteArray("aa5c09008070");
    }
    void restartNeedsNoAnswer()
    {
        QFETCH(int, unit);
        QFETCH(QByteArray, frame);
        QVERIFY(comm->RestartDevice(LinkTestAccess::Key(), quint8(unit)));
        QVERIFY(dongle->WaitForFrames(1));
        QCOMPARE(dongle->Frames().first().bytes.toHex(), frame);
        QCOMPARE(dongle->RestartCount(Unit), unit == Unit ? 1 : 0);
        QCOMPARE(LinesAfterOpen(), QStringList());
    }

    void framesWithoutReply()
    {
        comm->SendIdlePacket();
        QVERIFY(comm->SendDmxStreamControl(40, 513));
        QVERIFY(comm->SendDmxStreamControl(0, 0));
        QVERIFY(dongle->WaitForFrames(3));
        const auto frames = dongle->Frames();
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames.at(0).bytes.toHex(), QByteArray("aa5e0000f7"));
        QCOMPARE(frames.at(1).bytes.toHex(), QByteArray("aa59000000280201d1"));
        QCOMPARE(frames.at(2).bytes.toHex(), QByteArray("aa59000000000000fc"));
    }

    void dmxBlocks_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("sent");
        QTest::newRow("first") << 0 << 64 << true;
        QTest::newRow("last") << 7 << 64 << true;
        QTest::newRow("block 8") << 8 << 64 << false;
        QTest::newRow("block 9 (stream-control type)") << 9 << 64 << false;
        QTest::newRow("short") << 1 << 63 << false;
        QTest::newRow("long") << 1 << 65 << false;
    }
    void dmxBlocks()
    {
        QFETCH(int, block);
        QFETCH(int, levels);
        QFETCH(bool, sent);
        QByteArray data(levels, '\0');
        for (int i = 0; i < levels; ++i)
            data[i] = char(i * 4);
        QCOMPARE(comm->SendDmxBlock(quint8(block), data), sent);
        // The idle frame behind it shows that nothing else went out.
        comm->SendIdlePacket();
        QVERIFY(dongle->WaitForFrames(sent ? 2 : 1));
        const auto frames = dongle->Frames();
        QCOMPARE(frames.size(), sent ? 2 : 1);
        QCOMPARE(dongle->BadFrameCount(), 0);
        if (sent) {
            const QByteArray frame = frames.first().bytes;
            QCOMPARE(frame.size(), 68);
            QCOMPARE(quint8(frame.at(1)), quint8(0x50 + block));
            QCOMPARE(frame.mid(2, 64), data);
        } else {
            QCOMPARE(LinesAfterOpen().filter(QStringLiteral("[Err] SendDmxBlock")).size(), 1);
        }
    }

    void portOperationsFailWithoutAPort()
    {
        CommunicationsManager idle;
        QCOMPARE(idle.PortName(), QString());
        QVERIFY(!idle.IsPortReady(true));
        OctetValue octet = Octet(0x10);
        QVERIFY(!idle.ReadOctet(Unit, octet, 5));
        QVERIFY(!idle.WriteOctet(LinkTestAccess::Key(), Unit, false, Octet(0x10, 1), Unit));
        QVERIFY(!idle.SendDmxStreamControl(1, 2));
        QVERIFY(!idle.RestartDevice(LinkTestAccess::Key(), Unit));
        DataBlock block;
        block.data = QByteArray(2, '\0');
        QVERIFY(!idle.WriteDataBlock(LinkTestAccess::Key(), Unit, true, block));
    }

    void closedPortIsReopenedByTheNextRequest()
    {
        comm->ClosePort();
        QCOMPARE(comm->PortName(), QString());
        OctetValue octet = Octet(0x11);
        QVERIFY(comm->ReadOctet(Unit, octet, 5));
        QCOMPARE(int(octet.value), 0x41);
    }

    void demoPortUsesTheSimulatedDevices()
    {
        comm->ClosePort();
        QVERIFY(!comm->OpenPort(QStringLiteral("DEMO - Nowhere"), 115200));
        QVERIFY(comm->OpenPort(Demo24, 115200));
        QVERIFY(comm->IsPortReady(false));
        comm->SetVirtualRadioSettings(QStringLiteral("999"), QString());

        OctetValue octet = Octet(39);
        QVERIFY(comm->ReadOctet(3, octet, 1));
        QCOMPARE(int(octet.value), 3);
        QVERIFY(comm->WriteOctet(LinkTestAccess::Key(), 3, false, Octet(96, 12), 3));
        DataBlock block;
        block.baseAddress = 180;
        block.data = QByteArray(8, '\0');
        QVERIFY(comm->ReadDataBlock(3, block, true));
        block.data = QByteArray(8, char(1));
        QVERIFY(comm->WriteDataBlock(LinkTestAccess::Key(), 3, true, block));
        SensorReading reading;
        QVERIFY(comm->ReadDeviceSensor(3, 0x40, 0, reading));
        QCOMPARE(int(reading.value), 350);
        DeviceInfoReply info;
        QVERIFY(comm->ReadEnhancedDeviceInfo(1, info));
        QCOMPARE(info.firmwareVersion, QStringLiteral("4.131.simulated"));
        LegacyVersion version;
        QVERIFY(comm->ReadLegacyFirmwareVersion(1, version));
        QCOMPARE(int(version.level), 20);
        QVERIFY(comm->RestartDevice(LinkTestAccess::Key(), 1));
        QVERIFY(!comm->RestartDevice(LinkTestAccess::Key(), 4));
        QCOMPARE(comm->LastAnswerCount(), 1);
        comm->SendIdlePacket();
        QVERIFY(comm->SendDmxStreamControl(40, 513));
        QVERIFY(comm->SendDmxBlock(2, QByteArray(64, '\0')));
        QVERIFY(!comm->SendDmxBlock(9, QByteArray(64, '\0')));

        QVERIFY(comm->ClosePort());
        QCOMPARE(comm->PortName(), QString());
        QVERIFY(QFile::exists(VirtualDeviceManager::StorePathFor(Demo24)));

        // Back on the serial port: the first frame the dongle ever saw is the
        // idle frame sent now, so the DEMO operations sent nothing.
        QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
        comm->SendIdlePacket();
        QVERIFY(dongle->WaitForFrames(1));
        QCOMPARE(dongle->FrameCount(), 1);
        QCOMPARE(dongle->Frames().first().bytes.toHex(), QByteArray("aa5e0000f7"));

        // The DEMO devices were stored at close.
        QVERIFY(comm->OpenPort(Demo24, 115200));
        comm->SetVirtualRadioSettings(QStringLiteral("999"), QString());
        octet = Octet(96);
        QVERIFY(comm->ReadOctet(3, octet, 1));
        QCOMPARE(int(octet.value), 12);
    }

    // A full disk must not lose the DEMO edits without a trace.
    void demoStoreThatCannotBeSavedIsReported()
    {
        const QString path = VirtualDeviceManager::StorePathFor(Demo24);
        comm->ClosePort();
        QVERIFY(QDir().mkpath(path));   // a folder where the store file should be
        QVERIFY(comm->OpenPort(Demo24, 115200));
        const bool closed = comm->ClosePort();
        QDir().rmdir(path);
        QVERIFY(!closed);
        QCOMPARE(comm->PortName(), QString());
        QCOMPARE(LogFile::LinesContaining(QStringLiteral("[Err]")),
                 QStringList{"[Err] CloseVirtualDongle - could not save the DEMO devices to " + path});
    }

    void demoPortHasNoAtMode()
    {
        comm.reset();
        CommunicationsManager demo;
        QVERIFY(demo.OpenPort(Demo24, 115200));
        QVERIFY(!demo.EnterATMode());
        QVERIFY(LogFile::Lines().contains(QStringLiteral("[Err] EnterATMode write and read failed")));
        QVERIFY(dongle->AtCommands().isEmpty());
    }

    void enterAtMode_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << QByteArray("OK\r") << true;
        QTest::newRow("OK and more") << QByteArray("OK\r\n") << true;
        QTest::newRow("OK without CR") << QByteArray("OK") << false;
        QTest::newRow("error") << QByteArray("ERROR\r") << false;
        QTest::newRow("lower case") << QByteArray("ok\r") << false;
    }
    void enterAtMode()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        dongle->SetAtReply("+++", reply);
        QCOMPARE(comm->EnterATMode(), ok);
        QCOMPARE(LinesAfterOpen(), ok ? QStringList() : QStringList{"[Err] EnterATMode bad reply"});
        QCOMPARE(dongle->AtCommands(), QStringList{"+++"});
    }

    void atCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("reply"); // empty: the dongle's own answer
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("known") << "ATID 12AD" << QByteArray() << true << QStringList();
        QTest::newRow("unknown") << "ATQQ" << QByteArray() << false << QStringList{"[Err] SendStringAT bad reply"};
        QTest::newRow("OK with more") << "ATWR" << QByteArray("OK\rOK\r") << true << QStringList();
        QTest::newRow("short") << "ATCH C" << QByteArray("OK") << false << QStringList{"[Err] SendStringAT bad reply"};
    }
    void atCommands()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QStringList, lines);
        if (!reply.isEmpty())
            dongle->SetAtReply(command.toLatin1(), reply);
        QVERIFY(comm->EnterATMode());
        QVERIFY(dongle->InAtMode());
        QCOMPARE(comm->SendStringAT(command), ok);
        QCOMPARE(dongle->AtCommands(), (QStringList{"+++", command}));
        QCOMPARE(LinesAfterOpen(), lines);
    }

    void atReplyText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sizeLine");
        QTest::newRow("eight and CR") << QByteArray("ABCDEFGH\r") << "ABCDEFGH" << false;
        QTest::newRow("seven") << QByteArray("ABCDEFG") << "ABCDEFG" << true;
        QTest::newRow("seven and CR") << QByteArray("ABCDEFG\r") << "ABCDEFG\r" << true;
        QTest::newRow("nine, no CR") << QByteArray("ABCDEFGHI") << "ABCDEFGHI" << false;
    }
    void atReplyText()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        QFETCH(bool, sizeLine);
        dongle->SetAtReply("ATDD", reply);
        QVERIFY(comm->EnterATMode());
        QCOMPARE(comm->SendStringATGetReply(QStringLiteral("ATDD"), 8), text);
        QCOMPARE(LinesAfterOpen(),
                 sizeLine ? QStringList{"[Err] SendStringATGetReply did not get expected reply size"} : QStringList());
    }

    void atModeWithoutAnswer()
    {
        dongle->SetAnswersAtMode(false);
        QVERIFY(!comm->EnterATMode());
        QCOMPARE(LinesAfterOpen(), QStringList{"[Err] EnterATMode write and read failed"});
        QVERIFY(!comm->SendStringAT(QStringLiteral("ATCN")));
        QCOMPARE(comm->SendStringATGetReply(QStringLiteral("ATDD"), 5), QString());
        QCOMPARE(LinesAfterOpen(), (QStringList{"[Err] EnterATMode write and read failed",
                                                "[Err] SendStringAT write and read failed",
                                                "[Err] SendStringATGetReply did not get expected reply size"}));
    }
};

BRENNICK_TEST_MAIN(TestCommunicationsManager)
#include "tst_communicationsmanager.moc"
