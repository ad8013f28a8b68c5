/*
 * Builds the dimmer catalogue class by class: one curve list and one PWM list grow or get replaced
 * as the classes go up, PersonalityTables fills the personalities for each class, and MakeEntry
 * pairs them with the curve names. The other functions are widget-free lookups over those lists,
 * where a curve or PWM code is simply a position. Filters drop codes by substring tests on names.
 * The combo helpers map codes to combo positions and back, returning -1 whenever a code or
 * position is not offered. PwmCodeAtLevel moves a PWM code between levels by matching frequency
 * names.
 */
#include "dimmercatalogue.h"

#include "personalitytables.h"

namespace {

// Returns the personalities with this class's curve names set on the result; `personalities`
// itself is left as it is.
FirmwareClassEntry MakeEntry(const QStringList &curveNames, const FirmwareClassEntry &personalities)
{
    FirmwareClassEntry entry = personalities;
    entry.curveNames = curveNames;
    return entry;
}

} // namespace

// Each block appends exactly one entry, so a catalogue index equals the firmware class. Classes
// 1-9 only append to the curve list, so a code keeps its name across them: "Linear" is code 2 from
// class 0 to 9 but code 1 in classes 10 and 11, whose lists are new.
QVector<FirmwareClassEntry> DimmerCatalogue::Build(const QString &arrow, const DimmerServoMaps &servoMaps)
{
    // Built once and reused for every class, with the same arrow text and servo maps.
    const PersonalityTables tables(arrow, servoMaps);
    QVector<FirmwareClassEntry> catalogue;
    QStringList curves;
    QStringList pwm;
    FirmwareClassEntry personalities;

    // Class 0.
    curves = QStringList{QStringLiteral("ISL Slow"), QStringLiteral("ISL Fast"), QStringLiteral("Linear"),
                         QStringLiteral("Non-Dim")};
    // Level 0 gives four names: 77Hz, 615Hz, 5kHz and 20kHz, at codes 0-3.
    pwm = PwmFrequencyNames(0);
    tables.BuildPersonalitiesClass0(curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Class 1.
    curves << QStringLiteral("ISL Slow Inverted") << QStringLiteral("ISL Fast Inverted")
           << QStringLiteral("Linear Inverted") << QStringLiteral("Non-Dim Inverted")
           << QStringLiteral("Servo Clockwise") << QStringLiteral("Servo Counter Clockwise")
           << QStringLiteral("AC Wave ");
    // Class 1 keeps class 0's PWM list; its curves number 11. The trailing space of "AC Wave " is
    // part of the name and is what IsAcWaveCurve and CurveComboText match.
    tables.BuildPersonalities(false, true, curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Class 2.
    pwm = PwmFrequencyNames(2);
    // Level 2 inserts 10kHz, so 20kHz moves from code 3 to code 4.
    tables.BuildPersonalities(false, true, curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Classes 3 and 4.
    curves << QStringLiteral("DC Motor (Bidirectional)");
    // DC motor becomes curve code 11; classes 3 and 4 get identical entries from this one build.
    tables.BuildPersonalities(false, true, curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));
    catalogue.append(MakeEntry(curves, personalities));

    // Class 5.
    pwm = PwmFrequencyNames(5);
    // Level 5 gives seven names, adding 1230Hz and 40kHz.
    tables.BuildPersonalities(false, true, curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Class 6.
    tables.BuildPersonalities(false, false, curves, pwm, personalities);
    // Same curves and PWM list as class 5; only the second flag differs.
    catalogue.append(MakeEntry(curves, personalities));

    // Class 7.
    curves << QStringLiteral("16-Bit Raw (High Byte First)") << QStringLiteral("16-Bit Raw (Low Byte First)");
    // The two raw curves take codes 12 and 13, making 14 curves.
    tables.BuildPersonalities(false, false, curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Classes 8 and 9.
    pwm = PwmFrequencyNames(13);
    // Any level of 5 or more gives the same seven names, so level 13 matches level 5; classes 8
    // and 9 share one six-channel build.
    tables.BuildPersonalities6Ch(curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));
    catalogue.append(MakeEntry(curves, personalities));

    // Class 10: a new list; the ISL variants give way to two ISL curves.
    curves = QStringList{QStringLiteral("Inverse Square Law"),
                         QStringLiteral("Linear"),
                         QStringLiteral("Non-Dim"),
                         QStringLiteral("ISL Inverted"),
                         QStringLiteral("Linear Inverted"),
                         QStringLiteral("Non-Dim Inverted"),
                         QStringLiteral("Servo Clockwise"),
                         QStringLiteral("Servo Counter Clockwise"),
                         QStringLiteral("AC Wave "),
                         QStringLiteral("DC Motor (Bidirectional)"),
                         QStringLiteral("16-Bit Raw (High Byte First)"),
                         QStringLiteral("16-Bit Raw (Low Byte First)")};
    // The level-13 PWM list carries over; this class has 12 curves.
    tables.BuildPersonalities4118(curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Class 11: 8-bit and 16-bit servo pairs.
    curves = QStringList{QStringLiteral("Inverse Square Law"),
                         QStringLiteral("Linear"),
                         QStringLiteral("Non-Dim"),
                         QStringLiteral("ISL Inverted"),
                         QStringLiteral("Linear Inverted"),
                         QStringLiteral("Non-Dim Inverted"),
                         QStringLiteral("Servo CW (8-bit)"),
                         QStringLiteral("Servo CCW (8-bit)"),
                         QStringLiteral("Servo CW (16-bit H/L)"),
                         QStringLiteral("Servo CCW (16-bit H/L)"),
                         QStringLiteral("AC Wave "),
                         QStringLiteral("DC Motor (Bidirectional)"),
                         QStringLiteral("16-Bit Raw (High Byte First)"),
                         QStringLiteral("16-Bit Raw (Low Byte First)")};
    // Two more servo names make 14 curves, so every code from 6 up differs from class 10.
    tables.BuildPersonalities4118(curves, pwm, personalities);
    catalogue.append(MakeEntry(curves, personalities));

    // Twelve entries, matching ClassCount.
    return catalogue;
}

// Names are inserted in frequency order. Below level 2 there are four, from 2 to 4 there are five,
// and from 5 there are seven. So 20kHz is code 3 at level 0, code 4 at level 2 and code 5 at level
// 5.
QStringList DimmerCatalogue::PwmFrequencyNames(int level)
{
    QStringList names;
    names << QStringLiteral("77Hz (high power)") << QStringLiteral("615Hz (LED 16-bit)");
    if (level >= 5)
        names << QStringLiteral("1230Hz (LED 15-bit)");
    names << QStringLiteral("5kHz (LED 13-bit)");
    if (level >= 2)
        names << QStringLiteral("10kHz (LED 12-bit)");
    names << QStringLiteral("20kHz (LED 11-bit)");
    if (level >= 5)
        names << QStringLiteral("40kHz (LED 10-bit)");
    return names;
}

// The loop index is the code, and the 0xFF bound keeps the quint8 cast exact. Example: class 1
// with both flags false drops Servo Clockwise (8), Servo Counter Clockwise (9) and AC Wave (10),
// leaving codes 0-7.
QVector<quint8> DimmerCatalogue::FilterCurveCodes(const QStringList &curveNames, bool allowAcWaveAndMotor,
                                                  bool allowServo)
{
    QVector<quint8> codes;
    for (int code = 0; code < curveNames.size() && code <= 0xFF; ++code) {
        const QString &name = curveNames.at(code);
        if (!allowAcWaveAndMotor && (IsAcWaveCurve(name) || IsDcMotorCurve(name)))
            continue;
        if (!allowServo && IsServoCurve(name))
            continue;
        codes.append(quint8(code));
    }
    return codes;
}

// Example: the level-2 list without low frequencies gives codes 2, 3 and 4 (5kHz, 10kHz, 20kHz).
QVector<quint8> DimmerCatalogue::FilterPwmCodes(const QStringList &pwmNames, bool allowLowFrequencies)
{
    QVector<quint8> codes;
    for (int code = 0; code < pwmNames.size() && code <= 0xFF; ++code) {
        const QString &name = pwmNames.at(code);
        if (!allowLowFrequencies
            && (name.contains(QLatin1String("77Hz")) || name.contains(QLatin1String("615Hz"))))
            continue;
        codes.append(quint8(code));
    }
    return codes;
}

// AC wave counts as ISL here. "Inverse Square Law" needs its own test because the case-sensitive
// "ISL" test does not find it, while "ISL" does match the inverted variants.
bool DimmerCatalogue::IsIslCurve(const QString &name)
{
    return name.contains(QLatin1String("ISL")) || name.contains(QLatin1String("Inverse Square Law"))
           || IsAcWaveCurve(name);
}

bool DimmerCatalogue::IsNonDimCurve(const QString &name)
{
    return name.contains(QLatin1String("Non-Dim"));
}

// Matches every servo variant, 8-bit and 16-bit alike.
bool DimmerCatalogue::IsServoCurve(const QString &name)
{
    return name.contains(QLatin1String("Servo"));
}

bool DimmerCatalogue::IsAcWaveCurve(const QString &name)
{
    return name.contains(QLatin1String("AC Wave "));
}

bool DimmerCatalogue::IsDcMotorCurve(const QString &name)
{
    return name.contains(QLatin1String("DC Motor (Bidirectional)"));
}

bool DimmerCatalogue::Is16BitRawCurve(const QString &name)
{
    return name.contains(QLatin1String("16-Bit Raw (High Byte First)"))
           || name.contains(QLatin1String("16-Bit Raw (Low Byte First)"));
}

// "CCW (16-bit H/L)" also contains this text, so both directions match.
bool DimmerCatalogue::Is16BitServoCurve(const QString &name)
{
    return name.contains(QLatin1String("CW (16-bit H/L)"));
}

// Guards both ends, so a negative code or one past the list gives an empty name.
QString DimmerCatalogue::CurveName(const QStringList &curveNames, int code)
{
    return code >= 0 && code < curveNames.size() ? curveNames.at(code) : QString();
}

// The top curve is always enabled and allows every curve of the class, servo, AC wave and DC motor
// included.
SubDeviceDescriptor DimmerCatalogue::TopCurveDescriptor(const QStringList &curveNames)
{
    SubDeviceDescriptor top;
    top.name = QStringLiteral("Top Curve");
    top.code = 0x73;
    top.enabled = true;
    top.allowedCurves = FilterCurveCodes(curveNames, true, true);
    // This label keeps AC wave plain: the top curve drives no output pair.
    top.label = QStringLiteral("Ampl./Freq.");
    return top;
}

// Example: 5.20 gives false because its minor part is below 100, and 4.100 gives true.
bool DimmerCatalogue::HasAcWaveLevelLabels(int major, int minor)
{
    return major >= 4 && minor >= 100;
}

// The loop runs over curve positions, not over the allowed list, so a code listed twice in
// allowedCurves still appears only once.
QVector<quint8> DimmerCatalogue::CurveComboCodes(const QStringList &curveNames, const SubDeviceDescriptor &descriptor)
{
    // Ascending by code, whatever the order of the allowed list; codes that
    // name no curve of the class are left out.
    QVector<quint8> codes;
    for (int code = 0; code < curveNames.size() && code <= 0xFF; ++code) {
        if (descriptor.allowedCurves.contains(quint8(code)))
            codes.append(quint8(code));
    }
    return codes;
}

// Only the exact "AC Wave " name is changed. With labels on and a pair label such as "(A/B)", the
// text becomes "AC Wave (A/B) Level", and DimmerChannelMap recognises the pair by that " Level".
// The top curve's label never produces that text.
QString DimmerCatalogue::CurveComboText(const QString &curveName, const SubDeviceDescriptor &descriptor,
                                        bool acWaveLevelLabels)
{
    const QString acWave = QStringLiteral("AC Wave ");
    if (curveName != acWave)
        return curveName;
    if (acWaveLevelLabels && !descriptor.label.isEmpty() && descriptor.label != QLatin1String("Ampl./Freq."))
        return acWave + descriptor.label + QStringLiteral(" Level");
    return acWave;
}

// Parallel to CurveComboCodes: text i belongs to the code at position i.
QStringList DimmerCatalogue::CurveComboTexts(const QStringList &curveNames, const SubDeviceDescriptor &descriptor,
                                             bool acWaveLevelLabels)
{
    QStringList texts;
    for (quint8 code : CurveComboCodes(curveNames, descriptor))
        texts << CurveComboText(curveNames.at(code), descriptor, acWaveLevelLabels);
    return texts;
}

// The range check comes before the cast, so 256 is not taken for code 0.
int DimmerCatalogue::CurveComboPosition(const QStringList &curveNames, const SubDeviceDescriptor &descriptor,
                                        int code)
{
    if (code < 0 || code > 0xFF)
        return -1;
    return CurveComboCodes(curveNames, descriptor).indexOf(quint8(code));
}

// Recomputes the code list on every call; nothing is cached between calls.
int DimmerCatalogue::CurveCodeAtPosition(const QStringList &curveNames, const SubDeviceDescriptor &descriptor,
                                         int position)
{
    const QVector<quint8> codes = CurveComboCodes(curveNames, descriptor);
    return position >= 0 && position < codes.size() ? codes.at(position) : -1;
}

// Unlike the curve codes, a descriptor's allowed PWM codes keep their own order. Example: at level
// 0 (four names), allowed codes {5, 2, 4} are offered as {2}. A row whose start register matches
// no descriptor gets every code.
QVector<quint8> DimmerCatalogue::OfferedPwmCodes(const QStringList &pwmNames,
                                                 const QVector<SubDeviceDescriptor> &subDevices, int row)
{
    QVector<quint8> wanted = FilterPwmCodes(pwmNames, true);
    if (row != -1) {
        const int startRegister = RowStartRegister(row);
        for (const SubDeviceDescriptor &d : subDevices) {
            if (d.code == startRegister) {
                wanted = d.allowedPwm;
                break;
            }
        }
    }
    // A code the level's list does not name gets no entry, and is dropped
    // here too so that position i always holds the code of entry i.
    QVector<quint8> offered;
    for (quint8 code : wanted) {
        if (code < pwmNames.size())
            offered.append(code);
    }
    return offered;
}

// Rows 0-3 map to registers 14, 18, 22 and 26; any other row gives -1.
int DimmerCatalogue::RowStartRegister(int row)
{
    return row >= 0 && row < 4 ? 14 + 4 * row : -1;
}

// Uses the same guard as CurveComboPosition, so an out-of-range code cannot wrap onto a real one.
int DimmerCatalogue::PwmComboPosition(const QVector<quint8> &offeredCodes, int code)
{
    if (code < 0 || code > 0xFF)
        return -1;
    return offeredCodes.indexOf(quint8(code));
}

int DimmerCatalogue::PwmCodeAtPosition(const QVector<quint8> &offeredCodes, int position)
{
    return position >= 0 && position < offeredCodes.size() ? offeredCodes.at(position) : -1;
}

// Example: code 3 at level 0 names 20kHz, which is code 5 at level 5, so the result is 5 if 5 is
// offered and -1 otherwise. A code past the fromLevel list gives -1 at once.
int DimmerCatalogue::PwmCodeAtLevel(int code, int fromLevel, int toLevel, const QVector<quint8> &offeredCodes)
{
    const QStringList from = PwmFrequencyNames(fromLevel);
    if (code < 0 || code >= from.size())
        return -1;
    const int same = PwmFrequencyNames(toLevel).indexOf(from.at(code));
    return same >= 0 && offeredCodes.contains(quint8(same)) ? same : -1;
}
