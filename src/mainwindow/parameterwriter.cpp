/*
 * Sends every device write through one path. The public writers build PendingWrite pieces and pass
 * them to WriteSetting, which checks each piece with Permitted and queues the pieces when a write
 * is already in flight. Otherwise it pauses the host's active timer, sends the pieces in order and
 * works out what the device holds. OctetHeld judges octet pieces by trusting the link's read-back
 * or reading the register again, while a failed block piece is read back by ReadHeld and judged by
 * Judge. The writing flag, the queue and refusedWhileWriting carry a nested request's state to the
 * outer write, which drains the queue, resumes the timer and only then shows its boxes.
 */
#include "parameterwriter.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

#include <utility>

#include "communicationsmanager.h"
#include "deviceregisters.h"
#include "parameterwriterhost.h"

namespace {
// Every ReadOctet here gets this many tries before the register counts as unanswered.
constexpr int ReadAttempts = 5;
// NoDelay compares the selected device's firmware major against this: a major of 3 gives false,
// and 4 or more gives true.
constexpr int FirstNoDelayMajor = 4;

} // namespace

const QString ParameterWriter::WriteErrorText = QStringLiteral("An error occurred while writing data to this device.");
// The three longer texts start with WriteErrorText, so every failure box opens with the same
// sentence.
const QString ParameterWriter::MixedWriteText =
    ParameterWriter::WriteErrorText
    + QStringLiteral("\n\nOnly part of the new setting reached the device: it now holds a mix of the old and the new "
                     "values. The window shows what the device holds.");
const QString ParameterWriter::UnknownWriteText =
    ParameterWriter::WriteErrorText
    + QStringLiteral("\n\nWhat the device now holds could not be read back, so the window may not show it. Select "
                     "the device again to read its settings.");
// FailureText fills %1 with word->Shown(held), the value the control would display for the word
// the device holds.
const QString ParameterWriter::UnshownWriteText =
    ParameterWriter::WriteErrorText
    + QStringLiteral("\n\nThe device now holds the value %1, which the window cannot show: it shows the nearest "
                     "value it can. Set the value again.");

// Only references are kept, and the writer starts idle: writing is false and the queue is empty.
ParameterWriter::ParameterWriter(ParameterWriterHost &host, CommunicationsManager &comm, QObject *parent)
    : QObject(parent)
    , host(host)
    , comm(comm)
{
}

// The poll timer is tried first, so when both timers run only the poll timer is stopped and
// reported, and the provisioning timer keeps running; null timers are skipped.
bool ParameterWriter::TakeActiveTimer(ActiveTimerRef *out)
{
    ActiveTimerRef taken;
    for (QTimer *timer : {host.PollTimer(), host.ProvisioningTimer()}) {
        if (timer && timer->isActive()) {
            taken.timer = timer;
            taken.interval = timer->interval();
            timer->stop();
            break;
        }
    }
    // `out` may be null when only the bool is wanted.
    if (out)
        *out = taken;
    return taken.timer != nullptr;
}

// The int in `held` goes in as one byte and comes back either as -1 (an empty result, meaning
// unknown) or as an unsigned byte, so a held 0xFF returns 255, not -1.
bool ParameterWriter::WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive,
                                     int *held)
{
    PendingWrite write;
    write.unit = unit;
    write.address = octet.address;
    write.data = QByteArray(1, static_cast<char>(octet.value));
    write.readbackUnit = readbackUnit;
    write.interactive = interactive;
    // Without `held`, nothing the device holds is reported back to the caller.
    if (!held)
        return Write(write);
    QByteArray heldByte(1, static_cast<char>(*held));
    const bool ok = Write(write, &heldByte);
    *held = heldByte.isEmpty() ? -1 : quint8(heldByte.at(0));
    return ok;
}

bool ParameterWriter::WriteParamBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                                      QByteArray *held)
{
    return WriteBlock(unit, data, address, interactive, held, nullptr);
}

// Every block is read back from `unit` itself. An empty list returns false without sending,
// refusing or touching `held`.
bool ParameterWriter::WriteParamBlocks(quint8 unit, const QVector<DataBlock> &blocks, bool interactive,
                                       QByteArray *held)
{
    QVector<PendingWrite> pieces;
    for (const DataBlock &block : blocks) {
        PendingWrite piece;
        piece.unit = unit;
        piece.address = block.baseAddress;
        piece.data = block.data;
        piece.readbackUnit = unit;
        piece.interactive = interactive;
        pieces.append(piece);
    }
    return !pieces.isEmpty() && WriteSetting(pieces, held);
}

// A block is one piece of a setting; `word` travels along only so that FailureText can check
// whether the held word can be shown.
bool ParameterWriter::WriteBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                                 QByteArray *held, const ShownRange *word)
{
    PendingWrite write;
    write.unit = unit;
    write.address = address;
    write.data = data;
    write.readbackUnit = unit;
    write.interactive = interactive;
    return WriteSetting({write}, held, word);
}

bool ParameterWriter::WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive, quint16 *held,
                                     const ShownRange &shown)
{
    // The word goes to the selected unit, so a caller whose action began on
    // another device would write the wrong one.
    if (callerUnit != host.SelectedUnit()) {
        // The refused write carries no data: Refuse needs only its unit, address and interactive
        // flag.
        PendingWrite write;
        write.unit = static_cast<quint8>(callerUnit);
        write.address = address;
        write.interactive = interactive;
        return Refuse(write, QStringLiteral("Write to unit %1 at address %2").arg(callerUnit).arg(address));
    }
    // The word goes in low byte first, so 0x1234 becomes bytes 34 12. When the outcome is unknown
    // the bytes come back empty, GetWordFromReply returns false and *held keeps its entry value.
    QByteArray heldBytes = held ? WordBytes(*held) : QByteArray();
    const bool ok = WriteBlock(static_cast<quint8>(host.SelectedUnit()), WordBytes(value), address, interactive,
                               held ? &heldBytes : nullptr, &shown);
    // The link processes events while it waits: should another device have
    // been selected meanwhile, `held` now keeps that device's word, which
    // this write says nothing about. An unread word (no bytes) stays as the
    // caller showed it.
    if (held && host.IsChosenDevice(static_cast<quint8>(callerUnit)))
        GetWordFromReply(heldBytes, 0, held);
    return ok;
}

// This is a provisioning write to unit 0, so Permitted lets it through only while the host allows
// it. Because readbackUnit differs from unit, OctetHeld trusts the link's verdict and never reads
// unit 0 again.
bool ParameterWriter::WriteNewDeviceUnitNumber(quint8 newUnit)
{
    PendingWrite write;
    write.unit = 0;
    write.address = DeviceRegister::UnitNumber;
    write.data = QByteArray(1, static_cast<char>(newUnit));
    write.readbackUnit = newUnit;
    write.provisioning = true;
    return Write(write);
}

// A restart has no data and no provisioning flag, so the only check is whether `unit` is the
// chosen device. It neither pauses a timer nor shows the wait cursor.
bool ParameterWriter::RestartDevice(quint8 unit, bool interactive)
{
    PendingWrite restart;
    restart.unit = unit;
    restart.interactive = interactive;
    // A restart has no reply to wait for, so it never nests in a write.
    if (!Permitted(restart))
        return Refuse(restart, QStringLiteral("Restart of unit %1").arg(unit));
    return comm.RestartDevice(DeviceWriteKey(), unit);
}

// A provisioning write passes only for unit 0 and only while the host allows it; any other write,
// unit 0 included, passes only when the host calls its unit the chosen device.
bool ParameterWriter::Permitted(const PendingWrite &write) const
{
    if (write.provisioning)
        return write.unit == 0 && host.ProvisioningWriteAllowed();
    return host.IsChosenDevice(write.unit);
}

bool ParameterWriter::Write(const PendingWrite &write, QByteArray *held)
{
    return WriteSetting({write}, held);
}

// Every piece is checked before any is sent, so one refused piece refuses the whole setting and
// leaves `held` as it came in. The target joins the pieces' bytes: blocks of 2 and 1 bytes give a
// 3-byte target.
bool ParameterWriter::WriteSetting(const QVector<PendingWrite> &pieces, QByteArray *held, const ShownRange *word)
{
    QByteArray target;
    for (const PendingWrite &piece : pieces) {
        if (!Permitted(piece))
            return Refuse(piece, QStringLiteral("Write to unit %1 at address %2").arg(piece.unit).arg(piece.address));
        target += piece.data;
    }
    // A nested request joins the queue and reports the target as held, and its caller gets true.
    if (writing) {
        for (const PendingWrite &piece : pieces)
            Enqueue(piece);
        if (held)
            *held = target;
        return true;
    }

    // The first piece's flag decides the cursor and the box; WriteParamBlocks gives every piece
    // the same flag.
    const bool interactive = pieces.first().interactive;
    if (interactive)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    ActiveTimerRef active;
    TakeActiveTimer(&active);
    const QPointer<QTimer> timer = active.timer;

    // Set before the first Send, so any request made while the link processes events is queued
    // instead of starting a second write.
    writing = true;
    // `shown` is empty when the caller gave no `held`, and every slice taken from it is then empty
    // too.
    const QByteArray shown = held ? *held : QByteArray();
    Held outcome = Held::Written;
    // What the device holds, piece by piece; a failed piece stops the rest,
    // whose registers keep what the window shows.
    QByteArray read;
    for (const PendingWrite &piece : pieces) {
        const bool sent = Send(piece);
        // Still paused: what a write left behind is read before any tick.
        QByteArray pieceHeld = shown.mid(read.size(), piece.data.size());
        if (piece.data.size() == 1) {
            // An octet's write read it back already; one whose read-back went
            // unanswered is read again.
            const Held octet = OctetHeld(piece, sent, &pieceHeld);
            if (octet == Held::Unknown) {
                outcome = Held::Unknown;
                break;
            }
            if (octet == Held::Written) {
                read += piece.data;
                continue;
            }
        } else if (sent) {
            read += piece.data;
            continue;
        } else if (!ReadHeld(piece, &pieceHeld)) {
            outcome = Held::Unknown;
            break;
        }
        // A piece that reads back as its new data counts as written, and the loop goes on to the
        // next piece.
        read += pieceHeld;
        if (pieceHeld == piece.data)
            continue;
        // The unsent pieces are assumed to keep the shown bytes. When the shown bytes were short
        // or missing, `read` stays shorter than the target and the outcome is Unchanged: with a
        // 3-byte target, no shown bytes and a 2-byte first piece that differs, `read` has 2 bytes.
        read += shown.mid(read.size());
        outcome = read.size() == target.size() ? Judge(shown, target, read) : Held::Unchanged;
        break;
    }
    // The caller gets empty bytes when the outcome is unknown, the target when written, and the
    // reconstructed `read` otherwise.
    if (held)
        *held = outcome == Held::Unknown ? QByteArray() : outcome == Held::Written ? target : read;
    const bool ok = outcome == Held::Written;
    // The queue drains while writing is still true and the timer still paused, so requests made
    // during the drain join the queue as well.
    const QVector<PendingWrite> failed = SendQueued();
    writing = false;

    // A KeepTimersStopped call made during the write takes effect here.
    if (!keepTimersStopped)
        Resume(timer, active.interval);
    if (interactive) {
        QApplication::restoreOverrideCursor();
        if (!ok)
            ShowWriteError(FailureText(outcome, read, word));
    }
    // Boxes run their own event loop, so new writes may start from here on;
    // take the count first.
    const int refused = std::exchange(refusedWhileWriting, 0);
    // Each failed queued entry emits the signal, and each interactive one shows its own plain box.
    for (const PendingWrite &entry : failed) {
        emit QueuedWriteFailed(entry.unit, entry.address, entry.data.size());
        if (entry.interactive)
            ShowWriteError();
    }
    // One box is shown per refused interactive request. Refusals made while these boxes run find
    // writing false and show their own box at once.
    for (int i = 0; i < refused; ++i)
        ShowWriteError();
    return ok;
}

// Example: shown 10 20 and target 11 21. A read of 11 20 is Mixed, because byte 0 took its new
// value where the window showed another. A read of 12 20 is Unchanged, and a read of 11 21 is
// Written. Without a shown value of full length, the result is never Mixed.
ParameterWriter::Held ParameterWriter::Judge(const QByteArray &shown, const QByteArray &target,
                                             const QByteArray &read)
{
    if (read.size() != target.size())
        return Held::Unknown;
    if (read == target)
        return Held::Written;
    const bool oldKnown = shown.size() == target.size();
    for (int i = 0; i < target.size(); ++i) {
        if (oldKnown && read.at(i) == target.at(i) && shown.at(i) != target.at(i))
            return Held::Mixed;
    }
    return Held::Unchanged;
}

QString ParameterWriter::FailureText(Held outcome, const QByteArray &read, const ShownRange *word)
{
    quint16 held = 0;
    // A held word that its control cannot show takes precedence over the Mixed and Unchanged
    // texts; a `read` shorter than two bytes skips this check.
    if (outcome != Held::Unknown && word && GetWordFromReply(read, 0, &held) && !word->Shows(held))
        return UnshownWriteText.arg(word->Shown(held));
    switch (outcome) {
    case Held::Mixed:
        return MixedWriteText;
    case Held::Unknown:
        return UnknownWriteText;
    default:
        return WriteErrorText;
    }
}

bool ParameterWriter::Refuse(const PendingWrite &write, const QString &what)
{
    // The provisioning flag is tested first, then unit 0, so a refused provisioning write always
    // names provisioning.
    const QString reason = write.provisioning ? QStringLiteral("no new device is being provisioned")
                           : write.unit == 0  ? QStringLiteral("the device without a unit number is not the selected one")
                                              : QStringLiteral("the device is no longer the selected one");
    comm.Log(QStringLiteral("Wrn"), QStringLiteral("%1 refused: %2").arg(what, reason));
    if (write.interactive) {
        // No modal box inside a write's wait: it follows that write.
        if (writing)
            ++refusedWhileWriting;
        else
            ShowWriteError();
    }
    return false;
}

// Starts a paused timer again; one whose interval was 0, or that the host
// wants stopped now, stays stopped. The pointer is guarded because the host
// may delete its timer while the link processes events.
void ParameterWriter::Resume(const QPointer<QTimer> &timer, int interval) const
{
    if (timer && interval != 0 && host.MayResumeTimer(timer))
        timer->start(interval);
}

void ParameterWriter::Enqueue(const PendingWrite &write)
{
    // Data-less writes, such as restart-shaped pieces, are dropped.
    if (write.data.isEmpty())
        return;
    // The match keeps its place in the queue but takes the newest data: a slider moved to 10, then
    // 20, then 30 on the same register leaves one entry holding 30. The same address with a
    // different size makes a separate entry.
    for (PendingWrite &entry : queue) {
        if (entry.unit == write.unit && entry.address == write.address && entry.data.size() == write.data.size()) {
            entry.data = write.data;
            entry.readbackUnit = write.readbackUnit;
            entry.provisioning = write.provisioning;
            // A superseded interactive caller still hears when its register
            // ends up unwritten.
            entry.interactive = entry.interactive || write.interactive;
            return;
        }
    }
    queue.append(write);
}

QVector<ParameterWriter::PendingWrite> ParameterWriter::SendQueued()
{
    QVector<PendingWrite> failed;
    // Requests made while these are sent join the queue and go out too.
    while (!queue.isEmpty()) {
        const PendingWrite next = queue.takeFirst();
        // The selection may have moved on while it waited.
        if (!Permitted(next)) {
            comm.Log(QStringLiteral("Wrn"), QStringLiteral("Queued write to unit %1 at address %2 refused: the device "
                                                           "is no longer the selected one")
                                                .arg(next.unit)
                                                .arg(next.address));
            failed.append(next);
            continue;
        }
        if (next.interactive)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        bool ok = Send(next);
        // An octet is judged as in a direct write, so one whose read-back went unanswered but
        // which reads back as written counts as done; no bytes are collected.
        if (next.data.size() == 1)
            ok = OctetHeld(next, ok, nullptr) == Held::Written;
        if (next.interactive)
            QApplication::restoreOverrideCursor();
        if (!ok) {
            comm.Log(QStringLiteral("Wrn"), QStringLiteral("Queued write to unit %1 at address %2 (%3 bytes) failed")
                                                .arg(next.unit)
                                                .arg(next.address)
                                                .arg(next.data.size()));
            failed.append(next);
        }
    }
    return failed;
}

bool ParameterWriter::Send(const PendingWrite &write)
{
    // A one-byte piece goes out with its own read-back unit. Longer data goes in pairs, and empty
    // data sends nothing and returns true.
    if (write.data.size() == 1) {
        OctetValue octet;
        octet.address = write.address;
        octet.value = static_cast<quint8>(write.data.at(0));
        return SendOctet(write.unit, octet, write.readbackUnit);
    }
    return SendBlock(write.unit, write.data, write.address);
}

bool ParameterWriter::SendOctet(quint8 unit, const OctetValue &octet, quint8 readbackUnit)
{
    return comm.WriteOctet(DeviceWriteKey(), unit, NoDelay(), octet, readbackUnit);
}

bool ParameterWriter::SendBlock(quint8 unit, const QByteArray &data, quint8 address)
{
    bool ok = true;
    // A failed pair does not stop the rest.
    for (int i = 0; i + 1 < data.size(); i += 2) {
        DataBlock pair;
        pair.baseAddress = static_cast<quint8>(address + i);
        pair.data = data.mid(i, 2);
        // The write comes before `&& ok`, so it is still sent after an earlier pair has failed.
        ok = comm.WriteDataBlock(DeviceWriteKey(), unit, NoDelay(), pair) && ok;
    }
    if (data.size() % 2 != 0) {
        OctetValue last;
        last.address = static_cast<quint8>(address + data.size() - 1);
        last.value = static_cast<quint8>(data.back());
        ok = SendOctet(unit, last, unit) && ok;
    }
    return ok;
}

bool ParameterWriter::NoDelay() const
{
    // The selected device decides, whichever unit is written.
    return host.SelectedFirmwareMajor() >= FirstNoDelayMajor;
}

void ParameterWriter::ShowWriteError(const QString &text)
{
    host.ShowMessageBox(text, QMessageBox::Critical, QMessageBox::Ok);
}

// Returns true whenever every register answered, matching or not; the caller compares the bytes
// with the data.
bool ParameterWriter::ReadHeld(const PendingWrite &write, QByteArray *bytes)
{
    const QString what = QStringLiteral("Write to unit %1 at address %2").arg(write.unit).arg(write.address);
    if (!ReadRegisters(write.unit, write.address, write.data.size(), bytes)) {
        comm.Log(QStringLiteral("Err"), QStringLiteral("%1 failed, and what the device holds could not be read back")
                                            .arg(what));
        return false;
    }
    if (*bytes == write.data)
        comm.Log(QStringLiteral("Wrn"), QStringLiteral("%1 was not verified, but reads back as written").arg(what));
    else
        comm.Log(QStringLiteral("Wrn"), QStringLiteral("%1 failed; the device holds %2")
                                            .arg(what, QString::fromLatin1(bytes->toHex(' ').toUpper())));
    return true;
}

bool ParameterWriter::ReadRegisters(quint8 unit, quint8 address, int size, QByteArray *bytes)
{
    // Cleared first, so a read that stops at its third register leaves exactly the two bytes that
    // answered.
    bytes->clear();
    for (int i = 0; i < size; ++i) {
        OctetValue octet;
        octet.address = static_cast<quint8>(address + i);
        if (!comm.ReadOctet(unit, octet, ReadAttempts)) {
            comm.Log(QStringLiteral("Wrn"), QStringLiteral("Read-back of unit %1 stopped at address %2: no valid answer")
                                                .arg(unit)
                                                .arg(octet.address));
            return false;
        }
        bytes->append(static_cast<char>(octet.value));
    }
    return true;
}

ParameterWriter::Held ParameterWriter::OctetHeld(const PendingWrite &write, bool sent, QByteArray *held)
{
    // A negative value means the read-back of the write just sent got no answer.
    const int readBack = comm.LastWriteReadBack();
    // A renumbered device is followed by its caller, and with the dongle
    // gone the write never reached a device.
    if (readBack >= 0 || write.readbackUnit != write.unit || !comm.IsPortReady(false)) {
        // `held` gets the link's read-back byte, or the data when sent. When neither applies it is
        // left as it came in, usually the shown byte.
        if (held && readBack >= 0)
            *held = QByteArray(1, static_cast<char>(readBack));
        else if (held && sent)
            *held = write.data;
        return sent ? Held::Written : Held::Unchanged;
    }
    const QString what = QStringLiteral("Write to unit %1 at address %2").arg(write.unit).arg(write.address);
    OctetValue again;
    again.address = write.address;
    if (!comm.ReadOctet(write.unit, again, ReadAttempts)) {
        comm.Log(QStringLiteral("Err"),
                 QStringLiteral("%1 was not confirmed, and what the device holds could not be read").arg(what));
        if (held)
            held->clear();
        return Held::Unknown;
    }
    if (held)
        *held = QByteArray(1, static_cast<char>(again.value));
    // Both sides are compared as unsigned bytes.
    if (again.value == quint8(write.data.at(0))) {
        comm.Log(QStringLiteral("Wrn"), QStringLiteral("%1 was not confirmed, but reads back as written").arg(what));
        return Held::Written;
    }
    comm.Log(QStringLiteral("Wrn"), QStringLiteral("%1 failed; the device holds %2").arg(what).arg(again.value));
    return Held::Unchanged;
}

bool ParameterWriter::ReadBackBlock(quint8 unit, quint8 address, int size, QByteArray *bytes)
{
    if (!bytes || size < 1)
        return false;
    // Paused like a write, so no tick slips its requests in between.
    ActiveTimerRef active;
    TakeActiveTimer(&active);
    const QPointer<QTimer> timer = active.timer;
    // The read goes into a local buffer, so `bytes` changes only when every register answered.
    QByteArray read;
    const bool ok = ReadRegisters(unit, address, size, &read);
    if (!keepTimersStopped)
        Resume(timer, active.interval);
    if (ok)
        *bytes = read;
    return ok;
}

int ParameterWriter::SwapSliderAndSpinBox(bool toSpinBox, QAbstractSlider *slider, QSpinBox *spinBox)
{
    // Null controls change nothing and give 0.
    if (!slider || !spinBox)
        return 0;
    if (toSpinBox) {
        const int previous = spinBox->value();
        spinBox->setValue(slider->value());
        return previous;
    }
    const int previous = slider->value();
    slider->setValue(spinBox->value());
    return previous;
}

bool ParameterWriter::ReadParamIntoSpinBox(SpinBoxParam *p)
{
    if (!p || !p->spinBox)
        return false;
    OctetValue octet;
    octet.address = p->address;
    if (!comm.ReadOctet(static_cast<quint8>(host.SelectedUnit()), octet, ReadAttempts))
        return false;
    // The record keeps the raw octet, while the controls take the value the spin box clamps it to.
    p->value = octet.value;
    p->spinBox->setValue(octet.value);
    if (p->slider)
        p->slider->setValue(p->spinBox->value());
    return true;
}

// Example: bytes 34 12 at index 0 give 0x34 + 256 * 0x12 = 0x1234. With 3 bytes, index 1 is
// accepted and index 2 is rejected.
bool ParameterWriter::GetWordFromReply(const QByteArray &bytes, unsigned index, quint16 *out)
{
    // size - 2 cannot wrap once size >= 2, and index + 1 is never formed
    // before the bound holds.
    const unsigned size = static_cast<unsigned>(bytes.size());
    if (!out || size < 2 || index > size - 2)
        return false;
    const int at = static_cast<int>(index);
    *out = static_cast<quint16>(quint8(bytes.at(at)) + 256u * quint8(bytes.at(at + 1)));
    return true;
}

QByteArray ParameterWriter::WordBytes(quint16 word)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(word & 0xFF));
    bytes.append(static_cast<char>(word >> 8));
    return bytes;
}

bool ParameterWriter::ReadDeviceRegisterBlock(quint8 unit, DataBlock *name, OctetValue *type)
{
    if (!name || !type)
        return false;
    name->baseAddress = DeviceRegister::DeviceName;
    // The name block is sized to TextLength zero bytes before the read. The type is read only
    // after the name succeeded, so a failed name read leaves the type unread.
    name->data = QByteArray(DeviceRegister::TextLength, '\0');
    type->address = DeviceRegister::DeviceType;
    if (!comm.ReadDataBlock(unit, *name, true))
        return false;
    return comm.ReadOctet(unit, *type, ReadAttempts);
}

// Example: 10 gives "0A" in hex and "10" in decimal.
QString ParameterWriter::FormatHex(bool hex, quint8 value)
{
    if (hex)
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    return QString::number(value);
}
