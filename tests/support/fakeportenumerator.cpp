/*
 * Supplies a fixed list of serial ports in place of the system's, for tests that need a chosen
 * dongle port.
 */
#include "fakeportenumerator.h"

#include "simulateddongle.h"

void FakePortEnumerator::AddDongle(const SimulatedDongle &dongle, const QString &manufacturer,
                                   const QString &serialNumber)
{
    ports.append({dongle.PortName(), manufacturer, serialNumber, QStringLiteral("Simulated dongle")});
}
