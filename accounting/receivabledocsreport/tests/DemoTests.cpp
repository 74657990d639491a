// What a newcomer sees with scripts/run --standin: the receivable documents and their
// summary by third party opened from the ribbon, each with its data view docked in its
// tab and the age columns titled from the company's limits.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceivableDocsReportDemo, TheDocumentsAndTheirSummaryOpenFromTheRibbonWithTheCompanysAges)
{
    moduletest::DemoProgram demo({QStringLiteral("ReceivableDocsReport.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9347, "Cartera por Entidad y Contrato", "TfrmReceivableDocsReportView", "TfrmReceivableDocsReportData", 6}, &view));
    EXPECT_EQ(view->Caption(), QStringLiteral("Documentos de Cartera"));
    EXPECT_EQ(view->column(QStringLiteral("tvDatosSaldoDoc4"))->Caption(), QStringLiteral("91-180 días"));
    EXPECT_FALSE(view->column(QStringLiteral("tvDatosSaldoDoc5"))->Visible());
    EXPECT_EQ(view->column(QStringLiteral("tvDatosSaldoDoc6"))->Caption(), QStringLiteral("Más 360 días"));
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9348, "Consolidado de Cartera por Tercero", "TfrmReceivableDocsReportView", "TfrmReceivableDocsReportData", 6}, &view));
    EXPECT_EQ(view->Caption(), QStringLiteral("Consolidado de Cartera"));
    EXPECT_TRUE(view->summaryShown());
}

} // namespace
