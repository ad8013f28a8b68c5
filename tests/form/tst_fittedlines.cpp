// Text laid out over lines of a pixel width, measured in a real font: every
// line of the text that fits stays whole; a wider one wraps at its blanks
// with as many words on a line as fit, or, where it begins with a path,
// after the path's separators; a word is broken only when it is wider than
// a line on its own (a path after its separators, a word with none after
// the last letter that fits); no line ends earlier than it had to.

#include "fittedlines.h"
#include "guitestmain.h"
#include "messageboxlines.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

class TestFittedLines : public QObject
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

    void linesFitAndWrapOnlyWhereTheyMust_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWidth");

        const QString help = QStringLiteral(
            "The user guide could not be opened: no web browser was found.\n\n"
            "Open this file in a web browser:\n"
            "/home/technician/.local/share/Brennick/Brennick/HTMLHelp/Velkra_LandingPage.html");
        const QString sentence = QStringLiteral(
            "More than one device now answers at Unit Number 4. Power all but one of them down and try again.");
        const QString pathInASentence = QStringLiteral(
            "The Show could not be saved to /home/WWWWWWWWWWWWWW/MMMMMMMMMMMMMMMMMMMM/Shows/Rig.VelkraDB because "
            "the disk is full.");
        const QString windowsPath = QStringLiteral(
            "The settings could not be saved to\nC:\\Users\\technician\\AppData\\Local\\Brennick\\BrennickCfg.xml");
        const QString oneLongWord = QStringLiteral("Device ID 0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF was not found.");
        const QString cjk = QString::fromUtf8("\u65e0\u6cd5\u6253\u5f00\u7528\u6237\u6307\u5357\uff1a\u672a\u627e"
                                              "\u5230\u7f51\u9875\u6d4f\u89c8\u5668\u3002\u8bf7\u5728\u6d4f\u89c8"
                                              "\u5668\u4e2d\u6253\u5f00\u6b64\u6587\u4ef6\u3002");
        const QString blanks = QStringLiteral("  Indented,  with two  blanks between   some words of this line.");
        const QString blanksInNames = QStringLiteral(
            "The Show could not be saved to\n/media/d/Lighting/Shows And Touring Rigs 2026/Main Stage/"
            "Backup of the rig as it was before the tour began/Rig.VelkraDB");

        for (const int width : {120, 250, 300}) {
            QTest::addRow("help box, %d px", width) << help << width;
            QTest::addRow("long sentence, %d px", width) << sentence << width;
            QTest::addRow("path inside a sentence, %d px", width) << pathInASentence << width;
            QTest::addRow("Windows path, %d px", width) << windowsPath << width;
            QTest::addRow("one word too wide, %d px", width) << oneLongWord << width;
            QTest::addRow("CJK sentence, %d px", width) << cjk << width;
            QTest::addRow("blanks kept inside lines, %d px", width) << blanks << width;
            QTest::addRow("path with blanks in its names, %d px", width) << blanksInNames << width;
        }
        QTest::newRow("fits as it is") << help << 1000;
        QTest::newRow("empty") << QString() << 100;
    }

    void linesFitAndWrapOnlyWhereTheyMust()
    {
        QFETCH(QString, text);
        QFETCH(int, maxWidth);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);

        const QString shown = FittedLines(text, metrics, maxWidth);
        const QString fault = WrapFault(text, shown, metrics, maxWidth);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + shown));
        // A line that fits is never touched.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (metrics.horizontalAdvance(line) <= maxWidth)
                QVERIFY2(shown.split(QLatin1Char('\n')).contains(line), qPrintable(line));
        }
    }

    // A word too wide for a line starts one: a path is broken after its
    // separators, a word with none after the last letter that fits.
    void wordTooWideStartsALine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");

        QTest::newRow("path") << QStringLiteral("Saved to /home/technician/Shows/Rig.VelkraDB today")
                              << QStringLiteral("/home/technician/Shows/Rig.VelkraDB");
        QTest::newRow("no separator") << QStringLiteral("Device 0123456789ABCDEF0123456789ABCDEF was not found")
                                      << QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    }

    void wordTooWideStartsALine()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const int maxWidth = metrics.horizontalAdvance(word) * 2 / 3;

        const QStringList lines = FittedLines(text, metrics, maxWidth).split(QLatin1Char('\n'));
        const auto start = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return !line.isEmpty() && line.size() < word.size() && word.startsWith(line);
        });
        QVERIFY2(start != lines.cend(), qPrintable(lines.join('|')));
        if (word.contains(QLatin1Char('/')))
            QVERIFY2(start->endsWith(QLatin1Char('/')), qPrintable(lines.join('|')));
        const QString fault = WrapFault(text, lines.join(QLatin1Char('\n')), metrics, maxWidth);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A line that begins with a path is a path to its end: it breaks after
    // its separators, and at the blanks inside a name (else between its
    // letters) only where the name alone is too wide; a prose line breaks
    // at its blanks, a word with a slash in it kept whole. The width is the
    // ruler's; `whole` are lines the text must be shown with.
    void pathLineBreaksAfterItsSeparators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ruler");
        QTest::addColumn<QStringList>("whole");

        const QString touring = QStringLiteral("Shows And Touring Rigs 2026");
        QTest::newRow("blanks in folder names")
            << QStringLiteral("The Show could not be saved to\n/media/d/Lighting/") + touring
                   + QStringLiteral("/Main Stage/Rig.VelkraDB")
            << touring + QLatin1Char('/') << QStringList{"/media/d/Lighting/", touring + QLatin1Char('/')};
        QTest::newRow("drive letter, backslashes")
            << QStringLiteral("C:\\Users\\Technician\\Documents\\") + touring + QStringLiteral("\\Rig.VelkraDB")
            << touring + QLatin1Char('\\') << QStringList{touring + QLatin1Char('\\')};
        QTest::newRow("drive letter, slashes")
            << QStringLiteral("D:/Lighting/") + touring + QStringLiteral("/Rig.VelkraDB") << touring + QLatin1Char('/')
            << QStringList{"D:/Lighting/", touring + QLatin1Char('/')};
        QTest::newRow("home folder") << QStringLiteral("~/") + touring + QStringLiteral("/Rig.vtx")
                                     << touring + QLatin1Char('/') << QStringList{"~/", touring + QLatin1Char('/')};
        QTest::newRow("a name alone too wide breaks at its blanks")
            << QStringLiteral("/media/d/") + touring + QStringLiteral("/Rig.VelkraDB")
            << QStringLiteral("Shows And Touring")
            << QStringList{"/media/d/", "Shows And Touring"};
        QTest::newRow("a word of that name too wide breaks between letters")
            << QStringLiteral("/media/d/Shows VelkraTouringRigsTwentyTwentySix/Rig.vtx")
            << QStringLiteral("VelkraTouringRigs")
            << QStringList{"/media/d/", "Shows", "VelkraTouringRigs"};
        QTest::newRow("prose with and/or")
            << QStringLiteral("Power the dongle and/or the devices down, then try again.")
            << QStringLiteral("Power the dongle and/") << QStringList{"Power the dongle"};
        QTest::newRow("prose ending in a path")
            << QStringLiteral("Saved to /media/d/Lighting/Rig.VelkraDB today") << QStringLiteral("Saved to /media/d/")
            << QStringList{"Saved to", "/media/d/Lighting/"};
    }

    void pathLineBreaksAfterItsSeparators()
    {
        QFETCH(QString, text);
        QFETCH(QString, ruler);
        QFETCH(QStringList, whole);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const int maxWidth = metrics.horizontalAdvance(ruler);

        const QString shown = FittedLines(text, metrics, maxWidth);
        const QStringList lines = shown.split(QLatin1Char('\n'));
        for (const QString &line : whole)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not in ") + lines.join('|')));
        const QString fault = WrapFault(text, shown, metrics, maxWidth);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + shown));
    }

private:
    std::unique_ptr<WarningGuard> warnings;
};

BRENNICK_GUI_TEST_MAIN(TestFittedLines)
#include "tst_fittedlines.moc"
