#pragma once

#include <QSpinBox>

// The level box of a fader: a spin box that shows a 0..255 level in the
// window's current level format. A double-click in its text toggles the box
// between 0 and its top (255, or 100 in percent); the fader's slider takes the
// new value only when the edit finishes, like any typed value.
class ExtremeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit ExtremeSpinBox(QWidget *parent = nullptr);
    ~ExtremeSpinBox() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
