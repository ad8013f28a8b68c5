/*
 * Shows one message box through MessageBoxDialog with the normal cursor, running it modally
 * through ModalBlur so the windows are blurred and the pulses paused while the box is up.
 */
#include "messageboxpresenter.h"

#include "messageboxdialog.h"
#include "modalblur.h"
#include "waitcursor.h"

MessageBoxPresenter::MessageBoxPresenter(QWidget *parent, const StyleBuilder &styles, ModalBlur &blur)
    : m_parent(parent)
    , m_styles(styles)
    , m_blur(blur)
{
}

MessageBoxAnswer MessageBoxPresenter::ShowMessageBox(const QString &text, int icon, int buttons)
{
    // A chain's wait cursor does not cover its boxes.
    const WaitCursorPause normalCursor;
    return MessageBoxDialog::Ask(m_parent, m_styles, text, icon, buttons,
                                 [this](QDialog *box) { return m_blur.ExecModalBlurred(box); });
}
