/*
 * Copies each port QSerialPortInfo reports into a SerialPortRecord with its name, manufacturer,
 * serial number and description, in the order given.
 */
#include "portenumerator.h"

#include <QSerialPortInfo>

QList<SerialPortRecord> SystemPortEnumerator::AvailablePorts() const
{
    QList<SerialPortRecord> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports.append({info.portName(), info.manufacturer(), info.serialNumber(), info.description()});
    return ports;
}
