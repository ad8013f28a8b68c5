/*
 * Checks how ChannelMask reads and prints hex channel masks. Each parse row gives a text, whether
 * it is spaced, the octet count it must yield (0 when rejected), its plain printed form and the
 * number of channel bits set. Each accepted mask is printed spaced and plain and rebuilt from its
 * bytes, and every rebuilt mask must compare equal to it. Further tests pin the octet order, the
 * labels, the input mask and counts of the 8- and 13-octet kinds, which bits count as channels,
 * and what a failed parse or frequency setup leaves.
 */
#include <QtTest>

#include "channelmask.h"
#include "testenvironment.h"

class TestChannelMask : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spaced");
        QTest::addColumn<int>("octetCount");     // 0: rejected
        QTest::addColumn<QString>("plain");      // printed back, plain form
        QTest::addColumn<int>("selected");

        // F7 is the third pair from the right, so it is octet 2; its clear bit 3 leaves 63 of 64
        // channels selected.
        QTest::newRow("8 plain") << "FFFFFFFFFFF7FFFF" << false << 8 << "FFFFFFFFFFF7FFFF" << 63;
        QTest::newRow("8 spaced") << "FF FF FF FF FF F7 FF FF" << true << 8 << "FFFFFFFFFFF7FFFF" << 63;
        QTest::newRow("lower case") << "00000000000000ab" << false << 8 << "00000000000000AB" << 5;
        QTest::newRow("13 plain") << "05555555555555555555555555" << false << 13
                                  << "05555555555555555555555555" << 50;
        QTest::newRow("13 spaced") << "1F FF FF FF FF FF F8 00 00 00 00 00 00" << true << 13
                                   << "1FFFFFFFFFFFF8000000000000" << 50;
        // A pair that does not read as hex becomes 00 instead of rejecting the text, so eight
        // channels drop out and 56 remain.
        QTest::newRow("non-hex pair reads 0") << "ZZFFFFFFFFFFFFFF" << false << 8 << "00FFFFFFFFFFFFFF" << 56;
        QTest::newRow("half-hex pair reads 0") << "F-FFFFFFFFFFFFFF" << false << 8 << "00FFFFFFFFFFFFFF" << 56;
        // A leading space makes the first pair unreadable, but the text still has the plain
        // length, so it is accepted.
        QTest::newRow("padded pair reads 0") << " FFFFFFFFFFFFFFF" << false << 8 << "00FFFFFFFFFFFFFF" << 56;
        // With the flag set only the pair positions are read, so any character between pairs
        // passes.
        QTest::newRow("separators not examined") << "FF-FF-FF-FF-FF-FF-FF-FF" << true << 8
                                                 << "FFFFFFFFFFFFFFFF" << 64;
        // A text whose length does not fit the flag's form is rejected, prints as "" and has
        // nothing selected.
        QTest::newRow("spaced text, flag clear") << "FF FF FF FF FF F7 FF FF" << false << 0 << "" << 0;
        QTest::newRow("plain text, flag set") << "FFFFFFFFFFF7FFFF" << true << 0 << "" << 0;
        QTest::newRow("one short") << "FFFFFFFFFFF7FFF" << false << 0 << "" << 0;
        QTest::newRow("empty") << "" << true << 0 << "" << 0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, spaced);
        QFETCH(int, octetCount);
        QFETCH(QString, plain);
        QFETCH(int, selected);

        const ChannelMask mask(text, spaced);
        QCOMPARE(mask.octets.size(), octetCount);
        QCOMPARE(mask.ToString(false), plain);
        QCOMPARE(mask.CountSelected(), selected);
        if (octetCount == 0) {
            QVERIFY(mask.labels.isEmpty());
            QCOMPARE(mask.requiredCount, 0);
            QCOMPARE(mask.availableCount, 0);
            return;
        }
        // Both printed forms parse back to the same octets.
        const QString spacedText = mask.ToString(true);
        // Two characters for each pair and one separator between pairs: 8 octets give 23
        // characters, 13 give 38.
        QCOMPARE(spacedText.size(), octetCount * 3 - 1);
        QCOMPARE(ChannelMask(spacedText, true), mask);
        QCOMPARE(ChannelMask(plain, false), mask);
        // The byte-array constructor takes octets lowest first, the order ToByteArray gives them.
        QCOMPARE(ChannelMask(mask.ToByteArray()), mask);
    }

    void textOrderIsHighestOctetFirst()
    {
        const ChannelMask mask(QStringLiteral("FFFFFFFFFFF7FFFF"), false);
        // Channel 19 is bit 3 of octet 2 (19 / 8 = 2, 19 % 8 = 3), and F7 leaves that bit clear.
        QCOMPARE(int(mask.octets[2]), 0xF7);
        QVERIFY(!(mask.octets[19 / 8] & (1 << (19 % 8))));   // channel 19 clear
        // Labels are indexed by octet, then by bit.
        QCOMPARE(mask.labels[2][3], QStringLiteral("910.0"));
        QCOMPARE(mask.ToString(true), QStringLiteral("FF FF FF FF FF F7 FF FF"));

        // FromOctets8 takes its arguments highest octet first, the order they print in.
        const ChannelMask built = ChannelMask::FromOctets8(1, 2, 3, 4, 5, 6, 7, 0x0A);
        QCOMPARE(built.ToString(false), QStringLiteral("010203040506070A"));
        // OctetHex counts from the lowest octet; an index outside 0 to 7 gives an empty string.
        QCOMPARE(built.OctetHex(0), QStringLiteral("0A"));
        QCOMPARE(built.OctetHex(7), QStringLiteral("01"));
        QCOMPARE(built.OctetHex(8), QString());
        QCOMPARE(built.OctetHex(-1), QString());
        QCOMPARE(built.ToByteArray(), QByteArray("\x0A\x07\x06\x05\x04\x03\x02\x01", 8));
    }

    void kinds_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("inputMask");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("available");
        QTest::addColumn<QStringList>("someLabels");   // channel 0, a middle one, the last, a non-channel
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QString>("spaced");           // the text form; "" for no mask

        // Built from all-zero bytes: the input mask is ">" with one H per hex digit; 8 bytes need
        // 25 of 64 channels, 13 bytes need 50 of 101.
        QTest::newRow("64") << 8 << ">" + QString(16, 'H') << 25 << 64
                            << QStringList{"902.4", "910.0", "927.6"} << QList<int>{0, 19, 63}
                            << "00 00 00 00 00 00 00 00";
        // Bits 101 and 103 lie in octet 12 past the last channel, and they carry the label " ".
        QTest::newRow("101") << 13 << ">" + QString(26, 'H') << 50 << 101
                             << QStringList{"902.50", "910.25", "927.50", " ", " "}
                             << QList<int>{0, 31, 100, 101, 103}
                             << "00 00 00 00 00 00 00 00 00 00 00 00 00";
        // A 12-byte or empty mask gets no input mask, no counts and no labels, and it prints as an
        // empty string.
        QTest::newRow("12 bytes") << 12 << QString() << 0 << 0 << QStringList() << QList<int>() << "";
        QTest::newRow("none") << 0 << QString() << 0 << 0 << QStringList() << QList<int>() << "";
    }

    void kinds()
    {
        QFETCH(int, bytes);
        QFETCH(QString, inputMask);
        QFETCH(int, required);
        QFETCH(int, available);
        QFETCH(QStringList, someLabels);
        QFETCH(QList<int>, channels);
        QFETCH(QString, spaced);

        const ChannelMask mask{QByteArray(bytes, '\0')};
        QCOMPARE(mask.inputMask, inputMask);
        QCOMPARE(mask.requiredCount, required);
        QCOMPARE(mask.availableCount, available);
        // Labels exist only for a kind with required channels, eight per octet, non-channel bits
        // included.
        QCOMPARE(mask.labels.size(), required ? bytes : 0);
        for (const QStringList &octetLabels : mask.labels)
            QCOMPARE(octetLabels.size(), 8);
        for (int i = 0; i < channels.size(); ++i)
            QCOMPARE(mask.labels[channels[i] / 8][channels[i] % 8], someLabels[i]);
        QCOMPARE(mask.ToString(true), spaced);
    }

    void onlyChannelBitsAreCounted()
    {
        // 49 real channels plus bits 5-7 of octet 12, which are no channels,
        // must not pass as a valid 50-channel mask.
        ChannelMask mask = ChannelMask::FromOctets13(0, 0, 0, 0, 0, 0, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF);
        // FromOctets13 also takes its arguments highest first: FF in octets 0 to 5 gives 48
        // channels, and 0x01 in octet 6 gives the 49th.
        QCOMPARE(mask.CountSelected(), 49);
        mask.octets[12] = 0xE0;
        // Bits 5 to 7 of octet 12 are not channels, so they add nothing.
        QCOMPARE(mask.CountSelected(), 49);
        mask.octets[12] = 0xF0;   // bit 4 is channel 100
        QCOMPARE(mask.CountSelected(), 50);
        // Printed highest first: F0 for octet 12, five 00 for octets 11 to 7, 01 for octet 6, and
        // six FF for octets 5 to 0.
        QCOMPARE(mask.ToString(false), QStringLiteral("F0000000000001FFFFFFFFFFFF"));
    }

    void failedParseLeavesTheMask()
    {
        ChannelMask mask(QStringLiteral("FFFFFFFFFFF7FFFF"), false);
        const ChannelMask before = mask;
        // "FFFF" fits neither form, so the parse returns false and the octets and labels stay as
        // they were.
        QVERIFY(!mask.FromHexString(QStringLiteral("FFFF"), false));
        QCOMPARE(mask, before);
        QCOMPARE(mask.labels, before.labels);
        // A successful parse may change the octet count; the counts follow the new size, so 13
        // octets give 101 available.
        QVERIFY(mask.FromHexString(QStringLiteral("00 00 00 00 00 00 00 00 00 00 00 00 01"), true));
        QCOMPARE(mask.octets.size(), 13);
        QCOMPARE(mask.availableCount, 101);
        QCOMPARE(mask.CountSelected(), 1);
    }

    void setupFrequenciesRejectsOtherSizes()
    {
        ChannelMask mask(QStringLiteral("FFFFFFFFFFF7FFFF"), false);
        mask.octets.resize(5);
        // Five octets match neither kind, so SetupFrequencies returns false and clears the labels
        // but leaves the counts.
        QVERIFY(!mask.SetupFrequencies());
        QVERIFY(mask.labels.isEmpty());
        QCOMPARE(mask.requiredCount, 25);   // left as they were
        QCOMPARE(mask.availableCount, 64);
    }
};

BRENNICK_TEST_MAIN(TestChannelMask)
#include "tst_channelmask.moc"
