// Renders the virtual transmitter form with each tab in front to PNG files:
//   rendervtxform <folder>
// One picture per tab page at the window's real size, named
// "vtx-<index>-<page>.png", with the fonts the main window's form uses.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

#include "fonts.h"
#include "virtualtxform.h"

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    ApplyDialogFont();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: rendervtxform <folder>\n";
        return 2;
    }
    const QDir folder(args.first());
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    QDialog dialog;
    Ui_VirtualTx ui;
    ui.setupUi(&dialog);
    dialog.show();

    QTabWidget *tabs = ui.vtxControlTabWidget;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QString path = folder.filePath(QStringLiteral("vtx-%1-%2.png").arg(i).arg(tabs->widget(i)->objectName()));
        if (!dialog.grab().save(path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    out << tabs->count() << " pictures in " << folder.path() << "\n";
    return 0;
}
