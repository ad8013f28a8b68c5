// Single-octet writes whose confirmation is lost or garbled, and writes
// queued behind another that fail when their turn comes, through the main
// window over the simulated dongle. Whatever happened on air, the controls
// show what the device holds; when that cannot be read, the box says so and
// the device is read again.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "devicechanges.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "parameterwriter.h"
#include "runningnetwork.h"
#include "timingpremise.h"

using Request = SimulatedDongle::Request;
using Fault = SimulatedDongle::Fault;

namespace {

constexpr quint8 Dimmer = 2; // four-channel dimmer, firmware 4.131
constexpr quint8 Pixels = 3; // pixel driver, firmware 4.130
constexpr quint8 InOut = 6;  // input/output unit, firmware 4.126

// The attempts of one register read.
constexpr int ReadAttempts = 5;

const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);

// What a control shows: a combo box its index, a button 1 when checked, a
// spin box its value.
int Shown(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentIndex();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? 1 : 0;
    return qobject_cast<QSpinBox *>(control)->value();
}

// Changes the control as a user does: a combo box is chosen from, a button
// clicked, a spin box typed into and left.
void Change(QWidget *control, int value)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex(value);
        emit combo->activated(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (button->isChecked() != bool(value))
            button->click();
    } else {
        auto *spin = qobject_cast<QSpinBox *>(control);
        spin->setValue(value);
        emit spin->editingFinished();
    }
}

QString BoxText(const QString &kind)
{
    if (kind == QLatin1String("error"))
        return ParameterWriter::WriteErrorText;
    if (kind == QLatin1String("unknown"))
        return ParameterWriter::UnknownWriteText;
    return QString();
}

} // namespace

class TestUnconfirmedWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void unconfirmedOctets_data();
    void unconfirmedOctets();
    void queuedWriteFails_data();
    void queuedWriteFails();
    void lateAnswers_data();
    void lateAnswers();

private:
    // Selects the unit (read anew) with the poll stopped, so that a test's
    // lost replies reach only the writes under test.
    void Select(quint8 unit);
    QWidget *Control(const QString &name) const;

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<SimulatedDongle> dongle;
    RunningNetwork network;
    QStringList boxesSeen;
};

void TestUnconfirmedWrites::initTestCase()
{
    const WarningGuard guard;
    dongle = std::make_unique<SimulatedDongle>();
    DeviceChanges::AddTruss(*dongle, Dimmer, LoadedBytes, 0);
    dongle->SetLegacyVersion(Dimmer, 4, 131);
    SimulatedDongle::EnhancedInfo dimmer;
    dimmer.modelCode = 5;
    dongle->SetEnhancedInfo(Dimmer, dimmer);
    const struct
    {
        quint8 unit;
        quint8 type;
        quint8 model;
        quint8 minor;
    } others[] = {{Pixels, 12, 0x13, 130}, {InOut, 2, 8, 126}};
    for (const auto &other : others)
        DeviceChanges::AddMystery(*dongle, other.unit, other.type, other.model, other.minor, LoadedBytes);
    DeviceChanges::Seed(network, DongleDevice900, {"2DE0", "2DE1", "2DE2"}, QStringLiteral("2DE0"));
    network.Start(dongle.get());
    QVERIFY(network.up);
    QCOMPARE(guard.Messages(), QStringList());
}

void TestUnconfirmedWrites::cleanupTestCase()
{
    network.window->OnShuttingDown();
    network.window.reset();
    dongle.reset();
}

void TestUnconfirmedWrites::init()
{
    warnings = std::make_unique<WarningGuard>();
    boxesSeen.clear();
    dongle->ClearFaults();
    // Each case starts from the same device settings.
    for (const quint8 unit : {Dimmer, Pixels, InOut}) {
        for (int address = 0; address < DeviceRegister::Count; ++address)
            dongle->SetRegisterIgnoresWrites(unit, quint8(address), false);
        dongle->SetRegister(unit, 0x60, 0x00);           // DMX source: wired, no timeout
        dongle->SetRegisters(unit, 0xAA, QByteArray(2, '\0')); // start channel 1
        dongle->SetRegisters(unit, 0xA0, QByteArray(2, '\0')); // mute channel 1, off
    }
    // Personality 0 (four direct outputs at 1-4, linear), Tintsync off.
    dongle->SetRegister(Dimmer, 0x62, 0x00);
    dongle->SetRegisters(Dimmer, 0x0E, QByteArray::fromHex("00000100010001000200010003000100"));
    dongle->SetRegister(Dimmer, 0x1E, 0);
    dongle->SetRegister(Pixels, 0x62, 0x00);
    dongle->SetRegister(Pixels, 0x74, 0x00);
    dongle->SetRegister(Pixels, 0x10, 1); // output A: WS2812, RGB
    dongle->SetRegisters(Pixels, 0x78, QByteArray::fromHex("0700"));
    dongle->SetRegister(InOut, 0x28, 0x00);
    dongle->SetRegisters(InOut, 0x5A, QByteArray::fromHex("0000FF01"));
}

void TestUnconfirmedWrites::cleanup()
{
    dongle->ClearFaults();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestUnconfirmedWrites::Select(quint8 unit)
{
    DeviceChanges::SelectAnew(network, unit);
}

QWidget *TestUnconfirmedWrites::Control(const QString &name) const
{
    return network.window->findChild<QWidget *>(name);
}

void TestUnconfirmedWrites::unconfirmedOctets_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("chosen");  // what the user chooses
    QTest::addColumn<QString>("fault"); // "lost", "garbled", or "write lost" (the write and its read-back)
    QTest::addColumn<int>("replies");   // replies lost or garbled after the write
    QTest::addColumn<int>("held");      // what the device holds afterwards
    QTest::addColumn<int>("shown");     // what the control shows afterwards
    QTest::addColumn<QString>("box");

    const int dimmer = Dimmer;
    const int pixels = Pixels;
    const int inOut = InOut;
    const int read = ReadAttempts;
    // The read-back lost: the register read again holds the new value.
    QTest::newRow("personality, confirmation lost") << dimmer << "personalityComboBox" << 0x62 << 1 << "lost" << read
                                                    << 0x01 << 1 << "";
    // A garbled reply is asked for again within the read's attempts.
    QTest::newRow("personality, read-back garbled") << dimmer << "personalityComboBox" << 0x62 << 1 << "garbled" << 1
                                                    << 0x01 << 1 << "";
    QTest::newRow("personality, read-back garbled four times")
        << dimmer << "personalityComboBox" << 0x62 << 1 << "garbled" << read - 1 << 0x01 << 1 << "";
    // Nothing reached the device: read again, it holds the old value.
    QTest::newRow("personality, write and confirmation lost")
        << dimmer << "personalityComboBox" << 0x62 << 1 << "write lost" << read << 0x00 << 0 << "error";
    // Neither the read-back nor the read after it answered: the box says so,
    // and the device read again shows what it holds.
    QTest::newRow("personality, unreadable") << dimmer << "personalityComboBox" << 0x62 << 1 << "lost" << 2 * read
                                             << 0x01 << 1 << "unknown";
    QTest::newRow("dimmer Tintsync, confirmation lost") << dimmer << "tintsyncEnableCheckBox" << 0x62 << 1 << "lost"
                                                        << read << 0x80 << 1 << "";
    QTest::newRow("dimmer Tintsync, write and confirmation lost")
        << dimmer << "tintsyncEnableCheckBox" << 0x62 << 1 << "write lost" << read << 0x00 << 0 << "error";
    QTest::newRow("dimmer Tintsync, unreadable") << dimmer << "tintsyncEnableCheckBox" << 0x62 << 1 << "lost"
                                                 << 2 * read << 0x80 << 1 << "unknown";
    QTest::newRow("dimmer smoothing, write and confirmation lost")
        << dimmer << "lingerelComboBox" << 0x1E << 6 << "write lost" << read << 0 << 0 << "error";
    QTest::newRow("dimmer smoothing, unreadable") << dimmer << "lingerelComboBox" << 0x1E << 6 << "lost" << 2 * read
                                                  << 6 << 6 << "unknown";
    QTest::newRow("pixel Tintsync, confirmation lost") << pixels << "pixTintsyncEnableCheckBox" << 0x62 << 1 << "lost"
                                                       << read << 0x80 << 1 << "";
    QTest::newRow("pixel Tintsync, write and confirmation lost")
        << pixels << "pixTintsyncEnableCheckBox" << 0x62 << 1 << "write lost" << read << 0x00 << 0 << "error";
    QTest::newRow("pixel Tintsync, unreadable") << pixels << "pixTintsyncEnableCheckBox" << 0x62 << 1 << "lost"
                                                << 2 * read << 0x80 << 1 << "unknown";
    // Another register: the link counted the unconfirmed write as done, but
    // the device does not hold it.
    QTest::newRow("pixel I2C, write and confirmation lost")
        << pixels << "i2cCheckBox" << 0x74 << 1 << "write lost" << read << 0x00 << 0 << "error";
    QTest::newRow("pixel I2C, unreadable") << pixels << "i2cCheckBox" << 0x74 << 1 << "lost" << 2 * read << 0x80 << 1
                                           << "unknown";
    QTest::newRow("input/output mode, confirmation lost") << inOut << "ioModeComboBox" << 0x28 << 1 << "lost" << read
                                                          << 0x01 << 1 << "";
    QTest::newRow("input/output mode, write and confirmation lost")
        << inOut << "ioModeComboBox" << 0x28 << 1 << "write lost" << read << 0x00 << 0 << "error";
    QTest::newRow("input/output mode, unreadable") << inOut << "ioModeComboBox" << 0x28 << 1 << "lost" << 2 * read
                                                   << 0x01 << 1 << "unknown";
    QTest::newRow("DMX source, write and confirmation lost")
        << dimmer << "srcVelkraRadioButton" << 0x60 << 1 << "write lost" << read << 0x00 << 0 << "error";
    QTest::newRow("DMX source, unreadable") << inOut << "srcVelkraRadioButton" << 0x60 << 1 << "lost" << 2 * read
                                            << 0x80 << 1 << "unknown";
}

void TestUnconfirmedWrites::unconfirmedOctets()
{
    QFETCH(int, unit);
    QFETCH(QString, control);
    QFETCH(int, address);
    QFETCH(int, chosen);
    QFETCH(QString, fault);
    QFETCH(int, replies);
    QFETCH(int, held);
    QFETCH(int, shown);
    QFETCH(QString, box);

    Select(quint8(unit));
    QWidget *widget = Control(control);
    QVERIFY(widget);
    QVERIFY(widget->isEnabled());
    QCOMPARE(Shown(widget), 0);

    if (fault == QLatin1String("write lost"))
        dongle->InjectFault(Request::OctetWrite, unit, Fault::Silence);
    dongle->InjectFault(Request::OctetRead, unit, fault == QLatin1String("garbled") ? Fault::WrongChecksum : Fault::Silence,
                        0, replies);
    {
        ModalDialogHelper dialogs;
        if (!box.isEmpty())
            dialogs.Expect(QStringLiteral("Brennick"), QString(), [this](QWidget *shownBox) {
                boxesSeen << ModalDialogHelper::DialogText(shownBox);
                ModalDialogHelper::PressButton(shownBox, QStringLiteral("OK"));
            });
        Change(widget, chosen);
        MODAL_DIALOGS_DONE(dialogs);
    }
    network.Timer("pollTimer")->stop();

    QCOMPARE(int(dongle->Register(quint8(unit), quint8(address))), held);
    QCOMPARE(Shown(Control(control)), shown);
    QCOMPARE(boxesSeen.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        // The plain text begins the other: its last sentence tells them apart.
        const QString unknown =
            ParameterWriter::UnknownWriteText.mid(ParameterWriter::WriteErrorText.size()).trimmed();
        QVERIFY2(boxesSeen.first().contains(BoxText(box)), qPrintable(boxesSeen.first()));
        QCOMPARE(boxesSeen.first().contains(unknown), box == QLatin1String("unknown"));
    }
    // The page shows what a new read of the device finds.
    Select(quint8(unit));
    QCOMPARE(Shown(Control(control)), shown);
}

void TestUnconfirmedWrites::queuedWriteFails_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("first");  // a spin box whose write is under way
    QTest::addColumn<QString>("queued"); // a spin box changed meanwhile, whose registers ignore writes
    QTest::addColumn<int>("address");    // the queued word's low byte
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("shown");      // what the queued box shows afterwards

    const int dimmer = Dimmer;
    // The row's start address has no read of its own: the page reads the
    // whole device.
    QTest::newRow("dimmer output start") << dimmer << "dmxOutputStartChanSpinBox" << "subDev1SpinBox" << 0x12 << 300
                                         << 2;
    QTest::newRow("pixel keyframe length") << int(Pixels) << "dmxOutputStartChanSpinBox" << "seqLenA_SpinBox" << 0x78
                                           << 170 << 7;
    QTest::newRow("input/output low address") << int(InOut) << "dmxOutputStartChanSpinBox" << "lowChanSpinBox" << 0x5A
                                              << 300 << 1;
    QTest::newRow("common mute channel") << dimmer << "dmxOutputStartChanSpinBox" << "muteChanSpinBox" << 0xA0 << 300
                                         << 1;
    QTest::newRow("common start channel") << int(InOut) << "lowChanSpinBox" << "dmxOutputStartChanSpinBox" << 0xAA
                                          << 300 << 1;
}

// A write asked for while another waits for the device is queued and its
// caller told so; when it then fails, the box shows what the device holds.
void TestUnconfirmedWrites::queuedWriteFails()
{
    QFETCH(int, unit);
    QFETCH(QString, first);
    QFETCH(QString, queued);
    QFETCH(int, address);
    QFETCH(int, typed);
    QFETCH(int, shown);

    Select(quint8(unit));
    auto *firstBox = qobject_cast<QSpinBox *>(Control(first));
    auto *queuedBox = qobject_cast<QSpinBox *>(Control(queued));
    QVERIFY(firstBox && queuedBox);
    QCOMPARE(queuedBox->value(), shown);
    const QByteArray before = dongle->Registers(quint8(unit)).mid(address, 2);
    dongle->SetRegisterIgnoresWrites(quint8(unit), quint8(address));
    dongle->SetRegisterIgnoresWrites(quint8(unit), quint8(address + 1));
    // Every reply held back a little (well inside the link's 50 ms wait, with
    // room for a busy machine); the second change is posted, so it comes
    // while the first write waits.
    dongle->InjectFault(Request::OctetRead, unit, Fault::Delay, 5, -1);
    bool changed = false;
    QTimer::singleShot(0, this, [&] {
        changed = true;
        Change(queuedBox, typed);
    });
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), ParameterWriter::WriteErrorText, QStringLiteral("OK"));
    Change(firstBox, firstBox->value() + 1);
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(changed);
    dongle->ClearFaults();
    network.Timer("pollTimer")->stop();

    QCOMPARE(dongle->Registers(quint8(unit)).mid(address, 2), before);
    QCOMPARE(queuedBox->value(), shown);
    QCOMPARE(LogFile::LinesContaining(QStringLiteral("Queued write to unit %1 at address %2 (2 bytes) failed")
                                          .arg(unit)
                                          .arg(address))
                 .size(),
             1);
}

void TestUnconfirmedWrites::lateAnswers_data()
{
    QTest::addColumn<QString>("lateOn"); // "read": a read of the register before the writes; "read-back": the first write's
    QTest::addColumn<int>("lateMs");
    for (const char *lateOn : {"read", "read-back"}) {
        for (int late : {100, 110, 120, 130})
            QTest::addRow("%s, %d ms late", lateOn, late) << QString::fromLatin1(lateOn) << late;
    }
}

// The device's first answer comes 100-130 ms late, after the link asked
// again and got the answer to that; then the user chooses twice in a row.
// The late answer, what the device held before, is taken for neither
// read-back: no box, and the control shows what the device holds.
void TestUnconfirmedWrites::lateAnswers()
{
    QFETCH(QString, lateOn);
    QFETCH(int, lateMs);

    // Late answers further off their time than 20 ms come past the rows'
    // 100-130 ms, where this case does not look.
    const TimingPremise premise(QStringLiteral("an answer %1 ms late lands within 20 ms of its time").arg(lateMs), 20);
    premise.Run(
        [&](TimingPremise::Try &attempt) {
            dongle->ClearTiming();
            Select(Dimmer);
            QWidget *widget = Control(QStringLiteral("lingerelComboBox"));
            QVERIFY(widget);
            const int linesBefore = LogFile::Lines().size();
            ModalDialogHelper none;
            for (int round = 0; round < 2; ++round) {
                const int first = 2 + 2 * round;
                const int second = first + 1;
                dongle->InjectFault(Request::OctetRead, Dimmer, Fault::Delay, lateMs);
                QByteArray held;
                const bool read = lateOn != QLatin1String("read") || network.window->ReadBackBlock(Dimmer, 0x1E, 1, &held);
                const int holds = dongle->Register(Dimmer, 0x1E);
                Change(widget, first);
                Change(widget, second);
                if (!attempt.Held(*dongle))
                    return;
                QVERIFY(read);
                if (lateOn == QLatin1String("read"))
                    QCOMPARE(held, QByteArray(1, char(holds)));
                QCOMPARE(int(dongle->Register(Dimmer, 0x1E)), second);
                QCOMPARE(Shown(widget), second);
            }
            MODAL_DIALOGS_DONE(none);
            network.Timer("pollTimer")->stop();
            const QStringList lines = LogFile::Lines().mid(linesBefore);
            QCOMPARE(lines.filter(QStringLiteral("whole replies")), QStringList());
            QCOMPARE(lines.filter(QStringLiteral("WriteOctet - value")), QStringList());
            Select(Dimmer);
            QCOMPARE(Shown(Control(QStringLiteral("lingerelComboBox"))), 5);
        },
        [this] {
            // A fresh dongle, window and home folder.
            cleanup();
            cleanupTestCase();
            TestEnvironment::ClearHome();
            initTestCase();
            init();
        });
}

BRENNICK_GUI_TEST_MAIN(TestUnconfirmedWrites)
#include "tst_unconfirmedwrites.moc"
