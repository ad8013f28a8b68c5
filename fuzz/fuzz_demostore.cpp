// Any bytes as a DEMO dongle's store file, loaded the way the program opens
// a DEMO dongle: the loader must return; every field keeps its register
// count and the register image its size; a stored name is whole UTF-8
// characters; and the devices stored at close come back unchanged when the
// dongle is opened again.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <cstdint>
#include <cstdlib>

#include "virtualdevicemanager.h"

namespace {

QVector<VirtualDevice> Opened(VirtualDeviceManager &manager, const QString &dongle)
{
    manager.OpenVirtualDongle(dongle);
    return manager.Devices();
}

bool SameShape(const QVector<VirtualDevice> &a, const QVector<VirtualDevice> &b)
{
    if (a.size() != b.size())
        return false;
    for (int d = 0; d < a.size(); ++d) {
        if (a[d].image.size() != b[d].image.size() || a[d].fields.size() != b[d].fields.size())
            return false;
        for (int f = 0; f < a[d].fields.size(); ++f) {
            if (a[d].fields[f].name != b[d].fields[f].name
                || a[d].fields[f].value.size() != b[d].fields[f].value.size())
                return false;
        }
    }
    return true;
}

bool NamesAreWholeCharacters(const QVector<VirtualDevice> &devices)
{
    for (const VirtualDevice &device : devices) {
        const QByteArray bytes = device.FindField(QStringLiteral("DeviceName"))->value;
        const QByteArray text = bytes.left(bytes.indexOf('\0') >= 0 ? bytes.indexOf('\0') : bytes.size());
        if (QString::fromUtf8(text).toUtf8() != text)
            return false;
    }
    return true;
}

bool SameImages(const QVector<VirtualDevice> &a, const QVector<VirtualDevice> &b)
{
    for (int d = 0; d < a.size(); ++d) {
        if (a[d].image != b[d].image)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The stores live in the app-local data folder: a private one, in memory
    // where there is one (every store is saved with a sync to disk).
    static QTemporaryDir home(QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/brennick-fuzz-XXXXXX")
                                                                        : QString());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Velkra"));
    QCoreApplication::setApplicationName(QStringLiteral("Brennick"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static VirtualDeviceManager manager;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (const QString &dongle : {VirtualDeviceManager::Dongle24GHz, VirtualDeviceManager::Dongle900MHz,
                                  VirtualDeviceManager::DongleKova}) {
        const QString path = VirtualDeviceManager::StorePathFor(dongle);
        QFile::remove(path);
        const QVector<VirtualDevice> fresh = Opened(manager, dongle);
        manager.CloseVirtualDongle();

        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
        file.close();

        QVector<VirtualDevice> loaded = Opened(manager, dongle);
        if (!SameShape(fresh, loaded) || !NamesAreWholeCharacters(loaded))
            std::abort();
        // Closing stores a silenced unit answering again.
        for (VirtualDevice &device : loaded)
            device.EndSilence();
        if (!manager.CloseVirtualDongle())
            std::abort();
        const QVector<VirtualDevice> reopened = Opened(manager, dongle);
        manager.CloseVirtualDongle();
        if (!SameShape(fresh, reopened) || !SameImages(loaded, reopened))
            std::abort();
    }
    return 0;
}
