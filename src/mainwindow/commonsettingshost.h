#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "activetimerref.h"
#include "datablock.h"
#include "octetvalue.h"
#include "messageboxanswer.h"
#include "shownrange.h"

class CommunicationsManager;
class ImagePulsator;
class QDialog;
class RadioSettings;
class WizardHost;

// What the common device settings need of the main window. The writer
// signatures are the main window's own, so its members implement them as
// they stand.
class CommonSettingsHost
{
public:
    virtual ~CommonSettingsHost() = default;

    // The parameter writers.
    virtual bool TakeActiveTimer(ActiveTimerRef *out) = 0;
    // `held`: the shown value in, what the device holds out, -1 unknown (see
    // ParameterWriter::WriteParamByte).
    virtual bool WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive,
                                int *held = nullptr) = 0;
    // `held`: the shown bytes in, what the device holds out (see
    // ParameterWriter::WriteParamBlock).
    virtual bool WriteParamBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                                 QByteArray *held = nullptr) = 0;
    // The blocks of one setting (ParameterWriter::WriteParamBlocks).
    virtual bool WriteParamBlocks(quint8 unit, const QVector<DataBlock> &blocks, bool interactive,
                                  QByteArray *held = nullptr) = 0;
    virtual bool WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive,
                                quint16 *held = nullptr, const ShownRange &shown = ShownRange()) = 0;
    // Reads the selected device again, as selecting it does: after a write
    // that left the device's settings unknown.
    virtual void ResetSelectedDevice() = 0;
    // The radio link: register reads, the timeout write and log lines.
    virtual CommunicationsManager &Comms() = 0;

    // The selected device: unit number (0 for the device without one), its
    // firmware version, and which System ID it uses (0-2 private, 3 public).
    virtual int SelectedUnit() const = 0;
    virtual int SelectedFirmwareMajor() const = 0;
    virtual int SelectedFirmwareMinor() const = 0;
    virtual int SelectedIdIndex() const = 0;

    // The current dongle type and each type's record (its channel mask).
    virtual const RadioSettings &RadioConfig() const = 0;

    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    virtual MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) = 0;
    // Runs the dialog modally over the blurred window; its result.
    virtual int ExecModalBlurred(QDialog *dialog) = 0;
    // The host the channel-mask editor is built with (parent, styles, icons).
    virtual WizardHost &MaskEditorHost() = 0;
    // The pulsator of edit900MHzChannelsButton; one that was never set up
    // (a 2.4 GHz dongle) ignores start and stop.
    virtual ImagePulsator *ChannelsPulsator() = 0;
};
