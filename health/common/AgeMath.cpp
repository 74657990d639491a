#include "health/common/AgeMath.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MonthMath.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace AgeMath {

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = 30.4375;

double spanDays(const QDateTime& a, const QDateTime& b)
{
    return double(std::llabs(a.msecsTo(b))) / kMsPerDay;
}

int monthIndex(const QDate& d) { return d.year() * 12 + d.month(); }

} // namespace

QDateTime incMonth(const QDateTime& d, int months)
{
    return MonthMath::incMonth(d, months);
}

int calendarYears(const QDateTime& birth, const QDateTime& ref)
{
    return ref.date().year() - birth.date().year();
}

int wholeYears(const QDateTime& birth, const QDateTime& ref)
{
    int y = ref.date().year() - birth.date().year();
    if (incMonth(birth, 12 * y) > ref)
        --y;
    return y;
}

QDateTime anniversary(const QDateTime& birth, const QDateTime& ref)
{
    return incMonth(birth, 12 * wholeYears(birth, ref));
}

Age calendarAge(const QDateTime& birth, const QDateTime& ref)
{
    Age age;
    age.years = wholeYears(birth, ref);
    // The anniversary is never later than ref, so the months are counted forwards.
    const QDateTime a = incMonth(birth, 12 * age.years);
    age.months = MonthMath::monthsBetween(a, ref);
    age.days = daysBetween(incMonth(a, age.months), ref);
    return age;
}

double chartAgeMonths(const QDateTime& birth, const QDateTime& measured)
{
    if (birth > measured)
        return 0;
    const Age age = calendarAge(birth, measured);
    const double fraction = age.days >= 11 && age.days <= 20 ? 0.5 : age.days >= 21 && age.days <= 29 ? 1 : 0;
    return age.years * 12 + age.months + fraction;
}

int monthsBegun(const QDateTime& birth, const QDateTime& ref)
{
    return monthIndex(ref.date()) - monthIndex(anniversary(birth, ref).date());
}

int yearsBetween(const QDateTime& a, const QDateTime& b)
{
    return int(std::trunc(spanDays(a, b) / kDaysPerYear));
}

int monthsBetween(const QDateTime& a, const QDateTime& b)
{
    return int(std::trunc(spanDays(a, b) / kDaysPerMonth));
}

int daysBetween(const QDateTime& a, const QDateTime& b)
{
    return int(std::trunc(double(a.msecsTo(b)) / kMsPerDay));
}

int waitingDays(const QDateTime& since, const QDateTime& appointment, int holidays)
{
    QDateTime from = since;
    if (!from.isValid() || from.date() <= naive::epochOfSerials())
        from = appointment;
    else
        from = naive::dateTime(from.date());
    const int days = int(std::trunc(spanDays(from, appointment))) - holidays;
    return std::max(days, 0);
}

int yearsFromDayBefore(const QDateTime& birth, const QDateTime& ref)
{
    const qint64 days = birth.date().addDays(-1).daysTo(ref.date());
    return int(std::trunc(double(days) / kDaysPerYear));
}

Age approximateAge(const QDateTime& birth, const QDateTime& ref)
{
    Age age;
    age.years = yearsBetween(birth, ref);
    const QDateTime movedYears = incMonth(birth, 12 * age.years);
    age.months = monthsBetween(movedYears, ref);
    age.days = daysBetween(incMonth(movedYears, age.months), ref);
    return age;
}

QString formatAge(const Age& age, AgeFormat format)
{
    switch (format) {
    case AgeFormat::YearsMonthsDays:
        return QStringLiteral("%1 Años %2 Meses %3 Dias").arg(age.years).arg(age.months).arg(age.days);
    case AgeFormat::ShortYMDUpper:
        return QStringLiteral("%1A %2M %3D").arg(age.years).arg(age.months).arg(age.days);
    case AgeFormat::ShortYMDLower:
        return QStringLiteral("%1a %2m %3d").arg(age.years).arg(age.months).arg(age.days);
    case AgeFormat::ShortYMUpper:
        return QStringLiteral("%1A %2M").arg(age.years).arg(age.months);
    case AgeFormat::ShortYMLower:
        return QStringLiteral("%1a %2m").arg(age.years).arg(age.months);
    }
    return QString();
}

QString ageText(const QDateTime& birth, const QDateTime& ref, AgeFormat format)
{
    if (birth > ref)
        return QString();
    return formatAge(calendarAge(birth, ref), format);
}

QString shortAgeText(const QDateTime& birth, const QDateTime& ref, AgeFormat format, bool completedMonths)
{
    if (birth > ref)
        return QString();
    Age age = calendarAge(birth, ref);
    if (!completedMonths)
        age.months = monthsBegun(birth, ref);
    return formatAge(age, format);
}

QString ageGroup(int years)
{
    struct Band { int from, to; const char* text; };
    static const Band bands[] = {
        {-1, -1, "000-000"}, {0, 0, "000-001"}, {1, 4, "001-004"}, {5, 14, "005-014"},
        {15, 44, "015-044"}, {45, 59, "045-059"}, {60, 999, "060-999"},
    };
    for (const Band& b : bands)
        if (years >= b.from && years <= b.to)
            return QString::fromLatin1(b.text);
    return QString();
}

int ageGroupByLimits(int age, const QList<int>& limits)
{
    const int n = int(limits.size());
    if (n == 0)
        return -1;
    int group = -1;
    if (age < limits[0])
        group = 0;
    for (int v = 1; v < n; ++v)
        if (limits[v - 1] <= age && age < limits[v])
            group = v - 1;
    if (age > limits[n - 1])
        group = n - 1;
    return group;
}

QList<int> parseAgeLimits(const QString& text)
{
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' no es una lista válida de edades").arg(text));
        out << v;
    }
    return out;
}

} // namespace AgeMath

namespace AgeMath {

ServiceAge serviceAge(const QDateTime& birth, const QDateTime& invoiceDate)
{
    ServiceAge out;
    if (birth > invoiceDate) {
        out.group = ageGroup(-1);
        return out;
    }
    out.computed = true;
    out.age = calendarAge(birth, invoiceDate);
    out.group = ageGroup(out.age.years);
    return out;
}

} // namespace AgeMath
