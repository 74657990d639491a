// The pure helpers of the report parameter forms: default ranges across month and year
// ends, code range ends, grouping cascades, the designs' references and sort orders.
#include "framework/formfoundation/reports/ReportParams.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportParams, DatePresets)
{
    const struct {
        DatePreset preset;
        QDate today;
        QDate from, to;
    } cases[] = {
        {DatePreset::CurrentMonth, {2024, 3, 15}, {2024, 3, 1}, {2024, 3, 15}},
        {DatePreset::CurrentMonth, {2024, 3, 1}, {2024, 3, 1}, {2024, 3, 1}},   // on the 1st both are that day
        {DatePreset::Today, {2024, 3, 15}, {2024, 3, 15}, {2024, 3, 15}},
        {DatePreset::LastWeek, {2024, 3, 3}, {2024, 2, 25}, {2024, 3, 3}},
        {DatePreset::PreviousMonth, {2024, 3, 15}, {2024, 2, 1}, {2024, 2, 29}},   // leap February
        {DatePreset::PreviousMonth, {2024, 1, 31}, {2023, 12, 1}, {2023, 12, 31}},
        {DatePreset::PreviousMonth, {2023, 3, 31}, {2023, 2, 1}, {2023, 2, 28}},
        {DatePreset::LastYear, {2024, 2, 29}, {2023, 2, 28}, {2024, 2, 29}},
        {DatePreset::NextWeek, {2024, 12, 28}, {2024, 12, 28}, {2025, 1, 4}},
        {DatePreset::NextMonth, {2024, 3, 15}, {2024, 3, 15}, {2024, 4, 14}},
        {DatePreset::Tomorrow, {2024, 12, 31}, {2025, 1, 1}, {2025, 1, 1}},
        {DatePreset::Yesterday, {2024, 3, 1}, {2024, 2, 29}, {2024, 3, 1}},
        {DatePreset::PreviousYear, {2024, 3, 15}, {2023, 1, 1}, {2023, 12, 31}},
        {DatePreset::Last30Days, {2024, 3, 15}, {2024, 2, 14}, {2024, 3, 15}},
        {DatePreset::CurrentYear, {2024, 3, 15}, {2024, 1, 1}, {2024, 3, 15}},
    };
    for (const auto& c : cases) {
        const ReportParams::DateRange r = ReportParams::presetRange(c.preset, c.today);
        EXPECT_EQ(r.from, c.from) << int(c.preset) << " " << c.today.toString().toStdString();
        EXPECT_EQ(r.to, c.to) << int(c.preset) << " " << c.today.toString().toStdString();
    }
    EXPECT_FALSE(ReportParams::presetRange(DatePreset::None, {2024, 3, 15}).from.isValid());
}

TEST(ReportParams, RangeEnds)
{
    EXPECT_EQ(ReportParams::rangeEnd("A1", ""), QStringLiteral("A1ZZZZZZ"));
    EXPECT_EQ(ReportParams::rangeEnd("", ""), QStringLiteral("ZZZZZZ"));
    EXPECT_EQ(ReportParams::rangeEnd("A1", "B2"), QStringLiteral("B2ZZZZZZ"));
    EXPECT_EQ(ReportParams::rangeEnd("", "B2"), QStringLiteral("B2ZZZZZZ"));
}

TEST(ReportParams, GroupingCascade)
{
    const QStringList items{"Sin Agrupar", "Vendedor", "Cliente", "Tipo de Factura"};
    const struct {
        int chosen;
        QStringList next;
        bool enabled;
    } cases[] = {
        {0, items, false},   // nothing grouped: the next level is off
        {1, {"Sin Agrupar", "Cliente", "Tipo de Factura"}, true},
        {3, {"Sin Agrupar", "Vendedor", "Cliente"}, true},
        {-1, items, false},
        {9, items, false},
    };
    for (const auto& c : cases) {
        const ReportParams::GroupingLevel next = ReportParams::nextGroupingLevel(items, c.chosen);
        EXPECT_EQ(next.items, c.next) << c.chosen;
        EXPECT_EQ(next.enabled, c.enabled) << c.chosen;
    }
}

TEST(ReportParams, ClassificationGroupingsAndCaptions)
{
    struct Case {
        QStringList names;
        QStringList items;   // "description=value"
    };
    const Case cases[] = {
        {{"LINEA", "", "MARCA", "", ""}, {"Sin Agrupar=", "Grupo de Artículos=GrupoId", "LINEA=CodigoAlt1", "MARCA=CodigoAlt3"}},
        {{"", "", "", "", ""}, {"Sin Agrupar=", "Grupo de Artículos=GrupoId"}},
        {{"", "", "", "", "TALLA"}, {"Sin Agrupar=", "Grupo de Artículos=GrupoId", "TALLA=CodigoAlt5"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const ReportParams::GroupingChoice& g : ReportParams::classificationGroupings(c.names))
            got << g.description + QLatin1Char('=') + g.value;
        EXPECT_EQ(got, c.items) << c.names.join(',').toStdString();
    }
    const ReportParams::ClassificationCaptions linea = ReportParams::classificationCaptions("LINEA");
    EXPECT_EQ(linea.from, QStringLiteral("LINEA I&nicial :"));
    EXPECT_EQ(linea.to, QStringLiteral("LINEA &Final :"));
    EXPECT_TRUE(linea.shown);
    const ReportParams::ClassificationCaptions none = ReportParams::classificationCaptions("");
    EXPECT_TRUE(none.from.isEmpty() && none.to.isEmpty());
    EXPECT_FALSE(none.shown);
}

TEST(ReportParams, ReferencesTitlesAndOrders)
{
    EXPECT_EQ(ReportParams::fieldRef("AgenteId"), QStringLiteral("Informe.\"AgenteId\""));
    EXPECT_EQ(ReportParams::groupTitle({"NumeroNitAg", "NombreTercAg"}),
              QStringLiteral("[Informe.\"NumeroNitAg\"] - [Informe.\"NombreTercAg\"]"));
    EXPECT_EQ(ReportParams::sortOrder({"NombreTerc", "TipoDocId", "tipodocid", "", " FechaDoc", "Documento"}),
              QStringLiteral("NombreTerc;TipoDocId;FechaDoc;Documento"));
    EXPECT_EQ(ReportParams::plainCaption("&Bodega(s) :"), QStringLiteral("Bodega(s)"));
    EXPECT_EQ(ReportParams::monthNames().size(), 12);
    EXPECT_EQ(ReportParams::monthNames().at(2), QStringLiteral("Marzo"));
}

} // namespace
