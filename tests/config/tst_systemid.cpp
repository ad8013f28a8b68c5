/*
 * Checks SystemIdValue parsing and formatting, and the RadioSettings helpers built on the current
 * record's ID and mask: padded ID text, hopping channel and the 64-character key string.
 * WithRecord selects DongleDeviceKova as the current type and fills only that record, so each
 * helper reads exactly the ID and mask under test. The known-answer rows pin exact keys, while the
 * other key tests check layout and sensitivity.
 */
#include <QtTest>

#include "channelmask.h"
#include "radiosettings.h"
#include "systemidvalue.h"
#include "testenvironment.h"

namespace {

// Radio settings whose current record has this ID and mask.
RadioSettings WithRecord(const QString &id, const ChannelMask &mask = ChannelMask())
{
    RadioSettings radio;
    radio.currentDongleType = DongleDeviceKova;
    radio.records[DongleDeviceKova].id = id;
    radio.records[DongleDeviceKova].mask900Mhz = mask;
    return radio;
}

} // namespace

class TestSystemId : public QObject
{
    Q_OBJECT

private slots:
    void value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("padded");
        QTest::addColumn<QString>("shown");

        // Text that is not hex or exceeds 16 bits gives value 0 but keeps its text. FormatPadded4
        // left-pads any text with zeros to four characters (" F" becomes "00 F") and leaves longer
        // text alone. SystemIdText shows "0999" as "999".
        QTest::newRow("public short") << "999" << 0x0999 << "0999" << "999";
        QTest::newRow("public padded") << "0999" << 0x0999 << "0999" << "999";
        QTest::newRow("private") << "3000" << 0x3000 << "3000" << "3000";
        QTest::newRow("lower case kept") << "1a" << 0x1A << "001a" << "1a";
        QTest::newRow("not hex") << "12G4" << 0 << "12G4" << "12G4";
        QTest::newRow("beyond 16 bits") << "10000" << 0 << "10000" << "10000";
        QTest::newRow("prefix is not hex") << "0x99" << 0 << "0x99" << "0x99";
        QTest::newRow("space is not hex") << " F" << 0 << "00 F" << " F";
        QTest::newRow("empty") << "" << 0 << "0000" << "";
    }

    void value()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, padded);
        QFETCH(QString, shown);

        const SystemIdValue id(text);
        QCOMPARE(int(id.value), value);
        QCOMPARE(id.text, text);
        QCOMPARE(id.FormatPadded4(), padded);
        QCOMPARE(id.SystemIdText(), shown);
        // The settings' PaddedIdText must agree with FormatPadded4 for the same text.
        QCOMPARE(WithRecord(text).PaddedIdText(), padded);
    }

    void hoppingChannel_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("channel");
        // The expected channels equal the ID's value modulo 8. For example, 0x300F is 12303, and
        // 12303 mod 8 is 7; unparsable or empty IDs have value 0 and give channel 0.
        QTest::newRow("3000") << "3000" << "0";
        QTest::newRow("3001") << "3001" << "1";
        QTest::newRow("300F") << "300F" << "7";
        QTest::newRow("300a lower case") << "300a" << "2";
        QTest::newRow("public") << "999" << "1";
        QTest::newRow("not hex") << "300Z" << "0";
        QTest::newRow("empty") << "" << "0";
    }

    void hoppingChannel()
    {
        QFETCH(QString, id);
        QFETCH(QString, channel);
        QCOMPARE(WithRecord(id).HoppingChannelText(), channel);
    }

    void keyString_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("maskText");
        QTest::addColumn<QString>("idInKey");
        QTest::addColumn<QString>("octetsInKey");   // octets 7..0, "" for no key

        QTest::newRow("8 octets") << "3001" << "0102030405060708" << "3001" << "0102030405060708";
        QTest::newRow("public ID is padded") << "999" << "FFFFFFFFFFF7FFFF" << "0999" << "FFFFFFFFFFF7FFFF";
        // The last sixteen hex digits, "FFF8000000000000", are the low eight octets that go into
        // the key.
        QTest::newRow("13 octets use the low eight")
            << "2DE0" << "1FFFFFFFFFFFF8000000000000" << "2DE0" << "FFF8000000000000";
        // An empty mask, an ID longer than four digits, or a non-hex ID each give an empty key
        // instead of a partial one.
        QTest::newRow("empty mask") << "3001" << "" << "" << "";
        QTest::newRow("ID longer than four digits") << "30001" << "0102030405060708" << "" << "";
        QTest::newRow("ID not hex") << "30G1" << "0102030405060708" << "" << "";
    }

    void keyString()
    {
        QFETCH(QString, id);
        QFETCH(QString, maskText);
        QFETCH(QString, idInKey);
        QFETCH(QString, octetsInKey);

        const QString key = WithRecord(id, ChannelMask(maskText, false)).BuildKeyString();
        if (octetsInKey.isEmpty()) {
            QCOMPARE(key, QString());
            return;
        }
        QCOMPARE(key.size(), 64);
        // toUpper lets lower-case hex digits pass the check too.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{64}$")).match(key.toUpper()).hasMatch());
        // The padded ID sits at offsets 4 to 7, after a four-character group.
        QCOMPARE(key.mid(4, 4), idInKey);
        // Each pair of octets follows a four-character constant group.
        QCOMPARE(key.mid(12, 4) + key.mid(20, 4) + key.mid(28, 4) + key.mid(36, 4), octetsInKey);
    }

    // Encrypted networks are set up with keys made from these constant
    // groups and tail; they can never change. The keys were made once and
    // are written out here.
    void keyStringKnownAnswers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("maskText");
        QTest::addColumn<QString>("key");
        QTest::newRow("private ID, 8 octets") << "3001" << "0102030405060708"
            << "7A3C3001E19F01024D060304B85205060C6E070893F1A7C45E2D08B6F3A1C97E";
        QTest::newRow("public ID, 13 octets") << "999" << "1FFFFFFFFFFFF8000000000000"
            << "7A3C0999E19FFFF84D060000B85200000C6E000093F1A7C45E2D08B6F3A1C97E";
    }

    void keyStringKnownAnswers()
    {
        QFETCH(QString, id);
        QFETCH(QString, maskText);
        QFETCH(QString, key);
        // An exact match catches any change to the constant groups, the tail or the field order.
        QCOMPARE(WithRecord(id, ChannelMask(maskText, false)).BuildKeyString(), key);
    }

    void keyStringDependsOnlyOnIdAndLowOctets()
    {
        const ChannelMask a(QStringLiteral("0102030405060708"), false);
        const ChannelMask b(QStringLiteral("0102030405060709"), false);
        // Changing only the lowest mask octet, or only the ID, must change the key.
        QVERIFY(WithRecord("3001", a).BuildKeyString() != WithRecord("3001", b).BuildKeyString());
        QVERIFY(WithRecord("3001", a).BuildKeyString() != WithRecord("3002", a).BuildKeyString());
    }
};

BRENNICK_TEST_MAIN(TestSystemId)
#include "tst_systemid.moc"
