// The prenatal control's reckonings: the scale's column and period by week, the maternal
// risk's subtotal and the period's result, the Zung items, index and class, the
// obstetric formula and the mean arterial pressure of the charts.
#include "health/formengine/scales/PrenatalScales.h"

#include <gtest/gtest.h>

namespace {

using namespace PrenatalScales;

TEST(PrenatalScales, TheWeekChoosesTheColumnAndThePeriod)
{
    const struct {
        double week;
        int column;
        int period;
    } cases[] = {{0, 0, 0}, {-2, 0, 0}, {12, 0, 1}, {13, 0, 1}, {14, 1, 1}, {27, 1, 1}, {27.5, 1, 3}, {28, 2, 2},
                 {32, 2, 2}, {33, 3, 3}, {42, 3, 3}, {43, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnOfWeek(int(c.week)), c.column) << c.week;
        EXPECT_EQ(periodOfWeek(c.week), c.period) << c.week;
    }
}

TEST(PrenatalScales, MaternalRiskAndThePeriodsResult)
{
    EXPECT_EQ(markedRowsScore(0), 0);
    EXPECT_EQ(markedRowsScore(1), 0);
    EXPECT_EQ(markedRowsScore(2), 1);
    EXPECT_EQ(markedRowsScore(3), 1);
    EXPECT_EQ(riskResult(3), QStringLiteral("BAJO"));
    EXPECT_EQ(riskResult(3.5), QStringLiteral("ALTO"));
    EXPECT_EQ(riskResult(4), QStringLiteral("ALTO"));
}

TEST(PrenatalScales, ZungItemsIndexAndClass)
{
    EXPECT_EQ(zungScore(1, 3), 3);
    EXPECT_EQ(zungScore(19, 4), 4);
    EXPECT_EQ(zungScore(2, 1), 4);
    EXPECT_EQ(zungScore(20, 4), 1);
    EXPECT_EQ(zungScore(2, 0), 0);
    const struct {
        double sum;
        int index;
        const char* klass;
    } cases[] = {{32, 40, "Depresión leve"},     {31, 39, "Ausencia Depresión"}, {40, 50, "Depresión moderada"},
                 {48, 60, "Depresión severa"},   {56, 70, "Depresión crónica"},  {80, 100, "Depresión crónica"},
                 {34, 42, "Depresión leve"},     {38, 48, "Depresión leve"}};   // 42.5 and 47.5: ties to even
    for (const auto& c : cases) {
        EXPECT_EQ(zungIndex(c.sum), c.index) << c.sum;
        EXPECT_EQ(zungClass(zungIndex(c.sum)), QString::fromUtf8(c.klass)) << c.sum;
    }
}

TEST(PrenatalScales, TheObstetricFormulaNeedsEveryCount)
{
    EXPECT_EQ(obstetricFormula(2, 1, 1, 0, 1, 1), (PrenatalObstetric{5, 2}));
    // Stillbirths enter the gestations, not the live births.
    EXPECT_EQ(obstetricFormula(1, 0, 0, 0, 2, 0), (PrenatalObstetric{3, 1}));
    EXPECT_FALSE(obstetricFormula(2, std::nullopt, 1, 0, 1, 1).has_value());
    EXPECT_FALSE(obstetricFormula(2, 1, 1, 0, 1, std::nullopt).has_value());
}

TEST(PrenatalScales, MeanArterialPressureInWholeNumbers)
{
    EXPECT_EQ(meanArterialPressure(120, 80), 93);
    EXPECT_EQ(meanArterialPressure(110, 70), 83);
    EXPECT_EQ(meanArterialPressure(121, 80), 94);
    // Pressures typed with a decimal can land on an exact half: it goes to the even number.
    EXPECT_EQ(meanArterialPressure(123.5, 80), 94);   // 94.5
    EXPECT_EQ(meanArterialPressure(129.5, 80), 96);   // 96.5
    EXPECT_EQ(meanArterialPressure(0, 0), 0);
}

} // namespace

// The third-generation control: its columns and periods, the weeks and the delivery date
// from the last period, the weight boxes and the body-mass class of the week.
namespace {

using namespace PrenatalScales;

TEST(PrenatalControl, TheWeeksOpenAColumnAndCountInAPeriod)
{
    const struct {
        double week;
        int column;
        int period;
    } cases[] = {{0, 0, 0},   {0.5, 0, 1},  {1, 1, 1},   {13.9, 1, 1}, {14, 2, 1},   {27, 2, 1},  {27.5, 2, 1},
                 {28, 3, 2},  {32, 3, 2},   {32.1, 3, 3}, {42.9, 3, 3}, {43, 0, 3},   {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnOfControlWeek(c.week), c.column) << c.week;
        EXPECT_EQ(periodOfControlWeek(c.week), c.period) << c.week;
    }
}

TEST(PrenatalControl, WeeksAndDeliveryDateFromTheLastPeriod)
{
    const QDate consulta(2024, 3, 5);
    const struct {
        int daysBefore;
        double weeks;
    } cases[] = {{70, 10.0}, {69, 10.2}, {144, 20.6}, {7, 1.0}, {1, 0.1}, {145, 21.0}, {146, 21.2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(gestationalWeeks(consulta.addDays(-c.daysBefore), consulta), c.weeks) << c.daysBefore;
    const struct {
        double written;
        double read;
    } notation[] = {{20.6, 20.6}, {20.7, 21.0}, {20.9, 21.2}, {9.9, 10.2}, {20.0, 20.0}};
    for (const auto& n : notation)
        EXPECT_DOUBLE_EQ(weeksAsDays(n.written), n.read) << n.written;
    EXPECT_EQ(probableDeliveryDate(QDate(2024, 5, 31)), QDate(2025, 3, 7));
    // The year first, then the days, then the months: 29 February lands on 7 December.
    EXPECT_EQ(probableDeliveryDate(QDate(2024, 2, 29)), QDate(2024, 12, 7));
}

TEST(PrenatalControl, WeightBoxesAndTheBodyMassClassOfTheWeek)
{
    const struct {
        double imc;
        PrePregnancyBox box;
    } boxes[] = {{24.99, PrePregnancyBox::None},     {25, PrePregnancyBox::Sobrepeso},
                 {30, PrePregnancyBox::Sobrepeso},    {30.01, PrePregnancyBox::Obesidad},
                 {39, PrePregnancyBox::Obesidad},     {39.5, PrePregnancyBox::None},
                 {40, PrePregnancyBox::None},         {40.5, PrePregnancyBox::ObesidadMorbida}};
    for (const auto& b : boxes)
        EXPECT_EQ(prePregnancyBox(b.imc), b.box) << b.imc;
    const struct {
        double imc;
        int klass;
    } classes[] = {{18.4, 1}, {18.5, 2}, {24.8, 2}, {24.9, 3}, {29.9, 4}, {35, 4}};
    for (const auto& c : classes)
        EXPECT_EQ(bmiClassForWeek(c.imc, 18.5, 24.9, 29.9), c.klass) << c.imc;
    EXPECT_EQ(cutPointLabels(18.5, 24.9, 29.9),
              (std::array<QString, 4>{"< 18.5", "18.5 - 24.9", "25.0 - 29.9", "> 29.9"}));
}

} // namespace
