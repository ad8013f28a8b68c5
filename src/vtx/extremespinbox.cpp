#include "extremespinbox.h"

#include <QEvent>
#include <QLineEdit>

ExtremeSpinBox::ExtremeSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    // The double-click lands on the spin box's own editor, not on the box.
    if (QLineEdit *edit = findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit")))
        edit->installEventFilter(this);
}

ExtremeSpinBox::~ExtremeSpinBox() = default;

bool ExtremeSpinBox::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        setValue(value() > 0 ? 0 : 255);   // clamped to 100 in percent
    // The editor still handles the double-click (it selects the text).
    return false;
}
