// What a newcomer sees with scripts/run --standin: the income execution reports in the
// "Presupuesto" group, the income book opening on the demo replies with each document
// named by its type and number.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(IncomeExecutionReportDemo, TheIncomeBookOpensFromTheRibbonAndNamesItsDocuments)
{
    moduletest::DemoProgram demo({QStringLiteral("IncomeExecutionReport.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    for (const auto& [item, caption] : {std::pair{3409, "Ejecución Mensual Ingresos"}, {3410, "Ejecución Ingresos x Periodo"},
                                        {3411, "Ejecución Ingresos x Vigencia"}, {3412, "Libro de Ejecución de Ingresos"}}) {
        QToolButton* button = demo.main->ribbon()->findItem(item);
        ASSERT_NE(button, nullptr) << item;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
    fd::click(demo.main->ribbon()->findItem(3412));
    fd::processEvents();
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrmIncomeExecutionReportEjIV"));

    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("TfrmIncomeExecutionReportEjID"));
    EXPECT_EQ(view->gvDatos()->recordCount(), 5);
    EXPECT_TRUE(view->tbInforme()->Locate(QStringLiteral("DocumentoNro"), QStringLiteral("RC-15")));
}

} // namespace
