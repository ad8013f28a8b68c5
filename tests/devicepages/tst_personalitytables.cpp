/*
 * Checks the personality tables that DimmerCatalogue::Build produces for every firmware class, and
 * the PersonalityTables builders behind them. Catalogue() builds one shared catalogue on first
 * use, and List() picks a class's two-, four- or six-channel list from it through Personalities().
 * The tests check list lengths, names, per-descriptor rules, slot layouts, terminal labels and
 * servo maps against fixed expectations. The helpers turn slots and descriptors into strings or
 * plain lists so that failures print readable values. A few tests call the builders directly or
 * pass their own arrow text or servo maps, to show those inputs reach the tables unchanged.
 */
#include <QtTest>

#include "dimmercatalogue.h"
#include "personalitytables.h"
#include "testenvironment.h"

using Codes = QVector<quint8>;

namespace {

// Arrow text handed to Build for the shared catalogue; expected names are assembled from this same
// constant, and arrowIsTheCallersText checks that this code point never appears when another arrow
// is passed.
const QString Arrow = QString(QChar(0x279C));

// A function-local static, so the catalogue is built once on first call and shared by every test;
// returning a reference lets List and the tests hold references into it that stay valid for the
// whole run.
const QVector<FirmwareClassEntry> &Catalogue()
{
    // Tests index this vector with at(firmwareClass), so position n must hold class n.
    static const QVector<FirmwareClassEntry> catalogue = DimmerCatalogue::Build(Arrow);
    return catalogue;
}

// The PWM list each class's tables are built against.
int BuildLevel(int firmwareClass)
{
    // Maps a class to the level given to PwmFrequencyNames: classes up to 1 get 0, 2-4 get 2, 5-7
    // get 5, and 8 or more get 13; for example class 6 returns 5.
    if (firmwareClass <= 1)
        return 0;
    if (firmwareClass <= 4)
        return 2;
    if (firmwareClass <= 7)
        return 5;
    return 13;
}

// Channel count becomes the two flags: 6 sets the first, 4 sets the second, and any other count (2
// here) clears both and yields the two-channel list; at() requires the class to exist.
const QVector<Personality> &List(int firmwareClass, int channels)
{
    // Reference into the shared static catalogue, so the returned list reference outlives this
    // call.
    const FirmwareClassEntry &entry = Catalogue().at(firmwareClass);
    return entry.Personalities(channels == 6, channels == 4);
}

// Strict check: equal neighbours fail, so a duplicated code is caught; empty and one-element lists
// count as ascending.
bool Ascending(const Codes &codes)
{
    // Starts at 1 so each element is compared with its predecessor.
    for (int i = 1; i < codes.size(); ++i) {
        if (codes.at(i - 1) >= codes.at(i))
            return false;
    }
    return true;
}

// An empty codes vector passes trivially, which is why invariants checks isEmpty separately before
// calling this.
bool Within(const Codes &codes, const Codes &set)
{
    for (quint8 code : codes) {
        if (!set.contains(code))
            return false;
    }
    return true;
}

QString SlotText(const SlotDescriptor &s)
{
    // Flattens a slot to "row,offset,label,pairLead", for example "0,0,DimA,1", so whole layouts
    // compare as string lists.
    return QStringLiteral("%1,%2,%3,%4").arg(s.row).arg(s.offset).arg(s.label).arg(s.pairLead);
}

QStringList SlotTexts(const QVector<SlotDescriptor> &slotLayout)
{
    // Keeps slotLayout order, so comparisons in directLayouts are order-sensitive.
    QStringList texts;
    for (const SlotDescriptor &s : slotLayout)
        texts << SlotText(s);
    return texts;
}

QStringList DescriptorNames(const Personality &p)
{
    // Names in subDevices order; outputCurves and disabledBlocksStillHaveSlots use indexOf on this
    // to find a descriptor's position, which takes the first match.
    QStringList names;
    for (const SubDeviceDescriptor &d : p.subDevices)
        names << d.name;
    return names;
}

} // namespace

// Qt Test fixture; each *_data slot supplies rows that QFETCH reads in the slot of the same name
// without the suffix.
class TestPersonalityTables : public QObject
{
    Q_OBJECT

private slots:
    void listSizes_data()
    {
        // Columns give the expected two-, four- and six-channel list lengths in that order.
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("two");
        QTest::addColumn<int>("four");
        QTest::addColumn<int>("six");
        // Class 0 has one personality for two and four channels and no six-channel list.
        QTest::newRow("class 0") << 0 << 1 << 1 << 0;
        // Classes 1-7 have three two-channel and eight four-channel personalities but no
        // six-channel ones.
        for (int c = 1; c <= 7; ++c)
            QTest::addRow("class %d", c) << c << 3 << 8 << 0;
        // From class 8 on, a six-channel list of eight exists as well.
        for (int c = 8; c <= 11; ++c)
            QTest::addRow("class %d", c) << c << 3 << 8 << 8;
    }

    // The lengths are what the page's range check uses: a class-5
    // two-channel index 3 and a class-10 four-channel index 8 are rejected,
    // and a six-channel device below class 8 has no valid index.
    void listSizes()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, two);
        QFETCH(int, four);
        QFETCH(int, six);
        // Each call goes through List, so the channel count picks the list exactly as the page
        // would.
        QCOMPARE(List(firmwareClass, 2).size(), two);
        QCOMPARE(List(firmwareClass, 4).size(), four);
        QCOMPARE(List(firmwareClass, 6).size(), six);
    }

    void modelSelectsList()
    {
        // Class 10 is used because it has all three lists populated.
        const FirmwareClassEntry &entry = Catalogue().at(10);
        // Compares addresses, so Personalities must return references to the entry's own member
        // lists; the second call shows the six-channel flag wins when both flags are set.
        QCOMPARE(&entry.Personalities(true, false), &entry.sixChannelPersonalities);
        QCOMPARE(&entry.Personalities(true, true), &entry.sixChannelPersonalities);
        QCOMPARE(&entry.Personalities(false, true), &entry.fourChannelPersonalities);
        QCOMPARE(&entry.Personalities(false, false), &entry.twoChannelPersonalities);
    }

    void names_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // Expected names embed the same arrow used to build the catalogue, so these rows keep
        // passing if that arrow changes.
        const QString a = Arrow;
        QTest::newRow("class 0, two, 0") << 0 << 2 << 0 << "DMX " + a + " Dimmers (Direct)";
        QTest::newRow("class 3, four, 4") << 3 << 4 << 4 << "Candra " + a + " A/B/C/D";
        QTest::newRow("class 7, four, 4") << 7 << 4 << 4 << "HSL " + a + " A/B/C, DMX " + a + " D";
        QTest::newRow("class 1, two, 1") << 1 << 2 << 1 << "HSL " + a + " A/B/C, DMX " + a + " D";
        QTest::newRow("class 5, two, 2") << 5 << 2 << 2 << "HSL " + a + " A/B/C/D (including White)";
        QTest::newRow("class 5, four, 6") << 5 << 4 << 6
                                          << "Candra " + a + " HSL " + a + " A/B/C, Candra " + a + " D";
        QTest::newRow("class 6, two, 1") << 6 << 2 << 1 << "Crossfade A/B";
        QTest::newRow("class 6, two, 2") << 6 << 2 << 2 << "Candra " + a + " A/B";
        QTest::newRow("class 9, four, 6") << 9 << 4 << 6
                                          << "Candra " + a + " HSL " + a + " A/B/C, DMX " + a + " Direct";
        QTest::newRow("class 8, four, 0") << 8 << 4 << 0 << "DMX DimA/B/C/D (Normal)";
        QTest::newRow("class 8, six, 0") << 8 << 6 << 0 << "DMX DimABC/DEF (Normal)";
        QTest::newRow("class 9, six, 6") << 9 << 6 << 6
                                         << "Candra " + a + " HSL " + a + " A/B/C, DMX " + a + " D";
        QTest::newRow("class 10, two, 1") << 10 << 2 << 1 << "Crossfade in Pairs";
        QTest::newRow("class 10, four, 4") << 10 << 4 << 4 << "HSL " + a + " 3-Color RGB + Direct";
        QTest::newRow("class 11, six, 1") << 11 << 6 << 1 << "Velkra Vesmira Enh CCT + RGBx";
        QTest::newRow("class 11, six, 3") << 11 << 6 << 3 << "Candra " + a + " 4-Color + 2 Direct";
        QTest::newRow("class 11, six, 7") << 11 << 6 << 7
                                          << "Candra " + a + " HSL " + a + " 4-Color + 2 Direct";
    }

    void names()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, channels);
        QFETCH(int, index);
        QFETCH(QString, name);
        // at(index) requires the index to be within the list length checked by listSizes.
        QCOMPARE(List(firmwareClass, channels).at(index).name, name);
    }

    // The arrow is the caller's text, never a stored character.
    void arrowIsTheCallersText()
    {
        // A second catalogue built with a different arrow, compared position by position with the
        // shared one.
        const QVector<FirmwareClassEntry> catalogue = DimmerCatalogue::Build(QStringLiteral("->"));
        int arrowed = 0;
        for (int c = 0; c < catalogue.size(); ++c) {
            // Uses the same flag mapping as List so both catalogues are read the same way.
            for (int channels : {2, 4, 6}) {
                const QVector<Personality> &list = catalogue.at(c).Personalities(channels == 6, channels == 4);
                const QVector<Personality> &shown = List(c, channels);
                QCOMPARE(list.size(), shown.size());
                for (int i = 0; i < list.size(); ++i) {
                    QVERIFY(!list.at(i).name.contains(QChar(0x279C)));
                    // The copy is needed because replace modifies in place and the shared name is
                    // const; every shared name with each Arrow swapped for "->" must equal the
                    // other catalogue's name.
                    QCOMPARE(list.at(i).name, QString(shown.at(i).name).replace(Arrow, QStringLiteral("->")));
                    // Counts names that carry the arrow so the test cannot pass when no name uses
                    // one.
                    arrowed += list.at(i).name.contains(QLatin1String("->")) ? 1 : 0;
                }
            }
        }
        QVERIFY(arrowed > 0);
        // Spot check of one arrowed name from the class 10 four-channel list.
        QCOMPARE(catalogue.at(10).fourChannelPersonalities.at(7).name,
                 QStringLiteral("Candra -> HSL -> 4-Color"));
    }

    void invariants_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("channels");
        // Covers every class and all three channel counts, including six-channel lists that are
        // empty below class 8; those rows only check that the name set matches an empty list.
        for (int c = 0; c < DimmerCatalogue::ClassCount; ++c) {
            for (int channels : {2, 4, 6})
                QTest::addRow("class %d, %d channels", c, channels) << c << channels;
        }
    }

    // What every personality of every list must satisfy.
    void invariants()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, channels);
        const FirmwareClassEntry &entry = Catalogue().at(firmwareClass);
        // The class's full curve code set, with both filter flags on, is the superset every
        // descriptor's allowed curves must fall within.
        const Codes curvesAll = DimmerCatalogue::FilterCurveCodes(entry.curveNames, true, true);
        // The PWM superset comes from the frequency names at the class's build level, for example
        // level 13 for class 10.
        const Codes pwmAll = DimmerCatalogue::FilterPwmCodes(DimmerCatalogue::PwmFrequencyNames(BuildLevel(firmwareClass)), true);
        // Default maps, matching what the shared catalogue was built with.
        const DimmerServoMaps maps = DimmerServoMaps::Defaults();
        // Descriptor servo maps are compared by value against these, since descriptors hold copies
        // of the page's maps.
        const QVector<ServoMap> knownMaps{maps.mapA, maps.mapB, maps.mapC, maps.mapD, maps.mapDEF, maps.fallback};
        const QStringList descriptorNames{"DimA", "DimB", "DimC", "DimD", "DimABC", "DimDEF", "DimEF",
                                          "Xfade Params", "A|B Xfade Params", "C|D Xfade Params",
                                          "Candra Primary Level", "Candra Param Array", "HSL Params",
                                          "Vesmira Params"};
        // Allowed descriptor labels: none, or one of the three pair labels.
        const QStringList labels{"", "(A/B)", "(C/D)", "(D/E)"};

        // Collects names so the final count comparison rejects duplicates within a list.
        QSet<QString> names;
        for (const Personality &p : List(firmwareClass, channels)) {
            const QString where = p.name;
            QVERIFY2(!p.name.isEmpty(), qPrintable(where));
            names.insert(p.name);
            QVERIFY2(!p.subDevices.isEmpty(), qPrintable(where));

            QSet<int> codes;
            for (const SubDeviceDescriptor &d : p.subDevices) {
                QVERIFY2(descriptorNames.contains(d.name), qPrintable(where + ": " + d.name));
                // Codes are the four row start registers, spaced four apart, so a row index is
                // (code - 14) / 4.
                QVERIFY2(QVector<int>({14, 18, 22, 26}).contains(d.code), qPrintable(where));
                QVERIFY2(!codes.contains(d.code), qPrintable(where)); // one descriptor per row
                codes.insert(d.code);
                // A descriptor is enabled exactly when it is neither of the two parameter blocks.
                QCOMPARE(d.enabled, d.name != QLatin1String("Candra Param Array")
                                        && d.name != QLatin1String("Vesmira Params"));
                // Each descriptor must offer at least one curve and one PWM code, both strictly
                // ascending and within the class supersets.
                QVERIFY2(!d.allowedCurves.isEmpty() && Ascending(d.allowedCurves), qPrintable(where));
                QVERIFY2(Within(d.allowedCurves, curvesAll), qPrintable(where));
                QVERIFY2(!d.allowedPwm.isEmpty() && Ascending(d.allowedPwm), qPrintable(where));
                QVERIFY2(Within(d.allowedPwm, pwmAll), qPrintable(where));
                QVERIFY2(labels.contains(d.label), qPrintable(where));
                QVERIFY2(knownMaps.contains(d.servoMap), qPrintable(where));
            }

            // Slots count from a row that has a descriptor, at most one slot
            // per (row, offset), and fit the fourteen channel-map rows.
            QVERIFY2(p.slotLayout.size() <= 14, qPrintable(where));
            QSet<QPair<int, int>> places;
            for (const SlotDescriptor &s : p.slotLayout) {
                // Only four rows exist, matching the four descriptor codes.
                QVERIFY2(s.row < 4, qPrintable(where));
                // The slot's row, turned into a register by RowStartRegister, must be a code held
                // by one of this personality's descriptors.
                QVERIFY2(codes.contains(DimmerCatalogue::RowStartRegister(s.row)), qPrintable(where + " " + s.label));
                // A (row, offset) pair may be used by only one slot.
                const QPair<int, int> place(s.row, s.offset);
                QVERIFY2(!places.contains(place), qPrintable(where + " " + s.label));
                places.insert(place);
                QVERIFY2(!s.label.isEmpty(), qPrintable(where));
                // A pair lead value is at most 1.
                QVERIFY(s.pairLead <= 1);
            }

            // One terminal label per output, or none.
            QVERIFY2(p.terminalLabels.isEmpty() || p.terminalLabels.size() == channels, qPrintable(where));
        }
        // Equal sizes mean no two personalities in the list share a name.
        QCOMPARE(names.size(), List(firmwareClass, channels).size());
    }

    // Classes 0-9 drive plain outputs (A-D, or the two groups); their
    // descriptors are the same in every personality of a list.
    void descriptorsOfClasses0To9_data()
    {
        // Columns give the expected descriptor names and, position by position, their labels.
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("descriptors");
        QTest::addColumn<QStringList>("labels");
        for (int c = 0; c <= 9; ++c) {
            // Class 0 carries no pair labels; classes 1-9 label DimA as (A/B) and, with four
            // outputs, DimC as (C/D).
            const QStringList pairLabels2 = c == 0 ? QStringList{"", ""} : QStringList{"(A/B)", ""};
            const QStringList pairLabels4 =
                c == 0 ? QStringList{"", "", "", ""} : QStringList{"(A/B)", "", "(C/D)", ""};
            QTest::addRow("class %d, two", c) << c << 2 << QStringList{"DimA", "DimB"} << pairLabels2;
            QTest::addRow("class %d, four", c) << c << 4 << QStringList{"DimA", "DimB", "DimC", "DimD"}
                                               << pairLabels4;
        }
        // Six-channel rows exist only for classes 8 and 9, where two group descriptors replace
        // single outputs.
        QTest::newRow("class 8, six") << 8 << 6 << QStringList{"DimABC", "DimDEF"} << QStringList{"(A/B)", "(D/E)"};
        QTest::newRow("class 9, six") << 9 << 6 << QStringList{"DimABC", "DimDEF"} << QStringList{"(A/B)", "(D/E)"};
    }

    void descriptorsOfClasses0To9()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, channels);
        QFETCH(QStringList, descriptors);
        QFETCH(QStringList, labels);
        const QVector<Personality> &list = List(firmwareClass, channels);
        for (const Personality &p : list) {
            // Order matters: the names must match the expected list exactly.
            QCOMPARE(DescriptorNames(p), descriptors);
            // Whole-vector equality with the first personality shows the descriptors do not vary
            // across the list.
            QCOMPARE(p.subDevices, list.first().subDevices);
            for (int i = 0; i < labels.size(); ++i) {
                QCOMPARE(p.subDevices.at(i).label, labels.at(i));
                // Every plain-output descriptor in these classes is enabled.
                QVERIFY(p.subDevices.at(i).enabled);
            }
        }
    }

    // Outputs that lead a pair offer every curve; their partners lose AC
    // wave and the DC motor; class 0 offers every curve everywhere.
    void outputCurves_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("descriptor");
        QTest::addColumn<Codes>("curves");
        QTest::addColumn<Codes>("pwm");
        // Each row names a personality by index and a descriptor by name, then gives its exact
        // curve and PWM code lists. Class 0 DimB offers codes 0-3 of each.
        QTest::newRow("class 0 DimB") << 0 << 2 << 0 << "DimB" << Codes{0, 1, 2, 3} << Codes{0, 1, 2, 3};
        // Class 1 DimA offers codes 0-10 and DimB only 0-9, so the pair partner drops code 10.
        QTest::newRow("class 1 DimA") << 1 << 2 << 0 << "DimA" << Codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                      << Codes{0, 1, 2, 3};
        QTest::newRow("class 1 DimB") << 1 << 2 << 0 << "DimB" << Codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                      << Codes{0, 1, 2, 3};
        QTest::newRow("class 3 DimD") << 3 << 4 << 5 << "DimD" << Codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                      << Codes{0, 1, 2, 3, 4};
        QTest::newRow("class 7 DimC") << 7 << 4 << 1 << "DimC"
                                      << Codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}
                                      << Codes{0, 1, 2, 3, 4, 5, 6};
        // Group descriptors at class 8 and above start their PWM list at code 2.
        QTest::newRow("class 8 DimABC") << 8 << 6 << 3 << "DimABC"
                                        << Codes{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13} << Codes{2, 3, 4, 5, 6};
        QTest::newRow("class 11 DimABC") << 11 << 6 << 0 << "DimABC"
                                         << Codes{0, 1, 2, 3, 4, 5, 10, 11, 12, 13} << Codes{2, 3, 4, 5, 6};
        QTest::newRow("class 11 DimDEF") << 11 << 6 << 0 << "DimDEF"
                                         << Codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}
                                         << Codes{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("class 11 DimB") << 11 << 4 << 0 << "DimB" << Codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13}
                                       << Codes{0, 1, 2, 3, 4, 5, 6};
        // Crossfade parameter rows offer a reduced curve list, 0, 1, 3 and 4.
        QTest::newRow("class 10 Xfade") << 10 << 2 << 1 << "Xfade Params" << Codes{0, 1, 3, 4}
                                        << Codes{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("class 10 C|D Xfade") << 10 << 4 << 1 << "C|D Xfade Params" << Codes{0, 1, 3, 4}
                                            << Codes{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("class 10 Candra DimD") << 10 << 4 << 2 << "DimD" << Codes{0, 1, 2, 3, 4, 5, 6, 7}
                                              << Codes{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("class 11 six primary") << 11 << 6 << 2 << "Candra Primary Level" << Codes{0, 1, 2, 3, 4, 5}
                                              << Codes{2, 3, 4, 5, 6};
        QTest::newRow("class 11 six array") << 11 << 6 << 2 << "Candra Param Array"
                                            << Codes{0, 1, 2, 3, 4, 5, 6, 7} << Codes{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("class 11 DimEF") << 11 << 6 << 5 << "DimEF" << Codes{0, 1, 2, 3, 4, 5, 6, 7}
                                        << Codes{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("class 11 Vesmira") << 11 << 6 << 4 << "Vesmira Params" << Codes{0, 1, 2, 3, 4, 5}
                                          << Codes{2, 3, 4, 5, 6};
    }

    // Expected values come from the data rows; the descriptor is looked up by name, so its
    // position in the personality does not matter.
    void outputCurves()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, channels);
        QFETCH(int, index);
        QFETCH(QString, descriptor);
        QFETCH(Codes, curves);
        QFETCH(Codes, pwm);
        const Personality &p = List(firmwareClass, channels).at(index);
        const int at = DescriptorNames(p).indexOf(descriptor);
        // Guards the at() calls below; a missing descriptor fails here rather than by index error.
        QVERIFY(at >= 0);
        QCOMPARE(p.subDevices.at(at).allowedCurves, curves);
        QCOMPARE(p.subDevices.at(at).allowedPwm, pwm);
    }

    // On class 11 the group row offers neither servo pair; its combo codes
    // still map back to the class's names.
    void class11GroupOffersNoServo()
    {
        // Checks the class 11 group descriptor, DimABC in the first six-channel personality.
        const FirmwareClassEntry &entry = Catalogue().at(11);
        const SubDeviceDescriptor &abc = entry.sixChannelPersonalities.at(0).subDevices.at(0);
        // No combo text for this descriptor may mention a servo.
        for (const QString &text : DimmerCatalogue::CurveComboTexts(entry.curveNames, abc, true))
            QVERIFY2(!text.contains(QLatin1String("Servo")), qPrintable(text));
        // Spot check of one combo entry, showing the texts still come from the class's curve
        // names.
        QCOMPARE(DimmerCatalogue::CurveComboTexts(entry.curveNames, abc, true).at(6),
                 QStringLiteral("AC Wave (A/B) Level"));
    }

    void servoMaps_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("descriptor");
        // Expected maps are written as entry texts joined by commas; an empty string means an
        // empty map.
        QTest::addColumn<QString>("map"); // name:record, ...
        // Default-map rows read "<DEFAULT>:n", where n is the record of the default mapA to mapD
        // entries, for example 3 for DimD.
        QTest::newRow("class 0 DimA") << 0 << 4 << 0 << 0 << "<DEFAULT>:0";
        QTest::newRow("class 0 DimD") << 0 << 4 << 0 << 3 << "<DEFAULT>:3";
        QTest::newRow("class 5 DimC") << 5 << 4 << 7 << 2 << "<DEFAULT>:2";
        // Group descriptors at class 8 carry the empty fallback map.
        QTest::newRow("class 8 DimABC") << 8 << 6 << 0 << 0 << "";
        QTest::newRow("class 8 DimDEF") << 8 << 6 << 0 << 1 << "";
        QTest::newRow("class 10 DimABC") << 10 << 6 << 0 << 0 << "";
        // mapDEF entry names end in a colon, so their text shows a double colon.
        QTest::newRow("class 10 DimDEF") << 10 << 6 << 0 << 1 << "DimD::3,DimE::4,DimF::5";
        QTest::newRow("class 10 Q") << 10 << 2 << 2 << 1 << "<DEFAULT>:1";
        QTest::newRow("class 10 Q6") << 10 << 6 << 2 << 1 << "DimD::3,DimE::4,DimF::5";
        // The class 10 four-channel C|D crossfade descriptor carries the default map with record
        // 2.
        QTest::newRow("class 10 XCD") << 10 << 4 << 1 << 1 << "<DEFAULT>:2";
        QTest::newRow("class 11 P6") << 11 << 6 << 7 << 0 << "";
        QTest::newRow("class 11 DimEF") << 11 << 6 << 5 << 1 << "DimD::3,DimE::4,DimF::5";
        QTest::newRow("class 11 D7") << 11 << 4 << 6 << 2 << "<DEFAULT>:3";
    }

    void servoMaps()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, channels);
        QFETCH(int, index);
        QFETCH(int, descriptor);
        QFETCH(QString, map);
        QStringList entries;
        // Each entry becomes "name:record"; joining an empty map yields an empty string, matching
        // the "" rows.
        for (const ServoMapEntry &e : List(firmwareClass, channels).at(index).subDevices.at(descriptor).servoMap)
            entries << QStringLiteral("%1:%2").arg(e.name).arg(e.record);
        QCOMPARE(entries.join(','), map);
    }

    // Only the first personality of a list has a layout in classes 8-9, and
    // none in classes 1-7; direct layouts mark the first output of a pair.
    void directLayouts_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<QStringList>("terminals");
        // Two-channel direct layout: one slot per row at offset 0, with DimA leading the pair.
        const QStringList two{"0,0,DimA,1", "1,0,DimB,0"};
        // Four outputs extend it with rows 2 and 3, DimC leading the second pair.
        const QStringList four = two + QStringList{"2,0,DimC,1", "3,0,DimD,0"};
        // Six outputs fill offsets 0-2 of rows 0 and 1, DimA and DimD leading the two groups.
        const QStringList six{"0,0,DimA,1", "0,1,DimB,0", "0,2,DimC,0", "1,0,DimD,1", "1,1,DimE,0", "1,2,DimF,0"};
        const QStringList terminals6{"DimA", "DimB", "DimC", "DimD", "DimE", "DimF"};
        // Class 0 layouts mark no pair lead.
        QTest::newRow("class 0, two") << 0 << 2 << 0 << QStringList{"0,0,DimA,0", "1,0,DimB,0"}
                                      << QStringList{"DimA", "DimB"};
        QTest::newRow("class 0, four") << 0 << 4 << 0
                                       << QStringList{"0,0,DimA,0", "1,0,DimB,0", "2,0,DimC,0", "3,0,DimD,0"}
                                       << QStringList{"DimA", "DimB", "DimC", "DimD"};
        QTest::newRow("class 6, two, normal") << 6 << 2 << 0 << QStringList() << QStringList();
        QTest::newRow("class 5, four, normal") << 5 << 4 << 0 << QStringList() << QStringList();
        QTest::newRow("class 8, two, normal") << 8 << 2 << 0 << two << QStringList{"DimA", "DimB"};
        QTest::newRow("class 8, two, crossfade") << 8 << 2 << 1 << QStringList() << QStringList();
        QTest::newRow("class 9, four, normal") << 9 << 4 << 0 << four << QStringList{"DimA", "DimB", "DimC", "DimD"};
        QTest::newRow("class 9, four, 7") << 9 << 4 << 7 << QStringList() << QStringList();
        QTest::newRow("class 8, six, normal") << 8 << 6 << 0 << six << terminals6;
        // Class 8 six-channel index 5 keeps the six-slot layout but has no terminal labels.
        QTest::newRow("class 8, six, 5") << 8 << 6 << 5 << six << QStringList();
        QTest::newRow("class 10, two, direct") << 10 << 2 << 0 << two << QStringList{"DimA", "DimB"};
        QTest::newRow("class 11, four, direct") << 11 << 4 << 0 << four
                                                << QStringList{"DimA", "DimB", "DimC", "DimD"};
        QTest::newRow("class 11, six, direct") << 11 << 6 << 0 << six << terminals6;
    }

    void directLayouts()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, channels);
        QFETCH(int, index);
        QFETCH(QStringList, slotTexts);
        QFETCH(QStringList, terminals);
        const Personality &p = List(firmwareClass, channels).at(index);
        // Slots compare as flattened strings, so row, offset, label and pair lead must all match
        // in order.
        QCOMPARE(SlotTexts(p.slotLayout), slotTexts);
        QCOMPARE(p.terminalLabels, terminals);
    }

    void noLayoutsInClasses1To7()
    {
        // Only two and four channels are checked, since listSizes shows these classes have no
        // six-channel list.
        for (int c = 1; c <= 7; ++c) {
            for (int channels : {2, 4}) {
                for (const Personality &p : List(c, channels)) {
                    QVERIFY(p.slotLayout.isEmpty());
                    QVERIFY(p.terminalLabels.isEmpty());
                }
            }
        }
    }

    // Outside the direct layouts, classes 10-11 have no pair leads.
    void noLeadsOutsideDirectLayouts()
    {
        for (int c : {10, 11}) {
            for (int channels : {2, 4, 6}) {
                const QVector<Personality> &list = List(c, channels);
                // Starts at 1 to skip the direct layout at index 0, which does mark pair leads.
                for (int i = 1; i < list.size(); ++i) {
                    for (const SlotDescriptor &s : list.at(i).slotLayout)
                        QCOMPARE(int(s.pairLead), 0);
                }
            }
        }
    }

    // Spot values of the flicker, HSL and crossfade layouts.
    void slots4118_data()
    {
        // Columns give the personality index, slot count, which slot to spot check, terminal count
        // and last terminal label.
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("slotText");
        QTest::addColumn<int>("terminals");
        QTest::addColumn<QString>("lastTerminal");
        // Two-channel index 1 has two slots; slot 1 sits at row 0, offset 1, labelled "Output
        // Level".
        QTest::newRow("two, crossfade") << 2 << 1 << 2 << 1 << "0,1,Output Level,0" << 2 << "Color 2";
        QTest::newRow("two, 2-colour first") << 2 << 2 << 8 << 0 << "0,0,Candra Primary Level,0" << 2 << "Color 2";
        QTest::newRow("two, 2-colour last") << 2 << 2 << 8 << 7 << "1,6,RGBA Random Shimmer,0" << 2 << "Color 2";
        QTest::newRow("four, pair crossfade") << 4 << 1 << 4 << 2 << "2,0,C|D Hue Mix Ratio,0" << 4 << "C|D Color 2";
        QTest::newRow("four, 3-colour + D") << 4 << 2 << 11 << 10 << "3,0,DimD,0" << 4 << "DimD";
        QTest::newRow("four, 3-colour depth") << 4 << 2 << 11 << 6 << "1,5,LFO Depth 3 (Center-Off),0" << 4 << "DimD";
        QTest::newRow("four, 4-colour last") << 4 << 3 << 12 << 11 << "1,10,RGBA Random Shimmer,0" << 4
                                             << "Candra Color 4";
        QTest::newRow("four, HSL + D") << 4 << 4 << 4 << 2 << "0,2,Luminance,0" << 4 << "DimD";
        QTest::newRow("four, HSL RGBW") << 4 << 5 << 3 << 1 << "0,1,Saturation,0" << 4 << "HSL White";
        QTest::newRow("four, Candra HSL 3") << 4 << 6 << 11 << 4 << "1,3,LFO Depth Red (Center-Off),0" << 4 << "DimD";
        QTest::newRow("four, Candra HSL 4") << 4 << 7 << 12 << 4 << "1,3,White Level,0" << 4 << "Candra White";
        QTest::newRow("six, RGBx first") << 6 << 1 << 8 << 0 << "0,0,Dimmer:  closed || open,0" << 6 << "Daylight";
        QTest::newRow("six, RGBx last") << 6 << 1 << 8 << 7 << "0,7,x Intensity (4th Color),0" << 6 << "Daylight";
        QTest::newRow("six, HSLx hue") << 6 << 4 << 7 << 4 << "0,4,Hue: 0 - 360 degree,0" << 6 << "Daylight";
        QTest::newRow("six, HSLx crossfade") << 6 << 4 << 7 << 3 << "0,3,Crossfade:  White || RGBx,0" << 6
                                             << "Daylight";
        QTest::newRow("six, 3 direct D") << 6 << 2 << 13 << 10 << "0,1,DimD,0" << 6 << "DimF";
        QTest::newRow("six, 3 direct F") << 6 << 2 << 13 << 12 << "0,3,DimF,0" << 6 << "DimF";
        QTest::newRow("six, 2 direct E") << 6 << 3 << 14 << 12 << "0,1,DimE,0" << 6 << "DimF";
        QTest::newRow("six, HSL + 2 direct") << 6 << 5 << 5 << 4 << "1,1,DimF,0" << 6 << "DimF";
        QTest::newRow("six, Candra HSL 3 direct") << 6 << 6 << 13 << 9 << "1,8,RGBA Random Shimmer,0" << 6 << "DimF";
        QTest::newRow("six, Candra HSL 2 direct") << 6 << 7 << 14 << 13 << "0,2,DimF,0" << 6 << "DimF";
    }

    void slots4118()
    {
        QFETCH(int, channels);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, at);
        QFETCH(QString, slotText);
        QFETCH(int, terminals);
        QFETCH(QString, lastTerminal);
        // Every row runs against both class 10 and class 11, so the two classes must share these
        // layouts.
        for (int c : {10, 11}) {
            const Personality &p = List(c, channels).at(index);
            QCOMPARE(p.slotLayout.size(), count);
            // at() requires the spot index to be below the count checked just above.
            QCOMPARE(SlotText(p.slotLayout.at(at)), slotText);
            QCOMPARE(p.terminalLabels.size(), terminals);
            // last() requires a non-empty list, which the terminal count check above ensures for
            // every row.
            QCOMPARE(p.terminalLabels.last(), lastTerminal);
        }
    }

    // Disabled parameter blocks offer no curve, yet own slots of the map.
    void disabledBlocksStillHaveSlots_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("descriptor");
        // Each row names a disabled parameter block in a class 10 personality.
        QTest::newRow("two, Candra") << 2 << 2 << "Candra Param Array";
        QTest::newRow("four, Candra") << 4 << 3 << "Candra Param Array";
        QTest::newRow("six, Candra") << 6 << 6 << "Candra Param Array";
        QTest::newRow("six, RGBx") << 6 << 1 << "Vesmira Params";
        QTest::newRow("six, HSLx") << 6 << 4 << "Vesmira Params";
    }

    void disabledBlocksStillHaveSlots()
    {
        QFETCH(int, channels);
        QFETCH(int, index);
        QFETCH(QString, descriptor);
        const Personality &p = List(10, channels).at(index);
        const int at = DescriptorNames(p).indexOf(descriptor);
        QVERIFY(at >= 0);
        const SubDeviceDescriptor &d = p.subDevices.at(at);
        QVERIFY(!d.enabled);
        // FindSubDevice must return the address of the descriptor inside the personality, not a
        // copy.
        QCOMPARE(p.FindSubDevice(d.code), &d);
        // Row from the code: for example code 22 gives (22 - 14) / 4 = 2.
        const int row = (d.code - 14) / 4;
        int onRow = 0;
        for (const SlotDescriptor &s : p.slotLayout)
            onRow += s.row == row ? 1 : 0;
        // At least one slot must sit on the disabled block's row.
        QVERIFY(onRow > 0);
    }

    void findSubDevice()
    {
        const Personality &p = List(10, 4).at(2); // P 14, Q 18, D7 26
        QCOMPARE(p.FindSubDevice(14)->name, QStringLiteral("Candra Primary Level"));
        QCOMPARE(p.FindSubDevice(26)->name, QStringLiteral("DimD"));
        // No descriptor on code 22 in this personality, and 0x73 is not a row code, so both
        // lookups return nullptr.
        QCOMPARE(p.FindSubDevice(22), nullptr);
        QCOMPARE(p.FindSubDevice(0x73), nullptr);
    }

    // Every builder empties all three lists first.
    void buildersStartEmpty()
    {
        // Builders used directly with the arrow and default maps, outside the catalogue.
        const PersonalityTables tables(Arrow, DimmerServoMaps::Defaults());
        const QStringList curves = Catalogue().at(10).curveNames;
        const QStringList pwm = DimmerCatalogue::PwmFrequencyNames(13);
        // A default-constructed entry; later builds reuse it to show each builder clears what an
        // earlier one left.
        FirmwareClassEntry entry;
        tables.BuildPersonalities4118(curves, pwm, entry);
        QCOMPARE(entry.sixChannelPersonalities.size(), 8);
        // After the six-channel fill above, this builder leaves the six-channel list empty and
        // sets the other two.
        tables.BuildPersonalities(false, true, curves, pwm, entry);
        QCOMPARE(entry.twoChannelPersonalities.size(), 3);
        QCOMPARE(entry.fourChannelPersonalities.size(), 8);
        QVERIFY(entry.sixChannelPersonalities.isEmpty());
        tables.BuildPersonalities6Ch(curves, pwm, entry);
        QCOMPARE(entry.sixChannelPersonalities.size(), 8);
        // Class 0 builder replaces all three lists, leaving one two- and one four-channel
        // personality.
        tables.BuildPersonalitiesClass0(curves, pwm, entry);
        QCOMPARE(entry.twoChannelPersonalities.size(), 1);
        QCOMPARE(entry.fourChannelPersonalities.size(), 1);
        QVERIFY(entry.sixChannelPersonalities.isEmpty());
        QVERIFY(entry.curveNames.isEmpty()); // the catalogue sets the curves
    }

    // The descriptors copy whatever maps the page passes.
    void descriptorsCopyThePagesMaps()
    {
        DimmerServoMaps maps = DimmerServoMaps::Defaults();
        // Distinctive replacement maps so copies can be told apart from the defaults.
        maps.mapB = {{QStringLiteral("B:"), 1}};
        maps.fallback = {{QStringLiteral("none"), 5}};
        const QVector<FirmwareClassEntry> catalogue = DimmerCatalogue::Build(Arrow, maps);
        // Class 3 two-channel index 1, descriptor 1, takes the page's mapB.
        QCOMPARE(catalogue.at(3).twoChannelPersonalities.at(1).subDevices.at(1).servoMap, maps.mapB);
        // Class 8 six-channel group descriptor 1 takes the fallback map, which servoMaps expects
        // to be empty by default.
        QCOMPARE(catalogue.at(8).sixChannelPersonalities.at(0).subDevices.at(1).servoMap, maps.fallback);
    }

    void defaultServoMaps()
    {
        const DimmerServoMaps maps = DimmerServoMaps::Defaults();
        QCOMPARE(maps.mapA, (ServoMap{{QStringLiteral("<DEFAULT>"), 0}}));
        QCOMPARE(maps.mapD, (ServoMap{{QStringLiteral("<DEFAULT>"), 3}}));
        // The three-output map names entries with a trailing colon and records 3, 4 and 5.
        QCOMPARE(maps.mapDEF, (ServoMap{{QStringLiteral("DimD:"), 3}, {QStringLiteral("DimE:"), 4},
                                        {QStringLiteral("DimF:"), 5}}));
        // The default fallback map is empty, matching the "" expectations in servoMaps.
        QVERIFY(maps.fallback.isEmpty());
    }
};

BRENNICK_TEST_MAIN(TestPersonalityTables)
#include "tst_personalitytables.moc"
