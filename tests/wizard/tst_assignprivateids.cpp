// The private-ID dialog on its own: the restore step for fewer than four
// loaded IDs (none loaded included), the choose step for four or more, the
// restart step's entries and the standard mask of each, and the layout of
// the mask row per radio.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "assignprivateids.h"
#include "checked.h"
#include "dongletype.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "radiosettings.h"
#include "standinwizardhost.h"

namespace {
// Separator that each restart entry puts between a slot's ID and the slot name. The expected
// entries are built with it, so the comparison follows the dialog's text exactly.
const QString Arrow = QString(QChar(0x2B05));
}

class TestAssignPrivateIds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreStep_data();
    void restoreStep();
    void noIdsLoaded();
    void chooseStepPreselectsTheDevicesIds_data();
    void chooseStepPreselectsTheDevicesIds();
    void restartEntriesAndTheirMasks_data();
    void restartEntriesAndTheirMasks();
    void backAndNextRebuildTheRestartStep();
    void maskRowPerRadio_data();
    void maskRowPerRadio();

private:
    // The radio's current type and the loaded list are filled in before the dialog is built,
    // because the dialog is handed pointers to loaded and radio. current stands for the IDs the
    // device holds now and defaults to the first three in order. A second Open destroys the
    // previous dialog.
    AssignPrivateIds &Open(int type, const QStringList &ids, const QStringList &current = {"2DE0", "2DE1", "2DE2"})
    {
        radio.currentDongleType = type;
        loaded = ids;
        dialog = std::make_unique<AssignPrivateIds>(&loaded, &radio, current, host.get());
        dialog->show();   // buttons are pressed as a user would: visible ones only
        return *dialog;
    }
    // Yields null when no child of that type has the name. Texts relies on this to tell combo
    // boxes from labels.
    template <typename T = QWidget> T *Find(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    // Each name is tried as a combo box first and then as a label. One call can therefore check
    // the restore step's labels and the choose step's combo boxes alike.
    QStringList Texts(std::initializer_list<const char *> names) const
    {
        QStringList texts;
        for (const char *name : names) {
            if (auto *combo = Find<QComboBox>(name))
                texts << combo->currentText();
            else
                texts << Find<QLabel>(name)->text();
        }
        return texts;
    }
    // A failing QVERIFY returns only from this helper, which is why the tests call it through
    // CHECKED.
    void Next() { QVERIFY(ModalDialogHelper::PressButton(dialog.get(), QStringLiteral("Next ►"))); }
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. The
    // signal is emitted here so that the dialog's handler runs as it would after a real pick.
    void ChooseRestart(int index)
    {
        auto *combo = Find<QComboBox>("restartComboBox");
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QString ShownMask() const { return Find<QLabel>("maskValueLabel")->text(); }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<StandInWizardHost> host;
    RadioSettings radio;
    QStringList loaded;
    // Declared last, so it is destroyed before loaded, radio and host even without cleanup. It
    // holds pointers to all three.
    std::unique_ptr<AssignPrivateIds> dialog;
};

void TestAssignPrivateIds::init()
{
    warnings = std::make_unique<WarningGuard>();
    window = std::make_unique<QWidget>();
    host = std::make_unique<StandInWizardHost>(window.get());
    // Resets the radio, because restartEntriesAndTheirMasks writes a record ID that must not reach
    // the next row.
    radio = RadioSettings();
}

void TestAssignPrivateIds::cleanup()
{
    // The dialog goes first, then the host it hangs from, then the host's window.
    dialog.reset();
    host.reset();
    window.reset();
    // Read only after the widgets are destroyed, so any warning from their teardown is counted
    // too.
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestAssignPrivateIds::restoreStep_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("preamble");
    QTest::addColumn<QStringList>("restored");

    const QString invalid = QStringLiteral("The private IDs for this device are not currently valid.");
    // A lone FFFF is taken as factory defaults, with its own preamble. It is restored into all
    // three slots.
    QTest::newRow("FFFF alone: factory defaults")
        << QStringList{"FFFF"} << "returning the values to their factory defaults." << QStringList{"FFFF", "FFFF", "FFFF"};
    QTest::newRow("one ID") << QStringList{"2DE0"} << invalid << QStringList{"2DE0", "2DE0", "2DE0"};
    // With fewer IDs than slots, the last loaded ID fills the remaining slots. A lone 2DE0 fills
    // all three.
    QTest::newRow("two IDs: the second fills the third slot")
        << QStringList{"2DE0", "2DE1"} << invalid << QStringList{"2DE0", "2DE1", "2DE1"};
    QTest::newRow("three IDs") << QStringList{"2DE0", "2DE1", "2DE2"} << invalid << QStringList{"2DE0", "2DE1", "2DE2"};
}

void TestAssignPrivateIds::restoreStep()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, preamble);
    QFETCH(QStringList, restored);

    // Fewer than four loaded IDs puts the Repair page in front.
    AssignPrivateIds &dialog = Open(DongleDevice900, ids);
    QCOMPARE(Find<QStackedWidget>("settingStackedWidget")->currentWidget()->objectName(), QStringLiteral("Repair"));
    QVERIFY(Find<QLabel>("preambleLabel")->text().contains(preamble));
    QCOMPARE(Texts({"id0_Label", "id1_Label", "id2_Label"}), restored);
    // Next from the restore step moves the main wizard to page 1, the restart step.
    CHECKED(Next());
    QCOMPARE(Find<QStackedWidget>("mainWizardStackedWidget")->currentIndex(), 1);
    AssignPrivateIds::Result result;
    // GetResult hands back the slot IDs, so the restored labels are exactly what the caller
    // receives.
    QCOMPARE(dialog.GetResult(result), restored);
}

// Nothing to restore from: the dialog reads no ID and can only be closed.
void TestAssignPrivateIds::noIdsLoaded()
{
    Open(DongleDevice900, {});
    QVERIFY(Find<QLabel>("preambleLabel")->text().startsWith(QStringLiteral("No private IDs are loaded.")));
    QCOMPARE(Texts({"id0_Label", "id1_Label", "id2_Label"}), (QStringList{"", "", ""}));
    // With Next disabled, closing the dialog is the only way out.
    QVERIFY(!Find<QPushButton>("nextButton")->isEnabled());
}

void TestAssignPrivateIds::chooseStepPreselectsTheDevicesIds_data()
{
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("chosen");

    // IDs that are all loaded are preselected as they stand, even out of order with 2DE3 first.
    QTest::newRow("the device's own IDs") << QStringList{"2DE3", "2DE0", "2DE2"} << QStringList{"2DE3", "2DE0", "2DE2"};
    // An ID not loaded preselects the entry at the slot's own place.
    QTest::newRow("IDs not loaded") << QStringList{"FFFF", "1234", "FFFF"} << QStringList{"2DE0", "2DE1", "2DE2"};
}

void TestAssignPrivateIds::chooseStepPreselectsTheDevicesIds()
{
    QFETCH(QStringList, current);
    QFETCH(QStringList, chosen);

    // Four loaded IDs put the Choosing page in front. Every slot's combo box lists all four IDs.
    AssignPrivateIds &dialog = Open(DongleDevice900, {"2DE0", "2DE1", "2DE2", "2DE3"}, current);
    QCOMPARE(Find<QStackedWidget>("settingStackedWidget")->currentWidget()->objectName(), QStringLiteral("Choosing"));
    QCOMPARE(Find<QComboBox>("id0_ComboBox")->count(), 4);
    QCOMPARE(Texts({"id0_ComboBox", "id1_ComboBox", "id2_ComboBox"}), chosen);
    CHECKED(Next());
    AssignPrivateIds::Result result;
    QCOMPARE(dialog.GetResult(result), chosen);
}

void TestAssignPrivateIds::restartEntriesAndTheirMasks_data()
{
    QTest::addColumn<QString>("dongleId");
    QTest::addColumn<QStringList>("slotIds");      // chosen for ID0-ID2 on the choose step
    QTest::addColumn<int>("start");              // the restart entry first current
    QTest::addColumn<int>("entry");              // the entry then chosen
    QTest::addColumn<int>("mask");               // its standard mask: ID mask index, -1 public
    QTest::addColumn<bool>("editable");

    // The three slots chosen in order. The first three rows differ only in the dongle's own ID and
    // the entry then picked.
    const QStringList inOrder{"2DE0", "2DE1", "2DE2"};
    // 999 is the public ID, so the public entry (index 3) starts current. Picking ID0 gives ID
    // mask 0, which can be edited.
    QTest::newRow("dongle on the public ID, ID0 chosen") << "999" << inOrder << 3 << 0 << 0 << true;
    // 2DE1 is in slot 1, so that entry starts. Picking the public entry shows the public mask and
    // disables editing.
    QTest::newRow("the dongle's ID starts, the public ID") << "2DE1" << inOrder << 1 << 3 << -1 << false;
    // 2DE3 is in no slot, so the first entry starts.
    QTest::newRow("dongle on an ID the device will not have") << "2DE3" << inOrder << 0 << 2 << 2 << true;
    // The mask goes with the ID's place among the loaded IDs, not with the slot.
    QTest::newRow("2DE1 in slot 0 takes ID1's mask")
        << "999" << QStringList{"2DE1", "2DE0", "2DE3"} << 3 << 0 << 1 << true;
    QTest::newRow("a fourth loaded ID takes ID2's mask")
        << "999" << QStringList{"2DE3", "2DE0", "2DE1"} << 3 << 0 << 2 << true;
}

void TestAssignPrivateIds::restartEntriesAndTheirMasks()
{
    QFETCH(QString, dongleId);
    QFETCH(QStringList, slotIds);
    QFETCH(int, start);
    QFETCH(int, entry);
    QFETCH(int, mask);
    QFETCH(bool, editable);

    // The dongle's present ID decides which restart entry is current first, so it is stored before
    // the dialog opens.
    radio.records[DongleDevice900].id = dongleId;
    AssignPrivateIds &dialog = Open(DongleDevice900, {"2DE0", "2DE1", "2DE2", "2DE3"}, slotIds);
    CHECKED(Next());
    auto *combo = Find<QComboBox>("restartComboBox");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    // One entry per slot in slot order, then the public entry. That entry always shows 999,
    // whatever the dongle's own ID is.
    QCOMPARE(entries, (QStringList{slotIds[0] + " " + Arrow + " ID0", slotIds[1] + " " + Arrow + " ID1",
                                   slotIds[2] + " " + Arrow + " ID2", "999 " + Arrow + " ID3 Public"}));
    QCOMPARE(combo->currentIndex(), start);

    // An edited mask is dropped for the chosen entry's standard mask.
    ChannelMask edited = radio.GetIdMask(0);
    edited.octets[0] = char(0x01);
    dialog.SetMask(edited);
    ChooseRestart(entry);
    const DongleTypeInfo &type = radio.types[DongleDevice900];
    // A mask of -1 in the data stands for the public mask. Otherwise the value is an index into
    // the type's ID masks.
    const ChannelMask expected = mask < 0 ? type.publicMask : type.idMasks[mask];
    QCOMPARE(ShownMask(), expected.ToString(false));
    QCOMPARE(Find<QPushButton>("editMaskButton")->isEnabled(), editable);

    AssignPrivateIds::Result result;
    // GetResult returns the slot IDs and fills result with the chosen entry's index and its
    // standard mask.
    QCOMPARE(dialog.GetResult(result), slotIds);
    QCOMPARE(result.restartIdIndex, entry);
    QCOMPARE(result.mask.ToString(true), expected.ToString(true));
}

void TestAssignPrivateIds::backAndNextRebuildTheRestartStep()
{
    AssignPrivateIds &dialog = Open(DongleDevice900, {"2DE0", "2DE1", "2DE2", "2DE3"});
    CHECKED(Next());
    // Entry 2 is picked here, so that the rebuild further down has to drop this choice.
    ChooseRestart(2);
    QVERIFY(ModalDialogHelper::PressButton(&dialog, QStringLiteral("◄ Back")));
    QCOMPARE(Find<QStackedWidget>("mainWizardStackedWidget")->currentIndex(), 0);
    // Puts the fourth loaded ID, 2DE3, into slot 0 before moving on again.
    Find<QComboBox>("id0_ComboBox")->setCurrentIndex(3);
    CHECKED(Next());
    // After rebuilding, the first entry is current again, not the entry 2 picked earlier.
    QCOMPARE(Find<QComboBox>("restartComboBox")->currentIndex(), 0);
    QVERIFY(Find<QComboBox>("restartComboBox")->itemText(0).startsWith(QStringLiteral("2DE3 ")));
    // 2DE3 is the fourth loaded ID: ID2's standard mask.
    QCOMPARE(ShownMask(), radio.types[DongleDevice900].idMasks[2].ToString(false));
}

void TestAssignPrivateIds::maskRowPerRadio_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("maskRow");
    QTest::addColumn<bool>("ownLine");   // the mask text below "RF Mask:"

    QTest::newRow("2.4 GHz: no mask row") << int(DongleDevice24A) << false << false;
    // A 900 MHz radio shows the mask text beside its caption.
    QTest::newRow("900 MHz") << int(DongleDemo900) << true << false;
    // A 13-octet mask is too long to fit beside the caption, so its text sits on a line of its
    // own.
    QTest::newRow("13-octet masks") << int(DongleDeviceKova) << true << true;
}

void TestAssignPrivateIds::maskRowPerRadio()
{
    QFETCH(int, type);
    QFETCH(bool, maskRow);
    QFETCH(bool, ownLine);

    AssignPrivateIds &dialog = Open(type, {"2DE0", "2DE1", "2DE2"});
    CHECKED(Next());
    // isVisible reflects the real state because Open has shown the dialog.
    QCOMPARE(Find("maskWidget")->isVisible(), maskRow);
    auto *caption = Find<QLabel>("channelMaskLabel");
    auto *value = Find<QLabel>("maskValueLabel");
    // On its own line, the value is aligned with the caption's left edge and starts below the
    // caption's vertical middle. Otherwise it sits beside the caption.
    QCOMPARE(value->x() == caption->x() && value->y() > caption->y() + caption->height() / 2, ownLine);
    if (ownLine)
        QCOMPARE(value->width(), 210);

    // A radio without masks leaves the caller's mask as it was.
    AssignPrivateIds::Result result;
    // The caller's mask is preloaded with the 900 MHz public mask. A radio without masks must
    // leave it unchanged.
    result.mask = radio.types[DongleDevice900].publicMask;
    // Entry 0 is picked so that a radio with masks yields ID mask 0.
    ChooseRestart(0);
    dialog.GetResult(result);
    const ChannelMask expected = maskRow ? radio.types[type].idMasks[0] : radio.types[DongleDevice900].publicMask;
    QCOMPARE(result.mask.ToString(true), expected.ToString(true));
    if (maskRow)
        QCOMPARE(ShownMask(), expected.ToString(false));
}

BRENNICK_GUI_TEST_MAIN(TestAssignPrivateIds)
#include "tst_assignprivateids.moc"
