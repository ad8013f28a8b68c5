#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QStringList>
#include <QtTest>

class QStackedWidget;

// Names of a widget's child widgets in sibling order, which is their paint
// order (bottom first).
QStringList ChildWidgetNames(const QWidget *parent);

// Object names of a stack's pages in index order.
QStringList PageNames(const QStackedWidget *stack);

// Makes the page that holds widget the current page of every stacked widget
// and tab widget above it, so the widget is shown once its window is.
void BringToFront(QWidget *widget);

// A generated form built on its window, as the program builds it. The form
// class is a template parameter so that the test rig does not depend on the
// library that holds the form: `using Form = FormFixture<Ui_TarnwickClass>;`.
// A form made for a dialog is built on a plain one:
// `FormFixture<Ui_VirtualTx, QDialog>`.
template <typename Ui, typename Window = QMainWindow>
class FormFixture
{
public:
    FormFixture() { ui.setupUi(&window); }

    template <typename T = QWidget>
    T *Find(const QString &name) const
    {
        return window.template findChild<T *>(name);
    }

    // Shows the window with the page holding widget (if any) in front;
    // false when the window was never exposed.
    bool Show(QWidget *widget = nullptr)
    {
        if (widget)
            BringToFront(widget);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    Window window;
    Ui ui;
};
