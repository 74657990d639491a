// What a newcomer sees with scripts/run --standin: the cost centres opened from the
// ribbon against the demo replies, each detail row naming its expense type.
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

TEST(CostCentresDemo, TheCostCentresOpenFromTheRibbonNamedByTheirExpenseType)
{
    moduletest::DemoProgram demo({QStringLiteral("CostCentres.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(8101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Centros de Costo"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Centros de Costo"));
    EXPECT_EQ(view->tbDatos()->RecordCount(), 6);
    ASSERT_TRUE(view->tbDatos()->Locate(QStringLiteral("CodigoProy"), QStringLiteral("200.01")));
    EXPECT_EQ(view->tbDatos()->FieldByName(QStringLiteral("TipoGastoStr"))->AsString(), QStringLiteral("Ventas"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
