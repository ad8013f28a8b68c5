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

// Removes from folder the temporary files that saves of this program
// (AtomicSave) left when they were stopped before their rename, if they
// were last written at least minimumAgeSeconds ago. A file of any other
// name is never removed. Returns the paths removed.
QStringList RemoveInterruptedSaves(const QString &folder, qint64 minimumAgeSeconds = 0);

} // namespace AppData
