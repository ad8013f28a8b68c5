#pragma once

#include <QtGlobal>

class QComboBox;
class QSlider;
class QSpinBox;
class QWidget;

// One output of the pixel driver: its widgets, its registers and the values
// last read or written.
struct PixelDriverBlock
{
    // A colour-scaling channel; register -1 where the firmware has none.
    struct ColourItem
    {
        QSpinBox *spinBox = nullptr;
        QSlider *slider = nullptr;
        int address = -1;
        quint8 value = 0;
    };

    enum Colour { Red, Green, Blue, White, ColourCount };

    int index = 0; // 0 = A, 1 = B

    QComboBox *typeCombo = nullptr;
    QComboBox *orderCombo = nullptr;
    QSpinBox *startSpin = nullptr;
    QComboBox *sequenceCombo = nullptr;
    QSpinBox *keyframeSpin = nullptr;
    QSpinBox *groupSpin = nullptr;
    QWidget *panel = nullptr;

    quint8 typeRegister = 0;
    quint8 orderRegister = 0;
    quint8 startRegister = 0;
    quint8 sequenceRegister = 0;
    quint8 keyframeRegister = 0;
    quint8 groupRegister = 0;

    quint8 type = 0;
    quint8 order = 0;
    quint16 start = 0;  // 0-based
    quint8 sequence = 0;
    quint16 keyframeLength = 0;
    quint16 groupSize = 0;

    ColourItem colours[ColourCount];

    // The user changed the spin box since it was filled or written.
    bool startEdited = false;
    bool keyframeEdited = false;
    bool groupEdited = false;
};
