// What a newcomer sees with scripts/run --standin: the records of Resolution 0256 of
// type 6 and of type 4 in the health tab, each opening on the demo replies and showing
// its data view docked in its tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(FiscalRecoveryPlanDemo, TheRecordsOfBothTypesOpenFromTheRibbonAndShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("FiscalRecoveryPlan.bpl"), QStringLiteral("QualityIndicators.bpl")},
                                 {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* view;
        int rows;
    };
    const Item items[] = {{4975, "Resolución 0256 (Tipo 6)", "TfrmFiscalRecoveryPlanD256", 2},
                          {4976, "Resolución 0256 (Tipo 4)", "TfrmFiscalRecoveryPlanD256", 2},
                          {4974, "Plan de Saneamiento Fiscal", "TfrmQualityIndicatorsData", 3}};
    for (const Item& item : items) {
        auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(item.id, item.caption));
        ASSERT_NE(form, nullptr) << item.caption << demo.shownTexts();
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << item.caption << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << item.caption;
        EXPECT_EQ(view->objectName(), QString::fromLatin1(item.view));
        EXPECT_EQ(view->gvDatos()->recordCount(), item.rows) << item.caption;
        demo.messages.clear();
    }
}

} // namespace
