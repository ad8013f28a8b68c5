#pragma once

#include "portenumerator.h"

class SimulatedDongle;

// Offers chosen ports (typically a simulated dongle's pseudo-terminal) with
// any manufacturer text in place of the system's list.
class FakePortEnumerator : public IPortEnumerator
{
public:
    void AddPort(const SerialPortRecord &port) { ports.append(port); }
    // The dongle's port name with the given USB manufacturer and serial number.
    void AddDongle(const SimulatedDongle &dongle, const QString &manufacturer = QStringLiteral("FTDI"),
                   const QString &serialNumber = QStringLiteral("SIM00001"));
    void Clear() { ports.clear(); }

    QList<SerialPortRecord> AvailablePorts() const override { return ports; }

private:
    QList<SerialPortRecord> ports;
};
