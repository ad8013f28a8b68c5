// A pasted PWM frequency keeps its meaning between dimmers of one firmware
// class whose levels list the frequencies differently: the paste writes the
// target's code of the copied frequency, compares that code with what the
// target holds, names the frequency in its question and report, and writes
// nothing to a target that lacks the frequency.

#include <QComboBox>
#include <QMessageBox>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "clipboardsteps.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "runningnetwork.h"

namespace {

// Four-channel dimmers of class 11 below minor 118: one device-wide PWM
// register, whose codes are positions in the list of the level.
constexpr quint8 Level1 = 1;    // 5.0
constexpr quint8 Level6 = 2;    // 5.50
constexpr quint8 Level3 = 3;    // 5.20
constexpr quint8 Level13 = 4;   // 5.100

constexpr quint8 PwmRegister = 0x5E;

const QString NotSupported = QStringLiteral("not supported by this device's firmware\n");

// The frequency lists, code by code, as the devices run them.
const QStringList FourFrequencies{"77Hz (high power)", "615Hz (LED 16-bit)", "5kHz (LED 13-bit)",
                                  "20kHz (LED 11-bit)"};
const QStringList FiveFrequencies{"77Hz (high power)", "615Hz (LED 16-bit)", "5kHz (LED 13-bit)",
                                  "10kHz (LED 12-bit)", "20kHz (LED 11-bit)"};
const QStringList SevenFrequencies{"77Hz (high power)",  "615Hz (LED 16-bit)", "1230Hz (LED 15-bit)",
                                   "5kHz (LED 13-bit)",  "10kHz (LED 12-bit)", "20kHz (LED 11-bit)",
                                   "40kHz (LED 10-bit)"};

} // namespace

class TestDimmerPwmPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void frequencyAcrossLevels_data();
    void frequencyAcrossLevels();

private:
    void AddDimmer(quint8 unit, quint8 minor);
    void Select(quint8 unit);

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
};

void TestDimmerPwmPaste::initTestCase()
{
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    AddDimmer(Level1, 0);
    AddDimmer(Level6, 50);
    AddDimmer(Level3, 20);
    AddDimmer(Level13, 100);
    network.Start(dongle.get(), Level13);
    QVERIFY(network.up);
    CHECKED(SelectFirstNewerFirmware(*network.window, Level1));
    QCOMPARE(network.window->DimmerPage().Settings().level, quint16(1));
    QVERIFY(guard.Messages().isEmpty());
}

void TestDimmerPwmPaste::cleanupTestCase()
{
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestDimmerPwmPaste::init()
{
    warnings = std::make_unique<WarningGuard>();
}

void TestDimmerPwmPaste::cleanup()
{
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// The dimmers hold the same values but for the PWM code, so that the PWM
// register is the only one a paste may write.
void TestDimmerPwmPaste::AddDimmer(quint8 unit, quint8 minor)
{
    dongle->AddDevice(unit);
    dongle->SetRegister(unit, DeviceRegister::DeviceType, 4);
    dongle->SetRegisters(unit, DeviceRegister::DeviceName, RunningNetwork::NameBytes("Dimmer"));
    dongle->SetRegisters(unit, DeviceRegister::SerialNumber,
                         QStringLiteral("PWM-%1").arg(unit).toLatin1().leftJustified(20, '\0'));
    dongle->SetLegacyVersion(unit, 5, minor);
    SimulatedDongle::EnhancedInfo info;
    info.version = {{5, minor, 0, 0}};
    info.modelCode = 5;
    info.serial = QByteArray(5, '\0') + char(unit);
    dongle->SetEnhancedInfo(unit, info);
    dongle->SetRegister(unit, 0x59, 125);
    dongle->SetRegister(unit, 0x5F, 4);
    dongle->SetRegister(unit, 0x72, 100);
    dongle->SetRegister(unit, 0x67, 38);
    dongle->SetRegister(unit, 0x68, 2);
}

void TestDimmerPwmPaste::Select(quint8 unit)
{
    QAbstractButton *entry = network.window->DeviceEntry(unit).button;
    if (entry->isChecked())
        network.window->ResetSelectedDevice();
    else
        entry->click();
    QCOMPARE(network.window->DimmerPage().Settings().unitNumber, unit);
}

void TestDimmerPwmPaste::frequencyAcrossLevels_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("code");       // copied
    QTest::addColumn<int>("held");       // by the target before the paste
    QTest::addColumn<QString>("name");   // of the frequency pasted
    QTest::addColumn<int>("expected");   // the target's code afterwards, -1 for a frequency it lacks

    struct Pair
    {
        const char *name;
        quint8 source;
        quint8 target;
        const QStringList &frequencies;   // the source's
        QVector<int> targetCodes;         // the target's code of each, -1 where it has none
    };
    const Pair pairs[] = {
        {"5.0 to 5.50", Level1, Level6, FourFrequencies, {0, 1, 3, 5}},
        {"5.50 to 5.0", Level6, Level1, SevenFrequencies, {0, 1, -1, 2, -1, 3, -1}},
        {"5.20 to 5.100", Level3, Level13, FiveFrequencies, {0, 1, 3, 4, 5}},
        {"5.100 to 5.20", Level13, Level3, SevenFrequencies, {0, 1, -1, 2, 3, 4, -1}},
    };
    for (const Pair &pair : pairs) {
        for (int code = 0; code < pair.frequencies.size(); ++code) {
            const int expected = pair.targetCodes.at(code);
            // The same code, and another: the frequency's own code where it
            // differs, else a code of some other frequency.
            const int other = expected >= 0 && expected != code ? expected : code == 0 ? 1 : 0;
            for (int held : {code, other})
                QTest::addRow("%s, %s onto code %d", pair.name, qPrintable(pair.frequencies.at(code)), held)
                    << int(pair.source) << int(pair.target) << code << held << pair.frequencies.at(code) << expected;
        }
    }
}

void TestDimmerPwmPaste::frequencyAcrossLevels()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, code);
    QFETCH(int, held);
    QFETCH(QString, name);
    QFETCH(int, expected);

    dongle->SetRegister(quint8(source), PwmRegister, quint8(code));
    CHECKED(Select(quint8(source)));
    CHECKED(CopyToClipboard(*network.window, QStringLiteral("Lumbra4")));
    dongle->SetRegister(quint8(target), PwmRegister, quint8(held));
    CHECKED(Select(quint8(target)));
    QVERIFY(network.window->Form().pasteFromClipboardButton->isEnabled());

    const QString plain = QStringLiteral("ISL PWM Frequency: ") + (expected >= 0 ? name + '\n' : NotSupported);
    const QString result = expected >= 0 ? QStringLiteral("success: ISL PWM Frequency set to: ") + name + '\n' : plain;
    const QString tip = network.window->Form().pasteFromClipboardButton->toolTip();
    QVERIFY2(tip.contains(plain), qPrintable(tip));

    QString question;
    QString report;
    dongle->ClearTraffic();
    {
        ModalDialogHelper dialogs;
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Are you sure you want to write"),
                       [&question](QWidget *box) {
                           question = static_cast<QMessageBox *>(box)->text();
                           ModalDialogHelper::PressButton(box, QStringLiteral("Yes"));
                       });
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Results of device update:"),
                       [&report](QWidget *box) {
                           report = static_cast<QMessageBox *>(box)->text();
                           ModalDialogHelper::PressButton(box, QStringLiteral("OK"));
                       });
        network.window->OnPasteFromClipboardClicked();
        MODAL_DIALOGS_DONE(dialogs);
    }
    QVERIFY2(question.contains(plain), qPrintable(question));
    QVERIFY2(report.contains(result), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("FAILURE")), qPrintable(report));

    // Written only where the target held another code of it.
    QStringList writes;
    if (expected >= 0 && expected != held)
        writes << QStringLiteral("%1:5e=%2").arg(target).arg(expected, 2, 16, QLatin1Char('0'));
    QCOMPARE(OctetWrites(*dongle), writes);
    QCOMPARE(int(dongle->Register(quint8(target), PwmRegister)), expected >= 0 ? expected : held);
    // The page, read anew after the paste, runs the pasted frequency.
    if (expected >= 0)
        QCOMPARE(network.window->Form().pwmFreqComboBox->currentText(), name);
}

BRENNICK_GUI_TEST_MAIN(TestDimmerPwmPaste)
#include "tst_dimmerpwmpaste.moc"
