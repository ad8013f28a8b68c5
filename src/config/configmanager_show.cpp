// Show files: the devices a rig is expected to hold, by System ID.
#include "configmanager.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// ReadShowDevice compares each stored ProductType against this count, so 14 or any larger value
// loads as 0.
constexpr quint32 ProductTypeCount = 14;   // codes 0-13, 0 is "UNKNOWN"
} // namespace

bool ConfigManager::LoadShow(const QString &path, ShowInfo &show)
{
    // LoadFile clears messages and opens the file, and ParseShow only assigns into show. Sub-shows
    // already in show therefore stay, which is why the caller passes an empty one.
    return LoadFile(path, [&](QXmlStreamReader &reader) { return ParseShow(reader, show); });
}

bool ConfigManager::ParseShow(QXmlStreamReader &reader, ShowInfo &show)
{
    // Broken XML fails the load without a message.
    return ReadDocument(reader, [&](const QStringRef &name) {
        // ReadDocument hands over start tags at any depth, so a RadioType anywhere in the file is
        // taken. A later one overwrites an earlier one.
        if (name == QLatin1String("RadioType"))
            return ReadString(reader, show.RadioType);
        // The SubShows wrapper is not matched here. It is walked into, so each SubShow inside it
        // is found and read whole by ReadSubShow.
        if (name == QLatin1String("SubShow"))
            return ReadSubShow(reader, show);
        return true;
    });
}

bool ConfigManager::ReadSubShow(QXmlStreamReader &reader, ShowInfo &show)
{
    // The sub-show is built in a local. If a child read fails, show is left without a partial
    // entry.
    SubShow subShow;
    QString id;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("SystemID"))
            return ReadString(reader, id);
        if (name == QLatin1String("Mask900Mhz")) {
            QString text;
            if (!ReadString(reader, text))
                return false;
            // Uses the same true flag that WriteShow passes to ToString for this element.
            subShow.mask.FromHexString(text, true);
            return true;
        }
        // Devices is not matched, so the walk enters that wrapper and each Device inside it
        // arrives here.
        if (name == QLatin1String("Device"))
            return ReadShowDevice(reader, subShow);
        return true;
    });
    if (!ok)
        return false;
    // A sub-show without a SystemID, or with an empty one, is read through and then dropped along
    // with its devices.
    if (!id.isEmpty())
        show.subShows[id] = subShow;   // a later sub-show of the same ID wins
    return true;
}

bool ConfigManager::ReadShowDevice(QXmlStreamReader &reader, SubShow &subShow)
{
    ShowDevice device;
    quint32 productType = 0;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("UnitNumber"))
            return ReadUChar(reader, device.UnitNumber);
        if (name == QLatin1String("Name"))
            return ReadString(reader, device.Name);
        if (name == QLatin1String("ProductType"))
            return ReadUInt(reader, productType);
        return true;
    });
    if (!ok)
        return false;
    // Compared before narrowing, so large values cannot wrap into range.
    device.ProductType = productType < ProductTypeCount ? int(productType) : 0;
    // A device whose unit number is 0 is dropped after its read. This includes one whose
    // UnitNumber element is missing, if ShowDevice starts at 0.
    if (device.UnitNumber != 0)
        subShow.devices.append(device);
    return true;
}

bool ConfigManager::SaveShow(const QString &path, ShowInfo show)
{
    // Passing true lets a show in a shared folder be saved when the file itself is writable. The
    // lambda writes the copy of show this call received.
    return WriteFile(path, [&](QXmlStreamWriter &writer) { WriteShow(writer, show); }, true);
}

void ConfigManager::WriteShow(QXmlStreamWriter &writer, const ShowInfo &show) const
{
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("ShowInfo"));
    WriteText(writer, QStringLiteral("RadioType"), show.RadioType);
    writer.writeStartElement(QStringLiteral("SubShows"));
    for (auto it = show.subShows.cbegin(); it != show.subShows.cend(); ++it) {
        // Sub-shows with no devices are left out. After a save and reload, such a sub-show is
        // gone.
        if (it.value().devices.isEmpty())
            continue;
        writer.writeStartElement(QStringLiteral("SubShow"));
        WriteText(writer, QStringLiteral("SystemID"), it.key());
        WriteText(writer, QStringLiteral("Mask900Mhz"), it.value().mask.ToString(true));
        writer.writeStartElement(QStringLiteral("Devices"));
        for (const ShowDevice &device : it.value().devices) {
            writer.writeStartElement(QStringLiteral("Device"));
            WriteText(writer, QStringLiteral("UnitNumber"), QString::number(device.UnitNumber));
            WriteText(writer, QStringLiteral("Name"), device.Name);
            // Negative product types are written as 0. Values above 13 are written as they are,
            // but ReadShowDevice loads them back as 0.
            WriteText(writer, QStringLiteral("ProductType"), QString::number(qMax(0, device.ProductType)));
            writer.writeEndElement();
        }
        writer.writeEndElement();   // Devices
        writer.writeEndElement();   // SubShow
    }
    writer.writeEndElement();   // SubShows
    writer.writeEndElement();   // ShowInfo
    writer.writeEndDocument();
}
