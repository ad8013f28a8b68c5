/*
 * Holds the fixed reply-kind table; Entry bounds-checks the index, so an out-of-range kind reads
 * as empty.
 */
#include "replytypetable.h"

ReplyTypeTable::ReplyTypeTable()
    : entries{{0x0CB0, 0x0000, 0x06B2, 0x0AB3, 0x08B4, 0x0000, 0x13B6}}
{
}

quint16 ReplyTypeTable::Entry(int index) const
{
    if (index < 0 || index >= Size)
        return 0;
    return entries[size_t(index)];
}
