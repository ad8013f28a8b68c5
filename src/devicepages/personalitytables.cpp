/*
 * Builds each firmware class's two-, four- and six-channel personality lists from shared
 * sub-device descriptors, slot layouts and terminal labels. Local helpers fill descriptors and
 * slots field by field. Slot builders return vectors that are joined with +, so a layout reads as
 * a sum of blocks. BuildPersonalities6Ch depends on call order: it runs BuildPersonalities first
 * and only then appends its six-channel list. Every name passes through Joined, so the arrow glyph
 * in the literals becomes the configured arrow text.
 */
#include "personalitytables.h"

#include "dimmercatalogue.h"

namespace {

using Codes = QVector<quint8>;
using Slots = QVector<SlotDescriptor>;

// Copies every argument into the descriptor, reading name and label as UTF-8. The code is the
// start register that Personality::FindSubDevice matches against.
SubDeviceDescriptor Descriptor(const char *name, quint8 code, bool enabled, const Codes &curves, const Codes &pwm,
                               const char *label, const ServoMap &servoMap)
{
    SubDeviceDescriptor d;
    d.name = QString::fromUtf8(name);
    d.code = code;
    d.enabled = enabled;
    d.allowedCurves = curves;
    d.allowedPwm = pwm;
    d.label = QString::fromUtf8(label);
    d.servoMap = servoMap;
    return d;
}

// pairLead defaults to 0. The direct layouts below set it to 1 on the first slot of a pair or row
// and leave the partner at 0.
SlotDescriptor Slot(quint8 row, quint8 offset, const char *label, quint8 pairLead = 0)
{
    SlotDescriptor s;
    s.row = row;
    s.offset = offset;
    s.label = QString::fromUtf8(label);
    s.pairLead = pairLead;
    return s;
}

// Slot layout and terminal labels default to empty. This is how the non-direct personalities in
// BuildPersonalities end up holding only sub-devices.
Personality Make(const QString &name, const QVector<SubDeviceDescriptor> &subDevices, const Slots &slotLayout = {},
                 const QStringList &terminalLabels = {})
{
    Personality p;
    p.name = name;
    p.subDevices = subDevices;
    p.slotLayout = slotLayout;
    p.terminalLabels = terminalLabels;
    return p;
}

// Both ends are inclusive: CodeRange(0, 5) yields the six codes 0 to 5. If first is greater than
// last, the list is empty.
Codes CodeRange(int first, int last)
{
    Codes codes;
    for (int code = first; code <= last; ++code)
        codes.append(quint8(code));
    return codes;
}

// Direct layouts; class 0 has no pair leads.
Slots TwoChannelDirect(bool leads)
{
    // With leads true, DimA on row 0 is marked as its pair's lead and DimB on row 1 is not. With
    // leads false, both stay 0.
    const quint8 lead = leads ? 1 : 0;
    return {Slot(0, 0, "DimA", lead), Slot(1, 0, "DimB", 0)};
}

Slots FourChannelDirect(bool leads)
{
    const quint8 lead = leads ? 1 : 0;
    // Appends rows 2 and 3 to the two-channel layout. With leads true, the leads therefore sit on
    // rows 0 and 2, that is DimA and DimC.
    return TwoChannelDirect(leads) + Slots{Slot(2, 0, "DimC", lead), Slot(3, 0, "DimD", 0)};
}

Slots SixChannelDirect()
{
    // Two rows of three: DimA-C on row 0 at offsets 0-2 and DimD-F on row 1. The offset-0 slot of
    // each row is the lead.
    return {Slot(0, 0, "DimA", 1), Slot(0, 1, "DimB", 0), Slot(0, 2, "DimC", 0),
            Slot(1, 0, "DimD", 1), Slot(1, 1, "DimE", 0), Slot(1, 2, "DimF", 0)};
}

// Keeps the given order. Terminal lists rely on this, since their order must match terminals A, B,
// C and so on.
QStringList Texts(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The flicker blocks: row 1, offsets counting from 0.
Slots FlickerBlock(std::initializer_list<const char *> labels)
{
    Slots block;
    quint8 offset = 0;
    // Offsets follow label order, so a nine-label block takes offsets 0 through 8 and an
    // eleven-label block takes 0 through 10.
    for (const char *label : labels)
        block.append(Slot(1, offset++, label));
    return block;
}

Slots PrimaryLevel()
{
    // Row 0, offset 0. Joined with a flicker block on row 1, it gives for example PrimaryLevel() +
    // ThreeColourBlock() = 10 slots.
    return {Slot(0, 0, "Candra Primary Level")};
}

Slots ThreeColourBlock()
{
    return FlickerBlock({"Color 1 Level", "Color 2 Level", "Color 3 Level", "LFO Depth 1 (Center-Off)",
                         "LFO Depth 2 (Center-Off)", "LFO Depth 3 (Center-Off)", "LFO Frequency",
                         "LFO Freq Randomize", "RGBA Random Shimmer"});
}

Slots FourColourBlock()
{
    // Eleven labels at offsets 0-10 on row 1: four levels, four depths, then the three shared
    // frequency and shimmer controls.
    return FlickerBlock({"Color 1 Level", "Color 2 Level", "Color 3 Level", "Color 4 Level",
                         "LFO Depth 1 (Center-Off)", "LFO Depth 2 (Center-Off)", "LFO Depth 3 (Center-Off)",
                         "LFO Depth 4 (Center-Off)", "LFO Frequency", "LFO Freq Randomize",
                         "RGBA Random Shimmer"});
}

Slots HslThreeColourBlock()
{
    // Same shape and slot count as ThreeColourBlock, with the colours named red, green and blue
    // instead of numbered.
    return FlickerBlock({"Red Level", "Green Level", "Blue Level", "LFO Depth Red (Center-Off)",
                         "LFO Depth Green (Center-Off)", "LFO Depth Blue (Center-Off)", "LFO Frequency",
                         "LFO Freq Randomize", "RGBA Random Shimmer"});
}

Slots HslFourColourBlock()
{
    return FlickerBlock({"Red Level", "Green Level", "Blue Level", "White Level", "LFO Depth Red (Center-Off)",
                         "LFO Depth Green (Center-Off)", "LFO Depth Blue (Center-Off)",
                         "LFO Depth White (Center-Off)", "LFO Frequency", "LFO Freq Randomize",
                         "RGBA Random Shimmer"});
}

Slots TwoColourBlock()
{
    // Seven labels at offsets 0-6; only the two-channel list of BuildPersonalities4118 uses it.
    return FlickerBlock({"Color 1 Level", "Color 2 Level", "LFO Depth 1 (Center-Off)", "LFO Depth 2 (Center-Off)",
                         "LFO Frequency", "LFO Freq Randomize", "RGBA Random Shimmer"});
}

Slots PairCrossfadeLayout()
{
    // Two slots per pair, on rows 0 and 2. It is used with the A|B and C|D parameter descriptors,
    // whose codes are 14 and 22.
    return {Slot(0, 0, "A|B Hue Mix Ratio"), Slot(0, 1, "A|B Output Level"), Slot(2, 0, "C|D Hue Mix Ratio"),
            Slot(2, 1, "C|D Output Level")};
}

Slots RgbxLayout()
{
    // Eight slots on row 0 at offsets 0-7; the last four are the per-colour intensities.
    return {Slot(0, 0, "Dimmer:  closed || open"), Slot(0, 1, "Color Temp:  low || high"),
            Slot(0, 2, "Green/Magenta Tint"),      Slot(0, 3, "Crossfade:  White || RGBx"),
            Slot(0, 4, "Red Intensity"),           Slot(0, 5, "Green Intensity"),
            Slot(0, 6, "Blue Intensity"),          Slot(0, 7, "x Intensity (4th Color)")};
}

Slots HslxLayout()
{
    // Matches RgbxLayout up to offset 3. From offset 4 on, hue and saturation replace the red,
    // green and blue intensities, so it has seven slots.
    return {Slot(0, 0, "Dimmer:  closed || open"), Slot(0, 1, "Color Temp:  low || high"),
            Slot(0, 2, "Green/Magenta Tint"),      Slot(0, 3, "Crossfade:  White || RGBx"),
            Slot(0, 4, "Hue: 0 - 360 degree"),     Slot(0, 5, "Saturation"),
            Slot(0, 6, "x Intensity (4th Color)")};
}

} // namespace

PersonalityTables::PersonalityTables(const QString &arrow, const DimmerServoMaps &servoMaps)
    : m_arrow(arrow)
    , m_maps(servoMaps)
{
}

QString PersonalityTables::Joined(const char *shownName) const
{
    // Replaces every U+279C in the UTF-8 literal. A name without that character, such as
    // "Crossfade A/B", comes back unchanged.
    return QString::fromUtf8(shownName).replace(QChar(0x279C), m_arrow);
}

// Produces one two-channel and one four-channel direct personality and leaves the six-channel list
// empty.
void PersonalityTables::BuildPersonalitiesClass0(const QStringList &curveNames, const QStringList &pwmNames,
                                                 FirmwareClassEntry &entry) const
{
    entry.twoChannelPersonalities.clear();
    entry.fourChannelPersonalities.clear();
    entry.sixChannelPersonalities.clear();

    const Codes curvesAll = DimmerCatalogue::FilterCurveCodes(curveNames, true, true);
    const Codes pwmAll = DimmerCatalogue::FilterPwmCodes(pwmNames, true);

    // A'-D': every curve, no pair label.
    const SubDeviceDescriptor a = Descriptor("DimA", 14, true, curvesAll, pwmAll, "", m_maps.mapA);
    // DimB and DimD get curvesAll here, whereas the later classes give them the list filtered with
    // the first flag false.
    const SubDeviceDescriptor b = Descriptor("DimB", 18, true, curvesAll, pwmAll, "", m_maps.mapB);
    const SubDeviceDescriptor c = Descriptor("DimC", 22, true, curvesAll, pwmAll, "", m_maps.mapC);
    const SubDeviceDescriptor d = Descriptor("DimD", 26, true, curvesAll, pwmAll, "", m_maps.mapD);

    // TwoChannelDirect(false) and FourChannelDirect(false) mark no pair leads for this class.
    entry.twoChannelPersonalities << Make(Joined("DMX ➜ Dimmers (Direct)"), {a, b}, TwoChannelDirect(false),
                                          Texts({"DimA", "DimB"}));
    entry.fourChannelPersonalities << Make(Joined("DMX ➜ Dimmers (Direct)"), {a, b, c, d}, FourChannelDirect(false),
                                           Texts({"DimA", "DimB", "DimC", "DimD"}));
}

// Names come from one of two fixed lists. Only index 0 can carry a slot layout and terminal
// labels; every other entry holds just the four descriptors.
void PersonalityTables::BuildPersonalities(bool withSlotLayouts, bool legacyNames, const QStringList &curveNames,
                                           const QStringList &pwmNames, FirmwareClassEntry &entry) const
{
    entry.twoChannelPersonalities.clear();
    entry.fourChannelPersonalities.clear();
    entry.sixChannelPersonalities.clear();

    const Codes curvesAll = DimmerCatalogue::FilterCurveCodes(curveNames, true, true);
    // Filtering with the first flag false gives the curve list for DimB and DimD, the second
    // output of each pair.
    const Codes curvesNoMotor = DimmerCatalogue::FilterCurveCodes(curveNames, false, true);
    const Codes pwmAll = DimmerCatalogue::FilterPwmCodes(pwmNames, true);

    // Only the first output of each pair carries the pair label; its partner's label is empty.
    const SubDeviceDescriptor a = Descriptor("DimA", 14, true, curvesAll, pwmAll, "(A/B)", m_maps.mapA);
    const SubDeviceDescriptor b = Descriptor("DimB", 18, true, curvesNoMotor, pwmAll, "", m_maps.mapB);
    const SubDeviceDescriptor c = Descriptor("DimC", 22, true, curvesAll, pwmAll, "(C/D)", m_maps.mapC);
    const SubDeviceDescriptor d = Descriptor("DimD", 26, true, curvesNoMotor, pwmAll, "", m_maps.mapD);

    QStringList twoChannelNames;
    QStringList fourChannelNames;
    // Both branches give three two-channel names and eight four-channel names. The list sizes
    // therefore stay the same, while the names and their order from index 1 on differ.
    if (legacyNames) {
        // Classes 1-5.
        twoChannelNames << Joined("DMX DimA/B (Normal)")
                        << Joined("HSL ➜ A/B/C, DMX ➜ D")
                        << Joined("HSL ➜ A/B/C/D (including White)");
        fourChannelNames << Joined("DMX DimA/B/C/D (Normal)")
                         << Joined("HSL ➜ A/B/C, DMX ➜ D")
                         << Joined("HSL ➜ A/B/C/D (including White)")
                         << Joined("Candra ➜ A/B/C, DMX ➜ D")
                         << Joined("Candra ➜ A/B/C/D")
                         << Joined("Candra ➜ HSL ➜ A/B/C, DMX ➜ D")
                         << Joined("Candra ➜ HSL ➜ A/B/C, Candra ➜ D")
                         << Joined("Candra ➜ HSL ➜ A/B/C/D (including White)");
    } else {
        // Classes 6-9.
        twoChannelNames << Joined("DMX DimA/B (Normal)")
                        << Joined("Crossfade A/B")
                        << Joined("Candra ➜ A/B");
        fourChannelNames << Joined("DMX DimA/B/C/D (Normal)")
                         << Joined("Crossfade A/B, Crossfade C/D")
                         << Joined("Candra ➜ A/B/C, DMX ➜ D")
                         << Joined("Candra ➜ A/B/C/D")
                         << Joined("HSL ➜ A/B/C, DMX ➜ D")
                         << Joined("HSL ➜ A/B/C/D (including White)")
                         << Joined("Candra ➜ HSL ➜ A/B/C, DMX ➜ Direct")
                         << Joined("Candra ➜ HSL ➜ A/B/C/D (including White)");
    }

    // With withSlotLayouts false, even index 0 gets no slots: all eleven personalities then hold
    // only descriptors.
    for (int index = 0; index < twoChannelNames.size(); ++index) {
        if (index == 0 && withSlotLayouts) {
            entry.twoChannelPersonalities << Make(twoChannelNames.at(index), {a, b}, TwoChannelDirect(true),
                                                  Texts({"DimA", "DimB"}));
        } else {
            entry.twoChannelPersonalities << Make(twoChannelNames.at(index), {a, b});
        }
    }
    // Same rule as the two-channel loop. Here the direct layout marks leads on DimA and DimC.
    for (int index = 0; index < fourChannelNames.size(); ++index) {
        if (index == 0 && withSlotLayouts) {
            entry.fourChannelPersonalities << Make(fourChannelNames.at(index), {a, b, c, d}, FourChannelDirect(true),
                                                   Texts({"DimA", "DimB", "DimC", "DimD"}));
        } else {
            entry.fourChannelPersonalities << Make(fourChannelNames.at(index), {a, b, c, d});
        }
    }
}

void PersonalityTables::BuildPersonalities6Ch(const QStringList &curveNames, const QStringList &pwmNames,
                                              FirmwareClassEntry &entry) const
{
    // This call must come first because it clears all three lists, so six-channel entries appended
    // before it would be lost. The two- and four-channel lists with the newer names come from
    // here.
    BuildPersonalities(true, false, curveNames, pwmNames, entry);

    const Codes curvesAll = DimmerCatalogue::FilterCurveCodes(curveNames, true, true);
    const Codes curvesNoServo = DimmerCatalogue::FilterCurveCodes(curveNames, true, false);
    const Codes pwmAll = DimmerCatalogue::FilterPwmCodes(pwmNames, true);
    // Filtering PWM with the flag false gives the list that only the DimABC group receives.
    const Codes pwmHigh = DimmerCatalogue::FilterPwmCodes(pwmNames, false);

    // The two groups use start registers 14 and 18, and both take the fallback servo map.
    const SubDeviceDescriptor abc = Descriptor("DimABC", 14, true, curvesNoServo, pwmHigh, "(A/B)", m_maps.fallback);
    const SubDeviceDescriptor def = Descriptor("DimDEF", 18, true, curvesAll, pwmAll, "(D/E)", m_maps.fallback);

    const QStringList names{Joined("DMX DimABC/DEF (Normal)"),
                            Joined("Crossfade A/B, Crossfade C/D"),
                            Joined("Candra ➜ A/B/C, DMX ➜ D"),
                            Joined("Candra ➜ A/B/C/D"),
                            Joined("HSL ➜ A/B/C, DMX ➜ D"),
                            Joined("HSL ➜ A/B/C/D (including White)"),
                            Joined("Candra ➜ HSL ➜ A/B/C, DMX ➜ D"),
                            Joined("Candra ➜ HSL ➜ A/B/C/D (including White)")};
    // Every six-channel entry shares the two group descriptors and the SixChannelDirect layout.
    // Only index 0 names the six terminals; the other seven get an empty list.
    for (int index = 0; index < names.size(); ++index) {
        const QStringList terminals =
            index == 0 ? Texts({"DimA", "DimB", "DimC", "DimD", "DimE", "DimF"}) : QStringList();
        entry.sixChannelPersonalities << Make(names.at(index), {abc, def}, SixChannelDirect(), terminals);
    }
}

// Fills fixed lists of three two-channel, eight four-channel and eight six-channel personalities,
// each with its own slot layout and terminal labels. Within any one personality the descriptors'
// codes differ, so FindSubDevice finds at most one match for a register.
void PersonalityTables::BuildPersonalities4118(const QStringList &curveNames, const QStringList &pwmNames,
                                               FirmwareClassEntry &entry) const
{
    entry.twoChannelPersonalities.clear();
    entry.fourChannelPersonalities.clear();
    entry.sixChannelPersonalities.clear();

    const Codes curvesAll = DimmerCatalogue::FilterCurveCodes(curveNames, true, true);
    const Codes curvesNoMotor = DimmerCatalogue::FilterCurveCodes(curveNames, false, true);
    const Codes curvesNoServo = DimmerCatalogue::FilterCurveCodes(curveNames, true, false);
    const Codes pwmAll = DimmerCatalogue::FilterPwmCodes(pwmNames, true);
    const Codes pwmHigh = DimmerCatalogue::FilterPwmCodes(pwmNames, false);
    // These curve sets are fixed and ignore curveNames. The crossfade parameter blocks allow only
    // codes 0, 1, 3 and 4.
    const Codes curves0134{0, 1, 3, 4};
    // Six codes. The six-channel primary, HSL and parameter descriptors pair this set with
    // pwmHigh.
    const Codes curves0to5 = CodeRange(0, 5);
    // Eight codes, for the four-channel parameter descriptors, q6, and the DimD and DimEF outputs
    // that sit beside them.
    const Codes curves0to7 = CodeRange(0, 7);

    // Standard outputs.
    const SubDeviceDescriptor a = Descriptor("DimA", 14, true, curvesAll, pwmAll, "(A/B)", m_maps.mapA);
    const SubDeviceDescriptor b = Descriptor("DimB", 18, true, curvesNoMotor, pwmAll, "", m_maps.mapB);
    const SubDeviceDescriptor c = Descriptor("DimC", 22, true, curvesAll, pwmAll, "(C/D)", m_maps.mapC);
    const SubDeviceDescriptor d = Descriptor("DimD", 26, true, curvesNoMotor, pwmAll, "", m_maps.mapD);
    // Six-channel groups.
    const SubDeviceDescriptor abc = Descriptor("DimABC", 14, true, curvesNoServo, pwmHigh, "(A/B)", m_maps.fallback);
    // DimDEF takes mapDEF here, whereas BuildPersonalities6Ch gives it the fallback map.
    const SubDeviceDescriptor def = Descriptor("DimDEF", 18, true, curvesAll, pwmAll, "(D/E)", m_maps.mapDEF);
    // Parameter blocks.
    const SubDeviceDescriptor x = Descriptor("Xfade Params", 14, true, curves0134, pwmAll, "", m_maps.mapA);
    // xab and x share code 14 and mapA; xcd alone starts at 22 and uses mapC.
    const SubDeviceDescriptor xab = Descriptor("A|B Xfade Params", 14, true, curves0134, pwmAll, "", m_maps.mapA);
    const SubDeviceDescriptor xcd = Descriptor("C|D Xfade Params", 22, true, curves0134, pwmAll, "", m_maps.mapC);
    // p feeds the primary-level slot. With ThreeColourBlock and the DimD slot, the four-channel
    // "3-Color + Direct" layout has 1 + 9 + 1 = 11 slots.
    const SubDeviceDescriptor p = Descriptor("Candra Primary Level", 14, true, curves0to7, pwmAll, "", m_maps.mapA);
    // q is built disabled, yet it is still listed beside p in every personality that uses a
    // flicker block.
    const SubDeviceDescriptor q = Descriptor("Candra Param Array", 18, false, curves0to7, pwmAll, "", m_maps.mapB);
    // DimD with the eight-code curve set. It joins p or h wherever output D stays direct.
    const SubDeviceDescriptor d7 = Descriptor("DimD", 26, true, curves0to7, pwmAll, "", m_maps.mapD);
    // h backs the hue, saturation and luminance slots at offsets 0-2 of row 0.
    const SubDeviceDescriptor h = Descriptor("HSL Params", 14, true, curves0to7, pwmAll, "", m_maps.mapA);
    // Six-channel variants.
    const SubDeviceDescriptor p6 = Descriptor("Candra Primary Level", 14, true, curves0to5, pwmHigh, "", m_maps.fallback);
    // q6 differs from q only in its servo map, and like q it is disabled.
    const SubDeviceDescriptor q6 = Descriptor("Candra Param Array", 18, false, curves0to7, pwmAll, "", m_maps.mapDEF);
    // p6 and h6 use the six-code curves, pwmHigh and the fallback map. For example, PrimaryLevel,
    // FourColourBlock and two direct slots give 1 + 11 + 2 = 14 slots.
    const SubDeviceDescriptor h6 = Descriptor("HSL Params", 14, true, curves0to5, pwmHigh, "", m_maps.fallback);
    // ef holds the two direct outputs beside h6, whose layout puts DimE and DimF on row 1.
    const SubDeviceDescriptor ef = Descriptor("DimEF", 18, true, curves0to7, pwmAll, "", m_maps.mapDEF);
    // v is disabled and is the only descriptor of both the RGBx and HSLx six-channel
    // personalities, which share the same six terminal labels.
    const SubDeviceDescriptor v = Descriptor("Vesmira Params", 14, false, curves0to5, pwmHigh, "", m_maps.fallback);

    // Two-channel list.
    entry.twoChannelPersonalities
        << Make(Joined("DMX ➜ Dimmers (Direct)"), {a, b}, TwoChannelDirect(true), Texts({"DimA", "DimB"}))
        << Make(Joined("Crossfade in Pairs"), {x}, {Slot(0, 0, "Hue Mix Ratio"), Slot(0, 1, "Output Level")},
                Texts({"Color 1", "Color 2"}))
        << Make(Joined("Candra ➜ 2-Color"), {p, q}, PrimaryLevel() + TwoColourBlock(), Texts({"Color 1", "Color 2"}));

    // Four-channel list.
    entry.fourChannelPersonalities
        << Make(Joined("DMX ➜ Dimmers (Direct)"), {a, b, c, d}, FourChannelDirect(true),
                Texts({"DimA", "DimB", "DimC", "DimD"}))
        << Make(Joined("Crossfade in Pairs"), {xab, xcd}, PairCrossfadeLayout(),
                Texts({"A|B Color 1", "A|B Color 2", "C|D Color 1", "C|D Color 2"}))
        << Make(Joined("Candra ➜ 3-Color + Direct"), {p, q, d7},
                PrimaryLevel() + ThreeColourBlock() + Slots{Slot(3, 0, "DimD")},
                Texts({"Candra Color 1", "Candra Color 2", "Candra Color 3", "DimD"}))
        << Make(Joined("Candra ➜ 4-Color"), {p, q}, PrimaryLevel() + FourColourBlock(),
                Texts({"Candra Color 1", "Candra Color 2", "Candra Color 3", "Candra Color 4"}))
        << Make(Joined("HSL ➜ 3-Color RGB + Direct"), {h, d7},
                {Slot(0, 0, "Hue"), Slot(0, 1, "Saturation"), Slot(0, 2, "Luminance"), Slot(3, 0, "DimD")},
                Texts({"HSL Red", "HSL Green", "HSL Blue", "DimD"}))
        << Make(Joined("HSL ➜ 4-Color RGBW"), {h},
                {Slot(0, 0, "Hue"), Slot(0, 1, "Saturation"), Slot(0, 2, "Luminance")},
                Texts({"HSL Red", "HSL Green", "HSL Blue", "HSL White"}))
        << Make(Joined("Candra ➜ HSL ➜ 3-Color + Direct"), {p, q, d7},
                PrimaryLevel() + HslThreeColourBlock() + Slots{Slot(3, 0, "DimD")},
                Texts({"Candra Red", "Candra Green", "Candra Blue", "DimD"}))
        << Make(Joined("Candra ➜ HSL ➜ 4-Color"), {p, q}, PrimaryLevel() + HslFourColourBlock(),
                Texts({"Candra Red", "Candra Green", "Candra Blue", "Candra White"}));

    // Six-channel list. D-F of the flicker personalities follow the primary
    // level on row 0.
    entry.sixChannelPersonalities
        << Make(Joined("DMX ➜ Dimmers (Direct)"), {abc, def}, SixChannelDirect(),
                Texts({"DimA", "DimB", "DimC", "DimD", "DimE", "DimF"}))
        << Make(Joined("Velkra Vesmira Enh CCT + RGBx"), {v}, RgbxLayout(),
                Texts({"Red", "Green", "Blue", "4th Color (opt.)", "Tungsten", "Daylight"}))
        << Make(Joined("Candra ➜ 3-Color + 3 Direct"), {p6, q6},
                PrimaryLevel() + ThreeColourBlock() + Slots{Slot(0, 1, "DimD"), Slot(0, 2, "DimE"), Slot(0, 3, "DimF")},
                Texts({"Candra Color 1", "Candra Color 2", "Candra Color 3", "DimD", "DimE", "DimF"}))
        << Make(Joined("Candra ➜ 4-Color + 2 Direct"), {p6, q6},
                PrimaryLevel() + FourColourBlock() + Slots{Slot(0, 1, "DimE"), Slot(0, 2, "DimF")},
                Texts({"Candra Color 1", "Candra Color 2", "Candra Color 3", "Candra Color 4", "DimE", "DimF"}))
        << Make(Joined("Velkra Vesmira Enh CCT + HSLx"), {v}, HslxLayout(),
                Texts({"Red", "Green", "Blue", "4th Color (opt.)", "Tungsten", "Daylight"}))
        << Make(Joined("HSL ➜ 4-Color RGBW + 2 Direct"), {h6, ef},
                {Slot(0, 0, "Hue"), Slot(0, 1, "Saturation"), Slot(0, 2, "Luminance"), Slot(1, 0, "DimE"),
                 Slot(1, 1, "DimF")},
                Texts({"HSL Red", "HSL Green", "HSL Blue", "HSL White", "DimE", "DimF"}))
        << Make(Joined("Candra ➜ HSL ➜ 3-Color + 3 Direct"), {p6, q6},
                PrimaryLevel() + HslThreeColourBlock()
                    + Slots{Slot(0, 1, "DimD"), Slot(0, 2, "DimE"), Slot(0, 3, "DimF")},
                Texts({"Candra Red", "Candra Green", "Candra Blue", "DimD", "DimE", "DimF"}))
        << Make(Joined("Candra ➜ HSL ➜ 4-Color + 2 Direct"), {p6, q6},
                PrimaryLevel() + HslFourColourBlock() + Slots{Slot(0, 1, "DimE"), Slot(0, 2, "DimF")},
                Texts({"Candra Red", "Candra Green", "Candra Blue", "Candra White", "DimE", "DimF"}));
}
