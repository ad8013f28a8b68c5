/*
 * Registers the one FormLook in scope in a file-level pointer. SetFormStyleSheet can then put the
 * look's replacement in place of the form's sheet for each named widget, and record the form's
 * sheet.
 */
#include "formlook.h"

#include <QWidget>

#include <utility>

namespace {

FormLook *s_look = nullptr;

} // namespace

FormLook::FormLook(QHash<QString, QString> replacements)
    : m_replacements(std::move(replacements))
{
    Q_ASSERT(!s_look);
    s_look = this;
}

FormLook::~FormLook()
{
    s_look = nullptr;
}

void SetFormStyleSheet(QWidget *widget, const QString &formSheet)
{
    if (s_look) {
        const auto replacement = s_look->m_replacements.constFind(widget->objectName());
        if (replacement != s_look->m_replacements.constEnd()) {
            s_look->m_formSheets.insert(widget->objectName(), formSheet);
            widget->setStyleSheet(*replacement);
            return;
        }
    }
    // Reached with no look in scope, or for a widget the look does not name.
    widget->setStyleSheet(formSheet);
}
