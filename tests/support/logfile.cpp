/*
 * Reads the log file named by Logger::FilePath back as lines for test assertions. Every line loses
 * its leading time stamp, so tests can compare the message text alone. The two filters build on
 * Lines: one keeps the lines containing a text, the other drops everything up to and including the
 * first port-open line.
 */
#include "logfile.h"

#include <QFile>
#include <QRegularExpression>

#include "logger.h"

namespace LogFile {

QStringList Lines()
{
    QFile file(Logger::FilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only a stamp at the very start of the line is removed. Text that merely looks like a time
    // later in the line stays.
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
    QStringList lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // The last line ends with a newline, so splitting leaves an empty piece at the end. Blank
        // lines are skipped along with it.
        if (raw.isEmpty())
            continue;
        QString line = QString::fromUtf8(raw);
        line.remove(stamp);
        lines.append(line);
    }
    return lines;
}

QStringList LinesContaining(const QString &text)
{
    return Lines().filter(text);
}

QStringList LinesAfterOpen()
{
    QStringList lines = Lines();
    // When no line logs an open, every line is dropped and the result is empty, as the header
    // promises.
    while (!lines.isEmpty() && !lines.first().contains(QLatin1String("OpenSerialPort with name")))
        lines.removeFirst();
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace LogFile
