/*
 * Simulates the devices behind a DEMO dongle as in-memory register images. OpenVirtualDongle
 * builds five default devices for the chosen dongle, loads stored values into them and builds each
 * image. The read and write calls then find a device by its unit-number register and act on its
 * image. CloseVirtualDongle copies persisted registers back into fields and saves them.
 * SetDongleInfo supplies the dongle's System ID and mask texts, which ReadOctet checks through
 * IsReachable.
 */
#include "virtualdevicemanager.h"

#include <QDate>
#include <QRandomGenerator>
#include <QLocale>

#include "appdata.h"
#include "channelmask.h"
#include "deviceregisters.h"
#include "logger.h"
#include "radiosettings.h"
#include "virtualdevicestore.h"

const QString VirtualDeviceManager::Dongle24GHz = QStringLiteral("DEMO - Velkra 2.4GHz");
const QString VirtualDeviceManager::Dongle900MHz = QStringLiteral("DEMO - Velkra 900MHz");
const QString VirtualDeviceManager::DongleKova = QStringLiteral("DEMO - Brisel Kova");

namespace {
// Every simulated device reports this firmware version, e.g. "4.131.simulated" from
// ReadEnhancedDeviceInfo.
constexpr quint8 SimulatedMajor = 4;
constexpr quint8 SimulatedMinor = 131;
// Nine sensors per device; ReadDeviceSensor picks one by the low nibble of its parameter.
constexpr int SensorCount = 9;

// Device type codes of the simulated models.
constexpr quint8 TypeGatra = 2;
// Each type code indexes modelWords, so it must stay below ModelWordCount; TypePelora at 12 is the
// largest that fits.
constexpr quint8 TypeLumbra2 = 3;
constexpr quint8 TypeLumbra4 = 4;
constexpr quint8 TypeLumbra6 = 5;
constexpr quint8 TypePelora = 12;

// Two System ID texts name the same network when they are one to four hex
// digits of the same value: the dongle gets the padded "0999" while a device
// on the public ID reports "999".
bool SameSystemId(const QString &a, const QString &b)
{
    // Every character must be a hex digit and there may be at most four. So "0999" and "999" both
    // parse to 0x999 and match, while an empty text or "12345" fails.
    auto parse = [](const QString &text, uint &value) {
        static const QString digits = QStringLiteral("0123456789ABCDEFabcdef");
        if (text.isEmpty() || text.size() > 4)
            return false;
        for (const QChar c : text) {
            if (!digits.contains(c))
                return false;
        }
        bool ok = false;
        value = text.toUInt(&ok, 16);
        return ok;
    };
    uint first = 0;
    uint second = 0;
    // Both sides must parse: an unparsable ID never matches, not even an identical one.
    return parse(a, first) && parse(b, second) && first == second;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    // Each value is cast to char, keeping only its low eight bits.
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

QByteArray Byte(int value)
{
    return Bytes({value});
}

// A 16-bit register value, low byte first.
QByteArray Word(int value)
{
    // Word(0x1FFE) gives the bytes 0xFE, 0x1F; Word(511) gives 0xFF, 0x01.
    return Bytes({value & 0xFF, (value >> 8) & 0xFF});
}

// A DEMO dongle's devices start on the public mask of its dongle type.
ChannelMask PublicMaskOf(DongleType type)
{
    // Built once on the first call and reused afterwards; the dongle type indexes its per-type
    // table.
    static const RadioSettings table;
    return table.types[type].publicMask;
}

// A persisted model field of one or two registers (two: low byte first).
struct ModelField
{
    const char *name;
    int offset;
    int length;
    int initial;
};

void AddFields(VirtualDevice &device, std::initializer_list<ModelField> fields)
{
    for (const ModelField &field : fields) {
        // Length 2 gives a low-byte-first word; any other length gives a single byte.
        device.AddField(QLatin1String(field.name), true, static_cast<quint8>(field.offset),
                        field.length == 2 ? Word(field.initial) : Byte(field.initial));
    }
}
} // namespace

VirtualDeviceManager::VirtualDeviceManager(QObject *parent, Logger *logger)
    : QObject(parent)
    , modelWords{}
    , logger(logger)
{
    // Each word holds two model codes, one per byte. The modelWords{} initialiser zeroed every
    // other entry, so IsModel rejects type codes without one.
    modelWords[TypeGatra] = 0x3008;
    modelWords[TypeLumbra2] = 0x3106;
    modelWords[TypeLumbra4] = 0x3205;
    modelWords[TypeLumbra6] = 0x351A;
    modelWords[TypePelora] = 0x3413;
}

VirtualDeviceManager::~VirtualDeviceManager()
{
    // Whatever the caller forgot to close is stored, not lost.
    if (!dongleName.isEmpty())
        CloseVirtualDongle();
}

QString VirtualDeviceManager::StorePathFor(const QString &name)
{
    QString file = name;
    // Example: "DEMO - A B" loses " -" to become "DEMO A B", then "DEMO_A_B", giving DEMO_A_B.xml
    // in the local data folder.
    file.remove(QStringLiteral(" -"));
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return AppData::LocalDataFolder() + file + QStringLiteral(".xml");
}

bool VirtualDeviceManager::OpenVirtualDongle(const QString &name)
{
    // Any other name leaves the current dongle and its devices untouched.
    if (name != Dongle24GHz && name != Dongle900MHz && name != DongleKova)
        return false;
    // Never drop the devices of a dongle still open: store them first.
    if (!dongleName.isEmpty())
        CloseVirtualDongle();

    // dongleName is set first because CreateDevices and MakeDevice choose the band, mask fields
    // and serials from it. The store path follows from the same name.
    dongleName = name;
    CreateDevices();
    storePath = StorePathFor(dongleName);
    // Load runs on the freshly generated devices, and images are rebuilt only afterwards, so the
    // registers reflect whatever the load put into the fields.
    VirtualDeviceStore::Load(storePath, devices);
    for (VirtualDevice &device : devices)
        device.RebuildImage();
    return true;
}

bool VirtualDeviceManager::CloseVirtualDongle()
{
    bool saved = true;
    if (!dongleName.isEmpty()) {
        for (VirtualDevice &device : devices) {
            // A silenced input/output unit is stored answering again.
            device.EndSilence();
            // EndSilence runs before the refresh so that the cleared mode bit reaches any
            // persisted field covering that register.
            device.RefreshFieldsFromImage();
        }
        saved = VirtualDeviceStore::Save(storePath, devices);
        if (!saved && logger) {
            const QString text = QStringLiteral("CloseVirtualDongle - could not save the DEMO devices to %1");
            logger->Log(QStringLiteral("Err"), text.arg(storePath));
        }
    }
    // Devices and name are cleared even when saving failed, so the manager is always left closed.
    devices.clear();
    dongleName.clear();
    return saved;
}

void VirtualDeviceManager::SetDongleInfo(const QString &idText, const QString &maskText)
{
    dongleIdText = idText;
    dongleMaskText = maskText;
}

bool VirtualDeviceManager::InImage(int base, int count)
{
    // A count of 0 passes for any base up to ImageSize, and a block whose base + count equals
    // ImageSize is the last one that fits.
    return base >= 0 && count >= 0 && base + count <= VirtualDevice::ImageSize;
}

VirtualDevice *VirtualDeviceManager::FindDevice(quint8 unit)
{
    for (VirtualDevice &device : devices) {
        // The unit number is read from the live image, so a written unit-number register takes
        // effect at once. Among devices sharing a unit number, the first in list order wins.
        if (device.Register(DeviceRegister::UnitNumber) == unit)
            return &device;
    }
    return nullptr;
}

bool VirtualDeviceManager::IsReachable(const VirtualDevice &device) const
{
    // A silenced input/output unit is never reachable.
    if (device.IsSilenced())
        return false;
    if (!SameSystemId(device.idText, dongleIdText))
        return false;
    // On the 2.4GHz dongle only the System ID must match. On the 900MHz dongle the 8-byte mask
    // text must also equal the dongle's, and on the remaining dongle the 13-byte one must.
    if (dongleName == Dongle24GHz)
        return true;
    if (dongleName == Dongle900MHz)
        return device.mask8Text == dongleMaskText;
    return device.mask13Text == dongleMaskText;
}

bool VirtualDeviceManager::ReadOctet(quint8 unit, OctetValue &octet)
{
    const VirtualDevice *device = FindDevice(unit);
    // Only this read also requires the device to be reachable; the block and write calls below
    // check just the unit and the address range.
    if (!device || !IsReachable(*device) || !InImage(octet.address, 1))
        return false;
    octet.value = device->Register(octet.address);
    return true;
}

bool VirtualDeviceManager::WriteOctet(quint8 unit, const OctetValue &octet)
{
    VirtualDevice *device = FindDevice(unit);
    if (!device || !InImage(octet.address, 1))
        return false;
    device->SetRegister(octet.address, octet.value);
    return true;
}

bool VirtualDeviceManager::ReadDataBlock(quint8 unit, DataBlock &block)
{
    const VirtualDevice *device = FindDevice(unit);
    if (!device || !InImage(block.baseAddress, block.data.size()))
        return false;
    // The caller's data size sets how many registers are read; base and size were checked against
    // the image above.
    block.data = device->image.mid(block.baseAddress, block.data.size());
    return true;
}

bool VirtualDeviceManager::WriteDataBlock(quint8 unit, const DataBlock &block)
{
    VirtualDevice *device = FindDevice(unit);
    if (!device || !InImage(block.baseAddress, block.data.size()))
        return false;
    // The bytes replace the same number of registers in place, so the image size is unchanged. The
    // identity texts are not recomputed until RestartDevice.
    device->image.replace(block.baseAddress, block.data.size(), block.data);
    return true;
}

bool VirtualDeviceManager::ReadDeviceSensor(quint8 unit, quint8 parameter, SensorReading &reading)
{
    VirtualDevice *device = FindDevice(unit);
    // The low nibble picks the sensor and the high nibble what is read. 0x00 walks and returns the
    // current value, 0x10 and 0x50 return it minus r, 0x20 and 0x60 return it plus r, 0x30 returns
    // the lower limit and 0x40 the upper.
    const int index = parameter & 0x0F;
    if (!device || index >= device->sensors.size())
        return false;

    SimulatedSensor &sensor = device->sensors[index];
    reading.sensor = static_cast<quint8>(index);
    reading.flags = sensor.flags;
    // Read at a fixed poll period, the clock's last digit repeats a pattern
    // and walked the value off without end; a random step inside the
    // sensor's own range keeps it plausible.
    const int r = QRandomGenerator::global()->bounded(10);
    switch (parameter & 0xF0) {
    case 0x00:
        // An r of 0-3 steps down and 7-9 steps up, each only inside [lower, upper]; 4-6 hold the
        // value. Example: sensor 0 starts at 349 with upper limit 350, so r = 8 gives 350 and any
        // further up-step is refused.
        if (r < 4 && sensor.current > sensor.lower)
            --sensor.current;
        if (r > 6 && sensor.current < sensor.upper)
            ++sensor.current;
        reading.value = sensor.current;
        break;
    case 0x10:
    case 0x50:
        // Clamped at 0: with current 2 and r 5 the result is 0, not a wrapped value.
        reading.value = r < sensor.current ? static_cast<quint16>(sensor.current - r) : 0;
        break;
    case 0x20:
    case 0x60:
        // Clamped at 65535 in the same way.
        reading.value = r < 65535 - sensor.current ? static_cast<quint16>(sensor.current + r) : 65535;
        break;
    case 0x30:
        reading.value = sensor.lower;
        break;
    case 0x40:
        reading.value = sensor.upper;
        break;
    default:
        break; // the caller's value stays
    }
    return true;
}

bool VirtualDeviceManager::ReadEnhancedDeviceInfo(quint8 unit, DeviceInfoReply &info)
{
    const VirtualDevice *device = FindDevice(unit);
    if (!device)
        return false;
    info.firmwareVersion = QStringLiteral("%1.%2.simulated")
                               .arg(device->version.major)
                               .arg(device->version.minor);
    // The build date is today's, formatted with the system locale, so the month abbreviation
    // follows that locale's language.
    info.buildDate = QLocale::system().toString(QDate::currentDate(), QStringLiteral("yyyy-MMM-dd"));
    info.modelCode = device->modelCode;
    // "06-5349-DE000000": the digits after the model code, two per byte.
    QString digits = device->SerialText();
    digits.remove(QLatin1Char('-'));
    // The example above becomes "065349DE000000", and dropping the two model-code digits leaves
    // six hex bytes. Fewer decoded bytes are zero-padded, so serialBytes is always exactly 6
    // bytes.
    QByteArray serial = QByteArray::fromHex(digits.mid(2).toLatin1()).left(6);
    serial.append(QByteArray(6 - serial.size(), '\0'));
    info.serialBytes = serial;
    info.auxByte = 0;
    return true;
}

bool VirtualDeviceManager::ReadLegacyFirmwareVersion(quint8 unit, LegacyVersion &version)
{
    const VirtualDevice *device = FindDevice(unit);
    if (!device)
        return false;
    version = device->version;
    return true;
}

bool VirtualDeviceManager::RestartDevice(quint8 unit)
{
    VirtualDevice *device = FindDevice(unit);
    if (!device)
        return false;
    // Only a restart (or a reopen) recomputes idText and the mask texts. ID or mask registers
    // written since then change reachability at this point.
    device->UpdateIdentity();
    return true;
}

bool VirtualDeviceManager::IsModel(quint8 modelCode, quint8 deviceType) const
{
    // Type codes outside the table, or without a model word, never match.
    if (deviceType >= ModelWordCount || modelWords[deviceType] == 0)
        return false;
    const quint16 word = modelWords[deviceType];
    // Example: the word 0x3106 accepts model code 0x06 or 0x31.
    return modelCode == (word & 0xFF) || modelCode == (word >> 8);
}

void VirtualDeviceManager::CreateDevices()
{
    devices.clear();
    // The dongle digit keeps serials distinct across dongles. On the 900MHz dongle the Lumbra6
    // gets index 12, so its serial ends in "12".
    const int digit = dongleName == Dongle24GHz ? 0 : dongleName == Dongle900MHz ? 1 : 2;
    // Unit numbers 1, 2, 3, 5 and 8 are all distinct, as FindDevice's lookup needs.
    devices.append(MakeDevice(1, TypeLumbra2, QStringLiteral("Lumbra2"), digit * 10 + 0));
    devices.append(MakeDevice(2, TypeLumbra4, QStringLiteral("Lumbra4"), digit * 10 + 1));
    devices.append(MakeDevice(3, TypeLumbra6, QStringLiteral("Lumbra6"), digit * 10 + 2));
    devices.append(MakeDevice(5, TypePelora, QStringLiteral("Pelora"), digit * 10 + 3));
    devices.append(MakeDevice(8, TypeGatra, QStringLiteral("Gatra"), digit * 10 + 4));
}

VirtualDevice VirtualDeviceManager::MakeDevice(quint8 unit, quint8 deviceType,
                                               const QString &modelName, int index) const
{
    const QString band = dongleName == Dongle24GHz    ? QStringLiteral("2.4GHz")
                         : dongleName == Dongle900MHz ? QStringLiteral("900MHz")
                                                      : QStringLiteral("Kova");
    VirtualDevice device;
    device.version.major = SimulatedMajor;
    device.version.minor = SimulatedMinor;
    device.version.ComputeLevel();
    // The model code is the low byte of the type's model word, and isIoUnit is derived from it.
    device.modelCode = static_cast<quint8>(modelWords[deviceType] & 0xFF);
    device.isIoUnit = IsModel(device.modelCode, TypeGatra);

    // The model code fills two hex digits and the index two decimal digits. Example: model code
    // 0x06 with index 0 gives "06-5349-DE000000".
    const QString serial = QStringLiteral("%1-5349-DE0000%2")
                               .arg(device.modelCode, 2, 16, QLatin1Char('0'))
                               .arg(index, 2, 10, QLatin1Char('0'))
                               .toUpper();
    const QString name = band + QStringLiteral(" T3 ") + modelName;
    const QByteArray ids = Bytes({0xE0, 0x2D, 0xE1, 0x2D, 0xE2, 0x2D});

    const quint8 txPower = dongleName == DongleKova ? 2 : 4;

    using namespace DeviceRegister;
    // Serial number and device type are not persisted, so they take these generated values at
    // every open.
    device.AddField(QStringLiteral("SerialNumber"), false, SerialNumber, serial.toLatin1());
    device.AddField(QStringLiteral("DeviceType"), false, DeviceType, Byte(deviceType));
    device.AddField(QStringLiteral("UnitNumber"), true, UnitNumber, Byte(unit));
    device.AddField(QStringLiteral("DeviceName"), true, DeviceName, VirtualDevice::NameBytes(name));
    device.AddField(QStringLiteral("OutputStartChanDMX"), true, 170, Word(0));
    device.AddField(QStringLiteral("TimeoutDMX"), true, 96, Byte(228));
    device.AddField(QStringLiteral("Mute"), true, 160, Word(511));
    device.AddField(QStringLiteral("TxPower"), true, TxPower, Byte(txPower));
    // The six ID bytes appear twice, making a 12-byte field.
    device.AddField(QStringLiteral("PrivateIDs"), true, PrivateIds, ids + ids);
    // Slot 3 is outside 0-2, so a new device reports the public ID "999" until its slot register
    // changes.
    device.AddField(QStringLiteral("SelectedID"), true, SelectedId, Byte(3));
    AddRadioFields(device);
    AddModelFields(device, deviceType);
    device.sensors = MakeSensors(device.modelCode);
    return device;
}

void VirtualDeviceManager::AddRadioFields(VirtualDevice &device) const
{
    // A 2.4GHz device gets this single field. 900MHz devices get the 8 low mask bytes, and Kova
    // devices also the 5 high ones, matching the 8- and 13-byte texts IsReachable compares.
    if (dongleName == Dongle24GHz) {
        device.AddField(QStringLiteral("ChanSelectionDSSS"), true, 84, Word(0x1FFE));
        return;
    }
    const bool kova = dongleName == DongleKova;
    const QByteArray mask = PublicMaskOf(kova ? DongleDemoKova : DongleDemo900).ToByteArray();
    device.AddField(QStringLiteral("ChannelMask900MHz"), true, DeviceRegister::ChannelMaskLow, mask.left(8));
    if (kova)
        device.AddField(QStringLiteral("ChannelMaskKova"), true, DeviceRegister::ChannelMaskHigh, mask.mid(8, 5));
}

void VirtualDeviceManager::AddModelFields(VirtualDevice &device, quint8 deviceType) const
{
    switch (deviceType) {
    case TypeLumbra2:
        AddDimmerFields(device, QStringLiteral("Lumbra2"), 2, 2);
        AddFields(device, {{"LumbraNColFader1", 99, 1, 255}, {"LumbraNColFader2", 100, 1, 255}});
        break;
    case TypeLumbra4:
        AddDimmerFields(device, QStringLiteral("Lumbra4"), 4, 4);
        AddFields(device, {{"LumbraNColFader1", 99, 1, 255}, {"LumbraNColFader2", 100, 1, 255},
                           {"LumbraNColFader3", 101, 1, 255}, {"LumbraNColFader4", 102, 1, 255}});
        break;
    case TypeLumbra6:
        // Two dimming groups here, but six servo channels.
        AddDimmerFields(device, QStringLiteral("Lumbra6"), 2, 6);
        // Unlike the smaller dimmers' faders 1 and 2, these start at 0.
        AddFields(device, {{"Lumbra6ColFader1", 99, 1, 0},    {"Lumbra6ColFader2", 100, 1, 0},
                           {"LumbraNColFader3", 101, 1, 255}, {"Lumbra6ColFader4", 126, 1, 255},
                           {"Lumbra6ColFader5", 134, 1, 255}, {"LumbraNColFader6", 135, 1, 255}});
        break;
    case TypePelora:
        AddFields(device, {
            {"PeloraRedA", 99, 1, 255},         {"PeloraGreenA", 100, 1, 255},
            {"PeloraBlueA", 101, 1, 255},       {"PeloraWhiteA", 102, 1, 255},
            {"PeloraRedB", 126, 1, 255},        {"PeloraGreenB", 134, 1, 255},
            {"PeloraBlueB", 135, 1, 255},       {"PeloraWhiteB", 136, 1, 255},
            {"PeloraI2Ccfg", 116, 1, 0},        {"PeloraI2Caddr", 86, 2, 0},
            {"PeloraTopPixelType", 115, 1, 0},  {"PeloraDMXStartChanA", 14, 2, 0},
            {"PeloraDMXStartChanB", 18, 2, 0},  {"PeloraPixelTypeA", 16, 1, 0},
            {"PeloraPixelTypeB", 20, 1, 0},     {"PeloraColOrderA", 117, 1, 0},
            {"PeloraColOrderB", 127, 1, 0},     {"PeloraChanSeqModeA", 118, 1, 0},
            {"PeloraChanSeqModeB", 128, 1, 0},  {"PeloraKeyFrameLenA", 120, 2, 0},
            {"PeloraKeyFrameLenB", 130, 2, 0},  {"PeloraGroupSizeA", 122, 2, 0},
            {"PeloraGroupSizeB", 132, 2, 0},
        });
        break;
    case TypeGatra:
        AddFields(device, {{"GatraMode", DeviceRegister::IoMode, 1, 2}, {"GatraBottomChan", 90, 2, 0},
                           {"GatraTopChan", 92, 2, 511}});
        break;
    default:
        break;
    }
}

void VirtualDeviceManager::AddDimmerFields(VirtualDevice &device, const QString &model,
                                           int channels, int servoChannels) const
{
    // These seven fields are shared by every dimmer model and keep the common LumbraN names.
    AddFields(device, {{"LumbraNTopCurve", 115, 1, 3},        {"LumbraNNonDimThreshold", 103, 1, 38},
                       {"LumbraNNonDimHysteresis", 104, 1, 2}, {"LumbraNPowerBlinkTime", 89, 1, 0},
                       {"LumbraNPowerBlinkLevel", 137, 1, 255},
                       {"LumbraNMode", DeviceRegister::Personality, 1, 0},
                       {"LumbraNPatching", 97, 1, 0}});

    // The six-channel dimmer dims in two groups of three channels.
    const bool grouped = servoChannels == 6;
    // Channel k uses four registers from 14 + 4k (DMX channel word, then curve word) plus single
    // registers at 30 + k, 34 + k and 172 + k. The four-channel dimmer thus fills 14-29.
    for (int k = 0; k < channels; ++k) {
        // Grouped channel 0 is named ABC and channel 1 DEF; otherwise channel k is named by the
        // letter 'A' + k.
        const QString c = grouped ? QString(k == 0 ? QStringLiteral("ABC") : QStringLiteral("DEF"))
                                  : QString(QChar('A' + k));
        // The default DMX channel word is k itself: 0 for A, 1 for B.
        device.AddField(model + QStringLiteral("DMXChanDim") + c, true, static_cast<quint8>(14 + 4 * k), Word(k));
        device.AddField(model + QStringLiteral("CurveDim") + c, true, static_cast<quint8>(16 + 4 * k), Word(0));
        device.AddField(model + QStringLiteral("SmoothDim") + c, true, static_cast<quint8>(30 + k), Byte(4));
        device.AddField(model + QStringLiteral("FreqDim") + c, true, static_cast<quint8>(34 + k), Byte(1));
        device.AddField(model + QStringLiteral("TweakDim") + c, true, static_cast<quint8>(172 + k), Byte(255));
    }
    // Servo k's position sits at 176 + k and its range at 182 + k; with six servo channels these
    // reach 181 and 187.
    for (int k = 0; k < servoChannels; ++k) {
        const QString c(QChar('A' + k));
        device.AddField(model + QStringLiteral("ServoMotorPositionDim") + c, true,
                        static_cast<quint8>(176 + k), Byte(128));
        device.AddField(model + QStringLiteral("ServoMotorRangeDim") + c, true,
                        static_cast<quint8>(182 + k), Byte(0));
    }
}

QVector<SimulatedSensor> VirtualDeviceManager::MakeSensors(quint8 modelCode) const
{
    const bool io = IsModel(modelCode, TypeGatra);
    const bool pixel = IsModel(modelCode, TypePelora);
    const bool fourChannel = IsModel(modelCode, TypeLumbra4);
    // Pixel models get an upper limit of 100 on sensors 2-8; the others get 500.
    const quint16 e = pixel ? 100 : 500;
    const quint8 channelFlags = fourChannel ? 4 : 0;

    QVector<SimulatedSensor> sensors(SensorCount);
    // Each entry is {flags, upper, lower, current}; sensor 0 starts one below its upper limit.
    sensors[0] = {1, 350, 40, 349};
    // Input/output units clear the flags of sensors 1-4, and pixel models those of sensors 3 and
    // 4.
    sensors[1] = {static_cast<quint8>(io ? 0 : 2), 650, 50, 100};
    sensors[2] = {static_cast<quint8>(io ? 0 : 4), e, 0, 54};
    sensors[3] = {static_cast<quint8>(io || pixel ? 0 : 4), e, 0, 36};
    sensors[4] = {static_cast<quint8>(io || pixel ? 0 : 4), e, 0, 18};
    // Sensors 5 and 6 carry flag 4 only on the four-channel dimmer.
    sensors[5] = {channelFlags, e, 0, 0};
    sensors[6] = {channelFlags, e, 0, 0};
    sensors[7] = {0, e, 0, 0};
    sensors[8] = {0, e, 0, 0};
    return sensors;
}
