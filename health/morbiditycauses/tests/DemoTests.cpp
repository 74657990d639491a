// What a newcomer sees with scripts/run --standin: "Causas de Morbilidad" in the health
// tab opening on the demo replies, and its data view docked in its tab with the demo
// diagnoses ranked by total.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(MorbidityCausesDemo, TheReportOpensFromTheRibbonAndShowsTheDiagnosesRanked)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityCauses.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(4971, "Causas de Morbilidad"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmMorbidityCausesView"));
    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmMorbidityCausesData"));
    ASSERT_EQ(view->gvDatos()->recordCount(), 6);
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("Diagnostico"))), QStringLiteral("J00"));
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("GrupoTot"))), QStringLiteral("40"));
}

} // namespace
