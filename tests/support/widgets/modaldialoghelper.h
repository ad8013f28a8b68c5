#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs a test expects, in order. Each step names the
// dialog (its class, e.g. "QMessageBox", or its window title), a fragment of
// its text that must be shown, and what to do: press the button with a given
// text, fill in and accept a file dialog, or run a callback on the dialog.
// A short timer looks at QApplication::activeModalWidget(), so dialogs run
// with exec() inside the code under test are answered from their own loop.
// A dialog that no step expects is closed and recorded as a failure; so is
// a step left over at the end. Check both with MODAL_DIALOGS_DONE(helper).
class ModalDialogHelper : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalDialogHelper(QObject *parent = nullptr);
    ~ModalDialogHelper() override;

    // Press the button whose text (without '&' accelerators) is button.
    ModalDialogHelper &Expect(const QString &dialog, const QString &textFragment,
                              const QString &button);
    // Run action on the dialog; it must close the dialog itself.
    ModalDialogHelper &Expect(const QString &dialog, const QString &textFragment,
                              Action action);
    // A QFileDialog (Qt's own widget dialog): select path and accept it.
    ModalDialogHelper &ExpectFile(const QString &path, const QString &title = QString());
    // A QFileDialog that is cancelled.
    ModalDialogHelper &ExpectFileCancelled(const QString &title = QString());
    // Modal widgets of this class are left alone (a progress box shown with
    // show() while its work runs from timers).
    ModalDialogHelper &Ignore(const QString &className);

    // Every text a dialog shows: window title, label texts, message box texts.
    static QString DialogText(const QWidget *dialog);
    // Clicks the button with this text; false when there is none.
    static bool PressButton(QWidget *dialog, const QString &buttonText);

    // A failure fails the current test as it happens, instead of at
    // MODAL_DIALOGS_DONE.
    ModalDialogHelper &FailAtOnce()
    {
        m_failAtOnce = true;
        return *this;
    }

    int Pending() const { return m_steps.size(); }
    // How often the helper has looked for a dialog so far.
    int Polls() const { return m_polls; }
    QStringList Failures() const { return m_failures; }
    // True when every step was used and no dialog came unexpected.
    bool Done(QString *why) const;

private:
    struct Step
    {
        QString dialog;
        QString textFragment;
        Action action;
    };

    void Poll();
    bool Matches(const Step &step, QWidget *dialog, QString *why) const;
    void Fail(const QString &message, QWidget *dialog);

    QQueue<Step> m_steps;
    QStringList m_ignored;
    QStringList m_failures;
    QPointer<QWidget> m_answered; // answered, waiting for it to close
    QElapsedTimer m_sinceAnswer;
    int m_polls = 0;
    bool m_failAtOnce = false;
    QTimer m_timer;
};

// A scope in which no dialog may come: one that does fails the current test
// at once, naming its text, and is closed, so that the checks after it do
// not fail first for a reason they cannot tell.
//
//   {
//       const NoDialogExpected noBoxes;
//       CHECKED(Select(Unit));
//   }
class NoDialogExpected : public ModalDialogHelper
{
public:
    NoDialogExpected() { FailAtOnce(); }
};

#define MODAL_DIALOGS_DONE(helper)                               \
    do {                                                         \
        QString modalWhy_;                                       \
        QVERIFY2((helper).Done(&modalWhy_), qPrintable(modalWhy_)); \
    } while (false)
