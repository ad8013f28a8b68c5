#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class QWidget;

// Ends the wait on a modal dialog nobody answers. A dialog something waits
// on (its own exec(), or any event loop begun after it was shown) that is
// still open LimitMs() after it was shown fails the current test, naming
// its text, and is closed (rejected), so that the code under test goes on
// and the run comes to the next case instead of hanging until QtTest's own
// limit. Outside a test function (a benchmark, a program a test runs) it is
// printed instead. A dialog shown with show() while its work runs from
// timers is not waited on, and one without a button (a progress box that
// the program closes when its work is done) cannot be answered: both are
// left alone. A dialog a ModalDialogHelper answered is the helper's from
// then on.
//
// Every program that links the widget test support has one from its
// QApplication on, without asking: the test's main() need not create it.
// A test that keeps a dialog open longer on purpose says so for a scope:
//
//   const DialogWatch::Limit patience(5 * 60 * 1000);
class DialogWatch : public QObject
{
public:
    static constexpr int DefaultLimitMs = 30000;

    class Limit
    {
    public:
        explicit Limit(int ms);
        ~Limit();
        Limit(const Limit &) = delete;
        Limit &operator=(const Limit &) = delete;

    private:
        int previous;
    };

    explicit DialogWatch(QObject *parent);
    ~DialogWatch() override;

    static int LimitMs();
    // The watch of this application; null without a QApplication.
    static DialogWatch *Instance();
    // Called by ModalDialogHelper once it has answered `dialog`.
    static void Answered(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched
    {
        QPointer<QWidget> dialog;
        int shownAtLoopLevel = 0;
        QElapsedTimer open; // monotonic, from its show
        bool answered = false;
    };

    // A box with no button to answer it (a progress box, closed by the
    // program when its work is done) is waited on by design.
    static bool Answerable(const QWidget *dialog);
    void Poll();
    void Close(QWidget *dialog, qint64 openMs);
    Watched *Find(const QWidget *dialog);

    std::vector<Watched> m_watched;
    QTimer m_timer;
};
