#pragma once

#include <QObject>
#include <QTimer>

#include "animatorbase.h"

// Plays numbered resource pictures on a label on a timer, looping or going
// back and forth; the pictures can be colour-inverted for the night theme.
// Pictures load once per configuration and inversion, never per tick.
class ImageAnimator : public QObject, public AnimatorBase
{
    Q_OBJECT
public:
    explicit ImageAnimator(QObject *parent = nullptr);

    // A stem without ':' is taken from ":/Tarnwick/Resources/". Frame entries
    // are picture numbers 0 .. k-1, k being the number of distinct entries.
    void Configure(QLabel *label, const QString &stem, const QString &extension,
                   const QStringList &frames, int intervalMs, bool pingPong);
    // Shows the first frame and the label and starts the timer.
    void Start(bool inverted);
    // Hides the label and stops the timer.
    void Stop();

public slots:
    // Shows the frame at the current position and steps.
    void OnTimer();

private:
    void LoadPictures(bool inverted);
    void ShowFrameAndStep();

    QTimer timer;
    bool pingPong = false;
    bool forward = true;
};
