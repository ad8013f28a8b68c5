#pragma once

#include <QString>

class QFontMetrics;

// A file path laid out over lines no wider than maxWidth pixels in the given
// font, for a message box that must fit the window it comes up over: a path
// has no blanks to wrap at, so the lines break after a separator, and inside
// a name only where the name alone is too wide for a line. Joined back
// without the line breaks, the lines are the path.
QString PathLines(const QString &path, const QFontMetrics &metrics, int maxWidth);
