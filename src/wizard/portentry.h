#pragma once

#include <QString>

// One row of the wizard's serial-port list. DEMO rows carry the DEMO dongle
// name as port name and serial number.
struct PortEntry
{
    QString portName;
    QString serialNumber;
    bool dongleFound = false;   // the identified type is not 0
    int dongleType = 0;         // DongleType; 0 when nothing answered
};
