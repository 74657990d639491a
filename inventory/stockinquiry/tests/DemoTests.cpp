// What a newcomer sees with scripts/run --standin: the stock balances opened from the
// ribbon with the figures the client adds, and the stock card of the first row.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(StockInquiryDemo, TheBalancesOpenFromTheRibbonAndARowShowsItsStockCard)
{
    moduletest::DemoProgram demo({QStringLiteral("StockInquiry.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9442, "Consulta Inventario"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    list->tbDatos()->First();
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Disponible"))->AsString(), QStringLiteral("148"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombreFam"))->AsString(), QStringLiteral("MEDICAMENTOS"));

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acMovimientos")));
    fd::processEvents();
    TfrmBase* card = demo.main->activeForm();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Caption(), QStringLiteral("Movimientos Inventario"));
    EXPECT_EQ(fd::find<GridView>(card, "tvDatos")->recordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
