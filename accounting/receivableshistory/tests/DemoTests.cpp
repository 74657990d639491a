// What a newcomer sees with scripts/run --standin: "Histórico de Cartera" opened from the
// ribbon on the latest period, and a snapshot that reports.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(ReceivablesHistoryDemo, TheSnapshotOfTheLatestPeriodIsTaken)
{
    moduletest::DemoProgram demo({QStringLiteral("ReceivablesHistory.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(856, "Histórico de Cartera"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(form->choice<QComboBox>(QStringLiteral("cbPeriodoId"))->currentText(), QStringLiteral("MARZO 2024"));
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(form->run(0)) << demo.shownTexts();
    EXPECT_EQ(form->lastMessage(), QStringLiteral("El ha generado la \"Foto\" de la cartera a MARZO 2024"));
}

} // namespace
