/*
 * Builds the 68-byte on-air frame of one DMX block, gives an invalid block an empty frame, and
 * ends it with a 16-bit checksum sent high byte first.
 */
#include "dmxblockframe.h"

#include "radioframe.h"

QByteArray DmxBlockFrame::Bytes() const
{
    if (!IsValid())
        return QByteArray();
    QByteArray frame;
    frame.reserve(2 + LevelCount + 2);
    frame.append(char(RadioFrame::CommandCode));
    // Block 3 gives packet type byte 0x53.
    frame.append(char(quint8(PacketType::DmxBlock) + block));
    frame.append(levels);
    const quint16 checksum = RadioFrame::Checksum16(frame, frame.size());
    frame.append(char(checksum >> 8));
    frame.append(char(checksum & 0xFF));
    return frame;
}
