// The EAD-3 development scale's walk and scores, and the VALE instrument's counts, as
// pure code: bands, walk scripts over four areas of 36 items, summaries and states.
#include "health/formengine/scales/Ead3Walk.h"
#include "health/formengine/scales/ValeCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Item = Ead3Walk::Item;

// Four areas of 36 items in grid order; range r starts at item rangeStarts[r-1].
std::vector<Item> ead3Items(const std::vector<int>& rangeStarts = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34})
{
    std::vector<Item> items;
    for (int a = 0; a < 4; ++a)
        for (int item = 1; item <= 36; ++item) {
            Item i;
            i.areaId = a + 1;
            i.nombre = QString::fromUtf8(Ead3Walk::kAreas[a].nombre);
            for (int r = 0; r < int(rangeStarts.size()); ++r)
                if (item >= rangeStarts[r])
                    i.rango = r + 1;
            i.itemId = item;
            i.codigo = QStringLiteral("%1%2").arg(QString::fromUtf8(Ead3Walk::kAreas[a].code)).arg(item);
            items.push_back(i);
        }
    return items;
}

// The row of an item of the first area ("MOTRICIDAD GRUESA"), or of area `a`.
int ead3Row(int item, int a = 0)
{
    return a * 36 + item - 1;
}

struct Step {
    int item;
    char column;
    int current;   // item of the first area left current
};

// Runs answers on the first area and checks where each one leaves the examiner.
void answerAll(Ead3Walk& w, std::vector<Item>& items, std::initializer_list<Step> steps, Ead3Walk::Outcome* last = nullptr)
{
    for (const Step& s : steps) {
        const Ead3Walk::Outcome o = w.answer(items, ead3Row(s.item), s.column, true);
        EXPECT_EQ(o.current, ead3Row(s.current)) << "after " << s.column << " on item " << s.item;
        if (last)
            *last = o;
    }
}

TEST(Ead3Walk, BandsAndColumnsFollowTheRecordsVariant)
{
    const struct {
        int months;
        const Ead3Walk::Variant* variant;
        int band;
        const char* column;
        bool enabled;
    } cases[] = {
        {0, &Ead3Walk::kChildhood, 1, "Rango1", true},
        {1, &Ead3Walk::kChildhood, 2, "Rango1", true},
        {3, &Ead3Walk::kChildhood, 3, "Rango2", true},
        {24, &Ead3Walk::kChildhood, 8, "Rango7", true},
        {72, &Ead3Walk::kChildhood, 12, "Rango11", true},
        {73, &Ead3Walk::kChildhood, 12, "Rango12", true},
        {95, &Ead3Walk::kChildhood, 12, "Rango12", true},
        {96, &Ead3Walk::kChildhood, 0, "", false},
        {83, &Ead3Walk::kEarlyChildhood, 12, "Rango12", true},
        {84, &Ead3Walk::kEarlyChildhood, 0, "Rango12", true},
        {85, &Ead3Walk::kEarlyChildhood, 0, "", true},
        {120, &Ead3Walk::kEarlyChildhood, 0, "", true},
        {-1, &Ead3Walk::kEarlyChildhood, 0, "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ead3Walk::itemBand(c.months, *c.variant), c.band) << c.months;
        EXPECT_EQ(Ead3Walk::scoreColumn(c.months, *c.variant), QString::fromLatin1(c.column)) << c.months;
        EXPECT_EQ(Ead3Walk::pageEnabled(c.months, *c.variant), c.enabled) << c.months;
    }
}

TEST(Ead3Walk, OpeningEnablesTheStartItemOfEveryAreaOrNothingPastTheBands)
{
    std::vector<Item> items = ead3Items();
    Ead3Walk w(Ead3Walk::kChildhood);
    w.begin(items, 24);
    EXPECT_EQ(w.startItem(), 22);
    EXPECT_EQ(w.startRow(), ead3Row(22));
    for (const Item& i : items)
        EXPECT_EQ(i.habilita, i.itemId == 22 ? 1 : 0) << i.nombre.toStdString() << " " << i.itemId;
    EXPECT_EQ(w.startPanel().estado, QString::fromUtf8(Ead3Walk::kNewEstado));

    for (int months : {96, 130}) {
        std::vector<Item> old = ead3Items();
        Ead3Walk past(Ead3Walk::kChildhood);
        past.begin(old, months);
        EXPECT_EQ(past.startItem(), -1);
        EXPECT_EQ(past.startRow(), -1);
        for (const Item& i : old)
            EXPECT_EQ(i.habilita, 0);
    }
}

TEST(Ead3Walk, ForwardWalkFindsTheStartThenClosesOnTwoFails)
{
    std::vector<Item> items = ead3Items();
    Ead3Walk w(Ead3Walk::kEarlyChildhood);
    w.begin(items, 24);
    Ead3Walk::Outcome o;
    answerAll(w, items, {{22, '1', 23}, {23, '1', 24}}, &o);
    EXPECT_EQ(w.pi(), 22);
    EXPECT_EQ(o.panel.estado, QStringLiteral("En Búsqueda del Punto de Cierre(PC)"));
    EXPECT_EQ(o.panel.descripcion, QStringLiteral("Valorar el Item 24, del rango de edad 8 del área MOTRICIDAD GRUESA"));
    answerAll(w, items, {{24, '0', 25}, {25, '0', 25}}, &o);
    EXPECT_EQ(w.pc(), 25);
    EXPECT_EQ(o.panel, (Ead3Walk::Panel{"", QString::fromUtf8(Ead3Walk::kFinished), ""}));
    ASSERT_TRUE(o.summary);
    EXPECT_EQ(o.summary->acum, 21);
    EXPECT_EQ(o.summary->items, 2);
    EXPECT_EQ(o.summary->total, 23);
    // The answers exclude each other, and only the walked rows were enabled.
    EXPECT_EQ(items[ead3Row(24)].evalua1, 0);
    EXPECT_EQ(items[ead3Row(26)].habilita, 0);
}

TEST(Ead3Walk, AFailedStartWalksBackUntilTwoPassesThenResumesAfterIt)
{
    std::vector<Item> items = ead3Items();
    Ead3Walk w(Ead3Walk::kChildhood);
    w.begin(items, 24);
    Ead3Walk::Outcome o;
    answerAll(w, items, {{22, '0', 21}, {21, '0', 20}, {20, '1', 19}});
    EXPECT_TRUE(w.backwards());
    EXPECT_EQ(w.pi(), 0);
    answerAll(w, items, {{19, '1', 23}}, &o);
    EXPECT_EQ(w.pi(), 19);
    EXPECT_FALSE(w.backwards());
    EXPECT_EQ(items[ead3Row(23)].habilita, 1);
    EXPECT_EQ(o.panel.estado, QStringLiteral("En Búsqueda del Punto de Cierre(PC)"));
}

TEST(Ead3Walk, RatingsOnDisabledRowsOrOtherAreasAreUndone)
{
    std::vector<Item> items = ead3Items();
    Ead3Walk w(Ead3Walk::kChildhood);
    w.begin(items, 24);
    // A row never enabled: the mark is cleared and nothing moves.
    Ead3Walk::Outcome o = w.answer(items, ead3Row(30), '1', true);
    EXPECT_EQ(items[ead3Row(30)].evalua1, 0);
    EXPECT_EQ(items[ead3Row(30)].evalua0, 0);
    EXPECT_EQ(o.current, ead3Row(30));
    EXPECT_FALSE(o.summary);

    answerAll(w, items, {{22, '1', 23}, {23, '1', 24}});
    // The second area's start row is enabled, but a "1" on its next row while the first
    // area is in progress is undone and the row disabled.
    const int other = ead3Row(23, 1);
    items[other].habilita = 1;
    w.answer(items, other, '1', true);
    EXPECT_EQ(items[other].evalua1, 0);
    EXPECT_EQ(items[other].habilita, 0);
    EXPECT_EQ(w.areaInProgress(), QStringLiteral("MOTRICIDAD GRUESA"));
}

TEST(Ead3Walk, OnlyTheChildhoodRecordClosesOnTheLastItemAndNeverCrossesTheArea)
{
    for (const auto* variant : {&Ead3Walk::kChildhood, &Ead3Walk::kEarlyChildhood}) {
        const bool childhood = variant == &Ead3Walk::kChildhood;
        std::vector<Item> items = ead3Items();
        Ead3Walk w(*variant);
        w.begin(items, 80);
        ASSERT_EQ(w.startItem(), 34);
        Ead3Walk::Outcome o;
        answerAll(w, items, {{34, '1', 35}, {35, '1', 36}, {36, '1', 36}}, &o);
        EXPECT_EQ(w.pc(), childhood ? 36 : 0);
        EXPECT_EQ(o.summary.has_value(), childhood);
        // The next row in grid order is the next area's first item: never enabled.
        EXPECT_EQ(items[ead3Row(1, 1)].habilita, 0);
        EXPECT_EQ(items[ead3Row(1, 1)].totArea, 0);
    }
}

TEST(Ead3Walk, SummaryCountsFromTheStartPointIntoEveryRowOfTheArea)
{
    // Range 4 (6 months) starts at item 5.
    const std::vector<int> starts = {1, 2, 3, 5, 8, 11, 14, 17, 20, 24, 28, 32};
    for (const auto* variant : {&Ead3Walk::kChildhood, &Ead3Walk::kEarlyChildhood}) {
        const bool childhood = variant == &Ead3Walk::kChildhood;
        std::vector<Item> items = ead3Items(starts);
        Ead3Walk w(*variant);
        w.begin(items, 6);
        ASSERT_EQ(w.startItem(), 5);
        Ead3Walk::Outcome o;
        answerAll(w, items, {{5, '1', 6}, {6, '1', 7}, {7, '0', 8}, {8, '1', 9}, {9, '1', 10}, {10, '1', 11}, {11, '0', 12}, {12, '0', 12}});
        EXPECT_EQ(w.pi(), 5);
        EXPECT_EQ(w.pc(), 12);
        // Item 7 is rated again as passed: six passes from 5 to 12. Only the childhood
        // record sums after a "1".
        answerAll(w, items, {{7, '1', 8}}, &o);
        EXPECT_EQ(o.summary.has_value(), childhood);
        const int items6 = childhood ? 6 : 5;
        for (int r = 0; r < 36; ++r) {
            EXPECT_EQ(items[r].totAcum, 4) << r;
            EXPECT_EQ(items[r].totItems, items6) << r;
            EXPECT_EQ(items[r].totArea, 4 + items6) << r;
            EXPECT_EQ(items[r].ptInicio, 5) << r;
            EXPECT_EQ(items[r].ptCierre, 12) << r;
        }
        EXPECT_EQ(items[ead3Row(5, 1)].totArea, 0);
    }
}

TEST(Ead3Walk, TypicalScoreAndDevelopmentState)
{
    Ead3Walk::TypicalRow row{"MGR", 10, {}};
    row.rango[0] = 48;
    row.rango[11] = 35;
    const Ead3Walk::TypicalRow table[] = {row};
    EXPECT_EQ(Ead3Walk::typicalScore(table, "MGR", 10, "Rango1"), 48);
    EXPECT_EQ(Ead3Walk::typicalScore(table, "MGR", 10, "Rango12"), 35);
    EXPECT_EQ(Ead3Walk::typicalScore(table, "MGR", 11, "Rango1"), 0);
    EXPECT_EQ(Ead3Walk::typicalScore(table, "APS", 10, "Rango1"), 0);
    EXPECT_EQ(Ead3Walk::typicalScore(table, "MGR", 10, "Rango13"), 0);
    EXPECT_EQ(Ead3Walk::typicalScore({}, "MGR", 10, "Rango1"), 0);

    const struct {
        const char* area;
        int typical;
        const char* column;
        int state;
    } cases[] = {
        {"MOTRICIDAD GRUESA", 48, "Rango1", 0},
        {"MOTRICIDAD GRUESA", 47, "Rango1", 1},
        {"MOTRICIDAD GRUESA", 36, "Rango1", 1},
        {"MOTRICIDAD GRUESA", 35, "Rango1", 2},
        {"PERSONAL SOCIAL", 45, "Rango5", 2},
        {"PERSONAL SOCIAL", 46, "Rango5", 0},
        {"MOTRICIDAD FINO ADAPTATIVA", 45, "Rango6", 2},
        {"AUDICIÓN Y LENGUAJE", 46, "Rango12", 1},
        {"AUDICIÓN Y LENGUAJE", 47, "Rango12", 0},
        {"PERSONAL SOCIAL", 60, "Rango12", 1},
        {"MOTRICIDAD GRUESA", 0, "Rango12", 0},
        {"MOTRICIDAD GRUESA", 0, "Rango1", 0},
        {"MOTRICIDAD GRUESA", 10, "", 0},
        {"OTRA AREA", 10, "Rango1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ead3Walk::developmentState(QString::fromUtf8(c.area), c.typical, QString::fromLatin1(c.column)), c.state)
            << c.area << " " << c.typical << " " << c.column;
}

TEST(Ead3Walk, StoredAnswersLandByCodeRangeAndItem)
{
    std::vector<Item> items = ead3Items();
    Item hit = items[ead3Row(5)];
    hit.evalua1 = 1;
    hit.habilita = 1;
    hit.totArea = 9;
    Item wrongRange = items[ead3Row(6)];
    wrongRange.rango = 7;
    wrongRange.evalua0 = 1;
    const Item stored[] = {hit, wrongRange};
    Ead3Walk::applyStored(items, stored);
    EXPECT_EQ(items[ead3Row(5)].evalua1, 1);
    EXPECT_EQ(items[ead3Row(5)].totArea, 9);
    EXPECT_EQ(items[ead3Row(6)].evalua0, 0);
}

TEST(ValeCount, NegativeAnswersAreCountedByAspect)
{
    const ValeCount::Row assessment[] = {{"C", "NO"}, {"C", "NO"}, {"I", "NO"}, {"E", "SI"}, {"E", ""}};
    const ValeCount::Row vestibular[] = {{"V", "NO"}, {"V", "SI"}, {"V", ""}};
    ValeCount::Counters counters;
    EXPECT_EQ(ValeCount::countAssessment(assessment, counters), QStringLiteral("valorado"));
    EXPECT_EQ(ValeCount::countVestibular(vestibular, counters), QStringLiteral("valorado"));
    EXPECT_EQ(counters, (ValeCount::Counters{2, 0, 1, 1}));
    EXPECT_EQ(counters.total(), 4);

    // Clearing the last answered "I" row empties the marker; the vestibular count stays.
    const ValeCount::Row cleared[] = {{"C", "NO"}, {"C", "NO"}, {"I", ""}, {"E", "SI"}, {"I", "si"}};
    EXPECT_EQ(ValeCount::countAssessment(cleared, counters), QString());
    EXPECT_EQ(counters, (ValeCount::Counters{2, 0, 0, 1}));
    const ValeCount::Row none[] = {{"V", ""}};
    EXPECT_EQ(ValeCount::countVestibular(none, counters), QString());
    EXPECT_EQ(counters.total(), 2);
}

TEST(ValeCount, AgeBandsAndAnswerPairs)
{
    const struct {
        int months;
        const char* band;
    } cases[] = {
        {0, "0 a 3 Meses"},        {3, "0 a 3 Meses"},  {4, "4 a 6 Meses"},
        {36, "25 a 36 Meses"},     {37, "3 Años 1 Mes, a 4 Años"},
        {40, "3 Años 1 Mes, a 4 Años"}, {48, "3 Años 1 Mes, a 4 Años"},
        {49, "4 Años 1 Mes, a 5 Años"}, {155, "9 Años 1 Mes, a 12 Años 11 Meses"},
        {156, ""}, {-2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValeCount::ageBand(c.months), QString::fromUtf8(c.band)) << c.months;

    EXPECT_EQ(ValeCount::pairWrite("SI", true), QStringLiteral("SI"));
    EXPECT_EQ(ValeCount::pairWrite("SI", false), QStringLiteral("NO"));
    EXPECT_EQ(ValeCount::pairWrite("NO", true), QStringLiteral("NO"));
    EXPECT_EQ(ValeCount::pairWrite("NO", false), QStringLiteral("SI"));
    EXPECT_FALSE(ValeCount::pairShows("SI", ""));
    EXPECT_FALSE(ValeCount::pairShows("NO", ""));
    EXPECT_TRUE(ValeCount::pairShows("NO", "NO"));
    EXPECT_FALSE(ValeCount::pairShows("SI", "NO"));
}

} // namespace
