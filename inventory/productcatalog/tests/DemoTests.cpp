// What a newcomer sees with scripts/run --standin: the product list opened from the
// ribbon against the demo replies, its blocked product drawn as such and unblocked.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ProductCatalogDemo, TheProductListOpensFromTheRibbonAndUnblocksAProduct)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductCatalog.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(901);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Productos / Servicios"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Productos / Servicios"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("CodigoAlt1"))->Caption(), QStringLiteral("LABORATORIO"));
    EXPECT_TRUE(list->tvDatos->columnByField(QStringLiteral("CostoProm"))->Visible());

    // The blocked syringe, drawn as blocked, is unblocked.
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ProductoId"), 103));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    GridColumn* nombre = list->tvDatos->columnByField(QStringLiteral("NombreProd"));
    const int row = list->tbDatos()->RecNo() - 1;
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, row), nombre),
              demo.main->dmData()->getStyle(QStringLiteral("StateSU")));
    Action* bloquear = list->acManager->find(QStringLiteral("acBloquear"));
    list->updateActions();
    EXPECT_EQ(bloquear->text(), QStringLiteral("DesBloquear"));
    ASSERT_TRUE(bloquear->execute());
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ProductoId"), 103));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    // The editor of the focused product: its prices by list, the wholesale one computed
    // from the public one; it saves as it is.
    bool shown = false;
    fd::whenModal([&shown](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor)
            editor = modal ? modal->findChild<TfrmBase*>(QStringLiteral("frmProductCatalogEdit")) : nullptr;
        ASSERT_TRUE(editor);
        auto* precios = editor->findChild<TClientDataSet*>(QStringLiteral("tbPrecio"));
        ASSERT_TRUE(precios);
        EXPECT_EQ(precios->Lookup(QStringLiteral("PrecioId"), 2, QStringLiteral("Precio")).toDouble(), 1100.0);
        EXPECT_EQ(precios->Lookup(QStringLiteral("PrecioId"), 2, QStringLiteral("Precio1")).toDouble(), 22200.0);
        shown = true;
        fd::clickButton(editor, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(list->acEditar->execute());
    fd::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// The health variant's editor shows the medicine's clinical page with the server's lists,
// and the product's suppliers open from the list with their invoices.
TEST(ProductCatalogDemo, TheHealthEditorShowsItsPagesAndTheSuppliersListOpens)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductCatalog.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(907);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ProductoId"), 101));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    bool shown = false;
    fd::whenModal([&shown](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor)
            editor = modal ? modal->findChild<TfrmBase*>(QStringLiteral("frmProductCatalogEdit")) : nullptr;
        ASSERT_TRUE(editor);
        auto* pages = editor->findChild<PageControl*>(QStringLiteral("pcDatos"));
        EXPECT_TRUE(pages->isTabVisible(pages->indexOf(editor->findChild<QWidget*>(QStringLiteral("tsSalud")))));
        auto* concepto = editor->findChild<ImageComboBox*>(QStringLiteral("dbConcepto"));
        EXPECT_EQ(concepto->currentText(), QStringLiteral("MEDICAMENTOS"));
        EXPECT_FALSE(editor->findChild<QWidget*>(QStringLiteral("dbUnidadAdm"))->isHidden());
        shown = true;
        editor->Close(mrCancel);
    });
    ASSERT_TRUE(list->acEditar->execute());
    fd::processEvents();
    EXPECT_TRUE(shown);

    ASSERT_TRUE(list->acManager->find(QStringLiteral("acProveedor"))->execute());
    fd::processEvents();
    auto* terc = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(terc, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(terc->Caption(), QStringLiteral("Proveedores"));
    ASSERT_EQ(terc->tbDatos()->RecordCount(), 2);
    EXPECT_EQ(terc->str(QStringLiteral("tbRegistros"), QStringLiteral("NumeroDoc")), QStringLiteral("FC-1234"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Tienda de Productos": the demo's folders under the company, and the products of the
// analgesics with the editor of the one placed there.
TEST(ProductCatalogDemo, TheStoreCatalogueShowsItsFoldersAndAPlacedProduct)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductCatalog.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9711);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Tienda de Productos"));
    fd::click(item);
    fd::processEvents();
    auto* store = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(store, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* tree = fd::find<TreeList>(store, QStringLiteral("tvCarpetas"));
    TreeListNode* root = tree->topNode(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->childNode(0)->Caption(), QStringLiteral("INS - INSUMOS"));
    EXPECT_EQ(root->childNode(1)->childNode(0)->Caption(), QString::fromUtf8("ANL - ANALGÉSICOS"));
    tree->setFocusedNode(root->childNode(1)->childNode(0));
    fd::processEvents();
    ASSERT_EQ(store->tbDatos()->RecordCount(), 1);
    store->tvDatos->focusRecNo(1);
    QString nombre;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        nombre = fd::find<TextEdit>(editor, QStringLiteral("dbDescripcion"))->text();
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(store, QStringLiteral("acEditar")));
    EXPECT_EQ(nombre, QString::fromUtf8("Acetaminofén 500 mg x 10"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Detalle Movimiento" docks the stock card of the focused product on the newest month,
// each movement with its document.
TEST(ProductCatalogDemo, TheStockCardOfAProductOpensFromTheList)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductCatalog.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(901);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ProductoId"), 101));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acKardex"))->execute());
    fd::processEvents();
    TfrmBase* card = demo.main->activeForm();
    ASSERT_NE(card, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(card->Caption(), QStringLiteral("Kardex ACET500"));
    auto* grid = card->findChild<GridView*>(QStringLiteral("tvDatos"));
    ASSERT_TRUE(grid && grid->DataSet());
    QStringList documentos;
    for (TClientDataSet* rows = grid->DataSet(); !rows->Eof(); rows->Next())
        documentos << rows->FieldByName(QStringLiteral("NumeroDoc"))->AsString();
    EXPECT_EQ(documentos, (QStringList{"FC-1021", "TR -45", "FV-3310"}));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// The gloves' bar codes from the product list: the unit of each code named, the size and
// colour of the one kept by size and colour, an edited code saved.
TEST(ProductCatalogDemo, TheBarCodesOfAProductOpenFromTheListAndAnEditedCodeIsSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductCatalog.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(901);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ProductoId"), 102));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    list->updateActions();
    ASSERT_TRUE(list->detailAction(QStringLiteral("acCodBarras"))->execute());
    fd::processEvents();
    auto* codigos = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(codigos, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(codigos->Caption(), QStringLiteral("Códigos de Barra"));
    EXPECT_EQ(moduletest::rowsOf(*codigos->tbDatos(), {"CodigoAlt", "UndFactor1", "Talla", "Color"}),
              (QStringList{"7707123400019|PAR||", "7707123400033|PAR|M|AZUL", "7707123400040|CAJ||"}));
    EXPECT_TRUE(codigos->tvDatos->columnByField(QStringLiteral("NomColor"))->Visible());
    ASSERT_TRUE(codigos->tbDatos()->Locate(QStringLiteral("ItemBarId"), 2));
    codigos->tvDatos->focusRecNo(codigos->tbDatos()->RecNo());
    bool saved = false;
    fd::whenModal([&saved](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor)
            editor = modal ? modal->findChild<TfrmBase*>() : nullptr;
        ASSERT_TRUE(editor);
        saved = !fd::find<QWidget>(editor, QStringLiteral("dbTalla"))->isHidden();
        fd::clickButton(editor, QStringLiteral("btAceptar"));
    });
    codigos->updateActions();
    ASSERT_TRUE(codigos->acEditar->execute());
    fd::processEvents();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
