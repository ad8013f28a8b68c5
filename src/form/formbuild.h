#pragma once

#include <QHash>
#include <QString>

class QObject;
class QTabWidget;
class QWidget;

// Helpers the generated forms call (see prepareform.cmake).

// Qt restyles the whole tree under a widget whose sheet changes once the
// widget has been shown, and a form shows the current page of each of its
// stacks while it is built. Sheets that a window would set on the finished
// form (the main window's night look, the transmitter's range bars) are
// therefore given while it is built: a FormLook in scope while setupUi() runs
// gives each widget named in it its sheet as soon as the widget is named,
// and keeps it when the form then sets the widget's own sheet.
class FormLook
{
public:
    // Sheets by object name, and rules appended (by object name) to the
    // sheet each widget ends up with: the look's or the form's own. Only one
    // look is in scope at a time.
    explicit FormLook(QHash<QString, QString> sheets, QHash<QString, QString> appended = {});
    ~FormLook();
    FormLook(const FormLook &) = delete;
    FormLook &operator=(const FormLook &) = delete;

    // The form's own sheet of each widget that got the look's sheet instead.
    const QHash<QString, QString> &FormSheets() const { return m_formSheets; }

private:
    friend void NameFormObject(QObject *object, const QString &name);
    friend void SetFormStyleSheet(QWidget *widget, const QString &formSheet);

    QHash<QString, QString> m_sheets;
    QHash<QString, QString> m_appended;
    QHash<QString, QString> m_formSheets;
};

// What the generated form calls to name each object it makes, and to set
// each sheet.
void NameFormObject(QObject *object, const QString &name);
void SetFormStyleSheet(QWidget *widget, const QString &formSheet);

// Sets the sheet unless the widget has it already: Qt restyles the widget's
// whole tree on every sheet it is given, even an equal one.
void SetStyleSheetIfChanged(QWidget *widget, const QString &sheet);

// The stack inside a tab widget that holds its pages, where the generated
// form makes each tab page, so that addTab() files the page without moving
// (and restyling) it; the tab widget itself should the stack not be found.
QWidget *TabPageStack(QTabWidget *tabs);
