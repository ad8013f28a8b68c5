#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include "virtualdevice.h"

class Logger;

// Simulates a DEMO dongle and the five devices behind it. Device operations
// select a device by the unit number in its register 39. The persisted fields
// of each DEMO dongle's devices live in one store file in the app-local data
// folder, loaded at open and saved at close.
class VirtualDeviceManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ModelWordCount = 13;

    // A store file that cannot be saved is logged through `logger` (not
    // owned; may be null).
    explicit VirtualDeviceManager(QObject *parent = nullptr, Logger *logger = nullptr);
    ~VirtualDeviceManager() override;

    // Accepts the three DEMO dongle names only. A dongle still open is
    // closed first; its store failing to save does not stop the opening.
    bool OpenVirtualDongle(const QString &name);
    // Stores the devices and removes them. False (and an "Err" line) when
    // the store file could not be saved: the edits since opening are lost.
    bool CloseVirtualDongle();
    void SetDongleInfo(const QString &idText, const QString &maskText);

    bool ReadOctet(quint8 unit, OctetValue &octet);
    bool WriteOctet(quint8 unit, const OctetValue &octet);
    bool ReadDataBlock(quint8 unit, DataBlock &block);
    bool WriteDataBlock(quint8 unit, const DataBlock &block);
    bool ReadDeviceSensor(quint8 unit, quint8 parameter, SensorReading &reading);
    bool ReadEnhancedDeviceInfo(quint8 unit, DeviceInfoReply &info);
    bool ReadLegacyFirmwareVersion(quint8 unit, LegacyVersion &version);
    bool RestartDevice(quint8 unit);

    QString DongleName() const { return dongleName; }
    QString StorePath() const { return storePath; }
    const QVector<VirtualDevice> &Devices() const { return devices; }

    // The store file of a DEMO dongle: the app-local data folder and the name
    // without " -" and with blanks as "_", plus ".xml".
    static QString StorePathFor(const QString &dongleName);

    static const QString Dongle24GHz;
    static const QString Dongle900MHz;
    static const QString DongleKova;

private:
    void CreateDevices();
    VirtualDevice MakeDevice(quint8 unit, quint8 deviceType, const QString &modelName,
                             int index) const;
    void AddModelFields(VirtualDevice &device, quint8 deviceType) const;
    void AddDimmerFields(VirtualDevice &device, const QString &model, int channels,
                         int servoChannels) const;
    void AddRadioFields(VirtualDevice &device) const;
    QVector<SimulatedSensor> MakeSensors(quint8 modelCode) const;
    // True when the model code is either code of the device type's model.
    bool IsModel(quint8 modelCode, quint8 deviceType) const;

    VirtualDevice *FindDevice(quint8 unit);
    bool IsReachable(const VirtualDevice &device) const;
    // Whether `count` registers from `base` lie inside the image.
    static bool InImage(int base, int count);

    QVector<VirtualDevice> devices;
    quint16 modelWords[ModelWordCount];
    QString dongleName;
    QString dongleIdText;
    QString dongleMaskText;
    QString storePath;
    Logger *logger;
};
