/*
 * Compares two slots on all four fields: row, offset, label and pair lead.
 */
#include "slotdescriptor.h"

bool SlotDescriptor::operator==(const SlotDescriptor &other) const
{
    return row == other.row && offset == other.offset && label == other.label && pairLead == other.pairLead;
}
