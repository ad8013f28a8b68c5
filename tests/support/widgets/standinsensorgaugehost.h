#pragma once

// A stand-in for the main window behind the sensor gauges.
//
// Header only: the main window's headers are on the include path of the
// main-window tests, not of the widget rig library.

#include "sensorgaugehost.h"

class StandInSensorGaugeHost : public SensorGaugeHost
{
public:
    explicit StandInSensorGaugeHost(CommunicationsManager &comms)
        : comms(comms)
    {
    }

    CommunicationsManager &Comms() override { return comms; }
    int SelectedUnit() const override { return selectedUnit; }
    int SelectedFirmwareLevel() const override { return firmwareLevel; }
    bool IsNightTheme() const override { return night; }

    CommunicationsManager &comms;
    int selectedUnit = 0;
    int firmwareLevel = 17;
    bool night = false;
};
