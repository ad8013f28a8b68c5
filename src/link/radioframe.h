#pragma once

#include <QByteArray>

#include "datablock.h"
#include "deviceinforeply.h"
#include "frametypes.h"
#include "legacyversion.h"
#include "octetvalue.h"
#include "replyfields.h"
#include "sensorreading.h"

// Builds the host's request frames and computes the link's checksums. A frame
// is a byte array: 0xAA, the packet type, type-specific bytes (unit number in
// byte 2 when it addresses a device), then the checksum. Multi-byte values are
// big-endian.
class RadioFrame
{
public:
    static constexpr quint8 CommandCode = 0xAA;

    // Ones' complement of the 8-bit sum of the first `count` bytes.
    static quint8 Checksum8(const QByteArray &bytes, int count);
    // Ones' complement of the 16-bit sum of the first `count` bytes (DMX blocks).
    static quint16 Checksum16(const QByteArray &bytes, int count);
    // The 8-bit checksum over every byte of the frame but the last (0xFF for
    // an empty frame).
    static quint8 ComputeChecksum(const QByteArray &frame);

    // Resizes `frame` to 6 bytes and fills it as a DeviceRequest.
    static void BuildRequest(QByteArray &frame, quint8 unit, RequestCommand command, quint8 parameter);
    static QByteArray DeviceRequest(quint8 unit, RequestCommand command, quint8 parameter = 0);
    // AA 5D unit address 00 00 checksum.
    static QByteArray OctetRead(quint8 unit, quint8 address);
    // AA 5D unit address value 01 checksum.
    static QByteArray OctetWrite(quint8 unit, quint8 address, quint8 value);
    // AA 5E 00 00 F7.
    static QByteArray Idle();
};
