#pragma once

#include <QString>

#include "messageboxanswer.h"

class ModalBlur;
class QWidget;
class StyleBuilder;

// The main window's entry point for every question, warning and error: a
// MessageBoxDialog run modally over the blurred windows.
class MessageBoxPresenter
{
public:
    MessageBoxPresenter(QWidget *parent, const StyleBuilder &styles, ModalBlur &blur);

    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    // The button pressed, or unanswered for a box ended by the quit.
    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons);

private:
    QWidget *m_parent;
    const StyleBuilder &m_styles;
    ModalBlur &m_blur;
};
