/*
 * Tests ModalDialogHelper against real Qt dialogs. Each case arms a helper with the steps it
 * expects, then opens a dialog whose call blocks until the helper answers it, and finally checks
 * both the dialog's result and the helper's verdict. The cases where the helper itself must report
 * a fault read its reason through Done with a string.
 */
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

#include "guitestmain.h"
#include "modaldialoghelper.h"

// The helper itself: it must answer the right dialog with the right button,
// fill in Qt's own file dialog, and catch what a test did not expect.
class TestModalDialogHelper : public QObject
{
    Q_OBJECT

private slots:
    void pressesTheNamedButton_data();
    void pressesTheNamedButton();
    void fillsInAFileDialog_data();
    void fillsInAFileDialog();
    void cancelsAFileDialog();
    void callbackSeesTheDialog();
    void unexpectedDialogFailsAndCloses();
    void wrongTextFailsTheStep();
    void leftOverStepFails();
    void ignoredClassIsLeftAlone();
};

// Forces Qt's own widget-based file dialog, the one these cases expect the helper to fill in,
// whatever the platform would offer.
static QFileDialog::Options WidgetDialog()
{
    return QFileDialog::DontUseNativeDialog;
}

void TestModalDialogHelper::pressesTheNamedButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // The first two rows find the box by its class name. The third row finds it by the window
    // title "Question", which the call below sets.
    QTest::newRow("by class, Yes") << "QMessageBox" << "Yes" << int(QMessageBox::Yes);
    QTest::newRow("by class, No") << "QMessageBox" << "No" << int(QMessageBox::No);
    QTest::newRow("by title, Cancel") << "Question" << "Cancel" << int(QMessageBox::Cancel);
}

void TestModalDialogHelper::pressesTheNamedButton()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(int, expected);

    ModalDialogHelper helper;
    // "save your Show" is a fragment of the box's text below. The button name picks which of Yes,
    // No and Cancel is pressed, and question() returns that button's value.
    helper.Expect(dialog, "save your Show", button);
    const int result = QMessageBox::question(nullptr, "Question", "Do you wish to save your Show changes?",
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(result, expected);
    MODAL_DIALOGS_DONE(helper);
}

void TestModalDialogHelper::fillsInAFileDialog_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void TestModalDialogHelper::fillsInAFileDialog()
{
    QFETCH(bool, save);
    QTemporaryDir dir;
    const QString path = dir.filePath("rig.shw");
    // An open dialog needs the file to exist already; a save dialog is given a path with nothing
    // there yet.
    if (!save) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    ModalDialogHelper helper;
    helper.ExpectFile(path, save ? "Save Show File" : "Open Show File");
    const QString chosen = save
        ? QFileDialog::getSaveFileName(nullptr, "Save Show File", dir.path(), "Shows (*.shw)", nullptr, WidgetDialog())
        : QFileDialog::getOpenFileName(nullptr, "Open Show File", dir.path(), "Shows (*.shw)", nullptr, WidgetDialog());
    // cleanPath on both sides, since the dialog may hand back the same path spelled differently.
    QCOMPARE(QDir::cleanPath(chosen), QDir::cleanPath(path));
    MODAL_DIALOGS_DONE(helper);
}

void TestModalDialogHelper::cancelsAFileDialog()
{
    ModalDialogHelper helper;
    helper.ExpectFileCancelled();
    const QString chosen = QFileDialog::getOpenFileName(nullptr, "Open ID File", QDir::tempPath(),
                                                        "ID Files (*.idq)", nullptr, WidgetDialog());
    QVERIFY(chosen.isEmpty());
    MODAL_DIALOGS_DONE(helper);
}

void TestModalDialogHelper::callbackSeesTheDialog()
{
    ModalDialogHelper helper;
    QString seenTitle;
    // A callback in place of a button name: it is given the dialog itself and must answer it, here
    // by pressing OK.
    helper.Expect("QMessageBox", "renumber", [&seenTitle](QWidget *dialog) {
        seenTitle = dialog->windowTitle();
        QVERIFY(ModalDialogHelper::PressButton(dialog, "OK"));
    });
    QMessageBox::information(nullptr, "Brennick", "Could not renumber the device.");
    QCOMPARE(seenTitle, QString("Brennick"));
    MODAL_DIALOGS_DONE(helper);
}

void TestModalDialogHelper::unexpectedDialogFailsAndCloses()
{
    ModalDialogHelper helper;
    // Must come back (the helper closes it) instead of hanging the test.
    QMessageBox::warning(nullptr, "Warning!", "Nobody expects this box.");
    QString why;
    // Done is false because a dialog came that no step expected. Its reason names that and quotes
    // the box's text.
    QVERIFY(!helper.Done(&why));
    QVERIFY2(why.contains("unexpected dialog") && why.contains("Nobody expects"), qPrintable(why));
}

void TestModalDialogHelper::wrongTextFailsTheStep()
{
    ModalDialogHelper helper;
    helper.Expect("QMessageBox", "a different text", "OK");
    QMessageBox::information(nullptr, "Brennick", "The text actually shown.");
    QString why;
    QVERIFY(!helper.Done(&why));
    QVERIFY2(why.contains("does not show \"a different text\""), qPrintable(why));
}

void TestModalDialogHelper::leftOverStepFails()
{
    ModalDialogHelper helper;
    helper.Expect("QMessageBox", "never shown", "OK");
    QString why;
    QVERIFY(!helper.Done(&why));
    QVERIFY2(why.contains("never came") && why.contains("never shown"), qPrintable(why));
    // The step that never ran is still counted as pending.
    QCOMPARE(helper.Pending(), 1);
}

void TestModalDialogHelper::ignoredClassIsLeftAlone()
{
    ModalDialogHelper helper;
    helper.Ignore("QProgressDialog");
    // A progress box shown with show() while work runs from timers.
    QProgressDialog progress("Detecting devices ...", QString(), 0, 0);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    // Waits until the progress box is the one in front, so the polls counted below all see it.
    QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(&progress));
    // Several polls of the helper with the box in front, however long they take.
    const int polls = helper.Polls();
    // Five more polls with the box in front show that the helper kept seeing the ignored box
    // without closing it.
    QTRY_VERIFY(helper.Polls() >= polls + 5);
    QVERIFY(progress.isVisible());
    MODAL_DIALOGS_DONE(helper);
}

BRENNICK_GUI_TEST_MAIN(TestModalDialogHelper)
#include "tst_modaldialoghelper.moc"
