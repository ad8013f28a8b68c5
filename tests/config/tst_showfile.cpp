/*
 * Checks that ConfigManager's SaveShow and LoadShow write and read show files as XML. The tests
 * cover the exact layout, sorted sub-show order, the dropping of empty sub-shows, and how
 * malformed, truncated or unopenable input is reported through the manager's messages list.
 * ShowText flattens a ShowInfo into one string, so load results can be compared against plain
 * strings in a data table. Wrap supplies the surrounding document for those rows. Every test
 * writes into the one temporary folder owned by the test object.
 */
#include <QtTest>

#include "configfilefixture.h"
#include "configmanager.h"
#include "testenvironment.h"

namespace {

// "ID[mask]:unit/name/type,unit/name/type ID2..." in map order.
QString ShowText(const ShowInfo &show)
{
    QStringList subs;
    for (auto it = show.subShows.cbegin(); it != show.subShows.cend(); ++it) {
        QStringList devices;
        for (const ShowDevice &d : it.value().devices)
            devices << QStringLiteral("%1/%2/%3").arg(d.UnitNumber).arg(d.Name).arg(d.ProductType);
        // An empty mask prints as nothing between the brackets, as in the expected
        // "3000[]:4/kept/13".
        subs << it.key() + '[' + it.value().mask.ToString(false) + "]:" + devices.join(',');
    }
    // With no sub-shows the result ends in the space, so a show with no sub-shows is "VelkraB "
    // and a default ShowInfo is " ".
    return show.RadioType + ' ' + subs.join(' ');
}

// Fixes RadioType to VelkraB, which is why every expected string built on Wrap starts with
// "VelkraB ".
QByteArray Wrap(const QByteArray &subShows)
{
    return "<?xml version=\"1.0\"?><ShowInfo><RadioType>VelkraB</RadioType><SubShows>" + subShows
           + "</SubShows></ShowInfo>";
}

} // namespace

class TestShowFile : public QObject
{
    Q_OBJECT

private:
    // Shared by every test; QTemporaryDir removes it and its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void roundTrip()
    {
        ShowInfo show;
        show.RadioType = QStringLiteral("VelkraC");
        // Added out of order; written and read back in text order.
        show.subShows[QStringLiteral("A000")].devices = {{9, QStringLiteral("Dimmer <9> & co"), 13}};
        // A 13-octet mask, built from unspaced text, is checked below in its saved form of
        // space-separated octet pairs.
        show.subShows[QStringLiteral("3001")].mask = ChannelMask(QStringLiteral("1FFFFFFFFFFFF8000000000000"), false);
        // Unit 255, an empty name and product type 0 must all survive the round trip unchanged.
        show.subShows[QStringLiteral("3001")].devices = {{255, QStringLiteral("Pixel"), 1}, {1, QString(), 0}};
        show.subShows[QStringLiteral("3000")].devices = {{2, QStringLiteral("Ünïcode"), 5}};
        // operator[] inserts an empty sub-show. Saving skips it, so it is removed from the
        // expectation before the comparison.
        show.subShows[QStringLiteral("2000")];   // no devices: not written

        ConfigManager manager;
        QVERIFY(manager.SaveShow(Path("round.shw"), show));
        const QByteArray xml = ReadBytes(Path("round.shw"));
        // Pins the XML declaration with its encoding, the newline after it, and the four-space
        // indent.
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n    <RadioType>VelkraC</RadioType>\n"));
        // Sub-shows come out in sorted key order (3000, 3001, A000), not in the order they were
        // added.
        QVERIFY(xml.indexOf("<SystemID>3000") < xml.indexOf("<SystemID>3001"));
        QVERIFY(xml.indexOf("<SystemID>3001") < xml.indexOf("<SystemID>A000"));
        QVERIFY(!xml.contains("2000"));
        QVERIFY(xml.contains("<Mask900Mhz>1F FF FF FF FF FF F8 00 00 00 00 00 00</Mask900Mhz>"));

        ShowInfo loaded;
        QVERIFY(manager.LoadShow(Path("round.shw"), loaded));
        // An empty list means the load raised no complaints.
        QCOMPARE(manager.messages, QStringList());
        show.subShows.remove(QStringLiteral("2000"));
        QCOMPARE(ShowText(loaded), ShowText(show));
        QCOMPARE(loaded.SystemIds(), (QStringList{"3000", "3001", "A000"}));
    }

    void layout()
    {
        // The whole file, so element names, nesting and order are pinned by
        // something other than the reader that shares them.
        ShowInfo show;
        show.RadioType = QStringLiteral("VelkraDB");
        // FromOctets8 takes the most significant octet first, so the arguments print in order as
        // "00 0F FF FF F8 00 00 00".
        show.subShows[QStringLiteral("3001")].mask = ChannelMask::FromOctets8(0, 0x0F, 0xFF, 0xFF, 0xF8, 0, 0, 0);
        show.subShows[QStringLiteral("3001")].devices = {{12, QStringLiteral("Wash <L>"), 7}};
        ConfigManager manager;
        QVERIFY(manager.SaveShow(Path("layout.shw"), show));
        // Compares the file as text, including the final newline and the &lt;/&gt; escaping of the
        // device name.
        QCOMPARE(QString::fromUtf8(ReadBytes(Path("layout.shw"))),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<ShowInfo>\n"
                                "    <RadioType>VelkraDB</RadioType>\n"
                                "    <SubShows>\n"
                                "        <SubShow>\n"
                                "            <SystemID>3001</SystemID>\n"
                                "            <Mask900Mhz>00 0F FF FF F8 00 00 00</Mask900Mhz>\n"
                                "            <Devices>\n"
                                "                <Device>\n"
                                "                    <UnitNumber>12</UnitNumber>\n"
                                "                    <Name>Wash &lt;L&gt;</Name>\n"
                                "                    <ProductType>7</ProductType>\n"
                                "                </Device>\n"
                                "            </Devices>\n"
                                "        </SubShow>\n"
                                "    </SubShows>\n"
                                "</ShowInfo>\n"));
    }

    void emptyShowWritesEmptySubShows()
    {
        ShowInfo show;
        show.RadioType = QStringLiteral("VelkraA");
        // A sub-show with no devices is not written, leaving an empty SubShows element in either
        // of its two XML forms. Reading it back keeps RadioType but gives no sub-shows.
        show.subShows[QStringLiteral("3000")];
        ConfigManager manager;
        QVERIFY(manager.SaveShow(Path("empty.shw"), show));
        const QByteArray xml = ReadBytes(Path("empty.shw"));
        QVERIFY(!xml.contains("<SubShow>"));
        QVERIFY(xml.contains("<SubShows/>") || xml.contains("<SubShows></SubShows>"));
        ShowInfo loaded;
        QVERIFY(manager.LoadShow(Path("empty.shw"), loaded));
        QCOMPARE(loaded.RadioType, QStringLiteral("VelkraA"));
        QVERIFY(loaded.subShows.isEmpty());
    }

    void load_data()
    {
        // Each row holds the raw file bytes, LoadShow's expected return, the messages expected
        // afterwards, and the expected ShowText of the result.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("show");

        const QStringList none;
        // Units 0, missing and 256 are all dropped without a message; per the row name, 256 wraps
        // to 0 as an unsigned char. Only unit 4 is kept.
        QTest::newRow("unit 0 and missing unit are dropped")
            << Wrap("<SubShow><SystemID>3000</SystemID><Devices>"
                    "<Device><UnitNumber>0</UnitNumber><Name>zero</Name></Device>"
                    "<Device><Name>none</Name><ProductType>3</ProductType></Device>"
                    "<Device><UnitNumber>256</UnitNumber><Name>wraps to 0</Name></Device>"
                    "<Device><UnitNumber>4</UnitNumber><Name>kept</Name><ProductType>13</ProductType></Device>"
                    "</Devices></SubShow>")
            << true << none << "VelkraB 3000[]:4/kept/13";
        // Device elements placed directly under SubShow, with no Devices wrapper, still load.
        // Types of 14 or more, above 32 bits, or negative all read as 0 while the unit is kept; a
        // missing Name reads as empty.
        QTest::newRow("product types beyond the table become 0")
            << Wrap("<SubShow><SystemID>3000</SystemID>"
                    "<Device><UnitNumber>1</UnitNumber><ProductType>14</ProductType></Device>"
                    "<Device><UnitNumber>2</UnitNumber><ProductType>20</ProductType></Device>"
                    "<Device><UnitNumber>3</UnitNumber><ProductType>4294967295</ProductType></Device>"
                    "<Device><UnitNumber>4</UnitNumber><ProductType>4294967296</ProductType></Device>"
                    "<Device><UnitNumber>5</UnitNumber><ProductType>-1</ProductType></Device>"
                    "</SubShow>")
            << true << none << "VelkraB 3000[]:1//0,2//0,3//0,4//0,5//0";
        // The second sub-show with ID 3000 replaces the first entirely, including its mask, which
        // is why the mask prints empty.
        QTest::newRow("later sub-show of the same ID wins")
            << Wrap("<SubShow><SystemID>3000</SystemID><Mask900Mhz>FF FF FF 80 00 00 00 00</Mask900Mhz>"
                    "<Device><UnitNumber>1</UnitNumber></Device></SubShow>"
                    "<SubShow><SystemID>3000</SystemID><Device><UnitNumber>2</UnitNumber></Device></SubShow>")
            << true << none << "VelkraB 3000[]:2//0";
        // A missing or empty SystemID skips the whole sub-show, so nothing follows the radio type.
        QTest::newRow("sub-show without ID is ignored")
            << Wrap("<SubShow><Device><UnitNumber>1</UnitNumber></Device></SubShow>"
                    "<SubShow><SystemID></SystemID><Device><UnitNumber>2</UnitNumber></Device></SubShow>")
            << true << none << "VelkraB ";
        // The reader leaves the mask empty for unspaced hex and for an empty element. Only the
        // spaced pair form that SaveShow writes fills it.
        QTest::newRow("plain or empty mask leaves it empty")
            << Wrap("<SubShow><SystemID>1</SystemID><Mask900Mhz>FFFFFFFF80000000</Mask900Mhz>"
                    "<Device><UnitNumber>1</UnitNumber></Device></SubShow>"
                    "<SubShow><SystemID>2</SystemID><Mask900Mhz/><Device><UnitNumber>1</UnitNumber></Device></SubShow>")
            << true << none << "VelkraB 1[]:1//0 2[]:1//0";
        // An empty UnitNumber fails the load with a message, and no sub-show is kept.
        QTest::newRow("empty unit number fails")
            << Wrap("<SubShow><SystemID>3000</SystemID><Device><UnitNumber/></Device></SubShow>")
            << false << QStringList{"Error reading unsigned char for UnitNumber"} << "VelkraB ";
        // A failure keeps sub-shows already read, so the caller's ShowInfo can be partly filled
        // after a false return.
        QTest::newRow("empty product type fails, earlier sub-shows stay")
            << Wrap("<SubShow><SystemID>1</SystemID><Device><UnitNumber>1</UnitNumber></Device></SubShow>"
                    "<SubShow><SystemID>2</SystemID><Device><UnitNumber>1</UnitNumber><ProductType></ProductType>"
                    "</Device></SubShow>")
            << false << QStringList{"Error reading unsigned int for ProductType"} << "VelkraB 1[]:1//0";
        // Removing the closing tags ends the document inside the second sub-show. The load returns
        // false with no message and keeps the first sub-show.
        QTest::newRow("truncated fails without a message")
            << Wrap("<SubShow><SystemID>1</SystemID><Device><UnitNumber>1</UnitNumber></Device></SubShow>"
                    "<SubShow><SystemID>2</SystemID><Device><UnitNumber>1</UnitNumber>").left(1000)
                   .replace("</SubShows></ShowInfo>", "")
            << false << none << "VelkraB 1[]:1//0";
        // An empty file fails silently and leaves a default ShowInfo, whose ShowText is " ".
        QTest::newRow("empty file") << QByteArray() << false << none << " ";
        // SubShow is found even when nested in an unknown element. Unknown children such as Junk
        // are skipped, children may come in any order, RadioType may follow the sub-shows, and a
        // missing ProductType reads as 0.
        QTest::newRow("unknown elements and another order")
            << QByteArray("<ShowInfo><Extra><SubShow><Devices><Device><Name>n</Name><Junk/><UnitNumber>7</UnitNumber>"
                          "</Device></Devices><SystemID>3000</SystemID></SubShow></Extra><RadioType>X</RadioType></ShowInfo>")
            << true << none << "X 3000[]:7/n/0";
    }

    void load()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QStringList, messages);
        QFETCH(QString, show);

        WriteBytes(Path("load.shw"), xml);
        ConfigManager manager;
        // This stale message must be gone afterwards, so LoadShow clears messages when it starts.
        // SaveShow appends instead, as openAndWriteFailures shows.
        manager.messages << "from an earlier load";
        ShowInfo loaded;
        QCOMPARE(manager.LoadShow(Path("load.shw"), loaded), ok);
        QCOMPARE(manager.messages, messages);
        QCOMPARE(ShowText(loaded), show);
    }

    void cutAtEveryPoint()
    {
        ShowInfo show;
        show.RadioType = QStringLiteral("VelkraB");
        show.subShows[QStringLiteral("3000")].mask = ChannelMask(QStringLiteral("FFFFFF8000000000"), false);
        show.subShows[QStringLiteral("3000")].devices = {{1, QStringLiteral("a"), 2}, {3, QStringLiteral("b"), 4}};
        show.subShows[QStringLiteral("3001")].devices = {{5, QStringLiteral("c"), 6}};
        ConfigManager manager;
        QVERIFY(manager.SaveShow(Path("full.shw"), show));
        const QByteArray full = ReadBytes(Path("full.shw"));
        // end is the offset just past the last closing tag. Any cut before it must fail, while a
        // cut at or after it, missing only the trailing newline, must load.
        const int end = full.lastIndexOf("</ShowInfo>") + int(qstrlen("</ShowInfo>"));
        for (int cut = 0; cut < full.size(); ++cut) {
            WriteBytes(Path("cut.shw"), full.left(cut));
            ShowInfo loaded;
            QCOMPARE(manager.LoadShow(Path("cut.shw"), loaded), cut >= end);
            // No truncated prefix may produce a message. The cut offset is printed if one does.
            QVERIFY2(manager.messages.isEmpty(), qPrintable(QString::number(cut)));
        }
    }

    void openAndWriteFailures()
    {
        ConfigManager manager;
        ShowInfo show;
        QVERIFY(!manager.LoadShow(Path("missing.shw"), show));
        // The message is "Could not open " followed by the full path.
        QCOMPARE(manager.messages, QStringList{"Could not open " + Path("missing.shw")});

        // A plain file named blocker makes blocker/show.shw impossible to create, which gives the
        // open failure.
        WriteBytes(Path("blocker"), "file");
        manager.messages.clear();
        QVERIFY(!manager.SaveShow(Path("blocker/show.shw"), show));
        QCOMPARE(manager.messages, QStringList{"Could not open " + Path("blocker/show.shw")});
        // Saves add to the list without clearing it.
        QVERIFY(!manager.SaveShow(Path("blocker/other.shw"), show));
        // The second failure is appended to the first, giving two messages.
        QCOMPARE(manager.messages.size(), 2);
    }

    // A shared show folder the user may not write, holding a show (or .vtx)
    // file the user may: with no room for a temporary file, the file is
    // written in place, and a write that fails part way puts the old bytes
    // back.
    void saveIntoAReadOnlyFolder_data()
    {
        QTest::addColumn<bool>("vtx");
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<bool>("diskFills");
        // Each kind gets three rows. Only a writable file on a disk that does not fill should end
        // up holding the new bytes.
        for (bool vtx : {false, true}) {
            const QByteArray kind = vtx ? "vtx file, " : "show, ";
            QTest::newRow(kind + "writable file is written in place") << vtx << true << false;
            QTest::newRow(kind + "read-only file stays") << vtx << false << false;
            QTest::newRow(kind + "full disk puts the old bytes back") << vtx << true << true;
        }
    }

    void saveIntoAReadOnlyFolder()
    {
        QFETCH(bool, vtx);
        QFETCH(bool, fileWritable);
        QFETCH(bool, diskFills);
        // The static counter gives each row its own new folder, so rows do not see files from
        // earlier rows.
        static int n = 0;
        const QString folder = Path(QStringLiteral("shared%1").arg(++n));
        QVERIFY(QDir().mkpath(folder));
        const QString fileName = vtx ? QStringLiteral("rig.vtx") : QStringLiteral("rig.shw");
        const QString path = folder + '/' + fileName;

        // The new file is several times the old one's size.
        ShowInfo oldShow;
        oldShow.RadioType = QStringLiteral("VelkraB");
        oldShow.subShows[QStringLiteral("3000")].devices = {{1, QStringLiteral("Old"), 5}};
        ShowInfo newShow = oldShow;
        VirtualTxConfig oldVtx;
        VirtualTxConfig newVtx;
        // Units 2 to 119 add 118 devices, which makes the new file several times the size of the
        // old one.
        for (quint8 unit = 2; unit < 120; ++unit)
            newShow.subShows[QStringLiteral("3000")].devices.append({unit, QStringLiteral("Dimmer %1").arg(unit), 5});
        for (Fader &fader : newVtx.faders)
            fader.Name = QStringLiteral("A rather long fader name %1").arg(fader.Index);
        auto save = [&](ConfigManager &manager, const QString &to, bool fresh) {
            return vtx ? manager.SaveVtx(to, fresh ? newVtx : oldVtx) : manager.SaveShow(to, fresh ? newShow : oldShow);
        };
        ConfigManager manager;
        QVERIFY(save(manager, Path("new.scratch"), true));
        const QByteArray fresh = ReadBytes(Path("new.scratch"));
        QVERIFY(save(manager, path, false));
        const QByteArray old = ReadBytes(path);
        // The limit lies halfway between the two sizes. For example, old 300 and new 3000 bytes
        // give 300 + 2700 / 2 = 1650, so the old bytes fit but the new write cannot finish.
        const rlim_t limit = rlim_t(old.size() + (fresh.size() - old.size()) / 2);
        QVERIFY(qint64(old.size()) < qint64(limit) && qint64(limit) < qint64(fresh.size()));

        bool saved = false;
        // 0 is passed when the disk should not fill. A false return skips the row.
        if (!SaveInReadOnlyFolder(folder, path, fileWritable, diskFills ? limit : 0,
                                  [&] { saved = save(manager, path, true); }))
            QSKIP("running as root without the means to drop root's permission override");

        QCOMPARE(saved, fileWritable && !diskFills);
        QCOMPARE(ReadBytes(path), saved ? fresh : old);
        // Only the target file is left in the folder, so no temporary or backup file may remain
        // after either outcome.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{fileName});
        // A read-only file gives "Could not open", and a write that fails part way gives "Could
        // not write".
        QCOMPARE(manager.messages, saved ? QStringList()
                                         : QStringList{(fileWritable ? "Could not write " : "Could not open ") + path});
    }
};

BRENNICK_TEST_MAIN(TestShowFile)
#include "tst_showfile.moc"
