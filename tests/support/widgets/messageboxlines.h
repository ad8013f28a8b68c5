#pragma once

#include <QString>

class QFontMetrics;
class QLabel;
class QMessageBox;
class QWidget;

// The label that shows a message box's text: the one visible label but its
// icon; null when there is none or more than one.
QLabel *ShownTextLabel(const QMessageBox &box);

// What is wrong with where `box` sits, or an empty string when nothing is:
// it is centred over `window` (its top-level window) within two pixels,
// moved only as far as keeps it, frame and all, on the available part of
// the window's screen.
QString PlacementFault(const QWidget &box, const QWidget &window);

// What is wrong with `shown` as the lines of `given` laid out for a width
// of maxWidth pixels in the given font, or an empty string when nothing is:
// - every letter of the text is shown, in order; each shown line ends where
//   a given line ends, at a blank (left out), or inside a word;
// - no shown line is wider than maxWidth;
// - a word is broken only when it is wider than a line on its own: after
//   a separator ('/' or '\'), or inside a name only when the name alone is
//   too wide (never between the halves of a surrogate pair);
// - a line that begins with a path ("/", "~/" or a drive letter) is one
//   word to its end, blanks in its names included: a name too wide alone
//   breaks at its blanks, and between letters only inside a word of it too
//   wide alone;
// - no line ends early: what follows the break (the next word, the next
//   name of a path, the next letter) would not have fitted on it. `slack`
//   pixels are allowed there for a width known only within a few pixels.
QString WrapFault(const QString &given, const QString &shown, const QFontMetrics &metrics, int maxWidth,
                  int slack = 0);
