// What a newcomer sees with scripts/run --standin: "Cierre de Inventario" opened from the
// ribbon with periods to close and to reopen, and a close that reports and reloads.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(InventoryCloseDemo, TheFormOpensFromTheRibbonAndClosesTheFirstPeriod)
{
    moduletest::DemoProgram demo({QStringLiteral("InventoryClose.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(9446, "Cierre de Inventario"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoAC"))->currentText(), QStringLiteral("Marzo 2024"));
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoCE"))->currentText(), QStringLiteral("Febrero 2024"));
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("El periodo de Inventario Marzo 2024 ha sido Cerrado. A partir de este momento "
                                                  "NO esta permitido crear o modificar movimientos de Inventario del periodo "
                                                  "Marzo 2024"));
}

} // namespace
