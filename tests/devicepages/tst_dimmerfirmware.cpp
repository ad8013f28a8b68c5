// The dimmer's firmware classes by build number, the version gates that
// test major and minor each on their own, and the colour looks of the
// Tintsync outputs.

#include <QtTest>

#include "dimmercolourstyles.h"
#include "guitestmain.h"
#include "lumbran.h"

class TestDimmerFirmware : public QObject
{
    Q_OBJECT

private slots:
    void firmwareClass_data()
    {
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("firmwareClass");
        // Each pair of rows brackets one class boundary: the last build of a class, then the first
        // build of the next. The boundaries are 4000, 4015, 4020, 4029, 4031, 4050, 4071, 4100,
        // 4116, 4118 and 4131. Class 11 holds from 4131 up to the largest quint16, 65535.
        const int table[][2] = {{0, 0},     {3999, 0},  {4000, 1},  {4014, 1},  {4015, 2},  {4019, 2},
                                {4020, 3},  {4028, 3},  {4029, 4},  {4030, 4},  {4031, 5},  {4049, 5},
                                {4050, 6},  {4070, 6},  {4071, 7},  {4099, 7},  {4100, 8},  {4115, 8},
                                {4116, 9},  {4117, 9},  {4118, 10}, {4130, 10}, {4131, 11}, {5050, 11},
                                {65535, 11}};
        for (const auto &row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }

    void firmwareClass()
    {
        QFETCH(int, build);
        QFETCH(int, firmwareClass);
        QCOMPARE(LumbraN::FirmwareClass(quint16(build)), firmwareClass);
    }

    // Version 4.118 means major >= 4 and minor >= 118, each on its own: a
    // 5.050 is newer but fails the gate.
    void acWaveGate_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("gate");
        QTest::newRow("4.117") << 4 << 117 << false;
        QTest::newRow("4.118") << 4 << 118 << true;
        QTest::newRow("5.050") << 5 << 50 << false;
        QTest::newRow("5.118") << 5 << 118 << true;
        QTest::newRow("3.200") << 3 << 200 << false;
    }

    void acWaveGate()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, gate);
        // Only major and minor are set. Every other setting keeps its default, so the gate is
        // tested on the version alone.
        LumbraNSettings settings;
        settings.version.major = quint8(major);
        settings.version.minor = quint8(minor);
        QCOMPARE(LumbraN::FirmwareHasAcWave(settings), gate);
    }

    void colourLooks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("enabledStop");
        QTest::addColumn<QString>("disabledStop");
        // The button texts are compared exactly, trailing spaces included. The "Color 3" cases
        // show the fallback text passed in for code 6 and for unknown codes.
        QTest::newRow("red") << 0 << "Red  " << "stop:0.445 rgba(255, 64, 64, 255)"
                             << "stop:1 rgba(128, 76, 76, 192)";
        QTest::newRow("green") << 1 << "Green" << "stop:0 rgba(8, 255, 8, 255)" << "stop:0 rgba(116, 192, 116, 192)";
        QTest::newRow("blue") << 2 << "Blue  " << "stop:1 rgba(0, 0, 255, 255)"
                              << "stop:0.455 rgba(106, 106, 204, 192)";
        QTest::newRow("amber") << 3 << "Amber" << "stop:0.455 rgba(255, 204, 48, 255)"
                               << "stop:1 rgba(194, 177, 124, 208)";
        QTest::newRow("tungsten") << 4 << "Tungsten" << "stop:0 rgba(255, 254, 253, 255)"
                                  << "stop:1 rgba(224, 220, 219, 224)";
        QTest::newRow("daylight") << 5 << "Daylight" << "stop:1 rgba(215, 235, 255, 255)"
                                  << "stop:0.445 rgba(219, 223, 227, 224)";
        QTest::newRow("none") << 6 << "Color 3" << "stop:0.445 rgba(152, 152, 152, 255)"
                              << "stop:0 rgba(192, 192, 192, 192)";
        QTest::newRow("unknown code looks like none") << 9 << "Color 3" << "stop:1 rgba(112, 112, 112, 255)"
                                                      << "stop:1 rgba(160, 160, 160, 192)";
    }

    void colourLooks()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, enabledStop);
        QFETCH(QString, disabledStop);
        QCOMPARE(DimmerColourStyles::ButtonText(code, QStringLiteral("Color 3")), text);
        const QString sheet = DimmerColourStyles::Of(code).sheet;
        // The sheet must open with the enabled handle rule and hold a disabled rule after it.
        // Splitting at the disabled selector checks that each stop falls in its own rule.
        const int disabled = sheet.indexOf(QLatin1String("QSlider::handle:vertical:disabled"));
        QVERIFY(sheet.startsWith(QLatin1String("QSlider::handle:vertical {")));
        // A result above zero proves the disabled rule exists and does not stand first.
        QVERIFY(disabled > 0);
        QVERIFY2(sheet.left(disabled).contains(enabledStop), qPrintable(sheet));
        QVERIFY2(sheet.mid(disabled).contains(disabledStop), qPrintable(sheet));
    }
};

BRENNICK_GUI_TEST_MAIN(TestDimmerFirmware)
#include "tst_dimmerfirmware.moc"
