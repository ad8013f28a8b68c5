#pragma once

#include <QtGlobal>

class ExtremeSpinBox;
class QCheckBox;
class QLineEdit;
class QSlider;
class QSpinBox;

// One fader's widgets on the virtual transmitter form. The two override
// faders have no name edit and no chase box (both null). The strip points at
// form widgets and owns nothing.
struct FaderStrip
{
    static constexpr quint8 NoChaseOwner = 0xFF;

    QLineEdit *nameEdit = nullptr;
    QSpinBox *channelBox = nullptr;     // DMX address 1..512
    QSlider *slider = nullptr;          // DMX level 0..255 in every level format
    ExtremeSpinBox *levelBox = nullptr; // the level in the current level format
    QCheckBox *chaseBox = nullptr;
    quint8 chaseOwner = NoChaseOwner;   // the chase member driving the fader
};
