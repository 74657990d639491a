#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Clock.h"

#include <gtest/gtest.h>

TEST(Currency, RoundsToFourDecimalsHalfAwayFromZero)
{
    struct Case { double in; int64_t raw; const char* text; };
    const Case cases[] = {
        {1.23456, 12346, "1.2346"}, {-1.23455, -12346, "-1.2346"}, {12.5, 125000, "12.5"},
        {0.0001, 1, "0.0001"}, {-0.00004, 0, "0"}, {1234567.0, 12345670000, "1234567"},
    };
    for (const auto& c : cases) {
        const Currency v = Currency::fromDouble(c.in);
        EXPECT_EQ(v.raw(), c.raw) << c.in;
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.text)) << c.in;
    }
}

TEST(NaiveDateTime, UnixSecondsAndSerialsBothWays)
{
    EXPECT_EQ(naive::toUnixSeconds(naive::dateTime(2024, 3, 1, 8, 30)), 1709281800);
    EXPECT_EQ(naive::toUnixSeconds(naive::dateTime(1970, 1, 1)), 0);
    EXPECT_EQ(naive::toUnixSeconds(naive::timeOnly(QTime(8, 30))), -2209131000LL);
    EXPECT_EQ(naive::fromUnixSeconds(-2209131000LL), naive::timeOnly(QTime(8, 30)));
    EXPECT_DOUBLE_EQ(naive::toSerial(naive::dateTime(1900, 1, 1)), 2.0);
    EXPECT_EQ(naive::fromSerial(45352.5), naive::dateTime(2024, 3, 1, 12, 0));
    // A local QDateTime keeps its wall-clock fields, whatever the zone.
    const QDateTime local(QDate(2024, 3, 1), QTime(8, 30), Qt::LocalTime);
    EXPECT_EQ(naive::toUnixSeconds(local), 1709281800);
}

TEST(Clock, ManualClockMovesOnlyWhenTold)
{
    ManualClock clock(naive::dateTime(2024, 3, 1, 8, 0));
    ScopedClock scope(clock);
    const auto t0 = Clock::instance().monotonicMs();
    clock.advanceSecs(21);
    EXPECT_EQ(Clock::instance().monotonicMs() - t0, 21000);
    EXPECT_EQ(Clock::instance().now(), naive::dateTime(2024, 3, 1, 8, 0, 21));
    EXPECT_EQ(naive::now(), naive::dateTime(2024, 3, 1, 8, 0, 21));
    EXPECT_EQ(naive::today(), naive::dateTime(2024, 3, 1));
}
