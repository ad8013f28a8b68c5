/*
 * Sets up and resets the per-user folders a test runs in. The constructor creates each folder of
 * the Folders table under the temporary root and points that folder's environment variable at it.
 * ClearHome later empties only the folders under home, and only after checking that HOME still has
 * that layout.
 */
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "appdata.h"

namespace {

const struct {
    const char *name;
    const char *sub;
} Folders[] = {
    {"HOME", "home"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_RUNTIME_DIR", "runtime"},
};

} // namespace

TestEnvironment::TestEnvironment()
{
    const QString root = m_root.path();
    for (const auto &folder : Folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(folder.sub);
        QDir().mkpath(path);
        qputenv(folder.name, QFile::encodeName(path));
    }
    // Qt insists on a private runtime folder.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A platform the runner already chose is kept; otherwise the offscreen one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestEnvironment::ClearHome()
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    const QString root = QFileInfo(home).path();
    // The layout the constructor made, in a temporary folder: never a user's home.
    if (QFileInfo(home).fileName() != QLatin1String("home") || !root.startsWith(QDir::tempPath())
        || !QFileInfo(root + QStringLiteral("/runtime")).isDir())
        return;
    QDir(home).removeRecursively();
    for (const auto &folder : Folders) {
        // Only home and the three XDG folders beneath it match this prefix, so runtime is neither
        // emptied nor recreated.
        if (QByteArray(folder.sub).startsWith("home"))
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder.sub));
    }
}

void ApplyApplicationIdentity()
{
    AppData::SetApplicationIdentity();
}
