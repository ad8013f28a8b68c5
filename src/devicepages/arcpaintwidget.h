#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class StyleBuilder;

// The curve-tweak preview: a line from the bottom left to the top right of a
// 25 x 25 pixmap that bends into a quarter circle as the tweak value grows
// (0 straight, 255 a quarter circle of radius 24). It paints into the pixmap
// that a label shows, so updating the label shows the arc; the widget itself
// only mirrors the pixmap at its origin.
class ArcPaintWidget : public QWidget
{
    Q_OBJECT

public:
    // The styles tell the theme (night draws light on dark); they must
    // outlive the widget.
    ArcPaintWidget(const StyleBuilder &styles, QWidget *parent = nullptr);

    // Paints into a pixmap of the label's pixmap size from now on and hands
    // every drawing to the label.
    void SetLabel(QLabel *label);

    int Tweak() const { return tweak; }
    // Stores the value and redraws the pixmap (and the label's).
    void SetTweak(int value);

    // Fills the pixmap with transparent and draws the arc of the current
    // value in the current theme's colour.
    void DrawArc();
    const QPixmap &Pixmap() const { return pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const StyleBuilder &styles;
    QLabel *label = nullptr;
    QPixmap pixmap;
    int tweak = 0;
};
