// What a newcomer sees with scripts/run --standin: the statement of financial position
// opened from the ribbon and shown as data, with the years in the amount captions.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(FinancialPositionDemo, TheStatementOfFinancialPositionAsData)
{
    moduletest::DemoProgram demo({QStringLiteral("FinancialPosition.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(824, "Situación Financiera NIIF"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->Caption(), QStringLiteral("Situación Financiera"));
    fd::saveScreenshot(form, QStringLiteral("financialposition_demo"));

    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* data = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(data, nullptr) << demo.shownTexts();
    EXPECT_EQ(data->formClassName(), QStringLiteral("TfrmFinancialPositionData"));
    EXPECT_EQ(data->tvDatos->recordCount(), 25);
    data->window()->resize(1200, 600);
    fd::processEvents();
    fd::saveScreenshot(data, QStringLiteral("financialposition_data_demo"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
