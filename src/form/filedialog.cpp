#include "filedialog.h"

#include <QFileDialog>
#include <QLabel>

namespace {

// The dialog inherits the sheet of the window it belongs to: the night
// look's white texts, the transmitter's clear backgrounds. Those were
// written for that window's own background, so the dialog gets an opaque
// background of its own that suits the text colour it inherits.
void GiveOwnBackground(QFileDialog &dialog)
{
    QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    QWidget *probe = label ? static_cast<QWidget *>(label) : &dialog;
    probe->ensurePolished();
    const bool lightText = probe->palette().color(QPalette::WindowText).lightness() > 128;
    dialog.setStyleSheet(lightText ? QStringLiteral("QFileDialog {background-color: rgb(50,50,50);}")
                                   : QStringLiteral("QFileDialog {background-color: rgb(240,240,240);}"));
}

QString Ask(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    GiveOwnBackground(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString AskForOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

QString AskForSaveFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                       const QString &suffix)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return Ask(dialog);
}
