#pragma once

// The register writes a simulated dongle saw, as "unit:register=value" in
// hexadecimal, in order: what a device page wrote, and nothing else.

#include <QStringList>

#include "simulateddongle.h"

inline QStringList OctetWrites(const SimulatedDongle &dongle)
{
    QStringList writes;
    for (const auto &frame : dongle.Frames(0x5D)) {
        if (frame.bytes.size() >= 6 && quint8(frame.bytes.at(5)) == 1)
            writes.append(QStringLiteral("%1:%2=%3")
                              .arg(quint8(frame.bytes.at(2)))
                              .arg(quint8(frame.bytes.at(3)), 2, 16, QLatin1Char('0'))
                              .arg(quint8(frame.bytes.at(4)), 2, 16, QLatin1Char('0')));
    }
    return writes;
}
