#pragma once
// What a newcomer sees with scripts/run --standin on either side: the year's budget
// documents opened from the ribbon's "Presupuesto" group, the initial budget opened with its
// lines, and the transfer with its credit and counter-credit columns.
#include "shell/program/frmMainUnt.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace initialbudgettest {

inline void demoOpensTheDocumentsAndTheirLines(const char* AModule, int AItem, const char* ACaption)
{
    namespace fd = formdriver;
    moduletest::DemoProgram demo({QString::fromLatin1(AModule)}, {QStringLiteral("budget")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<BudgetDocListForm*>(demo.openItem(AItem, ACaption));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->documentos()->RecordCount(), 3);
    ASSERT_TRUE(list->documentos()->Locate("Documento", 1));
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    list->acDetalle->trigger();
    fd::processEvents();
    TfrmBase* initial = demo.main->activeForm();
    ASSERT_TRUE(initial);
    EXPECT_EQ(initial->Caption(), QStringLiteral("Modificación al Presupuesto"));
    auto* lines = fd::find<GridView>(initial, QStringLiteral("tvDetalle"));
    EXPECT_EQ(lines->recordCount(), 3);
    EXPECT_EQ(lines->columnByName("tvDetalleDebito")->Caption(), QStringLiteral("Presupuesto"));
    EXPECT_FALSE(lines->columnByName("tvDetalleCredito")->Visible());

    ASSERT_TRUE(list->documentos()->Locate("Documento", 3));
    list->acDetalle->trigger();
    fd::processEvents();
    TfrmBase* transfer = demo.main->activeForm();
    ASSERT_TRUE(transfer);
    auto* moved = fd::find<GridView>(transfer, QStringLiteral("tvDetalle"));
    EXPECT_EQ(moved->recordCount(), 2);
    EXPECT_EQ(moved->columnByName("tvDetalleCredito")->Caption(), QStringLiteral("Contra-Crédito"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();}

} // namespace initialbudgettest
