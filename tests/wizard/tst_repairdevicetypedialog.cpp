// The device-type dialog on its own: the code each model's button stands
// for, OK only once a model is chosen, the one-time warning that No leaves
// open with the choice kept, and Cancel.

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "repairdevicetypedialog.h"
#include "standinwizardhost.h"

namespace {
// The title is compared with windowTitle and is also the key by which ModalDialogHelper finds the
// dialog.
const QString Title = QStringLiteral("Set Device Type");
// This is the text expected in the confirmation box titled "Brennick".
const QString Warning = QStringLiteral("Note:  this is a one-time operation!");
} // namespace

class TestRepairDeviceTypeDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choices_data();
    void choices();

private:
    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<StandInWizardHost> host;
};

void TestRepairDeviceTypeDialog::init()
{
    warnings = std::make_unique<WarningGuard>();
    window = std::make_unique<QWidget>();
    host = std::make_unique<StandInWizardHost>(window.get());
}

void TestRepairDeviceTypeDialog::cleanup()
{
    host.reset();
    window.reset();
    // The messages are taken before the guard is reset, so QVERIFY2 can print them on failure.
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestRepairDeviceTypeDialog::choices_data()
{
    QTest::addColumn<QStringList>("clicked");   // model buttons, in turn
    QTest::addColumn<QStringList>("answers");   // to the warning after each OK; "Cancel" presses Cancel
    // result is the exec() value, 1 for accepted and 0 for rejected. type is the expected
    // ChosenType.
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("type");

    QTest::newRow("Gatra") << QStringList{"Gatra"} << QStringList{"Yes"} << 1 << 2;
    QTest::newRow("Lumbra2") << QStringList{"Lumbra2"} << QStringList{"Yes"} << 1 << 3;
    QTest::newRow("Lumbra4") << QStringList{"Lumbra4"} << QStringList{"Yes"} << 1 << 4;
    QTest::newRow("Lumbra6") << QStringList{"Lumbra6"} << QStringList{"Yes"} << 1 << 5;
    QTest::newRow("Candra2") << QStringList{"Candra2"} << QStringList{"Yes"} << 1 << 9;
    QTest::newRow("Candra4") << QStringList{"Candra4"} << QStringList{"Yes"} << 1 << 10;
    QTest::newRow("Pelora") << QStringList{"Pelora"} << QStringList{"Yes"} << 1 << 12;
    QTest::newRow("No keeps the choice open, Yes then takes it")
        << QStringList{"Candra4"} << QStringList{"No", "Yes"} << 1 << 10;
    QTest::newRow("another model replaces the first")
        << QStringList{"Gatra", "Lumbra6"} << QStringList{"Yes"} << 1 << 5;
    // Cancel rejects the dialog, yet ChosenType still reports the model that was clicked.
    QTest::newRow("Cancel after a choice") << QStringList{"Pelora"} << QStringList{"Cancel"} << 0 << 12;
}

void TestRepairDeviceTypeDialog::choices()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, answers);
    QFETCH(int, result);
    QFETCH(int, type);

    RepairDeviceTypeDialog dialog(host.get());
    QCOMPARE(dialog.windowTitle(), Title);
    // Before any choice, ChosenType is 0, OK is disabled and no model button is checked.
    QCOMPARE(dialog.ChosenType(), 0);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
    QVERIFY(!ok->isEnabled());
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
        QVERIFY(!button->isChecked());

    ModalDialogHelper dialogs;
    // When the dialog appears, each model is clicked in turn, OK must be enabled, and then a press
    // of OK or Cancel is queued.
    dialogs.Expect(Title, QString(), [&](QWidget *shown) {
        for (const QString &model : qAsConst(clicked))
            shown->findChild<QRadioButton *>(QStringLiteral("radioButton") + model)->click();
        QVERIFY(ok->isEnabled());
        // The warning runs its own loop: OK is pressed from outside this step.
        QTimer::singleShot(0, shown, [shown, &answers]() {
            ModalDialogHelper::PressButton(shown, answers.first() == QLatin1String("Cancel") ? QStringLiteral("Cancel")
                                                                                            : QStringLiteral("OK"));
        });
    });
    // One warning expectation is added per answer until a Cancel. A Cancel row expects no warning.
    for (int i = 0; i < answers.size() && answers.at(i) != QLatin1String("Cancel"); ++i) {
        dialogs.Expect(QStringLiteral("Brennick"), Warning, answers.at(i));
        if (answers.at(i) == QLatin1String("No")) {
            // Still open, the choice kept: OK again.
            dialogs.Expect(Title, QString(), [&dialog, ok](QWidget *) {
                QVERIFY(dialog.isVisible());
                QTimer::singleShot(0, ok, &QPushButton::click);
            });
        }
    }
    QCOMPARE(dialog.exec(), result);
    MODAL_DIALOGS_DONE(dialogs);
    // The last model clicked decides ChosenType: Gatra then Lumbra6 gives 5.
    QCOMPARE(dialog.ChosenType(), type);
}

BRENNICK_GUI_TEST_MAIN(TestRepairDeviceTypeDialog)
#include "tst_repairdevicetypedialog.moc"
