/*
 * Draws the gauge's high and low markers into a transparent pixmap cached at the widget's size,
 * then copies that pixmap onto the widget. SetMarkers only stores the fractions and asks for no
 * repaint, so a caller must request one to show new positions.
 */
#include "sensorpaintwidget.h"

#include <QPainter>

SensorPaintWidget::SensorPaintWidget(QWidget *parent)
    : QWidget(parent)
{
}

void SensorPaintWidget::SetMarkers(double low, double high)
{
    m_low = low;
    m_high = high;
}

void SensorPaintWidget::paintEvent(QPaintEvent *)
{
    if (m_pixmap.size() != size())
        m_pixmap = QPixmap(size());
    m_pixmap.fill(Qt::transparent);

    const int w = width();
    const int h = height();
    // Fraction 1 maps to row 0 and fraction 0 to row h-1; adding 0.99 before truncating rounds
    // almost any fractional row down a row. For example, with h=101 and fraction 0.254:
    // 0.746*100+0.99=75.59, which gives row 75.
    const auto rowOf = [h](double fraction) { return int((1.0 - fraction) * (h - 1) + 0.99); };
    const QColor grey(32, 32, 32, 224);
    {
        QPainter painter(&m_pixmap);
        painter.setPen(QPen(grey, 1));
        const int highRow = rowOf(m_high);
        painter.drawLine(1, highRow, w - 1, highRow);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPoint(w - 1, highRow);

        const int lowRow = rowOf(m_low);
        // This short stub at the left edge still uses the black pen set for the high marker's end
        // point.
        painter.drawLine(0, lowRow, 1, lowRow);
        // On the bottom row or on the high marker the complement would be
        // lost against the frame or the other marker.
        const QColor complement(255 - m_colour.red(), 255 - m_colour.green(), 255 - m_colour.blue(), 240);
        painter.setPen(QPen(lowRow >= h - 1 || lowRow == highRow ? grey : complement, 1));
        painter.drawLine(1, lowRow, w - 2, lowRow);
    }
    QPainter(this).drawPixmap(0, 0, m_pixmap);
}
