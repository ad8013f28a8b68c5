#pragma once

// What a dialog that asks its own questions does to the main window: each
// question box should come up over the dialog, blur nothing and leave the
// main window as the dialog's run left it (blurred by ExecModalBlurred, or
// clear for a plain exec()). The scenes read "dialog, window blurred",
// "over <dialog title>, window as it was", "dialog again, window as it was".

#include <QGraphicsEffect>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class DialogBlurWatch
{
public:
    explicit DialogBlurWatch(const QWidget *window)
        : window(window)
    {
    }

    // At the dialog's first step.
    void Take()
    {
        effect = window->graphicsEffect();
        hadEffect = effect;
        scenes << (qobject_cast<QGraphicsBlurEffect *>(window->graphicsEffect())
                       ? QStringLiteral("dialog, window blurred")
                       : QStringLiteral("dialog, window clear"));
    }

    // A question box.
    void Question(const QWidget *box)
    {
        const QWidget *parent = box->parentWidget();
        scenes << QStringLiteral("over %1%2, %3")
                      .arg(parent ? parent->windowTitle() : QStringLiteral("nothing"),
                           parent && parent->graphicsEffect() ? QStringLiteral(" (blurred)") : QString(),
                           WindowState());
    }

    // The dialog again, after a question it stays open for.
    void DialogAgain() { scenes << QStringLiteral("dialog again, ") + WindowState(); }

    QStringList scenes;

private:
    QString WindowState() const
    {
        const bool same = hadEffect ? effect && window->graphicsEffect() == effect.data() : !window->graphicsEffect();
        return same ? QStringLiteral("window as it was") : QStringLiteral("window changed");
    }

    const QWidget *window;
    QPointer<QGraphicsEffect> effect;
    bool hadEffect = false;
};
