#pragma once

#include <QStringList>

// Reads the program's log file back for assertions.
namespace LogFile {

// Every line without its "hh:mm:ss.zzz " time stamp, e.g.
// "[Err] VerifyReply reply checksum failed". Empty when there is no file.
QStringList Lines();

// The lines that contain `text`.
QStringList LinesContaining(const QString &text);

// The lines after the first one that logs the opening of a serial port
// ("... OpenSerialPort with name = ..."), so that a test sees only what its
// own exchanges wrote. Empty when no port was opened.
QStringList LinesAfterOpen();

} // namespace LogFile
