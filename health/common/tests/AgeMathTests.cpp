// Ages across month ends, 29 February and leap years, in the texts the clinical forms
// and the health reports write.
#include "health/common/AgeMath.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace AgeMath;

QDateTime at(const char* text)
{
    QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dt.isValid())
        dt = QDateTime::fromString(QString::fromLatin1(text) + QStringLiteral(" 00:00"), QStringLiteral("yyyy-MM-dd HH:mm"));
    return naive::fromWallClock(dt);
}

TEST(AgeMath, CalendarAgeAcrossMonthEndsAndLeapYears)
{
    struct Case {
        const char* birth;
        const char* ref;
        const char* full;       // "%d Años %d Meses %d Dias"
        const char* shortBegun; // "%da %dm", months begun
        const char* shortDone;  // "%dA %dM", months completed
        int years;              // EdadAA
    };
    const Case cases[] = {
        // 31 January + 1 month is 28 February: the last whole month ends there.
        {"2020-01-31", "2021-03-01", "1 Años 1 Meses 1 Dias", "1a 2m", "1A 1M", 1},
        {"2000-01-31", "2001-03-01", "1 Años 1 Meses 1 Dias", "1a 2m", "1A 1M", 1},
        {"2023-01-31", "2023-02-28", "0 Años 1 Meses 0 Dias", "0a 1m", "0A 1M", 0},
        {"2020-01-31", "2020-02-29", "0 Años 1 Meses 0 Dias", "0a 1m", "0A 1M", 0},
        {"2000-03-31", "2024-02-29", "23 Años 11 Meses 0 Dias", "23a 11m", "23A 11M", 23},
        {"2000-12-31", "2001-01-01", "0 Años 0 Meses 1 Dias", "0a 1m", "0A 0M", 0},
        // The day of the month not reached yet: the short text already counts that month.
        {"2000-05-20", "2010-05-10", "9 Años 11 Meses 20 Dias", "9a 12m", "9A 11M", 9},
        {"2020-05-20", "2024-03-10", "3 Años 9 Meses 19 Dias", "3a 10m", "3A 9M", 3},
        {"2020-03-15", "2024-03-14", "3 Años 11 Meses 28 Dias", "3a 12m", "3A 11M", 3},
        {"2000-03-15", "2024-03-14", "23 Años 11 Meses 28 Dias", "23a 12m", "23A 11M", 23},
        {"2000-03-15", "2024-03-15", "24 Años 0 Meses 0 Dias", "24a 0m", "24A 0M", 24},
        {"2020-01-15", "2020-03-10", "0 Años 1 Meses 24 Dias", "0a 2m", "0A 1M", 0},
        // Times of day count.
        {"2021-05-15 08:00", "2024-05-15 08:00", "3 Años 0 Meses 0 Dias", "3a 0m", "3A 0M", 3},
        {"2021-05-15 08:00", "2024-05-14 08:00", "2 Años 11 Meses 29 Dias", "2a 12m", "2A 11M", 2},
        {"2021-05-15 08:00", "2024-05-15 07:59", "2 Años 11 Meses 29 Dias", "2a 12m", "2A 11M", 2},
        // Born on 29 February: the anniversary of a common year is 28 February, and the
        // months after it are counted from that day.
        {"2020-02-29", "2021-02-27", "0 Años 11 Meses 29 Dias", "0a 12m", "0A 11M", 0},
        {"2020-02-29", "2021-02-28", "1 Años 0 Meses 0 Dias", "1a 0m", "1A 0M", 1},
        {"2020-02-29", "2021-03-28", "1 Años 1 Meses 0 Dias", "1a 1m", "1A 1M", 1},
        // The day before a leap birthday: the clamped anniversary (28 February 2023) plus
        // 12 months is 28 February 2024 itself, so the counts read 3 years and 12 months.
        {"2020-02-29", "2024-02-28", "3 Años 12 Meses 0 Dias", "3a 12m", "3A 12M", 3},
        {"2020-02-29", "2024-02-29", "4 Años 0 Meses 0 Dias", "4a 0m", "4A 0M", 4},
        // Born on the 30th: a short month cuts the monthly step to its last day.
        {"2023-01-30", "2023-03-01", "0 Años 1 Meses 1 Dias", "0a 2m", "0A 1M", 0},
        {"2023-03-30", "2023-04-29", "0 Años 0 Meses 30 Dias", "0a 1m", "0A 0M", 0},
        {"2023-03-30", "2023-04-30", "0 Años 1 Meses 0 Dias", "0a 1m", "0A 1M", 0},
    };
    for (const Case& c : cases) {
        const QDateTime birth = at(c.birth), ref = at(c.ref);
        SCOPED_TRACE(std::string(c.birth) + " -> " + c.ref);
        EXPECT_EQ(ageText(birth, ref), QString::fromUtf8(c.full));
        EXPECT_EQ(shortAgeText(birth, ref, AgeFormat::ShortYMLower), QString::fromLatin1(c.shortBegun));
        EXPECT_EQ(shortAgeText(birth, ref, AgeFormat::ShortYMUpper, true), QString::fromLatin1(c.shortDone));
        EXPECT_EQ(wholeYears(birth, ref), c.years);
    }
}

TEST(AgeMath, TextPatternsAndBirthsAfterTheReference)
{
    const Age age{34, 2, 5};
    EXPECT_EQ(formatAge(age, AgeFormat::YearsMonthsDays), QString::fromUtf8("34 Años 2 Meses 5 Dias"));
    EXPECT_EQ(formatAge(age, AgeFormat::ShortYMDUpper), "34A 2M 5D");
    EXPECT_EQ(formatAge(age, AgeFormat::ShortYMDLower), "34a 2m 5d");
    EXPECT_EQ(formatAge(age, AgeFormat::ShortYMUpper), "34A 2M");
    EXPECT_EQ(formatAge(age, AgeFormat::ShortYMLower), "34a 2m");
    EXPECT_EQ(ageText(at("2020-05-20"), at("2024-03-10"), AgeFormat::ShortYMDLower), "3a 9m 19d");

    // Texts are empty for a birth after the reference date; the counts still come out
    // negative for the reports that show them.
    EXPECT_EQ(ageText(at("2024-05-10"), at("2024-05-01")), QString());
    EXPECT_EQ(shortAgeText(at("2024-05-10"), at("2024-05-01"), AgeFormat::ShortYMUpper), QString());
    EXPECT_EQ(calendarAge(at("2024-05-10"), at("2024-05-01")), (Age{-1, 11, 21}));
    EXPECT_EQ(wholeYears(at("2020-06-01"), at("2020-01-01")), -1);
}

TEST(AgeMath, ApproximateSpansOf365AndAQuarterDays)
{
    // 3652 days from the birth date fall short of ten mean years; from the day before they do not.
    EXPECT_EQ(yearsBetween(at("2013-03-10"), at("2023-03-10")), 9);
    EXPECT_EQ(yearsFromDayBefore(at("2013-03-10 15:00"), at("2023-03-10 08:00")), 10);
    // 6,574 days are 17.998 mean years, 6,575 are 18.001; the order of the dates does not matter.
    const QDateTime now = at("2024-06-01 10:00");
    EXPECT_EQ(yearsBetween(now.addDays(-6574), now), 17);
    EXPECT_EQ(yearsBetween(now, now.addDays(-6575)), 18);
    // On a birthday the mean year may not be complete yet.
    EXPECT_EQ(yearsBetween(at("2000-03-01"), at("2001-03-01")), 0);
    EXPECT_EQ(wholeYears(at("2000-03-01"), at("2001-03-01")), 1);
    // 395 days are 12 whole months of 30.4375 days.
    EXPECT_EQ(monthsBetween(at("2000-01-31"), at("2001-03-01")), 12);
    EXPECT_EQ(monthsBetween(at("2000-12-31"), at("2001-01-01")), 0);
    // Years by mean years, then months and days from the moved birth date.
    EXPECT_EQ(approximateAge(at("2001-03-01"), at("2002-03-01")), (Age{0, 11, 28}));
    EXPECT_EQ(approximateAge(at("1990-07-15"), at("2024-07-20")), (Age{34, 0, 5}));
    EXPECT_EQ(daysBetween(at("2024-03-01 08:00"), at("2024-03-02 07:59")), 0);
    EXPECT_EQ(daysBetween(at("2024-03-02"), at("2024-03-01")), -1);
}

TEST(AgeMath, AgeGroupBandsAtTheirEdges)
{
    struct Case { int years; const char* group; };
    const Case cases[] = {
        {-2, ""}, {-1, "000-000"}, {0, "000-001"}, {1, "001-004"}, {4, "001-004"}, {5, "005-014"},
        {14, "005-014"}, {15, "015-044"}, {44, "015-044"}, {45, "045-059"}, {59, "045-059"},
        {60, "060-999"}, {999, "060-999"}, {1000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ageGroup(c.years), QString::fromLatin1(c.group)) << c.years;
}

TEST(AgeMath, AgeGroupsByLimitsLeaveTheLastLimitOut)
{
    const QList<int> defaults = parseAgeLimits("1,6,12,18,29,60");
    struct Case { int age; int group; };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{5, 0}, Case{6, 1}, Case{11, 1}, Case{12, 2}, Case{17, 2},
                          Case{18, 3}, Case{28, 3}, Case{29, 4}, Case{59, 4}, Case{60, -1}, Case{61, 5}, Case{75, 5}})
        EXPECT_EQ(ageGroupByLimits(c.age, defaults), c.group) << c.age;

    const QList<int> company = parseAgeLimits(" 5, 15 ,45");
    for (const Case& c : {Case{0, 0}, Case{14, 0}, Case{15, 1}, Case{44, 1}, Case{45, -1}, Case{46, 2}})
        EXPECT_EQ(ageGroupByLimits(c.age, company), c.group) << c.age;

    EXPECT_THROW(parseAgeLimits("5,quince,45"), ConversionError);
    EXPECT_THROW(parseAgeLimits(""), ConversionError);
}

} // namespace

namespace {

TEST(AgeMath, ServiceAgeAtTheInvoiceDate)
{
    const struct {
        const char* birth;
        const char* invoice;
        bool computed;
        Age age;
        const char* group;
    } cases[] = {
        {"2020-01-15", "2024-03-10", true, {4, 1, 24}, "001-004"},
        {"2024-03-10", "2024-03-10", true, {0, 0, 0}, "000-001"},
        {"1960-03-11", "2024-03-10", true, {63, 11, 28}, "060-999"},
        {"2024-03-11", "2024-03-10", false, {}, "000-000"},
    };
    for (const auto& c : cases) {
        const ServiceAge got = serviceAge(at(c.birth), at(c.invoice));
        EXPECT_EQ(got.computed, c.computed) << c.birth;
        if (c.computed) {
            EXPECT_EQ(got.age, c.age) << c.birth << " " << got.age.years << "/" << got.age.months << "/" << got.age.days;
        }
        EXPECT_EQ(got.group, QString::fromLatin1(c.group)) << c.birth;
    }
}

} // namespace

namespace {

TEST(AgeMath, ChartAgeAddsHalfOrWholeMonthsByTheDaysLeft)
{
    const struct {
        const char* birth;
        const char* measured;
        double months;
    } cases[] = {
        {"2024-01-10", "2024-03-20", 2},     // 2 months 10 days
        {"2024-01-10", "2024-03-21", 2.5},   // 11 days
        {"2024-01-10", "2024-03-30", 2.5},   // 20 days
        {"2024-01-10", "2024-03-31", 3},     // 21 days
        {"2024-01-10", "2024-04-08", 3},     // 29 days
        {"2023-01-31", "2023-03-30", 1},     // 1 month 30 days: no fraction
        {"2022-05-15", "2024-05-15", 24},
        {"2024-03-21", "2024-03-20", 0},     // before the birth
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AgeMath::chartAgeMonths(at(c.birth), at(c.measured)), c.months) << c.birth << " " << c.measured;
}

} // namespace

namespace {

// The waiting-time reports: whole days from the registration's day to the appointment,
// less the holidays the server counted, never negative; no date counts none.
TEST(AgeMath, WaitingDaysFromTheRegistrationsDayLessHolidays)
{
    struct Case {
        const char* since;   // "" = no date
        const char* appointment;
        int holidays;
        int days;
    };
    const Case cases[] = {
        {"2024-02-01 14:00", "2024-02-05 09:30", 1, 3},
        {"2024-02-01 14:00", "2024-02-05 09:30", 0, 4},
        {"2024-02-05 08:00", "2024-02-05 09:30", 0, 0},
        {"2024-02-05 08:00", "2024-02-05 09:30", 2, 0},
        // Counted from midnight of the registration's day.
        {"2024-02-04 08:00", "2024-02-05 23:00", 0, 1},
        {"", "2024-02-05 09:30", 3, 0},
        {"1899-12-30 00:00", "2024-02-05 09:30", 0, 0},
        // A registration after the appointment counts its distance, as the reports do.
        {"2024-02-08 10:00", "2024-02-05 09:30", 0, 2},
    };
    for (const Case& c : cases) {
        const QDateTime since = *c.since ? at(c.since) : QDateTime();
        EXPECT_EQ(waitingDays(since, at(c.appointment), c.holidays), c.days) << c.since << " -> " << c.appointment;
    }
}

} // namespace
