// What a newcomer sees with scripts/run --standin: the three cash-count reports under
// "Facturación" in the health tab, each opening on the demo replies and showing its rows in
// its data view.
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(BillerCashCountDemo, EveryReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("BillerCashCount.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {4501, "Cuadre de Caja", "TfrmBillerCashCountView", "TfrmBillerCashCountData", 3},
        {4502, "Caja por Forma de Pago", "TfrmBillerCashCountVPgo", "TfrmBillerCashCountDPgo", 2},
        {4503, "Diferencia cuadres de caja - Facturación", "TfrmBillerCashCountICaj", "TfrmBillerCashCountDCaj", 2},
    };
    for (const moduletest::DemoReport& report : reports)
        ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
