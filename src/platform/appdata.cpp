#include "appdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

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

QStringList RemoveInterruptedSaves(const QStringList &fileNames)
{
    const QString folder = LocalDataFolder();
    const QDir dir(folder);
    QStringList removed;
    for (const QString &name : fileNames) {
        // QTemporaryFile's six random letters in place of "XXXXXX".
        const QRegularExpression copyName(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(name) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
        const QStringList entries =
            dir.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QString &entry : entries) {
            if (copyName.match(entry).hasMatch() && QFile::remove(folder + entry))
                removed.append(folder + entry);
        }
    }
    return removed;
}

} // namespace AppData
