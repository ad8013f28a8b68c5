#pragma once

// The values a control can show of a register word: the control shows
// word + offset, from lowest to highest; a word outside that is shown
// clamped. The default shows every word as it is.
struct ShownRange
{
    int lowest = 0;
    int highest = 0xFFFF;
    int offset = 0;

    int Shown(int word) const { return word + offset; }
    bool Shows(int word) const { return Shown(word) >= lowest && Shown(word) <= highest; }

    // A spin box's range (any control with minimum() and maximum()).
    template <typename Box>
    static ShownRange Of(const Box *box, int offset = 0)
    {
        return ShownRange{box->minimum(), box->maximum(), offset};
    }
};
