#pragma once
// The monthly cash plan (PAC) of a budget line: twelve monthly amounts that add up to
// the line's net amount. A proposal spreads the net amount in whole units from a first
// month on, the cents gathered in December; moving an amount between months keeps the
// total: a change in January to November comes out of December, a change in December
// out of November. Exact currency arithmetic throughout.
#include "platform/rtl/Currency.h"

#include <array>

namespace CashPlan {

using Months = std::array<Currency, 12>;   // January .. December

// The plan of ATotal from AFirstMonth (1..12; out of range is taken as the nearest):
// the months before it 0, the months from it to November the whole units of
// ATotal / (13 - AFirstMonth) (truncated toward zero), December the rest.
Months generate(const Currency& ATotal, int AFirstMonth = 1);

// After the user changed month AEdited (1..12): for January to November, December :=
// ATotal - (January .. November); for December, November absorbs the difference.
void rebalance(Months& APlan, const Currency& ATotal, int AEdited);

Currency sum(const Months& APlan);

} // namespace CashPlan
