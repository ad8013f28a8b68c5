/*
 * Returns true when the guard's claim succeeds. Otherwise it shows a parentless warning box that
 * waits for the user, then returns false so that this duplicate instance can end.
 */
#include "singleinstancecheck.h"

#include <QMessageBox>

#include "singleinstanceguard.h"

bool EnsureSingleInstance(SingleInstanceGuard &guard)
{
    if (guard.TryClaim())
        return true;
    QMessageBox::warning(nullptr, QStringLiteral("Warning!"),
                         QStringLiteral("Another instance of Brennick is already running!\n"
                                        "This duplicate instance will be terminated."),
                         QMessageBox::Ok);
    return false;
}
