/*
 * Tests how ConfigManager writes and reads the virtual transmitter settings as XML. SaveVtx writes
 * a VirtualTxConfig under Brennick/VirtualTX, and LoadVtx reads one back into a config the caller
 * already holds. Every test uses a fresh ConfigManager and checks its messages list, where load
 * and save errors collect. The load cases compare VtxText of the result against the defaults with
 * a few fields replaced, so any field that changes by accident also fails. All files go into one
 * temporary directory that the test object owns.
 */
#include <QtTest>

#include "configfilefixture.h"
#include "configmanager.h"
#include "testenvironment.h"

namespace {

// Sets each field to a value near the edge of its range: 0, 1, 512, 65535, and levels as high as
// 255. The fader names hold quotes, an ampersand and an angle bracket, so the round trip only
// matches if the writer escapes them and the reader unescapes them.
VirtualTxConfig Changed()
{
    VirtualTxConfig v;
    v.FileFolderVTX = QStringLiteral("/saved/folder");
    v.PacketPeriodDMX = 37491;
    v.LevelDisplay = 1;
    v.FadeRate = 0;
    v.ChannelRate = 7;
    v.UsingFaders = false;
    v.LowChanDMX = 1;
    v.HighChanDMX = 512;
    v.TopRowAutoStep = 2;
    v.BottomRowAutoStep = 0;
    v.UsingOverrides = true;
    v.Override0ChanDMX = 65535;
    v.Override0Level = 1;
    v.Override1ChanDMX = 0;
    v.Override1Level = 128;
    // Fills faders 0 to 23. Channels run 0, 20, … 460, levels run 255 down to 232, and Chase
    // alternates 0 and 1 by the parity of the index.
    for (int i = 0; i < 24; ++i) {
        v.faders[i].ChannelDMX = quint16(i * 20);
        v.faders[i].Level = quint8(255 - i);
        v.faders[i].Chase = i % 2;
        v.faders[i].Name = QStringLiteral("ch \"%1\" & <x>").arg(i);
    }
    return v;
}

} // namespace

class TestVtxFile : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so every slot and data row shares one directory; load.vtx
    // and cut.vtx are overwritten on each use.
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void roundTripKeepsTheFolder()
    {
        ConfigManager manager;
        const VirtualTxConfig saved = Changed();
        QVERIFY(manager.SaveVtx(Path("a.vtx"), saved));
        const QByteArray xml = ReadBytes(Path("a.vtx"));
        // The exact prefix fixes the declaration, the root element, the four-space indentation and
        // PacketPeriodDMX as the first field written.
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brennick>\n    <VirtualTX>\n"
                               "        <PacketPeriodDMX>37491</PacketPeriodDMX>\n"));
        // The folder is a setting of the program, not of the file, so a .vtx file must not carry
        // it.
        QVERIFY(!xml.contains("FileFolderVTX"));
        // The override fields are written before the fader block.
        QVERIFY(xml.indexOf("<Override1Level>") < xml.indexOf("<Faders>"));
        QCOMPARE(xml.count("<Fader>"), 24);

        VirtualTxConfig loaded;
        // Preset to a known value to prove that LoadVtx leaves the folder untouched.
        loaded.FileFolderVTX = QStringLiteral("/current");
        QVERIFY(manager.LoadVtx(Path("a.vtx"), loaded));
        QCOMPARE(manager.messages, QStringList());
        // VtxText joins every other field into one string, so a single compare covers them all,
        // including the 24 faders.
        QCOMPARE(VtxText(loaded), VtxText(saved));
        QCOMPARE(loaded.FileFolderVTX, QStringLiteral("/current"));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("messages");
        // Fields are numbered by their position in VtxText's '|'-separated list. FadeRate is 2,
        // LowChanDMX 5, UsingOverrides 9 and Override0Level 11, and field 14+i holds fader i as
        // index:channel:level:chase:name.
        QTest::addColumn<QString>("changes");   // "field index=text" pairs against the defaults

        // Upper-case TRUE is accepted and shows as 1. Elements that are absent keep their
        // defaults.
        QTest::newRow("only some elements")
            << QByteArray("<Brennick><VirtualTX><FadeRate>3</FadeRate><UsingOverrides>TRUE</UsingOverrides>"
                          "</VirtualTX></Brennick>")
            << true << QStringList() << "2=3;9=1";
        // Index 24 is one past the last fader. It gets a message, but the load still succeeds.
        QTest::newRow("fader index 24 changes no fader")
            << QByteArray("<Brennick><VirtualTX><Faders><Fader><Index>24</Index><Level>9</Level></Fader>"
                          "</Faders></VirtualTX></Brennick>")
            << true << QStringList{"Invalid fader index: 24"} << "";
        // If 256 were cut to 8 bits it would become 0 and overwrite fader 0, so the full value
        // must be checked.
        QTest::newRow("fader index 256 does not wrap onto fader 0")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>256</Index><Level>9</Level></Fader></VirtualTX></Brennick>")
            << true << QStringList{"Invalid fader index: 256"} << "";
        // 65559 is 65536 + 23; cut to 16 bits it would pass as the valid index 23.
        QTest::newRow("fader index beyond 16 bits is refused too")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>65559</Index><Level>9</Level></Fader></VirtualTX></Brennick>")
            << true << QStringList{"Invalid fader index: 65559"} << "";
        // An element ends at its own end tag, not at the first end tag of its name.
        QTest::newRow("inner empty Fader does not end the outer one")
            << QByteArray("<Brennick><VirtualTX><Fader><Fader/><FadeRate>3</FadeRate></Fader></VirtualTX></Brennick>")
            << true << QStringList{"Ignoring fader without index"} << "";
        // Level 7 still reaches fader 2 after the inner empty Fader. The FadeRate inside the fader
        // is not applied to the top level, so field 2 keeps its default.
        QTest::newRow("fields after an inner Fader stay in the outer one")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>2</Index><Fader/><Level>7</Level>"
                          "<FadeRate>3</FadeRate></Fader></VirtualTX></Brennick>")
            << true << QStringList() << "16=2:0:7:0:";
        // The Name text is just "a" and the nested Level is not applied. LowChanDMX becomes 4
        // while the nested HighChanDMX 5 is ignored.
        QTest::newRow("an element inside a value belongs to the value")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>1</Index><Name>a<Level>9</Level></Name></Fader>"
                          "<LowChanDMX>4<HighChanDMX>5</HighChanDMX></LowChanDMX></VirtualTX></Brennick>")
            << true << QStringList() << "5=4;15=1:0:0:0:a";
        // The second fader with index 0 replaces all five fields, so the earlier level 9 and name
        // "a" are gone and only Chase 1 remains.
        QTest::newRow("later fader of an index wins, all five fields")
            << QByteArray("<Brennick><VirtualTX><Faders><Fader><Index>0</Index><Level>9</Level><Name>a</Name>"
                          "</Fader><Fader><Index>0</Index><Chase>true</Chase></Fader></Faders></VirtualTX></Brennick>")
            << true << QStringList() << "14=0:0:0:1:";
        // 300 wraps to 44 (300 − 256), and 256 wraps to 0.
        QTest::newRow("level wraps as 8 bits")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>1</Index><ChannelDMX>2</ChannelDMX><Level>300</Level>"
                          "</Fader><Override0Level>256</Override0Level></VirtualTX></Brennick>")
            << true << QStringList() << "11=0;15=1:2:44:0:";
        QTest::newRow("fader without index")
            << QByteArray("<Brennick><VirtualTX><Fader><Level>1</Level></Fader></VirtualTX></Brennick>")
            << true << QStringList{"Ignoring fader without index"} << "";
        // VirtualTX is found under any root. The unknown Junk element is skipped while the
        // LowChanDMX inside it is still read, and a HighChanDMX outside VirtualTX is ignored.
        QTest::newRow("VirtualTX anywhere, unknown elements ignored")
            << QByteArray("<Other><x><VirtualTX><Junk><LowChanDMX>5</LowChanDMX></Junk></VirtualTX></x>"
                          "<HighChanDMX>9</HighChanDMX></Other>")
            << true << QStringList() << "5=5";
        // Reading stops at the first value that fails. FadeRate, read before it, is kept, and
        // LowChanDMX after it is never read.
        QTest::newRow("empty element fails, earlier fields stay")
            << QByteArray("<Brennick><VirtualTX><FadeRate>3</FadeRate><ChannelRate/><LowChanDMX>5</LowChanDMX>"
                          "</VirtualTX></Brennick>")
            << false << QStringList{"Error reading unsigned char for ChannelRate"} << "2=3";
        QTest::newRow("empty boolean in a fader")
            << QByteArray("<Brennick><VirtualTX><Fader><Index>1</Index><Chase></Chase></Fader></VirtualTX></Brennick>")
            << false << QStringList{"Error reading boolean for Chase"} << "";
        // A file cut mid-way returns false with no message, but fields read before the cut stay in
        // the config.
        QTest::newRow("truncated fails without a message")
            << QByteArray("<Brennick><VirtualTX><FadeRate>3</FadeRate><Fader><Index>1</Index>")
            << false << QStringList() << "2=3";
        QTest::newRow("empty file") << QByteArray() << false << QStringList() << "";
        QTest::newRow("an empty VirtualTX element loads")
            << QByteArray("<Brennick><VirtualTX/></Brennick>") << true << QStringList() << "";
        // A Brennick file with no VirtualTX element fails, and the LowChanDMX inside Show is not
        // read.
        QTest::newRow("a show file fails without a message")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brennick><Show><RadioType>Skyline900"
                          "</RadioType><LowChanDMX>5</LowChanDMX></Show></Brennick>")
            << false << QStringList() << "";
        QTest::newRow("another program's XML fails without a message")
            << QByteArray("<project><FadeRate>3</FadeRate></project>") << false << QStringList() << "";
    }

    void load()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QStringList, messages);
        QFETCH(QString, changes);

        WriteBytes(Path("load.vtx"), xml);
        ConfigManager manager;
        VirtualTxConfig loaded;
        QCOMPARE(manager.LoadVtx(Path("load.vtx"), loaded), ok);
        QCOMPARE(manager.messages, messages);

        // Starts from the default text and overwrites each listed field with the text after '='.
        QStringList expected = VtxText(VirtualTxConfig()).split('|');
        for (const QString &change : changes.split(';', Qt::SkipEmptyParts)) {
            const int eq = change.indexOf('=');
            expected[change.left(eq).toInt()] = change.mid(eq + 1);
        }
        QCOMPARE(VtxText(loaded), expected.join('|'));
    }

    void cutAtEveryPoint()
    {
        ConfigManager manager;
        QVERIFY(manager.SaveVtx(Path("full.vtx"), Changed()));
        const QByteArray full = ReadBytes(Path("full.vtx"));
        // end is the offset just past the closing root tag. Bytes after it, such as a final
        // newline, may be missing without failing the load.
        const int end = full.lastIndexOf("</Brennick>") + int(qstrlen("</Brennick>"));
        // Steps one byte at a time through the first 700 bytes, where the header and fields lie,
        // then five at a time to keep the run short.
        for (int cut = 0; cut < full.size(); cut += cut < 700 ? 1 : 5) {
            WriteBytes(Path("cut.vtx"), full.left(cut));
            VirtualTxConfig loaded;
            // Only a prefix that contains the whole closing root tag loads, and no prefix may add
            // a message.
            QCOMPARE(manager.LoadVtx(Path("cut.vtx"), loaded), cut >= end);
            QVERIFY2(manager.messages.isEmpty(), qPrintable(QString::number(cut)));
        }
    }

    void openFailures()
    {
        ConfigManager manager;
        VirtualTxConfig vtx;
        QVERIFY(!manager.LoadVtx(Path("missing.vtx"), vtx));
        QCOMPARE(manager.messages, QStringList{"Could not open " + Path("missing.vtx")});
        // A regular file named blocker makes blocker/a.vtx impossible to create, which forces the
        // save to fail.
        WriteBytes(Path("blocker"), "file");
        QVERIFY(!manager.SaveVtx(Path("blocker/a.vtx"), vtx));
        // last() is used because the failed load above left its message earlier in the list.
        QCOMPARE(manager.messages.last(), "Could not open " + Path("blocker/a.vtx"));
    }

    void settingsFileEmbedsTheSameElement()
    {
        // The settings file carries the folder too; a .vtx reader given the
        // settings file reads the same fields.
        ConfigManager manager;
        // The trailing slash matters because ConfigFilePath must land inside the temporary
        // directory.
        manager.configFolder = m_dir.path() + '/';
        ConfigData config;
        config.virtualTx = Changed();
        QVERIFY(manager.SaveConfig(config));
        VirtualTxConfig loaded;
        QVERIFY(manager.LoadVtx(manager.ConfigFilePath(), loaded));
        QCOMPARE(VtxText(loaded), VtxText(Changed()));
        // Unlike a .vtx file, the settings file does carry the folder, and LoadVtx reads it from
        // there.
        QCOMPARE(loaded.FileFolderVTX, QStringLiteral("/saved/folder"));
    }
};

BRENNICK_TEST_MAIN(TestVtxFile)
#include "tst_vtxfile.moc"
