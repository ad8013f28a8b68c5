/*
 * Tests DimmerCatalogue's tables and mappings for dimmer curves and PWM frequencies. It checks the
 * curve name lists of each firmware class, the name-based tests of curve kinds, and the filters
 * that drop servo, AC wave or motor codes. It also checks the PWM frequency names of each level
 * and how codes map to combo positions when DimmerComboFiller fills a QComboBox. Catalogue()
 * builds the class list once and every test reads that one copy. The combo tests first add a "left
 * over" item to show that filling clears the combo, and they expect items without data or icons,
 * so the position alone maps back to a code.
 */
#include <QComboBox>
#include <QtTest>

#include "dimmercatalogue.h"
#include "dimmercombofiller.h"
#include "guitestmain.h"

using Codes = QVector<quint8>;
// Needed so QVector<quint8> can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Codes)

namespace {

const QString Arrow = QString(QChar(0x279C));

const QVector<FirmwareClassEntry> &Catalogue()
{
    // A function-local static, so Build runs on the first call and every test after it reads the
    // same entries.
    static const QVector<FirmwareClassEntry> catalogue = DimmerCatalogue::Build(Arrow);
    return catalogue;
}

// Inclusive at both ends: Range(2, 4) gives {2, 3, 4}, and first > last gives an empty list.
Codes Range(int first, int last)
{
    Codes codes;
    for (int code = first; code <= last; ++code)
        codes << quint8(code);
    return codes;
}

// The descriptor's code 14 equals RowStartRegister(0), so in the PWM tests it stands for row 0.
SubDeviceDescriptor WithCurves(const Codes &curves, const QString &label = QString())
{
    SubDeviceDescriptor d;
    d.name = QStringLiteral("DimA");
    d.code = 14;
    d.allowedCurves = curves;
    d.label = label;
    return d;
}

QStringList ComboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

} // namespace

class TestDimmerCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void curveListSizes_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("size");
        // One expected list length per firmware class, twelve classes in all.
        const int sizes[DimmerCatalogue::ClassCount] = {4, 11, 11, 12, 12, 12, 12, 14, 14, 14, 12, 14};
        for (int c = 0; c < DimmerCatalogue::ClassCount; ++c)
            QTest::addRow("class %d", c) << c << sizes[c];
    }

    void curveListSizes()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, size);
        QCOMPARE(Catalogue().size(), DimmerCatalogue::ClassCount);
        const QStringList &names = Catalogue().at(firmwareClass).curveNames;
        QCOMPARE(names.size(), size);
        // Names are unique, so a name finds exactly one code.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), size);
    }

    // Classes 0-9 grow one list by appending; 10 and 11 start new lists.
    void curveListsExtendOrEqual_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("equal");
        QTest::newRow("1 extends 0") << 1 << 0 << false;
        QTest::newRow("2 equals 1") << 2 << 1 << true;
        QTest::newRow("3 extends 2") << 3 << 2 << false;
        QTest::newRow("4 equals 3") << 4 << 3 << true;
        QTest::newRow("5 equals 4") << 5 << 4 << true;
        QTest::newRow("6 equals 5") << 6 << 5 << true;
        QTest::newRow("7 extends 6") << 7 << 6 << false;
        QTest::newRow("8 equals 7") << 8 << 7 << true;
        QTest::newRow("9 equals 8") << 9 << 8 << true;
    }

    void curveListsExtendOrEqual()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, base);
        QFETCH(bool, equal);
        const QStringList &names = Catalogue().at(firmwareClass).curveNames;
        const QStringList &baseNames = Catalogue().at(base).curveNames;
        // The class's list must begin with the whole base list. equal then only says whether
        // nothing was appended.
        QCOMPARE(names.mid(0, baseNames.size()), baseNames);
        QCOMPARE(names.size() == baseNames.size(), equal);
    }

    void newListsInClasses10And11()
    {
        const QStringList &class9 = Catalogue().at(9).curveNames;
        const QStringList &class10 = Catalogue().at(10).curveNames;
        const QStringList &class11 = Catalogue().at(11).curveNames;
        // Class 10 starts a new list, so even its first name differs from class 9.
        QVERIFY(class10.at(0) != class9.at(0));
        QVERIFY(!class10.contains(QStringLiteral("ISL Slow")));
        QVERIFY(!class11.contains(QStringLiteral("ISL Fast")));
        // Class 11 differs from 10 only by its two servo pairs.
        QCOMPARE(class11.mid(0, 6), class10.mid(0, 6));
        // Class 11 positions 6 to 9 replace class 10 positions 6 and 7, and every later code
        // shifts by 2. For example, AC Wave is code 8 in class 10 and code 10 in class 11.
        QCOMPARE(class11.mid(10), class10.mid(8));
    }

    void identicalEntries_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("other");
        QTest::addColumn<bool>("equal");
        QTest::newRow("3 and 4") << 3 << 4 << true;
        QTest::newRow("8 and 9") << 8 << 9 << true;
        QTest::newRow("2 and 3") << 2 << 3 << false;   // one curve more
        QTest::newRow("5 and 6") << 5 << 6 << false;   // same curves, newer names
        QTest::newRow("10 and 11") << 10 << 11 << false;
    }

    void identicalEntries()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, other);
        QFETCH(bool, equal);
        // Compares the whole entries with operator==. Classes 5 and 6 have the same curves under
        // newer names and must still differ.
        QCOMPARE(Catalogue().at(firmwareClass) == Catalogue().at(other), equal);
    }

    // A code means something only together with the class; a code the class
    // lacks names nothing.
    void curveNameOfCode_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("class 5, 2") << 5 << 2 << "Linear";
        QTest::newRow("class 10, 2") << 10 << 2 << "Non-Dim";
        QTest::newRow("class 0, 0") << 0 << 0 << "ISL Slow";
        QTest::newRow("class 0, 3") << 0 << 3 << "Non-Dim";
        QTest::newRow("class 1, 10") << 1 << 10 << "AC Wave ";
        QTest::newRow("class 3, 11") << 3 << 11 << "DC Motor (Bidirectional)";
        QTest::newRow("class 7, 13") << 7 << 13 << "16-Bit Raw (Low Byte First)";
        QTest::newRow("class 10, 8") << 10 << 8 << "AC Wave ";
        QTest::newRow("class 10, 11") << 10 << 11 << "16-Bit Raw (Low Byte First)";
        QTest::newRow("class 11, 8") << 11 << 8 << "Servo CW (16-bit H/L)";
        QTest::newRow("class 11, 10") << 11 << 10 << "AC Wave ";
        QTest::newRow("class 0, 4 unknown") << 0 << 4 << "";
        QTest::newRow("class 10, 12 unknown") << 10 << 12 << "";
        QTest::newRow("class 11, 14 unknown") << 11 << 14 << "";
        QTest::newRow("negative") << 11 << -1 << "";
        // Codes outside the list give an empty name, including −1 and 0xFFFF, which is not cut
        // down to a byte.
        QTest::newRow("word value") << 11 << 0xFFFF << "";
    }

    void curveNameOfCode()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(DimmerCatalogue::CurveName(Catalogue().at(firmwareClass).curveNames, code), name);
    }

    void curveKinds_data()
    {
        QTest::addColumn<QString>("name");
        // The tests match by exact text. "AC Wave " with its trailing blank counts as AC wave and
        // also as ISL, "AC Wave" without it counts as nothing, and lower-case "non-dim" is not
        // non-dim. A 16-bit servo is also a servo.
        QTest::addColumn<QString>("kinds"); // I isl, N non-dim, S servo, A ac wave, M motor, R raw, 6 16-bit servo
        QTest::newRow("ISL Slow") << "ISL Slow" << "I";
        QTest::newRow("ISL Fast Inverted") << "ISL Fast Inverted" << "I";
        QTest::newRow("Inverse Square Law") << "Inverse Square Law" << "I";
        QTest::newRow("ISL Inverted") << "ISL Inverted" << "I";
        QTest::newRow("AC Wave") << "AC Wave " << "IA";
        QTest::newRow("AC Wave level text") << "AC Wave (A/B) Level" << "IA";
        QTest::newRow("AC Wave without blank") << "AC Wave" << "";
        QTest::newRow("Linear") << "Linear" << "";
        QTest::newRow("Linear Inverted") << "Linear Inverted" << "";
        QTest::newRow("Non-Dim") << "Non-Dim" << "N";
        QTest::newRow("Non-Dim Inverted") << "Non-Dim Inverted" << "N";
        QTest::newRow("non-dim lower case") << "non-dim" << "";
        QTest::newRow("Servo Clockwise") << "Servo Clockwise" << "S";
        QTest::newRow("Servo CCW (8-bit)") << "Servo CCW (8-bit)" << "S";
        QTest::newRow("Servo CW (16-bit H/L)") << "Servo CW (16-bit H/L)" << "S6";
        QTest::newRow("Servo CCW (16-bit H/L)") << "Servo CCW (16-bit H/L)" << "S6";
        QTest::newRow("DC Motor") << "DC Motor (Bidirectional)" << "M";
        QTest::newRow("raw high") << "16-Bit Raw (High Byte First)" << "R";
        QTest::newRow("raw low") << "16-Bit Raw (Low Byte First)" << "R";
    }

    void curveKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, kinds);
        QCOMPARE(DimmerCatalogue::IsIslCurve(name), kinds.contains('I'));
        QCOMPARE(DimmerCatalogue::IsNonDimCurve(name), kinds.contains('N'));
        QCOMPARE(DimmerCatalogue::IsServoCurve(name), kinds.contains('S'));
        QCOMPARE(DimmerCatalogue::IsAcWaveCurve(name), kinds.contains('A'));
        QCOMPARE(DimmerCatalogue::IsDcMotorCurve(name), kinds.contains('M'));
        QCOMPARE(DimmerCatalogue::Is16BitRawCurve(name), kinds.contains('R'));
        QCOMPARE(DimmerCatalogue::Is16BitServoCurve(name), kinds.contains('6'));
    }

    // Every ISL name of every class is recognised as ISL, every servo name
    // as servo: the kinds cover the catalogue.
    void everyCatalogueNameHasItsKind()
    {
        // Extends the table above to every name of every class, so a name added to the catalogue
        // is also covered by the kind tests.
        for (const FirmwareClassEntry &entry : Catalogue()) {
            for (const QString &name : entry.curveNames) {
                if (name.startsWith(QLatin1String("ISL")) || name == QLatin1String("Inverse Square Law"))
                    QVERIFY2(DimmerCatalogue::IsIslCurve(name), qPrintable(name));
                if (name.startsWith(QLatin1String("Servo")))
                    QVERIFY2(DimmerCatalogue::IsServoCurve(name), qPrintable(name));
            }
        }
    }

    void filterCurveCodes_data()
    {
        QTest::addColumn<int>("firmwareClass");
        QTest::addColumn<bool>("allowAcWaveAndMotor");
        QTest::addColumn<bool>("allowServo");
        QTest::addColumn<Codes>("codes");
        // In class 11, codes 6 to 9 are the servo curves and 10 and 11 the AC wave and motor ones.
        // Codes 12 and 13 stay under every setting.
        QTest::newRow("class 11, no motor") << 11 << false << true << Range(0, 9) + Codes{12, 13};
        QTest::newRow("class 11, no servo") << 11 << true << false << Range(0, 5) + Range(10, 13);
        QTest::newRow("class 11, all") << 11 << true << true << Range(0, 13);
        QTest::newRow("class 11, neither") << 11 << false << false << Range(0, 5) + Codes{12, 13};
        // Class 10 has the same layout two codes lower: servo at 6 and 7, AC wave and motor at 8
        // and 9, and raw at 10 and 11.
        QTest::newRow("class 10, no motor") << 10 << false << true << Range(0, 7) + Codes{10, 11};
        QTest::newRow("class 10, no servo") << 10 << true << false << Range(0, 5) + Range(8, 11);
        // Class 0's four curves contain no servo, AC wave or motor, so nothing is dropped.
        QTest::newRow("class 0, neither") << 0 << false << false << Range(0, 3);
        // Class 1's only code past 9 is 10, AC Wave, which the motor filter drops.
        QTest::newRow("class 1, no motor") << 1 << false << true << Range(0, 9);
        QTest::newRow("class 3, no motor") << 3 << false << true << Range(0, 9);
        // In class 3 the servo curves are 8 and 9, while 10 and 11 are AC wave and DC motor.
        QTest::newRow("class 3, no servo") << 3 << true << false << Range(0, 7) + Codes{10, 11};
        QTest::newRow("class 7, no motor") << 7 << false << true << Range(0, 9) + Codes{12, 13};
    }

    void filterCurveCodes()
    {
        QFETCH(int, firmwareClass);
        QFETCH(bool, allowAcWaveAndMotor);
        QFETCH(bool, allowServo);
        QFETCH(Codes, codes);
        QCOMPARE(DimmerCatalogue::FilterCurveCodes(Catalogue().at(firmwareClass).curveNames, allowAcWaveAndMotor,
                                                   allowServo),
                 codes);
    }

    void pwmFrequencyNames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Levels 0 and 1 name four frequencies, 2 and 4 name five, and 5 and 13 name seven. A
        // code's meaning changes with the level: code 3 is 20kHz at level 1 but 10kHz at level 2.
        QTest::newRow("level 0, first") << 0 << 4 << 0 << "77Hz (high power)";
        QTest::newRow("level 0, 615Hz") << 0 << 4 << 1 << "615Hz (LED 16-bit)";
        QTest::newRow("level 0, 5kHz") << 0 << 4 << 2 << "5kHz (LED 13-bit)";
        QTest::newRow("level 1, last") << 1 << 4 << 3 << "20kHz (LED 11-bit)";
        QTest::newRow("level 2, 10kHz") << 2 << 5 << 3 << "10kHz (LED 12-bit)";
        QTest::newRow("level 4, last") << 4 << 5 << 4 << "20kHz (LED 11-bit)";
        QTest::newRow("level 5, 1230Hz") << 5 << 7 << 2 << "1230Hz (LED 15-bit)";
        QTest::newRow("level 5, 40kHz") << 5 << 7 << 6 << "40kHz (LED 10-bit)";
        QTest::newRow("level 13, 10kHz") << 13 << 7 << 4 << "10kHz (LED 12-bit)";
    }

    void pwmFrequencyNames()
    {
        QFETCH(int, level);
        QFETCH(int, size);
        QFETCH(int, code);
        QFETCH(QString, name);
        const QStringList names = DimmerCatalogue::PwmFrequencyNames(level);
        QCOMPARE(names.size(), size);
        QCOMPARE(names.at(code), name);
    }

    void filterPwmCodes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("allowLowFrequencies");
        QTest::addColumn<Codes>("codes");
        // Without low frequencies, codes 0 and 1 are dropped in each list shown, so level 5 keeps
        // 2 to 6.
        QTest::newRow("level 5, high") << 5 << false << Range(2, 6);
        QTest::newRow("level 5, all") << 5 << true << Range(0, 6);
        QTest::newRow("level 0, high") << 0 << false << Codes{2, 3};
        QTest::newRow("level 0, all") << 0 << true << Range(0, 3);
        QTest::newRow("level 2, high") << 2 << false << Range(2, 4);
        QTest::newRow("level 13, high") << 13 << false << Range(2, 6);
    }

    void filterPwmCodes()
    {
        QFETCH(int, level);
        QFETCH(bool, allowLowFrequencies);
        QFETCH(Codes, codes);
        QCOMPARE(DimmerCatalogue::FilterPwmCodes(DimmerCatalogue::PwmFrequencyNames(level), allowLowFrequencies),
                 codes);
    }

    void acWaveComboText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("text");
        // The AC wave entry, code 8 in class 10, gets the pair label only for a "(X/Y)" label and
        // firmware 4.100 or 4.118. It stays "AC Wave " for 4.99, 5.50, 3.200, an empty label or
        // the top curve's label.
        QTest::newRow("pair, 4.118") << "(A/B)" << 4 << 118 << "AC Wave (A/B) Level";
        QTest::newRow("pair, 4.100") << "(C/D)" << 4 << 100 << "AC Wave (C/D) Level";
        QTest::newRow("pair, 4.99") << "(A/B)" << 4 << 99 << "AC Wave ";
        QTest::newRow("pair, 5.050") << "(D/E)" << 5 << 50 << "AC Wave ";
        QTest::newRow("pair, 3.200") << "(A/B)" << 3 << 200 << "AC Wave ";
        QTest::newRow("no label, 4.118") << "" << 4 << 118 << "AC Wave ";
        QTest::newRow("top curve, 4.118") << "Ampl./Freq." << 4 << 118 << "AC Wave ";
    }

    void acWaveComboText()
    {
        QFETCH(QString, label);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, text);
        const QStringList &names = Catalogue().at(10).curveNames;
        const SubDeviceDescriptor d = WithCurves(Range(0, 11), label);
        QComboBox combo;
        DimmerComboFiller::FillCurveCombo(&combo, names, d, major, minor);
        // Every code 0 to 11 is allowed here, so the combo holds the whole list and position
        // equals code.
        QCOMPARE(combo.count(), names.size());
        QCOMPARE(combo.itemText(8), text);
        // Only the AC wave entry changes.
        QCOMPARE(combo.itemText(7), names.at(7));
        QCOMPARE(combo.itemText(9), names.at(9));
    }

    void topCurveDescriptor()
    {
        for (const FirmwareClassEntry &entry : Catalogue()) {
            const SubDeviceDescriptor top = DimmerCatalogue::TopCurveDescriptor(entry.curveNames);
            QCOMPARE(top.name, QStringLiteral("Top Curve"));
            // The top curve allows every code of its class's list. Its label is not a pair, so
            // even at firmware 4.118 the combo repeats the names unchanged.
            QCOMPARE(int(top.code), 0x73);
            QVERIFY(top.enabled);
            QCOMPARE(top.label, QStringLiteral("Ampl./Freq."));
            QCOMPARE(top.allowedCurves, Range(0, entry.curveNames.size() - 1));
            QComboBox combo;
            DimmerComboFiller::FillCurveCombo(&combo, entry.curveNames, top, 4, 118);
            QCOMPARE(ComboTexts(combo), entry.curveNames);
        }
    }

    // The combo lists allowed codes ascending whatever the allowed order;
    // a position maps back to its code and a code to its position, and a
    // code the combo does not offer maps to nothing.
    void curveComboPositions_data()
    {
        QTest::addColumn<Codes>("allowed");
        QTest::addColumn<Codes>("comboCodes");
        // The combo lists the allowed codes sorted and without repeats. Codes past the list, such
        // as 12 and 200 in class 10's twelve names, are dropped.
        QTest::newRow("unsorted") << Codes{5, 1, 3} << Codes{1, 3, 5};
        QTest::newRow("past the list") << Codes{0, 11, 12, 200} << Codes{0, 11};
        QTest::newRow("duplicates") << Codes{2, 2, 4} << Codes{2, 4};
        QTest::newRow("none") << Codes{} << Codes{};
    }

    void curveComboPositions()
    {
        QFETCH(Codes, allowed);
        QFETCH(Codes, comboCodes);
        const QStringList &names = Catalogue().at(10).curveNames; // 12 names
        const SubDeviceDescriptor d = WithCurves(allowed);
        QCOMPARE(DimmerCatalogue::CurveComboCodes(names, d), comboCodes);

        QComboBox combo;
        combo.addItem(QStringLiteral("left over"));
        DimmerComboFiller::FillCurveCombo(&combo, names, d, 4, 118);
        QCOMPARE(combo.count(), comboCodes.size());
        for (int position = 0; position < comboCodes.size(); ++position) {
            const int code = comboCodes.at(position);
            QCOMPARE(combo.itemText(position), names.at(code));
            // No data or icon is stored on the items, so only the position links a row to its
            // code.
            QVERIFY(!combo.itemData(position).isValid());
            QVERIFY(combo.itemIcon(position).isNull());
            QCOMPARE(DimmerCatalogue::CurveCodeAtPosition(names, d, position), code);
            QCOMPARE(DimmerCatalogue::CurveComboPosition(names, d, code), position);
        }
        // Positions outside the combo, one past the end or −1, give −1.
        QCOMPARE(DimmerCatalogue::CurveCodeAtPosition(names, d, comboCodes.size()), -1);
        QCOMPARE(DimmerCatalogue::CurveCodeAtPosition(names, d, -1), -1);
        // Codes no row offers, including word values whose low byte is offered.
        for (int code : {-1, 6, 12, 200, 0x100, 0x102, 0xFFFF})
            QCOMPARE(DimmerCatalogue::CurveComboPosition(names, d, code), -1);
    }

    void emptyCurveListFillsNothing()
    {
        // The combo is cleared first, so an empty name list leaves it empty rather than holding
        // the old item.
        QComboBox combo;
        combo.addItem(QStringLiteral("left over"));
        DimmerComboFiller::FillCurveCombo(&combo, QStringList(), WithCurves(Range(0, 3)), 4, 118);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(DimmerCatalogue::CurveCodeAtPosition(QStringList(), WithCurves(Range(0, 3)), 0), -1);
    }

    // The frequency combo offers the codes of the row's first descriptor, or
    // every code for the device-wide setting or a row without a descriptor.
    void pwmFrequencyCombo_data()
    {
        QTest::addColumn<int>("firmwareClass");
        // personality picks a six-channel personality of the class. row picks the descriptor whose
        // code is RowStartRegister(row), and −1 means the device-wide setting.
        QTest::addColumn<int>("personality"); // six-channel list
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("row");
        QTest::addColumn<Codes>("offered");
        QTest::newRow("device-wide") << 11 << 0 << 13 << -1 << Range(0, 6);
        QTest::newRow("DimABC row") << 11 << 0 << 13 << 0 << Range(2, 6);
        QTest::newRow("DimDEF row") << 11 << 0 << 13 << 1 << Range(0, 6);
        QTest::newRow("row without descriptor") << 11 << 0 << 13 << 2 << Range(0, 6);
        QTest::newRow("Vesmira row") << 10 << 1 << 13 << 0 << Range(2, 6);
        QTest::newRow("class 8 DimABC") << 8 << 0 << 13 << 0 << Range(2, 6);
        // Codes the device's level does not name are not offered: level 4
        // names five frequencies.
        QTest::newRow("level 4, DimABC") << 11 << 0 << 4 << 0 << Range(2, 4);
        QTest::newRow("level 4, DimDEF") << 11 << 0 << 4 << 1 << Range(0, 4);
    }

    void pwmFrequencyCombo()
    {
        QFETCH(int, firmwareClass);
        QFETCH(int, personality);
        QFETCH(int, level);
        QFETCH(int, row);
        QFETCH(Codes, offered);
        const Personality &p = Catalogue().at(firmwareClass).sixChannelPersonalities.at(personality);
        const QStringList names = DimmerCatalogue::PwmFrequencyNames(level);

        QComboBox combo;
        combo.addItem(QStringLiteral("left over"));
        // Returns the codes in combo order. The caller must keep this list, because the combo
        // items carry no code.
        const Codes stored = DimmerComboFiller::FillPwmFrequencyCombo(&combo, level, p.subDevices, row);
        QCOMPARE(stored, offered);
        QCOMPARE(DimmerCatalogue::OfferedPwmCodes(names, p.subDevices, row), offered);
        QCOMPARE(combo.count(), offered.size());
        for (int position = 0; position < offered.size(); ++position) {
            QCOMPARE(combo.itemText(position), names.at(offered.at(position)));
            QVERIFY(!combo.itemData(position).isValid());
            QCOMPARE(DimmerCatalogue::PwmCodeAtPosition(stored, position), int(offered.at(position)));
            QCOMPARE(DimmerCatalogue::PwmComboPosition(stored, offered.at(position)), position);
        }
        QCOMPARE(DimmerCatalogue::PwmCodeAtPosition(stored, offered.size()), -1);
        QCOMPARE(DimmerCatalogue::PwmCodeAtPosition(stored, -1), -1);
        QCOMPARE(DimmerCatalogue::PwmComboPosition(stored, 7), -1);
        // 0x1FF is not cut to its low byte, so it matches no stored code.
        QCOMPARE(DimmerCatalogue::PwmComboPosition(stored, 0x1FF), -1);
        if (!offered.contains(0)) {
            QVERIFY(!ComboTexts(combo).contains(QStringLiteral("77Hz (high power)")));
            QVERIFY(!ComboTexts(combo).contains(QStringLiteral("615Hz (LED 16-bit)")));
            QCOMPARE(DimmerCatalogue::PwmComboPosition(stored, 0), -1);
        }
    }

    // An allowed PWM list is kept in its own order; a code past the list
    // adds no entry and is not kept, so positions and codes stay in step.
    void pwmCodesKeepOrderAndStep()
    {
        SubDeviceDescriptor d = WithCurves(Range(0, 3));
        d.code = 18;
        // Code 18 is RowStartRegister(1), so this descriptor serves row 1, the row passed below.
        d.allowedPwm = Codes{4, 6, 0, 3};
        QComboBox combo;
        const Codes stored = DimmerComboFiller::FillPwmFrequencyCombo(&combo, 2, {d}, 1);
        // Level 2 names codes 0 to 4, so 6 is dropped. The rest keep the allowed order 4, 0, 3
        // rather than being sorted.
        QCOMPARE(stored, (Codes{4, 0, 3}));
        QCOMPARE(ComboTexts(combo), (QStringList{QStringLiteral("20kHz (LED 11-bit)"),
                                                 QStringLiteral("77Hz (high power)"),
                                                 QStringLiteral("10kHz (LED 12-bit)")}));
        // A dropped code has no position, so positions and stored codes stay in step.
        QCOMPARE(DimmerCatalogue::PwmComboPosition(stored, 6), -1);
    }

    // A code goes to another level as its frequency, and only to a row
    // that offers that frequency.
    void pwmCodeAtLevel_data()
    {
        QTest::addColumn<int>("fromLevel");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");   // of the class 11 six-channel personality 0, at level 15
        QTest::addColumn<int>("expected");
        // Level 1 codes 2 and 3 are 5kHz and 20kHz, which sit at codes 3 and 5 in level 15's list.
        QTest::newRow("5kHz onto DimABC") << 1 << 2 << 0 << 3;
        QTest::newRow("20kHz onto DimABC") << 1 << 3 << 0 << 5;
        // 77Hz exists at level 15 as code 0, but DimABC does not offer it, so the result is −1.
        QTest::newRow("77Hz onto DimABC, which lacks it") << 1 << 0 << 0 << -1;
        QTest::newRow("77Hz onto DimDEF") << 1 << 0 << 1 << 0;
        // At level 3, code 3 is 10kHz, which is code 4 at level 15.
        QTest::newRow("10kHz onto DimDEF") << 3 << 3 << 1 << 4;
        // Level 1 names only codes 0 to 3, so code 4 has no frequency to carry over.
        QTest::newRow("a code past its list") << 1 << 4 << 1 << -1;
        QTest::newRow("an unknown code") << 1 << -1 << 1 << -1;
    }

    void pwmCodeAtLevel()
    {
        QFETCH(int, fromLevel);
        QFETCH(int, code);
        QFETCH(int, row);
        QFETCH(int, expected);
        const Personality &p = Catalogue().at(11).sixChannelPersonalities.at(0);
        const Codes offered =
            DimmerCatalogue::OfferedPwmCodes(DimmerCatalogue::PwmFrequencyNames(15), p.subDevices, row);
        // The code is mapped by its frequency name at fromLevel, then kept only if the row offers
        // the matching code at level 15.
        QCOMPARE(DimmerCatalogue::PwmCodeAtLevel(code, fromLevel, 15, offered), expected);
    }

    void firstMatchingDescriptorWins()
    {
        SubDeviceDescriptor first = WithCurves(Range(0, 3));
        first.allowedPwm = Codes{1};
        SubDeviceDescriptor second = first;
        second.allowedPwm = Codes{2};
        const QStringList names = DimmerCatalogue::PwmFrequencyNames(5);
        // Both descriptors have code 14 and so match row 0. The earlier one, allowing only code 1,
        // is the one used.
        QCOMPARE(DimmerCatalogue::OfferedPwmCodes(names, {first, second}, 0), Codes{1});
        // Row 4 has no start register, so no descriptor matches and all seven codes of level 5 are
        // offered.
        QCOMPARE(DimmerCatalogue::OfferedPwmCodes(names, {first, second}, 4), Range(0, 6));
    }

    void rowStartRegisters()
    {
        // Rows 0 to 3 start at 14 + 4 × row. Any other row, negative or past 3, gives −1.
        QCOMPARE(DimmerCatalogue::RowStartRegister(0), 14);
        QCOMPARE(DimmerCatalogue::RowStartRegister(1), 18);
        QCOMPARE(DimmerCatalogue::RowStartRegister(2), 22);
        QCOMPARE(DimmerCatalogue::RowStartRegister(3), 26);
        QCOMPARE(DimmerCatalogue::RowStartRegister(4), -1);
        QCOMPARE(DimmerCatalogue::RowStartRegister(-1), -1);
    }
};

BRENNICK_GUI_TEST_MAIN(TestDimmerCatalogue)
#include "tst_dimmercatalogue.moc"
