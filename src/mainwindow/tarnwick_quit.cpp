// Quitting on a signal that ends the session: the window closes as the user
// would close it, but nobody is asked anything, since nobody may be there.

#include "tarnwick.h"

#include "messageboxdialog.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

void Tarnwick::QuitOnSignal(int signalNumber)
{
    // The quit is under way already (the window closed, an earlier signal,
    // aboutToQuit): a second one would cut the reset script's waits short.
    if (shuttingDown)
        return;
    commMgr.Log(QStringLiteral("Inf"), QStringLiteral("Signal %1 received ... quitting.").arg(signalNumber));
    quitOnSignal = true;
    shuttingDown = true;
    FinishQuitOnSignal();
}

void Tarnwick::FinishQuitOnSignal()
{
    EndModalDialogs();
    // A box that was just ended, an AT script or a device exchange is still
    // on the stack, in its own event loop: let it return first, so that it
    // finishes as it would have (a script's commands all acknowledged)
    // rather than having its waits cut short by the quit.
    if (QThread::currentThread()->loopLevel() > 1) {
        signalQuitTimer->start();
        return;
    }
    if (ui.newShowButton->isEnabled() && ui.saveShowButton->isEnabled())
        commMgr.Log(QStringLiteral("Wrn"), QStringLiteral("Show changes not saved: the program was ended by a signal."));
    close();
    // A close quits only when no other window is left open: quit anyway.
    QCoreApplication::quit();
}

void Tarnwick::EndModalDialogs()
{
    // A question ended here is answered neither Yes nor No, and no box
    // asked for after it is shown.
    MessageBoxDialog::EndAllForQuit();
    // A context menu runs its own loop too.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    // The progress box is shown, not run: its work ends on its own.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog != &progressDialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
    }
}
