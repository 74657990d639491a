// What a newcomer sees with scripts/run --standin: the financial statements opened from
// the ribbon, the trial balance of the closing period shown as data with one band per
// cost centre, then the balance sheet laid out side by side and the income statement.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(FinancialReportsDemo, TrialBalanceByCostCentreAndBalanceSheet)
{
    moduletest::DemoProgram demo({QStringLiteral("FinancialReports.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(823, "Estados Financieros"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    fd::saveScreenshot(form, QStringLiteral("financialreports_demo"));

    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* data = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(data, nullptr) << demo.shownTexts();
    EXPECT_EQ(data->formClassName(), QStringLiteral("TfrmFinancialReportsBPru"));
    EXPECT_EQ(data->Caption(), QStringLiteral("Balance x Centro de Costo"));
    EXPECT_NE(data->tvDatos->columnByName(QStringLiteral("ColumnaCre2")), nullptr);
    data->window()->resize(1500, 600);
    fd::processEvents();
    fd::saveScreenshot(data, QStringLiteral("financialreports_data_demo"));
    data->Close();
    fd::processEvents();

    fd::find<RadioGroup>(form, QStringLiteral("rgInforme"))->button(1)->click();
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* sheet = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(sheet, nullptr) << demo.shownTexts();
    EXPECT_EQ(sheet->formClassName(), QStringLiteral("TfrmFinancialReportsBGen"));
    EXPECT_EQ(sheet->tvDatos->recordCount(), 22);
    sheet->Close();
    fd::processEvents();

    fd::find<RadioGroup>(form, QStringLiteral("rgInforme"))->button(2)->click();
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDatos")));
    fd::processEvents();
    auto* pyg = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(pyg, nullptr) << demo.shownTexts();
    EXPECT_EQ(pyg->formClassName(), QStringLiteral("TfrmFinancialReportsRslt"));
    EXPECT_EQ(pyg->tbInforme()->RecordCount(), 20);
    pyg->window()->resize(1200, 700);
    fd::processEvents();
    fd::saveScreenshot(pyg, QStringLiteral("financialreports_pyg_demo"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
