// The concept catalogue against the stand-in: the tree of payroll types, the concepts
// of the selected type by nature, their display fields, the rights, the editors it opens
// and what their results do, and a concept moved to another nature.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeList.h"
#include "testing/moduletest/ModuleFixture.h"

#include "platform/widgets/GridDrag.h"
#include "platform/widgets/WidgetGuard.h"

namespace {

using formdriver::Reply;

const QStringList kTipoCols{"TipoNomId:I", "NombreTNom:S60", "Frecuencia:I", "Descripcion:S120"};
const QStringList kConcCols{"ConceptoId:I", "CodigoConc:S10", "NombreConc:S60", "Naturaleza:I", "Aplica:S1",
                            "Unidad:S10",   "CuentaIdA:S20",  "CuentaCXP:S20",  "CuentaIdEA:S20", "Frecuencia:I",
                            "PerGracia:I",  "Prioridad:I",    "ProSalario:S1",  "ProVacacion:S1", "ProServicio:S1",
                            "ProCesantia:S1", "Informativo:S1", "GrupoDIAN:I",  "CodigoLiq:S10"};
const QStringList kPlanCols{"ConceptoId:I", "TipoLiqId:I", "Titulo:S20"};

QVariantList concepto(int id, int naturaleza, int perGracia = 0, const QString& codigoLiq = QString())
{
    return {id,  QStringLiteral("C%1").arg(id), QStringLiteral("CONCEPTO %1").arg(id), naturaleza, "S", "DIAS",
            "5105", "2505", "7205", 4, perGracia, 1, "S", "N", "S", "N", "N", 0, codigoLiq};
}

class ConceptsViewTest : public moduletest::ModuleFixture {
protected:
    ConceptsViewTest() : ModuleFixture(QStringLiteral("PAYROLLCONCEPTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,TNM=S,CON=S,PRC=S,CTA=S"));
        reply(QStringLiteral("TNomina.getTiposNomina"),
              Reply().table("result", kTipoCols, {{3, "NOMINA ADMIN", 4, ""}, {5, "NOMINA OPER", 3, ""}}));
        conceptos({concepto(55, 1), concepto(56, 1, 0, "SALARIO"), concepto(60, 6, 2), concepto(70, 7),
                   concepto(80, 8), concepto(90, 9)},
                  {{55, 1, "QUI"}, {55, 2, "MEN"}, {60, 1, "QUI"}});
    }

    void conceptos(const QList<QVariantList>& rows, const QList<QVariantList>& planillas = {})
    {
        reply(QStringLiteral("TNomina.getConceptosTipoNom"),
              Reply().table("result", kConcCols, rows).table("Planillas", kPlanCols, planillas));
    }

    TfrmBase* openView()
    {
        TfrmBase* f = open(QStringLiteral("TfrmPayrollConceptsView"));
        if (f)
            tree = find<TreeList>(f, QStringLiteral("tvTipoNom"));
        return f;
    }
    TClientDataSet* ds(TfrmBase* f, const char* name) { return f->findChild<TClientDataSet*>(QLatin1String(name)); }
    bool enabled(TfrmBase* f, const char* name) { return action(f, QLatin1String(name))->isEnabled(); }
    void tab(TfrmBase* f, int i) { find<PageControl>(f, QStringLiteral("tsFiltro"))->setCurrentIndex(i); }
    bool visible(TfrmBase* f, const char* column)
    {
        return find<GridView>(f, QStringLiteral("tvConcepto"))->columnByName(QLatin1String(column))->Visible();
    }

    TreeList* tree = nullptr;
};

TEST_F(ConceptsViewTest, TheTypesFormATreeAndTheFirstIsLoaded)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(tree->topNodeCount(), 1);
    TreeListNode* root = tree->topNode(0);
    EXPECT_EQ(root->Caption(), QStringLiteral("Tipos de Nómina"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->childNode(0)->Caption(), QStringLiteral("NOMINA ADMIN - (Mensual)"));
    EXPECT_EQ(root->childNode(1)->Caption(), QStringLiteral("NOMINA OPER - (Quincenal)"));
    EXPECT_EQ(tree->focusedNode(), root->childNode(0));
    // The four options in one question.
    EXPECT_EQ(programsAsked(), QStringList{"PAYROLLCONCEPTS.BPL"});
    ASSERT_EQ(calls(QStringLiteral("TNomina.getConceptosTipoNom")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getConceptosTipoNom")), QStringList{"TipoNomId=3"});
    // "Devengado Fijo" first: the two earnings.
    EXPECT_EQ(ds(f, "tbConceptos")->RecordCount(), 2);
    EXPECT_TRUE(enabled(f, "acNuevoConc"));
    EXPECT_TRUE(enabled(f, "acEditarTNom"));

    // The root: nothing listed, nothing to do on a type or a concept.
    tree->setFocusedNode(root);
    EXPECT_FALSE(ds(f, "tbConceptos")->Active());
    EXPECT_EQ(find<GridView>(f, QStringLiteral("tvConcepto"))->recordCount(), 0);
    for (const char* a : {"acNuevoConc", "acEditarTNom", "acEliminarTNom", "acEditarConc", "acFormula"})
        EXPECT_FALSE(enabled(f, a)) << a;
    EXPECT_TRUE(enabled(f, "acNuevoTNom"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getConceptosTipoNom")).size(), 1);
}

// A payroll type whose concepts cannot be loaded lists none: the concepts of the type
// selected before never show (nor are edited) under it.
TEST_F(ConceptsViewTest, ATypeWhoseConceptsCannotBeLoadedListsNone)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ds(f, "tbConceptos")->RecordCount(), 2);
    server.on(QStringLiteral("TNomina.getConceptosTipoNom"), {{QStringLiteral("TipoNomId"), QStringLiteral("5")}},
              StandInReply::exception(QStringLiteral("tipo de nomina bloqueado")));
    messages.clear();
    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    const QStringList shown = messages.texts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("tipo de nomina bloqueado")));
    TClientDataSet* lista = ds(f, "tbConceptos");
    EXPECT_TRUE(!lista->Active() || lista->RecordCount() == 0);
    EXPECT_EQ(find<GridView>(f, QStringLiteral("tvConcepto"))->recordCount(), 0);
    for (const char* a : {"acEditarConc", "acEliminarConc", "acFormula", "acProcCta"})
        EXPECT_FALSE(enabled(f, a)) << a;
}

// A type answered without its sheets shows its concepts in none, not in the sheets of the
// type loaded before.
TEST_F(ConceptsViewTest, ATypeAnsweredWithoutSheetsShowsNoneOfTheTypeBefore)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    TClientDataSet* lista = ds(f, "tbConceptos");
    ASSERT_TRUE(lista->Locate(QStringLiteral("ConceptoId"), 55));
    ASSERT_EQ(lista->FieldByName(QStringLiteral("NombrePlan"))->AsString(), QStringLiteral("QUI;MEN;"));
    server.on(QStringLiteral("TNomina.getConceptosTipoNom"), {{QStringLiteral("TipoNomId"), QStringLiteral("5")}},
              StandInReply::object(Reply().table("result", kConcCols, {concepto(55, 1), concepto(57, 1)})));
    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getConceptosTipoNom")), QStringList{"TipoNomId=5"});
    ASSERT_EQ(lista->RecordCount(), 2);
    ASSERT_TRUE(lista->Locate(QStringLiteral("ConceptoId"), 55));
    EXPECT_EQ(lista->FieldByName(QStringLiteral("NombrePlan"))->AsString(), QString());
}

// A refresh answered without the payroll types lists none, not the types of the load before.
TEST_F(ConceptsViewTest, ARefreshAnsweredWithoutTypesListsNoneOfTheLoadBefore)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(tree->topNode(0)->childCount(), 2);
    reply(QStringLiteral("TNomina.getTiposNomina"), Reply().value("Total", 0));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getTiposNomina")).size(), 2);
    ASSERT_EQ(tree->topNodeCount(), 1);
    EXPECT_EQ(tree->topNode(0)->childCount(), 0);
    TClientDataSet* tipos = ds(f, "tbTiposNom");
    EXPECT_TRUE(!tipos->Active() || tipos->IsEmpty());
}

TEST_F(ConceptsViewTest, EachNatureFiltersTheListAndShowsItsColumns)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    struct Case {
        int tab;
        const char* filter;
        int rows;
        bool periods, benefits, payable;
    } const cases[] = {
        {0, "Naturaleza=1", 2, true, true, false},  {1, "Naturaleza=2", 0, false, true, false},
        {2, "Naturaleza=6", 1, true, false, false}, {3, "Naturaleza=7", 1, false, false, false},
        {4, "Naturaleza=8", 1, true, false, true},  {5, "Naturaleza=9", 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        tab(f, c.tab);
        EXPECT_EQ(ds(f, "tbConceptos")->Filter(), QLatin1String(c.filter));
        EXPECT_EQ(ds(f, "tbConceptos")->RecordCount(), c.rows);
        EXPECT_EQ(visible(f, "tvConceptoFrecuenciaNom"), c.periods);
        EXPECT_EQ(visible(f, "tvConceptoPerGraciaNom"), c.periods);
        for (const char* b : {"tvConceptoProSalario", "tvConceptoProVacacion", "tvConceptoProServicio", "tvConceptoProCesantia"})
            EXPECT_EQ(visible(f, b), c.benefits) << b;
        EXPECT_EQ(visible(f, "tvConceptoCuentaCXP"), c.payable);
        // A nature without concepts: nothing to edit.
        EXPECT_EQ(enabled(f, "acEditarConc"), c.rows > 0);
        EXPECT_EQ(enabled(f, "acProcCta"), c.rows > 0);
    }
}

TEST_F(ConceptsViewTest, DisplayFieldsFollowTheNatureAndThePayrollTypesFrequency)
{
    conceptos({concepto(55, 1, 0), concepto(56, 2, 1), concepto(60, 6, 3), concepto(70, 7, 2), concepto(80, 8),
               concepto(90, 9)},
              {{55, 1, "QUI"}, {55, 2, "MEN"}});
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    // The fortnightly type.
    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    TClientDataSet* c = ds(f, "tbConceptos");
    c->SetFiltered(false);
    struct Case {
        int id;
        const char* cuenta;
        const char* aplica;
        const char* plan;
    } const cases[] = {
        {55, "5105", "Este(a) Quincena", "QUI;MEN;"}, {56, "5105", "Dentro de 1 Quincena", ""},
        {60, "2505", "Dentro de 3 Quincenas", ""},    {70, "2505", "Dentro de 2 Quincenas", ""},
        {80, "7205", "Este(a) Quincena", ""},         {90, "", "Este(a) Quincena", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        ASSERT_TRUE(c->Locate(QStringLiteral("ConceptoId"), k.id));
        EXPECT_EQ(c->FieldByName(QStringLiteral("CuentaId"))->AsString(), QLatin1String(k.cuenta));
        EXPECT_EQ(c->FieldByName(QStringLiteral("PerGraciaNom"))->AsString(), QLatin1String(k.aplica));
        EXPECT_EQ(c->FieldByName(QStringLiteral("NombrePlan"))->AsString(), QLatin1String(k.plan));
        EXPECT_EQ(c->FieldByName(QStringLiteral("FrecuenciaNom"))->AsString(), QStringLiteral("Mensual"));
    }
}

TEST_F(ConceptsViewTest, RightsWithholdTheirActions)
{
    struct Case {
        const char* rights;
        std::vector<const char*> off;
    } const cases[] = {
        {"RUN=S,CON=S,PRC=S,CTA=S", {"acNuevoTNom", "acEliminarTNom"}},
        {"RUN=S,TNM=S,PRC=S,CTA=S", {"acNuevoConc", "acEliminarConc"}},
        {"RUN=S,TNM=S,CON=S,CTA=S", {"acFormula"}},
        {"RUN=S,TNM=S,CON=S,PRC=S", {"acProcCta"}},
    };
    const std::vector<const char*> all{"acNuevoTNom", "acEditarTNom", "acEliminarTNom", "acNuevoConc",
                                       "acEditarConc", "acEliminarConc", "acFormula", "acProcCta", "acExcel"};
    // The session keeps an answer for a minute.
    ManualClock clock(naive::dateTime(2024, 1, 15, 8, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        clock.advanceMs(61 * 1000);
        permisos(QLatin1String(c.rights));
        TfrmBase* f = openView();
        ASSERT_NE(f, nullptr);
        for (const char* a : all) {
            const bool off = std::find(c.off.begin(), c.off.end(), std::string_view(a)) != c.off.end();
            EXPECT_EQ(enabled(f, a), !off) << a;
        }
        f->Free();
    }
    // A concept with a procedure of its own has no formula; its accounting stays.
    clock.advanceMs(61 * 1000);
    permisos(QStringLiteral("RUN=S,TNM=S,CON=S,PRC=S,CTA=S"));
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(ds(f, "tbConceptos")->Locate(QStringLiteral("ConceptoId"), 56));
    EXPECT_FALSE(enabled(f, "acFormula"));
    EXPECT_TRUE(enabled(f, "acProcCta"));
}

TEST_F(ConceptsViewTest, EditorsGetTheirLinesAndTypeResultsChangeTheTree)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    tab(f, 3);
    // The editors are the module's own; left unanswered they are cancelled and change nothing.
    onModal(QStringLiteral("TfrmPayrollConceptsConc"), [](TfrmBase&) {});
    reply(QStringLiteral("TNomina.getConceptoTipoNom"),
          Reply()
              .table("result", kConcCols, {concepto(70, 7)})
              .table("Planillas", {"TipoLiqId:I", "NombreTLiq:S60", "Titulo:S10"}, {}));
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoConc")));
    EXPECT_EQ(params(QStringLiteral("TfrmPayrollConceptsConc")),
              (QStringList{"Operacion=0", "ConceptoId=70", "TipoNomId=3", "NombreTipoNom=NOMINA ADMIN - (Mensual)",
                           "Naturaleza=7"}));
    EXPECT_EQ(ds(f, "tbConceptos")->RecordCount(), 1);
    StandInReply formula = StandInReply::object(R"({"files":1})");
    formula.files[QStringLiteral("Formula")] = QByteArray();
    server.on(QStringLiteral("TNomina.getFormulaCuenta"), formula);
    ASSERT_TRUE(run(f, QStringLiteral("acProcCta")));
    const auto* opened = request(QStringLiteral("TfrmPayrollConceptsPCta"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->kind, formdriver::TestShell::Request::Opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_FALSE(opened->hasFinish);
    EXPECT_EQ(opened->params, (QStringList{"ConceptoId=70", "NombreConc=CONCEPTO 70"}));

    // The payroll type editor's result, as each operation leaves it.
    const QStringList tipoCols{"TipoNomId:I", "NombreTNom:S60", "Descripcion:M", "Frecuencia:I", "CuentaId:S20",
                               "NombreCuenta", "CuentaLq:S20", "NombreCtaLiq", "PrestacionServ:S1"};
    const auto typeResult = [&](int id, const char* name) {
        reply(QStringLiteral("TNomina.getTipoNomina"), Reply().table("result", tipoCols, {{id, name, "", 3, "", "", "", "", "N"}}));
        reply(QStringLiteral("TNomina.ActualizarTipoNomina"),
              Reply().table("result", tipoCols, {{id, name, "", 3, "", "", "", "", "N"}}));
        onModal(QStringLiteral("TfrmPayrollConceptsTNom"), [name](TfrmBase& ed) {
            auto& editor = dynamic_cast<CatalogEditorForm&>(ed);
            editor.editor(QStringLiteral("dbNombreTNom"))->setEditValue(QLatin1String(name));
            editor.editor(QStringLiteral("dbNombreTNom"))->postEditValue();
            editor.btAceptarClick();
        });
    };
    TreeListNode* root = tree->topNode(0);
    typeResult(9, "NOMINA NUEVA");
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoTNom")));
    EXPECT_EQ(params(QStringLiteral("TfrmPayrollConceptsTNom")), (QStringList{"Operacion=0", "TipoNomId=3"}));
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->childNode(2)->Caption(), QStringLiteral("NOMINA NUEVA - (Quincenal)"));
    EXPECT_EQ(tree->focusedNode(), root->childNode(2));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getConceptosTipoNom")), QStringList{"TipoNomId=9"});

    typeResult(9, "NOMINA RENOMBRADA");
    ASSERT_TRUE(run(f, QStringLiteral("acEditarTNom")));
    EXPECT_EQ(root->childNode(2)->Caption(), QStringLiteral("NOMINA RENOMBRADA - (Quincenal)"));

    typeResult(9, "NOMINA RENOMBRADA");
    ASSERT_TRUE(run(f, QStringLiteral("acEliminarTNom")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.ActualizarTipoNomina")).last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(ConceptsViewTest, AConceptDroppedOnAnotherNatureMovesThereOnceTheServerAgrees)
{
    TfrmBase* f = openView();
    ASSERT_NE(f, nullptr);
    auto* pages = find<PageControl>(f, QStringLiteral("tsFiltro"));
    ASSERT_TRUE(pages->AcceptDropOnTab);
    EXPECT_FALSE(pages->AcceptDropOnTab(0));   // the current tab
    EXPECT_FALSE(pages->AcceptDropOnTab(-1));  // outside the tabs
    EXPECT_FALSE(pages->AcceptDropOnTab(6));
    EXPECT_TRUE(pages->AcceptDropOnTab(2));

    reply(QStringLiteral("TNomina.MoverConceptoNaturaleza"), Reply().value("result", "ok"));
    TClientDataSet* c = ds(f, "tbConceptos");
    ASSERT_TRUE(c->Locate(QStringLiteral("ConceptoId"), 55));
    GridDragData rows;
    rows.fields = QStringList{"ConceptoId"};
    rows.rows = {{55}};
    pages->OnDropRowsOnTab(2, rows);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.MoverConceptoNaturaleza")),
              (QStringList{"ConceptoId=55", "Naturaleza=6"}));
    EXPECT_FALSE(c->Locate(QStringLiteral("ConceptoId"), 55));
    EXPECT_EQ(pages->currentIndex(), 0);

    // Refused by the server: the concept stays.
    server.on(QStringLiteral("TNomina.MoverConceptoNaturaleza"), StandInReply::exception(QStringLiteral("X")));
    rows.rows = {{56}};
    widgets_detail::runGuarded([&] { pages->OnDropRowsOnTab(2, rows); });
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: X"));
    EXPECT_TRUE(c->Locate(QStringLiteral("ConceptoId"), 56));
}

} // namespace
