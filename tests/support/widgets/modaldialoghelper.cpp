/*
 * Answers modal dialogs for a test from a queue of expected steps. A 10 ms timer starts with the
 * helper and reads QApplication::activeModalWidget() on each tick. Each Expect variant wraps its
 * answer as an Action and queues it. Poll dequeues one step for each new dialog, checks it with
 * Matches, marks the dialog as answered both here and with DialogWatch, then runs the action.
 * Dialogs that match no step, fail their step or stay open too long go through Fail, which records
 * the message and closes the dialog; Done reports those failures along with any steps never used.
 */
#include "modaldialoghelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <QtTest>

#include "dialogwatch.h"

namespace {
// How long an answered dialog may stay open before the helper gives up on it.
constexpr qint64 StaysOpenMs = 60000;

QString PlainButtonText(const QAbstractButton *button)
{
    QString text = button->text();
    // Every '&' is removed, so "&Save" and "Sa&ve" both match "Save"; surrounding spaces are
    // trimmed.
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}
} // namespace

ModalDialogHelper::ModalDialogHelper(QObject *parent)
    : QObject(parent)
{
    // The timer runs from construction for the helper's whole life. A dialog that shows up while
    // no step is queued fails as unexpected, so steps must be queued before the code under test
    // runs.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogHelper::Poll);
    m_timer.start();
}

ModalDialogHelper::~ModalDialogHelper() = default;

ModalDialogHelper &ModalDialogHelper::Expect(const QString &dialog, const QString &textFragment,
                                             const QString &button)
{
    return Expect(dialog, textFragment, [button](QWidget *d) {
        // A missing button only raises a warning. The dialog stays open, and Poll fails it once
        // StaysOpenMs has passed since the answer.
        if (!PressButton(d, button))
            qWarning("ModalDialogHelper: no button \"%s\" on the dialog", qPrintable(button));
    });
}

ModalDialogHelper &ModalDialogHelper::Expect(const QString &dialog, const QString &textFragment,
                                             Action action)
{
    // Steps are answered in the order they were queued; each call returns the helper so that calls
    // can be chained.
    m_steps.enqueue({dialog, textFragment, std::move(action)});
    return *this;
}

ModalDialogHelper &ModalDialogHelper::ExpectFile(const QString &path, const QString &title)
{
    // Without a title the step matches by class name, which Matches tests with inherits(), so
    // subclasses of QFileDialog match too.
    return Expect(title.isEmpty() ? QStringLiteral("QFileDialog") : title, QString(),
                  [path](QWidget *d) {
                      auto *fileDialog = qobject_cast<QFileDialog *>(d);
                      if (!fileDialog) {
                          qWarning("ModalDialogHelper: expected a file dialog");
                          return;
                      }
                      // Type the name as a user would: selectFile() ignores a
                      // file that does not exist yet while the folder loads.
                      const QFileInfo info(path);
                      fileDialog->setDirectory(info.absolutePath());
                      auto *edit = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                      if (edit)
                          edit->setText(info.fileName());
                      else
                          fileDialog->selectFile(path);
                      static_cast<QDialog *>(fileDialog)->accept(); // QFileDialog::accept reads the name
                  });
}

ModalDialogHelper &ModalDialogHelper::ExpectFileCancelled(const QString &title)
{
    return Expect(title.isEmpty() ? QStringLiteral("QFileDialog") : title, QString(),
                  [](QWidget *d) {
                      // A dialog that is not a file dialog is left open, and later fails as a
                      // dialog that stayed open after its answer.
                      if (auto *fileDialog = qobject_cast<QFileDialog *>(d))
                          fileDialog->reject();
                  });
}

ModalDialogHelper &ModalDialogHelper::Ignore(const QString &className)
{
    // Matched with inherits(), so subclasses of the named class are left alone too.
    m_ignored.append(className);
    return *this;
}

QString ModalDialogHelper::DialogText(const QWidget *dialog)
{
    // The title comes first, then the message box's own texts, then the text of every label,
    // hidden ones included, joined with newlines.
    QStringList texts{dialog->windowTitle()};
    if (auto *box = qobject_cast<const QMessageBox *>(dialog)) {
        texts << box->text() << box->informativeText();
    }
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

bool ModalDialogHelper::PressButton(QWidget *dialog, const QString &buttonText)
{
    // The first visible, enabled button whose plain text equals buttonText exactly is clicked; a
    // hidden or disabled button with that text is passed over.
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (PlainButtonText(button) == buttonText && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool ModalDialogHelper::Done(QString *why) const
{
    // Failures come first, then one entry for each step still queued. Nothing is cleared, so
    // calling Done again gives the same answer.
    QStringList problems = m_failures;
    for (const Step &step : m_steps)
        problems << QStringLiteral("expected dialog never came: %1 \"%2\"")
                        .arg(step.dialog, step.textFragment);
    if (why)
        *why = problems.join(QStringLiteral("; "));
    return problems.isEmpty();
}

bool ModalDialogHelper::Matches(const Step &step, QWidget *dialog, QString *why) const
{
    // The name matches either a class the dialog inherits (by its Latin-1 name) or its exact
    // window title.
    const bool named = dialog->inherits(step.dialog.toLatin1().constData())
                       || dialog->windowTitle() == step.dialog;
    if (!named) {
        *why = QStringLiteral("expected %1, got %2 \"%3\"")
                   .arg(step.dialog, QLatin1String(dialog->metaObject()->className()),
                        dialog->windowTitle());
        return false;
    }
    // An empty fragment matches any text; otherwise the fragment must be a substring of
    // DialogText.
    if (!step.textFragment.isEmpty() && !DialogText(dialog).contains(step.textFragment)) {
        *why = QStringLiteral("%1 does not show \"%2\"; it shows \"%3\"")
                   .arg(step.dialog, step.textFragment, DialogText(dialog));
        return false;
    }
    return true;
}

void ModalDialogHelper::Fail(const QString &message, QWidget *dialog)
{
    m_failures << message;
    // Outside a test function, or without FailAtOnce, the failure is only recorded for Done to
    // report.
    if (m_failAtOnce && QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    // Close it so the code under test goes on and the test ends.
    if (auto *box = qobject_cast<QDialog *>(dialog))
        box->reject();
    else
        dialog->close();
}

void ModalDialogHelper::Poll()
{
    ++m_polls;
    QWidget *dialog = QApplication::activeModalWidget();
    // m_answered is dropped as soon as another widget, or none, is the active modal one, so a
    // later showing of the same dialog counts as a new dialog. A deleted dialog sets the QPointer
    // to null on its own.
    if (m_answered && m_answered != dialog)
        m_answered = nullptr;
    if (!dialog || !dialog->isVisible())
        return;
    if (m_answered == dialog) {
        // Still closing after its answer (the code under test may work a
        // while before it closes, slowly on a busy machine); one that stays
        // open was not answered as the step meant, and would hang the test.
        if (m_sinceAnswer.hasExpired(StaysOpenMs))
            Fail(QStringLiteral("dialog %1 \"%2\" stayed open after its answer")
                     .arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle()),
                 dialog);
        return;
    }
    // Ignored classes are checked before the queue, so they neither use up a step nor fail as
    // unexpected.
    for (const QString &className : qAsConst(m_ignored)) {
        if (dialog->inherits(className.toLatin1().constData()))
            return;
    }
    if (m_steps.isEmpty()) {
        Fail(QStringLiteral("unexpected dialog %1 \"%2\": %3")
                 .arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle(),
                      DialogText(dialog)),
             dialog);
        return;
    }
    // The step is dequeued before it is checked, so a dialog that does not match still uses it up,
    // and the next dialog is compared with the following step.
    const Step step = m_steps.dequeue();
    QString why;
    if (!Matches(step, dialog, &why)) {
        Fail(why, dialog);
        return;
    }
    // The dialog is marked answered before the action runs. If the action spins an event loop,
    // polls during that loop see m_answered and wait instead of answering the same dialog again,
    // and DialogWatch no longer reports it.
    m_answered = dialog;
    m_sinceAnswer.start();
    DialogWatch::Answered(dialog);
    // Held by a QPointer because the action may delete the dialog.
    const QPointer<QWidget> answered(dialog);
    step.action(dialog);
    // A check in the action that failed returned from the action only: the
    // dialog it was to close would keep the test waiting for it.
    if (QTest::currentTestFailed() && answered && answered->isVisible())
        Fail(QStringLiteral("a check failed while answering %1 \"%2\"")
                 .arg(QLatin1String(answered->metaObject()->className()), answered->windowTitle()),
             answered);
}
