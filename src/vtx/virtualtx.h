#pragma once

#include <QDialog>

#include "virtualtxconfig.h"

class VirtualTxHost;
class QWidget;

// The virtual transmitter window: a separate top-level window that the main
// window owns for the whole run.
class VirtualTx : public QDialog
{
    Q_OBJECT

public:
    explicit VirtualTx(VirtualTxHost *host, QWidget *parent = nullptr);

    // Takes a copy of the settings.
    void SetSettings(VirtualTxConfig config);
    // Restyles the window for the main window's current theme.
    void SetTheme();

    // The fader board page, whose auto-filled background would hide a blur
    // of the window behind it.
    QWidget *FaderBoardTab() const { return m_faderBoardTab; }

private:
    VirtualTxHost *m_host;
    VirtualTxConfig m_settings;
    QWidget *m_faderBoardTab;
};
