#include "pathlines.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The longest head of text that fits width, at least one character (and
// never half of a surrogate pair) so that every line takes something.
int FittingLength(const QString &text, const QFontMetrics &metrics, int width)
{
    int length = 0;
    while (length < text.size()) {
        int next = length + 1;
        if (text.at(length).isHighSurrogate() && next < text.size())
            ++next;
        if (length > 0 && metrics.horizontalAdvance(text.left(next)) > width)
            break;
        length = next;
    }
    return length;
}

} // namespace

bool StartsWithPath(const QString &line)
{
    if (line.startsWith(QLatin1Char('/')) || line.startsWith(QLatin1String("~/")))
        return true;
    return line.size() >= 3 && line.at(0).isLetter() && line.at(0).unicode() < 0x80 && line.at(1) == QLatin1Char(':')
           && IsSeparator(line.at(2));
}

QString PathLines(const QString &path, const QFontMetrics &metrics, int maxWidth)
{
    QStringList lines;
    QString line;
    int start = 0;
    while (start < path.size()) {
        // The next name with the separator after it.
        int end = start;
        while (end < path.size() && !IsSeparator(path.at(end)))
            ++end;
        QString piece = path.mid(start, end - start + 1);
        start = end + 1;

        // Measured as a whole: kerning and shaping make a line narrower or
        // wider than the sum of its pieces.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > maxWidth) {
            lines.append(line);
            line.clear();
        }
        // A name too wide alone: at its last blank that leaves a head that
        // fits (a folder named as a sentence), else where the letters fill
        // the line.
        while (metrics.horizontalAdvance(piece) > maxWidth) {
            const int length = FittingLength(piece, metrics, maxWidth);
            const int blank = piece.lastIndexOf(QLatin1Char(' '), length);
            if (blank > 0) {
                lines.append(piece.left(blank));
                piece.remove(0, blank + 1);
            } else {
                lines.append(piece.left(length));
                piece.remove(0, length);
            }
        }
        line += piece;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}
