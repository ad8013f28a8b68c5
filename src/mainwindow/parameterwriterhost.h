#pragma once

#include <QString>
#include <QtGlobal>
#include "messageboxanswer.h"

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
    // number) is the one the user selected. Unit 0 is broadcast: a write to
    // it reaches every unnumbered device.
    virtual bool UnitZeroSelected() const = 0;
    // True while `unit` is the device the user has chosen: the selected
    // device, its row still listed and checked, the pane still the one read
    // from it (for unit 0: UnitZeroSelected). Every write and restart is
    // checked against it at the moment it is sent.
    virtual bool IsChosenDevice(quint8 unit) const = 0;
    // True only inside a running provisioning tick while the page that
    // detects new devices is shown: the one time a write may go to unit 0
    // without the unit-0 entry selected (giving the new device its number).
    virtual bool ProvisioningWriteAllowed() const = 0;
    // False for a timer that a write paused and that must stay stopped now
    // (the provisioning timer once its pages were left).
    virtual bool MayResumeTimer(const QTimer *timer) const = 0;
    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    virtual MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) = 0;
};
