// The message box's answer when nobody answered: a box closed from outside
// its buttons is neither of them, and once the quit has ended the boxes, a
// box asked for is not shown at all and is unanswered at once.

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "guitestmain.h"
#include "messageboxdialog.h"
#include "stylebuilder.h"

class TestMessageBoxAnswer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxRejectedFromOutsideIsUnanswered_data();
    void boxRejectedFromOutsideIsUnanswered();
    // Last: the quit holds for the rest of the process.
    void noBoxOnceTheQuitEndedThem();

private:
    const bool night = false;
    StyleBuilder styles{&night};
    std::unique_ptr<WarningGuard> warnings;
};

void TestMessageBoxAnswer::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestMessageBoxAnswer::cleanup()
{
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestMessageBoxAnswer::boxRejectedFromOutsideIsUnanswered_data()
{
    QTest::addColumn<int>("buttons");
    QTest::newRow("Yes/No") << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("OK/Cancel") << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("OK") << int(QMessageBox::Ok);
}

void TestMessageBoxAnswer::boxRejectedFromOutsideIsUnanswered()
{
    QFETCH(int, buttons);

    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->reject();
    });
    closer.start(0);
    const MessageBoxAnswer answer =
        MessageBoxDialog::Exec(nullptr, styles, QStringLiteral("Go on?"), QMessageBox::Question, buttons);
    QVERIFY(answer.Ended());
    for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
        QVERIFY(!answer.Is(button));
}

void TestMessageBoxAnswer::noBoxOnceTheQuitEndedThem()
{
    MessageBoxDialog::EndAllForQuit();
    bool shown = false;
    // Were a box shown, this would see it and answer it Yes.
    QTimer answerer;
    answerer.setSingleShot(true);
    connect(&answerer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = true;
            box->button(QMessageBox::Yes)->click();
        }
    });
    answerer.start(0);
    const MessageBoxAnswer answer = MessageBoxDialog::Exec(nullptr, styles, QStringLiteral("Go on?"),
                                                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(answer.Ended());
    QVERIFY(!answer.Is(QMessageBox::Yes));
    QVERIFY(!shown);
}

BRENNICK_GUI_TEST_MAIN(TestMessageBoxAnswer)
#include "tst_messageboxanswer.moc"
