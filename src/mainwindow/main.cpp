#include <QApplication>
#include <QMainWindow>

#include "appdata.h"
#include "fonts.h"
#include "tarnwickform.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();
    ApplyDialogFont();

    QMainWindow window;
    Ui_TarnwickClass ui;
    ui.setupUi(&window);
    window.show();
    return app.exec();
}
