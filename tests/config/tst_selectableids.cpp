// Positions of loaded System IDs among the selectable ones (the
// administrator IDs 0000 and FFFF left out), which decide the "IDn" captions
// and the standard mask of an ID.

#include <QtTest>

#include "selectableids.h"
#include "testenvironment.h"

// Each _data slot fills a table whose rows the slot of the same name runs once, fetching the
// columns by name.
class TestSelectableIds : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void positions_data();
    void positions();
};

void TestSelectableIds::lists_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("selectable");
    QTest::addColumn<QStringList>("admin");
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    QTest::newRow("private only") << QStringList{"2DE0", "2DE1"} << QStringList{"2DE0", "2DE1"} << QStringList();
    // Admin IDs anywhere in the file are split out, and both resulting lists keep the file's
    // order.
    QTest::newRow("admin around") << QStringList{"0000", "2DE0", "2DE1", "2DE2", "FFFF"}
                                  << QStringList{"2DE0", "2DE1", "2DE2"} << QStringList{"0000", "FFFF"};
    QTest::newRow("admin between, file order kept")
        << QStringList{"FFFF", "12AD", "0000", "0999"} << QStringList{"12AD", "0999"} << QStringList{"FFFF", "0000"};
    QTest::newRow("admin only") << QStringList{"0000", "FFFF"} << QStringList() << QStringList{"0000", "FFFF"};
}

void TestSelectableIds::lists()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, selectable);
    QFETCH(QStringList, admin);
    QCOMPARE(SelectableIds(ids), selectable);
    QCOMPARE(AdminIds(ids), admin);
}

void TestSelectableIds::positions_data()
{
    // withAdmin has three selectable IDs between 0000 and FFFF; four puts 2DE3 in place of FFFF so
    // that a fourth selectable ID exists.
    const QStringList withAdmin{"0000", "2DE0", "2DE1", "2DE2", "FFFF"};
    const QStringList four{"0000", "2DE0", "2DE1", "2DE2", "2DE3"};
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mask");
    // With the admin ID 0000 first, 2DE0 is the first selectable ID: ID0 and
    // its mask, not the second entry of the file.
    QTest::newRow("first after admin") << withAdmin << "2DE0" << 0 << 0;
    QTest::newRow("second") << withAdmin << "2DE1" << 1 << 1;
    QTest::newRow("third") << withAdmin << "2DE2" << 2 << 2;
    // The index keeps counting to 3, but the mask stops at 2, so the fourth selectable ID shares
    // the third one's mask.
    QTest::newRow("fourth takes mask 2") << four << "2DE3" << 3 << 2;
    // Admin IDs are in the loaded list but are not selectable, so both results are -1.
    QTest::newRow("admin 0000") << withAdmin << "0000" << -1 << -1;
    QTest::newRow("admin FFFF") << withAdmin << "FFFF" << -1 << -1;
    // 999 and 1234 are not in the loaded list, so they have no position.
    QTest::newRow("public") << withAdmin << "999" << -1 << -1;
    QTest::newRow("unknown") << withAdmin << "1234" << -1 << -1;
    QTest::newRow("empty id") << withAdmin << "" << -1 << -1;
    // With nothing loaded, every ID gives -1.
    QTest::newRow("nothing loaded") << QStringList() << "2DE0" << -1 << -1;
    // IDs are matched as exact text, so 2de0 does not find 2DE0.
    QTest::newRow("lower case is another text") << withAdmin << "2de0" << -1 << -1;
}

void TestSelectableIds::positions()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, id);
    QFETCH(int, index);
    QFETCH(int, mask);
    // Both lookups take the ID first and the loaded list second; -1 means there is no position and
    // no mask.
    QCOMPARE(SelectableIdIndex(id, ids), index);
    QCOMPARE(StandardMaskIndex(id, ids), mask);
}

BRENNICK_TEST_MAIN(TestSelectableIds)
#include "tst_selectableids.moc"
