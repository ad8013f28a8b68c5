// Shows and .vtx files written in place (a shared folder the user may not
// write, a file they may) by a program that is killed during the save: at a
// chosen point of the write (a file-size limit whose crossing kills). After
// the next start of the main window the file loads as the old or the new
// version, and a newer save made in between is left as it is. A start that
// cannot find the file keeps what it needs to put the old version back, for
// a later start or a save of that file during the run; one that cannot read
// that keeps it for a later start. (Kills at random moments:
// config_inplacesave.)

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
#include "modaldialoghelper.h"
#include "savecontent.h"
#include "tarnwick.h"
#include "virtualtx.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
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

    // The child killed three quarters into the file's write of the large
    // version: the record waits in the data folder. False when the test
    // cannot go on (skipped or failed).
    bool KillInTheWrite(bool vtx)
    {
        Prepare(vtx);
        QProcess child;
        {
            ReadOnlyFolder readOnly(m_folder);
            child.start(QStringLiteral(BRENNICK_SAVECHILD),
                        ChildArguments(QStringLiteral("once"), vtx)
                            << QString::number(SaveTestBytes(vtx, true).size() * 3 / 4));
            child.waitForFinished(30000);
        }
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == SkipExit) {
            QTest::qSkip("running as root without the means to drop root's permission override", __FILE__, __LINE__);
            return false;
        }
        [&] {
            QCOMPARE(child.state(), QProcess::NotRunning);
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QVERIFY(QFile::exists(Record()));
        }();
        return !QTest::currentTestFailed();
    }

    QString Record() const { return InPlaceSave::RecordPath(AppData::LocalDataFolder(), m_path); }

    int NotCheckedLines() const
    {
        return LogFile::Lines().count(QStringLiteral("[Wrn] Could not check ") + m_path
                                      + QStringLiteral(" after a save that was interrupted: the file could not be "
                                                       "found or read (its folder may be a network share not mounted "
                                                       "yet, or one that may not be read); its old version stays in ")
                                      + Record() + QStringLiteral(" for a later start"));
    }

    int NotReadLines() const
    {
        return LogFile::Lines().count(QStringLiteral("[Wrn] Could not read ") + Record()
                                      + QStringLiteral(", the old version of a file kept since a save that was "
                                                       "interrupted: it stays for a later start"));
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

    // Killed in the middle of the file's write; at the next start the
    // show's folder is away (a network share not mounted yet, or mounted
    // as an empty folder). That start keeps the record and says so; the
    // first start that finds the folder back puts the old version back. A
    // record more than 30 days old goes at the first start that cannot
    // check its file.
    void recordWaitsForItsFolder_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("days");
        QTest::newRow("the folder is not there") << false << 0;
        QTest::newRow("the folder is empty") << true << 0;
        QTest::newRow("the folder is not there, the record 29 days old") << false << 29;
        QTest::newRow("the folder is not there, the record 31 days old") << false << 31;
    }

    void recordWaitsForItsFolder()
    {
        QFETCH(bool, empty);
        QFETCH(int, days);
        if (!KillInTheWrite(false))
            return;
        const QByteArray torn = ReadBytes(m_path);
        if (days != 0) {
            QFile record(Record());
            QVERIFY(record.open(QIODevice::ReadWrite));
            QVERIFY(record.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
        }
        const QString away = m_folder + QStringLiteral(".away");
        QVERIFY(QDir().rename(m_folder, away));
        if (empty)
            QVERIFY(QDir().mkdir(m_folder));

        StartAndShutDown();
        const bool tooOld = days > 30;
        QCOMPARE(QFile::exists(Record()), !tooOld);
        QCOMPARE(NotCheckedLines(), tooOld ? 0 : 1);
        QCOMPARE(LogFile::Lines().count(QStringLiteral("[Wrn] Removed ") + Record() + QStringLiteral(", the old version of ")
                                        + m_path + QStringLiteral(" kept since a save that was interrupted: it is more than 30 days old")),
                 tooOld ? 1 : 0);
        QCOMPARE(ReadBytes(away + QStringLiteral("/rig.shw")), torn);

        if (empty)
            QVERIFY(QDir().rmdir(m_folder));
        QVERIFY(QDir().rename(away, m_folder));
        StartAndShutDown();
        QCOMPARE(SaveLeftovers(), QStringList());
        QCOMPARE(NotCheckedLines(), 0);
        if (tooOld) {
            QCOMPARE(ReadBytes(m_path), torn);
            return;
        }
        QCOMPARE(RestoredLines(), 1);
        QCOMPARE(ReadBytes(m_path), SaveTestBytes(false, false));
        QVERIFY(Loads(false, m_path));
    }

    // Killed in the middle of the file's write; the record then may not be
    // read. Each start keeps it, says so once and leaves the torn file as it
    // is; the first start that may read it puts the old version back. A
    // record more than 30 days old goes at the first start that cannot read
    // it.
    void unreadableRecordWaits_data()
    {
        QTest::addColumn<bool>("vtx");
        QTest::addColumn<int>("days");
        QTest::newRow("show") << false << 0;
        QTest::newRow("vtx file") << true << 0;
        QTest::newRow("show, the record 31 days old") << false << 31;
    }

    void unreadableRecordWaits()
    {
        QFETCH(bool, vtx);
        QFETCH(int, days);
        if (!KillInTheWrite(vtx))
            return;
        const QByteArray torn = ReadBytes(m_path);
        if (days != 0) {
            QFile record(Record());
            QVERIFY(record.open(QIODevice::ReadWrite));
            QVERIFY(record.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
        }
        QVERIFY(QFile::setPermissions(Record(), QFileDevice::Permissions()));
        for (int start = 0; start < 2; ++start) {
            bool enforced = false;
            {
                EnforcedPermissions permissions;
                enforced = permissions.IsActive();
                if (enforced)
                    StartAndShutDown();
            }
            if (!enforced)
                QSKIP("running as root without the means to drop root's permission override");
            if (days > 30) {
                QCOMPARE(NotReadLines(), 0);
                QCOMPARE(LogFile::Lines().count(QStringLiteral("[Wrn] Removed ") + Record()
                                                + QStringLiteral(", the old version of a file kept since a save that "
                                                                 "was interrupted: it is more than 30 days old")),
                         1);
                QCOMPARE(SaveLeftovers(), QStringList());
                QCOMPARE(ReadBytes(m_path), torn);
                return;
            }
            QCOMPARE(NotReadLines(), 1);
            QCOMPARE(SaveLeftovers(), QStringList{QFileInfo(Record()).fileName()});
            QCOMPARE(ReadBytes(m_path), torn);
        }

        QVERIFY(QFile::setPermissions(Record(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        StartAndShutDown();
        QCOMPARE(NotReadLines(), 0);
        QCOMPARE(RestoredLines(), 1);
        QCOMPARE(SaveLeftovers(), QStringList());
        QCOMPARE(ReadBytes(m_path), SaveTestBytes(vtx, false));
        QVERIFY(Loads(vtx, m_path));
    }

    // Killed in the middle of a .vtx file's write; the start cannot find
    // the file, the folder comes back during the run, and the transmitter
    // saves that file again: the save puts the old version back first (and
    // says so), then writes in place and succeeds.
    void saveDuringTheRunResolvesTheRecordFirst()
    {
        if (!KillInTheWrite(true))
            return;
        const QString away = m_folder + QStringLiteral(".away");
        QVERIFY(QDir().rename(m_folder, away));

        Tarnwick window(QStringLiteral("Windows, DPI Unaware"));
        window.findChild<QTimer *>(QStringLiteral("goTimer"))->stop();
        window.Comms().SetPortEnumerator(&NoPorts);
        QVERIFY(QFile::exists(Record()));
        QCOMPARE(NotCheckedLines(), 1);

        QVERIFY(QDir().rename(away, m_folder));
        VirtualTx *transmitter = nullptr;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<VirtualTx *>(topLevel))
                transmitter = found;
        }
        QVERIFY(transmitter);
        window.Form().virtualTxButton->click();
        bool enforced = false;
        {
            ReadOnlyFolder readOnly(m_folder);
            EnforcedPermissions permissions;
            enforced = permissions.IsActive();
            if (enforced) {
                ModalDialogHelper dialogs;
                // Accepted as typed: the file is there, and QFileDialog's
                // own accept would ask whether to replace it.
                dialogs.Expect(QStringLiteral("Save Virtual TX Configuration File"), QString(), [this](QWidget *dialog) {
                    auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
                    QVERIFY(fileDialog);
                    fileDialog->setDirectory(m_folder);
                    fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(m_path).fileName());
                    fileDialog->QDialog::accept();
                });
                transmitter->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
                MODAL_DIALOGS_DONE(dialogs);
            }
        }
        transmitter->close();
        window.OnShuttingDown();
        if (!enforced)
            QSKIP("running as root without the means to drop root's permission override");

        QCOMPARE(RestoredLines(), 1);
        QCOMPARE(SaveLeftovers(), QStringList());
        QCOMPARE(FilesIn(m_folder), QStringList{QFileInfo(m_path).fileName()});
        const QByteArray saved = ReadBytes(m_path);
        QVERIFY(saved != SaveTestBytes(true, false));
        QVERIFY(saved != SaveTestBytes(true, true));
        QVERIFY(Loads(true, m_path));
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
