// Renders the main window form with each page in front to PNG files:
//   renderform <folder>
// One picture per page of every stacked widget and tab widget, at the
// window's real size, named "<stack>-<index>-<page>.png". The pages above
// the one shown are switched so that it is really on screen.
//
// The pictures use the program's own fonts (8 pt Arial, as the form's fixed
// geometry was laid out for).

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextStream>

#include "fonts.h"
#include "tarnwickform.h"

namespace {

// Brings `page` to the front, and every page that contains it.
void ShowPage(QWidget *page)
{
    for (QWidget *w = page; w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack || stack->indexOf(w) < 0)
            continue;
        // A tab widget keeps its pages in an inner stack; switch the tab
        // widget itself so that its tab bar agrees.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

} // namespace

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
    QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: renderform <folder>\n";
        return 2;
    }
    const QDir folder(args.first());
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    QMainWindow window;
    Ui_TarnwickClass ui;
    ui.setupUi(&window);
    window.show();

    QList<QWidget *> holders;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if ((qobject_cast<QStackedWidget *>(w) || qobject_cast<QTabWidget *>(w))
            && !w->objectName().startsWith(QLatin1String("qt_")))
            holders.append(w);
    }

    int written = 0;
    for (QWidget *holder : qAsConst(holders)) {
        auto *stack = qobject_cast<QStackedWidget *>(holder);
        auto *tabs = qobject_cast<QTabWidget *>(holder);
        const int count = stack ? stack->count() : tabs->count();
        for (int i = 0; i < count; ++i) {
            QWidget *page = stack ? stack->widget(i) : tabs->widget(i);
            ShowPage(page);
            const QString name = QStringLiteral("%1-%2-%3.png").arg(holder->objectName()).arg(i).arg(page->objectName());
            const QString path = folder.filePath(name);
            if (!window.grab().save(path)) {
                err << "cannot write " << path << "\n";
                return 1;
            }
            ++written;
        }
    }
    out << written << " pictures in " << folder.path() << "\n";
    return 0;
}
