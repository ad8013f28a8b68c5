// The dimmer page on its own, over a stand-in main window and a simulated
// dongle: which registers a load reads, what it keeps, the invalid
// personality message, colours looked up by the dimmer's key, and codes
// the page does not offer.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "formfixture.h"
#include "guitestmain.h"
#include "lumbran.h"
#include "simulateddongle.h"
#include "standindevicepagehost.h"
#include "timingpremise.h"

namespace {

constexpr quint8 Unit = 3;

QByteArray Words(std::initializer_list<int> words)
{
    QByteArray bytes;
    for (int word : words)
        bytes.append(char(word & 0xFF)).append(char((word >> 8) & 0xFF));
    return bytes;
}

LegacyVersion Version(quint8 major, quint8 minor)
{
    LegacyVersion version;
    version.major = major;
    version.minor = minor;
    version.ComputeLevel();
    return version;
}

} // namespace

class TestLumbraN : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelZeroReadsOnlyStartsAndCurves();
    void invalidPersonalityIsReported();
    void coloursByTheDimmersKey();
    void codesNotOfferedSelectNothing();

private:
    QVector<int> Reads() const;
    // A repeated case's fresh dongle and page.
    void Fresh();

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<CommunicationsManager> comm;
    std::unique_ptr<FormFixture<Ui_TarnwickClass>> form;
    std::unique_ptr<StandInDevicePageHost> host;
    std::unique_ptr<LumbraN> page;
};

void TestLumbraN::init()
{
    warnings = std::make_unique<WarningGuard>();
    dongle = std::make_unique<SimulatedDongle>();
    dongle->AddDevice(Unit);
    comm = std::make_unique<CommunicationsManager>();
    QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
    form = std::make_unique<FormFixture<Ui_TarnwickClass>>();
    host = std::make_unique<StandInDevicePageHost>(form->ui, *comm);
    host->wordUnit = Unit;
    page = std::make_unique<LumbraN>(host.get());
    page->Initialise();
}

void TestLumbraN::cleanup()
{
    page.reset();
    host.reset();
    form.reset();
    comm->ClosePort();
    comm.reset();
    dongle.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestLumbraN::Fresh()
{
    cleanup();
    init();
}

QVector<int> TestLumbraN::Reads() const
{
    QVector<int> reads;
    for (const auto &frame : dongle->Frames(0x5D)) {
        if (frame.bytes.size() >= 6 && quint8(frame.bytes.at(5)) == 0)
            reads.append(quint8(frame.bytes.at(3)));
    }
    return reads;
}

// A level-0 dimmer: no personality register (personality 0 is used), no
// feature pages, and only the start and curve words are read; the other
// controls keep what they showed.
void TestLumbraN::levelZeroReadsOnlyStartsAndCurves()
{
    TimingPremise::AnsweredInTime().Run(
        [this](TimingPremise::Try &attempt) {
            dongle->ClearTiming(); // the page's set-up is no part of the case
            Ui_TarnwickClass &ui = form->ui;
            dongle->SetRegister(Unit, 0x62, 5);
            dongle->SetRegisters(Unit, 0x0E, Words({0, 2, 7, 3}));
            ui.nonDimThresholdSpinBox->setValue(77);
            ui.dim24_1_SpinBox->setValue(12);
            {
                // Not the user's click: that would write the blink duration.
                const QSignalBlocker blocker(ui.blinkCheckBox);
                ui.blinkCheckBox->setChecked(true);
            }

            const bool shown = page->ShowDevice(Unit, Version(3, 50), 3, DimmerKey{QStringLiteral("S/N unassigned"), 3});
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(shown);
            QCOMPARE(Reads(), (QVector<int>{0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
            QVERIFY(host->writes.isEmpty());
            QVERIFY(host->messages.isEmpty());
            QVERIFY(!page->IsLoading());
            QCOMPARE(page->CurrentPersonality().name, QStringLiteral("DMX ➜ Dimmers (Direct)"));
            QCOMPARE(ui.subDev0ComboBox->currentText(), QStringLiteral("Linear"));
            QCOMPARE(ui.subDev1ComboBox->currentText(), QStringLiteral("Non-Dim"));
            QCOMPARE(ui.subDev1SpinBox->value(), 8);
            QCOMPARE(ui.nonDimThresholdSpinBox->value(), 77);
            QCOMPARE(ui.dim24_1_SpinBox->value(), 12);
            QVERIFY(ui.blinkCheckBox->isChecked());
            QVERIFY(ui.activePersonalityWidget->isHidden());
            QVERIFY(!ui.velkraFeatureStackedWidget->isEnabled());
            QCOMPARE(page->ChannelMap().Entries().size(), 2);
        },
        [this] { Fresh(); });
}

void TestLumbraN::invalidPersonalityIsReported()
{
    TimingPremise::AnsweredInTime().Run(
        [this](TimingPremise::Try &attempt) {
            dongle->ClearTiming(); // the page's set-up is no part of the case
            dongle->SetRegister(Unit, 0x62, 0x83);
            const bool shown = page->ShowDevice(Unit, Version(4, 31), 3, DimmerKey{QStringLiteral("A"), 3});
            if (!attempt.Held(*dongle))
                return;
            QVERIFY(!shown);
            QCOMPARE(host->messages.size(), 1);
            QCOMPARE(host->messages.at(0).text,
                     QStringLiteral("This device has returned an invalid Personality value.\n\nPlease restore factory "
                                    "default configuration values on the device using its hardware buttons, then try "
                                    "again to read the device."));
            QCOMPARE(host->messages.at(0).icon, int(QMessageBox::Critical));
            QCOMPARE(Reads(), QVector<int>{0x62});
            QVERIFY(host->writes.isEmpty());
        },
        [this] { Fresh(); });
}

// The page asks the host for the colours of the shown dimmer at each load,
// by serial number within its model's channel count, and keeps no list of
// its own.
void TestLumbraN::coloursByTheDimmersKey()
{
    Ui_TarnwickClass &ui = form->ui;
    host->colours.insert(QStringLiteral("4/SER"), {0, 1, 6, 3});
    QVERIFY(page->ShowDevice(Unit, Version(4, 131), 10, DimmerKey{QStringLiteral("SER"), 10}));
    QCOMPARE(ui.dim24_1_Button->text(), QStringLiteral("Red  "));
    QCOMPARE(ui.dim24_2_Button->text(), QStringLiteral("Green"));
    QCOMPARE(ui.dim4_3_Button->text(), QStringLiteral("Color 3"));
    QCOMPARE(ui.dim4_4_Button->text(), QStringLiteral("Amber"));
    QVERIFY(!ui.dim4_Faders34_Widget->isHidden());
    QCOMPARE(ui.dimTintsyncStackedWidget->currentIndex(), 0);

    // The same serial on a two-channel model is another dimmer.
    QVERIFY(page->ShowDevice(Unit, Version(4, 131), 3, DimmerKey{QStringLiteral("SER"), 3}));
    QCOMPARE(ui.dim24_1_Button->text(), QStringLiteral("Color 1"));
    QCOMPARE(ui.dim24_2_Button->text(), QStringLiteral("Color 2"));
    QVERIFY(ui.dim4_Faders34_Widget->isHidden());
    QCOMPARE(host->colourLookups, 2);

    host->StoreDimmerColour(DimmerKey{QStringLiteral("SER"), 10}, 3, 5);
    QVERIFY(page->ShowDevice(Unit, Version(4, 131), 10, DimmerKey{QStringLiteral("SER"), 10}));
    QCOMPARE(ui.dim4_4_Button->text(), QStringLiteral("Daylight"));
    QVERIFY(host->writes.isEmpty());
}

// Codes read from a device that the shown lists lack select no entry and
// are kept as -1, never as a position.
void TestLumbraN::codesNotOfferedSelectNothing()
{
    Ui_TarnwickClass &ui = form->ui;
    // Six-channel, group A-C: no 615Hz; smoothing 9 and top curve 30 do not
    // exist; curve 40 is no curve. No row has an ISL curve, so the shared
    // controls show row A's settings.
    dongle->SetRegisters(Unit, 0x0E, Words({0, 40, 3, 1}));
    dongle->SetRegister(Unit, 0x22, 1);
    dongle->SetRegister(Unit, 0x1E, 9);
    dongle->SetRegister(Unit, 0x73, 30);
    QVERIFY(page->ShowDevice(Unit, Version(4, 131), 5, DimmerKey{QStringLiteral("SIX"), 5}));
    const LumbraNSettings &settings = page->Settings();
    QCOMPARE(settings.rows.at(0).curve, -1);
    QCOMPARE(settings.rows.at(0).curveCode, 40);
    QCOMPARE(ui.subDev0ComboBox->currentIndex(), -1);
    QCOMPARE(settings.rows.at(0).pwm.position, -1);
    QCOMPARE(ui.pwmFreqComboBox->currentIndex(), -1);
    QCOMPARE(ui.pwmFreqComboBox->itemText(0), QStringLiteral("1230Hz (LED 15-bit)"));
    QCOMPARE(ui.lingerelComboBox->currentIndex(), -1);
    QCOMPARE(ui.dimTopCurveComboBox->currentIndex(), -1);
    QCOMPARE(ui.subDev1ComboBox->currentText(), QStringLiteral("Linear"));
    QVERIFY(host->writes.isEmpty());
}

BRENNICK_GUI_TEST_MAIN(TestLumbraN)
#include "tst_lumbran.moc"
