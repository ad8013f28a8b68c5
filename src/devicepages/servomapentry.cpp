/*
 * Gives the name that means "show no name" and compares two entries by name and record.
 */
#include "servomapentry.h"

QString ServoMapEntry::DefaultName()
{
    return QStringLiteral("<DEFAULT>");
}

bool ServoMapEntry::operator==(const ServoMapEntry &other) const
{
    return name == other.name && record == other.record;
}
