/*
 * Tests VirtualDeviceManager, the back end for three DEMO dongle names, through its public calls:
 * opening and closing a dongle, octet and block register access, sensor reads, device info,
 * restart, and the per-dongle XML store. Helpers in the anonymous namespace build OctetValue and
 * DataBlock requests, read and write whole files, and wrap one device element in a minimal store
 * document. Persistence tests change registers inside an inner scope, then close or destroy that
 * manager. A fresh manager then reads back what was stored. Reachability is probed by reading
 * register 39, the unit number, after SetDongleInfo has set the dongle's ID and mask text.
 */
#include <QtTest>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>

#include "checked.h"
#include "filesizelimit.h"
#include "logfile.h"
#include "logger.h"
#include "testenvironment.h"
#include "virtualdevicemanager.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
// Only these three exact names are accepted by OpenVirtualDongle. Each name also picks its own
// store file through StorePathFor.
const QString Dongle24 = QStringLiteral("DEMO - Velkra 2.4GHz");
const QString Dongle900 = QStringLiteral("DEMO - Velkra 900MHz");
const QString DongleKova = QStringLiteral("DEMO - Brisel Kova");
// The 16 hex digits are 8 octets, and they land in registers 106-113 in reverse byte order. Text
// FF FF FF FF FF F7 FF FF reads back as fffff7ffffffffff in the initialRegisters rows.
const QString Mask900 = QStringLiteral("FFFFFFFFFFF7FFFF");
// The 26 hex digits are 13 octets, split across registers 106-113 and 162-166 in reverse byte
// order. The leading 05 therefore ends up last, at register 166, as the Kova mask rows show.
const QString MaskKova = QStringLiteral("05555555555555555555555555");

// Builds a single-register request from plain ints. Both fields are narrowed to quint8, so values
// above 255 wrap modulo 256.
OctetValue Octet(int address, int value = 0)
{
    OctetValue octet;
    octet.address = static_cast<quint8>(address);
    octet.value = static_cast<quint8>(value);
    return octet;
}

// The zero-filled buffer sets how many registers are read. An empty result means the manager
// refused the read, so a refused read and a zero-length read look the same to callers.
QByteArray ReadRegisters(VirtualDeviceManager &manager, quint8 unit, int base, int count)
{
    DataBlock block;
    block.baseAddress = static_cast<quint8>(base);
    block.data = QByteArray(count, '\0');
    if (!manager.ReadDataBlock(unit, block))
        return QByteArray();
    return block.data;
}

// The block length is data's size, and the result is WriteDataBlock's success flag unchanged.
bool WriteRegisters(VirtualDeviceManager &manager, quint8 unit, int base, const QByteArray &data)
{
    DataBlock block;
    block.baseAddress = static_cast<quint8>(base);
    block.data = data;
    return manager.WriteDataBlock(unit, block);
}

// The reachability probe used throughout: a single-octet read of register 39. The tests treat
// success as the unit answering under the current ID, mask and mode settings.
bool Answers(VirtualDeviceManager &manager, quint8 unit)
{
    OctetValue octet = Octet(39);
    return manager.ReadOctet(unit, octet);
}

// Returns an empty array when the path cannot be opened. A missing store, an empty one and a
// directory in the store's place therefore all compare equal.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A failed QVERIFY here returns only from this helper, not from the test. That is why the callers
// wrap the call in CHECKED.
void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The serial and the child elements are spliced in without escaping. Tests can thus hand the
// loader damaged, truncated or unknown fields exactly as written.
QByteArray StoreWithDevice(const QByteArray &serial, const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VirtualDongle><VirtualDevices>"
           "<VirtualDevice serial=\"" + serial + "\">" + children
           + "</VirtualDevice></VirtualDevices></VirtualDongle>\n";
}
} // namespace

// Every slot builds its own VirtualDeviceManager. The only state carried between tests is the
// store files on disk.
class TestVirtualDeviceManager : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and before each data row, so a store written by
    // one row never reaches the next.
    void init()
    {
        // Every test starts without stored DEMO devices.
        for (const QString &name : {Dongle24, Dongle900, DongleKova})
            QFile::remove(VirtualDeviceManager::StorePathFor(name));
    }

    // Matching is exact and case-sensitive. A lower-case variant, the bare prefix, a serial device
    // path and an empty name are all refused.
    void openAcceptsOnlyTheDemoDongles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("2.4GHz") << Dongle24 << true;
        QTest::newRow("900MHz") << Dongle900 << true;
        QTest::newRow("Kova") << DongleKova << true;
        QTest::newRow("other case") << QStringLiteral("demo - Velkra 2.4GHz") << false;
        QTest::newRow("prefix only") << QStringLiteral("DEMO - Velkra") << false;
        QTest::newRow("serial port") << QStringLiteral("/dev/ttyUSB0") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void openAcceptsOnlyTheDemoDongles()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        VirtualDeviceManager manager;
        QCOMPARE(manager.OpenVirtualDongle(name), accepted);
        // On success the device list is in unit order 1, 2, 3, 5, 8, taken from each image's
        // register 39. A refused name leaves no devices and an empty DongleName.
        QList<int> units;
        for (const VirtualDevice &device : manager.Devices())
            units.append(device.Register(39));
        QCOMPARE(units, accepted ? QList<int>({1, 2, 3, 5, 8}) : QList<int>());
        QCOMPARE(manager.DongleName(), accepted ? name : QString());
    }

    // The store lives under HOME. Its file name is the dongle name with " - " and each remaining
    // space turned into an underscore, plus .xml, as the two expected endings show.
    void storePathIsNamedAfterTheDongle()
    {
        const QString path = VirtualDeviceManager::StorePathFor(Dongle24);
        QVERIFY(path.endsWith(QStringLiteral("/DEMO_Velkra_2.4GHz.xml")));
        QVERIFY(path.startsWith(qEnvironmentVariable("HOME")));
        QVERIFY(VirtualDeviceManager::StorePathFor(DongleKova).endsWith(QStringLiteral("/DEMO_Brisel_Kova.xml")));
    }

    // For each device the first two serial characters equal the model code in hex (06, 05, 1A, 13,
    // 08). serialBytes is the rest of the serial without dashes, e.g. 06-5349-DE000000 gives
    // 5349de000000.
    void devicesHaveTheirIdentity_data()
    {
        QTest::addColumn<QString>("dongle");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QByteArray>("serialBytes");   // of the enhanced information, in hex
        QTest::newRow("2.4 dimmer") << Dongle24 << 1 << "2.4GHz T3 Lumbra2" << "06-5349-DE000000" << 0x06 << 3
                                    << QByteArray("5349de000000");
        QTest::newRow("900 four") << Dongle900 << 2 << "900MHz T3 Lumbra4" << "05-5349-DE000011" << 0x05 << 4
                                  << QByteArray("5349de000011");
        QTest::newRow("900 six") << Dongle900 << 3 << "900MHz T3 Lumbra6" << "1A-5349-DE000012" << 0x1A << 5
                                 << QByteArray("5349de000012");
        QTest::newRow("Kova pixel") << DongleKova << 5 << "Kova T3 Pelora" << "13-5349-DE000023" << 0x13 << 12
                                    << QByteArray("5349de000023");
        QTest::newRow("Kova io") << DongleKova << 8 << "Kova T3 Gatra" << "08-5349-DE000024" << 0x08 << 2
                                 << QByteArray("5349de000024");
    }
    // The name occupies registers 64-83, zero-padded to 20 bytes. The serial text occupies 44-59
    // and the device type sits in 43.
    void devicesHaveTheirIdentity()
    {
        QFETCH(QString, dongle);
        QFETCH(int, unit);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(int, modelCode);
        QFETCH(int, deviceType);
        QFETCH(QByteArray, serialBytes);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(dongle));

        const QByteArray nameBytes = ReadRegisters(manager, quint8(unit), 64, 20);
        // name.size() counts QChars, which equals the UTF-8 byte count here only because these
        // names are ASCII.
        QCOMPARE(nameBytes, name.toUtf8() + QByteArray(20 - name.size(), '\0'));
        QCOMPARE(ReadRegisters(manager, quint8(unit), 44, 16), serial.toLatin1());
        QCOMPARE(ReadRegisters(manager, quint8(unit), 43, 1), QByteArray(1, char(deviceType)));

        DeviceInfoReply info;
        QVERIFY(manager.ReadEnhancedDeviceInfo(quint8(unit), info));
        QCOMPARE(info.firmwareVersion, QStringLiteral("4.131.simulated"));
        QCOMPARE(int(info.modelCode), modelCode);
        QCOMPARE(info.serialBytes.toHex(), serialBytes);
        // The expected build date is today's date formatted in the system locale. This check
        // therefore depends on the machine's locale and the day it runs.
        QCOMPARE(info.buildDate, QLocale::system().toString(QDate::currentDate(), QStringLiteral("yyyy-MMM-dd")));

        // Major 4 and minor 131 match the 4.131 prefix of the enhanced firmware string; level 20
        // is checked on its own.
        LegacyVersion version;
        QVERIFY(manager.ReadLegacyFirmwareVersion(quint8(unit), version));
        QCOMPARE(int(version.major), 4);
        QCOMPARE(int(version.minor), 131);
        QCOMPARE(int(version.level), 20);
    }

    void enhancedInfoOfUnitOne()
    {
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        DeviceInfoReply info;
        QVERIFY(manager.ReadEnhancedDeviceInfo(1, info));
        QCOMPARE(info.serialBytes, QByteArray::fromHex("5349DE000000"));
        // Unit 4 is not a device on this dongle, so enhanced info for it fails even with the
        // dongle open.
        QVERIFY(!manager.ReadEnhancedDeviceInfo(4, info));
    }

    // The register layout of the fields: catches fields at the wrong place,
    // with the wrong byte order or missing on a model.
    void initialRegisters_data()
    {
        // Units 1, 2, 3, 5 and 8 exist on every dongle. Some rows therefore read a Dongle24 unit
        // to check a field layout that the row name ties to a model.
        QTest::addColumn<QString>("dongle");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("private IDs") << Dongle24 << 1 << 0 << QByteArray::fromHex("e02de12de22de02de12de22d");
        QTest::newRow("public ID selected") << Dongle24 << 1 << 13 << QByteArray::fromHex("03");
        QTest::newRow("tx power") << Dongle24 << 1 << 41 << QByteArray::fromHex("04");
        QTest::newRow("tx power Kova") << DongleKova << 1 << 41 << QByteArray::fromHex("02");
        QTest::newRow("DSSS channels") << Dongle24 << 2 << 84 << QByteArray::fromHex("fe1f");
        // Dongle24 leaves the eight mask bytes at 106 zero. The 900MHz and Kova rows below show
        // their masks in reverse byte order.
        QTest::newRow("no mask on 2.4") << Dongle24 << 2 << 106 << QByteArray(8, '\0');
        QTest::newRow("900 mask") << Dongle900 << 2 << 106 << QByteArray::fromHex("fffff7ffffffffff");
        QTest::newRow("Kova mask low") << DongleKova << 2 << 106 << QByteArray::fromHex("5555555555555555");
        // The Kova mask continues at 162 because its 13 octets do not fit in the 8 registers at
        // 106.
        QTest::newRow("Kova mask high") << DongleKova << 2 << 162 << QByteArray::fromHex("5555555505");
        QTest::newRow("timeout") << Dongle24 << 3 << 96 << QByteArray::fromHex("e4");
        QTest::newRow("mute") << Dongle24 << 3 << 160 << QByteArray::fromHex("ff01");
        QTest::newRow("output start") << Dongle24 << 3 << 170 << QByteArray::fromHex("0000");
        QTest::newRow("dimmer chan A B") << Dongle24 << 1 << 14 << QByteArray::fromHex("0000000001000000");
        QTest::newRow("four chan D") << Dongle24 << 2 << 26 << QByteArray::fromHex("0300");
        QTest::newRow("six chan DEF") << Dongle24 << 3 << 18 << QByteArray::fromHex("0100");
        QTest::newRow("smooth freq") << Dongle24 << 2 << 30 << QByteArray::fromHex("0404040401010101");
        QTest::newRow("non-dim") << Dongle24 << 1 << 103 << QByteArray::fromHex("2602");
        QTest::newRow("top curve") << Dongle24 << 1 << 115 << QByteArray::fromHex("03");
        QTest::newRow("blink level") << Dongle24 << 1 << 137 << QByteArray::fromHex("ff");
        QTest::newRow("tweak") << Dongle24 << 3 << 172 << QByteArray::fromHex("ffff0000");
        QTest::newRow("six servos") << Dongle24 << 3 << 176 << QByteArray::fromHex("808080808080000000000000");
        QTest::newRow("two servos") << Dongle24 << 1 << 176 << QByteArray::fromHex("808000000000000000000000");
        QTest::newRow("two-chan faders") << Dongle24 << 1 << 99 << QByteArray::fromHex("ffff0000");
        QTest::newRow("four-chan faders") << Dongle24 << 2 << 99 << QByteArray::fromHex("ffffffff");
        QTest::newRow("six-chan faders 1-2") << Dongle24 << 3 << 99 << QByteArray::fromHex("0000");
        QTest::newRow("io mode") << Dongle24 << 8 << 40 << QByteArray::fromHex("02");
        QTest::newRow("io channels") << Dongle24 << 8 << 90 << QByteArray::fromHex("0000ff01");
        QTest::newRow("pixel no dimmer curve") << Dongle24 << 5 << 115 << QByteArray::fromHex("00");
    }
    void initialRegisters()
    {
        QFETCH(QString, dongle);
        QFETCH(int, unit);
        QFETCH(int, address);
        QFETCH(QByteArray, bytes);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(dongle));
        // Comparing hex text makes a failing row print both byte strings readably. A refused read
        // yields an empty array, which fails against every row here since none is empty.
        QCOMPARE(ReadRegisters(manager, quint8(unit), address, bytes.size()).toHex(), bytes.toHex());
    }

    void reachabilityFollowsTheDongleSettings_data()
    {
        QTest::addColumn<QString>("dongle");
        QTest::addColumn<QString>("idText");
        QTest::addColumn<QString>("maskText");
        QTest::addColumn<bool>("answers");
        // On Dongle24 the mask text is ignored. The ID must be the public ID as three digits or
        // with one leading zero; a blank, a fifth digit, a private ID or an empty ID keep every
        // unit silent. The other two dongles also need the exact mask of their own length, so an
        // 8-octet mask fails on Kova and a 13-octet one on 900MHz.
        QTest::newRow("2.4 public, any mask") << Dongle24 << "999" << "whatever" << true;
        QTest::newRow("2.4 private") << Dongle24 << "2DE0" << "" << false;
        QTest::newRow("2.4 padded public") << Dongle24 << "0999" << "" << true;
        QTest::newRow("2.4 no ID yet") << Dongle24 << "" << "" << false;
        QTest::newRow("2.4 public with a blank") << Dongle24 << " 999" << "" << false;
        QTest::newRow("2.4 five digits") << Dongle24 << "00999" << "" << false;
        QTest::newRow("900 public and mask") << Dongle900 << "999" << Mask900 << true;
        QTest::newRow("900 other mask") << Dongle900 << "999" << "FFFFFFFFFFFFFFFF" << false;
        QTest::newRow("900 13-octet mask") << Dongle900 << "999" << MaskKova << false;
        QTest::newRow("Kova public and mask") << DongleKova << "999" << MaskKova << true;
        QTest::newRow("Kova padded public and mask") << DongleKova << "0999" << MaskKova << true;
        QTest::newRow("900 padded public, other mask") << Dongle900 << "0999" << "FFFFFFFFFFFFFFFF" << false;
        QTest::newRow("Kova 8-octet mask") << DongleKova << "999" << "5555555555555555" << false;
        QTest::newRow("Kova private") << DongleKova << "2DE1" << MaskKova << false;
    }
    void reachabilityFollowsTheDongleSettings()
    {
        QFETCH(QString, dongle);
        QFETCH(QString, idText);
        QFETCH(QString, maskText);
        QFETCH(bool, answers);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(dongle));
        manager.SetDongleInfo(idText, maskText);
        // An answering unit returns its own number from register 39. Unit 4 is checked separately
        // because it never answers, whatever the settings.
        for (quint8 unit : {1, 2, 3, 5, 8}) {
            OctetValue octet = Octet(39);
            QCOMPARE(manager.ReadOctet(unit, octet), answers);
            if (answers)
                QCOMPARE(int(octet.value), int(unit));
        }
        OctetValue octet = Octet(39);
        QVERIFY(!manager.ReadOctet(4, octet));
    }

    void privateIdTakesEffectAtRestart_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("idText");
        // The initial selection in register 13 is 03, per initialRegisters. Writing 0, 1 or 2
        // selects the matching private ID slot, and the ID text is matched without regard to case.
        QTest::newRow("ID0") << 0 << "2DE0";
        QTest::newRow("ID1") << 1 << "2DE1";
        QTest::newRow("ID2") << 2 << "2DE2";
        QTest::newRow("ID0 in lower case") << 0 << "2de0";
    }
    void privateIdTakesEffectAtRestart()
    {
        QFETCH(int, slot);
        QFETCH(QString, idText);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        manager.SetDongleInfo(idText, QString());
        QVERIFY(!Answers(manager, 2));

        // The write succeeds while the unit does not answer the probe. Register writes therefore
        // do not depend on reachability, which lets a slot be chosen before the ID matches.
        QVERIFY(manager.WriteOctet(2, Octet(13, slot)));
        QVERIFY(!Answers(manager, 2)); // still on the public ID until restarted
        QVERIFY(manager.RestartDevice(2));
        QVERIFY(Answers(manager, 2));
        // Unit 1 was neither given a new slot nor restarted, so it still does not answer the
        // private ID. Restarting the nonexistent unit 4 fails.
        QVERIFY(!Answers(manager, 1));
        QVERIFY(!manager.RestartDevice(4));
    }

    void maskChangeTakesEffectAtRestart()
    {
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle900));
        manager.SetDongleInfo(QStringLiteral("999"), QStringLiteral("FFFFFFFFFFFFFFFF"));
        QVERIFY(!Answers(manager, 3));
        // Writing the mask registers alone changes nothing the unit answers to. Only the restart
        // makes the all-FF registers match the all-F mask text set on the dongle.
        QVERIFY(WriteRegisters(manager, 3, 106, QByteArray(8, char(0xFF))));
        QVERIFY(!Answers(manager, 3));
        QVERIFY(manager.RestartDevice(3));
        QVERIFY(Answers(manager, 3));
    }

    void unitNumberChangeTakesEffectAtOnce()
    {
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        manager.SetDongleInfo(QStringLiteral("999"), QString());
        // Unlike the ID and the mask, register 39 takes effect at once. After 9 is written into
        // unit 5, the device answers as 9 and no longer as 5; its register 43 reading 12 shows it
        // is the same pixel device.
        QVERIFY(manager.WriteOctet(5, Octet(39, 9)));
        OctetValue octet = Octet(43);
        QVERIFY(manager.ReadOctet(9, octet));
        QCOMPARE(int(octet.value), 12);
        QVERIFY(!Answers(manager, 5));
    }

    void ioUnitSilencedByRegister40_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("answers");
        // Register 40 values 3 and 7 silence the IO unit 8, while 1 and 2 leave it answering.
        // Writing 3 to the dimmer unit 1 has no such effect.
        QTest::newRow("io 3") << 8 << 3 << false;
        QTest::newRow("io 7") << 8 << 7 << false;
        QTest::newRow("io 1") << 8 << 1 << true;
        QTest::newRow("io 2") << 8 << 2 << true;
        QTest::newRow("dimmer 3") << 1 << 3 << true;
    }
    void ioUnitSilencedByRegister40()
    {
        QFETCH(int, unit);
        QFETCH(int, value);
        QFETCH(bool, answers);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        manager.SetDongleInfo(QStringLiteral("999"), QString());
        QVERIFY(manager.WriteOctet(quint8(unit), Octet(40, value)));
        QCOMPARE(Answers(manager, quint8(unit)), answers);
        // Reads that do not test reachability still work.
        QCOMPARE(ReadRegisters(manager, quint8(unit), 40, 1), QByteArray(1, char(value)));
    }

    // Mode 3 is saved as 2, the initial value shown by initialRegisters, so the IO unit answers
    // again after the next open. Between close and reopen the device list is empty and probes
    // fail.
    void silencedIoUnitIsStoredAnswering()
    {
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            manager.SetDongleInfo(QStringLiteral("999"), QString());
            QVERIFY(manager.WriteOctet(8, Octet(40, 3)));
            QVERIFY(!Answers(manager, 8));
            QVERIFY(manager.CloseVirtualDongle());
            QVERIFY(manager.Devices().isEmpty());
            QVERIFY(!Answers(manager, 8));

            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            OctetValue octet = Octet(40);
            QVERIFY(manager.ReadOctet(8, octet));
            QCOMPARE(int(octet.value), 2);
        }
    }

    // The image is registers 0-187; the last register is reachable by single
    // and block access alike, and nothing beyond it.
    void addressRanges_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("inside");
        // 181-188 fails because its last byte reaches 188. The empty block at 188 is accepted
        // since it touches no register.
        QTest::newRow("179-186") << 179 << 8 << true;
        QTest::newRow("180-187") << 180 << 8 << true;
        QTest::newRow("181-188") << 181 << 8 << false;
        QTest::newRow("187 alone") << 187 << 1 << true;
        QTest::newRow("188 alone") << 188 << 1 << false;
        QTest::newRow("255 alone") << 255 << 1 << false;
        QTest::newRow("whole image") << 0 << 188 << true;
        QTest::newRow("one past") << 0 << 189 << false;
        QTest::newRow("empty at end") << 188 << 0 << true;
    }
    void addressRanges()
    {
        QFETCH(int, base);
        QFETCH(int, count);
        QFETCH(bool, inside);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        manager.SetDongleInfo(QStringLiteral("999"), QString());

        // The pattern keeps the unit number (register 39) of the device.
        QByteArray pattern(count, char(0x5A));
        // A 0x5A byte at register 39 would renumber unit 3 and break every later call to unit 3.
        // For the whole-image row (base 0, count 188) pattern[39] becomes 3; for base 179 the
        // block misses 39 and stays all 0x5A.
        if (base <= 39 && base + count > 39)
            pattern[39 - base] = 3;
        DataBlock block;
        block.baseAddress = quint8(base);
        block.data = pattern;
        QCOMPARE(manager.WriteDataBlock(3, block), inside);
        block.data = QByteArray(count, '\0');
        QCOMPARE(manager.ReadDataBlock(3, block), inside);
        if (inside)
            QCOMPARE(block.data, pattern);
        // Index 2 of the device list is unit 3, so this checks that neither an accepted nor a
        // refused write changed the image length.
        QCOMPARE(manager.Devices().at(2).image.size(), 188);

        // Single-octet access follows the same limit: 187 succeeds, while 188 and 255 fail for
        // both write and read.
        if (count == 1) {
            QCOMPARE(manager.WriteOctet(3, Octet(base, 0x33)), inside);
            OctetValue octet = Octet(base);
            QCOMPARE(manager.ReadOctet(3, octet), inside);
            if (inside)
                QCOMPARE(int(octet.value), 0x33);
        }
    }

    void unknownUnitFailsEveryOperation()
    {
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        manager.SetDongleInfo(QStringLiteral("999"), QString());
        OctetValue octet = Octet(39);
        SensorReading reading;
        LegacyVersion version;
        DeviceInfoReply info;
        // Units 0, 4 and 7 are no devices. Every kind of call must fail for them rather than reach
        // some other unit.
        QVERIFY(!manager.ReadOctet(0, octet));
        QVERIFY(!manager.WriteOctet(4, Octet(39, 4)));
        QVERIFY(ReadRegisters(manager, 7, 0, 4).isEmpty());
        QVERIFY(!WriteRegisters(manager, 7, 0, QByteArray(4, '\0')));
        QVERIFY(!manager.ReadDeviceSensor(7, 0x30, reading));
        QVERIFY(!manager.ReadLegacyFirmwareVersion(7, version));
        QVERIFY(!manager.ReadEnhancedDeviceInfo(7, info));
    }

    void sensors_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("flags");
        // reading.sensor is parameter & 0x0F, e.g. 0x62 gives 2. Flags depend on unit and index:
        // on unit 1 indices 0, 1 and 2 give 1, 2 and 4. The IO unit 8 gives 0 for index 1, and the
        // six-channel unit 3 gives 0 for index 5 where the four-channel unit 2 gives 4. Rows with
        // equal bounds expect one exact value; others accept any value in the range.
        QTest::newRow("lower 0") << 1 << 0x30 << 40 << 40 << 1;
        QTest::newRow("upper 0") << 1 << 0x40 << 350 << 350 << 1;
        QTest::newRow("upper 1") << 1 << 0x41 << 650 << 650 << 2;
        QTest::newRow("io flags 1") << 8 << 0x41 << 650 << 650 << 0;
        QTest::newRow("pixel upper 2") << 5 << 0x42 << 100 << 100 << 4;
        QTest::newRow("pixel flags 3") << 5 << 0x43 << 100 << 100 << 0;
        QTest::newRow("dimmer upper 2") << 1 << 0x42 << 500 << 500 << 4;
        QTest::newRow("four-chan flags 5") << 2 << 0x45 << 500 << 500 << 4;
        QTest::newRow("six-chan flags 5") << 3 << 0x45 << 500 << 500 << 0;
        QTest::newRow("below current") << 1 << 0x10 << 340 << 349 << 1;
        QTest::newRow("below, floor 0") << 1 << 0x55 << 0 << 0 << 0;
        QTest::newRow("above current") << 1 << 0x21 << 100 << 109 << 2;
        QTest::newRow("above, second group") << 1 << 0x62 << 54 << 63 << 4;
        // The first walk step of sensor 0 lands within 348-350.
        QTest::newRow("walk") << 1 << 0x00 << 348 << 350 << 1;
        QTest::newRow("caller's value") << 1 << 0x70 << 1234 << 1234 << 1;
        QTest::newRow("caller's value F") << 1 << 0xF8 << 1234 << 1234 << 0;
    }
    void sensors()
    {
        QFETCH(int, unit);
        QFETCH(int, parameter);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, flags);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        SensorReading reading;
        // 1234 is preset so that the 0x7 and 0xF rows can show the value is left as the caller set
        // it.
        reading.value = 1234;
        QVERIFY(manager.ReadDeviceSensor(quint8(unit), quint8(parameter), reading));
        QCOMPARE(int(reading.sensor), parameter & 0x0F);
        QCOMPARE(int(reading.flags), flags);
        QVERIFY2(reading.value >= low && reading.value <= high, qPrintable(QString::number(reading.value)));
    }

    void sensorIndicesBeyondEightFail_data()
    {
        QTest::addColumn<int>("parameter");
        // A low nibble of 9 or more fails, e.g. 0x3C is index 12. The 0xF8 row in sensors
        // succeeds, so 8 is the highest index accepted. The preset 77 shows a failed read leaves
        // the value alone.
        QTest::newRow("9") << 0x09;
        QTest::newRow("lower 12") << 0x3C;
        QTest::newRow("15") << 0xFF;
    }
    void sensorIndicesBeyondEightFail()
    {
        QFETCH(int, parameter);
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        SensorReading reading;
        reading.value = 77;
        QVERIFY(!manager.ReadDeviceSensor(1, quint8(parameter), reading));
        QCOMPARE(int(reading.value), 77);
    }

    // Polled for a long time, a value stays inside its sensor's range.
    void randomWalkStaysInItsRange()
    {
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        // 40 and 350 are the fixed values the 0x30 and 0x40 rows return for sensor 0. Here they
        // bound all 2000 walk steps.
        for (int i = 0; i < 2000; ++i) {
            SensorReading reading;
            QVERIFY(manager.ReadDeviceSensor(1, 0x00, reading));
            QVERIFY2(reading.value >= 40 && reading.value <= 350, qPrintable(QString::number(reading.value)));
        }
    }

    void randomWalkStaysNearItsStart()
    {
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        // Sensor 5 starts at 0 and may never go below it.
        for (int i = 0; i < 200; ++i) {
            SensorReading reading;
            QVERIFY(manager.ReadDeviceSensor(1, 0x05, reading));
            // After poll i the value is at most i + 1, so each step rises by at most one from the
            // start at 0.
            QVERIFY(reading.value <= i + 1);
        }
    }

    void storeRoundTrip()
    {
        const QString path = VirtualDeviceManager::StorePathFor(Dongle24);
        // "Stage left " is 11 bytes and the é takes 2 more, making 13. The 7 zeros fill the
        // 20-byte name field exactly.
        const QByteArray newName = QByteArray("Stage left \xc3\xa9") + QByteArray(7, '\0');
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            QCOMPARE(manager.StorePath(), path);
            QVERIFY(WriteRegisters(manager, 1, 64, newName));
            QVERIFY(manager.WriteOctet(8, Octet(93, 0)));     // GatraTopChan 255
            QVERIFY(manager.WriteOctet(3, Octet(187, 9)));    // last register, a servo range
            QVERIFY(manager.WriteOctet(3, Octet(150, 77)));   // in no field: not stored
            QVERIFY(manager.WriteOctet(3, Octet(43, 1)));     // device type: not stored
            // Close writes the store. Only registers inside named fields are saved, so registers
            // 150 and 43 come back at their initial values after reopening.
            QVERIFY(manager.CloseVirtualDongle());
        }
        const QByteArray xml = ReadFile(path);
        QVERIFY(xml.contains("<VirtualDevice serial=\"06-5349-DE000000\">"));
        QVERIFY(xml.contains("<DeviceName>Stage left \xc3\xa9</DeviceName>"));
        // Writing 0 to register 93 turned the two-byte field at 92 from its initial ff01 into
        // ff00.
        QVERIFY(xml.contains("<GatraTopChan>ff00</GatraTopChan>"));
        QVERIFY(xml.contains("<Mute>ff01</Mute>"));
        QVERIFY(xml.contains("<PrivateIDs>e02de12de22de02de12de22d</PrivateIDs>"));
        QVERIFY(!xml.contains("<SerialNumber>"));
        QVERIFY(!xml.contains("<DeviceType>"));
        // All five devices are stored, not only the three that were changed.
        QCOMPARE(xml.count("<VirtualDevice "), 5);

        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        QCOMPARE(ReadRegisters(manager, 1, 64, 20), newName);
        QCOMPARE(ReadRegisters(manager, 8, 92, 2), QByteArray::fromHex("ff00"));
        QCOMPARE(ReadRegisters(manager, 3, 187, 1), QByteArray::fromHex("09"));
        QCOMPARE(ReadRegisters(manager, 3, 150, 1), QByteArray::fromHex("00"));
        QCOMPARE(ReadRegisters(manager, 3, 43, 1), QByteArray::fromHex("05"));
        // The other dongles keep their own devices.
        VirtualDeviceManager other;
        QVERIFY(other.OpenVirtualDongle(Dongle900));
        // Dongle900 has its own store file, so its unit 8 still reads the initial ff01.
        QCOMPARE(ReadRegisters(other, 8, 92, 2), QByteArray::fromHex("ff01"));
    }

    // Register writes can put bytes into a name that XML cannot carry; they
    // are left out of the stored name, and the rest of the store is kept.
    void nameWithCharactersXmlCannotCarry_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("storedName");
        // Bytes XML 1.0 cannot carry are dropped and the remaining text closes up. A tab is a
        // legal character and survives.
        QTest::newRow("control byte") << QByteArray("Desk\x01" "A") << QByteArray("DeskA");
        QTest::newRow("escape and unit separator") << QByteArray("\x1b" "Bar\x1f") << QByteArray("Bar");
        QTest::newRow("noncharacter U+FFFE") << QByteArray("Rig\xef\xbf\xbe" "2") << QByteArray("Rig2");
        QTest::newRow("tab is kept") << QByteArray("Rig\t2") << QByteArray("Rig\t2");
    }
    void nameWithCharactersXmlCannotCarry()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, storedName);
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            // The name is padded to the full 20-byte field. The second write lets the test see
            // that the device's other fields were still stored despite the bad name.
            QVERIFY(WriteRegisters(manager, 2, 64, name + QByteArray(20 - name.size(), '\0')));
            QVERIFY(manager.WriteOctet(2, Octet(96, 9)));
            QVERIFY(manager.CloseVirtualDongle());
        }
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        QCOMPARE(ReadRegisters(manager, 2, 64, 20), storedName + QByteArray(20 - storedName.size(), '\0'));
        QCOMPARE(ReadRegisters(manager, 2, 96, 1), QByteArray::fromHex("09"));
    }

    // The whole layout of a fresh store: element nesting, device order, and
    // for one device every stored field in field order with its text.
    void storeFileLayout()
    {
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            QVERIFY(manager.CloseVirtualDongle());
        }
        const QByteArray xml = ReadFile(VirtualDeviceManager::StorePathFor(Dongle24));
        // The store is written indented, with four spaces before the second-level element.
        QVERIFY(xml.contains("\n    <VirtualDevices>\n")); // indented

        QXmlStreamReader reader(xml);
        QStringList path;
        QStringList containers;
        QStringList serials;
        QList<QPair<QString, QString>> gatra;
        // path is a stack of open element names: depths 1-2 are containers, depth 3 each
        // VirtualDevice with its serial, depth 4 the fields. Only the fifth device's fields are
        // collected, and readElementText consumes their end tag, so the name is popped by hand.
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (path.size() < 2)
                    containers.append(reader.name().toString());
                path.append(reader.name().toString());
                if (path.size() == 3) {
                    QCOMPARE(path.last(), QStringLiteral("VirtualDevice"));
                    serials.append(reader.attributes().value(QStringLiteral("serial")).toString());
                } else if (path.size() == 4 && serials.size() == 5) {
                    gatra.append({path.last(), reader.readElementText()});
                    path.removeLast();
                }
            } else if (reader.isEndElement()) {
                path.removeLast();
            }
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(containers, QStringList({"VirtualDongle", "VirtualDevices"}));
        // A fresh Dongle24 store lists its devices in unit order, with serial tails counting 0 to
        // 4.
        QCOMPARE(serials, QStringList({"06-5349-DE000000", "05-5349-DE000001", "1A-5349-DE000002",
                                       "13-5349-DE000003", "08-5349-DE000004"}));
        // Exactly these fields are stored for unit 8, in this order. Identity fields such as the
        // serial and the device type do not appear.
        const QList<QPair<QString, QString>> expected = {
            {"UnitNumber", "08"},        {"DeviceName", "2.4GHz T3 Gatra"},
            {"OutputStartChanDMX", "0000"}, {"TimeoutDMX", "e4"},
            {"Mute", "ff01"},            {"TxPower", "04"},
            {"PrivateIDs", "e02de12de22de02de12de22d"}, {"SelectedID", "03"},
            {"ChanSelectionDSSS", "fe1f"}, {"GatraMode", "02"},
            {"GatraBottomChan", "0000"}, {"GatraTopChan", "ff01"},
        };
        QCOMPARE(gatra, expected);
    }

    void storedUnitNumberAndIdentityAreRestored()
    {
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(DongleKova));
            // The second write already addresses the device as 42, since renumbering takes effect
            // at once. Slot 1 then pairs with the private ID 2DE1 used after reopening.
            QVERIFY(manager.WriteOctet(2, Octet(39, 42)));
            QVERIFY(manager.WriteOctet(42, Octet(13, 1)));
            QVERIFY(manager.CloseVirtualDongle());
        }
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(DongleKova));
        manager.SetDongleInfo(QStringLiteral("2DE1"), MaskKova);
        // Both the stored unit number and the stored slot are restored, so only 42 answers. The
        // old number 2 and the untouched unit 1 stay silent.
        QVERIFY(Answers(manager, 42));
        QVERIFY(!Answers(manager, 2));
        QVERIFY(!Answers(manager, 1));
    }

    void destructionStoresAnOpenDongle()
    {
        {
            // The manager is destroyed while the dongle is still open. The next open must still
            // find the write, so destruction stores like CloseVirtualDongle.
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(Dongle900));
            QVERIFY(manager.WriteOctet(1, Octet(96, 7)));
        }
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle900));
        QCOMPARE(ReadRegisters(manager, 1, 96, 1), QByteArray::fromHex("07"));
    }

    // Changes are stored whichever way the dongle is left, and nothing that
    // follows overwrites them.
    void storeSurvivesLeavingTheDongle_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("closeAgain");
        // Opening a dongle while another is open stores the first one. A close on an already
        // closed manager still returns true and must not overwrite the file.
        QTest::newRow("closed, closed again") << QString() << true;
        QTest::newRow("another dongle opened") << Dongle900 << false;
        QTest::newRow("same dongle opened again") << Dongle24 << false;
        QTest::newRow("another opened, then closed twice") << DongleKova << true;
    }
    void storeSurvivesLeavingTheDongle()
    {
        QFETCH(QString, next);
        QFETCH(bool, closeAgain);
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            QVERIFY(manager.WriteOctet(1, Octet(96, 7)));
            if (next.isEmpty()) {
                QVERIFY(manager.CloseVirtualDongle());
            } else {
                QVERIFY(manager.OpenVirtualDongle(next));
                QCOMPARE(manager.DongleName(), next);
                QCOMPARE(manager.Devices().size(), 5);
            }
            if (closeAgain) {
                QVERIFY(manager.CloseVirtualDongle());
                QVERIFY(manager.CloseVirtualDongle());
            }
        }
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        QCOMPARE(ReadRegisters(manager, 1, 96, 1), QByteArray::fromHex("07"));
    }

    void storeFolderRemovedWhileOpenIsMadeAgain()
    {
        {
            VirtualDeviceManager manager;
            QVERIFY(manager.OpenVirtualDongle(DongleKova));
            QVERIFY(manager.WriteOctet(1, Octet(96, 7)));
            // The store's folder is removed while the dongle is open. Close must make the folder
            // again so the write is kept.
            QVERIFY(QDir(QFileInfo(manager.StorePath()).absolutePath()).removeRecursively());
            QVERIFY(manager.CloseVirtualDongle());
        }
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(DongleKova));
        QCOMPARE(ReadRegisters(manager, 1, 96, 1), QByteArray::fromHex("07"));
    }

    // A store that cannot be written is reported, never passed off as saved;
    // the store file from before stays whole.
    void closeReportsAStoreThatCannotBeSaved_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("a folder where the store file should be") << false;
        QTest::newRow("the disk fills while writing") << true;
    }
    void closeReportsAStoreThatCannotBeSaved()
    {
        QFETCH(bool, diskFull);
        const QString path = VirtualDeviceManager::StorePathFor(Dongle24);
        Logger logger;
        VirtualDeviceManager manager(nullptr, &logger);
        // In the folder row the store path itself is a directory, so the file cannot be created.
        // In the disk-full row a first close writes a valid store, and then a FileSizeLimit of 512
        // is held only across the second close.
        if (diskFull) {
            QVERIFY(manager.OpenVirtualDongle(Dongle24));
            QVERIFY(manager.CloseVirtualDongle());
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const QByteArray before = ReadFile(path);

        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        QVERIFY(manager.WriteOctet(1, Octet(96, 7)));
        bool closed = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (diskFull) {
                limit = std::make_unique<FileSizeLimit>(512);
                QVERIFY(limit->IsActive());
            }
            closed = manager.CloseVirtualDongle();
        }
        // Removes the directory made by the folder row. In the disk-full row path is a file, so
        // rmdir fails and changes nothing.
        QDir().rmdir(path);

        QVERIFY(!closed);
        // The log holds exactly this one error line, naming the store path.
        QCOMPARE(LogFile::Lines(), QStringList{"[Err] CloseVirtualDongle - could not save the DEMO devices to " + path});
        // What was there before is unchanged: the whole first store in the disk-full row, nothing
        // in the folder row.
        QCOMPARE(ReadFile(path), before);
        QVERIFY(manager.Devices().isEmpty());
        // Nothing else starting with DEMO is left in the store's folder. The disk-full row keeps
        // only the store file itself, and the folder row keeps nothing once its directory is
        // removed.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({"DEMO*"}, QDir::Files | QDir::Dirs),
                 diskFull ? QStringList{QFileInfo(path).fileName()} : QStringList());
    }

    // Damaged stored values: nothing may land outside the field, let alone
    // outside the image.
    void storedValuesOfTheWrongShape_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("expected");
        // A value longer than its field is refused whole. TimeoutDMX keeps e4 and the register
        // after it keeps 00.
        QTest::newRow("too long") << QByteArray("06-5349-DE000000") << QByteArray("<TimeoutDMX>0102</TimeoutDMX>") << 96 << QByteArray::fromHex("e400");
        QTest::newRow("too short") << QByteArray("06-5349-DE000000") << QByteArray("<Mute>05</Mute>") << 160 << QByteArray::fromHex("ff01");
        QTest::newRow("odd digits") << QByteArray("06-5349-DE000000") << QByteArray("<Mute>123</Mute>") << 160 << QByteArray::fromHex("ff01");
        QTest::newRow("not hex") << QByteArray("06-5349-DE000000") << QByteArray("<Mute>zz01</Mute>") << 160 << QByteArray::fromHex("ff01");
        QTest::newRow("empty") << QByteArray("06-5349-DE000000") << QByteArray("<TimeoutDMX/>") << 96 << QByteArray::fromHex("e4");
        // Even for a field that ends at the last register, an overlong value is refused. Registers
        // 182-187 stay zero and no image grows past 188 bytes.
        QTest::newRow("last register, long") << QByteArray("1A-5349-DE000002")
                                             << QByteArray("<Lumbra6ServoMotorRangeDimF>aabbccdd</Lumbra6ServoMotorRangeDimF>")
                                             << 182 << QByteArray(6, '\0');
        QTest::newRow("uppercase hex") << QByteArray("06-5349-DE000000") << QByteArray("<Mute>0A02</Mute>") << 160 << QByteArray::fromHex("0a02");
        // An unknown element is skipped, and fields after it still load.
        QTest::newRow("unknown field") << QByteArray("06-5349-DE000000") << QByteArray("<NoSuchField>01</NoSuchField><TimeoutDMX>05</TimeoutDMX>")
                                       << 96 << QByteArray::fromHex("05");
        // A stored element for a field that is not saved, such as DeviceType, is ignored, and
        // register 43 keeps 03.
        QTest::newRow("not persisted") << QByteArray("06-5349-DE000000") << QByteArray("<DeviceType>09</DeviceType>") << 43 << QByteArray::fromHex("03");
        // The name is cut to 20 bytes, and registers 84-85 after the field keep their fe1f.
        QTest::newRow("name cut to 20") << QByteArray("06-5349-DE000000") << QByteArray("<DeviceName>ABCDEFGHIJKLMNOPQRSTUVWXYZ</DeviceName>")
                                        << 64 << QByteArray("ABCDEFGHIJKLMNOPQRST") + QByteArray::fromHex("fe1f");
        // A cut never leaves half a character behind: the window would take
        // the whole name for damage.
        QTest::newRow("name cut before a two-byte character")
            << QByteArray("06-5349-DE000000") << QByteArray("<DeviceName>a\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9</DeviceName>")
            << 64 << QByteArray("a") + QByteArray("\xC3\xA9").repeated(9) + QByteArray(1, '\0');
        // "Truss left A " is 13 bytes, and one four-byte character makes 17. A second would make
        // 21, so it is dropped and 3 zeros pad to 20. Likewise "a" plus nine two-byte characters
        // is 19, padded with one zero.
        QTest::newRow("name cut before a four-byte character")
            << QByteArray("06-5349-DE000000") << QByteArray("<DeviceName>Truss left A \xF0\x9F\x92\xA1\xF0\x9F\x92\xA1</DeviceName>")
            << 64 << QByteArray("Truss left A \xF0\x9F\x92\xA1") + QByteArray(3, '\0');
        QTest::newRow("name padded") << QByteArray("06-5349-DE000000") << QByteArray("<DeviceName>Ab</DeviceName>") << 64
                                     << QByteArray("Ab") + QByteArray(18, '\0');
    }
    void storedValuesOfTheWrongShape()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, children);
        QFETCH(int, address);
        QFETCH(QByteArray, expected);
        CHECKED(WriteFile(VirtualDeviceManager::StorePathFor(Dongle24), StoreWithDevice(serial, children)));
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        // Only the 1A serial row targets unit 3; every other row stores the first device, unit 1.
        const quint8 unit = serial.startsWith("1A") ? 3 : 1;
        QCOMPARE(ReadRegisters(manager, unit, address, expected.size()).toHex(), expected.toHex());
        for (const VirtualDevice &device : manager.Devices())
            QCOMPARE(device.image.size(), 188);
    }

    void brokenStoreKeepsWhatWasRead()
    {
        // The second device's element breaks off in the middle.
        CHECKED(WriteFile(VirtualDeviceManager::StorePathFor(Dongle24),
                          "<VirtualDongle><VirtualDevices>"
                          "<VirtualDevice serial=\"06-5349-DE000000\"><TimeoutDMX>11</TimeoutDMX></VirtualDevice>"
                          "<VirtualDevice serial=\"nobody\"><TimeoutDMX>12</TimeoutDMX></VirtualDevice>"
                          "<VirtualDevice serial=\"05-5349-DE000001\"><TimeoutDMX>13</TimeoutDMX><Mute>00<"));
        // The device read before the break keeps its loaded value. The element with an unknown
        // serial is skipped, and the cut device keeps the TimeoutDMX read before the cut while its
        // Mute stays ff01. Unit 3, absent from the file, keeps its initial e4.
        VirtualDeviceManager manager;
        QVERIFY(manager.OpenVirtualDongle(Dongle24));
        QCOMPARE(ReadRegisters(manager, 1, 96, 1), QByteArray::fromHex("11"));
        QCOMPARE(ReadRegisters(manager, 2, 96, 1), QByteArray::fromHex("13"));
        QCOMPARE(ReadRegisters(manager, 2, 160, 2), QByteArray::fromHex("ff01"));
        QCOMPARE(ReadRegisters(manager, 3, 96, 1), QByteArray::fromHex("e4"));
    }
};

BRENNICK_TEST_MAIN(TestVirtualDeviceManager)
#include "tst_virtualdevicemanager.moc"
