// Whole-or-nothing saves on real files: what a replaced file keeps, and
// what a save that cannot or may not replace it leaves.

#include <QtTest>

#include <sys/stat.h>

#include "atomicsave.h"
#include "checked.h"
#include "enforcedpermissions.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "testenvironment.h"

// Checks AtomicSave::Write on real files inside a temporary directory, with each case in a fresh
// numbered folder. One case writes through a symlink and expects the link kept, the target holding
// the new bytes with its 0640 mode, and no extra files in either folder. A data-driven case forces
// three failures and expects a given result, the old contents and no leftover file. The metatype
// declaration lets the result enum serve as a test data column.
Q_DECLARE_METATYPE(AtomicSave::Result)

class TestAtomicSave : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    // Each call makes a new numbered folder, e.g. "…/1/" and then "…/2/", so cases never see one
    // another's files; the trailing slash lets callers append a file name.
    QString FreshFolder()
    {
        const QString folder = m_dir.filePath(QString::number(++m_case));
        QDir().mkpath(folder);
        return folder + '/';
    }

private slots:
    void replacedFileKeepsItsPermissionsAndLinks()
    {
        const QString folder = FreshFolder();
        const QString file = folder + "rig.shw";
        CHECKED(WriteBytes(file, "old"));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        // The user keeps the file elsewhere and links it in.
        const QString link = FreshFolder() + "linked.shw";
        QVERIFY(QFile::link(file, link));

        QCOMPARE(AtomicSave::Write(link, "new"), AtomicSave::Result::Saved);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadBytes(file), QByteArray("new"));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"rig.shw"});
        // Only the link itself may remain beside the link, so nothing was written next to it.
        QCOMPARE(QDir(QFileInfo(link).path()).entryList(QDir::Files | QDir::System), QStringList{"linked.shw"});
    }

    // Each failure leaves the old file and no temporary file.
    void failuresLeaveTheOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<AtomicSave::Result>("result");
        QTest::newRow("read-only file") << "read-only file" << AtomicSave::Result::NotWritable;
        QTest::newRow("read-only folder") << "read-only folder" << AtomicSave::Result::NoTemporary;
        QTest::newRow("full disk") << "full disk" << AtomicSave::Result::Failed;
    }

    void failuresLeaveTheOldFile()
    {
        QFETCH(QString, failure);
        QFETCH(AtomicSave::Result, result);
        const QString folder = FreshFolder();
        const QString file = folder + "BrennickCfg.xml";
        CHECKED(WriteBytes(file, "old"));
        const QByteArray bytes(8192, 'n');
        if (failure == "read-only file")
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        if (failure == "read-only folder")
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        AtomicSave::Result written = AtomicSave::Result::Saved;
        bool enforced = false;
        {
            EnforcedPermissions permissions;
            // A 4096-byte limit is below the 8192 bytes written, so that write must fail partway;
            // RLIM_INFINITY leaves the other cases unlimited.
            FileSizeLimit limit(failure == "full disk" ? 4096 : RLIM_INFINITY);
            enforced = permissions.IsActive() && limit.IsActive();
            // The save runs only while both restrictions hold; otherwise the case is skipped
            // further down, once permissions are restored.
            if (enforced)
                written = AtomicSave::Write(file, bytes);
        }
        // Permissions are restored before any skip or comparison, so the folder can be listed and
        // later removed with the temporary directory.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!enforced)
            QSKIP("running as root without the means to drop root's permission override");
        QCOMPARE(written, result);
        QCOMPARE(ReadBytes(file), QByteArray("old"));
        // Hidden is included so that a leftover temporary whose name begins with a dot is caught
        // too.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"BrennickCfg.xml"});
    }
};

BRENNICK_TEST_MAIN(TestAtomicSave)
#include "tst_atomicsave.moc"
