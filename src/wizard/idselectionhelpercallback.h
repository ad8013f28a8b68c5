#pragma once

#include <QString>
#include "messageboxanswer.h"

// How the ID selector asks its owner to show a message box.
class IdSelectionHelperCallback
{
public:
    virtual ~IdSelectionHelperCallback() = default;
    // A modal message box with a QMessageBox icon and standard buttons;
    // returns the button pressed, or unanswered for a box ended by the quit.
    virtual MessageBoxAnswer ShowMessage(const QString &text, int icon, int buttons) = 0;
};
