#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// Writes a file over itself, for a folder that takes no temporary file (a
// shared show folder the user may not write, holding a file they may), so
// that a kill at any moment of the write can be undone.
//
// Before the first byte is overwritten, a record is saved whole in the
// program's data folder: the file's path, its old bytes and the new bytes,
// each with its size and hash. The record goes once the new bytes and the
// cut are on the disk. The next start looks for records left behind
// (Recover), and so does the next write of the same file, before it writes:
// they put the old bytes back where the file still holds what the
// interrupted write left:
//
// The write goes from the first byte to the last and then cuts the file to
// the new length; a power cut may also lose some of the written blocks and
// leave blocks past the old end zero. So every byte the write can have left
// at a position is the old byte there, the new byte there or, past the old
// end, a zero, and the length lies between the old and the new one. A file
// like that is taken for the interrupted write, unless it is the whole new
// content (the write finished, only the record was left). Anything else is
// a newer save (made since, perhaps from another machine) and stays as it
// is. A newer save whose every byte happens to match the old or the new
// version at its position cannot be told from the interrupted write.
//
// A record whose file is not found stays: the file's folder may be a
// network share not mounted yet (or mounted as an empty folder), or one that
// may not be read, and a record dropped then would leave the torn file for
// good once the folder is back. So does a record that cannot be read itself
// (a permission, an I/O error): only one that reads whole and fails its own
// check is damaged and goes. A record that stays goes once it is read and
// its file found and checked, or when it is older than RecordKeptDays.
//
// Records are named "brennick-restore-" and sixteen hex digits of a hash of
// the file's absolute path, a name no clean-up of interrupted saves removes.
// A write looks for its file's record by that name alone, so a record that
// cannot be read still refuses the write of its file.
namespace InPlaceSave {

// How long a record that cannot be read, or whose file cannot be checked,
// is kept.
constexpr int RecordKeptDays = 30;

enum class Result {
    Written,
    NotOpened,     // the file is not there or may not be read and written
    NotGuarded,    // no record could be kept, or the record of an earlier
                   // write could not be resolved; the file was not touched
    Failed,        // the write failed and the old bytes are back
    NotRestored,   // the write failed and so did putting the old bytes back;
                   // the record stays for the next start
};

// Where the record for the file at path is kept while it is written.
QString RecordPath(const QString &recordFolder, const QString &path);

struct Recovery {
    enum Kind {
        Restored,       // the old bytes are back
        Unrestorable,   // the file held what the write left but could not
                        // be written; the record stays
        Finished,       // the file holds the new bytes
        Untouched,      // the file still holds the old bytes
        Changed,        // a newer save; left as it is
        NotFound,       // the file could not be checked: it is not there,
                        // or it or its folder may not be read; the record
                        // stays
        TooOld,         // the record stayed more than RecordKeptDays; it
                        // was dropped without the file being checked again
        NotRead,        // the record itself could not be opened or read;
                        // it stays
        Damaged,        // the record read whole but is damaged
    };
    Kind kind;
    QString path;     // of the file written; empty when the record could
                      // not be read or is damaged
    QString record;
};

// A record an earlier write of path left is resolved first, as the next
// start would, and given in `earlier`; a record that stays refuses the write.
Result Write(const QString &path, const QByteArray &bytes, const QString &recordFolder,
             std::optional<Recovery> *earlier = nullptr);

// Looks at every record in recordFolder and removes it unless the record
// could not be read, or its file could not be found or restored (and the
// record is not too old). The file is never written when it is anything but
// what the interrupted write left.
QVector<Recovery> Recover(const QString &recordFolder);

// True when `file` is what a write from `oldBytes` to `newBytes`, stopped
// at any moment, can have left (the two versions themselves included).
bool LeftByWrite(const QByteArray &file, const QByteArray &oldBytes, const QByteArray &newBytes);

} // namespace InPlaceSave
