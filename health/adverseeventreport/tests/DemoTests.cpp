// What a newcomer sees with scripts/run --standin: "Informe de Eventos Adversos" in the
// health tab opening on the demo replies, and its data view docked in its tab with the
// demo events numbered by patient and time.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(AdverseEventReportDemo, TheReportOpensFromTheRibbonAndShowsTheEventsNumbered)
{
    moduletest::DemoProgram demo({QStringLiteral("AdverseEventReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(9101, "Informe de Eventos Adversos"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmAdverseEventReportView"));
    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmAdverseEventReportData"));
    GridView* grid = view->gvDatos();
    ASSERT_EQ(grid->recordCount(), 4);
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("NombreBen"))), QStringLiteral("GOMEZ RAMIREZ MARIA"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("tvDatosHoraAtn"))), QStringLiteral("09:05"));
    EXPECT_EQ(grid->cellText(3, view->column(QStringLiteral("OrdenId"))), QStringLiteral("4"));
}

} // namespace
