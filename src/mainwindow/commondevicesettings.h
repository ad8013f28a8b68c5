#pragma once

#include <QObject>
#include <QString>

#include "channelmask.h"
#include "commondmxvalues.h"

class CommonSettingsHost;
class QAbstractButton;
class Ui_TarnwickClass;

// The settings every device of the family has, on the main window's form:
// where its DMX comes from, its DMX timeout, output start channel and mute
// channel (register 0x60, 0xAA, 0xA0), and the radio channels it may use
// (2.4 GHz channel word 0x54, or the 900 MHz channel mask at 0x6A and 0xA2).
//
// The registers are read when a device is selected and each control writes
// at once when the user changes it. Nothing is written while the controls
// are filled from the device, a value equal to the stored one is not
// written again, and a failed write puts its control back.
//
// Writes go to the unit the registers were read from. Should the host's
// selection have moved on since, nothing is written: a "Wrn" log line, a
// message, and the control goes back.
class CommonDeviceSettings : public QObject
{
    Q_OBJECT

public:
    static const QString PublicMaskText;
    static const QString LastChannelText;
    static const QString OtherDeviceText;
    static const QString MaskPendingText;
    static const QString MaskToolTip;
    static const QString MaskPendingToolTip; // %1: the network's mask, spaced
    static const QString MaskUnknownText;    // the button's text while the device's mask is unknown
    static const QString MaskUnknownToolTip;
    // The 4.x minors that brought the output start channel and the mute
    // channel (a newer major has both: LegacyVersion::HasCommonFeatureOf).
    static constexpr int FirstStartChannelMinor = 84;
    static constexpr int FirstMuteMinor = 67;

    // Both must outlive this object.
    CommonDeviceSettings(Ui_TarnwickClass &ui, CommonSettingsHost &host, QObject *parent = nullptr);

    // The form's signals to the slots below; call once.
    void Connect();

    // Reads registers 0x60, 0xAA (from 4.84) and 0xA0 (from 4.67) of the
    // selected unit into the DMX controls; for firmware major 4 and up only.
    // False at the first failed read.
    bool ReadVelkraFeatures();
    // Reads the selected unit's channel mask (mask dongle types) or its
    // channel word into the RF controls. False when a read failed.
    bool ReadCommonParams();

    // Show the stored values.
    void SetTimeoutControls();
    void PlaceTimeoutLabel(int v);
    // Step v as seconds, two significant digits: 1 -> "0.55", 10 -> "1.0".
    static QString FormatTimeoutText(int v);
    void ShowMuteChannel();

    // Sets or clears `bit` (1 << (channel - 11)) of the channel word and
    // writes it; the button goes back when the write fails or is refused.
    // True when the word was written.
    bool ToggleChannelBit(QAbstractButton *button, quint16 bit, bool checked);
    // Mask text, mask bar and pulse of edit900MHzChannelsButton; with notify
    // a pending mask change is announced. While the device's mask is unknown
    // the button says so.
    void UpdateChannelSelectionButton(bool notify);
    // Writes the mask to the device (8 octets at 0x6A, for dongle types 4
    // and 7 also octets 8-12 at 0xA2) as one setting; true and stored when
    // all was written. After a failure the mask read back from the device is
    // stored and shown; `known` turns false when that read failed too, and
    // the button then says that the device's mask is unknown until it is
    // read or written again.
    bool WriteDeviceChannelMask(const ChannelMask &mask, bool interactive, bool *known = nullptr);

    // The DMX values as last read or written.
    CommonDmxValues Values() const { return CommonDmxValues{startChannelWord, sourceTimeout, muteWord}; }

    // The device's mask as last read or written.
    const ChannelMask &DeviceMask() const { return deviceMask; }

public slots:
    // A write the parameter writer had queued failed when it was sent: the
    // settings among its registers are read again and show what the device
    // holds; when that fails, the device is read again.
    void OnQueuedWriteFailed(quint8 unit, quint8 address, int size);
    void OnSrcDMXClicked(bool checked);
    void OnSrcVelkraClicked(bool checked);
    // Slider value changes: writes the step unless it is the stored one.
    void OnTimeoutEditingFinished(int v);
    // While the slider is dragged: the label only.
    void OnTimeoutSliderMoving(int v);
    void OnTimeoutStateChanged(bool on);
    void OnOutputStartChanEditingFinished();
    void OnMuteChanEditingFinished();
    // chan12Button .. chan23Button toggled.
    void OnChanClicked(int channel, bool checked);
    void OnEditChannelsClicked();
    void OnCommonDMXClicked();
    void OnCommonVelkraClicked();
    void OnCommonRFClicked();

private:
    QAbstractButton *ChannelButton(int channel) const;
    // Checks the button without reaching ToggleChannelBit.
    void SetChannelButton(QAbstractButton *button, bool checked);
    void ShowStartChannel();
    void ShowChannelWord();
    // True when the host still has the unit selected that was read.
    bool SameDeviceSelected();
    // True while the controls and the stored copies are still those of
    // `unit`, the device a write went to: the link processes events while
    // it waits, and a device selected meanwhile has been read into them.
    // Only then does the write's outcome belong in them.
    bool StillShowing(int unit) const;
    bool WriteTimeout(quint8 value);
    // Writes the DMX source bit of register 0x60; after a failure the
    // controls show what the device holds, and when that could not be read
    // the device is read again.
    void WriteSource(quint8 value);
    void ShowSource();

    Ui_TarnwickClass &ui;
    CommonSettingsHost &host;

    // The unit the registers were read from; -1 before any read.
    int readUnit = -1;
    // Stored copies: last read or written.
    quint8 sourceTimeout = 0;
    quint16 startChannelWord = 0;
    quint16 muteWord = 0;
    quint16 channelWord = 0;
    ChannelMask deviceMask;
    // False once a mask write left the device holding a mask that could not
    // be read back; deviceMask is then only the last mask known.
    bool maskKnown = true;

    // Set while the code moves the mute and channel controls.
    bool updatingControls = false;
    // The user changed the start channel since it was shown: a stored value
    // beyond the spin box's range is shown clamped, and leaving the box
    // untouched must not write the clamped value.
    bool startChannelEdited = false;
    // The link processes events while it waits, so a slider release can
    // arrive during a timeout write; the latest such step follows it.
    bool timeoutWriting = false;
    int pendingTimeoutStep = -1;
};
