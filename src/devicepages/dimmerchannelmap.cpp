/*
 * Turns a slot layout and its rows into the dimmer's channel list. Build resets the entries and
 * six empty terminal texts, then hands each slot to AddSlot. AddSlot chooses the entry names and
 * terminal texts from the row's curve text. Add places an entry: it wraps the address into 0-511,
 * flags clashes, and either appends the entry or inserts it by address.
 */
#include "dimmerchannelmap.h"

#include <algorithm>

namespace {

// The trailing space matches the curve name that DimmerCatalogue uses.
const QString AcWave = QStringLiteral("AC Wave ");

// The output of a direct slot ("DimA" .. "DimF"), or -1.
int OutputOfLabel(const QString &label)
{
    static const QStringList labels{QStringLiteral("DimA"), QStringLiteral("DimB"), QStringLiteral("DimC"),
                                    QStringLiteral("DimD"), QStringLiteral("DimE"), QStringLiteral("DimF")};
    return labels.indexOf(label);
}

} // namespace

// sorted must be set before any slot is added, because Add reads it. Slots whose row index lies
// beyond rows are skipped.
void DimmerChannelMap::Build(const QVector<SlotDescriptor> &slotLayout, const QVector<Row> &rows,
                             bool sortByAddress)
{
    entries.clear();
    terminalTexts = QStringList();
    for (int i = 0; i < Outputs; ++i)
        terminalTexts.append(QString());
    sorted = sortByAddress;
    for (const SlotDescriptor &slot : slotLayout) {
        if (slot.row < rows.size())
            AddSlot(slot, rows.at(slot.row));
    }
}

// The curve tests run in this order and the first match wins. The 16-bit cases use two addresses
// per slot, at 2*offset and 2*offset+1: with start 1, offset 1 gives 0-based addresses 2 and 3.
void DimmerChannelMap::AddSlot(const SlotDescriptor &slot, const Row &row)
{
    const QString &k = row.curveText;
    const QString &label = slot.label;
    const int offset = slot.offset;
    if (row.plain) {
        Add(row, offset, label);
    } else if (k.contains(QLatin1String(" Level"))) {
        // The first row of an AC wave pair.
        const QString &j = row.pairLabel;
        // A "(D/E)" pair uses terminals 3-5, a "(C/D)" pair terminal 2, and any other pair
        // terminals 0-2.
        const bool de = j.contains(QLatin1String("(D/E)"));
        if (offset == 0) {
            Add(row, 0, k);
            SetTerminal(de ? 3 : j.contains(QLatin1String("(C/D)")) ? 2 : 0, AcWave + j);
        } else if (offset == 1) {
            Add(row, 1, AcWave + j + QStringLiteral(" Frequency"));
            SetTerminal(de ? 4 : 1, AcWave + j);
        } else {
            // A single space, not an empty text, so that this terminal does not fall back to the
            // personality's own label.
            SetTerminal(de ? 5 : 2, QStringLiteral(" "));
        }
    } else if (k.contains(QLatin1String(" Frequency"))) {
        // The partner row of an AC wave pair.
        Add(row, offset, k);
        if (k.contains(QLatin1String("(C/D)")))
            SetTerminal(3, QStringLiteral("AC Wave (C/D)"));
        else
            SetTerminal(1, QStringLiteral("AC Wave (A/B)"));
    } else if (k.contains(QLatin1String("DC Motor (Bidirectional)"))) {
        // -1 for any label other than DimA-DimF; SetTerminal ignores it.
        const int output = OutputOfLabel(label);
        // Only the lead slot at offset 0 gets an entry. Other slots at offset 0 or 1 just rename
        // their terminal, and later slots are entered at offset 1.
        if (offset == 0 && slot.pairLead) {
            Add(row, 0, QStringLiteral("Motor Power/Dir (Center Off)"));
            SetTerminal(output, QStringLiteral("Motor Power"));
        } else if (offset <= 1) {
            SetTerminal(output, QStringLiteral("Motor Dir Relay"));
        } else {
            Add(row, 1, label);
        }
    } else if (k.contains(QLatin1String("16-Bit Raw (High Byte First)"))) {
        Add(row, 2 * offset, label + QStringLiteral(" High Byte"));
        Add(row, 2 * offset + 1, label + QStringLiteral(" Low Byte"));
    } else if (k.contains(QLatin1String("16-Bit Raw (Low Byte First)"))) {
        Add(row, 2 * offset, label + QStringLiteral(" Low Byte"));
        Add(row, 2 * offset + 1, label + QStringLiteral(" High Byte"));
    } else if (k.contains(QLatin1String("CW (16-bit H/L)"))) {
        Add(row, 2 * offset, label + QStringLiteral(" Servo High Byte"));
        Add(row, 2 * offset + 1, label + QStringLiteral(" Servo Low Byte"));
    } else {
        Add(row, offset, label);
    }
}

// Example: start 0 with offset 0 gives -1, and (-1 % 512 + 512) % 512 = 511; start 513 with offset
// 0 gives 0.
void DimmerChannelMap::Add(const Row &row, int offset, const QString &text)
{
    // Modulo that stays non-negative for a start below 1.
    const int address = ((row.shownStart + offset - 1) % Universe + Universe) % Universe;
    Entry entry{address, text, false};
    // Every entry already at this address is flagged along with the new one, so all members of a
    // clash are marked.
    for (Entry &other : entries) {
        if (other.address == address) {
            other.clash = true;
            entry.clash = true;
        }
    }
    if (!sorted) {
        entries.append(entry);
        return;
    }
    // The new entry goes before the first larger address, so equal addresses stay in the order
    // they arrived.
    const auto larger = std::find_if(entries.begin(), entries.end(),
                                     [address](const Entry &other) { return other.address > address; });
    entries.insert(larger, entry);
}

void DimmerChannelMap::SetTerminal(int output, const QString &text)
{
    if (output >= 0 && output < Outputs)
        terminalTexts[output] = text;
}

int DimmerChannelMap::LargestAddress() const
{
    int largest = -1;
    for (const Entry &entry : entries)
        largest = std::max(largest, entry.address);
    return largest;
}

// A largest address of 0-8 gives -14, 9-98 gives -7, and 99 or more gives 0.
int DimmerChannelMap::ListX(int largestAddress)
{
    if (largestAddress < 9)
        return -14;
    if (largestAddress < 99)
        return -7;
    return 0;
}
