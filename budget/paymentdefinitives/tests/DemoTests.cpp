// What a newcomer sees with scripts/run --standin: the payment definitives opened from the
// ribbon's "Presupuesto" group, the closed one opened with its lines, its accounting and
// the payment made from it, and the list of adjustments.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PaymentDefinitivesDemo, TheBudgetMenuOpensTheDefinitivesTheirAccountingAndTheAdjustments)
{
    moduletest::DemoProgram demo({QStringLiteral("PaymentDefinitives.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<BudgetDocListForm*>(demo.openItem(3418, "Definitivas de Pago"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->documentos()->RecordCount(), 2);
    ASSERT_TRUE(list->documentos()->Locate("DefPagoId", 1));
    EXPECT_EQ(list->documentos()->FieldByName("ValorCXPCalc")->AsCurrency(), Currency::fromInt(8500000));
    list->acDetalle->trigger();
    fd::processEvents();
    TfrmBase* definitive = demo.main->activeForm();
    ASSERT_TRUE(definitive);
    EXPECT_EQ(definitive->Caption(), QStringLiteral("Definitiva de Pago"));
    EXPECT_EQ(fd::find<QLabel>(definitive, QStringLiteral("dbDefPagoId"))->text(),
              QStringLiteral("1   Registro: 3   Documento: FC-1234"));
    auto* pages = fd::find<PageControl>(definitive, QStringLiteral("pcDetalle"));
    pages->setCurrentWidget(fd::find<QWidget>(definitive, QStringLiteral("tsContable")));
    fd::processEvents();
    EXPECT_EQ(fd::find<GridView>(definitive, QStringLiteral("tvContable"))->recordCount(), 1);
    EXPECT_EQ(fd::find<GridView>(definitive, QStringLiteral("tvPagos"))->recordCount(), 1);

    auto* adjustments = dynamic_cast<BudgetDocListForm*>(demo.openItem(3419, "Ajustes a Definitiva de Pago"));
    ASSERT_NE(adjustments, nullptr) << demo.shownTexts();
    EXPECT_EQ(adjustments->documentos()->RecordCount(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
