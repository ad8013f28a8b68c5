// The parameter writers against a simulated dongle: timer pause, the pieces a
// block is written in, error boxes, queued writes during a write, the unit-0
// guard, and the small register reads.

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

#include "checked.h"
#include "communicationsmanager.h"
#include "guitestmain.h"
#include "logfile.h"
#include "parameterwriter.h"
#include "simulateddongle.h"
#include "standinparameterwriterhost.h"
#include "timingpremise.h"

using Request = SimulatedDongle::Request;
using Fault = SimulatedDongle::Fault;

namespace {
// Device number the tests write to unless a row adds others; init gives the simulated dongle a
// device at this number, so every write to it has something to answer.
constexpr quint8 Unit = 5;

// Takes plain ints and narrows each to 8 bits with static_cast, so callers can pass literals and
// parsed values without casts; an address of 0x110 would become 0x10.
OctetValue Octet(int address, int value)
{
    OctetValue octet;
    octet.address = static_cast<quint8>(address);
    octet.value = static_cast<quint8>(value);
    return octet;
}

// The octet frames the dongle saw, as "W5 10=11" (write) and "R5 10"
// (read). A read resent after a slow answer counts once.
QStringList Exchanges(const SimulatedDongle &dongle)
{
    QStringList exchanges;
    // Only the frames the dongle lists for 0x5D are looked at. In each one, byte 2 is the unit,
    // byte 3 the register, byte 4 the value written and byte 5 is 1 for a write; any other value
    // there is taken as a read.
    for (const auto &frame : dongle.Frames(0x5D)) {
        const QByteArray &b = frame.bytes;
        const int unit = quint8(b.at(2));
        const int address = quint8(b.at(3));
        // Example: bytes 2..5 holding 05 10 11 01 give "W5 10=11"; the same frame with byte 5 not
        // 1 gives "R5 10".
        const QString text = b.at(5) == 1 ? QString::asprintf("W%d %02X=%02X", unit, address, quint8(b.at(4)))
                                          : QString::asprintf("R%d %02X", unit, address);
        // A read equal to the entry just before it is dropped, so a resent read shows once. Writes
        // are kept even when repeated, so writing the same pair twice shows twice. The same read
        // after some other frame is listed again.
        if (exchanges.isEmpty() || exchanges.last() != text || text.startsWith(QLatin1Char('W')))
            exchanges.append(text);
    }
    return exchanges;
}

// A verified pair as the link writes it: both writes, then both reads.
QStringList PairExchange(int unit, int address, quint8 first, quint8 second)
{
    // The second register wraps through quint8, so a pair at 0xFF has its partner at 0x00, not
    // 0x100.
    const int next = quint8(address + 1);
    return {QString::asprintf("W%d %02X=%02X", unit, address, first),
            QString::asprintf("W%d %02X=%02X", unit, next, second), QString::asprintf("R%d %02X", unit, address),
            QString::asprintf("R%d %02X", unit, next)};
}

QStringList OctetExchange(int unit, int address, quint8 value)
{
    // A single octet is written and then read back once, with no partner register.
    return {QString::asprintf("W%d %02X=%02X", unit, address, value), QString::asprintf("R%d %02X", unit, address)};
}

// Unlike Exchanges, this counts every 0x5D frame for the unit, writes and reads alike, with
// resends not folded together.
int FramesTo(const SimulatedDongle &dongle, int unit)
{
    int count = 0;
    for (const auto &frame : dongle.Frames(0x5D))
        count += quint8(frame.bytes.at(2)) == unit ? 1 : 0;
    return count;
}

// Replies lost that fail the verification of one pair: the link reads both
// registers, each twice, writes the pair again and reads it once more, the
// first register twice.
constexpr int RepliesThatFailAPair = 7;

// Fills the buffer with 1, 2, 3, and so on, so Counting(3) is 01 02 03. Each byte differs from its
// neighbours, which lets a wrong pairing or a shifted offset show in the expected exchanges.
QByteArray Counting(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(i + 1));
    return bytes;
}
} // namespace

// Each test function gets a new dongle, link, pair of timers, host and writer from init, and
// cleanup tears them down again. Data-driven rows therefore start from the same state.
class TestParameterWriter : public QObject
{
    Q_OBJECT

    std::unique_ptr<WarningGuard> guard;
    // Starts with one device at Unit; single tests add devices 0 and 9 as they need them.
    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<CommunicationsManager> comm;
    std::unique_ptr<QTimer> poll;
    std::unique_ptr<QTimer> provisioning;
    StandInParameterWriterHost host;
    // Built last in init from host and *comm, and reset first in cleanup, before the timers and
    // link it was given.
    std::unique_ptr<ParameterWriter> writer;

    // Runs `step` from inside the next write, while the link waits for the
    // read-back; `ran` tells whether it came in time.
    void DuringWrite(std::function<void()> step, bool *ran)
    {
        *ran = false;
        // A zero-delay single shot runs only once the event loop turns, which happens while the
        // writer waits for a read-back. Its context is comm, so it is dropped if the link is gone
        // first.
        QTimer::singleShot(0, comm.get(), [this, step, ran] {
            // If the shot fires when no write is in progress, step is skipped and ran stays false,
            // so the caller's QVERIFY(ran) fails instead of checking the wrong moment.
            if (!writer->IsWriting())
                return;
            *ran = true;
            step();
        });
    }

    // Runs one writer call by name against the selected unit's registers.
    bool Call(const QString &call, quint8 unit, int address, bool interactive)
    {
        // "byte" writes 0x21 to the register and passes the same unit as its third argument, so no
        // renumbering is asked for (compare unitZeroRenumbered). "word" writes 0x2221 with unit as
        // the captured unit.
        if (call == QLatin1String("byte"))
            return writer->WriteParamByte(unit, Octet(address, 0x21), unit, interactive);
        if (call == QLatin1String("word"))
            return writer->WriteParamWord(quint8(address), 0x2221, unit, interactive);
        // Anything else is read as "blockN": mid(5) drops "block", so "block3" gives 3 and a block
        // of 01 02 03 is written at the address.
        const int size = call.mid(5).toInt(); // "block3"
        return writer->WriteParamBlock(unit, Counting(size), quint8(address), interactive);
    }

private slots:
    void init()
    {
        guard = std::make_unique<WarningGuard>();
        dongle = std::make_unique<SimulatedDongle>();
        dongle->AddDevice(Unit);
        comm = std::make_unique<CommunicationsManager>();
        // The test cannot go on without an open port, so a failed open stops the test here.
        QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
        poll = std::make_unique<QTimer>();
        provisioning = std::make_unique<QTimer>();
        // The host is a value member, so assigning a fresh one clears every field a previous row
        // set, including recorded messages.
        host = StandInParameterWriterHost();
        host.selectedUnit = Unit;
        // Created only after the host has its selected unit and the link is open.
        writer = std::make_unique<ParameterWriter>(host, *comm);
    }

    void cleanup()
    {
        writer.reset();
        // Checked right after the writer is destroyed: no override cursor may be left on the
        // application by any write.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        poll.reset();
        provisioning.reset();
        comm.reset();
        dongle.reset();
        // Checked after everything is torn down, so warnings raised by destructors count too; any
        // captured warning fails the test.
        QCOMPARE(guard->Messages(), QStringList());
        guard.reset();
    }

    void takeActiveTimer_data()
    {
        // A value of -1 leaves that timer stopped; 0 or more starts it with that interval.
        QTest::addColumn<int>("pollMs");     // -1: stopped
        QTest::addColumn<int>("provisionMs");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("interval");

        QTest::newRow("poll running") << 245 << -1 << "poll" << 245;
        QTest::newRow("provisioning running") << -1 << 750 << "provisioning" << 750;
        // With both timers running, only the poll timer is taken and provisioning keeps running.
        QTest::newRow("both running: the poll timer wins") << 245 << 750 << "poll" << 245;
        QTest::newRow("none running") << -1 << -1 << "" << 0;
        // A timer started at interval 0 is still active, so it is taken and its interval 0 is
        // reported.
        QTest::newRow("poll at interval 0") << 0 << -1 << "poll" << 0;
    }
    void takeActiveTimer()
    {
        QFETCH(int, pollMs);
        QFETCH(int, provisionMs);
        QFETCH(QString, taken);
        QFETCH(int, interval);
        host.pollTimer = poll.get();
        host.provisioningTimer = provisioning.get();
        if (pollMs >= 0)
            poll->start(pollMs);
        if (provisionMs >= 0)
            provisioning->start(provisionMs);

        // The reference starts out filled with the poll timer and 99. The "none running" row then
        // shows that both fields are overwritten, to nullptr and 0, when nothing is taken.
        ActiveTimerRef ref{poll.get(), 99};
        QCOMPARE(writer->TakeActiveTimer(&ref), !taken.isEmpty());
        // The expected timer is poll for "poll", nullptr when nothing was taken, and provisioning
        // otherwise.
        QTimer *expected = taken == QLatin1String("poll") ? poll.get()
                           : taken.isEmpty()              ? nullptr
                                                          : provisioning.get();
        QCOMPARE(ref.timer, expected);
        QCOMPARE(ref.interval, interval);
        // Only one timer is taken.
        QVERIFY(!poll->isActive());
        // Provisioning stays active only in the row where poll won and provisioning had been
        // started.
        QCOMPARE(provisioning->isActive(), taken == QLatin1String("poll") && provisionMs >= 0);
    }

    // The active timer is stopped for the exchange and afterwards runs again
    // at its interval, before any error box; the cursor waits only for
    // interactive writes and is back before the box.
    void writePausesTheActiveTimer_data()
    {
        QTest::addColumn<bool>("hasTimers");
        QTest::addColumn<int>("pollMs"); // -1: stopped
        QTest::addColumn<int>("provisionMs");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("interactive");

        QTest::newRow("poll at 245") << true << 245 << -1 << false << false;
        QTest::newRow("poll at 245, write fails") << true << 245 << -1 << true << true;
        QTest::newRow("provisioning at 750") << true << -1 << 750 << false << true;
        QTest::newRow("provisioning at 750, write fails") << true << -1 << 750 << true << false;
        QTest::newRow("none running") << true << -1 << -1 << false << true;
        QTest::newRow("no timers at all") << false << -1 << -1 << true << true;
        QTest::newRow("poll at interval 0") << true << 0 << -1 << false << false;
    }
    void writePausesTheActiveTimer()
    {
        QFETCH(bool, hasTimers);
        QFETCH(int, pollMs);
        QFETCH(int, provisionMs);
        QFETCH(bool, fails);
        QFETCH(bool, interactive);
        if (hasTimers) {
            host.pollTimer = poll.get();
            host.provisioningTimer = provisioning.get();
        }
        // Intervals are set before any start, so a timer that stays stopped still carries 245 or
        // 750. The later checks can then see that a stopped timer's interval is left alone;
        // start(0) overrides the 245.
        poll->setInterval(245);
        provisioning->setInterval(750);
        if (pollMs >= 0)
            poll->start(pollMs);
        if (provisionMs >= 0)
            provisioning->start(provisionMs);
        // A register that ignores writes makes the read-back differ from what was written, so the
        // write returns false.
        if (fails)
            dongle->SetRegisterIgnoresWrites(Unit, 0x10);

        bool ran = false;
        // Starts as true, so the check below passes only when the step really ran and found both
        // timers stopped.
        bool timerRanDuringWrite = true;
        bool waitCursor = false;
        // Samples the timers and the cursor from inside the write, while it waits for the
        // read-back.
        DuringWrite([&] {
            timerRanDuringWrite = poll->isActive() || provisioning->isActive();
            waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        }, &ran);
        QCOMPARE(writer->WriteParamByte(Unit, Octet(0x10, 0x11), Unit, interactive), !fails);
        QVERIFY(ran);
        QVERIFY(!timerRanDuringWrite);
        QCOMPARE(waitCursor, interactive);

        // Afterwards the taken timer runs again at its old interval. The row with poll at interval
        // 0 is expected to end with poll stopped and its interval still 0.
        QCOMPARE(poll->isActive(), pollMs > 0);
        QCOMPARE(poll->interval(), pollMs == 0 ? 0 : 245);
        QCOMPARE(provisioning->isActive(), provisionMs > 0);
        QCOMPARE(provisioning->interval(), 750);

        // A box appears only for a failed interactive write. Quiet failures and successful writes
        // record none.
        QCOMPARE(host.messages.size(), fails && interactive ? 1 : 0);
        if (!host.messages.isEmpty()) {
            // When the box is shown the poll timer is already running again (if it was before) and
            // the wait cursor is gone.
            QCOMPARE(host.messages.first().pollTimerActive, pollMs > 0);
            QVERIFY(!host.messages.first().waitCursorShown);
        }
    }

    // The send delays are the link's; every firmware gets the same frames.
    void firmwareVersions_data()
    {
        QTest::addColumn<int>("major");
        QTest::newRow("3: with send delays") << 3;
        QTest::newRow("4: without") << 4;
        QTest::newRow("5: without") << 5;
    }
    void firmwareVersions()
    {
        QFETCH(int, major);
        host.firmwareMajor = major;
        // Three bytes at 0x10 go as one verified pair at 0x10/0x11 and a single octet at 0x12.
        QVERIFY(writer->WriteParamBlock(Unit, Counting(3), 0x10, false));
        QVERIFY(writer->WriteParamByte(Unit, Octet(0x20, 0x33), Unit, false));
        // The expected frames do not depend on major, so each firmware row compares against the
        // same list.
        QCOMPARE(Exchanges(*dongle), PairExchange(Unit, 0x10, 1, 2) + OctetExchange(Unit, 0x12, 3)
                                         + OctetExchange(Unit, 0x20, 0x33));
    }

    void blockPieces_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("address");
        QTest::addColumn<QVector<int>>("pairs");
        QTest::addColumn<int>("single"); // -1: none

        QTest::newRow("20 bytes at 0x40") << Counting(20) << 0x40
                                          << QVector<int>{0x40, 0x42, 0x44, 0x46, 0x48, 0x4A, 0x4C, 0x4E, 0x50, 0x52}
                                          << -1;
        // An odd byte count ends with a single octet: 3 bytes at 0x40 give pair 0x40 (01 02) and
        // single 0x42 (03).
        QTest::newRow("3 bytes at 0x40") << Counting(3) << 0x40 << QVector<int>{0x40} << 0x42;
        QTest::newRow("5 bytes at 0xA2") << Counting(5) << 0xA2 << QVector<int>{0xA2, 0xA4} << 0xA6;
        // One byte means no pair at all, only a single octet at the start address.
        QTest::newRow("1 byte") << Counting(1) << 0x30 << QVector<int>{} << 0x30;
        // Registers past the image read 0, so zeros verify there.
        QTest::newRow("wraps past 0xFF") << QByteArray(4, '\0') << 0xFE << QVector<int>{0xFE, 0x00} << -1;
    }
    void blockPieces()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, address);
        QFETCH(QVector<int>, pairs);
        QFETCH(int, single);

        QVERIFY(writer->WriteParamBlock(Unit, data, quint8(address), true));
        QStringList expected;
        int offset = 0;
        // Each pair takes the next two data bytes. Example: 5 bytes at 0xA2 give pairs 0xA2 (01
        // 02) and 0xA4 (03 04), then the single 0xA6 gets the last byte, 05.
        for (int pairAddress : pairs) {
            expected += PairExchange(Unit, pairAddress, quint8(data.at(offset)), quint8(data.at(offset + 1)));
            offset += 2;
        }
        if (single >= 0)
            expected += OctetExchange(Unit, single, quint8(data.back()));
        QCOMPARE(Exchanges(*dongle), expected);
        QVERIFY(host.messages.isEmpty());
    }

    void writeParamWord_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("registers");
        // Low byte first: 0x0A01 is stored as 01 at 0x54 and 0A at 0x55.
        QTest::newRow("0x0A01 at 0x54") << 0x54 << 0x0A01 << QByteArray::fromHex("010a");
        QTest::newRow("0x01FF at 0xAA") << 0xAA << 0x01FF << QByteArray::fromHex("ff01");
    }
    void writeParamWord()
    {
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QByteArray, registers);
        // The captured unit passed here is Unit, which is also the selected one, so the word is
        // written.
        QVERIFY(writer->WriteParamWord(quint8(address), quint16(value), Unit, false));
        // The selected unit, one pair, low byte first.
        QCOMPARE(Exchanges(*dongle),
                 PairExchange(Unit, address, quint8(registers.at(0)), quint8(registers.at(1))));
        // Besides the frames, the registers themselves are checked to hold the two bytes.
        QCOMPARE(dongle->Registers(Unit).mid(address, 2), registers);
    }

    // One box per failed interactive call, none for quiet ones, whichever
    // piece failed.
    void failedWriteBoxes_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("stuckRegister");
        QTest::addColumn<bool>("interactive");

        QTest::newRow("byte, interactive") << "byte" << 0x10 << true;
        QTest::newRow("byte, quiet") << "byte" << 0x10 << false;
        // A block of 3 at 0x10 is pair 0x10/0x11 plus single 0x12. Stuck 0x12 fails only the last
        // octet, while stuck 0x11 fails the first pair.
        QTest::newRow("odd last octet, interactive") << "block3" << 0x12 << true;
        QTest::newRow("odd last octet, quiet") << "block3" << 0x12 << false;
        QTest::newRow("first pair, interactive") << "block3" << 0x11 << true;
        QTest::newRow("word, quiet") << "word" << 0x11 << false;
        QTest::newRow("word, interactive") << "word" << 0x10 << true;
    }
    void failedWriteBoxes()
    {
        QFETCH(QString, call);
        QFETCH(int, stuckRegister);
        QFETCH(bool, interactive);
        dongle->SetRegisterIgnoresWrites(Unit, quint8(stuckRegister));

        // Every row is expected to fail, whichever piece carries the stuck register.
        QVERIFY(!Call(call, Unit, 0x10, interactive));
        QCOMPARE(host.messages.size(), interactive ? 1 : 0);
        if (interactive) {
            const auto &box = host.messages.first();
            QCOMPARE(box.text, QStringLiteral("An error occurred while writing data to this device."));
            QCOMPARE(box.icon, int(QMessageBox::Critical));
            QCOMPARE(box.buttons, int(QMessageBox::Ok));
            QVERIFY(!box.waitCursorShown);
        }
    }

    // A failed piece does not stop the rest; reading back shows the mix the
    // device holds.
    void readBackBlock_data()
    {
        QTest::addColumn<int>("stuckRegister");
        QTest::addColumn<int>("badReads"); // -1: every read
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("first pair stuck") << 0x11 << 0 << 5 << true << QByteArray::fromHex("0199030405");
        QTest::newRow("unreadable") << 0x11 << -1 << 5 << false << QByteArray("untouched");
        QTest::newRow("nothing to read") << 0x11 << 0 << 0 << false << QByteArray("untouched");
    }
    void readBackBlock()
    {
        QFETCH(int, stuckRegister);
        QFETCH(int, badReads);
        QFETCH(int, size);
        QFETCH(bool, ok);
        QFETCH(QByteArray, bytes);
        // Register 0x11 is preset to 0x99 and then ignores writes. Writing 01..05 at 0x10 thus
        // leaves 01 99 03 04 05, and the call reports failure while the later pieces are still
        // written.
        dongle->SetRegister(Unit, quint8(stuckRegister), 0x99);
        dongle->SetRegisterIgnoresWrites(Unit, quint8(stuckRegister));
        QVERIFY(!writer->WriteParamBlock(Unit, Counting(5), 0x10, false));
        // With badReads of -1, every octet read from the unit comes back with a wrong checksum.
        if (badReads != 0)
            dongle->InjectFault(Request::OctetRead, Unit, Fault::WrongChecksum, 0, badReads);

        // The poll timer runs during the read-back so the test can check it is running again
        // afterwards.
        host.pollTimer = poll.get();
        poll->start(245);
        // The sentinel shows that a failed or empty read leaves the output buffer as it was.
        QByteArray read("untouched");
        QCOMPARE(writer->ReadBackBlock(Unit, 0x10, size, &read), ok);
        QCOMPARE(read, bytes);
        QVERIFY(poll->isActive());
    }

    // What `held` brings back: the new bytes once written, what the device
    // was read back to hold after a failure (nothing when that read failed
    // too; a word then stays as it came in), the shown bytes when refused.
    // The box says when the device holds a mix of shown and new bytes, or
    // that what it holds is not known.
    void heldAfterAWrite_data()
    {
        QTest::addColumn<QString>("call");         // "block": 01 02 03 04 at 0x10; "word": 0x0201 at 0x10
        QTest::addColumn<QByteArray>("shown");     // what the window shows; the device holds AA BB CC DD
        QTest::addColumn<QVector<int>>("stuck");   // registers that ignore writes
        QTest::addColumn<int>("lostAfter");        // replies that get through before the rest are lost; -1: none lost
        QTest::addColumn<int>("lost");             // how many are lost; -1: all
        QTest::addColumn<bool>("chosen");          // the unit written is still the selected one
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("box");          // "" none, "error", "mix", "unknown"

        const QByteArray shown = QByteArray::fromHex("AABBCCDD");
        const QByteArray written = QByteArray::fromHex("01020304");
        const QVector<int> none;
        QTest::newRow("written") << "block" << shown << none << -1 << 0 << true << true << written << "";
        // The first pair's read-backs are lost, but reading the block again
        // finds every byte written.
        QTest::newRow("read back as written") << "block" << shown << none << 0 << RepliesThatFailAPair << true
                                              << true << written << "";
        QTest::newRow("mix") << "block" << shown << QVector<int>{0x11} << -1 << 0 << true << false
                             << QByteArray::fromHex("01BB0304") << "mix";
        QTest::newRow("unchanged") << "block" << shown << QVector<int>{0x10, 0x11, 0x12, 0x13} << -1 << 0 << true
                                   << false << shown << "error";
        // With nothing shown to compare with, no mix is claimed.
        QTest::newRow("mix, nothing shown") << "block" << QByteArray() << QVector<int>{0x11} << -1 << 0 << true
                                            << false << QByteArray::fromHex("01BB0304") << "error";
        // The stuck pair is read twice, the other once; then every reply
        // is lost.
        QTest::newRow("read-back lost") << "block" << shown << QVector<int>{0x11} << 6 << -1 << true << false
                                        << QByteArray() << "unknown";
        QTest::newRow("refused") << "block" << shown << none << -1 << 0 << false << false << shown << "error";
        QTest::newRow("word written") << "word" << shown.left(2) << none << -1 << 0 << true << true
                                      << written.left(2) << "";
        QTest::newRow("word, low byte stuck") << "word" << shown.left(2) << QVector<int>{0x10} << -1 << 0 << true
                                              << false << QByteArray::fromHex("AA02") << "mix";
        QTest::newRow("word, read-back lost") << "word" << shown.left(2) << QVector<int>{0x10} << 4 << -1 << true
                                              << false << shown.left(2) << "unknown";
        QTest::newRow("word refused") << "word" << shown.left(2) << none << -1 << 0 << false << false
                                      << shown.left(2) << "error";
    }
    void heldAfterAWrite()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, shown);
        QFETCH(QVector<int>, stuck);
        QFETCH(int, lostAfter);
        QFETCH(int, lost);
        QFETCH(bool, chosen);
        QFETCH(bool, ok);
        QFETCH(QByteArray, held);
        QFETCH(QString, box);
        // The device starts with AA BB CC DD in 0x10..0x13, matching the row's shown bytes, so a
        // stuck register keeps the old byte. Example: stuck 0x11 gives 01 BB 03 04.
        dongle->SetRegisters(Unit, 0x10, QByteArray::fromHex("AABBCCDD"));
        for (const int address : stuck)
            dongle->SetRegisterIgnoresWrites(Unit, quint8(address));
        if (lostAfter >= 0)
            dongle->InjectFault(Request::OctetRead, Unit, Fault::WrongChecksum, 0, lost, lostAfter);
        if (!chosen) {
            dongle->AddDevice(9);
            // For a block, device 9 becomes the selected unit while Unit 5 is written. For a word,
            // the captured unit is 0 while the unit-0 entry is not marked selected here; both rows
            // expect a refusal with nothing sent to 5.
            host.selectedUnit = call == QLatin1String("word") ? 0 : 9;
        }

        QByteArray out = shown;
        if (call == QLatin1String("word")) {
            quint16 word = 0;
            // The held word starts from the shown bytes, low byte first: AA BB gives 0xBBAA.
            QVERIFY(ParameterWriter::GetWordFromReply(shown, 0, &word));
            QCOMPARE(writer->WriteParamWord(0x10, 0x0201, host.selectedUnit, true, &word), ok);
            // The returned word is turned back into two bytes, low then high, so it can be
            // compared byte for byte. Example: stuck 0x10 keeps AA while 0x11 takes 02, giving AA
            // 02.
            out = QByteArray(1, char(word & 0xFF)) + char(word >> 8);
        } else {
            QCOMPARE(writer->WriteParamBlock(Unit, QByteArray::fromHex("01020304"), 0x10, true, &out), ok);
        }
        // Faults are cleared so no injected read fault outlives the write under test.
        dongle->ClearFaults();

        // Both sides are compared as upper-case spaced hex, so a failure prints the bytes
        // readably.
        QCOMPARE(out.toHex(' ').toUpper(), held.toHex(' ').toUpper());
        const QString text = box == QLatin1String("error") ? ParameterWriter::WriteErrorText
                             : box == QLatin1String("mix") ? ParameterWriter::MixedWriteText
                             : box == QLatin1String("unknown") ? ParameterWriter::UnknownWriteText
                                                               : QString();
        QCOMPARE(host.messages.size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(host.messages.first().text, text);
        // What comes back as held is what the device holds.
        if (chosen && box != QLatin1String("unknown"))
            QCOMPARE(dongle->Registers(Unit).mid(0x10, out.size()).toHex(' '), out.toHex(' '));
        // A refused write must not send a single frame to the unit it would have written.
        if (!chosen)
            QCOMPARE(FramesTo(*dongle, Unit), 0);
    }

    void getWordFromReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("index");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("word");

        QTest::newRow("2 bytes, index 0") << QByteArray::fromHex("0102") << 0u << true << 0x0201;
        QTest::newRow("2 bytes, index 1") << QByteArray::fromHex("0102") << 1u << false << 0;
        QTest::newRow("3 bytes, index 1") << QByteArray::fromHex("010203") << 1u << true << 0x0302;
        QTest::newRow("3 bytes, index 2") << QByteArray::fromHex("010203") << 2u << false << 0;
        QTest::newRow("bytes are unsigned") << QByteArray::fromHex("ff80") << 0u << true << 0x80FF;
        QTest::newRow("1 byte") << QByteArray::fromHex("01") << 0u << false << 0;
        QTest::newRow("empty") << QByteArray() << 0u << false << 0;
        // The UINT_MAX rows need the reply too short to be accepted even where index plus one
        // would overflow an unsigned int.
        QTest::newRow("empty, index UINT_MAX") << QByteArray() << UINT_MAX << false << 0;
        QTest::newRow("2 bytes, index UINT_MAX") << QByteArray::fromHex("0102") << UINT_MAX << false << 0;
        QTest::newRow("2 bytes, index UINT_MAX - 1") << QByteArray::fromHex("0102") << UINT_MAX - 1 << false << 0;
    }
    void getWordFromReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(uint, index);
        QFETCH(bool, ok);
        QFETCH(int, word);
        // 0xBEEF marks an output that must stay untouched whenever the call returns false.
        quint16 out = 0xBEEF;
        QCOMPARE(ParameterWriter::GetWordFromReply(bytes, index, &out), ok);
        QCOMPARE(int(out), ok ? word : 0xBEEF);
    }

    // Writes asked for while a write waits are held back and sent after it,
    // one at a time, each register with the last value asked for.
    void nestedWritesAreQueued_data()
    {
        QTest::addColumn<QStringList>("requests"); // "b10=01": byte; "w54=0A01": word
        QTest::addColumn<int>("queued");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("slider dragged on one register")
            << QStringList{"b10=01", "b10=02", "b10=03"} << 1 << OctetExchange(Unit, 0x10, 3);
        QTest::newRow("two registers")
            << QStringList{"b12=05", "b10=01", "b12=06"} << 2
            << OctetExchange(Unit, 0x12, 6) + OctetExchange(Unit, 0x10, 1);
        // The second word wins: 0x0B02 goes out as pair 0x54 (02 0B).
        QTest::newRow("word") << QStringList{"w54=0A01", "w54=0B02"} << 1 << PairExchange(Unit, 0x54, 0x02, 0x0B);
    }
    void nestedWritesAreQueued()
    {
        QFETCH(QStringList, requests);
        QFETCH(int, queued);
        QFETCH(QStringList, after);
        // The read-back answered a little late (well inside the link's 50 ms
        // wait, with room for a busy machine); the requests are posted, so
        // they come while the link waits for it.
        TimingPremise::AnsweredInTime().Run(
            [&](TimingPremise::Try &attempt) {
                // Octet reads from the unit answer late by the given delay, so the posted step
                // runs while the outer write is still waiting.
                dongle->InjectFault(Request::OctetRead, Unit, Fault::Delay, 5);

                bool ran = false;
                QVector<bool> results;
                int queuedInside = 0;
                DuringWrite([&] {
                    for (const QString &request : requests) {
                        // "b10=01" gives register 0x10 and value 0x01; "w54=0A01" gives register
                        // 0x54 and the word 0x0A01. Both parts are read as hex.
                        const int address = request.mid(1, 2).toInt(nullptr, 16);
                        const int value = request.mid(4).toInt(nullptr, 16);
                        // Bytes go interactive and words quiet. Every queued request is expected
                        // to return true, although it is only held back at this point.
                        results.append(request.startsWith(QLatin1Char('b'))
                                           ? writer->WriteParamByte(Unit, Octet(address, value), Unit, true)
                                           : writer->WriteParamWord(quint8(address), quint16(value), Unit, false));
                    }
                    // Counted inside the write. Repeats on one register merge: three writes to
                    // 0x10 leave 1 queued, and "two registers" leaves 2.
                    queuedInside = writer->QueuedWrites();
                }, &ran);
                const bool written = writer->WriteParamByte(Unit, Octet(0x10, 0x11), Unit, false);
                // When attempt.Held reports false for this run, the body returns before any
                // assertion, so a timing miss is not judged as a result.
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(written);
                QVERIFY(ran);
                QCOMPARE(results, QVector<bool>(requests.size(), true));
                QCOMPARE(queuedInside, queued);
                // By the time the outer write returns, every queued write has been sent.
                QCOMPARE(writer->QueuedWrites(), 0);
                // The outer write is read back before anything else is written.
                QCOMPARE(Exchanges(*dongle), OctetExchange(Unit, 0x10, 0x11) + after);
                QVERIFY(host.messages.isEmpty());
            },
            [this] {
                // The second callback rebuilds the whole fixture through cleanup and init.
                cleanup();
                init();
            });
    }

    void queuedWriteFails_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::newRow("interactive") << true;
        QTest::newRow("quiet") << false;
    }
    void queuedWriteFails()
    {
        QFETCH(bool, interactive);
        // Register 0x12 ignores writes, so the queued write to it fails its read-back.
        dongle->SetRegisterIgnoresWrites(Unit, 0x12);
        QSignalSpy failed(writer.get(), &ParameterWriter::QueuedWriteFailed);

        bool ran = false;
        // Inside the write the request is only queued, so it is expected to report success there.
        DuringWrite([&] { QVERIFY(writer->WriteParamByte(Unit, Octet(0x12, 7), Unit, interactive)); }, &ran);
        QVERIFY(writer->WriteParamByte(Unit, Octet(0x10, 0x11), Unit, false));
        // A QVERIFY inside the lambda returns only from the lambda, not from this test function.
        RETURN_IF_FAILED();
        QVERIFY(ran);
        // The failure of the queued write is reported once, through the signal: unit, register
        // 0x12, and a third argument expected to be 1.
        QCOMPARE(failed.size(), 1);
        const QVariantList arguments = failed.first();
        QCOMPARE(arguments.at(0).toInt(), int(Unit));
        QCOMPARE(arguments.at(1).toInt(), 0x12);
        QCOMPARE(arguments.at(2).toInt(), 1);
        // An interactive queued write still gets its box when it fails later; a quiet one gets
        // none.
        QCOMPARE(host.messages.size(), interactive ? 1 : 0);
    }

    // Unit 0 is every device without a number: written only while that
    // entry is selected.
    void unitZeroGuard_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("unitZeroSelected");
        QTest::addColumn<bool>("ok");

        QTest::newRow("byte, quiet") << "byte" << false << false << false;
        QTest::newRow("byte, interactive") << "byte" << true << false << false;
        QTest::newRow("block, quiet") << "block4" << false << false << false;
        QTest::newRow("word with no device selected, interactive") << "word" << true << false << false;
        QTest::newRow("unit-0 entry selected") << "byte" << true << true << true;
        QTest::newRow("unit-0 entry selected, word") << "word" << false << true << true;
    }
    void unitZeroGuard()
    {
        QFETCH(QString, call);
        QFETCH(bool, interactive);
        QFETCH(bool, unitZeroSelected);
        QFETCH(bool, ok);
        // Device 0 exists, so a refusal cannot be put down to a missing device.
        dongle->AddDevice(0);
        host.selectedUnit = 0;
        host.unitZeroSelected = unitZeroSelected;
        host.pollTimer = poll.get();
        // The poll timer runs so the test can show it keeps running after a refused write.
        poll->start(245);

        QCOMPARE(Call(call, 0, 0x10, interactive), ok);
        QCOMPARE(FramesTo(*dongle, 0) > 0, ok);
        QCOMPARE(host.messages.size(), !ok && interactive ? 1 : 0);
        const QStringList refusals = LogFile::LinesAfterOpen().filter(QStringLiteral("refused"));
        // The log gives the register in decimal: 0x10 appears as address 16.
        QCOMPARE(refusals, ok ? QStringList() : QStringList{"[Wrn] Write to unit 0 at address 16 refused: the device "
                                                            "without a unit number is not the selected one"});
        QVERIFY(poll->isActive());
    }

    // A word goes to the selected unit, so it is refused when its caller
    // captured another one, the unit-0 entry included, before anything is
    // sent.
    void wordOnlyForTheUnitItsCallerCaptured_data()
    {
        QTest::addColumn<int>("captured");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("unitZeroSelected");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("refusal"); // empty: written

        const QString moved = QStringLiteral("[Wrn] Write to unit 5 at address 16 refused: the device is no longer "
                                             "the selected one");
        QTest::newRow("still selected") << 5 << 5 << false << true << "";
        QTest::newRow("unit-0 entry still selected") << 0 << 0 << true << false << "";
        QTest::newRow("another device selected since, interactive") << 5 << 9 << false << true << moved;
        QTest::newRow("another device selected since, quiet") << 5 << 9 << false << false << moved;
        QTest::newRow("unit-0 entry selected since") << 5 << 0 << true << true << moved;
        QTest::newRow("captured on the unit-0 entry, a device selected since")
            << 0 << 5 << false << true
            << "[Wrn] Write to unit 0 at address 16 refused: the device without a unit number is not the selected one";
    }
    void wordOnlyForTheUnitItsCallerCaptured()
    {
        QFETCH(int, captured);
        QFETCH(int, selected);
        QFETCH(bool, unitZeroSelected);
        QFETCH(bool, interactive);
        QFETCH(QString, refusal);
        // Devices 0 and 9 exist alongside 5, so the loop below can see which one, if any, received
        // the word.
        dongle->AddDevice(0);
        dongle->AddDevice(9);
        host.selectedUnit = selected;
        host.unitZeroSelected = unitZeroSelected;

        QCOMPARE(writer->WriteParamWord(0x10, 0x0201, captured, interactive), refusal.isEmpty());
        for (const int unit : {0, 5, 9}) {
            // Only the selected unit may be written, and only when no refusal is expected.
            const bool written = refusal.isEmpty() && unit == selected;
            QCOMPARE(FramesTo(*dongle, unit) > 0, written);
            // Registers 0x10/0x11 of that unit must hold 01 02, the word 0x0201 low byte first.
            QCOMPARE(dongle->Registers(quint8(unit)).mid(0x10, 2) == QByteArray::fromHex("0102"), written);
        }
        QCOMPARE(LogFile::LinesAfterOpen().filter(QStringLiteral("refused")),
                 refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(host.messages.size(), !refusal.isEmpty() && interactive ? 1 : 0);
    }

    // Provisioning numbers the device found at unit 0.
    void unitZeroRenumbered()
    {
        dongle->AddDevice(0);
        host.selectedUnit = 0;
        host.unitZeroSelected = true;
        // The third argument, 7, differs from the unit written, 0. Afterwards the device answers
        // at 7 and no longer at 0.
        QVERIFY(writer->WriteParamByte(0, Octet(0x27, 7), 7, true));
        QVERIFY(dongle->HasDevice(7));
        QVERIFY(!dongle->HasDevice(0));
    }

    void readParamIntoSpinBox_data()
    {
        QTest::addColumn<int>("registerValue");
        QTest::addColumn<int>("spinMaximum");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("stored");

        QTest::newRow("inside the range") << 42 << 255 << true << 42 << 42;
        QTest::newRow("clamped by the spin box") << 200 << 100 << true << 100 << 200;
        QTest::newRow("no valid answer") << 42 << 255 << false << 7 << 9;
    }
    void readParamIntoSpinBox()
    {
        QFETCH(int, registerValue);
        QFETCH(int, spinMaximum);
        QFETCH(bool, readable);
        QFETCH(int, shown);
        QFETCH(int, stored);
        // Register 0x30 is preset, so a good read shows exactly this value.
        dongle->SetRegister(Unit, 0x30, quint8(registerValue));
        // Every answer garbled: one alone would be asked for again.
        if (!readable)
            dongle->InjectFault(Request::OctetRead, Unit, Fault::WrongChecksum, 0, -1);
        QSpinBox spinBox;
        spinBox.setRange(0, spinMaximum);
        spinBox.setValue(7);
        QSlider slider;
        slider.setRange(0, 255);
        slider.setValue(7);
        // 9 is the stored value before the read; the unreadable row expects it kept along with the
        // widgets' 7.
        SpinBoxParam param{&spinBox, &slider, 0x30, 9};

        QCOMPARE(writer->ReadParamIntoSpinBox(&param), readable);
        // When the spin box clamps 200 to 100, the slider follows the spin box and shows 100 too,
        // though its own range would take 200. The stored value keeps the raw 200.
        QCOMPARE(spinBox.value(), shown);
        QCOMPARE(slider.value(), shown);
        QCOMPARE(int(param.value), stored);
    }

    void swapSliderAndSpinBox_data()
    {
        QTest::addColumn<bool>("toSpinBox");
        QTest::addColumn<int>("sliderValue");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("spinAfter");
        QTest::addColumn<int>("sliderAfter");

        QTest::newRow("to the spin box") << true << 80 << 10 << 80 << 80;
        QTest::newRow("to the spin box, clamped") << true << 200 << 10 << 100 << 200;
        QTest::newRow("to the slider") << false << 80 << 80 << 10 << 10;
    }
    void swapSliderAndSpinBox()
    {
        QFETCH(bool, toSpinBox);
        QFETCH(int, sliderValue);
        QFETCH(int, returned);
        QFETCH(int, spinAfter);
        QFETCH(int, sliderAfter);
        QSpinBox spinBox;
        spinBox.setRange(0, 100);
        spinBox.setValue(10);
        QSlider slider;
        slider.setRange(0, 255);
        slider.setValue(sliderValue);
        // Returns the destination widget's value from before the copy: 10 when copying to the spin
        // box, 80 when copying to the slider. A clamped spin box leaves the slider unchanged.
        QCOMPARE(ParameterWriter::SwapSliderAndSpinBox(toSpinBox, &slider, &spinBox), returned);
        QCOMPARE(spinBox.value(), spinAfter);
        QCOMPARE(slider.value(), sliderAfter);
    }

    void readDeviceRegisterBlock_data()
    {
        QTest::addColumn<int>("badReads"); // -1: every read
        QTest::addColumn<bool>("ok");
        QTest::newRow("clean") << 0 << true;
        QTest::newRow("name unreadable: no type read") << -1 << false;
    }
    void readDeviceRegisterBlock()
    {
        QFETCH(int, badReads);
        QFETCH(bool, ok);
        // The name is padded with NUL bytes to 20 bytes and placed at 0x40, so the whole block is
        // compared, padding included.
        const QByteArray name = QByteArray("Stage Left").leftJustified(20, '\0');
        dongle->SetRegisters(Unit, 0x40, name);
        dongle->SetRegister(Unit, 0x2B, 7);
        if (badReads != 0)
            dongle->InjectFault(Request::OctetRead, Unit, Fault::WrongChecksum, 0, badReads);

        DataBlock block;
        // The type starts as address 0 and value 0x55. The call is expected to set the address to
        // 0x2B in both rows but the value only after a good read.
        OctetValue type = Octet(0, 0x55);
        QCOMPARE(writer->ReadDeviceRegisterBlock(Unit, &block, &type), ok);
        // The block's base address is 0x40 even when the read fails.
        QCOMPARE(int(block.baseAddress), 0x40);
        QCOMPARE(int(type.address), 0x2B);
        QCOMPARE(int(type.value), ok ? 7 : 0x55);
        if (ok)
            QCOMPARE(block.data, name);
        // The type register is read only after the name was read; when every read fails, no read
        // of 0x2B is sent.
        QCOMPARE(Exchanges(*dongle).contains(QStringLiteral("R5 2B")), ok);
    }

    void formatHex_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("hex below 16") << true << 0x0A << "0A";
        QTest::newRow("hex zero") << true << 0 << "00";
        QTest::newRow("hex 255") << true << 0xFF << "FF";
        QTest::newRow("decimal") << false << 10 << "10";
        QTest::newRow("decimal 255") << false << 255 << "255";
    }
    void formatHex()
    {
        QFETCH(bool, hex);
        QFETCH(int, value);
        QFETCH(QString, text);
        // Hex is two upper-case digits with a leading zero below 16; decimal has no padding.
        QCOMPARE(ParameterWriter::FormatHex(hex, quint8(value)), text);
    }
};

BRENNICK_GUI_TEST_MAIN(TestParameterWriter)
#include "tst_parameterwriter.moc"
