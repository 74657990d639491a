#pragma once
// Ages of patients, counted the ways the clinical forms and the health reports count
// them. Dates are naive date-times (platform/rtl/DateTimeUtil.h) and are compared
// with their time of day.
//
// Two families of counts are in use:
//  - calendar counts: years to the last anniversary, then months and days, where
//    adding months keeps the day of the month or falls back to the last day of a
//    shorter month (31 January + 1 month = 28 or 29 February);
//  - approximate spans: the days between two moments divided by 365.25 (years) or
//    30.4375 (months), the fraction dropped.
#include <QDateTime>
#include <QList>
#include <QString>

namespace AgeMath {

struct Age {
    int years = 0;
    int months = 0;
    int days = 0;
    bool operator==(const Age&) const = default;
};

// d moved by n calendar months, its time of day kept, its day cut to the target
// month's last day when that month is shorter.
QDateTime incMonth(const QDateTime& d, int months);

// The difference of the calendar years of ref and birth, day and month not counted
// (someone born in December is 1 in January): the age a clinical scale picks its items by.
int calendarYears(const QDateTime& birth, const QDateTime& ref);
// Completed years at ref of someone born on birth ("EdadAA"): the difference of the
// calendar years, one less when birth + 12 x that many months is later than ref.
// Negative (-1 or less) when birth is later than ref.
int wholeYears(const QDateTime& birth, const QDateTime& ref);
// The last anniversary on or before ref: birth + 12 x wholeYears months.
QDateTime anniversary(const QDateTime& birth, const QDateTime& ref);

// Calendar age: whole years, completed months after the anniversary, then the whole
// days left. Worked out for any order of the dates (a birth after ref gives negative
// years, as the reports that skip only future births show); the texts below refuse it.
Age calendarAge(const QDateTime& birth, const QDateTime& ref);
// Calendar months begun after the anniversary: the month difference without the day
// correction, so a month whose day has not come yet already counts (the short texts
// of most clinical modules). Up to 12.
int monthsBegun(const QDateTime& birth, const QDateTime& ref);

// Approximate spans between two moments, whatever their order: |b - a| in days
// divided by 365.25 or 30.4375, fraction dropped.
int yearsBetween(const QDateTime& a, const QDateTime& b);
int monthsBetween(const QDateTime& a, const QDateTime& b);
// Whole days from a to b (fraction dropped; negative when b is earlier).
int daysBetween(const QDateTime& a, const QDateTime& b);
// Years counted from the day before the birth date to the reference day, both without
// their time, in days divided by 365.25 and truncated (programme filters: a patient is
// 10 on his tenth birthday whatever the leap days).
int yearsFromDayBefore(const QDateTime& birth, const QDateTime& ref);
// Age by approximate spans: years by 365.25 days; birth moved by those calendar years;
// months by 30.4375 days from there; moved by those months; whole days left.
Age approximateAge(const QDateTime& birth, const QDateTime& ref);

// The age in months a growth chart plots a measurement at: calendar years x 12 +
// completed months, plus 0.5 for 11 to 20 days left and 1 for 21 to 29 (none for 0 to
// 10 or 30 and more); 0 when the measurement is dated before the birth.
double chartAgeMonths(const QDateTime& birth, const QDateTime& measured);

// Days a patient waited for an appointment since a registration or request: the whole
// days from that day (its time of day dropped) to the appointment, less the holidays the
// server counted in between, never below 0. A missing date (invalid, or on or before the
// day serial 0) counts from the appointment itself, so it waited none.
int waitingDays(const QDateTime& since, const QDateTime& appointment, int holidays);

// The age texts the forms and reports write.
enum class AgeFormat {
    YearsMonthsDays,     // "%d Años %d Meses %d Dias"
    ShortYMDUpper,       // "%dA %dM %dD"
    ShortYMDLower,       // "%da %dm %dd"
    ShortYMUpper,        // "%dA %dM"
    ShortYMLower,        // "%da %dm"
};
QString formatAge(const Age& age, AgeFormat format);

// The long text of the calendar age ("%d Años %d Meses %d Dias", or another pattern
// with days); empty when birth is later than ref.
QString ageText(const QDateTime& birth, const QDateTime& ref, AgeFormat format = AgeFormat::YearsMonthsDays);
// The short text of years and months; months are the calendar months begun, or the
// completed months when completedMonths is true (the modules whose short text
// corrects by the day). Empty when birth is later than ref.
QString shortAgeText(const QDateTime& birth, const QDateTime& ref, AgeFormat format, bool completedMonths = false);

// The age group of the activity reports ("GrupoEdad") by whole years: -1 (born after
// the reference date) "000-000", 0 "000-001", 1-4 "001-004", 5-14 "005-014",
// 15-44 "015-044", 45-59 "045-059", 60-999 "060-999"; any other value "".
QString ageGroup(int years);

// The age of a billed service's patient at the invoice date, as the service-record
// reviews show it: the calendar age and its group. A birth after the invoice leaves
// the ages uncomputed (`computed` false) and counts as -1 years, group "000-000".
struct ServiceAge {
    bool computed = false;
    Age age{};
    QString group{};
};
ServiceAge serviceAge(const QDateTime& birth, const QDateTime& invoiceDate);

// The group of an age against ascending limits L0..Ln-1 (the morbidity report): below
// L0 group 0; L(v-1) <= age < L(v) group v-1; above the last limit group n-1; an age
// equal to the last limit falls in no group (-1), as the stored reports count it.
int ageGroupByLimits(int age, const QList<int>& limits);
// "1,6,12,18,29,60" as limits; ConversionError naming the text when it is not a list
// of whole numbers.
QList<int> parseAgeLimits(const QString& text);

} // namespace AgeMath
