#pragma once

// A stand-in for the main window behind the common device settings: a real
// ParameterWriter over the test's link, a recorded message box, a modal run
// that the test answers with a callback, and a stand-in wizard host for the
// channel-mask editor.
//
// Header only: the main window's headers are on the include path of the
// main-window tests, not of the widget rig library.

#include <QDialog>

#include <functional>

#include "commonsettingshost.h"
#include "parameterwriter.h"
#include "radiosettings.h"
#include "standinparameterwriterhost.h"
#include "standinwizardhost.h"

class StandInCommonSettingsHost : public CommonSettingsHost
{
public:
    StandInCommonSettingsHost(CommunicationsManager &comm, QWidget *window)
        : comm(comm)
        , wizardHost(window)
        , writer(writerHost, comm)
    {
    }

    bool TakeActiveTimer(ActiveTimerRef *out) override { return writer.TakeActiveTimer(out); }
    bool WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive,
                        int *held = nullptr) override
    {
        return writer.WriteParamByte(unit, octet, readbackUnit, interactive, held);
    }
    bool WriteParamBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                         QByteArray *held = nullptr) override
    {
        return writer.WriteParamBlock(unit, data, address, interactive, held);
    }
    bool WriteParamBlocks(quint8 unit, const QVector<DataBlock> &blocks, bool interactive,
                          QByteArray *held = nullptr) override
    {
        return writer.WriteParamBlocks(unit, blocks, interactive, held);
    }
    bool WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive, quint16 *held = nullptr,
                        const ShownRange &shown = ShownRange()) override
    {
        return writer.WriteParamWord(address, value, callerUnit, interactive, held, shown);
    }
    CommunicationsManager &Comms() override { return comm; }
    void ResetSelectedDevice() override { ++resets; }

    int SelectedUnit() const override { return writerHost.selectedUnit; }
    int SelectedFirmwareMajor() const override { return writerHost.firmwareMajor; }
    int SelectedFirmwareMinor() const override { return firmwareMinor; }
    int SelectedIdIndex() const override { return idIndex; }
    const RadioSettings &RadioConfig() const override { return radio; }

    // Recorded with the writers' error boxes, in order.
    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) override
    {
        return writerHost.ShowMessageBox(text, icon, buttons);
    }
    int ExecModalBlurred(QDialog *dialog) override
    {
        ++modalRuns;
        return onModal ? onModal(dialog) : int(QDialog::Rejected);
    }
    WizardHost &MaskEditorHost() override { return wizardHost; }
    ImagePulsator *ChannelsPulsator() override { return pulsator; }

    CommunicationsManager &comm;
    // Selected unit, firmware major, timers and the recorded boxes.
    StandInParameterWriterHost writerHost;
    StandInWizardHost wizardHost;
    ParameterWriter writer;
    int firmwareMinor = 100;
    int idIndex = 0;
    RadioSettings radio;
    ImagePulsator *pulsator = nullptr;
    int modalRuns = 0;
    int resets = 0; // ResetSelectedDevice calls
    // Answers a modal dialog without running it; the result to return.
    std::function<int(QDialog *)> onModal;
};
