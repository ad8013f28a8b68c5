/*
 * Puts up a wait (override cursor, a blur on the main window, the host's progress box), then runs
 * the setup or reconfigure script. On failure it takes the wait down before showing the fatal box.
 * On success the wait stays up, idle polling runs and the network-ready timer starts; the code
 * handling that timer ends the wait with EndConfigurationWait. The waiting flag pairs each Begin
 * with exactly one End.
 */
#include "dongleconfigurator.h"

#include <QApplication>
#include <QGraphicsBlurEffect>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>

#include "donglescripts.h"
#include "dongletype.h"
#include "radiosettings.h"

DongleConfigurator::DongleConfigurator(DongleConfiguratorHost &host, DongleScripts &scripts,
                                       const RadioSettings &radio, QWidget *mainWindow, QWidget *radioImageLabel,
                                       QStackedWidget *mainStackedWidget, QTimer *networkReadyTimer)
    : host(host)
    , scripts(scripts)
    , radio(radio)
    , mainWindow(mainWindow)
    , radioImageLabel(radioImageLabel)
    , mainStackedWidget(mainStackedWidget)
    , networkReadyTimer(networkReadyTimer)
{
}

DongleConfigurator::~DongleConfigurator()
{
    // The override cursor is application-wide: never leave ours behind.
    if (waiting)
        QApplication::restoreOverrideCursor();
}

QString DongleConfigurator::FatalErrorText(int dongleType)
{
    // For DongleUsb24 the middle clause is empty, so the text runs straight from "Please " to the
    // restart request; every other type gets the dongle-mode check in between.
    return QStringLiteral("A fatal error occurred during dongle configuration.\nPlease ")
           + (dongleType == DongleUsb24 ? QString() : QStringLiteral("check that the device is in dongle mode and "))
           + QStringLiteral("restart Brennick.");
}

bool DongleConfigurator::ConfigureDongle(bool reconfigure)
{
    BeginConfigurationWait(reconfigure ? QStringLiteral("Reconfiguring the dongle ...")
                                       : QStringLiteral("Preparing the dongle ..."));
    const bool configured = reconfigure ? scripts.RunReconfigureScript(radio) : scripts.RunSetupScript(radio);
    if (!configured) {
        // The wait ends before the blank page and the fatal box, so neither the blur nor the wait
        // cursor remains while the box is up.
        EndConfigurationWait();
        if (mainStackedWidget)
            mainStackedWidget->setCurrentIndex(BlankPage);
        host.ShowMessageBox(FatalErrorText(radio.currentDongleType), QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    if (radioImageLabel)
        radioImageLabel->show();
    // When the padded ID is not empty, the host adds its System ID warning to the box; the box
    // stays open until EndConfigurationWait closes it.
    host.ShowProgressMessage(
        QStringLiteral("Establishing wireless connections ...\nPlease wait, this may take a few seconds."),
        radio.PaddedIdText());
    host.StartIdlePolling(IdlePollIntervalMs);
    if (networkReadyTimer)
        networkReadyTimer->start(NetworkReadyDelayMs);
    return true;
}

void DongleConfigurator::BeginConfigurationWait(const QString &text)
{
    // Qt keeps override cursors on a stack; the flag limits this to one push, matching the single
    // restore in EndConfigurationWait and in the destructor.
    if (!waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waiting = true;
    }
    // A window that already carries an effect keeps it; only our own blur is
    // removed again.
    if (mainWindow && !mainWindow->graphicsEffect()) {
        auto *effect = new QGraphicsBlurEffect(mainWindow);
        effect->setBlurRadius(3);
        effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
        mainWindow->setGraphicsEffect(effect);
        blur = effect;
    }
    host.ShowProgressMessage(text, QString());
}

void DongleConfigurator::EndConfigurationWait()
{
    if (!waiting)
        return;
    // Only an effect still installed as ours is removed; one that has replaced it stays.
    if (mainWindow && blur && mainWindow->graphicsEffect() == blur)
        mainWindow->setGraphicsEffect(nullptr);   // deletes the effect
    blur = nullptr;
    host.CloseProgressMessage();
    QApplication::restoreOverrideCursor();
    waiting = false;
}
