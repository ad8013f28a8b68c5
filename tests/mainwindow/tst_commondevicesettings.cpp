// The common device settings on the real form, over a real link to the
// simulated dongle: what each control writes, that reading a device writes
// nothing, the guards against writes the user did not ask for, and the
// timeout and mask displays.

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "commondevicesettings.h"
#include "communicationsmanager.h"
#include "dongletype.h"
#include "formfixture.h"
#include "guitestmain.h"
#include "imagepulsator.h"
#include "logfile.h"
#include "simulateddongle.h"
#include "standincommonsettingshost.h"
#include "tarnwickform.h"

using Form = FormFixture<Ui_TarnwickClass>;

namespace {
// Unit is the device the host selects in init and whose registers the rows set; OtherUnit is a
// second device that otherDeviceSelected adds and selects after a read, so a change aimed at Unit
// meets a changed selection.
constexpr quint8 Unit = 5;
constexpr quint8 OtherUnit = 6;

// The register writes the dongle saw, as "60=0A"; a block is written octet
// by octet.
QStringList Writes(const SimulatedDongle &dongle)
{
    QStringList writes;
    // Of the frames the dongle recorded under 0x5D, only those whose octet 5 is 1 count as writes;
    // octet 3 is taken as the register and octet 4 as the value, so 0x60 and 0x0A there give
    // "60=0A", in the order the frames came.
    for (const auto &frame : dongle.Frames(0x5D)) {
        const QByteArray &b = frame.bytes;
        if (b.at(5) == 1)
            writes.append(QString::asprintf("%02X=%02X", quint8(b.at(3)), quint8(b.at(4))));
    }
    return writes;
}

// "60=8A A0=00 A1=02" into the device's registers.
void SetRegisters(SimulatedDongle &dongle, quint8 unit, const QString &registers)
{
    // Pairs are split on spaces with empty parts skipped, so the empty register strings of the
    // mask rows set nothing; both sides of "=" are read as hex, e.g. "A1=02" sets register 0xA1 of
    // the unit to 2.
    for (const QString &pair : registers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        dongle.SetRegister(unit, quint8(parts.at(0).toUInt(nullptr, 16)), quint8(parts.at(1).toUInt(nullptr, 16)));
    }
}

// Sends a synthetic focus-out with the tab reason straight to the widget, synchronously, as if the
// user had tabbed away; a Qt spin box takes up its edited value and emits editingFinished on
// focus-out.
void LeaveBox(QWidget *box)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &focusOut);
}
} // namespace

class TestCommonDeviceSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<WarningGuard> guard;
    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<CommunicationsManager> comm;
    std::unique_ptr<Form> form;
    std::unique_ptr<StandInCommonSettingsHost> host;
    // settings is built from form->ui and *host, and host from *comm and the form's window, which
    // is why cleanup resets them in the reverse of the order init builds them.
    std::unique_ptr<CommonDeviceSettings> settings;

    // Looks a widget up by object name and stops the whole run with qFatal when none has it, so a
    // renamed widget fails at once instead of leaving a null pointer to a later step.
    template <typename T = QWidget>
    T *Find(const QString &name) const
    {
        T *widget = form->Find<T>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    // The channel-mask editor takes the mask typed in as hex and is accepted.
    void AnswerEditorWith(const QString &hex)
    {
        // The host keeps this handler and calls it with the dialog the settings open; hex is
        // captured by value because the handler outlives this call. It picks the manual mask,
        // types the hex and emits textEdited by hand, since setText does not emit it, then clicks
        // OK and returns the dialog's result as the modal outcome.
        host->onModal = [hex](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("manualMaskRadioButton"))->click();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("manualMaskLineEdit"));
            edit->setText(hex);
            emit edit->textEdited(hex);
            dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            return dialog->result();
        };
    }

    // One user step: "click NAME", "set NAME=V" (a spin box is then left),
    // "leave NAME", "edit HEX" (the mask editor).
    void Perform(const QString &step)
    {
        // verb is the text before the first space and arg all that follows, so "set
        // muteChanSpinBox=3" gives verb "set" and arg "muteChanSpinBox=3".
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("click")) {
            // click() emits clicked and toggles a checkable button, as a mouse click would.
            Find<QAbstractButton>(arg)->click();
        } else if (verb == QLatin1String("set")) {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            const int value = arg.section(QLatin1Char('='), 1).toInt();
            // The non-fatal lookup tries a spin box first; only when no spin box has the name is
            // the widget taken as a slider, which is just set, with no focus-out sent.
            if (auto *spin = form->Find<QSpinBox>(name)) {
                spin->setValue(value);
                // Setting the value alone is not the whole user step: the focus-out that follows
                // is what a spin box answers with editingFinished.
                LeaveBox(spin);
            } else {
                Find<QSlider>(name)->setValue(value);
            }
        } else if (verb == QLatin1String("leave")) {
            LeaveBox(Find(arg));
        } else if (verb == QLatin1String("edit")) {
            // The answer is installed before the click because the click opens the editor, and the
            // host calls the handler from inside that run.
            AnswerEditorWith(arg);
            Find<QAbstractButton>(QStringLiteral("edit900MHzChannelsButton"))->click();
        } else {
            // QFAIL returns from Perform; callers wrap each step in CHECKED.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    // Reads the device as a selection does: the RF registers, then the DMX
    // registers.
    bool ReadDevice()
    {
        // The && means the DMX registers are not read when the RF read fails, and true comes only
        // when both reads succeed.
        return settings->ReadCommonParams() && settings->ReadVelkraFeatures();
    }

    QStringList MessageTexts() const
    {
        // The texts of the boxes the host recorded, in the order shown, so comparing with a
        // one-element list checks both that exactly one box came and which.
        QStringList texts;
        for (const auto &message : host->writerHost.messages)
            texts.append(message.text);
        return texts;
    }

private slots:
    void init()
    {
        // The guard is created first so that any warning raised while the rest is built is also
        // checked in cleanup.
        guard = std::make_unique<WarningGuard>();
        dongle = std::make_unique<SimulatedDongle>();
        dongle->AddDevice(Unit);
        comm = std::make_unique<CommunicationsManager>();
        // The slot fails here, before any widget exists, if the manager cannot open the dongle's
        // port at 115200 baud.
        QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
        form = std::make_unique<Form>();
        host = std::make_unique<StandInCommonSettingsHost>(*comm, &form->window);
        // The host starts with Unit selected and a 2.4 GHz dongle; rows that need another dongle
        // type set it before reading the device.
        host->writerHost.selectedUnit = Unit;
        host->radio.currentDongleType = DongleUsb24;
        settings = std::make_unique<CommonDeviceSettings>(form->ui, *host);
        // Connect is called once the settings exist, after construction; the controls' clicks and
        // edits below are expected to reach the settings from here on.
        settings->Connect();
    }

    void cleanup()
    {
        // Teardown runs in the reverse order of construction, since settings refers to the host
        // and form, and the host to the manager and window.
        settings.reset();
        host.reset();
        form.reset();
        comm.reset();
        dongle.reset();
        // No override cursor may be left after teardown, so a cursor pushed for a read or write
        // must have been restored on every path, failed ones included.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Any warning the guard collected during the slot fails it.
        QCOMPARE(guard->Messages(), QStringList());
        guard.reset();
    }

    // Each control's write after a read, as the dongle records it.
    void writes_data()
    {
        // Each row names the dongle type, the registers the device holds before the read, the user
        // steps and the writes expected in order.
        QTest::addColumn<int>("dongleType");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("steps"); // separated by ";"
        QTest::addColumn<QStringList>("written");

        const int ghz24 = DongleUsb24;
        // Register 0x60 holds the source in bit 7, set for the radio and clear for the wired
        // input, and the timeout step in the low bits: 0x8A is the radio with step 10, so choosing
        // the wired input writes 0x0A, and choosing the source already shown writes nothing.
        QTest::newRow("radio source to wired input") << ghz24 << "60=8A" << "click srcDMXInRadioButton"
                                                     << QStringList{"60=0A"};
        QTest::newRow("radio source clicked again") << ghz24 << "60=8A" << "click srcVelkraRadioButton"
                                                    << QStringList();
        QTest::newRow("wired input to radio source") << ghz24 << "60=0A" << "click srcVelkraRadioButton"
                                                     << QStringList{"60=8A"};
        QTest::newRow("wired input clicked again") << ghz24 << "60=0A" << "click srcDMXInRadioButton"
                                                   << QStringList();
        QTest::newRow("timeout off keeps the source bit") << ghz24 << "60=8A" << "click dmxTimeoutCheckBox"
                                                          << QStringList{"60=80"};
        // Turning the timeout off writes 0 into the step bits, and turning it on again writes the
        // step read before, 10, back: "60=00" then "60=0A".
        QTest::newRow("timeout off, on again") << ghz24 << "60=0A" << "click dmxTimeoutCheckBox;click dmxTimeoutCheckBox"
                                               << QStringList{"60=00", "60=0A"};
        // Step 20 is 0x14, so with the radio bit the write is 0x80 | 0x14 = 0x94; setting the step
        // already stored, 10, writes nothing.
        QTest::newRow("timeout slider") << ghz24 << "60=8A" << "set timeoutSlider=20" << QStringList{"60=94"};
        QTest::newRow("timeout slider at the stored step") << ghz24 << "60=8A" << "set timeoutSlider=10"
                                                           << QStringList();
        // Register 0xA0 holds the mute channel less one and 0xA1 is 0x02 while mute is on; both
        // are written, 0xA0 first, on each mute change: channel 3 gives "A0=02", and unchecking
        // keeps "A0=02" and clears 0xA1.
        QTest::newRow("mute checked, channel 3") << ghz24 << "A0=00 A1=02" << "set muteChanSpinBox=3"
                                                 << QStringList{"A0=02", "A1=02"};
        QTest::newRow("mute unchecked, channel 3") << ghz24 << "A0=02 A1=02" << "click muteCheckBox"
                                                   << QStringList{"A0=02", "A1=00"};
        QTest::newRow("mute checked on") << ghz24 << "A0=04 A1=00" << "click muteCheckBox"
                                         << QStringList{"A0=04", "A1=02"};
        // The start channel less one is a two-octet value, low octet at 0xAA and high at 0xAB:
        // channel 1 writes 00 and 00, and channel 511 gives 510 = 0x01FE, written as "AA=FE" then
        // "AB=01".
        QTest::newRow("start channel 1") << ghz24 << "AA=04" << "set dmxOutputStartChanSpinBox=1"
                                         << QStringList{"AA=00", "AB=00"};
        QTest::newRow("start channel unchanged") << ghz24 << "AA=04" << "set dmxOutputStartChanSpinBox=5"
                                                 << QStringList();
        // 0xFFFF in 0xAA and 0xAB is a blank device: leaving the box without a change writes
        // nothing, while a typed value is written as usual.
        QTest::newRow("blank start channel, box left untouched")
            << ghz24 << "AA=FF AB=FF" << "leave dmxOutputStartChanSpinBox" << QStringList();
        QTest::newRow("blank start channel, 511 typed") << ghz24 << "AA=FF AB=FF" << "set dmxOutputStartChanSpinBox=511"
                                                        << QStringList{"AA=FE", "AB=01"};
        // From blank, 100 is chosen before 512, and both writes are expected in turn: 99 = 0x0063,
        // then 511 = 0x01FF.
        QTest::newRow("blank start channel, 512 chosen") << ghz24 << "AA=FF AB=FF"
                                                         << "set dmxOutputStartChanSpinBox=100;set dmxOutputStartChanSpinBox=512"
                                                         << QStringList{"AA=63", "AB=00", "AA=FF", "AB=01"};
        // Registers 0x54 (low) and 0x55 (high) form a word where channel c is bit c - 11: channel
        // 12 is 0x02, channel 15 is 0x10 so 0x02 | 0x10 = 0x12, and channel 23 is bit 12, 0x10 in
        // 0x55; both octets are written on each change.
        QTest::newRow("channel 15 on") << ghz24 << "54=02" << "click chan15Button" << QStringList{"54=12", "55=00"};
        QTest::newRow("channel 23 on") << ghz24 << "54=02" << "click chan23Button" << QStringList{"54=02", "55=10"};
        QTest::newRow("channel 12 off") << ghz24 << "54=12" << "click chan12Button" << QStringList{"54=10", "55=00"};
        // Clearing channel 12 when it is the only one set is refused and writes nothing;
        // lastChannelRefused checks the box this shows.
        QTest::newRow("last channel kept") << ghz24 << "54=02" << "click chan12Button" << QStringList();
        // The hex is read most significant octet first and written least significant first from
        // 0x6A: "0000000001FFFFFF" ends in FF FF FF 01, which go to 0x6A-0x6D, with zeros in
        // 0x6E-0x71.
        QTest::newRow("8-octet mask") << int(DongleDevice900) << "" << "edit 0000000001FFFFFF"
                                      << QStringList{"6A=FF", "6B=FF", "6C=FF", "6D=01",
                                                     "6E=00", "6F=00", "70=00", "71=00"};
        // A 13-octet mask puts octets 0-7 in 0x6A-0x71 and octets 8-12 in 0xA2-0xA6: reversed, the
        // hex gives 1F, six zeros and FF for 0x6A-0x71, then FF FF FF FF 1F for 0xA2-0xA6.
        QTest::newRow("13-octet mask") << int(DongleDeviceKova) << "" << "edit 1FFFFFFFFFFF0000000000001F"
                                       << QStringList{"6A=1F", "6B=00", "6C=00", "6D=00", "6E=00", "6F=00",
                                                      "70=00", "71=FF", "A2=FF", "A3=FF", "A4=FF", "A5=FF",
                                                      "A6=1F"};
        // The DEMO type of the same radio writes the same 13 octets.
        QTest::newRow("13-octet mask, DEMO type") << int(DongleDemoKova) << "" << "edit 1FFFFFFFFFFF0000000000001F"
                                                  << QStringList{"6A=1F", "6B=00", "6C=00", "6D=00", "6E=00",
                                                                 "6F=00", "70=00", "71=FF", "A2=FF", "A3=FF",
                                                                 "A4=FF", "A5=FF", "A6=1F"};
    }
    void writes()
    {
        QFETCH(int, dongleType);
        QFETCH(QString, registers);
        QFETCH(QString, steps);
        QFETCH(QStringList, written);
        // The type is set before the read, since the rows show it decides how many mask octets are
        // written.
        host->radio.currentDongleType = dongleType;
        SetRegisters(*dongle, Unit, registers);
        QVERIFY(ReadDevice());
        // The read's own traffic is cleared so that only the frames of the steps are compared.
        dongle->ClearTraffic();

        for (const QString &step : steps.split(QLatin1Char(';')))
            CHECKED(Perform(step));

        QCOMPARE(Writes(*dongle), written);
        // Every write was verified: the registers hold the last value written.
        QMap<quint8, quint8> last;
        // For a register written more than once the map keeps the later value, e.g. 0xAA ends at
        // 0xFF in the "512 chosen" row, and each register must hold its value after the steps.
        for (const QString &write : written)
            last[quint8(write.left(2).toUInt(nullptr, 16))] = quint8(write.mid(3).toUInt(nullptr, 16));
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            QCOMPARE(dongle->Register(Unit, it.key()), it.value());
        // No step may have shown a critical box, even where the writes matched.
        for (const auto &message : host->writerHost.messages)
            QVERIFY2(message.icon != QMessageBox::Critical, qPrintable(message.text));
    }

    // Filling the panel from a device writes nothing, whatever it holds and
    // whichever registers the firmware has.
    void readingWritesNothing_data()
    {
        QTest::addColumn<int>("dongleType");
        // The firmware minor version the host reports for the device.
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("muteChecked");
        QTest::addColumn<int>("muteChannel");
        QTest::addColumn<int>("startChannel"); // 0: not read

        // The same four minors run for a 2.4 GHz dongle and a 13-octet mask dongle; from the 0xFF
        // registers the rows expect mute unchecked at channel 1 with minor 66 and checked at 512
        // from minor 83, and the start channel read only from minor 84.
        for (const int type : {int(DongleUsb24), int(DongleDeviceKova)}) {
            const char *radio = type == DongleUsb24 ? "2.4 GHz" : "13-octet mask";
            QTest::addRow("%s, minor 66", radio) << type << 66 << false << 1 << 0;
            QTest::addRow("%s, minor 83", radio) << type << 83 << true << 512 << 0;
            QTest::addRow("%s, minor 84", radio) << type << 84 << true << 512 << 512;
            QTest::addRow("%s, minor 100", radio) << type << 100 << true << 512 << 512;
        }
    }
    void readingWritesNothing()
    {
        QFETCH(int, dongleType);
        QFETCH(int, minor);
        QFETCH(bool, muteChecked);
        QFETCH(int, muteChannel);
        QFETCH(int, startChannel);
        host->radio.currentDongleType = dongleType;
        host->firmwareMinor = minor;
        // Every register and control away from each other.
        dongle->SetRegisters(Unit, 0x54, QByteArray(2, char(0xFF)));
        dongle->SetRegisters(Unit, 0x6A, QByteArray(8, char(0xFF)));
        // 0xA0-0xA6 spans the mute registers and the upper five octets of a 13-octet mask.
        dongle->SetRegisters(Unit, 0xA0, QByteArray(7, char(0xFF)));
        dongle->SetRegisters(Unit, 0xAA, QByteArray(2, char(0xFF)));
        // 0xE4 is 0x80 | 0x64: the radio source with step 100.
        dongle->SetRegister(Unit, 0x60, 0xE4);
        {
            // The blockers keep these set-ups from reaching the settings, so moving the controls
            // away from the device's values writes nothing; they are released at the closing
            // brace, before the traffic is cleared.
            const QSignalBlocker mute(Find(QStringLiteral("muteCheckBox")));
            const QSignalBlocker muteChannel(Find(QStringLiteral("muteChanSpinBox")));
            const QSignalBlocker start(Find(QStringLiteral("dmxOutputStartChanSpinBox")));
            const QSignalBlocker slider(Find(QStringLiteral("timeoutSlider")));
            Find<QCheckBox>(QStringLiteral("muteCheckBox"))->setChecked(!muteChecked);
            Find<QSpinBox>(QStringLiteral("muteChanSpinBox"))->setValue(7);
            Find<QSpinBox>(QStringLiteral("dmxOutputStartChanSpinBox"))->setValue(7);
            Find<QSlider>(QStringLiteral("timeoutSlider"))->setValue(3);
            // Each channel button gets its own blocker for its one change, and all twelve are
            // unchecked while the device has every bit set.
            for (int channel = 12; channel <= 23; ++channel) {
                auto *button = Find<QAbstractButton>(QStringLiteral("chan%1Button").arg(channel));
                const QSignalBlocker blocker(button);
                button->setChecked(false);
            }
        }
        dongle->ClearTraffic();

        QVERIFY(ReadDevice());
        // Lets queued reactions to the read run before the writes are counted.
        QCoreApplication::processEvents();

        QCOMPARE(Writes(*dongle), QStringList());
        QCOMPARE(Find<QCheckBox>(QStringLiteral("muteCheckBox"))->isChecked(), muteChecked);
        QCOMPARE(Find<QSpinBox>(QStringLiteral("muteChanSpinBox"))->value(), muteChannel);
        QCOMPARE(Find<QSpinBox>(QStringLiteral("dmxOutputStartChanSpinBox"))->value(),
                 startChannel ? startChannel : 7);
        QCOMPARE(MessageTexts(), QStringList());
        // Leaving the boxes untouched writes nothing either.
        LeaveBox(Find(QStringLiteral("dmxOutputStartChanSpinBox")));
        QCOMPARE(Writes(*dongle), QStringList());
    }

    // Clearing the last 2.4 GHz channel would leave the device unreachable
    // after its restart.
    void lastChannelRefused_data()
    {
        QTest::addColumn<QString>("word"); // registers 0x54, 0x55
        QTest::addColumn<int>("channel");

        QTest::newRow("only channel 12") << "54=02 55=00" << 12;
        QTest::newRow("only channel 23") << "54=00 55=10" << 23;
        QTest::newRow("bits beyond the channels are no channels") << "54=02 55=E0" << 12;
    }
    void lastChannelRefused()
    {
        QFETCH(QString, word);
        QFETCH(int, channel);
        SetRegisters(*dongle, Unit, word);
        QVERIFY(ReadDevice());
        dongle->ClearTraffic();
        auto *button = Find<QAbstractButton>(QStringLiteral("chan%1Button").arg(channel));
        // The read must have checked the button, so the click below tries to clear the only
        // channel.
        QVERIFY(button->isChecked());

        // The click is refused: the button stays checked, nothing is written, and one Information
        // box with only OK carries LastChannelText.
        button->click();

        QVERIFY(button->isChecked());
        QCOMPARE(Writes(*dongle), QStringList());
        QCOMPARE(host->writerHost.messages.size(), 1);
        QCOMPARE(host->writerHost.messages.first().text, CommonDeviceSettings::LastChannelText);
        QCOMPARE(host->writerHost.messages.first().icon, int(QMessageBox::Information));
        QCOMPARE(host->writerHost.messages.first().buttons, int(QMessageBox::Ok));

        // Another channel first, then the old one may go.
        Find<QAbstractButton>(QStringLiteral("chan%1Button").arg(channel == 12 ? 13 : 12))->click();
        button->click();
        QVERIFY(!button->isChecked());
        QCOMPARE(Writes(*dongle).size(), 4);
    }

    void timeoutText_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");

        // Step 127 is the largest that fits below the source bit of register 0x60.
        QTest::newRow("1") << 1 << "0.55";
        QTest::newRow("10") << 10 << "1.0";
        QTest::newRow("100") << 100 << "5.7";
        QTest::newRow("127") << 127 << "7.1";
    }
    void timeoutText()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        QCOMPARE(CommonDeviceSettings::FormatTimeoutText(step), text);

        settings->PlaceTimeoutLabel(step);
        auto *label = Find<QLabel>(QStringLiteral("dmxTimeoutLabel"));
        QCOMPARE(label->text(), text);
        // The label sits step - 6 pixels right of the slider's x: step 10 puts it 4 pixels right,
        // step 1 five pixels left.
        QCOMPARE(label->x(), Find(QStringLiteral("timeoutSlider"))->x() + step - 6);
    }

    void sourceAndTimeoutShown_data()
    {
        QTest::addColumn<int>("value"); // register 0x60
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("timeout");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("label");

        // 228 is 0xE4, the radio bit with step 100; 0x0A is the wired input with step 10; 0x80 has
        // step 0, so no timeout.
        QTest::newRow("228: radio, step 100") << 228 << true << true << 100 << "5.7";
        QTest::newRow("wired input, step 10") << 0x0A << false << true << 10 << "1.0";
        QTest::newRow("radio, no timeout") << 0x80 << true << false << -1 << "";
    }
    void sourceAndTimeoutShown()
    {
        QFETCH(int, value);
        QFETCH(bool, radio);
        QFETCH(bool, timeout);
        QFETCH(int, step);
        QFETCH(QString, label);
        dongle->SetRegister(Unit, 0x60, quint8(value));
        auto *slider = Find<QSlider>(QStringLiteral("timeoutSlider"));
        // The slider's value before the read is kept, as with the timeout off the slider stays
        // where it was and the label shows that step's text.
        const int formStep = slider->value();

        // Only this read is made, as register 0x60 is read here.
        QVERIFY(settings->ReadVelkraFeatures());

        QCOMPARE(Find<QRadioButton>(QStringLiteral("srcVelkraRadioButton"))->isChecked(), radio);
        QCOMPARE(Find<QRadioButton>(QStringLiteral("srcDMXInRadioButton"))->isChecked(), !radio);
        QCOMPARE(Find<QCheckBox>(QStringLiteral("dmxTimeoutCheckBox"))->isChecked(), timeout);
        // The slider's container is enabled only while the timeout is on.
        QCOMPARE(Find(QStringLiteral("timeoutSliderWidget"))->isEnabled(), timeout);
        QCOMPARE(slider->value(), timeout ? step : formStep);
        QCOMPARE(Find<QLabel>(QStringLiteral("dmxTimeoutLabel"))->text(),
                 label.isEmpty() ? CommonDeviceSettings::FormatTimeoutText(formStep) : label);
    }

    // Another device selected since the read: nothing is written anywhere
    // and the control shows the device's value again.
    void otherDeviceSelected_data()
    {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("shown"); // checked (0/1) or value

        // shown is what Unit's read gives: the radio button checked from 0x8A, step 10, start
        // channel 5 from 0xAA = 4, mute on from 0xA1 = 0x02, and channel 13 unchecked as 0x54 =
        // 0x02 holds only channel 12.
        QTest::newRow("source") << "60=8A" << "click srcDMXInRadioButton" << "srcVelkraRadioButton" << 1;
        QTest::newRow("timeout") << "60=8A" << "set timeoutSlider=20" << "timeoutSlider" << 10;
        QTest::newRow("start channel") << "AA=04" << "set dmxOutputStartChanSpinBox=9" << "dmxOutputStartChanSpinBox"
                                       << 5;
        QTest::newRow("mute") << "A0=04 A1=02" << "click muteCheckBox" << "muteCheckBox" << 1;
        QTest::newRow("channel") << "54=02" << "click chan13Button" << "chan13Button" << 0;
    }
    void otherDeviceSelected()
    {
        QFETCH(QString, registers);
        QFETCH(QString, step);
        QFETCH(QString, control);
        QFETCH(int, shown);
        dongle->AddDevice(OtherUnit);
        SetRegisters(*dongle, Unit, registers);
        QVERIFY(ReadDevice());
        dongle->ClearTraffic();
        // The selection changes after the read, so the settings still hold Unit's values while the
        // host now names OtherUnit.
        host->writerHost.selectedUnit = OtherUnit;

        CHECKED(Perform(step));

        // No frame counts as a write on the shared dongle, so neither unit was written; the
        // control shows Unit's value again, one OtherDeviceText box is shown and one warning line
        // is logged.
        QCOMPARE(Writes(*dongle), QStringList());
        QWidget *widget = Find(control);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(int(button->isChecked()), shown);
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            QCOMPARE(spin->value(), shown);
        else
            QCOMPARE(qobject_cast<QSlider *>(widget)->value(), shown);
        QCOMPARE(MessageTexts(), QStringList{CommonDeviceSettings::OtherDeviceText});
        QCOMPARE(LogFile::LinesContaining(QStringLiteral("[Wrn] Common setting not written")).size(), 1);
    }

    void maskWriteToOtherDeviceRefused()
    {
        host->radio.currentDongleType = DongleDevice900;
        QVERIFY(ReadDevice());
        dongle->ClearTraffic();
        host->writerHost.selectedUnit = OtherUnit;

        // With OtherUnit selected the mask write returns false, nothing goes out, and the mask
        // kept for the device stays at sixteen zero digits.
        QVERIFY(!settings->WriteDeviceChannelMask(ChannelMask(QStringLiteral("0000000001FFFFFF"), false), false));
        QCOMPARE(Writes(*dongle), QStringList());
        QCOMPARE(settings->DeviceMask().ToString(false), QStringLiteral("0000000000000000"));
    }

    // A write the device does not take puts the control back; the timeout
    // write shows no box.
    void failedWriteRestores_data()
    {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<int>("address"); // ignores writes
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("boxes");

        // shown is the value read before the step; boxes is one for every control but the two
        // timeout ones, whose failed writes show no box.
        QTest::newRow("source") << "60=8A" << 0x60 << "click srcDMXInRadioButton" << "srcVelkraRadioButton" << 1 << 1;
        QTest::newRow("timeout off") << "60=8A" << 0x60 << "click dmxTimeoutCheckBox" << "dmxTimeoutCheckBox" << 1
                                     << 0;
        QTest::newRow("timeout slider") << "60=8A" << 0x60 << "set timeoutSlider=20" << "timeoutSlider" << 10 << 0;
        QTest::newRow("start channel") << "AA=04" << 0xAA << "set dmxOutputStartChanSpinBox=9"
                                       << "dmxOutputStartChanSpinBox" << 5 << 1;
        QTest::newRow("mute channel") << "A0=04 A1=02" << 0xA0 << "set muteChanSpinBox=9" << "muteChanSpinBox" << 5
                                      << 1;
        QTest::newRow("channel") << "54=02" << 0x54 << "click chan13Button" << "chan13Button" << 0 << 1;
    }
    void failedWriteRestores()
    {
        QFETCH(QString, registers);
        QFETCH(int, address);
        QFETCH(QString, step);
        QFETCH(QString, control);
        QFETCH(int, shown);
        QFETCH(int, boxes);
        SetRegisters(*dongle, Unit, registers);
        QVERIFY(ReadDevice());
        // From here the device keeps its register when written, so the step's write does not take
        // while reads go on as before.
        dongle->SetRegisterIgnoresWrites(Unit, quint8(address));

        CHECKED(Perform(step));

        QWidget *widget = Find(control);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(int(button->isChecked()), shown);
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            QCOMPARE(spin->value(), shown);
        else
            QCOMPARE(qobject_cast<QSlider *>(widget)->value(), shown);
        QCOMPARE(host->writerHost.messages.size(), boxes);

        // The stored value is still the device's: the same change is tried
        // again, and goes through once the device takes it.
        dongle->SetRegisterIgnoresWrites(Unit, quint8(address), false);
        dongle->ClearTraffic();
        CHECKED(Perform(step));
        // An empty list here would mean the failed value had been kept as the stored one, so the
        // repeated step would look like no change.
        QVERIFY(!Writes(*dongle).isEmpty());
    }

    // The mask button: text, bars, and the pulse while the device's mask is
    // not the network's.
    void channelSelectionButton_data()
    {
        QTest::addColumn<QString>("deviceMask");
        QTest::addColumn<QString>("networkMask");
        QTest::addColumn<bool>("pulsing");

        QTest::newRow("the network's mask") << "0000000001FFFFFF" << "0000000001FFFFFF" << false;
        QTest::newRow("another mask") << "0000000003FFFFFF" << "0000000001FFFFFF" << true;
    }
    void channelSelectionButton()
    {
        QFETCH(QString, deviceMask);
        QFETCH(QString, networkMask);
        QFETCH(bool, pulsing);
        host->radio.currentDongleType = DongleDevice900;
        // The device's mask is compared with this network mask for the pulse and the tool tip.
        host->radio.records[DongleDevice900].mask900Mhz = ChannelMask(networkMask, false);
        auto *button = Find<QPushButton>(QStringLiteral("edit900MHzChannelsButton"));
        // The pulsator is set up on the button and stopped, so its graphics effect exists but is
        // off until the read decides; the host reaches it through a pointer to this local, and it
        // is stopped again before the slot ends.
        ImagePulsator pulsator;
        pulsator.Setup(button, 0.5f, 1600);
        pulsator.StopPulse();
        host->pulsator = &pulsator;
        // The device's mask goes to 0x6A in the layout ToByteArray gives, the same one the mask
        // writes use.
        dongle->SetRegisters(Unit, 0x6A, ChannelMask(deviceMask, false).ToByteArray());

        QVERIFY(settings->ReadCommonParams());

        // The button shows the device's mask as 16 hex digits; the pending tool tip names the
        // network's mask in its ToString(true) form.
        QCOMPARE(button->text(), deviceMask);
        QCOMPARE(button->graphicsEffect()->isEnabled(), pulsing);
        QCOMPARE(button->toolTip(), pulsing ? CommonDeviceSettings::MaskPendingToolTip.arg(
                                                  ChannelMask(networkMask, false).ToString(true))
                                            : CommonDeviceSettings::MaskToolTip);
        QVERIFY(host->writerHost.messages.isEmpty()); // a read announces nothing

        // The first 25 selected channels plain, more darker, the rest faint.
        const ChannelMask mask(deviceMask, false);
        int selected = 0;
        // Bars progressBar00 to progressBar63 stand for channels 0-63, channel c being bit c % 8
        // of octet c / 8: "0000000001FFFFFF" sets channels 0-24, all 25 plain, while
        // "0000000003FFFFFF" also sets channel 25, the 26th, which gets the darker alpha 64.
        for (int channel = 0; channel < 64; ++channel) {
            auto *bar = Find<QProgressBar>(QStringLiteral("progressBar%1").arg(channel, 2, 10, QLatin1Char('0')));
            const bool on = mask.octets.at(channel / 8) & (1 << (channel % 8));
            // selected is only advanced for set channels, in channel order, because the
            // conditional reaches ++selected only when on is true.
            const QString expected = !on ? "QProgressBar::chunk { background-color: rgba(0, 0, 0, 2); }"
                                     : ++selected <= 25
                                         ? ""
                                         : "QProgressBar::chunk { background-color: rgba(0, 0, 0, 64); }";
            QCOMPARE(bar->styleSheet(), expected);
        }
        pulsator.StopPulse();
    }

    void editedMaskAnnounced()
    {
        host->radio.currentDongleType = DongleDevice900;
        host->radio.records[DongleDevice900].mask900Mhz = ChannelMask(QStringLiteral("0000000001FFFFFF"), false);
        dongle->SetRegisters(Unit, 0x6A, ChannelMask(QStringLiteral("0000000001FFFFFF"), false).ToByteArray());
        QVERIFY(settings->ReadCommonParams());

        // Editing to a mask other than the network's changes the kept mask and the button text and
        // shows one MaskPendingText box.
        CHECKED(Perform(QStringLiteral("edit 00000001FFFFFF00")));

        QCOMPARE(settings->DeviceMask().ToString(false), QStringLiteral("00000001FFFFFF00"));
        QCOMPARE(Find<QPushButton>(QStringLiteral("edit900MHzChannelsButton"))->text(),
                 QStringLiteral("00000001FFFFFF00"));
        QCOMPARE(MessageTexts(), QStringList{CommonDeviceSettings::MaskPendingText});

        // Back to the network's mask: no announcement.
        CHECKED(Perform(QStringLiteral("edit 0000000001FFFFFF")));
        // Still the one box from the first edit.
        QCOMPARE(MessageTexts(), QStringList{CommonDeviceSettings::MaskPendingText});
    }

    void publicMaskNotEditable()
    {
        host->radio.currentDongleType = DongleDeviceKova;
        // With idIndex 3 on this dongle type the edit button opens no editor: modalRuns stays 0,
        // nothing is written and only PublicMaskText is shown.
        host->idIndex = 3;
        QVERIFY(ReadDevice());
        dongle->ClearTraffic();

        CHECKED(Perform(QStringLiteral("edit 1FFFFFFFFFFF0000000000001F")));

        QCOMPARE(host->modalRuns, 0);
        QCOMPARE(Writes(*dongle), QStringList());
        QCOMPARE(MessageTexts(), QStringList{CommonDeviceSettings::PublicMaskText});
    }

    void pageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");

        QTest::newRow("DMX") << "commonDMX_Button" << "DMXCommon";
        QTest::newRow("identity") << "commonVelkra_Button" << "VelkraCommon";
        QTest::newRow("RF") << "commonRF_Button" << "RFCommon";
    }
    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        auto *stack = Find<QStackedWidget>(QStringLiteral("commonStackedWidget"));
        // The stack is put on index 0 before the identity button and on index 1 before the others,
        // and the page shown after the click is checked by object name.
        stack->setCurrentIndex(button == QLatin1String("commonVelkra_Button") ? 0 : 1);
        Find<QAbstractButton>(button)->click();
        QCOMPARE(stack->currentWidget()->objectName(), page);
    }
};

BRENNICK_GUI_TEST_MAIN(TestCommonDeviceSettings)
#include "tst_commondevicesettings.moc"
