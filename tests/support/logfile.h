#pragma once

#include <QStringList>

// Reads the program's log file back for assertions.
namespace LogFile {

// Every line without its "hh:mm:ss.zzz " time stamp, e.g.
// "[Err] VerifyReply reply checksum failed". Empty when there is no file.
QStringList Lines();

// The lines that contain `text`.
QStringList LinesContaining(const QString &text);

} // namespace LogFile
