#pragma once

// Shared by the virtual transmitter form tests: the form on a plain dialog,
// as the window class builds it, and the widgets that belong to the form.

#include <QDialog>
#include <QTabBar>
#include <QWidget>

#include "formfixture.h"
#include "virtualtxform.h"

using VtxForm = FormFixture<Ui_VirtualTx, QDialog>;

// Widgets of the form itself: Qt's internal helpers (spin-box editors, the
// tab widget's stack and bar) carry "qt_" names, and the tab bar's scroll
// buttons live inside the tab bar.
inline bool IsFormWidget(const QWidget *w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
           && !qobject_cast<const QTabBar *>(w->parentWidget());
}

inline QList<QWidget *> FormWidgets(const QWidget &window)
{
    QList<QWidget *> result;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (IsFormWidget(w))
            result.append(w);
    }
    return result;
}

// The form widget a widget belongs to (the spin box for its editor).
inline QWidget *OwningFormWidget(QWidget *w)
{
    while (w && !IsFormWidget(w))
        w = w->parentWidget();
    return w;
}
