// The columns of a billed service: the billing month, the completed years at the billing
// date with their group, and what stays empty when a date is missing.
#include "health/specialistactivities/SpecialistRows.h"

#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

QDateTime day(int y, int m, int d)
{
    return naive::dateTime(y, m, d);
}

TEST(SpecialistRows, TheAgeCountsCompletedYearsAtTheBillingDate)
{
    struct Case {
        QDateTime doc, nac;
        int years;
        const char* group;
    };
    const Case cases[] = {
        {day(2024, 6, 14), day(2000, 6, 15), 23, "015-044"},   // the day before the birthday
        {day(2024, 6, 15), day(2000, 6, 15), 24, "015-044"},   // the birthday itself
        {day(2024, 6, 15), day(2024, 6, 16), -1, "000-000"},   // born after the invoice
        {day(2024, 6, 15), day(2024, 6, 15), 0, "000-001"},
        {day(2024, 3, 1), day(2020, 2, 29), 4, "001-004"},     // a leap-day birth on 1 March
        {day(2024, 2, 28), day(2020, 2, 29), 3, "001-004"},
        {day(2024, 6, 15), day(1964, 6, 15), 60, "060-999"},
        {day(2024, 6, 15), day(1964, 6, 16), 59, "045-059"},
        {day(2024, 6, 15), day(1000, 1, 1), 1024, ""},        // no group past 999
    };
    for (const Case& c : cases) {
        const SpecialistRows::Computed r = SpecialistRows::compute(c.doc, c.nac);
        EXPECT_TRUE(r.aged) << c.nac.toString().toStdString();
        EXPECT_EQ(r.edadAA, c.years) << c.nac.toString().toStdString();
        EXPECT_EQ(r.grupoEdad, QString::fromLatin1(c.group)) << c.nac.toString().toStdString();
    }
}

TEST(SpecialistRows, TheBillingMonthAndMissingDates)
{
    SpecialistRows::Computed r = SpecialistRows::compute(day(2023, 12, 5), day(1990, 1, 1));
    EXPECT_EQ(r.mes, 202312);
    EXPECT_EQ(r.nombreMes, QStringLiteral("Diciembre"));
    r = SpecialistRows::compute(day(2024, 3, 31), QDateTime());
    EXPECT_EQ(r.mes, 202403);
    EXPECT_EQ(r.nombreMes, QStringLiteral("Marzo"));
    EXPECT_FALSE(r.aged);   // no birth date: no age rather than one counted from 1899
    EXPECT_TRUE(r.grupoEdad.isEmpty());
    r = SpecialistRows::compute(QDateTime(), day(1990, 1, 1));
    EXPECT_EQ(r.mes, 0);
    EXPECT_FALSE(r.aged);
}

} // namespace
