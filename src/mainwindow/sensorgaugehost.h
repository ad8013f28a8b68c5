#pragma once

class CommunicationsManager;

// What the sensor gauges need of the main window.
class SensorGaugeHost
{
public:
    virtual ~SensorGaugeHost() = default;

    virtual CommunicationsManager &Comms() = 0;
    // The selected device's unit number, 0 when none is selected.
    virtual int SelectedUnit() const = 0;
    // The selected device's firmware level (LegacyVersion::level); devices
    // at level 15 and below have no sensors.
    virtual int SelectedFirmwareLevel() const = 0;
    // The value labels' black text is rewritten for the night look.
    virtual bool IsNightTheme() const = 0;
};
