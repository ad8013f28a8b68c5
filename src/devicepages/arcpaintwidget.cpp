#include "arcpaintwidget.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

#include "stylebuilder.h"

ArcPaintWidget::ArcPaintWidget(const StyleBuilder &styles, QWidget *parent)
    : QWidget(parent)
    , styles(styles)
    , pixmap(1, 1)
{
    pixmap.fill(Qt::transparent);
}

void ArcPaintWidget::SetLabel(QLabel *target)
{
    label = target;
    const QPixmap shown = label ? label->pixmap(Qt::ReturnByValue) : QPixmap();
    if (!shown.isNull())
        pixmap = QPixmap(shown.size());
    DrawArc();
}

void ArcPaintWidget::SetTweak(int value)
{
    tweak = value;
    DrawArc();
    update();
}

void ArcPaintWidget::DrawArc()
{
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The night theme's raised alpha leaves 192 as it is.
        const QColor colour = styles.IsNight() ? QColor(239, 239, 239, 192) : QColor(16, 16, 16, 192);
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        if (tweak == 0) {
            painter.drawLine(QPointF(1, 24), QPointF(24, 1));
        } else {
            // The centre moves in from far below-left as the value grows; the
            // radius keeps the arc through both ends of the straight line.
            const double c = std::pow(std::log((255 - tweak) / 20.0 + 1), 5.8);
            const double e = std::sqrt((c + 24) * (c + 24) + c * c);
            painter.drawArc(QRectF(-c - e, -c - e + 1, 2 * e, 2 * e), 270 * 16, 90 * 16);
        }
    }
    if (label)
        label->setPixmap(pixmap);
}

void ArcPaintWidget::paintEvent(QPaintEvent *)
{
    DrawArc();
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}
