#pragma once

#include <QString>
#include <QVector>

#include "virtualdevice.h"

// Reads and writes the persisted fields of a DEMO dongle's devices: one XML
// file per dongle, <VirtualDongle><VirtualDevices><VirtualDevice serial="...">
// with one child element per persisted field.
class VirtualDeviceStore
{
public:
    // Applies a store file to the devices, matched by serial number. A missing
    // or unreadable file changes nothing; a reading error keeps what was read.
    static void Load(const QString &path, QVector<VirtualDevice> &devices);
    // Writes the devices' persisted fields. The file is replaced only when the
    // whole document was written. Returns whether it was.
    static bool Save(const QString &path, const QVector<VirtualDevice> &devices);
};
