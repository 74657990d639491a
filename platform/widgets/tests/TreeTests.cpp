// Tree list, check-state tree and rows dragged from a grid onto a node or a tab.
#include "GridFixture.h"

#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Sends a drag over and a drop at a point of a widget, as a mouse drag ends.
bool dropAt(QWidget* target, const QPoint& p, const QMimeData* mime)
{
    QDragEnterEvent enter(p, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(p, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(p), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
} // namespace

TEST(TreeListTest, FiveLevelsFromRowsInAnyOrderEnterClicksAndSpacersAreSkipped)
{
    TClientDataSet rows("tbNodos");
    rows.FieldDefs().Add("Id", ftInteger);
    rows.FieldDefs().Add("PadreId", ftInteger);
    rows.FieldDefs().Add("Nombre", ftString, 40);
    rows.FieldDefs().Add("Codigo", ftString, 10);
    rows.CreateDataSet();
    // Children before their parents, a row pointing at a missing parent, a loop.
    const struct { int id; QVariant parent; const char* name; } data[] = {
        {5, 4, "Nivel 5"}, {3, 2, "Nivel 3"}, {1, QVariant(), "Nivel 1"}, {4, 3, "Nivel 4"}, {2, 1, "Nivel 2"},
        {6, 99, "Huérfano"}, {7, 8, "Ciclo A"}, {8, 7, "Ciclo B"},
    };
    for (const auto& d : data)
        rows.AppendRecord({d.id, d.parent, QString::fromUtf8(d.name), QStringLiteral("C%1").arg(d.id)});
    TreeList tree(nullptr, "tlNodos");
    tree.addColumn("Nombre", 150);
    tree.addColumn("Código", 60, false);
    tree.loadFromDataSet(rows, "Id", "PadreId", {"Nombre", "Codigo"});
    TreeListNode* n = tree.findByData(1);
    int depth = 1;
    for (; n && n->childCount() == 1; n = n->childNode(0))
        ++depth;
    EXPECT_EQ(depth, 5);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Caption(), "Nivel 5");
    EXPECT_EQ(n->Texts(1), "C5");
    EXPECT_FALSE(tree.ColumnVisible(1));
    EXPECT_EQ(tree.findByData(6)->parentNode(), nullptr);
    EXPECT_EQ(tree.allNodes().size(), 8u);  // the loop is cut, nothing lost

    // A list with a spacer: arrows pass over it, Enter clicks the focused node.
    TreeList list(nullptr, "tlOpciones");
    TreeListNode* a = list.addNode(nullptr, "Citas", "book", 1, 10);
    list.addNode(nullptr, QString());
    TreeListNode* b = list.addNode(nullptr, "Pacientes", {}, 2, 20);
    b->setHint("Lista de pacientes");
    formdriver::show(&list);
    std::vector<QVariant> clicked;
    list.OnClick = [&](TreeListNode* node) { clicked.push_back(node->Data); };
    list.setFocusedNode(a);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.focusedNode(), b);
    QTest::keyClick(&list, Qt::Key_Down);  // nothing below: stays
    EXPECT_EQ(list.focusedNode(), b);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.focusedNode(), a);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(clicked, (std::vector<QVariant>{10}));
    EXPECT_EQ(b->Hint(), "Lista de pacientes");
    EXPECT_EQ(b->Kind, 2);
}

TEST(CheckStateTreeTest, GroupsShowTheThirdStateClicksCycleAndTheTableRoundTrips)
{
    CheckStateTree tree(nullptr, "tvPermisos");
    auto* grupo = tree.addNode(nullptr, "Admisiones", CheckStateTree::Unchecked);
    auto* item = tree.addNode(grupo, "Pacientes", CheckStateTree::Unchecked);
    auto* o1 = tree.addNode(item, "Nuevo", CheckStateTree::Checked, 1);
    auto* o2 = tree.addNode(item, "Editar", CheckStateTree::Unchecked, 2);
    tree.addNode(item, QString(), CheckStateTree::NoBox);  // spacer
    auto* item2 = tree.addNode(grupo, "Citas", CheckStateTree::Unchecked);
    tree.addNode(item2, QString(), CheckStateTree::NoBox);  // a spacer first does not count
    auto* o3 = tree.addNode(item2, "Asignar", CheckStateTree::Unchecked, 3);
    tree.recomputeAll();
    EXPECT_EQ(CheckStateTree::stateOf(item), CheckStateTree::Partly);
    EXPECT_EQ(CheckStateTree::stateOf(item2), CheckStateTree::Unchecked);
    EXPECT_EQ(CheckStateTree::stateOf(grupo), CheckStateTree::Partly);
    EXPECT_EQ(item->checkState(0), Qt::PartiallyChecked);

    const std::vector<CheckStateRow> read = tree.table();
    EXPECT_EQ(read, (std::vector<CheckStateRow>{{1, 2}, {2, 1}, {3, 1}}));

    // Partly -> unchecked, everything below follows; unchecked -> checked.
    const struct { QTreeWidgetItem* node; int item, grupo, o1, o3; } clicks[] = {
        {item, 1, 1, 1, 1},
        {grupo, 2, 2, 2, 2},
        {o3, 2, 3, 2, 1},
    };
    for (const auto& c : clicks) {
        tree.clickNode(c.node);
        EXPECT_EQ(CheckStateTree::stateOf(item), c.item);
        EXPECT_EQ(CheckStateTree::stateOf(grupo), c.grupo);
        EXPECT_EQ(CheckStateTree::stateOf(o1), c.o1);
        EXPECT_EQ(CheckStateTree::stateOf(o3), c.o3);
    }
    EXPECT_EQ(CheckStateTree::stateOf(o2), CheckStateTree::Checked);
    // Writing the table read at first back gives the first states again.
    tree.setTable(read);
    EXPECT_EQ(tree.table(), read);
    EXPECT_EQ(CheckStateTree::stateOf(grupo), CheckStateTree::Partly);

    // A click on the box (not on the text) changes it.
    formdriver::show(&tree);
    tree.expandAll();
    const QRect r = tree.visualItemRect(o2);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(r.right() - 2, r.center().y()));
    EXPECT_EQ(CheckStateTree::stateOf(o2), CheckStateTree::Unchecked);
    int x = r.left() + 1;
    while (x < r.right() && CheckStateTree::stateOf(o2) == CheckStateTree::Unchecked) {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
        x += 3;
    }
    EXPECT_EQ(CheckStateTree::stateOf(o2), CheckStateTree::Checked);
}

TEST(CheckStateTreeTest, AFormsOwnClickHandlerDecidesAndTheLookAppliesToNewNodes)
{
    CheckStateTree tree(nullptr, "tvPermisos");
    tree.setNodeHeight(22);
    tree.setTopLevelColor(QColor(0x80, 0x80, 0x80));
    auto* grupo = tree.addNode(nullptr, "Admisiones", CheckStateTree::Partly);
    auto* opcion = tree.addNode(grupo, "Nuevo", CheckStateTree::Checked, 1);
    EXPECT_EQ(grupo->foreground(0).color(), QColor(0x80, 0x80, 0x80));
    EXPECT_NE(opcion->foreground(0).color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(opcion->sizeHint(0).height(), 22);
    QList<QTreeWidgetItem*> clicked;
    tree.OnBoxClick = [&](QTreeWidgetItem* n) { clicked << n; };
    tree.clickNode(grupo);
    // The handler was asked and the tree changed nothing itself.
    EXPECT_EQ(clicked, QList<QTreeWidgetItem*>{grupo});
    EXPECT_EQ(CheckStateTree::stateOf(grupo), CheckStateTree::Partly);
    EXPECT_EQ(CheckStateTree::stateOf(opcion), CheckStateTree::Checked);
}

TEST(CheckStateTreeTest, StatePicturesTakeThePlaceOfTheBoxAndOnlyAClickOnThemActs)
{
    CheckStateTree tree(nullptr, "tvPermisos");
    tree.setStatePictures(20);
    EXPECT_GE(tree.iconSize().width(), 20);
    auto* grupo = tree.addNode(nullptr, "Admisiones", CheckStateTree::Unchecked);
    auto* opcion = tree.addNode(grupo, "Nuevo", CheckStateTree::Unchecked, 1);
    auto* spacer = tree.addNode(grupo, QString(), CheckStateTree::NoBox);
    EXPECT_FALSE(opcion->data(0, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(opcion->data(0, Qt::DecorationRole).isValid());
    EXPECT_FALSE(spacer->data(0, Qt::DecorationRole).isValid());
    formdriver::show(&tree);
    tree.expandAll();
    const QRect r = tree.visualItemRect(opcion);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(r.right() - 2, r.center().y()));
    EXPECT_EQ(CheckStateTree::stateOf(opcion), CheckStateTree::Unchecked);
    int x = r.left() + 1;
    while (x < r.right() && CheckStateTree::stateOf(opcion) == CheckStateTree::Unchecked) {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
        x += 3;
    }
    EXPECT_EQ(CheckStateTree::stateOf(opcion), CheckStateTree::Checked);
    EXPECT_EQ(CheckStateTree::stateOf(grupo), CheckStateTree::Checked);
}

TEST(GridDragDrop, RowOntoATreeNodeAndOntoATab)
{
    SalesGrid g;
    g.tvDatos->setDragKeyFields("Documento;Estado");
    g.tvDatos->setCurrentIndex(g.tvDatos->model()->index(2, 1));
    std::unique_ptr<QMimeData> mime(g.tvDatos->dragMimeData());
    ASSERT_TRUE(mime);

    TreeList tree(nullptr, "tlCarpetas");
    TreeListNode* carpeta = tree.addNode(nullptr, "Carpeta", "folder", 0, 55);
    TreeListNode* spacer = tree.addNode(nullptr, QString());
    formdriver::show(&tree);
    TreeListNode* target = nullptr;
    GridDragData got;
    tree.OnDropRows = [&](TreeListNode* node, const GridDragData& rows) {
        target = node;
        got = rows;
    };
    EXPECT_TRUE(dropAt(tree.viewport(), tree.visualItemRect(carpeta).center(), mime.get()));
    EXPECT_EQ(target, carpeta);
    EXPECT_EQ(got.fields, (QStringList{"Documento", "Estado"}));
    EXPECT_EQ(got.rows, (std::vector<QVariantList>{{1003, "AC"}}));
    target = nullptr;
    EXPECT_FALSE(dropAt(tree.viewport(), tree.visualItemRect(spacer).center(), mime.get()));
    EXPECT_EQ(target, nullptr);
    // A node the tree's rule refuses takes nothing.
    tree.AcceptDrop = [&](TreeListNode* node) { return node != carpeta; };
    EXPECT_FALSE(tree.acceptsDropOn(carpeta));
    EXPECT_FALSE(dropAt(tree.viewport(), tree.visualItemRect(carpeta).center(), mime.get()));
    EXPECT_EQ(target, nullptr);

    PageControl pages(nullptr, "pcMain");
    pages.addSheet("tsUno", "Uno");
    pages.addSheet("tsDos", "Dos");
    pages.addSheet("tsTres", "Tres");
    formdriver::show(&pages);
    int droppedOn = -1;
    pages.OnDropRowsOnTab = [&](int tab, const GridDragData&) { droppedOn = tab; };
    EXPECT_TRUE(dropAt(pages.tabBar(), pages.tabBar()->tabRect(2).center(), mime.get()));
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(droppedOn, 2);
    QMimeData text;
    text.setText("1003");
    EXPECT_FALSE(dropAt(pages.tabBar(), pages.tabBar()->tabRect(1).center(), &text));
    EXPECT_EQ(pages.currentIndex(), 2);
    // Tabs that filter a list: the current one refuses, a drop leaves the page where it is.
    pages.AcceptDropOnTab = [&](int tab) { return tab != pages.currentIndex(); };
    pages.DropBringsPageForward = false;
    droppedOn = -1;
    EXPECT_FALSE(dropAt(pages.tabBar(), pages.tabBar()->tabRect(2).center(), mime.get()));
    EXPECT_EQ(droppedOn, -1);
    EXPECT_TRUE(dropAt(pages.tabBar(), pages.tabBar()->tabRect(0).center(), mime.get()));
    EXPECT_EQ(droppedOn, 0);
    EXPECT_EQ(pages.currentIndex(), 2);
}
