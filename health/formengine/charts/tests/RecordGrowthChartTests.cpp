// The growth chart of one record: which chart a caller's number opens, and the band,
// axes and hidden curves its age chooses.
#include "health/formengine/charts/RecordGrowthChart.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordGrowthChart, TheCallersNumberAndTheAgeChooseTheChartBandAndAxes)
{
    const struct {
        int graficaId;
        double months;
        const char* chart;
        const char* code;
        const char* text;
        double yMin, yMax, yStep, xMin, xMax, xStep;
        std::initializer_list<int> hidden;
    } cases[] = {
        {1, 24, "chTallaEdad", "T25", " 2 a 5 años", 75, 125, 5, 24, 62, 2, {0, 6}},
        {1, 60, "chTallaEdad", "T18", " 5 a 18 años", 90, 190, 10, 60, 216, 12, {0, 6}},
        {0, 23.9, "chPesoTalla", "C02", " 0 a 2 años", 0, 26, 1, 45, 115, 5, {}},
        {0, 24, "chPesoTalla", "C25", " 2 a 5 años", 4, 32, 1, 65, 125, 5, {}},
        {2, 3.9, "chCefalico", "F05", " 0 a 13 semanas", 32, 43, 1, 0, 13, 1, {0, 6}},
        {2, 4, "chCefalico", "F05", " 0 a 2 años", 32, 52, 1, 0, 24, 2, {0, 6}},
        {2, 24, "chCefalico", "F05", " 0 a 5 años", 32, 54, 2, 0, 60, 2, {0, 6}},
        {3, 60, "chIMC", "I18", " 5 a 18 años", 12, 34, 2, 60, 216, 12, {0, 2, 4}},
        {3, 59.9, "chIMC", "I25", " 2 a 5 años", 11, 22, 1, 24, 62, 2, {0}},
        {4, 10, "chPesoEdad", "P02", " 0 a 2 años", 0.5, 18, 0, 0, 25, 0, {0, 6}},
    };
    for (const auto& c : cases) {
        const GrowthChart* chart = RecordGrowthChart::chart(c.graficaId);
        ASSERT_NE(chart, nullptr) << c.graficaId;
        EXPECT_STREQ(chart->profile->name, c.chart);
        const ChartBand* band = ReferenceChart::bandFor(*chart->profile, c.months);
        ASSERT_NE(band, nullptr) << c.graficaId << " " << c.months;
        EXPECT_STREQ(band->code, c.code) << c.months;
        EXPECT_EQ(QString::fromUtf8(band->text), QString::fromUtf8(c.text)) << c.months;
        EXPECT_EQ((std::array{band->yMin, band->yMax, band->yStep, band->xMin, band->xMax, band->xStep}),
                  (std::array{c.yMin, c.yMax, c.yStep, c.xMin, c.xMax, c.xStep}))
            << c.graficaId << " " << c.months;
        unsigned hidden = 0;
        for (int i : c.hidden)
            hidden |= hideCurve(i);
        EXPECT_EQ(band->hidden, hidden) << c.graficaId << " " << c.months;
        EXPECT_EQ(chart->profile->labelFromEnd, 1);
        EXPECT_EQ(chart->profile->labelIndent, 9);
    }
    for (int none : {5, -1})
        EXPECT_EQ(RecordGrowthChart::chart(none), nullptr) << none;
}

TEST(RecordGrowthChart, TheSexPaintsTheBackgroundAndStartsTheSubtitle)
{
    const ChartProfile& profile = *RecordGrowthChart::chart(1)->profile;
    const struct {
        const char* sex;
        const char* words;
        QRgb background;
    } cases[] = {{"M", " Niños de ", qRgb(12, 173, 246)}, {"F", " Niñas de ", qRgb(230, 127, 183)}, {nullptr, "", 0}};
    ASSERT_EQ(profile.sexes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(profile.sexes[i].sex == nullptr, cases[i].sex == nullptr);
        if (cases[i].sex)
            EXPECT_STREQ(profile.sexes[i].sex, cases[i].sex);
        EXPECT_EQ(QString::fromUtf8(profile.sexes[i].words), QString::fromUtf8(cases[i].words));
        EXPECT_EQ(profile.sexes[i].background, cases[i].background);
    }
}

} // namespace
