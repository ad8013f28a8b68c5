#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ImagePulsator;
class QDialog;
class QGraphicsBlurEffect;
class QGraphicsEffect;
class QTimer;
class QWidget;

// Suspends the main window behind modal work: blurs it and the virtual
// transmitter window, pauses the pulsing animations, stops the poll timer
// and disables the main controls, and puts everything back afterwards.
//
// Calls nest (the transmitter's chase may open a file dialog, a dialog may
// open a message box): the windows stay blurred, the pulses paused and the
// poll timer stopped until the outermost call ends. The poll timer runs
// again only when it was running when the outermost suspension began.
class ModalBlur : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 245;

    explicit ModalBlur(QWidget *mainWindow, QObject *parent = nullptr);

    // The virtual transmitter window and the tab whose auto-filled background
    // would hide the blur behind it.
    void SetVirtualTx(QWidget *window, QWidget *faderBoardTab);
    // Disabled and enabled in list order by Begin/EndModalBlur.
    void SetMainControls(const QList<QWidget *> &controls);
    void SetPollTimer(QTimer *timer);
    // Pulsators in the order they were set up.
    void AddPulsator(ImagePulsator *pulsator);
    QList<ImagePulsator *> Pulsators() const;

    // A blur of radius 3 with the quality hint; the widget it is installed
    // on owns it.
    static QGraphicsBlurEffect *NewBlurEffect(QObject *parent);

    // Runs dialog modally over the blurred windows with the pulses paused;
    // returns the dialog's result. The poll timer keeps running.
    int ExecModalBlurred(QDialog *dialog);

    void BeginModalBlur(bool blur, bool disableMainControls);
    void EndModalBlur(bool blur, bool enableMainControls);

private:
    struct BlurredWidget
    {
        QPointer<QWidget> widget;
        QPointer<QGraphicsEffect> effect; // ours, or null when the widget had its own
    };

    void BlurWindows();
    void UnblurWindows();
    static void Blur(BlurredWidget &target);
    static void Unblur(BlurredWidget &target);
    void SetMainControlsEnabled(bool enabled);

    BlurredWidget m_main;
    BlurredWidget m_virtualTx;
    QPointer<QWidget> m_faderBoardTab;
    bool m_faderBoardAutoFill = true;
    QList<QPointer<QWidget>> m_mainControls;
    QPointer<QTimer> m_pollTimer;
    QList<QPointer<ImagePulsator>> m_pulsators;

    int m_blurDepth = 0;
    int m_modalDepth = 0;
    int m_suspendDepth = 0;
    bool m_pollWasRunning = false;
};
