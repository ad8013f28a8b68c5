#include "inplacesave.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include "atomicsave.h"

namespace InPlaceSave {

namespace {

const QString RecordMark = QStringLiteral("brennick-restore-");
constexpr int RecordHashDigits = 16;
constexpr quint32 RecordMagic = 0x42524950;   // "BRIP"
constexpr quint32 RecordVersion = 1;

struct Record {
    QString path;
    QByteArray oldBytes;
    QByteArray newBytes;
};

QByteArray Hash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The bytes are compressed: shows and .vtx files are repetitive XML, and
// the record should cost the data folder little.
QByteArray RecordBytes(const Record &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << RecordMagic << RecordVersion << record.path;
    for (const QByteArray *part : {&record.oldBytes, &record.newBytes})
        out << qint64(part->size()) << Hash(*part) << qCompress(*part);
    return bytes;
}

// False for a record that is damaged in any part.
bool ParseRecord(const QByteArray &bytes, Record &record)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (magic != RecordMagic || version != RecordVersion)
        return false;
    in >> record.path;
    for (QByteArray *part : {&record.oldBytes, &record.newBytes}) {
        qint64 size = -1;
        QByteArray hash;
        QByteArray compressed;
        in >> size >> hash >> compressed;
        if (in.status() != QDataStream::Ok)
            return false;
        *part = qUncompress(compressed);
        if (part->size() != size || Hash(*part) != hash)
            return false;
    }
    return in.status() == QDataStream::Ok && in.atEnd() && !record.path.isEmpty();
}

// The whole file, or false when it cannot be read.
bool ReadWhole(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError && bytes.size() == file.size();
}

// From the first byte to the last, then cut to length, then forced to the
// disk. Never cut first: the file keeps its room on the disk throughout,
// so the old bytes fit back even on a disk that filled up.
bool Overwrite(int fd, const QByteArray &bytes)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && AtomicSave::WriteAll(fd, bytes) && ::ftruncate(fd, bytes.size()) == 0
           && AtomicSave::SyncFile(fd);
}

bool OverwriteFile(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = Overwrite(fd, bytes);
    return ::close(fd) == 0 && written;
}

Recovery::Kind Resolve(const Record &record)
{
    // A folder that may not be read, or a share not mounted yet, looks the
    // same as a file that is gone: nothing here tells them apart.
    QByteArray current;
    if (!ReadWhole(record.path, current))
        return Recovery::NotFound;
    if (current == record.newBytes)
        return Recovery::Finished;
    if (!LeftByWrite(current, record.oldBytes, record.newBytes))
        return Recovery::Changed;
    if (current == record.oldBytes)
        return Recovery::Untouched;
    // Killed again here, the file still holds what that write left, and
    // the record is still there.
    if (!OverwriteFile(record.path, record.oldBytes))
        return Recovery::Unrestorable;
    return Recovery::Restored;
}

bool Stays(Recovery::Kind kind)
{
    return kind == Recovery::NotFound || kind == Recovery::Unrestorable || kind == Recovery::NotRead;
}

// Age from the record's own time: it is written once and never touched
// again.
bool TooOld(const QString &recordPath)
{
    const QDateTime written = QFileInfo(recordPath).lastModified();
    return written.isValid()
           && written.secsTo(QDateTime::currentDateTime()) > qint64(RecordKeptDays) * 24 * 60 * 60;
}

// Resolves the record at recordPath and removes it unless it stays.
Recovery ResolveRecord(const QString &recordPath)
{
    // A record that cannot be read now may be readable at a later start;
    // only one that reads whole and fails its check is damaged.
    QByteArray bytes;
    Record record;
    Recovery recovery{Recovery::NotRead, QString(), recordPath};
    if (ReadWhole(recordPath, bytes)) {
        recovery.kind = Recovery::Damaged;
        if (ParseRecord(bytes, record)) {
            recovery.path = record.path;
            recovery.kind = Resolve(record);
        }
    }
    if (Stays(recovery.kind) && TooOld(recordPath))
        recovery.kind = Recovery::TooOld;
    if (!Stays(recovery.kind))
        QFile::remove(recordPath);
    return recovery;
}

} // namespace

QString RecordPath(const QString &recordFolder, const QString &path)
{
    const QByteArray key = QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(RecordHashDigits);
    return QDir(recordFolder).filePath(RecordMark + QString::fromLatin1(key));
}

Result Write(const QString &path, const QByteArray &bytes, const QString &recordFolder,
             std::optional<Recovery> *earlier)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFile file(absolute);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return Result::NotOpened;

    // A record still there belongs to an earlier write of this file that was
    // cut short: it is resolved as the next start would, before the old
    // bytes are read. One that stays is never replaced.
    const QString recordPath = RecordPath(recordFolder, absolute);
    if (QFileInfo::exists(recordPath)) {
        const Recovery recovery = ResolveRecord(recordPath);
        if (earlier)
            *earlier = recovery;
        if (Stays(recovery.kind))
            return Result::NotGuarded;
    }

    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError || old.size() != file.size())
        return Result::NotOpened;
    if (QFileInfo::exists(recordPath)
        || AtomicSave::Write(recordPath, RecordBytes({absolute, old, bytes})) != AtomicSave::Result::Saved)
        return Result::NotGuarded;

    Result result = Result::Written;
    if (!Overwrite(file.handle(), bytes))
        result = Overwrite(file.handle(), old) ? Result::Failed : Result::NotRestored;
    if (result != Result::NotRestored)
        QFile::remove(recordPath);
    return result;
}

QVector<Recovery> Recover(const QString &recordFolder)
{
    const QRegularExpression recordName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(RecordMark) + QStringLiteral("[0-9a-f]{%1}").arg(RecordHashDigits)));
    const QDir folder(recordFolder);
    QVector<Recovery> recoveries;
    for (const QString &name : folder.entryList({RecordMark + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        if (recordName.match(name).hasMatch())
            recoveries.append(ResolveRecord(folder.filePath(name)));
    }
    return recoveries;
}

bool LeftByWrite(const QByteArray &file, const QByteArray &oldBytes, const QByteArray &newBytes)
{
    const int size = file.size();
    const int oldSize = oldBytes.size();
    const int newSize = newBytes.size();
    if (size < qMin(oldSize, newSize) || size > qMax(oldSize, newSize))
        return false;
    for (int i = 0; i < size; ++i) {
        const char c = file.at(i);
        const bool asOld = i < oldSize && c == oldBytes.at(i);
        const bool asNew = i < newSize && c == newBytes.at(i);
        const bool lostPastOldEnd = i >= oldSize && c == 0;
        if (!asOld && !asNew && !lostPastOldEnd)
            return false;
    }
    return true;
}

} // namespace InPlaceSave
