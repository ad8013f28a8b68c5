#pragma once

// A stand-in for the main window behind the parameter writers. Message boxes
// are recorded, not shown, together with what the user would see when each
// one comes up (the cursor, the poll timer).
//
// Header only: the main window's headers are on the include path of the
// main-window tests, not of the widget rig library.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QVector>

#include "parameterwriterhost.h"
#include "messageboxanswer.h"

class StandInParameterWriterHost : public ParameterWriterHost
{
public:
    struct Message
    {
        QString text;
        int icon = 0;
        int buttons = 0;
        bool waitCursorShown = false;
        bool pollTimerActive = false;
    };

    QTimer *PollTimer() const override { return pollTimer; }
    QTimer *ProvisioningTimer() const override { return provisioningTimer; }
    int SelectedUnit() const override { return selectedUnit; }
    int SelectedFirmwareMajor() const override { return firmwareMajor; }
    bool UnitZeroSelected() const override { return unitZeroSelected; }
    // The selected unit is the chosen device; unit 0 only with its entry.
    bool IsChosenDevice(quint8 unit) const override
    {
        return unit == 0 ? unitZeroSelected : unit == selectedUnit;
    }
    bool ProvisioningWriteAllowed() const override { return provisioningWriteAllowed; }
    bool MayResumeTimer(const QTimer *timer) const override { return timer != stoppedForGood; }

    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) override
    {
        messages.append({text, icon, buttons, QApplication::overrideCursor() != nullptr,
                         pollTimer && pollTimer->isActive()});
        return MessageBoxAnswer::Pressed(QMessageBox::Ok);
    }

    QTimer *pollTimer = nullptr;
    QTimer *provisioningTimer = nullptr;
    int selectedUnit = 0;
    int firmwareMajor = 4;
    bool unitZeroSelected = false;
    bool provisioningWriteAllowed = false;
    const QTimer *stoppedForGood = nullptr; // a paused timer that must stay stopped
    QVector<Message> messages;
};
