// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the budget demo fixtures, the two item lists opened from the
// ribbon's "Presupuesto" group.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BudgetItemsDemo, TheBudgetMenuOpensTheExpenseAndIncomeItems)
{
    moduletest::DemoProgram demo({QStringLiteral("BudgetItems.bpl")}, {QStringLiteral("budget")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    struct Case {
        int item;
        const char* caption;
        int rows;
    };
    for (const Case& c : {Case{3403, "Rubros de Egresos", 7}, Case{3404, "Rubros de Ingresos", 6}}) {
        SCOPED_TRACE(c.caption);
        QToolButton* button = main->ribbon()->findItem(c.item);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        fd::click(button);
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(main->activeForm());
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
