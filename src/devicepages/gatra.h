#pragma once

#include <QObject>
#include <QString>

#include "commondmxvalues.h"
#include "gatravalues.h"

class DevicePageHost;

// The input/output unit page: the unit's transmit/receive mode, wireless
// packet format, DMX termination and the DMX addresses it passes (a low-high
// range, or one of four groups on the oldest firmware), and forcing the unit
// into dongle mode. Drives its page of the main window's form; every setting
// is written on its own through the host's writers, nothing is written while
// the page is filled, and a failed write puts its control back.
class Gatra : public QObject
{
    Q_OBJECT

public:
    explicit Gatra(DevicePageHost *host, QObject *parent = nullptr);

    // Once at start-up, after the form exists.
    void Initialise();

    // Reads the unit's settings into the page; false at the first failed
    // read, with the controls read so far already set.
    bool LoadDeviceValues(quint8 unit, LegacyVersion version);

    const GatraValues &Values() const { return values; }

    // Clipboard (gatra_clipboard.cpp).
    // False when the slot stays empty (firmware major 0).
    bool CopyToClipboard(CommonDmxValues common);
    QString PasteConfirmText();
    void ConfirmAndPaste();
    QString PasteReport(bool write);
    // The firmware class the clipboard compares: 0-3 by major * 1000 + minor.
    static int FirmwareClass(const LegacyVersion &version);

public slots:
    // A write the parameter writer had queued failed when it was sent: the
    // page reads the unit again and shows what it holds.
    void OnQueuedWriteFailed(quint8 unit, quint8 address, int size);
    void OnResetButtonClicked();
    void OnForceDongleClicked();
    void OnLowChanEditingFinished();
    void OnHighChanEditingFinished();
    void OnTerminationStateChanged(bool on);
    void OnT2Clicked(bool checked);
    void OnT3Clicked(bool checked);
    void OnIoModeAssigned(int index);
    void OnChanGroupAssigned(int index);

private:
    // After a failure the page shows the configuration the device holds;
    // when that could not be read, the device is read again.
    bool WriteConfig(quint8 config);
    // Writes the spin box's value unless it is the stored one; false only
    // when a write failed (the box is back at the stored value then).
    bool WriteLow();
    bool WriteHigh();
    // Writes the high address and keeps the device's range in order.
    void WriteHighInOrder();
    void ShowConfig();
    void ShowLow();
    void ShowHigh();

    DevicePageHost *m_host;
    GatraValues values;
    GatraValues clipboard;
    CommonDmxValues clipboardCommon;
    // The user changed the box since it was filled: a stored address beyond
    // the box's range shows clamped, and leaving the box untouched must not
    // write the clamped value.
    bool lowEdited = false;
    bool highEdited = false;
    // An address write is under way: the error box of a failed write takes
    // the focus from the spin box, whose editingFinished must not send the
    // same address again.
    bool writingRange = false;
};
