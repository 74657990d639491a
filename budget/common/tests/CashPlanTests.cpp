// The monthly cash plan: the proposal from a first month in whole units with the cents in
// December, and the rebalance that keeps the total when a month is changed.
#include "budget/common/CashPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Currency money(const char* text)
{
    return Currency::fromText(text);
}

struct PlanCase {
    const char* total;
    int first;
    const char* before;   // each month before the first
    const char* share;    // each month from the first to November
    const char* december;
};

class CashPlanGenerate : public ::testing::TestWithParam<PlanCase> {};

TEST_P(CashPlanGenerate, SpreadsWholeUnitsFromTheFirstMonthAndGathersTheRestInDecember)
{
    const PlanCase& c = GetParam();
    const CashPlan::Months plan = CashPlan::generate(money(c.total), c.first);
    for (int m = 1; m <= 11; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        EXPECT_EQ(plan[size_t(m - 1)], money(m < c.first ? c.before : c.share));
    }
    EXPECT_EQ(plan[11], money(c.december));
    EXPECT_EQ(CashPlan::sum(plan), money(c.total));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CashPlanGenerate,
    ::testing::Values(PlanCase{"1000000.00", 1, "0", "83333", "83337"},       // income
                      PlanCase{"1200.50", 1, "0", "100", "100.50"},           // cents dropped, gathered in December
                      PlanCase{"-1000.00", 1, "0", "-83", "-87"},             // truncated toward zero
                      PlanCase{"1000000.00", 4, "0", "111111", "111112"},     // an expense document dated April
                      PlanCase{"1000000.00", 10, "0", "333333", "333334"},    // October
                      PlanCase{"1000000.00", 12, "0", "0", "1000000"},        // December takes it all
                      PlanCase{"0.99", 1, "0", "0", "0.99"},                  // less than a unit a month
                      PlanCase{"0", 6, "0", "0", "0"},
                      PlanCase{"922337203685.4775", 1, "0", "76861433640", "76861433645.4775"}));   // far from the range's end

TEST(CashPlan, MonthsOutOfRangeAreTakenAsTheNearest)
{
    EXPECT_EQ(CashPlan::generate(money("1200"), 0), CashPlan::generate(money("1200"), 1));
    EXPECT_EQ(CashPlan::generate(money("1200"), 13), CashPlan::generate(money("1200"), 12));
}

struct RebalanceCase {
    int edited;
    const char* delta;
    int absorbs;   // the month that takes the difference
};

class CashPlanRebalance : public ::testing::TestWithParam<RebalanceCase> {};

TEST_P(CashPlanRebalance, TheChangeComesOutOfDecemberOrOfNovemberForDecember)
{
    const RebalanceCase& c = GetParam();
    const Currency total = money("1000000");
    CashPlan::Months plan = CashPlan::generate(total, 1);
    const CashPlan::Months before = plan;
    plan[size_t(c.edited - 1)] += money(c.delta);
    CashPlan::rebalance(plan, total, c.edited);
    EXPECT_EQ(CashPlan::sum(plan), total);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        if (m == c.edited)
            EXPECT_EQ(plan[size_t(m - 1)], before[size_t(m - 1)] + money(c.delta));
        else if (m == c.absorbs)
            EXPECT_EQ(plan[size_t(m - 1)], before[size_t(m - 1)] - money(c.delta));
        else
            EXPECT_EQ(plan[size_t(m - 1)], before[size_t(m - 1)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CashPlanRebalance,
                         ::testing::Values(RebalanceCase{3, "100", 12}, RebalanceCase{12, "100", 11},
                                           RebalanceCase{1, "-83333", 12}, RebalanceCase{11, "0.25", 12},
                                           RebalanceCase{12, "-83337", 11}));

TEST(CashPlan, DecemberAbsorbsPastChangesOfTheOtherMonths)
{
    // Months typed without rebalancing (a plan the server sent that did not add up):
    // rebalancing on January makes December whatever the total still lacks.
    CashPlan::Months plan{};
    plan[0] = money("500");
    plan[5] = money("200");
    CashPlan::rebalance(plan, money("1000"), 1);
    EXPECT_EQ(plan[11], money("300"));
    CashPlan::rebalance(plan, money("1000"), 0);   // no month: nothing changes
    EXPECT_EQ(plan[11], money("300"));
}

} // namespace
