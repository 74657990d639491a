// What a newcomer sees with scripts/run --standin: the costing of the first open period
// from the ribbon, and the audit of the latest period opening its grid of differences.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(MovementCostingDemo, CostingAndTheAuditOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("MovementCosting.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    auto* costing = dynamic_cast<ProcessPanel*>(demo.openItem(9444, "Costeo de Inventario"));
    ASSERT_NE(costing, nullptr) << demo.shownTexts();
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(costing->run(0)) << demo.shownTexts();
    EXPECT_EQ(costing->lastMessage(), QStringLiteral("Se ha terminado de generar el costeo de Inventario para Marzo 2024. "));

    auto* audit = dynamic_cast<ProcessPanel*>(demo.openItem(9445, "Auditoría Cuenta Inventarios"));
    ASSERT_NE(audit, nullptr) << demo.shownTexts();
    ASSERT_TRUE(audit->run(0)) << demo.shownTexts();
    auto* grid = dynamic_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(grid, nullptr) << demo.shownTexts();
    EXPECT_EQ(grid->Caption(), QStringLiteral("Auditoría Costo Inventario"));
    EXPECT_EQ(grid->tbInforme()->RecordCount(), 3);
}

} // namespace
