/*
 * Builds the AT command list for the current dongle type from a RadioSettings record, checks the
 * record before anything goes out, and sends the commands one at a time through
 * CommunicationsManager. RunBuiltScript is the shared path for setup and reconfigure: validate
 * first, then either hand the ID and mask to the simulated radio for DEMO types, or enter AT mode
 * and send the built list. Failures are logged under the Err tag, and a key command is logged by
 * its name only.
 */
#include "donglescripts.h"

#include "communicationsmanager.h"
#include "dongletype.h"
#include "radiosettings.h"
#include "selectableids.h"

namespace {

const QString Err = QStringLiteral("Err");
const QString AutoChannel = QStringLiteral("AutoChan");

// The built-in capabilities of every dongle type (power texts, mask sizes).
const RadioSettings &BuiltInTypes()
{
    // A default-constructed RadioSettings, built once on first use, serves as the table of
    // built-in type capabilities that validation reads.
    static const RadioSettings settings;
    return settings;
}

// One to four uppercase hexadecimal digits ("999", "2DE0").
bool IsIdText(const QString &text)
{
    // Only uppercase hex passes: "2de0" and "12345" are both rejected.
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

// The plain decimal text of a number in [low, high]: no sign, blank or
// leading zero, so the text goes out exactly as the number it stands for.
bool IsDecimalIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // Comparing with the re-formatted number rejects text that toInt accepts but that is not in
    // plain form: "07" parses as 7, but QString::number(7) is "7", so it fails; empty text fails
    // on ok.
    return ok && number >= low && number <= high && QString::number(number) == text;
}

bool IsChannelText(const QString &text)
{
    return text == AutoChannel || IsDecimalIn(text, 12, 23);
}

// What a log line may show of a command: never the network key.
QString LoggedCommand(const QString &command)
{
    return command.startsWith(QLatin1String("ATKY")) ? QStringLiteral("ATKY") : command;
}

} // namespace

DongleScripts::DongleScripts(CommunicationsManager &comm)
    : comm(comm)
{
}

bool DongleScripts::IsDemoType(int type)
{
    return type == DongleDemo24 || type == DongleDemo900 || type == DongleDemoKova;
}

bool DongleScripts::UsesChannelMask(int type)
{
    return type == DongleDevice900 || type == DongleDeviceKova || type == DongleDemo900 || type == DongleDemoKova;
}

bool DongleScripts::ValidateDongleRecord(int type, const DongleRecord &record, QString *badField)
{
    auto reject = [badField](const char *field) {
        if (badField)
            *badField = QLatin1String(field);
        return false;
    };
    // The type is range-checked first because it indexes the built-in table just below.
    if (type < 0 || type >= DongleTypeCount)
        return reject("Type");
    const DongleTypeInfo &info = BuiltInTypes().types[type];
    if (!IsIdText(record.id))
        return reject("Id");
    // With five power levels only "0" to "4" pass; a type with no levels gives a high bound of -1,
    // so every value is rejected.
    if (!IsDecimalIn(record.powerLevel, 0, info.powerLevels.size() - 1))
        return reject("PowerLevel");
    // Mask types need a mask with as many octets as the type's public mask; every other type needs
    // a channel text instead.
    if (UsesChannelMask(type)) {
        if (record.mask900Mhz.octets.size() != info.publicMask.octets.size())
            return reject("Mask900Mhz");
    } else if (!IsChannelText(record.startChannel24GHz)) {
        return reject("StartChannel24GHz");
    }
    // The key is checked by building it for real: a scratch RadioSettings takes this record as its
    // current type's record, and an empty key string means the record cannot produce a key.
    if (type == DongleDeviceKova) {
        RadioSettings probe;
        probe.currentDongleType = type;
        probe.records[type] = record;
        if (probe.BuildKeyString().isEmpty())
            return reject("Key");
    }
    if (badField)
        badField->clear();
    return true;
}

QString DongleScripts::RfChannelText(const QString &channel, const QString &suffix)
{
    if (channel == AutoChannel)
        return QStringLiteral("[RF:Auto]") + suffix;
    return QStringLiteral("[RF:") + channel + QStringLiteral("]") + suffix;
}

QString DongleScripts::IdSuffixText(const QString &idText, const QStringList &privateIds, const QString &arrow)
{
    if (idText == QLatin1String("999"))
        return QStringLiteral("999 ") + arrow + QStringLiteral(" Public ID");
    // Positions 0 to 2 become ID0 to ID2; a negative or later position falls through to the plain
    // "ID <id>" form.
    const int position = SelectableIdIndex(idText, privateIds);
    if (position >= 0 && position <= 2)
        return idText + QLatin1Char(' ') + arrow + QStringLiteral(" ID%1").arg(position);
    return QStringLiteral("ID ") + idText;
}

bool DongleScripts::RunSetupScript(const RadioSettings &settings)
{
    return RunBuiltScript("SendDongleSetupScript", settings, Kind::Setup);
}

bool DongleScripts::RunReconfigureScript(const RadioSettings &settings)
{
    return RunBuiltScript("SendDongleReconfigureScript", settings, Kind::Reconfigure);
}

bool DongleScripts::RunResetScript(const RadioSettings &settings)
{
    if (IsDemoType(settings.currentDongleType))
        return true;
    return SendCommands("ResetDongleDefaults", BuildResetCommands(settings.currentDongleType));
}

bool DongleScripts::RunBuiltScript(const char *name, const RadioSettings &settings, Kind kind)
{
    const int type = settings.currentDongleType;
    const DongleRecord record = settings.records.value(type);
    QString field;
    // Validation comes before the DEMO branch, so an invalid record fails for DEMO types too and
    // nothing reaches the simulated devices.
    if (!ValidateDongleRecord(type, record, &field)) {
        Log(QStringLiteral("%1 not sent - invalid %2").arg(QLatin1String(name), field));
        return false;
    }
    if (IsDemoType(type)) {
        // DEMO types get the padded ID and the mask text in place of commands, whichever family
        // they belong to.
        comm.SetVirtualRadioSettings(settings.PaddedIdText(), record.mask900Mhz.ToString(false));
        return true;
    }
    return SendCommands(name, BuildCommands(settings, kind));
}

bool DongleScripts::SendCommands(const char *name, const QStringList &commands)
{
    // A dongle that does not enter AT mode is sent nothing; an empty list still needs AT mode in
    // order to succeed.
    if (!comm.EnterATMode()) {
        Log(QStringLiteral("%1 - the dongle did not enter AT mode").arg(QLatin1String(name)));
        return false;
    }
    for (const QString &command : commands) {
        // The first unacknowledged command stops the loop, so the commands after it, including
        // ATWR, are never sent.
        if (!comm.SendStringAT(command)) {
            Log(QStringLiteral("%1 stopped - %2 was not acknowledged").arg(QLatin1String(name), LoggedCommand(command)));
            return false;
        }
    }
    return true;
}

void DongleScripts::Log(const QString &text)
{
    comm.Log(Err, text);
}

QStringList DongleScripts::BuildCommands(const RadioSettings &settings, Kind kind)
{
    const int type = settings.currentDongleType;
    const DongleRecord &record = settings.records[type];
    const QString idText = settings.PaddedIdText();
    QStringList commands;

    // Reconfigure sends only the network identity: hopping channel, ID, mask and, for
    // DongleDeviceKova, the key on mask types; ID and channel commands on the others. Then comes
    // ATWR and ATFR.
    if (kind == Kind::Reconfigure) {
        if (UsesChannelMask(type)) {
            commands << QStringLiteral("ATHP 000") + settings.HoppingChannelText()
                     << QStringLiteral("ATID ") + idText
                     << QStringLiteral("ATCM ") + record.mask900Mhz.ToString(false);
            if (type == DongleDeviceKova)
                commands << QStringLiteral("ATKY ") + settings.BuildKeyString();
        } else {
            commands << QStringLiteral("ATID ") + idText << ChannelCommands(record.startChannel24GHz);
        }
        commands << QStringLiteral("ATWR") << QStringLiteral("ATFR");
        return commands;
    }

    // DongleDevice24B setup starts with AT!C ahead of ATRE; the else branch below covers every
    // type other than DongleDevice900 and DongleDeviceKova.
    if (type == DongleDevice24B)
        commands << QStringLiteral("AT!C");
    commands << QStringLiteral("ATRE");
    if (type == DongleDevice900) {
        Append900MhzAtCommands(commands, settings, idText);
        commands << QStringLiteral("ATNI Velkra_900_QT");
    } else if (type == DongleDeviceKova) {
        // DongleDeviceKova differs from the DongleDevice900 setup by a leading ATBR 1 and by the
        // key and encryption commands after the shared block.
        commands << QStringLiteral("ATBR 1");
        Append900MhzAtCommands(commands, settings, idText);
        commands << QStringLiteral("ATKY ") + settings.BuildKeyString()
                 << (record.useEncryption ? QStringLiteral("ATEE 1") : QStringLiteral("ATEE 0"))
                 << QStringLiteral("ATNI Brisel_Kova_QT");
    } else {
        commands << QStringLiteral("ATBD 7") << QStringLiteral("ATID ") + idText << QStringLiteral("ATMM 1")
                 << QStringLiteral("ATRO 1") << QStringLiteral("ATRP 7")
                 << QStringLiteral("ATPL ") + record.powerLevel << QStringLiteral("ATDL FFFF")
                 << QStringLiteral("ATMY 1") << QStringLiteral("ATCE 1")
                 << ChannelCommands(record.startChannel24GHz)
                 << QStringLiteral("ATNI Velkra_24_QT") << QStringLiteral("ATSC 1FFE");
        if (type == DongleDevice24B)
            commands << QStringLiteral("ATC8 3") << QStringLiteral("ATCA 0");
    }
    // Only DongleDevice24B ends setup with ATFR; every other type ends with ATCN.
    commands << QStringLiteral("ATWR") << (type == DongleDevice24B ? QStringLiteral("ATFR") : QStringLiteral("ATCN"));
    return commands;
}

void DongleScripts::Append900MhzAtCommands(QStringList &commands, const RadioSettings &settings,
                                           const QString &idText)
{
    // The record is the current type's, the same one BuildCommands reads, and idText is passed in
    // so both use the same padded ID.
    const DongleRecord &record = settings.records[settings.currentDongleType];
    commands << QStringLiteral("ATPL ") + record.powerLevel
             << QStringLiteral("ATHP 000") + settings.HoppingChannelText()
             << QStringLiteral("ATID ") + idText << QStringLiteral("ATBD 7") << QStringLiteral("ATRO 1")
             << QStringLiteral("ATRP 6") << QStringLiteral("ATMT 0") << QStringLiteral("ATRR 0")
             << QStringLiteral("ATTO 40") << QStringLiteral("ATCM ") + record.mask900Mhz.ToString(false);
}

QStringList DongleScripts::ChannelCommands(const QString &channel)
{
    // AutoChan sends no ATCH and uses ATA2 6; a fixed channel first sends its value in hex and
    // then ATA2 4, so "23" gives "ATCH 17".
    if (channel == AutoChannel)
        return {QStringLiteral("ATA1 0"), QStringLiteral("ATA2 6")};
    return {QStringLiteral("ATCH ") + QString::number(channel.toInt(), 16).toUpper(), QStringLiteral("ATA1 0"),
            QStringLiteral("ATA2 4")};
}

QStringList DongleScripts::BuildResetCommands(int type)
{
    // Reset uses ID 0 and power level 0 whatever the record holds; only non-mask types get the
    // ATA1/ATA2 pair, and only DongleDevice24B gets the ATC8/ATCA pair.
    QStringList commands{QStringLiteral("ATRE"), QStringLiteral("ATBD 7"), QStringLiteral("ATID 0"),
                         QStringLiteral("ATPL 0")};
    if (!UsesChannelMask(type))
        commands << QStringLiteral("ATA1 6") << QStringLiteral("ATA2 0");
    if (type == DongleDevice24B)
        commands << QStringLiteral("ATC8 3") << QStringLiteral("ATCA 0");
    commands << QStringLiteral("ATWR") << QStringLiteral("ATFR");
    return commands;
}
