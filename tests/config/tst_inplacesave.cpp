// Shows and .vtx files written in place (a shared folder the user may not
// write, a file they may): a write that fails part way, with or without the
// old bytes going back at once; what the next start makes of the record
// such a write leaves, for every state the file can be found in, for a file
// that cannot be found, a record that cannot be read and a record kept too
// long; what the next write of the same file makes of it; and a program
// killed at random moments of such saves. (Kills through the main
// window's start: mainwindow_interruptedsaves.)

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include "appdata.h"
#include "configfilefixture.h"
#include "configmanager.h"
#include "inplacesave.h"
#include "savecontent.h"
#include "testenvironment.h"

#include <optional>

namespace {

enum class Failure { WriteOnly, WriteAndRestore, RecordFails };

// "brennick-restore-*" in the data folder.
QStringList Records(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("brennick-restore-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestInPlaceSave : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    struct Setup {
        QString dataFolder;   // ends with "/"
        QString folder;       // the shared folder
        QString path;         // the file in it
        QByteArray oldBytes;
        QByteArray newBytes;
    };

    // A fresh data folder and a shared folder holding the file with the old
    // version (the small one when growing).
    Setup Prepare(bool vtx, bool growing)
    {
        Setup setup;
        const QString root = m_dir.filePath(QString::number(++m_case));
        setup.dataFolder = root + QStringLiteral("/data/");
        setup.folder = root + QStringLiteral("/shared");
        setup.path = setup.folder + (vtx ? QStringLiteral("/rig.vtx") : QStringLiteral("/rig.shw"));
        QDir().mkpath(setup.dataFolder);
        QDir().mkpath(setup.folder);
        setup.oldBytes = SaveTestBytes(vtx, !growing);
        setup.newBytes = SaveTestBytes(vtx, growing);
        WriteBytes(setup.path, setup.oldBytes);
        return setup;
    }

    // Saves the new version in place with every file this process writes
    // held to limit bytes. False when the permissions could not be enforced.
    static bool SaveNew(const Setup &setup, bool vtx, bool growing, rlim_t limit, ConfigManager &manager, bool &saved)
    {
        manager.configFolder = setup.dataFolder;
        return SaveInReadOnlyFolder(setup.folder, setup.path, true, limit, [&] {
            saved = vtx ? manager.SaveVtx(setup.path, SaveTestVtx(growing))
                        : manager.SaveShow(setup.path, SaveTestShow(growing));
        });
    }

    // A show saved in place whose write was stopped with the old bytes not
    // back: the record is in the data folder, the file torn half way. False
    // when the permissions could not be enforced.
    bool Interrupt(Setup &setup, QByteArray &torn)
    {
        setup = Prepare(false, true);
        ConfigManager manager;
        bool saved = true;
        if (!SaveNew(setup, false, true, rlim_t(setup.oldBytes.size() * 3 / 4), manager, saved))
            return false;
        const int half = setup.oldBytes.size() / 2;
        torn = setup.newBytes.left(half) + setup.oldBytes.mid(half);
        WriteBytes(setup.path, torn);
        return true;
    }

    static void SetAge(const QString &path, int days)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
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

private slots:
    // The limit stops the write of the new bytes (past the old end), both
    // that write and the one putting the old bytes back (below the shorter
    // version's end), or the record in the data folder already.
    void failurePartWay_data()
    {
        QTest::addColumn<bool>("vtx");
        QTest::addColumn<bool>("growing");
        QTest::addColumn<Failure>("failure");
        for (bool vtx : {false, true}) {
            const QByteArray kind = vtx ? "vtx file, " : "show, ";
            QTest::newRow(kind + "growing, the write fails") << vtx << true << Failure::WriteOnly;
            QTest::newRow(kind + "growing, the write and the restore fail") << vtx << true << Failure::WriteAndRestore;
            QTest::newRow(kind + "shrinking, the write and the restore fail") << vtx << false << Failure::WriteAndRestore;
            QTest::newRow(kind + "growing, no record can be kept") << vtx << true << Failure::RecordFails;
            QTest::newRow(kind + "shrinking, no record can be kept") << vtx << false << Failure::RecordFails;
        }
    }

    void failurePartWay()
    {
        QFETCH(bool, vtx);
        QFETCH(bool, growing);
        QFETCH(Failure, failure);
        const Setup setup = Prepare(vtx, growing);
        const int oldSize = setup.oldBytes.size();
        const int newSize = setup.newBytes.size();
        const rlim_t limit = failure == Failure::WriteOnly         ? rlim_t(oldSize + (newSize - oldSize) / 2)
                             : failure == Failure::WriteAndRestore ? rlim_t(qMin(oldSize, newSize) * 3 / 4)
                                                                   : rlim_t(1024);
        ConfigManager manager;
        bool saved = true;
        if (!SaveNew(setup, vtx, growing, limit, manager, saved))
            QSKIP("running as root without the means to drop root's permission override");

        QVERIFY(!saved);
        const QString record = InPlaceSave::RecordPath(setup.dataFolder, setup.path);
        QStringList messages{"Could not write " + setup.path};
        if (failure == Failure::WriteAndRestore)
            messages << "Could not restore " + setup.path;
        if (failure == Failure::RecordFails)
            messages = QStringList{"Could not write " + record};
        QCOMPARE(manager.messages, messages);
        // The record stays only for the next start to finish the restore;
        // nothing else is left in either folder.
        QCOMPARE(QDir(setup.dataFolder).entryList(QDir::Files | QDir::Hidden),
                 failure == Failure::WriteAndRestore ? QStringList{QFileInfo(record).fileName()} : QStringList());
        QCOMPARE(QDir(setup.folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(setup.path).fileName()});

        // The next start.
        const QVector<InPlaceSave::Recovery> recoveries = InPlaceSave::Recover(setup.dataFolder);
        QCOMPARE(recoveries.size(), failure == Failure::WriteAndRestore ? 1 : 0);
        QCOMPARE(ReadBytes(setup.path), setup.oldBytes);
        QVERIFY(Loads(vtx, setup.path));
        QCOMPARE(Records(setup.dataFolder), QStringList());
    }

    // A real record, kept by a write whose restore failed, and the file
    // found at the next start in each state: what a write stopped at some
    // moment leaves, a version of its own, a newer save, or gone.
    void nextStart_data()
    {
        QTest::addColumn<bool>("growing");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("result");   // "old", "new" or "as found"
        const int restored = InPlaceSave::Recovery::Restored;
        const int changed = InPlaceSave::Recovery::Changed;
        for (bool growing : {true, false}) {
            const QByteArray way = growing ? "growing, " : "shrinking, ";
            QTest::newRow(way + "nothing written yet") << growing << "old" << int(InPlaceSave::Recovery::Untouched) << "old";
            QTest::newRow(way + "written and cut") << growing << "new" << int(InPlaceSave::Recovery::Finished) << "new";
            QTest::newRow(way + "written to one byte past the first change") << growing << "prefix first change"
                                                                          << restored << "old";
            QTest::newRow(way + "first page written") << growing << "prefix 4096" << restored << "old";
            QTest::newRow(way + "half written") << growing << "prefix half" << restored << "old";
            QTest::newRow(way + "a newer save") << growing << "other" << changed << "as found";
            QTest::newRow(way + "a newer save of the new length") << growing << "edited new" << changed << "as found";
            QTest::newRow(way + "a newer save of the old length") << growing << "edited old" << changed << "as found";
            QTest::newRow(way + "the file is gone") << growing << "gone" << int(InPlaceSave::Recovery::NotFound) << "gone";
            QTest::newRow(way + "the record is damaged") << growing << "damaged record"
                                                         << int(InPlaceSave::Recovery::Damaged) << "as found";
        }
        QTest::newRow("growing, written past the old end") << true << "prefix past old end" << restored << "old";
        QTest::newRow("growing, blocks past the old end lost to a power cut") << true << "zeros past old end"
                                                                               << restored << "old";
        QTest::newRow("shrinking, written, not yet cut") << false << "new with old tail" << restored << "old";
    }

    void nextStart()
    {
        QFETCH(bool, growing);
        QFETCH(QString, state);
        QFETCH(int, kind);
        QFETCH(QString, result);
        const Setup setup = Prepare(false, growing);
        const QByteArray &oldBytes = setup.oldBytes;
        const QByteArray &newBytes = setup.newBytes;
        ConfigManager manager;
        bool saved = true;
        if (!SaveNew(setup, false, growing, rlim_t(qMin(oldBytes.size(), newBytes.size()) * 3 / 4), manager, saved))
            QSKIP("running as root without the means to drop root's permission override");
        const QString record = InPlaceSave::RecordPath(setup.dataFolder, setup.path);
        QVERIFY(QFile::exists(record));

        // A newer save: another show, or one device renamed in either
        // version, keeping its length.
        auto renamed = [](QByteArray bytes) {
            const int at = bytes.indexOf("dimmer 200 on line 2");
            return bytes.replace(at, 6, "lamp #");
        };
        QByteArray found;
        if (state == "old") {
            found = oldBytes;
        } else if (state == "new") {
            found = newBytes;
        } else if (state.startsWith("prefix ")) {
            const QString at = state.mid(7);
            int change = 0;
            while (oldBytes.at(change) == newBytes.at(change))
                ++change;
            const int cut = at == "first change" ? change + 1
                            : at == "half"       ? qMin(oldBytes.size(), newBytes.size()) / 2
                            : at == "past old end" ? (oldBytes.size() + newBytes.size()) / 2
                                                   : at.toInt();
            found = newBytes.left(cut) + oldBytes.mid(cut);
        } else if (state == "zeros past old end") {
            found = newBytes.left(oldBytes.size()) + QByteArray(newBytes.size() - oldBytes.size(), '\0');
        } else if (state == "new with old tail") {
            found = newBytes + oldBytes.mid(newBytes.size());
        } else if (state == "other") {
            ShowInfo other = SaveTestShow(true);
            other.subShows.remove(QStringLiteral("3003"));
            QVERIFY(manager.SaveShow(setup.path, other));   // the folder is writable again: a rename
            found = ReadBytes(setup.path);
        } else if (state == "edited new") {
            found = renamed(newBytes);
        } else if (state == "edited old") {
            found = renamed(oldBytes);
        } else if (state == "damaged record") {
            found = newBytes.left(newBytes.size() / 3) + oldBytes.mid(newBytes.size() / 3);
            const QByteArray bytes = ReadBytes(record);
            WriteBytes(record, bytes.left(bytes.size() / 2));
        }
        if (state == "gone")
            QVERIFY(QFile::remove(setup.path));
        else
            WriteBytes(setup.path, found);

        const QVector<InPlaceSave::Recovery> recoveries = InPlaceSave::Recover(setup.dataFolder);
        QCOMPARE(recoveries.size(), 1);
        QCOMPARE(int(recoveries[0].kind), kind);
        QCOMPARE(recoveries[0].record, record);
        if (state != "damaged record")
            QCOMPARE(recoveries[0].path, setup.path);
        // A file not found may be back at a later start.
        QCOMPARE(Records(setup.dataFolder),
                 result == "gone" ? QStringList{QFileInfo(record).fileName()} : QStringList());
        if (result == "gone") {
            QVERIFY(!QFile::exists(setup.path));
            return;
        }
        const QByteArray expected = result == "old" ? oldBytes : result == "new" ? newBytes : found;
        QCOMPARE(ReadBytes(setup.path), expected);
        if (result != "as found")
            QVERIFY(Loads(false, setup.path));
    }

    // The file is not found at a start: its folder is not there (a share
    // not mounted yet), is there but empty (a mount point without its
    // share) or may not be read. Every such start keeps the record and
    // reports it once; the first start that finds the file puts the old
    // bytes back.
    void recordWaitsUntilTheFileIsFound_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("the folder is not there") << "missing";
        QTest::newRow("the folder is empty") << "empty";
        QTest::newRow("the folder may not be read") << "unreadable";
    }

    void recordWaitsUntilTheFileIsFound()
    {
        QFETCH(QString, away);
        Setup setup;
        QByteArray torn;
        if (!Interrupt(setup, torn))
            QSKIP("running as root without the means to drop root's permission override");
        const QString record = InPlaceSave::RecordPath(setup.dataFolder, setup.path);
        const QString moved = setup.folder + QStringLiteral(".away");
        if (away == "unreadable") {
            QVERIFY(QFile::setPermissions(setup.folder, QFileDevice::Permissions()));
        } else {
            QVERIFY(QDir().rename(setup.folder, moved));
            if (away == "empty")
                QVERIFY(QDir().mkdir(setup.folder));
        }

        for (int start = 0; start < 2; ++start) {
            QVector<InPlaceSave::Recovery> recoveries;
            {
                EnforcedPermissions permissions;
                QVERIFY(permissions.IsActive());
                recoveries = InPlaceSave::Recover(setup.dataFolder);
            }
            QCOMPARE(recoveries.size(), 1);
            QCOMPARE(int(recoveries[0].kind), int(InPlaceSave::Recovery::NotFound));
            QCOMPARE(recoveries[0].path, setup.path);
            QCOMPARE(recoveries[0].record, record);
            QCOMPARE(Records(setup.dataFolder), QStringList{QFileInfo(record).fileName()});
        }

        if (away == "unreadable") {
            QVERIFY(QFile::setPermissions(setup.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner));
        } else {
            if (away == "empty")
                QVERIFY(QDir().rmdir(setup.folder));
            QVERIFY(QDir().rename(moved, setup.folder));
        }
        QCOMPARE(ReadBytes(setup.path), torn);
        const QVector<InPlaceSave::Recovery> recoveries = InPlaceSave::Recover(setup.dataFolder);
        QCOMPARE(recoveries.size(), 1);
        QCOMPARE(int(recoveries[0].kind), int(InPlaceSave::Recovery::Restored));
        QCOMPARE(ReadBytes(setup.path), setup.oldBytes);
        QVERIFY(Loads(false, setup.path));
        QCOMPARE(Records(setup.dataFolder), QStringList());
    }

    // The record itself cannot be read at a start: it may not be read, or
    // reading it fails (an I/O error). Every such start keeps it, leaves the
    // torn file as it is, and an in-place save of that file is refused; the
    // first start that reads it puts the old bytes back. Past the days it is
    // kept, it goes and the file stays as it is.
    void unreadableRecordWaits_data()
    {
        QTest::addColumn<QString>("cause");   // "permission" or "I/O error"
        QTest::addColumn<int>("days");
        QTest::newRow("the record may not be read") << "permission" << 0;
        QTest::newRow("reading the record fails") << "I/O error" << 0;
        QTest::newRow("the record may not be read, a day short of the limit") << "permission"
                                                                               << InPlaceSave::RecordKeptDays - 1;
        QTest::newRow("the record may not be read, a day past the limit") << "permission"
                                                                           << InPlaceSave::RecordKeptDays + 1;
    }

    void unreadableRecordWaits()
    {
        QFETCH(QString, cause);
        QFETCH(int, days);
        Setup setup;
        QByteArray torn;
        if (!Interrupt(setup, torn))
            QSKIP("running as root without the means to drop root's permission override");
        const QString record = InPlaceSave::RecordPath(setup.dataFolder, setup.path);
        const QString recordName = QFileInfo(record).fileName();
        const QByteArray recordBytes = ReadBytes(record);
        if (days != 0)
            SetAge(record, days);
        if (cause == "permission") {
            QVERIFY(QFile::setPermissions(record, QFileDevice::Permissions()));
        } else {
            // Reading address 0 of the process's own memory fails with EIO.
            QVERIFY(QFile::remove(record));
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), record));
        }

        const bool tooOld = days > InPlaceSave::RecordKeptDays;
        for (int start = 0; start < 2; ++start) {
            QVector<InPlaceSave::Recovery> recoveries;
            {
                EnforcedPermissions permissions;
                QVERIFY(permissions.IsActive());
                recoveries = InPlaceSave::Recover(setup.dataFolder);
            }
            QCOMPARE(recoveries.size(), 1);
            QCOMPARE(int(recoveries[0].kind), int(tooOld ? InPlaceSave::Recovery::TooOld : InPlaceSave::Recovery::NotRead));
            QCOMPARE(recoveries[0].record, record);
            QCOMPARE(recoveries[0].path, QString());
            QCOMPARE(ReadBytes(setup.path), torn);
            QCOMPARE(Records(setup.dataFolder), tooOld ? QStringList() : QStringList{recordName});
            if (tooOld)
                return;

            // Found by its name, the record refuses the save of its file.
            ConfigManager manager;
            bool saved = true;
            QVERIFY(SaveNew(setup, false, true, 0, manager, saved));
            QVERIFY(!saved);
            QCOMPARE(manager.messages, QStringList{"Could not write " + record});
            QCOMPARE(ReadBytes(setup.path), torn);
            QCOMPARE(Records(setup.dataFolder), QStringList{recordName});
        }

        if (cause == "permission") {
            QVERIFY(QFile::setPermissions(record, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else {
            QVERIFY(QFile::remove(record));
            WriteBytes(record, recordBytes);
        }
        const QVector<InPlaceSave::Recovery> recoveries = InPlaceSave::Recover(setup.dataFolder);
        QCOMPARE(recoveries.size(), 1);
        QCOMPARE(int(recoveries[0].kind), int(InPlaceSave::Recovery::Restored));
        QCOMPARE(recoveries[0].path, setup.path);
        QCOMPARE(ReadBytes(setup.path), setup.oldBytes);
        QVERIFY(Loads(false, setup.path));
        QCOMPARE(Records(setup.dataFolder), QStringList());
    }

    // A record older than the days it is kept goes when its file still
    // cannot be checked; a file that is found is checked whatever the age.
    void oldRecord_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("kept");
        const int days = InPlaceSave::RecordKeptDays;
        QTest::newRow("not found, a day short of the limit") << days - 1 << false
                                                             << int(InPlaceSave::Recovery::NotFound) << true;
        QTest::newRow("not found, a day past the limit") << days + 1 << false << int(InPlaceSave::Recovery::TooOld)
                                                         << false;
        QTest::newRow("not found, a year old") << 365 << false << int(InPlaceSave::Recovery::TooOld) << false;
        QTest::newRow("found, a day past the limit") << days + 1 << true << int(InPlaceSave::Recovery::Restored)
                                                     << false;
    }

    void oldRecord()
    {
        QFETCH(int, days);
        QFETCH(bool, found);
        QFETCH(int, kind);
        QFETCH(bool, kept);
        Setup setup;
        QByteArray torn;
        if (!Interrupt(setup, torn))
            QSKIP("running as root without the means to drop root's permission override");
        const QString record = InPlaceSave::RecordPath(setup.dataFolder, setup.path);
        SetAge(record, days);
        const QString moved = setup.folder + QStringLiteral(".away");
        if (!found)
            QVERIFY(QDir().rename(setup.folder, moved));

        const QVector<InPlaceSave::Recovery> recoveries = InPlaceSave::Recover(setup.dataFolder);
        QCOMPARE(recoveries.size(), 1);
        QCOMPARE(int(recoveries[0].kind), kind);
        QCOMPARE(recoveries[0].path, setup.path);
        QCOMPARE(recoveries[0].record, record);
        QCOMPARE(Records(setup.dataFolder), kept ? QStringList{QFileInfo(record).fileName()} : QStringList());
        if (found)
            QCOMPARE(ReadBytes(setup.path), setup.oldBytes);
        else
            QCOMPARE(ReadBytes(moved + QStringLiteral("/rig.shw")), torn);   // never touched
    }

    // The same file written again while its record waits (the share came
    // back during the run): the record is resolved as a start would
    // resolve it, then the file is written, guarded by a record of its own.
    // Held to a limit, the write fails after a restore (its old version is
    // the one put back), or the restore fails and the write is refused
    // until the record can be resolved.
    void writeResolvesTheWaitingRecordFirst_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("limit");   // "none", "write", "restore"
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("file");    // "written", "old" or "as found"
        const int written = int(InPlaceSave::Result::Written);
        QTest::newRow("torn") << "torn" << "none" << int(InPlaceSave::Recovery::Restored) << written << "written";
        QTest::newRow("the new version") << "new" << "none" << int(InPlaceSave::Recovery::Finished) << written
                                         << "written";
        QTest::newRow("the old version") << "old" << "none" << int(InPlaceSave::Recovery::Untouched) << written
                                         << "written";
        QTest::newRow("a newer save") << "newer" << "none" << int(InPlaceSave::Recovery::Changed) << written
                                      << "written";
        QTest::newRow("a damaged record") << "damaged record" << "none" << int(InPlaceSave::Recovery::Damaged)
                                          << written << "written";
        QTest::newRow("torn, then the write fails") << "torn" << "write" << int(InPlaceSave::Recovery::Restored)
                                                    << int(InPlaceSave::Result::Failed) << "old";
        QTest::newRow("torn, the restore fails") << "torn" << "restore" << int(InPlaceSave::Recovery::Unrestorable)
                                                 << int(InPlaceSave::Result::NotGuarded) << "as found";
    }

    void writeResolvesTheWaitingRecordFirst()
    {
        QFETCH(QString, state);
        QFETCH(QString, limit);
        QFETCH(int, earlier);
        QFETCH(int, result);
        QFETCH(QString, file);
        Setup setup;
        QByteArray torn;
        if (!Interrupt(setup, torn))
            QSKIP("running as root without the means to drop root's permission override");
        const QString record = InPlaceSave::RecordPath(setup.dataFolder, setup.path);
        const QString recordName = QFileInfo(record).fileName();
        auto renamed = [](QByteArray bytes) {
            const int at = bytes.indexOf("dimmer 200 on line 2");
            return bytes.replace(at, 6, "lamp #");
        };
        if (state == "new")
            WriteBytes(setup.path, setup.newBytes);
        else if (state == "old")
            WriteBytes(setup.path, setup.oldBytes);
        else if (state == "newer")
            WriteBytes(setup.path, renamed(setup.oldBytes));
        else if (state == "damaged record")
            WriteBytes(record, ReadBytes(record).left(100));

        // Another version again, the size of the new one.
        const QByteArray bytes = renamed(setup.newBytes);
        const int oldSize = setup.oldBytes.size();
        std::optional<InPlaceSave::Recovery> resolved;
        InPlaceSave::Result written;
        {
            std::optional<FileSizeLimit> size;
            if (limit == "write")
                size.emplace(rlim_t(oldSize + (bytes.size() - oldSize) / 2));
            else if (limit == "restore")
                size.emplace(rlim_t(oldSize / 4));
            QVERIFY(!size || size->IsActive());
            written = InPlaceSave::Write(setup.path, bytes, setup.dataFolder, &resolved);
        }
        QCOMPARE(int(written), result);
        QVERIFY(resolved.has_value());
        QCOMPARE(int(resolved->kind), earlier);
        QCOMPARE(resolved->record, record);
        if (state != "damaged record")
            QCOMPARE(resolved->path, setup.path);
        const QByteArray expected = file == "written" ? bytes : file == "old" ? setup.oldBytes : QByteArray();
        if (file == "as found") {
            // Only what a restore stopped part way can leave; the record
            // stays for a later save or start.
            QVERIFY(ReadBytes(setup.path) != bytes);
            QVERIFY(InPlaceSave::LeftByWrite(ReadBytes(setup.path), setup.oldBytes, setup.newBytes));
            QCOMPARE(Records(setup.dataFolder), QStringList{recordName});
            resolved.reset();
            QCOMPARE(int(InPlaceSave::Write(setup.path, bytes, setup.dataFolder, &resolved)),
                     int(InPlaceSave::Result::Written));
            QVERIFY(resolved.has_value());
            QCOMPARE(int(resolved->kind), int(InPlaceSave::Recovery::Restored));
            QCOMPARE(ReadBytes(setup.path), bytes);
        } else {
            QCOMPARE(ReadBytes(setup.path), expected);
        }
        QCOMPARE(Records(setup.dataFolder), QStringList());
    }

    // A file the next start may not write keeps the record until a start
    // that may.
    void restoreWaitsForAWritableFile()
    {
        const Setup setup = Prepare(true, true);
        ConfigManager manager;
        bool saved = true;
        if (!SaveNew(setup, true, true, rlim_t(setup.oldBytes.size() * 3 / 4), manager, saved))
            QSKIP("running as root without the means to drop root's permission override");
        const QByteArray torn = setup.newBytes.left(setup.oldBytes.size() / 2) + setup.oldBytes.mid(setup.oldBytes.size() / 2);
        WriteBytes(setup.path, torn);

        QVERIFY(QFile::setPermissions(setup.path, QFileDevice::ReadOwner));
        QVector<InPlaceSave::Recovery> recoveries;
        bool enforced = false;
        {
            EnforcedPermissions permissions;
            enforced = permissions.IsActive();
            if (enforced)
                recoveries = InPlaceSave::Recover(setup.dataFolder);
        }
        QVERIFY(QFile::setPermissions(setup.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (!enforced)
            QSKIP("running as root without the means to drop root's permission override");
        QCOMPARE(recoveries.size(), 1);
        QCOMPARE(int(recoveries[0].kind), int(InPlaceSave::Recovery::Unrestorable));
        QCOMPARE(ReadBytes(setup.path), torn);
        QCOMPARE(Records(setup.dataFolder).size(), 1);

        recoveries = InPlaceSave::Recover(setup.dataFolder);
        QCOMPARE(recoveries.size(), 1);
        QCOMPARE(int(recoveries[0].kind), int(InPlaceSave::Recovery::Restored));
        QCOMPARE(ReadBytes(setup.path), setup.oldBytes);
        QCOMPARE(Records(setup.dataFolder), QStringList());
    }

    // Whatever the moment of the kill, the start's clean-up and recovery
    // find the file loading as one of the two versions the child's loop
    // writes in turn, and nothing left behind. How many kills land inside
    // a write varies with the machine; none may leave a file that does not
    // load.
    void killedAtRandomMoments_data()
    {
        QTest::addColumn<bool>("vtx");
        QTest::newRow("show") << false;
        QTest::newRow("vtx file") << true;
    }

    void killedAtRandomMoments()
    {
        QFETCH(bool, vtx);
        const Setup setup = Prepare(vtx, true);
        const QString fileName = QFileInfo(setup.path).fileName();

        // Kills fall within about two saves of the loop's start.
        QElapsedTimer clock;
        clock.start();
        {
            ConfigManager manager;
            manager.configFolder = setup.dataFolder;
            QVERIFY(vtx ? manager.SaveVtx(setup.path + ".timing", SaveTestVtx(true))
                        : manager.SaveShow(setup.path + ".timing", SaveTestShow(true)));
            QVERIFY(QFile::remove(setup.path + ".timing"));
        }
        const quint32 spanUs = quint32(qBound<qint64>(2000, clock.nsecsElapsed() / 1000 * 4, 200000));

        constexpr int Kills = 15;
        int restored = 0;
        for (int i = 0; i < Kills; ++i) {
            QProcess child;
            QFile::setPermissions(setup.folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            child.start(QStringLiteral(BRENNICK_SAVECHILD),
                        {QStringLiteral("loop"), vtx ? QStringLiteral("vtx") : QStringLiteral("show"), setup.dataFolder,
                         setup.path});
            const bool ready = child.waitForReadyRead(30000) && child.readAll().startsWith("ready");
            if (ready)
                QThread::usleep(QRandomGenerator::global()->bounded(spanUs));
            child.kill();
            child.waitForFinished(30000);
            QFile::setPermissions(setup.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 77)
                QSKIP("running as root without the means to drop root's permission override");
            QVERIFY(ready);

            // What the start does first.
            AppData::RemoveInterruptedSaves(setup.dataFolder);
            for (const InPlaceSave::Recovery &recovery : InPlaceSave::Recover(setup.dataFolder)) {
                QVERIFY(recovery.kind != InPlaceSave::Recovery::Changed);
                restored += recovery.kind == InPlaceSave::Recovery::Restored ? 1 : 0;
            }
            const QByteArray found = ReadBytes(setup.path);
            QVERIFY2(found == setup.oldBytes || found == setup.newBytes, qPrintable(QStringLiteral("kill %1").arg(i)));
            QVERIFY(Loads(vtx, setup.path));
            QCOMPARE(QDir(setup.dataFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(QDir(setup.folder).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
        }
        qInfo("%d of %d kills were undone", restored, Kills);
    }
};

BRENNICK_TEST_MAIN(TestInPlaceSave)
#include "tst_inplacesave.moc"
