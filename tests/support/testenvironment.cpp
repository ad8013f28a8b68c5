#include "testenvironment.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "appdata.h"

TestEnvironment::TestEnvironment()
{
    const QString root = m_root.path();
    const struct { const char *name; const char *sub; } folders[] = {
        {"HOME", "home"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto &folder : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(folder.sub);
        QDir().mkpath(path);
        qputenv(folder.name, QFile::encodeName(path));
    }
    // Qt insists on a private runtime folder.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void ApplyApplicationIdentity()
{
    AppData::SetApplicationIdentity();
}
