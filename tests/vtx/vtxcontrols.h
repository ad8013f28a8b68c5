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
#include <QWheelEvent>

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
// `minimum` (one a tick at least), and every byte in the line read.
inline void Drain(VtxWindowRig &rig, int minimum)
{
    rig.dongle.WaitForFrames(minimum);
    rig.dongle.WaitUntilAllRead();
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

// The levels that the block frames received so far carried at addresses
// where a test expects others, as "address=level", each once: every
// address is expected at 0 but the given (address, level) pairs. At least
// `minimum` frames.
inline QStringList StrayLevels(VtxWindowRig &rig, int minimum, const QVector<QPair<int, int>> &levels)
{
    Drain(rig, minimum);
    QVector<int> expected(512, 0);
    for (const auto &level : levels)
        expected[level.first - 1] = level.second;
    QStringList stray;
    for (const SimulatedDongle::RecordedFrame &frame : rig.dongle.Frames()) {
        if (frame.bytes.size() != 68 || (quint8(frame.bytes[1]) & 0xF8) != 0x50)
            continue;
        const int first = (quint8(frame.bytes[1]) & 7) * 64;
        for (int i = 0; i < 64; ++i) {
            const int level = quint8(frame.bytes[2 + i]);
            const QString entry = QStringLiteral("%1=%2").arg(first + i + 1).arg(level);
            if (level != expected[first + i] && !stray.contains(entry))
                stray.append(entry);
        }
    }
    return stray;
}

// Steps, keystrokes and wheel turns in a spin box as the user makes them,
// separated by spaces, the output ticking after each: "Up", "Down",
// "wheel+", "wheel-", "all" (select all) or text typed.
inline void EditBox(VtxWindowRig &rig, QSpinBox *box, const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("Up") || step == QLatin1String("Down")) {
            QTest::keyClick(box, step == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
        } else if (step.startsWith(QLatin1String("wheel"))) {
            const QPoint centre = box->rect().center();
            QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, step.endsWith(QLatin1Char('+')) ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        } else if (step == QLatin1String("all")) {
            box->selectAll();
        } else {
            QTest::keyClicks(box, step);
        }
        rig.Tick();
    }
}

// Ends the edit of a focused box: "Return", "Enter" (the keypad's) or
// "focus" (the focus moves on to allOnButton).
inline void FinishEdit(VtxWindowRig &rig, QWidget *box, const QString &how)
{
    if (how == QLatin1String("Return"))
        QTest::keyClick(box, Qt::Key_Return);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    else
        Button(rig, QStringLiteral("allOnButton"))->setFocus();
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
