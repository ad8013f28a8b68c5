/*
 * MoveOctetMarker works out the corner points of both wedges for the marked octet and repaints.
 * paintEvent fills the wedges into a cleared transparent pixmap and copies that pixmap onto the
 * widget.
 */
#include "paintwidget.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int CellWidth = 25;
constexpr int Width = 328;
constexpr int Height = 44;
} // namespace

PaintWidget::PaintWidget(int origin, int lastOctet, QWidget *parent)
    : QWidget(parent)
    , stripOrigin(origin)
    , lastOctetIndex(lastOctet)
    , pixmap(Width, Height)
{
    pixmap.fill(Qt::transparent);
    resize(Width, Height);
}

void PaintWidget::MoveOctetMarker(int octet)
{
    markedOctet = octet;
    // The strip puts octet lastOctetIndex at stripOrigin; with lastOctetIndex 12 and octet 10, the
    // marker starts at stripOrigin + 50 and ends 25 pixels further right.
    const int x = stripOrigin + CellWidth * (lastOctetIndex - octet);
    leftTop = QPoint(x, 0);
    leftBottom = QPoint(1, Height - 1);
    rightTop = QPoint(x + CellWidth, 0);
    rightBottom = QPoint(Width - 2, Height - 1);
    repaint();
}

void PaintWidget::paintEvent(QPaintEvent *)
{
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each wedge's foot widens by one pixel per octet between the marked
        // one and its end of the strip.
        QPainterPath path;
        path.moveTo(leftTop);
        path.lineTo(leftBottom);
        path.lineTo(leftBottom.x() + 4 + (lastOctetIndex - markedOctet), Height - 1);
        path.lineTo(leftTop);
        path.moveTo(rightTop);
        path.lineTo(rightBottom);
        path.lineTo(rightBottom.x() - markedOctet - 4, Height - 1);
        path.lineTo(rightTop);
        painter.fillPath(path, QBrush(Qt::gray));
    }
    // The pixmap's painter ends with its scope above, so the pixmap is complete before it is
    // drawn.
    QPainter(this).drawPixmap(0, 0, pixmap);
}
