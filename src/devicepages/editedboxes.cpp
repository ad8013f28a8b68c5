/*
 * Tracks edited spin boxes in a set keyed by pointer. A mark comes only from valueChanged and
 * leaves through Take, Clear, ClearAll, SetQuietly or the box's destruction.
 */
#include "editedboxes.h"

#include <QSpinBox>

EditedBoxes::EditedBoxes(const bool *filling, QObject *parent)
    : QObject(parent)
    , filling(filling)
{
}

void EditedBoxes::Watch(QSpinBox *box)
{
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, box] {
        if (!filling || !*filling)
            edited.insert(box);
    });
    // Drops a destroyed box, so the set keeps no stale pointer that a new box could reuse.
    connect(box, &QObject::destroyed, this, [this, box] { edited.remove(box); });
}

bool EditedBoxes::Take(QSpinBox *box)
{
    return edited.remove(box);
}

void EditedBoxes::SetQuietly(QSpinBox *box, int value)
{
    box->setValue(value);
    // The mark is removed after setValue because the valueChanged it emits would otherwise mark
    // the box whenever filling is not set.
    edited.remove(box);
}
