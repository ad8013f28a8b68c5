// A path laid out over lines of a pixel width, measured in a real font:
// nothing lost or added but the blank at a break, no line wider than the
// width, breaks after separators, inside a name only where the name alone
// is too wide (at its blanks first, never between the halves of a surrogate
// pair), and no line broken earlier than it had to be.

#include "guitestmain.h"
#include "pathlines.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The names of the path with the separator after each.
QStringList Pieces(const QString &path)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : path) {
        piece += c;
        if (IsSeparator(c)) {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

} // namespace

class TestPathLines : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }

    void cleanup()
    {
        const QStringList messages = warnings->Messages();
        warnings.reset();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void linesFitAndJoinToThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("maxWidth");

        const QString wide = QStringLiteral("/home/WWWWWWWWWWWWWW/MMMMMMMMMMMMMMMMMMMM/WMWMWMWMWMWMWM/Rig.VelkraDB");
        const QString narrow = QStringLiteral("/home/iiiiiiiiiiiiiiiiiiii/llllllllllllllllllll/iiiiiiii/Rig.vtx");
        const QString cjk = QString::fromUtf8("/home/\u7528\u6237/\u6587\u6863\u6587\u6863\u6587\u6863\u6587\u6863"
                                              "\u6587\u6863/\u706f\u5149\u8bbe\u7f6e/BrennickCfg.xml");
        const QString windows = QStringLiteral("C:\\Users\\WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\\AppData\\Local\\Cfg.xml");
        // Letters outside the basic plane, each a surrogate pair.
        QString pairs = QStringLiteral("/home/");
        for (int i = 0; i < 40; ++i)
            pairs += QString::fromUcs4(U"\U00020000");
        pairs += QStringLiteral("/Rig.vtx");
        // Folder names with blanks, one of them a sentence, one with a word
        // wider than the narrowest line.
        const QString blanks = QStringLiteral("/media/d/Lighting/Shows And Touring Rigs 2026/Main Stage/"
                                              "Backup of the rig as it was before the tour began/"
                                              "Velkra DMX Wireless Receivers/Rig.VelkraDB");

        for (const int width : {60, 150, 300}) {
            QTest::addRow("wide letters, %d px", width) << wide << width;
            QTest::addRow("narrow letters, %d px", width) << narrow << width;
            QTest::addRow("CJK letters, %d px", width) << cjk << width;
            QTest::addRow("Windows separators, %d px", width) << windows << width;
            QTest::addRow("surrogate pairs, %d px", width) << pairs << width;
            QTest::addRow("blanks in names, %d px", width) << blanks << width;
        }
        QTest::newRow("one name wider than a line") << QString(80, QLatin1Char('W')) << 100;
        QTest::newRow("fits on one line") << QStringLiteral("/a/b.xml") << 300;
        QTest::newRow("empty") << QString() << 100;
    }

    void linesFitAndJoinToThePath()
    {
        QFETCH(QString, path);
        QFETCH(int, maxWidth);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);

        const QStringList lines = PathLines(path, metrics, maxWidth).split(QLatin1Char('\n'));
        if (metrics.horizontalAdvance(path) <= maxWidth)
            QCOMPARE(lines.size(), 1);

        // Where each piece of the path begins and ends in it.
        QVector<int> pieceEnds;
        int end = 0;
        for (const QString &piece : Pieces(path))
            pieceEnds.append(end += piece.size());

        const auto nameAround = [&](int at) {
            const int nameEnd = *std::lower_bound(pieceEnds.cbegin(), pieceEnds.cend(), at + 1);
            const int nameStart = pieceEnds.value(pieceEnds.indexOf(nameEnd) - 1, 0);
            return path.mid(nameStart, nameEnd - nameStart);
        };
        int at = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            QVERIFY2(!line.isEmpty() || path.isEmpty(), qPrintable(lines.join('|')));
            QCOMPARE(path.mid(at, line.size()), line);
            QVERIFY2(metrics.horizontalAdvance(line) <= maxWidth, qPrintable(line));
            at += line.size();
            if (i + 1 == lines.size())
                break;
            QVERIFY2(!line.back().isHighSurrogate(), qPrintable(line));
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
            const QString &next = lines[i + 1];
            if (path.at(at) == QLatin1Char(' ')) {
                // At a blank, left out: inside a name too wide alone, and
                // the next word of it did not fit.
                const QString name = nameAround(at);
                QVERIFY2(metrics.horizontalAdvance(name) > maxWidth, qPrintable(name));
                int wordEnd = at + 1;
                while (wordEnd < path.size() && path.at(wordEnd) != QLatin1Char(' ')
                       && !IsSeparator(path.at(wordEnd - 1)))
                    ++wordEnd;
                const QString word = path.mid(at + 1, wordEnd - at - 1);
                QVERIFY2(metrics.horizontalAdvance(line + QLatin1Char(' ') + word) > maxWidth,
                         qPrintable(line + '|' + next));
                ++at;
            } else if (pieceEnds.contains(at)) {
                // After a separator: the next name did not fit beside it.
                const int nextEnd = *std::lower_bound(pieceEnds.cbegin(), pieceEnds.cend(), at + 1);
                const QString nextPiece = path.mid(at, nextEnd - at);
                QVERIFY2(metrics.horizontalAdvance(line + nextPiece) > maxWidth, qPrintable(line + '|' + next));
            } else {
                // Between letters: the name alone is too wide, and so is
                // the word of it the break is in; the line takes as much of
                // it as fits.
                QVERIFY2(metrics.horizontalAdvance(nameAround(at)) > maxWidth, qPrintable(line));
                int wordStart = at;
                while (wordStart > 0 && path.at(wordStart - 1) != QLatin1Char(' ')
                       && !IsSeparator(path.at(wordStart - 1)))
                    --wordStart;
                int wordEnd = at;
                while (wordEnd < path.size() && path.at(wordEnd) != QLatin1Char(' ') && !IsSeparator(path.at(wordEnd)))
                    ++wordEnd;
                if (wordEnd < path.size() && IsSeparator(path.at(wordEnd)))
                    ++wordEnd;
                const QString word = path.mid(wordStart, wordEnd - wordStart);
                QVERIFY2(metrics.horizontalAdvance(word) > maxWidth, qPrintable(line + '|' + next));
                const int step = next.front().isHighSurrogate() ? 2 : 1;
                QVERIFY2(metrics.horizontalAdvance(line + next.left(step)) > maxWidth, qPrintable(line + '|' + next));
            }
        }
        QCOMPARE(at, path.size());
    }

private:
    std::unique_ptr<WarningGuard> warnings;
};

BRENNICK_GUI_TEST_MAIN(TestPathLines)
#include "tst_pathlines.moc"
