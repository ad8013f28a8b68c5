#pragma once

#include <QObject>
#include <QSet>

class QSpinBox;

// Remembers which spin boxes changed since they were last filled, so that
// leaving a box writes only a value the user chose. Several boxes are
// narrower than their registers (a minimum of 1 where the device may hold
// 0), so comparing the shown value with the stored one is not enough.
//
// Every value change marks its box; the page clears the marks after it
// fills the boxes and after it puts a box back.
class EditedBoxes : public QObject
{
    Q_OBJECT

public:
    explicit EditedBoxes(QObject *parent = nullptr);

    void Watch(QSpinBox *box);
    // True once after a change of the box; clears its mark.
    bool Take(QSpinBox *box);
    bool IsEdited(QSpinBox *box) const { return edited.contains(box); }
    void Clear(QSpinBox *box) { edited.remove(box); }
    void ClearAll() { edited.clear(); }
    // Sets the box without marking it.
    void SetQuietly(QSpinBox *box, int value);

private:
    QSet<QSpinBox *> edited;
};
