// The module menu: the tree of modules and groups, the items of a group, moving an item
// to another group, the item editor and the module actions.
#include "framework/formfoundation/FormHost.h"
#include "admin/programadmin/tests/ProgramAdminFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/TreeNodes.h"
#include "testing/picklists/PickListDoubles.h"

namespace programadmin {
namespace {

class MenuTest : public ProgramAdminFixture {
protected:
    void SetUp() override
    {
        ProgramAdminFixture::SetUp();
        // Modules and groups come out of order: the tree follows OrdenId.
        reply("TConsole.getCarpetasMenu2",
              Reply()
                  .table("result", {"ModuloId:I", "ModuloGrp:I", "NombreGrp", "OrdenId:I"},
                         {{2, 6, "INFORMES", 2}, {2, 5, "DOCUMENTOS", 1}, {1, 3, "GENERAL", 1}})
                  .table("Modulos", {"ModuloId:I", "NombreMod", "OrdenId:I"},
                         {{2, "CONTABILIDAD", 2}, {1, "INICIO", 1}, {9, "VACIO", 3}}));
        server.on(QStringLiteral("TConsole.getMenu2XCarpeta"), {{"ModuloGrp", "5"}},
                  Reply().table("result", kItemCols,
                                {item(12, 2, 5, "HIJO", 10, 1), item(11, 2, 5, "SEGUNDO", 0, 2),
                                 item(10, 2, 5, "PRIMERO", 0, 1)}));
        server.on(QStringLiteral("TConsole.getMenu2XCarpeta"), {{"ModuloGrp", "3"}},
                  Reply().table("result", kItemCols, {item(30, 1, 3, "INICIO")}));
        reply("TConsole.MoverProgramaMenu2", Reply().table("result", {"ItemMenuId:I"}, {{10}}));
    }
    CatalogListForm* openMenu() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProgramAdminMen2"))); }
    static TreeList* arbol(QObject* f) { return find<TreeList>(f, QStringLiteral("tvArbol")); }
    static TreeListNode* nodo(QObject* f, const QString& caption) { return fd::treeNode(arbol(f), caption); }
    static void select(CatalogListForm* f, const QString& caption)
    {
        fd::focusTreeNode(arbol(f), caption);
        f->acManager->updateNow();
    }
    static QStringList tree(QObject* f)
    {
        QStringList out;
        for (TreeListNode* n : arbol(f)->allNodes())
            out << QString(n->Kind * 2, ' ') + n->Caption() + "#" + n->Data.toString() + ":" + n->ImageName();
        return out;
    }
    // Drops the focused item on a node as the tree does: only where it accepts.
    static void drop(CatalogListForm* f, const QString& caption)
    {
        TreeListNode* n = nodo(f, caption);
        if (arbol(f)->acceptsDropOn(n))
            arbol(f)->OnDropRows(n, {});
    }
};

TEST_F(MenuTest, TheTreeFollowsTheServersOrderAndAGroupShowsItsItems)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    EXPECT_TRUE(lastParams("TConsole.getCarpetasMenu2").isEmpty());
    EXPECT_EQ(tree(f), (QStringList{"Mi Menú#0:home", "  INICIO#1:folder", "    GENERAL#3:folder", "  CONTABILIDAD#2:folder",
                                    "    DOCUMENTOS#5:folder", "    INFORMES#6:folder", "  VACIO#9:folder"}));
    EXPECT_EQ(arbol(f)->focusedNode(), nodo(f, "Mi Menú"));
    EXPECT_EQ(f->tbDatos()->Active() ? f->tbDatos()->RecordCount() : 0, 0);
    EXPECT_TRUE(calls("TConsole.getMenu2XCarpeta").isEmpty());

    select(f, "DOCUMENTOS");
    ASSERT_EQ(calls("TConsole.getMenu2XCarpeta").size(), 1);
    EXPECT_EQ(lastParams("TConsole.getMenu2XCarpeta"), (QStringList{"ModuloId=2", "ModuloGrp=5"}));
    QStringList items;
    for (f->tbDatos()->First(); !f->tbDatos()->Eof(); f->tbDatos()->Next())
        items << valor(f, "NombreItm");
    EXPECT_EQ(items, (QStringList{"PRIMERO", "SEGUNDO", "HIJO"}));

    for (const char* other : {"CONTABILIDAD", "Mi Menú"}) {
        select(f, QString::fromUtf8(other));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 0) << other;
        EXPECT_EQ(calls("TConsole.getMenu2XCarpeta").size(), 1) << other;
        EXPECT_FALSE(action(f, "acNuevo")->isEnabled()) << other;
    }
}

// The tree read again, with a reply that names no groups or no modules, shows none of
// the ones read before.
TEST_F(MenuTest, TheTreeReadAgainWithoutGroupsOrModulesShowsNoneOfTheOnesBefore)
{
    const QStringList kGrupoCols{"ModuloId:I", "ModuloGrp:I", "NombreGrp", "OrdenId:I"};
    const QStringList kModuloCols{"ModuloId:I", "NombreMod", "OrdenId:I"};
    const QByteArray grupos = Reply().table("result", kGrupoCols, {{1, 3, "GENERAL", 1}});
    const QByteArray modulos = Reply().table("Modulos", kModuloCols, {{1, "INICIO", 1}});
    struct Case {
        const char* name;
        QByteArray reply;
        QStringList tree;
    };
    for (const Case& c : {Case{"no groups", modulos, {"Mi Menú#0:home", "  INICIO#1:folder"}},
                          Case{"no modules", grupos, {"Mi Menú#0:home"}}}) {
        SCOPED_TRACE(c.name);
        reply("TConsole.getCarpetasMenu2",
              Reply()
                  .table("result", kGrupoCols, {{1, 3, "GENERAL", 1}, {2, 5, "DOCUMENTOS", 1}})
                  .table("Modulos", kModuloCols, {{1, "INICIO", 1}, {2, "CONTABILIDAD", 2}}));
        CatalogListForm* f = openMenu();
        ASSERT_TRUE(f);
        ASSERT_EQ(tree(f).size(), 5);
        reply("TConsole.getCarpetasMenu2", c.reply);
        StringList none;
        f->doUpdateForm(none);
        EXPECT_EQ(tree(f), c.tree);
        f->Close();
    }
}

TEST_F(MenuTest, AnItemDroppedOnAnotherGroupMovesThere)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    select(f, "DOCUMENTOS");
    ASSERT_TRUE(selectRow(f, "ItemMenuId", 10));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "Mi Menú")));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "DOCUMENTOS")));
    EXPECT_TRUE(arbol(f)->acceptsDropOn(nodo(f, "INFORMES")));

    // A module takes the drop and changes nothing.
    drop(f, "INICIO");
    EXPECT_TRUE(calls("TConsole.MoverProgramaMenu2").isEmpty());
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);

    drop(f, "GENERAL");
    ASSERT_EQ(calls("TConsole.MoverProgramaMenu2").size(), 1);
    EXPECT_EQ(lastParams("TConsole.MoverProgramaMenu2"), (QStringList{"ItemMenuId=10", "ModuloId=1", "ModuloGrp=3"}));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
    EXPECT_FALSE(f->tbDatos()->Locate("ItemMenuId", 10));
}

TEST_F(MenuTest, WithoutTheRightNothingMovesAndEveryActionIsOff)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    for (const char* caption : {"Mi Menú", "CONTABILIDAD", "VACIO", "DOCUMENTOS"}) {
        select(f, QString::fromUtf8(caption));
        for (const char* name : {"acModNuevo", "acModEditar", "acModEliminar", "acNuevo", "acEditar", "acEliminar"})
            EXPECT_FALSE(action(f, name)->isEnabled()) << caption << " " << name;
    }
    ASSERT_TRUE(selectRow(f, "ItemMenuId", 10));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "GENERAL")));
    drop(f, "GENERAL");
    EXPECT_TRUE(calls("TConsole.MoverProgramaMenu2").isEmpty());
}

TEST_F(MenuTest, ModuleActionsFollowTheNodeAndAMissingEditorLeavesTheTree)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    struct Case {
        const char* node;
        bool nuevo, editar, eliminar;
    };
    for (const Case& c : {Case{"Mi Menú", true, false, false}, Case{"CONTABILIDAD", false, true, false},
                          Case{"VACIO", false, true, true}, Case{"DOCUMENTOS", false, true, true}}) {
        select(f, QString::fromUtf8(c.node));
        EXPECT_EQ(action(f, "acModNuevo")->isEnabled(), c.nuevo) << c.node;
        EXPECT_EQ(action(f, "acModEditar")->isEnabled(), c.editar) << c.node;
        EXPECT_EQ(action(f, "acModEliminar")->isEnabled(), c.eliminar) << c.node;
    }
    select(f, "Mi Menú");
    const QStringList before = tree(f);
    run(f, QStringLiteral("acModNuevo"));
    EXPECT_EQ(messages.lastText(), FormUnavailable::plainMessage());
    EXPECT_EQ(tree(f), before);
}

// No module of the system provides the module editor; one that does hands back the module
// saved. A deletion answered without its row still takes the module's node, and a change
// answered the same way renames nothing.
TEST_F(MenuTest, AModuleDeletedWithAReplyWithoutItsRowLeavesTheTree)
{
    const QString editor = QStringLiteral("TfrmProgramAdminModE");
    ASSERT_TRUE(picklists::installDouble(editor));
    struct TakeBack {
        QString cls;
        ~TakeBack() { FormRegistry::unregisterClass(cls); }
    } takeBack{editor};
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    const auto answer = [&](const char* operacion) {
        picklists::scriptResults(editor, {picklists::ResultLine::table("Modulo", {"ModuloId:I", "NombreMod"}, {}),
                                          picklists::ResultLine::value(QString::fromLatin1(operacion))});
    };
    const QStringList before = tree(f);
    // A change without the row: nothing is renamed.
    select(f, "VACIO");
    answer("Operacion=1");
    ASSERT_TRUE(run(f, QStringLiteral("acModEditar")));
    EXPECT_EQ(tree(f), before);
    // A deletion without the row: the module's node goes.
    select(f, "VACIO");
    answer("Operacion=2");
    ASSERT_TRUE(run(f, QStringLiteral("acModEliminar")));
    EXPECT_EQ(picklists::openings(editor).size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(tree(f), before.mid(0, before.size() - 1));
    EXPECT_EQ(nodo(f, "VACIO"), nullptr);
}

// ---------------------------------------------------------------- the item editor

class ItemEditorTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        reply("TConsole.getMenuItem2", Reply().table("result", kItemCols, {item(11, 2, 5, "SEGUNDO", 0, 2)}));
        reply("TConsole.getProgramaXCodigo", Reply().table("result", {"ProgramaId:I", "CodigoProg", "NombreProg"}, {}));
        server.on(QStringLiteral("TConsole.getProgramaXCodigo"), {{"CodigoProg", "LIBX.DLL"}},
                  Reply().table("result", {"ProgramaId:I", "CodigoProg", "NombreProg"}, {{1, "LIBX.DLL", "LIBRERIA X"}}));
        QVariantList nuevo = item(40, 2, 5, "SUBMENU");
        nuevo[4] = "3";
        nuevo[7] = "";
        reply("TConsole.ActualizarMenuItem2", Reply().table("result", kItemCols, {nuevo}));
    }
};

TEST_F(ItemEditorTest, ANewItemChecksItsProgramAndNeedsANameAndAKind)
{
    CatalogListForm* f = openMenu();
    ASSERT_TRUE(f);
    select(f, "DOCUMENTOS");
    ASSERT_TRUE(selectRow(f, "ItemMenuId", 11));
    bool checked = false;
    onModal("TfrmProgramAdminEdt2", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(lastParams("TConsole.getMenuItem2"), QStringList{"ItemId=11"});
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->FieldByName("ModuloId")->AsInteger(), 2);
        EXPECT_EQ(r->FieldByName("ModuloGrp")->AsInteger(), 5);
        EXPECT_EQ(r->FieldByName("OrdenId")->AsInteger(), 0);
        EXPECT_FALSE(r->FieldByName("OrdenId")->IsNull());
        EXPECT_EQ(r->FieldByName("FormModal")->AsString(), QStringLiteral("N"));
        EXPECT_TRUE(besideOf(ed, "dbCodigoProg", "dbNombreProg"));

        // An unknown program is refused where it was typed.
        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoProg"), QStringLiteral("XX")),
                  QStringLiteral("El programa especificado no es un programa válido"));
        EXPECT_EQ(lastParams("TConsole.getProgramaXCodigo"), QStringList{"CodigoProg=XX"});
        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoProg"), QStringLiteral("libx.dll")), QString());
        EXPECT_EQ(r->FieldByName("ProgramaId")->AsInteger(), 1);
        EXPECT_EQ(r->FieldByName("NombreProg")->AsString(), QStringLiteral("LIBRERIA X"));
        // A sub-menu opens nothing: the code taken away takes the program with it.
        typeAndLeave(&ed, QStringLiteral("dbCodigoProg"), QString());
        EXPECT_EQ(r->FieldByName("ProgramaId")->AsInteger(), 0);
        EXPECT_EQ(r->FieldByName("NombreProg")->AsString(), QString());

        int antes = int(messages.entries().size());
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(shownSince(antes), QStringList{"No se ha especificado el nombre de la opción en el menú"});
        typeAndLeave(&ed, QStringLiteral("dbNombreItm"), QStringLiteral("SUBMENU"));
        antes = int(messages.entries().size());
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(shownSince(antes), QStringList{"No se ha especificado el Tipo de Icono de la opción"});
        EXPECT_TRUE(calls("TConsole.ActualizarMenuItem2").isEmpty());
        r->Edit();
        r->FieldByName("TipoId")->SetAsString(QStringLiteral("3"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        checked = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_TRUE(checked);
    EXPECT_EQ(params("TfrmProgramAdminEdt2"), (QStringList{"Operacion=0", "ModuloId=2", "ModuloGrp=5", "ItemId=11"}));
    ASSERT_EQ(calls("TConsole.ActualizarMenuItem2").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarMenuItem2").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    const QVariantMap enviado = savedRecord("TConsole.ActualizarMenuItem2");
    EXPECT_EQ(enviado.value("TipoId"), QStringLiteral("3"));
    EXPECT_EQ(enviado.value("CodigoProg").toString(), QString());
    EXPECT_EQ(enviado.value("ProgramaId").toInt(), 0);
    EXPECT_EQ(f->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(f->tbDatos()->Locate("ItemMenuId", 40));
}

} // namespace
} // namespace programadmin
