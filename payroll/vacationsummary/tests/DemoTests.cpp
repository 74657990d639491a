// What a newcomer sees with scripts/run --standin: "Consolidado Vacaciones" in the payroll
// tab opening on the demo replies, and the balance of the demo contracts in a tab of its
// own, grouped by contract with the events in the periods they used.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(VacationSummaryDemo, ThePanelOpensFromTheRibbonAndShowsTheDemoBalance)
{
    moduletest::DemoProgram demo({QStringLiteral("VacationSummary.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(9471);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Consolidado Vacaciones"));
    fd::click(button);
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmVacationSummaryData"));
    GridView* grid = view->gvDatos();
    // The periods completed by today grow with time: the first lines are fixed.
    ASSERT_GE(grid->recordCount(), 12);
    EXPECT_EQ(grid->cellText(0, view->column("NombreTerc")), QStringLiteral("RUIZ GOMEZ ANA MARIA"));
    EXPECT_EQ(grid->cellText(0, view->column("NovedadId")), QStringLiteral("1201"));
    EXPECT_EQ(grid->cellText(1, view->column("NovedadId")), QStringLiteral("1388"));
    EXPECT_EQ(grid->cellText(1, view->column("DiasPago")), QStringLiteral("3"));
}

} // namespace
