#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

#include "commondmxvalues.h"
#include "dimmerkey.h"
#include "octetvalue.h"
#include "pixplan.h"
#include "messageboxanswer.h"
#include "shownrange.h"

class CommunicationsManager;
class StyleBuilder;
class Ui_TarnwickClass;

// What the device pages need of the main window. The main window implements
// it; the pages never include a main-window header.
class DevicePageHost
{
public:
    virtual ~DevicePageHost() = default;

    // The main window's form, whose widgets the pages drive.
    virtual Ui_TarnwickClass &Form() = 0;

    // Input/output and pixel-driver pages: register reads, the parameter
    // writers (a word goes to the selected unit), the message box (icon:
    // QMessageBox::Icon, buttons: QMessageBox::StandardButtons), the
    // selected unit's list entry, the user's pixel plans of the settings
    // record, and the clipboard's common block and re-read of the device.
    virtual CommunicationsManager &Comms() = 0;
    // `held`: the shown value in, what the device holds out, -1 unknown (see
    // ParameterWriter::WriteParamByte).
    virtual bool WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive,
                                int *held = nullptr) = 0;
    // `held`: the shown word in, what the device holds out; `shown`: what
    // its control can show (see ParameterWriter::WriteParamWord).
    virtual bool WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive,
                                quint16 *held = nullptr, const ShownRange &shown = ShownRange()) = 0;
    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    virtual MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) = 0;
    virtual void ClearDeviceEntry() = 0;
    virtual QVector<PixPlan> &PixelPlans() = 0;
    virtual QString ApplyCommonDmxValues(CommonDmxValues values, quint16 level, bool write) = 0;
    virtual void ResetSelectedDevice() = 0;
    // After a question: true when `unit` is still the chosen device;
    // otherwise the user is told that nothing was written.
    virtual bool StillChosen(quint8 unit) = 0;

    // Dimmer page: the text that joins the pieces of personality names, the
    // theme, whether the channel map lists its entries by address, and the
    // Tintsync colour codes the settings record keeps for a dimmer (one per
    // output; the record is searched by the key each time, so no pointer
    // into it outlives a call).
    virtual QString JoinMarkerText() const = 0;
    virtual bool IsNightTheme() const = 0;
    virtual const StyleBuilder &Styles() const = 0;
    virtual bool SortByAddresses() const = 0;
    virtual QVector<quint16> DimmerColours(const DimmerKey &key) const = 0;
    virtual void StoreDimmerColour(const DimmerKey &key, int index, quint16 colour) = 0;
};
