// Any bytes as a received reply: the first byte picks the reply kind, the
// second the unit the caller expects, the rest is what came over the link.
// Verification must return; a reply it accepts is one complete frame of that
// kind (header, unit, checksum) cut from the received bytes; a rejected reply
// leaves the fields as they were; and a good frame at the end of the bytes
// is always found, whatever stale bytes precede it.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "radioframe.h"
#include "replytypetable.h"
#include "replyverifier.h"

namespace {

bool SameFields(const ReplyFields &a, const ReplyFields &b)
{
    return a.legacyVersion.major == b.legacyVersion.major && a.legacyVersion.minor == b.legacyVersion.minor
           && a.legacyVersion.level == b.legacyVersion.level && a.octet.address == b.octet.address
           && a.octet.value == b.octet.value && a.sensor.sensor == b.sensor.sensor
           && a.sensor.flags == b.sensor.flags && a.sensor.value == b.sensor.value
           && a.deviceInfo.firmwareVersion == b.deviceInfo.firmwareVersion
           && a.deviceInfo.buildDate == b.deviceInfo.buildDate && a.deviceInfo.modelCode == b.deviceInfo.modelCode
           && a.deviceInfo.serialBytes == b.deviceInfo.serialBytes && a.deviceInfo.auxByte == b.deviceInfo.auxByte;
}

// Whether `frame` is a whole reply of this kind for the expected unit.
bool IsGoodFrame(const QByteArray &frame, int length, quint8 packetType, quint8 expectedUnit)
{
    return length > 0 && frame.size() == length && quint8(frame[0]) == RadioFrame::CommandCode
           && quint8(frame[1]) == packetType && (expectedUnit == 0 || quint8(frame[2]) == expectedUnit)
           && quint8(frame[length - 1]) == RadioFrame::ComputeChecksum(frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static const ReplyTypeTable table;
    static const ReplyVerifier verifier(nullptr, table);

    const auto replyType = ReplyType(data[0] % (ReplyTypeTable::Size + 1));
    const quint8 expectedUnit = data[1];
    const QByteArray received(reinterpret_cast<const char *>(data + 2), int(size - 2));
    const int length = table.LengthOf(replyType);
    const quint8 packetType = table.PacketTypeOf(replyType);

    ReplyFields fields;
    fields.expectedUnit = expectedUnit;
    const ReplyFields before = fields;
    QByteArray reply = received;
    const bool accepted = verifier.VerifyReply(reply, replyType, fields);

    if (accepted) {
        if (!IsGoodFrame(reply, length, packetType, expectedUnit) || !received.contains(reply))
            std::abort();
    } else if (!SameFields(fields, before)) {
        std::abort();
    }
    if (length > 0 && received.size() >= length
        && IsGoodFrame(received.right(length), length, packetType, expectedUnit)
        && (!accepted || reply != received.right(length)))
        std::abort();
    return 0;
}
