/*
 * Gives the generated form its sheets through one FormLook at a time, registered in a file-level
 * pointer. NameFormObject gives a widget the look's sheet, plus any appended rules, as soon as the
 * widget is named. SetFormStyleSheet then keeps that sheet and records the form's own sheet in
 * FormSheets. Without a look, each call only names the object or sets the form's sheet. The look
 * must be constructed before setupUi() runs and destroyed after it.
 */
#include "formbuild.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <utility>

namespace {

// The look in scope, or null when there is none. The constructor sets it and the destructor clears
// it.
FormLook *s_look = nullptr;

} // namespace

FormLook::FormLook(QHash<QString, QString> sheets, QHash<QString, QString> appended)
    : m_sheets(std::move(sheets))
    , m_appended(std::move(appended))
{
    // The destructor sets the pointer to null rather than restoring an earlier look, so looks must
    // not nest.
    Q_ASSERT(!s_look);
    s_look = this;
}

FormLook::~FormLook()
{
    s_look = nullptr;
}

void NameFormObject(QObject *object, const QString &name)
{
    object->setObjectName(name);
    // Objects that are not widgets, such as layouts, only get their name.
    if (!s_look || !object->isWidgetType())
        return;
    const auto sheet = s_look->m_sheets.constFind(name);
    const auto appended = s_look->m_appended.constFind(name);
    if (sheet != s_look->m_sheets.constEnd()) {
        // The form's own sheet, should it set one, comes later.
        s_look->m_formSheets.insert(name, QString());
        static_cast<QWidget *>(object)->setStyleSheet(*sheet + s_look->m_appended.value(name));
    } else if (appended != s_look->m_appended.constEnd()) {
        // With only appended rules, the widget starts with those rules alone. A later
        // SetFormStyleSheet puts the form's sheet in front of them.
        static_cast<QWidget *>(object)->setStyleSheet(*appended);
    }
}

void SetFormStyleSheet(QWidget *widget, const QString &formSheet)
{
    if (s_look) {
        const QString name = widget->objectName();
        const QString appended = s_look->m_appended.value(name);
        const auto sheet = s_look->m_sheets.constFind(name);
        if (sheet != s_look->m_sheets.constEnd()) {
            s_look->m_formSheets.insert(name, formSheet);
            // NameFormObject has usually set this same text already, so no second restyle happens.
            // For example, look sheet A with appended B is set as A+B at naming and is skipped
            // here.
            SetStyleSheetIfChanged(widget, *sheet + appended);
            return;
        }
        SetStyleSheetIfChanged(widget, formSheet + appended);
        return;
    }
    // Without a look, the form's sheet is set as it is and no rules are appended.
    widget->setStyleSheet(formSheet);
}

void SetStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QWidget *TabPageStack(QTabWidget *tabs)
{
    // Qt gives its internal page stack this object name. Only direct children are searched, so a
    // nested tab widget's stack is never taken.
    if (auto *stack = tabs->findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                                        Qt::FindDirectChildrenOnly))
        return stack;
    return tabs;
}
