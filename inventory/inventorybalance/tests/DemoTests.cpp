// What a newcomer sees with scripts/run --standin: "Balance Inventarios" opened from the
// ribbon on the newest period of every warehouse, then of one warehouse.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(InventoryBalanceDemo, TheBalanceOpensFromTheRibbonForEveryWarehouseAndForOne)
{
    moduletest::DemoProgram demo({QStringLiteral("InventoryBalance.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9443, "Balance Inventarios");
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    auto* tv = fd::find<GridView>(form, "tvDatos");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->recordCount(), 4) << demo.shownTexts();
    fd::find<QComboBox>(form, "cbBodegaId")->setCurrentIndex(2);
    EXPECT_EQ(tv->recordCount(), 2) << demo.shownTexts();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
