// What a newcomer sees with scripts/run --standin: the expense execution inquiry in the
// "Presupuesto" group opening on the demo items, and a commitment figure of a detail item
// opening the registrations behind it.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetExecutionInquiry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ExpenseExecutionQueryDemo, TheInquiryOpensFromTheRibbonAndDrillsToTheRegistrations)
{
    moduletest::DemoProgram demo({QStringLiteral("ExpenseExecutionQuery.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(9473);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Consulta Ejecución Egresos"));
    fd::click(button);
    fd::processEvents();
    auto* f = qobject_cast<BudgetExecutionInquiryForm*>(demo.main->activeForm());
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    EXPECT_EQ(f->tvDatos->recordCount(), 7);
    EXPECT_EQ(f->cbSucursalId->count(), 5);
    EXPECT_TRUE(f->tvDatos->columnByField(QStringLiteral("ValorCRE"))->Visible());
    TClientDataSet* balance = f->dmLocal->dataset(QStringLiteral("tbBalance"));
    ASSERT_TRUE(balance->Locate(QStringLiteral("RubroId"), QStringLiteral("2.1.01")));
    ASSERT_TRUE(f->tvDatos->focusRecNo(balance->RecNo(), f->tvDatos->columnByName(QStringLiteral("tvDatosTotalREG"))));
    f->acMovimiento->update();
    ASSERT_TRUE(f->acMovimiento->isEnabled());
    fd::trigger(f, QStringLiteral("acMovimiento"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    TfrmBase* m = demo.main->activeForm();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objectName(), QStringLiteral("TfrmExpenseExecutionQueryMovt"));
    EXPECT_EQ(m->Caption(), QStringLiteral("Registros Presupuestales"));
    EXPECT_EQ(fd::find<GridView>(m, "tvRegistro")->recordCount(), 3);
}

} // namespace
