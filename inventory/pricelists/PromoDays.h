#pragma once
// The days of the week a promotion applies on, as the server keeps them: one bit per day,
// day i (1 Sunday ... 7 Saturday, as the week's day numbers run) worth 2 to the power i,
// so all seven make 254 and the value 1 stands for no day.
#include <array>

namespace PromoDays {

using Days = std::array<bool, 7>;   // [0] Sunday (Dia1) ... [6] Saturday (Dia7)

inline constexpr int kAllDays = 254;

// The days set in a stored value (its bit 1, and any beyond Saturday, name no day).
constexpr Days daysOf(int AMask)
{
    Days days{};
    for (int i = 1; i <= 7; ++i)
        days[i - 1] = (AMask & (1 << i)) != 0;
    return days;
}

// The value stored for the days checked.
constexpr int maskOf(const Days& ADays)
{
    int mask = 0;
    for (int i = 1; i <= 7; ++i)
        if (ADays[i - 1])
            mask |= 1 << i;
    return mask;
}

} // namespace PromoDays
