#pragma once

#include <QApplication>

#include <utility>

// The wait cursor while the object lives, or until Release(): for a chain
// of writes that takes seconds when the link has gone silent, quiet writes
// included.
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

// Takes every wait cursor down while it lives and puts them back after it:
// a box raised in the middle of a chain shows the normal cursor.
class WaitCursorPause
{
public:
    WaitCursorPause()
    {
        for (; QApplication::overrideCursor(); ++paused)
            QApplication::restoreOverrideCursor();
    }
    ~WaitCursorPause()
    {
        for (; paused > 0; --paused)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    WaitCursorPause(const WaitCursorPause &) = delete;
    WaitCursorPause &operator=(const WaitCursorPause &) = delete;

private:
    int paused = 0;
};
