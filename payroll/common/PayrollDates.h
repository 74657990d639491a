#pragma once
// Calendar arithmetic of payroll: days between two dates counted on a calendar of
// 30-day months, as vacations and liquidations are paid.
#include <QDate>

namespace Payroll {

// The days from AInicio to AFinal, both included, every month counted as 30 days: a
// 31st counts as the 30th, and the last day of a month (the 28th or 29th of February,
// the 30th of a 30-day month) as day 30. An end the day before the start gives 0; an
// invalid date gives 0.
int DiasEntreFechas(QDate AInicio, QDate AFinal);

} // namespace Payroll
