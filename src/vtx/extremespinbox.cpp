#include "extremespinbox.h"

ExtremeSpinBox::ExtremeSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}
