#pragma once

#include <QString>
#include <QStringList>

// The program's identity towards QStandardPaths, and its per-user folders.
namespace AppData {

// Sets the organisation and application names so that the standard
// locations are stable ("<data home>/Velkra/Brennick" on Linux).
void SetApplicationIdentity();

// The writable application-local data folder, created with its whole path
// (on a fresh account its parents may not exist yet). Ends with "/".
// Returns the path even when it could not be created; the caller's file
// operation then fails and reports.
QString LocalDataFolder();

// Removes the copies that saves of the program's own files (fileNames, in
// LocalDataFolder()) left when killed between writing their temporary copy
// and renaming it over the file: QSaveFile names it "<file>.XXXXXX". Other
// files are left alone. Returns the paths removed.
QStringList RemoveInterruptedSaves(const QStringList &fileNames);

} // namespace AppData
