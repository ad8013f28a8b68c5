// A word of the common settings (start channel, mute channel, channel word),
// and the octet of the DMX source and timeout, written to one device while
// another is selected: the link processes events while it waits for the
// device, and here a timer moves the selection in that wait (a user cannot:
// the waits take no input). The newly selected device keeps the value read
// from it, so that an edit made on it afterwards is compared with what it
// holds, and written.

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "devicechanges.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"

using namespace DeviceChanges;

namespace {

const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);
constexpr quint8 Written = 4;  // the device written to
constexpr quint8 Selected = 5; // the device selected while the write waits

} // namespace

class TestWordWriteSelection : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    void selectionMovesDuringTheWrite_data();
    void selectionMovesDuringTheWrite();

private:
    Tarnwick &window() { return *network.window; }
    // "set NAME=V" (a spin box is then left) or "click NAME".
    void Perform(const QString &step);

    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
};

void TestWordWriteSelection::cleanup()
{
    if (network.window)
        network.window->OnShuttingDown();
    network.window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestWordWriteSelection::Perform(const QString &step)
{
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString name = step.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0);
    if (verb == QLatin1String("click")) {
        auto *button = window().findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        return;
    }
    const int value = step.section(QLatin1Char('='), 1).toInt();
    if (auto *slider = window().findChild<QSlider *>(name)) {
        slider->setValue(value);
        return;
    }
    auto *spin = window().findChild<QSpinBox *>(name);
    QVERIFY2(spin, qPrintable(name));
    spin->setValue(value);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(spin, &focusOut);
}

void TestWordWriteSelection::selectionMovesDuringTheWrite_data()
{
    QTest::addColumn<int>("dongleType");
    QTest::addColumn<int>("address");       // the value's (low) register
    QTest::addColumn<int>("size");          // octets
    QTest::addColumn<int>("writtenWord");   // what the first device holds
    QTest::addColumn<int>("selectedWord");  // what the second device holds
    QTest::addColumn<QString>("edit");      // on the first device, then on the second
    QTest::addColumn<int>("writtenNew");    // what the edit writes to the first
    QTest::addColumn<int>("selectedNew");   // and to the second

    // Start channel 5 and 10; 12 typed on each.
    QTest::newRow("start channel") << int(DongleDevice900) << 0xAA << 2 << 4 << 9 << "set dmxOutputStartChanSpinBox=12"
                                   << 11 << 11;
    // Mute on channel 3 and 6; channel 9 typed on each.
    QTest::newRow("mute channel") << int(DongleDevice900) << 0xA0 << 2 << 0x202 << 0x205 << "set muteChanSpinBox=9"
                                  << 0x208 << 0x208;
    // Channels 12 and 12+14; 13 switched on on each.
    QTest::newRow("channel word") << int(DongleDevice24A) << 0x54 << 2 << 0x02 << 0x0A << "click chan13Button" << 0x06
                                  << 0x0E;
    // DMX source from the radio and timeouts 10 and 5; DMX input chosen on
    // each, then timeout 20.
    QTest::newRow("DMX source") << int(DongleDevice900) << 0x60 << 1 << 0x8A << 0x85 << "click srcDMXInRadioButton"
                                << 0x0A << 0x05;
    QTest::newRow("timeout") << int(DongleDevice900) << 0x60 << 1 << 0x8A << 0x85 << "set timeoutSlider=20" << 0x94
                             << 0x94;
}

void TestWordWriteSelection::selectionMovesDuringTheWrite()
{
    QFETCH(int, dongleType);
    QFETCH(int, address);
    QFETCH(int, size);
    QFETCH(int, writtenWord);
    QFETCH(int, selectedWord);
    QFETCH(QString, edit);
    QFETCH(int, writtenNew);
    QFETCH(int, selectedNew);

    SimulatedDongle dongle;
    for (const auto &[unit, word] : {std::pair<quint8, int>{Written, writtenWord}, {Selected, selectedWord}}) {
        AddTruss(dongle, unit, LoadedBytes, 0);
        dongle.SetRegisters(unit, quint8(address), ParameterWriter::WordBytes(quint16(word)).left(size));
    }
    Seed(network, dongleType, Loaded);
    network.Start(&dongle);
    QVERIFY(network.up);
    CHECKED(SelectAnew(network, Written));

    // The other device is selected from the write's first wait for a reply.
    bool movedInWait = false;
    QTimer::singleShot(0, this, [&] {
        movedInWait = QThread::currentThread()->loopLevel() > 0;
        window().DeviceEntry(Selected).button->click();
        network.Timer("pollTimer")->stop();
    });
    ModalDialogHelper noBoxes;
    CHECKED(Perform(edit));
    MODAL_DIALOGS_DONE(noBoxes);
    QVERIFY(movedInWait);
    QCOMPARE(window().SelectedUnit(), int(Selected));
    const auto word = [&dongle, address, size](quint8 unit) {
        return dongle.Register(unit, quint8(address)) | (size > 1 ? dongle.Register(unit, quint8(address + 1)) << 8 : 0);
    };
    QCOMPARE(word(Written), writtenNew);
    QCOMPARE(word(Selected), selectedWord);

    // The same edit on the selected device is a change to what it holds.
    dongle.ClearTraffic();
    CHECKED(Perform(edit));
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(word(Selected), selectedNew);
    QCOMPARE(Changes(dongle), Writes(Selected, address, ParameterWriter::WordBytes(quint16(selectedNew)).left(size)));
}

BRENNICK_GUI_TEST_MAIN(TestWordWriteSelection)
#include "tst_wordwriteselection.moc"
