#include "dialogwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "modaldialoghelper.h"

// Named to the linker by the widget test support (--undefined), so that this
// file, and the startup function below with it, is in every program that
// links the support, whether or not it names the watch.
extern "C" {
int brennick_dialog_watch = 0;
}

namespace {

int g_limitMs = DialogWatch::DefaultLimitMs;
QPointer<DialogWatch> g_watch;

void StartDialogWatch()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app->inherits("QApplication"))
        new DialogWatch(app);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDialogWatch)

DialogWatch::Limit::Limit(int ms)
    : previous(g_limitMs)
{
    g_limitMs = ms;
}

DialogWatch::Limit::~Limit()
{
    g_limitMs = previous;
}

DialogWatch::DialogWatch(QObject *parent)
    : QObject(parent)
{
    g_watch = this;
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &DialogWatch::Poll);
    QCoreApplication::instance()->installEventFilter(this);
}

DialogWatch::~DialogWatch() = default;

int DialogWatch::LimitMs()
{
    return g_limitMs;
}

DialogWatch *DialogWatch::Instance()
{
    return g_watch;
}

void DialogWatch::Answered(QWidget *dialog)
{
    if (!g_watch)
        return;
    if (Watched *watched = g_watch->Find(dialog))
        watched->answered = true;
}

DialogWatch::Watched *DialogWatch::Find(const QWidget *dialog)
{
    for (Watched &watched : m_watched) {
        if (watched.dialog == dialog)
            return &watched;
    }
    return nullptr;
}

bool DialogWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || !widget->isModal() || Find(widget))
        return false;
    // Its exec() calls show() from the loop level it was called at and then
    // runs a loop one deeper.
    Watched entry;
    entry.dialog = widget;
    entry.shownAtLoopLevel = QThread::currentThread()->loopLevel();
    entry.open.start();
    m_watched.push_back(entry);
    m_timer.start();
    return false;
}

bool DialogWatch::Answerable(const QWidget *dialog)
{
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton *button) {
        return button->isVisible();
    });
}

void DialogWatch::Poll()
{
    // A dialog shown again (another exec() of it) is timed afresh.
    m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                                   [](const Watched &watched) {
                                       return !watched.dialog || !watched.dialog->isVisible();
                                   }),
                    m_watched.end());
    if (m_watched.empty()) {
        m_timer.stop();
        return;
    }
    QWidget *active = QApplication::activeModalWidget();
    Watched *watched = active ? Find(active) : nullptr;
    if (!watched || watched->answered || QThread::currentThread()->loopLevel() <= watched->shownAtLoopLevel
        || !Answerable(active))
        return;
    const qint64 openMs = watched->open.elapsed();
    if (openMs < g_limitMs)
        return;
    watched->answered = true; // reported once
    Close(watched->dialog, openMs);
}

void DialogWatch::Close(QWidget *dialog, qint64 openMs)
{
    const QString message = QStringLiteral("dialog %1 \"%2\" was left unanswered for %3 s: %4")
                                .arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle())
                                .arg(openMs / 1000)
                                .arg(ModalDialogHelper::DialogText(dialog));
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        std::fprintf(stderr, "DialogWatch: %s\n", qPrintable(message));
    // Rejected, as a user's Escape would: the code under test goes on.
    if (auto *box = qobject_cast<QDialog *>(dialog)) {
        const QPointer<QDialog> guard(box);
        box->reject();
        if (guard && guard->isVisible())
            guard->QDialog::done(QDialog::Rejected);
    } else {
        dialog->close();
    }
}
