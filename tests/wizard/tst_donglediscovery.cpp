// Dongle discovery against simulated dongles on pseudo-terminals, offered
// through the port enumerator with chosen USB maker texts.
//
// Every AT exchange waits out the link's guard time (more than a second), and
// a silent module costs two full reply timeouts, so the listing cases share
// one scan over all their ports, run once for the whole test.

#include <QtTest>

#include <memory>
#include <vector>

#include "communicationsmanager.h"
#include "donglediscovery.h"
#include "fakeportenumerator.h"
#include "logfile.h"
#include "radiosettings.h"
#include "simulateddongle.h"
#include "testenvironment.h"

namespace {

// Absent means the port is enumerated but no device file exists behind its name. RefusesBaudChange
// answers the baud-rate command with ERROR.
enum class Module { Answers, Silent, RefusesBaudChange, Absent };

// One port of the shared listing scan. identification "" keeps the dongle's
// default; replies are what ATDD returns (without the CR the dongle adds).
// For a port with no dongle behind it, identification is its file name.
struct ListedPort
{
    // key names the data row. listed says whether discovery keeps the port. type is the expected
    // dongleType, with 0 meaning none was matched.
    const char *key;
    const char *maker;
    const char *identification;
    int baud;
    Module module;
    bool listed;
    int type;
    const char *listSuffix;        // display text after "<port> - "
    QStringList atCommands;        // at the dongle, in order
    QStringList errLines;          // "%1" stands for the port name
};

// The exchange each answering port at 115200 receives: enter AT mode, ask ATDD, then leave AT
// mode.
const QStringList Query{"+++", "ATDD", "ATCN"};

// The function-local static lets the data function, initTestCase and the test slots index one
// shared table, built on first use.
const std::vector<ListedPort> &ListedPorts()
{
    static const std::vector<ListedPort> ports{
        {"FTDI, 2.4GHz stick", "FTDI", "10000", 115200, Module::Answers, true, 1, "Velkra 2.4GHz ZIruri Dongle", Query, {}},
        {"Digi, stick's second reply", "Digi", "1000C", 115200, Module::Answers, true, 1, "Velkra 2.4GHz ZIruri Dongle", Query, {}},
        {"Velkra Wireless, 900MHz", "Velkra Wireless", "C0000", 115200, Module::Answers, true, 2, "Velkra 900MHz Dongle-Mode Device", Query, {}},
        {"900MHz second reply", "FTDI", "B0000", 115200, Module::Answers, true, 2, "Velkra 900MHz Dongle-Mode Device", Query, {}},
        {"2.4GHz XB1 answers ERROR", "FTDI", "ERROR", 115200, Module::Answers, true, 3, "Velkra 2.4GHz Dongle-Mode Device", Query, {}},
        {"Kova", "FTDI", "F0000", 115200, Module::Answers, true, 4, "Brisel Kova Dongle-Mode Device", Query, {}},
        {"2.4GHz XB3, seven bytes", "FTDI", "130000", 115200, Module::Answers, true, 8, "Velkra 2.4GHz Dongle-Mode Device (XB3)", Query,
         {"[Err] SendStringATGetReply did not get expected reply size"}},
        {"unknown reply", "FTDI", "12345", 115200, Module::Answers, true, 0, "no device in Dongle Mode detected!", Query,
         {"[Err] Could not find a dongle type that uses ATDD value 12345"}},
        {"no dongle type", "FTDI", "-----", 115200, Module::Answers, true, 0, "no device in Dongle Mode detected!", Query, {}},
        {"9600 baud moved to 115200", "FTDI", "C0000", 9600, Module::Answers, true, 2, "Velkra 900MHz Dongle-Mode Device",
         {"+++", "ATBD 7", "ATWR", "ATCN", "+++", "ATDD", "ATCN"}, {}},
        {"9600 baud, ATBD refused", "FTDI", "C0000", 9600, Module::RefusesBaudChange, true, 0, "no device in Dongle Mode detected!",
         {"+++", "ATBD 7", "ATWR", "ATCN"}, {"[Err] Could not reset dongle baud rate to 115200 on port %1"}},
        {"silent module", "FTDI", "", 115200, Module::Silent, true, 0, "no device in Dongle Mode detected!", {},
         {"[Err] EnterATMode write and read failed", "[Err] EnterATMode write and read failed",
          "[Err] Could not reset dongle baud rate to 115200 on port %1"}},
        {"port that does not open", "FTDI", "ttyUSB9", 115200, Module::Absent, true, 0, "no device in Dongle Mode detected!", {}, {}},
        {"macOS dial-in device", "FTDI", "tty.usbserial-A600", 115200, Module::Absent, false, 0, "", {}, {}},
        {"maker in lower case", "ftdi", "C0000", 115200, Module::Answers, false, 0, "", {}, {}},
        {"maker with more text", "FTDI Ltd", "C0000", 115200, Module::Answers, false, 0, "", {}, {}},
        {"other maker", "Prolific", "C0000", 115200, Module::Answers, false, 0, "", {}, {}},
        {"no maker", "", "C0000", 115200, Module::Answers, false, 0, "", {}, {}},
    };
    return ports;
}

// names holds each port's name at the same index as its listing row, including absent ports.
struct Rig
{
    std::vector<std::unique_ptr<SimulatedDongle>> dongles;
    FakePortEnumerator ports;
    QStringList names;
};

// A dongle answering ATDD with identification.
SimulatedDongle *AddDongle(Rig &rig, const QString &maker, const QByteArray &identification, int baud = 115200)
{
    // The serial number is SN plus the number of names already added. In the listing rig absent
    // ports also append names, so a dongle at row i always gets SN followed by i.
    rig.dongles.push_back(std::make_unique<SimulatedDongle>(baud));
    SimulatedDongle *dongle = rig.dongles.back().get();
    // An empty identification keeps the dongle's default reply, as the silent row relies on.
    if (!identification.isEmpty())
        dongle->SetIdentification(identification);
    rig.ports.AddDongle(*dongle, maker, QStringLiteral("SN%1").arg(rig.names.size()));
    rig.names.append(dongle->PortName());
    return dongle;
}

} // namespace

// The listing slots only read members filled by one scan in initTestCase. The remaining slots
// build their own Rig and manager for each row.
class TestDongleDiscovery : public QObject
{
    Q_OBJECT

    // The shared listing scan.
    Rig listingRig;
    // Indexed like ListedPorts(), so listedPorts can fetch a row's dongle by its row number.
    std::vector<SimulatedDongle *> listingDongles;   // per row; null for an absent port
    std::unique_ptr<CommunicationsManager> listingComm;
    QVector<PortEntry> listedEntries;
    QStringList listedTexts;
    QStringList listingLog;
    // The value starts true, so listingOutcome also fails if the scan never assigned it.
    bool listingDemoRows = true;
    bool listingNoDongleMode = false;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void listedPorts_data();
    void listedPorts();
    void listingOutcome();
    void demoRowsWhenNoPortPasses_data();
    void demoRowsWhenNoPortPasses();
    void savedDongleAtStart_data();
    void savedDongleAtStart();
    void repliesWithoutExchange_data();
    void repliesWithoutExchange();
    void portDisplayName_data();
    void portDisplayName();
};

void TestDongleDiscovery::initTestCase()
{
    // Absent ports are named inside a fresh temporary folder, so no file exists at those paths.
    // The folder is deleted when initTestCase returns, after the scan.
    QTemporaryDir absentFolder;
    for (const ListedPort &row : ListedPorts()) {
        if (row.module == Module::Absent) {
            // For absent rows the identification field holds the file name. The tty.usbserial-A600
            // row is expected to be left out of the list.
            const QString name = absentFolder.path() + QLatin1Char('/') + QString::fromLatin1(row.identification);
            listingRig.ports.AddPort({name, QString::fromLatin1(row.maker), QStringLiteral("SNX"), QString()});
            listingRig.names.append(name);
            listingDongles.push_back(nullptr);
            continue;
        }
        SimulatedDongle *dongle =
            AddDongle(listingRig, QString::fromLatin1(row.maker), QByteArray(row.identification), row.baud);
        // A silent module never answers +++. Both AT-mode attempts fail and the baud-rate repair
        // error follows, as that row's errLines list.
        if (row.module == Module::Silent)
            dongle->SetAnswersAtMode(false);
        // ATBD 7 is answered with ERROR, so the 9600-baud port is never moved to 115200. It stays
        // listed, with type 0.
        if (row.module == Module::RefusesBaudChange)
            dongle->SetAtReply("ATBD 7", "ERROR\r");
        listingDongles.push_back(dongle);
    }

    listingComm = std::make_unique<CommunicationsManager>();
    listingComm->SetPortEnumerator(&listingRig.ports);
    DongleDiscovery discovery(listingComm.get());
    RadioSettings radio;
    QString portName;
    // One DetectDongles(true, ...) pass covers every row. Its results and the log are copied into
    // members, because the later slots only inspect them.
    listingDemoRows = discovery.DetectDongles(true, radio, portName);
    listedEntries = discovery.Ports();
    listedTexts = discovery.DisplayTexts();
    listingNoDongleMode = discovery.NoDongleModePortListed();
    listingLog = LogFile::Lines();
    // After identification no port may remain open.
    QVERIFY(!listingComm->IsPortReady(false));   // every identification closes its port
}

void TestDongleDiscovery::cleanupTestCase()
{
    listingComm.reset();
    listingRig.dongles.clear();
}

void TestDongleDiscovery::listedPorts_data()
{
    QTest::addColumn<int>("row");
    // One data row is created per table entry, named by its key.
    for (int i = 0; i < int(ListedPorts().size()); ++i)
        QTest::newRow(ListedPorts()[i].key) << i;
}

void TestDongleDiscovery::listedPorts()
{
    QFETCH(int, row);
    const ListedPort &expected = ListedPorts()[row];
    const QString name = listingRig.names[row];

    // If no entry matches, position stays -1, which means the port was not listed.
    int position = -1;
    for (int i = 0; i < listedEntries.size(); ++i) {
        if (listedEntries[i].portName == name)
            position = i;
    }
    QCOMPARE(position >= 0, expected.listed);
    // Absent rows have no dongle, so there are no AT commands to check.
    if (SimulatedDongle *dongle = listingDongles[row])
        QCOMPARE(dongle->AtCommands(), expected.atCommands);

    // Every expected error line must appear in the log. The lines ending in this port's name that
    // contain "Could not reset" must also match the expected ones exactly, so an unexpected repair
    // message for this port fails the row.
    QStringList repairLines;
    for (const QString &line : expected.errLines) {
        const QString text = line.contains(QLatin1String("%1")) ? line.arg(name) : line;
        QVERIFY2(listingLog.contains(text), qPrintable(text));
        if (text.contains(QLatin1String("Could not reset")))
            repairLines << text;
    }
    QStringList repairLinesLogged;
    for (const QString &line : listingLog) {
        if (line.contains(QLatin1String("Could not reset")) && line.endsWith(name))
            repairLinesLogged << line;
    }
    QCOMPARE(repairLinesLogged, repairLines);
    if (!expected.listed)
        return;

    // Listed in enumeration order among the accepted ports.
    int acceptedBefore = 0;
    // Listed ports keep enumeration order. Rows 0-12 are all listed, so for example the unopenable
    // port at row 12 must sit at position 12.
    for (int i = 0; i < row; ++i)
        acceptedBefore += ListedPorts()[i].listed ? 1 : 0;
    QCOMPARE(position, acceptedBefore);

    const PortEntry &entry = listedEntries[position];
    QCOMPARE(entry.dongleType, expected.type);
    QCOMPARE(entry.dongleFound, expected.type != 0);
    // Dongle rows carry SN followed by their row number. Absent ports were enumerated with SNX.
    QCOMPARE(entry.serialNumber, listingDongles[row] ? QStringLiteral("SN%1").arg(row) : QStringLiteral("SNX"));
    QCOMPARE(listedTexts[position], name + QStringLiteral(" - ") + QString::fromLatin1(expected.listSuffix));
}

void TestDongleDiscovery::listingOutcome()
{
    // Real ports were accepted, so DetectDongles returns false instead of the true it returns when
    // DEMO rows fill the list.
    QCOMPARE(listingDemoRows, false);
    QVERIFY(listingNoDongleMode);
    int accepted = 0;
    for (const ListedPort &row : ListedPorts())
        accepted += row.listed ? 1 : 0;
    QCOMPARE(listedEntries.size(), accepted);
    QCOMPARE(listedTexts.size(), accepted);
}

void TestDongleDiscovery::demoRowsWhenNoPortPasses_data()
{
    QTest::addColumn<QStringList>("makers");
    // When no port passes the maker filter, three DEMO rows replace the list. Their types are 5, 6
    // and 7, the display text doubles as port name and serial number, and no dongle is queried.
    QTest::newRow("no port at all") << QStringList();
    QTest::newRow("only other makers") << QStringList{"Prolific", "Silicon Labs"};
}

void TestDongleDiscovery::demoRowsWhenNoPortPasses()
{
    QFETCH(QStringList, makers);
    Rig rig;
    // The other makers' dongles are enumerated but filtered out, so the final loop expects their
    // AT command lists to be empty.
    for (const QString &maker : makers)
        AddDongle(rig, maker, "C0000");
    CommunicationsManager comm;
    comm.SetPortEnumerator(&rig.ports);
    DongleDiscovery discovery(&comm);
    RadioSettings radio;
    QString portName;

    QVERIFY(discovery.DetectDongles(true, radio, portName));
    const QStringList names{"DEMO - Velkra 2.4GHz", "DEMO - Velkra 900MHz", "DEMO - Brisel Kova"};
    QCOMPARE(discovery.DisplayTexts(), names);
    QCOMPARE(discovery.Ports().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const PortEntry &entry = discovery.Ports()[i];
        QCOMPARE(entry.portName, names[i]);
        QCOMPARE(entry.serialNumber, names[i]);
        QVERIFY(entry.dongleFound);
        QCOMPARE(entry.dongleType, 5 + i);
    }
    QVERIFY(!discovery.NoDongleModePortListed());
    for (const auto &dongle : rig.dongles)
        QCOMPARE(dongle->AtCommands(), QStringList());
}

void TestDongleDiscovery::savedDongleAtStart_data()
{
    // Hardware ports as "maker:identification"; "-" in front of a record
    // number marks a valid record.
    QTest::addColumn<QStringList>("hardware");
    QTest::addColumn<QList<int>>("validRecords");
    QTest::addColumn<int>("currentType");
    QTest::addColumn<int>("chosenPort");      // index into hardware; -1 none
    QTest::addColumn<QString>("demoName");    // when no hardware port is chosen
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<QList<int>>("queriedPorts");

    // C0000 maps to type 2, and record 2 is valid, so port 0 is chosen and port 1 is never
    // queried. In the second row port 0's "-----" yields type 0, so port 1 is queried and chosen.
    QTest::newRow("first saved type wins, second never opened")
        << QStringList{"FTDI:C0000", "Digi:F0000"} << QList<int>{2, 4} << 0 << 0 << QString() << 2 << QList<int>{0};
    QTest::newRow("a port without a dongle type is no saved dongle")
        << QStringList{"FTDI:-----", "FTDI:C0000"} << QList<int>{0, 2} << 0 << 1 << QString() << 2
        << QList<int>{0, 1};
    // Here type 2 has no valid record. No port is chosen and the current type 3 stays, and since
    // hardware was found no DEMO record is tried.
    QTest::newRow("hardware without a saved record tries no DEMO")
        << QStringList{"FTDI:C0000"} << QList<int>{6} << 3 << -1 << QString() << 3 << QList<int>{0};
    QTest::newRow("other makers fall back to DEMO")
        << QStringList{"Prolific:C0000"} << QList<int>{2, 5} << 0 << -1 << "DEMO - Velkra 2.4GHz" << 5 << QList<int>{};
    // DEMO types 5, 6 and 7 follow the demo name order. Valid records 6 and 7 with current type 3
    // pick 6, "DEMO - Velkra 900MHz". A current type of 7 that is saved wins instead.
    QTest::newRow("no port: the first valid DEMO record")
        << QStringList() << QList<int>{6, 7} << 3 << -1 << "DEMO - Velkra 900MHz" << 6 << QList<int>{};
    QTest::newRow("no port: the current DEMO type first")
        << QStringList() << QList<int>{5, 7} << 7 << -1 << "DEMO - Brisel Kova" << 7 << QList<int>{};
    QTest::newRow("no port, current DEMO type not saved")
        << QStringList() << QList<int>{5} << 6 << -1 << "DEMO - Velkra 2.4GHz" << 5 << QList<int>{};
    // No DEMO type (5 to 7) has a valid record, so the name comes back empty and the current type
    // 4 is kept.
    QTest::newRow("nothing saved") << QStringList() << QList<int>{0, 2} << 4 << -1 << QString() << 4 << QList<int>{};
}

void TestDongleDiscovery::savedDongleAtStart()
{
    QFETCH(QStringList, hardware);
    QFETCH(QList<int>, validRecords);
    QFETCH(int, currentType);
    QFETCH(int, chosenPort);
    QFETCH(QString, demoName);
    QFETCH(int, expectedType);
    QFETCH(QList<int>, queriedPorts);

    Rig rig;
    for (const QString &port : hardware) {
        const QStringList parts = port.split(QLatin1Char(':'));
        AddDongle(rig, parts[0], parts[1].toLatin1());
    }
    CommunicationsManager comm;
    comm.SetPortEnumerator(&rig.ports);
    DongleDiscovery discovery(&comm);
    RadioSettings radio;
    radio.currentDongleType = currentType;
    for (int type : validRecords)
        radio.records[type].valid = true;
    // The seed value proves DetectDongles overwrites portName every time, even with an empty
    // string when nothing is chosen.
    QString portName = QStringLiteral("left over");

    // With its first argument false, DetectDongles returns false and leaves the port list empty.
    QVERIFY(!discovery.DetectDongles(false, radio, portName));
    QCOMPARE(portName, chosenPort >= 0 ? rig.names[chosenPort] : demoName);
    QCOMPARE(radio.currentDongleType, expectedType);
    QVERIFY(discovery.Ports().isEmpty());
    for (int i = 0; i < int(rig.dongles.size()); ++i)
        QCOMPARE(rig.dongles[i]->AtCommands(), queriedPorts.contains(i) ? Query : QStringList());
}

void TestDongleDiscovery::repliesWithoutExchange_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("logged");
    // The match is case-sensitive. A six-character XB3 reply needs its trailing CR, while a
    // five-character reply must not have one. The empty and "-----" replies give 0 without
    // logging.
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("row 0's reply") << "-----" << 0 << false;
    QTest::newRow("lower case") << "1000c" << 0 << true;
    QTest::newRow("XB3 without its CR") << "130000" << 0 << true;
    QTest::newRow("XB3 with its CR") << "130000\r" << 8 << false;
    QTest::newRow("five-digit reply with CR left on") << "C0000\r" << 0 << true;
}

void TestDongleDiscovery::repliesWithoutExchange()
{
    QFETCH(QString, reply);
    QFETCH(int, type);
    QFETCH(bool, logged);
    // Because the log file starts fresh here, LinesContaining counts only what this one call
    // logged.
    CommunicationsManager comm;   // a new log file
    DongleDiscovery discovery(&comm);
    QCOMPARE(discovery.FindDongleTypeByAtdd(reply), type);
    const QStringList lines = LogFile::LinesContaining(QStringLiteral("Could not find a dongle type"));
    QCOMPARE(lines.size(), logged ? 1 : 0);
}

void TestDongleDiscovery::portDisplayName_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("decorate");
    QTest::addColumn<QString>("shown");
    // decorate only changes DEMO names: "DEMO" in the list, "-- DEMO --" on the summary. The macOS
    // call-out path loses its directory and the text from the dash on.
    QTest::newRow("plain") << "/dev/ttyUSB0" << false << "/dev/ttyUSB0";
    QTest::newRow("plain, decorated") << "COM3" << true << "COM3";
    QTest::newRow("macOS call-out device") << "/dev/cu.usbserial-A600" << true << "cu.usbserial";
    QTest::newRow("DEMO in the list") << "DEMO - Velkra 900MHz" << false << "DEMO";
    QTest::newRow("DEMO on the summary") << "DEMO - Brisel Kova" << true << "-- DEMO --";
}

void TestDongleDiscovery::portDisplayName()
{
    QFETCH(QString, port);
    QFETCH(bool, decorate);
    QFETCH(QString, shown);
    QCOMPARE(DongleDiscovery::GetPortDisplayName(port, decorate), shown);
}

BRENNICK_TEST_MAIN(TestDongleDiscovery)
#include "tst_donglediscovery.moc"
