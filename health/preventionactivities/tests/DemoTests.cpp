// What a newcomer sees with scripts/run --standin: "Actividades de P y P" in the health
// tab opening on the demo replies, its data view docked in its tab with the demo lines and
// their sums, the invoices behind a line, and the goals of the demo contract.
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

TEST(PreventionActivitiesDemo, TheActivitiesOpenFromTheRibbonWithTheInvoicesBehindALine)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionActivities.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9161, "Actividades de P y P", "TfrmPreventionActivitiesView", "TfrmPreventionActivitiesData", 5}, &view));
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("CodigoSede"))), QStringLiteral("-o-"));
    EXPECT_EQ(view->gvDatos()->footerText(view->column(QStringLiteral("ValorEPS"))), QStringLiteral("1,173,000.75"));
    fd::trigger(view, QStringLiteral("acDetalle"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* invoices = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->objectName(), QStringLiteral("TfrmPreventionActivitiesDeta"));
    EXPECT_EQ(invoices->gvDatos()->recordCount(), 3);
}

TEST(PreventionActivitiesDemo, TheGoalsOfTheDemoContractShowTheirFulfilment)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionActivities.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9162, "Metas de P y P por Contrato", "TfrmPreventionActivitiesVMta", "TfrmPreventionActivitiesDMta", 3}, &view));
    EXPECT_EQ(view->column(QStringLiteral("Cantidad"))->Caption(), QStringLiteral("Producción Mes"));
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("PorcMeta"))), QStringLiteral("100.00"));
}

} // namespace
