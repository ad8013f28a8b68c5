#pragma once

#include <QList>
#include <QString>

// One serial port as the system reports it.
struct SerialPortRecord
{
    QString portName;      // "COM3", "ttyUSB0", or a full device path
    QString manufacturer;  // USB manufacturer text ("FTDI", "Digi", ...)
    QString serialNumber;
    QString description;
};

// Lists the serial ports. The program uses the system's list; tests offer a
// pseudo-terminal with any manufacturer text in its place.
class IPortEnumerator
{
public:
    virtual ~IPortEnumerator() = default;
    virtual QList<SerialPortRecord> AvailablePorts() const = 0;
};

// The system's ports, through QSerialPortInfo.
class SystemPortEnumerator : public IPortEnumerator
{
public:
    QList<SerialPortRecord> AvailablePorts() const override;
};
