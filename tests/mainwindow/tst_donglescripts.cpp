/*
 * Drives the dongle setup, reconfigure and reset scripts against a simulated dongle and checks
 * exactly which AT commands go out. Each test gets a fresh SimulatedDongle and a
 * CommunicationsManager opened on its port. Run builds a DongleScripts over that manager and
 * dispatches by Script. Settings turns a RecordValues into a RadioSettings, and the Sequences
 * table holds, for each named case, the values and the command list expected after "+++". Other
 * tests cover refusal partway through a script, record validation before anything is sent, DEMO
 * ports and the two static text helpers, with failures checked through the lines the log file
 * holds.
 */
#include <QtTest>

#include <memory>

#include "communicationsmanager.h"
#include "donglescripts.h"
#include "dongletype.h"
#include "logfile.h"
#include "radiosettings.h"
#include "simulateddongle.h"
#include "testenvironment.h"

namespace {

// Which of the three scripts a case runs; ScriptName maps each to the name its log lines carry.
enum class Script { Setup, Reconfigure, Reset };

// Sixteen hex digits, an 8-octet mask: the length 900 records must carry, and the wrong length for
// Kova records in the validation rows.
const QString Mask900 = QStringLiteral("FFFFFFFFFFF7FFFF");
// Twenty-six hex digits, a 13-octet mask: the length Kova records must carry, and the wrong length
// for 900 records in the validation rows.
const QString MaskKovaId1 = QStringLiteral("1FFFFFFFFFFFF8000000000000");
// The network key of System ID 2DE1 with MaskKovaId1.
const QString KeyKovaId1 = QStringLiteral("7A3C2DE1E19FFFF84D060000B85200000C6E000093F1A7C45E2D08B6F3A1C97E");
// Separator passed to IdSuffixText; the expected texts are built with the same string.
const QString Arrow = QStringLiteral("\u2B05");

// One DongleRecord's fields plus the dongle type; the defaults give no dongle, the automatic
// channel and encryption off.
struct RecordValues
{
    int type = DongleNone;
    QString id;
    QString power;
    QString channel = QStringLiteral("AutoChan");
    QString mask;
    bool encryption = false;
};

// Builds settings whose current type is values.type and marks that type's record valid with the
// given fields. A type outside records, such as -1 or 9, leaves the records untouched, which the
// Type validation rows rely on.
RadioSettings Settings(const RecordValues &values)
{
    RadioSettings settings;
    settings.currentDongleType = values.type;
    if (values.type >= 0 && values.type < settings.records.size()) {
        DongleRecord &record = settings.records[values.type];
        record.valid = true;
        record.id = values.id;
        record.powerLevel = values.power;
        record.startChannel24GHz = values.channel;
        record.mask900Mhz = ChannelMask(values.mask, false);
        record.useEncryption = values.encryption;
    }
    return settings;
}

// What each script sends after "+++", written out per dongle family.
struct Sequence
{
    // Row tag and lookup key for FindSequence, so each name must be unique in the table.
    const char *name;
    Script script;
    RecordValues values;
    // Commands after "+++", in send order; the tests compare whole lists, so one extra, missing or
    // reordered command fails.
    QStringList commands;
};

QVector<Sequence> Sequences()
{
    // Shared ending of the stick and XB1 setup lists, which then close with ATCN; the XB3 list
    // writes the same lines inline but puts ATC8 3 and ATCA 0 before ATWR and ends with ATFR.
    const QStringList tail24{"ATNI Velkra_24_QT", "ATSC 1FFE", "ATWR"};
    // The lists show how values are encoded: the public ID 999 goes out as ATID 0999, and a 2.4
    // channel is written in hex (15 as ATCH F, 23 as ATCH 17, 12 as ATCH C). AutoChan sends no
    // ATCH and sends ATA2 6 instead of ATA2 4. Kova encryption maps to ATEE 1 or ATEE 0. Reset
    // lists ignore the record's ID and power and send ATID 0 and ATPL 0.
    return {
        {"setup stick, automatic channel", Script::Setup, {DongleUsb24, "999", "4", "AutoChan", "", false},
         QStringList{"ATRE", "ATBD 7", "ATID 0999", "ATMM 1", "ATRO 1", "ATRP 7", "ATPL 4", "ATDL FFFF", "ATMY 1",
                     "ATCE 1", "ATA1 0", "ATA2 6"} + tail24 + QStringList{"ATCN"}},
        {"setup XB1, channel 15", Script::Setup, {DongleDevice24A, "2DE0", "0", "15", "", false},
         QStringList{"ATRE", "ATBD 7", "ATID 2DE0", "ATMM 1", "ATRO 1", "ATRP 7", "ATPL 0", "ATDL FFFF", "ATMY 1",
                     "ATCE 1", "ATCH F", "ATA1 0", "ATA2 4"} + tail24 + QStringList{"ATCN"}},
        {"setup XB3, channel 23", Script::Setup, {DongleDevice24B, "2DE2", "2", "23", "", false},
         QStringList{"AT!C", "ATRE", "ATBD 7", "ATID 2DE2", "ATMM 1", "ATRO 1", "ATRP 7", "ATPL 2", "ATDL FFFF",
                     "ATMY 1", "ATCE 1", "ATCH 17", "ATA1 0", "ATA2 4", "ATNI Velkra_24_QT", "ATSC 1FFE", "ATC8 3",
                     "ATCA 0", "ATWR", "ATFR"}},
        {"setup 900", Script::Setup, {DongleDevice900, "12AD", "3", "AutoChan", Mask900, false},
         QStringList{"ATRE", "ATPL 3", "ATHP 0005", "ATID 12AD", "ATBD 7", "ATRO 1", "ATRP 6", "ATMT 0", "ATRR 0",
                     "ATTO 40", "ATCM " + Mask900, "ATNI Velkra_900_QT", "ATWR", "ATCN"}},
        {"setup Kova, encryption off", Script::Setup, {DongleDeviceKova, "2DE1", "2", "AutoChan", MaskKovaId1, false},
         QStringList{"ATRE", "ATBR 1", "ATPL 2", "ATHP 0001", "ATID 2DE1", "ATBD 7", "ATRO 1", "ATRP 6", "ATMT 0",
                     "ATRR 0", "ATTO 40", "ATCM " + MaskKovaId1, "ATKY " + KeyKovaId1, "ATEE 0",
                     "ATNI Brisel_Kova_QT", "ATWR", "ATCN"}},
        {"setup Kova, encryption on", Script::Setup, {DongleDeviceKova, "2DE1", "0", "AutoChan", MaskKovaId1, true},
         QStringList{"ATRE", "ATBR 1", "ATPL 0", "ATHP 0001", "ATID 2DE1", "ATBD 7", "ATRO 1", "ATRP 6", "ATMT 0",
                     "ATRR 0", "ATTO 40", "ATCM " + MaskKovaId1, "ATKY " + KeyKovaId1, "ATEE 1",
                     "ATNI Brisel_Kova_QT", "ATWR", "ATCN"}},
        {"reconfigure stick, channel 12", Script::Reconfigure, {DongleUsb24, "2DE0", "1", "12", "", false},
         QStringList{"ATID 2DE0", "ATCH C", "ATA1 0", "ATA2 4", "ATWR", "ATFR"}},
        {"reconfigure XB3, automatic channel", Script::Reconfigure, {DongleDevice24B, "999", "1", "AutoChan", "", false},
         QStringList{"ATID 0999", "ATA1 0", "ATA2 6", "ATWR", "ATFR"}},
        {"reconfigure 900", Script::Reconfigure, {DongleDevice900, "2DEF", "4", "AutoChan", Mask900, false},
         QStringList{"ATHP 0007", "ATID 2DEF", "ATCM " + Mask900, "ATWR", "ATFR"}},
        {"reconfigure Kova", Script::Reconfigure, {DongleDeviceKova, "2DE1", "1", "AutoChan", MaskKovaId1, true},
         QStringList{"ATHP 0001", "ATID 2DE1", "ATCM " + MaskKovaId1, "ATKY " + KeyKovaId1, "ATWR", "ATFR"}},
        {"reset XB1", Script::Reset, {DongleDevice24A, "2DE0", "1", "15", "", false},
         QStringList{"ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATA1 6", "ATA2 0", "ATWR", "ATFR"}},
        {"reset XB3", Script::Reset, {DongleDevice24B, "2DE0", "1", "15", "", false},
         QStringList{"ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATA1 6", "ATA2 0", "ATC8 3", "ATCA 0", "ATWR", "ATFR"}},
        {"reset 900", Script::Reset, {DongleDevice900, "12AD", "3", "AutoChan", Mask900, false},
         QStringList{"ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATWR", "ATFR"}},
        {"reset Kova", Script::Reset, {DongleDeviceKova, "2DE1", "1", "AutoChan", MaskKovaId1, true},
         QStringList{"ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATWR", "ATFR"}},
    };
}

// Linear search by exact name, where the first match wins; an unknown name yields a default
// Sequence with a null name and no commands.
Sequence FindSequence(const QString &name)
{
    for (const Sequence &sequence : Sequences()) {
        if (name == QLatin1String(sequence.name))
            return sequence;
    }
    return {};
}

// Names the script as its log lines do; the refusal and invalid-record tests build their expected
// Err lines from it. Reset leaves the switch and takes the final return, so every enumerator has a
// name.
const char *ScriptName(Script script)
{
    switch (script) {
    case Script::Setup:
        return "SendDongleSetupScript";
    case Script::Reconfigure:
        return "SendDongleReconfigureScript";
    case Script::Reset:
        break;
    }
    return "ResetDongleDefaults";
}

} // namespace

// Registers Script with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(Script)

class TestDongleScripts : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimulatedDongle> dongle;
    // Both are replaced in init for every test function and data row, so no sent-command list or
    // port state carries over.
    std::unique_ptr<CommunicationsManager> comm;

    // Builds a DongleScripts on the open manager for each call and runs one script, returning
    // whether it succeeded; Reset takes the path after the switch.
    bool Run(Script script, const RadioSettings &settings)
    {
        DongleScripts scripts(*comm);
        switch (script) {
        case Script::Setup:
            return scripts.RunSetupScript(settings);
        case Script::Reconfigure:
            return scripts.RunReconfigureScript(settings);
        case Script::Reset:
            break;
        }
        return scripts.RunResetScript(settings);
    }

    // Columns and rows shared by recordValidation and invalidRecordSendsNothing. The first seven
    // rows are valid, and each later row breaks one rule and names the field the validator must
    // report. The rows require power to match one of the type's texts exactly, with no leading
    // zero and no embedded command. An ID must be upper-case hex of at most four digits. A 2.4
    // channel must be 12 to 23 or exactly AutoChan. 900 and Kova records need 8- and 13-octet
    // masks.
    static void AddRecordRows()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("badField"); // empty: a valid record

        QTest::newRow("stick, highest power, channel 23") << 1 << "999" << "4" << "23" << "" << "";
        QTest::newRow("XB1, lowest channel") << 3 << "2DE0" << "0" << "12" << "" << "";
        QTest::newRow("padded public ID") << 8 << "0999" << "1" << "AutoChan" << "" << "";
        // 900 and Kova rows leave the channel empty and still pass, unlike the DEMO 2.4 row below.
        QTest::newRow("900, public mask") << 2 << "999" << "4" << "" << Mask900 << "";
        QTest::newRow("Kova, highest power") << 4 << "2DE1" << "2" << "" << MaskKovaId1 << "";
        QTest::newRow("DEMO 2.4") << 5 << "999" << "0" << "AutoChan" << "" << "";
        QTest::newRow("DEMO Kova") << 7 << "2DE1" << "1" << "" << MaskKovaId1 << "";

        QTest::newRow("type out of range") << 9 << "999" << "0" << "AutoChan" << "" << "Type";
        QTest::newRow("negative type") << -1 << "999" << "0" << "AutoChan" << "" << "Type";
        // Type 0 has no power texts, so even power 0 is refused.
        QTest::newRow("no dongle type has no power texts") << 0 << "999" << "0" << "AutoChan" << "" << "PowerLevel";
        QTest::newRow("power -1") << 1 << "999" << "-1" << "AutoChan" << "" << "PowerLevel";
        QTest::newRow("power past the texts") << 3 << "999" << "5" << "AutoChan" << "" << "PowerLevel";
        QTest::newRow("Kova power past its three texts") << 4 << "2DE1" << "3" << "" << MaskKovaId1 << "PowerLevel";
        QTest::newRow("power empty") << 8 << "999" << "" << "AutoChan" << "" << "PowerLevel";
        QTest::newRow("power with leading zero") << 2 << "999" << "01" << "" << Mask900 << "PowerLevel";
        // A carriage return inside a field would end one AT line and begin another, so such a
        // value must be refused.
        QTest::newRow("power with a command") << 1 << "999" << "1\rATWR" << "AutoChan" << "" << "PowerLevel";
        QTest::newRow("ID empty") << 1 << "" << "1" << "AutoChan" << "" << "Id";
        QTest::newRow("ID of five digits") << 3 << "12ADE" << "1" << "AutoChan" << "" << "Id";
        QTest::newRow("ID in lower case") << 3 << "2de0" << "1" << "AutoChan" << "" << "Id";
        QTest::newRow("ID with a blank") << 2 << "2D E" << "1" << "" << Mask900 << "Id";
        QTest::newRow("ID with a carriage return") << 8 << "2D\rE" << "1" << "AutoChan" << "" << "Id";
        QTest::newRow("DEMO ID not hexadecimal") << 6 << "XYZ" << "1" << "" << Mask900 << "Id";
        QTest::newRow("channel 11") << 1 << "999" << "1" << "11" << "" << "StartChannel24GHz";
        QTest::newRow("channel 24") << 3 << "999" << "1" << "24" << "" << "StartChannel24GHz";
        QTest::newRow("channel with leading zero") << 8 << "999" << "1" << "012" << "" << "StartChannel24GHz";
        // The automatic channel text is matched case-sensitively.
        QTest::newRow("channel in lower case auto") << 1 << "999" << "1" << "autochan" << "" << "StartChannel24GHz";
        QTest::newRow("channel with a control character") << 3 << "999" << "1" << "12\n" << "" << "StartChannel24GHz";
        QTest::newRow("DEMO 2.4 channel empty") << 5 << "999" << "1" << "" << "" << "StartChannel24GHz";
        QTest::newRow("900 without mask") << 2 << "999" << "1" << "" << "" << "Mask900Mhz";
        QTest::newRow("900 with a 13-octet mask") << 2 << "999" << "1" << "" << MaskKovaId1 << "Mask900Mhz";
        QTest::newRow("Kova with an 8-octet mask") << 4 << "2DE1" << "1" << "" << Mask900 << "Mask900Mhz";
        QTest::newRow("DEMO 900 with a 13-octet mask") << 6 << "999" << "1" << "" << MaskKovaId1 << "Mask900Mhz";
    }

    // Reads the current row of the AddRecordRows columns, so it only works inside a test function
    // whose data function added them. The caller fetches badField itself, and encryption stays
    // off.
    static RecordValues FetchRecord()
    {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, power);
        QFETCH(QString, channel);
        QFETCH(QString, mask);
        RecordValues values;
        values.type = type;
        values.id = id;
        values.power = power;
        values.channel = channel;
        values.mask = mask;
        return values;
    }

private slots:
    // Starts each test with a new simulated dongle and a manager opened on its port at 115200
    // baud; a failed open fails that test function before it runs.
    void init()
    {
        dongle = std::make_unique<SimulatedDongle>();
        comm = std::make_unique<CommunicationsManager>();
        QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
    }

    // The manager goes first, before the dongle whose port it opened, in the reverse order of
    // init.
    void cleanup()
    {
        comm.reset();
        dongle.reset();
    }

    // One row per table entry, tagged and keyed by the sequence name.
    void scriptSequences_data()
    {
        QTest::addColumn<QString>("sequence");
        for (const Sequence &sequence : Sequences())
            QTest::newRow(sequence.name) << QString::fromLatin1(sequence.name);
    }
    // A valid record must send "+++" and then exactly the table's commands, log no Err line, and
    // leave the dongle out of AT mode.
    void scriptSequences()
    {
        QFETCH(QString, sequence);
        const Sequence expected = FindSequence(sequence);
        QVERIFY(Run(expected.script, Settings(expected.values)));
        QCOMPARE(dongle->AtCommands(), QStringList{"+++"} + expected.commands);
        QCOMPARE(LogFile::LinesContaining(QStringLiteral("[Err]")), QStringList());
        QVERIFY(!dongle->InAtMode());
    }

    // The dongle answers "ERROR" to one line: the script stops there.
    void refusedCommandStopsTheScript_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("logged");   // the command as the Err line names it

        // Tags each row as the sequence and the logged command, e.g. "setup XB1, channel 15: ATPL
        // 0".
        auto row = [](const char *sequence, const QString &refused, const QString &logged) {
            QTest::addRow("%s: %s", sequence, qPrintable(logged)) << QString::fromLatin1(sequence) << refused << logged;
        };
        row("setup XB1, channel 15", "+++", "+++");
        row("setup XB1, channel 15", "ATRE", "ATRE");
        row("setup XB1, channel 15", "ATID 2DE0", "ATID 2DE0");
        row("setup XB1, channel 15", "ATPL 0", "ATPL 0");
        row("setup XB1, channel 15", "ATCH F", "ATCH F");
        row("setup XB1, channel 15", "ATA2 4", "ATA2 4");
        row("setup XB1, channel 15", "ATWR", "ATWR");
        row("setup XB1, channel 15", "ATCN", "ATCN");
        row("setup XB3, channel 23", "AT!C", "AT!C");
        row("setup XB3, channel 23", "ATC8 3", "ATC8 3");
        row("setup XB3, channel 23", "ATFR", "ATFR");
        row("setup stick, automatic channel", "ATA2 6", "ATA2 6");
        row("setup 900", "ATPL 3", "ATPL 3");
        row("setup 900", "ATID 12AD", "ATID 12AD");
        row("setup 900", "ATHP 0005", "ATHP 0005");
        row("setup 900", "ATCM " + Mask900, "ATCM " + Mask900);
        row("setup Kova, encryption off", "ATID 2DE1", "ATID 2DE1");
        // The refused line carries the key, but the Err line names only ATKY; the test also checks
        // that the key never reaches the log.
        row("setup Kova, encryption off", "ATKY " + KeyKovaId1, "ATKY");
        row("setup Kova, encryption off", "ATEE 0", "ATEE 0");
        row("reconfigure stick, channel 12", "ATID 2DE0", "ATID 2DE0");
        row("reconfigure stick, channel 12", "ATCH C", "ATCH C");
        row("reconfigure XB3, automatic channel", "ATA1 0", "ATA1 0");
        row("reconfigure 900", "ATHP 0007", "ATHP 0007");
        row("reconfigure 900", "ATID 2DEF", "ATID 2DEF");
        row("setup Kova, encryption on", "ATEE 1", "ATEE 1");
        row("reconfigure Kova", "ATCM " + MaskKovaId1, "ATCM " + MaskKovaId1);
        row("reconfigure Kova", "ATKY " + KeyKovaId1, "ATKY");
        row("reconfigure Kova", "ATWR", "ATWR");
        row("reset XB3", "ATID 0", "ATID 0");
        row("reset XB3", "ATFR", "ATFR");
    }
    // Makes the dongle answer ERROR to one command and expects the script to fail right after
    // sending it. For "ATPL 0" in the XB1 setup, all runs +++, ATRE, ATBD 7, ATID 2DE0, ATMM 1,
    // ATRO 1, ATRP 7, ATPL 0 and on. indexOf gives 7, so mid(0, 8) is the list up to and including
    // ATPL 0.
    void refusedCommandStopsTheScript()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, refused);
        QFETCH(QString, logged);
        const Sequence expected = FindSequence(sequence);
        const QStringList all = QStringList{"+++"} + expected.commands;
        // A refused command missing from its sequence would make indexOf return -1 and the
        // expected list empty, so such a row must fail here.
        QVERIFY(all.contains(refused));
        dongle->SetAtReply(refused.toLatin1(), "ERROR\r");

        QVERIFY(!Run(expected.script, Settings(expected.values)));
        // indexOf finds the first occurrence, so only a command's first send can be the refused
        // one.
        QCOMPARE(dongle->AtCommands(), all.mid(0, all.indexOf(refused) + 1));
        const QString name = QLatin1String(ScriptName(expected.script));
        // A refused "+++" means AT mode was never entered and gets its own wording; any other
        // refusal names the command.
        const QString line = refused == QLatin1String("+++")
                                 ? "[Err] " + name + " - the dongle did not enter AT mode"
                                 : "[Err] " + name + " stopped - " + logged + " was not acknowledged";
        // Exactly one line mentions the script, so the failure is logged once.
        QCOMPARE(LogFile::LinesContaining(name), QStringList{line});
        QCOMPARE(LogFile::LinesContaining(KeyKovaId1), QStringList());
    }

    void recordValidation_data() { AddRecordRows(); }
    // field starts as "stale" so the comparison proves the validator overwrites it, clearing it
    // for a valid record. records.value returns a default record for an index outside the vector,
    // which covers the Type rows.
    void recordValidation()
    {
        QFETCH(QString, badField);
        const RecordValues values = FetchRecord();
        const RadioSettings settings = Settings(values);
        QString field = QStringLiteral("stale");
        QCOMPARE(DongleScripts::ValidateDongleRecord(values.type, settings.records.value(values.type), &field),
                 badField.isEmpty());
        QCOMPARE(field, badField);
    }

    // Settings that would make a wrong command: nothing goes out, not even
    // "+++", and the Err line names the field.
    void invalidRecordSendsNothing_data() { AddRecordRows(); }
    // Setup and Reconfigure both run against the same dongle. Each must log its own not-sent line
    // naming the field, and afterwards the dongle must have received no command at all.
    void invalidRecordSendsNothing()
    {
        QFETCH(QString, badField);
        if (badField.isEmpty())
            return;   // valid records are sent by the sequence tests
        const RadioSettings settings = Settings(FetchRecord());
        for (Script script : {Script::Setup, Script::Reconfigure}) {
            QVERIFY(!Run(script, settings));
            const QString name = QLatin1String(ScriptName(script));
            QCOMPARE(LogFile::LinesContaining(name), QStringList{"[Err] " + name + " not sent - invalid " + badField});
        }
        QCOMPARE(dongle->AtCommands(), QStringList());
    }

    // DEMO dongles take the padded System ID and the mask text; the devices
    // on that network answer.
    void demoScriptsHandOverTheNetwork_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("port");
        QTest::newRow("2.4") << int(DongleDemo24) << "DEMO - Velkra 2.4GHz";
        QTest::newRow("900") << int(DongleDemo900) << "DEMO - Velkra 900MHz";
        QTest::newRow("Kova") << int(DongleDemoKova) << "DEMO - Brisel Kova";
    }
    // Opens a DEMO port by name in place of the simulated dongle's port. answers reads one octet
    // at address 39. The test expects it to succeed after setup on the public ID 999, fail after
    // reconfiguring to 2DE0, succeed again after reconfiguring back to 999, and still succeed
    // after reset.
    void demoScriptsHandOverTheNetwork()
    {
        QFETCH(int, type);
        QFETCH(QString, port);
        QVERIFY(comm->OpenPort(port, 115200));
        auto answers = [this] {
            OctetValue octet;
            octet.address = 39;
            return comm->ReadOctet(1, octet, 1);
        };
        RadioSettings settings;
        settings.currentDongleType = type;
        DongleRecord &record = settings.records[type];
        record.id = QStringLiteral("999");
        record.powerLevel = QStringLiteral("1");
        // The record is given the public mask.
        record.mask900Mhz = settings.GetPublicMask();
        DongleScripts scripts(*comm);

        QVERIFY(scripts.RunSetupScript(settings));
        QVERIFY(answers());
        record.id = QStringLiteral("2DE0");
        QVERIFY(scripts.RunReconfigureScript(settings));
        QVERIFY(!answers());
        record.id = QStringLiteral("999");
        QVERIFY(scripts.RunReconfigureScript(settings));
        QVERIFY(answers());
        QVERIFY(scripts.RunResetScript(settings));
        QVERIFY(answers());
    }

    // From these rows, the public ID 999 keeps its public label whatever the list holds. An ID
    // found after a leading 0000 is numbered from there, so 2DE0 at index 1 is ID0 and 2DE2 at
    // index 3 is ID2. FFFF, 2DE3 in the list without 0000, and IDs not in the list fall back to
    // "ID " and the ID.
    void idSuffixText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("text");
        const QStringList withAdmin{"0000", "2DE0", "2DE1", "2DE2", "FFFF"};
        const QStringList four{"2DE0", "2DE1", "2DE2", "2DE3"};
        QTest::newRow("public") << "999" << withAdmin << "999 " + Arrow + " Public ID";
        QTest::newRow("public, no IDs") << "999" << QStringList() << "999 " + Arrow + " Public ID";
        QTest::newRow("first after an admin ID") << "2DE0" << withAdmin << "2DE0 " + Arrow + " ID0";
        QTest::newRow("third after an admin ID") << "2DE2" << withAdmin << "2DE2 " + Arrow + " ID2";
        QTest::newRow("admin ID") << "FFFF" << withAdmin << "ID FFFF";
        QTest::newRow("fourth ID") << "2DE3" << four << "ID 2DE3";
        QTest::newRow("not loaded") << "2DE9" << four << "ID 2DE9";
        QTest::newRow("no IDs") << "2DE0" << QStringList() << "ID 2DE0";
    }
    void idSuffixText()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, ids);
        QFETCH(QString, text);
        QCOMPARE(DongleScripts::IdSuffixText(id, ids, Arrow), text);
    }

    // AutoChan shows as Auto and any other channel verbatim, with the suffix appended after the
    // bracket.
    void rfChannelText_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        QTest::newRow("automatic") << "AutoChan" << "  " << "[RF:Auto]  ";
        QTest::newRow("channel") << "15" << "" << "[RF:15]";
    }
    void rfChannelText()
    {
        QFETCH(QString, channel);
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        QCOMPARE(DongleScripts::RfChannelText(channel, suffix), text);
    }
};

// The .moc include below is needed because the Q_OBJECT test class is declared in this source
// file.
BRENNICK_TEST_MAIN(TestDongleScripts)
#include "tst_donglescripts.moc"
