#pragma once
// The titles of the six age buckets of the receivables reports, from the company's
// limits (EdadCar1 to EdadCar5, in months; 0 = not set): "0-30 días", "31-60 días", ...,
// "Más 180 días" when the company sets none.
#include <QString>
#include <QStringList>
#include <array>

class Currency;
class TClientDataSet;

namespace AgingTitles {

// The limits in days: the whole part of months × 30 (1.5 months are 45 days); the
// defaults 30, 60, 90, 120 and 180 when the first limit is 0.
std::array<int, 5> limitDays(const std::array<Currency, 5>& AMonths);
// The six titles of those limits; a bucket past the last limit set is "Más <n> días",
// and the ones after it are empty.
QStringList titles(const std::array<int, 5>& ADays);
// The company row about to be posted takes its titles (TituloEdad1 to TituloEdad6);
// a row without EdadCar1 or without the title fields is left as it is.
void apply(TClientDataSet& ACompany);

// The documents-by-insurer report titles six buckets from six limits (EdadCar1 to
// EdadCar6, months): the whole part of months × 30 each, or 30, 60, 90, 120, 180 and
// 180 days when the first limit is 0; each limit stands as the company set it, a 0 past
// the first included.
std::array<int, 6> sixLimitDays(const std::array<Currency, 6>& AMonths);
// "0-d1 días", "d1+1-d2 días", ..., "d4+1-d5 días" and "Más d6 días".
QStringList sixTitles(const std::array<int, 6>& ADays);

} // namespace AgingTitles
