// What a newcomer sees with scripts/run --standin: "Procesos" opened from the ribbon
// against the demo replies, a folder with its processes, and the dictionary of the
// version being edited.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/diagram/FlowChart.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>
#include "testing/formdriver/TreeNodes.h"

namespace {

namespace fd = formdriver;

TEST(ProcessDefinitionsDemo, TheProcessesOpenFromTheRibbonWithTheirFoldersAndDictionary)
{
    moduletest::DemoProgram demo({QStringLiteral("ProcessDefinitions.bpl")}, {QStringLiteral("process")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3361);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Procesos"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Procesos"));
    auto* arbol = fd::find<TreeList>(view, QStringLiteral("tvCarpetas"));
    ASSERT_TRUE(arbol);
    TreeListNode* tesoreria = fd::treeNode(arbol, QStringLiteral("TES - TESORERIA"));
    ASSERT_TRUE(tesoreria);
    EXPECT_EQ(arbol->topNode(0)->childCount(), 3);
    arbol->setFocusedNode(tesoreria);
    fd::processEvents();
    ASSERT_EQ(view->tbDatos()->RecordCount(), 2);
    ASSERT_TRUE(view->tbDatos()->Locate(QStringLiteral("CodigoProc"), QStringLiteral("PRC01")));
    view->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acDiccionario")));
    fd::processEvents();
    auto* dicc = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(dicc, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(dicc->Caption(), QStringLiteral("Diccionario PRC01"));
    EXPECT_EQ(dicc->tbDatos()->RecordCount(), 5);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(ProcessDefinitionsDemo, TheDiagramOfTheProcessOpensDrawn)
{
    moduletest::DemoProgram demo({QStringLiteral("ProcessDefinitions.bpl")}, {QStringLiteral("process")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3361);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* arbol = fd::find<TreeList>(view, QStringLiteral("tvCarpetas"));
    fd::focusTreeNode(arbol, QStringLiteral("TES - TESORERIA"));
    ASSERT_TRUE(view->tbDatos()->Locate(QStringLiteral("CodigoProc"), QStringLiteral("PRC01")));
    view->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acDiagrama")));
    fd::processEvents();
    TfrmBase* diagrama = demo.main->activeForm();
    ASSERT_NE(diagrama, nullptr);
    EXPECT_EQ(diagrama->windowTitle(), QStringLiteral("Diagrama PRC01"));
    auto* canvas = fd::find<FlowChartView>(diagrama, QStringLiteral("dgDiagrama"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->chart().diagram().Shapes.size(), 7u);
    EXPECT_EQ(canvas->chart().diagram().Connectors.size(), 6u);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
