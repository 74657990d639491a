// The liquidated sheet by employee against the stand-in: the concept columns in their
// place with footer sums, a reload without duplicates, the detail of an employee hidden
// a second after moving on, the re-liquidation of one employee, and the forms it opens.
#include "payroll/payrollrun/tests/SheetFixture.h"

#include "framework/formfoundation/attachments/DeferredHide.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>

namespace payrollrun_tests {
namespace {

class EmplTest : public SheetFixture {
protected:
    TfrmBase* openSheet()
    {
        TfrmBase* f = open(QStringLiteral("TfrmPayrollRunEmpl"), {"PeriodoId=12", "PlanillaId=7"});
        if (f)
            grid = find<GridView>(f, QStringLiteral("tvDatos"));
        return f;
    }
    TClientDataSet* employees(TfrmBase* f) { return f->findChild<TClientDataSet*>(QStringLiteral("tbLiquida")); }
    void detail()
    {
        reply(QStringLiteral("TNomina.getDetalleLiqContrato"),
              Reply().table("result", kDetCols,
                            {{"061", "SALUD", 1.0, 0.0, 104000.0, 0.0, 2600000.0, 0.0, "", "BASE 2600000 x 4%"},
                             {"001", "SUELDO", 15.0, 1300000.0, 0.0, 0.0, 2600000.0, 0.0, "", "15 DIAS x 86666.67"}}));
    }

};

TEST_F(EmplTest, ConceptsStandBeforeTheirTotalsAndAReloadLeavesNoDuplicates)
{
    threeEmployees();
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Planilla de Nómina"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetallePlanillaLiq")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    const QStringList expected{"Tipo Nómina", "Contrato",        "Empleado",     "Nombre del Empleado", "Dias Trab",
                               "Sueldo Mensual", "Sueldo",       "Auxilio",      "Recargo",             "Total Devengado",
                               "Salud",       "Total Descuento", "Neto a Pagar", "Cargo",               "Descripción del Cargo",
                               "C.Costo",     "Centro de Costo"};
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombrePer"))->text(), QStringLiteral("ENERO 2024"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreTLiq"))->text(), QStringLiteral("NOMINA QUINCENAL"));

    const struct {
        const char* field;
        const char* footer;
    } concepts[] = {{"Concepto_11", "3,200,000"}, {"Concepto_12", "200,000"}, {"Concepto_21", "75,000"},
                    {"Concepto_61", "256,000"}};
    for (const auto& c : concepts) {
        SCOPED_TRACE(c.field);
        GridColumn* col = grid->columnByField(QLatin1String(c.field));
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->Tag, 1);
        EXPECT_EQ(col->DisplayFormat, QStringLiteral("#,##0;(#,##0);#"));
        EXPECT_EQ(col->FooterSummary.Kind, SummaryKind::Sum);
        EXPECT_EQ(grid->footerText(col), QLatin1String(c.footer));
    }
    EXPECT_EQ(grid->footerText(grid->columnByName(QStringLiteral("tvDatosNombreTerc"))), QStringLiteral("3 Empleado(s)"));
    EXPECT_EQ(grid->footerText(grid->columnByName(QStringLiteral("tvDatosNetoPagar"))), QStringLiteral("3,219,000.00"));
    EXPECT_EQ(grid->columnByName(QStringLiteral("tvDatosContratoId"))->Tag, 0);

    // Updating the tab builds the columns anew from the new reply.
    sheet({empleado(7, "ANA RUIZ", 1300000, 100000, 0, 104000)});
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(grid->ColumnCount(), expected.size());
    EXPECT_EQ(grid->footerText(grid->columnByName(QStringLiteral("tvDatosNombreTerc"))), QStringLiteral("1 Empleado(s)"));
}

TEST_F(EmplTest, AReloadWhoseReplyLeavesTablesOutShowsNothingOfTheLoadBefore)
{
    threeEmployees();
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_EQ(grid->recordCount(), 3);
    // Re-liquidated, the employee's refresh brings no row: his row stays, no error shows.
    server.on(QStringLiteral("TNomina.LiquidarNomina"),
              StandInReply::object(Reply().table("result", {"PlanillaId:I"}, {{7}}).value("files", 0)));
    reply(QStringLiteral("TNomina.getDetallePlanillaLiq"), Reply().value(QStringLiteral("Mensaje"), QString()).json());
    focusCell(grid, 1);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
    EXPECT_EQ(grid->recordCount(), 3);
    // The sheet emptied meanwhile: the reply names no employees, concepts or header.
    reply(QStringLiteral("TNomina.getDetallePlanillaLiq"), Reply().value(QStringLiteral("Mensaje"), QString()).json());
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(grid->recordCount(), 0);
    EXPECT_EQ(grid->ColumnCount(), 13) << "no concept column of the load before";
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreTLiq"))->text(), QString());
    for (const char* a : {"acDetalle", "acImprimir", "acHistorico", "acLiquidar"})
        EXPECT_FALSE(action(f, QLatin1String(a))->isEnabled()) << a;
}

TEST_F(EmplTest, AnEmptySheetOffersOnlyTheSpreadsheet)
{
    sheet({});
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    for (const char* a : {"acDetalle", "acImprimir", "acHistorico", "acLiquidar"})
        EXPECT_FALSE(action(f, QLatin1String(a))->isEnabled()) << a;
    EXPECT_TRUE(action(f, QStringLiteral("acExcel"))->isEnabled());
    EXPECT_EQ(grid->footerText(grid->columnByName(QStringLiteral("tvDatosNombreTerc"))), QStringLiteral("0 Empleado(s)"));
}

TEST_F(EmplTest, TheDetailHidesASecondAfterTheFirstMoveUnlessAskedAgain)
{
    ManualClock clock(naive::dateTime(2024, 1, 15, 8, 0));
    ScopedClock scoped(clock);
    threeEmployees();
    detail();
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    QWidget* panel = find<QWidget>(f, QStringLiteral("pnDetalle"));
    EXPECT_TRUE(panel->isHidden());

    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetalleLiqContrato")),
              (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=7"}));
    EXPECT_FALSE(panel->isHidden());
    // The lines in concept order, the log of the current one.
    EXPECT_EQ(find<Memo>(f, QStringLiteral("mmLiquidaLog"))->Text(), QStringLiteral("15 DIAS x 86666.67"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNetoPagar"))->text(), QStringLiteral("1,296,000.00"));

    // The first move starts the delay; a second one does not restart it.
    focusCell(grid, 1);
    clock.advanceMs(600);
    focusCell(grid, 2);
    clock.advanceMs(399);
    EXPECT_FALSE(panel->isHidden());
    clock.advanceMs(1);
    EXPECT_TRUE(panel->isHidden());

    // Asked again at once after a move: the new employee's lines stay shown.
    focusCell(grid, 1);
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetalleLiqContrato")).last(), QStringLiteral("ContratoId=8"));
    clock.advanceMs(1500);
    EXPECT_FALSE(panel->isHidden());
}

TEST_F(EmplTest, ReliquidatingOneEmployeeReplacesOnlyItsRow)
{
    threeEmployees();
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    const QByteArray errores("CONTRATO 8 SIN CUENTA BANCARIA\r\n");
    StandInReply r = StandInReply::object(Reply().table("result", {"PlanillaId:I"}, {{7}}).value("files", 1));
    r.files[QStringLiteral("Errores")] = errores;
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    focusCell(grid, 1);
    // The refreshed employee, asked by contract.
    sheet({empleado(8, "LUIS PEREZ", 1000000, 0, 90000, 80000)});
    const int asked = calls(QStringLiteral("TNomina.getDetallePlanillaLiq")).size();
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.LiquidarNomina")),
              (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=8"}));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getDetallePlanillaLiq")).size(), asked + 1);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetallePlanillaLiq")),
              (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=8"}));
    const QString file = GetTempDirectory() + QStringLiteral("Liquidación_Nómina_1.txt");
    EXPECT_EQ(contents(file), errores);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), file);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
    TClientDataSet* rows = employees(f);
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("ContratoId"), 8));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Concepto_21"))->AsCurrency(), Currency::fromInt(90000));
    ASSERT_TRUE(rows->Locate(QStringLiteral("ContratoId"), 9));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Concepto_21"))->AsCurrency(), Currency::fromInt(25000));

    // No errors: nothing written, nothing said.
    r.files[QStringLiteral("Errores")] = QByteArray();
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
}

// The employee liquidated but not read back (refused or cut off) is said to be
// liquidated: the row keeps what it showed and the error never reads as if nothing was done.
TEST_F(EmplTest, AReliquidationWhoseRefreshFailsSaysTheLiquidationWasDone)
{
    StandInReply cut = StandInReply::value(QString());
    cut.fault = StandInReply::Fault::CloseBeforeReply;
    for (const StandInReply& failure : {StandInReply::exception(QStringLiteral("tiempo agotado")), cut}) {
        SCOPED_TRACE(failure.fault == StandInReply::Fault::None ? "refused" : "cut off");
        threeEmployees();
        TfrmBase* f = openSheet();
        ASSERT_NE(f, nullptr) << s(messages.texts());
        server.on(QStringLiteral("TNomina.LiquidarNomina"),
                  StandInReply::object(Reply().table("result", {"PlanillaId:I"}, {{7}}).value("files", 0)));
        server.on(QStringLiteral("TNomina.getDetallePlanillaLiq"), failure);
        focusCell(grid, 1);
        messages.clear();
        const qsizetype liquidadas = calls(QStringLiteral("TNomina.LiquidarNomina")).size();
        run(f, QStringLiteral("acLiquidar"));
        EXPECT_EQ(calls(QStringLiteral("TNomina.LiquidarNomina")).size(), liquidadas + 1);
        ASSERT_EQ(messages.texts().size(), 1) << s(messages.texts());
        EXPECT_TRUE(messages.lastText().startsWith(
            QStringLiteral("La liquidación del empleado quedó registrada, pero no fue posible consultarla de nuevo: ")))
            << messages.lastText().toStdString();
        TClientDataSet* rows = employees(f);
        EXPECT_EQ(rows->RecordCount(), 3);
        ASSERT_TRUE(rows->Locate(QStringLiteral("ContratoId"), 8));
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Concepto_21"))->AsCurrency(), Currency::fromInt(50000));
        f->Free();
    }
}

// An employee's error list lost with the link after the server answered: the employee
// is still read back, and the loss is told as such.
TEST_F(EmplTest, AReliquidationWhoseErrorListIsLostStillRefreshesTheEmployee)
{
    threeEmployees();
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    StandInReply r = StandInReply::object(Reply().table("result", {"PlanillaId:I"}, {{7}}).value("files", 1));
    r.files[QStringLiteral("Errores")] = QByteArray("CONTRATO 8 SIN CUENTA BANCARIA\r\n");
    r.fault = StandInReply::Fault::CloseAfterReply;
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    focusCell(grid, 1);
    sheet({empleado(8, "LUIS PEREZ", 1000000, 0, 90000, 80000)});
    messages.clear();
    run(f, QStringLiteral("acLiquidar"));
    ASSERT_EQ(messages.texts().size(), 1) << s(messages.texts());
    const QString told = QStringLiteral("La liquidación del empleado quedó registrada, pero no fue posible obtener "
                                        "la lista de errores de la liquidación: ");
    EXPECT_TRUE(messages.lastText().startsWith(told)) << messages.lastText().toStdString();
    TClientDataSet* rows = employees(f);
    ASSERT_TRUE(rows->Locate(QStringLiteral("ContratoId"), 8));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Concepto_21"))->AsCurrency(), Currency::fromInt(90000));
}

TEST_F(EmplTest, ReliquidationNeedsTheRightAndAnOpenSheet)
{
    ManualClock clock(naive::dateTime(2024, 1, 15, 8, 0));
    ScopedClock scoped(clock);
    const struct {
        const char* rights;
        const char* estado;
        bool on;
    } cases[] = {{"RUN=S,MOD=S", "AC", true}, {"RUN=S", "AC", false}, {"RUN=S,MOD=S", "CE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.estado);
        clock.advanceMs(61 * 1000);
        permisos(QLatin1String(c.rights));
        threeEmployees(c.estado);
        TfrmBase* f = openSheet();
        ASSERT_NE(f, nullptr) << s(messages.texts());
        EXPECT_EQ(action(f, QStringLiteral("acLiquidar"))->isEnabled(), c.on);
        EXPECT_TRUE(action(f, QStringLiteral("acDetalle"))->isEnabled());
        f->Free();
    }
}

TEST_F(EmplTest, ThePaySlipAndTheHistoryOpenForTheFocusedEmployee)
{
    threeEmployees();
    TfrmBase* f = openSheet();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    focusCell(grid, 2);
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    const auto* slip = request(QStringLiteral("TfrmPayrollRunIDsp"));
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->params, (QStringList{"PeriodoId=12", "PlanillaId=7", "ContratoId=9"}));
    EXPECT_EQ(slip->kind, formdriver::TestShell::Request::Created);

    ASSERT_TRUE(run(f, QStringLiteral("acHistorico")));
    const auto* hist = request(QStringLiteral("TfrmPayrollRunHist"));
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->params, QStringList{"ContratoId=9"});
    EXPECT_EQ(hist->library, QStringLiteral("PAYROLLRUN.BPL"));
    EXPECT_TRUE(hist->sameForm);
    EXPECT_FALSE(hist->hasFinish);
}

} // namespace
} // namespace payrollrun_tests
