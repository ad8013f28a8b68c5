#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "configdata.h"
#include "inplacesave.h"
#include "showinfo.h"
#include "virtualtxconfig.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// Reads and writes the settings file "BrennickCfg.xml", show files and
// virtual-transmitter files. Loaders never abort: problems become lines in
// `messages` (broken XML only for the settings file), and a hard error makes
// the load return false. Writes go through a temporary file, so a failed
// save never harms the old file. A show or .vtx file in a folder the user may
// not write (a shared show folder) is written in place when the file itself
// may be written, and its old bytes are put back when that write fails or,
// after a kill, at the next start or the next save of that file
// (InPlaceSave); the settings file is never written in place.
class ConfigManager : public QObject
{
    Q_OBJECT

public:
    // Sets configFolder and creates it.
    explicit ConfigManager(QObject *parent = nullptr);

    QString configFolder;   // application-local data folder, ends with "/"
    QStringList messages;   // cleared by every load; saves add to it

    QString ConfigFilePath() const;
    // True for the message a save adds when it kept a copy (".bad") of a
    // settings file that did not load: a notice, not a failure.
    static bool IsKeptCopyMessage(const QString &message);

    // Fields the file does not hold keep the values they had.
    bool LoadConfig(ConfigData &config);
    bool SaveConfig(ConfigData config);
    // The caller passes an empty show.
    bool LoadShow(const QString &path, ShowInfo &show);
    bool SaveShow(const QString &path, ShowInfo show);
    // Only the fields the file holds change.
    bool LoadVtx(const QString &path, VirtualTxConfig &vtx);
    bool SaveVtx(const QString &path, VirtualTxConfig vtx);

    // The parsers behind the loaders, for any XML source.
    bool ParseConfig(QXmlStreamReader &reader, ConfigData &config);
    bool ParseShow(QXmlStreamReader &reader, ShowInfo &show);
    bool ParseVtx(QXmlStreamReader &reader, VirtualTxConfig &vtx);

    void WriteConfig(QXmlStreamWriter &writer, const ConfigData &config) const;
    void WriteShow(QXmlStreamWriter &writer, const ShowInfo &show) const;
    void WriteVtx(QXmlStreamWriter &writer, const VirtualTxConfig &vtx) const;

signals:
    // A save written in place found the record of an earlier write of the
    // same file that was cut short, and resolved it first.
    void InPlaceRecordResolved(const InPlaceSave::Recovery &recovery);

private:
    // Value readers: called on a value element's start tag, they read the
    // next token and return on the element's end tag. An empty element reads
    // as "" for ReadString; the others add a message and return false.
    bool ReadString(QXmlStreamReader &reader, QString &value);
    bool ReadBool(QXmlStreamReader &reader, bool &value);
    bool ReadUChar(QXmlStreamReader &reader, quint8 &value);
    bool ReadUShort(QXmlStreamReader &reader, quint16 &value);
    bool ReadUInt(QXmlStreamReader &reader, quint32 &value);
    bool ReadNumberText(QXmlStreamReader &reader, const char *typeName, QString &text);
    // From the token a value reader read to its element's end tag, so that
    // nothing the value holds is taken for a field of the element around it.
    static bool FinishValue(QXmlStreamReader &reader);

    // Element readers: called on the element's start tag, they return at its
    // end tag. False when a value reader failed or the XML is broken.
    bool ReadDisplayUI(QXmlStreamReader &reader, ConfigData &config);
    bool ReadRadioInfo(QXmlStreamReader &reader, ConfigData &config);
    // The children RadioInfo and DongleConfig share; other names are ignored.
    bool ReadDongleField(QXmlStreamReader &reader, const QStringRef &name, DongleRecord &record);
    bool ReadDongleConfig(QXmlStreamReader &reader, ConfigData &config);
    bool ReadRecentShow(QXmlStreamReader &reader, ConfigData &config);
    bool ReadDeviceSearchRange(QXmlStreamReader &reader, ConfigData &config);
    bool ReadVirtualTx(QXmlStreamReader &reader, VirtualTxConfig &vtx);
    bool ReadFader(QXmlStreamReader &reader, VirtualTxConfig &vtx);
    bool ReadLumbra2Device(QXmlStreamReader &reader, ConfigData &config);
    bool ReadLumbra4Device(QXmlStreamReader &reader, ConfigData &config);
    bool ReadLumbra6Device(QXmlStreamReader &reader, ConfigData &config);
    bool ReadDimmerPreset(QXmlStreamReader &reader, const QVector<quint16> &defaults,
                          QVector<DimmerPreset> &presets);
    bool ReadPixPlan(QXmlStreamReader &reader, ConfigData &config);
    bool ReadSubShow(QXmlStreamReader &reader, ShowInfo &show);
    bool ReadShowDevice(QXmlStreamReader &reader, SubShow &subShow);

    // Walks the children of the element the reader is on, at any depth,
    // handing each start tag to onChild, until the element's own end tag
    // (found by depth, not by name). A child that onChild reads is left to
    // it whole: onChild returns on its end tag. A child it leaves alone (the
    // reader still on its start tag) is walked into.
    bool ReadChildren(QXmlStreamReader &reader,
                      const std::function<bool(const QStringRef &)> &onChild);
    // Hands every start tag of the document to onElement; false when it
    // fails or the XML is broken.
    bool ReadDocument(QXmlStreamReader &reader,
                      const std::function<bool(const QStringRef &)> &onElement);
    // Clears messages, opens path read-only and parses it.
    bool LoadFile(const QString &path, const std::function<bool(QXmlStreamReader &)> &parse);

    static QString BoolText(bool value);
    // Writes a text element without the code units XML cannot hold (a lone
    // surrogate half, as left by a name cut inside a character), so one bad
    // name does not stop every later save.
    static void WriteText(QXmlStreamWriter &writer, const QString &name, const QString &text);

    void WriteVirtualTx(QXmlStreamWriter &writer, const VirtualTxConfig &vtx, bool withFolder) const;
    // mayWriteInPlace: the file may be overwritten where its folder takes no
    // temporary file.
    bool WriteFile(const QString &path, const std::function<void(QXmlStreamWriter &)> &write,
                   bool mayWriteInPlace);
    bool WriteInPlace(const QString &path, const QByteArray &bytes);
    bool KeepFailedSettingsFile();
    void CorrectSearchRange(ConfigData &config);

    // The settings file is there but did not load; keep a copy before the
    // next save replaces it.
    bool m_settingsFileFailed = false;
};
