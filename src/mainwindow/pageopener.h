#pragma once

#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// One start of the desktop's opener (xdg-open) on a local page, for the help
// button. Qt's own launch counts an opener that starts as a page opened, so
// one that then finds no browser would leave the user with nothing: this
// watches the opener for a short bound and says NotOpened() when it could
// not be started or ended with an error within it.
//
// It never waits beyond the bound: in its generic mode the opener runs the
// browser in the foreground and returns only when the browser closes. From
// then on (and when the window goes away first) the process is handed over
// to nobody: it has no parent, so nothing waits for it or kills it, and it
// deletes itself when it ends. It shares no pipe with the program, so it
// runs on unharmed after the program has quit.
//
// The object deletes itself once it has an answer or the bound has passed.
class PageOpener : public QObject
{
    Q_OBJECT
public:
    // How long an opener's failure is still the user's answer.
    static constexpr int BoundMs = 3000;

    PageOpener(const QString &opener, const QString &page, QObject *parent);
    ~PageOpener() override;

    // Starts the opener and the bound. A failure may be told from in here
    // already: connect NotOpened() first.
    void Start();

signals:
    void NotOpened();

private:
    void OnFinished(int exitCode, int exitStatus);
    void OnErrorOccurred(int error);
    void OnBoundElapsed();
    void HandOver();

    QProcess *m_process;
    QTimer *m_bound;
};
