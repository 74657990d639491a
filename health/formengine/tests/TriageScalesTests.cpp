// The triage's pain rating by score, with its edges.
#include "health/formengine/scales/TriageScales.h"

#include <gtest/gtest.h>

namespace {

TEST(TriageScales, ThePainRatingFollowsTheScoresBands)
{
    struct Case {
        int score;
        const char* text;   // nullptr: no rating (the label stays as it was)
        unsigned rgb;
    } cases[] = {
        {0, nullptr, 0},        {1, "Leve", 0x6262FF},     {3, "Leve", 0x6262FF},         {4, "Moderado", 0x00A85A},
        {6, "Moderado", 0x00A85A}, {7, "Severo", 0xF58734}, {8, "Severo", 0xF58734},       {9, "Insoportale", 0xEC3237},
        {10, "Insoportale", 0xEC3237}, {11, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const auto r = TriageScales::painRating(c.score);
        ASSERT_EQ(r.has_value(), c.text != nullptr);
        if (r) {
            EXPECT_EQ(r->text, QString::fromUtf8(c.text));
            EXPECT_EQ(r->colour, QColor(QRgb(c.rgb)));
        }
    }
}

} // namespace
