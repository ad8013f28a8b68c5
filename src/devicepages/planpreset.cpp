/*
 * Keeps the fixed replication plans and the four channel sequences' names and icons as
 * function-local statics. They are built on first call and returned by reference; names and icons
 * line up by sequence code.
 */
#include "planpreset.h"

const QVector<PlanPreset> &PlanPreset::Table()
{
    // Each row holds name, sequence code, keyframe length and group size. For example, "Versatile
    // 30" uses sequence 2, "Inc/Dec", with a keyframe length of 30.
    static const QVector<PlanPreset> table{
        {QStringLiteral("Unison"), 0, 1, 0},
        {QStringLiteral("DMX 1:1 Normal"), 0, 0, 1},
        {QStringLiteral("DMX 1:1 Reverse"), 1, 0, 1},
        {QStringLiteral("Marquee 2"), 0, 2, 1},
        {QStringLiteral("Marquee 3"), 0, 3, 1},
        {QStringLiteral("Versatile 30"), 2, 30, 1},
        {QStringLiteral("Versatile 60"), 2, 60, 1},
    };
    return table;
}

const QStringList &PlanPreset::SequenceNames()
{
    static const QStringList names{QStringLiteral("Increment"), QStringLiteral("Decrement"),
                                   QStringLiteral("Inc/Dec"), QStringLiteral("Dec/Inc")};
    return names;
}

const QStringList &PlanPreset::SequenceIcons()
{
    static const QStringList icons{
        QStringLiteral(":/Tarnwick/Resources/Increase.png"), QStringLiteral(":/Tarnwick/Resources/Decrease.png"),
        QStringLiteral(":/Tarnwick/Resources/IncDec.png"), QStringLiteral(":/Tarnwick/Resources/DecInc.png")};
    return icons;
}
