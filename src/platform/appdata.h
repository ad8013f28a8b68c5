#pragma once

#include <QString>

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

} // namespace AppData
