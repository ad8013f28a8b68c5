#pragma once

#include <QString>
#include <QStringList>

class CommunicationsManager;
class RadioSettings;
struct DongleRecord;

// The AT command scripts that set up, reconfigure and reset the dongle's
// radio module for the current dongle type of a RadioSettings, and the texts
// the radio-information labels show for a System ID and a channel.
//
// A script is built completely and checked before anything goes out: a
// record field that would make a wrong or injected command refuses the
// script with an "Err" line naming the field. Each command must then be
// acknowledged with "OK\r"; the first one that is not stops the script with
// an "Err" line naming the command (an "ATKY" line never shows its key).
// DEMO dongles get the network settings handed to the simulated devices
// instead of commands.
class DongleScripts
{
public:
    explicit DongleScripts(CommunicationsManager &comm);

    // True when every command was acknowledged (DEMO: the record is valid).
    bool RunSetupScript(const RadioSettings &settings);
    bool RunReconfigureScript(const RadioSettings &settings);
    // Takes nothing from the record; DEMO types send nothing and succeed.
    bool RunResetScript(const RadioSettings &settings);

    // Checks the fields of a record of dongle type `type` that the scripts
    // and the radio-information texts use. On false, `badField` (when given)
    // receives the settings-file name of the first bad field: "Type", "Id",
    // "PowerLevel", "StartChannel24GHz", "Mask900Mhz" or "Key".
    static bool ValidateDongleRecord(int type, const DongleRecord &record, QString *badField = nullptr);

    // "[RF:Auto]" for "AutoChan", else "[RF:" + channel + "]"; then the suffix.
    static QString RfChannelText(const QString &channel, const QString &suffix);
    // The System ID label: "999 <arrow> Public ID"; "<id> <arrow> IDn" for the
    // first three selectable IDs of the list (administrator IDs "0000" and
    // "FFFF" not counted); else "ID <id>".
    static QString IdSuffixText(const QString &idText, const QStringList &privateIds, const QString &arrow);

    // Dongle-type families of the scripts.
    static bool IsDemoType(int type);
    static bool UsesChannelMask(int type);

private:
    enum class Kind { Setup, Reconfigure };

    bool RunBuiltScript(const char *name, const RadioSettings &settings, Kind kind);
    bool SendCommands(const char *name, const QStringList &commands);
    void Log(const QString &text);

    static QStringList BuildCommands(const RadioSettings &settings, Kind kind);
    static QStringList BuildResetCommands(int type);
    static void Append900MhzAtCommands(QStringList &commands, const RadioSettings &settings,
                                       const QString &idText);
    static QStringList ChannelCommands(const QString &channel);

    CommunicationsManager &comm;
};
