/*
 * Checks raw reply bytes against the expected kind's length, packet type, checksum and unit, and
 * decodes an accepted frame into the matching slot of ReplyFields. VerifyReply first trims a
 * longer buffer down to its newest complete frame, then checks size, checksum, command code,
 * packet type and unit in that order, and only after all of them pass calls Decode. Answers and
 * CountAnswers scan a whole received buffer for every frame that shares an accepted answer's
 * leading bytes and passes its checksum, which lets a caller tell how many devices replied.
 * Failures are logged through the optional logger.
 */
#include "replyverifier.h"

#include <QDate>
#include <QLocale>

#include "logger.h"
#include "radioframe.h"

ReplyVerifier::ReplyVerifier(Logger *logger, const ReplyTypeTable &table)
    : logger(logger)
    , table(table)
{
}

void ReplyVerifier::Log(const char *tag, const QString &text) const
{
    // A null logger silences the messages; verification itself is unaffected.
    if (logger)
        logger->Log(QLatin1String(tag), text);
}

bool ReplyVerifier::VerifyReply(QByteArray &reply, ReplyType replyType, ReplyFields &fields) const
{
    // The length comes from the table, so a kind outside it, or one with an empty entry, yields 0.
    const int length = table.LengthOf(replyType);
    // An empty table entry (kinds 1 and 5) expects nothing: treat it like an
    // unknown kind rather than verify a zero-length frame.
    if (int(replyType) >= ReplyTypeTable::Size || length == 0) {
        Log("Err", QStringLiteral("VerifyReply unknown reply type expected %1").arg(int(replyType)));
        return false;
    }
    const quint8 packetType = table.PacketTypeOf(replyType);

    // Keep the newest complete frame: stale bytes of an earlier answer may
    // precede it.
    if (reply.size() > length) {
        // Searches backward for the last 0xAA with room for a whole frame after it: with a 10-byte
        // reply and length 6 only starts 0-4 fit, so a frame cut short at the end is passed over.
        // If no start fits, the size check below fails.
        for (int p = reply.size() - 1; p >= 0; --p) {
            if (quint8(reply[p]) == RadioFrame::CommandCode && p + length <= reply.size()) {
                Log("Inf", QStringLiteral("VerifyReply trimmed %1 byte reply down to %2 bytes")
                               .arg(reply.size())
                               .arg(length));
                reply = reply.mid(p, length);
                break;
            }
        }
    }

    if (reply.size() != length) {
        Log("Err", QStringLiteral("VerifyReply incorrect size of reply - received %1 octets").arg(reply.size()));
        return false;
    }
    // The last byte must equal the checksum of all the bytes before it.
    if (quint8(reply[length - 1]) != RadioFrame::ComputeChecksum(reply)) {
        Log("Err", QStringLiteral("VerifyReply reply checksum failed"));
        return false;
    }
    if (quint8(reply[0]) != RadioFrame::CommandCode) {
        Log("Err", QStringLiteral("VerifyReply reply header has incorrect Command Code"));
        return false;
    }
    if (quint8(reply[1]) != packetType) {
        Log("Err", QStringLiteral("VerifyReply reply header has incorrect Packet Type"));
        return false;
    }
    const quint8 unit = quint8(reply[2]);
    // An expectedUnit of 0 accepts a reply from any unit.
    if (fields.expectedUnit != 0 && unit != fields.expectedUnit) {
        Log("Err", QStringLiteral("VerifyReply reply header has incorrect Unit Number - recvd %1; expected %2")
                       .arg(unit)
                       .arg(fields.expectedUnit));
        return false;
    }
    Decode(reply, replyType, fields);
    return true;
}

QVector<QByteArray> ReplyVerifier::Answers(const QByteArray &received, ReplyType replyType,
                                           const QByteArray &answer) const
{
    QVector<QByteArray> answers;
    const int length = table.LengthOf(replyType);
    // Nothing is counted unless the kept answer is itself a whole frame of the kind.
    if (length == 0 || answer.size() != length)
        return answers;
    // Bytes that tell one request of a kind from another: the register of an
    // octet reply, the sensor of a sensor reply.
    const int keyLength = replyType == ReplyType::Octet || replyType == ReplyType::Sensor ? 4 : 3;
    const QByteArray key = answer.left(keyLength);
    for (int p = 0; p + length <= received.size();) {
        const QByteArray frame = received.mid(p, length);
        // A match skips the whole frame and anything else moves on one byte, so frames that follow
        // stray bytes are still found: two back-to-back 6-byte octet frames in 12 bytes count 2.
        if (frame.startsWith(key) && quint8(frame[length - 1]) == RadioFrame::ComputeChecksum(frame)) {
            answers.append(frame);
            p += length;
        } else {
            ++p;
        }
    }
    return answers;
}

int ReplyVerifier::CountAnswers(const QByteArray &received, ReplyType replyType, const QByteArray &answer) const
{
    return Answers(received, replyType, answer).size();
}

void ReplyVerifier::Decode(const QByteArray &reply, ReplyType replyType, ReplyFields &fields)
{
    // Indexes without bounds checks, so it relies on a frame already sized by VerifyReply; the
    // enhanced reply reads up to byte 17.
    const auto byte = [&reply](int i) { return quint8(reply[i]); };
    switch (replyType) {
    case ReplyType::LegacyVersion:
        fields.legacyVersion.major = byte(3);
        fields.legacyVersion.minor = byte(4);
        fields.legacyVersion.ComputeLevel();
        break;
    case ReplyType::Octet:
        fields.octet.address = byte(3);
        fields.octet.value = byte(4);
        break;
    case ReplyType::Sensor:
        fields.sensor.sensor = byte(3);
        // Only the low four bits of byte 4 are kept as flags.
        fields.sensor.flags = byte(4) & 0x0F;
        // Big-endian: bytes 0x01 0x2C give 300.
        fields.sensor.value = quint16(byte(5) * 256 + byte(6));
        break;
    case ReplyType::EnhancedInfo: {
        DeviceInfoReply &info = fields.deviceInfo;
        info.firmwareVersion = QStringLiteral("%1.%2.%3.%4").arg(byte(3)).arg(byte(4)).arg(byte(5)).arg(byte(6));
        // Bytes 7-9 are day, month and years since 2000; an impossible date, such as month 13,
        // leaves buildDate empty.
        const QDate date(2000 + byte(9), byte(8), byte(7));
        info.buildDate = date.isValid() ? QLocale::system().toString(date, QStringLiteral("yyyy-MMM-dd"))
                                        : QString();
        info.modelCode = byte(10);
        info.serialBytes = reply.mid(11, 6);
        info.auxByte = byte(17);
        break;
    }
    default: // B3 carries nothing the program reads
        break;
    }
}
