#include "budget/common/CashPlan.h"

#include <algorithm>

namespace CashPlan {

Months generate(const Currency& ATotal, int AFirstMonth)
{
    const int first = std::clamp(AFirstMonth, 1, 12);
    const int64_t spread = 13 - first;   // the months from the first to December
    // Whole units of the quotient: the raw value is in ten-thousandths, so dividing by
    // spread * Scale truncates toward zero to units.
    const Currency share = Currency::fromInt(ATotal.raw() / (spread * Currency::Scale));
    Months plan{};
    for (int m = first; m <= 11; ++m)
        plan[size_t(m - 1)] = share;
    Currency given;
    for (int m = 0; m < 11; ++m)
        given += plan[size_t(m)];
    plan[11] = ATotal - given;
    return plan;
}

void rebalance(Months& APlan, const Currency& ATotal, int AEdited)
{
    if (AEdited < 1 || AEdited > 12)
        return;
    if (AEdited < 12) {
        Currency others;
        for (int m = 0; m < 11; ++m)
            others += APlan[size_t(m)];
        APlan[11] = ATotal - others;
        return;
    }
    APlan[10] = APlan[10] + ATotal - sum(APlan);
}

Currency sum(const Months& APlan)
{
    Currency total;
    for (const Currency& c : APlan)
        total += c;
    return total;
}

} // namespace CashPlan
