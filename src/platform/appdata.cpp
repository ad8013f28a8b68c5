#include "appdata.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace AppData
