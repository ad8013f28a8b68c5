#pragma once

#include <QStringList>
#include <QVector>

#include "slotdescriptor.h"
#include "subdevicedescriptor.h"

// A dimmer's operating mode: its sub-devices, DMX slot layout and the
// labels of the device picture's terminals.
struct Personality
{
    QString name;
    QVector<SubDeviceDescriptor> subDevices;
    // The slot layout in channel-map order ("slots" itself is a Qt keyword).
    QVector<SlotDescriptor> slotLayout;
    QStringList terminalLabels; // one per output terminal A, B, C, ...; may be empty

    // The first descriptor whose code is the start register, or null.
    const SubDeviceDescriptor *FindSubDevice(int startRegister) const;

    bool operator==(const Personality &other) const;
    bool operator!=(const Personality &other) const { return !(*this == other); }
};
