// What a newcomer sees with scripts/run --standin: "Cambiar Cuenta" opened from the ribbon
// with the user's prefixes and the document types, and a swap of the demo accounts that is
// confirmed and reported.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <gtest/gtest.h>

namespace {

using moduletest::typeAndLeave;

TEST(AccountSwapDemo, TheDemoAccountsAreSwappedAfterTheQuestion)
{
    moduletest::DemoProgram demo({QStringLiteral("AccountSwap.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(855, "Cambiar Cuenta"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_GT(form->choice<CheckComboBox>(QStringLiteral("cbPrefijos"))->count(), 0);
    EXPECT_GT(form->choice<CheckComboBox>(QStringLiteral("cbTiposDoc"))->count(), 0);
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("dbCuentaVieja"), QStringLiteral("1105.05")), QString());
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("dbCuentaNueva"), QStringLiteral("1330.05")), QString());
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("Cambio Realizado con Exito"));
}

} // namespace
