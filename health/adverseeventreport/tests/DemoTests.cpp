// What a newcomer sees with scripts/run --standin: "Informe de Eventos Adversos" in the
// health tab opening on the demo replies, and its data view docked in its tab with the
// demo events numbered by patient and time.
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

TEST(AdverseEventReportDemo, TheReportOpensFromTheRibbonAndShowsTheEventsNumbered)
{
    moduletest::DemoProgram demo({QStringLiteral("AdverseEventReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9101, "Informe de Eventos Adversos", "TfrmAdverseEventReportView", "TfrmAdverseEventReportData", 4}, &view));
    GridView* grid = view->gvDatos();
    ASSERT_EQ(grid->recordCount(), 4);
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("NombreBen"))), QStringLiteral("GOMEZ RAMIREZ MARIA"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("tvDatosHoraAtn"))), QStringLiteral("09:05"));
    EXPECT_EQ(grid->cellText(3, view->column(QStringLiteral("OrdenId"))), QStringLiteral("4"));
}

} // namespace
