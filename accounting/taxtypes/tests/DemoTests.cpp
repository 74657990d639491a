// What a newcomer sees with scripts/run --standin: the tax types and their rates opened
// from the ribbon against the demo replies.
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

TEST(TaxTypesDemo, TheTaxTypesOpenFromTheRibbonWithTheRatesOfTheFirst)
{
    moduletest::DemoProgram demo({QStringLiteral("TaxTypes.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(816);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Tarifas Impuestos"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Tarifas Impuestos"));
    EXPECT_EQ(view->tbDatos()->RecordCount(), 2);
    auto* rates = view->findChild<TClientDataSet*>(QStringLiteral("tbTarifa"));
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->RecordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
