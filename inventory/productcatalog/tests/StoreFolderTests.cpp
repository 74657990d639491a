// The online store's catalogue: the folder tree and the actions it allows, folders
// added and renamed in place, products moved by dropping them on another folder, and
// the placed product's editor with its picture kept under the folder and the product.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/TreeList.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QThread>

namespace pc {
namespace {

const QStringList kCarpetaCols{"CarpetaId:I", "PadreId:I", "OrdenId:I", "CodigoCar:S20", "NombreCar", "Descripcion:M"};
const QStringList kProdEstCols{"ProductoId:I", "CarpetaId:I", "CodigoProd:S20", "NombreProd", "Descripcion", "Imagen",
                               "Observacion:M"};

QVariantList placed(int id, int carpeta, const char* code)
{
    return {id, carpeta, code, QStringLiteral("NOMBRE %1").arg(code), "EN TIENDA", "img.jpg", ""};
}

// A small picture file the user picks; its bytes as written.
QByteArray pictureFile(const QString& APath)
{
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.save(APath, "PNG");
    QFile in(APath);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class StoreFolders : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        // Folder 9 hangs from a folder the list lacks: it is not shown.
        reply("TInventar.getCarpetasProductos",
              Reply().table("result", kCarpetaCols,
                            {{2, 0, 1, "MED", "MEDICAMENTOS", ""}, {1, 0, 2, "INS", "INSUMOS", ""},
                             {3, 2, 1, "ANL", "ANALGESICOS", ""}, {9, 77, 1, "OLD", "HUERFANA", ""}}));
        reply("TInventar.getProductosXTienda", Reply().table("result", kProdEstCols, {}));
        server.on(QStringLiteral("TInventar.getFotoCarpeta"), StandInReply::object("{}"));
        server.on(QStringLiteral("TInventar.getFotoProdTienda"), StandInReply::object("{}"));
    }

    CatalogListForm* browser() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogEstr"))); }
    static TreeList* tree(CatalogListForm* f) { return fd::find<TreeList>(f, "tvCarpetas"); }
    static TreeListNode* node(CatalogListForm* f, int ACarpetaId) { return tree(f)->findByData(ACarpetaId); }
    // A product row dropped on a node as the tree does: only where it accepts.
    static void drop(CatalogListForm* f, TreeListNode* ANode)
    {
        if (tree(f)->acceptsDropOn(ANode))
            tree(f)->OnDropRows(ANode, {});
    }

    static QStringList captions(TreeListNode* ANode)
    {
        QStringList out;
        for (int i = 0; i < ANode->childCount(); ++i) {
            out << ANode->childNode(i)->Caption();
            for (const QString& c : captions(ANode->childNode(i)))
                out << QStringLiteral("  ") + c;
        }
        return out;
    }

    static void select(CatalogListForm& f, int ACarpetaId)
    {
        tree(&f)->setFocusedNode(node(&f, ACarpetaId));
        fd::processEvents();
    }

    static void waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200 && !done(); ++i) {
            fd::processEvents();
            QThread::msleep(10);
        }
    }
};

TEST_F(StoreFolders, TheTreeShowsPlacedFoldersByCaptionAndTheActionsFollowTheSelection)
{
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tienda de Productos"));
    TreeListNode* root = tree(f)->topNode(0);
    EXPECT_EQ(root->Caption(), QStringLiteral("Mi Empresa"));
    EXPECT_EQ(captions(root), (QStringList{"INS - INSUMOS", "MED - MEDICAMENTOS", "  ANL - ANALGESICOS"}));
    EXPECT_EQ(lastParams("TInventar.getProductosXTienda"), QStringList{"CarpetaId=0"});
    // The product's code keeps its width.
    GridColumn* codigo = f->tvDatos->columnByField(QStringLiteral("CodigoProd"));
    ASSERT_TRUE(codigo);
    EXPECT_FALSE(codigo->Options.HorzSizing);

    struct Case {
        int folder;
        bool editFolder, deleteFolder, newProduct;
    };
    // The root is no folder; a folder with sub-folders cannot go.
    for (const Case& c : {Case{0, false, false, false}, Case{2, true, false, true}, Case{3, true, true, true}}) {
        SCOPED_TRACE(c.folder);
        select(*f, c.folder);
        EXPECT_EQ(action(*f, "acEditarEst")->isEnabled(), c.editFolder);
        EXPECT_EQ(action(*f, "acEliminarEst")->isEnabled(), c.deleteFolder);
        EXPECT_EQ(action(*f, "acNuevo")->isEnabled(), c.newProduct);
    }
}

// A reload whose reply names no folders shows none: never the folders of the tree
// before, onto which a product could still be dropped.
TEST_F(StoreFolders, AReloadWithoutFoldersInItsReplyShowsNoneOfTheTreeBefore)
{
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    ASSERT_EQ(captions(tree(f)->topNode(0)).size(), 3);
    reply("TInventar.getCarpetasProductos", Reply().value("result", QVariant()));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(calls("TInventar.getCarpetasProductos").size(), 2);
    TreeListNode* root = tree(f)->topNode(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Caption(), QStringLiteral("Mi Empresa"));
    EXPECT_EQ(captions(root), QStringList());
    EXPECT_EQ(node(f, 2), nullptr);
}

TEST_F(StoreFolders, ANewSubFolderHangsUnderTheSelectedOneAtOnce)
{
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    select(*f, 2);
    reply("TInventar.getCarpetaProducto", Reply().table("result", kCarpetaCols, {{2, 0, 1, "MED", "MEDICAMENTOS", ""}}));
    reply("TInventar.ActualizarCarpetaProductos",
          Reply().table("result", kCarpetaCols, {{12, 2, 2, "JAR", "JARABES", ""}}));
    QStringList refusals;
    int padre = -1;
    onModal(QStringLiteral("TfrmProductCatalogCarp"), [&](TfrmBase& form) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(form);
        padre = ed.tbRegistro()->FieldByName("PadreId")->AsInteger();
        waitFor([&] { return !calls("TInventar.getFotoCarpeta").isEmpty(); });
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbCodigoCar", "JAR");
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbNombreCar", "JARABES");
        refusals << catalog->accept(ed);
    });
    ASSERT_TRUE(run(f, "acNuevoEst"));
    EXPECT_EQ(params("TfrmProductCatalogCarp"), (QStringList{"Operacion=0", "CarpetaId=2"}));
    EXPECT_EQ(padre, 2);
    EXPECT_EQ(refusals, (QStringList{QString::fromUtf8("No se ha especificado código para la Tienda"),
                                     QStringLiteral("No se ha especificado nombre de la Tienda"), QString()}));
    // The parent's picture is asked for the new folder's editor.
    EXPECT_EQ(lastParams("TInventar.getFotoCarpeta"), QStringList{"CarpetaId=2"});
    EXPECT_EQ(captions(tree(f)->topNode(0)),
              (QStringList{"INS - INSUMOS", "MED - MEDICAMENTOS", "  ANL - ANALGESICOS", "  JAR - JARABES"}));
    EXPECT_EQ(calls("TInventar.getCarpetasProductos").size(), 1);
    // The folder still selected is the one a new product goes into, not the sub-folder
    // just made under it.
    reply("TInventar.getProdEst", Reply().table("result", kProdEstCols, {}));
    onModal(QStringLiteral("TfrmProductCatalogProd"), [](TfrmBase& form) { form.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(params("TfrmProductCatalogProd"), (QStringList{"Operacion=0", "CarpetaId=2", "ProductoId="}));

    // Renamed, the node takes the new caption in place.
    select(*f, 3);
    reply("TInventar.ActualizarCarpetaProductos", Reply().table("result", kCarpetaCols, {{3, 2, 1, "ANL", "DOLOR", ""}}));
    onModal(QStringLiteral("TfrmProductCatalogCarp"), [&](TfrmBase& form) {
        EXPECT_EQ(catalog->accept(dynamic_cast<CatalogEditorForm&>(form)), QString());
    });
    ASSERT_TRUE(run(f, "acEditarEst"));
    EXPECT_EQ(node(f, 3)->Caption(), QStringLiteral("ANL - DOLOR"));
}

TEST_F(StoreFolders, ADroppedProductMovesOnlyToAnotherFolder)
{
    reply("TInventar.getProductosXTienda", Reply().table("result", kProdEstCols, {placed(55, 3, "P55"), placed(57, 3, "P57")}));
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    select(*f, 3);
    focusCell(f->tvDatos, 0);
    EXPECT_FALSE(tree(f)->acceptsDropOn(tree(f)->topNode(0)));
    EXPECT_FALSE(tree(f)->acceptsDropOn(node(f, 3)));
    ASSERT_TRUE(tree(f)->acceptsDropOn(node(f, 1)));
    reply("TInventar.MoverProductoCarpeta", Reply().table("result", kProdEstCols, {}));
    drop(f, node(f, 1));
    EXPECT_EQ(lastParams("TInventar.MoverProductoCarpeta"), (QStringList{"ProductoId=55", "CarpetaId=1"}));
    EXPECT_EQ(catalog->column(f->tbDatos(), "CodigoProd"), QStringList{"P57"});

    // Without the right nothing moves and every action stays off.
    freshSession(QStringLiteral("-sinpermiso"));
    permisos(QStringLiteral("RUN=S,MOD=N"));
    CatalogListForm* bare = browser();
    ASSERT_TRUE(bare);
    select(*bare, 3);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOGEST")));
    for (const char* a : {"acNuevoEst", "acEditarEst", "acEliminarEst", "acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(action(*bare, a)->isEnabled()) << a;
    focusCell(bare->tvDatos, 0);
    EXPECT_FALSE(tree(bare)->acceptsDropOn(node(bare, 1)));
}

TEST_F(StoreFolders, AFolderWhoseProductsCannotBeReadLeavesTheFolderShownSelected)
{
    reply("TInventar.getProductosXTienda", Reply().table("result", kProdEstCols, {placed(55, 3, "P55")}));
    reply("TInventar.getProdEst", Reply().table("result", kProdEstCols, {placed(55, 3, "P55")}));
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    select(*f, 3);
    server.on(QStringLiteral("TInventar.getProductosXTienda"), StandInReply::exception(QStringLiteral("Sin conexión")));
    select(*f, 1);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Sin conexión")));
    // The tree, the folder row and the grid stay on the folder whose products show, so
    // the product actions name that folder.
    EXPECT_EQ(tree(f)->focusedNode(), node(f, 3));
    EXPECT_EQ(catalog->column(f->tbDatos(), "CodigoProd"), QStringList{"P55"});
    focusCell(f->tvDatos, 0);
    onModal(QStringLiteral("TfrmProductCatalogProd"), [](TfrmBase&) {});
    ASSERT_TRUE(action(*f, "acEditar")->execute());
    EXPECT_EQ(shell->requests().back().params, (QStringList{"Operacion=1", "CarpetaId=3", "ProductoId=55"}));
}

TEST_F(StoreFolders, APlacedProductIsCheckedByCodeAndItsPictureGoesUnderFolderAndProduct)
{
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    select(*f, 3);
    reply("TInventar.getProdEst", Reply().table("result", kProdEstCols, {}));
    reply("TInventar.ActualizarProductoTienda", Reply().table("result", kProdEstCols, {placed(58, 3, "P58")}));
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{QStringLiteral("Foto")};
    server.on(QStringLiteral("TInventar.ActualizarFotoProdTienda"), upload);
    const QString file = folder.path() + QStringLiteral("/foto.png");
    const QByteArray picture = pictureFile(file);
    ASSERT_FALSE(picture.isEmpty());
    QStringList refusals;
    onModal(QStringLiteral("TfrmProductCatalogProd"), [&](TfrmBase& form) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(form);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CarpetaId")->AsInteger(), 3);
        // A long product name wraps beside its code.
        auto* nombre = qobject_cast<QLabel*>(ed.control(QStringLiteral("dbNombreProd")));
        EXPECT_TRUE(nombre && nombre->wordWrap());
        waitFor([&] { return !calls("TInventar.getFotoProdTienda").isEmpty(); });
        refusals << catalog->accept(ed);
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
        refusals << typeAndLeave(&ed, "dbCodigoProd", "NOEXISTE");
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{58, "GUANTES"}}));
        refusals << typeAndLeave(&ed, "dbCodigoProd", "P58");
        EXPECT_EQ(ed.tbRegistro()->FieldByName("ProductoId")->AsInteger(), 58);
        messages.answerFile(file);
        fd::clickButton(&ed, QStringLiteral("btCargarFoto"));
        refusals << catalog->accept(ed);
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    // An empty folder hands over no product.
    EXPECT_EQ(params("TfrmProductCatalogProd"), (QStringList{"Operacion=0", "CarpetaId=3", "ProductoId="}));
    EXPECT_EQ(lastParams("TInventar.getProdEst"), (QStringList{"CarpetaId=3", "ProductoId=0"}));
    EXPECT_EQ(lastParams("TInventar.getFotoProdTienda"), (QStringList{"CarpetaId=3", "ProductoId=0"}));
    EXPECT_EQ(refusals, (QStringList{"No se ha especificado el Producto",
                                     QString::fromUtf8("El producto especificado no es un producto válido"), QString(),
                                     QString()}));
    const QList<StandInRequest> up = calls("TInventar.ActualizarFotoProdTienda");
    ASSERT_EQ(up.size(), 1);
    EXPECT_EQ(up.first().paramLines(), (QStringList{"CarpetaId=3", "ProductoId=58"}));
    EXPECT_EQ(up.first().uploads.value(0).second, picture);
    EXPECT_EQ(catalog->column(f->tbDatos(), "CodigoProd"), QStringList{"P58"});

    // Modifying the placed row: the product stays, and without a new picture none goes.
    reply("TInventar.getProdEst", Reply().table("result", kProdEstCols, {placed(58, 3, "P58")}));
    focusCell(f->tvDatos, 0);
    bool locked = false;
    onModal(QStringLiteral("TfrmProductCatalogProd"), [&](TfrmBase& form) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(form);
        locked = !ed.control("dbCodigoProd")->isEnabled();
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(run(f, "acEditar"));
    EXPECT_TRUE(locked);
    EXPECT_EQ(params("TfrmProductCatalogProd"), (QStringList{"Operacion=1", "CarpetaId=3", "ProductoId=58"}));
    EXPECT_EQ(calls("TInventar.ActualizarFotoProdTienda").size(), 1);
}

TEST_F(StoreFolders, AFolderPictureThatCannotBeStoredLeavesTheFolderSaved)
{
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    select(*f, 3);
    reply("TInventar.getCarpetaProducto", Reply().table("result", kCarpetaCols, {{3, 2, 1, "ANL", "ANALGESICOS", ""}}));
    reply("TInventar.ActualizarCarpetaProductos", Reply().table("result", kCarpetaCols, {{3, 2, 1, "ANL", "ANALGESICOS", ""}}));
    server.on(QStringLiteral("TInventar.ActualizarFotoCarp"), StandInReply::exception("sin espacio"));
    const QString file = folder.path() + QStringLiteral("/carpeta.png");
    ASSERT_FALSE(pictureFile(file).isEmpty());
    onModal(QStringLiteral("TfrmProductCatalogCarp"), [&](TfrmBase& form) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(form);
        messages.answerFile(file);
        fd::clickButton(&ed, QStringLiteral("btCargarFoto"));
        ed.btAceptarClick();
    });
    ASSERT_TRUE(run(f, "acEditarEst"));
    EXPECT_EQ(calls("TInventar.ActualizarCarpetaProductos").size(), 1);
    ASSERT_EQ(calls("TInventar.ActualizarFotoCarp").size(), 1);
    EXPECT_EQ(calls("TInventar.ActualizarFotoCarp").first().paramLines(), QStringList{"CarpetaId=3"});
    EXPECT_TRUE(messages.texts().last().startsWith(QStringLiteral("Los datos de la carpeta fueron actualizados correctamente pero\r"
                                                                  "no fue posible actualizar la Imagen de la carpeta.\r")));
}

TEST_F(StoreFolders, EnterInsertAndDeleteRunTheTreesOrTheGridsActionsWhenEnabled)
{
    reply("TInventar.getProductosXTienda", Reply().table("result", kProdEstCols, {placed(55, 3, "P55")}));
    reply("TInventar.getCarpetaProducto", Reply().table("result", kCarpetaCols, {{3, 2, 1, "ANL", "ANALGESICOS", ""}}));
    reply("TInventar.getProdEst", Reply().table("result", kProdEstCols, {placed(55, 3, "P55")}));
    CatalogListForm* f = browser();
    ASSERT_TRUE(f);
    fd::show(f);
    select(*f, 3);
    focusCell(f->tvDatos, 0);
    struct Case {
        bool tree;
        Qt::Key key;
        const char* opened;
        QStringList params;
    };
    for (const Case& c : {Case{true, Qt::Key_Return, "TfrmProductCatalogCarp", {"Operacion=1", "CarpetaId=3"}},
                          Case{true, Qt::Key_Insert, "TfrmProductCatalogCarp", {"Operacion=0", "CarpetaId=3"}},
                          Case{true, Qt::Key_Delete, "TfrmProductCatalogCarp", {"Operacion=2", "CarpetaId=3"}},
                          Case{false, Qt::Key_Return, "TfrmProductCatalogProd", {"Operacion=1", "CarpetaId=3", "ProductoId=55"}},
                          Case{false, Qt::Key_Insert, "TfrmProductCatalogProd", {"Operacion=0", "CarpetaId=3", "ProductoId=55"}},
                          Case{false, Qt::Key_Delete, "TfrmProductCatalogProd", {"Operacion=2", "CarpetaId=3", "ProductoId=55"}}}) {
        const size_t before = shell->requests().size();
        onModal(QString::fromLatin1(c.opened), [](TfrmBase&) {});
        QWidget* w = c.tree ? static_cast<QWidget*>(tree(f)) : static_cast<QWidget*>(f->tvDatos);
        w->setFocus();
        QTest::keyClick(w, c.key);
        ASSERT_EQ(shell->requests().size(), before + 1) << c.opened << " " << c.key;
        EXPECT_EQ(shell->requests().back().params, c.params);
    }
    // On the root the folder keys that need a folder open nothing.
    select(*f, 0);
    const size_t before = shell->requests().size();
    tree(f)->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Delete})
        QTest::keyClick(tree(f), key);
    EXPECT_EQ(shell->requests().size(), before);
}

} // namespace
} // namespace pc
