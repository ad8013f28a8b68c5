#pragma once

#include <QtGlobal>

// Byte 1 of every frame on the link.
enum class PacketType : quint8
{
    DeviceRequest = 0x5C,      // host to device, 6 bytes
    OctetAccess = 0x5D,        // host to device, 7 bytes
    Idle = 0x5E,               // host, addresses no device, 5 bytes
    DmxStreamControl = 0x59,   // host to devices, 9 bytes
    DmxBlock = 0x50,           // 0x50 + block 0-7, 68 bytes
    LegacyVersionReply = 0xB0, // 12 bytes
    OctetReply = 0xB2,         // 6 bytes
    ReplyB3 = 0xB3,            // 10 bytes, never requested
    SensorReply = 0xB4,        // 8 bytes
    EnhancedInfoReply = 0xB6,  // 19 bytes
};

// Byte 4 of a DeviceRequest frame.
enum class RequestCommand : quint8
{
    EnhancedInfo = 0x04,          // answered by EnhancedInfoReply
    ReadSensor = 0x10,            // parameter: sensor selector; answered by SensorReply
    LegacyFirmwareVersion = 0x40, // answered by LegacyVersionReply
    Restart = 0x80,               // no reply
};

// Index into the ReplyTypeTable. Entries 1 and 5 are empty.
enum class ReplyType : quint8
{
    LegacyVersion = 0,
    Empty1 = 1,
    Octet = 2,
    B3 = 3,
    Sensor = 4,
    Empty5 = 5,
    EnhancedInfo = 6,
};
