// The growth and development rules of the under-five records: the age band, the basal
// rule and totals of the development scale with their labels, the four growth classes
// of a typed standard deviation and the mother's schooling.
#include "health/formengine/scales/ChildGrowth.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ChildGrowth::ScaleItem;

TEST(ChildGrowth, AgeBandsByWholeMonths)
{
    const struct {
        int months;
        const char* group;
        int first;
    } cases[] = {
        {0, "<1", 0},      {1, "1 A 3", 1},     {3, "1 A 3", 1},     {4, "4 A 6", 4},     {9, "7 A 9", 7},
        {12, "10 A 12", 10}, {13, "13 A 18", 13}, {19, "19 A 24", 16}, {24, "19 A 24", 16}, {25, "25 A 36", 19},
        {48, "37 A 48", 22}, {60, "49 A 60", 25}, {61, "61 A 72", 28}, {72, "61 A 72", 28},
        // Past the scale: the count as text, no first item.
        {75, "75", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChildGrowth::ageBand(c.months), (ChildGrowth::AgeBand{QString::fromLatin1(c.group), c.first})) << c.months;
}

// Items 10 to 20 of area A and 10 to 12 of area B, none passed.
std::vector<ScaleItem> scale()
{
    std::vector<ScaleItem> items;
    for (int i = 10; i <= 20; ++i)
        items.push_back({QStringLiteral("A. Motricidad Gruesa"), i, false});
    for (int i = 10; i <= 12; ++i)
        items.push_back({QStringLiteral("B. Motricidad Fina"), i, false});
    return items;
}

QString passedOf(const std::vector<ScaleItem>& items)
{
    QString out;
    for (const ScaleItem& it : items)
        out += it.passed ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

TEST(ChildGrowth, BasalRuleOfTheDevelopmentScale)
{
    const struct {
        const char* name;
        std::vector<int> ticked;   // indexes passed before the one answered, in order
        int answered;              // index of the answered item (passed unless listed in `failed`)
        bool answeredPasses;
        const char* expected;      // A items 10..20, then B 10..12
    } cases[] = {
        // The band's first item (16) passes every earlier item of its area, not of another.
        {"first item passed", {}, 6, true, "11111110000" "000"},
        {"first item not passed", {}, 6, false, "00000000000" "000"},
        // Three passes in a row below the first item pass the items before them.
        {"three below", {3, 4}, 5, true, "11111100000" "000"},
        {"two below", {4}, 5, true, "00001100000" "000"},
        // A failed item between passes breaks the run.
        {"broken run", {2, 4}, 5, true, "00101100000" "000"},
        // Items above the first change nothing.
        {"above", {8, 9}, 10, true, "00000000111" "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScaleItem> items = scale();
        for (int i : c.ticked)
            items[size_t(i)].passed = true;
        items[size_t(c.answered)].passed = c.answeredPasses;
        ChildGrowth::applyBasalRule(items, size_t(c.answered), 16);
        EXPECT_EQ(passedOf(items), QString::fromLatin1(c.expected));
    }
}

TEST(ChildGrowth, TotalsByAreaAndTheirLabels)
{
    std::vector<ScaleItem> items = {{"A. Gruesa", 1, true}, {"A. Gruesa", 2, true}, {"b. Fina", 1, true},
                                    {"C. Lenguaje", 1, false}, {"D. Social", 1, true}, {"E. Otra", 1, true}};
    EXPECT_EQ(ChildGrowth::totals(items), (ChildGrowth::ScaleTotals{2, 1, 0, 1, 4}));

    const ChildGrowth::ClassRow rows[] = {
        {"A", "19 A 24", 0, 2, "ALERTA"},
        {"A", "19 A 24", 2, 5, "MEDIO"},   // overlaps: the last that holds wins
        {"A", "13 A 18", 0, 9, "OTRA EDAD"},
        {"T", "19 A 24", 0, 3, "TOTAL BAJO"},
    };
    EXPECT_EQ(ChildGrowth::classLabel(rows, "A", "19 A 24", 2), QStringLiteral("MEDIO"));
    EXPECT_EQ(ChildGrowth::classLabel(rows, "A", "19 A 24", 0), QStringLiteral("ALERTA"));
    EXPECT_EQ(ChildGrowth::classLabel(rows, "A", "19 A 24", 6), QString());
    EXPECT_EQ(ChildGrowth::classLabel(rows, "T", "19 A 24", 4), QString());
    EXPECT_EQ(ChildGrowth::classLabel(rows, "A", "75", 1), QString());
}

TEST(ChildGrowth, TheMothersSchoolingByHerEducationCode)
{
    EXPECT_EQ(ChildGrowth::motherSchooling(1), QStringLiteral("No Definido"));
    EXPECT_EQ(ChildGrowth::motherSchooling(4), QStringLiteral("Básica Secundaria(Bachillerato Básico)"));
    EXPECT_EQ(ChildGrowth::motherSchooling(13), QStringLiteral("Doctorado"));
    EXPECT_FALSE(ChildGrowth::motherSchooling(0).has_value());
    EXPECT_FALSE(ChildGrowth::motherSchooling(14).has_value());
}

} // namespace
