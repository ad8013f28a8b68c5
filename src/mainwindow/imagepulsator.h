#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QWidget;

// Draws the eye to one widget by fading it between full and a lower opacity
// for ever. A pulse is stopped (effect off), running, or paused (effect off,
// animation paused); modal dialogs pause and resume it through the two
// signals, and a stopped pulse ignores them.
class ImagePulsator : public QObject
{
    Q_OBJECT
public:
    explicit ImagePulsator(QObject *parent = nullptr);
    ~ImagePulsator() override;

    // Installs the opacity effect on target and starts pulsing.
    void Setup(QWidget *target, float lowOpacity, int durationMs);
    void StartPulse();
    void StopPulse();

    QWidget *Target() const { return m_target; }

signals:
    void PauseAnimations();
    void ResumeAnimations();

public slots:
    void OnOpacityReverse();
    void OnPause();
    void OnResume();

private:
    QPointer<QGraphicsOpacityEffect> m_effect; // owned by the target widget
    QPropertyAnimation *m_animation = nullptr;
    QPointer<QWidget> m_target;
    float m_lowOpacity = 1.0f;
    bool m_direction = true; // true while fading from full to low opacity
};
