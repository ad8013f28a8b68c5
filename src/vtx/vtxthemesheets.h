#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The virtual transmitter's style sheets for the night (dark) and day (light)
// themes. The day set gives every widget the rules its form sheet holds, so a
// switch to night and back restores the form's look.
class VtxThemeSheets
{
public:
    // (object name, sheet) for every styled widget of the window but the
    // dialog and the level bars.
    static QVector<QPair<QString, QString>> WidgetSheets(bool night);
    // The dialog's own sheet: window background and the look by widget type.
    static QString DialogSheet(bool night);
    // Chunk colour of level bar index (0..511), by index modulo 3.
    static QString BarSheet(int index, bool night);
};
