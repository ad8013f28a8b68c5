#pragma once

// Shared by the virtual transmitter window tests: the window on a stand-in
// main window whose communications manager talks to a simulated dongle. The
// window is shown with its output timer stopped; the test runs the tick
// itself.

#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include "simulateddongle.h"
#include "standinvirtualtxhost.h"
#include "virtualtx.h"

struct VtxWindowRig
{
    SimulatedDongle dongle;
    StandInVirtualTxHost host;
    std::unique_ptr<VirtualTx> window;

    // Opens the dongle's port and builds the window with the default
    // settings, as the main window does at start-up.
    bool Open(const QString &portName = QString())
    {
        if (!host.comms.OpenPort(portName.isEmpty() ? dongle.PortName() : portName, 115200))
            return false;
        window = std::make_unique<VirtualTx>(&host);
        window->SetSettings(VirtualTxConfig());
        return true;
    }

    QTimer *OutputTimer() const { return window->findChild<QTimer *>(QStringLiteral("outputTimer")); }

    // Shown, with the output timer stopped.
    void Show()
    {
        window->show();
        OutputTimer()->stop();
    }

    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            window->OnVirTxTimer();
    }

    template <typename T>
    T *Child(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // Strips 0..11 the top row, 12..23 the bottom row, 24 and 25 the
    // override faders.
    QSpinBox *AddressBox(int strip) const
    {
        if (strip >= 24)
            return Child<QSpinBox>(QStringLiteral("override%1ChannelSpinBox").arg(strip - 24));
        const QString row = strip < 12 ? QStringLiteral("top") : QStringLiteral("bottom");
        return Child<QSpinBox>(row + QString::number(strip % 12) + QStringLiteral("ChannelSpinBox"));
    }

    QSlider *Slider(int strip) const
    {
        const QString row = strip < 12 ? QStringLiteral("top") : QStringLiteral("bottom");
        return Child<QSlider>(row + QString::number(strip % 12) + QStringLiteral("Slider"));
    }

    // An address as the user leaves it: editing finished.
    void SetAddress(int strip, int address)
    {
        QSpinBox *box = AddressBox(strip);
        box->setValue(address);
        emit box->editingFinished();
    }

    // Puts a tab in front and has the active blocks derived for it, as the
    // end of an address edit does.
    void ShowTab(int index)
    {
        Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"))->setCurrentIndex(index);
        emit AddressBox(0)->editingFinished();
    }

    // The faders at 1..24, the defaults, with the fader board in front.
    void DefaultFaderBoard()
    {
        for (int strip = 0; strip < 24; ++strip)
            SetAddress(strip, strip + 1);
        ShowTab(0);
    }

    // Frames the dongle recorded, once `count` have arrived, as short
    // names: "S<first>,<second>" for stream control, "B<k>" for block k.
    QStringList Frames(int count)
    {
        dongle.WaitForFrames(count);
        QStringList names;
        for (const SimulatedDongle::RecordedFrame &frame : dongle.Frames())
            names.append(Name(frame.bytes));
        return names;
    }

    static QString Name(const QByteArray &frame)
    {
        if (frame.size() == 9 && quint8(frame[1]) == 0x59)
            return QStringLiteral("S%1,%2")
                .arg(quint8(frame[4]) << 8 | quint8(frame[5]))
                .arg(quint8(frame[6]) << 8 | quint8(frame[7]));
        if (frame.size() == 68 && (quint8(frame[1]) & 0xF8) == 0x50)
            return QStringLiteral("B%1").arg(quint8(frame[1]) & 7);
        return QString::fromLatin1(frame.toHex(' '));
    }
};
