// The poll timer: idle frames while the radio network forms, the first
// sweep over the detection range once it is ready, the window growing to its
// full layout, and the continuous polling that follows.

#include "tarnwick.h"

#include <QApplication>
#include <QMutex>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include "deviceregisters.h"
#include "octetvalue.h"

namespace {

constexpr int FirstSweepIntervalMs = 25;
constexpr int PollIntervalMs = 245;
constexpr int ListedAttempts = 4;
constexpr int UnlistedAttempts = 1;
constexpr int FullLayoutPage = 4;   // of mainStackedWidget
constexpr int BlankPage = 3;

// Widget-size limit of Qt (QWIDGETSIZE_MAX).
constexpr int NoSizeLimit = 16777215;

} // namespace

// The range the sweep runs over. The store corrects the saved range, but a
// start of 0 would never end the first sweep and an end past 255 would run
// off the list, so the sweep keeps to 1 <= lo <= hi <= 255 itself.
void Tarnwick::SweepRange(int &lo, int &hi) const
{
    lo = int(qBound<quint32>(1, configData.searchStart, 255));
    hi = int(qBound<quint32>(quint32(lo), configData.searchEnd, 255));
}

void Tarnwick::NetworkReady()
{
    if (shuttingDown)
        return;
    pollTimer->stop();
    SaveSettings();
    if (provisionAfterSetup) {
        provisionAfterSetup = false;
        OpenProvisioningPages();
        return;
    }
    StartFirstSweep();
}

void Tarnwick::StartFirstSweep()
{
    // The progress box is still up from the dongle configuration; with the
    // System ID it also warns about other transmitters on that ID.
    ShowProgressMessage(QStringLiteral("Detecting devices ..."), configData.radio.PaddedIdText());
    int hi = 0;
    SweepRange(scanUnit, hi);
    sweepActive = true;
    pollTimer->start(FirstSweepIntervalMs);
}

void Tarnwick::OnAutoSendTimer()
{
    // Whatever started the timer again: the dongle may be taking its reset
    // script by now.
    if (shuttingDown) {
        pollTimer->stop();
        return;
    }
    // A frame is being written, or this tick's own probe is still waiting
    // for its reply (the wait processes events, so the timer can fire
    // inside it): leave the link alone until the next tick. A nested tick
    // would probe the same unit again and count one silence twice.
    if (pollTickRunning)
        return;
    QMutex &mutex = commMgr.SerialMutex();
    if (!mutex.tryLock(0)) {
        commMgr.Log(QStringLiteral("Inf"), QStringLiteral("Poll skipped ... CommMgr busy."));
        return;
    }
    mutex.unlock();
    pollTickRunning = true;
    PollTick();
    pollTickRunning = false;
}

void Tarnwick::PollTick()
{
    if (!sweepActive) {
        commMgr.SendIdlePacket();
        return;
    }

    const int unit = scanUnit;
    bool answered = false;
    int reportedUnit = unit;
    // One gauge of the selected device is read on every tick; when the
    // selected device is the one due, that read is its probe.
    const bool gaugePolled = gaugeSet->PollSelectedDeviceGauge();
    if (gaugePolled && unit == selectedUnit) {
        answered = true;
    } else {
        OctetValue octet{DeviceRegister::UnitNumber, 0};
        answered = commMgr.ReadOctet(quint8(unit), octet, IsListed(unit) ? ListedAttempts : UnlistedAttempts);
        reportedUnit = octet.value;
    }

    // A read whose answers could not be settled heard the device: no miss.
    if (answered) {
        // An answer ends a run of misses: the next silence is a first one.
        deviceEntries[unit].missLogged = false;
        RegisterDetectedDevice(reportedUnit, true);
    } else if (IsListed(unit) && !commMgr.LastReadUnsettled() && OnListedUnitMissed(unit)) {
        return;   // probed once more on the next tick
    }

    int lo = 0;
    int hi = 0;
    SweepRange(lo, hi);
    scanUnit = unit == 0 ? lo : unit + 1;
    const int percent = qMax(0, scanUnit - lo) * 100 / (hi - lo + 1);

    if (pollTimer->interval() == FirstSweepIntervalMs) {
        progressDialog.SetProgress(percent);
        if (scanUnit > hi)
            EndFirstSweep();
        return;
    }
    ui.searchProgressBar->setValue(percent);
    if (scanUnit > hi)
        scanUnit = listHasDevices ? lo : 0;
}

void Tarnwick::EndFirstSweep()
{
    pollTimer->stop();
    dongleConfigurator->EndConfigurationWait();
    ui.mainStackedWidget->setCurrentIndex(BlankPage);
    if (size() == fullWindowSize)
        OnAnimFinished();
    else
        AnimateWindowGeometry();
}

void Tarnwick::AnimateWindowGeometry()
{
    mainStackPosAnim->setEndValue(fullMainStackPos);
    titleBarSizeAnim->setEndValue(fullTitleBarSize);
    radioInfoPosAnim->setEndValue(fullRadioInfoPos);

    // Grow about the window's centre, but never push it off the left or
    // top edge of the screen.
    const int halfGrowthX = (fullWindowSize.width() - width()) / 2;
    const int halfGrowthY = (fullWindowSize.height() - height()) / 2;
    const int newX = (x() < 0 || halfGrowthX < x()) ? x() - halfGrowthX : 0;
    const int newY = halfGrowthY < y() ? y() - halfGrowthY : 0;
    windowPosAnim->setEndValue(QPoint(newX, newY));
    windowSizeAnim->setEndValue(fullWindowSize);

    deviceListSizeAnim->setEndValue(fullDeviceListSize);
    showWidgetSizeAnim->setEndValue(fullShowWidgetSize);

    // Lift the small layout's fixed size so that the window can grow (a
    // fixed size of the largest widget size would force the window to it).
    setMinimumSize(0, 0);
    setMaximumSize(NoSizeLimit, NoSizeLimit);
    growthAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void Tarnwick::OnAnimFinished()
{
    setFixedSize(fullWindowSize);
    int lo = 0;
    int hi = 0;
    SweepRange(lo, hi);
    scanUnit = listHasDevices ? lo : 0;
    pollTimer->start(PollIntervalMs);
    ui.mainStackedWidget->setCurrentIndex(FullLayoutPage);
    for (QWidget *widget : {static_cast<QWidget *>(ui.showDetailsTitleLabel), ui.showButtonBarWidget,
                            ui.showSummaryWidget, static_cast<QWidget *>(ui.devDetectedTitleLabel),
                            ui.sortButtonWidget, ui.deviceRangeWidget, static_cast<QWidget *>(ui.devListScrollArea),
                            ui.buttonBarWidget})
        widget->show();
    RebuildDeviceList();
}

void Tarnwick::DetectDevicesAgain()
{
    if (shuttingDown)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (pollTimer)
        pollTimer->start(PollIntervalMs);
    QApplication::restoreOverrideCursor();
}
