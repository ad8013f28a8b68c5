#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "deviceregisters.h"
#include "radioframe.h"

// A named run of registers of a simulated device. `value` is the field's
// content as last loaded or saved; its length is the field's register count.
struct VirtualDeviceField
{
    QString name;
    bool persisted = false;
    quint8 offset = 0;
    QByteArray value;
};

// One simulated sensor: flags reported with every reading, the limits the
// caller can ask for, and the value that the random walk moves.
struct SimulatedSensor
{
    quint8 flags = 0;
    quint16 upper = 0;
    quint16 lower = 0;
    quint16 current = 0;
};

// One simulated device behind a DEMO dongle. The register image is the live
// state; the fields are its persisted parts.
struct VirtualDevice
{
    static constexpr int ImageSize = DeviceRegister::Count;
    static constexpr int NameLength = DeviceRegister::TextLength;

    // A device name as its register field holds it: UTF-8, zero-padded or
    // cut to at most NameLength bytes of whole characters.
    static QByteArray NameBytes(const QString &name);
    // The text of zero-terminated register bytes (the whole array if there
    // is no zero).
    static QString TextUpToZero(const QByteArray &bytes);

    LegacyVersion version;
    quint8 modelCode = 0;
    bool isIoUnit = false;
    QByteArray image;
    QString idText;
    QString mask8Text;
    QString mask13Text;
    QVector<VirtualDeviceField> fields;
    QVector<SimulatedSensor> sensors;

    // Appends a field; `value` gives its length.
    void AddField(const QString &name, bool persisted, quint8 offset, const QByteArray &value);
    VirtualDeviceField *FindField(const QString &name);
    const VirtualDeviceField *FindField(const QString &name) const;

    quint8 Register(int address) const;
    void SetRegister(int address, quint8 value);

    // Zeroes the image, copies every field into it (later fields win where
    // they overlap) and refreshes the identity texts.
    void RebuildImage();
    // Copies the image back into every persisted field.
    void RefreshFieldsFromImage();
    // Recomputes the System ID and channel-mask texts from the registers.
    void UpdateIdentity();

    // The input/output unit stops answering while bits 0 and 1 of register
    // 40 are both set.
    bool IsSilenced() const;
    // Clears bit 0 of register 40 of a silenced unit, so that it answers again.
    void EndSilence();
    // The serial number text as held in registers 44-63, up to the first zero.
    QString SerialText() const;
};
