#pragma once

#include <QSpinBox>

// The level box of a fader: a spin box that shows a 0..255 level in the
// window's current level format. The form creates the 26 level boxes as this
// class; the format switching and the double-click toggle build on it.
class ExtremeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit ExtremeSpinBox(QWidget *parent = nullptr);
};
