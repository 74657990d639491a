// What a newcomer sees with scripts/run --standin: "Indicadores de Calidad" and "Informe
// de Producción 2193" in the health tab, each opening on the demo replies and showing its
// data view docked in its tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(QualityIndicatorsDemo, BothReportsOpenFromTheRibbonAndShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("QualityIndicators.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* view;
        int rows;
    };
    const Item items[] = {{4972, "Indicadores de Calidad", "TfrmQualityIndicatorsData", 5},
                          {4973, "Informe de Producción 2193", "TfrmQualityIndicatorsDPrd", 3}};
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
