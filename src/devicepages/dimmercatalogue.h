#pragma once

#include <QStringList>
#include <QVector>

#include "dimmerservomaps.h"
#include "firmwareclassentry.h"

// The dimmer curve catalogue: per firmware class the curve names and the
// personality tables, the code filters the tables use, and the guarded
// lookups between device codes, names and combo positions. Widget-free; the
// combos are filled by DimmerComboFiller.
class DimmerCatalogue
{
public:
    static constexpr int ClassCount = 12;

    // The twelve entries, indexed by firmware class 0-11. arrow is the text
    // that joins the pieces of personality names (the form's U+279C).
    static QVector<FirmwareClassEntry> Build(const QString &arrow,
                                             const DimmerServoMaps &servoMaps = DimmerServoMaps::Defaults());

    // The PWM frequency names for a device level; a PWM code is a position.
    static QStringList PwmFrequencyNames(int level);

    // Every curve code in ascending order, without AC wave and DC motor
    // unless allowAcWaveAndMotor, and without servo curves unless allowServo.
    static QVector<quint8> FilterCurveCodes(const QStringList &curveNames, bool allowAcWaveAndMotor, bool allowServo);
    // Every PWM code in ascending order, without 77Hz and 615Hz unless
    // allowLowFrequencies.
    static QVector<quint8> FilterPwmCodes(const QStringList &pwmNames, bool allowLowFrequencies);

    // Curve kinds, found by case-sensitive substring tests on the name.
    static bool IsIslCurve(const QString &name);
    static bool IsNonDimCurve(const QString &name);
    static bool IsServoCurve(const QString &name);
    static bool IsAcWaveCurve(const QString &name);
    static bool IsDcMotorCurve(const QString &name);
    static bool Is16BitRawCurve(const QString &name);
    static bool Is16BitServoCurve(const QString &name);

    // The name of a curve code, or empty when the class has no such code.
    static QString CurveName(const QStringList &curveNames, int code);

    // The descriptor of the top-curve combo (register 0x73): every curve.
    static SubDeviceDescriptor TopCurveDescriptor(const QStringList &curveNames);

    // AC wave entries name their output pair from version 4.100 (each part
    // tested on its own, as the other version gates).
    static bool HasAcWaveLevelLabels(int major, int minor);

    // The codes a curve combo offers, in combo order: the descriptor's
    // allowed codes that name a curve, ascending.
    static QVector<quint8> CurveComboCodes(const QStringList &curveNames, const SubDeviceDescriptor &descriptor);
    // The combo text of one curve.
    static QString CurveComboText(const QString &curveName, const SubDeviceDescriptor &descriptor,
                                  bool acWaveLevelLabels);
    // The combo texts, position by position.
    static QStringList CurveComboTexts(const QStringList &curveNames, const SubDeviceDescriptor &descriptor,
                                       bool acWaveLevelLabels);
    // The combo position of a curve code (e.g. read from a device), or -1
    // when the combo does not offer it.
    static int CurveComboPosition(const QStringList &curveNames, const SubDeviceDescriptor &descriptor, int code);
    // The curve code at a combo position, or -1 when there is none.
    static int CurveCodeAtPosition(const QStringList &curveNames, const SubDeviceDescriptor &descriptor,
                                   int position);

    // The PWM codes the frequency combo offers for a sub-device row (-1 =
    // device-wide): the allowed codes of the first descriptor of the row's
    // start register, else every code. Only codes that name a frequency are
    // kept, so combo positions and codes stay in step.
    static QVector<quint8> OfferedPwmCodes(const QStringList &pwmNames, const QVector<SubDeviceDescriptor> &subDevices,
                                           int row);
    // The start register of sub-device row 0-3.
    static int RowStartRegister(int row);
    // The combo position of a PWM code, or -1 when it is not offered.
    static int PwmComboPosition(const QVector<quint8> &offeredCodes, int code);
    // The PWM code at a combo position, or -1 when there is none.
    static int PwmCodeAtPosition(const QVector<quint8> &offeredCodes, int position);
    // A PWM code is a position in its level's list, and the lists differ
    // between levels: the code under which the offered codes of the list of
    // toLevel hold the frequency that code names at fromLevel, or -1 when
    // they hold no such frequency.
    static int PwmCodeAtLevel(int code, int fromLevel, int toLevel, const QVector<quint8> &offeredCodes);
};
