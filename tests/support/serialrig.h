#pragma once

#include <QByteArray>

#include <memory>

#include "logger.h"
#include "serialmanager.h"
#include "simulateddongle.h"

// Frame bytes from hex text ("AA B2 05 10 77"; blanks ignored).
QByteArray HexBytes(const char *text);
// The same bytes with their 8-bit checksum appended.
QByteArray Framed(const char *text);

// A simulated dongle and a serial manager with a logger of its own, for tests
// of the serial path. A test class inherits it beside QObject:
//
//   class TestX : public QObject, protected SerialRig
//   ...
//   void init() { QVERIFY(Start()); dongle->AddDevice(5); }
//   void cleanup() { Stop(); }
struct SerialRig
{
    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<Logger> logger;
    std::unique_ptr<SerialManager> serial;

    // Creates the three (the log file starts empty) and opens the dongle's
    // port at 115200 baud. False when the port could not be opened.
    bool Start();
    // Closes the port before the dongle goes away.
    void Stop();
};
