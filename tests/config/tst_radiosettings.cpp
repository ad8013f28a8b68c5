/*
 * Checks the radio and configuration defaults that a fresh ConfigData or RadioSettings builds, the
 * per-dongle-type tables of power levels, model prefixes and channel-mask presets, and the lookups
 * built on them. Each test builds its own RadioSettings or ConfigData, so no state carries over
 * between slots. Data-driven rows are indexed by the dongle type number, which is also the index
 * into both the types and the records vectors. Mask presets are pinned as hex text in both the
 * plain and the spaced form that ToString produces.
 */
#include <QtTest>

#include "configdata.h"
#include "radiosettings.h"
#include "testenvironment.h"

class TestRadioSettings : public QObject
{
    Q_OBJECT

private slots:
    // A default-constructed record must already hold usable values, because nothing here loads
    // settings before they are read.
    void freshRecordDefaults()
    {
        const ConfigData config;
        QCOMPARE(config.useNightTheme, true);
        QCOMPARE(config.sortByAddresses, false);
        QCOMPARE(config.searchStart, 1u);
        QCOMPARE(config.searchEnd, 10u);
        QCOMPARE(config.lumbra2DefaultFaders, (QVector<quint16>{6, 6}));
        QCOMPARE(config.lumbra4DefaultFaders, (QVector<quint16>{6, 6, 6, 6}));
        QCOMPARE(config.lumbra6DefaultFaders, (QVector<quint16>{6, 6, 6, 6, 6, 6}));
        QCOMPARE(config.radio.currentDongleType, 0);
        // Both vectors are indexed by dongle type, so they must hold exactly one entry per type.
        QCOMPARE(config.radio.records.size(), DongleTypeCount);
        QCOMPARE(config.radio.types.size(), DongleTypeCount);
        for (const DongleRecord &record : config.radio.records) {
            QCOMPARE(record.valid, false);
            QCOMPARE(record.useEncryption, true);
            QCOMPARE(record.powerLevel, QStringLiteral("2"));
            QCOMPARE(record.startChannel24GHz, QStringLiteral("AutoChan"));
            QVERIFY(record.mask900Mhz.IsEmpty());
        }

        const VirtualTxConfig &vtx = config.virtualTx;
        QCOMPARE(vtx.PacketPeriodDMX, quint16(17039));
        QCOMPARE(vtx.FadeRate, quint8(8));
        QCOMPARE(vtx.ChannelRate, quint8(1));
        QCOMPARE(vtx.UsingFaders, true);
        QCOMPARE(vtx.HighChanDMX, quint16(511));
        QCOMPARE(vtx.Override0ChanDMX, quint16(511));
        QCOMPARE(vtx.Override1ChanDMX, quint16(512));
        QCOMPARE(vtx.faders.size(), 24);
        // Fader i drives DMX channel i + 1, so fader 0 maps to channel 1 and fader 23 to channel
        // 24, all starting at level 0.
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(int(vtx.faders[i].Index), i);
            QCOMPARE(int(vtx.faders[i].ChannelDMX), i + 1);
            QCOMPARE(int(vtx.faders[i].Level), 0);
        }
    }

    // One row per dongle type, numbered 0 to 8 in the same order as the types vector.
    void dongleTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("powerCount");
        QTest::addColumn<QString>("defaultPower");   // the text power level "2" selects
        QTest::addColumn<int>("aes");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("maskOctets");          // 0: no masks
        QTest::addColumn<QStringList>("powers");      // the texts the dialogs offer, lowest first

        const QStringList stick{"-10dBm (low)", "-6dBm", "-4dBm", "-2dBm", "0dBm (high)"};
        const QStringList hop900{"7dBm (5mW)", "15dBm (32mW)", "18dBm (63mW)", "21dBm (125mW)",
                                 "24dBm (250mW FCC max.)"};
        const QStringList kova{"21.5dBm (141mW)", "27dBm (500mW)", "30dBm (1W FCC max.)"};

        // Type 0 has no power levels, so looking up index 2 in its empty list yields an empty
        // string rather than failing.
        QTest::newRow("0 none") << 0 << 0 << QString() << 0 << QString() << 0 << QStringList();
        // The default record power level "2" is an index into the list, so for the five stick
        // levels it selects the third one, "-4dBm".
        QTest::newRow("1 USB 2.4") << 1 << 5 << "-4dBm" << 0 << "VelkraA" << 0 << stick;
        QTest::newRow("2 900") << 2 << 5 << "18dBm (63mW)" << 0 << "VelkraB" << 8 << hop900;
        QTest::newRow("3 2.4 A") << 3 << 5 << "14dBm (25mW)" << 0 << "VelkraA" << 0
                               << QStringList{"10dBm (10mW CE max.)", "12dBm (16mW)", "14dBm (25mW)",
                                              "16dBm (40mW)", "18dBm (63mW FCC max.)"};
        // Only the Kova types have AES, and their three power levels make index 2 the highest,
        // "30dBm (1W FCC max.)".
        QTest::newRow("4 Kova") << 4 << 3 << "30dBm (1W FCC max.)" << 1 << "VelkraC" << 13 << kova;
        QTest::newRow("5 DEMO 2.4") << 5 << 5 << "-4dBm" << 0 << "VelkraDA" << 0 << stick;
        QTest::newRow("6 DEMO 900") << 6 << 5 << "18dBm (63mW)" << 0 << "VelkraDB" << 8 << hop900;
        QTest::newRow("7 DEMO Kova") << 7 << 3 << "30dBm (1W FCC max.)" << 1 << "VelkraDC" << 13 << kova;
        QTest::newRow("8 2.4 B") << 8 << 5 << "8dBm (6mW)" << 0 << "VelkraA" << 0
                             << QStringList{"-5dBm (0.3mW)", "3dBm (2mW)", "8dBm (6mW)", "15dBm (32mW)", "19dBm (79mW)"};
    }

    void dongleTypes()
    {
        QFETCH(int, type);
        QFETCH(int, powerCount);
        QFETCH(QString, defaultPower);
        QFETCH(int, aes);
        QFETCH(QString, prefix);
        QFETCH(int, maskOctets);
        QFETCH(QStringList, powers);

        const RadioSettings radio;
        const DongleTypeInfo &info = radio.types[type];
        QCOMPARE(info.powerLevels.size(), powerCount);
        QCOMPARE(info.powerLevels, powers);
        // The record stores the power level as text holding an index, so it is converted with
        // toInt and looked up by position.
        QCOMPARE(info.powerLevels.value(radio.records[type].powerLevel.toInt()), defaultPower);
        QCOMPARE(info.aesCapable, aes);
        QCOMPARE(info.modelPrefix, prefix);
        QCOMPARE(info.publicMask.octets.size(), maskOctets);
        // Types that have masks carry exactly three ID presets and four aux presets; types without
        // masks carry none.
        QCOMPARE(info.idMasks.size(), maskOctets ? 3 : 0);
        QCOMPARE(info.auxMasks.size(), maskOctets ? 4 : 0);
        if (maskOctets == 0)
            return;

        // Every ID and aux preset is a valid mask; the public mask of the
        // 64-channel set leaves out only 910.0 MHz.
        const int required = maskOctets == 8 ? 25 : 50;
        // Each ID and aux preset in the 8-octet set selects 25 channels, and each in the 13-octet
        // set selects 50.
        for (const ChannelMask &mask : info.idMasks + info.auxMasks) {
            QCOMPARE(mask.octets.size(), maskOctets);
            QCOMPARE(mask.CountSelected(), required);
        }
        // In the 8-octet set, 63 of the 64 bits stay set, matching the single cleared bit in
        // FFFFFFFFFFF7FFFF.
        QCOMPARE(info.publicMask.CountSelected(), maskOctets == 8 ? 63 : 50);
        // Bits 5-7 of octet 12 are no channels and no preset sets them.
        if (maskOctets == 13) {
            for (const ChannelMask &mask : info.idMasks + info.auxMasks + QVector<ChannelMask>{info.publicMask})
                QCOMPARE(mask.octets[12] & 0xE0, 0);
        }
    }

    void presetChannels()
    {
        const RadioSettings radio;
        const DongleTypeInfo &info8 = radio.types[DongleDevice900];
        // ToString(false) gives unbroken hex digits, while ToString(true) puts a space between
        // octets.
        QCOMPARE(info8.publicMask.ToString(false), QStringLiteral("FFFFFFFFFFF7FFFF"));
        QCOMPARE(info8.idMasks[0].ToString(false), QStringLiteral("0000007FFFF7E000"));
        QCOMPARE(info8.auxMasks[3].ToString(false), QStringLiteral("9999999999819800"));
        const DongleTypeInfo &info13 = radio.types[DongleDemoKova];
        QCOMPARE(info13.idMasks[1].ToString(true), QStringLiteral("1F FF FF FF FF FF F8 00 00 00 00 00 00"));
        QCOMPARE(info13.auxMasks[3].ToString(false), QStringLiteral("138E38E38E38E38E38E38E38E2"));

        // Every preset of both sets, public, ID0-ID2, aux 1-4, in the text form.
        auto presets = [](const DongleTypeInfo &info) {
            // The list order is the public mask, then ID0 to ID2, then aux 1 to 4, giving eight
            // strings per type.
            QStringList texts{info.publicMask.ToString(true)};
            for (const ChannelMask &mask : info.idMasks + info.auxMasks)
                texts << mask.ToString(true);
            return texts;
        };
        const QStringList set8{
            "FF FF FF FF FF F7 FF FF", "00 00 00 7F FF F7 E0 00", "00 0F FF FF F8 00 00 00",
            "FF FF FF 80 00 00 00 00", "00 14 AA AA AA A2 AA AA", "00 0C CC CC CC C4 CC CC",
            "55 55 55 55 55 55 40 00", "99 99 99 99 99 81 98 00"};
        const QStringList set13{
            "05 55 55 55 55 55 55 55 55 55 55 55 55", "00 00 00 00 00 00 03 FF FF FF FF FF FF",
            "1F FF FF FF FF FF F8 00 00 00 00 00 00", "0A AA AA AA AA AA AA AA AA AA AA AA AA",
            "03 33 33 33 33 33 33 33 33 33 33 33 33", "06 66 66 66 66 66 66 66 66 66 66 66 66",
            "0C 71 C7 1C 71 C7 1C 71 C7 1C 71 C7 1C", "13 8E 38 E3 8E 38 E3 8E 38 E3 8E 38 E2"};
        // Each demo type must carry the same presets as its device type.
        for (const int type : {DongleDevice900, DongleDemo900})
            QCOMPARE(presets(radio.types[type]), set8);
        for (const int type : {DongleDeviceKova, DongleDemoKova})
            QCOMPARE(presets(radio.types[type]), set13);
    }

    void maskLookups()
    {
        RadioSettings radio;
        radio.currentDongleType = DongleDevice900;
        const QString id1Plain = radio.types[2].idMasks[1].ToString(false);
        // The label lookup matches only the unspaced text form, so the spaced form of the same
        // mask returns an empty string.
        QCOMPARE(radio.GetDefaultMaskLabel(id1Plain), QStringLiteral("(default mask for ID1)"));
        QCOMPARE(radio.GetDefaultMaskLabel(radio.types[2].idMasks[1].ToString(true)), QString());
        QCOMPARE(radio.GetDefaultMaskLabel(QStringLiteral("FFFFFFFFFFF7FFFF")),
                 QStringLiteral("(default mask for Public ID)"));
        // Empty text matches no preset, even though the current type has masks.
        QCOMPARE(radio.GetDefaultMaskLabel(QString()), QString());
        QCOMPARE(radio.GetPublicMask(), radio.types[2].publicMask);
        QCOMPARE(radio.GetIdMask(0), radio.types[2].idMasks[0]);
        // An ID index past the end gives the last ID preset, so 5 returns idMasks[2].
        QCOMPARE(radio.GetIdMask(5), radio.types[2].idMasks[2]);
        QCOMPARE(radio.GetAuxMask(3), radio.types[2].auxMasks[3]);
        // The aux lookup does not clamp in the same way: index 4 is one past aux presets 0 to 3
        // and yields an empty mask.
        QVERIFY(radio.GetAuxMask(4).IsEmpty());

        // A type without mask tables gives empty masks and no labels.
        radio.currentDongleType = DongleUsb24;
        QVERIFY(radio.GetIdMask(0).IsEmpty());
        QVERIFY(radio.GetPublicMask().IsEmpty());
        QCOMPARE(radio.GetDefaultMaskLabel(QString()), QString());
    }

    void scriptTextsUseTheCurrentRecord()
    {
        RadioSettings radio;
        radio.currentDongleType = DongleDeviceKova;
        radio.records[DongleDeviceKova].id = QStringLiteral("999");
        radio.records[DongleDeviceKova].mask900Mhz = radio.types[DongleDeviceKova].publicMask;
        // This record belongs to another type, so its ID must not show up in any result below.
        radio.records[DongleNone].id = QStringLiteral("300F");
        // The ID text comes from the current type's record and is left-padded with zeros to four
        // characters: "999" becomes "0999".
        QCOMPARE(radio.PaddedIdText(), QStringLiteral("0999"));
        QCOMPARE(radio.HoppingChannelText(), QStringLiteral("1"));
        // The key string is 64 characters long, and the padded ID sits at characters 4 to 7.
        const QString key = radio.BuildKeyString();
        QCOMPARE(key.size(), 64);
        QCOMPARE(key.mid(4, 4), QStringLiteral("0999"));

        // A record without a mask gives no key rather than a short one.
        radio.records[DongleDeviceKova].mask900Mhz = ChannelMask();
        // Without a mask, BuildKeyString returns an empty string rather than a key that is too
        // short.
        QCOMPARE(radio.BuildKeyString(), QString());
    }
};

BRENNICK_TEST_MAIN(TestRadioSettings)
#include "tst_radiosettings.moc"
