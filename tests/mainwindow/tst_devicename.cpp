// The name a device stores: decoded as UTF-8 up to the first zero octet,
// kept when it decodes cleanly and has no control character.

#include "devicename.h"
#include "testenvironment.h"

#include <QtTest>

class TestDeviceName : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void shownName_data();
    void shownName();
    void usableMayBeLeftOut();
};

namespace {

// Pads start with fill up to the 20 octets a stored name takes, so each row looks like a full
// register image; a start of 20 octets or more comes back unchanged. Block("Wing") gives "Wing"
// followed by 16 zero octets.
QByteArray Block(const QByteArray &start, char fill = '\0')
{
    QByteArray block = start;
    if (block.size() < 20)
        block.append(QByteArray(20 - block.size(), fill));
    return block;
}

} // namespace

void TestDeviceName::decode_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("name");

    QTest::newRow("ASCII") << Block("Stage Left") << true << "Stage Left";
    // No zero octet at all: the whole 20 octets are the name, so decoding has to stop at the end
    // of the buffer as well as at a zero.
    QTest::newRow("twenty octets, no zero") << QByteArray("ABCDEFGHIJKLMNOPQRST") << true
                                            << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("Latin-1 letters in UTF-8") << Block("Caf\xC3\xA9 M\xC3\xBCller") << true
                                              << QString::fromUtf8("Caf\u00E9 M\u00FCller");
    QTest::newRow("2-byte beyond Latin-1") << Block("\xC5\x81\xC3\xB3" "d\xC5\xBA") << true
                                           << QString::fromUtf8("\u0141\u00F3d\u017A");
    QTest::newRow("3-byte") << Block("\xE2\x82\xAC stage") << true << QString::fromUtf8("\u20AC stage");
    // Three- and four-octet sequences decode too, including a character outside the Basic
    // Multilingual Plane, which QString holds as a surrogate pair.
    QTest::newRow("4-byte") << Block("Lamp \xF0\x9F\x8E\xAD") << true << QString::fromUtf8("Lamp \U0001F3AD");
    // A leading byte-order mark is not stripped; it comes back as U+FEFF in front of the text.
    QTest::newRow("byte-order mark kept") << Block("\xEF\xBB\xBFName") << true
                                          << QString(QChar(0xFEFF)) + QStringLiteral("Name");
    // An all-zero buffer is usable and decodes to an empty name; only a bad decode or a control
    // character makes a name unusable.
    QTest::newRow("all zero: empty") << QByteArray(20, '\0') << true << "";
    // The explicit length keeps the octets after the zero in the array. They are never decoded, so
    // invalid UTF-8 there leaves the name usable.
    QTest::newRow("text, zero, garbage") << QByteArray("Dimmer\0\xFF\x01\xC3", 10) << true << "Dimmer";
    // Every unusable row expects an empty name, so Decode gives back no partial text when it
    // rejects the octets.
    QTest::newRow("blank device: all 0xFF") << QByteArray(20, '\xFF') << false << "";
    QTest::newRow("Latin-1 byte, not UTF-8") << Block("Caf\xE9") << false << "";
    QTest::newRow("bad continuation") << Block("A\xC3(") << false << "";
    QTest::newRow("overlong slash") << Block("\xC0\xAF") << false << "";
    QTest::newRow("surrogate half") << Block("\xED\xA0\x80") << false << "";
    // Nineteen octets that end inside a three-octet sequence, with no zero to stop the decode
    // earlier.
    QTest::newRow("cut off at the end") << QByteArray("Stage 12345678901\xE2\x82", 19) << false << "";
    // The zero falls inside a sequence, so the text before it is truncated UTF-8 and the whole
    // name is rejected, whatever follows the zero.
    QTest::newRow("cut off by the zero") << QByteArray("AB\xE2\x82\0CD", 7) << false << "";
    QTest::newRow("tab") << Block("Left\tRight") << false << "";
    QTest::newRow("line feed") << Block("Left\nRight") << false << "";
    QTest::newRow("DEL") << Block("Left\x7F") << false << "";
    // C1 controls are rejected by code point, not by octet: the control here is encoded as two
    // octets, both above 0x7F.
    QTest::newRow("C1 control") << Block("Left\xC2\x85") << false << "";
    QTest::newRow("last before C1 controls") << Block("~") << true << "~";
    // U+00A0 is the first code point after the C1 range U+0080 to U+009F, so it is kept.
    QTest::newRow("first after C1 controls") << Block("\xC2\xA0x") << true << QString::fromUtf8("\u00A0x");
}

void TestDeviceName::decode()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, usable);
    QFETCH(QString, name);

    // Starts at the opposite of the expected flag, so the comparison passes only if Decode writes
    // the flag.
    bool decodedUsable = !usable;
    QCOMPARE(DeviceName::Decode(octets, &decodedUsable), name);
    QCOMPARE(decodedUsable, usable);
}

void TestDeviceName::shownName_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unnamed");

    QTest::newRow("usable name") << Block("\xC5\x81\xC3\xB3" "d\xC5\xBA") << 20 << QString::fromUtf8("\u0141\u00F3d\u017A")
                                 << false;
    // A usable but empty name is shown as it is and does not count as unnamed; only an unusable
    // name falls back.
    QTest::newRow("empty name stays empty") << QByteArray(20, '\0') << 4 << "" << false;
    // An unusable name falls back to the device type's name: type 4 gives Lumbra4, and type 0
    // gives the table's own UNKNOWN.
    QTest::newRow("blank, known type") << QByteArray(20, '\xFF') << 4 << "Lumbra4" << true;
    QTest::newRow("blank, type 0") << QByteArray(20, '\xFF') << 0 << "UNKNOWN" << true;
    QTest::newRow("blank, type 13") << QByteArray(20, '\xFF') << 13 << "Orrin" << true;
    // Types past the table, from 14 on, show a fixed text instead of the table's UNKNOWN.
    QTest::newRow("blank, type 14") << QByteArray(20, '\xFF') << 14 << "Name unassigned" << true;
    QTest::newRow("blank, type 255") << QByteArray(20, '\xFF') << 255 << "Name unassigned" << true;
}

void TestDeviceName::shownName()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, unnamed);

    bool shownUnnamed = !unnamed;
    QCOMPARE(DeviceName::ShownName(octets, type, &shownUnnamed), name);
    QCOMPARE(shownUnnamed, unnamed);
}

void TestDeviceName::usableMayBeLeftOut()
{
    // Both calls must accept a null flag pointer and still return the same name as with a flag.
    QCOMPARE(DeviceName::Decode(Block("Wing"), nullptr), QStringLiteral("Wing"));
    QCOMPARE(DeviceName::ShownName(QByteArray(20, '\xFF'), 3, nullptr), QStringLiteral("Lumbra2"));
}

BRENNICK_TEST_MAIN(TestDeviceName)
#include "tst_devicename.moc"
