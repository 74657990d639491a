// What a newcomer sees with scripts/run --standin: "Cierre Periodo Nómina" opened from the
// ribbon with a period to close and one to reopen, and a close that reports and reloads.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(PayrollCloseDemo, TheFormOpensFromTheRibbonAndClosesTheFirstPeriod)
{
    moduletest::DemoProgram demo({QStringLiteral("PayrollClose.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(3167, "Cierre Periodo Nómina"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoAC"))->currentText(), QStringLiteral("Marzo 2024"));
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoCE"))->currentText(), QStringLiteral("Febrero 2024"));
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("El periodo de nómina Marzo 2024 ha sido Cerrado. A partir de este momento NO "
                                                  "esta permitido crear o modificar planillas de nómina en el periodo Marzo 2024"));
}

} // namespace
