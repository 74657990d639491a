// What a newcomer sees with scripts/run --standin: the depreciation periods opened from
// the ribbon against the demo replies, the closed one with its voucher and the open one.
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

TEST(DepreciationDemo, ThePeriodsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("Depreciation.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(8403);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Depreciación de Activos Fijos"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Depreciación de Activos Fijos"));
    TClientDataSet* periodos = view->tbDatos();
    ASSERT_EQ(periodos->RecordCount(), 2);
    periodos->First();
    EXPECT_EQ(periodos->FieldByName(QStringLiteral("NombrePerd"))->AsString(), QStringLiteral("FEBRERO DE 2026"));
    EXPECT_EQ(periodos->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
