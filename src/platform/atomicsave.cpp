#include "atomicsave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicSave {

namespace {

const QString TemporaryMark = QStringLiteral(".brennick-save-");
constexpr int RandomLength = 6;
// A chain of symbolic links longer than this is taken for a loop.
constexpr int MaxLinks = 40;
constexpr int NameAttempts = 100;

QString RandomLetters()
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < RandomLength; ++i)
        text.append(QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters)) - 1)]));
    return text;
}

QString ResolveLinks(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < MaxLinks; ++i) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

} // namespace

Result Write(const QString &path, const QByteArray &bytes)
{
    const QString target = ResolveLinks(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    // A file the user made read-only is not replaced behind their back.
    if (exists) {
        const int probe = ::open(targetName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0)
            return Result::NotWritable;
        ::close(probe);
    }

    QByteArray temporaryName;
    int fd = -1;
    for (int attempt = 0; attempt < NameAttempts && fd < 0; ++attempt) {
        temporaryName = QFile::encodeName(target + TemporaryMark + RandomLetters());
        fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Result::NoTemporary;
    }
    if (fd < 0)
        return Result::NoTemporary;
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);

    // Forced to the disk before the rename: a power cut must not find the
    // new name on a file whose bytes never arrived.
    const bool written = WriteAll(fd, bytes) && SyncFile(fd);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporaryName.constData(), targetName.constData()) != 0) {
        ::unlink(temporaryName.constData());
        return Result::Failed;
    }
    SyncFolderOf(target);
    return Result::Saved;
}

bool IsTemporaryName(const QString &fileName)
{
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QStringLiteral(".+") + QRegularExpression::escape(TemporaryMark)
        + QStringLiteral("[A-Za-z0-9]{%1}").arg(RandomLength)));
    return name.match(fileName).hasMatch();
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

bool SyncFile(int fd)
{
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

void SyncFolderOf(const QString &path)
{
    // Makes a rename or a removal last through a power cut. Not every file
    // system can sync a folder; the file itself is safe either way.
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    SyncFile(fd);
    ::close(fd);
}

} // namespace AtomicSave
