#pragma once
// Date-times are naive: the wall-clock value, held as a QDateTime in UTC so that no
// time zone or daylight rule ever shifts it. On the wire they travel as Unix
// seconds of that wall value; single values read from replies and TDateTime
// arithmetic use day serials counted from 1899-12-30.
#include "platform/rtl/Clock.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>

namespace naive {

inline QDateTime dateTime(const QDate& d, const QTime& t = QTime(0, 0))
{
    return QDateTime(d, t.isValid() ? t : QTime(0, 0), Qt::UTC);
}
inline QDateTime dateTime(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0, int ms = 0)
{
    return dateTime(QDate(y, m, d), QTime(hh, mm, ss, ms));
}
// Reinterprets any QDateTime's wall-clock fields as a naive value.
inline QDateTime fromWallClock(const QDateTime& dt)
{
    return dt.isValid() ? QDateTime(dt.date(), dt.time(), Qt::UTC) : QDateTime();
}
inline QDate epochOfSerials() { return QDate(1899, 12, 30); }

// The process clock's wall-clock now, and today at midnight.
inline QDateTime now() { return Clock::instance().now(); }
inline QDateTime today() { return dateTime(Clock::instance().now().date()); }

inline int64_t toUnixSeconds(const QDateTime& dt) { return fromWallClock(dt).toSecsSinceEpoch(); }
inline QDateTime fromUnixSeconds(int64_t secs) { return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC); }

// A time of day alone sits on the serial epoch day (08:30 -> -2209131000 s).
inline QDateTime timeOnly(const QTime& t) { return dateTime(epochOfSerials(), t); }

// Day serial: whole days since 1899-12-30 plus the fraction of the day.
inline double toSerial(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0.0;
    const QDateTime n = fromWallClock(dt);
    const double days = double(epochOfSerials().daysTo(n.date()));
    const double frac = double(n.time().msecsSinceStartOfDay()) / 86400000.0;
    // Negative serials keep the time as a positive fraction (platform rule).
    return days >= 0 ? days + frac : days - frac;
}
inline QDateTime fromSerial(double serial)
{
    const double whole = serial >= 0 ? std::floor(serial) : std::ceil(serial);
    const double frac = std::fabs(serial - whole);
    qint64 ms = qint64(frac * 86400000.0 + 0.5);
    if (ms >= 86400000)
        ms = 86399999;
    return dateTime(epochOfSerials().addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace naive
