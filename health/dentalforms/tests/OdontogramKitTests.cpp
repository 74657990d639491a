// The odontogram kit on its own: which region a point of the picture falls in, what each
// condition does to a tooth row, and the plan lines and procedures a chart calls for.
#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/OdontogramModel.h"
#include "health/dentalforms/odontogram/TreatmentPlan.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <array>

namespace dentalkit {
namespace {

using TreatmentPlan::Line;

// A chart with every condition field, holding the given rows (tooth, {field, value}...).
void chart(TClientDataSet& rows, const QList<std::pair<int, QList<std::pair<const char*, int>>>>& teeth)
{
    rows.Close();
    Odontogram::ensureFields(rows);
    for (const auto& [tooth, fields] : teeth) {
        rows.Append();
        Odontogram::setValue(rows, "DienteId", tooth);
        for (const auto& [f, v] : fields)
            Odontogram::setValue(rows, f, v);
        rows.Post();
    }
}

// The non-zero fields of the current row, "Field=value", DienteId first.
QStringList marks(TClientDataSet& rows)
{
    QStringList out{QStringLiteral("DienteId=%1").arg(Odontogram::value(rows, "DienteId"))};
    for (const char* f : Odontogram::conditionFields())
        if (const int v = Odontogram::value(rows, f))
            out << QStringLiteral("%1=%2").arg(QString::fromLatin1(f)).arg(v);
    return out;
}

TEST(OdontogramKit, PointsFallInTheLastRegionHoldingThem)
{
    const struct {
        QPoint point;
        bool oleary;
        int region;
    } cases[] = {
        {{10, 11}, false, 32},   // the top sector's and the upper cap's rectangles: the cap
        {{22, 23}, false, 0},
        {{16, 28}, false, 1},
        {{16, 50}, false, 64},
        {{16, 28}, true, 30},    // the centre of a plaque picture: the four sides
        {{10, 5}, true, 0},      // the gums are not plaque surfaces
        {{28, 28}, true, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Odontogram::hitTest(c.point, c.oleary), c.region) << c.point.x() << "," << c.point.y() << " " << c.oleary;
    // The procedure editor's gums are narrower bands.
    EXPECT_EQ(Odontogram::procedureHitTest({16, 5}), 32);
    EXPECT_EQ(Odontogram::procedureHitTest({3, 5}), 0);
    EXPECT_EQ(Odontogram::procedureHitTest({16, 50}), 64);
    EXPECT_EQ(Odontogram::procedureHitTest({16, 28}), 1);
}

TEST(OdontogramKit, EachConditionUpdatesTheToothRowItsWay)
{
    const struct {
        const char* name;
        QList<std::pair<const char*, int>> before;
        int code, bits;
        QStringList after;
    } cases[] = {
        {"sound renews the row", {{"Caries", 6}, {"CoronaBuena", 1}, {"Placa", 2}}, 1, 0, {"DienteId=16", "Sano=1"}},
        {"sound again", {{"Sano", 1}}, 1, 0, {"DienteId=16"}},
        {"caries off the top", {{"Caries", 3}}, 2, 2, {"DienteId=16", "Caries=1"}},
        {"caries back on the top", {{"Caries", 1}}, 2, 2, {"DienteId=16", "Caries=3"}},
        {"caries clears sound", {{"Sano", 1}}, 2, 1, {"DienteId=16", "Caries=1"}},
        {"a gum bit is kept in a surface set", {{"Caries", 1}}, 2, 32, {"DienteId=16", "Caries=33"}},
        {"no region changes no set", {{"Caries", 1}}, 2, 0, {"DienteId=16", "Caries=1"}},
        {"to be sealed needs a sound tooth", {{"Caries", 1}}, 6, 0, {"DienteId=16", "Caries=1"}},
        {"to be sealed on a sound tooth", {{"Sano", 1}, {"Sellado", 1}}, 6, 0, {"DienteId=16", "Sano=1", "PorSellar=1"}},
        {"cement takes the fracture's place", {{"Sano", 1}, {"Fisura", 2}}, 42, 2, {"DienteId=16", "Cemento=2"}},
        {"erupting keeps sound", {{"Sano", 1}, {"Caries", 1}}, 19, 0, {"DienteId=16", "Sano=1", "Erupcion=1"}},
        {"extracted clears everything", {{"Caries", 1}, {"Placa", 30}}, 9, 0, {"DienteId=16", "Exodoncia=1"}},
        {"root canal done replaces the one to do", {{"EndodonciaInd", 1}, {"Sano", 1}}, 12, 0,
         {"DienteId=16", "Endodoncia=1"}},
        {"fixed prosthesis replaces the removable", {{"ProtRemv", 1}}, 15, 0, {"DienteId=16", "ProtFija=1"}},
        {"impacted flips alone", {{"Sano", 1}, {"Incluido", 1}}, 10, 0, {"DienteId=16", "Sano=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TClientDataSet rows;
        chart(rows, {{16, c.before}, {26, {{"Caries", 4}}}});
        ASSERT_TRUE(rows.Locate(QStringLiteral("DienteId"), 16));
        EXPECT_TRUE(OdontogramModel::apply(rows, 16, c.code, c.bits));
        EXPECT_EQ(rows.State(), dsBrowse);
        ASSERT_TRUE(rows.Locate(QStringLiteral("DienteId"), 16));
        EXPECT_EQ(marks(rows), c.after);
        EXPECT_EQ(rows.RecordCount(), 2);
        ASSERT_TRUE(rows.Locate(QStringLiteral("DienteId"), 26));   // the other tooth untouched
        EXPECT_EQ(marks(rows), (QStringList{"DienteId=26", "Caries=4"}));
    }
    // Plaque: the four sides at once, then off again.
    TClientDataSet rows;
    chart(rows, {{16, {{"Placa", 2}}}});
    OdontogramModel::applyPlaque(rows, 30);
    EXPECT_EQ(Odontogram::value(rows, "Placa"), 30);
    OdontogramModel::applyPlaque(rows, 30);
    EXPECT_EQ(Odontogram::value(rows, "Placa"), 0);
    // No update for a code without a tool.
    EXPECT_FALSE(OdontogramModel::apply(rows, 16, 23, 1));
    EXPECT_EQ(OdontogramModel::consultationTools().size(), 31u);
}

TEST(OdontogramKit, TheChartKeepsItsRowsWhenItGetsTheMissingFields)
{
    TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("DienteId"), ftInteger);
    rows.FieldDefs().Add(QStringLiteral("Caries"), ftInteger);
    rows.FieldDefs().Add(QStringLiteral("Observacion"), ftString, 20);
    rows.CreateDataSet();
    rows.AppendRecord({16, 5, QStringLiteral("MOVIL")});
    Odontogram::ensureFields(rows);
    ASSERT_NE(rows.FindField(QStringLiteral("NoErupcion")), nullptr);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(Odontogram::value(rows, "Caries"), 5);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Observacion"))->AsString(), QStringLiteral("MOVIL"));
}

TEST(OdontogramKit, ThePlanFollowsTheRowWithCodesAndSurfaceNames)
{
    const struct {
        int tooth;
        QList<std::pair<const char*, int>> fields;
        bool amalgama;
        QList<Line> lines;
    } cases[] = {
        {16, {{"Caries", 3}}, false, {{2, "232102", "OCLUSAL,VESTIBULAR"}}},
        {16, {{"Caries", 3}}, true, {{2, "232101", "OCLUSAL,VESTIBULAR"}}},
        {13, {{"Caries", 3}}, true, {{2, "232102", "INCISAL,VESTIBULAR"}}},   // a canine: no amalgam code
        {11, {{"Caries", 3}}, false, {{2, "232102", "INCISAL,VESTIBULAR"}}},
        {31, {{"Caries", 1}}, false, {{2, "232102", "OCLUSAL"}}},
        {55, {{"Caries", 1}}, true, {{2, "232102", "OCLUSAL"}}},              // deciduous: no amalgam code
        {26, {{"Caries", 4 | 16}}, false, {{2, "232102", "MESIAL,DISTAL"}}},
        {46, {{"ExodonciaInd", 1}}, false, {{8, "230102", ""}}},
        {14, {{"ExodonciaInd", 1}}, false, {{8, "230102", ""}}},
        {15, {{"ExodonciaInd", 1}}, false, {{8, "230101", ""}}},
        {53, {{"ExodonciaInd", 1}}, false, {{8, "230201", ""}}},
        {84, {{"ExodonciaInd", 1}}, false, {{8, "230202", ""}}},
        {36, {{"EndodonciaInd", 1}}, false, {{11, "237303", ""}}},
        {24, {{"EndodonciaInd", 1}}, false, {{11, "237302", ""}}},
        {11, {{"EndodonciaInd", 1}}, false, {{11, "237301", ""}}},
        {21, {{"Retraccion", 32}}, false, {{21, "232102", ""}}},             // the gums have no names
        // Caries, cement and non-cavitated caries share one line: the last one present describes it.
        {36, {{"Caries", 1}, {"Cemento", 2}}, false, {{2, "232102", "OCLUSAL"}, {2, "232102", "LINGUAL"}}},
        {75, {{"CariesNC", 2}}, false, {{2, "232102", "LINGUAL"}}},
        {46, {{"Cemento", 2}}, false, {{2, "232102", "LINGUAL"}}},
        {17, {{"PorSellar", 1}, {"Incrustacion", 1}, {"AmalgamaDes", 8}, {"RestauraDes", 16}}, false,
         {{6, "997107", ""}, {18, "232102", "MESIAL"}, {47, "233100", ""}, {48, "232101", ""}}},
        {17, {{"Sano", 1}, {"Amalgama", 1}, {"Resina", 2}, {"Fisura", 1}, {"Placa", 30}}, false, {}},   // no line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooth);
        TClientDataSet rows;
        chart(rows, {{c.tooth, c.fields}});
        EXPECT_EQ(TreatmentPlan::linesOf(rows, c.amalgama), c.lines);
    }
}

TEST(OdontogramKit, TheProcedureOfADentalActionDependsOnTheTooth)
{
    const struct {
        int action, tooth;
        bool amalgama;
        const char* code;
    } cases[] = {
        {5, 31, false, ""},       {5, 41, false, ""},       {5, 11, false, "997107"}, {5, 24, false, "997107"},
        {5, 36, false, "997107"}, {5, 85, false, "997107"}, {5, 53, false, ""},       {9, 24, false, "230102"},
        {9, 36, false, "230102"}, {9, 53, false, "230201"}, {9, 75, false, "230202"}, {9, 12, false, "230101"},
        {12, 24, false, "237302"}, {12, 47, false, "237303"}, {12, 32, false, "237301"}, {3, 11, true, "232101"},
        {3, 46, false, "232102"}, {4, 46, true, "232102"}, {41, 46, false, "232103"}, {42, 46, false, "232200"},
        {26, 16, false, "232401"}, {27, 16, false, "237101"}, {27, 64, false, "237100"}, {27, 99, false, ""},
        {50, 99, false, "997103"}, {51, 99, false, "997106"}, {52, 99, false, "997301"}, {53, 99, false, "997002"},
        {54, 99, false, ""},      {99, 16, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreatmentPlan::procedureOfAction(c.action, c.tooth, c.amalgama), QString::fromLatin1(c.code))
            << c.action << " on " << c.tooth;
}

TEST(OdontogramKit, EarlierVisitsProceduresBringTheChartUpToDate)
{
    using Fields = QList<std::pair<const char*, int>>;
    const struct {
        const char* name;
        Fields before;                          // tooth 16 (none: no row)
        QList<std::array<int, 3>> lines;        // tooth, code, regions
        QStringList after;                      // tooth 16's row
    } cases[] = {
        {"resin lines unite their surfaces", {{"Resina", 2}}, {{16, 4, 1}, {16, 4, 17}}, {"DienteId=16", "Resina=19"}},
        {"resin 1 then 17", {}, {{16, 4, 1}, {16, 4, 17}}, {"DienteId=16", "Resina=17"}},
        {"ionomer joins the resin", {}, {{16, 41, 8}}, {"DienteId=16", "Resina=8"}},
        {"amalgam 3 then 5 keeps the last", {{"Amalgama", 16}}, {{16, 3, 3}, {16, 3, 5}}, {"DienteId=16", "Amalgama=5"}},
        {"cement replaces", {{"Cemento", 7}}, {{16, 42, 2}}, {"DienteId=16", "Cemento=2"}},
        {"extraction done", {{"ExodonciaInd", 1}, {"Caries", 1}}, {{16, 9, 0}}, {"DienteId=16", "Caries=1", "Exodoncia=1"}},
        {"root canal done", {{"EndodonciaInd", 1}}, {{16, 12, 0}}, {"DienteId=16", "Endodoncia=1"}},
        {"a pulpectomy on a tooth without a row: a row without condition", {}, {{16, 27, 0}}, {"DienteId=16"}},
        {"the whole mouth gets a row", {{"Sano", 1}}, {{99, 50, 0}}, {"DienteId=16", "Sano=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TClientDataSet rows, lines;
        if (c.before.isEmpty())
            chart(rows, {{26, {{"Caries", 4}}}});
        else
            chart(rows, {{16, c.before}, {26, {{"Caries", 4}}}});
        for (const char* f : {"DatoTecn1", "DatoTecn2", "DatoTecn3"})
            lines.FieldDefs().Add(QString::fromLatin1(f), ftInteger);
        lines.CreateDataSet();
        for (const auto& l : c.lines)
            lines.AppendRecord({l[0], l[1], l[2]});
        Odontogram::applyProcedures(rows, lines);
        ASSERT_TRUE(rows.Locate(QStringLiteral("DienteId"), 16));
        EXPECT_EQ(marks(rows), c.after);
        ASSERT_TRUE(rows.Locate(QStringLiteral("DienteId"), 26));
        EXPECT_EQ(marks(rows), (QStringList{"DienteId=26", "Caries=4"}));
        EXPECT_EQ(rows.Locate(QStringLiteral("DienteId"), 99), c.lines.first()[0] == 99);
    }
}

TEST(OdontogramKit, AControlVisitsProcedureChangesOnlyTheToothLevelMarks)
{
    const struct {
        const char* name;
        QList<std::pair<const char*, int>> before;
        int code;
        QStringList after;
        bool changes = true;
    } cases[] = {
        {"a material keeps its set and clears a fracture", {{"Amalgama", 5}, {"Fisura", 2}, {"Sano", 1}}, 3,
         {"DienteId=16", "Sano=1", "Amalgama=5"}},
        {"cement", {{"Cemento", 1}}, 42, {"DienteId=16", "Cemento=1"}},
        {"root canal done", {{"Sano", 1}, {"EndodonciaInd", 1}, {"Fisura", 1}}, 12,
         {"DienteId=16", "EndodonciaInd=1", "Endodoncia=1"}},
        {"extraction done keeps the other marks", {{"Caries", 3}, {"Fisura", 1}, {"CoronaBuena", 1}}, 9,
         {"DienteId=16", "Caries=3", "Exodoncia=1", "CoronaBuena=1"}},
        {"extraction done twice", {{"Exodoncia", 1}}, 9, {"DienteId=16"}},
        {"sealed", {{"PorSellar", 1}}, 5, {"DienteId=16", "Sellado=1", "PorSellar=1"}},
        {"pulpectomy", {}, 27, {"DienteId=16", "Pulpectomia=1"}},
        {"a reconstruction changes no field", {{"Fisura", 2}}, 26, {"DienteId=16", "Fisura=2"}, false},
        {"a whole-mouth procedure changes no field", {{"Sano", 1}}, 53, {"DienteId=16", "Sano=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TClientDataSet rows;
        chart(rows, {{16, c.before}});
        ASSERT_TRUE(rows.Locate(QStringLiteral("DienteId"), 16));
        EXPECT_EQ(OdontogramModel::applyControl(rows, 16, c.code, 0), c.changes);
        EXPECT_EQ(rows.State(), dsBrowse);
        EXPECT_EQ(marks(rows), c.after);
    }
    EXPECT_EQ(OdontogramModel::controlTools().size(), 13u);
}

TEST(OdontogramKit, TheControlVisitCountsAToothInEveryGroupItBelongsTo)
{
    TClientDataSet rows;
    chart(rows, {{16, {{"Caries", 1}, {"Amalgama", 2}}},
                 {17, {{"CariesNC", 1}, {"Resina", 1}}},
                 {11, {{"Sano", 1}}},
                 {46, {{"ExodonciaInd", 1}}},
                 {36, {{"Fisura", 2}, {"RestauraDes", 1}}}});   // in none of the groups
    const Odontogram::Cops c = Odontogram::controlCops(rows);
    EXPECT_EQ((QList<int>{c.sanos, c.cariados, c.cariadosNC, c.obturados, c.perdidos, c.fracturados}),
              (QList<int>{1, 1, 1, 2, 1, 0}));
    // Present teeth are the caller's: stained sides over them, four sides a tooth.
    rows.Locate(QStringLiteral("DienteId"), 11);
    OdontogramModel::applyPlaque(rows, 30);
    const Odontogram::Oleary o = Odontogram::oleary(rows, c.cariados + c.cariadosNC + c.obturados + c.sanos);
    EXPECT_EQ(o.tenidos, 4);
    EXPECT_EQ(o.presentes, 20);
    EXPECT_DOUBLE_EQ(o.indice, 20.0);
    EXPECT_EQ(Odontogram::oleary(rows, 0).indice, 0.0);
}

} // namespace
} // namespace dentalkit
