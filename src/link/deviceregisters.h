#pragma once

#include <QtGlobal>

// The device registers that the link, the DEMO devices and the test rig's
// simulated dongle address by meaning. 16-bit values are little-endian.
namespace DeviceRegister {

constexpr int Count = 188;                 // registers 0-187

constexpr quint8 PrivateIds = 0x00;        // ID0, ID1, ID2: three 16-bit System IDs
constexpr quint8 SelectedId = 0x0D;        // 0-2 a private ID, 3 the public ID
constexpr quint8 UnitNumber = 0x27;
constexpr quint8 IoMode = 0x28;            // input/output unit: bits 0 and 1 set silence it
constexpr quint8 TxPower = 0x29;           // RF transmit power index
constexpr quint8 DeviceType = 0x2B;
constexpr quint8 SerialNumber = 0x2C;      // 20 bytes of text
constexpr quint8 DeviceName = 0x40;        // 20 bytes, UTF-8, zero-padded
constexpr quint8 Personality = 0x62;       // a dimmer's personality index, bits 0-6
constexpr quint8 ChannelMaskLow = 0x6A;    // channel mask octets 0-7
constexpr quint8 ChannelMaskHigh = 0xA2;   // octets 8-12 of a 13-octet mask

constexpr int TextLength = 20;             // serial number and device name

} // namespace DeviceRegister
