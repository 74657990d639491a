// Days between two dates on the 30-day-month calendar.
#include "payroll/common/PayrollDates.h"

#include <gtest/gtest.h>

namespace {

TEST(PayrollDates, DaysAreCountedInThirtyDayMonths)
{
    const struct {
        QDate inicio, final_;
        int dias;
    } casos[] = {
        {{2024, 1, 1}, {2024, 1, 15}, 15},
        {{2024, 1, 16}, {2024, 1, 31}, 15},
        {{2023, 2, 1}, {2023, 2, 28}, 30},    // the last day of February counts as 30
        {{2024, 2, 1}, {2024, 2, 28}, 28},    // ... but the 28th of a leap year does not
        {{2024, 2, 1}, {2024, 2, 29}, 30},
        {{2023, 12, 20}, {2024, 1, 10}, 21},  // across a year
        {{2024, 1, 31}, {2024, 2, 1}, 2},
        {{2024, 7, 1}, {2024, 7, 31}, 30},
        {{2024, 4, 1}, {2024, 4, 30}, 30},
        {{2024, 1, 1}, {2024, 12, 31}, 360},
        {{2024, 3, 10}, {2024, 3, 9}, 0},     // the end the day before the start
        {{2024, 3, 10}, {2024, 3, 10}, 1},
        {{}, {2024, 3, 10}, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Payroll::DiasEntreFechas(c.inicio, c.final_), c.dias)
            << c.inicio.toString(Qt::ISODate).toStdString() << " " << c.final_.toString(Qt::ISODate).toStdString();
}

} // namespace
