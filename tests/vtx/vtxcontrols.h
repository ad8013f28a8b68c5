#pragma once

// The transmitter's controls as the window tests reach them, by strip index
// (0..11 top row, 12..23 bottom row, 24 and 25 the override faders), and the
// DMX values the simulated dongle received.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "extremespinbox.h"
#include "vtxwindowrig.h"

namespace VtxControls {

inline QString StripPrefix(int strip)
{
    if (strip >= 24)
        return QStringLiteral("override%1").arg(strip - 24);
    return (strip < 12 ? QStringLiteral("top") : QStringLiteral("bottom")) + QString::number(strip % 12);
}

inline QSlider *Slider(const VtxWindowRig &rig, int strip)
{
    return rig.Child<QSlider>(StripPrefix(strip) + QStringLiteral("Slider"));
}

inline ExtremeSpinBox *LevelBox(const VtxWindowRig &rig, int strip)
{
    return rig.Child<ExtremeSpinBox>(StripPrefix(strip) + QStringLiteral("ValueSpinBox"));
}

inline QSpinBox *AddressBox(const VtxWindowRig &rig, int strip)
{
    return rig.Child<QSpinBox>(StripPrefix(strip) + QStringLiteral("ChannelSpinBox"));
}

inline QCheckBox *ChaseBox(const VtxWindowRig &rig, int strip)
{
    return rig.Child<QCheckBox>(StripPrefix(strip) + QStringLiteral("ChaseCheckBox"));
}

inline QLineEdit *NameEdit(const VtxWindowRig &rig, int strip)
{
    return rig.Child<QLineEdit>(StripPrefix(strip) + QStringLiteral("NameEdit"));
}

inline QProgressBar *Bar(const VtxWindowRig &rig, int index)
{
    return rig.Child<QProgressBar>(QStringLiteral("progressBar%1").arg(index, 3, 10, QLatin1Char('0')));
}

inline QPushButton *Button(const VtxWindowRig &rig, const QString &name)
{
    return rig.Child<QPushButton>(name);
}

inline QLineEdit *Editor(QSpinBox *box)
{
    return box->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"));
}

inline QVector<int> SliderLevels(const VtxWindowRig &rig, int count = 26)
{
    QVector<int> levels;
    for (int strip = 0; strip < count; ++strip)
        levels << Slider(rig, strip)->value();
    return levels;
}

// Types text into a level box and presses Return, as the user does.
inline void TypeLevel(const VtxWindowRig &rig, int strip, const QString &text)
{
    ExtremeSpinBox *box = LevelBox(rig, strip);
    Editor(box)->selectAll();
    Editor(box)->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The window in front with the keyboard focus, so that focus moves run
// their handlers.
inline bool Activate(VtxWindowRig &rig)
{
    rig.window->activateWindow();
    QApplication::setActiveWindow(rig.window.get());
    return QTest::qWaitForWindowActive(rig.window.get());
}

// Waits until the frames written so far have all arrived: at least
// `minimum` (one a tick at least), then until none follows for 100 ms.
inline void Drain(VtxWindowRig &rig, int minimum)
{
    rig.dongle.WaitForFrames(minimum);
    while (rig.dongle.WaitForFrames(rig.dongle.FrameCount() + 1, 100)) {
    }
}

// The 512 DMX values of the last block frames received, by address - 1;
// addresses of blocks never sent read -1. At least `minimum` frames.
inline QVector<int> Universe(VtxWindowRig &rig, int minimum)
{
    Drain(rig, minimum);
    QVector<int> values(512, -1);
    for (const SimulatedDongle::RecordedFrame &frame : rig.dongle.Frames()) {
        if (frame.bytes.size() != 68 || (quint8(frame.bytes[1]) & 0xF8) != 0x50)
            continue;
        const int block = quint8(frame.bytes[1]) & 7;
        for (int i = 0; i < 64; ++i)
            values[block * 64 + i] = quint8(frame.bytes[2 + i]);
    }
    return values;
}

// The blocks sent, in order, without the stream-control frames; at least
// `minimum` frames.
inline QStringList Blocks(VtxWindowRig &rig, int minimum)
{
    Drain(rig, minimum);
    QStringList blocks;
    for (const QString &name : rig.Frames(rig.dongle.FrameCount())) {
        if (name.startsWith(QLatin1Char('B')))
            blocks << name;
    }
    return blocks;
}

} // namespace VtxControls
