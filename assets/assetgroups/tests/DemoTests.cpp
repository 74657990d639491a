// What a newcomer sees with scripts/run --standin: the asset groups opened from the
// ribbon against the demo replies, in code order, and a group opened in its editor.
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

TEST(AssetGroupsDemo, TheGroupsOpenFromTheRibbonInCodeOrder)
{
    moduletest::DemoProgram demo({QStringLiteral("AssetGroups.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(8402);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Grupos de Activos Fijos"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Grupos de Activos Fijos"));
    ASSERT_EQ(view->tbDatos()->RecordCount(), 5);
    view->tbDatos()->First();
    EXPECT_EQ(view->tbDatos()->FieldByName(QStringLiteral("CodigoGrp"))->AsString(), QStringLiteral("ECO"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
