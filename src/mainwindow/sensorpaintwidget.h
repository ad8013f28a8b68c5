#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The overlay over a gauge's bar: two markers for the lowest and highest
// values the device reports, drawn on a transparent pixmap of the widget's
// own size.
class SensorPaintWidget : public QWidget
{
public:
    explicit SensorPaintWidget(QWidget *parent);

    // Fractions 0-1 of the gauge's range.
    void SetMarkers(double low, double high);
    double LowMarker() const { return m_low; }
    double HighMarker() const { return m_high; }
    // The bar's colour; the low marker is drawn in its complement.
    void SetColour(const QColor &colour) { m_colour = colour; }
    QColor Colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    double m_low = 0.0;
    double m_high = 0.0;
    QColor m_colour = Qt::black;
};
