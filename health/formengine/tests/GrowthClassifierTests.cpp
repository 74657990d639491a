// The growth bands of the children's records: values exactly on each cut, the records
// that class one indicator differently, typed standard deviations, the flags a band
// sets and clears, the curve row found only at its exact position, the curve by age.
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/GrowthClassifier.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/PageControl.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace growth_test {

using G = GrowthIndicator;
using R = GrowthRecord;

// A curve row: -3 .. +3 standard deviations.
const GrowthClassifier::Cuts kCurva{5.0, 5.5, 6.0, 6.5, 7.0, 7.6, 8.3};

const char* bandOf(R record, G indicator, double value)
{
    const GrowthTable* t = GrowthClassifier::table(record, indicator);
    if (!t)
        return "<no table>";
    const int i = GrowthClassifier::classify(*t, kCurva, value);
    return i < 0 ? "" : t->bands[size_t(i)].flag;
}

TEST(GrowthClassifier, EachBandTakesItsLowerCutAndLeavesItsUpperOne)
{
    const struct {
        R record;
        G indicator;
        double value;
        const char* flag;
    } cases[] = {
        // Weight for height: every cut, and a value on the +3 line in the top band.
        {R::UnderFive, G::WeightForHeight, 4.99, "PTRg1"},
        {R::UnderFive, G::WeightForHeight, 5.0, "PTRg2"},
        {R::UnderFive, G::WeightForHeight, 5.5, "PTRg3"},
        {R::UnderFive, G::WeightForHeight, 5.99, "PTRg3"},
        {R::UnderFive, G::WeightForHeight, 6.0, "PTRg45"},
        {R::UnderFive, G::WeightForHeight, 6.5, "PTRg45"},   // the median bounds no band
        {R::UnderFive, G::WeightForHeight, 7.0, "PTRg6"},    // exactly +1 is above the adequate band
        {R::UnderFive, G::WeightForHeight, 7.6, "PTRg7"},
        {R::UnderFive, G::WeightForHeight, 8.29, "PTRg7"},
        {R::UnderFive, G::WeightForHeight, 8.3, "PTRg8"},
        {R::Childhood, G::WeightForHeight, 8.3, "PTRg8"},
        // Height for age and head circumference (the under-five's speaks as height).
        {R::UnderFive, G::HeightForAge, 5.49, "TERg1"},
        {R::UnderFive, G::HeightForAge, 5.5, "TERg2"},
        {R::UnderFive, G::HeightForAge, 6.0, "TERg3"},
        {R::UnderFive, G::HeadForAge, 5.99, "PCERg2"},
        {R::UnderFive, G::HeadForAge, 6.0, "PCERg3"},
        {R::EarlyChildhood, G::HeadForAge, 5.49, "PCERg1"},
        {R::EarlyChildhood, G::HeadForAge, 7.59, "PCERg2"},
        {R::EarlyChildhood, G::HeadForAge, 7.6, "PCERg3"},
        // Weight for age.
        {R::EarlyChildhood, G::WeightForAge, 5.49, "PERg1"},
        {R::EarlyChildhood, G::WeightForAge, 5.5, "PERg2"},
        {R::EarlyChildhood, G::WeightForAge, 6.0, "PERg3"},
        {R::EarlyChildhood, G::WeightForAge, 7.0, "PERg4"},
        // Body-mass index: under five only excess is told; childhood and adolescence tell thinness.
        {R::UnderFive, G::BmiForAge, 3.0, "IMCRg4"},
        {R::UnderFive, G::BmiForAge, 7.0, "IMCRg5"},
        {R::UnderFive, G::BmiForAge, 7.6, "IMCRg6"},
        {R::UnderFive, G::BmiForAge, 8.3, "IMCRg7"},
        {R::Childhood, G::BmiForAge, 5.49, "IMCRg4"},
        {R::Childhood, G::BmiForAge, 6.0, "IMCRg6"},
        {R::Childhood, G::BmiForAge, 7.0, "IMCRg7"},
        {R::Childhood, G::BmiForAge, 7.6, "IMCRg8"},
        {R::Adolescent, G::BmiForAge, 5.5, "IMC2"},
        {R::Adolescent, G::BmiForAge, 9.9, "IMC5"},   // at or above +3 stays in the top band
        {R::Nutrition, G::BmiForAgeFrom5, 6.99, "IMCRg3a17"},
        {R::Nutrition, G::BmiForAgeFrom5, 7.6, "IMCRg5a17"},
        // Records that do not class an indicator.
        {R::Adolescent, G::WeightForHeight, 6.0, "<no table>"},
        {R::Childhood, G::HeadForAge, 6.0, "<no table>"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(bandOf(c.record, c.indicator, c.value), c.flag)
            << int(c.record) << "/" << int(c.indicator) << " " << c.value;

    // The pregnancy curve has classes and no bands.
    const GrowthTable* gest = GrowthClassifier::table(R::Nutrition, G::BmiForGestation);
    ASSERT_TRUE(gest);
    const GrowthBand& high = gest->bands[size_t(GrowthClassifier::classify(*gest, kCurva, 6.0))];
    EXPECT_EQ(high.flag, nullptr);
    EXPECT_STREQ(high.classFlag, "ClasIMCGest7");
}

TEST(GrowthClassifier, ThePreconceptionRecordClassesChildrenOnTheirCurvesAndAdultsOnItsOwnCuts)
{
    const struct {
        G indicator;
        double value;
        const char* flag;
    } curvas[] = {
        // From 5 to 17 the top band takes every index from the +2 line up, +3 included.
        {G::BmiForAgeFrom5, 5.49, "IMCRg1a17"}, {G::BmiForAgeFrom5, 5.5, "IMCRg2a17"}, {G::BmiForAgeFrom5, 6.0, "IMCRg3a17"},
        {G::BmiForAgeFrom5, 7.0, "IMCRg4a17"},  {G::BmiForAgeFrom5, 7.6, "IMCRg5a17"}, {G::BmiForAgeFrom5, 8.3, "IMCRg5a17"},
        {G::BmiForAgeFrom5, 9.9, "IMCRg5a17"},  {G::BmiForAge, 6.9, "IMCRg4"},         {G::BmiForAge, 8.3, "IMCRg7"},
        {G::WeightForHeight, 4.9, "PTRg1"},     {G::HeightForAge, 5.9, "TERg2"},
    };
    for (const auto& c : curvas)
        EXPECT_STREQ(bandOf(R::Preconception, c.indicator, c.value), c.flag) << c.value;
    const GrowthTable* adult = GrowthClassifier::table(R::Preconception, G::BmiAdult);
    ASSERT_NE(adult, nullptr);
    const struct {
        double imc;
        const char* flag;
    } adultos[] = {{18.49, "IMCRg1Mayor18"}, {18.5, "IMCRg2Mayor18"}, {23.44, "IMCRg2Mayor18"}, {25, "IMCRg3Mayor18"},
                   {30, "IMCRg4Mayor18"},   {34.99, "IMCRg4Mayor18"}, {35, "IMCRg5Mayor18"},  {40, "IMCRg6Mayor18"},
                   {62, "IMCRg6Mayor18"}};
    for (const auto& c : adultos) {
        const int i = GrowthClassifier::classify(*adult, GrowthClassifier::kPreconceptionAdultCuts, c.imc);
        ASSERT_GE(i, 0) << c.imc;
        EXPECT_STREQ(adult->bands[size_t(i)].flag, c.flag) << c.imc;
    }
}

TEST(GrowthClassifier, ATypedStandardDeviationGivesTheCodeOfItsClass)
{
    const struct {
        G indicator;
        double z;
        const char* code;   // nullptr: none
    } cases[] = {
        {G::WeightForHeight, -3.01, "1"}, {G::WeightForHeight, -3, "2"}, {G::WeightForHeight, -2, "3"},
        {G::WeightForHeight, -1, "4"},    {G::WeightForHeight, 1, "4"},  {G::WeightForHeight, 1.01, "5"},
        {G::WeightForHeight, 2, "5"},     {G::WeightForHeight, 2.01, "6"},
        {G::BmiForAge, -2.01, "1"},       {G::BmiForAge, -2, "2"},       {G::BmiForAge, -1, "3"},
        {G::BmiForAge, 1, "3"},           {G::BmiForAge, 2, "4"},        {G::BmiForAge, 2.01, "5"},
        {G::HeightForAge, -2.5, "1"},     {G::HeightForAge, -2, "2"},    {G::HeightForAge, -1, "3"},
        {G::HeightForAge, 3, "3"},
        {G::WeightForAge, -3.5, "1"},     {G::WeightForAge, -3, "2"},    {G::WeightForAge, -2, "3"},
        {G::WeightForAge, -1, "4"},       {G::WeightForAge, 0.99, "4"},  {G::WeightForAge, 1, nullptr},
        {G::WeightForAge, 1.5, nullptr},
    };
    for (const auto& c : cases) {
        const GrowthBand* b = GrowthClassifier::band(R::PreventionTyped, c.indicator, c.z);
        if (c.code) {
            ASSERT_TRUE(b) << int(c.indicator) << " " << c.z;
            EXPECT_STREQ(b->flag, c.code) << int(c.indicator) << " " << c.z;
        } else {
            EXPECT_FALSE(b) << int(c.indicator) << " " << c.z;
        }
    }
}

TEST(GrowthClassifier, TheMorbidityVisitLeavesAHeightOfExactlyMinusOneUnclassed)
{
    const struct {
        G indicator;
        double z;
        const char* code;   // nullptr: none
    } cases[] = {
        {G::HeightForAge, -2.01, "1"}, {G::HeightForAge, -1.01, "2"}, {G::HeightForAge, -1, nullptr},
        {G::HeightForAge, -0.99, "3"}, {G::BmiForAge, 1, "3"},         {G::BmiForAge, 2.01, "5"},
        {G::WeightForHeight, -3, "2"}, {G::WeightForAge, 1.5, nullptr},
    };
    for (const auto& c : cases) {
        const GrowthBand* b = GrowthClassifier::band(R::UnderFiveTyped, c.indicator, c.z);
        if (c.code) {
            ASSERT_TRUE(b) << int(c.indicator) << " " << c.z;
            EXPECT_STREQ(b->flag, c.code) << int(c.indicator) << " " << c.z;
        } else {
            EXPECT_FALSE(b) << int(c.indicator) << " " << c.z;
        }
    }
}

TEST(GrowthClassifier, ABandSetsItsTwoFlagsAndClearsEveryOtherOfTheIndicator)
{
    const GrowthTable& tabla = *GrowthClassifier::table(R::UnderFive, G::HeightForAge);
    std::vector<LayoutRow> rows{{LayoutKind::Page, "tsAntropometria", "Antropometría"}};
    for (const GrowthBand& b : tabla.bands) {
        rows.push_back({LayoutKind::Flag, b.flag, b.caption, nullptr, 1});
        rows.push_back({LayoutKind::Flag, b.classFlag, b.text, nullptr, 1});
    }
    QWidget form;
    RecordLayout(rows).build(new PageControl(&form, "pcAtencion"));
    const auto flags = [&] {
        QStringList out;
        for (const GrowthBand& b : tabla.bands)
            out << FormControls::valueText(FormControls::control(&form, QString::fromLatin1(b.flag)))
                       + FormControls::valueText(FormControls::control(&form, QString::fromLatin1(b.classFlag)));
        return out;
    };
    GrowthClassifier::showBand(&form, tabla, 2);
    EXPECT_EQ(flags(), (QStringList{"NN", "NN", "SS"}));
    // A value below -2 after one above -1 leaves only the first band set.
    GrowthClassifier::showBand(&form, tabla, GrowthClassifier::classify(tabla, kCurva, 5.0));
    EXPECT_EQ(flags(), (QStringList{"SS", "NN", "NN"}));
    GrowthClassifier::showBand(&form, tabla, -1);
    EXPECT_EQ(flags(), (QStringList{"NN", "NN", "NN"}));
}

TEST(GrowthClassifier, TheCurveRowIsFoundOnlyAtItsExactPosition)
{
    TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("GraficaId"), ftString, 5);
    rows.FieldDefs().Add(QStringLiteral("ParamId"), ftFloat);
    for (int k = 1; k <= 7; ++k)
        rows.FieldDefs().Add(QStringLiteral("ValorPrm%1").arg(k), ftFloat);   // the case the server spells
    rows.CreateDataSet();
    for (const auto& [curve, x, base] : {std::tuple{"C02", 65.0, 6.0}, std::tuple{"C02", 65.5, 6.1}, std::tuple{"T02", 12.0, 70.0}}) {
        rows.Append();
        rows.FieldByName(QStringLiteral("GraficaId"))->SetAsString(QString::fromLatin1(curve));
        rows.FieldByName(QStringLiteral("ParamId"))->SetAsFloat(x);
        for (int k = 1; k <= 7; ++k)
            rows.FieldByName(QStringLiteral("ValorPrm%1").arg(k))->SetAsFloat(base + k);
        rows.Post();
    }
    const auto at = [&](const char* curve, double x) { return GrowthClassifier::cutsAt(rows, QString::fromLatin1(curve), x); };
    ASSERT_TRUE(at("C02", 65.5));
    EXPECT_EQ((*at("C02", 65.5))[0], 7.1);
    EXPECT_EQ((*at("C02", 65.5))[6], 13.1);
    EXPECT_FALSE(at("C02", 65.3));
    EXPECT_FALSE(at("C25", 65.0));
    ASSERT_TRUE(at("T02", 12));
    TClientDataSet closed;
    EXPECT_FALSE(GrowthClassifier::cutsAt(closed, QStringLiteral("C02"), 65));
}

TEST(GrowthClassifier, TheCurveOfAnIndicatorByTheChildsAge)
{
    const struct {
        G indicator;
        double months;
        const char* code;
    } cases[] = {
        {G::WeightForHeight, 23.5, "C02"}, {G::WeightForHeight, 24, "C25"}, {G::HeightForAge, 23.5, "T02"},
        {G::HeightForAge, 24, "T25"},      {G::WeightForAge, 24, "P25"},    {G::BmiForAge, 23.5, "I02"},
        {G::BmiForAge, 59.5, "I25"},       {G::BmiForAge, 60, "I18"},       {G::HeadForAge, 3, "F05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrowthClassifier::curveCode(c.indicator, c.months), QString::fromLatin1(c.code)) << c.months;
}

} // namespace growth_test
