// The cost centres: the list with the expense type of detail rows, the health columns,
// blocking, the rights, the pick list and the editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/widgets/PageControl.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kCols{"ProyectoId:I", "CodigoProy:S20", "NombreProy:S80", "TipoGasto:S1", "CuentaIdIng:S20",
                        "NombreCuenta:S80", "NivelProy:S1", "Estado:S2"};

QList<QVariantList> proyectos()
{
    return {{3, "100.02", "VENTAS NORTE", "V", "", "", "D", "AC"},
            {1, "100", "ADMINISTRACION", "V", "", "", "G", "AC"},
            {2, "100.01", "GERENCIA", "A", "410505.01", "INGRESOS CONSULTA", "D", "SU"},
            {4, "200.01", "PLANTA", "P", "", "", "D", "AC"}};
}

class CostCentresTest : public moduletest::ModuleFixture {
protected:
    CostCentresTest() : ModuleFixture(QStringLiteral("COSTCENTRES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("TContable.getPlanProyectos"), Reply().table("result", kCols, proyectos()));
    }
    CatalogListForm* list(const QStringList& lines = {})
    {
        auto* l = catalog->openList(QStringLiteral("TfrmCostCentresView"), lines);
        if (l)
            l->updateActions();
        return l;
    }
    static void focus(CatalogListForm* l, const QString& codigo)
    {
        ASSERT_TRUE(l->tbDatos()->Locate(QStringLiteral("CodigoProy"), codigo)) << s(codigo);
        ASSERT_TRUE(l->tvDatos->focusRecNo(l->tbDatos()->RecNo()));
        l->updateActions();
    }
    CatalogEditorForm* editor(int op, const QStringList& more = {})
    {
        return catalog->openEditor(QStringLiteral("TfrmCostCentresEdit"),
                                   QStringList{QStringLiteral("Operacion=%1").arg(op), QStringLiteral("ProyectoId=2")} + more);
    }
    static bool visible(CatalogEditorForm* f, const QString& name)
    {
        QWidget* w = f->control(name);
        return w && !w->isHidden();
    }
};

TEST_F(CostCentresTest, TheListIsSortedByCodeAndDetailRowsNameTheirExpenseType)
{
    CatalogListForm* l = list();
    ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(l->Caption(), QStringLiteral("Centros de Costo"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanProyectos")).size(), 1);
    EXPECT_EQ(catalog->column(l->tbDatos(), QStringLiteral("CodigoProy")), (QStringList{"100", "100.01", "100.02", "200.01"}));
    // A group row (no ".") keeps the text it came with: none.
    EXPECT_EQ(catalog->column(l->tbDatos(), QStringLiteral("TipoGastoStr")),
              (QStringList{"", "Administración", "Ventas", "Producción"}));
    // The income account belongs to the health modules only.
    for (const char* field : {"CuentaIdIng", "NombreCuenta"})
        EXPECT_FALSE(l->tvDatos->columnByField(QLatin1String(field))->Visible()) << field;
    catalog->close(l);
    l = list({QStringLiteral("ORIGEN=SALUD")});
    for (const char* field : {"CuentaIdIng", "NombreCuenta"})
        EXPECT_TRUE(l->tvDatos->columnByField(QLatin1String(field))->Visible()) << field;
    // The editor is told where it was opened from.
    focus(l, QStringLiteral("100.01"));
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmCostCentresEdit")), (QStringList{"ORIGEN=SALUD", "Operacion=1", "ProyectoId=2"}));
}

TEST_F(CostCentresTest, BlockingADetailCostCentreStoresItAndTurnsTheButton)
{
    const QStringList registro{"ProyectoId:I", "CodigoProy:S20", "NombreProy:S80", "TipoGasto:S1", "Estado:S2"};
    reply(QStringLiteral("TContable.getProyecto"), Reply().table("result", registro, {{3, "100.02", "VENTAS NORTE", "V", "AC"}}));
    reply(QStringLiteral("TContable.ActualizarProyecto"),
          Reply().table("result", kCols, {{3, "100.02", "VENTAS NORTE", "V", "", "", "D", "SU"}}));
    CatalogListForm* l = list();
    auto* toggle = fd::find<StateToggleAction>(l, QStringLiteral("acBloqueo"));
    focus(l, QStringLiteral("100.02"));
    toggle->update();
    EXPECT_EQ(toggle->text(), QStringLiteral("Bloquear"));
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acBloqueo")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getProyecto")), QStringList{"ProyectoId=3"});
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarProyecto")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarProyecto")).last(), QStringLiteral("Operacion=1"));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarProyecto")).value("Estado").toString(), QStringLiteral("SU"));
    // The stored row replaces the listed one, named again; the button now unblocks.
    ASSERT_TRUE(l->tbDatos()->Locate(QStringLiteral("ProyectoId"), 3));
    EXPECT_EQ(l->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("SU"));
    EXPECT_EQ(l->tbDatos()->FieldByName(QStringLiteral("TipoGastoStr"))->AsString(), QStringLiteral("Ventas"));
    toggle->update();
    EXPECT_EQ(toggle->text(), QStringLiteral("DesBloquear"));
    // A group cost centre is never blocked.
    focus(l, QStringLiteral("100"));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acBloqueo")));
}

TEST_F(CostCentresTest, WithoutModNothingChangesFromTheListOrTheEditor)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* l = list();
    focus(l, QStringLiteral("100.02"));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acNuevo")));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acBloqueo")));
    // "Eliminar" follows its row and opens nothing.
    EXPECT_TRUE(catalog->enabled(*l, QStringLiteral("acEliminar")));
    catalog->run(*l, QStringLiteral("acEliminar"));
    EXPECT_EQ(request(QStringLiteral("TfrmCostCentresEdit")), nullptr);

    reply(QStringLiteral("TContable.getProyecto"),
          Reply().table("result", {"ProyectoId:I", "CodigoProy:S20", "NombreProy:S80", "TipoGasto:S1"},
                        {{2, "100.01", "GERENCIA", "A"}}));
    CatalogEditorForm* f = editor(1);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
}

TEST_F(CostCentresTest, EachPickRequestBuildsItsListAndReturnsTheCode)
{
    for (int i = 0; i < 2; ++i) {
        bool finished = false;
        QStringList results;
        const int r = pickList(QStringLiteral("TfrmCostCentresView"), {}, [&](TfrmBase& f) {
            auto* l = dynamic_cast<CatalogListForm*>(&f);
            focus(l, QStringLiteral("200.01"));
            fd::pressKey(l->tvDatos, Qt::Key_Tab);
        }, finished, results);
        EXPECT_EQ(r, int(mrOk));
        EXPECT_EQ(results, QStringList{"result=200.01"});
    }
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanProyectos")).size(), 2);
}

TEST_F(CostCentresTest, TheEditorChecksCodeAndNameAndSavesTheRecord)
{
    const QStringList registro{"ProyectoId:I", "CodigoProy:S20", "NombreProy:S80", "Descripcion:S200", "TipoGasto:S1",
                               "CuentaIdIng:S20", "CuentaIdSvr:S20", "Estado:S2"};
    reply(QStringLiteral("TContable.getProyecto"), Reply().table("result", registro, {}));
    reply(QStringLiteral("TContable.ActualizarProyecto"),
          Reply().table("result", kCols, {{9, "300.01", "BODEGA", "A", "", "", "D", "AC"}}));
    CatalogEditorForm* f = editor(0, {QStringLiteral("ORIGEN=SALUD")});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getProyecto")), QStringList{"ProyectoId=2"});
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("TipoGasto"))->AsString(), QStringLiteral("A"));
    EXPECT_TRUE(visible(f, "dbCuentaIdIng"));
    EXPECT_TRUE(visible(f, "dbCuentaIdSvr"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Código del Proyecto"));
    catalog->type(*f, QStringLiteral("dbCodigoProy"), QStringLiteral("300.01"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre del Proyecto"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarProyecto")).isEmpty());
    catalog->type(*f, QStringLiteral("dbNombreProy"), QStringLiteral("BODEGA"));
    catalog->choose(*f, QStringLiteral("dbTipoGasto"), QStringLiteral("P"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarProyecto")).last(), QStringLiteral("Operacion=0"));
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarProyecto"));
    EXPECT_EQ(saved.value("CodigoProy").toString(), QStringLiteral("300.01"));
    EXPECT_EQ(saved.value("TipoGasto").toString(), QStringLiteral("P"));
    const auto* done = request(QStringLiteral("TfrmCostCentresEdit"));
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->results.contains(QStringLiteral("Operacion=0")));

    // Elsewhere the accounts are not shown; a modify keeps the code, a delete only shows.
    reply(QStringLiteral("TContable.getProyecto"), Reply().table("result", registro, {{2, "100.01", "GERENCIA", "", "A"}}));
    f = editor(1);
    EXPECT_FALSE(visible(f, "dbCuentaIdIng"));
    EXPECT_FALSE(visible(f, "dbCuentaIdSvr"));
    EXPECT_FALSE(f->control("dbCodigoProy")->isEnabled());
    catalog->close(f);
    f = editor(2);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Centro de Costo?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
}

} // namespace
