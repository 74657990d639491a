// What a newcomer sees with scripts/run --standin: the movement of a customer and the
// account statement opened from the ribbon on the demo replies, each with its data view
// docked in its tab.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountStatementDemo, TheMovementAndTheStatementOpenFromTheRibbonAndShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("AccountStatement.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9343, "Movimiento Cliente", "TfrmAccountStatementView", "TfrmAccountStatementData", 6}, &view));
    int pagos = 0;
    for (int r = 0; r < view->gvDatos()->recordCount(); ++r)
        pagos += view->gvDatos()->cellText(r, view->column(QStringLiteral("tvDatosAlcance"))) == QStringLiteral("COMPROBANTES DE PAGO");
    EXPECT_EQ(pagos, 1);
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9346, "Estado de Cuenta Proveedor", "TfrmAccountStatementECta", "TfrmAccountStatementDCta", 5, "edTerceroId", "900555111"}));
}

} // namespace
