// The virtual-transmitter element shared by the settings file and ".vtx" files.
#include "configmanager.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool ConfigManager::LoadVtx(const QString &path, VirtualTxConfig &vtx)
{
    // LoadFile clears messages first. Only the fields the file holds change in vtx; the rest keep
    // their values.
    return LoadFile(path, [&](QXmlStreamReader &reader) { return ParseVtx(reader, vtx); });
}

bool ConfigManager::ParseVtx(QXmlStreamReader &reader, VirtualTxConfig &vtx)
{
    // Broken XML fails the load without a message, and so does XML without
    // transmitter settings (a show file or another program's file named
    // .vtx): a success would hand back the settings as they were.
    bool found = false;
    // ReadDocument passes start tags at any depth. This finds VirtualTX under the Brennick root
    // that WriteVtx writes, or under any other root. If several are present, each is read into vtx
    // and later values win.
    const bool ok = ReadDocument(reader, [&](const QStringRef &name) {
        if (name != QLatin1String("VirtualTX"))
            return true;
        // found is set before the read, so a VirtualTX whose read fails still fails the load
        // through ok.
        found = true;
        return ReadVirtualTx(reader, vtx);
    });
    return ok && found;
}

bool ConfigManager::SaveVtx(const QString &path, VirtualTxConfig vtx)
{
    // Passing true allows writing in place for a .vtx file in a folder that takes no temporary
    // file.
    return WriteFile(path, [&](QXmlStreamWriter &writer) { WriteVtx(writer, vtx); }, true);
}

void ConfigManager::WriteVtx(QXmlStreamWriter &writer, const VirtualTxConfig &vtx) const
{
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Brennick"));
    // With false, FileFolderVTX is never written to a .vtx file. Loading such a file leaves
    // vtx.FileFolderVTX as it was.
    WriteVirtualTx(writer, vtx, false);
    writer.writeEndElement();
    writer.writeEndDocument();
}

bool ConfigManager::ReadVirtualTx(QXmlStreamReader &reader, VirtualTxConfig &vtx)
{
    // If any value reader returns false, the walk ends with false. Fields read before that point
    // are already changed in vtx.
    return ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("FileFolderVTX"))
            return ReadString(reader, vtx.FileFolderVTX);
        if (name == QLatin1String("PacketPeriodDMX"))
            return ReadUShort(reader, vtx.PacketPeriodDMX);
        if (name == QLatin1String("LevelDisplay"))
            return ReadUChar(reader, vtx.LevelDisplay);
        if (name == QLatin1String("FadeRate"))
            return ReadUChar(reader, vtx.FadeRate);
        if (name == QLatin1String("ChannelRate"))
            return ReadUChar(reader, vtx.ChannelRate);
        if (name == QLatin1String("UsingFaders"))
            return ReadBool(reader, vtx.UsingFaders);
        if (name == QLatin1String("LowChanDMX"))
            return ReadUShort(reader, vtx.LowChanDMX);
        if (name == QLatin1String("HighChanDMX"))
            return ReadUShort(reader, vtx.HighChanDMX);
        if (name == QLatin1String("TopRowAutoStep"))
            return ReadUChar(reader, vtx.TopRowAutoStep);
        if (name == QLatin1String("BottomRowAutoStep"))
            return ReadUChar(reader, vtx.BottomRowAutoStep);
        if (name == QLatin1String("UsingOverrides"))
            return ReadBool(reader, vtx.UsingOverrides);
        if (name == QLatin1String("Override0ChanDMX"))
            return ReadUShort(reader, vtx.Override0ChanDMX);
        if (name == QLatin1String("Override0Level"))
            return ReadUChar(reader, vtx.Override0Level);
        if (name == QLatin1String("Override1ChanDMX"))
            return ReadUShort(reader, vtx.Override1ChanDMX);
        if (name == QLatin1String("Override1Level"))
            return ReadUChar(reader, vtx.Override1Level);
        // The Faders wrapper is walked into, so each Fader inside it reaches ReadFader.
        if (name == QLatin1String("Fader"))
            return ReadFader(reader, vtx);
        return true;   // Faders and unknown elements are walked through
    });
}

bool ConfigManager::ReadFader(QXmlStreamReader &reader, VirtualTxConfig &vtx)
{
    // Fields the Fader element does not hold keep the Fader defaults, not the values of the fader
    // already at that index.
    Fader fader;
    bool hasIndex = false;
    quint32 index = 0;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("Index")) {
            // Read wide: narrowed first, 256 would land on fader 0.
            QString text;
            // The type name is passed to ReadNumberText the same way the narrow readers would use
            // it, but the text is kept unnarrowed.
            if (!ReadNumberText(reader, "unsigned char", text))
                return false;
            hasIndex = true;
            index = text.toUInt();
            // ReadNumberText stops on the token it read. FinishValue moves on to the end tag that
            // ReadChildren expects onChild to return on.
            return FinishValue(reader);
        }
        if (name == QLatin1String("ChannelDMX"))
            return ReadUShort(reader, fader.ChannelDMX);
        if (name == QLatin1String("Level"))
            return ReadUChar(reader, fader.Level);
        if (name == QLatin1String("Chase"))
            return ReadBool(reader, fader.Chase);
        if (name == QLatin1String("Name"))
            return ReadString(reader, fader.Name);
        return true;
    });
    if (!ok)
        return false;
    // A missing index only adds a message. The fader is dropped and the load goes on.
    if (!hasIndex) {
        // Without an index there is no place on the board for it.
        messages.append(QStringLiteral("Ignoring fader without index"));
    } else if (index >= quint32(VirtualTxConfig::FaderCount)) {
        // For example, Index 256 gives "Invalid fader index: 256" and the fader is dropped.
        messages.append(QStringLiteral("Invalid fader index: %1").arg(index));
    } else {
        fader.Index = quint8(index);
        // The vector is grown only when shorter, so one fader in a file yields a full board. The
        // other slots hold default Fader values, and a longer vector is left as it is.
        if (vtx.faders.size() < VirtualTxConfig::FaderCount)
            vtx.faders.resize(VirtualTxConfig::FaderCount);
        // A later fader with the same index replaces the earlier one.
        vtx.faders[fader.Index] = fader;
    }
    // Index problems are messages, not failures, so the fader's own bad index never fails the
    // load.
    return true;
}

void ConfigManager::WriteVirtualTx(QXmlStreamWriter &writer, const VirtualTxConfig &vtx, bool withFolder) const
{
    // quint8 and quint16 fields widen to uint here, so each is written as its plain decimal value.
    auto number = [&writer](const char *name, uint value) {
        WriteText(writer, QLatin1String(name), QString::number(value));
    };
    writer.writeStartElement(QStringLiteral("VirtualTX"));
    // FileFolderVTX is written only when withFolder is true; WriteVtx passes false.
    if (withFolder)
        WriteText(writer, QStringLiteral("FileFolderVTX"), vtx.FileFolderVTX);
    number("PacketPeriodDMX", vtx.PacketPeriodDMX);
    number("LevelDisplay", vtx.LevelDisplay);
    number("FadeRate", vtx.FadeRate);
    number("ChannelRate", vtx.ChannelRate);
    WriteText(writer, QStringLiteral("UsingFaders"), BoolText(vtx.UsingFaders));
    number("LowChanDMX", vtx.LowChanDMX);
    number("HighChanDMX", vtx.HighChanDMX);
    number("TopRowAutoStep", vtx.TopRowAutoStep);
    number("BottomRowAutoStep", vtx.BottomRowAutoStep);
    WriteText(writer, QStringLiteral("UsingOverrides"), BoolText(vtx.UsingOverrides));
    number("Override0ChanDMX", vtx.Override0ChanDMX);
    number("Override0Level", vtx.Override0Level);
    number("Override1ChanDMX", vtx.Override1ChanDMX);
    number("Override1Level", vtx.Override1Level);
    writer.writeStartElement(QStringLiteral("Faders"));
    // Every entry is written, including slots filled by resize. Each writes its own Index field,
    // which ReadFader uses for its place; the position in the vector is not written.
    for (const Fader &fader : vtx.faders) {
        writer.writeStartElement(QStringLiteral("Fader"));
        number("Index", fader.Index);
        number("ChannelDMX", fader.ChannelDMX);
        number("Level", fader.Level);
        WriteText(writer, QStringLiteral("Chase"), BoolText(fader.Chase));
        WriteText(writer, QStringLiteral("Name"), fader.Name);
        writer.writeEndElement();
    }
    writer.writeEndElement();   // Faders
    writer.writeEndElement();   // VirtualTX
}
