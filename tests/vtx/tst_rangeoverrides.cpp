// What the address range streams with and without the two override faders:
// the blocks of low..high, the override blocks outside it, override 0 taking a
// shared address, and the bars the chase and the all-faders buttons must
// leave alone.

#include "guitestmain.h"
#include "rangeoverrides.h"

// Table-driven checks of RangeOverrides. plan() compares the plan that ForRange builds with the
// expected block flags and override writes. protects() checks which zero-based bars the two
// override addresses hold.
class TestRangeOverrides : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void protects_data();
    void protects();
};

void TestRangeOverrides::plan_data()
{
    QTest::addColumn<bool>("enabled");
    // low and high are zero-based bar indices, while address0 and address1 are one-based
    // addresses. Blocks are 64 bars wide, so address 300 is bar 299, which lies in block 4.
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("address0");
    QTest::addColumn<int>("address1");
    QTest::addColumn<QString>("blocks");   // '1' per block sent, block 0 first
    QTest::addColumn<bool>("write0");
    QTest::addColumn<bool>("write1");
    QTest::addColumn<bool>("duplicate");

    // With overrides disabled, the addresses 300 and 512 add nothing: only block 0, holding bars
    // 0..63, is sent.
    QTest::newRow("disabled: the range alone") << false << 0 << 63 << 300 << 512 << "10000000" << false << false
                                               << false;
    QTest::newRow("whole range") << false << 0 << 511 << 511 << 512 << "11111111" << false << false << false;
    QTest::newRow("one bar") << false << 100 << 100 << 511 << 512 << "01000000" << false << false << false;
    // Bars 63 and 64 sit on either side of the edge between blocks 0 and 1, so both blocks are
    // sent.
    QTest::newRow("block edges") << false << 63 << 64 << 511 << 512 << "11000000" << false << false << false;
    // Addresses 300 and 301 are bars 299 and 300, both in block 4 (bars 256..319), so one override
    // block joins block 0.
    QTest::newRow("enabled at 300 outside 1..64") << true << 0 << 63 << 300 << 301 << "10001000" << true << true
                                                  << false;
    // Addresses 511 and 512 are bars 510 and 511, the last two bars, both in block 7.
    QTest::newRow("enabled at 511 and 512") << true << 0 << 63 << 511 << 512 << "10000001" << true << true
                                            << false;
    QTest::newRow("enabled inside the range") << true << 0 << 511 << 1 << 2 << "11111111" << true << true
                                              << false;
    // Override 1 would write the same bar 99 as override 0. Only override 0 is written, and the
    // plan flags the duplicate.
    QTest::newRow("both at 100: override 0 has it") << true << 0 << 0 << 100 << 100 << "11000000" << true
                                                    << false << true;
    // Address 64 is bar 63, the last bar of block 0, and 65 is bar 64, the first of block 1. The
    // range bar 256 adds block 4.
    QTest::newRow("addresses 64 and 65 in two blocks") << true << 256 << 256 << 64 << 65 << "11001000" << true
                                                       << true << false;
}

void TestRangeOverrides::plan()
{
    QFETCH(bool, enabled);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, address0);
    QFETCH(int, address1);
    QFETCH(QString, blocks);
    QFETCH(bool, write0);
    QFETCH(bool, write1);
    QFETCH(bool, duplicate);

    const RangeOverrides::Plan plan = RangeOverrides(enabled, address0, address1).ForRange(low, high);
    QString sent;
    for (bool block : plan.blocks)
        sent += block ? '1' : '0';
    QCOMPARE(sent, blocks);
    // The block count has to agree with the number of flags set in plan.blocks.
    QCOMPARE(plan.blockCount, blocks.count('1'));
    QCOMPARE(plan.writeOverride0, write0);
    QCOMPARE(plan.writeOverride1, write1);
    QCOMPARE(plan.override1Duplicate, duplicate);
    // The mark is only touched while overrides are enabled.
    QCOMPARE(plan.markOverride1, enabled);
}

void TestRangeOverrides::protects_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("protectedBar");
    // Override 0 at address 300 holds bar 299, and override 1 at address 512 holds bar 511, the
    // last bar.
    QTest::newRow("override 0's bar") << true << 299 << true;
    QTest::newRow("override 1's bar") << true << 511 << true;
    QTest::newRow("the bar beside it") << true << 300 << false;
    // While disabled, no bar is protected, not even the override address.
    QTest::newRow("disabled") << false << 299 << false;
}

void TestRangeOverrides::protects()
{
    QFETCH(bool, enabled);
    QFETCH(int, bar);
    QFETCH(bool, protectedBar);
    QCOMPARE(RangeOverrides(enabled, 300, 512).Protects(bar), protectedBar);
}

BRENNICK_GUI_TEST_MAIN(TestRangeOverrides)
#include "tst_rangeoverrides.moc"
