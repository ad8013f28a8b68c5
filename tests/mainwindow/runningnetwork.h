#pragma once

// The main window with its network up, for the tests that start where a
// user would after the wizard: a saved 900 MHz dongle (DEMO, or a simulated
// dongle on a pseudo-terminal) taken with "Use Saved Configuration", the
// first sweep run over 1-10 and the window grown to its full layout.
// Header only: the main-window tests and bench_sweep include it.

#include <QAbstractAnimation>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

#include "configmanager.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "simulateddongle.h"
#include "tarnwick.h"
#include "timingpremise.h"

class RunningNetwork
{
public:
    // A window that took the saved dongle with "Use Saved Configuration"
    // (asking for the provisioning pages when `provision` is set), stopped
    // where the network is about to be ready (NetworkReady() not called
    // yet). False when it did not get there.
    bool Open(SimulatedDongle *dongle, quint32 searchEnd = 10, bool provision = false)
    {
        // A window still open (a bring-up run again) closes first: two
        // windows on one dongle would take each other's answers, and the old
        // one, closing after the new one had started, would write its
        // settings over the seed and its last log lines into the new log.
        window.reset();
        if (!keepSettings)
            QFile::remove(ConfigManager().ConfigFilePath());
        const int type = dongleType >= 0 ? dongleType : dongle ? DongleDevice900 : DongleDemo900;
        ConfigData seed;
        seed.searchStart = 1;
        seed.searchEnd = searchEnd;
        seed.radio.currentDongleType = type;
        DongleRecord &record = seed.radio.records[type];
        record.valid = true;
        record.id = QStringLiteral("999");
        record.powerLevel = QStringLiteral("0");
        record.startChannel24GHz = QStringLiteral("AutoChan");
        record.mask900Mhz = seed.radio.types[type].publicMask;
        seed.pixPlans = seedPlans;
        if (adjustSeed)
            adjustSeed(seed);
        if (!keepSettings && !ConfigManager().SaveConfig(seed))
            return false;
        ports.Clear();
        if (dongle) {
            // The module's answer to "ATDD" that names the seeded type.
            dongle->SetIdentification(type == DongleDevice24A ? "ERROR" : type == DongleDeviceKova ? "F0000" : "C0000");
            ports.AddDongle(*dongle);
        }

        window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
        Timer("goTimer")->stop();
        window->Comms().SetPortEnumerator(&ports);
        window->show();
        window->Go();
        if (window->Form().mainStackedWidget->currentIndex() != 1)
            return false;
        if (!useSaved)
            return true;
        window->Form().provisionOverrideCheckBox->setChecked(provision);
        window->Form().useDongleButton->click();
        QTimer *ready = Timer("networkReadyTimer");
        if (!ready->isActive())
            return false;
        ready->stop();
        return window->Config().searchEnd == searchEnd;
    }

    // The network up, the first sweep over 1-searchEnd run by direct ticks
    // and the window grown to its full layout; `up` tells whether it got
    // there. The first sweep asks each unit once, so a probe the simulated
    // dongle answered after the link's wait leaves its device unlisted: a
    // sweep in which the dongle fell behind is run again in a new window,
    // unless the window starts from the settings the last one left behind.
    // When every sweep broke, the network is not up: the premise is printed
    // and, inside a test function, fails the test (a benchmark or a program
    // of a test's own reads `up`).
    void Start(SimulatedDongle *dongle, quint32 searchEnd = 10)
    {
        const TimingPremise premise = TimingPremise::AnsweredInTime();
        QStringList lags;
        for (int attempt = 1; attempt <= TimingPremise::MaxTries; ++attempt) {
            TimingPremise::PauseBefore(attempt);
            if (dongle)
                dongle->ClearTiming();
            up = false;
            StartOnce(dongle, searchEnd);
            const int lag = up && dongle && !keepSettings ? premise.LagPast(*dongle) : -1;
            if (lag < 0)
                return;
            lags << QString::number(lag);
            std::fprintf(stderr, "RunningNetwork: sweep %d broke \"%s\": the simulated dongle fell %d ms behind%s\n",
                         attempt, qPrintable(premise.Premise()), lag,
                         attempt < TimingPremise::MaxTries ? "; running it again" : "");
        }
        // Its sweeps may have left the list empty: nothing shown from here
        // on would tell anything about the program.
        up = false;
        const QString why = QStringLiteral("The timing premise \"%1\" broke in all %2 first sweeps: the simulated "
                                           "dongle fell %3 ms behind (margin %4 ms)")
                                .arg(premise.Premise())
                                .arg(TimingPremise::MaxTries)
                                .arg(lags.join(QStringLiteral(", ")))
                                .arg(premise.MarginMs());
        std::fprintf(stderr, "RunningNetwork: %s\n", qPrintable(why));
        if (QTest::currentTestFunction())
            QTest::qVerify(false, "timing premise held", qPrintable(why), __FILE__, __LINE__);
    }

    QTimer *Timer(const char *name) const { return window->findChild<QTimer *>(QLatin1String(name)); }

    // "<unit> <button text>" of the visible rows, top to bottom.
    QStringList ListedRows() const
    {
        QMap<int, QString> rows;
        for (int unit = 0; unit < Tarnwick::DeviceCount; ++unit) {
            const DeviceDisplayInfo &entry = window->DeviceEntry(unit);
            if (entry.container->isVisibleTo(window.get()))
                rows.insert(entry.container->y(), QStringLiteral("%1 %2").arg(unit).arg(entry.button->text()));
        }
        return rows.values();
    }

    // Twenty name bytes as a device stores them.
    static QByteArray NameBytes(const QByteArray &name) { return name.leftJustified(20, '\0', true); }

    // Set before Open: false stops on the saved configuration's page, where
    // the wizard can still be run.
    bool useSaved = true;
    // Set before Open: another dongle type, changes to the seeded settings,
    // or no seed at all: the window starts from the settings file the last
    // one left behind, as the program does at its next start.
    int dongleType = -1;
    bool keepSettings = false;
    std::function<void(ConfigData &)> adjustSeed;

    FakePortEnumerator ports;
    // The user's pixel replication plans the settings file starts with.
    QVector<PixPlan> seedPlans;
    std::unique_ptr<Tarnwick> window;
    bool up = false;

private:
    void StartOnce(SimulatedDongle *dongle, quint32 searchEnd)
    {
        if (!Open(dongle, searchEnd))
            return;
        window->NetworkReady();
        QTimer *poll = Timer("pollTimer");
        for (quint32 tick = 0; tick < 2 * searchEnd && poll->interval() == 25 && poll->isActive(); ++tick)
            window->OnAutoSendTimer();
        auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
        if (growth->state() != QAbstractAnimation::Running)
            return;
        growth->setCurrentTime(growth->totalDuration());
        up = poll->isActive() && poll->interval() == 245;
    }
};
