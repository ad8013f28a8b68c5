/*
 * Plans which 64-slot blocks the range stream sends and whether the two override levels go into
 * their bars. The override state is fixed when the object is built, and each plan is derived from
 * it.
 */
#include "rangeoverrides.h"

#include <QtGlobal>

namespace {

void Mark(RangeOverrides::Plan &plan, int block)
{
    // Skipping blocks that are out of range or already marked keeps blockCount a count of distinct
    // blocks. For example, low 0 and high 70 mark blocks 0 and 1, so an override at address 65
    // adds nothing.
    if (block < 0 || block >= RangeOverrides::BlockCount || plan.blocks[block])
        return;
    plan.blocks[block] = true;
    ++plan.blockCount;
}

} // namespace

RangeOverrides::RangeOverrides(bool enabled, int address0, int address1)
    : m_enabled(enabled)
    , m_address0(address0)
    , m_address1(address1)
{
}

RangeOverrides::Plan RangeOverrides::ForRange(int low, int high) const
{
    Plan plan;
    for (int block = qMax(low, 0) / 64; block <= qMin(high, 511) / 64; ++block)
        Mark(plan, block);
    if (!m_enabled)
        return plan;
    Mark(plan, BlockOfAddress(m_address0));
    plan.writeOverride0 = true;
    plan.markOverride1 = true;
    if (m_address1 == m_address0) {
        plan.override1Duplicate = true;
        return plan;
    }
    Mark(plan, BlockOfAddress(m_address1));
    plan.writeOverride1 = true;
    return plan;
}

bool RangeOverrides::Protects(int bar) const
{
    return m_enabled && (bar == m_address0 - 1 || bar == m_address1 - 1);
}
