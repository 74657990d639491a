#pragma once
// Calendar months on naive dates (DateTimeUtil.h): moving a date by months, the whole
// months between two dates, and the first and last day of a month. A date moved by
// months keeps its day where the target month has it and falls back to that month's
// last day otherwise (31 January + 1 month = 28 or 29 February); the time of day rides
// along unchanged.
//
//   const QDateTime due = MonthMath::incMonth(fechaIni, plazo);          // 2024-01-31 + 1 -> 2024-02-29
//   const int meses = MonthMath::monthsBetween(fechaIngreso, fechaCorte);  // completed months
//   p.FechaFin = naive::dateTime(MonthMath::lastDayOfMonth(first));
#include <QDate>
#include <QDateTime>

namespace MonthMath {

QDate incMonth(const QDate& d, int months);
QDateTime incMonth(const QDateTime& d, int months);

// Completed calendar months between two moments, whatever their order (never
// negative): the most months the earlier can be moved by and still not pass the
// later. 31 January to 29 February 2024 is one month; 15 January to 14 February none.
int monthsBetween(const QDate& a, const QDate& b);
int monthsBetween(const QDateTime& a, const QDateTime& b);

QDate firstDayOfMonth(const QDate& d);
QDate lastDayOfMonth(const QDate& d);

} // namespace MonthMath
