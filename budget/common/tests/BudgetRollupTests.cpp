// The roll-up of the execution reports by budget year: the figures of the detail items
// summed into every item above them, split by year, the rows of one year marked, and
// the parent chains that cannot be followed refused with the report's text.
#include "budget/common/BudgetRollup.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

Currency cur(int v)
{
    return Currency::fromInt(v);
}

// id, parent, "D" or "", "S" or "", then two figures (ValorDEF, TotalREG).
BudgetRollupRow row(const char* id, const char* parent, bool detail, bool previous, int def = 0, int reg = 0)
{
    return {QLatin1String(id), QLatin1String(parent), detail, previous, {cur(def), cur(reg)}};
}

// A three-level tree: 2 > 21 > 2101 (previous year), 2102 (current year); 22 without detail.
QList<BudgetRollupRow> tree()
{
    return {row("2", "", false, false),           row("21", "2", false, false),
            row("2101", "21", true, true, 100, 40), row("2102", "21", true, false, 70, 5),
            row("22", "2", false, false),          row("3", "", true, false, 9, 1)};
}

TEST(BudgetRollup, DetailFiguresReachEveryAncestorSplitByYear)
{
    const BudgetRollupResult r = rollupBudget(tree(), 2, QStringLiteral("T"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    struct Case {
        int row;
        int curDef, curReg, prevDef, prevReg;
    };
    const Case cases[] = {
        {0, 70, 5, 100, 40},   // 2: both years below it
        {1, 70, 5, 100, 40},   // 21
        {2, 0, 0, 100, 40},    // 2101: previous year only, current columns untouched
        {3, 70, 5, 0, 0},      // 2102
        {4, 0, 0, 0, 0},       // 22: a summary item without detail shows zeros
        {5, 9, 1, 0, 0},       // 3: a top detail item contributes only to itself
    };
    for (const Case& c : cases) {
        const auto at = ::testing::Message() << "row " << c.row;
        EXPECT_EQ(r.current[c.row], (QList<Currency>{cur(c.curDef), cur(c.curReg)})) << at;
        EXPECT_EQ(r.previous[c.row], (QList<Currency>{cur(c.prevDef), cur(c.prevReg)})) << at;
    }
    EXPECT_EQ(r.marked, QList<bool>(6, false));
}

TEST(BudgetRollup, TheFilterMarksTheDetailRowsOfItsYearAndTheirAncestors)
{
    struct Case {
        const char* filter;
        QList<bool> marked;
    };
    const Case cases[] = {
        {"V", {true, true, false, true, false, true}},
        {"A", {true, true, true, false, false, false}},
        {"T", QList<bool>(6, false)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rollupBudget(tree(), 2, QLatin1String(c.filter)).marked, c.marked) << c.filter;
}

TEST(BudgetRollup, ChainsThatCannotBeFollowedStopWithTheItemNamed)
{
    struct Case {
        QList<BudgetRollupRow> rows;
        const char* named;
    };
    const Case cases[] = {
        // A parent missing from the result.
        {{row("21", "2", false, false), row("2101", "219", true, false, 5)}, "219"},
        // A parent further up missing.
        {{row("21", "2", false, false), row("2101", "21", true, false, 5)}, "2"},
        // A chain that comes back: 21 -> 2101 -> 21.
        {{row("21", "2101", false, false), row("2101", "21", true, false, 5)}, "2101"},
        // An item that is its own parent.
        {{row("2101", "2101", true, false, 5)}, "2101"},
    };
    for (const Case& c : cases) {
        QElapsedTimer watchdog;
        watchdog.start();
        const BudgetRollupResult r = rollupBudget(c.rows, 2, QStringLiteral("T"));
        EXPECT_LT(watchdog.elapsed(), 2000);
        EXPECT_EQ(r.error, QStringLiteral("No es posible generar el informe. El rubro %1 presenta inconsistencia en el rubro padre")
                               .arg(QLatin1String(c.named)));
    }
}

// ---------------------------------------------------------------- on the result rows

TClientDataSet* resultRows(const QList<QStringList>& ARows)
{
    auto* ds = new TClientDataSet;
    for (const char* f : {"RubroId", "RubroPadre", "NivelRubro", "VigenciaAnt", "FiltroRubro"})
        ds->FieldDefs().Add(QLatin1String(f), ftString, 20);
    for (const char* f : {"ValorDEF", "TotalREG", "TotalPAG", "TotalCEG", "TotalDEF", "TotalDEFAnt", "ValorREG",
                          "ValorREGAnt", "ValorPAG", "ValorPAGAnt", "ValorCEG", "ValorCEGAnt"})
        ds->FieldDefs().Add(QLatin1String(f), ftCurrency);
    ds->CreateDataSet();
    for (const QStringList& r : ARows) {
        ds->Append();
        ds->FieldByName(QStringLiteral("RubroId"))->SetAsString(r.at(0));
        ds->FieldByName(QStringLiteral("RubroPadre"))->SetAsString(r.at(1));
        ds->FieldByName(QStringLiteral("NivelRubro"))->SetAsString(r.at(2));
        ds->FieldByName(QStringLiteral("VigenciaAnt"))->SetAsString(r.at(3));
        ds->FieldByName(QStringLiteral("ValorDEF"))->SetAsCurrency(Currency::fromText(r.at(4).toStdString()));
        ds->FieldByName(QStringLiteral("TotalREG"))->SetAsCurrency(Currency::fromText(r.at(5).toStdString()));
        // A figure the server sent in a target column is replaced by the sums.
        ds->FieldByName(QStringLiteral("ValorREGAnt"))->SetAsCurrency(cur(999));
        ds->Post();
    }
    return ds;
}

QString fig(TClientDataSet& ARows, const QString& AId, const char* AField)
{
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        if (ARows.FieldByName(QStringLiteral("RubroId"))->AsString() == AId)
            return ARows.FieldByName(QLatin1String(AField))->AsString();
    return QStringLiteral("?");
}

TEST(BudgetRollup, ResultRowsGetTheirSumsAndMarks)
{
    std::unique_ptr<TClientDataSet> ds(resultRows({{"2", "", "T", "", "0", "0"},
                                                   {"21", "2", "T", "", "0", "0"},
                                                   {"2101", "21", "D", "S", "100", "40"},
                                                   {"2102", "21", "D", "", "70.5", "5"}}));
    rollupBudget(*ds, expenseFigures(), QStringLiteral("V"));
    struct Case {
        const char *id, *field, *value;
    };
    const Case cases[] = {
        {"2", "TotalDEFAnt", "100"}, {"2", "ValorREGAnt", "40"}, {"2", "TotalDEF", "70.5"},
        {"2", "ValorREG", "5"},      {"21", "TotalDEFAnt", "100"}, {"2101", "TotalDEF", "0"},
        {"2101", "ValorREGAnt", "40"}, {"2102", "ValorREGAnt", "0"}, {"2", "FiltroRubro", "V"},
        {"2101", "FiltroRubro", ""},   {"2102", "FiltroRubro", "V"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fig(*ds, QLatin1String(c.id), c.field), QLatin1String(c.value)) << c.id << " " << c.field;
}

TEST(BudgetRollup, AMissingParentRaisesAfterWritingWhatWasSummedBefore)
{
    std::unique_ptr<TClientDataSet> ds(resultRows({{"21", "", "T", "", "0", "0"},
                                                   {"2101", "21", "D", "", "100", "40"},
                                                   {"2190", "219", "D", "", "7", "7"}}));
    try {
        rollupBudget(*ds, expenseFigures(), QStringLiteral("T"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("No es posible generar el informe. El rubro 219 presenta inconsistencia en el rubro padre"));
    }
    EXPECT_EQ(fig(*ds, QStringLiteral("21"), "TotalDEF"), QStringLiteral("100"));
    EXPECT_EQ(fig(*ds, QStringLiteral("2190"), "TotalDEF"), QStringLiteral("7"));
}

} // namespace
