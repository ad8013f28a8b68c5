// Shows and .vtx files written in place (a shared folder the user may not
// write, a file they may) by a program that is killed during the save: at a
// chosen point of the write (a file-size limit whose crossing kills). After
// the next start of the main window the file loads as the old or the new
// version, and a newer save made in between is left as it is. (Kills at
// random moments: config_inplacesave.)

#include "appdata.h"
#include "checked.h"
#include "configmanager.h"
#include "enforcedpermissions.h"
#include "fakeportenumerator.h"
#include "filebytes.h"
#include "guitestmain.h"
#include "inplacesave.h"
#include "logfile.h"
#include "logger.h"
#include "savecontent.h"
#include "tarnwick.h"

#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const FakePortEnumerator NoPorts;

// The start the program makes, and its shutdown.
void StartAndShutDown()
{
    Tarnwick window(QStringLiteral("Windows, DPI Unaware"));
    window.findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
    window.Comms().SetPortEnumerator(&NoPorts);
    window.OnShuttingDown();
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// What saves leave in the data folder: records and temporary files.
QStringList SaveLeftovers()
{
    return QDir(AppData::LocalDataFolder())
        .entryList({QStringLiteral("brennick-restore-*"), QStringLiteral("*.brennick-save-*")}, QDir::Files | QDir::Hidden);
}

// The folder may not be written while the child runs, the file may.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(folder)
    {
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    QString m_folder;
};

const int SkipExit = 77;

} // namespace

class TestInterruptedSaves : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;
    QString m_folder;
    QString m_path;
    std::unique_ptr<WarningGuard> warnings;

    // A fresh shared folder holding the small version of the file.
    void Prepare(bool vtx)
    {
        m_folder = m_dir.filePath(QStringLiteral("shared%1").arg(++m_case));
        QVERIFY(QDir().mkpath(m_folder));
        m_path = m_folder + (vtx ? QStringLiteral("/rig.vtx") : QStringLiteral("/rig.shw"));
        CHECKED(WriteBytes(m_path, SaveTestBytes(vtx, false)));
    }

    QStringList ChildArguments(const QString &mode, bool vtx) const
    {
        return {mode, vtx ? QStringLiteral("vtx") : QStringLiteral("show"), AppData::LocalDataFolder(), m_path};
    }

    static bool Loads(bool vtx, const QString &path)
    {
        ConfigManager manager;
        if (vtx) {
            VirtualTxConfig config;
            return manager.LoadVtx(path, config);
        }
        ShowInfo show;
        return manager.LoadShow(path, show);
    }

    int RestoredLines() const
    {
        return LogFile::Lines().count(QStringLiteral("[Wrn] Restored the old version of ") + m_path
                                      + QStringLiteral(" after a save that was interrupted"));
    }

private slots:
    void init()
    {
        QFile::remove(Logger::FilePath());
        warnings = std::make_unique<WarningGuard>();
    }

    void cleanup()
    {
        const QStringList messages = warnings->Messages();
        warnings.reset();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // The limit kills the child when a write first crosses it: in the
    // record (the file untouched), at points of the file's own write, or
    // not at all.
    void killedAtAChosenPoint_data()
    {
        QTest::addColumn<bool>("vtx");
        QTest::addColumn<QString>("point");
        for (bool vtx : {false, true}) {
            const QByteArray kind = vtx ? "vtx file, " : "show, ";
            for (const char *point : {"record", "quarter", "old end", "three quarters", "none"})
                QTest::newRow(kind + point) << vtx << QString::fromLatin1(point);
        }
    }

    void killedAtAChosenPoint()
    {
        QFETCH(bool, vtx);
        QFETCH(QString, point);
        CHECKED(Prepare(vtx));
        const QByteArray oldBytes = SaveTestBytes(vtx, false);
        const QByteArray newBytes = SaveTestBytes(vtx, true);
        const qint64 limit = point == "record"           ? 1024
                             : point == "quarter"        ? newBytes.size() / 4
                             : point == "old end"        ? oldBytes.size() + 1
                             : point == "three quarters" ? newBytes.size() * 3 / 4
                                                         : 0;
        QProcess child;
        QStringList arguments = ChildArguments(QStringLiteral("once"), vtx);
        if (limit != 0)
            arguments << QString::number(limit);
        {
            ReadOnlyFolder readOnly(m_folder);
            child.start(QStringLiteral(BRENNICK_SAVECHILD), arguments);
            QVERIFY(child.waitForFinished(30000));
        }
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == SkipExit)
            QSKIP("running as root without the means to drop root's permission override");
        const bool killed = limit != 0;
        if (killed) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            // Killed in the file's write, the record is there; killed in
            // the record's, its temporary file.
            const bool inFile = point != "record";
            QCOMPARE(QFile::exists(InPlaceSave::RecordPath(AppData::LocalDataFolder(), m_path)), inFile);
            QCOMPARE(SaveLeftovers().size(), 1);
            QVERIFY(ReadBytes(m_path) != (inFile ? oldBytes : newBytes));
        } else {
            QCOMPARE(child.exitCode(), 0);
        }

        StartAndShutDown();
        QCOMPARE(ReadBytes(m_path), killed ? oldBytes : newBytes);
        QVERIFY(Loads(vtx, m_path));
        QCOMPARE(SaveLeftovers(), QStringList());
        QCOMPARE(FilesIn(m_folder), QStringList{QFileInfo(m_path).fileName()});
        QCOMPARE(RestoredLines(), killed && point != "record" ? 1 : 0);
    }

    // Killed in the middle of the file's write, then saved again from
    // elsewhere before the next start: the newer save stays.
    void newerSaveIsKept_data()
    {
        QTest::addColumn<bool>("vtx");
        QTest::addColumn<bool>("byRename");
        for (bool vtx : {false, true}) {
            const QByteArray kind = vtx ? "vtx file, " : "show, ";
            QTest::newRow(kind + "replaced by a rename") << vtx << true;
            QTest::newRow(kind + "written in place") << vtx << false;
        }
    }

    void newerSaveIsKept()
    {
        QFETCH(bool, vtx);
        QFETCH(bool, byRename);
        CHECKED(Prepare(vtx));
        QProcess child;
        {
            ReadOnlyFolder readOnly(m_folder);
            child.start(QStringLiteral(BRENNICK_SAVECHILD),
                        ChildArguments(QStringLiteral("once"), vtx)
                            << QString::number(SaveTestBytes(vtx, true).size() / 2));
            QVERIFY(child.waitForFinished(30000));
        }
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == SkipExit)
            QSKIP("running as root without the means to drop root's permission override");
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Another machine's save: a version of its own.
        ConfigManager elsewhere;
        elsewhere.configFolder = m_dir.filePath(QStringLiteral("elsewhere/"));
        ShowInfo show = SaveTestShow(false);
        show.subShows.remove(QStringLiteral("3001"));
        VirtualTxConfig config = SaveTestVtx(false);
        config.faders[3].Name = QStringLiteral("Newer");
        if (byRename) {
            QVERIFY(vtx ? elsewhere.SaveVtx(m_path, config) : elsewhere.SaveShow(m_path, show));
        } else {
            QVERIFY(vtx ? elsewhere.SaveVtx(m_path + ".scratch", config) : elsewhere.SaveShow(m_path + ".scratch", show));
            CHECKED(WriteBytes(m_path, ReadBytes(m_path + ".scratch")));
            QVERIFY(QFile::remove(m_path + ".scratch"));
        }
        const QByteArray newer = ReadBytes(m_path);

        StartAndShutDown();
        QCOMPARE(ReadBytes(m_path), newer);
        QVERIFY(Loads(vtx, m_path));
        QCOMPARE(SaveLeftovers(), QStringList());
        QCOMPARE(RestoredLines(), 0);
        QCOMPARE(LogFile::Lines().count(QStringLiteral("[Wrn] Left ") + m_path
                                        + QStringLiteral(" as it is: it was saved again after a save that was interrupted")),
                 1);
    }
};

BRENNICK_GUI_TEST_MAIN(TestInterruptedSaves)
#include "tst_interruptedsaves.moc"
