#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include "devicewritekey.h"
#include "logger.h"
#include "radioframe.h"
#include "replytypetable.h"
#include "serialmanager.h"
#include "virtualdevicemanager.h"

// The one entry point of the radio link: opens the dongle's serial port or a
// DEMO port, sends request frames, verifies the replies, writes registers with
// read-back, drives the dongle's AT mode and forwards log lines. While the open
// port's name contains "DEMO" the device operations go to the simulated
// devices instead.
//
// Reads, the DMX stream and the AT exchange are open to every holder. Device
// writes, the restart and the serial port itself take a DeviceWriteKey, which
// only the parameter writer can make.
class CommunicationsManager : public QObject
{
    Q_OBJECT

public:
    explicit CommunicationsManager(QObject *parent = nullptr);
    ~CommunicationsManager() override;

    bool OpenPort(const QString &name, int baud);
    // False when the DEMO dongle's devices could not be stored (logged).
    bool ClosePort();
    QList<SerialPortRecord> GetAvailablePorts();
    // See SerialManager::SetPortEnumerator.
    void SetPortEnumerator(const IPortEnumerator *enumerator);
    bool IsPortReady(bool allowReopen);
    QString PortName() const { return portName; }

    bool ReadOctet(quint8 unit, OctetValue &octet, int attempts);
    // ReadOctet that, after the first answer, listens for the whole window
    // in which further devices at the unit may answer in their turn, so that
    // LastAnswerCount counts them all (new devices at unit 0). It costs
    // about 110 ms more than ReadOctet when a device answers.
    bool ReadOctetAndListen(quint8 unit, OctetValue &octet, int attempts);
    // After a failed read: true when no device answered at all (no attempt
    // got a byte that could begin a frame, or the port is gone), false when
    // something came back that failed the reply checks. DEMO devices never
    // garble a reply.
    bool LastReadUnanswered() const;
    // After a failed read: true when answers came but none could be taken
    // for the device's value, because answers disagreed or one may have
    // been sent before a write to the unit, and no clear reply followed on
    // a quiet line (inside another exchange none can be waited for). The
    // device answers: it has not gone.
    bool LastReadUnsettled() const { return lastReadUnsettled; }
    // After an unanswered read: whether stray bytes came all the same.
    bool LastReadHeardNoise() const;
    bool WriteOctet(DeviceWriteKey, quint8 unit, bool noDelay, const OctetValue &octet, quint8 readbackUnit);
    // The value the last WriteOctet read back, -1 when its read-back got no
    // answer (or the write was never sent): the write is then unconfirmed,
    // whatever it returned.
    int LastWriteReadBack() const { return lastReadBack; }
    bool ReadDataBlock(quint8 unit, DataBlock &block, bool stopOnFail);
    bool WriteDataBlock(DeviceWriteKey, quint8 unit, bool noDelay, const DataBlock &block);
    bool ReadDeviceSensor(quint8 unit, quint8 groupBase, quint8 index, SensorReading &reading);
    bool ReadEnhancedDeviceInfo(quint8 unit, DeviceInfoReply &info);
    bool ReadLegacyFirmwareVersion(quint8 unit, LegacyVersion &version);
    bool RestartDevice(DeviceWriteKey, quint8 unit);

    // How many devices answered the last request that got a valid reply: 1
    // normally, 2 or more when several devices share the unit number (a
    // frame to a unit reaches every device at it, and each answers). Set by
    // ReadOctet (so by WriteOctet's read-back), the device requests and the
    // block calls, where it is the most that answered any one of the block's
    // reads. Frames are counted when they are whole, valid, of the reply's
    // kind, unit and register (or sensor), and can only answer this request
    // (see SerialManager::LastReplyUnmixed and LastReplyMayHoldLateAnswer).
    // When extra frames came in a reply that could hold a late answer to an
    // earlier attempt, or carry different values, or when any frame may be
    // the late answer to an attempt made before a write to the unit (or a
    // restart of it), the request is sent once more on a quiet line, once
    // no late answer to an earlier attempt can come any more, and its
    // answers are counted instead, and its answer is the one read (so a
    // write's read-back compares the device's value, not an earlier one).
    // A value that may be from before a write is never read otherwise. When that one is not clear either, the count
    // is unknown (LastAnswerCountKnown) and this gives the whole frames
    // heard; frames that disagreed fail the read then. A count above 1, or
    // an unknown one, is logged once per read ("Wrn").
    // DEMO devices always answer alone.
    int LastAnswerCount() const { return answerCount; }
    // Whether LastAnswerCount could be established. A caller to whom the
    // number of devices matters takes an unknown count for possibly
    // several. Unknown for a block when it was for any of its reads.
    bool LastAnswerCountKnown() const { return answerCountKnown; }
    // Waits for the line to fall quiet (SerialManager::WaitForQuietLine):
    // false on a line that keeps carrying bytes. True on a DEMO port.
    bool WaitForQuietLine();

    void SendIdlePacket();
    bool SendDmxStreamControl(quint16 first, quint16 second);
    bool SendDmxBlock(quint8 block, const QByteArray &levels);

    bool EnterATMode();
    bool SendStringAT(const QString &command);
    QString SendStringATGetReply(const QString &command, int count);

    void SetVirtualRadioSettings(const QString &idText, const QString &maskText);
    void Log(const QString &tag, const QString &text);

    // Frame helpers shared with the reply checks.
    static quint8 ComputeChecksum(const QByteArray &frame);
    static void BuildRequest(QByteArray &frame, quint8 unit, RequestCommand command, quint8 parameter);
    bool VerifyReply(QByteArray &reply, ReplyType replyType, ReplyFields &fields);

    // Compares a block's target values with what was read back; `goodIndices`
    // is resized to the length and marks the equal bytes. Mismatches are
    // logged at `level`.
    bool VerifyBlockWrite(const QByteArray &target, const QByteArray &read,
                          QVector<bool> &goodIndices, const QString &level);

    // The serial mutex, which the timers try-lock before a tick.
    QMutex &SerialMutex() { return serialManager.Mutex(); }
    // The serial manager, which sends any frame to any unit.
    SerialManager &Serial(DeviceWriteKey) { return serialManager; }

private:
    bool IsDemo() const;
    // Sends one device request and verifies its reply of `replyType`; a
    // failed exchange is logged under the name of `operation`.
    bool RequestAndVerify(quint8 unit, RequestCommand command, quint8 parameter, ReplyType replyType,
                          const char *operation, ReplyFields &fields);
    // Sets answerCount for `answer`, the frame VerifyReply kept of
    // `received`, the reply to `request`, decoded in `fields`. When a
    // further exchange was needed to tell, its answer replaces `fields`.
    // False when the answers disagree and nothing settled which is right.
    bool CountAnswers(const QByteArray &request, ReplyType replyType, const QByteArray &received,
                      const QByteArray &answer, ReplyFields &fields);
    // A write or restart goes to `unit`: late answers to earlier requests
    // to it are no answers to later ones.
    void NoteUnitChanged(quint8 unit);
    // Writes every marked index of the block, ascending. False when the port
    // went away.
    bool SendBlockWrites(quint8 unit, bool noDelay, const DataBlock &block,
                         const QVector<bool> &selected);

    // The logger is a child of the manager, destroyed (and so taken off its
    // children) before its QObject base; it comes first so that it outlives
    // every member that logs. The serial and DEMO device managers have no
    // parent, so that findChild cannot reach around the key to them.
    Logger logger;
    SerialManager serialManager;
    VirtualDeviceManager virtualDeviceManager;
    ReplyTypeTable replyTypeTable;
    QString portName;
    int answerCount = 1;
    bool answerCountKnown = true;
    bool lastReadUnsettled = false;
    int lastReadBack = -1;
    // Whether a reply to the last ReadOctet held a frame start.
    bool lastReadFramed = false;
};
