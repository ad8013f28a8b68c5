#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "dongletypeentry.h"
#include "portentry.h"

class CommunicationsManager;
class RadioSettings;

// Outcome of one "ATDD" query.
struct AtddQueryResult
{
    bool portOpened = false;
    bool atModeEntered = false;
};

// Finds radio dongles on the serial ports: keeps the ports of the known USB
// makers, asks each one's radio module for its type with "ATDD" (moving a
// module found at 9600 baud to 115200 first) and either lists the ports for
// the wizard's port page or picks the first one whose type has a saved
// configuration. Every exchange blocks in the link's AT waits (events keep
// running) and leaves the port closed.
class DongleDiscovery
{
public:
    explicit DongleDiscovery(CommunicationsManager *comms);

    // Scans the ports. Listing: fills Ports() and DisplayTexts() and returns
    // true when the three DEMO rows were added because no hardware port
    // passed the maker filter. Otherwise chooses a saved dongle: portName
    // becomes its port (or DEMO name) and the radio's current type its type;
    // portName stays empty when there is none. Returns false then.
    bool DetectDongles(bool listPorts, RadioSettings &radio, QString &portName);

    // The DongleType of the dongle on the port, 0 when none.
    int IdentifyDongle(const QString &portName);
    // One "ATDD" query at 115200 baud; dongleType receives the identified type.
    AtddQueryResult QueryDongleAtdd(const QString &portName, int &dongleType);
    // The type whose replies hold reply; 0 (logged unless empty) for none.
    int FindDongleTypeByAtdd(const QString &reply);

    static QString GetPortDisplayName(const QString &portName, bool decorate);
    static bool IsDemoPort(const QString &portName);

    const QVector<DongleTypeEntry> &TypeTable() const { return types; }
    // The entry of a DongleType; row 0 for a type outside the table.
    const DongleTypeEntry &TypeEntry(int type) const;

    QVector<PortEntry> &Ports() { return ports; }
    const QVector<PortEntry> &Ports() const { return ports; }
    QStringList DisplayTexts() const { return displayTexts; }
    bool NoDongleModePortListed() const { return noDongleModePortListed; }

private:
    static bool IsAcceptedPort(const QString &manufacturer, const QString &portName);
    void AddDemoRows();
    void ChooseDemoDongle(RadioSettings &radio, QString &portName) const;

    CommunicationsManager *comms;
    QVector<DongleTypeEntry> types;
    QVector<PortEntry> ports;
    QStringList displayTexts;
    bool noDongleModePortListed = false;
};
