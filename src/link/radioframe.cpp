/*
 * Builds the host's request frames and computes the 8- and 16-bit ones'-complement checksums; each
 * builder fills the frame first and writes the checksum last, because the checksum covers every
 * byte before it.
 */
#include "radioframe.h"

quint8 RadioFrame::Checksum8(const QByteArray &bytes, int count)
{
    quint8 sum = 0;
    // Stops at count or the array's end, whichever comes first, and the sum wraps modulo 256: for
    // AA 5E 00 00 the sum 0x108 wraps to 0x08, whose complement is 0xF7.
    for (int i = 0; i < count && i < bytes.size(); ++i)
        sum = quint8(sum + quint8(bytes[i]));
    return quint8(~sum);
}

quint16 RadioFrame::Checksum16(const QByteArray &bytes, int count)
{
    quint16 sum = 0;
    // Like Checksum8, but the sum wraps only at 65536, so the 66 bytes before a DMX block's
    // checksum cannot overflow it.
    for (int i = 0; i < count && i < bytes.size(); ++i)
        sum = quint16(sum + quint8(bytes[i]));
    return quint16(~sum);
}

quint8 RadioFrame::ComputeChecksum(const QByteArray &frame)
{
    // Size minus one leaves out the checksum slot; an empty frame gives a count of -1, so no byte
    // is summed and the result is 0xFF.
    return Checksum8(frame, frame.size() - 1);
}

void RadioFrame::BuildRequest(QByteArray &frame, quint8 unit, RequestCommand command, quint8 parameter)
{
    frame.resize(6);
    frame[0] = char(CommandCode);
    frame[1] = char(PacketType::DeviceRequest);
    frame[2] = char(unit);
    frame[3] = char(parameter);
    frame[4] = char(command);
    // Must come last: the checksum covers bytes 0-4, including the unit, parameter and command
    // just written.
    frame[5] = char(ComputeChecksum(frame));
}

QByteArray RadioFrame::DeviceRequest(quint8 unit, RequestCommand command, quint8 parameter)
{
    QByteArray frame;
    BuildRequest(frame, unit, command, parameter);
    return frame;
}

namespace {
QByteArray OctetAccess(quint8 unit, quint8 address, quint8 value, quint8 access)
{
    QByteArray frame(7, '\0');
    frame[0] = char(RadioFrame::CommandCode);
    frame[1] = char(PacketType::OctetAccess);
    frame[2] = char(unit);
    frame[3] = char(address);
    frame[4] = char(value);
    // The access byte is 0 for a read, which sends value 0, and 1 for a write.
    frame[5] = char(access);
    frame[6] = char(RadioFrame::ComputeChecksum(frame));
    return frame;
}
} // namespace

QByteArray RadioFrame::OctetRead(quint8 unit, quint8 address)
{
    return OctetAccess(unit, address, 0, 0);
}

QByteArray RadioFrame::OctetWrite(quint8 unit, quint8 address, quint8 value)
{
    return OctetAccess(unit, address, value, 1);
}

QByteArray RadioFrame::Idle()
{
    QByteArray frame(5, '\0');
    frame[0] = char(CommandCode);
    frame[1] = char(PacketType::Idle);
    frame[4] = char(ComputeChecksum(frame));
    return frame;
}
