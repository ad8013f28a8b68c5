// Writes that fail part-way, through the main window over the simulated
// dongle: a device name, a channel mask and the 16-bit words of the common
// settings and the device pages, with registers that ignore writes,
// replies lost on the way and a link gone silent. Whatever reached the
// device, the window shows what the device holds, and the error box says
// when that is a mix of the old and the new value, a value the window
// cannot show, or could not be read back.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsEffect>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "checked.h"
#include "commondevicesettings.h"
#include "devicechanges.h"
#include "devicename.h"
#include "deviceregisters.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "parameterwriter.h"
#include "runningnetwork.h"

using Request = SimulatedDongle::Request;
using Fault = SimulatedDongle::Fault;
using Registers = QVector<int>;
Q_DECLARE_METATYPE(Registers)

namespace {

constexpr quint8 Dimmer = 2;  // four-channel dimmer, firmware 4.131
constexpr quint8 Pixels = 3;  // pixel driver, firmware 4.130
constexpr quint8 InOut = 6;   // input/output unit, firmware 4.126
constexpr quint8 Unknown = 9; // type 0x20, which the type table does not know
constexpr int UnknownType = 0x20;

const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);

// Each read of a register makes five attempts, a garbled reply using up one.
constexpr int ReadAttempts = 5;

// Replies lost that fail the verification of one pair: the link reads both
// registers, each twice, writes the pair again and reads it once more, the
// first register twice.
constexpr int RepliesThatFailAPair = 7 * ReadAttempts;

// The standard masks of System IDs 2DE0 (the network's) to 2DE2.
const QString Mask0 = QStringLiteral("0000007FFFF7E000");
const QString Mask1 = QStringLiteral("000FFFFFF8000000");
const QString Mask2 = QStringLiteral("FFFFFF8000000000");
const QString KovaMask0 = QStringLiteral("00000000000003FFFFFFFFFFFF");
const QString KovaMask1 = QStringLiteral("1FFFFFFFFFFFF8000000000000");

// The error box a write ends with: "" none, "error" the plain one, "mix"
// the device holds part of the write, "unknown" it could not be read,
// "unshown <value>" it holds a value its box cannot show.
QString BoxText(const QString &kind)
{
    if (kind == QLatin1String("error"))
        return ParameterWriter::WriteErrorText;
    if (kind == QLatin1String("mix"))
        return ParameterWriter::MixedWriteText;
    if (kind == QLatin1String("unknown"))
        return ParameterWriter::UnknownWriteText;
    if (kind.startsWith(QLatin1String("unshown ")))
        return ParameterWriter::UnshownWriteText.arg(kind.section(QLatin1Char(' '), 1));
    return QString();
}

// The texts of the boxes `dialogs` answered, against the kind expected.
void VerifyBox(const QStringList &seen, const QString &kind)
{
    const QString expected = BoxText(kind);
    QCOMPARE(seen.size(), expected.isEmpty() ? 0 : 1);
    if (expected.isEmpty())
        return;
    // The plain text begins the other two: the sentence after it tells them
    // apart.
    for (const QString &other : {ParameterWriter::MixedWriteText, ParameterWriter::UnknownWriteText}) {
        const QString sentence = other.mid(ParameterWriter::WriteErrorText.size()).trimmed();
        QCOMPARE(seen.first().contains(sentence), other == expected);
    }
    QVERIFY2(seen.first().contains(expected), qPrintable(seen.first()));
}

// Writes that failed to verify but read back whole, as logged so far.
int WritesReadBackWhole()
{
    return LogFile::LinesContaining(QStringLiteral("was not verified, but reads back as written")).size();
}

quint16 WordAt(const QByteArray &registers, int address)
{
    return quint16(quint8(registers.at(address)) | quint8(registers.at(address + 1)) << 8);
}

QByteArray WordBytes(int word)
{
    return QByteArray(1, char(word & 0xFF)) + char((word >> 8) & 0xFF);
}

bool WaitCursorShown()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Looks at the override cursor every millisecond while the link waits for
// replies (it processes events then), noting how many frames the dongle had
// received by each look. Looks taken while a box is up are left out.
class CursorWatch
{
public:
    explicit CursorWatch(const SimulatedDongle &dongle)
        : dongle(dongle)
        , framesBefore(dongle.FrameCount())
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (!QApplication::activeModalWidget())
                looks.append({this->dongle.FrameCount(), WaitCursorShown()});
        });
        timer.start();
    }
    void Stop() { timer.stop(); }
    // Looks taken once the chain had sent its first frame.
    int Looks() const { return int(std::count_if(looks.begin(), looks.end(), [this](const Look &look) {
        return look.frames > framesBefore;
    })); }
    int LooksWithoutWaitCursor() const
    {
        return int(std::count_if(looks.begin(), looks.end(), [this](const Look &look) {
            return look.frames > framesBefore && !look.waiting;
        }));
    }

private:
    struct Look
    {
        int frames = 0;
        bool waiting = false;
    };
    const SimulatedDongle &dongle;
    const int framesBefore;
    QTimer timer;
    QVector<Look> looks;
};

// The octet reads after the last write frame that ask for a register other
// than those of the last pair written (which the link reads to verify that
// pair): the read-back of a failed block, as register addresses.
QVector<int> ReadBackAfterLastPair(const SimulatedDongle &dongle)
{
    const auto frames = dongle.Frames();
    int lastWrite = -1;
    for (int i = 0; i < frames.size(); ++i) {
        const QByteArray &b = frames.at(i).bytes;
        if (b.size() >= 6 && quint8(b.at(1)) == 0x5D && quint8(b.at(5)) == 1)
            lastWrite = i;
    }
    QVector<int> addresses;
    if (lastWrite < 1)
        return addresses;
    // The pair's two write frames, in order.
    const int pairLow = quint8(frames.at(lastWrite).bytes.at(3)) - 1;
    for (int i = lastWrite + 1; i < frames.size(); ++i) {
        const QByteArray &b = frames.at(i).bytes;
        const bool read = b.size() >= 6 && quint8(b.at(1)) == 0x5D && quint8(b.at(5)) == 0;
        if (read && quint8(b.at(3)) != pairLow && quint8(b.at(3)) != pairLow + 1)
            addresses << quint8(b.at(3));
    }
    return addresses;
}

} // namespace

class TestPartialWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nameWrites_data();
    void nameWrites();
    void maskWrites_data();
    void maskWrites();
    void wordWrites_data();
    void wordWrites();
    void curveWordHalfLandedReadsThePageAgain();
    void silentLink_data();
    void silentLink();

private:
    struct Rig
    {
        std::unique_ptr<SimulatedDongle> dongle;
        RunningNetwork network;
    };
    // The network of this dongle type, started at its first use: the
    // dongle on System ID 2DE0, its devices on it too.
    Rig &RigFor(int dongleType);
    // Selects the unit (read anew) with the poll stopped, so that a test's
    // lost replies reach only the write under test.
    void Select(Rig &rig, quint8 unit);
    // Answers the next box with OK, keeping its text.
    void ExpectBox(ModalDialogHelper &dialogs);

    std::unique_ptr<WarningGuard> warnings;
    QVector<int> rigTypes;
    std::vector<std::unique_ptr<Rig>> rigs;
    QStringList boxesSeen;
};

void TestPartialWrites::initTestCase()
{
    const WarningGuard guard;
    RigFor(DongleDevice900);
    QCOMPARE(guard.Messages(), QStringList());
}

void TestPartialWrites::cleanupTestCase()
{
    for (auto &rig : rigs) {
        rig->network.window->OnShuttingDown();
        rig->network.window.reset();
        rig->dongle.reset();
    }
}

void TestPartialWrites::init()
{
    warnings = std::make_unique<WarningGuard>();
    boxesSeen.clear();
    for (auto &rig : rigs) {
        rig->dongle->ClearFaults();
        for (const quint8 unit : {Dimmer, Pixels, InOut, Unknown}) {
            for (int address = 0; address < DeviceRegister::Count; ++address)
                rig->dongle->SetRegisterIgnoresWrites(unit, quint8(address), false);
        }
    }
}

void TestPartialWrites::cleanup()
{
    for (auto &rig : rigs)
        rig->dongle->ClearFaults();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

TestPartialWrites::Rig &TestPartialWrites::RigFor(int dongleType)
{
    const int index = rigTypes.indexOf(dongleType);
    if (index >= 0)
        return *rigs[size_t(index)];
    auto rig = std::make_unique<Rig>();
    rig->dongle = std::make_unique<SimulatedDongle>();
    SimulatedDongle &dongle = *rig->dongle;
    DeviceChanges::AddTruss(dongle, Dimmer, LoadedBytes, 0);
    dongle.SetLegacyVersion(Dimmer, 4, 131);
    SimulatedDongle::EnhancedInfo dimmer;
    dimmer.modelCode = 5;
    dongle.SetEnhancedInfo(Dimmer, dimmer);
    // Personality 0: four direct outputs at 1-4, linear.
    dongle.SetRegisters(Dimmer, 0x0E, QByteArray::fromHex("00000100010001000200010003000100"));

    const struct
    {
        quint8 unit;
        quint8 type;
        quint8 model;
        quint8 minor;
    } others[] = {{Pixels, 12, 0x13, 130}, {InOut, 2, 8, 126}, {Unknown, UnknownType, 0, 100}};
    for (const auto &other : others)
        DeviceChanges::AddMystery(dongle, other.unit, other.type, other.model, other.minor, LoadedBytes);
    // The unit's whole address range.
    dongle.SetRegisters(InOut, 0x5A, QByteArray::fromHex("0000FF01"));
    // Output A drives WS2812 pixels: groups of at most 500.
    dongle.SetRegister(Pixels, 0x10, 1);

    DeviceChanges::Seed(rig->network, dongleType, Loaded, QStringLiteral("2DE0"));
    rig->network.Start(rig->dongle.get());
    rigTypes.append(dongleType);
    rigs.push_back(std::move(rig));
    Rig &started = *rigs.back();
    if (!started.network.up)
        qFatal("the network of dongle type %d did not start", dongleType);
    return started;
}

void TestPartialWrites::Select(Rig &rig, quint8 unit)
{
    DeviceChanges::SelectAnew(rig.network, unit);
}

void TestPartialWrites::ExpectBox(ModalDialogHelper &dialogs)
{
    dialogs.Expect(QStringLiteral("Brennick"), QString(), [this](QWidget *box) {
        boxesSeen << ModalDialogHelper::DialogText(box);
        ModalDialogHelper::PressButton(box, QStringLiteral("OK"));
    });
}

void TestPartialWrites::nameWrites_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("before");   // the name the user gave first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stuck");        // the name byte whose register ignores writes; -1 none
    QTest::addColumn<int>("lostAfter");    // replies that get through before the rest are lost; -1 none lost
    QTest::addColumn<int>("lost");         // -1: every one after
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");

    const int dimmer = Dimmer;
    QTest::newRow("mix") << dimmer << "Truss" << "Front wash" << 2 << -1 << 0 << "mix" << "Frunt wash";
    QTest::newRow("the old name's end cuts the mix") << dimmer << "Truss" << "Front wash" << 7 << -1 << 0 << "mix"
                                                     << "Front w";
    // "Caf" and half of an "é" before the new "!": no name, the type's
    // name stands in.
    QTest::newRow("mix that is no name") << dimmer << QString::fromUtf8("Caf\u00E9") << "Cafe!" << 3 << -1 << 0
                                         << "mix" << "Lumbra4";
    QTest::newRow("mix that is no name, type not in the table")
        << int(Unknown) << QString::fromUtf8("Caf\u00E9") << "Cafe!" << 3 << -1 << 0 << "mix" << "Name unassigned";
    QTest::newRow("nothing taken") << dimmer << "Truss" << "Bruss" << 0 << -1 << 0 << "error" << "Truss";
    // The third pair's read-backs are lost; reading the name again finds
    // it written.
    QTest::newRow("read back as written") << dimmer << "Truss" << "Front wash" << -1 << 4 << RepliesThatFailAPair
                                          << "" << "Front wash";
    // The stuck pair is read twice, the nine others once each; then every
    // reply is lost.
    QTest::newRow("mix that could not be read") << dimmer << "Truss" << "Front wash" << 2 << 22 << -1 << "unknown"
                                                << "Truss";
    QTest::newRow("every reply lost") << dimmer << "Truss" << "Front wash" << -1 << 0 << -1 << "unknown" << "Truss";
}

// The name box and the list entry show what the device holds, read by the
// rule a detection reads it with; when it could not be read the box says
// so and the name last read stays until the device is selected again.
void TestPartialWrites::nameWrites()
{
    QFETCH(int, unit);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(int, stuck);
    QFETCH(int, lostAfter);
    QFETCH(int, lost);
    QFETCH(QString, box);
    QFETCH(QString, shown);

    Rig &rig = RigFor(DongleDevice900);
    SimulatedDongle &dongle = *rig.dongle;
    Tarnwick &window = *rig.network.window;
    QLineEdit *nameBox = window.Form().devNameLineEdit;
    Select(rig, quint8(unit));
    {
        ModalDialogHelper noBoxes;
        nameBox->setText(before);
        emit nameBox->editingFinished();
        MODAL_DIALOGS_DONE(noBoxes);
    }
    QCOMPARE(dongle.Registers(quint8(unit)).mid(DeviceRegister::DeviceName, 20), before.toUtf8().leftJustified(20, '\0'));
    QCOMPARE(window.DeviceEntry(unit).button->text(), before);

    if (stuck >= 0)
        dongle.SetRegisterIgnoresWrites(quint8(unit), quint8(DeviceRegister::DeviceName + stuck));
    if (lostAfter >= 0)
        dongle.InjectFault(Request::OctetRead, unit, Fault::WrongChecksum, 0, lost, lostAfter);
    const int readBackBefore = WritesReadBackWhole();
    {
        ModalDialogHelper dialogs;
        if (!box.isEmpty())
            ExpectBox(dialogs);
        nameBox->setText(typed);
        emit nameBox->editingFinished();
        MODAL_DIALOGS_DONE(dialogs);
    }
    dongle.ClearFaults();

    CHECKED(VerifyBox(boxesSeen, box));
    QCOMPARE(nameBox->text(), shown);
    QCOMPARE(window.DeviceEntry(unit).button->text(), shown);
    QCOMPARE(WritesReadBackWhole() - readBackBefore, lostAfter >= 0 && box.isEmpty() ? 1 : 0);
    const QByteArray held = dongle.Registers(quint8(unit)).mid(DeviceRegister::DeviceName, 20);
    const QString rule = DeviceName::ShownName(held, unit == Unknown ? UnknownType : 4, nullptr);
    QCOMPARE(box == QLatin1String("unknown") ? before : rule, shown);

    // Selected again, as the box asks, it shows what the device holds (a
    // name that is no name gives way to the type's name, as at any
    // selection).
    if (stuck >= 0)
        dongle.SetRegisterIgnoresWrites(quint8(unit), quint8(DeviceRegister::DeviceName + stuck), false);
    Select(rig, quint8(unit));
    QCOMPARE(nameBox->text(), rule);
    QCOMPARE(window.DeviceEntry(unit).button->text(), rule);
}

void TestPartialWrites::maskWrites_data()
{
    QTest::addColumn<int>("dongleType");
    QTest::addColumn<QString>("before");   // the device's mask
    QTest::addColumn<QString>("behind");   // the mask it holds once the window has read it; "" the same
    QTest::addColumn<QString>("typed");    // in the mask editor
    QTest::addColumn<Registers>("stuck");
    QTest::addColumn<int>("lostAfter");    // -1: none lost
    QTest::addColumn<int>("lost");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");    // the mask button's text
    QTest::addColumn<bool>("announced");   // the box that the mask differs from the network's
    QTest::addColumn<bool>("pulsing");

    const int short8 = DongleDevice900;
    const int long13 = DongleDeviceKova;
    const Registers none;
    QTest::newRow("mix") << short8 << Mask1 << "" << Mask0 << Registers{0x6D} << -1 << 0 << "mix"
                         << "0000007FF8F7E000" << false << true;
    QTest::newRow("nothing taken") << short8 << Mask1 << "" << Mask0
                                   << Registers{0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71} << -1 << 0 << "error"
                                   << Mask1 << false << true;
    // The device's mask changed behind the window: what it held before
    // decides, not what the window showed.
    QTest::newRow("a stale window, nothing taken")
        << short8 << Mask1 << Mask2 << Mask0 << Registers{0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71} << -1 << 0
        << "error" << Mask2 << false << true;
    QTest::newRow("a stale window, part taken") << short8 << Mask1 << Mask2 << Mask0 << Registers{0x6D} << -1 << 0
                                                << "mix" << "0000007F00F7E000" << false << true;
    // The first pair's read-backs are lost, but the mask reads back whole.
    QTest::newRow("the network's mask, read back as written") << short8 << Mask1 << "" << Mask0 << none << 0
                                                              << RepliesThatFailAPair << "" << Mask0 << false << false;
    QTest::newRow("another mask, read back as written") << short8 << Mask1 << "" << Mask2 << none << 0
                                                        << RepliesThatFailAPair << "" << Mask2 << true << true;
    // Three pairs read once, the stuck one twice; then the last register's
    // reply is lost, and again when it is asked for a second time.
    QTest::newRow("mix that could not be read") << short8 << Mask1 << "" << Mask0 << Registers{0x6D} << 17 << 2 * ReadAttempts
                                                << "unknown" << CommonDeviceSettings::MaskUnknownText << false << true;
    QTest::newRow("13 octets: the second block mixed")
        << long13 << KovaMask1 << "" << KovaMask0 << Registers{0xA3} << -1 << 0 << "mix"
        << "000000FF000003FFFFFFFFFFFF" << false << true;
    // The second block is not written after the first failed.
    QTest::newRow("13 octets: the first block mixed")
        << long13 << KovaMask1 << "" << KovaMask0 << Registers{0x70} << -1 << 0 << "mix"
        << "1FFFFFFFFF00F8FFFFFFFFFFFF" << false << true;
    // The device holds the new first block and the old second one: the
    // whole mask is judged, not the block that failed.
    QTest::newRow("13 octets: the first block landed, the second refused")
        << long13 << KovaMask1 << "" << KovaMask0 << Registers{0xA2, 0xA3, 0xA4, 0xA5, 0xA6} << -1 << 0 << "mix"
        << "1FFFFFFFFF0003FFFFFFFFFFFF" << false << true;
}

// The mask button shows the mask the device holds, and pulses while that
// is not the network's.
void TestPartialWrites::maskWrites()
{
    QFETCH(int, dongleType);
    QFETCH(QString, before);
    QFETCH(QString, behind);
    QFETCH(QString, typed);
    QFETCH(Registers, stuck);
    QFETCH(int, lostAfter);
    QFETCH(int, lost);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(bool, announced);
    QFETCH(bool, pulsing);

    Rig &rig = RigFor(dongleType);
    SimulatedDongle &dongle = *rig.dongle;
    const QByteArray beforeBytes = ChannelMask(before, false).ToByteArray();
    dongle.SetRegisters(Dimmer, DeviceRegister::ChannelMaskLow, beforeBytes.left(8));
    if (beforeBytes.size() > 8)
        dongle.SetRegisters(Dimmer, DeviceRegister::ChannelMaskHigh, beforeBytes.mid(8));
    Select(rig, Dimmer);
    QPushButton *button = rig.network.window->Form().edit900MHzChannelsButton;
    QCOMPARE(button->text(), before);
    if (!behind.isEmpty())
        dongle.SetRegisters(Dimmer, DeviceRegister::ChannelMaskLow, ChannelMask(behind, false).ToByteArray());

    for (const int address : stuck)
        dongle.SetRegisterIgnoresWrites(Dimmer, quint8(address));
    if (lostAfter >= 0)
        dongle.InjectFault(Request::OctetRead, Dimmer, Fault::WrongChecksum, 0, lost, lostAfter);
    const int readBackBefore = WritesReadBackWhole();
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("ChannelSelection"), QString(), [typed](QWidget *editor) {
        editor->findChild<QRadioButton *>(QStringLiteral("manualMaskRadioButton"))->click();
        auto *edit = editor->findChild<QLineEdit *>(QStringLiteral("manualMaskLineEdit"));
        edit->setText(typed);
        emit edit->textEdited(typed);
        editor->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    if (!box.isEmpty())
        ExpectBox(dialogs);
    if (announced)
        dialogs.Expect(QStringLiteral("Brennick"), CommonDeviceSettings::MaskPendingText, QStringLiteral("OK"));
    button->click();
    MODAL_DIALOGS_DONE(dialogs);
    dongle.ClearFaults();

    CHECKED(VerifyBox(boxesSeen, box));
    QCOMPARE(WritesReadBackWhole() - readBackBefore, lostAfter >= 0 && box.isEmpty() ? 1 : 0);
    QCOMPARE(button->text(), shown);
    QCOMPARE(button->graphicsEffect()->isEnabled(), pulsing);
    QByteArray held = dongle.Registers(Dimmer).mid(DeviceRegister::ChannelMaskLow, 8);
    if (beforeBytes.size() > 8)
        held += dongle.Registers(Dimmer).mid(DeviceRegister::ChannelMaskHigh, 5);
    if (box != QLatin1String("unknown"))
        QCOMPARE(ChannelMask(held).ToString(false), shown);
}

void TestPartialWrites::wordWrites_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("control"); // a spin box, left after the value is typed
    QTest::addColumn<int>("address");     // the word's low byte
    QTest::addColumn<int>("before");      // the word the device holds
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stuck");       // the register that ignores writes
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset");      // what the box adds to the word: 1 where it counts from 1
    QTest::addColumn<int>("shown");       // the word plus the offset, clamped to the box's range

    const int dimmer = Dimmer;
    const int pixels = Pixels;
    // 300 is 0x12B: with the low byte stuck the device holds 0x104 (261),
    // with the high byte stuck 0x02B (44).
    QTest::newRow("start channel, low byte stuck") << dimmer << "dmxOutputStartChanSpinBox" << 0xAA << 0x0004 << 300
                                                   << 0xAA << "mix" << 1 << 261;
    QTest::newRow("start channel, high byte stuck") << dimmer << "dmxOutputStartChanSpinBox" << 0xAA << 0x0004
                                                    << 300 << 0xAB << "mix" << 1 << 44;
    QTest::newRow("start channel, nothing taken") << dimmer << "dmxOutputStartChanSpinBox" << 0xAA << 0x0104 << 300
                                                  << 0xAA << "error" << 1 << 261;
    // The mute bit (0x200) is in the high byte that went through.
    QTest::newRow("mute channel") << dimmer << "muteChanSpinBox" << 0xA0 << 0x0204 << 300 << 0xA0 << "mix" << 1 << 261;
    QTest::newRow("dimmer output start") << dimmer << "subDev0SpinBox" << 0x0E << 0x0000 << 300 << 0x0F << "mix"
                                         << 1 << 44;
    QTest::newRow("pixel driver start A") << pixels << "dmxStartChannelA_SpinBox" << 0x0E << 0x0000 << 300 << 0x0E
                                          << "mix" << 1 << 257;
    QTest::newRow("pixel driver start B") << pixels << "dmxStartChannelB_SpinBox" << 0x12 << 0x0000 << 300 << 0x13
                                          << "mix" << 1 << 44;
    QTest::newRow("input/output low address") << int(InOut) << "lowChanSpinBox" << 0x5A << 0x0000 << 300 << 0x5B
                                              << "mix" << 1 << 44;
    // 255 (0x0FF) to 500 (0x1F4) with the low byte stuck leaves 511, above
    // the box's 500: the box can only show its maximum.
    QTest::newRow("pixel group size beyond the box") << pixels << "groupSizeA_SpinBox" << 0x7A << 0x00FF << 500
                                                     << 0x7A << "unshown 511" << 0 << 500;
}

// A 16-bit word goes out as two octets; the box shows the word the device
// holds after one of them failed.
void TestPartialWrites::wordWrites()
{
    QFETCH(int, unit);
    QFETCH(QString, control);
    QFETCH(int, address);
    QFETCH(int, before);
    QFETCH(int, typed);
    QFETCH(int, stuck);
    QFETCH(QString, box);
    QFETCH(int, offset);
    QFETCH(int, shown);

    Rig &rig = RigFor(DongleDevice900);
    SimulatedDongle &dongle = *rig.dongle;
    dongle.SetRegisters(quint8(unit), quint8(address), WordBytes(before));
    Select(rig, quint8(unit));
    auto *spin = rig.network.window->findChild<QSpinBox *>(control);
    QVERIFY(spin);
    const auto inBox = [spin](int value) { return qBound(spin->minimum(), value, spin->maximum()); };
    QCOMPARE(spin->value(), inBox((before & 0x1FF) + offset));

    dongle.SetRegisterIgnoresWrites(quint8(unit), quint8(stuck));
    ModalDialogHelper dialogs;
    ExpectBox(dialogs);
    spin->setValue(typed);
    emit spin->editingFinished();
    MODAL_DIALOGS_DONE(dialogs);

    CHECKED(VerifyBox(boxesSeen, box));
    QCOMPARE(spin->value(), shown);
    const quint16 held = WordAt(dongle.Registers(quint8(unit)), address);
    QCOMPARE(inBox((held & 0x1FF) + offset), shown);
    if (control == QLatin1String("muteChanSpinBox"))
        QCOMPARE(rig.network.window->Form().muteCheckBox->isChecked(), (held & 0x200) != 0);
    else
        QCOMPARE(inBox(int(held) + offset), shown);
}

// Curve codes fit in the low byte: only a device holding a stray high byte
// can end up with half a new code. It holds a curve of neither choice,
// with controls of its own, so the page reads the device again.
void TestPartialWrites::curveWordHalfLandedReadsThePageAgain()
{
    Rig &rig = RigFor(DongleDevice900);
    SimulatedDongle &dongle = *rig.dongle;
    Ui_TarnwickClass &ui = rig.network.window->Form();
    dongle.SetRegisters(Dimmer, 0x0E, WordBytes(0));
    dongle.SetRegisters(Dimmer, 0x14, WordBytes(0x0101));
    Select(rig, Dimmer);
    QCOMPARE(ui.subDev1ComboBox->currentIndex(), -1);
    QCOMPARE(ui.subDev0SpinBox->value(), 1);

    // Changed behind the window's back: only a new read shows it.
    dongle.SetRegisters(Dimmer, 0x0E, WordBytes(99));
    dongle.SetRegisterIgnoresWrites(Dimmer, 0x15);
    ModalDialogHelper dialogs;
    ExpectBox(dialogs);
    ui.subDev1ComboBox->setCurrentIndex(0);
    emit ui.subDev1ComboBox->activated(0);
    MODAL_DIALOGS_DONE(dialogs);
    rig.network.Timer("pollTimer")->stop();

    CHECKED(VerifyBox(boxesSeen, QStringLiteral("mix")));
    QCOMPARE(WordAt(dongle.Registers(Dimmer), 0x14), quint16(0x0100));
    QCOMPARE(ui.subDev1ComboBox->currentIndex(), -1);
    QCOMPARE(ui.subDev0SpinBox->value(), 100);
}

void TestPartialWrites::silentLink_data()
{
    QTest::addColumn<bool>("move");      // a System ID move, else a mask typed in the editor
    QTest::addColumn<int>("heard");      // requests the dimmer still answers before it goes silent
    QTest::addColumn<QString>("box");    // a fragment of the one box
    QTest::addColumn<QVector<int>>("readBack"); // reads of other registers after the last write
    QTest::addColumn<QString>("mask");   // the mask button's text afterwards

    const QVector<int> maskLow(5, DeviceRegister::ChannelMaskLow);
    QTest::newRow("channel mask") << false << 0 << ParameterWriter::UnknownWriteText << maskLow
                                  << CommonDeviceSettings::MaskUnknownText;
    // The selection write cannot be confirmed, so the move stops there: the
    // device may or may not have taken the new ID, and nothing more is sent.
    QTest::newRow("System ID move, silent from the start")
        << true << 0 << ParameterWriter::UnknownWriteText << QVector<int>() << Mask0;
    // The ID lands, then the link goes silent: the mask fails, and so does
    // writing the old ID back, which cannot be confirmed either (the last
    // write, read again at its own register only).
    QTest::newRow("System ID move, silent after the ID")
        << true << 2 << "and its previous System ID could not be restored" << QVector<int>()
        << CommonDeviceSettings::MaskUnknownText;
}

// The dimmer stops answering once selected, the writes' frames lost too: the
// wait cursor is up for the whole chain, the read-back of what the device
// holds gives up after the first register, and the mask button says that
// its mask is unknown.
void TestPartialWrites::silentLink()
{
    QFETCH(bool, move);
    QFETCH(int, heard);
    QFETCH(QString, box);
    QFETCH(QVector<int>, readBack);
    QFETCH(QString, mask);

    Rig &rig = RigFor(DongleDevice900);
    SimulatedDongle &dongle = *rig.dongle;
    Ui_TarnwickClass &ui = rig.network.window->Form();
    dongle.SetRegisters(Dimmer, DeviceRegister::ChannelMaskLow, ChannelMask(Mask0, false).ToByteArray());
    dongle.SetRegister(Dimmer, DeviceRegister::SelectedId, 0);
    Select(rig, Dimmer);
    QCOMPARE(ui.edit900MHzChannelsButton->text(), Mask0);
    const QByteArray registers = dongle.Registers(Dimmer);

    dongle.ClearTraffic();
    dongle.InjectFault(Request::Any, Dimmer, Fault::Silence, 0, -1, heard);
    dongle.InjectFault(Request::OctetWrite, Dimmer, Fault::Silence, 0, -1, heard / 2);
    CursorWatch watch(dongle);
    bool cursorAtBox = true;
    ModalDialogHelper dialogs;
    if (!move) {
        dialogs.Expect(QStringLiteral("ChannelSelection"), QString(), [](QWidget *editor) {
            editor->findChild<QRadioButton *>(QStringLiteral("manualMaskRadioButton"))->click();
            auto *edit = editor->findChild<QLineEdit *>(QStringLiteral("manualMaskLineEdit"));
            edit->setText(Mask1);
            emit edit->textEdited(Mask1);
            editor->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
    }
    dialogs.Expect(QStringLiteral("Brennick"), box, [&](QWidget *shown) {
        watch.Stop();
        cursorAtBox = WaitCursorShown();
        ModalDialogHelper::PressButton(shown, QStringLiteral("OK"));
    });
    if (move) {
        ui.devIdComboBox->setCurrentIndex(1);
        emit ui.devIdComboBox->activated(1);
    } else {
        ui.edit900MHzChannelsButton->click();
    }
    MODAL_DIALOGS_DONE(dialogs);
    dongle.ClearFaults();

    QVERIFY2(watch.Looks() > 100, qPrintable(QString::number(watch.Looks())));
    QCOMPARE(watch.LooksWithoutWaitCursor(), 0);
    QVERIFY(!cursorAtBox);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // After the last write, only five attempts at the mask's first register.
    QCOMPARE(ReadBackAfterLastPair(dongle), readBack);
    if (heard == 0)
        QCOMPARE(dongle.Registers(Dimmer), registers);
    QCOMPARE(ui.edit900MHzChannelsButton->text(), mask);
    if (mask == CommonDeviceSettings::MaskUnknownText) {
        QCOMPARE(ui.edit900MHzChannelsButton->toolTip(), CommonDeviceSettings::MaskUnknownToolTip);
        QVERIFY(ui.edit900MHzChannelsButton->graphicsEffect()->isEnabled());
    }
    if (heard == 0)
        QCOMPARE(ui.devIdComboBox->currentIndex(), 0);

    // Read again, the mask is known.
    Select(rig, Dimmer);
    QCOMPARE(ui.edit900MHzChannelsButton->text(), Mask0);
    QCOMPARE(ui.edit900MHzChannelsButton->toolTip(), CommonDeviceSettings::MaskToolTip);
}

BRENNICK_GUI_TEST_MAIN(TestPartialWrites)
#include "tst_partialwrites.moc"
