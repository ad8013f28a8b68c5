#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

// The funnel of the channel-mask editor: two grey wedges that join the marked
// cell of the octet strip above to the two ends of the frequency-button row
// below. The strip shows the highest octet on the left.
class PaintWidget : public QWidget
{
    Q_OBJECT
public:
    // stripOrigin: x of the strip's leftmost cell in this widget.
    PaintWidget(int stripOrigin, int lastOctetIndex, QWidget *parent = nullptr);

    void MoveOctetMarker(int octet);
    int MarkedOctet() const { return markedOctet; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int markedOctet = 0;
    int stripOrigin;
    int lastOctetIndex;
    QPoint leftTop;
    QPoint leftBottom;
    QPoint rightTop;
    QPoint rightBottom;
    QPixmap pixmap;
};
