/*
 * Configure stores the label, the picture path and the frame order, then loads the normal
 * pictures. Start reloads them inverted when asked, shows the first frame and starts the timer;
 * each tick then shows a frame and steps on until Stop. pixmaps is indexed by picture number, and
 * frames maps each position to one of those numbers.
 */
#include "imageanimator.h"

#include <QImage>
#include <QLabel>
#include <QSet>

ImageAnimator::ImageAnimator(QObject *parent)
    : QObject(parent)
    , timer(this)
{
    timer.setObjectName(QStringLiteral("imageAnimatorTimer"));
    connect(&timer, &QTimer::timeout, this, &ImageAnimator::OnTimer);
}

void ImageAnimator::Configure(QLabel *newLabel, const QString &stem, const QString &newExtension,
                              const QStringList &newFrames, int newIntervalMs, bool newPingPong)
{
    label = newLabel;
    basePath = stem.contains(QLatin1Char(':')) ? stem : QStringLiteral(":/Tarnwick/Resources/") + stem;
    extension = newExtension;
    frames = newFrames;
    frameCount = frames.size();
    intervalMs = newIntervalMs;
    pingPong = newPingPong;

    // Force a fresh load of the normal pictures.
    invertedLoaded = true;
    LoadPictures(false);
}

void ImageAnimator::LoadPictures(bool inverted)
{
    // Returns early when this inversion is already cached, so a Start with an unchanged theme
    // loads nothing.
    if (inverted == invertedLoaded)
        return;
    invertedLoaded = inverted;
    pixmaps.clear();

    // k distinct entries load pictures 0 to k-1; for example, frames "0", "1", "2", "1" load
    // pictures 0, 1 and 2 once each.
    const int distinct = QSet<QString>(frames.begin(), frames.end()).size();
    pixmaps.reserve(distinct);
    for (int n = 0; n < distinct; ++n) {
        const QString path = basePath + QString::number(n) + extension;
        if (inverted) {
            QImage image(path);
            // InvertRgb leaves alpha unchanged, so transparent areas stay transparent.
            image.invertPixels(QImage::InvertRgb);
            pixmaps.append(QPixmap::fromImage(image));
        } else {
            pixmaps.append(QPixmap(path));
        }
    }
}

void ImageAnimator::Start(bool inverted)
{
    LoadPictures(inverted);
    if (frameCount <= 0)
        return;
    position = 0;
    forward = true;
    ShowFrameAndStep();
    if (label)
        label->show();
    timer.start(intervalMs);
}

void ImageAnimator::Stop()
{
    if (label)
        label->hide();
    timer.stop();
}

void ImageAnimator::OnTimer()
{
    if (frameCount > 0)
        ShowFrameAndStep();
}

void ImageAnimator::ShowFrameAndStep()
{
    // A frame entry that names no loaded picture is skipped rather than read
    // past the picture list.
    bool ok = false;
    const int picture = frames.value(position).toInt(&ok);
    if (label && ok && picture >= 0 && picture < pixmaps.size())
        label->setPixmap(pixmaps.at(picture));

    // Ping-pong with three frames shows positions 0, 1, 2, 1, 0, 1, 2, and so on, each end once
    // per turn; a loop shows 0, 1, 2, 0, 1, 2.
    const int last = frameCount - 1;
    if (!pingPong) {
        position = position + 1 >= frameCount ? 0 : position + 1;
    } else if (forward) {
        if (position >= last) {
            forward = false;
            position = qMax(position - 1, 0); // a single frame stays put
        } else {
            ++position;
        }
    } else if (position > 0) {
        --position;
    } else {
        forward = true;
        position = qMin(position + 1, last);
    }
}
