// The help pages: copied out of the resources at start when missing or
// older, never over a newer copy and never as a truncated file; the help
// button opening the copied landing page, through the desktop's opener
// (a stand-in xdg-open on the PATH) or Qt's own launch where there is none,
// and saying where the guide is when neither finds a browser; every link and
// picture of the pages found in the resources; and the hint that fades in
// once.

#include "filesizelimit.h"
#include "guitestmain.h"
#include "messageboxlines.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "tarnwick.h"

#include <QAbstractAnimation>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

const QString ResourceRoot = QStringLiteral(":/Tarnwick/HTMLHelp/");

QString HelpFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/HTMLHelp/");
}

// The embedded help files, relative to the resource root ("images/x.jpg").
QStringList EmbeddedFiles()
{
    QStringList files;
    QDirIterator it(ResourceRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(ResourceRoot.size()));
    files.sort();
    return files;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool SetModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The window as main() builds it; its start-up continuation is held back,
// the help is copied by the constructor.
std::unique_ptr<Tarnwick> NewWindow()
{
    auto window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
    window->findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
    return window;
}

// What a page or the style sheet refers to: href, src and url(), without
// fragments, leaving out web addresses and in-page anchors.
QStringList References(const QByteArray &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)"|url\(\s*['"]?([^'")]+)['"]?\s*\))re"));
    QStringList references;
    auto it = pattern.globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        const auto match = it.next();
        QString reference = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (reference.startsWith(QLatin1String("http://")) || reference.startsWith(QLatin1String("https://"))
            || reference.startsWith(QLatin1String("mailto:")) || reference.startsWith(QLatin1Char('#')))
            continue;
        reference = reference.section(QLatin1Char('#'), 0, 0);
        references.append(reference);
    }
    return references;
}

// Long enough for a shell script to run on a machine under heavy load.
constexpr int ProcessWaitMs = 60000;

const QString NotOpenedBox = QStringLiteral("The user guide could not be opened");

QString LandingPage()
{
    return QDir::cleanPath(HelpFolder() + QStringLiteral("Velkra_LandingPage.html"));
}

// The box that says where the guide is, answered: its text as the program
// gives it (the sentence whole, the path whole), and the box no wider than
// the window it comes up over, the small start-up window, and centred over
// it.
void ExpectWhereTheGuideIs(ModalDialogHelper &dialogs, const QWidget &window)
{
    const QString text = QStringLiteral("The user guide could not be opened: no web browser was found.\n\n"
                                        "Open this file in a web browser:\n")
                         + QDir::toNativeSeparators(LandingPage());
    dialogs.Expect(QStringLiteral("Brennick"), NotOpenedBox, [text, &window](QWidget *dialog) {
        // Answered however the checks end.
        const auto answer =
            qScopeGuard([dialog] { ModalDialogHelper::PressButton(dialog, QStringLiteral("OK")); });
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(window.width(), 350);
        QVERIFY2(box->width() <= window.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(box->width()).arg(window.width())));
        const QString misplaced = PlacementFault(*box, window);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    });
}

} // namespace

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(HelpFolder()).removeRecursively();
        // Only the stand-in opener a test places there is found: none of
        // the machine's.
        m_path = qgetenv("PATH");
        m_bin = std::make_unique<QTemporaryDir>();
        QVERIFY(m_bin->isValid());
        qputenv("PATH", QFile::encodeName(m_bin->path()));
        warnings = std::make_unique<WarningGuard>();
    }

    void cleanup()
    {
        qputenv("PATH", m_path);
        m_bin.reset();
        const QStringList messages = warnings->Messages();
        warnings.reset();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void firstStartCopiesEveryEmbeddedFile()
    {
        const QStringList embedded = EmbeddedFiles();
        QCOMPARE(embedded.size(), 76);
        auto window = NewWindow();

        QStringList copied;
        QDirIterator it(HelpFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            copied.append(QDir(HelpFolder()).relativeFilePath(it.next()));
        copied.sort();
        QCOMPARE(copied, embedded);
        for (const QString &name : embedded) {
            QCOMPARE(Contents(HelpFolder() + name), Contents(ResourceRoot + name));
            // The browser and the user may want to change a copy.
            QVERIFY(QFileInfo(HelpFolder() + name).isWritable());
        }
    }

    void copyOnlyWhenMissingOrOlder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("page missing") << "Velkra_Gatra.html" << true << 0 << true;
        QTest::newRow("shot missing") << "images/Velkra_io.jpg" << true << 0 << true;
        QTest::newRow("page older") << "Velkra_Overview.html" << false << -4000 << true;
        QTest::newRow("drawing older") << "images/Conflict.png" << false << -4000 << true;
        QTest::newRow("style sheet newer") << "Velkra_Style.css" << false << 1 << false;
        QTest::newRow("shot newer") << "images/Velkra_pix.jpg" << false << 1 << false;
    }

    void copyOnlyWhenMissingOrOlder()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QFETCH(int, ageDays);
        QFETCH(bool, replaced);
        NewWindow();

        // Every other copy is newer than its source, and marked, so that a
        // copy made by the next start shows.
        const QByteArray mark("kept");
        const QStringList embedded = EmbeddedFiles();
        for (const QString &other : embedded) {
            const QString path = HelpFolder() + other;
            QVERIFY(Write(path, mark));
            QVERIFY(SetModified(path, QDateTime::currentDateTime().addDays(1)));
        }
        const QString path = HelpFolder() + name;
        if (removed) {
            QVERIFY(QFile::remove(path));
        } else {
            const QDateTime embeddedTime = QFileInfo(ResourceRoot + name).lastModified();
            QVERIFY(embeddedTime.isValid());
            QVERIFY(SetModified(path, embeddedTime.addDays(ageDays)));
        }

        NewWindow();
        QCOMPARE(Contents(path), replaced ? Contents(ResourceRoot + name) : mark);
        if (replaced)
            QVERIFY(QFileInfo(path).lastModified() >= QFileInfo(ResourceRoot + name).lastModified());
        for (const QString &other : embedded) {
            if (other != name)
                QVERIFY2(Contents(HelpFolder() + other) == mark, qPrintable(other));
        }
    }

    // A copy that fails half way (a full disk) leaves the older copy whole
    // rather than a truncated file that later starts would take as newer.
    void failedCopyLeavesTheOlderCopy()
    {
        NewWindow();
        QString largest;
        qint64 largestSize = 0;
        for (const QString &name : EmbeddedFiles()) {
            const qint64 size = QFileInfo(ResourceRoot + name).size();
            if (size > largestSize) {
                largest = name;
                largestSize = size;
            }
        }
        QVERIFY(largestSize > 4096);
        const QString path = HelpFolder() + largest;
        const QByteArray old("an older copy");
        QVERIFY(Write(path, old));
        QVERIFY(SetModified(path, QFileInfo(ResourceRoot + largest).lastModified().addDays(-4000)));
        {
            FileSizeLimit limit(largestSize / 2);
            if (!limit.IsActive())
                QSKIP("the file size limit cannot be set");
            NewWindow();
        }
        QCOMPARE(Contents(path), old);
        const QStringList leftOver = QDir(QFileInfo(path).path()).entryList(QDir::Files).filter(largest.section('/', -1));
        QCOMPARE(leftOver, QStringList{largest.section('/', -1)});

        // The next start with room to write repairs it.
        NewWindow();
        QCOMPARE(Contents(path), Contents(ResourceRoot + largest));
    }

    // Where there is an opener, the program starts it itself with the
    // copied page; where there is none, Qt's own launch gets the page.
    void helpButtonOpensTheCopiedLandingPage_data()
    {
        QTest::addColumn<bool>("opener");
        QTest::newRow("xdg-open") << true;
        QTest::newRow("no opener") << false;
    }

    void helpButtonOpensTheCopiedLandingPage()
    {
        QFETCH(bool, opener);
        if (opener)
            QVERIFY(PlaceOpener(QStringLiteral("printf '%s' \"$1\" > '%1'\nexit 0\n").arg(OpenedRecord())));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        auto window = NewWindow();
        ModalDialogHelper dialogs;
        window->Form().helpButton->click();
        QString opened;
        if (opener) {
            QPointer<QProcess> process = StartedOpener(*window);
            QVERIFY(process);
            QTRY_VERIFY_WITH_TIMEOUT(!process, ProcessWaitMs);
            DeliverQueuedCalls();
            opened = QString::fromUtf8(Contents(OpenedRecord()));
        } else {
            QCOMPARE(catcher.urls.size(), 1);
            QVERIFY(catcher.urls.first().isLocalFile());
            opened = catcher.urls.first().toLocalFile();
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        MODAL_DIALOGS_DONE(dialogs);
        QCOMPARE(catcher.urls.isEmpty(), opener);

        const QFileInfo page(opened);
        QCOMPARE(page.fileName(), QStringLiteral("Velkra_LandingPage.html"));
        QCOMPARE(page.canonicalFilePath(), QFileInfo(HelpFolder() + page.fileName()).canonicalFilePath());
        QCOMPARE(Contents(page.filePath()), Contents(ResourceRoot + page.fileName()));
    }

    // An opener that cannot be started, or that ends with an error (it found
    // no browser), and no opener at all on a platform that cannot open links
    // (offscreen, as a desktop without a browser): the user is told where
    // the guide is.
    void helpWithoutABrowserSaysWhereTheGuideIs_data()
    {
        QTest::addColumn<QString>("opener");   // the stand-in xdg-open; empty: none
        QTest::newRow("opener finds no browser") << QStringLiteral("exit 3\n");
        QTest::newRow("opener cannot start") << QStringLiteral("#!/nonexistent/interpreter\n");
        QTest::newRow("no opener") << QString();
    }

    void helpWithoutABrowserSaysWhereTheGuideIs()
    {
        QFETCH(QString, opener);
        if (opener.isEmpty() && QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("needs a platform that cannot open links");
        if (!opener.isEmpty())
            QVERIFY(PlaceOpener(opener));
        auto window = NewWindow();
        QVERIFY(QFileInfo::exists(LandingPage()));
        ModalDialogHelper dialogs;
        ExpectWhereTheGuideIs(dialogs, *window);
        window->Form().helpButton->click();
        if (!opener.isEmpty()) {
            // However long the opener takes to fail on a busy machine.
            QPointer<QProcess> process = StartedOpener(*window);
            QVERIFY(process);
            QTRY_VERIFY_WITH_TIMEOUT(!process, ProcessWaitMs);
            DeliverQueuedCalls();
        }
        MODAL_DIALOGS_DONE(dialogs);

        if (opener.isEmpty()) {
            // Qt's own note on standard error, and nothing else.
            const QStringList messages = warnings->Messages();
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(QStringLiteral("Velkra_LandingPage.html")),
                     qPrintable(messages.first()));
            warnings.reset();
            warnings = std::make_unique<WarningGuard>();
        }
    }

    // The opener in its generic mode runs the browser in the foreground and
    // returns when the browser closes: past the bound it is left to run, and
    // what it ends with is no longer the user's answer. A window that goes
    // away (the program quits) while it runs neither waits for it nor kills
    // it.
    void openerStillRunningIsLeftToRun_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("past the bound") << false;
        QTest::newRow("the window goes first") << true;
    }

    void openerStillRunningIsLeftToRun()
    {
        QFETCH(bool, quit);
        // It ends with an error only when the test releases it.
        const QString release = m_bin->filePath(QStringLiteral("release"));
        QVERIFY(mkfifo(QFile::encodeName(release).constData(), 0600) == 0);
        QVERIFY(PlaceOpener(QStringLiteral("read line < '%1'\nexit 3\n").arg(release)));
        auto window = NewWindow();
        ModalDialogHelper dialogs;
        window->Form().helpButton->click();
        QPointer<QObject> start = window->findChild<QObject *>(QStringLiteral("pageOpener"));
        QVERIFY(start);
        QPointer<QProcess> process = StartedOpener(*window);
        QVERIFY(process);
        QVERIFY(process->waitForStarted());

        if (quit) {
            window->OnShuttingDown();
            window.reset();
        } else {
            auto *bound = window->findChild<QTimer *>(QStringLiteral("pageOpenerBound"));
            QVERIFY(bound);
            QCOMPARE(bound->interval(), 3000);
            bound->start(0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!start, ProcessWaitMs);
        QVERIFY(process);
        QCOMPARE(process->state(), QProcess::Running);
        QVERIFY(!process->parent());

        QFile fifo(release);
        QVERIFY(fifo.open(QIODevice::WriteOnly));
        QVERIFY(fifo.write("go\n") == 3);
        fifo.close();
        QTRY_VERIFY_WITH_TIMEOUT(!process, ProcessWaitMs);
        DeliverQueuedCalls();
        MODAL_DIALOGS_DONE(dialogs);
        if (window)
            window->OnShuttingDown();
    }

    // Following the links from the landing page reaches every embedded file,
    // and every reference names an embedded file.
    void everyReferenceResolvesAndEveryFileIsReached()
    {
        QSet<QString> reached{QStringLiteral("Velkra_LandingPage.html")};
        QStringList queue{QStringLiteral("Velkra_LandingPage.html")};
        while (!queue.isEmpty()) {
            const QString name = queue.takeFirst();
            if (!name.endsWith(QLatin1String(".html")) && !name.endsWith(QLatin1String(".css")))
                continue;
            const QByteArray text = Contents(ResourceRoot + name);
            QVERIFY2(!text.isEmpty(), qPrintable(name));
            const QString folder = QFileInfo(name).path();
            for (const QString &reference : References(text)) {
                const QString target = QDir::cleanPath(folder + QLatin1Char('/') + reference);
                QVERIFY2(QFile::exists(ResourceRoot + target),
                         qPrintable(QStringLiteral("%1 refers to %2").arg(name, reference)));
                if (!reached.contains(target)) {
                    reached.insert(target);
                    queue.append(target);
                }
            }
        }
        QStringList unreached;
        for (const QString &name : EmbeddedFiles()) {
            if (!reached.contains(name))
                unreached.append(name);
        }
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(' ')));
    }

    void hintFadesInStaysAndFadesOutOnce()
    {
        auto window = NewWindow();
        auto *timer = window->findChild<QTimer *>(QStringLiteral("hintTimer"));
        auto *animation = window->findChild<QPropertyAnimation *>(QStringLiteral("hintAnimation"));
        QVERIFY(timer && animation);
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(window->Form().helpHintWidget->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.0);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 7500);

        for (const bool in : {true, false}) {
            window->AnimateHelpHint();
            QVERIFY(!timer->isActive());
            QCOMPARE(animation->state(), QAbstractAnimation::Running);
            QCOMPARE(animation->targetObject(), effect);
            QCOMPARE(animation->propertyName(), QByteArray("opacity"));
            QCOMPARE(animation->startValue().toDouble(), in ? 0.0 : 1.0);
            QCOMPARE(animation->endValue().toDouble(), in ? 1.0 : 0.0);
            QCOMPARE(animation->duration(), 2000);
            QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutQuad);
            animation->setCurrentTime(animation->totalDuration());
            QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
            QCOMPARE(effect->opacity(), in ? 1.0 : 0.0);
            // Shown: it stays for one more delay. Faded out: gone for good.
            QCOMPARE(timer->isActive(), in);
            if (in)
                QCOMPARE(timer->interval(), 7500);
        }
    }

    // Before a port is chosen the hint lies on the title bar of the small
    // start-up window, the topmost of the window's parts, so its fade-in is
    // seen. Choosing the port takes it away for good: the grown window's
    // title bar is narrower than the hint and holds the radio texts where it
    // would lie, so it must not come back there when its timer runs.
    void hintOnTheSmallTitleBarOnlyUntilAPortIsChosen()
    {
        RunningNetwork network;
        QVERIFY(network.Open(nullptr));
        Tarnwick &window = *network.window;
        Ui_TarnwickClass &ui = window.Form();
        QVERIFY(!ui.helpHintWidget->isVisibleTo(&window));

        auto small = NewWindow();
        Ui_TarnwickClass &fresh = small->Form();
        small->show();
        small->Go();
        QVERIFY(fresh.helpHintWidget->isVisibleTo(small.get()));
        const QRect hint = fresh.helpHintWidget->geometry();
        QVERIFY(fresh.titleBarLabel->geometry().contains(hint));
        QWidget *top = fresh.centralWidget->childAt(hint.center());
        QVERIFY(top == fresh.helpHintWidget || fresh.helpHintWidget->isAncestorOf(top));
        small->OnShuttingDown();

        window.NetworkReady();
        QTimer *poll = network.Timer("pollTimer");
        for (int tick = 0; tick < 20 && poll->interval() == 25 && poll->isActive(); ++tick)
            window.OnAutoSendTimer();
        auto *growth = window.findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
        QCOMPARE(growth->state(), QAbstractAnimation::Running);
        growth->setCurrentTime(growth->totalDuration());
        QCOMPARE(ui.titleBarLabel->width(), 194);

        auto *animation = window.findChild<QPropertyAnimation *>(QStringLiteral("hintAnimation"));
        window.AnimateHelpHint();
        animation->setCurrentTime(animation->totalDuration());
        QVERIFY(!ui.helpHintWidget->isVisibleTo(&window));
        window.OnShuttingDown();
    }

private:
    // A stand-in xdg-open on the PATH running script (a first line of its
    // own replaces the shell).
    bool PlaceOpener(const QString &script)
    {
        QFile file(m_bin->filePath(QStringLiteral("xdg-open")));
        const QString text = script.startsWith(QLatin1String("#!")) ? script : QStringLiteral("#!/bin/sh\n") + script;
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0
               && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Where the stand-in writes what it was asked to open.
    QString OpenedRecord() const { return m_bin->filePath(QStringLiteral("opened")); }

    // The opener the help button started, which the test watches: its bound
    // is stopped, so that a busy machine cannot make the test late for it.
    static QProcess *StartedOpener(Tarnwick &window)
    {
        auto *process = window.findChild<QProcess *>(QStringLiteral("pageOpenerProcess"));
        if (auto *bound = window.findChild<QTimer *>(QStringLiteral("pageOpenerBound")))
            bound->stop();
        return process;
    }

    // A box the window queued for the opener's end comes up now, where the
    // dialog helper sees it.
    static void DeliverQueuedCalls() { QCoreApplication::sendPostedEvents(); }

    std::unique_ptr<WarningGuard> warnings;
    QByteArray m_path;
    std::unique_ptr<QTemporaryDir> m_bin;
};

BRENNICK_GUI_TEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
