#pragma once

#include <QByteArray>
#include <QString>

// Saves a file whole or not at all: the bytes go to a temporary file beside
// it, are forced to the disk and renamed over the file, so a kill, a crash,
// a power cut or a full disk leaves either the old file or the new one.
//
// The temporary file is named "<file>.brennick-save-" and six random
// letters or digits: a name only this program makes, so that what a killed
// save leaves behind can be told from every file of the user's.
namespace AtomicSave {

enum class Result {
    Saved,
    NoTemporary,   // the folder takes no new file; the file is as it was
    NotWritable,   // the file is there but may not be written (or is a
                   // folder); it is not replaced
    Failed,        // the file is as it was
};

// An existing file keeps its permissions; a symbolic link keeps pointing
// at the file it names, which is the one replaced.
Result Write(const QString &path, const QByteArray &bytes);

// True for the name (without folder) of a temporary file that Write() left
// when it was stopped before its rename.
bool IsTemporaryName(const QString &fileName);

// Writes all of bytes to fd at its position, also across interrupted and
// short writes. False on the first error (a full disk).
bool WriteAll(int fd, const QByteArray &bytes);

// Forces what was written to fd, and the folder entry of the file at
// path, to the disk.
bool SyncFile(int fd);
void SyncFolderOf(const QString &path);

} // namespace AtomicSave
