// What a newcomer sees with scripts/run --standin: "Margen de Utilidad" under the sales
// reports, opening on the demo replies and showing the week's invoices with their profit in
// its data view docked in the tab.
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(MarginReportDemo, TheReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("MarginReport.bpl")}, {QStringLiteral("sales")});
    ASSERT_TRUE(demo.signIn());
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9382, "Margen de Utilidad", "TfrmMarginReportView", "TfrmMarginReportData", 8}));
}

} // namespace
