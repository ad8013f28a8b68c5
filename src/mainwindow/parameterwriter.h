#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include "activetimerref.h"
#include "datablock.h"
#include "octetvalue.h"
#include "shownrange.h"
#include "spinboxparam.h"

class CommunicationsManager;
class ParameterWriterHost;
class QAbstractSlider;
class QSpinBox;
class QTimer;

// The writers every device setting goes through, and the small register
// reads the pages share.
//
// A write pauses the host's active timer (poll, else provisioning) so that
// its ticks cannot put their own requests between the write and its
// read-back, and starts it again afterwards with its old interval unless
// that was 0. Interactive writes show the wait cursor around the exchange
// and, when they fail, one error box after it; quiet writes show neither.
//
// Writes never nest. The link processes events while it waits for a reply,
// so a slider moved during a write asks for another write from inside the
// first. Such a request is queued instead and its caller gets true at once,
// meaning "queued", not "written". The queue keeps one entry per (unit,
// first register, size), holding the latest value asked for, in the order the
// entries were first asked for; it is sent right after the write in flight,
// while the timer is still paused. A queued write that fails is logged, emits
// QueuedWriteFailed (so its page can read the register again) and, when any
// of its requests was interactive, shows the error box once.
//
// This is the one door to the devices: every write and restart is checked
// when it is sent, a queued one again when its turn comes. It goes only to
// the device the user has chosen (the host's IsChosenDevice: unit 0 only
// with the unit-0 entry selected, since unit 0 reaches every device without
// a number), and otherwise is refused: false, a "Wrn" log line, the error
// box when interactive. Provisioning's unit-number write is the one write
// to unit 0 without that entry, and passes only while the host allows it.
class ParameterWriter : public QObject
{
    Q_OBJECT

public:
    static const QString WriteErrorText;
    static const QString MixedWriteText;   // the device holds part of the write
    static const QString UnknownWriteText; // what the device holds could not be read
    static const QString UnshownWriteText; // %1: a value the device holds that its control cannot show

    // Nothing is owned; both must outlive the writer.
    ParameterWriter(ParameterWriterHost &host, CommunicationsManager &comm, QObject *parent = nullptr);

    // Stops the running poll timer, else the running provisioning timer, and
    // tells which it was and its interval; {null, 0} and false when neither
    // ran.
    bool TakeActiveTimer(ActiveTimerRef *out);
    // From now on a paused timer is not started again: once shutdown has
    // begun the dongle may be in command mode for its reset.
    void KeepTimersStopped() { keepTimersStopped = true; }

    // Writes the octet and verifies it by reading it back from readbackUnit
    // (the new number when register 0x27 renumbers the unit). A write that
    // stays on its unit and whose read-back got no answer is unconfirmed,
    // whatever the link made of it: the register is read once more, and the
    // write counts as done only when it holds the octet.
    // `held`, when given, holds on entry the value the window shows and on
    // return what the device holds: the octet once written (or queued), the
    // value read after a failure, -1 when an unconfirmed write could not be
    // read either (the error box of an interactive write then says so), and
    // the entry value when the write was refused or never sent.
    bool WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool interactive, int *held = nullptr);
    // Writes consecutive registers from `address` (wrapping at 0xFF) in
    // verified pairs, an odd last octet on its own. True only when every piece
    // was verified. A failed piece does not stop the rest, so after a failure
    // the device may hold a mix: the block is then read back, register by
    // register up to the first that does not answer, and a read-back equal
    // to `data` counts as written. Every pair is still sent when an earlier
    // one got no answer: a device that hears but cannot be heard takes it.
    // So on a silent link a block of n pairs ends after 7n + 1 octet reads
    // that go unanswered (the link's verification of each pair, then the
    // read-back's first register), each about 0.3 s: 5 attempts of 51 ms
    // and 50 ms of back-off between them.
    // `held`, when given, holds on entry the bytes the window shows for these
    // registers and on return what the device holds: `data` once written (or
    // queued), the read-back after a failure, empty when that read stopped
    // short, and the entry bytes when the write was refused. The error box of
    // an interactive write says when the device now holds a mix of the old
    // and the new value, or that what it holds could not be read.
    bool WriteParamBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive,
                         QByteArray *held = nullptr);
    // Blocks written one after the other as one setting (a value kept in
    // registers that are not consecutive): one wait cursor, one box that
    // judges the whole setting, and a block that fails stops the ones after
    // it. `held` as for WriteParamBlock, over the blocks' bytes in order.
    bool WriteParamBlocks(quint8 unit, const QVector<DataBlock> &blocks, bool interactive,
                          QByteArray *held = nullptr);
    // A 16-bit register pair of the selected unit, low byte first, written
    // as a block of two (`held` likewise, but a word that could not be read
    // back stays as it came in). When the device is left holding a word
    // that `shown` says its control cannot show, the box says so.
    // `callerUnit`, the unit the caller captured when its action began, does
    // not address the write, but the write is refused like any other when it
    // is no longer the selected unit. `held` is kept for the caller's device
    // only: it is left alone when that device is no longer the chosen one
    // once the write returns.
    bool WriteParamWord(quint8 address, quint16 value, int callerUnit, bool interactive, quint16 *held = nullptr,
                        const ShownRange &shown = ShownRange());
    // Gives the device that answers at unit 0 the number `newUnit` (register
    // 0x27, read back from the new number); quiet.
    bool WriteNewDeviceUnitNumber(quint8 newUnit);
    // Restarts the unit (no reply to verify). Refused like a write.
    bool RestartDevice(quint8 unit, bool interactive);

    // Reads `size` registers from `address`, e.g. to show what a device holds
    // after a failed block write. On failure `bytes` is left alone.
    bool ReadBackBlock(quint8 unit, quint8 address, int size, QByteArray *bytes);

    // Copies the slider's value into the spin box (toSpinBox) or the other
    // way and returns the receiving control's previous value.
    static int SwapSliderAndSpinBox(bool toSpinBox, QAbstractSlider *slider, QSpinBox *spinBox);
    // Reads the record's register from the selected unit into the record, the
    // spin box and then the slider (the spin box's range clamps both).
    // Nothing changes on failure.
    bool ReadParamIntoSpinBox(SpinBoxParam *p);
    // bytes[index] + 256 * bytes[index + 1]; false and `out` untouched when
    // the pair does not lie inside the bytes.
    static bool GetWordFromReply(const QByteArray &bytes, unsigned index, quint16 *out);
    // The two bytes of a 16-bit register pair, low byte first.
    static QByteArray WordBytes(quint16 word);
    // A unit's 20-byte name from 0x40 and, only when that was read, its
    // product type from 0x2B. The result of the last read made.
    bool ReadDeviceRegisterBlock(quint8 unit, DataBlock *name, OctetValue *type);
    // Two uppercase hex digits, or the decimal text.
    static QString FormatHex(bool hex, quint8 value);

    bool IsWriting() const { return writing; }
    int QueuedWrites() const { return queue.size(); }

signals:
    // A queued write was sent and failed; its caller had been told true.
    void QueuedWriteFailed(quint8 unit, quint8 address, int size);

private:
    struct PendingWrite
    {
        quint8 unit = 0;
        quint8 address = 0;
        QByteArray data;          // one octet or a block
        quint8 readbackUnit = 0;  // octets only
        bool interactive = false;
        bool provisioning = false; // the new device's unit-number write
    };

    // What a failed block write left in the device.
    enum class Held { Written, Unchanged, Mixed, Unknown };

    // The write itself, outside the pause and the cursor: one octet with its
    // read-back unit, or pairs and an odd last octet.
    bool Send(const PendingWrite &write);
    // The public writers' common path; `held` as for WriteParamBlock.
    bool Write(const PendingWrite &write, QByteArray *held = nullptr);
    // One setting in pieces (see WriteParamBlocks); `word`, when given, says
    // which values of the setting, a word, its control can show.
    bool WriteSetting(const QVector<PendingWrite> &pieces, QByteArray *held, const ShownRange *word = nullptr);
    bool WriteBlock(quint8 unit, const QByteArray &data, quint8 address, bool interactive, QByteArray *held,
                    const ShownRange *word);
    // Reads back the registers of a failed block write into `bytes`; false,
    // and `bytes` short, at the first register that does not answer.
    bool ReadHeld(const PendingWrite &write, QByteArray *bytes);
    // Reads `size` registers one by one, stopping at the first that does not
    // answer in all its attempts: on a silent link the rest would not answer
    // either, and each would cost as long again.
    bool ReadRegisters(quint8 unit, quint8 address, int size, QByteArray *bytes);
    // What the device holds after a failed setting, register by register: a
    // register that reads back its new byte took it, which shows that the
    // write landed only where the window showed another byte (the window
    // may be stale, so a byte that differs from both proves nothing).
    static Held Judge(const QByteArray &shown, const QByteArray &target, const QByteArray &read);
    static QString FailureText(Held outcome, const QByteArray &read, const ShownRange *word);
    // What a sent octet write left: `sent` is the link's verdict, trusted
    // when its read-back answered; otherwise the register is read again.
    // `held` as for WriteParamBlock, one byte or empty when unknown.
    Held OctetHeld(const PendingWrite &write, bool sent, QByteArray *held);
    bool Permitted(const PendingWrite &write) const;
    // `what`: "Write" or "Restart", for the log line.
    bool Refuse(const PendingWrite &write, const QString &what);
    void Resume(const QPointer<QTimer> &timer, int interval) const;
    void Enqueue(const PendingWrite &write);
    // Sends the queue until it stays empty; returns the failed entries.
    QVector<PendingWrite> SendQueued();
    bool SendOctet(quint8 unit, const OctetValue &octet, quint8 readbackUnit);
    bool SendBlock(quint8 unit, const QByteArray &data, quint8 address);
    bool NoDelay() const;
    void ShowWriteError(const QString &text = WriteErrorText);

    ParameterWriterHost &host;
    CommunicationsManager &comm;
    bool writing = false;
    bool keepTimersStopped = false;
    QVector<PendingWrite> queue;
    int refusedWhileWriting = 0; // interactive refusals whose box waits for the write
};
