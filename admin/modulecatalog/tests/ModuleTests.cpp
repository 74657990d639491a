// The module list with its base row, the rights of the list and the scripts, a
// module's scripts with their header and their run, and the script editor.
#include "admin/modulecatalog/tests/ModuleCatalogFixture.h"

#include <QLabel>

namespace modulecatalog {
namespace {

class ModuleTest : public ModuleCatalogFixture { };

TEST_F(ModuleTest, TheBaseModuleIsAlwaysTheFirstRow)
{
    CatalogListForm* f = openList("TfrmModuleCatalogView");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Modulos Quorla"));
    EXPECT_EQ(column(f->tbDatos(), "ModuloId"), (QStringList{"0", "3", "7"}));
    EXPECT_EQ(column(f->tbDatos(), "NombreMod"), (QStringList{"Modulo Base", "FACTURACION", "NOMINA"}));

    // Without any module from the server the base row still stands, alone and focused.
    reply("TConsole.getModulos", Reply().table("result", kModuloCols, {}));
    CatalogListForm* g = openList("TfrmModuleCatalogView");
    ASSERT_TRUE(g);
    EXPECT_EQ(column(g->tbDatos(), "NombreMod"), QStringList{"Modulo Base"});
    g->tbDatos()->First();
    g->acManager->updateNow();
    EXPECT_TRUE(enabled(g, "acScript"));
}

struct RightsCase {
    const char* rights;
    const char* form;
    QStringList lines;
    QStringList on, off;
};

class ModuleRightsTest : public ModuleCatalogFixture, public ::testing::WithParamInterface<RightsCase> { };

TEST_P(ModuleRightsTest, RightsDecideWhatEachListOffers)
{
    const RightsCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    CatalogListForm* f = openList(c.form, c.lines);
    ASSERT_TRUE(f) << c.form;
    f->tbDatos()->Last();
    f->acManager->updateNow();
    for (const QString& a : c.on)
        EXPECT_TRUE(action(f, a)->isEnabled()) << a.toStdString();
    for (const QString& a : c.off)
        EXPECT_FALSE(action(f, a)->isEnabled()) << a.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lists, ModuleRightsTest,
    ::testing::Values(
        RightsCase{"RUN=S,MOD=S", "TfrmModuleCatalogView", {}, {"acNuevo", "acEditar", "acEliminar", "acScript"}, {}},
        RightsCase{"RUN=S", "TfrmModuleCatalogView", {}, {"acEditar", "acScript"}, {"acNuevo", "acEliminar"}},
        RightsCase{"RUN=S,MOD=S", "TfrmModuleCatalogInst", {"ModuloId=3"},
            {"acNuevo", "acEditar", "acEliminar", "acEjecutar"}, {}},
        RightsCase{
            "RUN=S", "TfrmModuleCatalogInst", {"ModuloId=3"}, {"acEditar", "acEjecutar"}, {"acNuevo", "acEliminar"}}));

TEST_F(ModuleTest, ScriptInstallationOpensTheModulesScriptsUnderItsHeader)
{
    CatalogListForm* f = openList("TfrmModuleCatalogView");
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "ModuloId", 3));
    ASSERT_TRUE(run(f, QStringLiteral("acScript")));
    const auto* req = request(QStringLiteral("TfrmModuleCatalogInst"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(req->sameForm);
    EXPECT_EQ(req->params, QStringList{"ModuloId=3"});
    auto* scripts = dynamic_cast<CatalogListForm*>(req->form.data());
    ASSERT_TRUE(scripts);
    EXPECT_EQ(lastParams("TConsole.getScriptModulo"), QStringList{"ModuloId=3"});
    EXPECT_EQ(scripts->headerValue(0)->text(), QStringLiteral("3 - FACTURACION"));
    EXPECT_EQ(column(scripts->tbDatos(), "RegistroId"), (QStringList{"1", "2"}));
}

TEST_F(ModuleTest, TheScriptsOfAModuleNeedItsNumber)
{
    for (const QStringList& lines : {QStringList{}, QStringList{"ModuloId=tres"}}) {
        QString error;
        try {
            open(QStringLiteral("TfrmModuleCatalogInst"), lines);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(error.contains(QStringLiteral("no es un valor entero válido"))) << error.toStdString();
        EXPECT_TRUE(calls("TConsole.getScriptModulo").isEmpty());
    }
}

TEST_F(ModuleTest, RunningAScriptShowsWhatTheServerSaysWhenItSaysAnything)
{
    CatalogListForm* f = openList("TfrmModuleCatalogInst", {"ModuloId=3"});
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 2));
    struct Case {
        QString reply;
        QStringList shown;
    };
    const QList<Case> cases{
        {QString(), {}},
        {QStringLiteral("Tabla creada\r\nÍndice creado"), {QStringLiteral("Tabla creada\r\nÍndice creado")}},
    };
    for (const Case& c : cases) {
        reply("TConsole.EjecutarScriptModulo", Reply().value("result", c.reply));
        EXPECT_EQ(shownBy(f, QStringLiteral("acEjecutar")), c.shown);
        EXPECT_EQ(lastParams("TConsole.EjecutarScriptModulo"), (QStringList{"ModuloId=3", "RegistroId=2"}));
    }
    // A failed run is the server's error, and nothing else is shown.
    server.on(QStringLiteral("TConsole.EjecutarScriptModulo"), StandInReply::exception(QStringLiteral("tabla existe")));
    EXPECT_EQ(shownBy(f, QStringLiteral("acEjecutar")), QStringList{"Server Error: tabla existe"});
}

TEST_F(ModuleTest, ANewScriptBelongsToItsModuleAndNeedsDescriptionThenContent)
{
    reply("TConsole.getItemScriptModulo",
        Reply().table(
            "result", kScriptCols, {script(3, 1, "Tabla de tarifas", "CREATE TABLE Tarifas (TarifaId INT)")}));
    reply("TConsole.ActualizarScriptModulo",
        Reply().table("result", kScriptCols, {script(3, 3, "Vista de tarifas", "CREATE VIEW V AS SELECT 1")}));
    CatalogListForm* f = openList("TfrmModuleCatalogInst", {"ModuloId=3"});
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 1));
    bool checked = false;
    onModal("TfrmModuleCatalogInsE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Scripts de Instalación"));
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->FieldByName("ModuloId")->AsInteger(), 3);
        EXPECT_EQ(r->FieldByName("Descripcion")->AsString(), QString());
        ASSERT_TRUE(code(&ed));
        EXPECT_EQ(code(&ed)->text(), QString());
        messages.clear();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado una descripción"});
        typeAndLeave(&ed, QStringLiteral("dbDescripcion"), QStringLiteral("Vista de tarifas"));
        code(&ed)->setText(QStringLiteral("   \n "));
        messages.clear();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado el Contenido"});
        EXPECT_TRUE(calls("TConsole.ActualizarScriptModulo").isEmpty());
        code(&ed)->setText(QStringLiteral("CREATE VIEW V AS\nSELECT 1"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        checked = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_TRUE(checked);
    EXPECT_EQ(params("TfrmModuleCatalogInsE"), (QStringList{"Operacion=0", "ModuloId=3", "RegistroId=1"}));
    EXPECT_EQ(lastParams("TConsole.getItemScriptModulo"), (QStringList{"ModuloId=3", "RegistroId=1"}));
    const QVariantMap enviado = savedRecord("TConsole.ActualizarScriptModulo");
    EXPECT_EQ(enviado.value("ModuloId").toInt(), 3);
    EXPECT_EQ(enviado.value("Descripcion").toString(), QStringLiteral("Vista de tarifas"));
    EXPECT_EQ(enviado.value("Contenido").toString(), QStringLiteral("CREATE VIEW V AS\nSELECT 1"));
    EXPECT_EQ(calls("TConsole.ActualizarScriptModulo").last().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(column(f->tbDatos(), "RegistroId"), (QStringList{"1", "2", "3"}));
}

TEST_F(ModuleTest, DeletingAScriptShowsItReadOnlyAndSendsTheDeleteAfterTheChecks)
{
    reply("TConsole.getItemScriptModulo",
        Reply().table("result", kScriptCols, {script(3, 2, "Índice de tarifas", "CREATE INDEX IX ON T (A)")}));
    reply("TConsole.ActualizarScriptModulo",
        Reply().table("result", kScriptCols, {script(3, 2, "Índice de tarifas", "CREATE INDEX IX ON T (A)")}));
    CatalogListForm* f = openList("TfrmModuleCatalogInst", {"ModuloId=3"});
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 2));
    onModal("TfrmModuleCatalogInsE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Scripts de Instalación?"));
        EXPECT_FALSE(ed.control("dbDescripcion")->isEnabled());
        EXPECT_FALSE(code(&ed)->isEnabled());
        EXPECT_EQ(code(&ed)->text(), QStringLiteral("CREATE INDEX IX ON T (A)"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls("TConsole.ActualizarScriptModulo").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(column(f->tbDatos(), "RegistroId"), QStringList{"1"});
}

TEST_F(ModuleTest, TheScriptEditorIsReadOnlyWithoutTheRight)
{
    permisos(QStringLiteral("RUN=S"));
    reply("TConsole.getItemScriptModulo",
        Reply().table("result", kScriptCols, {script(3, 1, "Tabla de tarifas", "CREATE TABLE T (A INT)")}));
    CatalogListForm* f = openList("TfrmModuleCatalogInst", {"ModuloId=3"});
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 1));
    bool checked = false;
    onModal("TfrmModuleCatalogInsE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(code(&ed)->text(), QStringLiteral("CREATE TABLE T (A INT)"));
        checked = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    EXPECT_TRUE(checked);
}

TEST_F(ModuleTest, TheModuleEditorStoresTheModuleAndTheListTakesIt)
{
    reply("TConsole.getModulo", Reply().table("result", kModuloCols, {{3, "FACTURACION", "Facturación de servicios"}}));
    reply("TConsole.ActualizarModulo", Reply().table("result", kModuloCols, {{3, "FACTURACION", "Cuentas de cobro"}}));
    CatalogListForm* f = openList("TfrmModuleCatalogView");
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "ModuloId", 3));
    onModal("TfrmUserAdminModE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_FALSE(ed.control("dbModuloId")->isEnabled());
        typeAndLeave(&ed, QStringLiteral("dbDescripcion"), QStringLiteral("Cuentas de cobro"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    EXPECT_EQ(params("TfrmUserAdminModE"), (QStringList{"Operacion=1", "ModuloId=3"}));
    EXPECT_EQ(lastParams("TConsole.getModulo"), QStringList{"ModuloId=3"});
    EXPECT_EQ(calls("TConsole.ActualizarModulo").last().param("Operacion"), QStringLiteral("1"));
    ASSERT_TRUE(f->tbDatos()->Locate("ModuloId", 3));
    EXPECT_EQ(f->tbDatos()->FieldByName("Descripcion")->AsString(), QStringLiteral("Cuentas de cobro"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
}

} // namespace
} // namespace modulecatalog
