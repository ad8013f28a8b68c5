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
        QTest::newRow("encoder output")
            << PrivateIdEncoder::EncodeIds({0x3001, 0x0A05, 0xFFFF})
            << true << QStringList{"3001", "0A05", "FFFF"};
        QTest::newRow("empty payload is a valid empty list")
            << Base64(Sha1(QByteArray())) << true << QStringList();
        // The last odd byte is part of neither the digest nor the list.
        const QByteArray pair("\x30\x01", 2);
        QTest::newRow("odd payload ignores the last byte")
            << Base64(Sha1(pair) + IdScrambler::Apply(pair) + QByteArray(1, '\x7F'))
            << true << QStringList{"3001"};
        QTest::newRow("21 characters are too short")
            << QString(21, QLatin1Char('A')) << false << untouched;
        QTest::newRow("22 characters decode to fewer than 20 bytes")
            << QString(22, QLatin1Char('A')) << false << untouched;
        QByteArray wrongDigest = Sha1(pair);
        wrongDigest[5] = char(wrongDigest[5] ^ 1);
        QTest::newRow("wrong digest")
            << Base64(wrongDigest + IdScrambler::Apply(pair)) << false << untouched;
        // A file made with another key fails the digest test.
        QTest::newRow("unscrambled payload")
            << Base64(Sha1(pair) + pair) << false << untouched;
        QString withNoise = PrivateIdEncoder::EncodeIds({0x2DE0});
        withNoise.insert(4, QStringLiteral("\n*"));
        QTest::newRow("characters outside the alphabet are skipped")
            << withNoise << true << QStringList{"2DE0"};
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
