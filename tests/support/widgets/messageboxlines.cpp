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

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QLabel *ShownTextLabel(const QMessageBox &box)
{
    QLabel *shown = nullptr;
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
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(), framed.right() - client.right(),
                         framed.bottom() - client.bottom());
    QRect expected(QPoint(), client.size());
    expected.moveCenter(topLevel.geometry().center());
    expected += frame;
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
    const int room = maxWidth - slack;
    int at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (given.mid(at, line.size()) != line)
            return QStringLiteral("shown line %1 is not the text: ").arg(i) + Quoted(line);
        const int width = metrics.horizontalAdvance(line);
        if (width > maxWidth)
            return QStringLiteral("%1 px wide, more than %2: ").arg(width).arg(maxWidth) + Quoted(line);
        at += line.size();
        if (i + 1 == lines.size())
            break;
        if (at >= given.size())
            return QStringLiteral("a line more than the text has after ") + Quoted(line);
        const QChar c = given.at(at);
        if (c == QLatin1Char('\n')) {
            ++at;
            continue;
        }

        // Where the given line goes on, and the word the break is in or
        // before.
        if (c == QLatin1Char(' ')) {
            ++at;
            int wordEnd = at;
            while (wordEnd < given.size() && !IsBlankOrLineEnd(given.at(wordEnd)))
                ++wordEnd;
            const QString next = given.mid(at, wordEnd - at);
            if (metrics.horizontalAdvance(line + QLatin1Char(' ') + next) <= room)
                return QStringLiteral("wrapped early: ") + Quoted(line) + QStringLiteral(" had room for ")
                       + Quoted(next);
            continue;
        }
        int wordStart = at;
        while (wordStart > 0 && !IsBlankOrLineEnd(given.at(wordStart - 1)))
            --wordStart;
        int wordEnd = at;
        while (wordEnd < given.size() && !IsBlankOrLineEnd(given.at(wordEnd)))
            ++wordEnd;
        const QString word = given.mid(wordStart, wordEnd - wordStart);
        if (metrics.horizontalAdvance(word) <= maxWidth)
            return QStringLiteral("a word that fits a line is split: ") + Quoted(word);
        if (at == wordStart)
            return QStringLiteral("a blank kept at the end of ") + Quoted(line);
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
        if (given.at(at - 1).isHighSurrogate())
            return QStringLiteral("a letter split in halves after ") + Quoted(line);
        int nameStart = at;
        while (nameStart > wordStart && !IsSeparator(given.at(nameStart - 1)))
            --nameStart;
        int nameEnd = at;
        while (nameEnd < wordEnd && !IsSeparator(given.at(nameEnd)))
            ++nameEnd;
        const QString name = given.mid(nameStart, qMin(nameEnd + 1, wordEnd) - nameStart);
        if (metrics.horizontalAdvance(name) <= maxWidth)
            return QStringLiteral("a name that fits a line is split: ") + Quoted(name);
        const QString nextLetter = given.mid(at, given.at(at).isHighSurrogate() ? 2 : 1);
        if (metrics.horizontalAdvance(line + nextLetter) <= room)
            return QStringLiteral("broken early: ") + Quoted(line) + QStringLiteral(" had room for ")
                   + Quoted(nextLetter);
    }
    if (at != given.size())
        return QStringLiteral("not shown: ") + Quoted(given.mid(at));
    return QString();
}
