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

} // namespace AgingTitles
