#include "communicationsmanager.h"

#include "deviceregisters.h"
#include "dmxblockframe.h"
#include "dmxstreamcontrolframe.h"
#include "replyverifier.h"

namespace {
const QString Inf = QStringLiteral("Inf");
const QString Wrn = QStringLiteral("Wrn");
const QString Err = QStringLiteral("Err");

constexpr int OctetWriteDelayMs = 3;
constexpr int BlockWriteDelayMs = 14;
constexpr int ReadAttempts = 5;
constexpr int RequestAttempts = 5;
constexpr int GuardTimeMs = 1100;
const QByteArray AtOk = QByteArrayLiteral("OK\r");

// A buffer that differs from `target` in every byte, so that a register that
// could not be read back never passes for written.
QByteArray Complement(const QByteArray &target)
{
    QByteArray bytes = target;
    for (char &byte : bytes)
        byte = static_cast<char>(~byte);
    return bytes;
}
} // namespace

CommunicationsManager::CommunicationsManager(QObject *parent)
    : QObject(parent)
    , logger(this)
    , serialManager(nullptr, &logger)
    , virtualDeviceManager(nullptr, &logger)
{
    logger.Log(Inf, QStringLiteral("-----   Brennick log   -----"));
    portName.clear();
}

CommunicationsManager::~CommunicationsManager() = default;

bool CommunicationsManager::IsDemo() const
{
    return portName.contains(QStringLiteral("DEMO"));
}

// ---------------------------------------------------------------------------
// Port

bool CommunicationsManager::OpenPort(const QString &name, int baud)
{
    portName = name;
    answerCount = 1;
    answerCountKnown = true;
    if (IsDemo())
        return virtualDeviceManager.OpenVirtualDongle(name);
    return serialManager.OpenSerialPort(name, baud);
}

bool CommunicationsManager::ClosePort()
{
    bool closed = true;
    if (IsDemo())
        closed = virtualDeviceManager.CloseVirtualDongle();
    else
        serialManager.CloseSerialPort();
    portName.clear();
    return closed;
}

QList<SerialPortRecord> CommunicationsManager::GetAvailablePorts()
{
    return serialManager.GetAvailablePorts();
}

void CommunicationsManager::SetPortEnumerator(const IPortEnumerator *enumerator)
{
    serialManager.SetPortEnumerator(enumerator);
}

bool CommunicationsManager::IsPortReady(bool allowReopen)
{
    if (IsDemo())
        return true;
    return serialManager.EnsurePortOpen(allowReopen);
}

// ---------------------------------------------------------------------------
// Frames and replies

quint8 CommunicationsManager::ComputeChecksum(const QByteArray &frame)
{
    return RadioFrame::ComputeChecksum(frame);
}

void CommunicationsManager::BuildRequest(QByteArray &frame, quint8 unit, RequestCommand command,
                                         quint8 parameter)
{
    RadioFrame::BuildRequest(frame, unit, command, parameter);
}

bool CommunicationsManager::VerifyReply(QByteArray &reply, ReplyType replyType, ReplyFields &fields)
{
    return ReplyVerifier(&logger, replyTypeTable).VerifyReply(reply, replyType, fields);
}

bool CommunicationsManager::RequestAndVerify(quint8 unit, RequestCommand command, quint8 parameter,
                                             ReplyType replyType, const char *operation, ReplyFields &fields)
{
    lastReadUnsettled = false;
    QByteArray frame;
    BuildRequest(frame, unit, command, parameter);
    QByteArray reply;
    if (!serialManager.SendRequestAndWaitForReply(frame, reply, replyTypeTable.LengthOf(replyType),
                                                  RequestAttempts)) {
        Log(Err, QStringLiteral("%1 SendRequestAndWaitForReply failed").arg(QLatin1String(operation)));
        return false;
    }
    fields.expectedUnit = unit;
    const QByteArray received = reply;
    if (!VerifyReply(reply, replyType, fields))
        return false;
    return CountAnswers(frame, replyType, received, reply, fields);
}

bool CommunicationsManager::CountAnswers(const QByteArray &request, ReplyType replyType, const QByteArray &received,
                                         const QByteArray &answer, ReplyFields &fields)
{
    const ReplyVerifier verifier(nullptr, replyTypeTable);
    const int heard = verifier.CountAnswers(received, replyType, answer);
    int count = heard;
    // Whether every frame of the kind carries what the answer carries.
    const bool agree = received.count(answer) == count;
    // A late answer to an attempt made before a write to the unit carries
    // what the device held then: the frame read may be that one, whether
    // it came alone or among others, so it is asked for again below.
    const bool stale = serialManager.LastReplyMayHoldChangedAnswer();
    bool settled = true;
    bool known = true;
    if (stale
        || (count > 1
            && (!agree || !serialManager.LastReplyUnmixed() || serialManager.LastReplyMayHoldLateAnswer()))) {
        // One of the frames may be a late answer to an earlier request, even
        // one that came after the link stopped waiting for it, and the
        // newest frame, which gave the value, may be that one. The answers
        // to one more request, on a line where no late answer is expected
        // any more, tell both; frames that disagree are never settled
        // without them. Devices that really share the number answer there
        // again, each with its own value: that is settled as shared. When
        // that exchange tells nothing (the line never fell quiet), frames
        // that agree give their value, but how many devices sent them
        // stays unknown: never one. A value that may be from before a
        // write is never given: the read fails as unclear.
        settled = agree && !stale;
        known = false;
        QByteArray again;
        if (serialManager.ExchangeOnQuietLine(request, again, replyTypeTable.LengthOf(replyType))
            && serialManager.LastReplyUnmixed()) {
            // Its answers, whatever late answer to another request came
            // with them.
            const QVector<QByteArray> answers = verifier.Answers(again, replyType, answer);
            QByteArray frame = answers.isEmpty() ? QByteArray() : answers.constLast();
            ReplyFields confirmed;
            confirmed.expectedUnit = fields.expectedUnit;
            if (!frame.isEmpty() && verifier.VerifyReply(frame, replyType, confirmed)) {
                fields = confirmed;
                count = verifier.CountAnswers(again, replyType, frame);
                settled = true;
                known = true;
            }
        }
    }
    answerCount = qMax(1, count);
    answerCountKnown = known;
    lastReadUnsettled = !settled;
    if (!settled && stale) {
        Log(Err, QStringLiteral("The reply from unit %1 may be an answer sent before the last write to it, and no "
                                "clear reply on a quiet line followed")
                     .arg(quint8(answer.at(2))));
    } else if (!known) {
        Log(Wrn, QStringLiteral("%1 frames from unit %2 answered one request, and no clear reply on a quiet line "
                                "told how many devices share the unit number")
                     .arg(heard)
                     .arg(quint8(answer.at(2))));
    } else if (answerCount > 1) {
        Log(Wrn, QStringLiteral("%1 whole replies from unit %2 answered one request: several devices share "
                                "the unit number")
                     .arg(answerCount)
                     .arg(quint8(answer.at(2))));
    }
    if (!settled && !stale) {
        Log(Err, QStringLiteral("Replies from unit %1 disagree and no clear reply followed")
                     .arg(quint8(answer.at(2))));
    }
    return settled;
}

// ---------------------------------------------------------------------------
// Single registers

bool CommunicationsManager::ReadOctet(quint8 unit, OctetValue &octet, int attempts)
{
    if (!IsPortReady(true))
        return false;
    if (IsDemo())
        return virtualDeviceManager.ReadOctet(unit, octet);

    lastReadUnsettled = false;
    const QByteArray request = RadioFrame::OctetRead(unit, octet.address);
    ReplyFields fields;
    fields.expectedUnit = unit;
    QByteArray received;
    // Kept apart from the member until the read ends: a read nested in the
    // waits must not change what this one heard.
    bool framed = false;
    // A reply that came but fails its checks is asked for again, within the
    // same attempts as one that never came.
    const auto accept = [&](QByteArray &reply) {
        received = reply;
        framed = framed || reply.contains(char(RadioFrame::CommandCode));
        if (!VerifyReply(reply, ReplyType::Octet, fields))
            return false;
        // Exchanges nest (timers fire while a reply is awaited), so the
        // newest frame may answer another read: never take it for this
        // register.
        if (fields.octet.address == octet.address)
            return true;
        Log(Err, QStringLiteral("ReadOctet reply is for address %1; expected %2")
                     .arg(fields.octet.address)
                     .arg(octet.address));
        return false;
    };
    QByteArray reply;
    const bool came = serialManager.SendRequestAndWaitForReply(request, reply,
                                                               replyTypeTable.LengthOf(ReplyType::Octet), attempts,
                                                               accept);
    lastReadFramed = framed;
    if (!came) {
        // A one-attempt probe (the detection sweep) stays quiet.
        if (attempts > 1)
            Log(Err, QStringLiteral("ReadOctet SendRequestAndWaitForReply failed"));
        return false;
    }
    if (!CountAnswers(request, ReplyType::Octet, received, reply, fields))
        return false;
    octet = fields.octet;
    return true;
}

bool CommunicationsManager::ReadOctetAndListen(quint8 unit, OctetValue &octet, int attempts)
{
    serialManager.SetListening(true);
    const bool read = ReadOctet(unit, octet, attempts);
    serialManager.SetListening(false);
    return read;
}

bool CommunicationsManager::LastReadUnanswered() const
{
    // Stray bytes on the line hold no frame start: they answer nothing.
    return IsDemo() || !serialManager.IsOpen() || serialManager.LastRequestUnanswered() || !lastReadFramed;
}

bool CommunicationsManager::LastReadHeardNoise() const
{
    return !IsDemo() && serialManager.IsOpen() && !serialManager.LastRequestUnanswered() && !lastReadFramed;
}

void CommunicationsManager::NoteUnitChanged(quint8 unit)
{
    // Every request to a device carries its unit number in byte 2.
    serialManager.NoteRequestsChanged(
        [unit](const QByteArray &request) { return request.size() > 2 && quint8(request.at(2)) == unit; });
}

bool CommunicationsManager::WaitForQuietLine()
{
    if (IsDemo() || !IsPortReady(true))
        return true;
    return serialManager.WaitForQuietLine();
}

bool CommunicationsManager::WriteOctet(DeviceWriteKey, quint8 unit, bool noDelay, const OctetValue &octet,
                                       quint8 readbackUnit)
{
    lastReadBack = -1;
    if (!IsPortReady(true))
        return false;
    if (IsDemo()) {
        const bool written = virtualDeviceManager.WriteOctet(unit, octet);
        lastReadBack = written ? octet.value : -1;
        return written;
    }

    NoteUnitChanged(unit);
    if (!serialManager.SendRequestNoReply(RadioFrame::OctetWrite(unit, octet.address, octet.value),
                                          noDelay ? 0 : OctetWriteDelayMs)) {
        Log(Err, QStringLiteral("WriteOctet - failed write to address %1").arg(octet.address));
        return false;
    }

    OctetValue readBack;
    readBack.address = octet.address;
    if (ReadOctet(readbackUnit, readBack, ReadAttempts)) {
        lastReadBack = readBack.value;
        if (readBack.value == octet.value)
            return true;
        Log(Err, QStringLiteral("WriteOctet - value at address %1 is %2 after writing %3")
                     .arg(octet.address)
                     .arg(readBack.value)
                     .arg(octet.value));
        return false;
    }
    Log(Wrn, QStringLiteral("WriteOctet - could not read address %1 to verify write").arg(octet.address));
    // With the dongle gone the write never reached a device.
    if (!IsPortReady(false))
        return false;
    // A device that moved to another unit number must confirm the move, and
    // so must a personality change; other writes count as done.
    return readbackUnit == unit && octet.address != DeviceRegister::Personality;
}

// ---------------------------------------------------------------------------
// Blocks

bool CommunicationsManager::ReadDataBlock(quint8 unit, DataBlock &block, bool stopOnFail)
{
    if (IsDemo())
        return virtualDeviceManager.ReadDataBlock(unit, block);

    // The most answers any one read brought: a device that shares the
    // number may miss a few. One read whose count is unknown makes the
    // block's unknown.
    int mostAnswers = 0;
    bool allKnown = true;
    auto readIndex = [&](int i) {
        OctetValue octet;
        octet.address = static_cast<quint8>(block.baseAddress + i);
        if (!ReadOctet(unit, octet, ReadAttempts))
            return false;
        block.data[i] = static_cast<char>(octet.value);
        mostAnswers = qMax(mostAnswers, answerCount);
        allKnown = allKnown && answerCountKnown;
        return true;
    };

    const int count = block.data.size();
    QVector<bool> good(count);
    for (int i = 0; i < count; ++i) {
        good[i] = readIndex(i);
        if (!good[i])
            Log(Wrn, QStringLiteral("ReadDataBlock ReadOctet failed at index=%1").arg(i));
    }
    bool result = true;
    for (int i = 0; i < count; ++i) {
        if (good[i] || readIndex(i))
            continue;
        Log(Err, QStringLiteral("ReadDataBlock second attempt ReadOctet failed at index=%1").arg(i));
        result = false;
        if (stopOnFail)
            break;
    }
    if (mostAnswers > 0) {
        answerCount = mostAnswers;
        answerCountKnown = allKnown;
    }
    return result;
}

bool CommunicationsManager::SendBlockWrites(quint8 unit, bool noDelay, const DataBlock &block,
                                            const QVector<bool> &selected)
{
    for (int i = 0; i < block.data.size(); ++i) {
        if (!selected.value(i))
            continue;
        if (!IsPortReady(true))
            return false;
        const quint8 address = static_cast<quint8>(block.baseAddress + i);
        NoteUnitChanged(unit);
        // Send failures show in the read-back.
        serialManager.SendRequestNoReply(
            RadioFrame::OctetWrite(unit, address, static_cast<quint8>(block.data.at(i))),
            noDelay ? 0 : BlockWriteDelayMs);
    }
    return true;
}

bool CommunicationsManager::WriteDataBlock(DeviceWriteKey, quint8 unit, bool noDelay, const DataBlock &block)
{
    if (IsDemo())
        return virtualDeviceManager.WriteDataBlock(unit, block);

    const int count = block.data.size();
    if (!SendBlockWrites(unit, noDelay, block, QVector<bool>(count, true)))
        return false;

    DataBlock readBack;
    readBack.baseAddress = block.baseAddress;
    readBack.data = Complement(block.data);
    ReadDataBlock(unit, readBack, false);
    QVector<bool> good;
    if (VerifyBlockWrite(block.data, readBack.data, good, Wrn))
        return true;

    QVector<bool> bad(count);
    for (int i = 0; i < count; ++i)
        bad[i] = !good.value(i);
    if (!SendBlockWrites(unit, noDelay, block, bad))
        return false;

    readBack.data = Complement(block.data);
    if (!ReadDataBlock(unit, readBack, true))
        return false;
    return VerifyBlockWrite(block.data, readBack.data, good, Err);
}

bool CommunicationsManager::VerifyBlockWrite(const QByteArray &target, const QByteArray &read,
                                             QVector<bool> &goodIndices, const QString &level)
{
    if (target.size() != read.size()) {
        Log(Err, QStringLiteral("VerifyBlockWrite targetValues and readValues have different sizes"));
        return false;
    }
    goodIndices.resize(target.size());
    bool allGood = true;
    for (int i = 0; i < target.size(); ++i) {
        goodIndices[i] = target.at(i) == read.at(i);
        if (!goodIndices[i]) {
            allGood = false;
            Log(level, QStringLiteral("VerifyBlockWrite targetValue=%1 but readValue=%2 at index=%3")
                           .arg(static_cast<quint8>(target.at(i)))
                           .arg(static_cast<quint8>(read.at(i)))
                           .arg(i));
        }
    }
    return allGood;
}

// ---------------------------------------------------------------------------
// Device requests

bool CommunicationsManager::ReadDeviceSensor(quint8 unit, quint8 groupBase, quint8 index,
                                             SensorReading &reading)
{
    if (!IsPortReady(true))
        return false;
    const quint8 parameter = static_cast<quint8>(groupBase + index);
    if (IsDemo())
        return virtualDeviceManager.ReadDeviceSensor(unit, parameter, reading);

    // Exchanges nest (a poll tick reads a gauge while the sensor panel is
    // filled), so the newest reply may answer another sensor of the same
    // device: never show its value, ask again. The device reports the
    // sensor's index, the low four bits of what was asked.
    for (int attempt = 1; attempt <= RequestAttempts; ++attempt) {
        ReplyFields fields;
        if (!RequestAndVerify(unit, RequestCommand::ReadSensor, parameter, ReplyType::Sensor,
                              "ReadDeviceSensor", fields))
            return false;
        if ((fields.sensor.sensor & 0x0F) == (parameter & 0x0F)) {
            reading = fields.sensor;
            return true;
        }
        Log(attempt < RequestAttempts ? Wrn : Err,
            QStringLiteral("ReadDeviceSensor reply is for sensor %1; expected %2")
                .arg(fields.sensor.sensor & 0x0F)
                .arg(parameter & 0x0F));
    }
    return false;
}

bool CommunicationsManager::ReadEnhancedDeviceInfo(quint8 unit, DeviceInfoReply &info)
{
    if (!IsPortReady(true))
        return false;
    if (IsDemo())
        return virtualDeviceManager.ReadEnhancedDeviceInfo(unit, info);

    ReplyFields fields;
    if (!RequestAndVerify(unit, RequestCommand::EnhancedInfo, 0, ReplyType::EnhancedInfo,
                          "ReadEnhancedDeviceInfo", fields))
        return false;
    info = fields.deviceInfo;
    return true;
}

bool CommunicationsManager::ReadLegacyFirmwareVersion(quint8 unit, LegacyVersion &version)
{
    if (!IsPortReady(true))
        return false;
    if (IsDemo())
        return virtualDeviceManager.ReadLegacyFirmwareVersion(unit, version);

    ReplyFields fields;
    if (!RequestAndVerify(unit, RequestCommand::LegacyFirmwareVersion, 0, ReplyType::LegacyVersion,
                          "ReadLegacyFirmwareVersion", fields))
        return false;
    version = fields.legacyVersion;
    return true;
}

bool CommunicationsManager::RestartDevice(DeviceWriteKey, quint8 unit)
{
    if (!IsPortReady(true))
        return false;
    if (IsDemo())
        return virtualDeviceManager.RestartDevice(unit);

    QByteArray frame;
    BuildRequest(frame, unit, RequestCommand::Restart, 0);
    // The device goes away at once and never answers: nothing to check.
    NoteUnitChanged(unit);
    serialManager.SendRequestNoReply(frame, 0);
    return true;
}

// ---------------------------------------------------------------------------
// Frames without a reply

void CommunicationsManager::SendIdlePacket()
{
    if (IsPortReady(true) && !IsDemo())
        serialManager.SendRequestNoReply(RadioFrame::Idle(), 0);
}

bool CommunicationsManager::SendDmxStreamControl(quint16 first, quint16 second)
{
    if (!IsPortReady(true))
        return false;
    if (IsDemo())
        return true;
    DmxStreamControlFrame frame;
    frame.first = first;
    frame.second = second;
    serialManager.SendRequestNoReply(frame.Bytes(), 0);
    return true;
}

bool CommunicationsManager::SendDmxBlock(quint8 block, const QByteArray &levels)
{
    DmxBlockFrame frame;
    frame.block = block;
    frame.levels = levels;
    // Block 9 would go out as 0x59, the stream-control packet type.
    if (!frame.IsValid()) {
        Log(Err, QStringLiteral("SendDmxBlock refused block %1 with %2 levels").arg(block).arg(levels.size()));
        return false;
    }
    if (!IsPortReady(true))
        return false;
    if (IsDemo())
        return true;
    serialManager.SendRequestNoReply(frame.Bytes(), 0);
    return true;
}

// ---------------------------------------------------------------------------
// AT command mode

bool CommunicationsManager::EnterATMode()
{
    QByteArray reply;
    if (!serialManager.WriteAndWaitForReply(QByteArrayLiteral("+++"), reply, AtOk.size(), GuardTimeMs)) {
        Log(Err, QStringLiteral("EnterATMode write and read failed"));
        return false;
    }
    if (!reply.startsWith(AtOk)) {
        Log(Err, QStringLiteral("EnterATMode bad reply"));
        return false;
    }
    return true;
}

bool CommunicationsManager::SendStringAT(const QString &command)
{
    QByteArray reply;
    if (!serialManager.WriteAndWaitForReply((command + QLatin1Char('\r')).toUtf8(), reply, AtOk.size(), 0)) {
        Log(Err, QStringLiteral("SendStringAT write and read failed"));
        return false;
    }
    if (!reply.startsWith(AtOk)) {
        Log(Err, QStringLiteral("SendStringAT bad reply"));
        return false;
    }
    return true;
}

QString CommunicationsManager::SendStringATGetReply(const QString &command, int count)
{
    QByteArray reply;
    const bool exchanged =
        serialManager.WriteAndWaitForReply((command + QLatin1Char('\r')).toUtf8(), reply, count + 1, 0);
    const bool complete = reply.size() == count + 1 && reply.endsWith('\r');
    if (!exchanged || reply.size() != count + 1)
        Log(Err, QStringLiteral("SendStringATGetReply did not get expected reply size"));
    if (complete)
        return QString::fromLatin1(reply.left(count));
    return QString::fromLatin1(reply);
}

// ---------------------------------------------------------------------------

void CommunicationsManager::SetVirtualRadioSettings(const QString &idText, const QString &maskText)
{
    virtualDeviceManager.SetDongleInfo(idText, maskText);
}

void CommunicationsManager::Log(const QString &tag, const QString &text)
{
    logger.Log(tag, text);
}
