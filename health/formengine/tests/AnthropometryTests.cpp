// The consultation's anthropometric classification: the adult bands on their cuts, the
// curves by age and pregnancy, the values exactly on a curve's lines, the indicators
// left unmarked without their curve row or without any curve for the sex.
#include "health/formengine/scales/Anthropometry.h"
#include "health/formengine/scales/Scales.h"

#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <tuple>

namespace anthropometry_test {

using Anthropometry::Marks;

struct CurveRow {
    const char* curve;
    double position;
    GrowthClassifier::Cuts cuts;
};

// A curve table as the server sends it.
void fill(TClientDataSet& rows, std::initializer_list<CurveRow> data)
{
    rows.FieldDefs().Add(QStringLiteral("GraficaId"), ftString, 5);
    rows.FieldDefs().Add(QStringLiteral("ParamId"), ftFloat);
    for (int k = 1; k <= 7; ++k)
        rows.FieldDefs().Add(QStringLiteral("Valorprm%1").arg(k), ftFloat);
    rows.CreateDataSet();
    for (const CurveRow& r : data) {
        rows.Append();
        rows.FieldByName(QStringLiteral("GraficaId"))->SetAsString(QString::fromLatin1(r.curve));
        rows.FieldByName(QStringLiteral("ParamId"))->SetAsFloat(r.position);
        for (int k = 1; k <= 7; ++k)
            rows.FieldByName(QStringLiteral("Valorprm%1").arg(k))->SetAsFloat(r.cuts[size_t(k - 1)]);
        rows.Post();
    }
}

// The ticked classifications, one per indicator ("" when unmarked), in the order given.
QStringList texts(const Marks& marks)
{
    QStringList out;
    for (const auto& m : marks)
        out << m.text();
    return out;
}

// The marks of a child of 30 months: P/T at 90 cm, index, T/E and P/E at 30 months.
class ChildCurves : public ::testing::Test {
protected:
    void SetUp() override
    {
        fill(rows, {{"C25", 90, {10.0, 10.8, 11.7, 12.6, 13.6, 14.7, 15.9}},
                    {"I25", 30, {12.4, 13.3, 14.3, 15.4, 16.6, 18.0, 19.6}},
                    {"T25", 30, {81.0, 84.5, 88.0, 91.5, 95.0, 98.5, 102.0}},
                    {"P25", 30, {9.0, 10.0, 11.2, 12.5, 14.0, 15.7, 17.5}},
                    {"F05", 30, {44.0, 45.3, 46.6, 47.9, 49.2, 50.5, 51.8}},
                    {"G01", 20, {20.0, 25.0, 30.0, 0, 0, 0, 0}}});
    }
    TClientDataSet rows;
    const Anthropometry::Patient child{.months = 30, .years = 2};
};

TEST(Anthropometry, AnAdultsIndexTakesTheBandOfItsCutsWhateverItsBinaryValue)
{
    TClientDataSet rows;
    fill(rows, {{"C25", 170, {}}});   // the sex has curves, none at this height or age
    const Anthropometry::Patient adult{.months = 400, .years = 33};
    const struct {
        double imc;
        const char* text;
    } cases[] = {{18.49, "Delgadez"},          {18.5, "Normal"},          {24.99, "Normal"},
                 {25.00, "Sobrepeso"},         {29.99, "Sobrepeso"},      {30.0, "Obesidad Grado I"},
                 {34.89, "Obesidad Grado I"},  {34.90, "Obesidad Grado II"}, {39.95, "Obesidad Grado II"},
                 {40.00, "Obesidad Grado III"}, {0.1 + 0.2 + 24.7, "Sobrepeso"}};
    for (const auto& c : cases) {
        const Marks m = Anthropometry::classifyMeasures(&rows, adult, 70, 175, c.imc);
        // P/T (no row), under 5, 5 to 17, adult, pregnancy, T/E, P/E.
        EXPECT_EQ(texts(m), (QStringList{"", "", "", QString::fromUtf8(c.text), "", "", ""})) << c.imc;
    }
    EXPECT_EQ(Scales::bodyMassIndex(70, 175), 22.86);
}

TEST(Anthropometry, TheCurvesFollowTheAgeInMonthsAndPregnancy)
{
    using C = Anthropometry::Curves;
    const struct {
        int months;
        bool pregnant;
        C curves;
    } cases[] = {
        {23, false, {"C02", "I02", "T02", "P02", "F05"}},
        {24, false, {"C25", "I25", "T25", "P25", "F05"}},
        {59, false, {"C25", "I25", "T25", "P25", "F05"}},
        {60, false, {"C25", "I18", "T18", "P25", "F05"}},
        {300, true, {"C25", "G01", "T18", "P25", "F05"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Anthropometry::curves(c.months, c.pregnant), c.curves) << c.months;

    using G = Anthropometry::BmiGroup;
    EXPECT_EQ(Anthropometry::bmiGroup(4, false), G::UnderFive);
    EXPECT_EQ(Anthropometry::bmiGroup(5, false), G::FiveTo17);
    EXPECT_EQ(Anthropometry::bmiGroup(17, false), G::FiveTo17);
    EXPECT_EQ(Anthropometry::bmiGroup(18, false), G::Adult);
    EXPECT_EQ(Anthropometry::bmiGroup(16, true), G::Pregnant);
}

TEST_F(ChildCurves, AValueOnALineBelongsToTheBandAboveIt)
{
    const struct {
        double peso;
        double talla;
        const char* pt;
        const char* pe;
    } cases[] = {
        {15.9, 90, "Obesidad", "No Aplica (Verificar con IMC\\E)"},   // exactly +3 SD for the height
        {15.89, 90, "Sobrepeso", "No Aplica (Verificar con IMC\\E)"},
        {10.0, 90, "Desnutrición Aguda Moderada*", "Riesgo de Desnutrición Global"},   // exactly -3 SD
        {9.99, 90, "Desnutrición Aguda Severa*", "Desnutrición Global"},
        {12.6, 90, "Peso adecuado para la talla", "Peso Adecuado para la Edad"},
        {14.0, 90, "Riesgo de Sobrepeso", "No Aplica (Verificar con IMC\\E)"},
    };
    for (const auto& c : cases) {
        const Marks m = Anthropometry::classifyMeasures(&rows, child, c.peso, c.talla, Scales::bodyMassIndex(c.peso, c.talla));
        EXPECT_EQ(m.front().text(), QString::fromUtf8(c.pt)) << c.peso;
        EXPECT_EQ(m.back().text(), QString::fromUtf8(c.pe)) << c.peso;
    }
}

TEST_F(ChildCurves, OnlyTheGroupOfTheAgeOrPregnancyIsClassified)
{
    // 13 kg at 90 cm (index 16.05) at 30 months: the under-five group only.
    Marks m = Anthropometry::classifyMeasures(&rows, child, 13, 90, Scales::bodyMassIndex(13, 90));
    EXPECT_EQ(texts(m), (QStringList{"Peso adecuado para la talla", "No Aplica (Verificar con P/T)", "", "", "", "Talla Adecuada para la Edad",
                                     "Peso Adecuado para la Edad"}));

    // A pregnant woman of 16: her index by her 20 weeks, her other indicators by her age.
    const Anthropometry::Patient gestante{.months = 200, .years = 16, .pregnant = true, .weeks = 20};
    m = Anthropometry::classifyMeasures(&rows, gestante, 60, 160, 23.44);
    EXPECT_EQ(texts(m), (QStringList{"", "", "", "", "IMC Adecuado", "", ""}));
    m = Anthropometry::classifyMeasures(&rows, gestante, 60, 160, 30.0);
    EXPECT_EQ(m[4].text(), QStringLiteral("Obesidad"));

    EXPECT_EQ(texts(Anthropometry::classifyHead(&rows, child, 45.3)), QStringList{"Normal"});
    EXPECT_EQ(texts(Anthropometry::classifyHead(&rows, child, 50.5)),
              QStringList{"Factor de Riesgo para el Neurodesarrollo"});
}

TEST_F(ChildCurves, AMissingRowOrCurveTableLeavesItsIndicatorUnmarked)
{
    // A height the table does not hold: no P/T, the rest by age.
    Marks m = Anthropometry::classifyMeasures(&rows, child, 13, 90.3, Scales::bodyMassIndex(13, 90.3));
    EXPECT_EQ(m.front().band, -1);
    EXPECT_EQ(m.back().text(), QStringLiteral("Peso Adecuado para la Edad"));

    // No curves for the sex (an empty table, or none fetched): nothing at all, not even
    // an adult's fixed bands; every indicator is still there to be cleared.
    TClientDataSet empty;
    fill(empty, {});
    const Anthropometry::Patient adult{.months = 400, .years = 33};
    for (TClientDataSet* curves : {&empty, static_cast<TClientDataSet*>(nullptr)}) {
        m = Anthropometry::classifyMeasures(curves, adult, 70, 175, 22.86);
        ASSERT_EQ(m.size(), 7u);
        for (const auto& mark : m) {
            EXPECT_NE(mark.table, nullptr);
            EXPECT_EQ(mark.band, -1);
        }
    }
}

} // namespace anthropometry_test
