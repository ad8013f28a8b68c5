// Device types and model codes turned into names and device pages.

#include "devicetypetable.h"
#include "testenvironment.h"

#include <QSet>
#include <QtTest>

#include <climits>

class TestDeviceTypeTable : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreComplete();
    void typeNames_data();
    void typeNames();
    void remapRepeatsEveryThirtyTwoCodes();
    void modelNames_data();
    void modelNames();
    void everyCodeGivesAListTextOrNothing();
};

void TestDeviceTypeTable::rowsAreComplete()
{
    // The table holds 14 rows. Each name must be non-empty and distinct, each page family must lie
    // within the enum's range, and the copy button flag must be 0 in every row.
    const QVector<DeviceTypeTable::Row> &rows = DeviceTypeTable::Rows();
    QCOMPARE(rows.size(), 14);
    QSet<QString> names;
    for (const DeviceTypeTable::Row &row : rows) {
        QVERIFY(!row.name.isEmpty());
        names.insert(row.name);
        // NoDevicePage and InputOutputPage bound the page families, so any new family has to sit
        // between them.
        QVERIFY(row.pageFamily >= DeviceTypeTable::NoDevicePage && row.pageFamily <= DeviceTypeTable::InputOutputPage);
        QCOMPARE(int(row.showCopyButton), 0);
    }
    QCOMPARE(names.size(), rows.size());
    // The list has 56 model texts. The direct codes tested below stop at 55, and codes from 56 on
    // have no name.
    QCOMPARE(DeviceTypeTable::ModelNameList().size(), 56);
}

void TestDeviceTypeTable::typeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");

    // The page column is the PageFamilyOf value. Type 2 gives 3, the input/output page, which is
    // the top of the range that rowsAreComplete checks.
    QTest::newRow("0") << 0 << "UNKNOWN" << 0;
    QTest::newRow("1 legacy") << 1 << "Gatra legacy" << 0;
    QTest::newRow("2 input/output") << 2 << "Gatra" << 3;
    QTest::newRow("3 dimmer") << 3 << "Lumbra2" << 2;
    QTest::newRow("6 no page") << 6 << "Lumbra8" << 0;
    QTest::newRow("10 flicker dimmer") << 10 << "Candra4" << 2;
    QTest::newRow("12 pixel driver") << 12 << "Pelora" << 1;
    QTest::newRow("13 last") << 13 << "Orrin" << 0;
    // Any type outside 0 to 13, whether negative or huge, must fall back to UNKNOWN and page 0
    // rather than index the table.
    QTest::newRow("14 first unknown") << 14 << "UNKNOWN" << 0;
    QTest::newRow("255") << 255 << "UNKNOWN" << 0;
    QTest::newRow("-1") << -1 << "UNKNOWN" << 0;
    QTest::newRow("INT_MAX") << INT_MAX << "UNKNOWN" << 0;
}

void TestDeviceTypeTable::typeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, page);
    QCOMPARE(DeviceTypeTable::DeviceTypeName(type), name);
    QCOMPARE(DeviceTypeTable::PageFamilyOf(type), page);
}

void TestDeviceTypeTable::remapRepeatsEveryThirtyTwoCodes()
{
    const auto &remap = DeviceTypeTable::ModelCodeRemap();
    // The modelNames rows from 80 to 175 show that codes in that range go through this 96-entry
    // remap at code minus 80. Its entries repeat every 32, so 80, 112 and 144 all give Gatra.
    QCOMPARE(int(remap.size()), 96);
    for (int k = 0; k < 32; ++k) {
        QCOMPARE(remap[32 + k], remap[k]);
        QCOMPARE(remap[64 + k], remap[k]);
        QCOMPARE(DeviceTypeTable::ModelName(112 + k), DeviceTypeTable::ModelName(80 + k));
        QCOMPARE(DeviceTypeTable::ModelName(144 + k), DeviceTypeTable::ModelName(80 + k));
    }
    // Only the first 12 entries of each block are set. An entry of 0 yields no name, as codes 92,
    // 124 and 156 would.
    for (int k = 12; k < 32; ++k)
        QCOMPARE(int(remap[k]), 0);
}

void TestDeviceTypeTable::modelNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    // Codes inside the 0 to 55 range can still give no name, as 0, 1, 31 and 55 do here.
    QTest::newRow("0 is not shown") << 0 << "";
    QTest::newRow("partner code 1 left empty") << 1 << "";
    QTest::newRow("5") << 5 << "Lumbra4";
    QTest::newRow("20") << 20 << "Orrin mini receiver";
    QTest::newRow("31 empty text") << 31 << "";
    QTest::newRow("33") << 33 << "Lumbra4s";
    QTest::newRow("48 other product line") << 48 << "BriselKova Gatra";
    QTest::newRow("54") << 54 << "BriselKova Lumbra6-500";
    QTest::newRow("55 empty text") << 55 << "";
    QTest::newRow("56 no name") << 56 << "";
    QTest::newRow("79 no name") << 79 << "";
    QTest::newRow("80 remapped") << 80 << "Gatra";
    QTest::newRow("81 remapped") << 81 << "Lumbra2";
    QTest::newRow("91 last remapped") << 91 << "Peloras";
    // Remap entry 12 is 0, so code 92 gets no name even though it lies in the remapped range.
    QTest::newRow("92 remaps to 0") << 92 << "";
    QTest::newRow("112") << 112 << "Gatra";
    QTest::newRow("113") << 113 << "Lumbra2";
    QTest::newRow("144") << 144 << "Gatra";
    QTest::newRow("152 third block") << 152 << "Orrin mini receiver";
    QTest::newRow("175 end of remap") << 175 << "";
    QTest::newRow("176 no name") << 176 << "";
    QTest::newRow("255 no name") << 255 << "";
    // Negative codes and codes past the remap give an empty name rather than indexing outside the
    // list.
    QTest::newRow("-1 no name") << -1 << "";
}

void TestDeviceTypeTable::modelNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(DeviceTypeTable::ModelName(code), name);
}

// The lookup never invents a text: each name it gives is one of the list's,
// and never the list's "UNKNOWN".
void TestDeviceTypeTable::everyCodeGivesAListTextOrNothing()
{
    const QStringList &list = DeviceTypeTable::ModelNameList();
    int named = 0;
    // All 256 octet values are tried, which covers the direct codes, the three remap blocks and
    // the gaps between them.
    for (int code = 0; code < 256; ++code) {
        const QString name = DeviceTypeTable::ModelName(code);
        if (name.isEmpty())
            continue;
        ++named;
        // VERIFY2 prints the offending name when the check fails.
        QVERIFY2(list.contains(name), qPrintable(name));
        QVERIFY(name != QLatin1String("UNKNOWN"));
    }
    // 22 named list codes and 3 × 12 remapped ones.
    QCOMPARE(named, 22 + 36);
}

BRENNICK_TEST_MAIN(TestDeviceTypeTable)
#include "tst_devicetypetable.moc"
