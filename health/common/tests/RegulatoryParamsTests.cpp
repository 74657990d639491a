// The parameter panels of the generators: the period preset and which package values
// are looked up.
#include "health/common/RegulatoryParams.h"

#include <gtest/gtest.h>

namespace {

TEST(RegulatoryParams, ThePeriodIsThePreviousCalendarMonth)
{
    const struct {
        QDate today, first, last;
    } cases[] = {
        {{2024, 3, 31}, {2024, 2, 1}, {2024, 2, 29}},
        {{2024, 1, 5}, {2023, 12, 1}, {2023, 12, 31}},
        {{2023, 3, 1}, {2023, 2, 1}, {2023, 2, 28}},
    };
    for (const auto& c : cases) {
        const auto [first, last] = RegulatoryParams::previousMonth(c.today);
        EXPECT_EQ(first, c.first) << c.today.toString().toStdString();
        EXPECT_EQ(last, c.last) << c.today.toString().toStdString();
    }
}

TEST(RegulatoryParams, APackageOfZeroIsNoPackage)
{
    const struct {
        const char* text;
        bool looked;
    } cases[] = {{"", false}, {"0", false}, {" 0.0 ", false}, {"15", true}, {"-3", true}, {"X", true}};
    for (const auto& c : cases)
        EXPECT_EQ(packageNeedsCheck(QString::fromLatin1(c.text)), c.looked) << c.text;
}

} // namespace
