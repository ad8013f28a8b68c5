// The main window from the dongle wizard to a running network: the DEMO
// dongles and a simulated hardware dongle chosen in the wizard, the saved
// dongle taken with "Use Saved Configuration", saved records that must not
// be offered, the idle polling and NetworkReady, the first sweep, the window
// growing to its full layout, the dongle reset at shutdown, and a wizard
// left unfinished that must not change the saved dongle.

#include <QAbstractAnimation>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsEffect>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "configmanager.h"
#include "dongletype.h"
#include "fakeportenumerator.h"
#include "guitestmain.h"
#include "logfile.h"
#include "modaldialoghelper.h"
#include "privateidencoder.h"
#include "simulateddongle.h"
#include "tarnwick.h"

namespace {

const QString Established =
    QStringLiteral("Establishing wireless connections ...\nPlease wait, this may take a few seconds.");

QTimer *Timer(Tarnwick &window, const char *name)
{
    return window.findChild<QTimer *>(QLatin1String(name));
}

QString ProgressText(Tarnwick &window)
{
    return window.Progress().findChild<QLabel *>(QStringLiteral("messageText"))->text();
}

DongleRecord ValidRecord(int type)
{
    const RadioSettings defaults;
    DongleRecord record;
    record.valid = true;
    record.id = QStringLiteral("999");
    record.powerLevel = QStringLiteral("0");
    record.startChannel24GHz = QStringLiteral("AutoChan");
    record.mask900Mhz = defaults.types[type].publicMask;
    return record;
}

// ID1's standard mask of a DEMO type with one channel moved: a mask the
// wizard's pages would not choose.
ChannelMask OwnMask(int type)
{
    const RadioSettings defaults;
    ChannelMask own = defaults.types[type].idMasks.value(1, defaults.types[type].publicMask);
    if (!own.octets.isEmpty())
        own.octets[0] = quint8(own.octets[0] ^ 0x03);
    return own;
}

// The DEMO dongles of `types` saved on ID1 of the IDs 2DE0-2DE2, each with
// its own mask; `current` is the current dongle.
ConfigData SeedOnId1(const QList<int> &types, int current)
{
    ConfigData seed;
    seed.privateIds.ids = QStringList{"2DE0", "2DE1", "2DE2"};
    seed.privateIds.encoded = PrivateIdEncoder::EncodeIds({0x2DE0, 0x2DE1, 0x2DE2});
    seed.radio.currentDongleType = current;
    for (int type : types) {
        DongleRecord record = ValidRecord(type);
        record.id = QStringLiteral("2DE1");
        record.mask900Mhz = OwnMask(type);
        seed.radio.records[type] = record;
    }
    return seed;
}

} // namespace

class TestDongleFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoDongleThroughTheWizardToPolling_data();
    void demoDongleThroughTheWizardToPolling();
    void savedDemoDongle();
    void savedRecordsThatWouldMakeWrongCommands_data();
    void savedRecordsThatWouldMakeWrongCommands();
    void hardwareDongleIsResetOnlyWhenConfigured_data();
    void hardwareDongleIsResetOnlyWhenConfigured();
    void unfinishedWizardKeepsTheSavedDongle_data();
    void unfinishedWizardKeepsTheSavedDongle();
    void onlyTheConfirmedDongleIsSaved_data();
    void onlyTheConfirmedDongleIsSaved();
    void tabStaysInTheSmallWindow_data();
    void tabStaysInTheSmallWindow();
    void trademarkSignFollowsTheCableName();

private:
    void NewWindow();
    void Next() { window->Form().wizardNextButton->click(); }
    // From the instructions page through the port list to the hand-over.
    void WalkWizard(int portRow);
    // A new window on the saved dongle, past its summary ("Run Setup
    // Wizard") and the instructions to the port page.
    void WizardOverSavedDongle();
    // From the port page to the radio page of the DEMO dongle in `row`, on
    // `id` ("" keeps the preselected ID).
    void ToRadioPage(int row, const QString &id);
    int Page() const { return window->Form().SetupWizard->currentIndex(); }

    std::unique_ptr<WarningGuard> warnings;
    FakePortEnumerator ports;
    std::unique_ptr<Tarnwick> window;
};

void TestDongleFlow::init()
{
    QFile::remove(ConfigManager().ConfigFilePath());
    ports.Clear();
    warnings = std::make_unique<WarningGuard>();
}

void TestDongleFlow::cleanup()
{
    window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(!QApplication::overrideCursor());
}

void TestDongleFlow::NewWindow()
{
    window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
    Timer(*window, "goTimer")->stop();
    window->Comms().SetPortEnumerator(&ports);
    window->show();
}

void TestDongleFlow::WalkWizard(int portRow)
{
    QCOMPARE(window->Form().mainStackedWidget->currentIndex(), 2);
    QCOMPARE(Page(), 0);
    Next();
    QCOMPARE(Page(), 1);
    window->Form().portListView->setCurrentIndex(window->Form().portListView->model()->index(portRow, 0));
    Next();
    QCOMPARE(Page(), 3);   // an identified dongle skips the connection page
    Next();
    QCOMPARE(Page(), 4);
    Next();
}

void TestDongleFlow::WizardOverSavedDongle()
{
    NewWindow();
    window->Go();
    QCOMPARE(window->Form().mainStackedWidget->currentIndex(), 1);
    window->Form().runWizardButton->click();
    Next();
}

void TestDongleFlow::ToRadioPage(int row, const QString &id)
{
    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(Page(), 1);
    ui.portListView->setCurrentIndex(ui.portListView->model()->index(row, 0));
    Next();
    QCOMPARE(Page(), 3);
    if (!id.isEmpty())
        ui.sysIdComboBox->setCurrentIndex(ui.sysIdComboBox->findText(id, Qt::MatchStartsWith));
    Next();
    QCOMPARE(Page(), 4);
}

void TestDongleFlow::demoDongleThroughTheWizardToPolling_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rfPage");
    QTest::newRow("DEMO 2.4GHz") << 0 << int(DongleDemo24) << 0;
    QTest::newRow("DEMO 900MHz") << 1 << int(DongleDemo900) << 1;
    QTest::newRow("DEMO Kova") << 2 << int(DongleDemoKova) << 1;
}

void TestDongleFlow::demoDongleThroughTheWizardToPolling()
{
    QFETCH(int, row);
    QFETCH(int, type);
    QFETCH(int, rfPage);

    NewWindow();
    const QSize small = window->size();
    window->Go();
    CHECKED(WalkWizard(row));

    // Configured: the wait stays up while idle frames go out.
    const Ui_TarnwickClass &ui = window->Form();
    QVERIFY(window->Progress().isVisible());
    QCOMPARE(ProgressText(*window), Established);
    QVERIFY(window->graphicsEffect());
    QVERIFY(QApplication::overrideCursor());
    QTimer *poll = Timer(*window, "pollTimer");
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 955);
    QVERIFY(Timer(*window, "networkReadyTimer")->isActive());
    QVERIFY(ui.demoLabel->isVisible());
    QVERIFY(ui.radioImageLabel->isVisible());
    QCOMPARE(ui.rfStackedWidget->currentIndex(), rfPage);
    QVERIFY(ui.rfTxPowerComboBox->count() > 0);
    window->OnAutoSendTimer();   // an idle frame

    // The network is ready: the settings are saved and the sweep runs.
    window->NetworkReady();
    ConfigData saved;
    QVERIFY(ConfigManager().LoadConfig(saved));
    QCOMPARE(saved.radio.currentDongleType, type);
    QVERIFY(saved.radio.records[type].valid);
    // Set up without private IDs, the dongle asks for the provisioning
    // pages first; leaving them starts the sweep.
    QCOMPARE(ui.SetupWizard->currentWidget(), ui.ProvisioningInstructions);
    QVERIFY(!poll->isActive());
    ui.wizardBackButton->click();   // Exit Wizard
    ui.wizardBackButton->click();   // OK
    QCOMPARE(ProgressText(*window), QStringLiteral("Detecting devices ..."));
    QCOMPARE(poll->interval(), 25);

    // Range 1-10: ten ticks, then the window grows.
    int ticks = 0;
    while (poll->isActive() && ticks < 20) {
        window->OnAutoSendTimer();
        ++ticks;
    }
    QCOMPARE(ticks, 10);
    QCOMPARE(window->Progress().findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    QVERIFY(!window->Progress().isVisible());
    QVERIFY(!window->graphicsEffect());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(ui.mainStackedWidget->currentIndex(), 3);

    auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
    QCOMPARE(growth->state(), QAbstractAnimation::Running);
    growth->setCurrentTime(growth->totalDuration());
    QCOMPARE(growth->state(), QAbstractAnimation::Stopped);
    QVERIFY(window->width() > small.width() && window->height() > small.height());
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    QCOMPARE(ui.mainStackedWidget->currentIndex(), 4);
    QVERIFY(ui.devListScrollArea->isVisible());
    QVERIFY(ui.deviceRangeWidget->isVisible());
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 245);
    window->OnAutoSendTimer();   // continuous polling goes on

    window->OnShuttingDown();
}

void TestDongleFlow::savedDemoDongle()
{
    ConfigData seed;
    seed.radio.currentDongleType = DongleDemo900;
    seed.radio.records[DongleDemo900] = ValidRecord(DongleDemo900);
    QVERIFY(ConfigManager().SaveConfig(seed));

    NewWindow();
    window->Go();
    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(ui.mainStackedWidget->currentIndex(), 1);
    QCOMPARE(ui.preConfigComLabel->text(), QStringLiteral("-- DEMO --"));
    ui.useDongleButton->click();

    QCOMPARE(ProgressText(*window), Established);
    QVERIFY(Timer(*window, "pollTimer")->isActive());
    QVERIFY(Timer(*window, "networkReadyTimer")->isActive());
    QCOMPARE(ui.rfStackedWidget->currentIndex(), 1);
    // The 8-octet mask type has no second mask bar.
    QVERIFY(ui.kova900MHzBarWidget->isHidden());

    window->NetworkReady();
    QCOMPARE(ProgressText(*window), QStringLiteral("Detecting devices ..."));
    window->OnShuttingDown();
}

void TestDongleFlow::savedRecordsThatWouldMakeWrongCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("power index past the texts") << int(DongleDemo900) << "PowerLevel" << "9";
    QTest::newRow("negative power index") << int(DongleDemo24) << "PowerLevel" << "-1";
    QTest::newRow("channel 11") << int(DongleDemo24) << "StartChannel24GHz" << "11";
    QTest::newRow("command in the channel") << int(DongleDemo24) << "StartChannel24GHz" << "15\rATWR";
    QTest::newRow("13-octet mask on an 8-octet type") << int(DongleDemo900) << "Mask900Mhz" << "";
}

void TestDongleFlow::savedRecordsThatWouldMakeWrongCommands()
{
    QFETCH(int, type);
    QFETCH(QString, field);
    QFETCH(QString, value);

    ConfigData seed;
    seed.radio.currentDongleType = type;
    DongleRecord record = ValidRecord(type);
    if (field == QLatin1String("PowerLevel"))
        record.powerLevel = value;
    else if (field == QLatin1String("StartChannel24GHz"))
        record.startChannel24GHz = value;
    else
        record.mask900Mhz = RadioSettings().types[DongleDemoKova].publicMask;
    seed.radio.records[type] = record;
    QVERIFY(ConfigManager().SaveConfig(seed));

    NewWindow();
    window->Go();
    QVERIFY(!window->Config().radio.records[type].valid);
    QVERIFY(LogFile::Lines().contains(
        QStringLiteral("[Wrn] Saved dongle record %1 has an invalid %2; it is not offered again").arg(type).arg(field)));
    // Nothing to offer: the wizard runs.
    QCOMPARE(window->Form().mainStackedWidget->currentIndex(), 2);
    QCOMPARE(Page(), 0);
}

void TestDongleFlow::hardwareDongleIsResetOnlyWhenConfigured_data()
{
    QTest::addColumn<QString>("quitAt");
    QTest::addColumn<QStringList>("sentAtQuit");

    QTest::newRow("port list, no dongle chosen") << "ports" << QStringList();
    QTest::newRow("setup refused, fatal message") << "refused" << QStringList();
    QTest::newRow("network up") << "configured"
                                << QStringList{"+++", "ATRE", "ATBD 7", "ATID 0", "ATPL 0", "ATWR", "ATFR"};
}

void TestDongleFlow::hardwareDongleIsResetOnlyWhenConfigured()
{
    QFETCH(QString, quitAt);
    QFETCH(QStringList, sentAtQuit);

    SimulatedDongle dongle;
    dongle.SetIdentification("C0000");   // a 900 MHz dongle-mode device
    ports.AddDongle(dongle);
    NewWindow();
    window->Go();
    const Ui_TarnwickClass &ui = window->Form();

    if (quitAt == QLatin1String("ports")) {
        Next();
        QCOMPARE(Page(), 1);
    } else {
        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        if (quitAt == QLatin1String("refused")) {
            // Identified, then the module stops answering "+++".
            dialogs.Expect(QStringLiteral("Brennick"),
                           QStringLiteral("A fatal error occurred during dongle configuration.\nPlease check that "
                                          "the device is in dongle mode and restart Brennick."),
                           QStringLiteral("OK"));
            Next();
            dongle.SetAnswersAtMode(false);
            window->Form().portListView->setCurrentIndex(ui.portListView->model()->index(0, 0));
            Next();
            Next();
            Next();
            MODAL_DIALOGS_DONE(dialogs);
            QCOMPARE(ui.mainStackedWidget->currentIndex(), 3);
            QVERIFY(!window->Progress().isVisible());
            QVERIFY(!window->graphicsEffect());
            QVERIFY(!Timer(*window, "pollTimer")->isActive());
            dongle.SetAnswersAtMode(true);
        } else {
            CHECKED(WalkWizard(0));
            MODAL_DIALOGS_DONE(dialogs);
            QCOMPARE(ProgressText(*window), Established);
            QVERIFY(dongle.AtCommands().contains(QStringLiteral("ATNI Velkra_900_QT")));
            window->NetworkReady();
        }
    }

    dongle.ClearTraffic();
    window->OnShuttingDown();
    QCOMPARE(dongle.AtCommands(), sentAtQuit);
}

void TestDongleFlow::unfinishedWizardKeepsTheSavedDongle_data()
{
    QTest::addColumn<int>("row");             // DEMO row chosen in the wizard
    QTest::addColumn<QString>("id");          // chosen on the ID page; "" keeps the preselection
    QTest::addColumn<int>("leaveOnPage");     // the page shown when the window closes

    QTest::newRow("radio page, same dongle: its mask was reset to the ID's standard")
        << 1 << "" << 4;
    QTest::newRow("radio page, another ID chosen") << 1 << "2DE2" << 4;
    QTest::newRow("back on the port page after the ID page") << 1 << "2DE0" << 1;
    QTest::newRow("another DEMO dongle's pages") << 2 << "" << 4;
}

void TestDongleFlow::unfinishedWizardKeepsTheSavedDongle()
{
    QFETCH(int, row);
    QFETCH(QString, id);
    QFETCH(int, leaveOnPage);

    // A DEMO 900 MHz dongle saved on ID1 with a mask of its own.
    QVERIFY(ConfigManager().SaveConfig(SeedOnId1({DongleDemo900}, DongleDemo900)));
    ConfigData before;
    QVERIFY(ConfigManager().LoadConfig(before));

    CHECKED(WizardOverSavedDongle());
    const Ui_TarnwickClass &ui = window->Form();
    CHECKED(ToRadioPage(row, id));
    while (Page() > leaveOnPage)
        ui.wizardBackButton->click();
    QCOMPARE(Page(), leaveOnPage);

    // The user closes the program without confirming a dongle.
    window.reset();

    ConfigData saved;
    QVERIFY(ConfigManager().LoadConfig(saved));
    QCOMPARE(saved.radio.currentDongleType, int(DongleDemo900));
    QCOMPARE(before.radio.records.at(DongleDemo900).mask900Mhz.ToString(true), OwnMask(DongleDemo900).ToString(true));
    for (int type = 0; type < DongleTypeCount; ++type) {
        const DongleRecord &was = before.radio.records.at(type);
        const DongleRecord &is = saved.radio.records.at(type);
        QCOMPARE(is.valid, was.valid);
        QCOMPARE(is.id, was.id);
        QCOMPARE(is.powerLevel, was.powerLevel);
        QCOMPARE(is.startChannel24GHz, was.startChannel24GHz);
        QCOMPARE(is.useEncryption, was.useEncryption);
        QCOMPARE(is.mask900Mhz.ToString(true), was.mask900Mhz.ToString(true));
    }
}

namespace {

// The DongleConfig elements of a settings file by their Type, as written.
QMap<int, QByteArray> PastDongleElements(const QByteArray &file)
{
    QMap<int, QByteArray> elements;
    static const QRegularExpression element(QStringLiteral("<DongleConfig>.*?</DongleConfig>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression type(QStringLiteral("<Type>(\\d+)</Type>"));
    const QString text = QString::fromUtf8(file);
    auto it = element.globalMatch(text);
    while (it.hasNext()) {
        const QString found = it.next().captured();
        elements.insert(type.match(found).captured(1).toInt(), found.toUtf8());
    }
    return elements;
}

QByteArray SettingsFileBytes()
{
    QFile file(ConfigManager().ConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestDongleFlow::onlyTheConfirmedDongleIsSaved_data()
{
    QTest::addColumn<int>("walkedRow");   // DEMO row whose pages are walked, then left
    QTest::addColumn<QString>("walkedId"); // chosen on its ID page; "" keeps the preselection
    QTest::addColumn<int>("confirmedRow");

    QTest::newRow("900MHz walked on another ID, Kova confirmed") << 1 << "2DE2" << 2;
    QTest::newRow("900MHz walked on its own ID (mask reset), Kova confirmed") << 1 << "" << 2;
    QTest::newRow("2.4GHz walked on another ID, 900MHz confirmed") << 0 << "2DE0" << 1;
}

// Every record the wizard only walked past keeps what was saved, byte for
// byte in the settings file; the confirmed dongle takes the choices.
void TestDongleFlow::onlyTheConfirmedDongleIsSaved()
{
    QFETCH(int, walkedRow);
    QFETCH(QString, walkedId);
    QFETCH(int, confirmedRow);
    const int confirmed = DongleDemo24 + confirmedRow;

    // All three DEMO dongles saved on ID1, each with a mask of its own; the
    // confirmed one is the current dongle.
    QVERIFY(ConfigManager().SaveConfig(SeedOnId1({DongleDemo24, DongleDemo900, DongleDemoKova}, confirmed)));
    const QMap<int, QByteArray> before = PastDongleElements(SettingsFileBytes());
    QCOMPARE(before.size(), 7);

    CHECKED(WizardOverSavedDongle());
    const Ui_TarnwickClass &ui = window->Form();
    CHECKED(ToRadioPage(walkedRow, walkedId));
    while (Page() > 1)
        ui.wizardBackButton->click();

    // The other dongle, confirmed on ID0.
    CHECKED(ToRadioPage(confirmedRow, QStringLiteral("2DE0")));
    Next();
    Timer(*window, "networkReadyTimer")->stop();
    window->NetworkReady();   // saves the settings
    Timer(*window, "pollTimer")->stop();

    QMap<int, QByteArray> after = PastDongleElements(SettingsFileBytes());
    QCOMPARE(after, before);
    ConfigData saved;
    QVERIFY(ConfigManager().LoadConfig(saved));
    QCOMPARE(saved.radio.currentDongleType, confirmed);
    QCOMPARE(saved.radio.records.at(confirmed).id, QStringLiteral("2DE0"));
    window->OnShuttingDown();
    window.reset();
    QCOMPARE(PastDongleElements(SettingsFileBytes()), before);
}

void TestDongleFlow::tabStaysInTheSmallWindow_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("saved dongle summary") << "summary";
    QTest::newRow("instructions") << "instructions";
    QTest::newRow("radio settings") << "radio";
    QTest::newRow("provisioning pages") << "provisioning";
    QTest::newRow("full layout") << "full";
}

// While the window is small nothing outside it takes the focus: the button
// bar below it (transmitter, System ID, range, theme) comes with the full
// layout, where Tab reaches it.
void TestDongleFlow::tabStaysInTheSmallWindow()
{
    QFETCH(QString, page);

    if (page == QLatin1String("summary") || page == QLatin1String("full")) {
        ConfigData seed;
        seed.radio.currentDongleType = DongleDemo900;
        seed.radio.records[DongleDemo900] = ValidRecord(DongleDemo900);
        QVERIFY(ConfigManager().SaveConfig(seed));
    }
    NewWindow();
    window->Go();
    const Ui_TarnwickClass &ui = window->Form();
    QWidget *start = ui.wizardNextButton;
    if (page == QLatin1String("summary")) {
        QCOMPARE(ui.mainStackedWidget->currentIndex(), 1);
        start = ui.useDongleButton;
    } else if (page == QLatin1String("full")) {
        ui.useDongleButton->click();
        Timer(*window, "networkReadyTimer")->stop();
        window->NetworkReady();
        for (int tick = 0; tick < 20 && Timer(*window, "pollTimer")->interval() == 25; ++tick)
            window->OnAutoSendTimer();
        auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
        growth->setCurrentTime(growth->totalDuration());
        Timer(*window, "pollTimer")->stop();
        start = ui.virtualTxButton;
    } else if (page == QLatin1String("radio")) {
        Next();
        CHECKED(ToRadioPage(1, QString()));
    } else if (page == QLatin1String("provisioning")) {
        CHECKED(WalkWizard(1));
        Timer(*window, "networkReadyTimer")->stop();
        window->NetworkReady();
        Timer(*window, "pollTimer")->stop();
        QCOMPARE(ui.SetupWizard->currentWidget(), ui.ProvisioningInstructions);
    }

    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    start->setFocus(Qt::TabFocusReason);
    const QRect visible = window->rect();
    bool reachedBar = false;
    for (int step = 0; step < 60; ++step) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QRect area(focus->mapTo(window.get(), QPoint(0, 0)), focus->size());
        QVERIFY2(visible.intersects(area), qPrintable(focus->objectName()));
        reachedBar = reachedBar || ui.buttonBarWidget->isAncestorOf(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(reachedBar, page == QLatin1String("full"));
    window->OnShuttingDown();
}

// The sign sits in the gap of spaces after the cable's name, measured in the
// line's own font: after the end of "Harnell", before the start of "plus".
void TestDongleFlow::trademarkSignFollowsTheCableName()
{
    NewWindow();
    window->Go();
    const Ui_TarnwickClass &ui = window->Form();
    QCOMPARE(ui.SetupWizard->currentIndex(), 0);
    const QLabel *line = ui.label_20;
    const QLabel *sign = ui.wizardTmLabel;
    QVERIFY(sign->isVisible());
    const QString text = line->text();
    const int nameEnd = text.indexOf(QLatin1String("Harnell")) + 7;
    const int plusStart = text.indexOf(QLatin1String("plus"));
    QVERIFY(nameEnd > 7 && plusStart > nameEnd);

    const QFontMetrics lineMetrics(line->font());
    const int textLeft = line->x() + line->contentsRect().left() + line->margin();
    const int afterName = textLeft + lineMetrics.horizontalAdvance(text.left(nameEnd));
    const int beforePlus = textLeft + lineMetrics.horizontalAdvance(text.left(plusStart));
    const int signLeft = sign->x() + sign->contentsRect().left() + sign->margin();
    const int signRight = signLeft + QFontMetrics(sign->font()).horizontalAdvance(sign->text());
    const QString where = QStringLiteral("name ends %1, sign %2-%3, plus starts %4")
                              .arg(afterName).arg(signLeft).arg(signRight).arg(beforePlus);
    QVERIFY2(signLeft >= afterName && signRight <= beforePlus, qPrintable(where));
    // Measured in the fonts the style sheets give them.
    QVERIFY(line->font().bold() && sign->font().bold());
    QCOMPARE(sign->font().pixelSize(), 16);
}

BRENNICK_GUI_TEST_MAIN(TestDongleFlow)
#include "tst_dongleflow.moc"
