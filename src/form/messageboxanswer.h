#pragma once

#include <QMessageBox>

// What a message box ended with: the standard button the user pressed, or
// nothing at all when the box was ended without an answer (the program
// quitting). An ended box is neither answer: Is() is false for every button,
// so no caller can take it for a Yes or a No. There is deliberately no
// conversion to a number and no comparison with a button.
class MessageBoxAnswer
{
public:
    static MessageBoxAnswer Pressed(QMessageBox::StandardButton button) { return MessageBoxAnswer(button); }
    static MessageBoxAnswer Unanswered() { return MessageBoxAnswer(QMessageBox::NoButton); }

    bool Is(QMessageBox::StandardButton button) const { return !Ended() && m_button == button; }
    bool Ended() const { return m_button == QMessageBox::NoButton; }

private:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
        : m_button(button)
    {
    }

    QMessageBox::StandardButton m_button;
};
