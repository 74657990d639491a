// What a newcomer sees with scripts/run --standin: "Informe de Compras" under the sales
// reports, opening on the demo replies and showing the week's purchase invoices in its data
// view docked in the tab.
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(PurchaseReportDemo, TheReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("PurchaseReport.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9381, "Informe de Compras", "TfrmPurchaseReportView", "TfrmPurchaseReportData", 5}));
}

} // namespace
