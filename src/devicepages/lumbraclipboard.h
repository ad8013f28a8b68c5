#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "commondmxvalues.h"
#include "lumbransettings.h"

class DevicePageHost;

// PWM frequency codes as a dimmer holds them, -1 where unknown. The
// settings record keeps combo positions, which stand for other codes under
// another personality, so a copy keeps the codes themselves: positions in
// the frequency list of the copy's level.
struct DimmerPwmCodes
{
    int deviceWide = -1;               // register 0x5E, below 4.118
    int rows[4] = {-1, -1, -1, -1};    // registers 0x22 + row, from 4.118

    // Row -1 is the device-wide code.
    int Of(int row) const { return row >= 0 && row < 4 ? rows[row] : deviceWide; }
};

// A copied PWM frequency as one paste target holds it.
struct PastedPwm
{
    bool known = false;   // the copy knew its frequency
    int code = -1;        // the target's code of it, -1 when the target does not offer it
};

// The clipboard slot of one dimmer channel count: a copy of a dimmer's
// settings with the common DMX values, and the lines of the paste that
// depend on the model. Empty until the first copy (firmware major 0).
class LumbraClipboard : public QObject
{
    Q_OBJECT

public:
    void Store(CommonDmxValues common, const LumbraNSettings &values, quint8 blinkLevel, DimmerPwmCodes pwmCodes);
    bool IsEmpty() const { return copied.version.major == 0; }
    CommonDmxValues Common() const { return common; }
    const LumbraNSettings &Values() const { return copied; }
    quint8 BlinkLevel() const { return blinkLevel; }
    // The copied PWM frequency of a row (-1 = device-wide) for a target of
    // `level` that offers the row `offeredCodes`. Only the frequency is
    // pasted: its code differs between levels.
    PastedPwm PwmFor(int row, int level, const QVector<quint8> &offeredCodes) const;
    // The name of each output row in the paste lines (" DimA", ...), from
    // row 0 on; the rows a copy covers.
    const QStringList &RowSuffixes() const { return rowSuffixes; }

    virtual QString SpecificHeader(bool write, const LumbraNSettings &target) = 0;
    // The ISL curve tweaks, per output or for the whole device by the
    // copy's firmware; a tweak the target's firmware lacks is noted, not
    // written.
    virtual QString PasteSpecificValues(bool write, const LumbraNSettings &target) = 0;

    // One tweak line; with write, the copied value goes to the copied
    // register when it differs from the device's.
    QString WriteIslCurveTweak(bool write, const DimmerTweakItem &clip, const DimmerTweakItem &device,
                               const QString &suffix, quint8 unit);

protected:
    LumbraClipboard(DevicePageHost *host, const QStringList &rowSuffixes, QObject *parent);
    QString PasteCurveTweaks(bool write, const LumbraNSettings &target);

private:
    DevicePageHost *m_host;
    QStringList rowSuffixes;
    CommonDmxValues common;
    LumbraNSettings copied;
    quint8 blinkLevel = 0;
    DimmerPwmCodes pwmCodes;
};

class Lumbra2Clipboard : public LumbraClipboard
{
    Q_OBJECT

public:
    explicit Lumbra2Clipboard(DevicePageHost *host, QObject *parent = nullptr);
    QString SpecificHeader(bool write, const LumbraNSettings &target) override;
    QString PasteSpecificValues(bool write, const LumbraNSettings &target) override;
};

class Lumbra4Clipboard : public LumbraClipboard
{
    Q_OBJECT

public:
    explicit Lumbra4Clipboard(DevicePageHost *host, QObject *parent = nullptr);
    QString SpecificHeader(bool write, const LumbraNSettings &target) override;
    QString PasteSpecificValues(bool write, const LumbraNSettings &target) override;
};

class Lumbra6Clipboard : public LumbraClipboard
{
    Q_OBJECT

public:
    explicit Lumbra6Clipboard(DevicePageHost *host, QObject *parent = nullptr);
    QString SpecificHeader(bool write, const LumbraNSettings &target) override;
    QString PasteSpecificValues(bool write, const LumbraNSettings &target) override;
};
