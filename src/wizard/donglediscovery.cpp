/*
 * Finds radio dongles on the serial ports. Only ports from accepted makers are probed: each is
 * opened at 115200 baud, put into AT mode and asked ATDD, and the reply is matched against the
 * dongle type table. A port that opens but refuses AT mode is tried at 9600 and told to switch
 * baud before a second query. DetectDongles either builds the port list and display texts for the
 * wizard's port view, or silently picks the first probed port whose type has a valid saved record.
 * When no accepted port exists, it falls back to demo rows or to a saved demo dongle. Every probe
 * first closes the shared port and closes each port it opens.
 */
#include "donglediscovery.h"

#include "communicationsmanager.h"
#include "dongletype.h"
#include "radiosettings.h"

namespace {

// Same rate the wizard uses to open the chosen port for configuration.
constexpr int QueryBaud = 115200;
constexpr int FallbackBaud = 9600;
// Number of characters read back for the ATDD reply.
constexpr int AtddReplyLength = 5;

bool HasValidRecord(const RadioSettings &radio, int type)
{
    // The type must lie above DongleNone and inside the record list, and its record must be marked
    // valid; the wizard sets that flag on confirmation.
    return type > DongleNone && type < radio.records.size() && radio.records[type].valid;
}

} // namespace

DongleDiscovery::DongleDiscovery(CommunicationsManager *comms)
    : comms(comms)
    , types(DongleTypeEntry::BuildTable())
{
}

const DongleTypeEntry &DongleDiscovery::TypeEntry(int type) const
{
    // An index outside the table falls back to entry 0 rather than reading out of range.
    return type >= 0 && type < types.size() ? types[type] : types[0];
}

bool DongleDiscovery::IsDemoPort(const QString &portName)
{
    return portName.contains(QLatin1String("DEMO"));
}

bool DongleDiscovery::IsAcceptedPort(const QString &manufacturer, const QString &portName)
{
    // Only these exact manufacturer strings count as dongle hardware. Names containing
    // tty.usbserial are dropped; the cu.usbserial name is the one GetPortDisplayName shortens.
    const bool knownMaker = manufacturer == QLatin1String("FTDI") || manufacturer == QLatin1String("Digi")
        || manufacturer == QLatin1String("Velkra Wireless");
    return knownMaker && !portName.contains(QLatin1String("tty.usbserial"));
}

bool DongleDiscovery::DetectDongles(bool listPorts, RadioSettings &radio, QString &portName)
{
    ports.clear();
    displayTexts.clear();
    noDongleModePortListed = false;
    // In the silent mode a fresh scan drops the previously chosen port, so a failed search leaves
    // portName empty.
    if (!listPorts)
        portName.clear();

    // Counts every accepted port, found dongle or not. Demo rows or a demo choice therefore appear
    // only when no accepted port exists at all.
    int hardwarePorts = 0;
    const QList<SerialPortRecord> available = comms->GetAvailablePorts();
    for (const SerialPortRecord &port : available) {
        if (!IsAcceptedPort(port.manufacturer, port.portName))
            continue;
        ++hardwarePorts;
        const int type = IdentifyDongle(port.portName);
        if (listPorts) {
            // Listing probes every accepted port. An unidentified type still gets a row, with
            // dongleFound false, so the wizard sends that port to the connection page.
            ports.append({port.portName, port.serialNumber, type != DongleNone, type});
            const QString &fullName = TypeEntry(type).fullName;
            QString text = GetPortDisplayName(port.portName, false) + QStringLiteral(" - ");
            if (fullName.isEmpty()) {
                text += QStringLiteral("no device in Dongle Mode detected!");
                noDongleModePortListed = true;
            } else {
                text += fullName;
            }
            displayTexts.append(text);
        } else if (HasValidRecord(radio, type)) {
            // A port whose module gave no known type never counts as a saved
            // dongle, whatever record 0 holds.
            portName = port.portName;
            radio.currentDongleType = type;
            // The silent mode stops at the first match and always returns false; only the listing
            // scan can return true.
            return false;
        }
    }

    if (!listPorts) {
        if (hardwarePorts == 0)
            ChooseDemoDongle(radio, portName);
        return false;
    }
    if (hardwarePorts == 0) {
        AddDemoRows();
        return true;
    }
    return false;
}

void DongleDiscovery::AddDemoRows()
{
    for (int type : {DongleDemo24, DongleDemo900, DongleDemoKova}) {
        const QString &name = types[type].fullName;
        // Demo rows use the type's full name as both port name and serial number and count as
        // found, so picking one skips the connection page.
        ports.append({name, name, true, type});
        displayTexts.append(name);
    }
}

void DongleDiscovery::ChooseDemoDongle(RadioSettings &radio, QString &portName) const
{
    const int current = radio.currentDongleType;
    // A current demo type with a valid record is kept. Otherwise the first valid demo type in the
    // order 2.4 GHz, 900 MHz, Kova wins. With none valid, portName stays empty and the current
    // type is left unchanged.
    if (current >= DongleDemo24 && current <= DongleDemoKova && HasValidRecord(radio, current)) {
        portName = types[current].fullName;
        return;
    }
    for (int type : {DongleDemo24, DongleDemo900, DongleDemoKova}) {
        if (HasValidRecord(radio, type)) {
            portName = types[type].fullName;
            radio.currentDongleType = type;
            return;
        }
    }
}

int DongleDiscovery::IdentifyDongle(const QString &portName)
{
    comms->ClosePort();
    int type = DongleNone;
    // The link hands a DEMO name to its simulated dongle, which has no AT mode.
    if (IsDemoPort(portName))
        return type;

    // Only the case where the port opens but AT mode fails goes on to the baud fallback. A refused
    // port, or an answered query (even one with an unknown reply), returns at once.
    const AtddQueryResult result = QueryDongleAtdd(portName, type);
    if (!result.portOpened || result.atModeEntered)
        return type;

    // The port opens but the module does not answer at 115200: it may still
    // be set to 9600 baud. Move it to 115200 and ask again.
    bool baudSet = false;
    if (comms->OpenPort(portName, FallbackBaud)) {
        if (comms->EnterATMode()) {
            // Only the baud command's success counts. The write and exit commands are sent without
            // checking their results.
            baudSet = comms->SendStringAT(QStringLiteral("ATBD 7"));
            comms->SendStringAT(QStringLiteral("ATWR"));
            comms->SendStringAT(QStringLiteral("ATCN"));
        }
        comms->ClosePort();
    }
    if (baudSet) {
        // The second query's result is ignored; if it also fails, type stays DongleNone.
        QueryDongleAtdd(portName, type);
    } else {
        comms->Log(QStringLiteral("Err"),
                   QStringLiteral("Could not reset dongle baud rate to 115200 on port %1").arg(portName));
    }
    return type;
}

AtddQueryResult DongleDiscovery::QueryDongleAtdd(const QString &portName, int &dongleType)
{
    AtddQueryResult result;
    if (!comms->OpenPort(portName, QueryBaud))
        return result;
    result.portOpened = true;
    if (!comms->EnterATMode()) {
        comms->ClosePort();
        return result;
    }
    result.atModeEntered = true;
    const QString reply = comms->SendStringATGetReply(QStringLiteral("ATDD"), AtddReplyLength);
    // AT mode is left before the port closes, whatever the reply was.
    comms->SendStringAT(QStringLiteral("ATCN"));
    dongleType = FindDongleTypeByAtdd(reply);
    comms->ClosePort();
    return result;
}

int DongleDiscovery::FindDongleTypeByAtdd(const QString &reply)
{
    // An empty reply, as from a timeout, gives no type and writes no log line.
    if (reply.isEmpty())
        return DongleNone;
    // The first table entry listing the reply wins. The result is the entry's own index field, not
    // its position in the table.
    for (const DongleTypeEntry &entry : types) {
        if (entry.atddReplies.contains(reply))
            return entry.index;
    }
    comms->Log(QStringLiteral("Err"), QStringLiteral("Could not find a dongle type that uses ATDD value %1").arg(reply));
    return DongleNone;
}

QString DongleDiscovery::GetPortDisplayName(const QString &portName, bool decorate)
{
    // The cu.usbserial test comes first, so such a name never reaches the DEMO test. With decorate
    // set, DEMO names show as "-- DEMO --".
    if (portName.contains(QLatin1String("cu.usbserial")))
        return QStringLiteral("cu.usbserial");
    if (IsDemoPort(portName))
        return decorate ? QStringLiteral("-- %1 --").arg(QStringLiteral("DEMO")) : QStringLiteral("DEMO");
    return portName;
}
