#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;

// The state of a frame-by-frame animation on a label.
struct AnimatorBase
{
    QLabel *label = nullptr;    // not owned; null draws nothing
    QString basePath;           // frame numbers are appended to it
    QString extension;          // appended after the number
    QStringList frames;         // picture numbers in playing order; may repeat
    QVector<QPixmap> pixmaps;   // one per distinct picture, by picture number
    int frameCount = 0;
    int intervalMs = 0;
    int position = 0;           // index in frames of the frame shown next
    bool invertedLoaded = false;
};
