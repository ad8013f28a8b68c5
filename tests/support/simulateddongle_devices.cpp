// The simulated dongle's devices: the calls by unit number and by handle.
#include "simulateddongle.h"

#include <algorithm>

// --- lookup -------------------------------------------------------------------

QVector<SimulatedDongle::Device *> SimulatedDongle::DevicesAt(quint8 unit)
{
    // Scans in the order the devices were added, reading each unit from its UnitNumber register at
    // call time, so a write to that register moves a device with no other bookkeeping. The
    // pointers point into `devices` and are only good under the lock until the vector is next
    // appended to or erased from.
    QVector<Device *> found;
    for (Device &device : devices) {
        if (quint8(device.registers[DeviceRegister::UnitNumber]) == unit)
            found.append(&device);
    }
    return found;
}

const SimulatedDongle::Device *SimulatedDongle::FirstDeviceAt(quint8 unit) const
{
    // QVector::value(0) gives nullptr when no device answers to `unit`. The const_cast is there
    // because DevicesAt only reads but hands out non-const pointers.
    return const_cast<SimulatedDongle *>(this)->DevicesAt(unit).value(0);
}

SimulatedDongle::Device *SimulatedDongle::DeviceWithId(int id)
{
    // Ids come from ++lastDeviceId and are never reused, so a removed device's id finds nothing
    // rather than a later device.
    for (Device &device : devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

const SimulatedDongle::Device *SimulatedDongle::DeviceWithId(int id) const
{
    return const_cast<SimulatedDongle *>(this)->DeviceWithId(id);
}

void SimulatedDongle::PutRegisters(Device &device, quint8 baseAddress, const QByteArray &values)
{
    for (int i = 0; i < values.size(); ++i) {
        // The address wraps at 256: base 250 with 10 values puts bytes 0-5 at 250-255, which lie
        // past the image and are dropped, and bytes 6-9 at 0-3. The ignores-writes flags are not
        // consulted, so these setters always take effect.
        const int address = (baseAddress + i) % 256;
        if (address < DeviceRegister::Count)
            device.registers[address] = values[i];
    }
}

quint8 SimulatedDongle::RegisterOf(const Device &device, quint8 address)
{
    // Addresses past the image read as 0.
    return address < DeviceRegister::Count ? quint8(device.registers[address]) : 0;
}

// --- by unit number -------------------------------------------------------------

SimulatedDongle::DeviceHandle SimulatedDongle::AddDevice(quint8 unit)
{
    // Heard() first, so requests the host has already sent are handled before the device exists
    // and never reach it.
    const auto lock = Heard();
    Device device;
    // Pre-increment makes the first id 1, so the default handle's id 0 never matches a device.
    device.id = ++lastDeviceId;
    device.registers[DeviceRegister::UnitNumber] = char(unit);
    devices.append(device);
    // The handle keeps the id, not a pointer, because the vector may reallocate.
    return DeviceHandle(this, device.id);
}

void SimulatedDongle::RemoveDevice(quint8 unit)
{
    const auto lock = Heard();
    // Removes every device whose register currently holds `unit`, including ones renumbered onto
    // it.
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [unit](const Device &device) {
                                     return quint8(device.registers[DeviceRegister::UnitNumber]) == unit;
                                 }),
                  devices.end());
}

bool SimulatedDongle::HasDevice(quint8 unit) const
{
    // Delegates without locking: DeviceCount takes the mutex itself, and it is not recursive.
    return DeviceCount(unit) > 0;
}

int SimulatedDongle::DeviceCount(quint8 unit) const
{
    const auto lock = Heard();
    return const_cast<SimulatedDongle *>(this)->DevicesAt(unit).size();
}

quint8 SimulatedDongle::Register(quint8 unit, quint8 address) const
{
    const auto lock = Heard();
    const Device *device = FirstDeviceAt(unit);
    return device ? RegisterOf(*device, address) : 0;
}

QByteArray SimulatedDongle::Registers(quint8 unit) const
{
    const auto lock = Heard();
    const Device *device = FirstDeviceAt(unit);
    // An empty array means no device; a present device always gives the full image.
    return device ? device->registers : QByteArray();
}

void SimulatedDongle::SetRegister(quint8 unit, quint8 address, quint8 value)
{
    SetRegisters(unit, address, QByteArray(1, char(value)));
}

void SimulatedDongle::SetRegisters(quint8 unit, quint8 baseAddress, const QByteArray &values)
{
    const auto lock = Heard();
    for (Device *device : DevicesAt(unit))
        PutRegisters(*device, baseAddress, values);
}

void SimulatedDongle::SetRegisterIgnoresWrites(quint8 unit, quint8 address, bool ignores)
{
    const auto lock = Heard();
    for (Device *device : DevicesAt(unit)) {
        if (address < DeviceRegister::Count)
            device->ignoresWrites[address] = ignores;
    }
}

void SimulatedDongle::SetSensor(quint8 unit, quint8 selector, quint8 flags, quint16 value)
{
    const auto lock = Heard();
    QByteArray payload;
    // Selector, flags, then the value high byte first: 0x1234 goes out as 12 34.
    payload.append(char(selector)).append(char(flags)).append(char(value >> 8)).append(char(value & 0xFF));
    for (Device *device : DevicesAt(unit))
        device->sensors.insert(selector, payload);
}

void SimulatedDongle::SetLegacyVersion(quint8 unit, quint8 major, quint8 minor)
{
    const auto lock = Heard();
    for (Device *device : DevicesAt(unit)) {
        device->legacyMajor = major;
        device->legacyMinor = minor;
    }
}

void SimulatedDongle::SetEnhancedInfo(quint8 unit, const EnhancedInfo &info)
{
    const auto lock = Heard();
    for (Device *device : DevicesAt(unit))
        device->info = info;
}

int SimulatedDongle::RestartCount(quint8 unit) const
{
    const auto lock = Heard();
    const Device *device = FirstDeviceAt(unit);
    return device ? device->restarts : 0;
}

void SimulatedDongle::SetAnswerSpacingMs(int ms)
{
    const auto lock = Heard();
    // Negative spacing is clamped to 0, meaning back to back.
    answerSpacingMs = std::max(0, ms);
}

// --- by handle ------------------------------------------------------------------

SimulatedDongle::DeviceHandle::DeviceHandle(SimulatedDongle *dongle, int id)
    : dongle(dongle)
    , id(id)
{
}

template <typename Result, typename Use>
Result SimulatedDongle::DeviceHandle::With(Result none, Use use) const
{
    // A default-constructed handle answers `none` without touching any lock.
    if (!dongle)
        return none;
    const auto lock = dongle->Heard();
    Device *device = dongle->DeviceWithId(id);
    // The device is looked up again on every call, so the handle follows renumbering and sees
    // removal.
    return device ? use(*device) : none;
}

bool SimulatedDongle::DeviceHandle::IsPresent() const
{
    return With(false, [](Device &) { return true; });
}

quint8 SimulatedDongle::DeviceHandle::Unit() const
{
    return Register(DeviceRegister::UnitNumber);
}

quint8 SimulatedDongle::DeviceHandle::Register(quint8 address) const
{
    return With(quint8(0), [address](Device &device) { return RegisterOf(device, address); });
}

QByteArray SimulatedDongle::DeviceHandle::Registers() const
{
    return With(QByteArray(), [](Device &device) { return device.registers; });
}

void SimulatedDongle::DeviceHandle::SetRegister(quint8 address, quint8 value)
{
    SetRegisters(address, QByteArray(1, char(value)));
}

void SimulatedDongle::DeviceHandle::SetRegisters(quint8 baseAddress, const QByteArray &values)
{
    // With needs a result type; the bool returned here is only a placeholder and is ignored.
    With(false, [&](Device &device) {
        PutRegisters(device, baseAddress, values);
        return true;
    });
}

void SimulatedDongle::DeviceHandle::SetRegisterIgnoresWrites(quint8 address, bool ignores)
{
    With(false, [=](Device &device) {
        if (address < DeviceRegister::Count)
            device.ignoresWrites[address] = ignores;
        return true;
    });
}

int SimulatedDongle::DeviceHandle::RestartCount() const
{
    return With(0, [](Device &device) { return device.restarts; });
}

void SimulatedDongle::DeviceHandle::DelayNextReply(int ms)
{
    With(false, [ms](Device &device) {
        // Negative delays are clamped to 0.
        device.nextReplyDelayMs = std::max(0, ms);
        return true;
    });
}

void SimulatedDongle::DeviceHandle::Remove()
{
    if (!dongle)
        return;
    const auto lock = dongle->Heard();
    QVector<Device> &devices = dongle->devices;
    // Only this id is erased; other devices sharing its unit number stay.
    devices.erase(std::remove_if(devices.begin(), devices.end(), [this](const Device &device) { return device.id == id; }),
                  devices.end());
}
