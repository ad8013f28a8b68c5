// The System ID selector: combo captions and the administrator label for
// files with and without administrator IDs, preselection, and loading an ID
// file through the file dialog, including files that must change nothing.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "appdata.h"
#include "guitestmain.h"
#include "idselectionhelper.h"
#include "idselectionhelpercallback.h"
#include "modaldialoghelper.h"
#include "plainmessagebox.h"
#include "privateidencoder.h"
#include "privateidmanager.h"
#include "selectableids.h"

namespace {

// Arrow is passed to SetMarkerText and is also the button's first caption, so the captions test
// proves that the helper replaces it with "Load ID File".
const QString Arrow = QString(QChar(0x2B05));
// The last combo item in every captions row has two spaces after the ID, then the marker and a
// caption, the same layout that Captioned builds.
const QString PublicItem = QStringLiteral("999  ") + Arrow + QStringLiteral(" Public ID");

// Each ID is parsed as hexadecimal, so "2DE0" gives 0x2DE0. A string that does not parse gives 0,
// since toUInt with a null ok pointer returns 0 on failure.
QVector<quint16> IdValues(const QStringList &ids)
{
    QVector<quint16> values;
    for (const QString &id : ids)
        values.append(quint16(id.toUInt(nullptr, 16)));
    return values;
}

// An empty list gives a default PrivateIdData, so "nothing loaded" carries no encoded text at all
// rather than an encoding of zero IDs.
PrivateIdData Loaded(const QStringList &ids)
{
    if (ids.isEmpty())
        return PrivateIdData();
    return PrivateIdData{ids, PrivateIdEncoder::EncodeIds(IdValues(ids))};
}

// Captioned("2DE1", 1) gives "2DE1  " + Arrow + " ID1". In the data, captions appear only in rows
// that leave exactly three selectable IDs.
QString Captioned(const QString &id, int index)
{
    return id + QStringLiteral("  ") + Arrow + QStringLiteral(" ID%1").arg(index);
}

} // namespace

// The test object is also the helper's callback, so every message the helper raises passes through
// ShowMessage and becomes a real box that ModalDialogHelper answers.
class TestIdSelectionHelper : public QObject, public IdSelectionHelperCallback
{
    Q_OBJECT

public:
    // The text is recorded, then the answer pressed on the box parented to window is returned, so
    // the answer given to ModalDialogHelper decides what the helper sees.
    MessageBoxAnswer ShowMessage(const QString &text, int icon, int buttons) override
    {
        messages << text;
        return ExecPlainMessageBox(window.get(), text, icon, buttons);
    }

private slots:
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void preselection_data();
    void preselection();
    void loadIdFile_data();
    void loadIdFile();
    void fileDialogStartsAtTheDemoFile();

private:
    void Start(const QStringList &ids, const QString &folder = QString());
    QStringList Items() const;
    // Writes an ID file into the temporary folder and returns its path.
    QString WriteFile(const QString &name, const QByteArray &content);

    // The guard is created first and checked last, after the widgets are gone, so warnings raised
    // during teardown still fail the test.
    std::unique_ptr<WarningGuard> guard;
    // window owns combo, adminLabel and button, so those raw pointers are valid only between init
    // and cleanup.
    std::unique_ptr<QWidget> window;
    QComboBox *combo = nullptr;
    QLabel *adminLabel = nullptr;
    QPushButton *button = nullptr;
    std::unique_ptr<IdSelectionHelper> helper;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList messages;
};

void TestIdSelectionHelper::init()
{
    guard = std::make_unique<WarningGuard>();
    window = std::make_unique<QWidget>();
    combo = new QComboBox(window.get());
    adminLabel = new QLabel(window.get());
    button = new QPushButton(Arrow, window.get());
    // Each test gets a fresh temporary folder. WriteFile writes into it, and loadIdFile expects
    // the helper to remember it once a file is chosen.
    folder = std::make_unique<QTemporaryDir>();
    messages.clear();
}

void TestIdSelectionHelper::cleanup()
{
    // The helper is released first, while the widgets that SetWidgets handed it still exist;
    // resetting window then deletes combo, adminLabel and button together.
    helper.reset();
    window.reset();
    // Any warning recorded during the test, teardown included, fails it here.
    QCOMPARE(guard->Messages(), QStringList());
    guard.reset();
}

void TestIdSelectionHelper::Start(const QStringList &ids, const QString &fileFolder)
{
    // Every test starts from a new helper. SetState hands over the loaded IDs and the remembered
    // folder, then PopulateIdCombo fills the combo with an empty preselection.
    helper = std::make_unique<IdSelectionHelper>();
    helper->SetCallback(this);
    helper->SetWidgets(combo, adminLabel, button);
    helper->SetMarkerText(Arrow);
    helper->SetDialogParent(window.get());
    helper->SetState(Loaded(ids), fileFolder);
    helper->PopulateIdCombo(QString());
}

QStringList TestIdSelectionHelper::Items() const
{
    // Captions are read back in combo order, including the public entry at the end.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QString TestIdSelectionHelper::WriteFile(const QString &name, const QByteArray &content)
{
    const QString path = folder->filePath(name);
    QFile file(path);
    // A failed open or a short write only warns, and WarningGuard turns that into a failure in
    // cleanup. The path is returned either way.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qWarning("could not write %s", qPrintable(path));
    return path;
}

void TestIdSelectionHelper::captions_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("adminText");   // empty: label hidden

    // With zero IDs, only the public entry is left.
    QTest::newRow("0 IDs") << QStringList() << QStringList{PublicItem} << QString();
    QTest::newRow("2 IDs") << QStringList{"2DE0", "2DE1"} << QStringList{"2DE0", "2DE1", PublicItem} << QString();
    // "0000" is kept out of the combo and shown on the admin label instead. The one ID left gets
    // no caption.
    QTest::newRow("2 IDs, one admin") << QStringList{"0000", "2DE0"} << QStringList{"2DE0", PublicItem}
                                      << "Admin IDs:   0000";
    QTest::newRow("3 IDs") << QStringList{"2DE0", "2DE1", "2DE2"}
                           << QStringList{Captioned("2DE0", 0), Captioned("2DE1", 1), Captioned("2DE2", 2), PublicItem}
                           << QString();
    // Admin IDs are listed in file order, comma-separated and not sorted, so the label reads
    // "FFFF, 0000".
    QTest::newRow("3 IDs, two admin") << QStringList{"FFFF", "2DE0", "0000"} << QStringList{"2DE0", PublicItem}
                                      << "Admin IDs:   FFFF, 0000";
    // Admin IDs at both ends are removed, and the three private IDs left are captioned from ID0.
    QTest::newRow("5 IDs, two admin")
        << QStringList{"0000", "2DE0", "2DE1", "2DE2", "FFFF"}
        << QStringList{Captioned("2DE0", 0), Captioned("2DE1", 1), Captioned("2DE2", 2), PublicItem}
        << "Admin IDs:   0000, FFFF";
    // Five selectable IDs are shown plain, like two.
    QTest::newRow("5 IDs, all private") << QStringList{"12A0", "12A1", "12A2", "12A3", "12A4"}
                                        << QStringList{"12A0", "12A1", "12A2", "12A3", "12A4", PublicItem} << QString();
}

void TestIdSelectionHelper::captions()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, items);
    QFETCH(QString, adminText);
    Start(ids);

    QCOMPARE(Items(), items);
    QCOMPARE(button->text(), QStringLiteral("Load ID File"));
    // The label is hidden exactly when the row expects no admin text.
    QCOMPARE(adminLabel->isHidden(), adminText.isEmpty());
    if (!adminText.isEmpty())
        QCOMPARE(adminLabel->text(), adminText);

    // Each item stands for the ID it shows, and an "IDn" caption names the
    // same standard mask that the rest of the program gives that ID.
    for (int i = 0; i + 1 < combo->count(); ++i) {
        // The ID is the first four characters of the caption. The loop stops before the public
        // entry, whose text is checked below.
        const QString id = combo->itemText(i).left(4);
        QCOMPARE(helper->IdAt(i), id);
        // For example, in "5 IDs, two admin" item 0 is 2DE0, and StandardMaskIndex("2DE0", ids)
        // must give 0 even though 2DE0 is second in the file list.
        if (combo->itemText(i).endsWith(QStringLiteral(" ID%1").arg(i)))
            QCOMPARE(StandardMaskIndex(id, ids), i);
    }
    // The public entry maps to "999", and an index one past the end gives an empty string.
    QCOMPARE(helper->IdAt(combo->count() - 1), QStringLiteral("999"));
    QCOMPARE(helper->IdAt(combo->count()), QString());
}

void TestIdSelectionHelper::preselection_data()
{
    // There are admin IDs at both ends, so the combo holds 2DE0, 2DE1 and 2DE2, then the public
    // entry.
    const QStringList withAdmin{"0000", "2DE0", "2DE1", "2DE2", "FFFF"};
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("public, nothing loaded") << QStringList() << "999" << true << "999";
    QTest::newRow("public, IDs loaded") << withAdmin << "999" << true << "999";
    QTest::newRow("second selectable") << withAdmin << "2DE1" << true << "2DE1";
    // A failed search leaves the first combo item chosen. "0000" is in the file but not in the
    // combo, so 2DE0 stays.
    QTest::newRow("admin ID is not selectable") << withAdmin << "0000" << false << "2DE0";
    QTest::newRow("unknown ID") << withAdmin << "1234" << false << "2DE0";
    // Despite the method name, a match needs the whole ID: "2DE" begins three IDs yet matches
    // none.
    QTest::newRow("a prefix is no ID") << withAdmin << "2DE" << false << "2DE0";
    // With nothing loaded, the public entry is the only item, so it stays chosen.
    QTest::newRow("nothing loaded, private ID") << QStringList() << "2DE0" << false << "999";
}

void TestIdSelectionHelper::preselection()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, id);
    QFETCH(bool, found);
    QFETCH(QString, chosen);
    Start(ids);

    QCOMPARE(helper->SelectIdByPrefix(id), found);
    QCOMPARE(helper->CurrentId(), chosen);

    // The same through the preselection of a rebuild.
    helper->PopulateIdCombo(id);
    QCOMPARE(helper->CurrentId(), chosen);
}

namespace {
// FileKind decides what the file dialog returns. Cancelled writes no file.
enum class FileKind { Valid, ValidWithBlankLines, Garbage, Oversized, Cancelled };
}
// FileKind must be registered as a metatype before it can be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(FileKind)

void TestIdSelectionHelper::loadIdFile_data()
{
    QTest::addColumn<QStringList>("startIds");
    QTest::addColumn<QString>("answer");      // to the question; empty: no question
    QTest::addColumn<FileKind>("file");
    QTest::addColumn<QStringList>("fileIds");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("decodeMessage");

    // The demo set holds two admin IDs, so it leaves three selectable ones.
    const QStringList demo{"0000", "2DE0", "2DE1", "2DE2", "FFFF"};
    // With nothing loaded, no confirmation question is asked.
    QTest::newRow("first file, no question") << QStringList() << "" << FileKind::Valid << demo << true << false;
    QTest::newRow("another file, confirmed") << demo << "Yes" << FileKind::Valid << QStringList{"12AD"} << true
                                             << false;
    // Declining the question means no file dialog opens at all, and everything stays as it was.
    QTest::newRow("another file, declined") << demo << "No" << FileKind::Valid << QStringList{"12AD"} << false
                                            << false;
    QTest::newRow("dialog cancelled") << QStringList() << "" << FileKind::Cancelled << QStringList() << false
                                      << false;
    // The file dialog does run here, so the folder is remembered even though decoding fails.
    QTest::newRow("file that does not decode") << demo << "Yes" << FileKind::Garbage << QStringList() << false
                                               << true;
    // Base64 decoding skips line breaks, so this would decode whole if the
    // read were not capped.
    QTest::newRow("file too large to be an ID file") << demo << "Yes" << FileKind::Oversized << QStringList{"12AD"}
                                                     << false << true;
    // 200 trailing newlines stay under the cap and still load. The trimmed comparison below allows
    // for them.
    QTest::newRow("file with a few blank lines") << QStringList() << "" << FileKind::ValidWithBlankLines
                                                 << QStringList{"12AD", "12AE"} << true << false;
}

void TestIdSelectionHelper::loadIdFile()
{
    QFETCH(QStringList, startIds);
    QFETCH(QString, answer);
    QFETCH(FileKind, file);
    QFETCH(QStringList, fileIds);
    QFETCH(bool, loaded);
    QFETCH(bool, decodeMessage);

    // This folder does not need to exist. It only shows that the remembered folder stays as it was
    // unless a file is actually chosen.
    const QString startFolder = QStringLiteral("/start/folder");
    Start(startIds, startFolder);
    const PrivateIdData before = Loaded(startIds);

    // In rows with no file IDs this text is never written to a file.
    const QByteArray text = PrivateIdEncoder::EncodeIds(IdValues(fileIds)).toLatin1();
    QString path;
    switch (file) {
    case FileKind::Valid:
        path = WriteFile(QStringLiteral("ids.idq"), text);
        break;
    case FileKind::ValidWithBlankLines:
        path = WriteFile(QStringLiteral("ids.idq"), text + QByteArray(200, '\n'));
        break;
    case FileKind::Garbage:
        path = WriteFile(QStringLiteral("ids.idq"), QByteArray("this is no ID file, just some text\n"));
        break;
    case FileKind::Oversized:
        // Exactly MaxIdFileBytes newlines follow the valid text, so the file exceeds the cap by
        // the text's length and must be rejected with the decode message.
        path = WriteFile(QStringLiteral("ids.idq"), text + QByteArray(IdSelectionHelper::MaxIdFileBytes, '\n'));
        break;
    case FileKind::Cancelled:
        break;
    }

    ModalDialogHelper dialogs;
    // The question is expected only when the row gives an answer, that is, when IDs were already
    // loaded.
    if (!answer.isEmpty())
        dialogs.Expect("QMessageBox", "Are you sure you want to load a different set of private IDs?", answer);
    // The file dialog opens unless the question was declined. A row with no question counts as
    // shown.
    const bool dialogShown = answer != QLatin1String("No");
    if (dialogShown) {
        if (file == FileKind::Cancelled)
            dialogs.ExpectFileCancelled("Open ID File");
        else
            dialogs.ExpectFile(path, "Open ID File");
    }
    // The decode message is expected after the file dialog, in the order the expectations are
    // added.
    if (decodeMessage)
        dialogs.Expect("QMessageBox", "The ID File could not be decoded.", "OK");

    // LoadIdFile returns true only when new IDs were taken. MODAL_DIALOGS_DONE then checks that
    // each expected dialog appeared.
    QCOMPARE(helper->LoadIdFile(), loaded);
    MODAL_DIALOGS_DONE(dialogs);

    PrivateIdData after;
    QString afterFolder;
    helper->GetSelection(after, afterFolder);
    // The folder is remembered as soon as a file is picked, even when it then fails, as the
    // Garbage and Oversized rows show.
    const bool fileChosen = dialogShown && file != FileKind::Cancelled;
    QCOMPARE(afterFolder, fileChosen ? folder->path() : startFolder);
    if (loaded) {
        QCOMPARE(after.ids, fileIds);
        // The rebuilt combo holds one item per selectable ID plus the public one. The demo file
        // gives 3 + 1 = 4 items.
        QCOMPARE(Items().size(), SelectableIds(fileIds).size() + 1);
        // The stored encoding may differ from the written text only by surrounding whitespace, as
        // in the blank-line row.
        QCOMPARE(after.encoded.trimmed(), QString::fromLatin1(text));
    } else {
        QCOMPARE(after.ids, before.ids);
        QCOMPARE(after.encoded, before.encoded);
        QCOMPARE(Items().size(), SelectableIds(startIds).size() + 1);
    }

    // At the next start the stored text is decoded again: it still gives the
    // IDs that were in use.
    PrivateIdData restarted;
    restarted.encoded = after.encoded;
    // With no IDs in use there is nothing to decode, for example after the first file dialog is
    // cancelled.
    if (!after.ids.isEmpty()) {
        QVERIFY(PrivateIdManager().DecodeIdFile(restarted));
        QCOMPARE(restarted.ids, after.ids);
    }
}

void TestIdSelectionHelper::fileDialogStartsAtTheDemoFile()
{
    Start(QStringList());
    const QString demoFile = AppData::LocalDataFolder() + QStringLiteral("Demo_2DE0.idq");
    QString shownFolder;
    QString filter;
    ModalDialogHelper dialogs;
    // The handler inspects the dialog and rejects it itself, so no file is selected and LoadIdFile
    // must return false.
    dialogs.Expect("Open ID File", QString(), [&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        if (fileDialog) {
            shownFolder = fileDialog->directory().absolutePath();
            filter = fileDialog->selectedNameFilter();
            fileDialog->reject();
        }
    });
    QVERIFY(!helper->LoadIdFile());
    MODAL_DIALOGS_DONE(dialogs);
    // LocalDataFolder ends in a separator and absolutePath does not, hence the appended slash.
    QCOMPARE(shownFolder + QLatin1Char('/'), AppData::LocalDataFolder());
    QCOMPARE(filter, QStringLiteral("ID Files (*.idq)"));

    PrivateIdData data;
    QString fileFolder;
    helper->GetSelection(data, fileFolder);
    // Started with an empty folder, the helper reports the demo file's full path, and the
    // cancelled dialog leaves it in place.
    QCOMPARE(fileFolder, demoFile);
}

BRENNICK_GUI_TEST_MAIN(TestIdSelectionHelper)
#include "tst_idselectionhelper.moc"
