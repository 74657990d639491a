// What a newcomer sees with scripts/run --standin: "Cierre Periodo Contable" opened from the
// ribbon with periods to close, reopen and lock, and a close that reports; "Verificar
// Balances" over the latest period of the company.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(AccountingCloseDemo, TheCloseFormOpensFromTheRibbonAndClosesMarch)
{
    moduletest::DemoProgram demo({QStringLiteral("AccountingClose.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(851, "Cierre Periodo Contable"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoAC"))->currentText(), QStringLiteral("MARZO 2024"));
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoCE"))->currentText(), QStringLiteral("FEBRERO 2024"));
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoBL"))->currentText(), QStringLiteral("ENERO 2024"));
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("El periodo contable MARZO 2024 ha sido Cerrado. A partir de este momento NO "
                                                  "esta permitido crear o modificar documentos contables del periodo MARZO 2024"));

    auto* check = dynamic_cast<ProcessPanel*>(demo.openItem(852, "Verificar Balances"));
    ASSERT_NE(check, nullptr) << demo.shownTexts();
    EXPECT_EQ(check->choice<QComboBox>(QStringLiteral("cbPerFin"))->currentText(), QStringLiteral("MARZO 2024"));
    demo.messages.answerDialog(mrYes);
    EXPECT_TRUE(check->run(0)) << demo.shownTexts();
}

} // namespace
