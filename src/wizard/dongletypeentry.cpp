/*
 * Builds the dongle-type table in DongleType order, so each row's index field equals its position
 * and a type can index the vector directly. Each row pairs its display texts with the "ATDD"
 * answers that identify it. Row 0 has a placeholder reply and empty display texts, so a port that
 * answers nothing useful shows no dongle. A new call builds a new vector each time.
 */
#include "dongletypeentry.h"

QVector<DongleTypeEntry> DongleTypeEntry::BuildTable()
{
    // Rows 1, 3, 5 and 8 share this purple accent, rows 2 and 6 the blue one and rows 4 and 7 the
    // red one.
    const QString purple = QStringLiteral("255, 100, 206");
    const QString blue = QStringLiteral("100, 170, 255");
    const QString red = QStringLiteral("255, 72, 96");
    return {
        {0, QStringLiteral("Red"), QString(), QString(), QString(), {QStringLiteral("-----")}},
        {1, QStringLiteral("Purple"), purple, QStringLiteral("2.4GHz ZIruri"),
         QStringLiteral("Velkra 2.4GHz ZIruri Dongle"), {QStringLiteral("10000"), QStringLiteral("1000C")}},
        {2, QStringLiteral("Blue"), blue, QStringLiteral("900MHz"),
         QStringLiteral("Velkra 900MHz Dongle-Mode Device"), {QStringLiteral("C0000"), QStringLiteral("B0000")}},
        {3, QStringLiteral("Purple"), purple, QStringLiteral("2.4GHz (XB1)"),
         QStringLiteral("Velkra 2.4GHz Dongle-Mode Device"), {QStringLiteral("ERROR")}},
        {4, QStringLiteral("Red"), red, QStringLiteral("900MHz Kova"),
         QStringLiteral("Brisel Kova Dongle-Mode Device"), {QStringLiteral("F0000")}},
        {5, QStringLiteral("Purple"), purple, QStringLiteral("2.4GHz"),
         QStringLiteral("DEMO - Velkra 2.4GHz"), {QStringLiteral("1000C")}},
        {6, QStringLiteral("Blue"), blue, QStringLiteral("900MHz"),
         QStringLiteral("DEMO - Velkra 900MHz"), {QStringLiteral("C0000"), QStringLiteral("B0000")}},
        {7, QStringLiteral("Red"), red, QStringLiteral("900MHz Kova"),
         QStringLiteral("DEMO - Brisel Kova"), {QStringLiteral("F0000")}},
        // The XB3 module's reply is one byte longer; it arrives with its CR.
        {8, QStringLiteral("Purple"), purple, QStringLiteral("2.4GHz (XB3)"),
         QStringLiteral("Velkra 2.4GHz Dongle-Mode Device (XB3)"), {QStringLiteral("130000\r")}},
    };
}
