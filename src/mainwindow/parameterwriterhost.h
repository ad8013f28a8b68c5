#pragma once

#include <QString>

class QTimer;

// What the parameter writers need of the main window.
class ParameterWriterHost
{
public:
    virtual ~ParameterWriterHost() = default;

    // The timers that talk to the radio on their own; either may be null.
    // At most one runs at a time, the poll timer taking precedence.
    virtual QTimer *PollTimer() const = 0;
    virtual QTimer *ProvisioningTimer() const = 0;
    // The selected device's unit number, 0 when none is selected.
    virtual int SelectedUnit() const = 0;
    // The selected device's firmware major version; 4 and up take writes
    // without send delays.
    virtual int SelectedFirmwareMajor() const = 0;
    // True only while the device list entry of unit 0 (a device without a
    // number, e.g. during provisioning) is the selected one. Unit 0 is
    // broadcast: a write to it reaches every unnumbered device, so it is
    // refused otherwise.
    virtual bool UnitZeroSelected() const = 0;
    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    virtual int ShowMessageBox(const QString &text, int icon, int buttons) = 0;
};
