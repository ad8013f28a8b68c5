#pragma once

#include <array>

// What the address range streams and which bars the two override faders hold.
// While overrides are enabled their levels stand on top of the range: their
// blocks are sent even outside low..high, and neither the chase nor the
// all-faders buttons write their bars. When both hold one address, override 0
// has it.
class RangeOverrides
{
public:
    static constexpr int BlockCount = 8;   // 64-slot blocks of the universe

    struct Plan
    {
        std::array<bool, BlockCount> blocks{};
        int blockCount = 0;
        bool writeOverride0 = false;      // override 0's level goes into its bar
        bool writeOverride1 = false;
        bool override1Duplicate = false;  // mark override 1's address box
        bool markOverride1 = false;       // its mark is set or cleared at all
    };

    // low and high are bar indices (0..511); the addresses are 1..512.
    RangeOverrides(bool enabled, int address0, int address1);

    Plan ForRange(int low, int high) const;
    // A bar (index 0..511) that only its override may write.
    bool Protects(int bar) const;

    static int BlockOfAddress(int address) { return (address - 1) / 64; }

private:
    bool m_enabled;
    int m_address0;
    int m_address1;
};
