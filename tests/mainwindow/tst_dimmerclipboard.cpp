// The dimmers' settings clipboard through the main window's slots: copy,
// change the device, paste back; a slot per channel count; firmware classes
// that refuse the paste; answering No; equal values writing nothing; the
// per-output PWM and smoothing registers from firmware 4.118 on; pastes
// within one class to firmware that lacks registers of the copy; values
// without a name; a refused write; and a DEMO dimmer.

#include <QMessageBox>
#include <QPushButton>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "deviceregisters.h"
#include "clipboardsteps.h"
#include "guitestmain.h"
#include "linktestaccess.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"

namespace {

// These are unit addresses on the simulated dongle, and initTestCase gives each its type, firmware
// and model code. The tests share these units, so each test that changes registers puts them back
// with ResetValues.
constexpr quint8 Lumbra2 = 1;      // 4.131: class 11, level 20
constexpr quint8 Lumbra2b = 2;     // 4.131
constexpr quint8 Lumbra4 = 3;      // 4.131
constexpr quint8 Lumbra6 = 4;      // 4.131
constexpr quint8 Lumbra2v117 = 5;  // class 9, level 14: one PWM and smoothing setting
constexpr quint8 Lumbra2v116 = 6;  // class 9
constexpr quint8 Lumbra2v120 = 7;  // class 10
constexpr quint8 Lumbra2v50 = 8;   // class 6, level 6: one curve tweak
constexpr quint8 Lumbra2v0 = 9;    // 3.50, level 0
constexpr quint8 Candra2 = 10;     // 4.131, a flicker dimmer
// Class 11 as 4.131, but the page's version gates read the minor alone:
constexpr quint8 Lumbra4v5 = 11;    // 5.0, level 1: one PWM and smoothing setting, no tweaks or non-dim
constexpr quint8 Lumbra4v5100 = 12; // 5.100, level 13: tweaks per output, one PWM and smoothing setting
constexpr quint8 Lumbra4v5118 = 13; // 5.118, level 15: everything per output

// This is the paste button's whole tooltip when the target's firmware class differs from the
// copy's; firmwareClasses compares against it for equality.
const QString Mismatch =
    QStringLiteral("Pasting data from the clipboard is not possible due to a firmware version mismatch!");

// "register=value" pairs, hexadecimal.
QVector<QPair<quint8, quint8>> Pairs(const QStringList &changes)
{
    // Example: "23=02" becomes the pair (0x23, 0x02). Both sides are read as hexadecimal and cut
    // to one octet by the quint8 cast.
    QVector<QPair<quint8, quint8>> pairs;
    for (const QString &change : changes) {
        const QStringList parts = change.split(QLatin1Char('='));
        pairs.append({quint8(parts.at(0).toUInt(nullptr, 16)), quint8(parts.at(1).toUInt(nullptr, 16))});
    }
    return pairs;
}

} // namespace

class TestDimmerClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void firmwareClasses_data();
    void firmwareClasses();
    void acrossFirmwareOfOneClass_data();
    void acrossFirmwareOfOneClass();
    void pageShowsTheTargetAfterAPaste();
    void flickerDimmerHasNoClipboard();
    void answeringNoWritesNothing();
    void equalValuesWriteNothing_data();
    void equalValuesWriteNothing();
    void levelZeroCopyIsItsHeaderAlone();
    void valuesWithoutAName();
    void refusedWriteIsReportedAndThePasteGoesOn();
    void slotPerChannelCount_data();
    void slotPerChannelCount();
    void demoDimmerRoundTrip();

private:
    // Every dimmer starts with these values: blink 0.5 s at level 200, PWM
    // 5kHz (code 3) and smoothing Medium (4) in every register, tweaks 100,
    // non-dim 38/2.
    void SetDimmer(quint8 unit, quint8 type, quint8 major, quint8 minor, quint8 model);
    void ResetValues(quint8 unit);
    // Selects the unit (again), answering its out-of-date box the first
    // time.
    void Select(quint8 unit);
    void Copy(const QString &typeName);
    // Runs the paste, answering the question; the report, or "" when none
    // came.
    QString Paste(const QString &answer);
    // Both helpers read the main window's form, so they describe whichever unit was selected last.
    QPushButton *PasteButton() { return network.window->Form().pasteFromClipboardButton; }
    // isVisibleTo judges visibility relative to the window, so the check holds whether or not the
    // window is on screen.
    bool PasteShown() { return PasteButton()->isVisibleTo(network.window.get()); }

    // Created anew in init and checked in cleanup, so each test fails on its own warnings only.
    std::unique_ptr<WarningGuard> warnings;
    // Created in initTestCase and released in cleanupTestCase only after the window is gone.
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
    // Holds the units whose first selection raises an out-of-date box. Select removes a unit once
    // it answers that box, so the box is expected only once per unit.
    QSet<int> oldFirmware;
};

void TestDimmerClipboard::initTestCase()
{
    // Collects the warnings raised while the network is built, and there must be none; init's
    // guard does not exist yet at this point.
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    // The arguments are unit, device type, firmware major and minor, and model code. Lumbra4 and
    // the three 5.x units share type 4 and model 5 and differ only in firmware.
    SetDimmer(Lumbra2, 3, 4, 131, 6);
    SetDimmer(Lumbra2b, 3, 4, 131, 6);
    SetDimmer(Lumbra4, 4, 4, 131, 5);
    SetDimmer(Lumbra6, 5, 4, 131, 26);
    SetDimmer(Lumbra2v117, 3, 4, 117, 6);
    SetDimmer(Lumbra2v116, 3, 4, 116, 6);
    SetDimmer(Lumbra2v120, 3, 4, 120, 6);
    SetDimmer(Lumbra2v50, 3, 4, 50, 6);
    SetDimmer(Lumbra2v0, 3, 3, 50, 6);
    SetDimmer(Candra2, 9, 4, 131, 0);
    SetDimmer(Lumbra4v5, 4, 5, 0, 5);
    SetDimmer(Lumbra4v5100, 4, 5, 100, 5);
    SetDimmer(Lumbra4v5118, 4, 5, 118, 5);
    // The 4.50 and 3.50 units are the ones expected to raise the out-of-date box on their first
    // selection.
    oldFirmware = {Lumbra2v50, Lumbra2v0};
    network.Start(dongle.get(), Lumbra4v5118);
    QVERIFY(network.up);
    CHECKED(SelectFirstNewerFirmware(*network.window, Lumbra4v5));
    QVERIFY(guard.Messages().isEmpty());
}

void TestDimmerClipboard::cleanupTestCase()
{
    // The window is shut down and destroyed before the dongle, which Start was given as a raw
    // pointer.
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestDimmerClipboard::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestDimmerClipboard::cleanup()
{
    // The messages are taken before the guard is destroyed, and the test fails listing all of
    // them.
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestDimmerClipboard::SetDimmer(quint8 unit, quint8 type, quint8 major, quint8 minor, quint8 model)
{
    dongle->AddDevice(unit);
    dongle->SetRegister(unit, DeviceRegister::DeviceType, type);
    dongle->SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Dimmer"));
    // The serial is CLIP-<unit> in Latin-1, padded with zeros to 20 octets, so each unit has its
    // own.
    dongle->SetRegisters(unit, DeviceRegister::SerialNumber,
                         QStringLiteral("CLIP-%1").arg(unit).toLatin1().leftJustified(20, '\0'));
    // The legacy and enhanced versions carry the same major.minor. The enhanced serial is five
    // zero octets followed by the unit number.
    dongle->SetLegacyVersion(unit, major, minor);
    SimulatedDongle::EnhancedInfo info;
    info.version = {{major, minor, 0, 0}};
    info.modelCode = model;
    info.serial = QByteArray(5, '\0') + char(unit);
    dongle->SetEnhancedInfo(unit, info);
    // Every dimmer starts from the same values, so copies between units compare equal unless a
    // test changes something.
    ResetValues(unit);
}

void TestDimmerClipboard::ResetValues(quint8 unit)
{
    // The tests below bear out this register map: 0x59 is blink duration (125 shows as 0.5
    // seconds) and 0x89 is blink level. 0x1E to 0x21 hold smoothing and 0x22 to 0x25 hold PWM,
    // each per output DimA to DimD. 0x5E and 0x5F are the device-wide PWM and smoothing. 0xAC to
    // 0xAF are the per-output curve tweaks and 0x72 is the single tweak. 0x67 and 0x68 are the
    // non-dim threshold and hysteresis.
    dongle->SetRegister(unit, 0x59, 125);
    dongle->SetRegister(unit, 0x89, 200);
    dongle->SetRegisters(unit, 0x1E, QByteArray(4, char(4)));
    dongle->SetRegisters(unit, 0x22, QByteArray(4, char(3)));
    dongle->SetRegister(unit, 0x5E, 3);
    dongle->SetRegister(unit, 0x5F, 4);
    dongle->SetRegisters(unit, 0xAC, QByteArray(4, char(100)));
    dongle->SetRegister(unit, 0x72, 100);
    dongle->SetRegister(unit, 0x67, 38);
    dongle->SetRegister(unit, 0x68, 2);
}

void TestDimmerClipboard::Select(quint8 unit)
{
    ModalDialogHelper dialogs;
    // QSet::remove returns true only while the unit is still in the set, so the box is expected
    // once per unit.
    if (oldFirmware.remove(unit))
        dialogs.Expect(QStringLiteral("Brennick"), QString(), QStringLiteral("OK"));
    QAbstractButton *entry = network.window->DeviceEntry(unit).button;
    // An entry that is already checked is refreshed through ResetSelectedDevice rather than
    // clicked. That is how register changes made on the dongle reach the page in roundTrip.
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(dialogs);
    // Index 1 of the operation stack must be showing once the unit is selected.
    QCOMPARE(network.window->Form().operationStackedWidget->currentIndex(), 1);
}

void TestDimmerClipboard::Copy(const QString &typeName)
{
    CHECKED(CopyToClipboard(*network.window, typeName));
}

QString TestDimmerClipboard::Paste(const QString &answer)
{
    // Unlike Copy, this call is not wrapped, so callers follow it with RETURN_IF_FAILED before
    // they use the report.
    return PasteFromClipboard(*network.window, answer);
}

void TestDimmerClipboard::roundTrip_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("changes");   // made on the device after the copy
    QTest::addColumn<QStringList>("writes");    // by the paste, in order
    QTest::addColumn<QStringList>("lines");     // some of the report's lines
    QTest::addColumn<QStringList>("absent");    // texts the report lacks

    // From 4.118 the blink level and the outputs' own PWM and smoothing
    // registers are pasted; the old device-wide registers and the rows the
    // model lacks are not.
    QTest::newRow("Lumbra2 4.131")
        << int(Lumbra2) << "Lumbra2"
        << QStringList{"59=00", "89=11", "23=02", "1e=06", "ad=07", "67=01", "68=09", "5e=00", "5f=00", "24=05"}
        << QStringList{"1:59=7d", "1:89=c8", "1:23=03", "1:1e=04", "1:ad=64", "1:67=26", "1:68=02"}
        << QStringList{"success: Power-Up Blink Duration set to: 0.5 seconds\n",
                       "success: Power-Up Blink Level set to: 200\n",
                       "success: ISL PWM Frequency DimA set to: 5kHz (LED 13-bit)\n",
                       "success: ISL PWM Frequency DimB set to: 5kHz (LED 13-bit)\n",
                       "success: ISL Lingerel DimA set to: Medium\n",
                       "success: ISL Curve Tweak DimB set to: 100 (of 255)\n",
                       "success: Non-Dim Threshold set to: 38\n"}
        << QStringList{"DimC", "ISL PWM Frequency: ", "ISL Lingerel: "};
    // Lumbra4 has the DimD registers 0x25, 0x21 and 0xAF, so changes to them come back. Each write
    // reads unit:register=value in hex, so 3:25=03 puts PWM code 3 back on unit 3.
    QTest::newRow("Lumbra4 4.131") << int(Lumbra4) << "Lumbra4" << QStringList{"25=01", "21=00", "af=00"}
                                   << QStringList{"3:25=03", "3:21=04", "3:af=64"}
                                   << QStringList{"--- Values specific to a Lumbra4 ---\n",
                                                  "success: ISL PWM Frequency DimD set to: 5kHz (LED 13-bit)\n",
                                                  "success: ISL Lingerel DimD set to: Medium\n",
                                                  "success: ISL Curve Tweak DimD set to: 100 (of 255)\n"}
                                   << QStringList{"DimABC"};
    // The six-channel dimmer's two groups use the registers of rows A and B.
    QTest::newRow("Lumbra6 4.131")
        << int(Lumbra6) << "Lumbra6" << QStringList{"22=05", "1f=01", "ac=09", "24=00", "20=00"}
        << QStringList{"4:22=03", "4:1f=04", "4:ac=64"}
        << QStringList{"--- Values specific to a Lumbra6 ---\n",
                       "success: ISL PWM Frequency DimABC set to: 5kHz (LED 13-bit)\n",
                       "success: ISL Lingerel DimDEF set to: Medium\n",
                       "success: ISL Curve Tweak DimABC set to: 100 (of 255)\n"}
        << QStringList{"DimC", "DimD "};
    // Before 4.118: one PWM and one smoothing register, no blink level.
    QTest::newRow("Lumbra2 4.117") << int(Lumbra2v117) << "Lumbra2"
                                   << QStringList{"5e=02", "5f=07", "ac=01", "89=09", "22=00", "1e=00"}
                                   << QStringList{"5:5e=03", "5:5f=04", "5:ac=64"}
                                   << QStringList{"success: ISL PWM Frequency set to: 5kHz (LED 13-bit)\n",
                                                  "success: ISL Lingerel set to: Medium\n",
                                                  "success: ISL Curve Tweak DimA set to: 100 (of 255)\n"}
                                   << QStringList{"Blink Level", "PWM Frequency Dim", "Lingerel Dim"};
    // Before 4.100: one curve tweak.
    QTest::newRow("Lumbra2 4.050") << int(Lumbra2v50) << "Lumbra2" << QStringList{"72=00", "67=00", "ad=00"}
                                   << QStringList{"8:72=64", "8:67=26"}
                                   << QStringList{"success: ISL Curve Tweak  set to: 100 (of 255)\n",
                                                  "success: Non-Dim Threshold set to: 38\n"}
                                   << QStringList{"Tweak Dim"};
}

void TestDimmerClipboard::roundTrip()
{
    QFETCH(int, unit);
    QFETCH(QString, model);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    // The copy reads what the unit holds after ResetValues; the first Select may answer the
    // out-of-date box.
    CHECKED(Select(quint8(unit)));
    CHECKED(Copy(model));
    // Right after the copy, the unit itself is a valid paste target, enabled and with a tooltip.
    QVERIFY(PasteShown());
    QVERIFY(PasteButton()->isEnabled());
    QVERIFY(PasteButton()->toolTip().startsWith(QStringLiteral("Paste the clipboard values to this device:\n\n")));
    const auto changed = Pairs(changes);
    // The changes go to the dongle behind the window's back, and the second Select makes the page
    // read them.
    for (const auto &change : changed)
        dongle->SetRegister(quint8(unit), change.first, change.second);
    CHECKED(Select(quint8(unit)));

    const QString report = CheckedPaste(*network.window, *dongle, writes, lines, absent);
    RETURN_IF_FAILED();
    QVERIFY2(report.startsWith(QStringLiteral("Results of device update:\n\n")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("--- Values specific to a ") + model + QStringLiteral(" ---\n")),
             qPrintable(report));
    // Only the values the firmware reads went back; the device was read anew.
    for (const auto &change : changed) {
        // Example: unit 1 and register 0x23 give the prefix "1:23=", which is matched against the
        // expected writes to tell pasted registers from skipped ones.
        const QString prefix = QStringLiteral("%1:%2=").arg(unit).arg(change.first, 2, 16, QLatin1Char('0'));
        const bool pasted = !writes.filter(prefix).isEmpty();
        // A pasted register must have lost its changed value and a skipped one must still hold it.
        // For instance, 0x5E set to 0 on the 4.131 Lumbra2 stays 0.
        QCOMPARE(dongle->Register(quint8(unit), change.first) == change.second, !pasted);
    }
    // The spin box shows 38 again only if the page was read after the paste.
    QCOMPARE(network.window->Form().nonDimThresholdSpinBox->value(), 38);
    // The rows share units, so the starting values are restored for the next row and the next
    // test.
    ResetValues(quint8(unit));
}

void TestDimmerClipboard::firmwareClasses_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("allowed");

    // By the unit constants, 4.131 is class 11, 4.117 and 4.116 are class 9, and 4.120 is class
    // 10. The two same-class cases allow the paste and the two cross-class cases refuse it, one
    // going up in version and one going down.
    QTest::newRow("4.131 to 4.117") << int(Lumbra2) << int(Lumbra2v117) << false;
    QTest::newRow("4.117 to 4.116, both class 9") << int(Lumbra2v117) << int(Lumbra2v116) << true;
    QTest::newRow("4.120 to 4.131") << int(Lumbra2v120) << int(Lumbra2) << false;
    QTest::newRow("4.131 to 4.131") << int(Lumbra2) << int(Lumbra2b) << true;
}

void TestDimmerClipboard::firmwareClasses()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, allowed);

    CHECKED(Select(quint8(source)));
    CHECKED(Copy(QStringLiteral("Lumbra2")));
    CHECKED(Select(quint8(target)));
    QVERIFY(PasteShown());
    // A refused paste still shows the button, disabled, with the mismatch text as its whole
    // tooltip.
    QCOMPARE(PasteButton()->isEnabled(), allowed);
    QCOMPARE(PasteButton()->toolTip() == Mismatch, !allowed);
    // An allowed paste lists the copied values under the model's header in the tooltip.
    if (allowed)
        QVERIFY(PasteButton()->toolTip().contains(QStringLiteral("--- Values specific to a Lumbra2 ---\n")));
}

void TestDimmerClipboard::acrossFirmwareOfOneClass_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("changes");   // made on the target before the paste
    QTest::addColumn<QStringList>("writes");    // by the paste, in order
    QTest::addColumn<QStringList>("lines");     // some of the report's lines
    QTest::addColumn<QStringList>("absent");    // texts the report lacks

    const QString no = QStringLiteral(": not supported by this device's firmware\n");
    const QStringList dims{" DimA", " DimB", " DimC", " DimD"};
    // perRow("ISL Lingerel") gives four lines, from "ISL Lingerel DimA: not supported by this
    // device's firmware\n" through DimD.
    const auto perRow = [&](const QString &name) {
        QStringList lines;
        for (const QString &dim : dims)
            lines.append(name + dim + no);
        return lines;
    };

    // The source's per-output registers are absent at 5.0, and its
    // device-wide ones were never read, so never pasted.
    QTest::newRow("4.131 to 5.0")
        << int(Lumbra4) << int(Lumbra4v5)
        << QStringList{"59=00", "5e=01", "5f=02", "22=05", "1e=06", "ac=07", "67=01", "68=09"}
        << QStringList{"11:59=7d"}
        << QStringList{"success: Power-Up Blink Duration set to: 0.5 seconds\n", "Power-Up Blink Level" + no,
                       "Non-Dim Threshold" + no, "Non-Dim Hysteresis" + no}
               + perRow("ISL PWM Frequency") + perRow("ISL Lingerel") + perRow("ISL Curve Tweak")
        << QStringList{"ISL PWM Frequency: ", "ISL Lingerel: ", "success: ISL", "success: Non-Dim"};
    // The 5.0 source copied the blink duration and the device-wide PWM and smoothing. The 4.131
    // target lacks the latter two, so they are reported unsupported without a Dim suffix, and only
    // 3:59=7d is written.
    QTest::newRow("5.0 to 4.131") << int(Lumbra4v5) << int(Lumbra4)
                                  << QStringList{"59=00", "5e=01", "5f=02", "22=05", "1e=06"}
                                  << QStringList{"3:59=7d"}
                                  << QStringList{"success: Power-Up Blink Duration set to: 0.5 seconds\n",
                                                 "ISL PWM Frequency" + no, "ISL Lingerel" + no}
                                  << QStringList{"Dim", "Blink Level", "Non-Dim"};
    // 5.100 has per-output tweaks and non-dim but no blink level and no per-output PWM or
    // smoothing. The tweak and threshold writes go through, while the rest is reported row by row.
    QTest::newRow("4.131 to 5.100")
        << int(Lumbra4) << int(Lumbra4v5100) << QStringList{"ac=07", "af=08", "67=01", "22=05", "1e=06", "5e=01"}
        << QStringList{"12:ac=64", "12:af=64", "12:67=26"}
        << QStringList{"Power-Up Blink Level" + no, "success: ISL Curve Tweak DimA set to: 100 (of 255)\n",
                       "success: ISL Curve Tweak DimB set to: 100 (of 255)\n", "success: Non-Dim Threshold set to: 38\n"}
               + perRow("ISL PWM Frequency") + perRow("ISL Lingerel")
        << QStringList{"ISL PWM Frequency: ", "ISL Lingerel: "};
    // Going the other way, only the changed DimA tweak is written. The equal threshold still
    // reports success without a write, and no blink level line appears because the 5.100 copy has
    // none.
    QTest::newRow("5.100 to 4.131") << int(Lumbra4v5100) << int(Lumbra4) << QStringList{"ac=07", "5e=01", "22=05"}
                                    << QStringList{"3:ac=64"}
                                    << QStringList{"ISL PWM Frequency" + no, "ISL Lingerel" + no,
                                                   "success: ISL Curve Tweak DimA set to: 100 (of 255)\n",
                                                   "success: Non-Dim Threshold set to: 38\n"}
                                    << QStringList{"Blink Level", "PWM Frequency Dim", "Lingerel Dim"};
    // 5.118 has every register the 4.131 copy holds, so nothing is reported unsupported and only
    // the four changed registers are written. The changed 0x5E is not written because the 4.131
    // copy does not hold it.
    QTest::newRow("4.131 to 5.118") << int(Lumbra4) << int(Lumbra4v5118)
                                    << QStringList{"89=11", "23=02", "1f=06", "ad=07", "5e=01"}
                                    << QStringList{"13:89=c8", "13:23=03", "13:1f=04", "13:ad=64"}
                                    << QStringList{"success: Power-Up Blink Level set to: 200\n",
                                                   "success: ISL PWM Frequency DimB set to: 5kHz (LED 13-bit)\n",
                                                   "success: ISL Lingerel DimB set to: Medium\n",
                                                   "success: ISL Curve Tweak DimB set to: 100 (of 255)\n"}
                                    << QStringList{"not supported", "ISL PWM Frequency: "};
}

// One firmware class, firmware with other registers: each value goes only
// where the target has it, and the question and the report name the rest.
void TestDimmerClipboard::acrossFirmwareOfOneClass()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);

    CHECKED(Select(quint8(source)));
    CHECKED(Copy(QStringLiteral("Lumbra4")));
    // The changes go to the target rather than the source, so the expected writes are exactly what
    // the paste restores there.
    for (const auto &change : Pairs(changes))
        dongle->SetRegister(quint8(target), change.first, change.second);
    CHECKED(Select(quint8(target)));
    QVERIFY(PasteButton()->isEnabled());
    CHECKED(CheckedPaste(*network.window, *dongle, writes, lines, absent));
    ResetValues(quint8(target));
}

// After a paste the page is read anew: it holds what the target has, not
// the source's values of registers the target lacks.
void TestDimmerClipboard::pageShowsTheTargetAfterAPaste()
{
    CHECKED(Select(Lumbra4));
    CHECKED(Copy(QStringLiteral("Lumbra4")));
    // The target's device-wide smoothing and blink duration change before the paste, but only the
    // duration is in the copy.
    dongle->SetRegister(Lumbra4v5, 0x5F, 2);
    dongle->SetRegister(Lumbra4v5, 0x59, 0);
    CHECKED(Select(Lumbra4v5));
    CHECKED(Paste(QStringLiteral("Yes")));

    const LumbraNSettings &page = network.window->DimmerPage().Settings();
    // The duration of 125 came back from the copy. Smoothing code 2 stayed because the 4.131 copy
    // holds no device-wide smoothing, and the combo box shows index 2 to match.
    QCOMPARE(page.blinkDuration, quint8(125));
    QCOMPARE(page.smoothing.code, quint8(2));
    QCOMPARE(network.window->Form().lingerelComboBox->currentIndex(), 2);
    // The 5.0 page holds 0 for per-output smoothing, the tweaks and the threshold rather than the
    // copy's 4, 100 and 38.
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(page.rows.at(row).smoothing.code, quint8(0));
        QCOMPARE(page.rows.at(row).tweak.value, quint8(0));
    }
    QCOMPARE(page.nonDimThreshold, quint8(0));
    ResetValues(Lumbra4v5);
}

// A flicker dimmer shares the page but has no clipboard: no copy, no paste.
void TestDimmerClipboard::flickerDimmerHasNoClipboard()
{
    CHECKED(Select(Lumbra2));
    CHECKED(Copy(QStringLiteral("Lumbra2")));
    CHECKED(Select(Candra2));
    // The paste button stays hidden for the flicker dimmer and has no tooltip.
    QVERIFY(!PasteShown());
    QVERIFY(PasteButton()->toolTip().isEmpty());
    // A copy request on the flicker dimmer must raise no box at all.
    ModalDialogHelper noBoxes;
    network.window->OnCopyToClipboardClicked();
    MODAL_DIALOGS_DONE(noBoxes);
    CHECKED(Select(Lumbra2b));
    // The earlier Lumbra2 copy is still offered, so the copy request on the flicker dimmer left it
    // in place.
    QVERIFY(PasteButton()->toolTip().contains(QStringLiteral("--- Values specific to a Lumbra2 ---\n")));
}

void TestDimmerClipboard::answeringNoWritesNothing()
{
    CHECKED(Select(Lumbra2));
    CHECKED(Copy(QStringLiteral("Lumbra2")));
    dongle->SetRegister(Lumbra2, 0x89, 17);
    dongle->SetRegister(Lumbra2, 0x22, 5);
    CHECKED(Select(Lumbra2));
    // Traffic is cleared so that OctetWrites counts only the paste's writes.
    dongle->ClearTraffic();
    const QString pasted = Paste(QStringLiteral("No"));
    RETURN_IF_FAILED();
    // Answering No yields no report, no writes, and the changed level 17 stays on the device.
    QCOMPARE(pasted, QString());
    QCOMPARE(OctetWrites(*dongle), QStringList());
    QCOMPARE(dongle->Register(Lumbra2, 0x89), quint8(17));
    ResetValues(Lumbra2);
}

void TestDimmerClipboard::equalValuesWriteNothing_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("lines");   // value lines of the dimmer block

    // Duration, level, PWM and smoothing per output, tweak per output,
    // non-dim threshold and hysteresis.
    QTest::newRow("Lumbra2 4.131 onto itself") << int(Lumbra2) << int(Lumbra2) << "Lumbra2" << 1 + 1 + 2 + 2 + 2 + 2;
    // A second 4.131 Lumbra2 gives the same 10 lines: duration, level, two PWM, two smoothing, two
    // tweaks, threshold and hysteresis.
    QTest::newRow("Lumbra2 4.131 onto another") << int(Lumbra2) << int(Lumbra2b) << "Lumbra2" << 10;
    QTest::newRow("Lumbra4 4.131") << int(Lumbra4) << int(Lumbra4) << "Lumbra4" << 1 + 1 + 4 + 4 + 4 + 2;
    // Lumbra6 also counts 10 lines, because its six outputs are handled as two groups.
    QTest::newRow("Lumbra6 4.131") << int(Lumbra6) << int(Lumbra6) << "Lumbra6" << 10;
    // Before 4.118 there is no level, one PWM and one smoothing line, then two tweaks and two
    // non-dim lines, which makes 7.
    QTest::newRow("Lumbra2 4.117") << int(Lumbra2v117) << int(Lumbra2v116) << "Lumbra2" << 1 + 1 + 1 + 2 + 2;
    // At 4.50 a single tweak replaces the two, which makes 6.
    QTest::newRow("Lumbra2 4.050") << int(Lumbra2v50) << int(Lumbra2v50) << "Lumbra2" << 1 + 1 + 1 + 1 + 2;
}

void TestDimmerClipboard::equalValuesWriteNothing()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QString, model);
    QFETCH(int, lines);

    CHECKED(Select(quint8(source)));
    CHECKED(Copy(model));
    CHECKED(Select(quint8(target)));
    dongle->ClearTraffic();
    const QString report = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    // Select read the device, so every copied value matches and no write is sent, yet the report
    // still lists each value as a success.
    QCOMPARE(OctetWrites(*dongle), QStringList());
    const QString header = QStringLiteral("--- Values specific to a ") + model + QStringLiteral(" ---\n");
    const int block = report.indexOf(header);
    // The report opens with its own header, so the dimmer block cannot start at 0.
    QVERIFY2(block > 0, qPrintable(report));
    const QStringList values = report.mid(block + header.size()).split(QLatin1Char('\n'));
    // The last line has no line feed, so splitting gives exactly one element per value line with
    // no empty tail.
    QCOMPARE(values.size(), lines);
    for (const QString &line : values)
        QVERIFY2(line.startsWith(QStringLiteral("success: ")), qPrintable(line));
    // The block ends with the hysteresis, without a line feed.
    QVERIFY(values.last().startsWith(QStringLiteral("success: Non-Dim Hysteresis set to: 2")));
}

// A level-0 copy has no common values and the dimmer block is its header.
void TestDimmerClipboard::levelZeroCopyIsItsHeaderAlone()
{
    // 3.50 is in oldFirmware, so this first Select answers its out-of-date box.
    CHECKED(Select(Lumbra2v0));
    CHECKED(Copy(QStringLiteral("Lumbra2")));
    CHECKED(Select(Lumbra2v0));
    // The common section is empty, which leaves one blank line between the prefix and the dimmer
    // header.
    QCOMPARE(PasteButton()->toolTip(), QStringLiteral("Paste the clipboard values to this device:\n\n"
                                                      "\n"
                                                      "--- Values specific to a Lumbra2 ---\n"));
    QVERIFY(PasteButton()->isEnabled());
    dongle->ClearTraffic();
    const QString pasted = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    QCOMPARE(pasted,
             QStringLiteral("Results of device update:\n\n\n--- Values specific to a Lumbra2 ---\n"));
    QCOMPARE(OctetWrites(*dongle), QStringList());
}

// A PWM code the personality does not offer and a smoothing code past the
// list show as "?". The smoothing code is copied as the device held it; the
// PWM code is not known, so it is not written and the report says so.
void TestDimmerClipboard::valuesWithoutAName()
{
    // Unit 2 gets PWM code 9 and smoothing code 9 on DimA before the copy, while DimB keeps 3 and
    // 4.
    dongle->SetRegister(Lumbra2b, 0x22, 9);
    dongle->SetRegister(Lumbra2b, 0x1E, 9);
    CHECKED(Select(Lumbra2b));
    CHECKED(Copy(QStringLiteral("Lumbra2")));
    CHECKED(Select(Lumbra2));
    const QString tip = PasteButton()->toolTip();
    QVERIFY2(tip.contains(QStringLiteral("ISL PWM Frequency DimA: ?\nISL PWM Frequency DimB: 5kHz (LED 13-bit)\n"
                                         "ISL Lingerel DimA: ?\nISL Lingerel DimB: Medium\n")),
             qPrintable(tip));
    dongle->ClearTraffic();
    const QString report = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    // Only the smoothing code reaches the device; the PWM code with no name fails without a write.
    QCOMPARE(OctetWrites(*dongle), QStringList{"1:1e=09"});
    QVERIFY2(report.contains(QStringLiteral("FAILURE: could NOT set ISL PWM Frequency DimA to: ?\n")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("success: ISL Lingerel DimA set to: ?\n")), qPrintable(report));
    ResetValues(Lumbra2);
    ResetValues(Lumbra2b);
}

void TestDimmerClipboard::refusedWriteIsReportedAndThePasteGoesOn()
{
    CHECKED(Select(Lumbra2));
    CHECKED(Copy(QStringLiteral("Lumbra2")));
    dongle->SetRegister(Lumbra2, 0x89, 17);
    dongle->SetRegister(Lumbra2, 0x67, 1);
    // The dongle ignores writes to the blink level, so the paste's write of 200 leaves 17 there.
    dongle->SetRegisterIgnoresWrites(Lumbra2, 0x89);
    CHECKED(Select(Lumbra2));
    const QString report = Paste(QStringLiteral("Yes"));
    RETURN_IF_FAILED();
    // Switched back right after the paste, so later tests can write the register again.
    dongle->SetRegisterIgnoresWrites(Lumbra2, 0x89, false);
    QVERIFY2(report.contains(QStringLiteral("FAILURE: could NOT set Power-Up Blink Level to: 200\n")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("success: Non-Dim Threshold set to: 38\n")), qPrintable(report));
    // The threshold comes after the failed level and is still written, with 38 replacing 1.
    QCOMPARE(dongle->Register(Lumbra2, 0x67), quint8(38));
    ResetValues(Lumbra2);
}

void TestDimmerClipboard::slotPerChannelCount_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("shown");

    // DEMO units 1-3: the two-, four- and six-channel dimmers.
    QTest::newRow("two-channel to four-channel") << 1 << 2 << false;
    QTest::newRow("two-channel to six-channel") << 1 << 3 << false;
    QTest::newRow("six-channel to four-channel") << 3 << 2 << false;
    // The button shows for the four-channel copy on the same unit and stays hidden for each
    // mismatched channel count tested here.
    QTest::newRow("four-channel to itself") << 2 << 2 << true;
}

// Each case on a fresh DEMO network, so that the other slots are empty.
void TestDimmerClipboard::slotPerChannelCount()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, shown);

    RunningNetwork demo;
    // A null dongle starts the DEMO network.
    demo.Start(nullptr);
    QVERIFY(demo.up);
    Ui_TarnwickClass &form = demo.window->Form();
    ModalDialogHelper dialogs;
    demo.window->DeviceEntry(source).button->click();
    // On a fresh network nothing has been copied yet, so the button starts hidden.
    QVERIFY(!form.pasteFromClipboardButton->isVisibleTo(demo.window.get()));
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("have been copied to the clipboard."),
                   QStringLiteral("OK"));
    demo.window->OnCopyToClipboardClicked();
    MODAL_DIALOGS_DONE(dialogs);
    // The entry is already checked when source and target match, so the selection is reset instead
    // of clicked.
    if (source == target)
        demo.window->ResetSelectedDevice();
    else
        demo.window->DeviceEntry(target).button->click();
    QCOMPARE(form.pasteFromClipboardButton->isVisibleTo(demo.window.get()), shown);
    // The tooltip is set only while the button is shown.
    QCOMPARE(form.pasteFromClipboardButton->toolTip().isEmpty(), !shown);
    // The window is shut down before the local network goes out of scope.
    demo.window->OnShuttingDown();
}

// The DEMO four-channel dimmer: copy, change, paste back.
void TestDimmerClipboard::demoDimmerRoundTrip()
{
    RunningNetwork demo;
    demo.Start(nullptr);
    QVERIFY(demo.up);
    CommunicationsManager &comms = demo.window->Comms();
    // Unit 2 is the DEMO four-channel dimmer.
    demo.window->DeviceEntry(2).button->click();
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Brennick"),
                       QStringLiteral("The settings of this Lumbra4 device have been copied"), QStringLiteral("OK"));
        demo.window->OnCopyToClipboardClicked();
        MODAL_DIALOGS_DONE(dialogs);
    }
    // After the copy, the blink duration, DimD PWM and blink level are changed on the device.
    // Their values before were 0, 1 and 255, as the read-back below shows.
    QVERIFY(comms.WriteOctet(LinkTestAccess::Key(), 2, true, OctetValue{0x59, 50}, 2));
    QVERIFY(comms.WriteOctet(LinkTestAccess::Key(), 2, true, OctetValue{0x25, 3}, 2));
    QVERIFY(comms.WriteOctet(LinkTestAccess::Key(), 2, true, OctetValue{0x89, 7}, 2));
    demo.window->ResetSelectedDevice();
    // Resetting the selection reads the unit again, so the spin box shows the new level 7.
    QCOMPARE(demo.window->Form().blinkBrightnessSpinBox->value(), 7);
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Are you sure"), QStringLiteral("Yes"));
        // A blink duration of 0 shows as None in the report.
        dialogs.Expect(QStringLiteral("Brennick"),
                       QStringLiteral("success: Power-Up Blink Duration set to: None\n"
                                      "success: Power-Up Blink Level set to: 255\n"),
                       QStringLiteral("OK"));
        demo.window->OnPasteFromClipboardClicked();
        MODAL_DIALOGS_DONE(dialogs);
    }
    // Reading the three registers back confirms that the paste restored 0, 1 and 255.
    for (const auto &expected : {qMakePair(0x59, 0), qMakePair(0x25, 1), qMakePair(0x89, 255)}) {
        OctetValue octet{quint8(expected.first), 0};
        QVERIFY(comms.ReadOctet(2, octet, 1));
        QCOMPARE(int(octet.value), expected.second);
    }
    // The page was read again after the paste and shows 255.
    QCOMPARE(demo.window->Form().blinkBrightnessSpinBox->value(), 255);
    demo.window->OnShuttingDown();
}

BRENNICK_GUI_TEST_MAIN(TestDimmerClipboard)
#include "tst_dimmerclipboard.moc"
