// The IFRS statements laid out from the server's classified rows: a golden table of the
// financial position by account, and the rules of titles, sub-titles and totals per
// statement.
#include "accounting/common/tests/GoldenTable.h"
#include "accounting/financialposition/IfrsLayout.h"

#include <gtest/gtest.h>

using namespace ifrs;

namespace {

QString goldenPath(const QString& AName) { return QStringLiteral(FINANCIALPOSITION_GOLDEN "/") + AName; }

Currency money(const QString& AText) { return Currency::fromText(AText.toStdString()); }

std::vector<IfrsRow> classified(const QString& AName)
{
    std::vector<IfrsRow> rows;
    for (const QStringList& f : golden::readRows(goldenPath(AName))) {
        rows.push_back({.grupo = f[0].toInt(),
                        .nivel = f[1].toInt(),
                        .codigoGrp = f[2],
                        .nombreGrp = f[3],
                        .cuentaId = f[4],
                        .nombreCta = f[5],
                        .saldo = money(f[6]),
                        .saldoAnt = money(f[7])});
    }
    return rows;
}

// Grupo, Nivel, Codigogrp, Nombregrp, Saldo: a short reply written inline (the previous
// year's balance is the current one's double, so both totals move together).
std::vector<IfrsRow> reply(std::initializer_list<std::tuple<int, int, const char*, const char*, int>> ARows)
{
    std::vector<IfrsRow> rows;
    for (const auto& [grupo, nivel, codigo, nombre, saldo] : ARows)
        rows.push_back({.grupo = grupo,
                        .nivel = nivel,
                        .codigoGrp = QString::fromUtf8(codigo),
                        .nombreGrp = QString::fromUtf8(nombre),
                        .cuentaId = QStringLiteral("110505"),
                        .nombreCta = QStringLiteral("CAJA"),
                        .saldo = Currency::fromInt(saldo),
                        .saldoAnt = Currency::fromInt(2 * saldo)});
    return rows;
}

QStringList render(const std::vector<IfrsRow>& ARows)
{
    QStringList lines{QStringLiteral("Grupo,Nivel,Codigogrp,Nombregrp,CuentaId,Nombrecta,Saldo,SaldoAnt,Diferencia")};
    for (const IfrsRow& r : ARows)
        lines << QStringList{QString::number(r.grupo), QString::number(r.nivel), r.codigoGrp, r.nombreGrp, r.cuentaId,
                             r.nombreCta, r.saldo.toString(), r.saldoAnt.toString(), r.diferencia.toString()}
                     .join(QLatin1Char(','));
    return lines;
}

// "Grupo/Nivel/Codigogrp Nombregrp = Saldo" per row: the shape of a statement.
QStringList shape(const std::vector<IfrsRow>& ARows)
{
    QStringList lines;
    for (const IfrsRow& r : ARows)
        lines << QStringLiteral("%1/%2/%3 %4 = %5").arg(r.grupo).arg(r.nivel).arg(r.codigoGrp, r.nombreGrp, r.saldo.toString());
    return lines;
}

} // namespace

TEST(IfrsLayout, FinancialPositionByAccountMatchesTheGoldenTable)
{
    const std::vector<IfrsRow> rows = classified(QStringLiteral("position_rows.csv"));
    ASSERT_FALSE(rows.empty());
    golden::expectLines(render(layout(rows, Statement::FinancialPosition, true)), goldenPath(QStringLiteral("position_by_account.csv")));
}

TEST(IfrsLayout, SectionsGetTheirTitlesAndTotalsByStatement)
{
    const struct {
        const char* what;
        Statement statement;
        std::vector<IfrsRow> rows;
        QStringList shape;
    } cases[] = {
        {"only non-current rows",
         Statement::FinancialPosition,
         reply({{1, 1, "1210", "PROPIEDAD", 10}}),
         {"1/0/ ACTIVO = 0", "1/1/0 ACTIVO NO CORRIENTE  = 0", "1/1/1210 PROPIEDAD = 10", "1/1/9 TOTAL ACTIVO NO CORRIENTE  = 10",
          "1/1/99 TOTAL ACTIVO = 10", "4/0/0 Total Pasivo + Patrimonio  = 0"}},
        {"totals of 0: no TOTAL rows; a missing section: no title",
         Statement::FinancialPosition,
         reply({{2, 0, "2010", "PROVEEDORES", 0}, {3, 0, "3010", "CAPITAL", 7}}),
         {"2/0/ PASIVO = 0", "2/0/0 PASIVO CORRIENTE  = 0", "2/0/2010 PROVEEDORES = 0", "3/0/ PATRIMONIO = 0",
          "3/0/3010 CAPITAL = 7", "3/0/99 TOTAL PATRIMONIO = 7", "4/0/0 Total Pasivo + Patrimonio  = 7"}},
        {"section 0 first, then the sections of the financial position",
         Statement::FinancialPosition,
         reply({{0, 0, "0010", "AJUSTES", 3}, {3, 0, "3010", "CAPITAL", 5}}),
         {"0/0/0010 AJUSTES = 3", "3/0/ PATRIMONIO = 0", "3/0/3010 CAPITAL = 5", "3/0/99 TOTAL PATRIMONIO = 5",
          "4/0/0 Total Pasivo + Patrimonio  = 5"}},
        {"results: untitled sections without totals, 8 is not laid out (it ends the walk)",
         Statement::Results,
         reply({{4, 0, "4010", "INGRESOS", -9}, {5, 0, "5010", "GASTOS", 4}, {9, 0, "9010", "IMPUESTO", 1}, {8, 0, "8010", "ORDEN", 2}}),
         {"4/0/4010 INGRESOS = -9", "5/0/5010 GASTOS = 4"}},
        {"changes in equity: title and rows, no total; other sections ignored",
         Statement::Equity,
         reply({{3, 0, "3010", "CAPITAL", 5}, {3, 0, "3020", "", 1}, {4, 0, "4010", "INGRESOS", 2}}),
         {"3/0/ PATRIMONIO = 0", "3/0/3010 CAPITAL = 5", "3/0/3020 SIN IDENTIFICAR = 1"}},
        {"the cash flow lays out nothing", Statement::CashFlow, reply({{1, 0, "1010", "CAJA", 1}}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(layout(c.rows, c.statement, false)), c.shape) << c.what;
}

TEST(IfrsLayout, AtGroupLevelTheRowsCarryNoAccount)
{
    for (const bool byAccount : {false, true})
        for (const IfrsRow& r : layout(reply({{1, 0, "1010", "CAJA", 1}}), Statement::FinancialPosition, byAccount))
            if (r.codigoGrp == QLatin1String("1010")) {
                EXPECT_EQ(r.cuentaId, byAccount ? QStringLiteral("110505") : QString());
                EXPECT_EQ(r.nombreCta, byAccount ? QStringLiteral("CAJA") : QString());
            }
}

TEST(IfrsLayout, HeadingsAreDrawnBold)
{
    for (const char* code : {"", "0", "9", "99"})
        EXPECT_TRUE(isHeadingCode(QString::fromLatin1(code))) << code;
    for (const char* code : {"1099", "1010", "090"})
        EXPECT_FALSE(isHeadingCode(QString::fromLatin1(code))) << code;
}
