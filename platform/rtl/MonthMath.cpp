#include "platform/rtl/MonthMath.h"

#include <utility>

namespace MonthMath {

namespace {

int monthIndex(const QDate& d) { return d.year() * 12 + d.month() - 1; }

} // namespace

QDate incMonth(const QDate& d, int months)
{
    // QDate::addMonths keeps the day or falls back to the target month's last day.
    return d.addMonths(months);
}

QDateTime incMonth(const QDateTime& d, int months)
{
    if (!d.isValid())
        return d;
    return QDateTime(d.date().addMonths(months), d.time(), d.timeSpec());
}

int monthsBetween(const QDate& a, const QDate& b)
{
    return monthsBetween(QDateTime(a, QTime(0, 0), Qt::UTC), QDateTime(b, QTime(0, 0), Qt::UTC));
}

int monthsBetween(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    QDateTime from = a;
    QDateTime to = b;
    if (to < from)
        std::swap(from, to);
    int n = monthIndex(to.date()) - monthIndex(from.date());
    if (n > 0 && incMonth(from, n) > to)
        --n;
    return n;
}

QDate firstDayOfMonth(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : d; }

QDate lastDayOfMonth(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), d.daysInMonth()) : d; }

} // namespace MonthMath
