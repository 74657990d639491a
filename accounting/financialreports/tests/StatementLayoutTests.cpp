// The balance sheet and the income statement laid out from the balances: golden tables
// (golden/*.csv, the statement's fields) over one chart of a year, and the rules that
// change the layout (result of the year, orientation, the health company's income).
#include "accounting/common/tests/GoldenTable.h"
#include "accounting/financialreports/StatementLayout.h"

#include <gtest/gtest.h>

using namespace statements;

namespace {

QString goldenPath(const QString& AName) { return QStringLiteral(FINANCIALREPORTS_GOLDEN "/") + AName; }

Currency money(const QString& AText) { return Currency::fromText(AText.toStdString()); }

std::vector<AccountBalance> balances(const QString& AName)
{
    std::vector<AccountBalance> rows;
    for (const QStringList& f : golden::readRows(goldenPath(AName))) {
        rows.push_back({f[0], f[1], money(f[2]), money(f[3]), money(f[4])});
    }
    return rows;
}

// CuentaId, NombreCuenta, NuevoSaldo: a short chart written inline.
std::vector<AccountBalance> chart(std::initializer_list<std::tuple<const char*, const char*, int>> ARows)
{
    std::vector<AccountBalance> rows;
    for (const auto& [cuenta, nombre, saldo] : ARows)
        rows.push_back({QString::fromUtf8(cuenta), QString::fromUtf8(nombre), {}, {}, Currency::fromInt(saldo)});
    return rows;
}

QString cell(const std::optional<QString>& AValue) { return AValue.value_or(QString()); }
QString cell(const std::optional<Currency>& AValue) { return AValue ? AValue->toString() : QString(); }

QStringList render(const std::vector<StatementRow>& ARows)
{
    QStringList lines{QStringLiteral("GrupoId,NombreGrp,CuentaId,NombreCta,SaldoCta,CuentaId2,NombreCta2,SaldoCta2")};
    for (const StatementRow& r : ARows)
        lines << QStringList{r.grupoId ? QString::number(*r.grupoId) : QString(), r.nombreGrp, cell(r.cuentaId),
                             cell(r.nombreCta), cell(r.saldoCta), cell(r.cuentaId2), cell(r.nombreCta2), cell(r.saldoCta2)}
                     .join(QLatin1Char(','));
    return lines;
}

void expectGolden(const std::vector<StatementRow>& ARows, const QString& AGolden)
{
    golden::expectLines(render(ARows), goldenPath(AGolden));
}

const StatementRow* findAccount(const std::vector<StatementRow>& ARows, const QString& ACuenta)
{
    for (const StatementRow& r : ARows)
        if (r.cuentaId == ACuenta)
            return &r;
    return nullptr;
}

const StatementRow* findText(const std::vector<StatementRow>& ARows, const QString& AText)
{
    for (const StatementRow& r : ARows)
        if (r.nombreCta == AText)
            return &r;
    return nullptr;
}

} // namespace

TEST(BalanceSheet, MatchesTheGoldenTablesOfBothOrientations)
{
    const struct {
        Orientation orientation;
        const char* golden;
    } cases[] = {{Orientation::Horizontal, "balance_sheet_h.csv"}, {Orientation::Vertical, "balance_sheet_v.csv"}};
    const std::vector<AccountBalance> rows = balances(QStringLiteral("balances.csv"));
    ASSERT_FALSE(rows.empty());
    for (const auto& c : cases)
        expectGolden(balanceSheet(rows, c.orientation), QString::fromLatin1(c.golden));
}

TEST(BalanceSheet, TheResultOfTheYearClosesIntoEquity)
{
    const struct {
        const char* what;
        std::vector<AccountBalance> rows;
        const char* account;
        const char* name;
        int accountShown; // the closing account as the sheet shows it (credit positive)
        int equityTotal;
    } cases[] = {
        {"debit result (loss)",
         chart({{"1", "ACTIVO", 100}, {"3", "PATRIMONIO", -130}, {"4", "INGRESOS", -20}, {"5", "GASTOS", 50}}),
         "3610", "PERDIDA DEL EJERCICIO", -30, 100},
        {"credit result (profit), existing account renamed and grown",
         chart({{"1", "ACTIVO", 100}, {"3", "PATRIMONIO", -70}, {"3605", "UTILIDAD", -5}, {"4", "INGRESOS", -60},
                {"7", "COSTOS DE PRODUCCION", 35}}),
         "3605", "UTILIDAD DEL EJERCICIO", 30, 95},
        {"zero result", chart({{"1", "ACTIVO", 10}, {"3", "PATRIMONIO", -10}}), "3605", "UTILIDAD DEL EJERCICIO", 0, 10},
        {"no class 3 row: created",
         chart({{"1", "ACTIVO", 40}, {"4", "INGRESOS", -40}}), "3605", "UTILIDAD DEL EJERCICIO", 40, 40},
    };
    for (const auto& c : cases) {
        const std::vector<StatementRow> sheet = balanceSheet(c.rows, Orientation::Vertical);
        const StatementRow* closing = findAccount(sheet, QString::fromLatin1(c.account));
        ASSERT_NE(closing, nullptr) << c.what;
        EXPECT_EQ(closing->nombreCta, QString::fromLatin1(c.name)) << c.what;
        EXPECT_EQ(closing->saldoCta, Currency::fromInt(c.accountShown)) << c.what;
        const StatementRow* total = findText(sheet, QStringLiteral("TOTAL PATRIMONIO"));
        ASSERT_NE(total, nullptr) << c.what;
        EXPECT_EQ(total->saldoCta, Currency::fromInt(c.equityTotal)) << c.what;
        // Only one closing account, and group 36 is not adjusted.
        EXPECT_EQ(findAccount(sheet, QString::fromLatin1(c.account[3] == '5' ? "3610" : "3605")), nullptr) << c.what;
    }
}

TEST(BalanceSheet, SideBySideTheMemorandumClassesStartBelowTheLongerSide)
{
    // Assets longer than liabilities and equity: 8 and 9 start after the assets' blank row.
    const std::vector<StatementRow> sheet =
        balanceSheet(chart({{"1", "ACTIVO", 30},
                            {"1105", "CAJA", 10},
                            {"1110", "BANCOS", 10},
                            {"1305", "CLIENTES", 10},
                            {"3", "PATRIMONIO", -30},
                            {"3105", "CAPITAL", -30},
                            {"8", "DEUDORAS", 5},
                            {"8305", "BIENES", 5},
                            {"9", "ACREEDORAS", -5},
                            {"9105", "CUSTODIA", -5}}),
                     Orientation::Horizontal);
    // Left: 1-3 accounts, 4 TOTAL ACTIVO, 5 blank; right: 3105, 3605 (zero result), TOTAL
    // PATRIMONIO; row 6, appended after the longer side, starts classes 8 and 9.
    ASSERT_EQ(sheet.size(), 9u);
    EXPECT_EQ(sheet[3].nombreCta, QStringLiteral("TOTAL ACTIVO"));
    EXPECT_EQ(sheet[0].cuentaId2, QStringLiteral("3105"));
    EXPECT_EQ(sheet[2].nombreCta2, QStringLiteral("TOTAL PATRIMONIO"));
    EXPECT_EQ(sheet[3].cuentaId2, std::nullopt);
    EXPECT_EQ(sheet[4].cuentaId, std::nullopt);
    EXPECT_EQ(sheet[5].cuentaId, QStringLiteral("8305"));
    EXPECT_EQ(sheet[5].cuentaId2, QStringLiteral("9105"));
    EXPECT_EQ(sheet[5].saldoCta2, Currency::fromInt(5));
    EXPECT_EQ(sheet[6].nombreCta, QStringLiteral("TOTAL DEUDORAS"));
    EXPECT_EQ(sheet[6].nombreCta2, QStringLiteral("TOTAL ACREEDORAS"));
}

TEST(IncomeStatement, MatchesTheGoldenTable)
{
    const std::vector<AccountBalance> rows = balances(QStringLiteral("balances.csv"));
    ASSERT_FALSE(rows.empty());
    expectGolden(incomeStatement(rows), QStringLiteral("income_statement.csv"));
}

TEST(IncomeStatement, TheOperatingIncomeGroupFollowsTheCompany)
{
    const struct {
        const char* name43;
        int operating;    // the accumulated TOTAL INGRESOS
        int nonOperating; // the accumulated TOTAL INGRESOS NO OPERACIONALES
    } cases[] = {{"INGRESOS POR SERVICIOS DE SALUD", 300, 100}, {"Servicios de salud", 300, 100}, {"OTROS INGRESOS", 100, 300}};
    for (const auto& c : cases) {
        const std::vector<StatementRow> pyg =
            incomeStatement(chart({{"4", "INGRESOS", -400}, {"41", "OPERACIONALES", -100}, {"43", c.name43, -300}}));
        const StatementRow* income = findText(pyg, QStringLiteral("TOTAL INGRESOS"));
        const StatementRow* other = findText(pyg, QStringLiteral("TOTAL INGRESOS NO OPERACIONALES"));
        ASSERT_TRUE(income && other) << c.name43;
        EXPECT_EQ(income->saldoCta2, Currency::fromInt(c.operating)) << c.name43;
        EXPECT_EQ(other->saldoCta2, Currency::fromInt(c.nonOperating)) << c.name43;
    }
}

TEST(IncomeStatement, EmptySectionsKeepOnlyTheFixedRows)
{
    const std::vector<StatementRow> pyg = incomeStatement(chart({{"4", "INGRESOS", 0}, {"1105", "CAJA", 10}}));
    QStringList texts;
    for (const StatementRow& r : pyg)
        texts << r.nombreCta.value_or(QString());
    EXPECT_EQ(texts, (QStringList{"TOTAL INGRESOS", "UTILIDAD O PERDIDA BRUTA", "UTILIDAD O PERDIDA OPERACIONAL",
                                  "UTILIDAD O PERDIDA ANTES DE IMPUESTO"}));
}
