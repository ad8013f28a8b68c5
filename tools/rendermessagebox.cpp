// Renders the box that says where the user guide is, as it comes up over
// the real start-up window when no web browser is found, to PNG files:
//   rendermessagebox <folder>
// Writes helpbox-day.png and helpbox-night.png: the window (blurred behind
// the box, as the user sees it) with the box drawn where it comes up and a
// dark line around the box where the window manager would draw its frame.
// The window is put in the middle of the screen. Prints each file written
// with the sizes of the window and the box and how far the box's centre is
// from the window's.
//
// The help button is clicked with no opener on the PATH on the offscreen
// platform, which cannot open links: the same way as a desktop without a
// browser. Every per-user folder is pointed at a temporary folder. Qt's
// note that it could not open the page and the offscreen platform's notes
// are expected; any other Qt warning is printed and makes the exit code 3.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "appdata.h"
#include "fonts.h"
#include "renderrig.h"
#include "tarnwick.h"

namespace {

// The window and the box over it, each at its place on the screen.
QImage Composite(QWidget &window, QWidget &box)
{
    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect boxArea(box.mapToGlobal(QPoint(0, 0)), box.size());
    const QRect canvas = windowArea.united(boxArea).adjusted(-12, -12, 12, 12);
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.drawPixmap(windowArea.topLeft() - canvas.topLeft(), window.grab());
    painter.drawPixmap(boxArea.topLeft() - canvas.topLeft(), box.grab());
    painter.setPen(QColor(20, 20, 20));
    painter.drawRect(QRect(boxArea.topLeft() - canvas.topLeft(), boxArea.size()).adjusted(-1, -1, 0, 0));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userRoot;
    QTemporaryDir emptyBin;
    if (!userRoot.isValid() || !emptyBin.isValid())
        return 1;
    RedirectUserFolders(userRoot.path());
    qputenv("PATH", QFile::encodeName(emptyBin.path()));

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    AppData::SetApplicationIdentity();
    RegisterFontSubstitutions();
    ApplyDialogFont();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: rendermessagebox <folder>\n";
        return 2;
    }
    const QDir folder(QDir(args.first()).absolutePath());
    if (!QDir().mkpath(folder.path()) || !SeedDayTheme()) {
        err << "cannot create " << folder.path() << " or the settings file\n";
        return 1;
    }

    CollectQtWarnings();
    int result = 0;
    {
        Tarnwick window(QStringLiteral("Windows, DPI Unaware"));
        if (auto *go = window.findChild<QTimer *>(QStringLiteral("goTimer")))
            go->stop();
        // In the middle of the screen, as a window manager puts it: where
        // the box sits over it is then Qt's placement, not the screen's edge.
        QRect middle(QPoint(), window.size());
        middle.moveCenter(window.screen()->availableGeometry().center());
        window.move(middle.topLeft());
        window.show();
        QCoreApplication::processEvents();

        for (bool night : {false, true}) {
            if (window.Config().useNightTheme != night && !ToggleTheme(window)) {
                err << "the theme did not switch\n";
                result = 1;
                break;
            }
            const QString path =
                folder.filePath(QStringLiteral("helpbox-%1.png").arg(night ? QStringLiteral("night") : QStringLiteral("day")));
            bool seen = false;
            QTimer::singleShot(300, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                seen = true;
                QCoreApplication::processEvents();
                if (!Composite(window, *box).save(path)) {
                    err << "cannot write " << path << "\n";
                    result = 1;
                } else {
                    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
                    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
                    const QPoint off = boxArea.center() - windowArea.center();
                    out << path << ": window " << window.width() << " px, box " << box->width() << " x "
                        << box->height() << " px, its centre " << off.x() << ", " << off.y()
                        << " px from the window's\n";
                }
                box->button(QMessageBox::Ok)->click();
            });
            window.Form().helpButton->click();
            QCoreApplication::processEvents();
            if (!seen) {
                err << "the box did not come up\n";
                result = 1;
                break;
            }
        }
    }
    qInstallMessageHandler(nullptr);

    int unexpected = 0;
    for (const QString &warning : CollectedQtWarnings()) {
        // Qt's note that it could not open the page; the offscreen
        // platform's note on every window shown.
        if (warning.contains(QStringLiteral("Velkra_LandingPage.html"))
            || warning == QLatin1String("This plugin does not support propagateSizeHints()"))
            continue;
        err << "Qt: " << warning << "\n";
        ++unexpected;
    }
    if (result == 0 && unexpected > 0)
        result = 3;
    return result;
}
