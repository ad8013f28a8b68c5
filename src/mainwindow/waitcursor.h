#pragma once

#include <QApplication>

#include <utility>

// The wait cursor while the object lives, or until Release(): for a chain
// of quiet writes that takes seconds when the link has gone silent. Release
// it before a box, which must not show the wait cursor.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { Release(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void Release()
    {
        if (std::exchange(shown, false))
            QApplication::restoreOverrideCursor();
    }

private:
    bool shown = true;
};
