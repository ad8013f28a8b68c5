#include <QApplication>

#include "appdata.h"
#include "dpiawareness.h"
#include "fonts.h"
#include "singleinstancecheck.h"
#include "singleinstanceguard.h"
#include "tarnwick.h"
#include "terminationsignals.h"

int main(int argc, char *argv[])
{
    const QString dpiInfo = QStringLiteral("Windows, DPI ")
                            + (IsProcessDpiAware() ? QStringLiteral("Aware") : QStringLiteral("Unaware"));

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    // Names the menu entry (brennick.desktop) as the window's app id, so
    // desktops put the running window under the menu entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("brennick"));
    RegisterFontSubstitutions();
    ApplyDialogFont();

    SingleInstanceGuard guard;
    if (!EnsureSingleInstance(guard)) {
        QCoreApplication::exit(0);
        return 0;
    }

    // From here on a session end, a closed terminal or Ctrl+C quits as the
    // window's close does; one that comes before the window waits for it.
    TerminationSignals termination;
    Tarnwick window(dpiInfo);
    QObject::connect(&termination, &TerminationSignals::Received, &window, &Tarnwick::QuitOnSignal);
    window.show();
    return app.exec();
}
