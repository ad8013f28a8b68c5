#pragma once

#include <QObject>
#include <QSet>

class QSpinBox;

// Remembers which spin boxes changed since they were last filled, so that
// leaving a box writes only a value the user chose. Several boxes are
// narrower than their registers (a minimum of 1 where the device may hold
// 0), so comparing the shown value with the stored one is not enough.
//
// A value change marks its box unless the page is filling its boxes (the
// flag `filling` points to); the page clears a mark when it sets a box
// itself (SetQuietly).
class EditedBoxes : public QObject
{
    Q_OBJECT

public:
    // `filling` must outlive the tracker; nullptr: every change marks.
    explicit EditedBoxes(const bool *filling, QObject *parent = nullptr);

    void Watch(QSpinBox *box);
    // True once after a change of the box; clears its mark.
    bool Take(QSpinBox *box);
    bool IsEdited(QSpinBox *box) const { return edited.contains(box); }
    void Clear(QSpinBox *box) { edited.remove(box); }
    void ClearAll() { edited.clear(); }
    // Sets the box without marking it.
    void SetQuietly(QSpinBox *box, int value);

private:
    const bool *filling;
    QSet<QSpinBox *> edited;
};
