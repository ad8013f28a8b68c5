#pragma once

#include <QString>

class QFontMetrics;

// Text laid out over lines no wider than maxWidth pixels in the given font,
// for a message box that must fit the window it comes up over. A line that
// fits stays as it is; a wider one wraps at its blanks, each line taking as
// many words as fit. A word wider than a line on its own (a path, as a rule)
// starts a line and is broken after its separators, or where it has none,
// after the last letter that fits. The blank at each wrap is left out; no
// other letter is lost or added.
QString FittedLines(const QString &text, const QFontMetrics &metrics, int maxWidth);
