/*
 * Sets up what the render tools share. It points HOME and the XDG folders at a private root and
 * swaps Qt's message handler for one that keeps warnings in a file-wide list. It also flips the
 * theme through the window's own button handler, or seeds a day-theme settings file.
 * CollectQtWarnings must run before the window is built, and the list is read back after the
 * handler is reset.
 */
#include "renderrig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "configdata.h"
#include "configmanager.h"
#include "tarnwick.h"

namespace {

QStringList qtWarnings;

void CollectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info messages are dropped; warning, critical and fatal ones are kept.
    if (type != QtDebugMsg && type != QtInfoMsg)
        qtWarnings.append(message);
}

} // namespace

void RedirectUserFolders(const QString &root)
{
    const struct {
        const char *name;
        const char *sub;
    } folders[] = {
        {"HOME", "home"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto &folder : folders) {
        // Example: root "/tmp/x" gives XDG_CONFIG_HOME "/tmp/x/home/.config".
        const QString path = root + QLatin1Char('/') + QLatin1String(folder.sub);
        QDir().mkpath(path);
        qputenv(folder.name, QFile::encodeName(path));
    }
    // Qt refuses a runtime folder that others may read.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CollectQtWarnings()
{
    qInstallMessageHandler(CollectWarning);
}

const QStringList &CollectedQtWarnings()
{
    return qtWarnings;
}

bool ToggleTheme(Tarnwick &window)
{
    const bool before = window.Config().useNightTheme;
    window.OnThemeButtonClicked();
    QElapsedTimer clock;
    clock.start();
    // The restyle is deferred, so this polls in 10 ms slices for at most 5000 ms.
    while (window.Config().useNightTheme == before && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A flipped flag alone is not success; the progress box must have closed too.
    return window.Config().useNightTheme != before && !window.Progress().isVisible();
}

bool SeedDayTheme()
{
    QFile::remove(ConfigManager().ConfigFilePath());
    ConfigData config;
    config.useNightTheme = false;
    return ConfigManager().SaveConfig(config);
}
