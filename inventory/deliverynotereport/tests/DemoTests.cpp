// What a newcomer sees with scripts/run --standin: "Informe de Remisiones", "Remisiones de
// Entrada" and "Resumen de Inventario" under the inventory reports, each opening on the
// demo replies and showing its rows in its data view docked in the tab.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(DeliveryNoteReportDemo, TheDeliveryNotesAndTheInventorySummaryOpenFromTheRibbonAndShowTheirRows)
{
    // The accounting periods are the accounting demo's.
    moduletest::DemoProgram demo({QStringLiteral("DeliveryNoteReport.bpl")}, {QStringLiteral("inventory"), QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {9401, "Informe de Remisiones", "TfrmDeliveryNoteReportView", "TfrmDeliveryNoteReportData", 4},
        {9402, "Remisiones de Entrada", "TfrmDeliveryNoteReportView", "TfrmDeliveryNoteReportData", 3},
        {9403, "Resumen de Inventario", "TfrmDeliveryNoteReportVBal", "TfrmDeliveryNoteReportDBal", 5},
    };
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, reports[0], &view));
    // 10 sent, 2 returned and 5 invoiced: 3 still to invoice.
    TClientDataSet* rows = view->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("Documento"), 101));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Saldo"))->AsCurrency(), Currency::fromInt(3));
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, reports[1], &view));
    EXPECT_EQ(view->Caption(), QStringLiteral("Informe de Remisiones de Entrada"));
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, reports[2], &view));
    EXPECT_EQ(view->gvDatos()->groupColumns().size(), 1u);
}

} // namespace
