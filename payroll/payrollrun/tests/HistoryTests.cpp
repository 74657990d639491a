// The liquidation history of one contract against the stand-in: its sheets with the
// concepts it ever received placed by nature around the totals, a reload that leaves no
// column twice, the detail of a liquidation and its pay slip for that period and sheet.
#include "payroll/payrollrun/tests/SheetFixture.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace payrollrun_tests {
namespace {

const QStringList kHistCols{"PeriodoId:I", "PlanillaId:I", "NombrePer:S60", "NombreTLiq:S60", "DiasTrab:I", "Salario:C",
                            "Devengados:C", "Descuentos:C", "NetoPagar:C", "CodigoCar:S10", "NombreCar:S60",
                            "CodigoProy:S10", "NombreProy:S60", "Concepto_11:C", "Concepto_45:C", "Concepto_61:C"};

class HistoryTest : public SheetFixture {
protected:
    void history(const QList<QVariantList>& rows, const QList<QVariantList>& conceptos)
    {
        reply(QStringLiteral("TNomina.getHistoricoLiqContrato"),
              Reply()
                  .table("result", kHistCols, rows)
                  .table("Conceptos", kConcCols, conceptos)
                  .table("Contrato", {"NombreTerc:S120", "NombreCar:S60", "NombreProy:S60", "FechaIngreso:D"},
                         {{"ANA RUIZ", "AUXILIAR", "ADMINISTRACION", naive::dateTime(2021, 3, 1)}}));
    }
    void twoSheets()
    {
        history({{11, 3, "DICIEMBRE 2023", "NOMINA QUINCENAL", 15, 2600000.0, 1300000.0, 104000.0, 1196000.0, "C01", "AUXILIAR",
                  "P1", "ADMIN", 1300000.0, 0.0, 104000.0},
                 {12, 7, "ENERO 2024", "NOMINA QUINCENAL", 15, 2600000.0, 1350000.0, 104000.0, 1246000.0, "C01", "AUXILIAR",
                  "P1", "ADMIN", 1300000.0, 50000.0, 104000.0}},
                {{61, "Salud", 6, 1}, {45, "Bonificación", 4, 2}, {11, "Sueldo", 1, 1}});
    }
    TfrmBase* openHistory()
    {
        TfrmBase* f = open(QStringLiteral("TfrmPayrollRunHist"), {"ContratoId=9"});
        grid = f ? find<GridView>(f, QStringLiteral("tvDatos")) : nullptr;
        return f;
    }

};

TEST_F(HistoryTest, TheConceptsStandByNatureAroundTheTotalsAndAReloadMakesThemOnce)
{
    twoSheets();
    TfrmBase* f = openHistory();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Histórico x Empleado"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getHistoricoLiqContrato")), QStringList{"ContratoId=9"});
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreTerc"))->text(), QStringLiteral("ANA RUIZ"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreCar"))->text(), QStringLiteral("AUXILIAR"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbFechaIngreso"))->text(), QStringLiteral("01/03/2021"));
    const QStringList expected{"Periodo", "Nombre del Periodo", "Planilla", "Dias Trab", "Sueldo Mensual", "Sueldo",
                               "Bonificación", "Total Devengado", "Salud", "Total Descuento", "Neto a Pagar", "Cargo",
                               "Descripción del Cargo", "C.Costo", "Centro de Costo"};
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(grid->footerText(grid->columnByField(QStringLiteral("NombrePer"))), QStringLiteral("2 Planilla(s)"));
    EXPECT_EQ(grid->footerText(grid->columnByField(QStringLiteral("Concepto_45"))), QStringLiteral("50,000"));

    StringList again;
    f->doUpdateForm(again);
    EXPECT_EQ(captions(), expected);
}

TEST_F(HistoryTest, TheDetailAndThePaySlipAreThoseOfTheFocusedLiquidation)
{
    twoSheets();
    reply(QStringLiteral("TNomina.getDetalleLiqContrato"),
          Reply().table("result", kDetCols, {{"11", "SUELDO", 15.0, 1300000.0, 0.0, 0.0, 0.0, 0.0, "", "SUELDO 15 DIAS"}}));
    TfrmBase* f = openHistory();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    focusCell(grid, 1);
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetalleLiqContrato")),
              (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=9"}));
    EXPECT_FALSE(find<QWidget>(f, QStringLiteral("pnDetalle"))->isHidden());

    reply(QStringLiteral("TNomina.getLiquidacionPeriodoImpr"), Reply().table("result", {"TerceroId:I"}, {}));
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    const auto* slip = request(QStringLiteral("TfrmPayrollRunIDsp"));
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->params, (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=9"}));
    EXPECT_EQ(slip->library, QStringLiteral("PAYROLLRUN.BPL"));
}

TEST_F(HistoryTest, WhatAReplyLeavesOutIsNotTakenFromTheReplyBefore)
{
    twoSheets();
    reply(QStringLiteral("TNomina.getDetalleLiqContrato"),
          Reply().table("result", kDetCols, {{"11", "SUELDO", 15.0, 1300000.0, 0.0, 0.0, 0.0, 0.0, "", "SUELDO 15 DIAS"}}));
    TfrmBase* f = openHistory();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    auto* detalle = find<GridView>(f, QStringLiteral("tvDetalle"));
    focusCell(grid, 1);
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    ASSERT_EQ(detalle->recordCount(), 1);
    auto* log = find<QPlainTextEdit>(f, QStringLiteral("mmLiquidaLog"));
    EXPECT_EQ(log->toPlainText(), QStringLiteral("SUELDO 15 DIAS"));
    // The other liquidation has no lines: its detail does not show the first one's.
    reply(QStringLiteral("TNomina.getDetalleLiqContrato"), Reply().value(QStringLiteral("Mensaje"), QString()).json());
    focusCell(grid, 0);
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetalleLiqContrato")).value(0), QStringLiteral("PeriodoId=11"));
    EXPECT_EQ(detalle->recordCount(), 0);
    EXPECT_EQ(log->toPlainText(), QString());

    // Reloaded without concepts or contract: no concept column and no name of the load before.
    reply(QStringLiteral("TNomina.getHistoricoLiqContrato"),
          Reply().table("result", kHistCols.mid(0, 13), {}).json());
    StringList again;
    f->doUpdateForm(again);
    EXPECT_EQ(grid->ColumnCount(), 12);
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreTerc"))->text(), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbFechaIngreso"))->text(), QString());
}

TEST_F(HistoryTest, AContractWithoutLiquidationsHasNothingToShow)
{
    history({}, {});
    TfrmBase* f = openHistory();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(grid->recordCount(), 0);
    EXPECT_EQ(grid->ColumnCount(), 12);
    for (const char* name : {"acDetalle", "acImprimir"}) {
        action(f, QLatin1String(name))->update();
        EXPECT_FALSE(action(f, QLatin1String(name))->isEnabled()) << name;
    }
}

} // namespace
} // namespace payrollrun_tests
