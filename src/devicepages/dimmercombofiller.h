#pragma once

#include <QStringList>
#include <QVector>

#include "subdevicedescriptor.h"

class QComboBox;

// Fills the dimmer page's curve combos and PWM frequency combo from the
// catalogue (the widget side of DimmerCatalogue).
class DimmerComboFiller
{
public:
    // Clears the combo, then adds the descriptor's allowed curves in
    // ascending code order (no icon, no item data). firmwareMajor/Minor
    // decide whether an AC wave entry names its output pair.
    static void FillCurveCombo(QComboBox *combo, const QStringList &curveNames, const SubDeviceDescriptor &descriptor,
                               int firmwareMajor, int firmwareMinor);

    // Clears the combo and adds the PWM frequencies offered for a sub-device
    // row (-1 = device-wide) at the device's level; returns the code of each
    // combo position, for the page to keep.
    static QVector<quint8> FillPwmFrequencyCombo(QComboBox *combo, int level,
                                                 const QVector<SubDeviceDescriptor> &subDevices, int row);
};
