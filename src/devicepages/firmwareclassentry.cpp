/*
 * Picks the personality list of a model and compares entries by all four lists.
 */
#include "firmwareclassentry.h"

const QVector<Personality> &FirmwareClassEntry::Personalities(bool sixChannel, bool fourChannel) const
{
    // sixChannel is tested first, so it wins when both flags are set.
    if (sixChannel)
        return sixChannelPersonalities;
    if (fourChannel)
        return fourChannelPersonalities;
    return twoChannelPersonalities;
}

bool FirmwareClassEntry::operator==(const FirmwareClassEntry &other) const
{
    // Equality covers every member and uses Personality's own comparison for the lists.
    return curveNames == other.curveNames && twoChannelPersonalities == other.twoChannelPersonalities
           && fourChannelPersonalities == other.fourChannelPersonalities
           && sixChannelPersonalities == other.sixChannelPersonalities;
}
