#pragma once

#include <QString>

// A file path laid out over lines of at most maxLength characters, for a
// message box that must fit a small window: a path has no blanks to wrap
// at, so the lines break after a separator, and inside a name only where
// the name alone is too long for a line.
QString PathLines(const QString &path, int maxLength);
