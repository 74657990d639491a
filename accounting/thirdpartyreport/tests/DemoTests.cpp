// What a newcomer sees with scripts/run --standin: "Informe de Terceros" opening from
// the ribbon, and its data view docked in its tab with the company's third parties,
// their roles crossed and the classifications the company names.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(ThirdPartyReportDemo, TheListingOpensFromTheRibbonAndShowsTheThirdParties)
{
    moduletest::DemoProgram demo({QStringLiteral("ThirdPartyReport.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9304, "Informe de Terceros", "TfrmThirdPartyReportView", "TfrmThirdPartyReportData", 5}, &view));
    GridView* grid = view->gvDatos();
    // By identification.
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("NombreTerc"))), QStringLiteral("EPS SALUD TOTAL"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("Cliente"))), QStringLiteral("X"));
    EXPECT_EQ(view->column(QStringLiteral("NombreClas2"))->Caption(), QStringLiteral("TIPO DE ENTIDAD"));
    EXPECT_FALSE(view->column(QStringLiteral("NombreClas3"))->Visible());
    view->window()->resize(1500, 600);
    formdriver::saveScreenshot(view, QStringLiteral("thirdpartyreport_data_demo"));
    view->Close();
    formdriver::processEvents();
    demo.main->resize(1000, 700);
    formdriver::saveScreenshot(demo.main->activeForm(), QStringLiteral("thirdpartyreport_demo"));
}

} // namespace
