#include <QtTest>

#include <QCryptographicHash>

#include "idscrambler.h"
#include "privateidencoder.h"
#include "privateidmanager.h"
#include "testenvironment.h"

namespace {

QString Base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray Sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Users' ID files were made with the scrambling key; it can never change.
// These bytes were made once and are written out here, so a changed key
// fails this test instead of silently making the program's own files agree.
// A file of the IDs 3001, 0A05 and FFFF:
const QString KnownFile = QStringLiteral("fP0dZv3lEK2u6KI2mUKxLRRpn86HL0LUSNE=");
const QStringList KnownIds{"3001", "0A05", "FFFF"};
// The ID 3001 as one pair, plain and scrambled.
const QByteArray PlainPair("\x30\x01", 2);
const QByteArray ScrambledPair("\x87\x2F", 2);

} // namespace

class TestPrivateIdFile : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("ids");

        const QStringList untouched{QStringLiteral("KEEP")};
        QTest::newRow("known file") << KnownFile << true << KnownIds;
        QTest::newRow("encoder output")
            << PrivateIdEncoder::EncodeIds({0x3001, 0x0A05, 0xFFFF})
            << true << KnownIds;
        QTest::newRow("empty payload is a valid empty list")
            << Base64(Sha1(QByteArray())) << true << QStringList();
        // The last odd byte is part of neither the digest nor the list.
        QTest::newRow("odd payload ignores the last byte")
            << Base64(Sha1(PlainPair) + ScrambledPair + QByteArray(1, '\x7F'))
            << true << QStringList{"3001"};
        QTest::newRow("21 characters are too short")
            << QString(21, QLatin1Char('A')) << false << untouched;
        QTest::newRow("22 characters decode to fewer than 20 bytes")
            << QString(22, QLatin1Char('A')) << false << untouched;
        QByteArray wrongDigest = Sha1(PlainPair);
        wrongDigest[5] = char(wrongDigest[5] ^ 1);
        QTest::newRow("wrong digest")
            << Base64(wrongDigest + ScrambledPair) << false << untouched;
        // A file made with another key fails the digest test.
        QTest::newRow("unscrambled payload")
            << Base64(Sha1(PlainPair) + PlainPair) << false << untouched;
        QString withNoise = KnownFile;
        withNoise.insert(4, QStringLiteral("\n*"));
        QTest::newRow("characters outside the alphabet are skipped")
            << withNoise << true << KnownIds;
    }

    void decodes()
    {
        QFETCH(QString, encoded);
        QFETCH(bool, ok);
        QFETCH(QStringList, ids);

        PrivateIdData data;
        data.ids = QStringList{QStringLiteral("KEEP")};
        data.encoded = encoded;
        PrivateIdManager manager;
        QCOMPARE(manager.DecodeIdFile(data), ok);
        QCOMPARE(data.ids, ids);
        QCOMPARE(data.encoded, encoded);
    }

    void scramblingKeyIsFixed_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        // Zeros show the key itself: B7 2E, then its complement, in turn.
        QTest::newRow("zeros") << QByteArray(6, '\0') << QByteArray::fromHex("B72E48D1B72E");
        QTest::newRow("IDs 3001 0A05 FFFF") << QByteArray::fromHex("30010A05FFFF")
                                            << QByteArray::fromHex("872F42D448D1");
    }

    void scramblingKeyIsFixed()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        QCOMPARE(IdScrambler::Apply(plain).toHex(' '), scrambled.toHex(' '));
        QCOMPARE(IdScrambler::Apply(scrambled).toHex(' '), plain.toHex(' '));
    }

    void scramblingAlternatesTheKey()
    {
        // Equal pairs must not scramble alike (even pairs use the key, odd
        // pairs its complement), and applying twice restores the bytes.
        const QByteArray plain("\x12\x34\x12\x34\x12\x34", 6);
        const QByteArray scrambled = IdScrambler::Apply(plain);
        QCOMPARE(scrambled.size(), 6);
        QVERIFY(scrambled.mid(0, 2) != scrambled.mid(2, 2));
        QCOMPARE(scrambled.mid(0, 2), scrambled.mid(4, 2));
        QCOMPARE(quint8(scrambled[0] ^ scrambled[2]), quint8(0xFF));
        QCOMPARE(IdScrambler::Apply(scrambled), plain);
    }

    void demoFileCarriesTheDemoIds()
    {
        const QString path = QFINDTESTDATA("../../resources/Demo_2DE0.idq");
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        PrivateIdData data;
        data.encoded = QString::fromUtf8(file.readAll());
        QVERIFY(PrivateIdManager().DecodeIdFile(data));
        QCOMPARE(data.ids, (QStringList{"2DE0", "2DE1", "2DE2"}));
    }
};

BRENNICK_TEST_MAIN(TestPrivateIdFile)
#include "tst_privateidfile.moc"
