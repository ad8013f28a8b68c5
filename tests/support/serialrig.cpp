/*
 * Builds test frames from hex text and sets up and tears down a simulated dongle with a serial
 * manager and logger attached to it. Start creates all three in dependency order, and Stop
 * destroys them in reverse.
 */
#include "serialrig.h"

#include "radioframe.h"

QByteArray HexBytes(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray Framed(const char *text)
{
    // For example, Framed("AA B2 05") gives those three bytes followed by Checksum8 over all
    // three.
    QByteArray frame = HexBytes(text);
    frame.append(char(RadioFrame::Checksum8(frame, frame.size())));
    return frame;
}

bool SerialRig::Start()
{
    // The dongle comes first so that its port name exists before the manager opens it. The logger
    // comes before the manager, which keeps a pointer to it.
    dongle = std::make_unique<SimulatedDongle>();
    logger = std::make_unique<Logger>();
    serial = std::make_unique<SerialManager>(nullptr, logger.get());
    return serial->OpenSerialPort(dongle->PortName(), 115200);
}

void SerialRig::Stop()
{
    // The manager goes first because it holds the logger's pointer and the dongle's port.
    // Destroying the dongle first would close the line under an open port.
    serial.reset();
    logger.reset();
    dongle.reset();
}
