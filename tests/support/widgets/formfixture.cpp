#include "formfixture.h"

#include <QStackedWidget>
#include <QTabWidget>

QStringList ChildWidgetNames(const QWidget *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (child->isWidgetType())
            names.append(child->objectName());
    }
    return names;
}

QStringList PageNames(const QStackedWidget *stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names.append(stack->widget(i)->objectName());
    return names;
}

void BringToFront(QWidget *widget)
{
    for (QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack || stack->indexOf(w) < 0)
            continue;
        // A tab widget keeps its pages in an inner stack; switch the tab
        // widget itself so that its tab bar follows.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}
