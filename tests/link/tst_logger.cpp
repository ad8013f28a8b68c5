/*
 * Checks Logger's file handling. The file is named BrennickLog.txt and lives in the app's local
 * data folder. Each line is a millisecond timestamp, a bracketed tag, the text in UTF-8 and a
 * newline, written to disk at once. Constructing a Logger empties the file, and a path that cannot
 * be opened makes logging do nothing.
 */
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "logger.h"
#include "testenvironment.h"

class TestLogger : public QObject
{
    Q_OBJECT

    static QByteArray FileContent()
    {
        QFile file(Logger::FilePath());
        // A file that cannot be opened reads as empty, so both a missing file and a truncated one
        // compare equal to QByteArray().
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void fileLivesInTheLocalDataFolder()
    {
        // Constructing the Logger is enough to create the file, which the last check relies on.
        Logger logger;
        QCOMPARE(QFileInfo(Logger::FilePath()).fileName(), QStringLiteral("BrennickLog.txt"));
        QVERIFY(Logger::FilePath().startsWith(qEnvironmentVariable("HOME")));
        QCOMPARE(Logger::FilePath(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                         + QStringLiteral("/BrennickLog.txt"));
        QVERIFY(QFile::exists(Logger::FilePath()));
    }

    void lineFormat_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("warning") << "Wrn" << "DoWriteAndRead failed - trying again after 5ms delay"
                                 << QByteArray(" [Wrn] DoWriteAndRead failed - trying again after 5ms delay\n");
        QTest::newRow("empty text") << "Inf" << "" << QByteArray(" [Inf] \n");
        QTest::newRow("non-ASCII as UTF-8") << "Err" << QStringLiteral("Gerät \u00b5s \u2192 ok")
                                            << QByteArray(" [Err] Ger\xc3\xa4t \xc2\xb5s \xe2\x86\x92 ok\n");
        // Any tag text is written between the brackets as given.
        QTest::newRow("tag not checked") << "Xyz" << "x" << QByteArray(" [Xyz] x\n");
    }

    void lineFormat()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(QByteArray, tail);
        Logger logger;
        logger.Log(tag, text);
        // Read while the logger is still open: every line must be on disk at once.
        const QByteArray content = FileContent();
        // The first 13 bytes are "hh:mm:ss.zzz " with a trailing space. mid(12) starts at that
        // space, which is why each tail begins with one.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "))
                     .match(QString::fromLatin1(content.left(13)))
                     .hasMatch(),
                 content.constData());
        QCOMPARE(content.mid(12), tail);
    }

    void eachStartEmptiesTheFile()
    {
        {
            Logger first;
            first.Log(QStringLiteral("Inf"), QStringLiteral("from the first run"));
        }
        QVERIFY(FileContent().contains("from the first run"));
        Logger second;
        // The second Logger truncates the file before anything is logged; the following count
        // shows only its own line remains.
        QCOMPARE(FileContent(), QByteArray());
        second.Log(QStringLiteral("Inf"), QStringLiteral("second"));
        QCOMPARE(FileContent().count('\n'), 1);
    }

    void unopenableFileIsIgnored()
    {
        // A folder where the file should be: opening fails, logging does nothing.
        QFile::remove(Logger::FilePath());
        QVERIFY(QDir().mkpath(Logger::FilePath()));
        {
            Logger logger;
            logger.Log(QStringLiteral("Err"), QStringLiteral("lost"));
        }
        QVERIFY(QFileInfo(Logger::FilePath()).isDir());
        // The folder is removed so later tests can create the file again.
        QVERIFY(QDir(Logger::FilePath()).removeRecursively());
    }
};

BRENNICK_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
