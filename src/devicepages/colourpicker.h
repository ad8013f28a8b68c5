#pragma once

#include <QDialog>

#include <memory>

class QPropertyAnimation;
class QRadioButton;
class StyleBuilder;

namespace Ui {
class ColourPicker;
}

// The small frameless list in which the user picks the colour of one dimmer
// output. It slides open upwards from just below an anchor point (600 ms)
// and collapses downwards (120 ms) when OK is clicked; the collapse accepts
// it, Escape rejects it.
//
// Colour codes: 0 red, 1 green, 2 blue, 3 amber, 4 tungsten, 5 daylight,
// 6 none.
//
// Use: ColourPicker picker(x, y, code, styles, mainWindow);
//      if (picker.exec() == QDialog::Accepted) code = picker.GetSelectedColour();
// (x, y) is a global point next to the clicked colour button; the styles are
// the main window's, so the list follows its theme.
//
// The animations carry the object names "openAnimation" and
// "collapseAnimation".
class ColourPicker : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ColourCount = 7;
    static constexpr int OpenMs = 600;
    static constexpr int CollapseMs = 120;

    // A code outside 0-6 checks no colour.
    ColourPicker(int x, int y, int currentColour, const StyleBuilder &styles, QWidget *parent);
    ~ColourPicker() override;

    // The code of the checked colour; 0 when none is checked.
    int GetSelectedColour() const;

public slots:
    void CleanUpAndLeave();
    void OnOkClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ApplyStyleSheet(const StyleBuilder &styles);
    QRadioButton *ButtonOf(int code) const;

    std::unique_ptr<Ui::ColourPicker> ui;
    int anchorX;
    int anchorY;
    int fullHeight;
    QPropertyAnimation *openAnimation = nullptr;
    QPropertyAnimation *collapseAnimation = nullptr;
};
