// The dimmer page on a running network: what it shows for each model and
// firmware class (DEMO dimmers and simulated ones), that loading it writes
// nothing, a read that fails part-way, invalid personalities, personality
// changes with their mode writes, the channel map with its terminal labels
// and marquee, and the colours kept per dimmer.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "linktestaccess.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"

using Ints = QVector<int>;
// Registers QVector<int> with Qt's meta-type system, so that the data functions can add Ints
// columns and the tests can fetch them with QFETCH.
Q_DECLARE_METATYPE(Ints)

namespace {

// One simulated dimmer per model, at the unit of its device type.
constexpr quint8 Lumbra2 = 3;
constexpr quint8 Lumbra4 = 4;
constexpr quint8 Lumbra6 = 5;
// The Candra units get model code 0 here and in SetDimmer, while the Lumbra units get 6, 5 and 26.
constexpr quint8 Candra2 = 9;
constexpr quint8 Candra4 = 10;

// Box texts that SelectUnit and personalityChange expect; ReadError and Newer hold only the
// opening words of their box.
const QString OutOfDate = QStringLiteral("The firmware running on this device is no longer current.");
const QString TenYearsOld = QStringLiteral("This Tovrin 2 device is at least 10 years old.");
const QString Newer = QStringLiteral("This device is running firmware that may have features");
const QString InvalidPersonality = QStringLiteral("This device has returned an invalid Personality value.");
const QString ReadError = QStringLiteral("A communication error occurred while\nreading data from");
const QString WriteError = QStringLiteral("An error occurred while writing data to this device.");

// Returns the combo's entries in their order, so a whole curve list can be compared at once; an
// empty combo gives an empty list.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Packs each value as a 16-bit little-endian word, low byte first; for example {511, 0} becomes FF
// 01 00 00. Bits above the sixteenth are dropped.
QByteArray Words(const Ints &words)
{
    QByteArray bytes;
    for (int word : words)
        bytes.append(char(word & 0xFF)).append(char((word >> 8) & 0xFF));
    return bytes;
}

// The terminal picture of a model with this many outputs, premultiplied as
// a pixmap holds it.
QImage Picture(int outputs)
{
    // Builds the resource name from the output count, for example ":/Tarnwick/Resources/Lumbra4"
    // followed by "72px.png". The image goes through QPixmap so that its format matches what the
    // terminal label's pixmap yields.
    const QImage image =
        QPixmap(QStringLiteral(":/Tarnwick/Resources/Lumbra%1").arg(outputs) + QStringLiteral("72px.png")).toImage();
    // A missing resource gives a 1x1 image instead of a null one.
    return image.isNull() ? QImage(1, 1, QImage::Format_Mono) : image;
}

} // namespace

// Most tests share one RunningNetwork on a SimulatedDongle that is built once in initTestCase. The
// DEMO tests start a RunningNetwork of their own with no dongle.
class TestDimmerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // A fresh WarningGuard for each test; cleanup fails the test if it caught any message.
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    // Each *_data function fills the rows that its same-named test runs once each.
    void demoDimmers_data();
    void demoDimmers();
    void demoPersonalityChangeWritesOnlyThePersonality();
    void readFailingPartWayShowsNothing();
    void firmwareLevels_data();
    void firmwareLevels();
    void invalidPersonality_data();
    void invalidPersonality();
    void personalityChange_data();
    void personalityChange();
    void channelMap_data();
    void channelMap();
    void marqueeScrollsAndReturns();
    void clickOnTheMapOrdersItByAddress();
    void coloursComeFromTheSettingsRecord();

private:
    // The dimmer's firmware, personality byte, start addresses (0-based)
    // and curve codes; a serial of its own so that each out-of-date box
    // shows.
    void SetDimmer(quint8 unit, quint8 major, quint8 minor, quint8 personality, const Ints &starts = {0, 1, 2, 3},
                   const Ints &curves = {0, 0, 0, 0});
    // Selects the unit, answering the boxes given (each with OK).
    void SelectUnit(quint8 unit, const QStringList &boxes = {});
    // The octet reads the unit saw, as register numbers, in order.
    QVector<int> ReadsOf(quint8 unit) const;
    // The channel map as shown: "<address> = <text>", "!" after a red row.
    QStringList ChannelRows() const;
    // Texts of the output labels that are not hidden, in A-to-F order; the list is empty while the
    // terminal list widget is hidden.
    QStringList OutputTexts() const;
    // Texts of the sub-device rows whose row widget is not hidden, in row order.
    QStringList VisibleRowLabels() const;
    // The form of the shared network; the overload below reaches the form of another network, such
    // as a DEMO one.
    Ui_TarnwickClass &ui() { return network.window->Form(); }
    Ui_TarnwickClass &ui(RunningNetwork &n) const { return n.window->Form(); }

    // Created in init and released in cleanup, so each test collects only its own warnings.
    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    // Declared after dongle, so the network is destroyed before the dongle it was started on.
    RunningNetwork network;
    // Increased by every SetDimmer call, which gives each call a serial number that differs from
    // all earlier ones.
    int serialCount = 0;
};

// The messages are taken and the guard is released before QVERIFY2, because a failing QVERIFY2
// returns from cleanup at once.
void TestDimmerPage::cleanup()
{
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestDimmerPage::initTestCase()
{
    // init has not run yet, so this local guard catches warnings raised while the network is set
    // up.
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    // Each pair is a unit number and the model code it reports; the unit number is also written as
    // its device type.
    const quint8 models[][2] = {{Lumbra2, 6}, {Lumbra4, 5}, {Lumbra6, 26}, {Candra2, 0}, {Candra4, 0}};
    for (const auto &model : models) {
        const quint8 unit = model[0];
        dongle->AddDevice(unit);
        dongle->SetRegister(unit, DeviceRegister::DeviceType, unit);
        dongle->SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Dimmer"));
        SimulatedDongle::EnhancedInfo info;
        info.modelCode = model[1];
        dongle->SetEnhancedInfo(unit, info);
        // Every dimmer starts on firmware 4.131 with personality 0 and the default starts and
        // curves.
        SetDimmer(unit, 4, 131, 0);
    }
    network.Start(dongle.get());
    QVERIFY(network.up);
    // The startup must raise no warning, just as each test must not.
    QVERIFY(guard.Messages().isEmpty());
}

void TestDimmerPage::cleanupTestCase()
{
    // The window is told it is shutting down before it is destroyed. The dongle is released last,
    // after the window that was started on it.
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestDimmerPage::SetDimmer(quint8 unit, quint8 major, quint8 minor, quint8 personality, const Ints &starts,
                               const Ints &curves)
{
    // Faults left by an earlier test are cleared, so they cannot hit the reads of the next
    // selection.
    dongle->ClearFaults();
    // The version is set twice: as the legacy major/minor pair and inside the enhanced info.
    dongle->SetLegacyVersion(unit, major, minor);
    ++serialCount;
    // The serial is "DIM-n" padded with NUL bytes to 20; the third call, for example, writes
    // "DIM-3" and 15 zero bytes.
    dongle->SetRegisters(unit, DeviceRegister::SerialNumber,
                         QStringLiteral("DIM-%1").arg(serialCount).toLatin1().leftJustified(20, '\0'));
    SimulatedDongle::EnhancedInfo info;
    info.version = {{major, minor, 0, 0}};
    // The same model codes as in initTestCase, because a fresh info struct is passed here.
    info.modelCode = unit == Lumbra2 ? 6 : unit == Lumbra4 ? 5 : unit == Lumbra6 ? 26 : 0;
    // A six-byte serial: five zero bytes, then the call count.
    info.serial = QByteArray(5, '\0') + char(serialCount);
    dongle->SetEnhancedInfo(unit, info);
    // Register 0x62 holds the personality byte. Bit 0x80 is read back by the tests as the Tintsync
    // flag, and the low bits as the combo index.
    dongle->SetRegister(unit, 0x62, personality);
    // Four blocks of two words each, at 0x0E, 0x12, 0x16 and 0x1A, holding each row's start and
    // curve code. QVector::value gives 0 past the end, so two-entry lists leave rows 2 and 3 at
    // start 0 and curve 0.
    for (int row = 0; row < 4; ++row)
        dongle->SetRegisters(unit, quint8(0x0E + 4 * row), Words({starts.value(row), curves.value(row)}));
}

void TestDimmerPage::SelectUnit(quint8 unit, const QStringList &boxes)
{
    // Each box is expected in order, with the title "Brennick", and is answered with OK.
    ModalDialogHelper dialogs;
    for (const QString &box : boxes)
        dialogs.Expect(QStringLiteral("Brennick"), box, QStringLiteral("OK"));
    // A click on the checked entry would not read it again.
    QAbstractButton *entry = network.window->DeviceEntry(unit).button;
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    MODAL_DIALOGS_DONE(dialogs);
}

// Keeps the frames of type 0x5D that are at least six bytes long, whose byte 2 is this unit and
// whose byte 5 is zero, and takes byte 3 as the register. A read that was tried again shows up
// once per try.
QVector<int> TestDimmerPage::ReadsOf(quint8 unit) const
{
    QVector<int> reads;
    for (const auto &frame : dongle->Frames(0x5D)) {
        if (frame.bytes.size() >= 6 && quint8(frame.bytes.at(2)) == unit && quint8(frame.bytes.at(5)) == 0)
            reads.append(quint8(frame.bytes.at(3)));
    }
    return reads;
}

// Walks the 14 label slots in order and stops at the first empty address. A row is marked red only
// when both of its labels carry the red style.
QStringList TestDimmerPage::ChannelRows() const
{
    Ui_TarnwickClass &form = network.window->Form();
    QStringList rows;
    for (int i = 0; i < 14; ++i) {
        auto *address = form.chanAssignmentListWidget->findChild<QLabel *>(QStringLiteral("chanAssignLabel%1").arg(i));
        auto *text = form.chanAssignmentListWidget->findChild<QLabel *>(QStringLiteral("paramAssignLabel%1").arg(i));
        if (address->text().isEmpty())
            break;
        const bool red = address->styleSheet().contains(QLatin1String("color:red"))
                         && text->styleSheet().contains(QLatin1String("color:red"));
        rows << address->text() + QLatin1Char(' ') + text->text() + (red ? QStringLiteral("!") : QString());
    }
    return rows;
}

QStringList TestDimmerPage::OutputTexts() const
{
    Ui_TarnwickClass &form = network.window->Form();
    QStringList texts;
    for (QLabel *label : {form.outputA_Label, form.outputB_Label, form.outputC_Label, form.outputD_Label,
                          form.outputE_Label, form.outputF_Label}) {
        if (!label->isHidden())
            texts << label->text();
    }
    // The texts are collected first but returned only if the terminal list is shown.
    return form.deviceTerminalListWidget->isHidden() ? QStringList() : texts;
}

QStringList TestDimmerPage::VisibleRowLabels() const
{
    Ui_TarnwickClass &form = network.window->Form();
    QStringList labels;
    // A row counts as shown by its subDevNWidget, not by its label.
    const QWidget *rows[] = {form.subDev0Widget, form.subDev1Widget, form.subDev2Widget, form.subDev3Widget};
    const QLabel *texts[] = {form.subDev0Label, form.subDev1Label, form.subDev2Label, form.subDev3Label};
    for (int i = 0; i < 4; ++i) {
        if (!rows[i]->isHidden())
            labels << texts[i]->text();
    }
    return labels;
}

void TestDimmerPage::demoDimmers_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("personalities");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<Ints>("levels");
    QTest::addColumn<QString>("pwm");

    // DEMO units are 1, 2 and 3 in a network of its own, not the simulated unit numbers above.
    QTest::newRow("Lumbra2") << 1 << 3 << QStringList{"DimA:", "DimB:"} << QStringList{"1 = DimA", "2 = DimB"}
                             << QStringList{"DimA", "DimB"} << Ints{255, 255} << "615Hz (LED 16-bit)";
    QTest::newRow("Lumbra4") << 2 << 8 << QStringList{"DimA:", "DimB:", "DimC:", "DimD:"}
                             << QStringList{"1 = DimA", "2 = DimB", "3 = DimC", "4 = DimD"}
                             << QStringList{"DimA", "DimB", "DimC", "DimD"} << Ints{255, 255, 255, 255}
                             << "615Hz (LED 16-bit)";
    // The DEMO six-channel dimmer starts its groups at 1 and 2: the groups'
    // channels overlap and show red.
    QTest::newRow("Lumbra6") << 3 << 8 << QStringList{"DimABC:", "DimDEF:"}
                             << QStringList{"1 = DimA", "2 = DimB!", "3 = DimC!", "2 = DimD!", "3 = DimE!", "4 = DimF"}
                             << QStringList{"DimA", "DimB", "DimC", "DimD", "DimE", "DimF"}
                             << Ints{0, 0, 255, 255, 255, 255}
                             // Its group A-C offers no 615Hz: the device's code selects nothing.
                             << QString();
}

// The DEMO dimmers run firmware 4.131 (class 11, level 20).
void TestDimmerPage::demoDimmers()
{
    QFETCH(int, unit);
    QFETCH(int, personalities);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, map);
    QFETCH(QStringList, outputs);
    QFETCH(Ints, levels);
    QFETCH(QString, pwm);

    // A network started without a dongle runs on its DEMO devices.
    RunningNetwork demo;
    demo.Start(nullptr);
    QVERIFY(demo.up);
    Ui_TarnwickClass &form = ui(demo);
    ModalDialogHelper noBoxes;
    // Here the box helper only checks that the click raises no box at all.
    demo.window->DeviceEntry(unit).button->click();
    MODAL_DIALOGS_DONE(noBoxes);
    // Operation page 1 is the device pane and device page 2 is the dimmer page; a failed load
    // leaves operation page 0.
    QCOMPARE(form.operationStackedWidget->currentIndex(), 1);
    QCOMPARE(form.deviceSpecificStackedWidget->currentIndex(), 2);

    QCOMPARE(form.personalityComboBox->count(), personalities);
    QCOMPARE(form.personalityComboBox->currentText(), QStringLiteral("DMX ➜ Dimmers (Direct)"));
    QStringList shownRows;
    // Rows are found here through each label's parent widget rather than through VisibleRowLabels,
    // which works on the shared network.
    for (QLabel *label : {form.subDev0Label, form.subDev1Label, form.subDev2Label, form.subDev3Label}) {
        if (!label->parentWidget()->isHidden())
            shownRows << label->text();
    }
    QCOMPARE(shownRows, rows);
    QCOMPARE(form.subDev0ComboBox->currentText(), QStringLiteral("Inverse Square Law"));
    QCOMPARE(form.dimTopCurveComboBox->currentText(), QStringLiteral("ISL Inverted"));
    QCOMPARE(form.velkraFeatureStackedWidget->currentIndex(), 3);
    QVERIFY(form.ISL_Button->isChecked());
    QCOMPARE(form.pwmFreqComboBox->currentText(), pwm);
    QCOMPARE(form.lingerelComboBox->currentText(), QStringLiteral("Medium"));
    QCOMPARE(form.nonDimThresholdSpinBox->value(), 38);
    QCOMPARE(form.nonDimHystSpinBox->value(), 2);
    QVERIFY(!form.blinkCheckBox->isChecked());
    QCOMPARE(form.blinkBrightnessSpinBox->value(), 255);
    QVERIFY(!form.brightnessLevelWidget->isHidden());
    QVERIFY(!form.tweakButtonsStackedWidget->isHidden());
    QCOMPARE(form.tweakHorizontalSlider->value(), 255);

    // Six levels select the six-channel Tintsync page (index 1). The other models use page 0,
    // whose first two spin boxes are the dim24 ones and whose next two are the dim4 ones.
    const bool six = levels.size() == 6;
    QCOMPARE(form.dimTintsyncStackedWidget->currentIndex(), six ? 1 : 0);
    QSpinBox *const spins[] = {six ? form.dim6_1_SpinBox : form.dim24_1_SpinBox,
                               six ? form.dim6_2_SpinBox : form.dim24_2_SpinBox,
                               six ? form.dim6_3_SpinBox : form.dim4_3_SpinBox,
                               six ? form.dim6_4_SpinBox : form.dim4_4_SpinBox,
                               form.dim6_5_SpinBox,
                               form.dim6_6_SpinBox};
    // Only as many spin boxes as there are levels are compared, so the dim6_5 and dim6_6 entries
    // are read only in the six-channel row.
    for (int i = 0; i < levels.size(); ++i)
        QCOMPARE(spins[i]->value(), levels.at(i));

    // Unlike ChannelRows, this lambda skips empty slots instead of stopping at them, and marks a
    // row red by its address label alone.
    const auto channelRows = [&form] {
        QStringList shown;
        for (int i = 0; i < 14; ++i) {
            auto *a = form.chanAssignmentListWidget->findChild<QLabel *>(QStringLiteral("chanAssignLabel%1").arg(i));
            auto *t = form.chanAssignmentListWidget->findChild<QLabel *>(QStringLiteral("paramAssignLabel%1").arg(i));
            if (!a->text().isEmpty())
                shown << a->text() + ' ' + t->text() + (a->styleSheet().contains("color:red") ? "!" : "");
        }
        return shown;
    };
    QCOMPARE(channelRows(), map);
    QStringList shownOutputs;
    for (QLabel *label : {form.outputA_Label, form.outputB_Label, form.outputC_Label, form.outputD_Label,
                          form.outputE_Label, form.outputF_Label}) {
        if (!label->isHidden())
            shownOutputs << label->text();
    }
    QCOMPARE(shownOutputs, outputs);
    // The terminal picture must match the resource for this number of outputs.
    QCOMPARE(form.deviceTerminalImageLabel->pixmap(Qt::ReturnByValue).toImage(), Picture(outputs.size()));
    // The DEMO window is shut down before the network goes out of scope.
    demo.window->OnShuttingDown();
}

// From level 14 on only the personality is written; the mode register
// keeps what it held.
void TestDimmerPage::demoPersonalityChangeWritesOnlyThePersonality()
{
    RunningNetwork demo;
    demo.Start(nullptr);
    QVERIFY(demo.up);
    CommunicationsManager &comms = demo.window->Comms();
    // Mode register 0x61 of DEMO unit 2 is set to 0x33 first, so the read below shows whether the
    // personality change touched it.
    QVERIFY(comms.WriteOctet(LinkTestAccess::Key(), 2, true, OctetValue{0x61, 0x33}, 2));
    ModalDialogHelper noBoxes;
    demo.window->DeviceEntry(2).button->click();
    // setCurrentIndex does not emit QComboBox::activated, which Qt emits only on a user's choice,
    // so the signal is emitted by hand to run the page's handler.
    ui(demo).personalityComboBox->setCurrentIndex(5);
    emit ui(demo).personalityComboBox->activated(5);
    MODAL_DIALOGS_DONE(noBoxes);
    OctetValue personality{0x62, 0};
    OctetValue modes{0x61, 0};
    QVERIFY(comms.ReadOctet(2, personality, 1));
    QVERIFY(comms.ReadOctet(2, modes, 1));
    QCOMPARE(int(personality.value), 5);
    // 0x33 is still there: only register 0x62 was written.
    QCOMPARE(int(modes.value), 0x33);
    QCOMPARE(demo.window->DimmerPage().CurrentPersonality().name, QStringLiteral("HSL ➜ 4-Color RGBW"));
    demo.window->OnShuttingDown();
}

// The first failed read ends the load: nothing after it is read, the
// device pane is not shown and the main window's read-error box appears.
void TestDimmerPage::readFailingPartWayShowsNothing()
{
    // Registers in the order read, each once (a read the window had to try
    // again under load counts once).
    const auto distinct = [](const QVector<int> &reads) {
        // Collapses runs of the same register into one entry; a register read again later, after
        // other reads, still appears twice.
        QVector<int> once;
        for (int address : reads) {
            if (once.isEmpty() || once.last() != address)
                once.append(address);
        }
        return once;
    };
    // A clean device is loaded once to learn the full order of reads.
    SetDimmer(Lumbra4, 4, 131, 0);
    dongle->ClearTraffic();
    CHECKED(SelectUnit(Lumbra4));
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    const QVector<int> reads = ReadsOf(Lumbra4);
    const int personality = reads.indexOf(0x62);
    // Other reads come before the personality, so its index is above 0.
    QVERIFY(personality > 0);
    // Personality, both start/curve blocks, then PWM and smoothing of rows
    // A and B: the PWM read of row C is to fail.
    const int failing = reads.indexOf(0x24, personality);
    const QVector<int> order = distinct(reads);
    QCOMPARE(order.indexOf(0x24) - order.indexOf(0x62), 1 + 16 + 4);

    dongle->ClearTraffic();
    // This unit's octet reads get a delay fault tied to failing and a silence fault with -1, so
    // the load breaks at that read and the read-error box appears.
    dongle->InjectFault(SimulatedDongle::Request::OctetRead, Lumbra4, SimulatedDongle::Fault::Delay, 0, failing);
    dongle->InjectFault(SimulatedDongle::Request::OctetRead, Lumbra4, SimulatedDongle::Fault::Silence, 0, -1);
    CHECKED(SelectUnit(Lumbra4, {ReadError}));
    // Faults are cleared at once, so later selections read normally.
    dongle->ClearFaults();
    const QVector<int> failed = ReadsOf(Lumbra4);
    const QVector<int> failedOrder = distinct(failed);
    // What was read is the start of a full load, cut inside the page's own
    // reads; the register that failed was tried five times and nothing was
    // read after it.
    QCOMPARE(failedOrder, order.mid(0, failedOrder.size()));
    // The cut falls after the personality read, inside the dimmer page's own reads, and before the
    // end of a full load.
    QVERIFY(failedOrder.size() > order.indexOf(0x62) + 1);
    QVERIFY(failedOrder.size() < order.size());
    // The last five raw reads must all be the register that failed.
    QVERIFY(failed.size() >= 5);
    for (int i = failed.size() - 5; i < failed.size(); ++i)
        QCOMPARE(failed.at(i), failedOrder.last());
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 0);
    QVERIFY(!network.window->DeviceEntry(Lumbra4).button->isChecked());
    // A failed load must not write anything to the device.
    QVERIFY(OctetWrites(*dongle).isEmpty());
}

void TestDimmerPage::firmwareLevels_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("personality");
    QTest::addColumn<Ints>("curves");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("personalityText");   // empty: the combo is not filled
    QTest::addColumn<int>("personalities");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("row0Curves");
    QTest::addColumn<QString>("row0Curve");
    QTest::addColumn<QStringList>("row1Curves");
    // Feature gates: non-dim, servo and top-curve pages enabled; ISL
    // buttons and blink level shown.
    QTest::addColumn<QString>("gates");

    // Curve lists by firmware class: class 0 has four entries, and class 1 adds seven more to make
    // eleven. The trailing space in "AC Wave " is part of the text shown.
    const QStringList class0{"ISL Slow", "ISL Fast", "Linear", "Non-Dim"};
    QStringList class1 = class0;
    class1 << "ISL Slow Inverted" << "ISL Fast Inverted" << "Linear Inverted" << "Non-Dim Inverted"
           << "Servo Clockwise" << "Servo Counter Clockwise" << "AC Wave ";
    const QStringList class11{"Inverse Square Law", "Linear", "Non-Dim", "ISL Inverted", "Linear Inverted",
                              "Non-Dim Inverted", "Servo CW (8-bit)", "Servo CCW (8-bit)", "Servo CW (16-bit H/L)",
                              "Servo CCW (16-bit H/L)", "AC Wave ", "DC Motor (Bidirectional)",
                              "16-Bit Raw (High Byte First)", "16-Bit Raw (Low Byte First)"};
    // Class 11 without its two motor entries, which leaves twelve; it is expected in row 1 of the
    // 5.050 row.
    QStringList class11NoMotor = class11;
    class11NoMotor.removeAll("AC Wave ");
    class11NoMotor.removeAll("DC Motor (Bidirectional)");
    // This is simply the first eight class-11 entries, from "Inverse Square Law" through "Servo
    // CCW (8-bit)".
    const QStringList firstEight = class11.mid(0, 6) + class11.mid(6, 2);

    // A level-0 device: its personality register (5 here) is not read.
    QTest::newRow("level 0 (3.50) Lumbra2") << int(Lumbra2) << 3 << 50 << 5 << Ints{2, 0} << TenYearsOld << QString()
                                            << 0 << QStringList{"DimA:", "DimB:"} << class0 << "Linear" << class0
                                            << "-----";
    QTest::newRow("class 1 (4.014) Lumbra4")
        << int(Lumbra4) << 4 << 14 << 3 << Ints{0, 0} << OutOfDate << "Candra ➜ A/B/C, DMX ➜ D" << 8
        << QStringList{"DimA:", "DimB:", "DimC:", "DimD:"} << class1 << "ISL Slow"
        << QStringList(class1.mid(0, 10)) << "-----";
    // 0x82 sets the Tintsync bit with combo index 2, so the checkbox and the Tintsync page are
    // expected enabled.
    QTest::newRow("class 5 (4.031) Lumbra2, Tintsync on")
        << int(Lumbra2) << 4 << 31 << 0x82 << Ints{2, 0} << OutOfDate << "HSL ➜ A/B/C/D (including White)" << 3
        << QStringList{"DimA:", "DimB:"} << QStringList(class1 + QStringList{"DC Motor (Bidirectional)"}) << "Linear"
        << QStringList(class1.mid(0, 10)) << "n-b--";
    QTest::newRow("class 9 (4.117) Lumbra6")
        << int(Lumbra6) << 4 << 117 << 0 << Ints{0, 0} << QString() << "DMX DimABC/DEF (Normal)" << 8
        << QStringList{"DimABC:", "DimDEF:"}
        << QStringList{"ISL Slow", "ISL Fast", "Linear", "Non-Dim", "ISL Slow Inverted", "ISL Fast Inverted",
                       "Linear Inverted", "Non-Dim Inverted", "AC Wave (A/B) Level", "DC Motor (Bidirectional)",
                       "16-Bit Raw (High Byte First)", "16-Bit Raw (Low Byte First)"}
        << "ISL Slow"
        << QStringList{"ISL Slow", "ISL Fast", "Linear", "Non-Dim", "ISL Slow Inverted", "ISL Fast Inverted",
                       "Linear Inverted", "Non-Dim Inverted", "Servo Clockwise", "Servo Counter Clockwise",
                       "AC Wave (D/E) Level", "DC Motor (Bidirectional)", "16-Bit Raw (High Byte First)",
                       "16-Bit Raw (Low Byte First)"}
        << "n-bi-";
    QTest::newRow("class 10 (4.120) Lumbra4 HSL + direct")
        << int(Lumbra4) << 4 << 120 << 4 << Ints{3, 0, 0, 1} << QString() << "HSL ➜ 3-Color RGB + Direct" << 8
        << QStringList{"HSL Params:", "DimD:"}
        << QStringList{"Inverse Square Law", "Linear", "Non-Dim", "ISL Inverted", "Linear Inverted",
                       "Non-Dim Inverted", "Servo Clockwise", "Servo Counter Clockwise"}
        << "ISL Inverted"
        << QStringList() << "n-bil";
    // 5.050 is class 11 by its build but fails every 4.N gate above 50: AC
    // wave is listed plain, no ISL buttons, no blink level.
    QTest::newRow("5.050 Lumbra2") << int(Lumbra2) << 5 << 50 << 0 << Ints{10, 0} << Newer
                                   << "DMX ➜ Dimmers (Direct)" << 3 << QStringList{"DimA:", "DimB:"} << class11
                                   << "AC Wave " << class11NoMotor << "n-b--";
    // Candra rows have no second curve list to check, so row1Curves is left empty.
    QTest::newRow("Candra2 (4.131)") << int(Candra2) << 4 << 131 << 2 << Ints{1, 0} << QString()
                                     << "Candra ➜ 2-Color" << 3
                                     << QStringList{"Candra Primary Level:", "Candra Param Array:"} << firstEight
                                     << "Linear" << QStringList() << "nsbil";
    QTest::newRow("Candra4 (4.131)") << int(Candra4) << 4 << 131 << 7 << Ints{0, 0} << QString()
                                     << "Candra ➜ HSL ➜ 4-Color" << 8
                                     << QStringList{"Candra Primary Level:", "Candra Param Array:"} << firstEight
                                     << "Inverse Square Law" << QStringList() << "nsbil";
}

void TestDimmerPage::firmwareLevels()
{
    QFETCH(int, unit);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, personality);
    QFETCH(Ints, curves);
    QFETCH(QString, box);
    QFETCH(QString, personalityText);
    QFETCH(int, personalities);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, row0Curves);
    QFETCH(QString, row0Curve);
    QFETCH(QStringList, row1Curves);
    QFETCH(QString, gates);

    // Every row keeps starts 0 to 3 and sets only its own firmware, personality and curves.
    SetDimmer(quint8(unit), quint8(major), quint8(minor), quint8(personality), {0, 1, 2, 3}, curves);
    dongle->ClearTraffic();
    // A row that expects a firmware box answers it; the others expect no box at all.
    CHECKED(SelectUnit(quint8(unit), box.isEmpty() ? QStringList() : QStringList{box}));
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().deviceSpecificStackedWidget->currentIndex(), 2);
    // On failure the message lists the writes that were seen.
    QVERIFY2(OctetWrites(*dongle).isEmpty(), qPrintable(OctetWrites(*dongle).join(' ')));

    // An empty personality text marks a level-0 device: 0x62 is not read, the personality widget
    // is hidden and the feature pages are disabled.
    const bool levelZero = personalityText.isEmpty();
    QCOMPARE(ReadsOf(quint8(unit)).contains(0x62), !levelZero);
    QCOMPARE(ui().activePersonalityWidget->isHidden(), levelZero);
    QCOMPARE(ui().velkraFeatureStackedWidget->isEnabled(), !levelZero);
    if (!levelZero) {
        QCOMPARE(ui().personalityComboBox->count(), personalities);
        QCOMPARE(ui().personalityComboBox->currentText(), personalityText);
        // Bit 0x80 of the personality byte drives both the Tintsync checkbox and the enabled state
        // of the Tintsync page.
        QCOMPARE(ui().tintsyncEnableCheckBox->isChecked(), bool(personality & 0x80));
        QCOMPARE(ui().dimTintsyncStackedWidget->isEnabled(), bool(personality & 0x80));
    }
    QCOMPARE(VisibleRowLabels(), rows);
    QCOMPARE(Items(ui().subDev0ComboBox), row0Curves);
    QCOMPARE(ui().subDev0ComboBox->currentText(), row0Curve);
    if (!row1Curves.isEmpty())
        QCOMPARE(Items(ui().subDev1ComboBox), row1Curves);

    // Each gate character is a letter when that feature is on and '-' when it is off: n non-dim, s
    // servo, b Brightkey with curve tweak, i ISL buttons, l brightness level.
    QCOMPARE(ui().NonDimConfig->isEnabled(), gates.at(0) == 'n');
    QCOMPARE(ui().Servo->isEnabled(), gates.at(1) == 's');
    QCOMPARE(ui().Brightkey->isEnabled(), gates.at(2) == 'b');
    QCOMPARE(ui().curveTweakWidget->isEnabled(), gates.at(2) == 'b');
    // The ISL button gate is checked only when the personality was read.
    if (!levelZero)
        QCOMPARE(!ui().tweakButtonsStackedWidget->isHidden(), gates.at(3) == 'i');
    QCOMPARE(!ui().brightnessLevelWidget->isHidden(), gates.at(4) == 'l');
    // Only builds 4.100 to 4.117 get the styled curve-tweak background: the 4.117 row does, the
    // 4.120 row does not.
    const bool sx = major == 4 && minor >= 100 && minor <= 117;
    QCOMPARE(ui().curveTweakWidget->styleSheet().contains("QWidget#curveTweakWidget{ background-color"), sx);

    // Lumbra6 shows six terminals, Lumbra4 and Candra4 show four, and every other unit shows two,
    // so Candra2 uses the two-output picture.
    const int channels = unit == Lumbra6 ? 6 : unit == Lumbra4 || unit == Candra4 ? 4 : 2;
    QCOMPARE(ui().deviceTerminalImageLabel->pixmap(Qt::ReturnByValue).toImage(), Picture(channels));
}

void TestDimmerPage::invalidPersonality_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("personality");
    // Below build 4100 there are no six-channel personalities at all.
    QTest::newRow("Lumbra6 on 4.099") << int(Lumbra6) << 99 << 0;
    // Class 5 gives Lumbra2 three personalities, 0 to 2, so index 3 is out of range.
    QTest::newRow("Lumbra2 class 5, index 3 of 3") << int(Lumbra2) << 31 << 3;
    // 0x88 is the Tintsync bit with index 8, one past the eight personalities.
    QTest::newRow("Candra4 class 11, index 8 of 8") << int(Candra4) << 131 << 0x88;
}

// An index the model and class do not have: the critical box, no curve
// read, and the load fails with the read-error box.
void TestDimmerPage::invalidPersonality()
{
    QFETCH(int, unit);
    QFETCH(int, minor);
    QFETCH(int, personality);
    SetDimmer(quint8(unit), 4, quint8(minor), quint8(personality));
    dongle->ClearTraffic();
    // The invalid-personality box comes first, and then the read-error box of the failed load.
    QStringList boxes{InvalidPersonality, ReadError};
    CHECKED(SelectUnit(quint8(unit), boxes));
    QCOMPARE(ui().operationStackedWidget->currentIndex(), 0);
    const QVector<int> reads = ReadsOf(quint8(unit));
    // The personality is the last register read, and no start/curve block at 0x0E follows it.
    QCOMPARE(reads.last(), 0x62);
    QVERIFY(!reads.contains(0x0E));
    QVERIFY(OctetWrites(*dongle).isEmpty());
}

void TestDimmerPage::personalityChange_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("name");

    // Writes are shown as unit:register=value in hex. Here the Tintsync bit of 0x80 is kept: 0x80
    // | 4 gives 0x84.
    QTest::newRow("level 5: modes by the older table") << 31 << 0x80 << 4 << false
                                                       << QStringList{"4:62=84", "4:61=55"} << "Candra ➜ A/B/C/D";
    QTest::newRow("level 6: modes by the newer table") << 50 << 0x00 << 1 << false
                                                       << QStringList{"4:62=01", "4:61=ff"}
                                                       << "Crossfade A/B, Crossfade C/D";
    QTest::newRow("level 13: still the modes") << 100 << 0x02 << 6 << false << QStringList{"4:62=06", "4:61=2a"}
                                               << "Candra ➜ HSL ➜ A/B/C, DMX ➜ Direct";
    // From build 4.116 on only the personality register is written, with no mode write.
    QTest::newRow("level 14: the personality only") << 116 << 0x02 << 0 << false << QStringList{"4:62=00"}
                                                    << "DMX DimA/B/C/D (Normal)";
    // 0x83 already holds index 3, so choosing 3 again writes nothing.
    QTest::newRow("the same personality writes nothing") << 131 << 0x83 << 3 << false << QStringList()
                                                         << "Candra ➜ 4-Color";
    // Register 0x62 ignores the write; the combo returns to index 0x01 & 0x7F = 1 and the
    // personality byte keeps 0x01.
    QTest::newRow("a refused write puts the combo back") << 131 << 0x01 << 5 << true << QStringList{"4:62=05"}
                                                         << "Crossfade in Pairs";
}

void TestDimmerPage::personalityChange()
{
    QFETCH(int, minor);
    QFETCH(int, before);
    QFETCH(int, index);
    QFETCH(bool, refused);
    QFETCH(QStringList, writes);
    QFETCH(QString, name);

    SetDimmer(Lumbra4, 4, quint8(minor), quint8(before));
    // Only the refused row makes the personality register ignore writes.
    dongle->SetRegisterIgnoresWrites(Lumbra4, 0x62, refused);
    // Builds below 4.100 (rows 31 and 50) raise the out-of-date box on selection.
    CHECKED(SelectUnit(Lumbra4, minor < 100 ? QStringList{OutOfDate} : QStringList()));
    // Traffic is cleared after the load, so only the change's writes are compared.
    dongle->ClearTraffic();
    ModalDialogHelper dialogs;
    if (refused)
        dialogs.Expect(QStringLiteral("Brennick"), WriteError, QStringLiteral("OK"));
    ui().personalityComboBox->setCurrentIndex(index);
    emit ui().personalityComboBox->activated(index);
    MODAL_DIALOGS_DONE(dialogs);
    // Writes are accepted again so the following rows and tests can change the register.
    dongle->SetRegisterIgnoresWrites(Lumbra4, 0x62, false);

    QCOMPARE(OctetWrites(*dongle), writes);
    QCOMPARE(ui().personalityComboBox->currentIndex(), refused ? before & 0x7F : index);
    QCOMPARE(network.window->DimmerPage().CurrentPersonality().name, name);
    // An accepted change keeps the Tintsync bit and takes the new index, for example (0x80 & 0x80)
    // | 4 = 0x84.
    QCOMPARE(int(network.window->DimmerPage().PersonalityByte()), refused ? before : (before & 0x80) | index);
}

void TestDimmerPage::channelMap_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("personality");
    QTest::addColumn<Ints>("starts");
    QTest::addColumn<Ints>("curves");
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<int>("listX");

    // Starts are 0-based and shown 1-based: 0 shows as 1, and row C's start 15 shows as 16.
    QTest::newRow("four-channel pair crossfade")
        << int(Lumbra4) << 1 << Ints{0, 0, 15, 0} << Ints{0, 0, 0, 0}
        << QStringList{"1 = A|B Hue Mix Ratio", "2 = A|B Output Level", "16 = C|D Hue Mix Ratio",
                       "17 = C|D Output Level"}
        << QStringList{"A|B Color 1", "A|B Color 2", "C|D Color 1", "C|D Color 2"} << -7;
    QTest::newRow("two outputs on one address") << int(Lumbra4) << 0 << Ints{4, 4, 5, 8} << Ints{0, 0, 0, 0}
                                                << QStringList{"5 = DimA!", "5 = DimB!", "6 = DimC", "9 = DimD"}
                                                << QStringList{"DimA", "DimB", "DimC", "DimD"} << -14;
    // A 0-based start of 511 is address 512; the pair's second channel wraps to 1.
    QTest::newRow("start 512 wraps to 1") << int(Lumbra2) << 1 << Ints{511, 0} << Ints{0, 0}
                                          << QStringList{"512 = Hue Mix Ratio", "1 = Output Level"}
                                          << QStringList{"Color 1", "Color 2"} << 0;
    // Start 99 gives eight addresses, 100 to 107, for the six-channel RGBx layout.
    QTest::newRow("six-channel RGBx") << int(Lumbra6) << 1 << Ints{99, 0} << Ints{0, 0}
                                      << QStringList{"100 = Dimmer:  closed || open", "101 = Color Temp:  low || high",
                                                     "102 = Green/Magenta Tint", "103 = Crossfade:  White || RGBx",
                                                     "104 = Red Intensity", "105 = Green Intensity",
                                                     "106 = Blue Intensity", "107 = x Intensity (4th Color)"}
                                      << QStringList{"Red", "Green", "Blue", "4th Color (opt.)", "Tungsten",
                                                     "Daylight"}
                                      << 0;
    // The AC wave lead takes addresses 10 and 11 from its own start of 9; row B's start of 40 is
    // not shown.
    QTest::newRow("AC wave pair") << int(Lumbra2) << 0 << Ints{9, 40} << Ints{10, 0}
                                  << QStringList{"10 = AC Wave (A/B) Level", "11 = AC Wave (A/B) Frequency"}
                                  << QStringList{"AC Wave (A/B)", "AC Wave (A/B)"} << -7;
    QTest::newRow("DC motor pair") << int(Lumbra2) << 0 << Ints{2, 40} << Ints{11, 0}
                                   << QStringList{"3 = Motor Power/Dir (Center Off)"}
                                   << QStringList{"Motor Power", "Motor Dir Relay"} << -14;
    // Row A (code 12) shows its high byte first at 1 and 2; row B (code 13, start 5) shows its low
    // byte first at 6 and 7.
    QTest::newRow("16-bit raw") << int(Lumbra2) << 0 << Ints{0, 5} << Ints{12, 13}
                                << QStringList{"1 = DimA High Byte", "2 = DimA Low Byte", "6 = DimB Low Byte",
                                               "7 = DimB High Byte"}
                                << QStringList{"DimA", "DimB"} << -14;
    // A curve code the row does not offer selects nothing; the slot shows
    // plainly.
    QTest::newRow("unknown curve code") << int(Lumbra2) << 0 << Ints{0, 1} << Ints{99, 0}
                                        << QStringList{"1 = DimA", "2 = DimB"} << QStringList{"DimA", "DimB"} << -14;
    QTest::newRow("no slot layout") << int(Lumbra2) << 0 << Ints{0, 1} << Ints{0, 0} << QStringList()
                                    << QStringList() << 0;
}

void TestDimmerPage::channelMap()
{
    QFETCH(int, unit);
    QFETCH(int, personality);
    QFETCH(Ints, starts);
    QFETCH(Ints, curves);
    QFETCH(QStringList, map);
    QFETCH(QStringList, outputs);
    QFETCH(int, listX);

    // The personality without a layout: class 6 "DMX DimA/B (Normal)".
    const bool noLayout = map.isEmpty();
    // The no-layout row runs on firmware 4.050 and must answer the out-of-date box; every other
    // row uses 4.131.
    SetDimmer(quint8(unit), 4, noLayout ? 50 : 131, quint8(personality), starts, curves);
    dongle->ClearTraffic();
    CHECKED(SelectUnit(quint8(unit), noLayout ? QStringList{OutOfDate} : QStringList()));
    QVERIFY(OctetWrites(*dongle).isEmpty());
    QCOMPARE(ui().chanAssignDisplayWidget->isHidden(), noLayout);
    QCOMPARE(ui().faderBoardImageLabel->isHidden(), noLayout);
    QCOMPARE(OutputTexts(), outputs);
    // With no layout there is neither a map nor a terminal position to check.
    if (noLayout)
        return;
    QCOMPARE(ChannelRows(), map);
    QCOMPARE(ui().chanAssignmentListWidget->x(), listX);
    // These maps fit their window, so the marquee timer does not run.
    QCOMPARE(network.window->DimmerPage().ScrollTimer()->isActive(), false);

    // The terminal pairs are spread evenly over the picture's 72 pixels.
    const int m = outputs.size();
    // Integer division: four outputs give (72 - 48) / 8 = 3 and a last label at 3 + 3 * 72 / 4 =
    // 57. Two outputs give 12 and 48; six give 0 and 60.
    const int top = (72 - m * 12) / (2 * m);
    QCOMPARE(ui().outputA_Label->y(), top);
    QCOMPARE(ui().terminalA_Label->y(), top);
    QLabel *const last[] = {ui().outputA_Label, ui().outputB_Label, ui().outputC_Label,
                            ui().outputD_Label, ui().outputE_Label, ui().outputF_Label};
    QCOMPARE(last[m - 1]->y(), top + (m - 1) * 72 / m);

    if (curves.at(0) == 10) {
        // The partner row of an AC wave pair follows its lead.
        QCOMPARE(Items(ui().subDev1ComboBox), QStringList{"AC Wave (A/B) Frequency"});
        QVERIFY(!ui().subDev1ComboBox->isEnabled());
        QVERIFY(ui().subDev1SpinBox->isHidden());
        // The hidden spin box holds 11 for row 1, the frequency partner of curve code 10.
        QCOMPARE(ui().subDev1SpinBox->value(), 11);
        QVERIFY(!ui().pwmFreqComboBox->isEnabled());
        QVERIFY(!ui().lingerelComboBox->isEnabled());
    }
    // Code 99 is not offered: the combo selects nothing, and the settings record keeps curve -1
    // next to the raw code 99.
    if (curves.at(0) == 99) {
        QCOMPARE(ui().subDev0ComboBox->currentIndex(), -1);
        QCOMPARE(network.window->DimmerPage().Settings().rows.at(0).curve, -1);
        QCOMPARE(network.window->DimmerPage().Settings().rows.at(0).curveCode, 99);
    }
}

// Twelve entries in a window of nine rows: the list waits at the top, moves
// up a pixel a tick to its end, waits and comes back.
void TestDimmerPage::marqueeScrollsAndReturns()
{
    // Candra4 with personality 3 and starts {0, 1, 0, 0} fills twelve map rows.
    SetDimmer(Candra4, 4, 131, 3, {0, 1, 0, 0});
    LumbraN &page = network.window->DimmerPage();
    QTimer *timer = page.ScrollTimer();
    // The test ticks the marquee itself: its timer starts while the
    // selection still reads the device, and must not tick in between.
    const QSignalBlocker noTicks(timer);
    CHECKED(SelectUnit(Candra4));
    QCOMPARE(ChannelRows().size(), 12);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    timer->stop();
    QWidget *list = ui().chanAssignmentListWidget;
    QCOMPARE(list->y(), 0);
    // Twelve rows of 12 pixels in a 109-pixel window overflow by 144 - 109 = 35.
    const int overflow = 12 * 12 - 109;

    const auto ticks = [&page](int n) {
        for (int i = 0; i < n; ++i)
            page.OnScrollTimer();
    };
    ticks(11);   // ten ticks of pause at the top, the eleventh turns
    QCOMPARE(list->y(), 0);
    ticks(1);
    QCOMPARE(list->y(), -1);
    // Ticks 12 to 46 move the list one pixel each, from 0 to -35.
    ticks(overflow - 1);
    QCOMPARE(list->y(), -overflow);
    // At the bottom it pauses again for ten ticks plus the turning tick, then climbs back a pixel
    // a tick to 0.
    ticks(11);
    QCOMPARE(list->y(), -overflow);
    ticks(1);
    QCOMPARE(list->y(), -overflow + 1);
    ticks(overflow - 1);
    QCOMPARE(list->y(), 0);

    // Leaving for another device stops it.
    timer->start();
    SetDimmer(Lumbra2, 4, 131, 0);
    CHECKED(SelectUnit(Lumbra2));
    QVERIFY(!timer->isActive());
    QCOMPARE(list->y(), 0);
}

// A click on the channel map toggles its order; the map is rebuilt at once.
void TestDimmerPage::clickOnTheMapOrdersItByAddress()
{
    // 0-based starts {9, 2, 5, 0} show as 10, 3, 6 and 1, in row order.
    SetDimmer(Lumbra4, 4, 131, 0, {9, 2, 5, 0});
    CHECKED(SelectUnit(Lumbra4));
    const QStringList added{"10 = DimA", "3 = DimB", "6 = DimC", "1 = DimD"};
    QCOMPARE(ChannelRows(), added);
    // A click on the fader-board picture turns sorting by address on and reorders the map; a click
    // inside the display widget turns it off again.
    QTest::mouseClick(ui().faderBoardImageLabel, Qt::LeftButton);
    QVERIFY(network.window->Config().sortByAddresses);
    QCOMPARE(ChannelRows(), (QStringList{"1 = DimD", "3 = DimB", "6 = DimC", "10 = DimA"}));
    QTest::mouseClick(ui().chanAssignDisplayWidget, Qt::LeftButton, {}, QPoint(150, 100));
    QVERIFY(!network.window->Config().sortByAddresses);
    QCOMPARE(ChannelRows(), added);
}

// The colours come from the settings record by serial number; a colour the
// page does not offer drops the dimmer's stored colours. Storing goes
// through the main window by key, so presets added meanwhile do not matter.
void TestDimmerPage::coloursComeFromTheSettingsRecord()
{
    SetDimmer(Lumbra2, 4, 131, 0);
    CHECKED(SelectUnit(Lumbra2));
    // The serial shown on the page is the key of this dimmer's stored colours.
    const QString serial = ui().serialNumValue->text();
    const DimmerKey key{serial, Lumbra2};
    QCOMPARE(ui().dim24_1_Button->text(), QStringLiteral("Color 1"));

    // Forty other dimmers' colours are stored first; storing by key must still reach this dimmer's
    // record.
    for (int i = 0; i < 40; ++i)
        network.window->StoreDimmerColour(DimmerKey{QStringLiteral("other-%1").arg(i), Lumbra2}, 0, 1);
    // Fader 0 gets colour 0 and fader 1 gets colour 4, shown as "Red  " (with two trailing spaces)
    // and "Tungsten".
    network.window->StoreDimmerColour(key, 0, 0);
    network.window->StoreDimmerColour(key, 1, 4);
    CHECKED(SelectUnit(Lumbra2));
    QCOMPARE(ui().dim24_1_Button->text(), QStringLiteral("Red  "));
    QCOMPARE(ui().dim24_2_Button->text(), QStringLiteral("Tungsten"));
    QVERIFY(ui().dim24_1_Slider->styleSheet().contains("stop:0.445 rgba(255, 64, 64, 255)"));

    // Colour 9 is not offered for fader 1. On the next load a warning is logged with the serial,
    // and both buttons fall back to the plain "Color 1" and "Color 2".
    network.window->StoreDimmerColour(key, 1, 9);
    CHECKED(SelectUnit(Lumbra2));
    QVERIFY(LogFile::Lines().contains(
        QStringLiteral("[Wrn] Invalid Tintsync fader color detected for device with S/N = ") + serial));
    QCOMPARE(ui().dim24_1_Button->text(), QStringLiteral("Color 1"));
    QCOMPARE(ui().dim24_2_Button->text(), QStringLiteral("Color 2"));
    int kept = 0;
    // Exactly one preset is kept for this serial, however many times it was stored, and it holds 6
    // for both faders.
    for (const DimmerPreset &preset : network.window->Config().lumbra2Presets) {
        if (preset.serialNumber == serial) {
            ++kept;
            QCOMPARE(preset.faders, (QVector<quint16>{6, 6}));
        }
    }
    QCOMPARE(kept, 1);
}

// Runs the test object under the project's GUI test main.
BRENNICK_GUI_TEST_MAIN(TestDimmerPage)
#include "tst_dimmerpage.moc"
