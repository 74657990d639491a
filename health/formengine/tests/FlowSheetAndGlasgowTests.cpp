// The nursing flow sheet's running totals over the nursing day, its intake, output and
// balance rows, what a day's sheet shows and its cell texts, the hours 1 to 24 of the
// morbidity copy, and the Glasgow scale's items, total and reading.
#include "health/formengine/FlowSheetModel.h"
#include "health/formengine/scales/Glasgow.h"

#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace flowsheet_test {

Currency money(double v)
{
    return Currency::fromDouble(v);
}

// A variable's row with readings at the given hours.
FlowSheetRow variable(int group, const char* groupName, const char* name, int order,
                      std::initializer_list<std::pair<int, double>> readings, bool applies = false, int firstHour = 0)
{
    FlowSheetRow r;
    r.group = group;
    r.groupName = QString::fromUtf8(groupName);
    r.name = QString::fromUtf8(name);
    r.order = order;
    r.applies = applies;
    for (const auto& [hour, v] : readings)
        r.hours[size_t(hour - firstHour)] = money(v);
    return r;
}

const FlowSheetRow* rowNamed(const FlowSheetModel& m, const char* name)
{
    for (const FlowSheetRow& r : m.rows())
        if (r.name == QString::fromUtf8(name))
            return &r;
    return nullptr;
}

TEST(FlowSheet, TheNursingDayRunsFromSevenAndTheTotalsFollowIt)
{
    FlowSheetModel sheet;
    EXPECT_EQ(sheet.dayOrder().front(), 7);
    EXPECT_EQ(sheet.dayOrder()[16], 23);
    EXPECT_EQ(sheet.dayOrder()[17], 0);
    EXPECT_EQ(sheet.dayOrder().back(), 6);

    sheet.addRow(variable(1, "SIGNOS VITALES", "Frecuencia cardiaca", 1, {{7, 80}, {8, 82}}));
    sheet.addRow(variable(2, "INGRESOS", "Líquidos orales", 1, {{7, 100}, {23, 50.5}, {0, 20}, {6, 10}}));
    sheet.addRow(variable(2, "INGRESOS", "Líquidos endovenosos", 2, {{8, 250}}));
    sheet.addRow(variable(3, "EGRESOS", "Diuresis", 1, {{8, 300}, {0, 40}}));
    sheet.addRow(variable(4, "RESUMEN", "Perdidas insensibles", 1, {{9, -15}}));
    sheet.computeTotals();

    const struct {
        const char* row;
        int hour;
        double reading;   // -1: none
        double running;
    } cases[] = {
        {"Líquidos orales", 7, 100, 100},   {"Líquidos orales", 22, -1, 100}, {"Líquidos orales", 23, 50.5, 150.5},
        {"Líquidos orales", 0, 20, 170.5},  {"Líquidos orales", 5, -1, 170.5}, {"Líquidos orales", 6, 10, 180.5},
        {"TOTAL INGRESOS", 7, 100, 100},    {"TOTAL INGRESOS", 8, 250, 350},  {"TOTAL INGRESOS", 6, 10, 430.5},
        {"TOTAL EGRESOS", 8, 300, 300},     {"TOTAL EGRESOS", 0, 40, 340},
        {"BALANCE", 7, 100, 100},           {"BALANCE", 8, -50, 50},          {"BALANCE", 9, -15, 35},
        {"BALANCE", 0, -20, 65.5},          {"BALANCE", 6, 10, 75.5},
    };
    for (const auto& c : cases) {
        const FlowSheetRow* r = rowNamed(sheet, c.row);
        ASSERT_TRUE(r) << c.row;
        const auto& v = r->hours[size_t(c.hour)];
        if (c.reading == -1)
            EXPECT_FALSE(v && *v != Currency()) << c.row << " " << c.hour;
        else
            EXPECT_EQ(v.value_or(Currency()), money(c.reading)) << c.row << " " << c.hour;
        EXPECT_EQ(r->running[size_t(c.hour)], money(c.running)) << c.row << " " << c.hour;
    }
    // The summary rows come last in their groups, the balance in its own.
    QStringList order;
    for (const FlowSheetRow& r : sheet.rows())
        order << r.name;
    EXPECT_EQ(order, (QStringList{"Frecuencia cardiaca", "Líquidos orales", "Líquidos endovenosos", "TOTAL INGRESOS", "Diuresis",
                                  "TOTAL EGRESOS", "Perdidas insensibles", "BALANCE"}));
    EXPECT_EQ(rowNamed(sheet, "TOTAL INGRESOS")->groupName, QStringLiteral("INGRESOS"));
    EXPECT_EQ(rowNamed(sheet, "BALANCE")->groupName, QStringLiteral("RESUMEN"));
    // Working the totals again replaces the summary rows, never doubles them.
    sheet.computeTotals();
    EXPECT_EQ(int(sheet.rows().size()), 8);
}

TEST(FlowSheet, SummaryRowsAppearOnlyForTheGroupsTheSheetHas)
{
    FlowSheetModel vitals;
    vitals.addRow(variable(1, "SIGNOS VITALES", "Temperatura", 1, {{7, 37}}));
    vitals.computeTotals();
    EXPECT_EQ(int(vitals.rows().size()), 1);

    FlowSheetModel outputs;
    outputs.addRow(variable(3, "EGRESOS", "Drenaje", 1, {{10, 30}}));
    outputs.computeTotals();
    EXPECT_FALSE(rowNamed(outputs, "TOTAL INGRESOS"));
    ASSERT_TRUE(rowNamed(outputs, "BALANCE"));
    EXPECT_EQ(rowNamed(outputs, "BALANCE")->running[6], money(-30));
}

TEST(FlowSheet, ADaysSheetShowsReadRowsTodaysChosenVariablesAndTheBalance)
{
    const auto shown = [](bool today) {
        FlowSheetModel sheet;
        sheet.addRow(variable(1, "SIGNOS", "Leída", 1, {{9, 5}}));
        sheet.addRow(variable(1, "SIGNOS", "Elegida sin lectura", 2, {}, true));
        sheet.addRow(variable(1, "SIGNOS", "Con cero", 3, {{9, 0}}));
        sheet.addRow(variable(2, "INGRESOS", "Oral", 1, {}));
        sheet.computeTotals();
        sheet.dropEmptyRows(today);
        QStringList names;
        for (const FlowSheetRow& r : sheet.rows())
            names << r.name;
        return names;
    };
    EXPECT_EQ(shown(true), (QStringList{"Leída", "Elegida sin lectura", "BALANCE"}));
    EXPECT_EQ(shown(false), (QStringList{"Leída", "BALANCE"}));
}

TEST(FlowSheet, CellsShowTheReadingAndItsRunningTotalAndZeroBlank)
{
    FlowSheetModel sheet;
    sheet.addRow(variable(1, "SIGNOS", "Pulso", 1, {{7, 80}}));
    sheet.addRow(variable(2, "INGRESOS", "Oral", 1, {{7, 1250}, {8, 0}, {9, 0.126}}));
    const FlowSheetRow& pulso = sheet.rows()[0];
    const FlowSheetRow& oral = sheet.rows()[1];
    EXPECT_EQ(sheet.cellText(pulso, 7), QStringLiteral("80.00"));
    EXPECT_EQ(sheet.cellText(oral, 7), QStringLiteral("1,250.00 / 1250"));
    EXPECT_EQ(sheet.cellText(oral, 8), QString());
    EXPECT_EQ(sheet.cellText(oral, 9), QStringLiteral("0.13 / 1250.126"));
    EXPECT_EQ(sheet.cellText(oral, 10), QString());
}

TEST(FlowSheet, TheMorbidityCopyNumbersTheHoursOneToTwentyFourThroughItsDataset)
{
    FlowSheetModel::Settings horas24;
    horas24.firstHour = 1;
    TClientDataSet ds;
    for (const char* f : {"GrupoVarId", "OrdenId", "TipoVarId"})
        ds.FieldDefs().Add(QLatin1String(f), ftInteger);
    for (const char* f : {"NombreGrp", "NombreVar", "Aplica"})
        ds.FieldDefs().Add(QLatin1String(f), ftString, 60);
    for (int h = 1; h <= 24; ++h) {
        ds.FieldDefs().Add(QStringLiteral("DatoHor%1").arg(h), ftCurrency);
        ds.FieldDefs().Add(QStringLiteral("Acum%1").arg(h), ftCurrency);
    }
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("GrupoVarId"))->SetAsInteger(2);
    ds.FieldByName(QStringLiteral("NombreGrp"))->SetAsString(QStringLiteral("INGRESOS"));
    ds.FieldByName(QStringLiteral("NombreVar"))->SetAsString(QStringLiteral("Oral"));
    ds.FieldByName(QStringLiteral("DatoHor24"))->SetAsCurrency(money(60));   // midnight
    ds.FieldByName(QStringLiteral("DatoHor1"))->SetAsCurrency(money(40));
    ds.FieldByName(QStringLiteral("DatoHor7"))->SetAsCurrency(money(10));
    ds.Post();

    FlowSheetModel sheet = FlowSheetModel::fromDataSet(ds, horas24);
    EXPECT_EQ(sheet.dayOrder().front(), 7);
    EXPECT_EQ(sheet.dayOrder()[17], 24);
    EXPECT_EQ(sheet.dayOrder().back(), 6);
    sheet.computeTotals();
    sheet.toDataSet(ds);
    ASSERT_EQ(ds.RecordCount(), 3);   // the variable, its total and the balance
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Acum24"))->AsCurrency(), money(70));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Acum1"))->AsCurrency(), money(110));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Acum6"))->AsCurrency(), money(110));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("TipoVarId"))->IsNull());
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NombreVar"))->AsString(), QStringLiteral("TOTAL INGRESOS"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TipoVarId"))->AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("OrdenId"))->AsInteger(), FlowSheetModel::kSummaryOrder);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Acum6"))->AsCurrency(), money(110));
}

// The server gives its variables a kind of their own in TipoVarId, which may equal a
// group's number: such a row is a variable, kept with its kind, and only the rows the
// sheet wrote back as summaries are replaced when the totals are worked again.
TEST(FlowSheet, AVariablesOwnKindIsKeptAndOnlyWrittenSummariesAreReplaced)
{
    TClientDataSet ds;
    for (const char* f : {"GrupoVarId", "OrdenId", "TipoVarId"})
        ds.FieldDefs().Add(QLatin1String(f), ftInteger);
    for (const char* f : {"NombreGrp", "NombreVar"})
        ds.FieldDefs().Add(QLatin1String(f), ftString, 60);
    for (int h = 0; h < 24; ++h) {
        ds.FieldDefs().Add(QStringLiteral("DatoHor%1").arg(h), ftCurrency);
        ds.FieldDefs().Add(QStringLiteral("Acum%1").arg(h), ftCurrency);
    }
    ds.CreateDataSet();
    const struct {
        int group;
        int kind;
        const char* name;
        double at8;
    } rows[] = {{2, 2, "Oral", 100}, {3, 3, "Diuresis", 40}, {2, 1, "Sonda", 20}};
    for (const auto& r : rows) {
        ds.Append();
        ds.FieldByName(QStringLiteral("GrupoVarId"))->SetAsInteger(r.group);
        ds.FieldByName(QStringLiteral("OrdenId"))->SetAsInteger(1);
        ds.FieldByName(QStringLiteral("TipoVarId"))->SetAsInteger(r.kind);
        ds.FieldByName(QStringLiteral("NombreVar"))->SetAsString(QString::fromLatin1(r.name));
        ds.FieldByName(QStringLiteral("DatoHor8"))->SetAsCurrency(money(r.at8));
        ds.Post();
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        FlowSheetModel sheet = FlowSheetModel::fromDataSet(ds);
        sheet.computeTotals();
        sheet.toDataSet(ds);
        QStringList shown;
        for (ds.First(); !ds.Eof(); ds.Next())
            shown << ds.FieldByName(QStringLiteral("NombreVar"))->AsString() + QLatin1Char('=')
                         + ds.FieldByName(QStringLiteral("TipoVarId"))->AsString() + QLatin1Char('/')
                         + ds.FieldByName(QStringLiteral("Acum8"))->AsString();
        EXPECT_EQ(shown, (QStringList{"Oral=2/100", "Sonda=1/20", "TOTAL INGRESOS=2/120", "Diuresis=3/40",
                                      "TOTAL EGRESOS=3/40", "BALANCE=4/80"}));
    }
}

TEST(Glasgow, TheScoreIsTheSumOfTheChosenCodesAndItsReadingFollowsTheBands)
{
    const struct {
        const char* eye;
        const char* verbal;
        const char* motor;
        int score;
        const char* consciousness;
        const char* injury;
        bool shown;
    } cases[] = {
        {"4", "5", "6", 15, "CONSCIENTE", "LEVE", true},
        {"4", "4", "6", 14, "ESTUPOR LIGERO", "LEVE", true},
        {"3", "4", "6", 13, "ESTUPOR LIGERO", "LEVE", true},
        {"3", "3", "6", 12, "ESTUPOR MODERADO", "MODERADO", true},
        {"2", "3", "6", 11, "ESTUPOR MODERADO", "MODERADO", true},
        {"2", "2", "6", 10, "ESTUPOR PROFUNDO", "MODERADO", true},
        {"1", "2", "6", 9, "ESTUPOR PROFUNDO", "MODERADO", true},
        {"1", "2", "5", 8, "COMA SUPERFICIAL", "SEVERO", true},
        {"1", "1", "5", 7, "COMA SUPERFICIAL", "SEVERO", true},
        {"1", "1", "4", 6, "COMA MODERADO", "SEVERO", true},
        {"1", "1", "3", 5, "COMA MODERADO", "SEVERO", true},
        {"1", "1", "2", 4, "COMA PROFUNDO", "SEVERO", true},
        {"1", "1", "1", 3, "COMA PROFUNDO", "SEVERO", true},
        // Groups not chosen add nothing: one or two groups alone score their sum.
        {"0", "", "2", 2, "", "", true},
        {"4", "x", "0", 4, "COMA PROFUNDO", "SEVERO", true},
        {"0", "0", "0", 0, "", "", false},
    };
    for (const auto& c : cases) {
        const int score = Glasgow::score(QString::fromLatin1(c.eye), QString::fromLatin1(c.verbal), QString::fromLatin1(c.motor));
        EXPECT_EQ(score, c.score) << c.eye << c.verbal << c.motor;
        EXPECT_EQ(Glasgow::read(score),
                  (Glasgow::Reading{QString::fromLatin1(c.consciousness), QString::fromLatin1(c.injury), c.shown}))
            << score;
    }
}

TEST(Glasgow, AnInfantGetsItsOwnEyeAndVerbalItems)
{
    using G = Glasgow::Group;
    EXPECT_EQ(Glasgow::itemLines(Glasgow::items(G::Verbal, 2)),
              (QStringList{"Se orienta - conversa=5", "Conversa confusa=4", "Palabras inadecuada=3", "Sonidos raros=2", "Ninguna=1"}));
    EXPECT_EQ(Glasgow::itemLines(Glasgow::items(G::Verbal, 1)),
              (QStringList{"Balbucea=5", "Llora consolable=4", "Llora persistente=3", "Gruñe o se queja=2", "Ninguna=1"}));
    EXPECT_EQ(Glasgow::itemLines(Glasgow::items(G::Eye, 0))[1], QStringLiteral("Al grito=3"));
    EXPECT_EQ(Glasgow::itemLines(Glasgow::items(G::Eye, 30))[1], QStringLiteral("A la orden verbal=3"));
    EXPECT_EQ(Glasgow::items(G::Motor, 0).size(), Glasgow::items(G::Motor, 40).size());
    EXPECT_EQ(Glasgow::itemLines(Glasgow::items(G::Motor, 40)).first(), QStringLiteral("Obedece órdenes=6"));
}

} // namespace flowsheet_test
