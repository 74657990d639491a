// What a newcomer sees with scripts/run --standin: "Actividades Especialistas" in the
// health tab opening on the demo replies with the billing concepts, and its data view
// docked in its tab with the demo services by site, month and service.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SpecialistActivitiesDemo, TheReportOpensFromTheRibbonAndShowsTheServices)
{
    moduletest::DemoProgram demo({QStringLiteral("SpecialistActivities.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(9102, "Actividades Especialistas"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmSpecialistActivitiesView"));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "dbConcepto")->ItemCount(), 5);
    form->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmSpecialistActivitiesData"));
    GridView* grid = view->gvDatos();
    ASSERT_EQ(grid->recordCount(), 5);
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("NombreTSer"))),
              QStringLiteral("CONSULTA EXTERNA MEDICINA ESPECIALIZADA"));
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("Mes"))), QStringLiteral("202403"));
    EXPECT_EQ(grid->cellText(3, view->column(QStringLiteral("GrupoEdad"))), QStringLiteral("045-059"));
}

} // namespace
