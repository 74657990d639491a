// The indicator table on tables of rows: the indicators in order, the empty line after
// each folder, each line's variables by name (at most three), and the table written.
#include "health/qualityindicators/IndicatorLayout.h"

#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

using namespace IndicatorLayout;

Currency money(qint64 units)
{
    return Currency::fromInt(units);
}

QString shown(const Line& l)
{
    if (l.separator)
        return QStringLiteral("--");
    QStringList vars;
    for (const auto& [name, value] : l.variables)
        vars << name + QLatin1Char('=') + (value ? QString::number(value->raw() / Currency::Scale) : QStringLiteral("-"));
    return QStringLiteral("%1 %2 [%3]").arg(l.recId).arg(l.nombreInd, vars.join(QLatin1Char(',')));
}

QStringList shownAll(const QList<Line>& lines)
{
    QStringList out;
    for (const Line& l : lines)
        out << shown(l);
    return out;
}

TEST(IndicatorLayout, FiveIndicatorsInTwoFoldersMakeSevenLines)
{
    // Listed out of order; folder A holds orders 1 to 3, folder B orders 4 and 5.
    const QList<Indicator> indicators{
        {30, 1, 3, "A", "TERCERO", money(3), ""}, {10, 1, 1, "A", "PRIMERO", money(1), "%"},
        {50, 1, 5, "B", "QUINTO", money(5), ""},  {20, 1, 2, "A", "SEGUNDO", money(2), ""},
        {40, 1, 4, "B", "CUARTO", money(4), ""},
    };
    const QList<Variable> variables{
        {10, 1, "NUMERADOR", money(4)},   {10, 1, "DENOMINADOR", money(8)},
        {20, 1, "D", money(4)},           {20, 1, "B", money(2)},           {20, 1, "A", money(1)},
        {20, 1, "C", money(3)},           // a fourth variable has no place
        {20, 2, "OTRA LINEA", money(9)},  // another line of the indicator
        {99, 1, "SIN INDICADOR", money(1)},
        {40, 1, "UNICA", std::nullopt},
    };
    const QList<Line> lines = layout(indicators, variables);
    EXPECT_EQ(shownAll(lines), (QStringList{"1 PRIMERO [DENOMINADOR=8,NUMERADOR=4]", "1 SEGUNDO [A=1,B=2,C=3]",
                                            "1 TERCERO []", "--", "1 CUARTO [UNICA=-]", "1 QUINTO []", "--"}));
    EXPECT_EQ(lines.first().unidad, QStringLiteral("%"));
}

TEST(IndicatorLayout, LinesOfOneIndicatorAndFoldersThatComeBack)
{
    struct Case {
        const char* name;
        QList<Indicator> indicators;
        QStringList lines;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one folder", {{1, 2, 1, "A", "X", money(1), ""}, {1, 1, 1, "A", "X", money(1), ""}}, {"1 X []", "2 X []", "--"}},
        // A folder that returns after another is a new run: each run ends with its line.
        {"folder again",
         {{1, 1, 1, "A", "X", money(1), ""}, {2, 1, 2, "B", "Y", money(1), ""}, {3, 1, 3, "A", "Z", money(1), ""}},
         {"1 X []", "--", "1 Y []", "--", "1 Z []", "--"}},
        {"no folder", {{1, 1, 1, "", "X", money(1), ""}, {2, 1, 2, "", "Y", money(1), ""}}, {"1 X []", "1 Y []", "--"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownAll(layout(c.indicators, {})), c.lines) << c.name;
}

TEST(IndicatorLayout, TheTableLeavesTheSeparatorsAndTheMissingVariablesEmpty)
{
    TClientDataSet table(QStringLiteral("tbIndica"));
    for (const TFieldDef& def : tableFields())
        table.FieldDefs().Add(def.Name(), def.DataType(), def.Size());
    table.CreateDataSet();
    writeLines(layout({{10, 7, 1, "A", "PRIMERO", Currency::fromRaw(12345), "%"}},
                      {{10, 7, "NUMERADOR", money(4)}, {10, 7, "DENOMINADOR", money(8)}}),
               table);
    ASSERT_EQ(table.RecordCount(), 2);
    table.First();
    EXPECT_EQ(table.FieldByName("RecId")->AsInteger(), 7);
    EXPECT_EQ(table.FieldByName("ValorInd")->AsCurrency().raw(), 12345);
    EXPECT_EQ(table.FieldByName("NombreVar1")->AsString(), QStringLiteral("DENOMINADOR"));
    EXPECT_EQ(table.FieldByName("ValorVar2")->AsCurrency(), money(4));
    EXPECT_TRUE(table.FieldByName("NombreVar3")->IsNull());
    EXPECT_TRUE(table.FieldByName("ValorVar3")->IsNull());
    table.Next();
    for (const char* f : {"RecId", "NombreInd", "ValorInd", "NombreVar1", "ValorVar1"})
        EXPECT_TRUE(table.FieldByName(QLatin1String(f))->IsNull()) << f;
}

} // namespace
