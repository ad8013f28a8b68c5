#pragma once

// Helpers of the restart, System ID and write tests: the frames that change
// a device, a running network seeded with loaded private IDs, its devices,
// and selecting one.

#include <QAbstractButton>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QtTest>

#include "modaldialoghelper.h"
#include "privateidencoder.h"
#include "runningnetwork.h"
#include "selectableids.h"
#include "simulateddongle.h"

namespace DeviceChanges {

// "W<unit> <address>=<value>" for every octet write and "Restart <unit>"
// for every restart request the dongle saw, in order (hexadecimal, upper case).
inline QStringList Changes(const SimulatedDongle &dongle)
{
    QStringList changes;
    for (const auto &frame : dongle.Frames()) {
        const QByteArray &b = frame.bytes;
        if (b.size() >= 6 && quint8(b.at(1)) == 0x5D && quint8(b.at(5)) == 1)
            changes << QStringLiteral("W%1 %2=%3")
                           .arg(quint8(b.at(2)))
                           .arg(quint8(b.at(3)), 2, 16, QLatin1Char('0'))
                           .arg(quint8(b.at(4)), 2, 16, QLatin1Char('0'))
                           .toUpper();
        else if (b.size() >= 5 && quint8(b.at(1)) == 0x5C && quint8(b.at(4)) == 0x80)
            changes << QStringLiteral("Restart %1").arg(quint8(b.at(2)));
    }
    return changes;
}

// The writes of `bytes` from `address` on, one register each.
inline QStringList Writes(int unit, int address, const QByteArray &bytes)
{
    QStringList writes;
    for (int i = 0; i < bytes.size(); ++i)
        writes << QStringLiteral("W%1 %2=%3")
                      .arg(unit)
                      .arg(address + i, 2, 16, QLatin1Char('0'))
                      .arg(quint8(bytes.at(i)), 2, 16, QLatin1Char('0'))
                      .toUpper();
    return writes;
}

// Frames of any kind addressed to unit 0.
inline int FramesToUnitZero(const SimulatedDongle &dongle)
{
    int count = 0;
    for (const auto &frame : dongle.Frames()) {
        if (frame.bytes.size() < 3)
            continue;
        const quint8 type = quint8(frame.bytes.at(1));
        if ((type == 0x5C || type == 0x5D) && quint8(frame.bytes.at(2)) == 0)
            ++count;
    }
    return count;
}

// The dongle type, the loaded private IDs and the dongle's System ID (with
// its standard mask) that the network starts with.
inline void Seed(RunningNetwork &network, int type, const QStringList &ids, const QString &systemId = "999")
{
    network.dongleType = type;
    network.adjustSeed = [=](ConfigData &seed) {
        QVector<quint16> values;
        for (const QString &id : ids)
            values << quint16(id.toUInt(nullptr, 16));
        seed.privateIds = PrivateIdData{ids, PrivateIdEncoder::EncodeIds(values)};
        DongleRecord &record = seed.radio.records[type];
        record.id = systemId;
        const int mask = StandardMaskIndex(systemId, ids);
        if (mask >= 0 && !seed.radio.types[type].idMasks.isEmpty())
            record.mask900Mhz = seed.radio.types[type].idMasks[mask];
    };
}

// A four-channel dimmer "Truss" on current firmware with the given private
// IDs (ID0-ID2), ID selection and channel mask (octets from 0x6A).
inline void AddTruss(SimulatedDongle &dongle, quint8 unit, const QByteArray &ids, quint8 selection,
                     const QByteArray &mask = QByteArray(), quint8 type = 4)
{
    dongle.AddDevice(unit);
    dongle.SetRegister(unit, DeviceRegister::DeviceType, type);
    dongle.SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Truss"));
    dongle.SetLegacyVersion(unit, 4, 100);
    dongle.SetRegisters(unit, DeviceRegister::PrivateIds, ids);
    dongle.SetRegister(unit, DeviceRegister::SelectedId, selection);
    if (!mask.isEmpty())
        dongle.SetRegisters(unit, DeviceRegister::ChannelMaskLow, mask);
}

// A device of `type` named "Mystery" on firmware 4.`minor`, with the
// given model code and a serial number ending in its unit number.
inline void AddMystery(SimulatedDongle &dongle, quint8 unit, quint8 type, quint8 model, quint8 minor,
                       const QByteArray &ids)
{
    dongle.AddDevice(unit);
    dongle.SetRegister(unit, DeviceRegister::DeviceType, type);
    dongle.SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Mystery"));
    dongle.SetRegisters(unit, DeviceRegister::PrivateIds, ids);
    dongle.SetLegacyVersion(unit, 4, minor);
    SimulatedDongle::EnhancedInfo info;
    info.modelCode = model;
    info.serial = QByteArray(5, '\0') + char(unit);
    dongle.SetEnhancedInfo(unit, info);
}

// Selects the unit, read anew, with the poll stopped afterwards, so that a
// test's faults reach only the exchanges under test.
inline void SelectAnew(RunningNetwork &network, quint8 unit)
{
    Tarnwick &window = *network.window;
    for (int tick = 0; tick < 12 && !window.DeviceEntry(unit).inUse; ++tick)
        window.OnAutoSendTimer();
    QVERIFY(window.DeviceEntry(unit).inUse);
    ModalDialogHelper noBoxes;
    QAbstractButton *entry = window.DeviceEntry(unit).button;
    if (entry->isChecked())
        window.ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(window.Form().operationStackedWidget->currentIndex(), 1);
    network.Timer("pollTimer")->stop();
}

} // namespace DeviceChanges
