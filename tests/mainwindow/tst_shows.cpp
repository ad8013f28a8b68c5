// Shows end to end through the main window: saving the detected devices as
// a show, starting a new one, loading it back through the file dialogs, files
// that must not replace the show in use, a save that cannot be written, the
// status of each entry against a crafted show, the header and its summary
// texts, and the show update offered with a unit-number change.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"
#include "simulateddongle.h"
#include "tarnwick.h"

// Registered so that DeviceStatus can be a column type in the entry-state data rows and be read
// back there with QFETCH.
Q_DECLARE_METATYPE(DeviceStatus)

namespace {

// The title of every message box the tests tell the dialog helper to expect.
const QString Box = QStringLiteral("Brennick");
// Also the extension that saved shows get, and the filter the file dialogs offer, as
// saveNewAndLoadBack and savedShowCarriesTheExtension check.
const QString DemoPrefix = QStringLiteral("VelkraDB");   // the DEMO 900 MHz radio type
// Asked by New and Load while the show in use has unsaved changes; closing the window asks with a
// different wording.
const QString SaveQuestion = QStringLiteral("Do you wish to save the changes made to the current Show?");
// Shown whenever writing the show file fails, whatever asked for the save.
const QString SaveFailed = QStringLiteral("The Show could not be saved");

// The DEMO devices as the first sweep lists them: unit, name, type.
struct Demo
{
    int unit;
    const char *name;
    int type;
};
// Kept in ascending unit order, because ShowIdentities walks units upward and saveNewAndLoadBack
// compares its result with a list built from this array in this order.
const Demo DemoDevices[] = {{1, "900MHz T3 Lumbra2", 3},
                            {2, "900MHz T3 Lumbra4", 4},
                            {3, "900MHz T3 Lumbra6", 5},
                            {5, "900MHz T3 Pelora", 12},
                            {8, "900MHz T3 Gatra", 2}};

// One device line for WriteShowFile. A default-built one (unit 0, empty name, type 0) would be
// skipped by ShowIdentities once loaded.
struct CraftedDevice
{
    int unit = 0;
    QString name;
    int type = 0;
};

} // namespace

// Declared at global scope, outside the anonymous namespace, so that QList<CraftedDevice> can
// serve as a data column in unitChangeUpdatesTheShow_data.
Q_DECLARE_METATYPE(CraftedDevice)

namespace {

// A show file as another copy of the program would write it.
bool WriteShowFile(const QString &path, const QString &radioType,
                   const QList<QPair<QString, QList<CraftedDevice>>> &subShows)
{
    // Values go into the markup as they are, with no escaping, so the crafted names and IDs used
    // here are plain words.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n<RadioType>%1</RadioType>\n"
                                 "<SubShows>\n")
                      .arg(radioType);
    for (const auto &subShow : subShows) {
        // Each pair becomes one SubShow. The first member is its System ID and the second its
        // devices, and every sub-show gets the same fixed mask string.
        xml += QStringLiteral("<SubShow><SystemID>%1</SystemID><Mask900Mhz>FFFFFFFFFFFFFFFF</Mask900Mhz><Devices>\n")
                   .arg(subShow.first);
        // Devices are written in list order, one Device element each.
        for (const CraftedDevice &device : subShow.second)
            xml += QStringLiteral("<Device><UnitNumber>%1</UnitNumber><Name>%2</Name><ProductType>%3</ProductType>"
                                  "</Device>\n")
                       .arg(device.unit)
                       .arg(device.name)
                       .arg(device.type);
        xml += QStringLiteral("</Devices></SubShow>\n");
    }
    xml += QStringLiteral("</SubShows>\n</ShowInfo>\n");
    QFile file(path);
    // True only if the file opened and the number of bytes written equals the UTF-8 length, which
    // differs from the QString length for non-ASCII names.
    return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) == xml.toUtf8().size();
}

// What the window looked like while a file dialog was open.
struct DialogScene
{
    // The name filters the dialog offered, read while it was open.
    QStringList filters;
    // Whether the main window carried a blur effect while the dialog was up.
    bool blurred = false;
    // Starts true, so a scene that was never filled in, because the dialog never came, fails the
    // check that the poll was paused.
    bool pollRunning = true;
};

} // namespace

// Each private slot is a Qt Test case. init and cleanup run around every case and every data row,
// so each row gets a fresh folder, warning guard and window.
class TestShows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveNewAndLoadBack();
    void fileThatMustNotReplaceTheShow_data();
    void fileThatMustNotReplaceTheShow();
    void saveThatCannotBeWritten_data();
    void saveThatCannotBeWritten();
    void firstSaveCancelled();
    void savedShowCarriesTheExtension_data();
    void savedShowCarriesTheExtension();
    void plainNameOfAnExistingShowAsksFirst_data();
    void plainNameOfAnExistingShowAsksFirst();
    void recentShowReloadedQuietly_data();
    void recentShowReloadedQuietly();
    void recentShowSurvivesARestart_data();
    void recentShowSurvivesARestart();
    void entryStatesAgainstACraftedShow_data();
    void entryStatesAgainstACraftedShow();
    void headerOfACraftedShow();
    void answeringDeviceOfUnknownTypeIsNotMissing();
    void headerWithoutTheActiveId();
    void summaryText_data();
    void summaryText();
    void unitChangeUpdatesTheShow_data();
    void unitChangeUpdatesTheShow();
    void unitZeroPaneLeavesWithItsRow_data();
    void unitZeroPaneLeavesWithItsRow();

private:
    void StartWith(SimulatedDongle *dongle);
    // Only valid between StartWith and the reset of network.window in cleanup or in the restart
    // test.
    Tarnwick &window() { return *network.window; }
    Ui_TarnwickClass &ui() { return network.window->Form(); }
    // Polls until every given unit is listed as detected again.
    void PollUntilDetected(const QList<int> &units);
    // A file dialog step that notes the scene, then chooses path.
    ModalDialogHelper::Action ChooseFile(const QString &path, DialogScene *scene = nullptr);
    // Saves the DEMO devices as a new show to path through the dialog. Its
    // own dialog helper must be the only one alive: call it before the test's.
    void SaveNewShow(const QString &path);
    // Expects the open dialog that chooses path.
    void ExpectOpen(ModalDialogHelper &dialogs, const QString &path);
    QStringList ShowIdentities() const;
    // Runs an action of the entry's context menu ("Add", "ModifyName", "Remove").
    void ShowEntryAction(int unit, const char *slot);
    // The DEMO network with the crafted show loaded from the named file (its
    // units widen the detection range), the DEMO devices listed again.
    void LoadCraftedShow(const QString &fileName);

    // Made afresh in init; any warning it collects fails the case in cleanup.
    std::unique_ptr<WarningGuard> warnings;
    // A new temporary folder for each case, removed in cleanup after the window has gone.
    std::unique_ptr<QTemporaryDir> folder;
    RunningNetwork network;
};

void TestShows::init()
{
    // Made first, so warnings raised while the folder and the network are set up are caught too.
    warnings = std::make_unique<WarningGuard>();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestShows::cleanup()
{
    // The window is told it is shutting down before it is destroyed, the same order the restart
    // test uses.
    if (network.window)
        network.window->OnShuttingDown();
    network.window.reset();
    // The folder goes only after the window, so the window never outlives the folder its show
    // lives in.
    folder.reset();
    // The messages are read while the guard still exists.
    const QStringList messages = warnings->Messages();
    warnings.reset();
    // The check comes last, so that even a failing case has already released its window and
    // folder.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestShows::StartWith(SimulatedDongle *dongle)
{
    // With nullptr the cases below find the five DEMO devices of DemoDevices. A QVERIFY failure
    // here returns only from this helper, which is why callers run it through CHECKED.
    network.Start(dongle);
    QVERIFY(network.up);
}

void TestShows::PollUntilDetected(const QList<int> &units)
{
    // Each tick drives one auto-send step by hand instead of waiting on the timer, and 400 ticks
    // is the bound before failing. Units already in use return before any tick, and an empty list
    // returns at once.
    for (int tick = 0; tick < 400; ++tick) {
        bool all = true;
        for (int unit : units)
            all = all && window().DeviceEntry(unit).inUse;
        if (all)
            return;
        window().OnAutoSendTimer();
    }
    QFAIL("the devices were not detected again");
}

ModalDialogHelper::Action TestShows::ChooseFile(const QString &path, DialogScene *scene)
{
    // The window and its poll timer are taken when the action is built, so the action needs
    // nothing from network when the dialog appears.
    Tarnwick *main = network.window.get();
    QTimer *poll = network.Timer("pollTimer");
    return [path, scene, main, poll](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(fileDialog);
        // The scene can only be read while the dialog is open, the one moment the blur and the
        // paused poll are visible.
        if (scene) {
            scene->filters = fileDialog->nameFilters();
            scene->blurred = qobject_cast<QGraphicsBlurEffect *>(main->graphicsEffect()) != nullptr;
            scene->pollRunning = poll->isActive();
        }
        const QFileInfo info(path);
        // The folder and the bare name are set separately, as a user would browse and then type.
        // The line edit is found by its object name in the dialog's widgets.
        fileDialog->setDirectory(info.absolutePath());
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(info.fileName());
        // Accepting here is the same as pressing the dialog's own button, so whatever the window
        // does after a chosen file then follows.
        static_cast<QDialog *>(fileDialog)->accept();
    };
}

void TestShows::SaveNewShow(const QString &path)
{
    ModalDialogHelper dialogs;
    // A helper of its own, finished before this returns; the first save of a new show always opens
    // the file dialog.
    dialogs.Expect(QStringLiteral("Save Show File"), QString(), ChooseFile(path));
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(QFile::exists(path));
    // New becomes enabled once the window has left the new-unsaved-show state, so this proves the
    // save took effect and not just that a file appeared.
    QVERIFY(ui().newShowButton->isEnabled());
}

void TestShows::ExpectOpen(ModalDialogHelper &dialogs, const QString &path)
{
    // Only queues the expectation. The dialog opens when the caller then clicks Load.
    dialogs.Expect(QStringLiteral("Open Show File"), QString(), ChooseFile(path));
}

void TestShows::ShowEntryAction(int unit, const char *slot)
{
    // The window hands its entries out read-only; the menu's slots are public.
    auto &entry = const_cast<DeviceDisplayInfo &>(window().DeviceEntry(unit));
    // invokeMethod looks the slot up by name and returns false when there is none, so a misspelt
    // action fails here instead of doing nothing.
    QVERIFY(QMetaObject::invokeMethod(&entry, slot));
}

// "<unit> <name> <type>" of every entry in the show.
QStringList TestShows::ShowIdentities() const
{
    // Units are walked in ascending order from 0, so the result is in unit order. An entry with
    // type 0 and an empty name counts as not in the show. For example, unit 1 gives "1 900MHz T3
    // Lumbra2 3".
    QStringList identities;
    for (int unit = 0; unit < Tarnwick::DeviceCount; ++unit) {
        const DeviceIdentity &show = network.window->DeviceEntry(unit).show;
        if (show.productType != 0 || !show.name.isEmpty())
            identities << QStringLiteral("%1 %2 %3").arg(unit).arg(show.name).arg(show.productType);
    }
    return identities;
}

void TestShows::saveNewAndLoadBack()
{
    CHECKED(StartWith(nullptr));
    // Built in the same "<unit> <name> <type>" form that ShowIdentities returns.
    QStringList demoShow;
    for (const Demo &device : DemoDevices)
        demoShow << QStringLiteral("%1 %2 %3").arg(device.unit).arg(QLatin1String(device.name)).arg(device.type);
    // A new show: nothing expected, nothing in show mode.
    QVERIFY(!ui().newShowButton->isEnabled());
    QVERIFY(ui().saveShowButton->isEnabled());
    QVERIFY(ShowIdentities().isEmpty());

    // The first save asks for a file, over the blurred window, with the poll paused.
    const QString path = folder->filePath(QStringLiteral("Rig.One.") + DemoPrefix);
    DialogScene scene;
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Save Show File"), QString(), ChooseFile(path, &scene));
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    // The single filter is made from the radio type, both as its label and as its pattern.
    QCOMPARE(scene.filters, QStringList{QStringLiteral("VelkraDB Files (*.VelkraDB)")});
    QVERIFY(scene.blurred);
    QVERIFY(!scene.pollRunning);
    // Once the dialog closes, the blur is gone and the poll runs again, still at 245 ms.
    QVERIFY(!window().graphicsEffect());
    QVERIFY(network.Timer("pollTimer")->isActive());
    QCOMPARE(network.Timer("pollTimer")->interval(), 245);

    QVERIFY(QFile::exists(path));
    QVERIFY(ui().newShowButton->isEnabled());
    // Save is disabled again right after a successful save: the show matches its file.
    QVERIFY(!ui().saveShowButton->isEnabled());
    QCOMPARE(ShowIdentities(), demoShow);
    QCOMPARE(ui().devDetectedTitleLabel->text(), QStringLiteral("DEVICES"));
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("Rig.One"));
    // The one System ID the save wrote, whose tooltip sums up the five listed devices by type.
    QCOMPARE(ui().showId1Label->text(), QStringLiteral("999"));
    QVERIFY(ui().showId1Label->isVisibleTo(&window()));
    QCOMPARE(ui().showId1Label->toolTip(),
             QStringLiteral("Currently there are 5 devices in the device list:\nLumbra2: 1\nLumbra4: 1\nLumbra6: 1"
                            "\nPelora: 1\nGatra: 1"));
    QVERIFY(ui().showOkayWidget->isVisibleTo(&window()));
    // The settings keep the file name and its folder apart. Comparing QDir objects ignores
    // differences in how the same folder is spelt.
    QCOMPARE(window().Config().showFilename, QStringLiteral("Rig.One.VelkraDB"));
    QCOMPARE(QDir(window().Config().showFileFolder), QDir(folder->path()));

    // New: the show saved, so no question; the list starts over.
    ui().newShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(!ui().newShowButton->isEnabled());
    QVERIFY(ui().saveShowButton->isEnabled());
    QVERIFY(ShowIdentities().isEmpty());
    // New also clears the detection state, which is why unit 1 is no longer in use.
    QVERIFY(!window().DeviceEntry(1).inUse);
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("< new unsaved show >"));
    QCOMPARE(ui().devDetectedTitleLabel->text(), QStringLiteral("DETECTED DEVICES"));
    QVERIFY(window().Config().showFilename.isEmpty());

    // Load it back: the show is expected again, everything missing until
    // the poll finds the devices.
    CHECKED(PollUntilDetected({1}));
    ExpectOpen(dialogs, path);
    ui().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(ui().newShowButton->isEnabled());
    QVERIFY(!ui().saveShowButton->isEnabled());
    QCOMPARE(ShowIdentities(), demoShow);
    QCOMPARE(window().DeviceEntry(1).status, DeviceStatus::Missing);
    // All five show entries count as missing until the poll answers.
    QCOMPARE(ui().phantomCountLabel->text(), QStringLiteral("5x"));
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("Rig.One"));
    QCOMPARE(window().Config().showFilename, QStringLiteral("Rig.One.VelkraDB"));

    // After every DEMO unit answers, each entry matches the show, and the all-okay panel replaces
    // the missing summary.
    CHECKED(PollUntilDetected({1, 2, 3, 5, 8}));
    for (const Demo &device : DemoDevices)
        QCOMPARE(window().DeviceEntry(device.unit).status, DeviceStatus::Ok);
    QVERIFY(ui().showOkayWidget->isVisibleTo(&window()));
    QVERIFY(!ui().summaryPhantomWidget->isVisibleTo(&window()));
}

void TestShows::fileThatMustNotReplaceTheShow_data()
{
    // Each row gives the bytes of the file that must be refused and the text of the box that
    // refuses it.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("box");

    // Cut off inside a closing tag, so the XML cannot be parsed at all.
    QTest::newRow("broken XML") << QByteArray("<?xml version=\"1.0\"?><ShowInfo><RadioType>VelkraDB</RadioType>"
                                              "<SubShows><SubShow><SystemID>999</Sys")
                                << QStringLiteral("The Show file could not be loaded");
    // Well formed, but "VelkraB" is not the radio type of the running DEMO network.
    QTest::newRow("another radio type")
        << QByteArray("<?xml version=\"1.0\"?><ShowInfo><RadioType>VelkraB</RadioType><SubShows><SubShow>"
                      "<SystemID>999</SystemID><Devices><Device><UnitNumber>4</UnitNumber><Name>Far</Name>"
                      "<ProductType>3</ProductType></Device></Devices></SubShow></SubShows></ShowInfo>")
        << QStringLiteral("This Show cannot be loaded since its devices are not reachable with the active dongle "
                          "radio type.");
}

void TestShows::fileThatMustNotReplaceTheShow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, box);

    CHECKED(StartWith(nullptr));
    // The show in use: the DEMO devices, and a device on another System ID
    // that only the show itself remembers.
    QList<CraftedDevice> demo;
    for (const Demo &device : DemoDevices)
        demo.append({device.unit, QLatin1String(device.name), device.type});
    const QString rig = folder->filePath(QStringLiteral("Rig.VelkraDB"));
    QVERIFY(WriteShowFile(rig, DemoPrefix, {{QStringLiteral("999"), demo},
                                            {QStringLiteral("1A2B"), {{7, QStringLiteral("Hall"), 3}}}}));
    ModalDialogHelper dialogs;
    ExpectOpen(dialogs, rig);
    ui().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    CHECKED(PollUntilDetected({1, 2, 3, 5, 8}));
    // An unsaved change: the failed load must neither drop it nor save it.
    CHECKED(ShowEntryAction(8, "Remove"));
    QVERIFY(ui().saveShowButton->isEnabled());
    const QStringList before = ShowIdentities();
    const QStringList rowsBefore = network.ListedRows();
    // Snapshots taken before the failed load, so each can be compared after it.
    const QString otherIdTip = ui().showId1Label->toolTip();
    QVERIFY2(otherIdTip.endsWith(QStringLiteral("7: Hall [Lumbra2]\n")), qPrintable(otherIdTip));

    const QString bad = folder->filePath(QStringLiteral("Bad.VelkraDB"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    // The order the boxes come in: the save question answered No, then the open dialog for the bad
    // file, then the refusal.
    dialogs.Expect(Box, SaveQuestion, QStringLiteral("No"));
    ExpectOpen(dialogs, bad);
    dialogs.Expect(Box, box, QStringLiteral("OK"));
    ui().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    QVERIFY(ui().newShowButton->isEnabled());
    QVERIFY(ui().saveShowButton->isEnabled());
    QCOMPARE(ShowIdentities(), before);
    QCOMPARE(network.ListedRows(), rowsBefore);
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("Rig"));
    // The header lists its System IDs in text order, so "1A2B" comes before "999".
    QCOMPARE(ui().showId1Label->text(), QStringLiteral("1A2B"));
    QCOMPARE(ui().showId2Label->text(), QStringLiteral("999"));
    QCOMPARE(ui().showId1Label->toolTip(), otherIdTip);
    QCOMPARE(window().Config().showFilename, QStringLiteral("Rig.VelkraDB"));

    // Saving now writes the show that was in use, other System ID and all.
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    ShowInfo reread;
    QVERIFY(ConfigManager().LoadShow(rig, reread));
    QCOMPARE(reread.SystemIds(), (QStringList{QStringLiteral("1A2B"), QStringLiteral("999")}));
    QCOMPARE(reread.subShows.value(QStringLiteral("1A2B")).devices.size(), 1);
    QCOMPARE(reread.subShows.value(QStringLiteral("999")).devices.size(), 4);
}

void TestShows::savedShowCarriesTheExtension_data()
{
    // The name typed into the save dialog, and the one file the folder must then hold.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain name") << QStringLiteral("Rig") << QStringLiteral("Rig.VelkraDB");
    QTest::newRow("name with the extension") << QStringLiteral("Rig.VelkraDB") << QStringLiteral("Rig.VelkraDB");
}

// A show saved under a plain name must still be offered by the open dialog,
// whose filter lists only files with the radio type's extension.
void TestShows::savedShowCarriesTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    CHECKED(StartWith(nullptr));
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Save Show File"), QString(), ChooseFile(folder->filePath(typed)));
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    // Exactly one file, so a plain name does not leave a copy without the extension behind.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(window().Config().showFilename, written);
    // The label drops the extension in both rows.
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("Rig"));
}

void TestShows::plainNameOfAnExistingShowAsksFirst_data()
{
    // The button pressed on the replace question, and whether the existing file is then
    // overwritten.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("Yes replaces it") << QStringLiteral("Yes") << true;
    QTest::newRow("No keeps it") << QStringLiteral("No") << false;
}

// The extension a plain name gets must not slip past the question about
// replacing the show of that name.
void TestShows::plainNameOfAnExistingShowAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);

    CHECKED(StartWith(nullptr));
    const QString existing = folder->filePath(QStringLiteral("Rig.VelkraDB"));
    // The existing file holds only sub-show 1A2B. A save of the DEMO show writes 999 instead, so
    // whether 1A2B survives tells whether the file was replaced.
    QVERIFY(WriteShowFile(existing, DemoPrefix, {{QStringLiteral("1A2B"), {{7, QStringLiteral("Hall"), 3}}}}));

    // Filled by the timer below and read after MODAL_DIALOGS_DONE; it outlives both because it
    // sits in this case's scope.
    QString question;
    ModalDialogHelper dialogs;
    // A custom action instead of ChooseFile, because the question opens inside accept() and must
    // be answered from within that nested loop.
    dialogs.Expect(QStringLiteral("Save Show File"), QString(), [&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(fileDialog);
        fileDialog->setDirectory(folder->path());
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Rig"));
        // The question comes up inside accept(): answered from a timer of its own.
        QTimer::singleShot(0, fileDialog, [&question, answer, fileDialog] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no box up there is nothing to answer; the check on question below then fails.
            if (!box)
                return;
            question = box->text();
            for (QAbstractButton *button : box->buttons()) {
                // Button texts may carry a mnemonic marker such as "&Yes", so it is removed before
                // comparing.
                if (button->text().remove(QLatin1Char('&')) == answer)
                    button->click();
            }
            // Fallbacks so nothing stays open. After No the file dialog stays up for another name,
            // and rejecting it cancels the save.
            if (box->isVisible())
                box->reject();
            if (fileDialog->isVisible())
                fileDialog->reject();
        });
        static_cast<QDialog *>(fileDialog)->accept();
    });
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    // The question names the file with its extension, so the extension was added before the
    // existing file was checked.
    QVERIFY2(question.contains(QStringLiteral("Rig.VelkraDB already exists")), qPrintable(question));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("Rig.VelkraDB")});
    ShowInfo reread;
    QVERIFY(ConfigManager().LoadShow(existing, reread));
    QCOMPARE(reread.subShows.contains(QStringLiteral("1A2B")), !replaced);
    // After No nothing was saved, so the DEMO show still counts as unsaved.
    QCOMPARE(ui().saveShowButton->isEnabled(), !replaced);
}

void TestShows::saveThatCannotBeWritten_data()
{
    // Each row names what leads to the save that must fail.
    QTest::addColumn<QString>("action");   // what asks for the save

    QTest::newRow("Save") << QStringLiteral("Save");
    QTest::newRow("New") << QStringLiteral("New");
    QTest::newRow("Load") << QStringLiteral("Load");
    QTest::newRow("closing the window") << QStringLiteral("Close");
}

void TestShows::saveThatCannotBeWritten()
{
    QFETCH(QString, action);

    CHECKED(StartWith(nullptr));
    const QString place = folder->filePath(QStringLiteral("Shows"));
    QVERIFY(QDir().mkpath(place));
    // The show is saved into a subfolder so that the folder can be swapped for a file below.
    CHECKED(SaveNewShow(place + QStringLiteral("/Rig.VelkraDB")));
    // The show's folder becomes a regular file: no save can reach it now.
    QVERIFY(QDir(place).removeRecursively());
    QFile blocker(place);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An unsaved change, so New, Load and closing all ask to save first.
    CHECKED(ShowEntryAction(8, "Remove"));
    QVERIFY(ui().saveShowButton->isEnabled());
    const QStringList before = ShowIdentities();

    ModalDialogHelper dialogs;
    if (action == QLatin1String("Save")) {
        // The show already has a file, so Save goes straight to the write and its failure.
        dialogs.Expect(Box, SaveFailed, QStringLiteral("OK"));
        ui().saveShowButton->click();
    } else if (action == QLatin1String("New")) {
        dialogs.Expect(Box, SaveQuestion, QStringLiteral("Yes"));
        dialogs.Expect(Box, SaveFailed, QStringLiteral("OK"));
        ui().newShowButton->click();
    } else if (action == QLatin1String("Load")) {
        // No file dialog: the load stops at the failed save.
        dialogs.Expect(Box, SaveQuestion, QStringLiteral("Yes"));
        dialogs.Expect(Box, SaveFailed, QStringLiteral("OK"));
        ui().loadShowButton->click();
    } else {
        // Closing asks with its own wording. close() returning false shows the failed save kept
        // the window open.
        dialogs.Expect(Box, QStringLiteral("Do you wish to save your Show changes?"), QStringLiteral("Yes"));
        dialogs.Expect(Box, SaveFailed, QStringLiteral("OK"));
        QVERIFY(!window().close());
        QVERIFY(window().isVisible());
    }
    MODAL_DIALOGS_DONE(dialogs);

    QVERIFY(ui().newShowButton->isEnabled());
    QVERIFY(ui().saveShowButton->isEnabled());
    // Whatever asked for the save, the show and its change stay as they were.
    QCOMPARE(ShowIdentities(), before);
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("Rig"));
    // Remove touched only the show entry, so unit 8 is still detected.
    QVERIFY(window().DeviceEntry(8).inUse);

    // The changes are still unsaved: closing still asks.
    dialogs.Expect(Box, QStringLiteral("Do you wish to save your Show changes?"), QStringLiteral("No"));
    // Answering No now lets the window close.
    QVERIFY(window().close());
    MODAL_DIALOGS_DONE(dialogs);
}

void TestShows::firstSaveCancelled()
{
    CHECKED(StartWith(nullptr));
    ModalDialogHelper dialogs;
    // The helper dismisses the save dialog as if cancelled.
    dialogs.ExpectFileCancelled(QStringLiteral("Save Show File"));
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(!ui().newShowButton->isEnabled());
    QVERIFY(ui().saveShowButton->isEnabled());
    QVERIFY(ShowIdentities().isEmpty());
    QVERIFY(window().Config().showFilename.isEmpty());
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("< new unsaved show >"));
    // No file is written, and the window is still a new unsaved show.
    QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    // Even a cancelled dialog removes the blur and starts the poll again.
    QVERIFY(!window().graphicsEffect());
    QVERIFY(network.Timer("pollTimer")->isActive());
}

void TestShows::recentShowReloadedQuietly_data()
{
    // Rows with non-empty bytes overwrite the saved show before the window reads it again.
    QTest::addColumn<QByteArray>("replacement");   // the recent file's new content; empty: kept
    QTest::addColumn<bool>("loaded");

    QTest::newRow("the saved show") << QByteArray() << true;
    QTest::newRow("broken") << QByteArray("<ShowInfo><RadioType>VelkraDB</Radio") << false;
    QTest::newRow("another radio type")
        << QByteArray("<ShowInfo><RadioType>VelkraB</RadioType><SubShows><SubShow><SystemID>999</SystemID>"
                      "<Devices><Device><UnitNumber>30</UnitNumber><Name>Far</Name><ProductType>3</ProductType>"
                      "</Device></Devices></SubShow></SubShows></ShowInfo>")
        << false;
}

void TestShows::recentShowReloadedQuietly()
{
    QFETCH(QByteArray, replacement);
    QFETCH(bool, loaded);

    CHECKED(StartWith(nullptr));
    const QString path = folder->filePath(QStringLiteral("Recent.VelkraDB"));
    CHECKED(SaveNewShow(path));
    if (!replacement.isEmpty()) {
        QFile file(path);
        // Truncate drops the saved content. The file is closed when it leaves this scope, before
        // the window reads it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(replacement);
    }

    // The dongle configured again, as the wizard does: no box at all.
    ModalDialogHelper noBoxes;
    // Any box other than the progress dialog counts as unexpected, so a refused file must be
    // dropped silently.
    noBoxes.Ignore(QStringLiteral("ProgressDialog"));
    window().ApplyRadioSettings(false);
    MODAL_DIALOGS_DONE(noBoxes);
    // Stopped by hand so it does not fire later, during the checks or cleanup.
    network.Timer("networkReadyTimer")->stop();

    QCOMPARE(ui().newShowButton->isEnabled(), loaded);
    QCOMPARE(ui().saveShowButton->isEnabled(), !loaded);
    // A file that did not load is also dropped from the settings' file name.
    QCOMPARE(window().Config().showFilename, loaded ? QStringLiteral("Recent.VelkraDB") : QString());
    QCOMPARE(ui().showFileLabel->text(), loaded ? QStringLiteral("Recent") : QStringLiteral("< new unsaved show >"));
    QCOMPARE(ShowIdentities().size(), loaded ? 5 : 0);
    // Stays 10 in every row. In particular, unit 30 of the other-radio-type file does not widen
    // the range, since that file is refused.
    QCOMPARE(window().Config().searchEnd, 10u);
}

void TestShows::recentShowSurvivesARestart_data()
{
    // "saved" takes the dongle with the saved configuration, "wizard" runs the wizard on the DEMO
    // port, and "closed" takes none.
    QTest::addColumn<QString>("secondStart");   // how the dongle is taken at the second start
    QTest::addColumn<bool>("fileDeleted");      // the show file went between the runs
    QTest::addColumn<bool>("reopened");

    QTest::newRow("Use Saved Configuration") << "saved" << false << true;
    QTest::newRow("wizard run on the same radio type") << "wizard" << false << true;
    QTest::newRow("closed before a dongle was taken") << "closed" << false << false;
    QTest::newRow("show file deleted meanwhile") << "saved" << true << false;
}

// A real restart: a second window on the same settings after the first was
// destroyed. The show is reopened quietly once the dongle is configured, and
// the settings file goes on naming it until it no longer loads.
void TestShows::recentShowSurvivesARestart()
{
    QFETCH(QString, secondStart);
    QFETCH(bool, fileDeleted);
    QFETCH(bool, reopened);

    CHECKED(StartWith(nullptr));
    const QString path = folder->filePath(QStringLiteral("Recent.VelkraDB"));
    CHECKED(SaveNewShow(path));
    // The first window is shut down and destroyed as cleanup would, so its settings are written
    // before a second window reads them.
    network.window->OnShuttingDown();
    network.window.reset();
    ConfigData written;
    QVERIFY(ConfigManager().LoadConfig(written));
    QCOMPARE(written.showFilename, QStringLiteral("Recent.VelkraDB"));
    // Removed only after the first run has recorded its name.
    if (fileDeleted)
        QVERIFY(QFile::remove(path));

    network.window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
    // Go is called by hand below instead of from its timer, after the simulated ports are in
    // place.
    network.Timer("goTimer")->stop();
    window().Comms().SetPortEnumerator(&network.ports);
    window().show();
    window().Go();
    // The page that offers the saved configuration or the wizard. The settings already name the
    // show, but it is not loaded yet.
    QCOMPARE(ui().mainStackedWidget->currentIndex(), 1);
    QCOMPARE(window().Config().showFilename, QStringLiteral("Recent.VelkraDB"));

    ModalDialogHelper noBoxes;
    noBoxes.Ignore(QStringLiteral("ProgressDialog"));
    if (secondStart == QLatin1String("saved")) {
        ui().useDongleButton->click();
    } else if (secondStart == QLatin1String("wizard")) {
        ui().runWizardButton->click();
        ui().wizardNextButton->click();
        ui().portListView->setCurrentIndex(ui().portListView->model()->index(1, 0));   // DEMO 900MHz
        // Each Next must land on the expected page; page 2 is never visited on this path.
        for (int page : {1, 3, 4}) {
            QCOMPARE(ui().SetupWizard->currentIndex(), page);
            ui().wizardNextButton->click();
        }
    }
    MODAL_DIALOGS_DONE(noBoxes);

    // The "closed" row takes no dongle, so nothing tries to reopen the show and only the final
    // settings are checked.
    if (secondStart != QLatin1String("closed")) {
        network.Timer("networkReadyTimer")->stop();
        // NetworkReady is called by hand with its timer stopped. It is where the recent show is
        // reopened and the settings saved.
        window().NetworkReady();   // saves the settings
        network.Timer("pollTimer")->stop();
        QCOMPARE(ui().newShowButton->isEnabled(), reopened);
        QCOMPARE(ui().saveShowButton->isEnabled(), !reopened);
        QCOMPARE(ui().showFileLabel->text(), reopened ? QStringLiteral("Recent") : QStringLiteral("< new unsaved show >"));
        // A name from the file shows its content was loaded, not just its name.
        if (reopened)
            QCOMPARE(window().DeviceEntry(5).show.name, QStringLiteral("900MHz T3 Pelora"));
        QVERIFY(ConfigManager().LoadConfig(written));
        // A show that failed to load is cleared from the settings as soon as they are saved.
        QCOMPARE(written.showFilename, reopened ? QStringLiteral("Recent.VelkraDB") : QString());
        window().OnShuttingDown();
    }
    network.window.reset();
    QVERIFY(ConfigManager().LoadConfig(written));
    // The name survives the last window unless its file was deleted. The "closed" row keeps it
    // because nothing tried the load.
    QCOMPARE(written.showFilename, fileDeleted ? QString() : QStringLiteral("Recent.VelkraDB"));
    // The folder is kept in every row, even when the name was cleared.
    QCOMPARE(written.showFileFolder, QFileInfo(path).absolutePath());
}

namespace {

// Next to the DEMO devices (1 Lumbra2, 2 Lumbra4, 3 Lumbra6, 5 Pelora,
// 8 Gatra): 1 and 8 as detected, 2 under another name, 3 as another type,
// 5 left out, 6 and 40 that are not there; and a sub-show of another ID.
QList<QPair<QString, QList<CraftedDevice>>> CraftedShow()
{
    // Sub-show 999 is the one the DEMO network is on. 1A2B exists only in the file, to check that
    // other IDs are kept and shown in the header.
    return {{QStringLiteral("999"),
             {{1, QStringLiteral("900MHz T3 Lumbra2"), 3},
              {2, QStringLiteral("Dimmer Left"), 4},
              {3, QStringLiteral("900MHz T3 Lumbra6"), 4},
              {6, QStringLiteral("Spare"), 9},
              {8, QStringLiteral("900MHz T3 Gatra"), 2},
              {40, QStringLiteral("Far Away"), 10}}},
            {QStringLiteral("1A2B"), {{7, QStringLiteral("Hall"), 3}, {9, QStringLiteral("Porch"), 12}}}};
}

} // namespace

void TestShows::LoadCraftedShow(const QString &fileName)
{
    CHECKED(StartWith(nullptr));
    const QString path = folder->filePath(fileName);
    // The file name varies between cases because headerOfACraftedShow checks how the label shows a
    // name with two dots.
    QVERIFY(WriteShowFile(path, DemoPrefix, CraftedShow()));
    ModalDialogHelper dialogs;
    ExpectOpen(dialogs, path);
    // Unit 40 lies beyond the range detection used before, so loading widens it and says so.
    dialogs.Expect(Box, QStringLiteral("The device detection range has been increased to allow detection\nof all "
                                       "devices in this Show."),
                   QStringLiteral("OK"));
    ui().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    // The load resets detection, so the DEMO devices are polled back before any entry is checked.
    CHECKED(PollUntilDetected({1, 2, 3, 5, 8}));
}

void TestShows::entryStatesAgainstACraftedShow_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<DeviceStatus>("status");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("icon");
    // Only the start of the tooltip is compared, and an empty start matches any tooltip.
    QTest::addColumn<QString>("toolTip");   // its start

    QTest::newRow("expected, found") << 1 << DeviceStatus::Ok << "900MHz T3 Lumbra2" << true << false
                                     << "Unit Number=1\nDetected:\n    Device Name=900MHz T3 Lumbra2";
    QTest::newRow("name conflict") << 2 << DeviceStatus::NameConflict << "Dimmer Left" << true << true
                                   << "CONFLICT: A device with a different name has been detected!";
    QTest::newRow("name and type conflict") << 3 << DeviceStatus::NameAndTypeConflict << "900MHz T3 Lumbra6" << true
                                            << true
                                            << "CONFLICT: A device with a different name and type has been detected!";
    QTest::newRow("unexpected") << 5 << DeviceStatus::Unexpected << "900MHz T3 Pelora" << true << true
                                << "WARNING: This device has been detected but is not a member of the current Show!";
    // A missing entry is listed with its show name, but its button is disabled.
    QTest::newRow("missing") << 6 << DeviceStatus::Missing << "Spare" << false << true
                             << "WARNING: This device is not currently reachable!\nUnit Number=6\nDevice Name=Spare";
    QTest::newRow("missing, beyond the old range") << 40 << DeviceStatus::Missing << "Far Away" << false << true
                                                   << "WARNING: This device is not currently reachable!";
    // Unit 7 is expected only on 1A2B, so it has no row on 999. The empty button text marks it as
    // not listed, and its status stays Ok.
    QTest::newRow("expected on another ID only") << 7 << DeviceStatus::Ok << QString() << true << false << QString();
}

void TestShows::entryStatesAgainstACraftedShow()
{
    QFETCH(int, unit);
    QFETCH(DeviceStatus, status);
    QFETCH(QString, buttonText);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, icon);
    QFETCH(QString, toolTip);

    CHECKED(LoadCraftedShow(QStringLiteral("Crafted.VelkraDB")));
    // The range now runs from 1 to 40, so unit 40 of the show can be reached.
    QCOMPARE(window().Config().searchStart, 1u);
    QCOMPARE(window().Config().searchEnd, 40u);
    QCOMPARE(ui().rangeLabelHigh->text(), QStringLiteral("40"));

    const DeviceDisplayInfo &entry = window().DeviceEntry(unit);
    QCOMPARE(entry.status, status);
    // Whether the row is shown is derived from the expected button text: empty means hidden.
    const bool listed = !buttonText.isEmpty();
    QCOMPARE(entry.container->isVisibleTo(&window()), listed);
    if (listed)
        QCOMPARE(entry.button->text(), buttonText);
    // Checked even for hidden rows, where the button stays enabled.
    QCOMPARE(entry.button->isEnabled(), buttonEnabled);
    QCOMPARE(entry.statusIcon->isVisibleTo(&window()), icon);
    QVERIFY2(entry.container->toolTip().startsWith(toolTip), qPrintable(entry.container->toolTip()));

    // Missing counts units 6 and 40, unexpected counts unit 5, and conflicts count units 2 and 3.
    QCOMPARE(ui().phantomCountLabel->text(), QStringLiteral("2x"));
    QCOMPARE(ui().interloperCountLabel->text(), QStringLiteral("1x"));
    QCOMPARE(ui().conflictCountLabel->text(), QStringLiteral("2x"));
    // With any of those counts present, the all-okay panel is hidden.
    QVERIFY(!ui().showOkayWidget->isVisibleTo(&window()));
}

void TestShows::headerOfACraftedShow()
{
    CHECKED(LoadCraftedShow(QStringLiteral("Crafted.Tour.VelkraDB")));
    QCOMPARE(ui().devDetectedTitleLabel->text(), QStringLiteral("DEVICES"));
    // Only the last suffix of "Crafted.Tour.VelkraDB" is cut off.
    QCOMPARE(ui().showFileLabel->text(), QStringLiteral("Crafted.Tour"));
    QVERIFY(ui().showFileLabel->isEnabled());
    // System IDs in text order; the active one sums up the list.
    QCOMPARE(ui().showId1Label->text(), QStringLiteral("1A2B"));
    QCOMPARE(ui().showId2Label->text(), QStringLiteral("999"));
    // Two IDs fill two labels; the third stays hidden, and the label that heads them is shown.
    QVERIFY(!ui().showId3Label->isVisibleTo(&window()));
    QVERIFY(ui().showIdsLabel->isVisibleTo(&window()));
    // The inactive ID lists its expected devices as "unit: name [type]", each line ending in a
    // newline.
    QCOMPARE(ui().showId1Label->toolTip(),
             QStringLiteral("The following devices are expected on ID 1A2B:\n7: Hall [Lumbra2]\n9: Porch [Pelora]\n"));
    // Seven entries: the six of sub-show 999 plus the unexpected Pelora at unit 5. Unit 3 counts
    // as Lumbra4 because the show's type 4 is used.
    QCOMPARE(ui().showId2Label->toolTip(),
             QStringLiteral("Currently there are 7 devices in the device list:\nLumbra2: 1\nLumbra4: 2\nPelora: 1"
                            "\nGatra: 1\nCandra2: 1\nCandra4: 1"));

    // Adopting the unexpected Pelora and saving keeps the other ID's devices.
    CHECKED(ShowEntryAction(5, "Add"));
    const QString saved = folder->filePath(QStringLiteral("Crafted.Tour.VelkraDB"));
    ModalDialogHelper noBoxes;
    ui().saveShowButton->click();
    MODAL_DIALOGS_DONE(noBoxes);
    ShowInfo reread;
    QVERIFY(ConfigManager().LoadShow(saved, reread));
    QCOMPARE(reread.RadioType, DemoPrefix);
    QCOMPARE(reread.SystemIds(), (QStringList{QStringLiteral("1A2B"), QStringLiteral("999")}));
    QCOMPARE(reread.subShows.value(QStringLiteral("1A2B")).devices.size(), 2);
    QStringList units;
    // Devices come back in unit order, so unit 5, with its detected name and type 12, sits between
    // 3 and 6.
    for (const ShowDevice &device : reread.subShows.value(QStringLiteral("999")).devices)
        units << QStringLiteral("%1 %2 %3").arg(device.UnitNumber).arg(device.Name).arg(device.ProductType);
    QCOMPARE(units, (QStringList{"1 900MHz T3 Lumbra2 3", "2 Dimmer Left 4", "3 900MHz T3 Lumbra6 4",
                                 "5 900MHz T3 Pelora 12", "6 Spare 9", "8 900MHz T3 Gatra 2", "40 Far Away 10"}));
}

// A device whose type byte names no known type and whose name octets are
// all zero, at a unit where the show expects a dimmer: it answers, so it is
// listed and counted as a conflict, never greyed out as missing.
void TestShows::answeringDeviceOfUnknownTypeIsNotMissing()
{
    SimulatedDongle dongle;
    dongle.AddDevice(3);
    // A type byte the window does not know, and no name registers at all, so the name octets stay
    // zero.
    dongle.SetRegister(3, DeviceRegister::DeviceType, 0x20);
    dongle.SetLegacyVersion(3, 4, 100);
    CHECKED(StartWith(&dongle));

    const QString path = folder->filePath(QStringLiteral("Unknown.VelkraB"));
    // Written for VelkraB and loaded with no box, so this network's radio type accepts it.
    QVERIFY(WriteShowFile(path, QStringLiteral("VelkraB"),
                          {{QStringLiteral("999"), {{3, QStringLiteral("Dim"), 4}, {5, QStringLiteral("Spare"), 3}}}}));
    ModalDialogHelper dialogs;
    ExpectOpen(dialogs, path);
    ui().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    CHECKED(PollUntilDetected({3}));

    const DeviceDisplayInfo &entry = window().DeviceEntry(3);
    // The unknown type is held as 0 and the zero octets give an empty name.
    QCOMPARE(entry.detected, (DeviceIdentity{3, QString(), 0}));
    // Both differ from the show's "Dim" of type 4, so the entry is a name-and-type conflict and
    // not missing.
    QCOMPARE(entry.status, DeviceStatus::NameAndTypeConflict);
    QVERIFY(entry.container->isVisibleTo(&window()));
    QVERIFY(entry.button->isEnabled());
    // Unit 5 is the only device missing.
    QCOMPARE(window().DeviceEntry(5).status, DeviceStatus::Missing);
    QCOMPARE(ui().phantomCountLabel->text(), QStringLiteral("1x"));
    QCOMPARE(ui().conflictCountLabel->text(), QStringLiteral("1x"));
    QVERIFY(ui().summaryConflictWidget->isVisibleTo(&window()));
}

// The dongle has moved to a System ID the header does not hold: the list's
// summary goes into no label, and each shown ID keeps its own tooltip.
void TestShows::headerWithoutTheActiveId()
{
    CHECKED(LoadCraftedShow(QStringLiteral("Crafted.VelkraDB")));
    QCOMPARE(ui().showId2Label->text(), QStringLiteral("999"));
    QVERIFY(ui().showId2Label->toolTip().startsWith(QLatin1String("Currently there")));

    // Neither of the header's IDs is the active 999. The list is rebuilt afterwards so the
    // tooltips are refreshed.
    window().UpdateDeviceListHeader({QStringLiteral("1A2B"), QStringLiteral("2C3D")}, QStringLiteral("Crafted"));
    window().RebuildDeviceList();
    QCOMPARE(ui().showId1Label->toolTip(),
             QStringLiteral("The following devices are expected on ID 1A2B:\n7: Hall [Lumbra2]\n9: Porch [Pelora]\n"));
    QCOMPARE(ui().showId2Label->text(), QStringLiteral("2C3D"));
    QCOMPARE(ui().showId2Label->toolTip(), QStringLiteral("The following devices are expected on ID 2C3D:\n<none>"));
}

void TestShows::summaryText_data()
{
    QTest::addColumn<QList<int>>("counts");   // Lumbra2 Lumbra4 Lumbra6 Pelora Gatra Candra2 Candra4
    QTest::addColumn<QString>("text");

    // With no devices the sentence ends in a period and has no list.
    QTest::newRow("empty") << QList<int>{0, 0, 0, 0, 0, 0, 0}
                           << "Currently there are 0 devices in the device list.";
    // A single device switches the wording to "is 1 device".
    QTest::newRow("one") << QList<int>{0, 0, 0, 1, 0, 0, 0}
                         << "Currently there is 1 device in the device list:\nPelora: 1";
    QTest::newRow("one kind, several") << QList<int>{0, 0, 0, 0, 0, 0, 3}
                                       << "Currently there are 3 devices in the device list:\nCandra4: 3";
    // The total is 1+2+…+7 = 28, and the types are always listed in this fixed order, with types
    // of count 0 left out in the other rows.
    QTest::newRow("every kind, in order") << QList<int>{1, 2, 3, 4, 5, 6, 7}
                                          << "Currently there are 28 devices in the device list:\nLumbra2: 1\n"
                                             "Lumbra4: 2\nLumbra6: 3\nPelora: 4\nGatra: 5\nCandra2: 6\nCandra4: 7";
}

void TestShows::summaryText()
{
    QFETCH(QList<int>, counts);
    QFETCH(QString, text);
    DeviceStateCounts stateCounts;
    // The status counters do not count devices.
    stateCounts.missing = 4;
    stateCounts.unexpected = 5;
    stateCounts.conflicts = 6;
    stateCounts.lumbra2 = counts[0];
    stateCounts.lumbra4 = counts[1];
    stateCounts.lumbra6 = counts[2];
    stateCounts.pelora = counts[3];
    stateCounts.gatra = counts[4];
    stateCounts.candra2 = counts[5];
    stateCounts.candra4 = counts[6];
    // A static function, so no window is needed for this case.
    QCOMPARE(Tarnwick::DeviceSummaryText(stateCounts), text);
}

void TestShows::unitChangeUpdatesTheShow_data()
{
    QTest::addColumn<QList<CraftedDevice>>("show");
    QTest::addColumn<QString>("question");   // empty: none is asked
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("after");   // the show identities afterwards
    QTest::addColumn<bool>("changed");        // Save enabled afterwards

    // Matches the simulated device at unit 4, whose name and type are set in the test.
    const CraftedDevice truss{4, QStringLiteral("Truss"), 4};
    // Shared opening of every question, followed by what the update would do.
    const QString intro = QStringLiteral("Since this Unit Number change does not involve any device conflicts, it is "
                                         "possible to have Brennick automatically update the current Show.\n\n");
    const QString move = intro + QStringLiteral("Would you like Brennick to:\n  - add a Show entry for 'Truss' at "
                                                "Unit Number 9\n  - remove the entry for Unit Number 4?");
    // Yes moves the entry to 9 and leaves the show unsaved. With No the entry stays at 4, and the
    // show is unchanged even though the device itself moved.
    QTest::newRow("free unit, Yes") << QList<CraftedDevice>{truss} << move << QStringLiteral("Yes")
                                    << QStringList{"9 Truss 4"} << true;
    QTest::newRow("free unit, No") << QList<CraftedDevice>{truss} << move << QStringLiteral("No")
                                   << QStringList{"4 Truss 4"} << false;
    // The target already expects Truss, so only removing the old entry is offered.
    QTest::newRow("the target expects this device")
        << QList<CraftedDevice>{truss, {9, QStringLiteral("Truss"), 4}}
        << intro + QStringLiteral("Would you like Brennick to remove the Show entry for 'Truss' at Unit Number 4?")
        << QStringLiteral("Yes") << QStringList{"9 Truss 4"} << true;
    // The target expects another device, so no update is offered and the show stays as it was.
    QTest::newRow("the target expects another device")
        << QList<CraftedDevice>{truss, {9, QStringLiteral("Porch"), 4}} << QString() << QString()
        << QStringList{"4 Truss 4", "9 Porch 4"} << false;
    // The show names the unit-4 device Stage, but it reports Truss. A device in conflict gets no
    // offer.
    QTest::newRow("the moving device is in conflict")
        << QList<CraftedDevice>{{4, QStringLiteral("Stage"), 4}} << QString() << QString()
        << QStringList{"4 Stage 4"} << false;
}

void TestShows::unitChangeUpdatesTheShow()
{
    QFETCH(QList<CraftedDevice>, show);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);

    SimulatedDongle dongle;
    dongle.AddDevice(4);
    dongle.SetRegister(4, DeviceRegister::DeviceType, 4);
    dongle.SetRegisters(4, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Truss"));
    dongle.SetLegacyVersion(4, 4, 100);
    CHECKED(StartWith(&dongle));

    const QString path = folder->filePath(QStringLiteral("Moves.VelkraB"));
    QVERIFY(WriteShowFile(path, QStringLiteral("VelkraB"), {{QStringLiteral("999"), show}}));
    // One helper for the whole test: a second one would take the first's dialogs as unexpected.
    ModalDialogHelper dialogs;
    ExpectOpen(dialogs, path);
    ui().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    CHECKED(PollUntilDetected({4}));
    // Selecting the device makes the unit combo act on unit 4.
    window().DeviceEntry(4).button->click();
    QCOMPARE(window().SelectedUnit(), 4);

    if (!question.isEmpty())
        dialogs.Expect(Box, question, answer);
    // setCurrentIndex does not emit activated, which QComboBox sends only on user interaction, so
    // the signal is emitted by hand.
    const int index = ui().unitNumberComboBox->findText(QStringLiteral("9"));
    ui().unitNumberComboBox->setCurrentIndex(index);
    emit ui().unitNumberComboBox->activated(index);
    MODAL_DIALOGS_DONE(dialogs);

    // The device moves to 9 in every row, whatever happens to the show.
    QVERIFY(dongle.HasDevice(9));
    QCOMPARE(ShowIdentities(), after);
    QCOMPARE(ui().saveShowButton->isEnabled(), changed);
    // A show file is loaded, so New stays enabled throughout.
    QVERIFY(ui().newShowButton->isEnabled());
}

void TestShows::unitZeroPaneLeavesWithItsRow_data()
{
    QTest::addColumn<bool>("slider");
    QTest::newRow("timeout slider") << true;
    QTest::newRow("timeout check box") << false;
}

// In show mode the device without a number is selected on its own while no
// numbered device answers. When one appears its row is hidden: the pane
// leaves with it, and none of its controls writes to unit 0.
void TestShows::unitZeroPaneLeavesWithItsRow()
{
    QFETCH(bool, slider);

    SimulatedDongle dongle;
    dongle.AddDevice(0);
    dongle.SetRegister(0, DeviceRegister::DeviceType, 4);
    dongle.SetLegacyVersion(0, 4, 100);
    // A register value on unit 0, checked at the end to be untouched.
    dongle.SetRegister(0, 0x60, 0x05);
    // The handle is kept so that this unit can be removed and added again.
    SimulatedDongle::DeviceHandle spot = dongle.AddDevice(3);
    spot.SetRegister(DeviceRegister::DeviceType, 4);
    spot.SetRegisters(DeviceRegister::DeviceName, RunningNetwork::NameBytes("Spot"));
    CHECKED(StartWith(&dongle));
    CHECKED(PollUntilDetected({3}));
    CHECKED(SaveNewShow(folder->filePath(QStringLiteral("Spot.show"))));
    // The show's device leaves: the device without a number is listed on its
    // own, selected.
    spot.Remove();
    // Each wait is bounded at 400 ticks: first for unit 3 to drop out, then for unit 0 to become
    // selected.
    for (int tick = 0; tick < 400 && window().DeviceEntry(3).inUse; ++tick)
        window().OnAutoSendTimer();
    for (int tick = 0; tick < 400 && !window().DeviceEntry(0).button->isChecked(); ++tick)
        window().OnAutoSendTimer();
    QVERIFY(window().DeviceEntry(0).button->isChecked());
    // The operation pane shows its unit-0 page while that device is selected.
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);

    // A new device at unit 3 replaces the old handle.
    spot = dongle.AddDevice(3);
    spot.SetRegister(DeviceRegister::DeviceType, 4);
    spot.SetRegisters(DeviceRegister::DeviceName, RunningNetwork::NameBytes("Spot"));
    for (int tick = 0; tick < 400 && !window().DeviceEntry(3).inUse; ++tick)
        window().OnAutoSendTimer();
    QVERIFY(window().DeviceEntry(3).inUse);
    // Unit 3 reappearing hides the unit-0 row, and with it the selection and the pane.
    QVERIFY(!window().DeviceEntry(0).button->isChecked());
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 0);

    // Only writes made by the controls below are counted.
    dongle.ClearTraffic();
    if (slider) {
        // setValue does not emit sliderReleased, which QSlider sends only on mouse release, so it
        // is emitted by hand.
        ui().timeoutSlider->setValue(ui().timeoutSlider->value() + 3);
        emit ui().timeoutSlider->sliderReleased();
    } else {
        ui().dmxTimeoutCheckBox->click();
    }
    // No octet writes at all, and unit 0's register still holds its old value.
    QCOMPARE(OctetWrites(dongle), QStringList());
    QCOMPARE(dongle.Register(0, 0x60), quint8(0x05));
}

BRENNICK_GUI_TEST_MAIN(TestShows)
#include "tst_shows.moc"
