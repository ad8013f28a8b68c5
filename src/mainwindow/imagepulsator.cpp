/*
 * Pulses a widget by animating an opacity effect between 1.0 and a low value, and reverses the
 * animation on each finished signal so the fade keeps going. The pause and resume signals,
 * connected to their slots in Setup, switch the effect off while a modal is up. StartPulse and
 * StopPulse start and stop the pulse itself.
 */
#include "imagepulsator.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

ImagePulsator::ImagePulsator(QObject *parent)
    : QObject(parent)
{
}

ImagePulsator::~ImagePulsator()
{
    if (m_animation)
        m_animation->stop();
}

void ImagePulsator::Setup(QWidget *target, float lowOpacity, int durationMs)
{
    m_target = target;
    m_lowOpacity = lowOpacity;
    m_effect = new QGraphicsOpacityEffect(target);
    m_effect->setOpacity(1.0);
    target->setGraphicsEffect(m_effect);

    // A repeated Setup replaces the old animation, and its finished connection goes with it.
    delete m_animation;
    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QPropertyAnimation::finished, this, &ImagePulsator::OnOpacityReverse);

    m_direction = true;
    m_animation->setStartValue(1.0);
    m_animation->setEndValue(m_lowOpacity);
    m_animation->start();

    // UniqueConnection keeps repeated Setup calls from connecting the slots twice.
    connect(this, &ImagePulsator::PauseAnimations, this, &ImagePulsator::OnPause, Qt::UniqueConnection);
    connect(this, &ImagePulsator::ResumeAnimations, this, &ImagePulsator::OnResume, Qt::UniqueConnection);
}

void ImagePulsator::StartPulse()
{
    // A paused pulse runs again when its modal dialog ends.
    if (!m_animation || !m_effect || m_animation->state() == QAbstractAnimation::Paused)
        return;
    m_effect->setEnabled(true);
    m_animation->start();
}

void ImagePulsator::StopPulse()
{
    if (!m_animation)
        return;
    m_animation->stop();
    if (m_effect)
        m_effect->setEnabled(false); // drawn at full opacity
}

void ImagePulsator::OnOpacityReverse()
{
    const bool wasFadingDown = m_direction;
    m_direction = !m_direction;
    if (!m_animation)
        return;
    // Trace: the first run goes from 1.0 to low; on finish wasFadingDown is true, so the next run
    // goes from low to 1.0, and the one after from 1.0 to low again.
    m_animation->setStartValue(wasFadingDown ? m_lowOpacity : 1.0);
    m_animation->setEndValue(m_direction ? m_lowOpacity : 1.0);
    m_animation->start();
}

void ImagePulsator::OnPause()
{
    // Only a running pulse pauses, so a stopped pulse stays stopped when a modal's resume arrives.
    if (!m_animation || m_animation->state() != QAbstractAnimation::Running)
        return;
    m_animation->pause();
    if (m_effect)
        m_effect->setEnabled(false);
}

void ImagePulsator::OnResume()
{
    if (!m_animation || m_animation->state() != QAbstractAnimation::Paused)
        return;
    if (m_effect)
        m_effect->setEnabled(true);
    m_animation->resume();
}
