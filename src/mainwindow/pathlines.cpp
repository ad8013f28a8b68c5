/*
 * Splits the path into pieces that each end with their separator, packs whole pieces onto a line
 * while it stays within maxLength, and cuts only a piece longer than maxLength into
 * maxLength-sized chunks.
 */
#include "pathlines.h"

#include <QStringList>

QString PathLines(const QString &path, int maxLength)
{
    QStringList lines;
    QString line;
    int start = 0;
    while (start < path.size()) {
        // The next name with the separator after it.
        int end = start;
        while (end < path.size() && path[end] != QLatin1Char('/') && path[end] != QLatin1Char('\\'))
            ++end;
        QString piece = path.mid(start, end - start + 1);
        start = end + 1;

        if (!line.isEmpty() && line.size() + piece.size() > maxLength) {
            lines.append(line);
            line.clear();
        }
        while (piece.size() > maxLength) {
            lines.append(piece.left(maxLength));
            piece.remove(0, maxLength);
        }
        line += piece;
    }
    // Drops a trailing empty line but keeps one for an empty path, so an empty path gives an empty
    // string.
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}
