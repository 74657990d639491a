#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"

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
    // Beyond the range: an error, never an amount of the wrong sign.
    EXPECT_EQ(Currency::fromDouble(900000000000000.0).raw(), INT64_C(9000000000000000000));
    for (double out : {922337203685478.0, -922337203685478.0, 1e308, -1e308, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(Currency::fits(out)) << out;
        EXPECT_THROW(Currency::fromDouble(out), ConversionError) << out;
    }
}

namespace {
Currency money(int64_t raw) { return Currency::fromRaw(raw); }
} // namespace

TEST(Currency, RoundsHalfEvenOrAwayFromZeroToDecimalsAndSteps)
{
    using R = Currency::Rounding;
    struct Case { int64_t raw; int decimals; int64_t step; R mode; int64_t expected; };
    const Case cases[] = {
        // 10.005 and 10.015 sit exactly on the half: to even, or away from zero.
        {100050, 2, 0, R::HalfEven, 100000}, {100150, 2, 0, R::HalfEven, 100200},
        {100050, 2, 0, R::HalfAwayFromZero, 100100}, {-100050, 2, 0, R::HalfEven, -100000},
        {-100050, 2, 0, R::HalfAwayFromZero, -100100}, {100051, 2, 0, R::HalfEven, 100100},
        // Four decimals change nothing; whole units.
        {12345, 4, 0, R::HalfEven, 12345}, {25000, 0, 0, R::HalfEven, 20000}, {35000, 0, 0, R::HalfEven, 40000},
        {25000, 0, 0, R::HalfAwayFromZero, 30000}, {-25000, 0, 0, R::HalfAwayFromZero, -30000},
        {24999, 0, 0, R::HalfAwayFromZero, 20000},
        // Steps of 100 and 50 whole units.
        {12345000, 0, 100, R::HalfEven, 12000000}, {12500000, 0, 100, R::HalfEven, 12000000},
        {13500000, 0, 100, R::HalfEven, 14000000}, {12500000, 0, 100, R::HalfAwayFromZero, 13000000},
        {12250000, 0, 50, R::HalfEven, 12000000}, {12250000, 0, 50, R::HalfAwayFromZero, 12500000},
        {-12250000, 0, 50, R::HalfAwayFromZero, -12500000}, {12250001, 0, 50, R::HalfEven, 12500000},
    };
    for (const Case& c : cases) {
        const Currency v = money(c.raw);
        const Currency r = c.step ? v.roundToStep(c.step, c.mode) : v.roundTo(c.decimals, c.mode);
        EXPECT_EQ(r.raw(), c.expected) << c.raw << " decimals " << c.decimals << " step " << c.step << " mode " << int(c.mode);
    }
}

TEST(Currency, ProductAndQuotientAreExact)
{
    struct Case { int64_t a, b, product, quotient; };
    const Case cases[] = {
        {1000, 30000, 3000, 333},            // 0.1 x 3 = 0.3 exactly; 0.1 / 3 = 0.0333
        {100000, 30000, 300000, 33333},      // 10 / 3 keeps four decimals
        {20000, 30000, 60000, 6667},         // 2 / 3 = 0.6667 (half away from zero)
        {-20000, 30000, -60000, -6667},
        {12345, 5000, 6173, 24690},          // 1.2345 x 0.5 = 0.61725 -> 0.6173
        {-12345, 5000, -6173, -24690},
        // Large amounts that a trip through double would round off.
        {922337203685477LL, 10000, 922337203685477LL, 922337203685477LL},
        {900719925474099300LL, 10000, 900719925474099300LL, 900719925474099300LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((money(c.a) * money(c.b)).raw(), c.product) << c.a << " x " << c.b;
        EXPECT_EQ((money(c.a) / money(c.b)).raw(), c.quotient) << c.a << " / " << c.b;
    }
    // 0.1 + 0.2 and 0.1 x 3 are the same amount.
    EXPECT_EQ(money(1000) + money(2000), money(1000) * Currency::fromInt(3));
}

TEST(Currency, OneRoundingByModeForProductsQuotientsAndSteps)
{
    using R = Currency::Rounding;
    // 1.2345 x 0.5 = 0.61725: half to even keeps 0.6172, away from zero 0.6173.
    EXPECT_EQ(money(12345).times(money(5000), R::HalfEven).raw(), 6172);
    EXPECT_EQ(money(12345).times(money(5000), R::HalfAwayFromZero).raw(), 6173);
    EXPECT_EQ(money(12345).times(money(4000), R::Up).raw(), 4938);
    // 0.0001 / 8 = 0.0000125: to even 0, up 0.0001; a negative quotient goes up toward zero.
    EXPECT_EQ(money(1).dividedBy(Currency::fromInt(8), R::HalfEven).raw(), 0);
    EXPECT_EQ(money(1).dividedBy(Currency::fromInt(8), R::Up).raw(), 1);
    EXPECT_EQ(money(-1).dividedBy(Currency::fromInt(8), R::Up).raw(), 0);
    EXPECT_EQ(Currency::fromInt(1).dividedBy(Currency::fromInt(-3), R::HalfEven).raw(), -3333);

    struct Case { double a, b, step; R mode; double expected; };
    const Case steps[] = {
        {1025, 0.9, 50, R::HalfEven, 900},       // 18.45 steps -> 18
        {12345, 0.9, 100, R::HalfEven, 11100},   // 111.105 -> 111
        {1000, 1, 400, R::HalfEven, 800},        // 2.5 -> 2, not 3
        {1400, 1, 400, R::HalfEven, 1600},       // 3.5 -> 4
        {1000, 1, 400, R::HalfAwayFromZero, 1200},
        // One rounding: 25.00005 is past half a step of 50, though rounding it to four
        // decimals first (25.0000) would leave it exactly on the half and send it to 0.
        {50.0001, 0.5, 50, R::HalfEven, 50},
        {25.0001, 0.9999, 50, R::HalfEven, 0},   // 24.99759999
        // No step: the product to four decimals.
        {1025, 0.9, 0, R::HalfEven, 922.5}, {12.3456, 0.5, -10, R::HalfEven, 6.1728},
    };
    for (const Case& c : steps)
        EXPECT_EQ(Currency::fromDouble(c.a).timesToStep(Currency::fromDouble(c.b), Currency::fromDouble(c.step), c.mode),
                  Currency::fromDouble(c.expected))
            << c.a << " x " << c.b << " step " << c.step;

    // 59,500 x 0.19 / 1.19 = 9,500 exactly; 10,000 x 0.19 / 1.19 = 1,596.64 -> 1,597.
    const Currency rate = money(1900);
    const Currency onePlus = Currency::fromInt(1) + rate;
    EXPECT_EQ(Currency::mulDiv(Currency::fromInt(59500), rate, onePlus, 0, R::HalfEven), Currency::fromInt(9500));
    EXPECT_EQ(Currency::mulDiv(Currency::fromInt(10000), rate, onePlus, 0, R::HalfEven), Currency::fromInt(1597));
    EXPECT_EQ(Currency::mulDiv(Currency::fromInt(10000), rate, onePlus, 2, R::HalfEven).raw(), 15966400);
    // 100,000 / 3 instalments, rounded up to a whole unit.
    EXPECT_EQ(Currency::mulDiv(Currency::fromInt(100000), Currency::fromInt(1), Currency::fromInt(3), 0, R::Up),
              Currency::fromInt(33334));
    EXPECT_THROW(Currency::mulDiv(Currency::fromInt(1), Currency::fromInt(1), Currency(), 0, R::HalfEven), ConversionError);
}

TEST(Currency, OverflowAndDivisionByZeroAreErrors)
{
    const Currency big = Currency::fromInt(900000000000000LL);
    EXPECT_THROW(big * Currency::fromInt(100), ConversionError);
    EXPECT_THROW(Currency::fromInt(1) / Currency(), ConversionError);
    EXPECT_THROW(big.roundToStep(1000000000000000LL, Currency::Rounding::HalfAwayFromZero), ConversionError);
    try {
        (void)(Currency::fromInt(1) / Currency());
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("División por cero"));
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
