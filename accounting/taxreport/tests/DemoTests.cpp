// What a newcomer sees with scripts/run --standin: "Reporte de Impuestos" opened from the
// accounting reports of the ribbon, the sales tax and withholdings of January 2024 shown
// in its data view, grouped by account.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxReportDemo, TheReportShowsTheTaxMovementsGroupedByAccount)
{
    moduletest::DemoProgram demo({QStringLiteral("TaxReport.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9324, "Reporte de Impuestos", "TfrmTaxReportView", "TfrmTaxReportData", 6, "cbImpuestoId", "IVA,RETFTE"},
        &view));
    EXPECT_TRUE(view->gvDatos()->isGrouped());
    TClientDataSet* rows = view->tbInforme();
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreCta"))->AsString(), QStringLiteral("RETEFUENTE HONORARIOS 11%"));
}

} // namespace
