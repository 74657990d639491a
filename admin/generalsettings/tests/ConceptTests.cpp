// Treasury concepts: the scope the list is opened with travels to the server and to
// new concepts, the budget columns and page of companies keeping a public budget, the
// pick-list result, and the editor's account rule, CPC check and required values.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

namespace gs {
namespace {

const QStringList kConcCols{"ConceptoId:I", "CodigoConc:S10", "NombreConc", "CuentaId:S20", "NombreCuenta", "TipoConc:S1",
                            "Alcance:S2",   "RubroIActId",    "RubroIAntId", "CodigoCPC",   "CPCId:I",
                            "NombreCPC",    "Descripcion"};
const QStringList kCuentaCols{"CuentaId:S20", "NombreCuenta", "Naturaleza:S1", "TipoCtaId:I"};

QVariantList concepto(int id, const char* codigo, const char* alcance)
{
    return {id, codigo, "INTERESES", "41.05", "INTERESES MORA", "C", alcance, "", "", "", 0, "", ""};
}

class Concepts : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        reply("TContable.getConceptosTes", Reply().table("result", kConcCols, {concepto(7, "INT", "CC"), concepto(3, "ABO", "E")}));
        reply("TContable.getConceptoTes", Reply().table("result", kConcCols, {}));
        reply("TContable.ActualizarConceptoTes", Reply().table("result", kConcCols, {concepto(9, "NUE", "CC")}));
    }
    CatalogEditorForm* openNew(const char* scope)
    {
        return catalog->openEditor(QStringLiteral("TfrmGeneralSettingsConE"),
                                   {QStringLiteral("Operacion=0"), QStringLiteral("ConceptoId=0"), QStringLiteral("Alcance=") + scope});
    }
};

TEST_F(Concepts, TheScopeFiltersTheListAndBudgetColumnsNeedAPublicBudget)
{
    for (const char* flag : {"S", "N"}) {
        SCOPED_TRACE(flag);
        sessionRow(QStringLiteral("PresuptoOf"), QString::fromLatin1(flag));
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmGeneralSettingsConc"), {QStringLiteral("Alcance=CC")});
        ASSERT_TRUE(list);
        EXPECT_EQ(lastParams("TContable.getConceptosTes"), QStringList{"Alcance=CC"});
        EXPECT_EQ(catalog->column(list->tbDatos(), "ConceptoId"), (QStringList{"3", "7"}));
        const QStringList shown = shownCaptions(*list);
        EXPECT_EQ(shown.contains(QStringLiteral("Vig. Actual")), *flag == 'S');
        EXPECT_EQ(shown.contains(QStringLiteral("CPC")), *flag == 'S');
        EXPECT_TRUE(shown.contains(QStringLiteral("Descripción Cuenta")));
        catalog->close(list);
    }
    // Without "Alcance" the server gets an empty scope.
    catalog->openList(QStringLiteral("TfrmGeneralSettingsConc"));
    EXPECT_EQ(lastParams("TContable.getConceptosTes"), QStringList{"Alcance="});
}

// The concepts' option "CON" governs new, edit and delete alike, by button, key or double click.
TEST_F(Concepts, WithoutTheirOptionNoConceptIsOpened)
{
    permisos("RUN=S");
    CatalogListForm* list =
        catalog->openList(QStringLiteral("TfrmGeneralSettingsConc"), {QStringLiteral("Alcance=CC")});
    ASSERT_TRUE(list);
    EXPECT_EQ(programsAsked(), QStringList{"GENERALSETTINGSCON"});
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"}) {
        EXPECT_FALSE(catalog->enabled(*list, a)) << a;
        EXPECT_FALSE(catalog->run(*list, a)) << a;
    }
    fd::focus(list->tvDatos);
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_Return, Qt::Key_Delete})
        fd::pressKey(list->tvDatos, key);
    dblClickCell(list->tvDatos, 0, QString());
    fd::processEvents();
    EXPECT_EQ(request(QStringLiteral("TfrmGeneralSettingsConE")), nullptr);
}

TEST_F(Concepts, APickListReturnsTheCodeOfTheFocusedConcept)
{
    bool finished = false;
    QStringList results;
    const int modal = pickList(QStringLiteral("TfrmGeneralSettingsConc"), {QStringLiteral("Alcance=CC")},
                               [this](TfrmBase& f) {
                                   auto& list = dynamic_cast<CatalogListForm&>(f);
                                   EXPECT_FALSE(shownCaptions(list).contains(QStringLiteral("Descripción Cuenta")));
                                   focusRow(list, "ConceptoId", 7);
                                   list.acAceptar->trigger();
                               },
                               finished, results);
    EXPECT_EQ(modal, mrOk);
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=INT"});
}

TEST_F(Concepts, NewConceptsTakeTheListsScopeAndNatureSaldo)
{
    const struct {
        const char* scope;
        const char* alcance;
    } cases[] = {{"CC", "CC"}, {"CPX", "CP"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scope);
        CatalogEditorForm* f = openNew(c.scope);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->tbRegistro()->FieldByName("Alcance")->AsString(), QString::fromLatin1(c.alcance));
        EXPECT_EQ(f->tbRegistro()->FieldByName("TipoConc")->AsString(), QStringLiteral("T"));
        catalog->close(f);
    }
    // The list hands its scope to the editor it opens.
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmGeneralSettingsConc"), {QStringLiteral("Alcance=CP")});
    ASSERT_TRUE(list);
    catalog->onEditor(QStringLiteral("TfrmGeneralSettingsConE"), [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(request("TfrmGeneralSettingsConE")->params, (QStringList{"Operacion=0", "ConceptoId=3", "Alcance=CP"}));
}

TEST_F(Concepts, TheAccountIsCheckedNamesTheConceptAndGivesAScope)
{
    CatalogEditorForm* f = openNew("");
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, "dbCuentaId", "1105"),
              QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());

    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {}));
    EXPECT_EQ(typeAndLeave(f, "dbCuentaId", "11.05"), QStringLiteral("La cuenta especificada no es una cuenta válida"));

    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"24.08", "IVA POR PAGAR", "D", 4}}));
    EXPECT_EQ(typeAndLeave(f, "dbCuentaId", "24.08"), QString());
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName("NombreCuenta")->AsString(), QStringLiteral("IVA POR PAGAR"));
    EXPECT_EQ(rec->FieldByName("NombreConc")->AsString(), QStringLiteral("IVA POR PAGAR"));
    // Nature "D" then type 4: the later rule wins, and the code is shown as it is.
    EXPECT_EQ(rec->FieldByName("Alcance")->AsString(), QStringLiteral("P"));
    EXPECT_EQ(find<ImageComboBox>(f, "dbAlcance")->currentText(), QStringLiteral("P"));

    // A name already typed and a scope already set stay.
    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"41.05", "INGRESOS", "C", 0}}));
    rec->Edit();
    rec->FieldByName("NombreConc")->SetAsString(QStringLiteral("MI NOMBRE"));
    rec->Post();
    EXPECT_EQ(typeAndLeave(f, "dbCuentaId", "41.05"), QString());
    EXPECT_EQ(rec->FieldByName("NombreConc")->AsString(), QStringLiteral("MI NOMBRE"));
    EXPECT_EQ(rec->FieldByName("Alcance")->AsString(), QStringLiteral("P"));
}

TEST_F(Concepts, TheCpcCodeIsCheckedAndTheBudgetPageNeedsAPublicBudget)
{
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    CatalogEditorForm* f = openNew("CC");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->sheet(QStringLiteral("tsPresupuesto"))->TabVisible());
    reply("TPresupto.getCpcXCodigo", Reply().table("result", {"CPCId:I", "NombreCPC"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoCPC", "X"), QStringLiteral("El Código de CPC especificado no es válido"));
    EXPECT_EQ(lastParams("TPresupto.getCpcXCodigo"), QStringList{"CodigoCPC=X"});
    reply("TPresupto.getCpcXCodigo", Reply().table("result", {"CPCId:I", "NombreCPC"}, {{12, "SERVICIOS DE SALUD"}}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoCPC", "93"), QString());
    EXPECT_EQ(f->tbRegistro()->FieldByName("CPCId")->AsInteger(), 12);
    catalog->close(f);

    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("N"));
    f = openNew("CC");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->sheet(QStringLiteral("tsPresupuesto"))->TabVisible());
}

TEST_F(Concepts, AcceptNeedsCodeAndNameThenSavesTheConcept)
{
    CatalogEditorForm* f = openNew("CC");
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Código para el Concepto de Tesorería"));
    catalog->type(*f, "dbCodigoConc", "nue");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre para el concepto de Tesorería"));
    EXPECT_TRUE(calls("TContable.ActualizarConceptoTes").isEmpty());
    catalog->type(*f, "dbNombreConc", "NUEVO");
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames("TContable.ActualizarConceptoTes"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap sent = savedRecord("TContable.ActualizarConceptoTes");
    EXPECT_EQ(sent.value("CodigoConc").toString(), QStringLiteral("NUE"));
    EXPECT_EQ(sent.value("Alcance").toString(), QStringLiteral("CC"));
}

// A concept whose scope the combo does not list keeps it when saved.
TEST_F(Concepts, AScopeOutsideTheComboIsShownAndKept)
{
    reply("TContable.getConceptoTes", Reply().table("result", kConcCols, {concepto(3, "ABO", "E")}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsConE"),
                                               {QStringLiteral("Operacion=1"), QStringLiteral("ConceptoId=3")});
    ASSERT_TRUE(f);
    EXPECT_EQ(find<ImageComboBox>(f, "dbAlcance")->currentText(), QStringLiteral("E"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord("TContable.ActualizarConceptoTes").value("Alcance").toString(), QStringLiteral("E"));
}

} // namespace
} // namespace gs
