// The item lists: the year's call and caption, the order and the level texts, the
// totalling rows' style, the rights, and the new item's seed in the editor.
#include "budget/budgetitems/tests/BudgetItemsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

namespace budgetitems {
namespace {

class Lists : public BudgetItemsFixture {};

TEST_F(Lists, TheYearsItemsInOrderWithTheirLevelsAndTotallingRowsApart)
{
    reply("TPresupto.getRubrosIngresos",
          Reply().table("result", kRubroCols, {rubro("1", "INGRESOS", "G", "", 1), rubro("11", "CORRIENTES", "D", "1", 2)}));
    struct Case {
        const char* cls;
        const char* method;
        const char* caption;
        const char* bar;
    } cases[] = {{"TfrmBudgetItemsView", "TPresupto.getRubrosEgresos", "Rubros Egresos 2024", "Plan Rubros"},
                 {"TfrmBudgetItemsIngr", "TPresupto.getRubrosIngresos", "Rubros Ingresos 2024", "Plan de Rubros"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // A parameter line does not change the session's year.
        CatalogListForm* list = catalog->openList(QLatin1String(c.cls), {QStringLiteral("Vigencia=2019")});
        ASSERT_TRUE(list);
        EXPECT_EQ(lastParams(QLatin1String(c.method)), QStringList{"Vigencia=2024"});
        EXPECT_EQ(list->Caption(), QLatin1String(c.caption));
        // The bar handed to the shell is named after the chart it edits.
        EXPECT_EQ(list->tbMenu->windowTitle(), QLatin1String(c.bar));
        catalog->close(list);
    }

    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmBudgetItemsView"));
    ASSERT_TRUE(list);
    EXPECT_EQ(catalog->column(list->tbDatos(), "RubroId"), (QStringList{"21", "2101", "2102"}));
    GridView* grid = list->tvDatos;
    GridColumn* nivel = grid->columnByField(QStringLiteral("NivelRubro"));
    GridColumn* tipo = grid->columnByField(QStringLiteral("TipoRubro"));
    ASSERT_TRUE(nivel && tipo);
    QStringList niveles;
    QList<CellStyle*> estilos;
    for (int row = 0; row < list->tbDatos()->RecordCount(); ++row) {
        niveles << grid->cellText(row, nivel);
        estilos << grid->OnGetContentStyle(GridRecord(grid, row), nivel);
    }
    EXPECT_EQ(niveles, (QStringList{"Mayor", "Detalle", "Detalle"}));
    EXPECT_EQ(grid->cellText(0, tipo), QStringLiteral("Funcionamiento"));
    EXPECT_EQ(estilos, (QList<CellStyle*>{dm->getStyle(QStringLiteral("StateCE")), nullptr, nullptr}));
}

// The session keeps the rights it was given, so each set of rights is a session of its own.
struct RightsCase {
    const char* rights;
    bool nuevo, eliminar, importar;
};

class ListRights : public BudgetItemsFixture, public ::testing::WithParamInterface<RightsCase> {
protected:
    void SetUp() override
    {
        BudgetItemsFixture::SetUp();
        permisos(QLatin1String(GetParam().rights));
    }
};

TEST_P(ListRights, WithholdNewDeleteAndTheLoadsButNotTheEditor)
{
    const RightsCase& c = GetParam();
    reply("TPresupto.getRubrosIngresos",
        Reply().table(
            "result", kRubroCols, {rubro("1", "INGRESOS", "G", "", 1), rubro("11", "CORRIENTES", "D", "1", 2)}));
    reply("TPresupto.getRubroIngreso", Reply().table("result", kRubroCols, {rubro("11", "CORRIENTES", "D", "1", 2)}));
    // The expense and the income lists and editors alike.
    const std::pair<const char*, const char*> forms[]
        = {{"TfrmBudgetItemsView", "TfrmBudgetItemsEdit"}, {"TfrmBudgetItemsIngr", "TfrmBudgetItemsIngE"}};
    for (const auto& [lista, editor] : forms) {
        SCOPED_TRACE(lista);
        CatalogListForm* list = catalog->openList(QLatin1String(lista));
        ASSERT_TRUE(list);
        EXPECT_EQ(catalog->enabled(*list, "acNuevo"), c.nuevo);
        EXPECT_EQ(catalog->enabled(*list, "acEliminar"), c.eliminar);
        EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
        EXPECT_EQ(catalog->enabled(*list, "acImportar"), c.importar);
        bool opened = false;
        catalog->onEditor(QLatin1String(editor), [&](CatalogEditorForm& ed) {
            opened = true;
            // Without "MOD" the item is only shown.
            EXPECT_EQ(ed.btAceptar()->isEnabled(), c.nuevo);
            EXPECT_EQ(ed.tsCaptura()->isEnabled(), c.nuevo);
            catalog->close(&ed);
        });
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_TRUE(opened);
        catalog->close(list);
    }
}

INSTANTIATE_TEST_SUITE_P(Rights, ListRights,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S,CRG=S", true, true, true},
                                           RightsCase{"RUN=S,CRG=S", false, false, true},
                                           RightsCase{"RUN=S,MOD=S", true, true, false}));

TEST_F(Lists, ANewItemStartsUnderTheFocusedItemsTotal)
{
    struct Case {
        const char* focused;   // the list's focused row ("" = an empty list)
        const char* nivel;
        const char* padre;
        const char* codigo;    // the seeded code
        const char* nivelNuevo;
        const char* tipo;
    } cases[] = {{"2101", "D", "21", "21", "D", "1"},
                 {"21", "G", "", "21", "G", "1"},
                 {"", "", "", "", "G", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        if (!*c.focused)
            reply("TPresupto.getRubrosEgresos", Reply().table("result", kRubroCols, {}));
        else
            reply("TPresupto.getRubrosEgresos",
                  Reply().table("result", kRubroCols,
                                {rubro("21", "GASTOS DE PERSONAL", "G", "", 1), rubro("2101", "SUELDOS", "D", "21", 2)}));
        item(c.focused, c.nivel, c.padre);
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmBudgetItemsView"));
        ASSERT_TRUE(list);
        if (*c.focused) {
            ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("RubroId"), QLatin1String(c.focused)));
            list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
        }
        QString codigo, nivel, tipo, padre;
        catalog->onEditor("TfrmBudgetItemsEdit", [&](CatalogEditorForm& ed) {
            TClientDataSet* rec = ed.tbRegistro();
            codigo = rec->FieldByName(QStringLiteral("RubroId"))->AsString();
            nivel = rec->FieldByName(QStringLiteral("NivelRubro"))->AsString();
            tipo = rec->FieldByName(QStringLiteral("TipoRubro"))->AsString();
            padre = rec->FieldByName(QStringLiteral("RubroPadre"))->AsString();
            catalog->close(&ed);
        });
        ASSERT_TRUE(catalog->run(*list, "acNuevo"));
        EXPECT_EQ(lastParams("TPresupto.getRubroEgreso"),
                  (QStringList{"Vigencia=2024", QStringLiteral("RubroId=") + QLatin1String(c.focused)}));
        EXPECT_EQ(codigo, QLatin1String(c.codigo));
        EXPECT_EQ(nivel, QLatin1String(c.nivelNuevo));
        EXPECT_EQ(tipo, QLatin1String(c.tipo));
        EXPECT_EQ(padre, QString());
        catalog->close(list);
    }
}

} // namespace
} // namespace budgetitems
