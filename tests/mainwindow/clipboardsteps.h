#pragma once

// The settings clipboard's two buttons as the user takes them, each box
// answered on the way.

#include <QMessageBox>
#include <QtTest>

#include "modaldialoghelper.h"
#include "tarnwick.h"

// Copy, expecting the message that names the device type.
inline void CopyToClipboard(Tarnwick &window, const QString &typeName)
{
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("The settings of this %1 device have been copied to the clipboard.").arg(typeName),
                   QStringLiteral("OK"));
    window.OnCopyToClipboardClicked();
    MODAL_DIALOGS_DONE(dialogs);
}

// Paste, answering its question with `answer`; the report shown after a Yes.
inline QString PasteFromClipboard(Tarnwick &window, const QString &answer)
{
    QString report;
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("Are you sure you want to write the following clipboard values to this device?"),
                   answer);
    if (answer == QLatin1String("Yes"))
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Results of device update:"), [&report](QWidget *box) {
            report = static_cast<QMessageBox *>(box)->text();
            ModalDialogHelper::PressButton(box, QStringLiteral("OK"));
        });
    window.OnPasteFromClipboardClicked();
    [&dialogs] { MODAL_DIALOGS_DONE(dialogs); }();
    return report;
}
