// The parameter writers and register reads that the main window's controls
// and the device pages share, and the end of a failed read of the selected
// device.

#include "tarnwick.h"

#include <QMessageBox>

// This and each method down to FormatHex passes its arguments unchanged to paramWriter, or to a
// static ParameterWriter member, and returns that result.
bool Tarnwick::TakeActiveTimer(ActiveTimerRef *out)
{
    return paramWriter.TakeActiveTimer(out);
}

bool Tarnwick::WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive, int *held)
{
    return paramWriter.WriteParamByte(unit, octet, readbackUnit, interactive, held);
}

bool Tarnwick::WriteParamBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                               QByteArray *held)
{
    return paramWriter.WriteParamBlock(unit, data, address, interactive, held);
}

bool Tarnwick::WriteParamBlocks(quint8 unit, const QVector<DataBlock> &blocks, bool interactive, QByteArray *held)
{
    return paramWriter.WriteParamBlocks(unit, blocks, interactive, held);
}

bool Tarnwick::WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive, quint16 *held,
                              const ShownRange &shown)
{
    return paramWriter.WriteParamWord(address, value, callerUnit, interactive, held, shown);
}

bool Tarnwick::ReadBackBlock(quint8 unit, quint8 address, int size, QByteArray *bytes)
{
    return paramWriter.ReadBackBlock(unit, address, size, bytes);
}

// As with GetWordFromReply and FormatHex, this calls a static member, so it does not touch
// paramWriter's state.
int Tarnwick::SwapSliderAndSpinBox(bool toSpinBox, QAbstractSlider *slider, QSpinBox *spinBox)
{
    return ParameterWriter::SwapSliderAndSpinBox(toSpinBox, slider, spinBox);
}

bool Tarnwick::ReadParamIntoSpinBox(SpinBoxParam *p)
{
    return paramWriter.ReadParamIntoSpinBox(p);
}

bool Tarnwick::GetWordFromReply(const QByteArray &bytes, unsigned index, quint16 *out)
{
    return ParameterWriter::GetWordFromReply(bytes, index, out);
}

bool Tarnwick::ReadDeviceRegisterBlock(quint8 unit, DataBlock *name, OctetValue *type)
{
    return paramWriter.ReadDeviceRegisterBlock(unit, name, type);
}

QString Tarnwick::FormatHex(bool hex, quint8 value)
{
    return ParameterWriter::FormatHex(hex, value);
}

// Unit 0 counts as selected only when its entry is in use, its button exists and is checked, and
// its container is not hidden.
bool Tarnwick::UnitZeroSelected() const
{
    const DeviceDisplayInfo &unitZero = deviceEntries[0];
    return selectedUnit == 0 && unitZero.inUse && unitZero.button && unitZero.button->isChecked()
           && !unitZero.container->isHidden();
}

// While the provisioning pages are shown, the unit they name counts as chosen whatever the list
// selection says. Unit 0 is never chosen that way.
bool Tarnwick::IsChosenDevice(quint8 unit) const
{
    // The provisioning pages name the device they show.
    if (ProvisioningPagesShown() && unit != 0 && unit == provisionedUnit)
        return true;
    // Both selection fields must agree. For example, with selectedUnit 5 and selectionUnit 7,
    // IsChosenDevice(5) is false.
    if (unit != selectedUnit || selectionUnit != selectedUnit)
        return false;
    // Unit 0 also needs its container to be visible, which other units do not check.
    if (unit == 0)
        return UnitZeroSelected();
    const DeviceDisplayInfo &entry = deviceEntries[unit];
    return entry.inUse && entry.button && entry.button->isChecked();
}

// This runs after a failed read of the selected device. It reports the error, clears the selection
// back to unit 0 and rebuilds the list.
void Tarnwick::OnReadError()
{
    DeviceDisplayInfo &entry = deviceEntries[selectedUnit];
    const QString text = entry.button->text();
    // An empty button text becomes "this device"; otherwise the text is quoted, so a button
    // reading Stage Left shows as 'Stage Left'.
    const QString name = text.isEmpty() ? QStringLiteral("this device") : QLatin1Char('\'') + text + QLatin1Char('\'');
    ShowMessageBox(QStringLiteral("A communication error occurred while\nreading data from %1.\n\n"
                                  "Reselect the device to try again.")
                       .arg(name),
                   QMessageBox::Critical, QMessageBox::Ok);
    UncheckDeviceButton(entry.button);
    // This must be read before the reset on the next line, which makes selectedUnit 0 in every
    // case.
    const bool wasUnitZero = selectedUnit == 0;
    selectedUnit = 0;
    RebuildDeviceList(wasUnitZero);
}
