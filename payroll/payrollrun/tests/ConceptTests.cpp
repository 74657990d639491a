// Totals and employees by concept against the stand-in: the header from the server's
// count, the grouping choosing the design and the rows' order, the concept box, the data
// view over a copy of the rows that outlives its opener, and the design right.
#include "payroll/payrollrun/tests/SheetFixture.h"

#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>

namespace payrollrun_tests {
namespace {

const QStringList kTotCols{"Codigo:S10", "Naturaleza:I", "CodigoConc:S10", "NombreConc:S60", "NombreEnt:S60",
                           "NumeroNit:S20", "NombreTerc:S120", "Devengado:C", "Descuento:C", "ValorEmpr:C",
                           "CodigoSuc:S10", "NombreSuc:S60"};

class ConceptTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        // The server's count, not the rows': the sheet has 3 employees.
        reply(QStringLiteral("TNomina.getPeriodoPlanilla"),
              Reply().table("result", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60", "Empleados:I"},
                            {{12, "ENERO 2024", "NOMINA QUINCENAL", 3}}));
        const QByteArray rows =
            Reply()
                .table("result", kTotCols,
                       {{"S2", 6, "061", "SALUD", "NUEVA EPS", "1008", "LUIS PEREZ", 0.0, 80000.0, 170000.0, "02", "NORTE"},
                        {"S1", 1, "001", "SUELDO", "", "1007", "ANA RUIZ", 1300000.0, 0.0, 0.0, "01", "PRINCIPAL"},
                        {"S1", 6, "061", "SALUD", "NUEVA EPS", "1007", "ANA RUIZ", 0.0, 104000.0, 221000.0, "01", "PRINCIPAL"},
                        {"S2", 1, "001", "SUELDO", "", "1008", "LUIS PEREZ", 1000000.0, 0.0, 0.0, "02", "NORTE"}})
                .table("Periodo", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60", "Empleados:I"},
                       {{12, "ENERO 2024", "NOMINA QUINCENAL", 3}})
                .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SANTA LUCIA"}});
        reply(QStringLiteral("TNomina.getTotalesConceptosImpr"), rows);
        reply(QStringLiteral("TNomina.getEmpleadosxConceptosImpr"), rows);
        reply(QStringLiteral("TNomina.getConceptoXCod"),
              Reply().table("result", {"ConceptoId:I", "NombreConc:S60"}, {{61, "APORTE SALUD EMPLEADO"}}));
        reply(QStringLiteral("TNomina.getConceptoFind"), Reply().table("result", {"CodigoConc:S10", "NombreConc:S60"}, {}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        SheetFixture::TearDown();
    }
    TfrmBase* dialog(const char* cls)
    {
        return open(QLatin1String(cls), {"PeriodoId=12", "PlanillaId=7"});
    }
    static QStringList reportSlots(TfrmBase* f)
    {
        QStringList out;
        for (const auto& slot : f->findChild<TdmPrint*>()->frInforme->dataSets())
            out << slot->objectName() + QLatin1Char('=') + slot->userName();
        return out;
    }
    static TClientDataSet* rows(TfrmBase* f) { return f->findChild<TClientDataSet*>(QStringLiteral("tbConcepto")); }

    report::RecordingReportUi ui;
};

TEST_F(ConceptTest, TheHeaderTellsThePeriodTheSheetAndTheServersCount)
{
    for (const char* cls : {"TfrmPayrollRunTCon", "TfrmPayrollRunDCon"}) {
        SCOPED_TRACE(cls);
        TfrmBase* f = dialog(cls);
        ASSERT_NE(f, nullptr) << s(messages.texts());
        EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPeriodoPlanilla")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("12-ENERO 2024"));
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPlanilla"))->text(), QStringLiteral("NOMINA QUINCENAL"));
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEmpleados"))->text(), QStringLiteral("3 Empleados"));
        auto* orden = find<ImageComboBox>(f, QStringLiteral("cbOrden"));
        EXPECT_EQ(orden->editValue().toString(), QStringLiteral("CP"));
        ASSERT_EQ(orden->count(), 4);
        EXPECT_EQ(orden->itemText(2), QStringLiteral("Centro de Costo"));
    }
    // The employees' dialog stands framed in its tab and closes with "Cerrar".
    TfrmBase* empleados = request(QStringLiteral("TfrmPayrollRunDCon"))->form;
    EXPECT_EQ(find<QPushButton>(empleados, QStringLiteral("btCancelar"))->text(), QStringLiteral("Cerrar"));
    EXPECT_NE(empleados->findChild<QWidget*>(QStringLiteral("pnLikeForm")), nullptr);
}

TEST_F(ConceptTest, TheGroupingChoosesTheDesignAndTheOrderOfTheRows)
{
    const struct Case {
        const char* cls;
        const char* method;
        int orden;   // the item of cbOrden
        const char* informe;
        const char* design;
        const char* order;
    } cases[] = {
        {"TfrmPayrollRunTCon", "TNomina.getTotalesConceptosImpr", 0, "CP", "PAYROLLRUNTCON", "Naturaleza;CodigoConc"},
        {"TfrmPayrollRunTCon", "TNomina.getTotalesConceptosImpr", 3, "SC", "PAYROLLRUNTGRP", "Codigo;Naturaleza;CodigoConc"},
        {"TfrmPayrollRunTCon", "TNomina.getTotalesConceptosImpr", 1, "DP", "PAYROLLRUNTGRP", "Codigo;Naturaleza;CodigoConc"},
        {"TfrmPayrollRunDCon", "TNomina.getEmpleadosxConceptosImpr", 0, "CP", "PAYROLLRUNTDET",
         "Naturaleza;CodigoConc;NombreEnt"},
        {"TfrmPayrollRunDCon", "TNomina.getEmpleadosxConceptosImpr", 2, "CC", "PAYROLLRUNGRP",
         "Codigo;Naturaleza;CodigoConc;NombreEnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.informe);
        ui.entries.clear();
        TfrmBase* f = dialog(c.cls);
        ASSERT_NE(f, nullptr) << s(messages.texts());
        find<ImageComboBox>(f, QStringLiteral("cbOrden"))->setItemIndex(c.orden);
        ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
        QStringList sent = lastParams(QLatin1String(c.method));
        EXPECT_EQ(sent.first(), QStringLiteral("PeriodoId=12"));
        EXPECT_EQ(sent.last(), QStringLiteral("Informe=") + QLatin1String(c.informe));
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
        EXPECT_EQ(ui.entries[0].design, QLatin1String(c.design));
        EXPECT_EQ(reportSlots(f), (QStringList{"dbDatos1=Conceptos", "dbDatos2=Periodo", "dbEmpresa=Empresa"}));
        EXPECT_EQ(rows(f)->IndexFieldNames(), QLatin1String(c.order));
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
        f->Free();
    }
    // Printing closes the totals dialog.
    TfrmBase* f = dialog("TfrmPayrollRunTCon");
    ASSERT_NE(f, nullptr);
    ui.entries.clear();
    QPointer<TfrmBase> alive(f);
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Print);
    formdriver::processEvents();
    EXPECT_TRUE(!alive || alive->isHidden());
}

TEST_F(ConceptTest, TheConceptBoxSendsTheCheckedConceptOrNone)
{
    TfrmBase* f = dialog("TfrmPayrollRunDCon");
    ASSERT_NE(f, nullptr) << s(messages.texts());
    auto* box = find<LookupComboBox>(f, QStringLiteral("edConceptoId"));
    auto* nombre = find<QLabel>(f, QStringLiteral("lbNombreConc"));
    const auto printed = [&] {
        EXPECT_TRUE(run(f, QStringLiteral("acPreliminar")));
        return lastParams(QStringLiteral("TNomina.getEmpleadosxConceptosImpr")).value(2);
    };

    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("061")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getConceptoXCod")), QStringList{"CodigoConc=061"});
    EXPECT_EQ(box->Tag(), 61);
    EXPECT_EQ(nombre->text(), QStringLiteral("APORTE SALUD EMPLEADO"));
    EXPECT_EQ(printed(), QStringLiteral("ConceptoId=61"));

    // Typed, then erased: every concept.
    const int checks = calls(QStringLiteral("TNomina.getConceptoXCod")).size();
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QString()), QString());
    EXPECT_EQ(calls(QStringLiteral("TNomina.getConceptoXCod")).size(), checks);
    EXPECT_EQ(box->Tag(), 0);
    EXPECT_EQ(printed(), QStringLiteral("ConceptoId=0"));

    // A code the server does not know: refused, and a print asked anyway is refused
    // with it, not made for every concept.
    const auto refusedPrint = [&](const QString& code) {
        messages.clear();
        const int prints = calls(QStringLiteral("TNomina.getEmpleadosxConceptosImpr")).size();
        run(f, QStringLiteral("acPreliminar"));
        EXPECT_EQ(calls(QStringLiteral("TNomina.getEmpleadosxConceptosImpr")).size(), prints) << code.toStdString();
        EXPECT_TRUE(messages.texts().contains(
            QStringLiteral("El Concepto especificado no es un concepto de liquidación válido")))
            << s(messages.texts());
        EXPECT_EQ(box->text(), code);
    };
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("061")), QString());
    reply(QStringLiteral("TNomina.getConceptoXCod"), Reply().table("result", {"ConceptoId:I", "NombreConc:S60"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("999")),
              QStringLiteral("El Concepto especificado no es un concepto de liquidación válido"));
    EXPECT_EQ(box->Tag(), 0);
    EXPECT_EQ(nombre->text(), QString());
    refusedPrint(QStringLiteral("999"));

    // A reply that names no concept at all is no concept either, not the one checked before.
    reply(QStringLiteral("TNomina.getConceptoXCod"),
          Reply().table("result", {"ConceptoId:I", "NombreConc:S60"}, {{61, "APORTE SALUD EMPLEADO"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("061")), QString());
    ASSERT_EQ(box->Tag(), 61);
    reply(QStringLiteral("TNomina.getConceptoXCod"), Reply().value("Mensaje", QString()));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("998")),
              QStringLiteral("El Concepto especificado no es un concepto de liquidación válido"));
    EXPECT_EQ(box->Tag(), 0);
    refusedPrint(QStringLiteral("998"));

    // Emptied after a refusal: every concept again.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QString()), QString());
    EXPECT_EQ(printed(), QStringLiteral("ConceptoId=0"));
}

TEST_F(ConceptTest, AConceptWithoutLinesPrintsNoneOfThePrintBefore)
{
    TfrmBase* f = dialog("TfrmPayrollRunDCon");
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ASSERT_EQ(rows(f)->RecordCount(), 4);
    // Nothing liquidated under the concept: the reply brings the header but no lines.
    reply(QStringLiteral("TNomina.getEmpleadosxConceptosImpr"),
          Reply()
              .table("Periodo", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60", "Empleados:I"},
                     {{12, "ENERO 2024", "NOMINA QUINCENAL", 3}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SANTA LUCIA"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edConceptoId"), QStringLiteral("061")), QString());
    ui.entries.clear();
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getEmpleadosxConceptosImpr")).value(2), QStringLiteral("ConceptoId=61"));
    EXPECT_EQ(rows(f)->RecordCount(), 0) << "the lines of every concept would print as those of concept 061";
    EXPECT_EQ(ui.entries.size(), 1u) << s(messages.texts());
}

TEST_F(ConceptTest, TheDataViewShowsACopyOfTheRowsInReportOrderThatOutlivesItsOpener)
{
    TfrmBase* f = dialog("TfrmPayrollRunDCon");
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_TRUE(run(f, QStringLiteral("acVistaDatos")));
    const auto* opened = request(QStringLiteral("TfrmPayrollRunDCoD"));
    ASSERT_NE(opened, nullptr) << s(messages.texts());
    EXPECT_EQ(opened->library, QStringLiteral("PAYROLLRUN.BPL"));
    EXPECT_EQ(opened->kind, formdriver::TestShell::Request::Opened);
    auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Detalle Por Concepto"));
    TClientDataSet* shown = view->tbInforme();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, rows(f));
    EXPECT_EQ(shown->IndexFieldNames(), QStringLiteral("Naturaleza;CodigoConc;NombreEnt"));

    // Closed first, the opener takes its rows with it; the view goes on with its own.
    f->Free();
    formdriver::processEvents();
    GridView* grid = view->tvDatos;
    EXPECT_TRUE(grid->isGrouped());
    EXPECT_EQ(grid->columnByField(QStringLiteral("NombreConc"))->GroupIndex(), 0);
    EXPECT_EQ(grid->recordCount(), 4);
    EXPECT_EQ(grid->footerText(grid->columnByField(QStringLiteral("Devengado"))), QStringLiteral("2,300,000.00"));
    EXPECT_EQ(grid->footerText(grid->columnByField(QStringLiteral("ValorEmpr"))), QStringLiteral("391,000.00"));
    EXPECT_EQ(grid->columnByField(QStringLiteral("ValorEmpr"))->Caption(), QStringLiteral("Aporte / Prov"));
    const QString excel = view->acExcelExecute();
    EXPECT_TRUE(excel.endsWith(QStringLiteral("Detalle por Concepto_1.xlsx"))) << excel.toStdString();
}

TEST_F(ConceptTest, DesignNeedsItsRightOnTheModule)
{
    ManualClock clock(naive::dateTime(2024, 1, 15, 8, 0));
    ScopedClock scoped(clock);
    for (const auto& [rights, on] : {std::pair{"RUN=S,DSG=S", true}, std::pair{"RUN=S", false}}) {
        SCOPED_TRACE(rights);
        clock.advanceMs(61 * 1000);
        permisos(QLatin1String(rights));
        for (const char* cls : {"TfrmPayrollRunTCon", "TfrmPayrollRunDCon", "TfrmPayrollRunDisp"}) {
            if (QLatin1String(cls) == QLatin1String("TfrmPayrollRunDisp"))
                reply(QStringLiteral("TNomina.getDispersionFondosImpr"), Reply().table("result", {"NombreBco:S60", "NombreTerc:S120"}, {}));
            TfrmBase* f = dialog(cls);
            ASSERT_NE(f, nullptr) << cls;
            EXPECT_EQ(action(f, QStringLiteral("acDiseno"))->isEnabled(), on) << cls;
            f->Free();
        }
    }
}

} // namespace
} // namespace payrollrun_tests
