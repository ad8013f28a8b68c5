/*
 * Keeps three nesting counters: m_modalDepth for the pulses paused by ExecModalBlurred,
 * m_suspendDepth for the poll timer, and m_blurDepth for the blur, which both kinds of call share.
 * Only the first increment of a counter does the work, and only its return to zero undoes it.
 * Widgets, controls, the timer and the pulsators are held by QPointer, so a destroyed one is
 * skipped.
 */
#include "modalblur.h"

#include "imagepulsator.h"

#include <QDialog>
#include <QGraphicsBlurEffect>
#include <QTimer>
#include <QWidget>

ModalBlur::ModalBlur(QWidget *mainWindow, QObject *parent)
    : QObject(parent)
{
    m_main.widget = mainWindow;
}

void ModalBlur::SetVirtualTx(QWidget *window, QWidget *faderBoardTab)
{
    m_virtualTx.widget = window;
    m_faderBoardTab = faderBoardTab;
}

void ModalBlur::SetMainControls(const QList<QWidget *> &controls)
{
    m_mainControls.clear();
    for (QWidget *control : controls)
        m_mainControls.append(control);
}

void ModalBlur::SetPollTimer(QTimer *timer)
{
    m_pollTimer = timer;
}

void ModalBlur::AddPulsator(ImagePulsator *pulsator)
{
    m_pulsators.append(pulsator);
}

QList<ImagePulsator *> ModalBlur::Pulsators() const
{
    QList<ImagePulsator *> pulsators;
    // Pulsators destroyed since AddPulsator are dropped here, so emitting to the list never
    // reaches a deleted object.
    for (const QPointer<ImagePulsator> &pulsator : m_pulsators) {
        if (pulsator)
            pulsators.append(pulsator);
    }
    return pulsators;
}

QGraphicsBlurEffect *ModalBlur::NewBlurEffect(QObject *parent)
{
    auto *effect = new QGraphicsBlurEffect(parent);
    effect->setBlurRadius(3.0);
    effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
    return effect;
}

int ModalBlur::ExecModalBlurred(QDialog *dialog)
{
    ++m_modalDepth;
    for (ImagePulsator *pulsator : Pulsators())
        emit pulsator->PauseAnimations();
    BlurWindows();

    const int result = dialog->exec();

    UnblurWindows();
    // An inner dialog must not wake the pulses under its outer one.
    if (--m_modalDepth == 0) {
        for (ImagePulsator *pulsator : Pulsators())
            emit pulsator->ResumeAnimations();
    }
    return result;
}

void ModalBlur::BeginModalBlur(bool blur, bool disableMainControls)
{
    // The poll state is recorded only at the outermost Begin; inner calls just stop the timer
    // again.
    if (m_suspendDepth++ == 0)
        m_pollWasRunning = m_pollTimer && m_pollTimer->isActive();
    if (m_pollTimer)
        m_pollTimer->stop();
    // The blur and control flags are not counted here, so each End must pass the same flags as its
    // Begin to keep things balanced.
    if (blur)
        BlurWindows();
    if (disableMainControls)
        SetMainControlsEnabled(false);
}

void ModalBlur::EndModalBlur(bool blur, bool enableMainControls)
{
    // A timer stopped before the suspension (a failed reconfiguration, the
    // provisioning pages) stays stopped.
    if (m_suspendDepth > 0 && --m_suspendDepth == 0 && m_pollWasRunning && m_pollTimer)
        m_pollTimer->start(PollIntervalMs);
    if (blur)
        UnblurWindows();
    if (enableMainControls)
        SetMainControlsEnabled(true);
}

void ModalBlur::BlurWindows()
{
    // Only the first nested blur installs effects and saves the tab's autoFill setting.
    if (m_blurDepth++ > 0)
        return;
    Blur(m_main);
    if (m_faderBoardTab) {
        // The tab's own background would cover the blurred window behind it.
        m_faderBoardAutoFill = m_faderBoardTab->autoFillBackground();
        m_faderBoardTab->setAutoFillBackground(false);
    }
    Blur(m_virtualTx);
}

void ModalBlur::UnblurWindows()
{
    // An extra unblur at depth zero is ignored instead of driving the count below zero.
    if (m_blurDepth == 0 || --m_blurDepth > 0)
        return;
    Unblur(m_main);
    if (m_faderBoardTab)
        m_faderBoardTab->setAutoFillBackground(m_faderBoardAutoFill);
    Unblur(m_virtualTx);
}

void ModalBlur::Blur(BlurredWidget &target)
{
    // Cleared first so that Unblur never removes an effect that other code installed.
    target.effect = nullptr;
    // A widget already blurred by a progress box keeps that blur; it is
    // removed by whoever installed it.
    if (!target.widget || target.widget->graphicsEffect())
        return;
    target.effect = NewBlurEffect(target.widget);
    target.widget->setGraphicsEffect(target.effect);
}

void ModalBlur::Unblur(BlurredWidget &target)
{
    if (target.widget && target.effect && target.widget->graphicsEffect() == target.effect)
        target.widget->setGraphicsEffect(nullptr); // deletes the effect
    target.effect = nullptr;
}

void ModalBlur::SetMainControlsEnabled(bool enabled)
{
    // Controls deleted since SetMainControls are skipped.
    for (const QPointer<QWidget> &control : qAsConst(m_mainControls)) {
        if (control)
            control->setEnabled(enabled);
    }
}
