#include "editedboxes.h"

#include <QSpinBox>

EditedBoxes::EditedBoxes(QObject *parent)
    : QObject(parent)
{
}

void EditedBoxes::Watch(QSpinBox *box)
{
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, box] { edited.insert(box); });
    connect(box, &QObject::destroyed, this, [this, box] { edited.remove(box); });
}

bool EditedBoxes::Take(QSpinBox *box)
{
    return edited.remove(box);
}

void EditedBoxes::SetQuietly(QSpinBox *box, int value)
{
    box->setValue(value);
    edited.remove(box);
}
