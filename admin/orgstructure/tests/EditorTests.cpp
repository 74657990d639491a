// The area editor and the position editor opened from the view, and how their saved
// rows come back into the tree and the grid.
#include "admin/orgstructure/tests/OrgStructureFixture.h"

#include <QCheckBox>
#include <QTest>

namespace orgstructure {
namespace {

class AreaEditorTest : public OrgStructureFixture {
protected:
    void SetUp() override
    {
        OrgStructureFixture::SetUp();
        reply("TConsole.getCarpetaArea", Reply().table("result", kAreaCols, {}));
        reply("TConsole.ActualizarCarpetaArea", Reply().table("result", kAreaCols, {{20, 0, 3, "GER", "GERENCIA", ""}}));
    }
};

TEST_F(AreaEditorTest, ANewAreaUnderTheRootNeedsCodeAndNameAndHangsFromTheCompany)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    onModal("TfrmOrgStructureCarp", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Area / Dependencia"));
        // The code and the name as wide as designed.
        EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("dbCodigoCar"))->maximumWidth(), 80);
        EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("dbNombreCar"))->maximumWidth(), 400);
        EXPECT_EQ(lastParams("TConsole.getCarpetaArea"), QStringList{"CarpetaId=0"});
        ASSERT_EQ(ed.tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("PadreId")->AsInteger(), 0);
        const int from = shownCount();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        typeAndLeave(&ed, QStringLiteral("dbCodigoCar"), QStringLiteral("ger"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(shownSince(from), (QStringList{"No se ha especificado código para la Sección / Departamento",
                                                 "No se ha especificado nombre de la Sección / Departamento"}));
        EXPECT_TRUE(calls("TConsole.ActualizarCarpetaArea").isEmpty());
        // What was typed is still there.
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CodigoCar")->AsString(), QStringLiteral("GER"));
        typeAndLeave(&ed, QStringLiteral("dbNombreCar"), QStringLiteral("GERENCIA"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCar")));
    EXPECT_EQ(lastParamNames("TConsole.ActualizarCarpetaArea"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord("TConsole.ActualizarCarpetaArea");
    EXPECT_EQ(saved.value("CodigoCar").toString(), QStringLiteral("GER"));
    EXPECT_EQ(saved.value("PadreId").toInt(), 0);
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRATIVA", "  GER - GERENCIA", "  TAL - TALENTO HUMANO",
                                    "    NOM - NOMINA"}));
    EXPECT_EQ(nodo(f, "GER - GERENCIA")->Data.toInt(), 20);
}

TEST_F(AreaEditorTest, EditingRenamesTheNodeKeepingTheCodeEditableAndDeletingRemovesIt)
{
    reply("TConsole.getCarpetaArea", Reply().table("result", kAreaCols, {{5, 3, 1, "NOM", "NOMINA", ""}}));
    reply("TConsole.ActualizarCarpetaArea", Reply().table("result", kAreaCols, {{5, 3, 1, "LIQ", "LIQUIDACION", ""}}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "NOM - NOMINA");
    onModal("TfrmOrgStructureCarp", [&](TfrmBase& e) {
        EXPECT_EQ(lastParams("TConsole.getCarpetaArea"), QStringList{"CarpetaId=5"});
        EXPECT_TRUE(find<QWidget>(&e, QStringLiteral("dbCodigoCar"))->isEnabled());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditarCar")));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRATIVA", "  TAL - TALENTO HUMANO", "    LIQ - LIQUIDACION"}));

    select(f, "LIQ - LIQUIDACION");
    onModal("TfrmOrgStructureCarp", [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Area / Dependencia?"));
        EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("dbNombreCar"))->isEnabled());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminarCar")));
    EXPECT_TRUE(lastParams("TConsole.ActualizarCarpetaArea").contains("Operacion=2"));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRATIVA", "  TAL - TALENTO HUMANO"}));
    // The last child gone, its parent may be deleted.
    select(f, "TAL - TALENTO HUMANO");
    EXPECT_TRUE(action(f, "acEliminarCar")->isEnabled());
}

// The server may answer a deletion with no row: the area is gone all the same, and its
// node with it; an edit answered the same way renames nothing.
TEST_F(AreaEditorTest, AnAreaDeletedWithAReplyWithoutItsRowLeavesTheTree)
{
    reply("TConsole.getCarpetaArea", Reply().table("result", kAreaCols, {{5, 3, 1, "NOM", "NOMINA", ""}}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    // An empty table, or no table at all.
    for (const Reply& r : {Reply().table("result", kAreaCols, {}), Reply().value("result", "OK")}) {
        reply("TConsole.ActualizarCarpetaArea", r);
        select(f, "NOM - NOMINA");
        onModal("TfrmOrgStructureCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
        ASSERT_TRUE(run(f, QStringLiteral("acEliminarCar")));
        EXPECT_TRUE(lastParams("TConsole.ActualizarCarpetaArea").contains("Operacion=2"));
        EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRATIVA", "  TAL - TALENTO HUMANO"}));
        StringList none;
        f->doUpdateForm(none);
    }
    select(f, "TAL - TALENTO HUMANO");
    onModal("TfrmOrgStructureCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(f, QStringLiteral("acEditarCar")));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRATIVA", "  TAL - TALENTO HUMANO", "    NOM - NOMINA"}));
}

// A sub-area just created under the selected area leaves that area the one a new
// position goes into.
TEST_F(AreaEditorTest, ANewSubAreaLeavesNewPositionsInTheSelectedArea)
{
    reply("TConsole.ActualizarCarpetaArea", Reply().table("result", kAreaCols, {{20, 3, 3, "SEL", "SELECCION", ""}}));
    reply("TConsole.getCargo", Reply().table("result", kCargoCols, {}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TAL - TALENTO HUMANO");
    onModal("TfrmOrgStructureCarp", [&](TfrmBase& e) {
        typeAndLeave(&e, QStringLiteral("dbCodigoCar"), QStringLiteral("SEL"));
        typeAndLeave(&e, QStringLiteral("dbNombreCar"), QStringLiteral("SELECCION"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCar")));
    EXPECT_EQ(arbol(f)->focusedNode()->Caption(), QStringLiteral("TAL - TALENTO HUMANO"));
    EXPECT_EQ(nodo(f, "SEL - SELECCION")->Data.toInt(), 20);
    onModal("TfrmOrgStructureCarg", [&](TfrmBase& e) { e.Close(mrCancel); });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCgo")));
    const auto* opened = request(QStringLiteral("TfrmOrgStructureCarg"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, (QStringList{"Operacion=0", "CarpetaId=3", "CargoId=32"}));
}

class PositionEditorTest : public OrgStructureFixture {
protected:
    void SetUp() override
    {
        OrgStructureFixture::SetUp();
        reply("TConsole.getCargo", Reply().table("result", kCargoCols, {}));
        reply("TConsole.getCargoXCod", Reply().table("result", {"CargoId:I", "CodigoCar:S20", "NombreCar"}, {}));
        server.on(QStringLiteral("TConsole.getCargoXCod"), {{"CodigoCar", "JEF01"}},
                  Reply().table("result", {"CargoId:I", "CodigoCar:S20", "NombreCar"}, {{31, "JEF01", "JEFE DE PERSONAL"}}));
        reply("TConsole.getCargoFind", Reply().table("result", {"CodigoCar", "NombreCar"}, {}));
        reply("TConsole.ActualizarCargo",
              Reply().table("result", kCargoListCols, {{40, 3, "AUX01", "AUXILIAR", "N", "JEFE DE PERSONAL"}}));
    }
};

TEST_F(PositionEditorTest, ANewPositionChecksItsBossAndRequiresCodeAndName)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TAL - TALENTO HUMANO");
    onModal("TfrmOrgStructureCarg", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Cargo"));
        EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("dbCodigoCar"))->maximumWidth(), 110);
        EXPECT_EQ(find<QWidget>(&ed, QStringLiteral("dbNombreCar"))->maximumWidth(), 450);
        EXPECT_EQ(lastParams("TConsole.getCargo"), QStringList{"CargoId=32"});
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->FieldByName("CarpetaId")->AsInteger(), 3);
        EXPECT_EQ(r->FieldByName("JefeArea")->AsString(), QStringLiteral("N"));
        EXPECT_FALSE(find<QCheckBox>(&ed, QStringLiteral("dbJefeArea"))->isChecked());

        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoCarJefe"), QStringLiteral("nadie")),
                  QStringLiteral("El cargo especificado no es un Cargo válido"));
        EXPECT_EQ(lastParams("TConsole.getCargoXCod"), QStringList{"CodigoCar=NADIE"});
        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoCarJefe"), QStringLiteral("jef01")), QString());
        EXPECT_EQ(r->FieldByName("JefeId")->AsInteger(), 31);
        EXPECT_EQ(r->FieldByName("NombreCarJefe")->AsString(), QStringLiteral("JEFE DE PERSONAL"));

        const int from = shownCount();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        typeAndLeave(&ed, QStringLiteral("dbCodigoCar"), QStringLiteral("aux01"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(shownSince(from),
                  (QStringList{"No se ha especificado el código del Cargo", "No se ha especificado nombre del Cargo"}));
        EXPECT_TRUE(calls("TConsole.ActualizarCargo").isEmpty());
        typeAndLeave(&ed, QStringLiteral("dbNombreCar"), QStringLiteral("auxiliar"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCgo")));
    EXPECT_EQ(lastParamNames("TConsole.ActualizarCargo"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord("TConsole.ActualizarCargo");
    EXPECT_EQ(saved.value("CodigoCar").toString(), QStringLiteral("AUX01"));
    EXPECT_EQ(saved.value("NombreCar").toString(), QStringLiteral("AUXILIAR"));
    EXPECT_EQ(saved.value("JefeId").toInt(), 31);
    EXPECT_EQ(saved.value("CarpetaId").toInt(), 3);
    EXPECT_EQ(column(f, "CodigoCar"), (QStringList{"ANA01", "AUX01", "JEF01"}));
}

TEST_F(PositionEditorTest, ABossTakenAwaySavesNoBoss)
{
    reply("TConsole.getCargo", Reply().table("result", kCargoCols,
                                             {{32, 3, "ANA01", "ANALISTA", "", "N", 31, "JEF01", "JEFE DE PERSONAL"}}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TAL - TALENTO HUMANO");
    ASSERT_TRUE(selectRow(f, "CargoId", 32));
    onModal("TfrmOrgStructureCarg", [&](TfrmBase& e) {
        EXPECT_TRUE(find<QWidget>(&e, QStringLiteral("dbCodigoCar"))->isEnabled());
        // The user rubs the code out.
        auto* jefe = find<QWidget>(&e, QStringLiteral("dbCodigoCarJefe"));
        fd::focus(jefe);
        QTest::keyClick(jefe, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(jefe, Qt::Key_Backspace);
        EXPECT_EQ(dynamic_cast<CatalogEditorForm&>(e).tbRegistro()->FieldByName("CodigoCarJefe")->AsString(), QString());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditarCgo")));
    EXPECT_EQ(savedRecord("TConsole.ActualizarCargo").value("JefeId").toInt(), 0)
        << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(lastParams("TConsole.ActualizarCargo").contains("Operacion=1"));
}

} // namespace
} // namespace orgstructure
