// Renders the real virtual transmitter window, opened from the main window,
// in the day and the night theme to PNG files:
//   rendervtxwindow <folder>
// Writes vtx-day-faders.png, vtx-day-range.png, vtx-night-faders.png and
// vtx-night-range.png: both tabs with a few named faders at various levels,
// a wave over a part of the address range and the overrides enabled. The night theme is
// switched on the way the main window's theme button does it, with the
// transmitter open.
//
// As renderwindow does, the main window is built with its start-up
// continuation held back and every per-user folder pointed at a temporary
// folder. Qt warnings are printed and make the exit code 3.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtMath>

#include "appdata.h"
#include "configdata.h"
#include "configmanager.h"
#include "fonts.h"
#include "renderrig.h"
#include "tarnwick.h"
#include "virtualtx.h"

namespace {

constexpr int WizardPage = 2;

VirtualTxConfig Showcase()
{
    VirtualTxConfig config;
    const char *const names[] = {"Front L", "Front R", "", "Wash", "", "", "Back", "", "", "", "", "Haze"};
    for (int i = 0; i < 24; ++i) {
        config.faders[i].Level = quint8((i * 53) % 256);
        config.faders[i].Chase = i % 4 == 0;
        if (i < 12)
            config.faders[i].Name = QLatin1String(names[i]);
    }
    config.faders[5].ChannelDMX = 4;   // a duplicate address, marked
    config.LowChanDMX = 40;
    config.HighChanDMX = 420;
    config.UsingOverrides = true;
    config.Override0ChanDMX = 300;
    config.Override0Level = 180;
    config.Override1ChanDMX = 301;
    config.Override1Level = 90;
    config.LevelDisplay = 1;
    return config;
}

VirtualTx *Transmitter()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<VirtualTx *>(topLevel))
            return window;
    }
    return nullptr;
}

bool Save(QWidget &window, const QDir &folder, const QString &name, QTextStream &out, QTextStream &err)
{
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!window.grab().save(path)) {
        err << "cannot write " << path << "\n";
        return false;
    }
    out << path << "\n";
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userRoot;
    if (!userRoot.isValid())
        return 1;
    RedirectUserFolders(userRoot.path());

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();
    ApplyDialogFont();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: rendervtxwindow <folder>\n";
        return 2;
    }
    const QDir folder(QDir(args.first()).absolutePath());
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    ConfigData seed;
    seed.useNightTheme = false;
    if (!ConfigManager().SaveConfig(seed)) {
        err << "cannot write the settings file\n";
        return 1;
    }

    CollectQtWarnings();
    int result = 0;
    {
        Tarnwick window(QStringLiteral("Windows, DPI Unaware"));
        if (auto *go = window.findChild<QTimer *>(QStringLiteral("goTimer")))
            go->stop();
        window.show();
        VirtualTx *transmitter = Transmitter();
        transmitter->SetSettings(Showcase());
        window.OnVirtualTxClicked();
        // No port is open: the stream has nothing to do.
        transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"))->stop();
        auto *tabs = transmitter->findChild<QTabWidget *>(QStringLiteral("vtxControlTabWidget"));
        // A wave over the range, as a chase would leave it; the overrides
        // keep their own bars.
        for (int i = 0; i < 512; ++i) {
            if (i == 299 || i == 300)
                continue;
            auto *bar = transmitter->findChild<QProgressBar *>(
                QStringLiteral("progressBar%1").arg(i, 3, 10, QLatin1Char('0')));
            bar->setValue(int(127.5 + 127.5 * qSin(i / 24.0)));
        }

        for (bool night : {false, true}) {
            if (window.Config().useNightTheme != night && !ToggleTheme(window)) {
                err << "the theme did not switch\n";
                result = 1;
                break;
            }
            const QString theme = night ? QStringLiteral("night") : QStringLiteral("day");
            tabs->setCurrentIndex(0);
            if (!Save(*transmitter, folder, QStringLiteral("vtx-%1-faders.png").arg(theme), out, err)) {
                result = 1;
                break;
            }
            tabs->setCurrentIndex(1);
            if (!Save(*transmitter, folder, QStringLiteral("vtx-%1-range.png").arg(theme), out, err)) {
                result = 1;
                break;
            }
        }
        transmitter->hide();
    }
    qInstallMessageHandler(nullptr);

    for (const QString &warning : CollectedQtWarnings())
        err << "Qt: " << warning << "\n";
    if (result == 0 && !CollectedQtWarnings().isEmpty())
        result = 3;
    return result;
}
