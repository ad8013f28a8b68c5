// The transmitter window's settings: every field reaches its widget and
// comes back when the window closes, also across a restart through the
// settings file; ".vtx" files saved and loaded through the window's buttons;
// a broken file changes nothing and says so, as does a save that fails; and
// a packet word of no known rate streams 44 fps.

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "../config/configfilefixture.h"
#include "configmanager.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "vtxcontrols.h"

using namespace VtxControls;

// Lets VirtualTxConfig be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(VirtualTxConfig)

namespace {

// The dialog captions that ModalDialogHelper matches to tell the open dialog from the save dialog.
const QString OpenCaption = QStringLiteral("Open Virtual TX Configuration File");
const QString SaveCaption = QStringLiteral("Save Virtual TX Configuration File");

// Settings far from the defaults in every field.
VirtualTxConfig Busy(bool rangeTab)
{
    // With rangeTab false, UsingFaders is true and the fader board is used. Every other field is
    // set away from its default so a lost field shows in the comparison.
    VirtualTxConfig config;
    config.PacketPeriodDMX = VirtualTx::PacketPeriod20Fps;
    config.LevelDisplay = 1;
    config.FadeRate = 13;
    config.ChannelRate = 7;
    config.UsingFaders = !rangeTab;
    config.LowChanDMX = 100;
    config.HighChanDMX = 300;
    config.TopRowAutoStep = 3;
    config.BottomRowAutoStep = 6;
    config.UsingOverrides = true;
    config.Override0ChanDMX = 20;
    config.Override0Level = 128;
    config.Override1ChanDMX = 400;
    config.Override1Level = 255;
    for (int i = 0; i < 24; ++i) {
        Fader &fader = config.faders[i];
        // Fader i gets address 512-7i: fader 0 is at 512, fader 1 at 505 and fader 23 at 351.
        // Levels run 0, 11, ... 253, every third fader chases, and every fifth has no name.
        fader.ChannelDMX = quint16(512 - 7 * i);
        fader.Level = quint8(11 * i);
        fader.Chase = i % 3 == 0;
        // Names hold <, >, & and quotes, so they must survive the XML that the settings files are
        // written in.
        fader.Name = i % 5 == 0 ? QString() : QStringLiteral("Dimmer <%1> & \"more\"").arg(i);
    }
    return config;
}

// What the window hands back when it closes.
VirtualTxConfig Closed(VtxWindowRig &rig)
{
    // Closing makes the window hand its config to the host, and the last config handed over is
    // returned. A default config stands in when none arrives, so the comparison fails instead of
    // indexing an empty list.
    rig.window->close();
    return rig.host.stored.isEmpty() ? VirtualTxConfig() : rig.host.stored.last();
}

} // namespace

class TestVtxSettings : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test; m_dir is one temporary folder shared by all the tests and
    // removed with the test object.
    void init() { QVERIFY(m_dir.isValid()); }
    void everyFieldComesBack_data();
    void everyFieldComesBack();
    void widgetsShowTheSettings();
    void survivesARestart();
    void vtxRoundTripThroughTheButtons();
    void savedFileCarriesTheExtension_data();
    void savedFileCarriesTheExtension();
    void brokenFileChangesNothingAndSaysSo_data();
    void brokenFileChangesNothingAndSaysSo();
    void failedSaveSaysSo();
    void cancelledDialogsChangeNothing();
    void unknownPacketWordStreams44Fps_data();
    void unknownPacketWordStreams44Fps();
    void typedLevelIsHandedBackOnClose_data();
    void typedLevelIsHandedBackOnClose();

private:
    QTemporaryDir m_dir;
};

void TestVtxSettings::everyFieldComesBack_data()
{
    QTest::addColumn<VirtualTxConfig>("applied");
    QTest::addColumn<VirtualTxConfig>("stored");
    QTest::newRow("defaults") << VirtualTxConfig() << VirtualTxConfig();
    QTest::newRow("fader board") << Busy(false) << Busy(false);
    QTest::newRow("address range") << Busy(true) << Busy(true);
    VirtualTxConfig percent = Busy(true);
    percent.LevelDisplay = 2;
    percent.PacketPeriodDMX = VirtualTx::PacketPeriod30Fps;
    QTest::newRow("percent, 30 fps") << percent << percent;
    // Level display code 3 is handed back as 2, the percent code, so the expected config differs
    // from the applied one in that field.
    VirtualTxConfig oddCode = percent;
    oddCode.LevelDisplay = 3;
    QTest::newRow("level code 3 is percent") << oddCode << percent;
}

void TestVtxSettings::everyFieldComesBack()
{
    QFETCH(VirtualTxConfig, applied);
    QFETCH(VirtualTxConfig, stored);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.window->SetSettings(applied);
    rig.Show();
    // Whatever SetSettings took in must be handed back unchanged on close, with no warnings raised
    // along the way.
    QCOMPARE(VtxText(Closed(rig)), VtxText(stored));
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxSettings::widgetsShowTheSettings()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.window->SetSettings(Busy(true));
    rig.Show();
    // UsingFaders false selects tab 1, the address range.
    QCOMPARE(rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"))->currentIndex(), 1);
    // LevelDisplay 1 checks the hex button, and PacketPeriod20Fps checks the 20 fps button.
    QVERIFY(rig.Child<QRadioButton>(QStringLiteral("hexRadioButton"))->isChecked());
    QVERIFY(rig.Child<QRadioButton>(QStringLiteral("dmx20RadioButton"))->isChecked());
    // Fader 2 holds level 22 (11*2), which is shown in hex as 0x16.
    QCOMPARE(LevelBox(rig, 2)->text(), QStringLiteral("0x16"));
    // Fader 1's name goes into the tool tip after "Name:"; fader 0 has no name because 0 % 5 is 0.
    QCOMPARE(NameEdit(rig, 1)->toolTip(), QStringLiteral("Name:\nDimmer <1> & \"more\""));
    QCOMPARE(rig.Child<QLabel>(QStringLiteral("topIncDecLabel"))->text(), QStringLiteral("3"));
    QCOMPARE(rig.Child<QLabel>(QStringLiteral("bottomIncDecLabel"))->text(), QStringLiteral("6"));
    // LowChanDMX 100 and HighChanDMX 300 are displayed one higher, as 101 and 301.
    QCOMPARE(rig.Child<QLabel>(QStringLiteral("lowChanLabel"))->text(), QStringLiteral("101"));
    QCOMPARE(rig.Child<QLabel>(QStringLiteral("highChanLabel"))->text(), QStringLiteral("301"));
    QCOMPARE(rig.Child<QLabel>(QStringLiteral("chanInWaveLabel"))->text(), QStringLiteral("45"));
    QCOMPARE(rig.Child<QWidget>(QStringLiteral("overrideWidget"))->height(), 236);
    // On the address range the faders' levels are copied into their bars and
    // the overrides hold theirs.
    QCOMPARE(Bar(rig, 511 - 7)->value(), 11);
    QCOMPARE(Bar(rig, 19)->value(), 128);
    QCOMPARE(Bar(rig, 399)->value(), 255);

    rig.Tick(3);
    QCOMPARE(rig.Frames(1).first(), QStringLiteral("S37491,513"));
    // Range 101..301 and the override at 20 (block 0): blocks 0..4.
    QStringList sent = Blocks(rig, 3);
    sent.removeDuplicates();
    sent.sort();
    QCOMPARE(sent, (QStringList{"B0", "B1", "B2", "B3", "B4", "B6"}));
}

void TestVtxSettings::survivesARestart()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.window->SetSettings(Busy(true));
    rig.Show();
    // A change made in the window after SetSettings; it must reach the settings file through the
    // close.
    Slider(rig, 24)->setValue(3);
    Closed(rig);

    ConfigData written;
    // ConfigManager reads back the settings file that the close wrote.
    QVERIFY(ConfigManager().LoadConfig(written));
    VirtualTxConfig expected = Busy(true);
    expected.Override0Level = 3;
    QCOMPARE(VtxText(written.virtualTx), VtxText(expected));

    // A fresh window on the same host stands in for a restart; the settings it loads must come
    // back on its close unchanged.
    rig.window = std::make_unique<VirtualTx>(&rig.host);
    rig.window->SetSettings(written.virtualTx);
    rig.Show();
    QCOMPARE(VtxText(Closed(rig)), VtxText(expected));
}

void TestVtxSettings::vtxRoundTripThroughTheButtons()
{
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.window->SetSettings(Busy(false));
    rig.Show();
    // Changes made in the window go into the file.
    Slider(rig, 7)->setValue(201);
    rig.Child<QRadioButton>(QStringLiteral("percentRadioButton"))->click();
    const QString path = m_dir.filePath(QStringLiteral("rig.vtx"));

    ModalDialogHelper dialogs;
    dialogs.ExpectFile(path, SaveCaption);
    Button(rig, QStringLiteral("saveButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(QFile::exists(path));
    QVERIFY(rig.host.messages.isEmpty());

    // Resetting to defaults first means the 201 can only come back through the load.
    rig.window->SetSettings(VirtualTxConfig());
    QCOMPARE(Slider(rig, 7)->value(), 0);
    dialogs.ExpectFile(path, OpenCaption);
    Button(rig, QStringLiteral("loadButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(Slider(rig, 7)->value(), 201);
    // 201 out of 255 is 78.8%, which is shown as 79%.
    QCOMPARE(LevelBox(rig, 7)->text(), QStringLiteral("79%"));

    VirtualTxConfig expected = Busy(false);
    expected.faders[7].Level = 201;
    expected.LevelDisplay = 2;
    const VirtualTxConfig closed = Closed(rig);
    QCOMPARE(VtxText(closed), VtxText(expected));
    // The folder of the last saved or loaded file is kept and handed back.
    QCOMPARE(closed.FileFolderVTX, QFileInfo(path).absolutePath());
    // Each dialog over the blurred windows, the poll paused meanwhile.
    QCOMPARE(rig.host.blurCalls.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rig.host.blurCalls[i].begin, i % 2 == 0);
        QVERIFY(rig.host.blurCalls[i].blur && !rig.host.blurCalls[i].controls);
    }
    QVERIFY(rig.host.messages.isEmpty());
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxSettings::savedFileCarriesTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain name") << QStringLiteral("rig") << QStringLiteral("rig.vtx");
    QTest::newRow("name with the extension") << QStringLiteral("rig.vtx") << QStringLiteral("rig.vtx");
}

// A file saved under a plain name must still be offered by the load dialog,
// whose filter lists only ".vtx" files.
void TestVtxSettings::savedFileCarriesTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();

    ModalDialogHelper dialogs;
    dialogs.ExpectFile(folder.filePath(typed), SaveCaption);
    Button(rig, QStringLiteral("saveButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    // Exactly one file is written, and it carries the extension once whether or not the typed name
    // already had it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(rig.host.messages.isEmpty());
}

void TestVtxSettings::brokenFileChangesNothingAndSaysSo_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut off half way")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brennick>\n    <VirtualTX>\n"
                      "        <PacketPeriodDMX>24500</PacketPeriodDMX>\n        <LevelDisplay>2</LevelDisplay>\n"
                      "        <FadeRate>1</Fade");
    QTest::newRow("not XML") << QByteArray("PacketPeriodDMX=24500\n");
    // Well-formed, but no transmitter settings in it.
    ShowInfo show;
    show.RadioType = QStringLiteral("XB9");
    show.subShows.insert(QStringLiteral("2DE0"), SubShow());
    const QString showPath = m_dir.filePath(QStringLiteral("show.xml"));
    QVERIFY(ConfigManager().SaveShow(showPath, show));
    QTest::newRow("a show file") << ReadBytes(showPath);
    QTest::newRow("another program's XML") << QByteArray("<settings><FadeRate>1</FadeRate></settings>");
}

void TestVtxSettings::brokenFileChangesNothingAndSaysSo()
{
    QFETCH(QByteArray, content);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.window->SetSettings(Busy(false));
    rig.Show();
    // The level is set after SetSettings, so the expected config must include it; a failed load
    // must keep both the settings and this change.
    Slider(rig, 4)->setValue(99);
    const QString path = m_dir.filePath(QStringLiteral("broken.vtx"));
    WriteBytes(path, content);

    ModalDialogHelper dialogs;
    dialogs.ExpectFile(path, OpenCaption);
    Button(rig, QStringLiteral("loadButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(rig.host.messages.size(), 1);
    QVERIFY(rig.host.messages[0].text.contains(QStringLiteral("could not be loaded")));
    // The message names the file with native separators.
    QVERIFY(rig.host.messages[0].text.contains(QDir::toNativeSeparators(path)));

    VirtualTxConfig expected = Busy(false);
    expected.faders[4].Level = 99;
    QCOMPARE(VtxText(Closed(rig)), VtxText(expected));
}

void TestVtxSettings::failedSaveSaysSo()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    // A folder where the file should be: nothing can be written there.
    const QString path = m_dir.filePath(QStringLiteral("taken.vtx"));
    // A folder at the file's path makes the write fail while the dialog still accepts the name.
    QVERIFY(QDir().mkpath(path));

    ModalDialogHelper dialogs;
    // A custom handler is used instead of ExpectFile, since the name has to be set and accepted
    // without the dialog opening the folder.
    dialogs.Expect(SaveCaption, QString(), [path](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        fileDialog->setDirectory(QFileInfo(path).absolutePath());
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        // QDialog's own accept: QFileDialog's would open the folder.
        fileDialog->QDialog::accept();
    });
    Button(rig, QStringLiteral("saveButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(rig.host.messages.size(), 1);
    QVERIFY(rig.host.messages[0].text.contains(QStringLiteral("could not be saved")));
    // The failed save leaves the folder in place.
    QVERIFY(QFileInfo(path).isDir());
}

void TestVtxSettings::cancelledDialogsChangeNothing()
{
    QTemporaryDir folder;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config = Busy(true);
    // FileFolderVTX decides where the dialogs open; the open dialog records that folder and is
    // then rejected.
    config.FileFolderVTX = folder.path();
    rig.window->SetSettings(config);
    rig.Show();
    Slider(rig, 24)->setValue(1);

    ModalDialogHelper dialogs;
    QString startFolder;
    dialogs.Expect(OpenCaption, QString(), [&startFolder](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        startFolder = fileDialog->directory().absolutePath();
        fileDialog->reject();
    });
    dialogs.ExpectFileCancelled(SaveCaption);
    Button(rig, QStringLiteral("loadButton"))->click();
    Button(rig, QStringLiteral("saveButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    // The dialogs open in the folder of the last file.
    QCOMPARE(QFileInfo(startFolder), QFileInfo(folder.path()));

    // The only change made in the window is strip 24's level of 1, handed back as Override0Level.
    config.Override0Level = 1;
    const VirtualTxConfig closed = Closed(rig);
    QCOMPARE(VtxText(closed), VtxText(config));
    QCOMPARE(closed.FileFolderVTX, folder.path());
    QVERIFY(rig.host.messages.isEmpty());
    // The cancelled save writes nothing into the folder.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void TestVtxSettings::unknownPacketWordStreams44Fps_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("another number") << QByteArray("12345");
    QTest::newRow("not a number") << QByteArray("fast");
}

void TestVtxSettings::unknownPacketWordStreams44Fps()
{
    QFETCH(QByteArray, word);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.window->SetSettings(Busy(false));
    rig.Show();
    const QString path = m_dir.filePath(QStringLiteral("hand-edited.vtx"));
    // A file holding only PacketPeriodDMX, set to a word that is not one of the known periods.
    WriteBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brennick><VirtualTX><PacketPeriodDMX>" + word
                         + "</PacketPeriodDMX></VirtualTX></Brennick>\n");

    ModalDialogHelper dialogs;
    dialogs.ExpectFile(path, OpenCaption);
    Button(rig, QStringLiteral("loadButton"))->click();
    MODAL_DIALOGS_DONE(dialogs);
    // An unrecognised word selects 44 fps.
    QVERIFY(rig.Child<QRadioButton>(QStringLiteral("dmx44RadioButton"))->isChecked());
    rig.Tick(25);
    // A tick sends one block or, when it comes late, two: the stream control
    // of the 24th tick is awaited rather than a number of frames.
    QTRY_COMPARE_WITH_TIMEOUT(rig.Frames(0).count(QStringLiteral("S17039,513")), 2, 5000);
    // No other stream control frame was sent besides the two matched above.
    QCOMPARE(rig.Frames(0).filter(QStringLiteral("S")).size(), 2);
    // The 44 fps period is handed back even though the file named no known rate.
    QCOMPARE(Closed(rig).PacketPeriodDMX, VirtualTx::PacketPeriod44Fps);
}

BRENNICK_GUI_TEST_MAIN(TestVtxSettings)
#include "tst_vtxsettings.moc"

void TestVtxSettings::typedLevelIsHandedBackOnClose_data()
{
    QTest::addColumn<bool>("rangeTab");
    QTest::addColumn<int>("levelDisplay");
    QTest::addColumn<int>("strip");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<int>("level");

    // Strip 3 in decimal takes "200"; strip 14 in hex takes "c8", shown as 0xc8, which is 200;
    // strip 23 in percent takes "50", stored as 127.
    QTest::newRow("decimal, closed") << false << 0 << 3 << "200" << "200" << false << 200;
    QTest::newRow("hexadecimal, Escape") << false << 1 << 14 << "c8" << "0xc8" << true << 200;
    QTest::newRow("percent, closed") << false << 2 << 23 << "50" << "50%" << false << 127;
    // Strips 24 and 25 are the overrides, reached on the range tab; "100" in percent is stored as
    // 255.
    QTest::newRow("override 0, Escape") << true << 0 << 24 << "90" << "90" << true << 90;
    QTest::newRow("override 1, closed") << true << 2 << 25 << "100" << "100%" << false << 255;
}

void TestVtxSettings::typedLevelIsHandedBackOnClose()
{
    QFETCH(bool, rangeTab);
    QFETCH(int, levelDisplay);
    QFETCH(int, strip);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, byEscape);
    QFETCH(int, level);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig applied;
    applied.UsingFaders = !rangeTab;
    // LevelDisplay 0 is decimal, 1 hex and 2 percent.
    applied.LevelDisplay = quint8(levelDisplay);
    applied.UsingOverrides = true;
    rig.window->SetSettings(applied);
    rig.Show();
    QVERIFY(Activate(rig));

    // Typed, not confirmed: the window is closed with the box still in edit.
    ExtremeSpinBox *box = LevelBox(rig, strip);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Selecting the whole text makes the typed digits replace the current value instead of adding
    // to it.
    Editor(box)->selectAll();
    QTest::keyClicks(Editor(box), typed);
    QCOMPARE(box->text(), shown);
    // Escape in the box also closes the window, as the next check requires; in both cases the
    // typed text has not been confirmed.
    if (byEscape)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        rig.window->close();
    QVERIFY(!rig.window->isVisible());

    // The window hands back exactly one config, with the typed level already applied.
    QCOMPARE(rig.host.stored.size(), 1);
    const VirtualTxConfig &stored = rig.host.stored.last();
    // Strips 24 and 25 map to the two override levels; every other strip maps to the fader of the
    // same index.
    const int storedLevel = strip == 24 ? stored.Override0Level
                            : strip == 25 ? stored.Override1Level
                                          : stored.faders[strip].Level;
    QCOMPARE(storedLevel, level);
    // The slider also takes the typed level, not only the config that was handed back.
    QCOMPARE(Slider(rig, strip)->value(), level);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}
