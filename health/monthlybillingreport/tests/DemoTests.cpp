// What a newcomer sees with scripts/run --standin: the monthly billing and the production
// report in the health tab, each opening on the demo replies and showing its data view
// docked in its tab; a cell of the production matrix opens the invoice lines behind it.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(MonthlyBillingReportDemo, BothReportsOpenFromTheRibbonAndTheMatrixDrillsDown)
{
    moduletest::DemoProgram demo({QStringLiteral("MonthlyBillingReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {9121, "Mensual de Facturación", "TfrmMonthlyBillingReportView", "TfrmMonthlyBillingReportData", 6},
        {9122, "Informe de Producción", "TfrmMonthlyBillingReportPrdV", "TfrmMonthlyBillingReportPrdD", 7},
    };
    ReportResultGridForm* matrix = nullptr;
    for (const moduletest::DemoReport& report : reports)
        ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report, &matrix));
    // The general medicine consultations (the first row) open their lines.
    GridView* grid = matrix->tvDatos;
    GridColumn* consultas = matrix->column(QStringLiteral("tvDatosCantidadE"));
    ASSERT_TRUE(grid->focusRecNo(1, consultas));
    grid->OnCellDblClick(consultas);
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* lines = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->objectName(), QStringLiteral("TfrmMonthlyBillingReportPrdF"));
    EXPECT_EQ(lines->gvDatos()->recordCount(), 5);
}

} // namespace
