// Renders the real main window in the day and the night theme to PNG files:
//   renderwindow <folder>
// Writes window-day.png and window-night.png (the start-up layout as the
// window is built) and window-wizard-day.png and window-wizard-night.png
// (the dongle set-up pages in front). The window starts in the day theme
// from a settings file that asks for it; the night theme is then switched
// on the way the theme button does it, and switched back once more for
// window-wizard-day-again.png (the day look after a round trip, which may
// differ from a day start).
//
// The window is built with its start-up continuation held back, so no port
// is searched and no dialog opens, and with every per-user folder pointed at
// a temporary folder, so the user's settings and log stay untouched.
// Qt warnings raised while building and restyling are printed and make the
// exit code 3.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "appdata.h"
#include "fonts.h"
#include "renderrig.h"
#include "tarnwick.h"

namespace {

constexpr int WizardPage = 2;

bool Save(QWidget &window, const QDir &folder, const QString &name, QTextStream &err)
{
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name);
    if (window.grab().save(path))
        return true;
    err << "cannot write " << path << "\n";
    return false;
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
        err << "usage: renderwindow <folder>\n";
        return 2;
    }
    const QDir folder(QDir(args.first()).absolutePath());
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    if (!SeedDayTheme()) {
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
        QCoreApplication::processEvents();

        QStackedWidget *mainStack = window.Form().mainStackedWidget;
        const int startPage = mainStack->currentIndex();
        for (bool night : {false, true}) {
            if (window.Config().useNightTheme != night && !ToggleTheme(window)) {
                err << "the theme did not switch\n";
                result = 1;
                break;
            }
            const QString theme = night ? QStringLiteral("night") : QStringLiteral("day");
            mainStack->setCurrentIndex(startPage);
            if (!Save(window, folder, QStringLiteral("window-%1.png").arg(theme), err)) {
                result = 1;
                break;
            }
            mainStack->setCurrentIndex(WizardPage);
            if (!Save(window, folder, QStringLiteral("window-wizard-%1.png").arg(theme), err)) {
                result = 1;
                break;
            }
            out << folder.filePath(QStringLiteral("window-%1.png").arg(theme)) << "\n"
                << folder.filePath(QStringLiteral("window-wizard-%1.png").arg(theme)) << "\n";
        }
        if (result == 0) {
            if (!ToggleTheme(window)) {
                err << "the theme did not switch back\n";
                result = 1;
            } else if (!Save(window, folder, QStringLiteral("window-wizard-day-again.png"), err)) {
                result = 1;
            } else {
                out << folder.filePath(QStringLiteral("window-wizard-day-again.png")) << "\n";
            }
        }
        mainStack->setCurrentIndex(startPage);
    }
    qInstallMessageHandler(nullptr);

    for (const QString &warning : CollectedQtWarnings())
        err << "Qt: " << warning << "\n";
    if (result == 0 && !CollectedQtWarnings().isEmpty())
        result = 3;
    return result;
}
