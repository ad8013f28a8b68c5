#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "slotdescriptor.h"

// The DMX channel map of a dimmer personality: one entry per DMX slot the
// dimmer listens to, named by the slot and by the curve of its sub-device
// row, and the texts that curves give the output terminals. Widget-free;
// the page shows the result.
class DimmerChannelMap
{
public:
    static constexpr int Outputs = 6;       // terminals A-F
    static constexpr int Universe = 512;

    // What the map needs of one sub-device row.
    struct Row
    {
        int shownStart = 1;     // the start spin box's value, 1-based
        QString curveText;      // the row's curve combo text
        bool plain = true;      // no enabled descriptor: its slots are plain entries
        QString pairLabel;      // the descriptor's AC wave pair text
    };

    struct Entry
    {
        int address = 0;        // 0-511
        QString text;
        bool clash = false;     // another entry has the same address
    };

    // Builds the entries of the slots in layout order (or by address when
    // sortByAddress) and the terminal texts. rows holds rows 0-3.
    void Build(const QVector<SlotDescriptor> &slotLayout, const QVector<Row> &rows, bool sortByAddress);

    const QVector<Entry> &Entries() const { return entries; }
    // Per output A-F; empty where the personality's own label applies.
    const QStringList &TerminalTexts() const { return terminalTexts; }
    // The largest address, -1 without entries.
    int LargestAddress() const;
    // The x of the list widget that keeps the address column aligned.
    static int ListX(int largestAddress);

private:
    void Add(const Row &row, int offset, const QString &text);
    void SetTerminal(int output, const QString &text);
    void AddSlot(const SlotDescriptor &slot, const Row &row);

    QVector<Entry> entries;
    QStringList terminalTexts;
    bool sorted = false;
};
