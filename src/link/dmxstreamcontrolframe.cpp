/*
 * Builds the 9-byte stream-control frame: two zero bytes after the header, then both values
 * big-endian.
 */
#include "dmxstreamcontrolframe.h"

#include "radioframe.h"

QByteArray DmxStreamControlFrame::Bytes() const
{
    QByteArray frame(9, '\0');
    frame[0] = char(RadioFrame::CommandCode);
    frame[1] = char(PacketType::DmxStreamControl);
    frame[4] = char(first >> 8);
    frame[5] = char(first & 0xFF);
    frame[6] = char(second >> 8);
    frame[7] = char(second & 0xFF);
    // Written last because the checksum covers bytes 0-7.
    frame[8] = char(RadioFrame::ComputeChecksum(frame));
    return frame;
}
