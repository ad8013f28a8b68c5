// Closing the main window: the question about unsaved show changes, a save
// that fails keeping the window open, and the virtual transmitter window
// closing with the main window.

#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "tarnwick.h"
#include "virtualtx.h"

#include <QTimer>
#include <QtTest>

namespace {

// The main window with a show save that succeeds or fails as the test says.
class SaveStub : public Tarnwick
{
public:
    explicit SaveStub(bool saves)
        : Tarnwick(QStringLiteral("Windows, DPI Unaware"))
        , saves(saves)
    {
        findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
    }

    bool OnSaveShowClicked() override
    {
        ++saveCalls;
        return saves;
    }

    bool saves;
    int saveCalls = 0;
};

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void closing_data()
    {
        QTest::addColumn<bool>("unsavedShow");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<int>("saveCalls");
        QTest::addColumn<bool>("closed");

        QTest::newRow("no unsaved show") << false << QString() << true << 0 << true;
        QTest::newRow("unsaved, No") << true << QStringLiteral("No") << true << 0 << true;
        QTest::newRow("unsaved, Yes, saved") << true << QStringLiteral("Yes") << true << 1 << true;
        QTest::newRow("unsaved, Yes, save failed") << true << QStringLiteral("Yes") << false << 1 << false;
    }

    void closing()
    {
        QFETCH(bool, unsavedShow);
        QFETCH(QString, answer);
        QFETCH(bool, saves);
        QFETCH(int, saveCalls);
        QFETCH(bool, closed);
        WarningGuard warnings;

        SaveStub window(saves);
        // A show in use with unsaved changes: both show buttons enabled.
        window.Form().newShowButton->setEnabled(unsavedShow);
        window.Form().saveShowButton->setEnabled(true);
        window.show();
        auto *virtualTx = window.findChild<VirtualTx *>();
        QVERIFY(!virtualTx); // a top-level window of its own, not a child
        window.Form().virtualTxButton->click();

        ModalDialogHelper dialogs;
        if (!answer.isEmpty())
            dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Do you wish to save your Show changes?"),
                           answer);

        QCOMPARE(window.close(), closed);
        MODAL_DIALOGS_DONE(dialogs);
        QCOMPARE(window.saveCalls, saveCalls);
        QCOMPARE(window.isVisible(), !closed);
        // The transmitter window closes with the main window only.
        bool transmitterVisible = false;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (qobject_cast<VirtualTx *>(topLevel))
                transmitterVisible = topLevel->isVisible();
        }
        QCOMPARE(transmitterVisible, !closed);
        QVERIFY(!window.graphicsEffect());
        QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
    }
};

BRENNICK_GUI_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
