// The folder menu: the tree from the folders, the folder and item editors, moving an
// item by dragging it onto a folder, and the diagram of a top folder.
#include "admin/programadmin/tests/ProgramAdminFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/diagram/FlowChart.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSplitter>

namespace programadmin {
namespace {

const QStringList kCarpetaCols{"CarpetaId:I", "PadreId:I", "OrdenId:I", "CodigoCar", "NombreCar", "Descripcion"};
const QStringList kMenuCols{"ItemMenuId:I", "CarpetaId:I", "NombreItm",  "Descripcion", "CodigoProg", "ProgramaId:I",
                            "NombreProg",   "VersionId",   "ModuloId:I", "NombreMod",   "ModuloItm:I", "NombreItem",
                            "Parametros:M", "OrdenId:I",   "Separador",  "Icono",       "FormClass",  "FormModal:S1",
                            "Visible:S1"};

QVariantList carpeta(int id, int padre, int orden, const char* codigo, const char* nombre)
{
    return {id, padre, orden, codigo, nombre, ""};
}

QVariantList menuItem(int id, int carpetaId, const char* nombre, int orden)
{
    return {id, carpetaId, nombre, "", "HEALTHSETTINGS.BPL", 2, "PARAMETROS", "1.0", 4, "SALUD", 0, "", "", orden,
            "", "", "", "N", "S"};
}

class FolderMenuTest : public ProgramAdminFixture {
protected:
    void SetUp() override
    {
        ProgramAdminFixture::SetUp();
        // Siblings out of text order by OrdenId; folder 9 hangs from a folder that is not there.
        reply("TConsole.getCarpetasMenu",
              Reply().table("result", kCarpetaCols,
                            {carpeta(3, 0, 1, "SAL", "Salud"), carpeta(4, 0, 2, "ADM", "Administración"),
                             carpeta(5, 3, 2, "AAA", "Atención"), carpeta(6, 3, 1, "ZZZ", "Zonas"),
                             carpeta(9, 77, 1, "HUE", "Huérfana")}));
        reply("TConsole.getMenuXCarpeta",
              Reply().table("result", kMenuCols, {menuItem(31, 3, "PARAMETROS", 2), menuItem(30, 3, "CATALOGO", 1)}));
    }
    CatalogListForm* openMenu() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProgramAdminView"))); }
    static TreeList* arbol(CatalogListForm* f) { return find<TreeList>(f, QStringLiteral("tvArbol")); }
    static QStringList captions(TreeListNode* ANode)
    {
        QStringList out;
        for (int i = 0; i < ANode->childCount(); ++i)
            out << ANode->childNode(i)->Caption();
        return out;
    }
};

TEST_F(FolderMenuTest, TheTreeStandsInTextOrderWithTheRootSelectedAndItsPanelFollowsTheWidth)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    ASSERT_EQ(tree->topNodeCount(), 1);
    TreeListNode* root = tree->topNode(0);
    EXPECT_EQ(root->Caption(), QStringLiteral("Mi Menú"));
    EXPECT_EQ(captions(root), (QStringList{"ADM - Administración", "SAL - Salud"}));
    EXPECT_EQ(captions(root->childNode(1)), (QStringList{"AAA - Atención", "ZZZ - Zonas"}));
    EXPECT_EQ(tree->focusedNode(), root);
    EXPECT_EQ(lastParams("TConsole.getMenuXCarpeta"), QStringList{"CarpetaId=0"});
    // The root takes no items, no edit and no diagram.
    for (const char* off : {"acNuevo", "acCarEditar", "acCarEliminar", "acDiagrama"})
        EXPECT_FALSE(action(f, off)->isEnabled()) << off;
    EXPECT_TRUE(action(f, "acCarNuevo")->isEnabled());

    auto* splitter = find<QSplitter>(f, QStringLiteral("spDivisor"));
    ASSERT_TRUE(splitter);
    for (const auto& [width, tree] : {std::pair{1000, 280}, std::pair{1600, 340}}) {
        f->resize(width, 600);
        fd::processEvents();
        EXPECT_EQ(splitter->sizes().value(0), tree) << width;
    }

    // A folder with sub-folders cannot go; only top folders draw a diagram.
    TreeListNode* salud = root->childNode(1);
    tree->setFocusedNode(salud);
    fd::processEvents();
    EXPECT_EQ(lastParams("TConsole.getMenuXCarpeta"), QStringList{"CarpetaId=3"});
    EXPECT_EQ(f->tbDatos()->FieldByName("ItemMenuId")->AsInteger(), 30);
    EXPECT_FALSE(action(f, "acCarEliminar")->isEnabled());
    EXPECT_TRUE(action(f, "acDiagrama")->isEnabled());
    EXPECT_TRUE(action(f, "acNuevo")->isEnabled());
    tree->setFocusedNode(salud->childNode(0));
    fd::processEvents();
    EXPECT_TRUE(action(f, "acCarEliminar")->isEnabled());
    EXPECT_FALSE(action(f, "acDiagrama")->isEnabled());
}

// Without "MOD" no folder or item changes by any way in: the bars, the tree's context
// menu, the grid's keys and double click, or a drop; the diagram still opens.
TEST_F(FolderMenuTest, WithoutTheRightNoFolderOrItemChangesAndTheDiagramStillOpens)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    TreeListNode* salud = tree->topNode(0)->childNode(1);
    const char* const changes[] = {"acCarNuevo", "acCarEditar", "acCarEliminar", "acSubCarpeta", "acModCarpeta",
                                   "acCarBorrar", "acNuevo",    "acEditar",      "acEliminar"};
    for (TreeListNode* node : {tree->topNode(0), salud, salud->childNode(0)}) {
        tree->setFocusedNode(node);
        fd::processEvents();
        for (const char* name : changes) {
            EXPECT_FALSE(action(f, name)->isEnabled()) << node->Caption().toStdString() << " " << name;
            EXPECT_FALSE(run(f, QString::fromLatin1(name))) << node->Caption().toStdString() << " " << name;
        }
    }
    tree->setFocusedNode(salud);
    fd::processEvents();
    ASSERT_GT(f->tbDatos()->RecordCount(), 0);
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_Return, Qt::Key_Delete})
        fd::pressKey(f->tvDatos, key);
    dblClickCell(f->tvDatos, 0, QStringLiteral("tvDatosNombreItm"));
    fd::processEvents();
    for (const char* editor : {"TfrmProgramAdminMenu", "TfrmProgramAdminCarp"})
        EXPECT_EQ(request(QString::fromLatin1(editor)), nullptr) << editor;
    TreeListNode* admin = tree->topNode(0)->childNode(0);
    EXPECT_FALSE(tree->acceptsDropOn(admin));
    tree->OnDropRows(admin, {});
    EXPECT_TRUE(calls("TConsole.MoverCarpetaMenu").isEmpty());
    EXPECT_TRUE(action(f, "acDiagrama")->isEnabled());
}

// The tree read again, with a reply that names no folders, shows none of the ones before.
TEST_F(FolderMenuTest, TheTreeReadAgainWithoutFoldersShowsNoneOfTheOnesBefore)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    ASSERT_EQ(captions(arbol(f)->topNode(0)).size(), 2);
    reply("TConsole.getCarpetasMenu", Reply().value("Total", 0));
    StringList none;
    f->doUpdateForm(none);
    ASSERT_EQ(arbol(f)->topLevelItemCount(), 1);
    EXPECT_EQ(captions(arbol(f)->topNode(0)), QStringList());
}

TEST_F(FolderMenuTest, TheFolderEditorAddsRenamesAndRemovesNodes)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    TreeListNode* salud = tree->topNode(0)->childNode(1);
    tree->setFocusedNode(salud);
    fd::processEvents();
    reply("TConsole.getCarpetaMenu", Reply().table("result", kCarpetaCols, {carpeta(3, 0, 1, "SAL", "Salud")}));
    reply("TConsole.ActualizarCarpetaMenu", Reply().table("result", kCarpetaCols, {carpeta(12, 3, 0, "MED", "Médicos")}));
    onModal("TfrmProgramAdminCarp", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(lastParams("TConsole.getCarpetaMenu"), QStringList{"CarpetaId=3"});
        EXPECT_EQ(ed.tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("PadreId")->AsInteger(), 3);
        EXPECT_TRUE(ed.tbRegistro()->FieldByName("CodigoCar")->AsString().isEmpty());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el código de la carpeta"));
        typeAndLeave(&e, QStringLiteral("dbCodigoCar"), QStringLiteral("med"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el nombre de la carpeta"));
        EXPECT_TRUE(calls("TConsole.ActualizarCarpetaMenu").isEmpty());
        typeAndLeave(&e, QStringLiteral("dbNombreCar"), QStringLiteral("Medicos"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acCarNuevo")));
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarCarpetaMenu")).value("CodigoCar").toString(), QStringLiteral("MED"));
    EXPECT_EQ(lastParams("TConsole.ActualizarCarpetaMenu").last(), QStringLiteral("Operacion=0"));
    EXPECT_TRUE(salud->isExpanded());
    EXPECT_EQ(captions(salud), (QStringList{"AAA - Atención", "MED - Médicos", "ZZZ - Zonas"}));

    // Renamed on modify, gone on delete.
    TreeListNode* zonas = salud->childNode(2);
    tree->setFocusedNode(zonas);
    fd::processEvents();
    reply("TConsole.getCarpetaMenu", Reply().table("result", kCarpetaCols, {carpeta(6, 3, 1, "ZZZ", "Zonas")}));
    reply("TConsole.ActualizarCarpetaMenu", Reply().table("result", kCarpetaCols, {carpeta(6, 3, 1, "BBB", "Bodegas")}));
    onModal("TfrmProgramAdminCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(f, QStringLiteral("acCarEditar")));
    EXPECT_EQ(captions(salud), (QStringList{"AAA - Atención", "BBB - Bodegas", "MED - Médicos"}));
    onModal("TfrmProgramAdminCarp", [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Carpeta de Programas?"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    tree->setFocusedNode(salud->childNode(1));
    fd::processEvents();
    ASSERT_TRUE(run(f, QStringLiteral("acCarEliminar")));
    EXPECT_EQ(captions(salud), (QStringList{"AAA - Atención", "MED - Médicos"}));
    EXPECT_EQ(tree->focusedNode(), salud);
}

// The server may answer a deletion with no row: the folder is gone all the same, and its
// node with it; an edit answered the same way renames nothing.
TEST_F(FolderMenuTest, AFolderDeletedWithAReplyWithoutItsRowLeavesTheTree)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    reply("TConsole.getCarpetaMenu", Reply().table("result", kCarpetaCols, {carpeta(6, 3, 1, "ZZZ", "Zonas")}));
    // An empty table, or no table at all.
    for (const Reply& r : {Reply().table("result", kCarpetaCols, {}), Reply().value("result", "OK")}) {
        reply("TConsole.ActualizarCarpetaMenu", r);
        TreeListNode* salud = tree->topNode(0)->childNode(1);
        tree->setFocusedNode(salud->childNode(1));
        fd::processEvents();
        onModal("TfrmProgramAdminCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
        ASSERT_TRUE(run(f, QStringLiteral("acCarEliminar")));
        EXPECT_EQ(lastParams("TConsole.ActualizarCarpetaMenu").last(), QStringLiteral("Operacion=2"));
        EXPECT_EQ(captions(salud), QStringList{"AAA - Atención"});
        StringList none;
        f->doUpdateForm(none);
    }
    TreeListNode* salud = tree->topNode(0)->childNode(1);
    tree->setFocusedNode(salud->childNode(1));
    fd::processEvents();
    onModal("TfrmProgramAdminCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(f, QStringLiteral("acCarEditar")));
    EXPECT_EQ(captions(salud), (QStringList{"AAA - Atención", "ZZZ - Zonas"}));
}

TEST_F(FolderMenuTest, TheItemEditorChecksItsProgramAndItemsMoveByDragging)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    TreeListNode* salud = tree->topNode(0)->childNode(1);
    tree->setFocusedNode(salud);
    fd::processEvents();
    reply("TConsole.getMenuItemModulo",
          Reply()
              .table("result", kMenuCols, {menuItem(30, 3, "CATALOGO", 1)})
              .table("Modulos", {"ModuloId:I", "NombreMod"}, {{4, "SALUD"}, {8, "CONTABILIDAD"}}));
    reply("TConsole.getModuloDet", Reply().table("result", {"ItemId:I", "NombreItem"}, {{81, "CUENTAS"}, {82, "CIERRES"}}));
    server.on(QStringLiteral("TConsole.getProgramaXCodigo"), {{"CodigoProg", "NOEXISTE.BPL"}},
              StandInReply::object(Reply().table("result", {"ProgramaId:I", "NombreProg"}, {}).json()));
    server.on(QStringLiteral("TConsole.getProgramaXCodigo"), {{"CodigoProg", "TRIALBALANCE.BPL"}},
              StandInReply::object(Reply().table("result", {"ProgramaId:I", "NombreProg"}, {{14, "BALANCE"}}).json()));
    reply("TConsole.ActualizarMenuItem", Reply().table("result", kMenuCols, {menuItem(40, 3, "BALANCE DE PRUEBA", 0)}));
    onModal("TfrmProgramAdminMenu", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(lastParams("TConsole.getMenuItemModulo"), QStringList{"ItemId=30"});
        TClientDataSet* r = ed.tbRegistro();
        EXPECT_EQ(r->FieldByName("OrdenId")->AsInteger(), 0);
        EXPECT_EQ(r->FieldByName("FormModal")->AsString(), QStringLiteral("N"));
        EXPECT_EQ(r->FieldByName("Visible")->AsString(), QStringLiteral("S"));
        EXPECT_EQ(r->FieldByName("CarpetaId")->AsInteger(), 3);
        // The program's name beside its code; the sub-module beside the module, without a caption of its own.
        EXPECT_TRUE(besideOf(e, "dbCodigoProg", "dbNombreProg"));
        EXPECT_TRUE(besideOf(e, "dbModuloId", "dbModuloItm"));
        EXPECT_EQ(e.findChild<QLabel*>(QStringLiteral("lbModuloItm")), nullptr);
        auto* modulo = find<ImageComboBox>(&e, QStringLiteral("dbModuloId"));
        EXPECT_EQ(modulo->count(), 2);
        modulo->setItemIndex(1);
        fd::processEvents();
        EXPECT_EQ(lastParams("TConsole.getModuloDet"), QStringList{"ModuloId=8"});
        EXPECT_EQ(find<ImageComboBox>(&e, QStringLiteral("dbModuloItm"))->count(), 2);

        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Programa a agregar al menú"));
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbCodigoProg"), QStringLiteral("noexiste.bpl")),
                  QStringLiteral("El programa especificado no es un programa válido"));
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("dbCodigoProg"), QStringLiteral("trialbalance.bpl")), QString());
        EXPECT_EQ(r->FieldByName("ProgramaId")->AsInteger(), 14);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el nombre de la opción en el menú"));
        typeAndLeave(&e, QStringLiteral("dbNombreItm"), QStringLiteral("BALANCE DE PRUEBA"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_EQ(calls("TConsole.ActualizarMenuItem").size(), 1);
    EXPECT_EQ(params(QStringLiteral("TfrmProgramAdminMenu")), (QStringList{"Operacion=0", "CarpetaId=3", "ItemId=30"}));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);

    // Dropped on another folder the item goes; the root and the folder shown refuse it.
    auto canDrop = [tree](TreeListNode* n) { return tree->AcceptDrop(n); };
    EXPECT_FALSE(canDrop(tree->topNode(0)));
    EXPECT_FALSE(canDrop(salud));
    TreeListNode* admin = tree->topNode(0)->childNode(0);
    ASSERT_TRUE(canDrop(admin));
    ASSERT_TRUE(f->tbDatos()->Locate(QStringLiteral("ItemMenuId"), 31));
    reply("TConsole.MoverCarpetaMenu", Reply().table("result", kMenuCols, {}));
    tree->OnDropRows(admin, {});
    EXPECT_EQ(lastParams("TConsole.MoverCarpetaMenu"), (QStringList{"ItemMenuId=31", "CarpetaId=4"}));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
    EXPECT_FALSE(f->tbDatos()->Locate(QStringLiteral("ItemMenuId"), 31));
}

// Both menus: when the items of the folder or group chosen cannot be read, the server's
// message is shown (it never escapes the tree's change) and the list holds none of the
// items of the one chosen before, so nothing is edited or dragged under the wrong one.
TEST_F(FolderMenuTest, AFolderWhoseItemsFailToLoadShowsTheErrorAndNoneOfTheItemsBefore)
{
    reply("TConsole.getCarpetasMenu2",
          Reply()
              .table("result", {"ModuloId:I", "ModuloGrp:I", "NombreGrp", "OrdenId:I"},
                     {{1, 3, "GENERAL", 1}, {1, 4, "OTROS", 2}})
              .table("Modulos", {"ModuloId:I", "NombreMod", "OrdenId:I"}, {{1, "INICIO", 1}}));
    struct Case {
        const char* form;
        const char* method;
        QStringList before;   // node path whose items load
        QStringList after;    // node path whose items fail
        QByteArray items;     // the one item the first node shows
    };
    const Case cases[] = {
        {"TfrmProgramAdminView", "TConsole.getMenuXCarpeta", {}, {"SAL - Salud"},
         Reply().table("result", kMenuCols, {menuItem(31, 0, "PARAMETROS", 1)})},
        {"TfrmProgramAdminMen2", "TConsole.getMenu2XCarpeta", {"INICIO", "GENERAL"}, {"INICIO", "OTROS"},
         Reply().table("result", kItemCols, {item(30, 1, 3, "INICIO")})},
    };
    const auto nodeAt = [](TreeList* tree, const QStringList& path) {
        TreeListNode* n = tree->topNode(0);
        for (const QString& caption : path)
            for (int i = 0; n && i < n->childCount(); ++i)
                if (n->childNode(i)->Caption() == caption) {
                    n = n->childNode(i);
                    break;
                }
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        reply(QString::fromLatin1(c.method), c.items);
        auto* f = dynamic_cast<CatalogListForm*>(open(QString::fromLatin1(c.form)));
        ASSERT_TRUE(f);
        TreeList* tree = arbol(f);
        tree->setFocusedNode(nodeAt(tree, c.before));
        fd::processEvents();
        ASSERT_EQ(f->tbDatos()->RecordCount(), 1);

        server.on(QString::fromLatin1(c.method), StandInReply::exception(QStringLiteral("sin conexión")));
        messages.clear();
        TreeListNode* failing = nodeAt(tree, c.after);
        ASSERT_EQ(failing->Caption(), c.after.last());
        EXPECT_NO_THROW(tree->setFocusedNode(failing));
        fd::processEvents();
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: sin conexión"));
        EXPECT_EQ(tree->focusedNode(), failing);
        EXPECT_TRUE(f->tbDatos()->IsEmpty());
        f->acManager->updateNow();
        EXPECT_FALSE(action(f, "acEditar")->isEnabled());
        EXPECT_FALSE(action(f, "acEliminar")->isEnabled());
    }
}

// A sub-module belongs to its module: choosing another module lets go of the one chosen
// under the module before, so the item is never stored with a sub-module of another.
TEST_F(FolderMenuTest, AnotherModuleLetsGoOfTheSubModuleOfTheOneBefore)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    fd::processEvents();
    QVariantList stored = menuItem(30, 3, "CATALOGO", 1);
    stored[10] = 41;
    stored[11] = "FACTURAS";
    reply("TConsole.getMenuItemModulo",
          Reply()
              .table("result", kMenuCols, {stored})
              .table("Modulos", {"ModuloId:I", "NombreMod"}, {{4, "SALUD"}, {8, "CONTABILIDAD"}}));
    server.on(QStringLiteral("TConsole.getModuloDet"), {{"ModuloId", "4"}},
              StandInReply::object(Reply().table("result", {"ItemId:I", "NombreItem"}, {{41, "FACTURAS"}}).json()));
    server.on(QStringLiteral("TConsole.getModuloDet"), {{"ModuloId", "8"}},
              StandInReply::object(Reply().table("result", {"ItemId:I", "NombreItem"}, {{41, "ACTIVOS"}, {82, "CIERRES"}}).json()));
    reply("TConsole.ActualizarMenuItem", Reply().table("result", kMenuCols, {menuItem(30, 3, "CATALOGO", 1)}));
    onModal("TfrmProgramAdminMenu", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        TClientDataSet* r = ed.tbRegistro();
        auto* modulo = find<ImageComboBox>(&e, QStringLiteral("dbModuloId"));
        // Opened, the stored sub-module stands.
        EXPECT_EQ(r->FieldByName("ModuloItm")->AsInteger(), 41);
        // Chosen as the user does, which writes the module into the item at once.
        modulo->setCurrentIndex(1);
        fd::processEvents();
        EXPECT_EQ(lastParams("TConsole.getModuloDet"), QStringList{"ModuloId=8"});
        EXPECT_TRUE(r->FieldByName("ModuloItm")->IsNull());
        EXPECT_EQ(r->FieldByName("NombreItem")->AsString(), QString());
        EXPECT_EQ(find<ImageComboBox>(&e, QStringLiteral("dbModuloItm"))->ItemIndex(), -1);
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    ASSERT_EQ(calls("TConsole.ActualizarMenuItem").size(), 1);
    const QVariantMap saved = savedRecord(QStringLiteral("TConsole.ActualizarMenuItem"));
    EXPECT_EQ(saved.value(QStringLiteral("ModuloId")).toInt(), 8);
    EXPECT_EQ(saved.value(QStringLiteral("ModuloItm")).toString(), QString());
}

// Another module whose reply names no sub-modules offers none: those of the module
// before would be chosen and saved under it.
TEST_F(FolderMenuTest, AModuleWhoseReplyNamesNoSubModulesOffersNone)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    TreeList* tree = arbol(f);
    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    fd::processEvents();
    QVariantList stored = menuItem(30, 3, "CATALOGO", 1);
    stored[10] = 41;
    stored[11] = "FACTURAS";
    reply("TConsole.getMenuItemModulo",
          Reply()
              .table("result", kMenuCols, {stored})
              .table("Modulos", {"ModuloId:I", "NombreMod"}, {{4, "SALUD"}, {8, "CONTABILIDAD"}}));
    server.on(QStringLiteral("TConsole.getModuloDet"), {{"ModuloId", "4"}},
              StandInReply::object(Reply().table("result", {"ItemId:I", "NombreItem"}, {{41, "FACTURAS"}}).json()));
    server.on(QStringLiteral("TConsole.getModuloDet"), {{"ModuloId", "8"}},
              StandInReply::object(Reply().value("Total", 0).json()));
    bool shown = false;
    onModal("TfrmProgramAdminMenu", [&](TfrmBase& e) {
        shown = true;
        auto* items = find<ImageComboBox>(&e, QStringLiteral("dbModuloItm"));
        EXPECT_EQ(items->count(), 1);
        find<ImageComboBox>(&e, QStringLiteral("dbModuloId"))->setCurrentIndex(1);
        fd::processEvents();
        EXPECT_EQ(lastParams("TConsole.getModuloDet"), QStringList{"ModuloId=8"});
        EXPECT_EQ(items->count(), 0);
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    EXPECT_TRUE(shown);
}

// ---------------------------------------------------------------- the diagram

class FolderDiagramTest : public ProgramAdminFixture {
protected:
    // The stored diagram of folder 3.
    void stored(const QByteArray& bytes)
    {
        StandInReply r = StandInReply::object(Reply().value("files", 1).json());
        r.files[QStringLiteral("Diagrama")] = bytes;
        server.on(QStringLiteral("TConsole.getDiagramaMenu"), r);
    }
    TfrmBase* openDiagram()
    {
        return open(QStringLiteral("TfrmProgramAdminDiag"), {QStringLiteral("CarpetaId=3")});
    }
    static FlowChartView* canvas(TfrmBase* f) { return find<FlowChartView>(f, QStringLiteral("fcDiagrama")); }
    void picture(const char* name, int height)
    {
        QImage img(height, height, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(ProgramFolder::subFolder(QStringLiteral("Images")) + QString::fromLatin1(name) + ".bmp"));
    }
};

TEST_F(FolderDiagramTest, AShapesPropertiesBecomeItsDataAndTheChartSavesWhole)
{
    stored(QByteArray());
    TfrmBase* f = openDiagram();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TConsole.getDiagramaMenu"), QStringList{"CarpetaId=3"});
    FlowChartView* fc = canvas(f);
    EXPECT_TRUE(fc->chart().diagram().Shapes.empty());
    for (const char* off : {"acEliminar", "acPropiedades", "acAlinearArriba", "acEnviarAtras"})
        EXPECT_FALSE(action(f, off)->isEnabled()) << off;

    ASSERT_TRUE(run(f, QStringLiteral("acNuevaForma")));
    ASSERT_EQ(fc->chart().diagram().Shapes.size(), 1u);
    EXPECT_EQ(fc->chart().diagram().Shapes.front().Rect, QRectF(100, 100, 50, 50));
    // One shape: no alignment.
    EXPECT_FALSE(action(f, "acAlinearArriba")->isEnabled());
    EXPECT_FALSE(action(f, "acCentradoVertical")->isEnabled());
    EXPECT_TRUE(action(f, "acPropiedades")->isEnabled());
    fc->chart().diagram().Shapes.front().Data = QStringLiteral("VIEJO=1\r\nIMAGEN=nada\r\n");
    onModal("TfrmProgramAdminProp", [&](TfrmBase& d) {
        find<TextEdit>(&d, QStringLiteral("edImagen"))->setText(QString());
        find<TextEdit>(&d, QStringLiteral("edPrograma"))->setText(QStringLiteral("patientadmission.bpl"));
        find<TextEdit>(&d, QStringLiteral("edFormClass"))->setText(QStringLiteral("TfrmPatientAdmissionView"));
        find<Memo>(&d, QStringLiteral("edParams"))->setPlainText(QStringLiteral("a=1\nb=2"));
        find<CheckBox>(&d, QStringLiteral("cbModal"))->setChecked(true);
        find<TextEdit>(&d, QStringLiteral("edText"))->setText(QStringLiteral("Admisiones"));
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acPropiedades")));
    const diagram::Shape& s = fc->chart().diagram().Shapes.front();
    EXPECT_EQ(s.dataLines(), (QStringList{"PROGRAMA=PATIENTADMISSION.BPL", "FORMCLASS=TfrmPatientAdmissionView",
                                          "PARAMS=a=1,b=2", "MODAL=S"}));
    EXPECT_EQ(s.Text, QStringLiteral("Admisiones"));

    ASSERT_TRUE(run(f, QStringLiteral("acNuevaUnion")));
    ASSERT_EQ(fc->chart().diagram().Connectors.size(), 1u);
    const diagram::Connector& c = fc->chart().diagram().Connectors.front();
    EXPECT_EQ(c.StartPoint, QPointF(50, 50));
    EXPECT_EQ(c.EndPoint, QPointF(100, 100));
    EXPECT_NE(c.EndArrow, diagram::ArrowKind::None);

    // With a shape and a connection chosen, the shape's dialog comes first, then the connection's.
    fc->chart().selectShape(1);
    fc->chart().selectConnector(c.Id, true);
    QStringList dialogs;
    onModal("TfrmProgramAdminProp", [&](TfrmBase& d) {
        dialogs << d.objectName();
        EXPECT_EQ(find<TextEdit>(&d, QStringLiteral("edPrograma"))->text(), QStringLiteral("PATIENTADMISSION.BPL"));
        EXPECT_EQ(find<Memo>(&d, QStringLiteral("edParams"))->toPlainText(), QStringLiteral("a=1\nb=2"));
        EXPECT_TRUE(find<CheckBox>(&d, QStringLiteral("cbModal"))->isChecked());
        fd::clickButton(&d, QStringLiteral("btCancelar"));
    });
    onModal("TfrmProgramAdminLine", [&](TfrmBase& d) {
        dialogs << d.objectName();
        find<TextEdit>(&d, QStringLiteral("edText"))->setText(QStringLiteral("sigue"));
        find<ImageComboBox>(&d, QStringLiteral("cbArrowType"))->setItemIndex(3);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acPropiedades")));
    EXPECT_EQ(dialogs, (QStringList{"frmProgramAdminProp", "frmProgramAdminLine"}));
    const diagram::Connector& edited = fc->chart().diagram().Connectors.front();
    EXPECT_EQ(edited.Text, QStringLiteral("sigue"));
    EXPECT_EQ(edited.EndArrow, diagram::ArrowKind::Rectangle);
    EXPECT_EQ(edited.EndArrowSize, 10);
    // A cancelled shape dialog changed nothing.
    EXPECT_EQ(fc->chart().diagram().Shapes.front().Text, QStringLiteral("Admisiones"));

    server.on(QStringLiteral("TConsole.guardarDiagramaMenu"), [] {
        StandInReply r = StandInReply::object("{}");
        r.askUploads = QStringList{QStringLiteral("Diagrama")};
        return r;
    }());
    ASSERT_TRUE(run(f, QStringLiteral("acGuardar")));
    const StandInRequest sent = calls("TConsole.guardarDiagramaMenu").last();
    EXPECT_EQ(sent.paramLines().first(), QStringLiteral("CarpetaId=3"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Diagrama"));
    // What was stored opens again the same.
    stored(sent.uploads.first().second);
    TfrmBase* g = openDiagram();
    ASSERT_TRUE(g);
    EXPECT_EQ(canvas(g)->chart().diagram(), fc->chart().diagram());
}

TEST_F(FolderDiagramTest, OldPictureNamesAreUpgradedAndForeignStreamsAreNeverReplacedUnasked)
{
    picture("printl", 32);
    picture("chico", 16);
    diagram::Diagram old;
    for (int i = 1; i <= 3; ++i) {
        diagram::Shape s;
        s.Id = i;
        s.Rect = QRectF(i * 60, 10, 50, 50 + i);
        old.Shapes.push_back(s);
    }
    old.Shapes[0].Data = QStringLiteral("printl");
    old.Shapes[1].Data = QStringLiteral("chico");
    old.Shapes[2].Data = QStringLiteral("PROGRAMA=X.BPL");
    stored(diagram::saveDiagram(old));
    TfrmBase* f = openDiagram();
    ASSERT_TRUE(f);
    const auto& shapes = canvas(f)->chart().diagram().Shapes;
    EXPECT_EQ(shapes[0].Data, QStringLiteral("IMAGEN=printl"));
    EXPECT_EQ(shapes[0].ImageName, QStringLiteral("printl"));
    EXPECT_EQ(shapes[1].Data, QStringLiteral("IMAGEN=chico"));
    EXPECT_TRUE(shapes[1].ImageName.isEmpty());   // 16 pixels high: refused
    EXPECT_EQ(shapes[2].Data, QStringLiteral("PROGRAMA=X.BPL"));

    // Two shapes chosen: the tops and centres follow the first, in whole pixels.
    canvas(f)->chart().selectShape(2);
    canvas(f)->chart().selectShape(1, true);
    EXPECT_TRUE(action(f, "acAlinearArriba")->isEnabled());
    ASSERT_TRUE(run(f, QStringLiteral("acCentradoVertical")));
    EXPECT_EQ(shapes[0].Rect.left(), 120);

    // A bad file leaves the chart as it was.
    const QString bad = ProgramFolder::subFolder(QStringLiteral("Temp")) + QStringLiteral("malo.flc");
    {
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("no es un diagrama");
    }
    const diagram::Diagram before = canvas(f)->chart().diagram();
    messages.answerFile(bad);
    run(f, QStringLiteral("acAbrir"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("El archivo no es un diagrama de este programa"));
    EXPECT_EQ(canvas(f)->chart().diagram(), before);

    // A stream of another format opens empty with a warning; "Guardar" asks first.
    stored("formato ajeno");
    const int shown = int(messages.entries().size());
    TfrmBase* g = openDiagram();
    ASSERT_TRUE(g);
    EXPECT_TRUE(canvas(g)->chart().diagram().Shapes.empty());
    ASSERT_GT(int(messages.entries().size()), shown);
    messages.answerDialog(mrNo);
    run(g, QStringLiteral("acGuardar"));
    EXPECT_TRUE(calls("TConsole.guardarDiagramaMenu").isEmpty());
}

} // namespace
} // namespace programadmin
