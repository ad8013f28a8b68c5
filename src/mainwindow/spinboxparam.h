#pragma once

#include <QtGlobal>

class QAbstractSlider;
class QSpinBox;

// A device register shown by a spin box and its slider. `value` is the last
// value read from the device, so a failed write can put the controls back.
struct SpinBoxParam
{
    QSpinBox *spinBox = nullptr;
    QAbstractSlider *slider = nullptr;
    quint8 address = 0;
    quint8 value = 0;
};
