#pragma once

#include <QString>
#include <QtGlobal>

class QAbstractSlider;
class QPushButton;
class QSpinBox;

// One Tintsync output of the dimmer page: its level controls and register,
// and its colour (a colour-picker code) kept in the settings record.
struct ColourFaderItem
{
    QSpinBox *spinBox = nullptr;
    QAbstractSlider *slider = nullptr;
    quint8 address = 0;
    quint8 value = 0;
    int colour = 6;
    QPushButton *button = nullptr;
    QString name;          // "Color 1" .. "Color 6"
    int colourIndex = 0;   // index into the device's colour list
};
