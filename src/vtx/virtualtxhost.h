#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "virtualtxconfig.h"

// What the virtual transmitter needs of the main window. The main window
// implements it; the transmitter never includes a main-window header.
class VirtualTxHost
{
public:
    virtual ~VirtualTxHost() = default;

    // Suspend and resume the main window around the transmitter's chase
    // (false, true) and its file dialogs (true, false): the poll timer stands
    // still, the windows are blurred and/or the main controls disabled.
    virtual void BeginModalBlur(bool blur, bool disableMainControls) = 0;
    virtual void EndModalBlur(bool blur, bool enableMainControls) = 0;

    // Resource images in the look of the current theme.
    virtual QIcon ThemedIcon(const QString &resource, bool mirror) const = 0;
    virtual QPixmap ThemedPixmap(const QString &resource, bool mirror) const = 0;

    // Keeps the transmitter's settings in the settings record and saves it.
    virtual void StoreVirtualTxConfig(VirtualTxConfig config) = 0;
};
