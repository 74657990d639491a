// What a newcomer sees with scripts/run --standin: "Ventas por Mes" under the sales reports,
// opening on the demo replies and showing the products' six months of sales in its data view
// docked in the tab.
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthlySalesReportDemo, TheReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("MonthlySalesReport.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9383, "Ventas por Mes", "TfrmMonthlySalesReportView", "TfrmMonthlySalesReportData", 5}));
}

} // namespace
