#pragma once

#include <QString>
#include <QStringList>

class Tarnwick;

// What the tools that picture the real windows share: a private home for
// the program, Qt's warnings collected, and the theme switched the way the
// theme button does it.

// HOME and the XDG folders under root, before the application object reads
// them.
void RedirectUserFolders(const QString &root);

// From now on Qt's warnings (anything above info) are kept, not printed.
void CollectQtWarnings();
const QStringList &CollectedQtWarnings();

// Clicks the theme button and lets the deferred restyling run; true when
// the theme changed within five seconds and its progress box is gone.
bool ToggleTheme(Tarnwick &window);

// A settings file that asks for the day theme (a first start would come up
// in the night theme).
bool SeedDayTheme();
