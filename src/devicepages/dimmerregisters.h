#pragma once

#include <QtGlobal>

// The configuration registers of the n-channel dimmers. Words are two
// registers, low byte first. The gates name the firmware that has them:
// "level" is the legacy level, "4.N" a version gate (major >= 4 and
// minor >= N, each tested on its own).
namespace DimmerRegister {

constexpr quint8 StartA = 0x0E;        // sub-device start addresses A-D: 0x0E, 0x12, 0x16, 0x1A (word, 0-based)
constexpr quint8 CurveA = 0x10;        // curve codes A-D: 0x10, 0x14, 0x18, 0x1C (word)
constexpr quint8 RowStride = 4;        // from one sub-device's start or curve to the next
constexpr quint8 SmoothingA = 0x1E;    // smoothing A-D (4.118)
constexpr quint8 PwmA = 0x22;          // PWM frequency code A-D (4.118)
constexpr quint8 BlinkDuration = 0x59; // power-up blink, 0 off, else steps of 4 ms
constexpr quint8 Pwm = 0x5E;           // device-wide PWM frequency code (below 4.118)
constexpr quint8 Smoothing = 0x5F;     // device-wide smoothing (below 4.118)
constexpr quint8 SubDeviceModes = 0x61; // two bits per sub-device; rewritten on personality change up to level 13
constexpr quint8 Personality = 0x62;   // bits 0-6 personality index, bit 7 Tintsync on (level >= 1)
constexpr quint8 TintsyncOn = 0x80;
constexpr quint8 PersonalityIndex = 0x7F;
constexpr quint8 NonDimThreshold = 0x67;  // level >= 2
constexpr quint8 NonDimHysteresis = 0x68; // level >= 2
constexpr quint8 Tweak = 0x72;         // device-wide ISL curve tweak (level >= 4, below 4.100)
constexpr quint8 TopCurve = 0x73;      // Brightkey top curve code (level >= 4)
constexpr quint8 BlinkLevel = 0x89;    // power-up blink level (4.118)
constexpr quint8 TweakA = 0xAC;        // ISL curve tweak A-D (level >= 4, 4.100)
constexpr quint8 ServoPosition1 = 0xB0; // servo 1-6 position (level >= 18)
constexpr quint8 ServoRange1 = 0xB6;    // servo 1-6 range of motion (level >= 20)

// Tintsync levels of outputs 1-6: two- and four-channel 0x63-0x66;
// six-channel 0x63, 0x64, 0x65, 0x7E, 0x86, 0x87.
constexpr quint8 TintsyncLevels4[4] = {0x63, 0x64, 0x65, 0x66};
constexpr quint8 TintsyncLevels6[6] = {0x63, 0x64, 0x65, 0x7E, 0x86, 0x87};

} // namespace DimmerRegister
