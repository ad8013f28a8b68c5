#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

#include "legacyversion.h"
#include "servomapentry.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// A PWM frequency setting: the position of its code in the codes the
// frequency combo offers for it (-1: the device holds a code not offered).
struct DimmerPwmItem
{
    int position = 0;
    quint8 address = 0;
    quint8 enabled = 1;
};

// A smoothing setting: code 0-7 (a larger code read from a device selects
// no entry).
struct DimmerSmoothingItem
{
    quint8 code = 0;
    quint8 address = 0;
    quint8 enabled = 1;
};

// An ISL curve tweak setting and the button that selects it (none for the
// device-wide one).
struct DimmerTweakItem
{
    QPushButton *button = nullptr;
    quint8 value = 0;
    quint8 address = 0;
};

// One sub-device row A-D of the page: its widgets, registers and values.
struct SubDeviceRow
{
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QString pairText;                  // "(A/B)" rows 0-1, "(C/D)" rows 2-3
    QSpinBox *startSpin = nullptr;     // shows start + 1
    quint16 start = 0;                 // DMX start address, 0-based
    quint8 startAddress = 0;           // 0x0E, 0x12, 0x16, 0x1A
    QComboBox *curveCombo = nullptr;
    int curve = -1;                    // position in the row's curve combo; -1 when the device's code is not offered
    int curveCode = -1;                // the code as the device holds it
    quint8 curveAddress = 0;           // 0x10, 0x14, 0x18, 0x1C
    DimmerPwmItem pwm;
    DimmerSmoothingItem smoothing;
    DimmerTweakItem tweak;
    QPushButton *servoButton = nullptr;
    ServoMap servoMap;
};

// The values of one dimmer as last read or written.
struct LumbraNSettings
{
    LumbraNSettings() : rows(4) {}

    quint8 unitNumber = 0;
    QVector<SubDeviceRow> rows;        // always four, whatever the model
    DimmerPwmItem pwm{0, 0x5E, 1};
    DimmerSmoothingItem smoothing{0, 0x5F, 1};
    DimmerTweakItem tweak{nullptr, 0, 0x72};
    quint8 blinkDuration = 0;
    quint8 nonDimThreshold = 0;
    quint8 nonDimHysteresis = 0;
    LegacyVersion version;
    quint16 level = 0;
};
