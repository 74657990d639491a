// The budget availability of a liquidated sheet against the stand-in: the header from the
// sheet's period, the registration read again for the document chosen before every
// action, the button previewing, the data view over the rows, and the availability the
// server creates from the registration it has just sent, its number told (none for 0).
#include "payroll/payrollrun/tests/SheetFixture.h"

#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QMenu>

namespace payrollrun_tests {
namespace {

const QStringList kRegCols{"CodigoSuc:S4", "RubroId:S30", "NombreRubro", "CodigoConc:S10", "NombreConc", "Devengado:C",
                           "ValorEmpr:C", "TotalLiq:C"};

class BudgetAvailabilityTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        const QStringList periodo{"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60"};
        reply(QStringLiteral("TNomina.getPeriodoPlanilla"),
              Reply().table("result", periodo, {{202403, "Marzo 2024", "Nomina Quincenal"}}));
        registration("N", {{"02", "2.1.01", "SUELDOS", "001", "SUELDO", 5000000.0, 0.0, 5000000.0},
                           {"01", "2.1.01", "SUELDOS", "001", "SUELDO", 3000000.0, 0.0, 3000000.0}});
        registration("F", {{"01", "2.1.05", "APORTES", "300", "CAJA COMPENSACION", 0.0, 320000.0, 320000.0}});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        SheetFixture::TearDown();
    }
    void registration(const char* AConcepto, const QList<QVariantList>& rows)
    {
        server.on(QStringLiteral("TNomina.getRegpresupuestal"), {{QStringLiteral("Concepto"), QLatin1String(AConcepto)}},
                  StandInReply::object(Reply()
                                           .table("result", kRegCols, rows)
                                           .table("Periodo", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60"},
                                                  {{202403, "Marzo 2024", "Nomina Quincenal"}})
                                           .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "HOSPITAL DEMO"}})
                                           .json()));
    }
    PrintOutputDialog* openRpre()
    {
        return qobject_cast<PrintOutputDialog*>(open(QStringLiteral("TfrmPayrollRunRpre"), {"PeriodoId=202403", "PlanillaId=7"}));
    }
    report::RecordingReportUi ui;
};

TEST_F(BudgetAvailabilityTest, TheHeaderNamesTheSheetAndTheButtonPreviewsTheChosenDocument)
{
    PrintOutputDialog* f = openRpre();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Disponibilidad Presupuestal"));
    EXPECT_EQ(lastParams("TNomina.getPeriodoPlanilla"), (QStringList{"PeriodoId=202403", "PlanillaId=7"}));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("202403-Marzo 2024"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPlanilla"))->text(), QStringLiteral("Nomina Quincenal"));
    EXPECT_TRUE(calls("TNomina.getRegpresupuestal").isEmpty()) << "nothing is read before an action";
    QStringList menu;
    for (QAction* a : find<QMenu>(f, QStringLiteral("mnImprimir"))->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Documento", "Presentación Preliminar", "Vista de Datos", "-", "Modificar Diseño",
                                 "Crear Disponilidad Presupuestal"}));

    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Registro", "Periodo", "Empresa"}));
    EXPECT_EQ(lastParams("TNomina.getRegpresupuestal"), (QStringList{"PeriodoId=202403", "PlanillaId=7", "Concepto=N"}));
}

// Only "Modificar Diseño" asks a right ("DSG" on the module's library); creating the
// availability asks none.
TEST_F(BudgetAvailabilityTest, TheDesignerNeedsTheDesignRightAndCreatingNeedsNone)
{
    ManualClock clock(naive::dateTime(2024, 3, 20, 8, 0));
    ScopedClock scoped(clock);
    for (const bool derecho : {true, false}) {
        SCOPED_TRACE(derecho ? "DSG=S" : "DSG=N");
        // Rights are asked again once a minute has passed.
        clock.advanceMs(61 * 1000);
        permisos(derecho ? QStringLiteral("RUN=S,DSG=S") : QStringLiteral("RUN=S"));
        PrintOutputDialog* f = openRpre();
        ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(action(f, QStringLiteral("acDiseno"))->isEnabled(), derecho);
        EXPECT_TRUE(action(f, QStringLiteral("acCrearDisp"))->isEnabled());
        ui.entries.clear();
        run(f, QStringLiteral("acDiseno"));
        ASSERT_EQ(ui.entries.size(), derecho ? 1u : 0u);
        if (derecho)
            EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Design);
        f->Close(mrCancel);
    }
}

TEST_F(BudgetAvailabilityTest, TheAvailabilityIsCreatedFromTheRegistrationReadJustBefore)
{
    PrintOutputDialog* f = openRpre();
    ASSERT_TRUE(f);
    find<ImageComboBox>(f, QStringLiteral("cbPlanilla"))->setItemIndex(1);   // ParaFiscales
    reply(QStringLiteral("TNomina.CrearDisponibilidadNomina"), Reply().value(QStringLiteral("result"), 318).json());
    messages.clear();
    ASSERT_TRUE(run(f, QStringLiteral("acCrearDisp")));
    EXPECT_EQ(lastParams("TNomina.getRegpresupuestal").last(), QStringLiteral("Concepto=F"));
    const StandInRequest created = calls("TNomina.CrearDisponibilidadNomina").last();
    EXPECT_EQ(created.paramNames(), (QStringList{"Registro", "PeriodoId", "Concepto"}));
    EXPECT_EQ(created.param(QStringLiteral("Concepto")), QStringLiteral("202403-Marzo 2024"));
    const auto rows = formdriver::tableRows(created.param(QStringLiteral("Registro")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("NombreConc").toString(), QStringLiteral("CAJA COMPENSACION"));
    EXPECT_EQ(messages.texts(), QStringList{"Se creó la disponibilidad presupuestal número 318."});

    // None created: nothing said.
    reply(QStringLiteral("TNomina.CrearDisponibilidadNomina"), Reply().value(QStringLiteral("result"), 0).json());
    messages.clear();
    ASSERT_TRUE(run(f, QStringLiteral("acCrearDisp")));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(BudgetAvailabilityTest, ADocumentWithoutRegistrationSendsNoRowsOfTheDocumentReadBefore)
{
    // The provisions voucher has nothing registered: the reply brings no table of rows.
    server.on(QStringLiteral("TNomina.getRegpresupuestal"), {{QStringLiteral("Concepto"), QStringLiteral("P")}},
              StandInReply::object(Reply()
                                       .table("Periodo", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60"},
                                              {{202403, "Marzo 2024", "Nomina Quincenal"}})
                                       .json()));
    reply(QStringLiteral("TNomina.CrearDisponibilidadNomina"), Reply().value(QStringLiteral("result"), 0).json());
    PrintOutputDialog* f = openRpre();
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));   // the payroll voucher's two rows
    find<ImageComboBox>(f, QStringLiteral("cbPlanilla"))->setItemIndex(2);   // Provisiones
    ASSERT_TRUE(run(f, QStringLiteral("acCrearDisp")));
    EXPECT_EQ(lastParams("TNomina.getRegpresupuestal").last(), QStringLiteral("Concepto=P"));
    const QList<StandInRequest> created = calls("TNomina.CrearDisponibilidadNomina");
    ASSERT_EQ(created.size(), 1) << s(messages.texts());
    EXPECT_TRUE(formdriver::tableRows(created.last().param(QStringLiteral("Registro"))).isEmpty())
        << "the payroll voucher's rows would be registered as the provisions'";

    // Printed or shown, the provisions voucher has no rows either.
    ReportResultGridForm* view = nullptr;
    onModal(QStringLiteral("TfrmPayrollRunDPre"), [&](TfrmBase& v) {
        view = qobject_cast<ReportResultGridForm*>(&v);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->gvDatos()->recordCount(), 0);
        v.Close();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acVistaDatos")));
    EXPECT_TRUE(view);
}

TEST_F(BudgetAvailabilityTest, TheDataViewShowsTheRegistrationByBranchItemAndConcept)
{
    PrintOutputDialog* f = openRpre();
    ASSERT_TRUE(f);
    ReportResultGridForm* view = nullptr;
    onModal(QStringLiteral("TfrmPayrollRunDPre"), [&](TfrmBase& v) {
        view = qobject_cast<ReportResultGridForm*>(&v);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Caption(), QStringLiteral("Registro Presupuestal Nómina"));
        EXPECT_TRUE(view->windowState() & Qt::WindowMaximized);
        GridView* grid = view->gvDatos();
        ASSERT_EQ(grid->recordCount(), 2);
        EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("CodigoSuc"))), QStringLiteral("01"));
        EXPECT_EQ(grid->footerText(view->column(QStringLiteral("TotalLiq"))), QStringLiteral("8,000,000.00"));
        v.Close();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acVistaDatos")));
    EXPECT_TRUE(view);
}

} // namespace
} // namespace payrollrun_tests
