// The dongle wizard on the main window's form, walked offscreen through its
// pages with a stand-in host: from the port list (DEMO rows, or simulated
// hardware dongles) to the stored dongle record and the hand-over to the
// host; the saved-configuration page; loading ID files on the ID page.

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "communicationsmanager.h"
#include "comportwizard.h"
#include "configdata.h"
#include "fakeportenumerator.h"
#include "formfixture.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "privateidencoder.h"
#include "privateidmanager.h"
#include "simulateddongle.h"
#include "standinwizardhost.h"
#include "tarnwickform.h"

namespace {

using Form = FormFixture<Ui_TarnwickClass>;

// Glyph placed between an ID and its "ID<n>" index in the ID combo captions and ID labels.
const QString Arrow = StandInWizardHost::Arrow();
// Private ID set used by the DEMO rows; the rows expect "2DE0" to get index 0, so the leading
// "0000" and trailing "FFFF" do not count toward the "ID<n>" numbering.
const QStringList DemoIds{"0000", "2DE0", "2DE1", "2DE2", "FFFF"};
// Sentinel for the mask column: the channel stacked widget must show page 1 and no mask label is
// checked.
constexpr int NoMask = -2;       // a 2.4 GHz type: no mask at all
// Sentinel for the mask column: the type's publicMask is expected and the edit-mask button must be
// disabled.
constexpr int PublicMask = -1;

// Builds the private ID data a loaded ID file would give, pairing the hex strings with their
// encoded text so it can also be written to disk as a valid ID file.
PrivateIdData Loaded(const QStringList &ids)
{
    // No IDs gives default data, so StartWizard() clears any IDs left from an earlier call.
    if (ids.isEmpty())
        return PrivateIdData();
    // Each ID is parsed as hex, e.g. "2DE0" becomes 0x2DE0; text that does not parse becomes 0.
    QVector<quint16> values;
    for (const QString &id : ids)
        values.append(quint16(id.toUInt(nullptr, 16)));
    return PrivateIdData{ids, PrivateIdEncoder::EncodeIds(values)};
}

// Expected caption for a private ID, e.g. IdCaption("2DE1", 1) gives "2DE1 " + Arrow + " ID1".
QString IdCaption(const QString &id, int index)
{
    return id + QStringLiteral(" ") + Arrow + QStringLiteral(" ID%1").arg(index);
}

// Expected caption of the public ID "999", which ChooseId("999") matches by its prefix.
const QString PublicCaption = QStringLiteral("999 ") + QString(QChar(0x2B05)) + QStringLiteral(" Public ID");

} // namespace

class TestCOMportWizard : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so each row starts with a fresh form, host, port list,
    // communications manager and config.
    void init();
    // Runs after every data row and fails it if any warning was caught during the row or the
    // teardown.
    void cleanup();

    void walkToHandOver_data();
    void walkToHandOver();
    void backWalk_data();
    void backWalk();
    void savedConfiguration_data();
    void savedConfiguration();
    void savedPortThatDoesNotOpen();
    void idFileOnTheIdPage_data();
    void idFileOnTheIdPage();
    void editMask_data();
    void editMask();

private:
    // Fills the config's private IDs, or clears them when the list is empty, before the wizard
    // reads the config.
    void StartWizard(const QStringList &ids = QStringList());
    // Leaves the instructions page, picks a row of the port list and leaves
    // the port page.
    void ChoosePort(int row);
    // Selects the first combo item whose text starts with id, so "999" picks the public ID; a
    // shorter prefix would pick the earliest match. Fails the test when nothing matches.
    void ChooseId(const QString &id);
    void Next() { ui().wizardNextButton->click(); }
    void Back() { ui().wizardBackButton->click(); }
    // Wizard page index: 0 instructions, 1 port list, 2 connection type, 3 ID, 4 channel and
    // power, as the tests walk them.
    int Page() const { return m_form->ui.SetupWizard->currentIndex(); }
    Ui_TarnwickClass &ui() const { return m_form->ui; }
    // Creates a simulated dongle that answers with the given identification and plugs it into the
    // fake enumerator; the test keeps ownership in m_dongles.
    SimulatedDongle *AddHardware(const QByteArray &identification);

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<Form> m_form;
    std::unique_ptr<StandInWizardHost> m_host;
    std::unique_ptr<FakePortEnumerator> m_ports;
    // Heap-held dongles keep their addresses when the vector grows, so pointers given to the
    // enumerator and to the tests stay valid until cleanup.
    std::vector<std::unique_ptr<SimulatedDongle>> m_dongles;
    std::unique_ptr<CommunicationsManager> m_comm;
    std::unique_ptr<ConfigData> m_config;
    std::unique_ptr<COMportWizard> m_wizard;
};

void TestCOMportWizard::init()
{
    // Created first so that warnings raised while building the fixture are caught too.
    m_guard = std::make_unique<WarningGuard>();
    m_form = std::make_unique<Form>();
    m_host = std::make_unique<StandInWizardHost>(&m_form->window);
    m_ports = std::make_unique<FakePortEnumerator>();
    m_comm = std::make_unique<CommunicationsManager>();
    // Must be set before the wizard exists, so port detection only sees the fake ports.
    m_comm->SetPortEnumerator(m_ports.get());
    m_config = std::make_unique<ConfigData>();
    // The wizard keeps the host, the form's UI and the manager; each must outlive it, which
    // cleanup() respects by resetting it first.
    m_wizard = std::make_unique<COMportWizard>(*m_host, &m_form->ui, m_comm.get());
}

void TestCOMportWizard::cleanup()
{
    // Torn down before the manager and the form it refers to.
    m_wizard.reset();
    m_comm.reset();
    // Dongles go after the manager, which may still have one of their ports open.
    m_dongles.clear();
    m_form.reset();
    // Checked after teardown so that warnings from destructors also fail the row.
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

SimulatedDongle *TestCOMportWizard::AddHardware(const QByteArray &identification)
{
    m_dongles.push_back(std::make_unique<SimulatedDongle>());
    SimulatedDongle *dongle = m_dongles.back().get();
    dongle->SetIdentification(identification);
    // From here on the dongle appears as a row of the port list built on the next detection.
    m_ports->AddDongle(*dongle);
    return dongle;
}

void TestCOMportWizard::StartWizard(const QStringList &ids)
{
    m_config->privateIds = Loaded(ids);
    m_wizard->Start(*m_config);
}

void TestCOMportWizard::ChoosePort(int row)
{
    // Detection starts only when the instructions page is left, which the progress text check
    // confirms.
    QCOMPARE(Page(), 0);
    Next();
    QCOMPARE(Page(), 1);
    QCOMPARE(m_host->progressTexts, QStringList{"Detecting COM port modules ..."});
    // The progress display must already be gone once detection has finished.
    QVERIFY(!m_host->progressShown);
    // Next stays disabled until a row is selected, while Back returns to the instructions.
    QVERIFY(!ui().wizardNextButton->isEnabled());
    QVERIFY(ui().wizardBackButton->isEnabled());
    QAbstractItemModel *model = ui().portListView->model();
    QVERIFY(model);
    // With one hardware dongle, row 0 is that dongle; DEMO rows are addressed by their number.
    ui().portListView->setCurrentIndex(model->index(row, 0));
    QVERIFY(ui().wizardNextButton->isEnabled());
    Next();
}

void TestCOMportWizard::ChooseId(const QString &id)
{
    QComboBox *combo = ui().sysIdComboBox;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(id)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    QFAIL(qPrintable("no item for " + id));
}

void TestCOMportWizard::walkToHandOver_data()
{
    // A hardware port such as "-----" shows the dongle-mode widget and leads to the connection
    // page; "F0000" is identified and skips it.
    QTest::addColumn<QString>("port");         // "DEMO <row>" or a hardware ATDD reply
    QTest::addColumn<QString>("connection");   // radio button on the connection page; "" skips the page
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("channel");          // 0: automatic
    QTest::addColumn<int>("power");
    // -1 leaves the AES checkbox as the wizard set it, so the stored value shows the wizard's
    // default for the type.
    QTest::addColumn<int>("aes");              // -1 leave as shown, 0 off, 1 on
    QTest::addColumn<bool>("provisionBox");
    // Expected:
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("radioType");
    QTest::addColumn<QString>("storedChannel");
    QTest::addColumn<int>("mask");             // ID mask index, PublicMask or NoMask
    QTest::addColumn<QString>("maskCaption");
    QTest::addColumn<bool>("encryption");
    // The rows expect provisioning when no private IDs are loaded or the provisioning box is
    // ticked: an empty list gives true, DemoIds with the box unticked gives false.
    QTest::addColumn<bool>("provision");
    QTest::addColumn<QString>("idLabel");
    QTest::addColumn<QString>("rfLabel");

    // Only 2.4 GHz types choose channels, and the RF label shows the manual channel, here
    // "[RF:15]".
    QTest::newRow("DEMO 2.4GHz, public ID, channel 15")
        << "DEMO 0" << "" << QStringList() << "999" << 15 << 4 << -1 << false
        << 5 << "2.4GHz" << "15" << NoMask << "" << false << true << PublicCaption << "[RF:15]";
    QTest::newRow("DEMO 900MHz, first ID after admin 0000 takes ID0's mask")
        << "DEMO 1" << "" << DemoIds << "2DE0" << 0 << 1 << -1 << false
        << 6 << "900MHz" << "AutoChan" << 0 << "(default mask for ID0)" << false << false << IdCaption("2DE0", 0) << "";
    QTest::newRow("DEMO Kova, third ID, AES off, provisioning asked")
        << "DEMO 2" << "" << DemoIds << "2DE2" << 0 << 2 << 0 << true
        << 7 << "900MHz Kova" << "AutoChan" << 2 << "(default mask for ID2)" << false << true << IdCaption("2DE2", 2) << "";
    // With six IDs, "12A3" is the fourth private one, yet it is expected to take ID2's mask and to
    // show as "ID 12A3" instead of an ID<n> caption.
    QTest::newRow("DEMO 900MHz, fourth of four private IDs takes ID2's mask")
        << "DEMO 1" << "" << QStringList{"0000", "12A0", "12A1", "12A2", "12A3", "FFFF"} << "12A3" << 0 << 0 << -1
        << false << 6 << "900MHz" << "AutoChan" << 2 << "(default mask for ID2)" << false << false << "ID 12A3" << "";
    QTest::newRow("DEMO 900MHz, public ID keeps the public mask")
        << "DEMO 1" << "" << DemoIds << "999" << 0 << 0 << -1 << false
        << 6 << "900MHz" << "AutoChan" << PublicMask << "(default mask for Public ID)" << false << false << PublicCaption << "";
    QTest::newRow("hardware, XB3 chosen on the connection page")
        << "-----" << "GHz24XB3RadioButton" << QStringList() << "999" << 0 << 0 << -1 << false
        << 8 << "2.4GHz (XB3)" << "AutoChan" << NoMask << "" << false << true << PublicCaption << "[RF:Auto]";
    QTest::newRow("hardware, XB1 on channel 23")
        << "-----" << "GHz24RadioButton" << QStringList{"2DE0", "2DE1", "2DE2"} << "2DE1" << 23 << 3 << -1 << false
        << 3 << "2.4GHz (XB1)" << "23" << NoMask << "" << false << false << IdCaption("2DE1", 1) << "[RF:23]";
    QTest::newRow("hardware, 900MHz chosen on the connection page")
        << "-----" << "MHz900RadioButton" << QStringList{"2DE0", "2DE1", "2DE2"} << "2DE1" << 0 << 4 << -1 << false
        << 2 << "900MHz" << "AutoChan" << 1 << "(default mask for ID1)" << false << false << IdCaption("2DE1", 1) << "";
    QTest::newRow("hardware, Kova chosen on the connection page, AES on")
        << "-----" << "Kova900RadioButton" << QStringList() << "999" << 0 << 1 << 1 << false
        << 4 << "900MHz Kova" << "AutoChan" << PublicMask << "(default mask for Public ID)" << true << true << PublicCaption << "";
    // Identification alone decides the Kova type, so the same type 4 record is reached as through
    // the Kova radio button.
    QTest::newRow("hardware Kova identified, no connection page")
        << "F0000" << "" << QStringList() << "999" << 0 << 0 << 1 << false
        << 4 << "900MHz Kova" << "AutoChan" << PublicMask << "(default mask for Public ID)" << true << true << PublicCaption << "";
}

void TestCOMportWizard::walkToHandOver()
{
    QFETCH(QString, port);
    QFETCH(QString, connection);
    QFETCH(QStringList, ids);
    QFETCH(QString, id);
    QFETCH(int, channel);
    QFETCH(int, power);
    QFETCH(int, aes);
    QFETCH(bool, provisionBox);
    QFETCH(int, type);
    QFETCH(QString, radioType);
    QFETCH(QString, storedChannel);
    QFETCH(int, mask);
    QFETCH(QString, maskCaption);
    QFETCH(bool, encryption);
    QFETCH(bool, provision);
    QFETCH(QString, idLabel);
    QFETCH(QString, rfLabel);

    // "DEMO 2" selects row 2 through port.mid(5); a hardware port always selects row 0.
    const bool demo = port.startsWith(QLatin1String("DEMO"));
    SimulatedDongle *dongle = demo ? nullptr : AddHardware(port.toLatin1());
    StartWizard(ids);
    QCOMPARE(ui().mainStackedWidget->currentIndex(), 2);
    QVERIFY(!ui().wizardBackButton->isEnabled());
    ui().provisionOverrideCheckBox->setChecked(provisionBox);

    CHECKED(ChoosePort(demo ? port.mid(5).toInt() : 0));
    // The "no hardware" text must appear exactly when only DEMO rows were listed.
    QCOMPARE(ui().serialSelectLabel->text().startsWith(QLatin1String("No hardware dongles were detected.")), demo);
    QCOMPARE(ui().dongleModeChaseWidget->isHidden(), demo || port != QLatin1String("-----"));
    QCOMPARE(ui().comLabel->text(), demo ? QStringLiteral("DEMO") : dongle->PortName());
    // Only hardware needs an open port at this point; DEMO rows are exempt.
    QVERIFY(m_comm->IsPortReady(false) || demo);

    if (!connection.isEmpty()) {
        QCOMPARE(Page(), 2);
        // The radio button is found by its object name taken from the data row.
        m_form->Find<QRadioButton>(connection)->setChecked(true);
        Next();
    }
    // Page 3 is reached from the port page directly or through the connection page.
    QCOMPARE(Page(), 3);
    QCOMPARE(ui().radioTypeLabel->text(), radioType);
    CHECKED(ChooseId(id));
    Next();
    QCOMPARE(Page(), 4);
    QCOMPARE(ui().idLabel->text(), idLabel);

    // Read after the hand-over below, so it holds what the wizard stored.
    const RadioSettings &radio = m_config->radio;
    // Page 0 of the channel widget shows a mask, page 1 the 2.4 GHz channel buttons.
    QCOMPARE(ui().dongleChannelStackedWidget->currentIndex(), mask == NoMask ? 1 : 0);
    if (mask != NoMask) {
        // The shown mask must be the type's public mask or the default mask at the ID's index.
        const ChannelMask expected = mask == PublicMask ? radio.types[type].publicMask : radio.types[type].idMasks[mask];
        QCOMPARE(ui().maskLabel->text(), expected.ToString(false));
        QCOMPARE(ui().defaultMaskLabel->text(), maskCaption);
        QCOMPARE(ui().editMaskButton->isEnabled(), mask != PublicMask);
        // Types 4 and 7, the Kova types, show the AES checkbox, which moves the mask label, the
        // edit button and the caption into a wider layout.
        const bool wide = type == 4 || type == 7;
        QCOMPARE(ui().maskLabel->geometry(), wide ? QRect(ui().aesCheckBox->x(), 60, 211, 17) : QRect(80, 42, 130, 17));
        QCOMPARE(ui().editMaskButton->y(), wide ? 53 : 39);
        QCOMPARE(ui().defaultMaskLabel->y(), wide ? 43 : 60);
    }
    QCOMPARE(ui().aesCheckBox->isHidden(), !(type == 4 || type == 7));

    // The channel buttons only count once manual channel mode is chosen, so the radio button is
    // clicked first; channel 23 clicks "dongleChan23Button".
    if (channel != 0) {
        ui().dongleManualChanRadioButton->click();
        m_form->Find<QPushButton>(QStringLiteral("dongleChan%1Button").arg(channel))->click();
    }
    // The combo index is stored as a string, e.g. index 3 gives powerLevel "3".
    ui().dongleRfTxPowerComboBox->setCurrentIndex(power);
    if (aes >= 0)
        ui().aesCheckBox->setChecked(aes == 1);
    Next();

    // The host records one entry per hand-over, holding the provisioning flag the wizard passed.
    QCOMPARE(m_host->applyCalls, QVector<bool>{provision});
    // Dongle records are indexed by radio type, so only the chosen type's record is checked.
    const DongleRecord &record = radio.records[type];
    QCOMPARE(radio.currentDongleType, type);
    QVERIFY(record.valid);
    QCOMPARE(record.id, id);
    QCOMPARE(record.powerLevel, QString::number(power));
    QCOMPARE(record.startChannel24GHz, storedChannel);
    QCOMPARE(record.useEncryption, encryption);
    // The stored mask must equal the one displayed, including any edit.
    if (mask != NoMask)
        QCOMPARE(record.mask900Mhz.ToString(false), ui().maskLabel->text());
    QCOMPARE(m_config->privateIds.ids, ids);
    QCOMPARE(ui().startRFchanLabel->text(), rfLabel);
    // Only the DEMO types 5 to 7 right-align the start channel label.
    QCOMPARE(bool(ui().startRFchanLabel->alignment() & Qt::AlignRight), type >= 5 && type <= 7);
    QVERIFY(!m_host->accentColours.isEmpty());

    // The port stays open for the configuration, and the wizard no longer
    // answers Next: the provisioning pages reuse it.
    QVERIFY(m_comm->PortName().endsWith(demo ? ui().portListView->currentIndex().data().toString()
                                            : dongle->PortName()));
    // A further Next neither changes page nor starts a second hand-over.
    Next();
    QCOMPARE(Page(), 4);
    QCOMPARE(m_host->applyCalls.size(), 1);
}

void TestCOMportWizard::backWalk_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("backFromIdPage");
    // An identified dongle never showed the connection page, so Back from the ID page returns to
    // the port list.
    QTest::newRow("identified dongle: back to the port page") << "DEMO 1" << 1;
    QTest::newRow("no dongle-mode device: back to the connection page") << "-----" << 2;
}

void TestCOMportWizard::backWalk()
{
    QFETCH(QString, port);
    QFETCH(int, backFromIdPage);
    if (!port.startsWith(QLatin1String("DEMO")))
        AddHardware(port.toLatin1());
    StartWizard();
    // The hardware row lands on the connection page, which is passed with its default choice.
    CHECKED(ChoosePort(port.startsWith(QLatin1String("DEMO")) ? port.mid(5).toInt() : 0));
    if (Page() == 2)
        Next();
    QCOMPARE(Page(), 3);
    Next();
    QCOMPARE(Page(), 4);
    QVERIFY(!ui().idLabel->text().isEmpty());

    // Leaving the channel page clears the texts that page set.
    Back();
    QCOMPARE(Page(), 3);
    QCOMPARE(ui().idLabel->text(), QString());
    QCOMPARE(ui().startRFchanLabel->text(), QString());

    Back();
    QCOMPARE(Page(), backFromIdPage);
    // Going back from the ID page drops the chosen type and its label; comLabel is kept only when
    // returning to the connection page.
    QCOMPARE(m_config->radio.currentDongleType, 0);
    QCOMPARE(ui().radioTypeLabel->text(), QString());
    QCOMPARE(ui().comLabel->text().isEmpty(), backFromIdPage == 1);
    if (backFromIdPage == 2) {
        // From the connection page one more Back reaches the port list, and the port label is
        // cleared there.
        Back();
        QCOMPARE(Page(), 1);
        QCOMPARE(ui().comLabel->text(), QString());
    }

    Back();
    QCOMPARE(Page(), 0);
    QVERIFY(!ui().wizardBackButton->isEnabled());
    QVERIFY(ui().wizardNextButton->isEnabled());
    // Back on the first page is ignored.
    Back();   // nothing before the first page
    QCOMPARE(Page(), 0);
    // The port list is built again and nothing is chosen in it.
    Next();
    // Next stays disabled because the rebuilt list has no selection.
    QCOMPARE(Page(), 1);
    QVERIFY(!ui().wizardNextButton->isEnabled());
    // No walk back may hand anything to the host.
    QVERIFY(m_host->applyCalls.isEmpty());
}

void TestCOMportWizard::savedConfiguration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("power");
    QTest::addColumn<bool>("encryption");
    QTest::addColumn<bool>("provisionBox");
    // Expected:
    QTest::addColumn<QString>("comText");
    QTest::addColumn<QString>("radioText");
    QTest::addColumn<QString>("idText");
    QTest::addColumn<QString>("toolTip");

    // Expected tooltip form of the masks set below: the hex digits grouped in pairs, e.g.
    // "FFFFFFFFFFF7FFFF" becomes "FF FF FF FF FF F7 FF FF".
    const QString mask64 = QStringLiteral("FF FF FF FF FF F7 FF FF");
    const QString mask101 = QStringLiteral("1F FF FF FF FF FF FF FF FF FF FF FF FF");
    QTest::newRow("DEMO 900MHz, public ID")
        << 6 << QStringList() << "999" << "AutoChan" << "2" << false << false
        << "-- DEMO --" << "900MHz" << PublicCaption << "Power Level: 18dBm (63mW)\nMask: " + mask64;
    // The 2.4 GHz type shows its start channel before the type, separated by two spaces, and has
    // no mask line in the tooltip.
    QTest::newRow("DEMO 2.4GHz with IDs, provisioning asked")
        << 5 << DemoIds << "2DE1" << "AutoChan" << "4" << false << true
        << "-- DEMO --" << "[RF:Auto]  2.4GHz" << IdCaption("2DE1", 1) << "Power Level: 0dBm (high)\n";
    QTest::newRow("DEMO Kova, encrypted")
        << 7 << QStringList() << "999" << "AutoChan" << "1" << true << false
        << "-- DEMO --" << "900MHz Kova" << PublicCaption
        << "Power Level: 27dBm (500mW)\nMask: " + mask101 + "\nAES-256 Encryption: Enabled";
}

void TestCOMportWizard::savedConfiguration()
{
    QFETCH(int, type);
    QFETCH(QStringList, ids);
    QFETCH(QString, id);
    QFETCH(QString, channel);
    QFETCH(QString, power);
    QFETCH(bool, encryption);
    QFETCH(bool, provisionBox);
    QFETCH(QString, comText);
    QFETCH(QString, radioText);
    QFETCH(QString, idText);
    QFETCH(QString, toolTip);

    // A valid record makes Start() open the saved-configuration screen instead of the wizard.
    DongleRecord &record = m_config->radio.records[type];
    record.valid = true;
    record.id = id;
    record.startChannel24GHz = channel;
    record.powerLevel = power;
    record.useEncryption = encryption;
    // Only the 900 MHz types 6 and 7 get a mask; type 5 has none.
    if (type == 6)
        record.mask900Mhz = ChannelMask(QStringLiteral("FFFFFFFFFFF7FFFF"), false);
    if (type == 7)
        record.mask900Mhz = ChannelMask(QStringLiteral("1FFFFFFFFFFFFFFFFFFFFFFFFF"), false);
    StartWizard(ids);

    // Stacked index 1 is the saved-configuration screen; walkToHandOver expects 2, the wizard.
    QCOMPARE(ui().mainStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().wizardPrevDetectTitleLabel->text(), QStringLiteral("Previously Configured DEMO Dongle Found"));
    QCOMPARE(ui().prevDetectLabel->text(),
             QStringLiteral("A DEMO dongle used during a previous session has been detected."));
    QCOMPARE(ui().preConfigComLabel->text(), comText);
    QCOMPARE(ui().preConfigRadioTypeLabel->text(), radioText);
    QCOMPARE(ui().preConfigRadioTypeLabel->toolTip(), toolTip);
    QCOMPARE(ui().preConfigIdLabel->text(), idText);
    // The force-provisioning option is offered only when private IDs are loaded.
    QCOMPARE(ui().forceProvisioningWidget->isHidden(), ids.isEmpty());
    QVERIFY(ui().preConfigWidget->styleSheet().startsWith(QLatin1String("QLabel { background-color: rgba(")));

    ui().provisionOverrideCheckBox->setChecked(provisionBox);
    ui().useDongleButton->click();
    // The flag passed is the checkbox state even with no IDs, as the first row expects false; the
    // walk instead expects true whenever the ID list is empty.
    QCOMPARE(m_host->applyCalls, QVector<bool>{provisionBox});
    QVERIFY(m_comm->PortName().startsWith(QLatin1String("DEMO - ")));
    QCOMPARE(ui().comLabel->text(), QStringLiteral("DEMO"));
    QCOMPARE(ui().idLabel->text(), idText);
    // Only the part after the last double space is expected, e.g. "[RF:Auto]  2.4GHz" gives
    // "2.4GHz".
    QCOMPARE(ui().radioTypeLabel->text(), radioText.section(QLatin1String("  "), -1));
    QVERIFY(m_host->messages.isEmpty());
}

// The port found at start is gone when the saved dongle is chosen.
void TestCOMportWizard::savedPortThatDoesNotOpen()
{
    SimulatedDongle *dongle = AddHardware("C0000");
    // Record 2 is the hardware 900 MHz type, so the title names a USB dongle and the port name
    // comes from the simulated dongle.
    DongleRecord &record = m_config->radio.records[2];
    record.valid = true;
    record.id = QStringLiteral("999");
    StartWizard();
    QCOMPARE(ui().mainStackedWidget->currentIndex(), 1);
    QCOMPARE(ui().wizardPrevDetectTitleLabel->text(), QStringLiteral("Previously Configured USB Dongle Found"));
    QCOMPARE(ui().preConfigComLabel->text(), dongle->PortName());
    QCOMPARE(m_wizard->PortName(), dongle->PortName());

    // Taken away (or busy) after it was found: the user is told, and both
    // buttons work again.
    dongle->Unplug();
    ModalDialogHelper dialogs;
    // The helper answers a message box containing this text with OK while the click below runs.
    dialogs.Expect("QMessageBox", "An error was encountered while trying to open this port.", "OK");
    ui().useDongleButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    // After the failure the buttons are enabled again, the host gets no hand-over and it records
    // one critical message.
    QVERIFY(ui().preConfigButtonWidget->isEnabled());
    QVERIFY(m_host->applyCalls.isEmpty());
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].icon, int(QMessageBox::Critical));

    dongle->Replug();
    ui().useDongleButton->click();
    // Once plugged back in, the same button opens the port and hands over without provisioning,
    // because the checkbox is unticked.
    QCOMPARE(m_host->applyCalls, QVector<bool>{false});
    QVERIFY(m_comm->IsPortReady(false));
    // The buttons stay disabled after a successful hand-over.
    QVERIFY(!ui().preConfigButtonWidget->isEnabled());
}

void TestCOMportWizard::idFileOnTheIdPage_data()
{
    QTest::addColumn<QStringList>("startIds");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<QStringList>("storedIds");
    // With no IDs loaded the wizard asks no confirmation before opening the file.
    QTest::newRow("first ID file") << QStringList() << true << QStringList{"2DE0", "2DE1", "2DE2"};
    // A file that does not decode keeps the IDs loaded before.
    QTest::newRow("file that does not decode") << DemoIds << false << DemoIds;
}

void TestCOMportWizard::idFileOnTheIdPage()
{
    QFETCH(QStringList, startIds);
    QFETCH(bool, decodes);
    QFETCH(QStringList, storedIds);

    StartWizard(startIds);
    CHECKED(ChoosePort(0));
    QCOMPARE(Page(), 3);
    // With no IDs the ID page shows the novice hints on page 0 of the supplemental stack.
    const bool novice = startIds.isEmpty();
    QCOMPARE(ui().idScreenSuplementalStackedWidget->currentIndex(), novice ? 0 : 1);
    if (novice) {
        QVERIFY(!ui().novicePointerLabel->isHidden());
        QVERIFY(!ui().noviceLoadInstructionsLabel->isHidden());
        QVERIFY(ui().novicePreselectLabel->isHidden());
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("network.idq"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A decodable file holds the encoded text of storedIds; the other holds plain text.
        file.write(decodes ? Loaded(storedIds).encoded.toLatin1() : QByteArray("not an ID file"));
    }
    // Expected dialogs in order: a replace confirmation (only with IDs already loaded), the file
    // dialog given the path, then the decode error.
    ModalDialogHelper dialogs;
    if (!novice)
        dialogs.Expect("QMessageBox", "load a different set of private IDs", "Yes");
    dialogs.ExpectFile(path, "Open ID File");
    if (!decodes)
        dialogs.Expect("QMessageBox", "The ID File could not be decoded.", "OK");
    ui().sysIdButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    if (novice) {
        // Three IDs were loaded and the first one is chosen.
        QVERIFY(ui().novicePointerLabel->isHidden());
        QVERIFY(ui().noviceLoadInstructionsLabel->isHidden());
        QVERIFY(!ui().novicePreselectLabel->isHidden());
    }
    // The page is left without choosing an ID, relying on the one the wizard chose after loading.
    Next();
    QCOMPARE(Page(), 4);
    QCOMPARE(m_config->privateIds.ids, storedIds);
    // The folder of the chosen file is remembered for the next file dialog.
    QCOMPARE(m_config->idFileFolder, folder.path());

    // The next start decodes the stored file text again and finds the IDs
    // that were in use.
    PrivateIdData restarted;
    restarted.encoded = m_config->privateIds.encoded;
    QVERIFY(PrivateIdManager().DecodeIdFile(restarted));
    QCOMPARE(restarted.ids, storedIds);
}

void TestCOMportWizard::editMask_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("shownMask");   // ID mask shown after the editor closed
    QTest::addColumn<QString>("caption");
    // Choosing standard mask 1 in the editor shows ID1's mask and caption even though ID0 is
    // chosen.
    QTest::newRow("ID1's mask taken") << true << 1 << "(default mask for ID1)";
    // Cancelling keeps ID0's default mask, the one for the chosen "2DE0".
    QTest::newRow("editor cancelled") << false << 0 << "(default mask for ID0)";
}

void TestCOMportWizard::editMask()
{
    QFETCH(bool, accept);
    QFETCH(int, shownMask);
    QFETCH(QString, caption);

    StartWizard(DemoIds);
    CHECKED(ChoosePort(1)); // DEMO 900MHz
    CHECKED(ChooseId(QStringLiteral("2DE0")));
    Next();
    QCOMPARE(Page(), 4);
    QVERIFY(ui().editMaskButton->isEnabled());

    ModalDialogHelper dialogs;
    // Runs when the frequency selection dialog opens; it rejects when cancelling or when the combo
    // cannot be found.
    dialogs.Expect("FHSS Frequency Selection", QString(), [accept](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("standardMaskComboBox"));
        if (!accept || !combo) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        combo->setCurrentIndex(1);
        // setCurrentIndex() alone does not emit activated(), which the dialog's choice of mask
        // depends on.
        emit combo->activated(1);
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    ui().editMaskButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    // The editor must run exactly once through the host's modal call.
    QCOMPARE(m_host->modalRuns, 1);

    // The expected mask is looked up in type 6's table, the DEMO 900 MHz type of row 1.
    const ChannelMask expected = m_config->radio.types[6].idMasks[shownMask];
    QCOMPARE(ui().maskLabel->text(), expected.ToString(false));
    QCOMPARE(ui().defaultMaskLabel->text(), caption);
    Next();
    // Next stores the mask shown on the page into the type's record.
    QCOMPARE(m_config->radio.records[6].mask900Mhz, expected);
}

BRENNICK_GUI_TEST_MAIN(TestCOMportWizard)
#include "tst_comportwizard.moc"
