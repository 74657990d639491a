// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the budget demo fixtures, the availability certificates and
// their adjustments opened from the ribbon's "Presupuesto" group.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BudgetAvailabilityDemo, TheBudgetMenuOpensTheCertificatesAndTheirAdjustments)
{
    moduletest::DemoProgram demo({QStringLiteral("BudgetAvailability.bpl")}, {QStringLiteral("budget")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    struct Case {
        int item;
        const char* caption;
        int rows;
    };
    for (const Case& c : {Case{3401, "Disponibilidad Presupuestal", 4}, Case{3402, "Ajustes a Disponibilidades", 2}}) {
        SCOPED_TRACE(c.caption);
        QToolButton* button = main->ribbon()->findItem(c.item);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        fd::click(button);
        fd::processEvents();
        auto* list = dynamic_cast<BudgetDocListForm*>(main->activeForm());
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(list->documentos()->RecordCount(), c.rows);
        EXPECT_GT(list->tvDatos->recordCount(), 0);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
