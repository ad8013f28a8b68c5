#pragma once

#include <QPointer>
#include <QString>
#include "messageboxanswer.h"

class DongleScripts;
class QGraphicsEffect;
class QStackedWidget;
class QTimer;
class QWidget;
class RadioSettings;

// What configuring the dongle needs of the main window.
class DongleConfiguratorHost
{
public:
    virtual ~DongleConfiguratorHost() = default;

    // The progress box: shows it with the message (and the System ID warning
    // when `systemId` is not empty), or closes it. No blur of its own.
    virtual void ShowProgressMessage(const QString &text, const QString &systemId = QString()) = 0;
    virtual void CloseProgressMessage() = 0;
    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    virtual MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) = 0;
    // Clears the sweep-active flag and starts the poll timer at the interval,
    // so that idle frames go out until the network is ready.
    virtual void StartIdlePolling(int intervalMs) = 0;
};

// Runs the setup or reconfigure script behind the wait cursor, the blurred
// window and the progress box. On success the wait stays up, idle polling
// runs and the network-ready timer is started; whoever handles that timer
// ends the wait with EndConfigurationWait(). On failure the wait ends, the
// window shows its blank page and the fatal message.
class DongleConfigurator
{
public:
    static constexpr int IdlePollIntervalMs = 955;
    static constexpr int NetworkReadyDelayMs = 5700;
    static constexpr int BlankPage = 3;   // of mainStackedWidget

    // Nothing is owned. `networkReadyTimer` is started once (single shot is
    // the owner's setting).
    DongleConfigurator(DongleConfiguratorHost &host, DongleScripts &scripts, const RadioSettings &radio,
                       QWidget *mainWindow, QWidget *radioImageLabel, QStackedWidget *mainStackedWidget,
                       QTimer *networkReadyTimer);
    ~DongleConfigurator();
    DongleConfigurator(const DongleConfigurator &) = delete;
    DongleConfigurator &operator=(const DongleConfigurator &) = delete;

    // The setup script (false) or the reconfigure script (true); true when
    // the dongle took its settings.
    bool ConfigureDongle(bool reconfigure);
    // Removes the blur, closes the progress box and restores the cursor;
    // does nothing when no wait is up.
    void EndConfigurationWait();
    bool IsWaiting() const { return waiting; }

    // The fatal message for a dongle type: the 2.4 GHz stick has no dongle
    // mode to check.
    static QString FatalErrorText(int dongleType);

private:
    void BeginConfigurationWait(const QString &text);

    DongleConfiguratorHost &host;
    DongleScripts &scripts;
    const RadioSettings &radio;
    QPointer<QWidget> mainWindow;
    QPointer<QWidget> radioImageLabel;
    QPointer<QStackedWidget> mainStackedWidget;
    QPointer<QTimer> networkReadyTimer;
    QPointer<QGraphicsEffect> blur;
    bool waiting = false;
};
