#pragma once

#include <QString>

class QFontMetrics;

// Text laid out over lines no wider than maxWidth pixels in the given font,
// for a message box that must fit the window it comes up over. A line that
// fits stays as it is. A wider line that begins with a path is a path to its
// end, laid out by PathLines. Any other wraps at its blanks, each line taking
// as many words as fit, a word with a slash ("and/or") as any other; a word
// wider than a line on its own (a path inside a sentence, as a rule) starts
// a line and is broken after its separators, or where it has none, after the
// last letter that fits. The blank at each wrap is left out; no other letter
// is lost or added.
QString FittedLines(const QString &text, const QFontMetrics &metrics, int maxWidth);
