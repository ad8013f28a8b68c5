#pragma once

#include <QString>

class QFontMetrics;

// Whether a line of text begins with a file path ("/", "~/" or a drive
// letter such as "C:\" or "C:/"): such a line is a path to its end, blanks
// in its folder names included.
bool StartsWithPath(const QString &line);

// A file path laid out over lines no wider than maxWidth pixels in the given
// font, for a message box that must fit the window it comes up over. The
// lines break after a separator, and inside a name only where the name alone
// is too wide for a line: at its blanks first (the blank at the break left
// out), else after the last letter that fits. Joined back without the line
// breaks and those blanks, the lines are the path.
QString PathLines(const QString &path, const QFontMetrics &metrics, int maxWidth);
