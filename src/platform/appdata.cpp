/*
 * Gives QStandardPaths the names it builds folders from, returns the created local data folder and
 * sweeps stale AtomicSave temporaries.
 */
#include "appdata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "atomicsave.h"

namespace AppData {

void SetApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velkra"));
    QCoreApplication::setApplicationName(QStringLiteral("Brennick"));
}

QString LocalDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

QStringList RemoveInterruptedSaves(const QString &folder, qint64 minimumAgeSeconds)
{
    // An empty name would be the working folder.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    // Files last written at or before this instant qualify; with the default age 0, that is every
    // temporary file already present.
    const QDateTime latest = QDateTime::currentDateTimeUtc().addSecs(-minimumAgeSeconds);
    QStringList removed;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // A file that cannot be removed is skipped and left out of the result.
        if (AtomicSave::IsTemporaryName(entry.fileName()) && entry.lastModified().toUTC() <= latest
            && QFile::remove(entry.filePath()))
            removed.append(entry.filePath());
    }
    return removed;
}

} // namespace AppData
