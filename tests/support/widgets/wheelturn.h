#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// Notches of the mouse wheel over the widget (positive: away from the user),
// which do not give it the focus.
inline void TurnWheel(QWidget *widget, int notches = 1)
{
    const QPoint centre = widget->rect().center();
    QWheelEvent wheel(QPointF(centre), QPointF(widget->mapToGlobal(centre)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
