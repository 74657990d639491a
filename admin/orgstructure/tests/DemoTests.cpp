// What a newcomer sees with scripts/run --standin: "Areas / Dependencias" opened from the
// ribbon against the demo replies, an area with its positions and a position's editor.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>
#include "testing/formdriver/TreeNodes.h"

namespace {

namespace fd = formdriver;

TEST(OrgStructureDemo, TheAreasOpenFromTheRibbonWithTheirPositions)
{
    moduletest::DemoProgram demo({QStringLiteral("OrgStructure.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9641);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Areas / Dependencias"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* arbol = fd::find<TreeList>(view, QStringLiteral("tvCarpetas"));
    ASSERT_TRUE(arbol);
    EXPECT_EQ(arbol->topNode(0)->childCount(), 3);
    TreeListNode* asistencial = fd::treeNode(arbol, QStringLiteral("ASI - ASISTENCIAL"));
    ASSERT_TRUE(asistencial);
    arbol->setFocusedNode(asistencial);
    fd::processEvents();
    EXPECT_EQ(view->tbDatos()->RecordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
