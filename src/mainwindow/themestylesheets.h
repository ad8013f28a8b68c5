#pragma once

#include <QString>
#include <QVector>

// One widget of the main form and the style sheet a theme gives it.
struct ThemeStyleSheet
{
    const char *objectName;
    const char *styleSheet;
};

// The two hand-written sets of style sheets of the main form, one per theme,
// in the order they are applied (the help hint first). The main window's own
// sheet is kept apart because it is set last, on the window itself.
class ThemeStyleSheets
{
public:
    static const QVector<ThemeStyleSheet> &Day();
    static const QVector<ThemeStyleSheet> &Night();
    static const QVector<ThemeStyleSheet> &ForTheme(bool night);
    static QString MainWindowSheet(bool night);
};
