#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "virtualtxconfig.h"
#include "messageboxanswer.h"

class CommunicationsManager;
class ConfigManager;

// What the virtual transmitter needs of the main window. The main window
// implements it; the transmitter never includes a main-window header.
class VirtualTxHost
{
public:
    virtual ~VirtualTxHost() = default;

    // The main window's radio link, through which the transmitter streams.
    // It exists before the transmitter is constructed and outlives it.
    virtual CommunicationsManager &Comms() = 0;
    // The main window's configuration store, which reads and writes ".vtx"
    // files.
    virtual ConfigManager &ConfigStore() = 0;
    // The main window's theme: true for the night theme.
    virtual bool IsNightTheme() const = 0;

    // Suspend and resume the main window around the transmitter's chase
    // (false, true) and its file dialogs (true, false): the poll timer stands
    // still, the windows are blurred and/or the main controls disabled.
    virtual void BeginModalBlur(bool blur, bool disableMainControls) = 0;
    virtual void EndModalBlur(bool blur, bool enableMainControls) = 0;

    // Resource images in the look of the current theme.
    virtual QIcon ThemedIcon(const QString &resource, bool mirror) const = 0;
    virtual QPixmap ThemedPixmap(const QString &resource, bool mirror) const = 0;

    // A message over the blurred windows. icon: QMessageBox::Icon value;
    // buttons: QMessageBox::StandardButtons; returns the button pressed, or
    // unanswered for a box ended by the quit.
    virtual MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) = 0;

    // Keeps the transmitter's settings in the settings record and saves it.
    virtual void StoreVirtualTxConfig(VirtualTxConfig config) = 0;
};
