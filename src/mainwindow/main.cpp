#include <QApplication>
#include <QMainWindow>

#include "appdata.h"
#include "fonts.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brennick"));
    window.resize(870, 665);
    window.show();
    return app.exec();
}
