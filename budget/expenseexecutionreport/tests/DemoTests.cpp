// What a newcomer sees with scripts/run --standin: the expense execution reports in the
// "Presupuesto" group opening on the demo replies, the by-budget-year data view showing
// the item tree rolled up by year.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ExpenseExecutionReportDemo, TheByYearReportOpensFromTheRibbonAndShowsTheTreeRolledUp)
{
    moduletest::DemoProgram demo({QStringLiteral("ExpenseExecutionReport.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    for (const auto& [item, caption] : {std::pair{3406, "Ejecución Mensual Egresos"}, {3407, "Ejecución Egresos x Periodo"},
                                        {3408, "Ejecución Egresos x Vigencia"}}) {
        QToolButton* button = demo.main->ribbon()->findItem(item);
        ASSERT_NE(button, nullptr) << item;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
    fd::click(demo.main->ribbon()->findItem(3408));
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmExpenseExecutionReportVVig"));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "edSucursal")->ItemCount(), 3);

    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmExpenseExecutionReportDVig"));
    EXPECT_EQ(view->gvDatos()->recordCount(), 12);
    TClientDataSet* rows = view->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("RubroId"), QStringLiteral("2")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("TotalDEFAnt"))->AsCurrency(), Currency::fromInt(165000000));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("TotalDEF"))->AsCurrency(), Currency::fromInt(1570000000));
}

TEST(ExpenseExecutionReportDemo, TheAccountingReportOfPaymentDefinitivesShowsItsReconciliation)
{
    moduletest::DemoProgram demo({QStringLiteral("ExpenseExecutionReport.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    for (int item = 9631; item <= 9636; ++item)
        ASSERT_NE(demo.main->ribbon()->findItem(item), nullptr) << item;
    fd::click(demo.main->ribbon()->findItem(9634));
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmExpenseExecutionReportCndV"));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemCount(), 3);
    fd::find<LookupComboBox>(form, "edCuenta")->setEditValue(QStringLiteral("24010101"));
    fd::find<LookupComboBox>(form, "edRubro")->setEditValue(QStringLiteral("2102010"));

    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmExpenseExecutionReportCndD"));
    EXPECT_EQ(view->gvDatos()->recordCount(), 2);
}

} // namespace
