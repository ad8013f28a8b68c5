// The dimmer page's value mappings: the blink duration's text and label
// position, the AC wave partner's address and the smoothing codes.

#include <QtTest>

#include "dimmercontrolmath.h"

class TestDimmerControlMath : public QObject
{
    Q_OBJECT

private slots:
    void blinkDurationText_data();
    void blinkDurationText();
    void blinkLabelX_data();
    void blinkLabelX();
    void acWavePartner_data();
    void acWavePartner();
    void smoothingCodes_data();
    void smoothingCodes();
};

// The cases read the value as value/250 seconds. Below 250 the text keeps up to three decimals
// without trailing zeros: 125 gives 0.5 and 249 gives 0.996. Zero, and 250 upward, show two
// decimals, so 251 (1.004) gives 1.00 and 255 (1.02) gives 1.02.
void TestDimmerControlMath::blinkDurationText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0.00";
    QTest::newRow("1") << 1 << "0.004";
    QTest::newRow("125") << 125 << "0.5";
    QTest::newRow("249") << 249 << "0.996";
    QTest::newRow("250") << 250 << "1.00";
    QTest::newRow("251 rounds to 1") << 251 << "1.00";
    QTest::newRow("255") << 255 << "1.02";
}

void TestDimmerControlMath::blinkDurationText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(DimmerControlMath::BlinkDurationText(value), text);
}

// The expected values fit sliderX − 5 + value × 0.35, with the fraction dropped. For example,
// slider 10 and value 99 give 39.65, kept as 39; slider 0 and value 200 give 65.
void TestDimmerControlMath::blinkLabelX_data()
{
    QTest::addColumn<int>("sliderX");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("x");
    QTest::newRow("left end") << 10 << 1 << 5;
    QTest::newRow("rounds down") << 10 << 99 << 39;
    QTest::newRow("100") << 10 << 100 << 40;
    QTest::newRow("right end") << 10 << 255 << 94;
    QTest::newRow("slider elsewhere") << 0 << 200 << 65;
}

void TestDimmerControlMath::blinkLabelX()
{
    QFETCH(int, sliderX);
    QFETCH(int, value);
    QFETCH(int, x);
    QCOMPARE(DimmerControlMath::BlinkLabelX(sliderX, value), x);
}

// The partner sits one address above the start, and start 512 wraps to 1.
void TestDimmerControlMath::acWavePartner_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("partner");
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("256") << 256 << 257;
    QTest::newRow("511") << 511 << 512;
    QTest::newRow("512 wraps") << 512 << 1;
}

void TestDimmerControlMath::acWavePartner()
{
    QFETCH(int, start);
    QFETCH(int, partner);
    QCOMPARE(DimmerControlMath::AcWavePartnerStart(start), partner);
}

// Codes 0 to 7 map to the list position of the same number. Any code outside that range, negative
// included, gives -1.
void TestDimmerControlMath::smoothingCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("off") << 0 << 0 << "OFF (no smoothing)";
    QTest::newRow("medium") << 4 << 4 << "Medium";
    QTest::newRow("slowest") << 7 << 7 << "Very Slow (max smoothing)";
    QTest::newRow("8 unknown") << 8 << -1 << "";
    QTest::newRow("255 unknown") << 255 << -1 << "";
    QTest::newRow("negative") << -1 << -1 << "";
}

void TestDimmerControlMath::smoothingCodes()
{
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(QString, name);
    QCOMPARE(DimmerControlMath::SmoothingNames().size(), 8);
    QCOMPARE(DimmerControlMath::SmoothingPosition(code), position);
    // The name is checked only for a valid position, since at(-1) would be out of range.
    if (position >= 0)
        QCOMPARE(DimmerControlMath::SmoothingNames().at(position), name);
}

QTEST_APPLESS_MAIN(TestDimmerControlMath)
#include "tst_dimmercontrolmath.moc"
