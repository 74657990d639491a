// What a newcomer sees with scripts/run --standin: the cost-of-sales form opened from the
// ribbon, generating the voucher of the first period for every branch.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(CostOfSalesDemo, TheFormOpensFromTheRibbonAndGeneratesTheVoucher)
{
    moduletest::DemoProgram demo({QStringLiteral("CostOfSales.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(9447, "Costo de Ventas"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbSucursalId"))->count(), 3);
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("Se ha terminado de generar el Costo de ventas para Marzo 2024 Se generó el "
                                                  "documento CV-125"));
}

} // namespace
