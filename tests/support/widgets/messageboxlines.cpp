/*
 * Checks a shown message box against the layout rules a test states. ShownTextLabel finds the
 * label that holds the box's text. PlacementFault compares where the box sits with a position
 * centred over the window and clamped to the screen. WrapFault replays the shown lines against the
 * given text, moving one index through that text. It matches each shown line in turn, then judges
 * the break after it by the character found there: a given line end, a blank, a separator or a
 * letter. Each function returns at the first fault it finds, so a message names only one fault.
 */
#include "messageboxlines.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool IsBlankOrLineEnd(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n');
}

// A line that begins with "/", "~/" or a drive letter is a path to its end.
bool StartsWithPath(const QString &line)
{
    if (line.startsWith(QLatin1Char('/')) || line.startsWith(QLatin1String("~/")))
        return true;
    // line.at(0) is read only when the line is not empty, and the size test runs before at(1) and
    // at(2) are read, so "C:" alone is not a path.
    const QChar drive = line.isEmpty() ? QChar() : line.at(0).toLower();
    return line.size() >= 3 && drive >= QLatin1Char('a') && drive <= QLatin1Char('z') && line.at(1) == QLatin1Char(':')
           && IsSeparator(line.at(2));
}

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QLabel *ShownTextLabel(const QMessageBox &box)
{
    QLabel *shown = nullptr;
    // Hidden labels are skipped, and so is the icon label Qt's message box names. A second visible
    // label makes the answer null rather than a guess between them.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->objectName() == QLatin1String("qt_msgboxex_icon_label"))
            continue;
        if (shown)
            return nullptr;
        shown = label;
    }
    return shown;
}

QString PlacementFault(const QWidget &box, const QWidget &window)
{
    const QWidget &topLevel = *window.window();
    const QRect screen = topLevel.screen()->availableGeometry();
    const QRect client = box.geometry();
    const QRect framed = box.frameGeometry();
    // The frame's margins are the gaps between the frame rectangle and the client rectangle on
    // each side. They let the clamping below keep the whole framed box on screen, and are then
    // taken off again so that client positions are compared.
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(), framed.right() - client.right(),
                         framed.bottom() - client.bottom());
    QRect expected(QPoint(), client.size());
    // The box is centred on the top-level window's geometry (its client area), not on `window`
    // itself when that is a child widget.
    expected.moveCenter(topLevel.geometry().center());
    expected += frame;
    // Right is clamped before left, and bottom before top, so a box wider or taller than the
    // screen ends at the screen's left or top edge. For example, with the screen's right edge at
    // 1919 and the framed box reaching 2000, it moves 81 px left.
    if (expected.right() > screen.right())
        expected.moveRight(screen.right());
    if (expected.left() < screen.left())
        expected.moveLeft(screen.left());
    if (expected.bottom() > screen.bottom())
        expected.moveBottom(screen.bottom());
    if (expected.top() < screen.top())
        expected.moveTop(screen.top());
    expected -= frame;
    const QPoint off = client.topLeft() - expected.topLeft();
    if (qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2)
        return QString();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("the box is at %1, %2,%3 px off %4: centred over the window at %5, kept on the screen's %6")
        .arg(text(client))
        .arg(off.x())
        .arg(off.y())
        .arg(text(expected), text(topLevel.geometry()), text(screen));
}

QString WrapFault(const QString &given, const QString &shown, const QFontMetrics &metrics, int maxWidth, int slack)
{
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // room is the width the next piece must fit in for a break to count as early. With maxWidth
    // 300 and slack 4, room is 296, so a line that would measure 298 px with the next word is not
    // reported, even though that would fit in 300.
    const int room = maxWidth - slack;
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= maxWidth; };
    int at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // at is the index in given just past the text matched so far. Each shown line must be the
        // very next run of given, so a dropped or an extra character fails here.
        if (given.mid(at, line.size()) != line)
            return QStringLiteral("shown line %1 is not the text: ").arg(i) + Quoted(line);
        const int width = metrics.horizontalAdvance(line);
        if (width > maxWidth)
            return QStringLiteral("%1 px wide, more than %2: ").arg(width).arg(maxWidth) + Quoted(line);
        at += line.size();
        // The last shown line has no break after it; anything given still holds is reported after
        // the loop.
        if (i + 1 == lines.size())
            break;
        if (at >= given.size())
            return QStringLiteral("a line more than the text has after ") + Quoted(line);
        const QChar c = given.at(at);
        // A break at a given line end is always allowed; the newline is consumed and belongs to no
        // shown line.
        if (c == QLatin1Char('\n')) {
            ++at;
            continue;
        }

        // The given line the break is in: a path to its end when it begins
        // with one, else words between blanks.
        const int givenStart = given.lastIndexOf(QLatin1Char('\n'), at - 1) + 1;
        int givenEnd = given.indexOf(QLatin1Char('\n'), at);
        if (givenEnd < 0)
            givenEnd = given.size();
        const bool path = StartsWithPath(given.mid(givenStart, givenEnd - givenStart));
        // The word the break is in or before (a path line is one word), and
        // the name in it (between separators, with the one after it).
        const auto wordBounds = [&](int from, int &start, int &end) {
            start = from;
            end = from;
            if (path) {
                start = givenStart;
                end = givenEnd;
                return;
            }
            // Outside a path, a word runs between blanks or newlines, found by scanning out from
            // `from` in both directions.
            while (start > 0 && !IsBlankOrLineEnd(given.at(start - 1)))
                --start;
            while (end < given.size() && !IsBlankOrLineEnd(given.at(end)))
                ++end;
        };
        // The name keeps the separator that ends it when that separator is inside the word. With
        // `from` at the "c" of "/usr/local/bin", start stops after "/usr/" and end stops at the
        // next '/', giving "local/".
        const auto name = [&](int from, int wordStart, int wordEnd) {
            int start = from;
            while (start > wordStart && !IsSeparator(given.at(start - 1)))
                --start;
            int end = from;
            while (end < wordEnd && !IsSeparator(given.at(end)))
                ++end;
            return given.mid(start, qMin(end + 1, wordEnd) - start);
        };
        int wordStart = 0;
        int wordEnd = 0;

        if (c == QLatin1Char(' ')) {
            // A break at a blank drops the blank: at moves past it, so the next shown line must
            // start with the next word.
            ++at;
            if (path) {
                // A blank in a path breaks only a name too wide alone.
                wordBounds(at - 1, wordStart, wordEnd);
                // In a path the blank lies inside a name. name() from the blank gives that whole
                // name, and if the name would fit on a line by itself, breaking at this blank is a
                // fault.
                const QString broken = name(at - 1, wordStart, wordEnd);
                if (fits(broken))
                    return QStringLiteral("a name that fits a line is split at a blank: ") + Quoted(broken);
            }
            // The next piece runs to the next blank or line end. In a path it also stops just
            // after a separator, so the piece is the next name with its trailing separator.
            int nextEnd = at;
            while (nextEnd < given.size() && !IsBlankOrLineEnd(given.at(nextEnd))
                   && !(path && nextEnd > at && IsSeparator(given.at(nextEnd - 1))))
                ++nextEnd;
            const QString next = given.mid(at, nextEnd - at);
            if (metrics.horizontalAdvance(line + QLatin1Char(' ') + next) <= room)
                return QStringLiteral("wrapped early: ") + Quoted(line) + QStringLiteral(" had room for ")
                       + Quoted(next);
            continue;
        }
        // From here on the break falls at a letter, not at a blank. If at is the given line's
        // start, the shown line was empty there; if a blank comes just before at, the shown line
        // kept the blank instead of leaving it out.
        if (at == givenStart || given.at(at - 1) == QLatin1Char(' '))
            return QStringLiteral("a blank kept at the end of ") + Quoted(line);
        wordBounds(at, wordStart, wordEnd);
        const QString word = given.mid(wordStart, wordEnd - wordStart);
        // Any break inside a word is a fault when the word would fit a line alone; for a path, the
        // word is the whole given line.
        if (fits(word))
            return QStringLiteral("a word that fits a line is split: ") + Quoted(word);
        // A break just after a separator is allowed, unless the next name, with its own trailing
        // separator, would still have fitted within room.
        if (IsSeparator(given.at(at - 1))) {
            int pieceEnd = at;
            while (pieceEnd < wordEnd && !IsSeparator(given.at(pieceEnd)))
                ++pieceEnd;
            const QString next = given.mid(at, qMin(pieceEnd + 1, wordEnd) - at);
            if (metrics.horizontalAdvance(line + next) <= room)
                return QStringLiteral("broken early: ") + Quoted(line) + QStringLiteral(" had room for ")
                       + Quoted(next);
            continue;
        }
        // A break between a high and a low surrogate would split one character in two.
        if (given.at(at - 1).isHighSurrogate())
            return QStringLiteral("a letter split in halves after ") + Quoted(line);
        const QString broken = name(at, wordStart, wordEnd);
        if (fits(broken))
            return QStringLiteral("a name that fits a line is split: ") + Quoted(broken);
        if (path) {
            // Inside a name, at its blanks first: between letters only in
            // a word of it too wide alone.
            int start = at;
            while (start > wordStart && given.at(start - 1) != QLatin1Char(' ') && !IsSeparator(given.at(start - 1)))
                --start;
            int end = at;
            while (end < wordEnd && given.at(end) != QLatin1Char(' ') && !IsSeparator(given.at(end)))
                ++end;
            if (end < wordEnd && IsSeparator(given.at(end)))
                ++end;
            const QString inName = given.mid(start, end - start);
            if (fits(inName))
                return QStringLiteral("a name broken inside a word that fits, not at a blank: ") + Quoted(inName);
        }
        // This is the last check: the next character, two code units when it starts a surrogate
        // pair, must not have fitted on the line.
        const QString nextLetter = given.mid(at, given.at(at).isHighSurrogate() ? 2 : 1);
        if (metrics.horizontalAdvance(line + nextLetter) <= room)
            return QStringLiteral("broken early: ") + Quoted(line) + QStringLiteral(" had room for ")
                   + Quoted(nextLetter);
    }
    // Text left over after the last shown line was never shown.
    if (at != given.size())
        return QStringLiteral("not shown: ") + Quoted(given.mid(at));
    return QString();
}
