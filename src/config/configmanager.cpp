/*
 * Loads and saves the program's settings record as XML. LoadFile opens a file and hands its reader
 * to a parse callback, and ReadDocument dispatches each start element by name to a section reader.
 * Each section reader walks its own children with ReadChildren and takes leaf values through the
 * ReadString and ReadBool-style helpers, which consume the value up to its end tag. Problems are
 * collected in messages, which each load clears. On the saving side, WriteConfig builds the
 * document and WriteFile renders it in memory, checks that it reads back, and saves it atomically,
 * falling back to an in-place write only when the caller allows it.
 */
#include "configmanager.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "appdata.h"
#include "atomicsave.h"
#include "inplacesave.h"

namespace {

const QString SettingsFileName = QStringLiteral("BrennickCfg.xml");
const QString FailedCopySuffix = QStringLiteral(".bad");
const QString KeptCopyText = QStringLiteral("Kept the settings file that did not load as ");
constexpr quint32 LowestUnit = 1;
constexpr quint32 HighestUnit = 255;

// True when the bytes read back as one whole XML document.
bool ReadsBack(const QByteArray &bytes)
{
    // Reads every token to the end, so a document that is cut off or malformed shows up as an
    // error.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

ConfigManager::ConfigManager(QObject *parent)
    : QObject(parent), configFolder(AppData::LocalDataFolder())
{
}

QString ConfigManager::ConfigFilePath() const
{
    // No separator is inserted between the folder and the file name.
    return configFolder + SettingsFileName;
}

bool ConfigManager::IsKeptCopyMessage(const QString &message)
{
    // Recognizes the message that KeepFailedSettingsFile adds, by the prefix the two share.
    return message.startsWith(KeptCopyText);
}

QString ConfigManager::BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void ConfigManager::WriteText(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    // A surrogate is kept only as part of a high-low pair, and a lone one is dropped so the text
    // can be encoded: "a", U+D800, "b" is written as "ab".
    QString clean;
    clean.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c).append(text.at(++i));
        } else if (!c.isSurrogate()) {
            clean.append(c);
        }
    }
    writer.writeTextElement(name, clean);
}

// ---------------------------------------------------------------- values

bool ConfigManager::FinishValue(QXmlStreamReader &reader)
{
    // Called with the reader on the token just after the value's start tag. For <X>5</X> the
    // reader sits on "5"; the next token is the end tag, which brings depth to 0. Any child
    // elements inside a value are skipped along the way.
    int depth = 1;   // inside the value element
    for (;;) {
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement() && --depth == 0)
            return true;
        if (reader.atEnd())
            return false;   // broken XML; the caller reports it
        reader.readNext();
    }
}

bool ConfigManager::ReadString(QXmlStreamReader &reader, QString &value)
{
    reader.readNext();
    if (reader.hasError())
        return false;
    // An empty element (<X/> or <X></X>) gives an empty string; its end tag is then the current
    // token, so FinishValue returns at once.
    value = reader.isCharacters() ? reader.text().toString() : QString();
    return FinishValue(reader);
}

bool ConfigManager::ReadNumberText(QXmlStreamReader &reader, const char *typeName, QString &text)
{
    reader.readNext();
    if (reader.hasError())
        return false;   // the caller reports the broken XML
    // Unlike a string, a number with no text is an error that is logged and stops the load.
    if (!reader.isCharacters()) {
        messages.append(QStringLiteral("Error reading %1 for %2")
                            .arg(QLatin1String(typeName), reader.name().toString()));
        return false;
    }
    text = reader.text().toString();
    return true;
}

bool ConfigManager::ReadBool(QXmlStreamReader &reader, bool &value)
{
    QString text;
    if (!ReadNumberText(reader, "boolean", text))
        return false;
    // Any text other than "True", in any case, reads as false: "yes" gives false.
    value = text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    return FinishValue(reader);
}

bool ConfigManager::ReadUChar(QXmlStreamReader &reader, quint8 &value)
{
    QString text;
    if (!ReadNumberText(reader, "unsigned char", text))
        return false;
    value = quint8(text.toUShort() & 0xFF);   // "300" gives 44; no conversion gives 0
    return FinishValue(reader);
}

bool ConfigManager::ReadUShort(QXmlStreamReader &reader, quint16 &value)
{
    QString text;
    if (!ReadNumberText(reader, "unsigned short", text))
        return false;
    // toUShort gives 0 for text that does not convert or is above 65535, so "70000" reads as 0.
    value = text.toUShort();
    return FinishValue(reader);
}

bool ConfigManager::ReadUInt(QXmlStreamReader &reader, quint32 &value)
{
    QString text;
    if (!ReadNumberText(reader, "unsigned int", text))
        return false;
    // Text that is not an unsigned number, such as "-1", reads as 0.
    value = text.toUInt();
    return FinishValue(reader);
}

// ---------------------------------------------------------------- walking

bool ConfigManager::ReadChildren(QXmlStreamReader &reader,
                                 const std::function<bool(const QStringRef &)> &onChild)
{
    // Called with the reader on the section's start tag. A value reader consumes its child up to
    // the child's end tag, so depth is not raised; a child that the handler leaves on its start
    // tag counts one level, and that child's end tag lowers it again. The section's own end tag,
    // reached at depth 0, ends the walk.
    int depth = 0;   // levels of children walked into
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (!onChild(reader.name()))
                return false;
            if (reader.isStartElement())
                ++depth;
        } else if (reader.isEndElement()) {
            if (depth == 0)
                return true;
            --depth;
        }
    }
    // The document ended (or broke) before the element's end tag.
    return false;
}

bool ConfigManager::ReadDocument(QXmlStreamReader &reader,
                                 const std::function<bool(const QStringRef &)> &onElement)
{
    while (!reader.atEnd()) {
        reader.readNext();
        // The handler is offered start elements at any depth, so containers such as PastDongles
        // are walked through and the records inside them are still found. A section reader
        // consumes its element, so its children are not offered a second time.
        if (reader.isStartElement() && !onElement(reader.name()))
            return false;
    }
    // A walk in which every handler succeeded still fails on an XML error.
    return !reader.hasError();
}

bool ConfigManager::LoadFile(const QString &path, const std::function<bool(QXmlStreamReader &)> &parse)
{
    messages.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        messages.append(QStringLiteral("Could not open %1").arg(path));
        return false;
    }
    // Messages were cleared above, so after the call they describe only this load; the callback's
    // result is the load's result.
    QXmlStreamReader reader(&file);
    return parse(reader);
}

// ---------------------------------------------------------------- settings file

bool ConfigManager::LoadConfig(ConfigData &config)
{
    // A file that is there but did not load, also one that would not open,
    // is kept before the next save replaces it with what this run knows.
    m_settingsFileFailed = QFile::exists(ConfigFilePath());
    // The callback runs only if the file opened, so a file that exists but would not open keeps
    // the flag set; a missing file leaves it clear.
    const bool ok = LoadFile(ConfigFilePath(), [&](QXmlStreamReader &reader) {
        m_settingsFileFailed = !ParseConfig(reader, config);
        return !m_settingsFileFailed;
    });
    // Runs whether or not the load succeeded, so the default or partly loaded range is bounded
    // too.
    CorrectSearchRange(config);
    return ok;
}

bool ConfigManager::ParseConfig(QXmlStreamReader &reader, ConfigData &config)
{
    // The sections may come in any order. A section that repeats overwrites single values, while
    // presets and plans are appended.
    const bool ok = ReadDocument(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("DisplayUI"))
            return ReadDisplayUI(reader, config);
        if (name == QLatin1String("RadioInfo"))
            return ReadRadioInfo(reader, config);
        if (name == QLatin1String("DongleConfig"))
            return ReadDongleConfig(reader, config);
        if (name == QLatin1String("RecentShow"))
            return ReadRecentShow(reader, config);
        if (name == QLatin1String("DeviceSearchRange"))
            return ReadDeviceSearchRange(reader, config);
        if (name == QLatin1String("VirtualTX"))
            return ReadVirtualTx(reader, config.virtualTx);
        if (name == QLatin1String("Lumbra6Device"))
            return ReadLumbra6Device(reader, config);
        if (name == QLatin1String("Lumbra4Device"))
            return ReadLumbra4Device(reader, config);
        if (name == QLatin1String("Lumbra2Device"))
            return ReadLumbra2Device(reader, config);
        if (name == QLatin1String("PixPlan"))
            return ReadPixPlan(reader, config);
        return true;   // containers and unknown elements are walked through
    });
    // A value reader that failed has said why; broken XML is reported here.
    if (reader.hasError())
        messages.append(QStringLiteral("XML error"));
    return ok;
}

bool ConfigManager::ReadDisplayUI(QXmlStreamReader &reader, ConfigData &config)
{
    return ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("UseNightTheme"))
            return ReadBool(reader, config.useNightTheme);
        if (name == QLatin1String("SortByAddresses"))
            return ReadBool(reader, config.sortByAddresses);
        return true;
    });
}

bool ConfigManager::ReadDongleField(QXmlStreamReader &reader, const QStringRef &name, DongleRecord &record)
{
    if (name == QLatin1String("ComPort"))
        return ReadString(reader, record.comPort);
    if (name == QLatin1String("Id"))
        return ReadString(reader, record.id);
    if (name == QLatin1String("PowerLevel"))
        return ReadString(reader, record.powerLevel);
    if (name == QLatin1String("StartChannel24GHz"))
        return ReadString(reader, record.startChannel24GHz);
    // FromHexString leaves the record's mask as it was when the text has another length; pairs
    // that are not hexadecimal read as 0.
    if (name == QLatin1String("Mask900Mhz")) {
        QString text;
        if (!ReadString(reader, text))
            return false;
        record.mask900Mhz.FromHexString(text, true);   // the plain form is not accepted
        return true;
    }
    if (name == QLatin1String("UseEncryption"))
        return ReadBool(reader, record.useEncryption);
    return true;
}

bool ConfigManager::ReadRadioInfo(QXmlStreamReader &reader, ConfigData &config)
{
    DongleRecord record;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("Type")) {
            quint32 type = 0;
            if (!ReadUInt(reader, type))
                return false;
            // An out-of-range type is logged and leaves the current type as it was, so the record
            // below goes into the earlier slot.
            if (type < quint32(DongleTypeCount))
                config.radio.currentDongleType = int(type);
            else
                messages.append(QStringLiteral("Cannot set dongle typeIndex to invalid value: %1").arg(type));
            return true;
        }
        if (name == QLatin1String("Encoded"))
            return ReadString(reader, config.privateIds.encoded);
        if (name == QLatin1String("IdFileFolder"))
            return ReadString(reader, config.idFileFolder);
        // Any other child goes to the shared dongle fields; unknown names are walked through.
        return ReadDongleField(reader, name, record);
    });
    if (!ok)
        return false;
    record.valid = true;
    // The Type is applied during the walk and the record is stored after it, so Type may appear
    // anywhere inside RadioInfo.
    const int slot = config.radio.currentDongleType;
    if (slot >= 0 && slot < config.radio.records.size())
        config.radio.records[slot] = record;
    return true;
}

bool ConfigManager::ReadDongleConfig(QXmlStreamReader &reader, ConfigData &config)
{
    DongleRecord record;
    bool hasSlot = false;
    quint32 slot = 0;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("Type")) {
            hasSlot = true;
            return ReadUInt(reader, slot);
        }
        return ReadDongleField(reader, name, record);
    });
    if (!ok)
        return false;
    // A record that cannot be placed is dropped with a message, but the load continues.
    if (!hasSlot) {
        // Without a slot number the record cannot be placed.
        messages.append(QStringLiteral("Ignoring PastDongle record without typeIndex value"));
    } else if (slot >= quint32(DongleTypeCount)) {
        messages.append(QStringLiteral("Ignoring PastDongle record for dongle with invalid typeIndex value: %1").arg(slot));
    } else {
        record.valid = true;
        // A later record for the same slot replaces the earlier one, including the one that
        // RadioInfo stored if it appears first.
        config.radio.records[int(slot)] = record;
    }
    return true;
}

bool ConfigManager::ReadRecentShow(QXmlStreamReader &reader, ConfigData &config)
{
    return ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("FileFolder"))
            return ReadString(reader, config.showFileFolder);
        if (name == QLatin1String("Filename"))
            return ReadString(reader, config.showFilename);
        return true;
    });
}

bool ConfigManager::ReadDeviceSearchRange(QXmlStreamReader &reader, ConfigData &config)
{
    return ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("Start"))
            return ReadUInt(reader, config.searchStart);
        if (name == QLatin1String("End"))
            return ReadUInt(reader, config.searchEnd);
        return true;
    });
}

bool ConfigManager::ReadLumbra2Device(QXmlStreamReader &reader, ConfigData &config)
{
    return ReadDimmerPreset(reader, config.lumbra2DefaultFaders, config.lumbra2Presets);
}

bool ConfigManager::ReadLumbra4Device(QXmlStreamReader &reader, ConfigData &config)
{
    return ReadDimmerPreset(reader, config.lumbra4DefaultFaders, config.lumbra4Presets);
}

bool ConfigManager::ReadLumbra6Device(QXmlStreamReader &reader, ConfigData &config)
{
    return ReadDimmerPreset(reader, config.lumbra6DefaultFaders, config.lumbra6Presets);
}

bool ConfigManager::ReadDimmerPreset(QXmlStreamReader &reader, const QVector<quint16> &defaults,
                                     QVector<DimmerPreset> &presets)
{
    DimmerPreset preset;
    // Starting from the model's defaults fixes the fader count at 2, 4 or 6. A fader that the file
    // leaves out keeps its default value, and TSFader3 on a two-output model is ignored.
    preset.faders = defaults;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("SerialNumber"))
            return ReadString(reader, preset.serialNumber);
        // TSFader1 .. TSFaderN for the model's N outputs; others are ignored.
        for (int i = 0; i < preset.faders.size(); ++i) {
            if (name == QStringLiteral("TSFader%1").arg(i + 1))
                return ReadUShort(reader, preset.faders[i]);
        }
        return true;
    });
    if (!ok)
        return false;
    // A preset without a serial number is dropped with a message; the load still succeeds.
    if (preset.serialNumber.isEmpty())
        messages.append(QStringLiteral("Empty dimmer serialNumber"));
    else
        presets.append(preset);
    return true;
}

bool ConfigManager::ReadPixPlan(QXmlStreamReader &reader, ConfigData &config)
{
    PixPlan plan;
    const bool ok = ReadChildren(reader, [&](const QStringRef &name) {
        if (name == QLatin1String("ChannelSequence"))
            return ReadUChar(reader, plan.ChannelSequence);
        if (name == QLatin1String("KeyframeLength"))
            return ReadUShort(reader, plan.KeyframeLength);
        if (name == QLatin1String("GroupSize"))
            return ReadUShort(reader, plan.GroupSize);
        return true;
    });
    if (!ok)
        return false;
    // A plan with a zero keyframe length or group size is dropped; other plans are kept.
    if (plan.KeyframeLength == 0 || plan.GroupSize == 0) {
        messages.append(QStringLiteral("Encountered a zero keyframeLen or groupSize"));
    } else {
        // Marked as used so that WriteConfig writes it back; WriteConfig skips plans that are not
        // marked.
        plan.used = true;
        config.pixPlans.append(plan);
    }
    return true;
}

void ConfigManager::CorrectSearchRange(ConfigData &config)
{
    // The detection sweep steps through unit numbers 1-255 upwards.
    const quint32 start = config.searchStart;
    const quint32 end = config.searchEnd;
    // The range 0-300 becomes 1-255, and 20-5 becomes 5-20 with the message "Corrected device
    // search range 20-5 to 5-20".
    quint32 low = qBound(LowestUnit, start, HighestUnit);
    quint32 high = qBound(LowestUnit, end, HighestUnit);
    if (low > high)
        std::swap(low, high);
    // A range already in bounds and in order adds no message.
    if (low == start && high == end)
        return;
    config.searchStart = low;
    config.searchEnd = high;
    messages.append(QStringLiteral("Corrected device search range %1-%2 to %3-%4")
                        .arg(start).arg(end).arg(low).arg(high));
}

bool ConfigManager::SaveConfig(ConfigData config)
{
    // When the copy of the file that failed to load cannot be made, nothing is written and that
    // file stays as it is.
    if (m_settingsFileFailed && !KeepFailedSettingsFile())
        return false;
    // Never in place: a kill or a full disk would leave a settings file that
    // holds nothing, and the next start would lose every setting.
    return WriteFile(
        ConfigFilePath(), [&](QXmlStreamWriter &writer) { WriteConfig(writer, config); }, false);
}

bool ConfigManager::KeepFailedSettingsFile()
{
    const QString path = ConfigFilePath();
    const QString copy = path + FailedCopySuffix;
    // If the file has gone since the load, there is nothing to keep and the flag is still cleared.
    if (QFile::exists(path)) {
        // QFile::copy does not overwrite an existing file, so the copy from an earlier failure is
        // removed first.
        QFile::remove(copy);
        if (!QFile::copy(path, copy)) {
            // Rather keep the unreadable file than lose it.
            messages.append(QStringLiteral("Could not write %1").arg(copy));
            return false;
        }
        messages.append(KeptCopyText + copy);
    }
    // Cleared so that a later save in this run does not copy the file that this run wrote.
    m_settingsFileFailed = false;
    return true;
}

void ConfigManager::WriteConfig(QXmlStreamWriter &writer, const ConfigData &config) const
{
    const RadioSettings &radio = config.radio;
    const int current = radio.currentDongleType;

    auto writeRecord = [&writer](const DongleRecord &record) {
        WriteText(writer, QStringLiteral("PowerLevel"), record.powerLevel);
        WriteText(writer, QStringLiteral("StartChannel24GHz"), record.startChannel24GHz);
        WriteText(writer, QStringLiteral("Mask900Mhz"), record.mask900Mhz.ToString(true));
        WriteText(writer, QStringLiteral("UseEncryption"), BoolText(record.useEncryption));
    };

    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Brennick"));

    writer.writeStartElement(QStringLiteral("DisplayUI"));
    WriteText(writer, QStringLiteral("UseNightTheme"), BoolText(config.useNightTheme));
    WriteText(writer, QStringLiteral("SortByAddresses"), BoolText(config.sortByAddresses));
    writer.writeEndElement();

    // QVector::value returns a default record for an out-of-range type, so RadioInfo is then
    // written with empty fields.
    const DongleRecord &currentRecord = radio.records.value(current);
    writer.writeStartElement(QStringLiteral("RadioInfo"));
    WriteText(writer, QStringLiteral("ComPort"), currentRecord.comPort);
    WriteText(writer, QStringLiteral("Type"), QString::number(current));
    WriteText(writer, QStringLiteral("Id"), currentRecord.id);
    WriteText(writer, QStringLiteral("Encoded"), config.privateIds.encoded);
    WriteText(writer, QStringLiteral("IdFileFolder"), config.idFileFolder);
    writeRecord(currentRecord);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("PastDongles"));
    // Slot 0 is never written as a past dongle, only in RadioInfo when it is current; the current
    // slot is skipped because RadioInfo already holds it.
    for (int slot = 1; slot < DongleTypeCount && slot < radio.records.size(); ++slot) {
        if (slot == current)
            continue;
        const DongleRecord &record = radio.records[slot];
        writer.writeStartElement(QStringLiteral("DongleConfig"));
        WriteText(writer, QStringLiteral("ComPort"), record.comPort);
        WriteText(writer, QStringLiteral("Type"), QString::number(slot));
        WriteText(writer, QStringLiteral("Id"), record.id);
        writeRecord(record);
        writer.writeEndElement();
    }
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("RecentShow"));
    WriteText(writer, QStringLiteral("FileFolder"), config.showFileFolder);
    WriteText(writer, QStringLiteral("Filename"), config.showFilename);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("DeviceSearchRange"));
    WriteText(writer, QStringLiteral("Start"), QString::number(config.searchStart));
    WriteText(writer, QStringLiteral("End"), QString::number(config.searchEnd));
    writer.writeEndElement();

    WriteVirtualTx(writer, config.virtualTx, true);

    auto writePresets = [&writer](const char *element, const QVector<DimmerPreset> &presets, int outputs) {
        for (const DimmerPreset &preset : presets) {
            writer.writeStartElement(QLatin1String(element));
            WriteText(writer, QStringLiteral("SerialNumber"), preset.serialNumber);
            // Capped at the model's output count, matching the fader count that ReadDimmerPreset
            // starts from.
            for (int i = 0; i < preset.faders.size() && i < outputs; ++i)
                WriteText(writer, QStringLiteral("TSFader%1").arg(i + 1), QString::number(preset.faders[i]));
            writer.writeEndElement();
        }
    };
    writer.writeStartElement(QStringLiteral("Devices"));
    writePresets("Lumbra2Device", config.lumbra2Presets, 2);
    writePresets("Lumbra4Device", config.lumbra4Presets, 4);
    writePresets("Lumbra6Device", config.lumbra6Presets, 6);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("UserObjects"));
    writer.writeStartElement(QStringLiteral("PixPlans"));
    for (const PixPlan &plan : config.pixPlans) {
        if (!plan.used)
            continue;
        writer.writeStartElement(QStringLiteral("PixPlan"));
        WriteText(writer, QStringLiteral("ChannelSequence"), QString::number(plan.ChannelSequence));
        WriteText(writer, QStringLiteral("KeyframeLength"), QString::number(plan.KeyframeLength));
        WriteText(writer, QStringLiteral("GroupSize"), QString::number(plan.GroupSize));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();

    writer.writeEndElement();   // Brennick
    writer.writeEndDocument();
}

// ---------------------------------------------------------------- writing files

bool ConfigManager::WriteFile(const QString &path, const std::function<void(QXmlStreamWriter &)> &write,
                              bool mayWriteInPlace)
{
    // The whole document is built in memory first, so the file on disk is untouched until the
    // bytes are known to be good.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        writer.setAutoFormatting(true);
        // The writer and the buffer go out of scope at the end of this block, before the bytes are
        // checked.
        write(writer);
    }
    // Never replace a good file with one that would not load.
    if (!ReadsBack(bytes)) {
        messages.append(QStringLiteral("Could not write %1").arg(path));
        return false;
    }

    // The old file stays whole until the new one is complete and on the
    // disk.
    switch (AtomicSave::Write(path, bytes)) {
    case AtomicSave::Result::Saved:
        return true;
    case AtomicSave::Result::NoTemporary:
        // Only this case may fall back to writing in place; SaveConfig passes false, so settings
        // never do.
        if (mayWriteInPlace)
            return WriteInPlace(path, bytes);
        messages.append(QStringLiteral("Could not open %1").arg(path));
        return false;
    case AtomicSave::Result::NotWritable:
        messages.append(QStringLiteral("Could not open %1").arg(path));
        return false;
    case AtomicSave::Result::Failed:
        // A failed atomic save falls through to the message below.
        break;
    }
    messages.append(QStringLiteral("Could not write %1").arg(path));
    return false;
}

bool ConfigManager::WriteInPlace(const QString &path, const QByteArray &bytes)
{
    // The folder takes no temporary file but the file may be written (a
    // shared show folder). A kill during the write is undone at the next
    // start, or the next save of the file, from the record kept in the data
    // folder.
    std::optional<InPlaceSave::Recovery> earlier;
    const InPlaceSave::Result result = InPlaceSave::Write(path, bytes, configFolder, &earlier);
    // A recovery from an earlier interrupted in-place write of this path is reported whatever this
    // write's result.
    if (earlier)
        emit InPlaceRecordResolved(*earlier);
    switch (result) {
    case InPlaceSave::Result::Written:
        return true;
    case InPlaceSave::Result::NotOpened:
        messages.append(QStringLiteral("Could not open %1").arg(path));
        break;
    case InPlaceSave::Result::NotGuarded:
        // Names the record file in the data folder, not the target file.
        messages.append(QStringLiteral("Could not write %1").arg(InPlaceSave::RecordPath(configFolder, path)));
        break;
    case InPlaceSave::Result::Failed:
        messages.append(QStringLiteral("Could not write %1").arg(path));
        break;
    case InPlaceSave::Result::NotRestored:
        // The file could be neither written nor put back, so both are reported.
        messages.append(QStringLiteral("Could not write %1").arg(path));
        messages.append(QStringLiteral("Could not restore %1").arg(path));
        break;
    }
    return false;
}
