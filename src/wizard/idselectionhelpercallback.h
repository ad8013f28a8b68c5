#pragma once

#include <QString>

// How the ID selector asks its owner to show a message box.
class IdSelectionHelperCallback
{
public:
    virtual ~IdSelectionHelperCallback() = default;
    // A modal message box with a QMessageBox icon and standard buttons;
    // returns the standard button pressed.
    virtual int ShowMessage(const QString &text, int icon, int buttons) = 0;
};
