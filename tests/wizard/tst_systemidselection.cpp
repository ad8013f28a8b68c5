// The System ID dialog on its own: the channel page of the 2.4 GHz types
// (exclusive channel buttons, automatic selection), the mask page of the
// 900 MHz types (the mask of the chosen ID, the public ID, the layout for
// 13-octet masks, a cancelled ID file) and the results of OK.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "dongletype.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "privateidencoder.h"
#include "standinwizardhost.h"
#include "systemidselection.h"

class TestSystemIdSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelButtonsAreExclusive_data();
    void channelButtonsAreExclusive();
    void maskFollowsTheChosenId_data();
    void maskFollowsTheChosenId();
    void thirteenOctetMaskLayout();
    void cancelledIdFileResetsTheMask();

private:
    // Sets the current dongle type and its record, then builds a new dialog from radio and ids.
    // Assigning the new dialog deletes the previous one.
    SystemIdSelection &Open(int type, const QString &id, const QString &channel, const ChannelMask &mask)
    {
        radio.currentDongleType = type;
        DongleRecord &record = radio.records[type];
        record.id = id;
        record.startChannel24GHz = channel;
        record.mask900Mhz = mask;
        dialog = std::make_unique<SystemIdSelection>(&radio, &ids, QString(), host.get());
        return *dialog;
    }
    // The child is looked up by object name, as a QWidget unless another type is given. A missing
    // child gives null.
    template <typename T = QWidget> T *Find(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    QStringList CheckedChannels() const
    {
        QStringList checked;
        // Buttons 12 to 23 are scanned. With exclusive buttons, the result holds exactly one
        // channel.
        for (int channel = 12; channel <= 23; ++channel) {
            if (dialog->findChild<QPushButton *>(QStringLiteral("dongleChan%1Button").arg(channel))->isChecked())
                checked << QString::number(channel);
        }
        return checked;
    }
    void Choose(int index)
    {
        auto *combo = Find<QComboBox>("sysIdComboBox");
        // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's pick
        // would send it.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<StandInWizardHost> host;
    RadioSettings radio;
    PrivateIdData ids;
    std::unique_ptr<SystemIdSelection> dialog;
};

void TestSystemIdSelection::init()
{
    warnings = std::make_unique<WarningGuard>();
    window = std::make_unique<QWidget>();
    host = std::make_unique<StandInWizardHost>(window.get());
    // Every test starts from default radio settings and three private IDs with no admin IDs, so
    // combo indexes 0 to 2 are those IDs and 3 is the public one.
    radio = RadioSettings();
    ids = PrivateIdData{{"2DE0", "2DE1", "2DE2"}, PrivateIdEncoder::EncodeIds({0x2DE0, 0x2DE1, 0x2DE2})};
}

void TestSystemIdSelection::cleanup()
{
    dialog.reset();
    host.reset();
    window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestSystemIdSelection::channelButtonsAreExclusive_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("shownChecked");
    QTest::addColumn<bool>("manual");

    QTest::newRow("channel 15") << "15" << "15" << true;
    QTest::newRow("channel 23") << "23" << "23" << true;
    // With automatic selection, manual mode is off while button 12 is shown checked.
    QTest::newRow("automatic") << "AutoChan" << "12" << false;
}

void TestSystemIdSelection::channelButtonsAreExclusive()
{
    QFETCH(QString, channel);
    QFETCH(QString, shownChecked);
    QFETCH(bool, manual);

    Open(DongleDevice24A, QStringLiteral("2DE1"), channel, ChannelMask());
    // A 2.4 GHz type opens the channel page, index 0.
    QCOMPARE(Find<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QVERIFY(Find<QLabel>("infoLabel")->text().contains(QStringLiteral("If the System ID or DSSS channel is modified")));
    QCOMPARE(CheckedChannels(), QStringList{shownChecked});
    QCOMPARE(Find<QRadioButton>("manualChanRadioButton")->isChecked(), manual);
    QCOMPARE(Find("manualChanWidget")->isEnabled(), manual);
    QCOMPARE(dialog->GetChannelSelection(), channel);
    QCOMPARE(dialog->GetSelectedSystemId(), QStringLiteral("2DE1"));

    // Picking another channel leaves only it checked.
    Find<QRadioButton>("manualChanRadioButton")->click();
    // Clicking 20 leaves 15 or 23, whichever was checked, unchecked.
    Find<QPushButton>("dongleChan20Button")->click();
    QCOMPARE(CheckedChannels(), QStringList{"20"});
    QCOMPARE(dialog->GetChannelSelection(), QStringLiteral("20"));
    Find<QRadioButton>("autoChanRadioButton")->click();
    QVERIFY(!Find("manualChanWidget")->isEnabled());
    QCOMPARE(dialog->GetChannelSelection(), QStringLiteral("AutoChan"));
}

void TestSystemIdSelection::maskFollowsTheChosenId_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("caption");

    QTest::newRow("ID1") << 1 << "2DE1" << true << "(default mask for ID1)";
    // Index 3 is the public entry, whose mask cannot be edited.
    QTest::newRow("public") << 3 << "999" << false << "(default mask for Public ID)";
}

void TestSystemIdSelection::maskFollowsTheChosenId()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(bool, editable);
    QFETCH(QString, caption);

    // This is not a default mask, so the labels show it and there is no default caption until an
    // ID is chosen.
    const ChannelMask odd(QStringLiteral("0123456789ABCDEF"), false);
    Open(DongleDemo900, QStringLiteral("2DE0"), QStringLiteral("AutoChan"), odd);
    QCOMPARE(Find<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(Find<QLabel>("maskValueLabel")->text(), QStringLiteral("0123456789ABCDEF"));
    QCOMPARE(Find<QLabel>("defaultMaskLabel")->text(), QString());
    QVERIFY(Find<QPushButton>("editMaskButton")->isEnabled());

    Choose(index);
    QCOMPARE(dialog->GetSelectedSystemId(), id);
    QCOMPARE(Find<QPushButton>("editMaskButton")->isEnabled(), editable);
    QCOMPARE(Find<QLabel>("defaultMaskLabel")->text(), caption);
    // The expected mask comes from radio, either its public mask or GetIdMask for the chosen
    // index.
    const ChannelMask expected = id == QLatin1String("999") ? radio.GetPublicMask() : radio.GetIdMask(index);
    QCOMPARE(dialog->GetMask().ToString(true), expected.ToString(true));
    QCOMPARE(Find<QLabel>("maskValueLabel")->text(), expected.ToString(false));
}

void TestSystemIdSelection::thirteenOctetMaskLayout()
{
    const RadioSettings defaults;
    // A Kova type is opened with the public ID and that type's default public mask.
    Open(DongleDemoKova, QStringLiteral("999"), QStringLiteral("AutoChan"), defaults.types[DongleDemoKova].publicMask);
    QCOMPARE(Find("channelMaskLabel")->pos(), QPoint(20, 2));
    QCOMPARE(Find("maskValueLabel")->geometry(), QRect(20, 20, 210, 17));
    QCOMPARE(Find("defaultMaskLabel")->pos(), QPoint(20, 38));
    QCOMPARE(Find("editMaskButton")->pos(), QPoint(272, 14));
    // The public ID offers no mask to edit.
    QVERIFY(!Find<QPushButton>("editMaskButton")->isEnabled());
    // The mask text is 26 characters long for a 13-octet mask.
    QCOMPARE(Find<QLabel>("maskValueLabel")->text().size(), 26);
}

void TestSystemIdSelection::cancelledIdFileResetsTheMask()
{
    const ChannelMask odd(QStringLiteral("0123456789ABCDEF"), false);
    Open(DongleDemo900, QStringLiteral("2DE1"), QStringLiteral("AutoChan"), odd);
    ModalDialogHelper dialogs;
    // The expected text is only a fragment of the question.
    dialogs.Expect(QStringLiteral("QMessageBox"), QStringLiteral("load a different set of private IDs"),
                   QStringLiteral("Yes"));
    // After the file dialog is cancelled, the ID stays 2DE1 but the mask returns to ID1's default.
    dialogs.ExpectFileCancelled();
    Find<QPushButton>("sysIdButton")->click();
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(dialog->GetSelectedSystemId(), QStringLiteral("2DE1"));
    QCOMPARE(dialog->GetMask().ToString(true), radio.GetIdMask(1).ToString(true));

    // Only the mask changed now: OK asks, and No keeps the dialog open.
    dialogs.Expect(QStringLiteral("QMessageBox"), QStringLiteral("You have modified the RF mask but not"),
                   QStringLiteral("No"));
    // The dialog is shown so that the OK click runs its handling while it is visible.
    dialog->show();
    Find<QPushButton>("okButton")->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(dialog->isVisible());
    // The result is 0 because the dialog was never accepted.
    QCOMPARE(dialog->result(), 0);
}

BRENNICK_GUI_TEST_MAIN(TestSystemIdSelection)
#include "tst_systemidselection.moc"
