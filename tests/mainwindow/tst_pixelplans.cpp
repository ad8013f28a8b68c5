// Replication plans of the pixel driver's page on the DEMO unit, output B:
// the presets by colour type, the user plans set, recalled, cleared and
// kept in the settings file, the duplicate check, the limits warning and a
// stored plan the device cannot take.

#include <QAbstractAnimation>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "communicationsmanager.h"
#include "linktestaccess.h"
#include "configmanager.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"

namespace {

constexpr quint8 DemoUnit = 5;
constexpr quint8 TypeB = 0x14;
constexpr quint8 SequenceB = 0x80;
constexpr quint8 KeyframeB = 0x82;
constexpr quint8 GroupB = 0x84;
constexpr quint8 DemoDimmer = 3;

} // namespace

class TestPixelPlans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presets_data();
    void presets();
    void userPlanSetRecalledAndCleared();
    void duplicates_data();
    void duplicates();
    void recallBeyondTheLimits_data();
    void recallBeyondTheLimits();
    void plansSurviveARestart();
    void planOfAnOutputHoldingZeros();
    void planOfAnUnknownSequenceIsRefused();
    void invalidStoredPlanIsUndefined();
    void leavingThePageDropsThePendingPlan_data();
    void leavingThePageDropsThePendingPlan();

private:
    // The DEMO network with the pixel driver selected and output B of the
    // given chip type.
    void Open(int typeB);
    void FinishAnimation();
    quint16 Word(quint8 address);
    quint8 Byte(quint8 address, quint8 unit = DemoUnit);
    // Output B's sequence, keyframe length and group size as a user sets them.
    void SetOutputB(int sequence, int keyframe, int group);
    Ui_TarnwickClass &ui() { return network->window->Form(); }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<RunningNetwork> network;
};

void TestPixelPlans::init()
{
    warnings = std::make_unique<WarningGuard>();
    network = std::make_unique<RunningNetwork>();
}

void TestPixelPlans::cleanup()
{
    if (network->window)
        network->window->OnShuttingDown();
    network.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestPixelPlans::Open(int typeB)
{
    network->Start(nullptr);
    QVERIFY(network->up);
    ModalDialogHelper noBoxes;
    network->window->DeviceEntry(DemoUnit).button->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(ui().deviceSpecificStackedWidget->currentIndex(), 1);
    ui().pixelDriverTabWidget->setCurrentIndex(1);
    ui().pixelTypeB_ComboBox->setCurrentIndex(typeB);
    emit ui().pixelTypeB_ComboBox->activated(typeB);
    QCOMPARE(Byte(TypeB), quint8(typeB));
}

void TestPixelPlans::FinishAnimation()
{
    auto *animation = network->window->findChild<QAbstractAnimation *>(QStringLiteral("planAnimation"));
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QVERIFY(ui().spriteLabel->isVisibleTo(network->window.get()));
    animation->setCurrentTime(animation->totalDuration());
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QVERIFY(!ui().spriteLabel->isVisibleTo(network->window.get()));
}

quint8 TestPixelPlans::Byte(quint8 address, quint8 unit)
{
    OctetValue octet{address, 0xEE};
    network->window->Comms().ReadOctet(unit, octet, 1);
    return octet.value;
}

quint16 TestPixelPlans::Word(quint8 address)
{
    return quint16(Byte(address) | Byte(quint8(address + 1)) << 8);
}

void TestPixelPlans::SetOutputB(int sequence, int keyframe, int group)
{
    ui().seqModeB_ComboBox->setCurrentIndex(sequence);
    emit ui().seqModeB_ComboBox->activated(sequence);
    ui().seqLenB_SpinBox->setValue(keyframe);
    emit ui().seqLenB_SpinBox->editingFinished();
    ui().groupSizeB_SpinBox->setValue(group);
    emit ui().groupSizeB_SpinBox->editingFinished();
    QCOMPARE(Word(KeyframeB), quint16(keyframe));
    QCOMPARE(Word(GroupB), quint16(group));
}

void TestPixelPlans::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("typeB");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("keyframe");
    QTest::addColumn<int>("group");

    QTest::newRow("Unison RGB") << "unisonButton" << 1 << 0 << 1 << 500;
    QTest::newRow("Unison RGBW") << "unisonButton" << 3 << 0 << 1 << 375;
    QTest::newRow("Normal RGB") << "normalButton" << 1 << 0 << 170 << 1;
    QTest::newRow("Reverse RGBW") << "reverseButton" << 6 << 1 << 128 << 1;
    QTest::newRow("Marquee 3") << "marquee3Button" << 1 << 0 << 3 << 1;
    QTest::newRow("Versatile 60") << "versatile60Button" << 3 << 2 << 60 << 1;
}

void TestPixelPlans::presets()
{
    QFETCH(QString, button);
    QFETCH(int, typeB);
    QFETCH(int, sequence);
    QFETCH(int, keyframe);
    QFETCH(int, group);

    CHECKED(Open(typeB));
    CHECKED(SetOutputB(3, 7, 7));
    network->window->findChild<QPushButton *>(button)->click();
    // Nothing happens before the sprite lands.
    QCOMPARE(Word(KeyframeB), quint16(7));
    CHECKED(FinishAnimation());
    QCOMPARE(Byte(SequenceB), quint8(sequence));
    QCOMPARE(Word(KeyframeB), quint16(keyframe));
    QCOMPARE(Word(GroupB), quint16(group));
    QCOMPARE(ui().seqModeB_ComboBox->currentIndex(), sequence);
    QCOMPARE(ui().seqLenB_SpinBox->value(), keyframe);
    QCOMPARE(ui().groupSizeB_SpinBox->value(), group);
}

void TestPixelPlans::userPlanSetRecalledAndCleared()
{
    CHECKED(Open(1));
    QCOMPARE(ui().user0Button->text(), QStringLiteral("< undefined >"));
    QVERIFY(!ui().user0Button->isEnabled());
    CHECKED(SetOutputB(3, 40, 2));
    ui().user0SetButton->click();
    CHECKED(FinishAnimation());
    QCOMPARE(ui().user0Button->text(), QStringLiteral("Dec/Inc | 40 | 2"));
    QVERIFY(ui().user0Button->isEnabled());
    QVERIFY(ui().user0ClearButton->isEnabled());
    QCOMPARE(network->window->Config().pixPlans.value(0).KeyframeLength, quint16(40));

    ui().marquee2Button->click();
    CHECKED(FinishAnimation());
    QCOMPARE(Word(KeyframeB), quint16(2));
    ui().user0Button->click();
    CHECKED(FinishAnimation());
    QCOMPARE(Byte(SequenceB), quint8(3));
    QCOMPARE(Word(KeyframeB), quint16(40));
    QCOMPARE(Word(GroupB), quint16(2));

    ui().user0ClearButton->click();
    QCOMPARE(ui().user0Button->text(), QStringLiteral("< undefined >"));
    QVERIFY(!ui().user0Button->isEnabled());
    QVERIFY(!ui().user0ClearButton->isEnabled());
    QVERIFY(!network->window->Config().pixPlans.value(0).used);
}

void TestPixelPlans::duplicates_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("keyframe");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("box");   // "": stored

    QTest::newRow("Marquee 3") << 0 << 3 << 1 << "One of the Replication Plan Presets is already configured";
    QTest::newRow("Versatile 30") << 2 << 30 << 1 << "One of the Replication Plan Presets is already configured";
    // Unison's group size stands for the maximum: no preset to compare.
    QTest::newRow("Unison's values") << 0 << 1 << 500 << "";
    QTest::newRow("Marquee 3 reversed") << 1 << 3 << 1 << "";
    QTest::newRow("the other user plan") << 2 << 9 << 4 << "One of the User-Defined Plans is already configured";
}

void TestPixelPlans::duplicates()
{
    QFETCH(int, sequence);
    QFETCH(int, keyframe);
    QFETCH(int, group);
    QFETCH(QString, box);

    network->seedPlans = {PixPlan{true, 2, 9, 4}};
    CHECKED(Open(1));
    CHECKED(SetOutputB(sequence, keyframe, group));
    ModalDialogHelper dialogs;
    if (!box.isEmpty())
        dialogs.Expect(QStringLiteral("Brennick"), box, QStringLiteral("OK"));
    ui().user1SetButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    if (box.isEmpty()) {
        CHECKED(FinishAnimation());
        QVERIFY(ui().user1Button->isEnabled());
    } else {
        QCOMPARE(ui().user1Button->text(), QStringLiteral("< undefined >"));
        QVERIFY(!ui().spriteLabel->isVisibleTo(network->window.get()));
    }
}

void TestPixelPlans::recallBeyondTheLimits_data()
{
    QTest::addColumn<int>("keyframe");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("writtenKeyframe");
    QTest::addColumn<int>("writtenGroup");

    QTest::newRow("keyframe only")
        << 150 << 2
        << "This User-Defined Plan contains a value that is too large for\nthe active Pixel Type.\n\nThe Keyframe "
           "Length will be set to the maximum value of 128."
        << 128 << 2;
    QTest::newRow("both")
        << 150 << 400
        << "This User-Defined Plan contains values that are too large for\nthe active Pixel Type.\n\nThe Keyframe "
           "Length will be set to the maximum value of 128.\n\nThe Group Size will be set to the maximum value of 375."
        << 128 << 375;
}

void TestPixelPlans::recallBeyondTheLimits()
{
    QFETCH(int, keyframe);
    QFETCH(int, group);
    QFETCH(QString, box);
    QFETCH(int, writtenKeyframe);
    QFETCH(int, writtenGroup);

    network->seedPlans = {PixPlan{true, 1, quint16(keyframe), quint16(group)}};
    CHECKED(Open(3));
    QCOMPARE(ui().user0Button->text(), QStringLiteral("Decrement | %1 | %2").arg(keyframe).arg(group));
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), box, QStringLiteral("OK"));
    ui().user0Button->click();
    MODAL_DIALOGS_DONE(dialogs);
    CHECKED(FinishAnimation());
    QCOMPARE(Word(KeyframeB), quint16(writtenKeyframe));
    QCOMPARE(Word(GroupB), quint16(writtenGroup));
}

void TestPixelPlans::plansSurviveARestart()
{
    CHECKED(Open(1));
    CHECKED(SetOutputB(2, 12, 3));
    ui().user1SetButton->click();
    CHECKED(FinishAnimation());
    network->window->OnShuttingDown();
    network->window.reset();

    ConfigData saved;
    QVERIFY(ConfigManager().LoadConfig(saved));
    network = std::make_unique<RunningNetwork>();
    network->seedPlans = saved.pixPlans;
    CHECKED(Open(1));
    // Only used plans are kept in the file, so the plan comes back first.
    QCOMPARE(ui().user0Button->text(), QStringLiteral("Inc/Dec | 12 | 3"));
    QCOMPARE(ui().user1Button->text(), QStringLiteral("< undefined >"));
}

// A pixel driver holding keyframe length and group size 0 (as the DEMO unit
// does when new), which the boxes show as 1. "Set" stores what the boxes show, so the next start of
// the program (a second window on the same settings) shows the plans the
// user saw, each in its place.
void TestPixelPlans::planOfAnOutputHoldingZeros()
{
    CHECKED(Open(1));
    // As a fresh DEMO unit holds them (earlier tests' values persist).
    for (quint8 address : {SequenceB, KeyframeB, quint8(KeyframeB + 1), GroupB, quint8(GroupB + 1)})
        QVERIFY(network->window->Comms().WriteOctet(LinkTestAccess::Key(), DemoUnit, true, OctetValue{address, 0}, DemoUnit));
    network->window->ResetSelectedDevice();
    ui().pixelDriverTabWidget->setCurrentIndex(1);
    QCOMPARE(Word(KeyframeB), quint16(0));
    QCOMPARE(Word(GroupB), quint16(0));
    QCOMPARE(ui().seqLenB_SpinBox->value(), 1);
    QCOMPARE(ui().groupSizeB_SpinBox->value(), 1);
    ModalDialogHelper noBoxes;
    ui().user0SetButton->click();
    CHECKED(FinishAnimation());
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(ui().user0Button->text(), QStringLiteral("Increment | 1 | 1"));
    CHECKED(SetOutputB(2, 12, 3));
    ui().user1SetButton->click();
    CHECKED(FinishAnimation());
    const QStringList seen{ui().user0Button->text(), ui().user1Button->text()};
    QCOMPARE(seen, (QStringList{"Increment | 1 | 1", "Inc/Dec | 12 | 3"}));

    // The stored plan is one the device takes back as shown.
    ui().user0Button->click();
    CHECKED(FinishAnimation());
    QCOMPARE(Byte(SequenceB), quint8(0));
    QCOMPARE(Word(KeyframeB), quint16(1));
    QCOMPARE(Word(GroupB), quint16(1));

    network->window->OnShuttingDown();
    network->window.reset();
    network = std::make_unique<RunningNetwork>();
    network->keepSettings = true;
    CHECKED(Open(1));
    QCOMPARE((QStringList{ui().user0Button->text(), ui().user1Button->text()}), seen);
    QVERIFY(ui().user0Button->isEnabled());
    QVERIFY(ui().user1Button->isEnabled());
}

// A sequence code the list does not know shows no entry: there is nothing
// the user saw to store, and the plan list stays as it was.
void TestPixelPlans::planOfAnUnknownSequenceIsRefused()
{
    CHECKED(Open(1));
    QVERIFY(network->window->Comms().WriteOctet(LinkTestAccess::Key(), DemoUnit, true, OctetValue{SequenceB, 7}, DemoUnit));
    network->window->ResetSelectedDevice();
    ui().pixelDriverTabWidget->setCurrentIndex(1);
    QCOMPARE(ui().seqModeB_ComboBox->currentIndex(), -1);
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Choose a Channel Sequence before storing"),
                   QStringLiteral("OK"));
    ui().user0SetButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(!ui().spriteLabel->isVisibleTo(network->window.get()));
    QCOMPARE(ui().user0Button->text(), QStringLiteral("< undefined >"));
    QVERIFY(!network->window->Config().pixPlans.value(0).used);
    // The DEMO unit keeps its registers for the tests after this one.
    QVERIFY(network->window->Comms().WriteOctet(LinkTestAccess::Key(), DemoUnit, true, OctetValue{SequenceB, 0}, DemoUnit));
}

// A hand-edited settings file may hold a sequence the device does not know:
// the plan counts as undefined and is never applied or written.
void TestPixelPlans::invalidStoredPlanIsUndefined()
{
    network->seedPlans = {PixPlan{true, 4, 10, 2}, PixPlan{true, 0, 20, 3}};
    CHECKED(Open(1));
    QCOMPARE(ui().user0Button->text(), QStringLiteral("< undefined >"));
    QVERIFY(!ui().user0Button->isEnabled());
    QVERIFY(!ui().user0ClearButton->isEnabled());
    QCOMPARE(ui().user1Button->text(), QStringLiteral("Increment | 20 | 3"));
    // Storing over the undefined plan works as for any other.
    CHECKED(SetOutputB(1, 11, 1));
    ui().user0SetButton->click();
    CHECKED(FinishAnimation());
    QCOMPARE(ui().user0Button->text(), QStringLiteral("Decrement | 11 | 1"));
}

void TestPixelPlans::leavingThePageDropsThePendingPlan_data()
{
    QTest::addColumn<QString>("button");

    QTest::newRow("preset") << "marquee2Button";
    QTest::newRow("user plan") << "user0Button";
    QTest::newRow("storing a user plan") << "user1SetButton";
}

// A plan is carried out when its sprite lands. Should the user select
// another device first, the plan is dropped: the writes would go to a device
// the user no longer sees, the word writes even to the one now selected.
void TestPixelPlans::leavingThePageDropsThePendingPlan()
{
    QFETCH(QString, button);

    network->seedPlans = {PixPlan{true, 1, 5, 2}};
    CHECKED(Open(1));
    CHECKED(SetOutputB(3, 7, 7));
    QByteArray dimmer;
    for (int address = 0; address < 0x100; ++address)
        dimmer.append(char(Byte(quint8(address), DemoDimmer)));

    network->window->findChild<QPushButton *>(button)->click();
    ModalDialogHelper noBoxes;
    network->window->DeviceEntry(DemoDimmer).button->click();
    MODAL_DIALOGS_DONE(noBoxes);
    QCOMPARE(ui().deviceSpecificStackedWidget->currentIndex(), 2);
    auto *animation = network->window->findChild<QAbstractAnimation *>(QStringLiteral("planAnimation"));
    QVERIFY(animation);
    if (animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->totalDuration());
    QVERIFY(!ui().spriteLabel->isVisibleTo(network->window.get()));

    for (int address = 0; address < 0x100; ++address)
        QCOMPARE(Byte(quint8(address), DemoDimmer), quint8(dimmer.at(address)));
    QCOMPARE(Byte(SequenceB), quint8(3));
    QCOMPARE(Word(KeyframeB), quint16(7));
    QCOMPARE(Word(GroupB), quint16(7));
    QCOMPARE(ui().user1Button->text(), QStringLiteral("< undefined >"));
}

BRENNICK_GUI_TEST_MAIN(TestPixelPlans)
#include "tst_pixelplans.moc"
