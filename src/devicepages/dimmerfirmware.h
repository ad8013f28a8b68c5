#pragma once

#include "legacyversion.h"

// Which of the settings a dimmer's clipboard carries a firmware has, by the
// dimmer page's own gates: the level, and version 4.N tested as major >= 4
// and minor >= N, each on its own. Two versions of one firmware class can
// differ here (5.0 lacks what 4.131 has), so a paste asks the target.
struct DimmerFirmware
{
    static bool HasVersion(const LegacyVersion &version, int minor)
    {
        return version.major >= 4 && version.minor >= minor;
    }

    explicit DimmerFirmware(const LegacyVersion &version)
        : blinkDuration(version.level != 0)
        , blinkLevel(HasVersion(version, 118))
        , rowPwm(version.level != 0 && HasVersion(version, 118))
        , devicePwm(version.level != 0 && !HasVersion(version, 118))
        , rowTweaks(version.level >= 4 && HasVersion(version, 100))
        , deviceTweak(version.level >= 4 && !HasVersion(version, 100))
        , nonDim(version.level >= 2)
    {
    }

    bool blinkDuration;   // 0x59
    bool blinkLevel;      // 0x89
    bool rowPwm;          // each output's PWM (0x22 + row) and smoothing (0x1E + row)
    bool devicePwm;       // the one PWM (0x5E) and smoothing (0x5F) register
    bool rowTweaks;       // each output's curve tweak (0xAC + row)
    bool deviceTweak;     // the one curve tweak (0x72)
    bool nonDim;          // threshold 0x67 and hysteresis 0x68
};
