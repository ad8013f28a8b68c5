#include "fittedlines.h"

#include "pathlines.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

// One line of the text over as many lines as it needs.
QStringList WrappedLine(const QString &line, const QFontMetrics &metrics, int maxWidth)
{
    // Measured as a whole: kerning and shaping make a line narrower or wider
    // than the sum of its words.
    if (metrics.horizontalAdvance(line) <= maxWidth)
        return {line};
    // A path's folder names may hold blanks: it breaks after its separators.
    if (StartsWithPath(line))
        return PathLines(line, metrics, maxWidth).split(QLatin1Char('\n'));
    QStringList lines;
    QString current;
    bool started = false;   // a line begun, even with a blank (an indent)
    for (const QString &word : line.split(QLatin1Char(' '))) {
        const QString candidate = started ? current + QLatin1Char(' ') + word : word;
        if (metrics.horizontalAdvance(candidate) <= maxWidth) {
            current = candidate;
            started = true;
            continue;
        }
        if (started)
            lines.append(current);
        // Alone too wide: the path's rule, which also breaks a name (or a
        // word with no separator) too wide for a line where it must.
        QStringList pieces = PathLines(word, metrics, maxWidth).split(QLatin1Char('\n'));
        current = pieces.takeLast();
        lines.append(pieces);
        started = true;
    }
    lines.append(current);
    return lines;
}

} // namespace

QString FittedLines(const QString &text, const QFontMetrics &metrics, int maxWidth)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines.append(WrappedLine(line, metrics, maxWidth));
    return lines.join(QLatin1Char('\n'));
}
