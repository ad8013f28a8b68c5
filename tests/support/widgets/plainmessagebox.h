#pragma once

// A plain QMessageBox titled "Brennick", for stand-ins that ask the user as
// the program's message box would, answered like it.

#include <QMessageBox>

#include "messageboxanswer.h"

inline MessageBoxAnswer ExecPlainMessageBox(QWidget *parent, const QString &text, int icon, int buttons)
{
    QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Brennick"), text, QMessageBox::StandardButtons(buttons),
                    parent);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    return buttons & pressed ? MessageBoxAnswer::Pressed(pressed) : MessageBoxAnswer::Unanswered();
}
