// The dimmer's DMX channel map: entries and their addresses, clashes, the
// order by address, wrapping past 512, the texts curves give slots and
// terminals, and the column position by the largest address.

#include <QtTest>

#include "dimmerchannelmap.h"
#include "guitestmain.h"

using Rows = QVector<DimmerChannelMap::Row>;
using Slots = QVector<SlotDescriptor>;
// QFETCH and QTest::addColumn need the row and slot vectors registered as metatypes; without these
// two declarations the data-driven columns would not compile.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Slots)

namespace {

// A row with only its 1-based start address set; every other field keeps Row's default.
DimmerChannelMap::Row Plain(int start)
{
    DimmerChannelMap::Row row;
    row.shownStart = start;
    return row;
}

// A row with curve text, marked not plain; pairLabel stays empty unless a case names the pair, as
// the first rows of the AC wave and DC motor cases do.
DimmerChannelMap::Row Curve(int start, const QString &text, const QString &pairLabel = QString())
{
    DimmerChannelMap::Row row;
    row.shownStart = start;
    row.curveText = text;
    row.plain = false;
    row.pairLabel = pairLabel;
    return row;
}

// "address text" with a "!" on clashing entries, 1-based as shown.
QStringList Shown(const DimmerChannelMap &map)
{
    QStringList shown;
    for (const DimmerChannelMap::Entry &e : map.Entries())
        shown << QStringLiteral("%1 %2%3").arg(e.address + 1).arg(e.text, e.clash ? QStringLiteral("!") : QString());
    return shown;
}

QStringList NoTerminalTexts()
{
    // Six empty terminal texts, expected wherever no curve claims a terminal.
    return QStringList{"", "", "", "", "", ""};
}

// The first field picks the row and the second the offset from that row's start, as the crossfade
// case proves: DimA sits on row 0 and DimB on row 1, one address each.
const Slots TwoDirect{{0, 0, QStringLiteral("DimA"), 1}, {1, 0, QStringLiteral("DimB"), 0}};

} // namespace

class TestDimmerChannelMap : public QObject
{
    Q_OBJECT

private slots:
    void entries_data()
    {
        QTest::addColumn<Slots>("layout");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("byAddress");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("terminals");

        const QStringList none = NoTerminalTexts();
        // Rows 0 and 2 carry two slots each, at offsets 0 and 1. Rows 1 and 3 have no slot and add
        // no entry, which is why starts 9 and 30 never show.
        const Slots crossfade{{0, 0, QStringLiteral("A|B Hue Mix Ratio"), 0},
                              {0, 1, QStringLiteral("A|B Output Level"), 0},
                              {2, 0, QStringLiteral("C|D Hue Mix Ratio"), 0},
                              {2, 1, QStringLiteral("C|D Output Level"), 0}};
        QTest::newRow("pair crossfade") << crossfade << Rows{Plain(1), Plain(9), Plain(20), Plain(30)} << false
                                        << QStringList{"1 A|B Hue Mix Ratio", "2 A|B Output Level",
                                                       "20 C|D Hue Mix Ratio", "21 C|D Output Level"}
                                        << none;
        QTest::newRow("same address: both red") << TwoDirect << Rows{Plain(7), Plain(7)} << false
                                                << QStringList{"7 DimA!", "7 DimB!"} << none;
        // Offset 1 from start 512 goes past 512 and comes back as address 1, not 513.
        QTest::newRow("start 512 + 1 wraps to 1") << crossfade.mid(0, 2) << Rows{Plain(512)} << false
                                                  << QStringList{"512 A|B Hue Mix Ratio", "1 A|B Output Level"}
                                                  << none;
        QTest::newRow("by address") << crossfade << Rows{Plain(100), Plain(1), Plain(3), Plain(1)} << true
                                    << QStringList{"3 C|D Hue Mix Ratio", "4 C|D Output Level",
                                                   "100 A|B Hue Mix Ratio", "101 A|B Output Level"}
                                    << none;
        // Rows 0 and 2 both start at 5. Sorting keeps layout order among equal addresses, so A|B
        // comes before C|D at both 5 and 6, and all four entries are clashes.
        QTest::newRow("by address, equal addresses keep their order")
            << crossfade << Rows{Plain(5), Plain(1), Plain(5), Plain(1)} << true
            << QStringList{"5 A|B Hue Mix Ratio!", "5 C|D Hue Mix Ratio!", "6 A|B Output Level!",
                           "6 C|D Output Level!"}
            << none;

        QTest::newRow("AC wave pair")
            << TwoDirect << Rows{Curve(10, "AC Wave (A/B) Level", "(A/B)"), Curve(11, "AC Wave (A/B) Frequency")}
            << false << QStringList{"10 AC Wave (A/B) Level", "11 AC Wave (A/B) Frequency"}
            << QStringList{"AC Wave (A/B)", "AC Wave (A/B)", "", "", "", ""};
        // The six-channel group DimDEF: its three slots on one row.
        const Slots def{{1, 0, QStringLiteral("DimD"), 1},
                        {1, 1, QStringLiteral("DimE"), 0},
                        {1, 2, QStringLiteral("DimF"), 0}};
        // On a group, one curve row yields a Level entry at 40 and a Frequency entry at 41. It
        // names the fourth and fifth terminals and sets the sixth to a single space.
        QTest::newRow("AC wave on the (D/E) group")
            << def << Rows{Plain(1), Curve(40, "AC Wave (D/E) Level", "(D/E)")} << false
            << QStringList{"40 AC Wave (D/E) Level", "41 AC Wave (D/E) Frequency"}
            << QStringList{"", "", "", "AC Wave (D/E)", "AC Wave (D/E)", " "};
        QTest::newRow("AC wave pair C/D partner")
            << Slots{{3, 0, QStringLiteral("DimD"), 0}}
            << Rows{Plain(1), Plain(2), Plain(3), Curve(4, "AC Wave (C/D) Frequency")}
            << false << QStringList{"4 AC Wave (C/D) Frequency"} << QStringList{"", "", "", "AC Wave (C/D)", "", ""};
        // The motor merges both rows' slots into one entry at the first start, so start 2 gets no
        // entry.
        QTest::newRow("DC motor")
            << TwoDirect
            << Rows{Curve(1, "DC Motor (Bidirectional)", "(A/B)"), Curve(2, "DC Motor (Bidirectional)")} << false
            << QStringList{"1 Motor Power/Dir (Center Off)"}
            << QStringList{"Motor Power", "Motor Dir Relay", "", "", "", ""};
        QTest::newRow("DC motor on a group") << def << Rows{Plain(1), Curve(50, "DC Motor (Bidirectional)")} << false
                                             << QStringList{"50 Motor Power/Dir (Center Off)", "51 DimF"}
                                             << QStringList{"", "", "", "Motor Power", "Motor Dir Relay", ""};
        // A 16-bit raw curve gives its slot two addresses. Low Byte First swaps the order, so DimB
        // shows Low at 20 and High at 21.
        QTest::newRow("16-bit raw") << TwoDirect
                                    << Rows{Curve(1, "16-Bit Raw (High Byte First)"),
                                            Curve(20, "16-Bit Raw (Low Byte First)")}
                                    << false
                                    << QStringList{"1 DimA High Byte", "2 DimA Low Byte", "20 DimB Low Byte",
                                                   "21 DimB High Byte"}
                                    << none;
        // Each group slot takes two addresses in turn: DimD takes 10 and 11, DimE takes 12 and 13.
        QTest::newRow("16-bit servo on the second slot of a group")
            << def.mid(0, 2) << Rows{Plain(1), Curve(10, "Servo CCW (16-bit H/L)")} << false
            << QStringList{"10 DimD Servo High Byte", "11 DimD Servo Low Byte", "12 DimE Servo High Byte",
                           "13 DimE Servo Low Byte"}
            << none;
        QTest::newRow("8-bit servo is plain") << TwoDirect << Rows{Curve(1, "Servo CW (8-bit)"), Plain(2)} << false
                                              << QStringList{"1 DimA", "2 DimB"} << none;
        QTest::newRow("no enabled descriptor: plain whatever the text")
            << TwoDirect << Rows{Plain(1), Plain(2)} << false << QStringList{"1 DimA", "2 DimB"} << none;
    }

    void entries()
    {
        QFETCH(Slots, layout);
        QFETCH(Rows, rows);
        QFETCH(bool, byAddress);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, terminals);
        DimmerChannelMap map;
        map.Build(layout, rows, byAddress);
        QCOMPARE(Shown(map), entries);
        QCOMPARE(map.TerminalTexts(), terminals);
    }

    // ListX takes the largest 0-based address, or -1 for none. It moves the column left by 7 for
    // each digit fewer than three in the shown address: shown 9 gives -14, and shown 10 gives -7.
    void listPosition_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("x");
        QTest::newRow("none") << -1 << -14;
        QTest::newRow("shown 9") << 8 << -14;
        QTest::newRow("shown 10") << 9 << -7;
        QTest::newRow("shown 99") << 98 << -7;
        QTest::newRow("shown 100") << 99 << 0;
        QTest::newRow("shown 512") << 511 << 0;
    }

    void listPosition()
    {
        QFETCH(int, largest);
        QFETCH(int, x);
        QCOMPARE(DimmerChannelMap::ListX(largest), x);
    }

    // A second Build must drop the first build's entries and the terminals claimed by the DC
    // motor.
    void rebuildStartsAfresh()
    {
        DimmerChannelMap map;
        map.Build(TwoDirect, Rows{Curve(1, "DC Motor (Bidirectional)"), Plain(1)}, false);
        map.Build(TwoDirect, Rows{Plain(3), Plain(4)}, false);
        QCOMPARE(Shown(map), (QStringList{"3 DimA", "4 DimB"}));
        QCOMPARE(map.TerminalTexts(), NoTerminalTexts());
        // LargestAddress is 0-based, so shown address 4 gives 3.
        QCOMPARE(map.LargestAddress(), 3);
    }
};

BRENNICK_GUI_TEST_MAIN(TestDimmerChannelMap)
#include "tst_dimmerchannelmap.moc"
