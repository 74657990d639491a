// What a newcomer sees with scripts/run --standin: "Cartera x Vigencia" opened from the
// ribbon on the demo replies, and its data view docked in its tab with each period's
// year and month.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceivablePaymentsByYearDemo, TheReportOpensFromTheRibbonAndShowsThePeriods)
{
    moduletest::DemoProgram demo({QStringLiteral("ReceivablePaymentsByYear.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9342, "Cartera x Vigencia", "TfrmReceivablePaymentsByYearView", "TfrmReceivablePaymentsByYearData", 6}, &view));
    GridView* grid = view->gvDatos();
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("NumeroNit"))), QStringLiteral("800100200"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("PerAno"))), QStringLiteral("2026"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("PerMes"))), QStringLiteral("12"));
}

} // namespace
