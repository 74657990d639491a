// What a newcomer sees with scripts/run --standin: the income recognitions opened from the
// ribbon's "Presupuesto" group, one of them opened with its lines.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(RevenueRecognitionDemo, TheBudgetMenuOpensTheRecognitionsAndOneOfThem)
{
    moduletest::DemoProgram demo({QStringLiteral("RevenueRecognition.bpl")}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<BudgetDocListForm*>(demo.openItem(3415, "Reconocimientos"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->documentos()->RecordCount(), 2);
    ASSERT_TRUE(list->documentos()->Locate("ReconocId", 3));
    EXPECT_EQ(list->documentos()->FieldByName("NumeroDoc")->AsString(), QStringLiteral("RC-15"));
    list->acDetalle->trigger();
    fd::processEvents();
    TfrmBase* recognition = demo.main->activeForm();
    ASSERT_TRUE(recognition);
    EXPECT_EQ(recognition->Caption(), QStringLiteral("Reconocimiento"));
    EXPECT_EQ(fd::find<QLabel>(recognition, QStringLiteral("dbEstado"))->text(), QStringLiteral("CERRADO"));
    EXPECT_EQ(fd::find<GridView>(recognition, QStringLiteral("tvDetalle"))->recordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
