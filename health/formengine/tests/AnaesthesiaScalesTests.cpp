// The Goldman cardiac risk: the sum of the ticked criteria and its class at each edge.
#include "health/formengine/scales/AnaesthesiaScales.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AnaesthesiaScales::GoldmanRow;

TEST(AnaesthesiaScales, GoldmanAddsTheTickedCriteriaAndClassesTheSum)
{
    const struct {
        std::vector<GoldmanRow> rows;
        int sum;
        const char* klass;
    } cases[] = {
        {{{3, true}, {3, true}}, 6, "II"},
        {{{3, true}, {3, false}}, 3, "I"},
        {{{3, false}, {3, false}}, 0, ""},
        {{{11, true}, {10, true}, {5, true}}, 26, "IV"},
        {{{11, true}, {10, true}, {4, true}}, 25, "III"},
        {{{7, true}, {5, true}}, 12, "II"},
        {{{7, true}, {6, true}}, 13, "III"},
        {{{2, true}}, 2, ""},
        {{{5, true}}, 5, "I"},
        {{}, 0, ""},
    };
    for (const auto& c : cases) {
        const int sum = AnaesthesiaScales::goldmanSum(c.rows);
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(AnaesthesiaScales::goldmanClass(sum), QString::fromLatin1(c.klass)) << sum;
    }
    EXPECT_EQ(AnaesthesiaScales::goldmanClass(std::nullopt), QString());
}

} // namespace
