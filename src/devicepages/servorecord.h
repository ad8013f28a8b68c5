#pragma once

#include <QtGlobal>

// One servo output of a dimmer: its position and range registers and
// values, and the models that offer it.
struct ServoRecord
{
    quint8 positionAddress = 0;
    quint8 rangeAddress = 0;
    quint8 position = 128;
    quint8 range = 128;
    bool onTwoChannel = false;
    bool onFourChannel = false;
    bool onSixChannel = false;
};

class QLabel;
class QSpinBox;

// One of the three rows of servo controls.
struct ServoRow
{
    QLabel *label = nullptr;
    QLabel *rangeLabel = nullptr;
    QSpinBox *spinBox = nullptr;
    QSpinBox *rangeSpinBox = nullptr;
    int spinBoxX = 0;   // the spin box's own x, left when a name is shown
};
