/*
 * Builds request frames with RadioFrame, DmxStreamControlFrame and DmxBlockFrame and checks their
 * exact bytes and checksums. It then feeds byte strings to ReplyVerifier::VerifyReply and checks
 * four things: the result, how the reply buffer is trimmed, the log lines, and which ReplyFields
 * get filled. Most slots are data-driven, pairing each *_data table with a body that reads its
 * columns through QFETCH. Describe turns decoded fields into one string, so decode rows can state
 * every expected value as plain text.
 */
#include <QtTest>

#include "dmxblockframe.h"
#include "dmxstreamcontrolframe.h"
#include "logfile.h"
#include "logger.h"
#include "radioframe.h"
#include "replyverifier.h"
#include "serialrig.h"
#include "testenvironment.h"

namespace {

// Picks the ReplyFields member that VerifyReply fills for the given type and formats it. Types
// with nothing to decode, such as 3 in decode_data, fall to the default text.
QString Describe(ReplyType type, const ReplyFields &fields)
{
    switch (type) {
    case ReplyType::LegacyVersion:
        return QStringLiteral("version %1.%2 level %3")
            .arg(fields.legacyVersion.major)
            .arg(fields.legacyVersion.minor)
            .arg(fields.legacyVersion.level);
    case ReplyType::Octet:
        return QStringLiteral("octet %1=%2").arg(fields.octet.address).arg(fields.octet.value);
    case ReplyType::Sensor:
        return QStringLiteral("sensor %1 flags %2 value %3")
            .arg(fields.sensor.sensor)
            .arg(fields.sensor.flags)
            .arg(fields.sensor.value);
    case ReplyType::EnhancedInfo:
        // The two-argument arg fills %1 and %2 in one pass, so a '%' inside a build date is never
        // substituted again by the later arg calls.
        return QStringLiteral("fw %1 built '%2' model %3 serial %4 aux %5")
            .arg(fields.deviceInfo.firmwareVersion, fields.deviceInfo.buildDate)
            .arg(fields.deviceInfo.modelCode)
            .arg(QString::fromLatin1(fields.deviceInfo.serialBytes.toHex()))
            .arg(fields.deviceInfo.auxByte);
    default:
        return QStringLiteral("nothing decoded");
    }
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    // Each expected checksum is the complement of the 8-bit byte sum. For unit 7:
    // 0xAA+0x5C+0x07+0x00+0x04 = 0x111, which keeps 0x11, and ~0x11 = 0xEE.
    void requestFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("enhanced info, unit 7")
            << RadioFrame::DeviceRequest(7, RequestCommand::EnhancedInfo) << HexBytes("AA 5C 07 00 04 EE");
        QTest::newRow("sensor selector") << RadioFrame::DeviceRequest(12, RequestCommand::ReadSensor, 0x21)
                                         << HexBytes("AA 5C 0C 21 10 BC");
        QTest::newRow("legacy version") << RadioFrame::DeviceRequest(255, RequestCommand::LegacyFirmwareVersion)
                                        << HexBytes("AA 5C FF 00 40 BA");
        QTest::newRow("restart") << RadioFrame::DeviceRequest(1, RequestCommand::Restart) << HexBytes("AA 5C 01 00 80 78");
        QTest::newRow("octet read 0x27 of unit 3") << RadioFrame::OctetRead(3, 0x27) << HexBytes("AA 5D 03 27 00 00 CE");
        QTest::newRow("octet write") << RadioFrame::OctetWrite(200, 0x62, 0x9C) << HexBytes("AA 5D C8 62 9C 01 31");
        QTest::newRow("idle") << RadioFrame::Idle() << HexBytes("AA 5E 00 00 F7");
        // The stream control values go out high byte first: 25 is 00 19 and 513 is 02 01. The
        // checksum is ~(0xAA+0x59+0x19+0x02+0x01 = 0x11F, kept 0x1F) = 0xE0.
        QTest::newRow("stream control, big-endian values") << DmxStreamControlFrame{25, 513}.Bytes()
                                                           << HexBytes("AA 59 00 00 00 19 02 01 E0");
        QTest::newRow("stream control off") << DmxStreamControlFrame{}.Bytes() << HexBytes("AA 59 00 00 00 00 00 00 FC");
    }

    void requestFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Comparing hex strings instead of raw arrays makes a failure print readable bytes.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    }

    // Checksum8 sums a given count of leading bytes, while ComputeChecksum skips the last byte,
    // which is the checksum slot. For example, 0xAA+0x5E = 0x108 keeps 0x08 and gives ~0x08 =
    // 0xF7.
    void checksums()
    {
        // The 8-bit checksum covers every byte before it, 0xAA included.
        QCOMPARE(RadioFrame::Checksum8(HexBytes("AA 5E 00 00"), 4), quint8(0xF7));
        QCOMPARE(RadioFrame::ComputeChecksum(HexBytes("AA 5E 00 00 55")), quint8(0xF7));
        // The sum wraps at 8 bits.
        QCOMPARE(RadioFrame::Checksum8(HexBytes("FF FF 03"), 3), quint8(~quint8(0x01)));
        // An empty array sums to 0, so ComputeChecksum returns its complement, 0xFF.
        QCOMPARE(RadioFrame::ComputeChecksum(QByteArray()), quint8(0xFF));
    }

    // The 30-byte buffer comes back holding only the 6 frame bytes, so BuildRequest sets the size
    // itself rather than writing into a prefix.
    void buildRequestResizesTheFrame()
    {
        QByteArray frame(30, 'x');
        RadioFrame::BuildRequest(frame, 7, RequestCommand::EnhancedInfo, 0);
        QCOMPARE(frame, HexBytes("AA 5C 07 00 04 EE"));
    }

    void dmxBlock_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QByteArray>("levels");
        QTest::addColumn<QByteArray>("tail");
        // 0xAA + 0x53 + 64 * 0xFF = 0x40BD; complement 0xBF42, high byte first.
        QTest::newRow("block 3 full") << 3 << QByteArray(64, char(0xFF)) << HexBytes("FF FF BF 42");
        // 0xAA + 0x50 = 0xFA; complement 0xFF05.
        QTest::newRow("block 0 dark") << 0 << QByteArray(64, '\0') << HexBytes("00 00 FF 05");
    }

    void dmxBlock()
    {
        QFETCH(int, block);
        QFETCH(QByteArray, levels);
        QFETCH(QByteArray, tail);
        // A valid block frame is 68 bytes: start byte, 0x50 plus the block number, the 64 levels,
        // then 4 tail bytes whose last two are the 16-bit checksum.
        const QByteArray frame = DmxBlockFrame{quint8(block), levels}.Bytes();
        QCOMPARE(frame.size(), 68);
        QCOMPARE(quint8(frame[0]), quint8(0xAA));
        QCOMPARE(quint8(frame[1]), quint8(0x50 + block));
        QCOMPARE(frame.mid(2, 64), levels);
        QCOMPARE(frame.right(4).toHex(' '), tail.toHex(' '));
    }

    // Block 8, and level counts other than 64, all make an invalid frame.
    void dmxBlockRejectsWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("count");
        QTest::newRow("block 8") << 8 << 64;
        QTest::newRow("63 levels") << 0 << 63;
        QTest::newRow("65 levels") << 7 << 65;
    }

    void dmxBlockRejectsWhatDoesNotFit()
    {
        QFETCH(int, block);
        QFETCH(int, count);
        const DmxBlockFrame frame{quint8(block), QByteArray(count, '\1')};
        QVERIFY(!frame.IsValid());
        // An invalid frame yields no bytes at all instead of a partial frame.
        QVERIFY(frame.Bytes().isEmpty());
    }

    // The assertions show each entry packing the reply length in its high byte and the packet type
    // in its low byte. Entry 6, 0x13B6, gives length 19, and entry 4, 0x08B4, gives type 0xB4.
    // Zero entries mark types with no known reply, and index 7 past the end also reads as 0.
    void replyTypeTable()
    {
        const ReplyTypeTable table;
        const quint16 expected[] = {0x0CB0, 0x0000, 0x06B2, 0x0AB3, 0x08B4, 0x0000, 0x13B6};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(table.Entry(i), expected[i]);
        QCOMPARE(table.LengthOf(ReplyType::EnhancedInfo), 19);
        QCOMPARE(table.PacketTypeOf(ReplyType::Sensor), quint8(0xB4));
        QCOMPARE(table.Entry(7), quint16(0));
    }

    void verifyReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("replyType");
        QTest::addColumn<int>("expectedUnit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("replyAfter");
        QTest::addColumn<QStringList>("log");

        // good is one complete 6-byte octet reply for unit 3, which is why each trim log line ends
        // at 6 bytes.
        const QByteArray good = Framed("AA B2 03 27 05");
        QTest::newRow("exact reply") << good << 2 << 3 << true << good << QStringList();
        // 8 stale bytes plus the 6-byte frame make 14. The verifier keeps the last complete frame
        // that starts with 0xAA.
        QTest::newRow("stale bytes ahead are trimmed")
            << HexBytes("AA B2 03 10 05 00 11 22") + good << 2 << 3 << true << good
            << QStringList{"[Inf] VerifyReply trimmed 14 byte reply down to 6 bytes"};
        const QByteArray older = Framed("AA B2 03 27 04");
        QTest::newRow("two replies keep the second")
            << older + good << 2 << 3 << true << good
            << QStringList{"[Inf] VerifyReply trimmed 12 byte reply down to 6 bytes"};
        // 1+6+2 = 9 bytes: the trailing "AA B2" is too short to be a frame, so the complete one
        // before it is kept.
        QTest::newRow("partial newest frame keeps the complete one before it")
            << HexBytes("00") + good + HexBytes("AA B2") << 2 << 3 << true << good
            << QStringList{"[Inf] VerifyReply trimmed 9 byte reply down to 6 bytes"};
        // Without any 0xAA there is nothing to trim to, so the wrong size is reported and the
        // buffer is left as it came.
        QTest::newRow("longer without a start byte is not trimmed")
            << HexBytes("00 B2 03 27 05 00 11 22") << 2 << 3 << false << HexBytes("00 B2 03 27 05 00 11 22")
            << QStringList{"[Err] VerifyReply incorrect size of reply - received 8 octets"};
        QTest::newRow("short reply") << HexBytes("AA B2 03 27") << 2 << 3 << false << HexBytes("AA B2 03 27")
                                     << QStringList{"[Err] VerifyReply incorrect size of reply - received 4 octets"};
        QTest::newRow("nothing received") << QByteArray() << 2 << 3 << false << QByteArray()
                                          << QStringList{"[Err] VerifyReply incorrect size of reply - received 0 octets"};
        QTest::newRow("bad checksum") << HexBytes("AA B2 03 27 05 00") << 2 << 3 << false << HexBytes("AA B2 03 27 05 00")
                                      << QStringList{"[Err] VerifyReply reply checksum failed"};
        QTest::newRow("trimmed, then bad checksum")
            << HexBytes("11 22 AA B2 03 27 05 00") << 2 << 3 << false << HexBytes("AA B2 03 27 05 00")
            << QStringList{"[Inf] VerifyReply trimmed 8 byte reply down to 6 bytes",
                           "[Err] VerifyReply reply checksum failed"};
        const QByteArray shifted = Framed("00 AA B2 03 27");
        // The size and checksum are right, so nothing is trimmed. Byte 0, which the verifier calls
        // the Command Code, is not 0xAA, and that fails.
        QTest::newRow("start byte only at position 1") << shifted << 2 << 3 << false << shifted
                                                       << QStringList{"[Err] VerifyReply reply header has incorrect Command Code"};
        QTest::newRow("wrong packet type") << Framed("AA B4 03 27 05") << 2 << 3 << false << Framed("AA B4 03 27 05")
                                           << QStringList{"[Err] VerifyReply reply header has incorrect Packet Type"};
        // 0xC9 is 201, against an expected unit of 200.
        QTest::newRow("wrong unit") << Framed("AA B2 C9 27 05") << 2 << 200 << false << Framed("AA B2 C9 27 05")
                                    << QStringList{"[Err] VerifyReply reply header has incorrect Unit Number - recvd 201; expected 200"};
        // A reply with several faults reports the first test that fails, in
        // the order size, checksum, Command Code, Packet Type, unit.
        QTest::newRow("checksum is tested before the header")
            << HexBytes("00 B4 C9 27 05 00") << 2 << 3 << false << HexBytes("00 B4 C9 27 05 00")
            << QStringList{"[Err] VerifyReply reply checksum failed"};
        QTest::newRow("Command Code is tested before Packet Type and unit")
            << Framed("00 B4 C9 27 05") << 2 << 3 << false << Framed("00 B4 C9 27 05")
            << QStringList{"[Err] VerifyReply reply header has incorrect Command Code"};
        QTest::newRow("Packet Type is tested before the unit")
            << Framed("AA B4 C9 27 05") << 2 << 3 << false << Framed("AA B4 C9 27 05")
            << QStringList{"[Err] VerifyReply reply header has incorrect Packet Type"};
        QTest::newRow("unit 0 accepts any unit") << Framed("AA B2 C9 27 05") << 2 << 0 << true << Framed("AA B2 C9 27 05")
                                                 << QStringList();
        // Types whose table entry is 0, here 1, 5 and 7, are rejected before any size test, even
        // on an empty reply. The buffer is never touched.
        QTest::newRow("unknown reply type") << good << 7 << 3 << false << good
                                            << QStringList{"[Err] VerifyReply unknown reply type expected 7"};
        QTest::newRow("empty entry 1, nothing received") << QByteArray() << 1 << 3 << false << QByteArray()
                                                         << QStringList{"[Err] VerifyReply unknown reply type expected 1"};
        QTest::newRow("empty entry 5 leaves the reply alone") << good << 5 << 3 << false << good
                                                              << QStringList{"[Err] VerifyReply unknown reply type expected 5"};
    }

    void verifyReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, replyType);
        QFETCH(int, expectedUnit);
        QFETCH(bool, ok);
        QFETCH(QByteArray, replyAfter);
        QFETCH(QStringList, log);

        // A fresh Logger per row; the row's expected lines are compared against LogFile::Lines.
        Logger logger;
        const ReplyVerifier verifier(&logger);
        ReplyFields fields;
        fields.expectedUnit = quint8(expectedUnit);
        // The octet fields start at 9,9 so the test can tell whether VerifyReply wrote them. On
        // success they come from bytes 3 and 4 of the kept reply, and on failure they stay as set.
        fields.octet = {9, 9};
        QCOMPARE(verifier.VerifyReply(reply, ReplyType(replyType), fields), ok);
        QCOMPARE(reply.toHex(' '), replyAfter.toHex(' '));
        QCOMPARE(LogFile::Lines(), log);
        if (ok) {
            QCOMPARE(fields.octet.address, quint8(replyAfter[3]));
            QCOMPARE(fields.octet.value, quint8(replyAfter[4]));
        } else {
            QCOMPARE(fields.octet.address, quint8(9)); // untouched on failure
            QCOMPARE(fields.octet.value, quint8(9));
        }
    }

    void decode_data()
    {
        QTest::addColumn<int>("replyType");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("decoded");
        // 0x46 is minor 70, which is the first minor of level 9 in the computeLevel table. Under
        // major 3, minor 200 gives level 0.
        QTest::newRow("legacy version") << 0 << Framed("AA B0 05 04 46 01 02 03 04 05 06") << "version 4.70 level 9";
        QTest::newRow("old legacy version") << 0 << Framed("AA B0 05 03 C8 00 00 00 00 00 00") << "version 3.200 level 0";
        QTest::newRow("octet") << 2 << Framed("AA B2 05 62 FE") << "octet 98=254";
        // 0x21 is sensor 33, the low nibble of 0xA5 is flag 5, and 12 34 is read high byte first
        // as 4660.
        QTest::newRow("sensor flags take the low nibble") << 4 << Framed("AA B4 05 21 A5 12 34")
                                                          << "sensor 33 flags 5 value 4660";
        QTest::newRow("enhanced info") << 6 << Framed("AA B6 05 01 02 00 0E 05 03 15 2A 10 20 30 40 50 60 77")
                                       << "fw 1.2.0.14 built '2021-Mar-05' model 42 serial 102030405060 aux 119";
        // The date bytes name day 31 of February, which yields an empty date string rather than a
        // rolled-over date.
        QTest::newRow("enhanced info, impossible date") << 6 << Framed("AA B6 05 FF 00 00 00 1F 02 15 01 00 00 00 00 00 00 00")
                                                        << "fw 255.0.0.0 built '' model 1 serial 000000000000 aux 0";
        QTest::newRow("B3 decodes nothing") << 3 << Framed("AA B3 05 01 02 03 04 05 06") << "nothing decoded";
    }

    void decode()
    {
        QFETCH(int, replyType);
        QFETCH(QByteArray, reply);
        QFETCH(QString, decoded);
        // A null logger is passed, so these rows test decoding alone with nothing logged.
        const ReplyVerifier verifier(nullptr);
        ReplyFields fields;
        // serialBytes is preset so the rows show it being replaced, as the all-zero serial in the
        // impossible-date row does.
        fields.deviceInfo.serialBytes = "old";
        QVERIFY(verifier.VerifyReply(reply, ReplyType(replyType), fields));
        QCOMPARE(Describe(ReplyType(replyType), fields), decoded);
    }

    void buildDateFollowsTheSystemLocale()
    {
        // The tests run under the C locale, where the month reads as in
        // English; check the month name in a German run of this test alone.
        const QString german = QStringLiteral("de_DE.UTF-8");
        // The slot reruns this test binary as a child process, with only this test function named
        // and LC_ALL and LANG set to German. Inside the child the variable already matches, so it
        // skips this branch and checks the date.
        if (qEnvironmentVariable("LC_ALL") != german) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LC_ALL"), german);
            environment.insert(QStringLiteral("LANG"), german);
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
            // waitForFinished(-1) waits without a timeout. The merged output goes into the failure
            // message if the child exits abnormally or with a nonzero code.
            QVERIFY(child.waitForFinished(-1));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAll().constData());
            return;
        }
        QByteArray reply = Framed("AA B6 05 01 02 00 0E 05 03 15 2A 10 20 30 40 50 60 77");
        ReplyFields fields;
        QVERIFY(ReplyVerifier(nullptr).VerifyReply(reply, ReplyType::EnhancedInfo, fields));
        // The month name follows the locale, so the same bytes that read "Mar" under the C locale
        // read "März" here.
        QCOMPARE(fields.deviceInfo.buildDate, QStringLiteral("2021-M\u00e4rz-05"));
    }

    void computeLevel_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("level");
        // Majors below 4 give level 0 whatever the minor, and 9.255 gives the top level, 20.
        QTest::newRow("3.200") << 3 << 200 << 0;
        QTest::newRow("0.0") << 0 << 0 << 0;
        QTest::newRow("9.255") << 9 << 255 << 20;
        // First minor of each level 1-20; the minor below it belongs to the level before.
        const int firstMinor[] = {0, 15, 20, 29, 31, 50, 60, 67, 70, 71, 73, 84, 100, 116, 118, 119, 120, 124, 126, 130};
        // For each level, one row tests its first minor and one tests the minor just below it. For
        // level 2, 4.15 gives 2 and 4.14 gives 1. Level 1 starts at minor 0 and so has no row
        // below.
        for (int level = 1; level <= 20; ++level) {
            const int minor = firstMinor[level - 1];
            QTest::addRow("4.%d", minor) << 4 << minor << level;
            if (minor > 0)
                QTest::addRow("4.%d", minor - 1) << 4 << minor - 1 << level - 1;
        }
    }

    void computeLevel()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, level);
        // The level field starts at 99, so the second comparison shows ComputeLevel stores its
        // result in the field as well as returning it.
        LegacyVersion version{quint8(major), quint8(minor), 99};
        QCOMPARE(int(version.ComputeLevel()), level);
        QCOMPARE(int(version.level), level);
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
BRENNICK_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
