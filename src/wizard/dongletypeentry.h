#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One row of the wizard's dongle-type table: how a dongle type looks in the
// window and which answers to "ATDD" identify it.
struct DongleTypeEntry
{
    int index = 0;            // the DongleType, equal to the row's position
    QString colourName;       // ":/Tarnwick/Resources/Radio<colourName>.png"
    QString rgbText;          // accent colour "r, g, b"; empty for row 0
    QString shortName;        // the radio type label
    QString fullName;         // shown in the port list; the DEMO rows' port name
    QStringList atddReplies;

    // The nine rows, DongleType 0..8. Row 0 stands for no dongle found: its
    // empty fullName marks a port without a dongle-mode device. The DEMO rows
    // repeat replies of rows 1, 2 and 4 after them, so a hardware reply
    // always resolves to the hardware row.
    static QVector<DongleTypeEntry> BuildTable();
};
