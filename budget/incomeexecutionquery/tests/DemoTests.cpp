// What a newcomer sees with scripts/run --standin: the income execution inquiry in the
// "Presupuesto" group opening on the demo items, and a recognition figure opening the
// recognitions behind it.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetExecutionInquiry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(IncomeExecutionQueryDemo, TheInquiryOpensFromTheRibbonAndDrillsToTheRecognitions)
{
    moduletest::DemoProgram demo({QStringLiteral("IncomeExecutionQuery.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(9474);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Consulta Ejecución Ingresos"));
    fd::click(button);
    fd::processEvents();
    auto* f = qobject_cast<BudgetExecutionInquiryForm*>(demo.main->activeForm());
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    EXPECT_EQ(f->tvDatos->recordCount(), 3);
    TClientDataSet* balance = f->dmLocal->dataset(QStringLiteral("tbBalance"));
    ASSERT_TRUE(balance->Locate(QStringLiteral("RubroId"), QStringLiteral("1.1.01")));
    ASSERT_TRUE(f->tvDatos->focusRecNo(balance->RecNo(), f->tvDatos->columnByName(QStringLiteral("tvDatosTotalDSP"))));
    f->acMovimiento->update();
    ASSERT_TRUE(f->acMovimiento->isEnabled());
    fd::trigger(f, QStringLiteral("acMovimiento"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    TfrmBase* m = demo.main->activeForm();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), QStringLiteral("Movimiento Reconocimiento"));
    auto* grid = fd::find<GridView>(m, "tvReconocimiento");
    ASSERT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvReconocimientoTipoDocumen"))), QStringLiteral("RI-3310"));
}

} // namespace
