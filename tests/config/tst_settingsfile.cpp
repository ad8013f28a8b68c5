/*
 * Checks how ConfigManager writes a ConfigData record to its XML settings file and reads it back.
 * Each test points a manager at a new folder from FreshFolder. It then either saves or writes raw
 * bytes with WriteBytes, loads into a ConfigData, and compares the return value, the manager's
 * messages list and the fields. The helpers in the anonymous namespace build a record with every
 * field changed, turn records into comparable text, and list the child elements of an XML element,
 * so layout and round trip can be checked. The later tests cut the file, block the .bad copy,
 * remove permissions or limit file size, and expect a failed save to leave the previous file in
 * place.
 */
#include <QtTest>

#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>

#include "checked.h"
#include "filesizelimit.h"
#include "configfilefixture.h"
#include "configmanager.h"
#include "enforcedpermissions.h"
#include "testenvironment.h"

namespace {

// A record with every field away from its default.
ConfigData FullConfig()
{
    // Starts from the defaults, so any field not set below keeps the value a fresh ConfigData has.
    ConfigData config;
    config.useNightTheme = false;
    config.sortByAddresses = true;
    config.privateIds.encoded = QStringLiteral("4TwhousrQxvyqACFI3fO3h2w+N6azmUwmsw=");
    // The ampersand and angle brackets here, the quotes in the show folder and the umlaut in the
    // show file name must all survive XML escaping.
    config.idFileFolder = QStringLiteral("/home/u/ids & <keys>");
    config.searchStart = 5;
    config.searchEnd = 200;
    config.showFileFolder = QStringLiteral("/shows/\"tour\"");
    config.showFilename = QStringLiteral("Bühne 1.shw");
    RadioSettings &radio = config.radio;
    radio.currentDongleType = DongleDevice900;
    // Slot 0 keeps its defaults. Each later slot gets values built from its number: slot 2 gets
    // /dev/ttyUSB2, id 302A, power 2 and start channel 13. Even slots have encryption on.
    for (int slot = 1; slot < DongleTypeCount; ++slot) {
        DongleRecord &r = radio.records[slot];
        r.useEncryption = slot % 2 == 0;
        r.comPort = QStringLiteral("/dev/ttyUSB%1").arg(slot);
        r.id = QStringLiteral("30%1A").arg(slot);
        r.powerLevel = QString::number(slot % 5);
        r.startChannel24GHz = QString::number(11 + slot);
        // Only four slots get a mask. Slots 2 and 6 take idMasks[slot % 3], that is idMasks[2] and
        // idMasks[0]; slots 4 and 7 take auxMasks[2]. The other slots keep their default mask.
        if (slot == 2 || slot == 6)
            r.mask900Mhz = radio.types[slot].idMasks[slot % 3];
        if (slot == 4 || slot == 7)
            r.mask900Mhz = radio.types[slot].auxMasks[2];
    }
    VirtualTxConfig &vtx = config.virtualTx;
    vtx.FileFolderVTX = QStringLiteral("/vtx");
    vtx.PacketPeriodDMX = 24500;
    vtx.LevelDisplay = 2;
    vtx.FadeRate = 3;
    vtx.ChannelRate = 4;
    vtx.UsingFaders = false;
    vtx.LowChanDMX = 17;
    vtx.HighChanDMX = 300;
    vtx.TopRowAutoStep = 3;
    vtx.BottomRowAutoStep = 4;
    vtx.UsingOverrides = true;
    vtx.Override0ChanDMX = 100;
    vtx.Override0Level = 200;
    vtx.Override1ChanDMX = 101;
    vtx.Override1Level = 255;
    // All 24 faders differ. ChannelDMX runs from 512 for fader 0 down to 489 for fader 23, and
    // Level goes from 0 to 230 in steps of 10, which fits a quint8. Every third fader chases, and
    // names such as F1 <2> need escaping.
    for (int i = 0; i < 24; ++i) {
        Fader &f = vtx.faders[i];
        f.ChannelDMX = quint16(512 - i);
        f.Level = quint8(i * 10);
        f.Chase = i % 3 == 0;
        f.Name = QStringLiteral("F%1 <%2>").arg(i).arg(i * 2);
    }
    config.lumbra2Presets = {{QStringLiteral("L2-A"), {1, 2}}};
    // 65535 in L4-B is the largest quint16, so the top of a preset value's range is written and
    // read.
    config.lumbra4Presets = {{QStringLiteral("L4-A"), {1, 2, 3, 4}}, {QStringLiteral("L4-B"), {65535, 0, 7, 8}}};
    config.lumbra6Presets = {{QStringLiteral("L6-A"), {6, 5, 4, 3, 2, 1}}};
    // The second plan is marked unused; the round trip expects it to be left out of the file.
    config.pixPlans = {{true, 3, 100, 4}, {false, 9, 9, 9}, {true, 255, 65535, 1}};
    return config;
}

// The masks are compared through their ToString(true) text. A failing QCOMPARE returns only from
// this helper, so callers wrap it in CHECKED.
void VerifySameRecord(const DongleRecord &a, const DongleRecord &b)
{
    QCOMPARE(a.useEncryption, b.useEncryption);
    QCOMPARE(a.comPort, b.comPort);
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.powerLevel, b.powerLevel);
    QCOMPARE(a.startChannel24GHz, b.startChannel24GHz);
    QCOMPARE(a.mask900Mhz.ToString(true), b.mask900Mhz.ToString(true));
}

// Renders presets as serial:v1,v2 joined by spaces. For example, FullConfig's Lumbra 4 list gives
// L4-A:1,2,3,4 L4-B:65535,0,7,8, and an empty list gives an empty string.
QString PresetsText(const QVector<DimmerPreset> &presets)
{
    QStringList parts;
    for (const DimmerPreset &p : presets) {
        QStringList values;
        for (quint16 v : p.faders)
            values << QString::number(v);
        parts << p.serialNumber + ':' + values.join(',');
    }
    return parts.join(' ');
}

// One field of the record as text, for the broken-file table.
QString Field(const ConfigData &c, const QString &key)
{
    const QStringList parts = key.split('.');
    if (key == "night") return c.useNightTheme ? "true" : "false";
    if (key == "sort") return c.sortByAddresses ? "true" : "false";
    if (key == "type") return QString::number(c.radio.currentDongleType);
    if (key == "start") return QString::number(c.searchStart);
    if (key == "end") return QString::number(c.searchEnd);
    if (key == "encoded") return c.privateIds.encoded;
    if (key == "showFolder") return c.showFileFolder;
    if (key == "fadeRate") return QString::number(c.virtualTx.FadeRate);
    if (key == "period") return QString::number(c.virtualTx.PacketPeriodDMX);
    if (key == "lumbra2") return PresetsText(c.lumbra2Presets);
    if (key == "lumbra4") return PresetsText(c.lumbra4Presets);
    if (key == "plans") {
        QStringList p;
        for (const PixPlan &plan : c.pixPlans)
            p << QStringLiteral("%1/%2/%3").arg(plan.ChannelSequence).arg(plan.KeyframeLength).arg(plan.GroupSize);
        return p.join(' ');
    }
    // A key such as slot2.id takes its slot number from the text after slot, and fader3.level
    // takes its fader number from the text after fader. The number is used as an array index as it
    // stands.
    if (parts.size() == 2 && parts[0].startsWith("slot")) {
        const DongleRecord &r = c.radio.records[parts[0].mid(4).toInt()];
        if (parts[1] == "valid") return r.valid ? "true" : "false";
        if (parts[1] == "id") return r.id;
        if (parts[1] == "mask") return r.mask900Mhz.ToString(false);
        if (parts[1] == "power") return r.powerLevel;
        if (parts[1] == "enc") return r.useEncryption ? "true" : "false";
    }
    if (parts.size() == 2 && parts[0].startsWith("fader")) {
        const Fader &f = c.virtualTx.faders[parts[0].mid(5).toInt()];
        if (parts[1] == "level") return QString::number(f.Level);
        if (parts[1] == "name") return f.Name;
        if (parts[1] == "dmx") return QString::number(f.ChannelDMX);
    }
    // An unknown key yields ?key, which never matches the expected value in a check, so a typo in
    // the table fails its row.
    return "?" + key;
}

// Returns the names of the direct children of the first element called parent, in file order and
// with repeats, or an empty list if there is no such element. Only elements exactly one level
// below parentDepth are recorded, and the parent's own end tag stops the scan, so later elements
// of the same name are never visited.
QStringList ChildNames(const QByteArray &xml, const QString &parent)
{
    QXmlStreamReader reader(xml);
    QStringList names;
    int depth = 0;
    int parentDepth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (parentDepth < 0 && reader.name() == parent)
                parentDepth = depth;
            else if (parentDepth >= 0 && depth == parentDepth + 1)
                names << reader.name().toString();
        } else if (reader.isEndElement()) {
            // The test comes before the decrement, so an end tag seen at parentDepth is the
            // parent's own.
            if (depth == parentDepth)
                break;
            --depth;
        }
    }
    return names;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole test object and is removed with it; every settings
    // folder and blocker file is made inside it.
    QTemporaryDir m_dir;

    // A manager whose settings folder is a fresh folder of its own.
    QString FreshFolder()
    {
        // The counter is static, so it keeps rising across all tests and rows: f1/, f2/ and so on.
        // Each name ends in a slash because ConfigFilePath appends the file name directly to
        // configFolder.
        static int n = 0;
        const QString folder = m_dir.filePath(QStringLiteral("f%1/").arg(++n));
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void constructorCreatesTheFolder()
    {
        // The data folder is cleared first, so a settings folder beneath it must be created by
        // this constructor for the isDir check to pass.
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
        ConfigManager manager;
        QVERIFY(manager.configFolder.endsWith('/'));
        QVERIFY(QFileInfo(manager.configFolder).isDir());
        QCOMPARE(manager.ConfigFilePath(), manager.configFolder + "BrennickCfg.xml");
    }

    void firstStartKeepsDefaults()
    {
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        ConfigData config;
        // With no file, the load fails, reports one message and leaves every field at its default,
        // for example night theme on and search end 10.
        QVERIFY(!manager.LoadConfig(config));
        QCOMPARE(manager.messages, QStringList{"Could not open " + manager.ConfigFilePath()});
        QCOMPARE(config.useNightTheme, true);
        QCOMPARE(config.searchEnd, 10u);
        QCOMPARE(config.radio.records[0].valid, false);
    }

    void roundTrip()
    {
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        const ConfigData saved = FullConfig();
        // The save must succeed without adding any message.
        QVERIFY(manager.SaveConfig(saved));
        QVERIFY(manager.messages.isEmpty());

        ConfigData loaded;
        QVERIFY(manager.LoadConfig(loaded));
        QCOMPARE(manager.messages, QStringList());
        QCOMPARE(loaded.useNightTheme, saved.useNightTheme);
        QCOMPARE(loaded.sortByAddresses, saved.sortByAddresses);
        QCOMPARE(loaded.privateIds.encoded, saved.privateIds.encoded);
        QCOMPARE(loaded.idFileFolder, saved.idFileFolder);
        QCOMPARE(loaded.searchStart, saved.searchStart);
        QCOMPARE(loaded.searchEnd, saved.searchEnd);
        QCOMPARE(loaded.showFileFolder, saved.showFileFolder);
        QCOMPARE(loaded.showFilename, saved.showFilename);
        // 2 is DongleDevice900, the type that FullConfig made current.
        QCOMPARE(loaded.radio.currentDongleType, 2);
        // Slot 0 is never written beside another current type; slots 1-8
        // are written whatever their valid flag and come back valid.
        QCOMPARE(loaded.radio.records[0].valid, false);
        for (int slot = 1; slot < DongleTypeCount; ++slot) {
            QVERIFY2(loaded.radio.records[slot].valid, qPrintable(QString::number(slot)));
            CHECKED(VerifySameRecord(loaded.radio.records[slot], saved.radio.records[slot]));
        }
        QCOMPARE(loaded.virtualTx.FileFolderVTX, saved.virtualTx.FileFolderVTX);
        QCOMPARE(VtxText(loaded.virtualTx), VtxText(saved.virtualTx));
        QCOMPARE(PresetsText(loaded.lumbra2Presets), PresetsText(saved.lumbra2Presets));
        QCOMPARE(PresetsText(loaded.lumbra4Presets), PresetsText(saved.lumbra4Presets));
        QCOMPARE(PresetsText(loaded.lumbra6Presets), PresetsText(saved.lumbra6Presets));
        // Of FullConfig's three plans, only the two marked used come back, and both load as used.
        // Each is shown as ChannelSequence/KeyframeLength/GroupSize.
        QCOMPARE(Field(loaded, "plans"), QStringLiteral("3/100/4 255/65535/1"));
        QVERIFY(loaded.pixPlans[0].used && loaded.pixPlans[1].used);
    }

    void layout()
    {
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        ConfigData config = FullConfig();
        config.lumbra2Presets[0].faders = {1, 2, 3};   // more than the model has
        QVERIFY(manager.SaveConfig(config));
        const QByteArray xml = ReadBytes(manager.ConfigFilePath());

        // The file starts with the XML declaration and indents each level by four spaces.
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brennick>\n    <DisplayUI>\n"));
        // These lists fix the order of the sections and of the fields inside each one. The
        // past-slot records in DongleConfig leave out Encoded and IdFileFolder, which only
        // RadioInfo holds.
        QCOMPARE(ChildNames(xml, "Brennick"),
                 (QStringList{"DisplayUI", "RadioInfo", "PastDongles", "RecentShow", "DeviceSearchRange",
                              "VirtualTX", "Devices", "UserObjects"}));
        QCOMPARE(ChildNames(xml, "RadioInfo"),
                 (QStringList{"ComPort", "Type", "Id", "Encoded", "IdFileFolder", "PowerLevel",
                              "StartChannel24GHz", "Mask900Mhz", "UseEncryption"}));
        QCOMPARE(ChildNames(xml, "DongleConfig"),
                 (QStringList{"ComPort", "Type", "Id", "PowerLevel", "StartChannel24GHz", "Mask900Mhz",
                              "UseEncryption"}));
        QCOMPARE(ChildNames(xml, "VirtualTX"),
                 (QStringList{"FileFolderVTX", "PacketPeriodDMX", "LevelDisplay", "FadeRate", "ChannelRate",
                              "UsingFaders", "LowChanDMX", "HighChanDMX", "TopRowAutoStep", "BottomRowAutoStep",
                              "UsingOverrides", "Override0ChanDMX", "Override0Level", "Override1ChanDMX",
                              "Override1Level", "Faders"}));
        QCOMPARE(ChildNames(xml, "Fader"), (QStringList{"Index", "ChannelDMX", "Level", "Chase", "Name"}));
        QCOMPARE(ChildNames(xml, "Faders").size(), 24);
        // The two Lumbra 4 presets give two Lumbra4Device elements, in the order of the list.
        QCOMPARE(ChildNames(xml, "Devices"),
                 (QStringList{"Lumbra2Device", "Lumbra4Device", "Lumbra4Device", "Lumbra6Device"}));
        // Only two fader values are written for a Lumbra 2, even though the record was given
        // three.
        QCOMPARE(ChildNames(xml, "Lumbra2Device"), (QStringList{"SerialNumber", "TSFader1", "TSFader2"}));
        // The unused plan is left out, so three plans give two PixPlan elements, and the used flag
        // is not itself written as a child.
        QCOMPARE(ChildNames(xml, "PixPlans"), (QStringList{"PixPlan", "PixPlan"}));
        QCOMPARE(ChildNames(xml, "PixPlan"), (QStringList{"ChannelSequence", "KeyframeLength", "GroupSize"}));
        // Seven past slots are written: 1 and 3 to 8. Slot 2 is current and sits in RadioInfo, and
        // slot 0 is not written beside a nonzero current type.
        QCOMPARE(xml.count("<DongleConfig>"), 7);
        // Slot 2's id, 30 then 2 then A, gives 302A, and it follows the current type directly in
        // RadioInfo at eight spaces of indent.
        QVERIFY(xml.contains("<Type>2</Type>\n        <Id>302A</Id>"));
        for (const char *slot : {"1", "3", "4", "5", "6", "7", "8"})
            QVERIFY(xml.contains(QByteArray("<Type>") + slot + "</Type>"));
        // Booleans are written capitalised, as True and False.
        QVERIFY(xml.contains("<UseNightTheme>False</UseNightTheme>"));
        QVERIFY(xml.contains("<SortByAddresses>True</SortByAddresses>"));
        // Masks are written as hex byte pairs separated by spaces; this one belongs to slot 4 or
        // 7.
        QVERIFY(xml.contains("<Mask900Mhz>FF FF FF 80 00 00 00 00</Mask900Mhz>"));
        QVERIFY(xml.contains("<Start>5</Start>"));
    }

    void currentTypeZeroWritesAllPastSlots()
    {
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        ConfigData config;
        QVERIFY(manager.SaveConfig(config));
        const QByteArray xml = ReadBytes(manager.ConfigFilePath());
        // A default record has current type 0, so all of slots 1 to 8 go to PastDongles. Type 0
        // appears once, in RadioInfo, before them.
        QCOMPARE(xml.count("<DongleConfig>"), 8);
        QCOMPARE(xml.count("<Type>0</Type>"), 1);
        QVERIFY(xml.indexOf("<Type>0</Type>") < xml.indexOf("<PastDongles>"));
        ConfigData loaded;
        QVERIFY(manager.LoadConfig(loaded));
        // Every slot comes back valid, including slot 0, which is read from RadioInfo.
        for (int slot = 0; slot < DongleTypeCount; ++slot)
            QVERIFY(loaded.radio.records[slot].valid);
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("checks");   // "field=value;..." on the record afterwards

        const QStringList none;
        const QStringList xmlError{"XML error"};

        // An empty file counts as broken XML and leaves the defaults in place.
        QTest::newRow("empty file") << QByteArray() << false << xmlError << "night=true;end=10";
        QTest::newRow("not XML") << QByteArray("settings") << false << xmlError << "night=true";
        // Values read before an XML error stay in the record; here night is already false when the
        // wrong end tag is reached.
        QTest::newRow("mismatched end tag")
            << QByteArray("<Brennick><DisplayUI><UseNightTheme>false</UseNightTheme></Brennick>")
            << false << xmlError << "night=false";
        QTest::newRow("cut in DisplayUI")
            << QByteArray("<Brennick><DisplayUI><UseNightTheme>False</UseNightTheme><Sort")
            << false << xmlError << "night=false;sort=false";
        // The current type is applied at once, but the RadioInfo fields reach slot 2 only when
        // RadioInfo closes. A cut therefore leaves that slot invalid with an empty id.
        QTest::newRow("cut in RadioInfo: type set, record not stored")
            << QByteArray("<Brennick><RadioInfo><Type>2</Type><Id>3001</Id>")
            << false << xmlError << "type=2;slot2.valid=false;slot2.id=";
        // The first DongleConfig is closed and fills slot 3; the second is cut before its end, so
        // slot 4 stays invalid.
        QTest::newRow("cut in DongleConfig")
            << QByteArray("<Brennick><PastDongles><DongleConfig><Type>3</Type><Id>3001</Id></DongleConfig>"
                          "<DongleConfig><Type>4</Type><Id>3002")
            << false << xmlError << "slot3.valid=true;slot3.id=3001;slot4.valid=false";
        // FadeRate takes effect at once, but a fader is stored only at its end tag, so fader 2
        // keeps level 0.
        QTest::newRow("cut in a fader")
            << QByteArray("<Brennick><VirtualTX><FadeRate>3</FadeRate><Faders><Fader><Index>2</Index><Level>9")
            << false << xmlError << "fadeRate=3;fader2.level=0";
        QTest::newRow("cut in a dimmer preset")
            << QByteArray("<Brennick><Devices><Lumbra2Device><SerialNumber>A</SerialNumber>")
            << false << xmlError << "lumbra2=";
        QTest::newRow("cut in a pixel plan")
            << QByteArray("<Brennick><UserObjects><PixPlans><PixPlan><KeyframeLength>4</KeyframeLength>")
            << false << xmlError << "plans=";
        // The 7 is never completed, so Start keeps the value it had, 1.
        QTest::newRow("cut in a value")
            << QByteArray("<Brennick><DeviceSearchRange><Start>7") << false << xmlError << "start=1";

        // An empty boolean stops the load with a message that names the element. SortByAddresses,
        // read before it, stays true, night keeps its default of true, and the RecentShow after it
        // is never read.
        QTest::newRow("empty boolean stops the load")
            << QByteArray("<Brennick><DisplayUI><SortByAddresses>True</SortByAddresses><UseNightTheme></UseNightTheme>"
                          "</DisplayUI><RecentShow><FileFolder>x</FileFolder></RecentShow></Brennick>")
            << false << QStringList{"Error reading boolean for UseNightTheme"} << "sort=true;night=true;showFolder=";
        QTest::newRow("self-closed boolean")
            << QByteArray("<Brennick><RadioInfo><UseEncryption/></RadioInfo></Brennick>")
            << false << QStringList{"Error reading boolean for UseEncryption"} << "slot0.valid=false";
        // A failed numeric read leaves the field at the value of a fresh record: fade rate 8 here,
        // then packet period 17039 and search start 1 in the next rows.
        QTest::newRow("empty unsigned char")
            << QByteArray("<Brennick><VirtualTX><FadeRate/></VirtualTX></Brennick>")
            << false << QStringList{"Error reading unsigned char for FadeRate"} << "fadeRate=8";
        QTest::newRow("empty unsigned short")
            << QByteArray("<Brennick><VirtualTX><PacketPeriodDMX></PacketPeriodDMX></VirtualTX></Brennick>")
            << false << QStringList{"Error reading unsigned short for PacketPeriodDMX"} << "period=17039";
        QTest::newRow("empty unsigned int")
            << QByteArray("<Brennick><DeviceSearchRange><Start/></DeviceSearchRange></Brennick>")
            << false << QStringList{"Error reading unsigned int for Start"} << "start=1";
        // When a value holds an element instead of text, the message names that inner element, x,
        // not End.
        QTest::newRow("value holding an element names it")
            << QByteArray("<Brennick><DeviceSearchRange><End><x/></End></DeviceSearchRange></Brennick>")
            << false << QStringList{"Error reading unsigned int for x"} << "end=10";
        // Strings, unlike numbers and booleans, may be empty; a RadioInfo holding only empty
        // strings still stores a valid slot 0.
        QTest::newRow("empty string is fine")
            << QByteArray("<Brennick><RadioInfo><Id/><PowerLevel></PowerLevel></RadioInfo></Brennick>")
            << true << none << "slot0.valid=true;slot0.id=;slot0.power=";

        // An out-of-range current type is reported and ignored. The type stays 0, the RadioInfo
        // fields go into slot 0, and the load still succeeds.
        QTest::newRow("invalid current type")
            << QByteArray("<Brennick><RadioInfo><Type>9</Type><Id>3001</Id></RadioInfo></Brennick>")
            << true << QStringList{"Cannot set dongle typeIndex to invalid value: 9"}
            << "type=0;slot0.valid=true;slot0.id=3001";
        // A past record with an invalid type is dropped with a message, and the load still
        // succeeds.
        QTest::newRow("invalid past slot")
            << QByteArray("<Brennick><PastDongles><DongleConfig><Type>12</Type></DongleConfig></PastDongles></Brennick>")
            << true << QStringList{"Ignoring PastDongle record for dongle with invalid typeIndex value: 12"} << "";
        QTest::newRow("past dongle without slot")
            << QByteArray("<Brennick><PastDongles><DongleConfig><Id>1</Id></DongleConfig></PastDongles></Brennick>")
            << true << QStringList{"Ignoring PastDongle record without typeIndex value"} << "slot0.valid=false";
        // Index 24 is one past the last fader. That fader is skipped rather than put on fader 23,
        // and the next fader is still read.
        QTest::newRow("invalid fader index")
            << QByteArray("<Brennick><VirtualTX><Faders><Fader><Index>24</Index><Level>5</Level></Fader>"
                          "<Fader><Index>1</Index><Level>6</Level></Fader></Faders></VirtualTX></Brennick>")
            << true << QStringList{"Invalid fader index: 24"} << "fader1.level=6;fader23.level=0";
        QTest::newRow("dimmer without serial number")
            << QByteArray("<Brennick><Devices><Lumbra2Device><TSFader1>3</TSFader1></Lumbra2Device></Devices></Brennick>")
            << true << QStringList{"Empty dimmer serialNumber"} << "lumbra2=";
        // The plan with group size 0 is dropped. The second plan has no ChannelSequence and reads
        // it as 0, giving 0/4/2.
        QTest::newRow("pixel plan with zero group size")
            << QByteArray("<Brennick><PixPlan><KeyframeLength>4</KeyframeLength><GroupSize>0</GroupSize></PixPlan>"
                          "<PixPlan><KeyframeLength>4</KeyframeLength><GroupSize>2</GroupSize></PixPlan></Brennick>")
            << true << QStringList{"Encountered a zero keyframeLen or groupSize"} << "plans=0/4/2";

        // A bad search range is corrected and reported rather than rejected. Reversed ends are
        // swapped, zeros are raised to 1, and values above 255 are lowered to 255, so
        // 300-4294967295 becomes 255-255.
        QTest::newRow("reversed range")
            << QByteArray("<Brennick><DeviceSearchRange><Start>50</Start><End>20</End></DeviceSearchRange></Brennick>")
            << true << QStringList{"Corrected device search range 50-20 to 20-50"} << "start=20;end=50";
        QTest::newRow("zero range")
            << QByteArray("<Brennick><DeviceSearchRange><Start>0</Start><End>0</End></DeviceSearchRange></Brennick>")
            << true << QStringList{"Corrected device search range 0-0 to 1-1"} << "start=1;end=1";
        QTest::newRow("range beyond 255")
            << QByteArray("<Brennick><DeviceSearchRange><Start>300</Start><End>4294967295</End></DeviceSearchRange></Brennick>")
            << true << QStringList{"Corrected device search range 300-4294967295 to 255-255"} << "start=255;end=255";
        // abc converts to 0, so the range 0-10, with End still at its default, is corrected to
        // 1-10.
        QTest::newRow("range that does not convert")
            << QByteArray("<Brennick><DeviceSearchRange><Start>abc</Start></DeviceSearchRange></Brennick>")
            << true << QStringList{"Corrected device search range 0-10 to 1-10"} << "start=1;end=10";
        QTest::newRow("full range is fine")
            << QByteArray("<Brennick><DeviceSearchRange><Start>1</Start><End>255</End></DeviceSearchRange></Brennick>")
            << true << none << "start=1;end=255";

        // Known sections are found even inside unknown elements, and unknown children inside a
        // section are skipped. Start counts only inside DeviceSearchRange, so start stays 1.
        QTest::newRow("unknown elements at any depth")
            << QByteArray("<Brennick><Foo a='1'><Bar><DisplayUI><UseNightTheme>false</UseNightTheme><Baz>"
                          "<SortByAddresses>true</SortByAddresses><Qux/></Baz></DisplayUI></Bar></Foo>"
                          "<Unknown><Start>99</Start></Unknown></Brennick>")
            << true << none << "night=false;sort=true;start=1";
        // Children may come in any order: a Type read last still sends the fields to slot 4, and
        // slot 0 stays invalid. The mask with spaces is accepted, and Field shows it without them.
        QTest::newRow("other child order")
            << QByteArray("<Brennick><RadioInfo><UseEncryption>false</UseEncryption><Id>3001</Id>"
                          "<Mask900Mhz>1F FF FF FF FF FF F8 00 00 00 00 00 00</Mask900Mhz><Type>4</Type></RadioInfo>"
                          "<DeviceSearchRange><End>30</End><Start>3</Start></DeviceSearchRange></Brennick>")
            << true << none
            << "type=4;slot4.valid=true;slot4.id=3001;slot4.enc=false;slot4.mask=1FFFFFFFFFFFF8000000000000;"
               "slot0.valid=false;start=3;end=30";
        // An inner empty RadioInfo does not close the outer one, so the later Id still goes to
        // slot 2. A FileFolder nested in Filename is not taken as the show folder.
        QTest::newRow("inner element of the same name ends nothing")
            << QByteArray("<Brennick><RadioInfo><Type>2</Type><X><RadioInfo/></X><Id>3001</Id></RadioInfo>"
                          "<RecentShow><Filename>a<FileFolder>b</FileFolder></Filename></RecentShow></Brennick>")
            << true << none << "type=2;slot2.valid=true;slot2.id=3001;showFolder=";
        // A DongleConfig placed directly under Brennick is still read as a past slot.
        QTest::newRow("past dongle outside its container")
            << QByteArray("<Brennick><DongleConfig><Type>6</Type><Id>2DE0</Id></DongleConfig></Brennick>")
            << true << none << "slot6.valid=true;slot6.id=2DE0";
        // TRUE counts as true in any case, but 1 does not count as true. FadeRate 300 keeps its
        // low byte, 300 - 256 = 44. PacketPeriodDMX 70000, Level 256 and ChannelDMX -1 each read
        // as 0.
        QTest::newRow("conversions")
            << QByteArray("<Brennick><DisplayUI><UseNightTheme>TRUE</UseNightTheme><SortByAddresses>1</SortByAddresses>"
                          "</DisplayUI><VirtualTX><FadeRate>300</FadeRate><PacketPeriodDMX>70000</PacketPeriodDMX>"
                          "<Fader><Index>0</Index><Level>256</Level><ChannelDMX>-1</ChannelDMX></Fader></VirtualTX>"
                          "</Brennick>")
            << true << none << "night=true;sort=false;fadeRate=44;period=0;fader0.level=0;fader0.dmx=0";
        // An unspaced mask is not read: the slot is still stored, but its mask text stays empty.
        QTest::newRow("plain mask is not accepted")
            << QByteArray("<Brennick><RadioInfo><Type>2</Type><Mask900Mhz>000FFFFFF8000000</Mask900Mhz></RadioInfo></Brennick>")
            << true << none << "slot2.valid=true;slot2.mask=";
        // Fader values the file leaves out read as 6, and TSFader5, beyond a Lumbra 4's four
        // faders, is ignored, giving S:6,6,9,6.
        QTest::newRow("dimmer faders the file leaves out keep 6")
            << QByteArray("<Brennick><Lumbra4Device><SerialNumber>S</SerialNumber><TSFader3>9</TSFader3>"
                          "<TSFader5>1</TSFader5></Lumbra4Device></Brennick>")
            << true << none << "lumbra4=S:6,6,9,6";
        // With two faders at index 3, the name from the second one wins; ChannelDMX, which neither
        // gives, reads 0.
        QTest::newRow("later fader of the same index wins")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>3</Index><Name>a</Name></Fader>"
                          "<Fader><Index>3</Index><Name>b</Name></Fader></VirtualTX></Brennick>")
            << true << none << "fader3.name=b;fader3.dmx=0";
    }

    void brokenFiles()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QStringList, messages);
        QFETCH(QString, checks);

        ConfigManager manager;
        manager.configFolder = FreshFolder();
        WriteBytes(manager.ConfigFilePath(), xml);
        ConfigData config;
        QCOMPARE(manager.LoadConfig(config), ok);
        QCOMPARE(manager.messages, messages);
        // Each key=value check is rebuilt as key, =, and Field(key), then compared whole, so a
        // failure shows the field name with both the expected and the actual value.
        for (const QString &check : checks.split(';', Qt::SkipEmptyParts)) {
            const int eq = check.indexOf('=');
            QCOMPARE(check.left(eq) + "=" + Field(config, check.left(eq)), check);
        }
    }

    void loadOverwritesOnlyWhatTheFileHolds()
    {
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        WriteBytes(manager.ConfigFilePath(), "<Brennick><RecentShow><Filename>new</Filename></RecentShow></Brennick>");
        ConfigData config = FullConfig();
        QVERIFY(manager.LoadConfig(config));
        QCOMPARE(config.showFilename, QStringLiteral("new"));
        QCOMPARE(config.showFileFolder, FullConfig().showFileFolder);
        // Every field the file leaves out keeps FullConfig's value, such as night theme off,
        // current type 2 and Override1Level 255.
        QCOMPARE(config.useNightTheme, false);
        QCOMPARE(config.radio.currentDongleType, 2);
        QCOMPARE(config.virtualTx.Override1Level, quint8(255));
    }

    void cutAtEveryPoint()
    {
        // A file cut anywhere loads as far as it goes and fails as broken
        // XML; nothing hangs and nothing is reported as a missing value.
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        QVERIFY(manager.SaveConfig(FullConfig()));
        const QByteArray full = ReadBytes(manager.ConfigFilePath());
        // end is the offset just past the root end tag; any cut at or beyond it, trailing newline
        // included, holds the whole document.
        const int end = full.lastIndexOf("</Brennick>") + int(qstrlen("</Brennick>"));
        // Every point of the first elements, then a stride over the rest.
        for (int cut = 0; cut < full.size(); cut += cut < 600 ? 1 : 7) {
            WriteBytes(manager.ConfigFilePath(), full.left(cut));
            ConfigData config;
            const bool ok = manager.LoadConfig(config);
            // A cut before end must fail, and a cut at or after it must load.
            QCOMPARE(ok, cut >= end);
            if (!ok) {
                QVERIFY2(manager.messages.contains("XML error"), qPrintable(QString::number(cut)));
                // A cut inside a value must be seen as broken XML, not as an empty value, so no
                // Error reading message may appear.
                QVERIFY2(manager.messages.filter("Error reading").isEmpty(), qPrintable(QString::number(cut)));
            }
        }
    }

    void failedLoadIsKeptBeforeTheSave_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("kept");
        // Two ways a load can fail, a cut file and an empty boolean, plus one file that loads.
        QTest::newRow("truncated") << QByteArray("<Brennick><DisplayUI><UseNight") << true;
        QTest::newRow("stopped by an empty element")
            << QByteArray("<Brennick><DisplayUI><UseNightTheme/></DisplayUI></Brennick>") << true;
        QTest::newRow("loaded") << QByteArray("<Brennick/>") << false;
    }

    void failedLoadIsKeptBeforeTheSave()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, kept);

        ConfigManager manager;
        manager.configFolder = FreshFolder();
        const QString path = manager.ConfigFilePath();
        const QString copy = path + ".bad";
        // A stale .bad copy is made first. The kept rows expect the save to replace it with the
        // file that failed; the loaded row removes it and expects none to be made.
        WriteBytes(copy, "older copy");
        if (!kept)
            QFile::remove(copy);
        WriteBytes(path, xml);
        ConfigData config;
        manager.LoadConfig(config);
        // The load's messages are cleared so that only the save's messages are compared.
        manager.messages.clear();

        // After a failed load, the first save copies the old file to .bad before replacing it, and
        // reports the copy.
        QVERIFY(manager.SaveConfig(config));
        if (kept) {
            QCOMPARE(manager.messages, QStringList{"Kept the settings file that did not load as " + copy});
            QCOMPARE(ReadBytes(copy), xml);
        } else {
            QCOMPARE(manager.messages, QStringList());
            QVERIFY(!QFile::exists(copy));
        }
        ConfigData reloaded;
        // The save wrote a file that loads, whether or not a copy was made.
        QVERIFY(manager.LoadConfig(reloaded));

        // Only once: the next save replaces the good file without copying.
        manager.messages.clear();
        QVERIFY(manager.SaveConfig(config));
        QCOMPARE(manager.messages, QStringList());
        QCOMPARE(QFile::exists(copy), kept);
        if (kept)
            QCOMPARE(ReadBytes(copy), xml);
    }

    void failedLoadThatCannotBeKeptIsNotOverwritten()
    {
        // Without a copy the unreadable file is the only record of the old
        // settings, so the save gives way rather than lose it.
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        const QString path = manager.ConfigFilePath();
        const QByteArray broken("<Brennick><DisplayUI><UseNight");
        WriteBytes(path, broken);
        // A non-empty folder at the copy's path keeps the copy from being written.
        QVERIFY(QDir().mkpath(path + ".bad/blocker"));
        ConfigData config;
        QVERIFY(!manager.LoadConfig(config));
        manager.messages.clear();

        // Without the copy, the save fails and reports the copy path, and the broken file is left
        // byte for byte as it was.
        QVERIFY(!manager.SaveConfig(config));
        QCOMPARE(manager.messages, QStringList{"Could not write " + path + ".bad"});
        QCOMPARE(ReadBytes(path), broken);
    }

    void fileThatCannotBeReadIsNotReplaced()
    {
        // A settings file that is there but cannot be opened holds settings
        // this run never saw: the save must not put defaults over them.
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        const QString path = manager.ConfigFilePath();
        QVERIFY(manager.SaveConfig(FullConfig()));
        const QByteArray old = ReadBytes(path);
        // The file is made write-only for its owner, so opening it for reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        bool loaded = true;
        bool saved = true;
        bool enforced = false;
        QStringList loadMessages;
        {
            // The object is scoped, so whatever it changes ends before the permissions are
            // restored. IsActive returning false leads to the skip below.
            EnforcedPermissions permissions;
            enforced = permissions.IsActive();
            if (enforced) {
                ConfigData config;
                loaded = manager.LoadConfig(config);
                loadMessages = manager.messages;
                manager.messages.clear();
                saved = manager.SaveConfig(config);
            }
        }
        // Read permission is restored before any check, so ReadBytes works and a failed check or a
        // skip does not leave an unreadable file behind.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (!enforced)
            QSKIP("running as root without the means to drop root's permission override");

        // The file existed but could not be opened, so the load fails. The save then refuses
        // because it cannot make the .bad copy of the unread file, which stays unchanged.
        QVERIFY(!loaded);
        QCOMPARE(loadMessages, QStringList{"Could not open " + path});
        QVERIFY(!saved);
        QCOMPARE(manager.messages, QStringList{"Could not write " + path + ".bad"});
        QCOMPARE(ReadBytes(path), old);
    }

    void missingFileIsNotCopied()
    {
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        ConfigData config;
        QVERIFY(!manager.LoadConfig(config));
        QVERIFY(manager.SaveConfig(config));
        QVERIFY(!QFile::exists(manager.ConfigFilePath() + ".bad"));
        QCOMPARE(manager.messages.size(), 1);   // only the "Could not open" of the load
    }

    void saveIntoAMissingFolderFails()
    {
        // A folder whose parent is a regular file can never be created.
        const QString blocker = m_dir.filePath("blocker");
        WriteBytes(blocker, "file");
        ConfigManager manager;
        manager.configFolder = blocker + "/sub/";
        // The save neither creates the folder nor touches the blocker file.
        QVERIFY(!manager.SaveConfig(ConfigData()));
        QCOMPARE(manager.messages, QStringList{"Could not open " + manager.ConfigFilePath()});
        QCOMPARE(ReadBytes(blocker), QByteArray("file"));
    }

    // A folder the user may not write takes no temporary file, and the
    // settings file is never written in place: a kill or a full disk half
    // way would leave it empty or cut. The save fails and the file stays.
    void saveIntoAReadOnlyFolder_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<bool>("diskFills");
        QTest::newRow("writable file") << true << false;
        QTest::newRow("read-only file") << false << false;
        QTest::newRow("writable file, full disk") << true << true;
    }

    void saveIntoAReadOnlyFolder()
    {
        QFETCH(bool, fileWritable);
        QFETCH(bool, diskFills);
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        const QString path = manager.ConfigFilePath();
        QVERIFY(manager.SaveConfig(FullConfig()));
        const QByteArray old = ReadBytes(path);
        bool saved = true;
        // A false return from SaveInReadOnlyFolder skips the row. When diskFills is set, the
        // helper is given 512 in place of 0.
        if (!SaveInReadOnlyFolder(manager.configFolder, path, fileWritable, diskFills ? 512 : 0,
                                  [&] { saved = manager.SaveConfig(ConfigData()); }))
            QSKIP("running as root without the means to drop root's permission override");

        QVERIFY(!saved);
        // In every row the save fails at opening, the file keeps its old bytes, and no temporary
        // file is left beside it.
        QCOMPARE(manager.messages, QStringList{"Could not open " + path});
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(QDir(manager.configFolder).entryList(QDir::Files), QStringList{"BrennickCfg.xml"});
    }

    void textTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<QString>("faderName");
        QTest::addColumn<QString>("comPortRead");     // after a reload
        QTest::addColumn<QString>("faderNameRead");

        const QString high(QChar(0xD83D));   // first half of an emoji, its second half cut off
        const QString low(QChar(0xDE00));
        const QString emoji = high + low;
        // Without cleaning, a lone half derails the XML writer for the rest
        // of the file, which then does not load.
        QTest::newRow("lone high surrogate is dropped")
            << QStringLiteral("ttyUSB0") << "Spot " + high << QStringLiteral("ttyUSB0") << QStringLiteral("Spot ");
        QTest::newRow("lone low surrogate is dropped")
            << low + "ttyUSB0" << QStringLiteral("Spot") << QStringLiteral("ttyUSB0") << QStringLiteral("Spot");
        QTest::newRow("whole pair is kept")
            << QStringLiteral("ttyUSB0") << "Spot " + emoji << QStringLiteral("ttyUSB0") << "Spot " + emoji;
        QTest::newRow("control character is dropped")
            << QStringLiteral("ttyUSB0") << QStringLiteral("Spot\x01 1") << QStringLiteral("ttyUSB0") << QStringLiteral("Spot 1");
    }

    void textTheFileCannotHold()
    {
        QFETCH(QString, comPort);
        QFETCH(QString, faderName);
        QFETCH(QString, comPortRead);
        QFETCH(QString, faderNameRead);

        ConfigManager manager;
        manager.configFolder = FreshFolder();
        ConfigData config = FullConfig();
        // The text goes into the current slot's COM port and into fader 3's name, so both
        // RadioInfo and a Fader element carry it.
        config.radio.records[config.radio.currentDongleType].comPort = comPort;
        config.virtualTx.faders[3].Name = faderName;
        QVERIFY(manager.SaveConfig(config));

        ConfigData loaded;
        // Both fields come back with the bad characters removed and everything around them kept.
        QVERIFY(manager.LoadConfig(loaded));
        QCOMPARE(loaded.radio.records[loaded.radio.currentDongleType].comPort, comPortRead);
        QCOMPARE(loaded.virtualTx.faders[3].Name, faderNameRead);
    }

    void failedWriteKeepsTheOldFile()
    {
        // A file-size limit makes the writes fail part-way, as a full disk
        // would; this works for root too.
        ConfigManager manager;
        manager.configFolder = FreshFolder();
        QVERIFY(manager.SaveConfig(FullConfig()));
        const QByteArray old = ReadBytes(manager.ConfigFilePath());

        bool ok = false;
        {
            // The limit ends with this block, before the old file is read back.
            FileSizeLimit limit(512);
            QVERIFY(limit.IsActive());
            ok = manager.SaveConfig(ConfigData());
        }

        QVERIFY(!ok);
        // The failed write is reported against the settings path, the old content is intact, and
        // no partial temporary file remains.
        QCOMPARE(manager.messages, QStringList{"Could not write " + manager.ConfigFilePath()});
        QCOMPARE(ReadBytes(manager.ConfigFilePath()), old);
        QCOMPARE(QDir(manager.configFolder).entryList(QDir::Files), QStringList{"BrennickCfg.xml"});
    }
};

BRENNICK_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
