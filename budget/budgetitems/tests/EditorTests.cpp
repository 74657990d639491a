// The item editors: the parent check, the required values, the save with the item's CPC
// codes (one added through the CPC editor, one removed), and the income save.
#include "budget/budgetitems/tests/BudgetItemsFixture.h"

#include <QAction>
#include <QLineEdit>

namespace budgetitems {
namespace {

class Editors : public BudgetItemsFixture {
protected:
    CatalogEditorForm* openEdit(int op, const char* id = "2101")
    {
        return catalog->openEditor(QStringLiteral("TfrmBudgetItemsEdit"),
                                   {QStringLiteral("Operacion=%1").arg(op), "Vigencia=2024",
                                    QStringLiteral("RubroId=") + QLatin1String(id)});
    }
};

TEST_F(Editors, TheParentMustBeAnExistingTotallingItem)
{
    CatalogEditorForm* ed = openEdit(1);
    ASSERT_TRUE(ed);
    struct Case {
        const char* found;   // the level of the item found ("" = none)
        const char* error;
    } cases[] = {{"D", "El Rubro especificado no corresponde a un rubro Totalizador"},
                 {"", "El Rubro especificado no es un Rubro válido"},
                 {"G", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        QList<QVariantList> rows;
        if (*c.found)
            rows.append(rubro("22", "GASTOS GENERALES", c.found, "", 1));
        reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, rows));
        EXPECT_EQ(typeAndLeave(ed, "dbRubroPadre", "22"), QString::fromUtf8(c.error));
        EXPECT_EQ(lastParams("TPresupto.getRubroEgreso"), (QStringList{"Vigencia=2024", "RubroId=22"}));
    }
    EXPECT_EQ(ed->tbRegistro()->FieldByName(QStringLiteral("NombrePadre"))->AsString(), QStringLiteral("GASTOS GENERALES"));
    catalog->close(ed);

    // While the item has no code of its own nothing is asked.
    item("", "", "");
    ed = openEdit(0, "");
    ASSERT_TRUE(ed);
    const int before = int(calls("TPresupto.getRubroEgreso").size());
    EXPECT_EQ(typeAndLeave(ed, "dbRubroPadre", "22"), QString());
    EXPECT_EQ(int(calls("TPresupto.getRubroEgreso").size()), before);
    catalog->close(ed);
}

TEST_F(Editors, ANewCodeIsContinuedAfterTheSeededPrefix)
{
    // Opened without a year: the session's.
    CatalogEditorForm* ed =
        catalog->openEditor(QStringLiteral("TfrmBudgetItemsEdit"), {QStringLiteral("Operacion=0"), "RubroId=2101"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TPresupto.getRubroEgreso"), (QStringList{"Vigencia=2024", "RubroId=2101"}));
    auto* codigo = find<QLineEdit>(ed, QStringLiteral("dbRubroId"));
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), QStringLiteral("21"));
    codigo->selectAll();
    codigo->setFocus();
    QFocusEvent entrada(QEvent::FocusIn);
    QCoreApplication::sendEvent(codigo, &entrada);
    fd::processEvents();
    EXPECT_FALSE(codigo->hasSelectedText());
    EXPECT_EQ(codigo->cursorPosition(), 2);
    catalog->close(ed);
}

TEST_F(Editors, AcceptNeedsCodeAndNameAndSendsTheItemWithItsCpcCodes)
{
    item("2101", "D", "21", {{5, "0111", "TRIGO", "KG"}, {6, "0112", "MAIZ", "KG"}});
    reply("TPresupto.ActualizarRubroEgreso", Reply().table("result", kRubroCols, {rubro("2101", "SUELDOS", "D", "21", 2)}));
    CatalogEditorForm* ed = openEdit(1);
    ASSERT_TRUE(ed);

    struct Case {
        const char* field;
        const char* error;
    } required[] = {{"NombreRubro", "No se ha especificado el Nombre del Rubro"}};
    for (const Case& c : required) {
        TClientDataSet* rec = ed->tbRegistro();
        rec->Edit();
        rec->FieldByName(QLatin1String(c.field))->SetAsString(QString());
        rec->Post();
        EXPECT_EQ(catalog->accept(*ed), QString::fromUtf8(c.error));
    }
    EXPECT_TRUE(calls("TPresupto.ActualizarRubroEgreso").isEmpty());
    catalog->type(*ed, "dbNombreRubro", QStringLiteral("SUELDOS"));

    // One code removed, one added through the CPC editor (an unknown and an empty code refused first).
    auto* gv = find<GridView>(ed, QStringLiteral("gvCPC"));
    ASSERT_TRUE(gv);
    TClientDataSet* cpc = ed->dataset(QStringLiteral("tbRubroCPC"));
    ASSERT_TRUE(cpc->Locate(QStringLiteral("CodigoCPC"), QStringLiteral("0111")));
    find<QAction>(ed, QStringLiteral("acEliminarCPC"))->trigger();
    QStringList refusals;
    onModal("TfrmBudgetItemsCpcE", [&](TfrmBase& f) {
        auto& cpcEd = static_cast<CatalogEditorForm&>(f);
        refusals << catalog->accept(cpcEd);
        reply("TPresupto.getCpcXCodigo", Reply().table("result", kCpcCols, {}));
        refusals << typeAndLeave(&cpcEd, "dbCodigoCPC", "9999");
        reply("TPresupto.getCpcXCodigo", Reply().table("result", kCpcCols, {{7, "0113", "ARROZ", "KG"}}));
        refusals << typeAndLeave(&cpcEd, "dbCodigoCPC", "0113");
        refusals << catalog->accept(cpcEd);
    });
    find<QAction>(ed, QStringLiteral("acAgregarCPC"))->trigger();
    EXPECT_EQ(refusals, (QStringList{"No se ha especificado el CPC", "El Código de CPC especificado no es válido", "", ""}));
    EXPECT_EQ(lastParams("TPresupto.getCpcXCodigo"), QStringList{"CodigoCPC=0113"});

    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarRubroEgreso"), (QStringList{"Registro", "RubroCPC", "Operacion"}));
    const StandInRequest saved = calls("TPresupto.ActualizarRubroEgreso").last();
    QStringList codes;
    for (const QVariantMap& row : fd::tableRows(saved.param(QStringLiteral("RubroCPC"))))
        codes << row.value(QStringLiteral("CodigoCPC")).toString() + QLatin1Char('/') + row.value(QStringLiteral("CPCId")).toString();
    EXPECT_EQ(codes, (QStringList{"0112/6", "0113/7"}));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRubroEgreso").value(QStringLiteral("NombreRubro")).toString(), QStringLiteral("SUELDOS"));
}

TEST_F(Editors, TheSavedItemReplacesItsRowOrIsAppended)
{
    reply("TPresupto.getRubroIngreso", Reply().table("result", kRubroCols, {rubro("11", "CORRIENTES", "D", "1", 2)}));
    reply("TPresupto.getRubrosIngresos",
          Reply().table("result", kRubroCols, {rubro("1", "INGRESOS", "G", "", 1), rubro("11", "CORRIENTES", "D", "1", 2)}));
    struct Case {
        const char* action;
        const char* saved;
        QStringList names;
    } cases[] = {{"acEditar", "11", {"INGRESOS", "TRIBUTARIOS"}}, {"acNuevo", "12", {"INGRESOS", "CORRIENTES", "TRIBUTARIOS"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        reply("TPresupto.ActualizarRubroIngreso",
              Reply().table("result", kRubroCols, {rubro(c.saved, "TRIBUTARIOS", "D", "1", 3)}));
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmBudgetItemsIngr"));
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("RubroId"), QStringLiteral("11")));
        list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
        catalog->onEditor("TfrmBudgetItemsIngE", [&](CatalogEditorForm& ed) {
            if (QLatin1String(c.action) == QLatin1String("acNuevo"))
                catalog->type(ed, "dbRubroId", QLatin1String(c.saved));
            catalog->type(ed, "dbNombreRubro", QStringLiteral("TRIBUTARIOS"));
            EXPECT_EQ(catalog->accept(ed), QString());
        });
        ASSERT_TRUE(catalog->run(*list, c.action));
        EXPECT_EQ(lastParamNames("TPresupto.ActualizarRubroIngreso"), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(catalog->column(list->tbDatos(), "NombreRubro"), c.names);
        catalog->close(list);
    }
}

// A new item starts from the one focused in the list only for its code: it is sent with
// the CPC codes added to it, none of the focused item's.
TEST_F(Editors, ANewItemIsSentWithoutTheCpcCodesOfTheItemFocused)
{
    item("2101", "D", "21", {{5, "0111", "TRIGO", "KG"}, {6, "0112", "MAIZ", "KG"}});
    reply("TPresupto.ActualizarRubroEgreso", Reply().table("result", kRubroCols, {rubro("2103", "VIATICOS", "D", "21", 4)}));
    CatalogEditorForm* ed = openEdit(0);
    ASSERT_TRUE(ed);
    TClientDataSet* cpc = ed->dataset(QStringLiteral("tbRubroCPC"));
    EXPECT_EQ(catalog->column(cpc, "CodigoCPC"), QStringList{});
    EXPECT_FALSE(find<QAction>(ed, QStringLiteral("acEliminarCPC"))->isEnabled());
    onModal("TfrmBudgetItemsCpcE", [&](TfrmBase& f) {
        auto& cpcEd = static_cast<CatalogEditorForm&>(f);
        reply("TPresupto.getCpcXCodigo", Reply().table("result", kCpcCols, {{7, "0113", "ARROZ", "KG"}}));
        EXPECT_EQ(typeAndLeave(&cpcEd, "dbCodigoCPC", "0113"), QString());
        EXPECT_EQ(catalog->accept(cpcEd), QString());
    });
    find<QAction>(ed, QStringLiteral("acAgregarCPC"))->trigger();
    catalog->type(*ed, "dbRubroId", QStringLiteral("2103"));
    catalog->type(*ed, "dbNombreRubro", QStringLiteral("VIATICOS"));
    EXPECT_EQ(catalog->accept(*ed), QString());
    QStringList codes;
    for (const QVariantMap& row : fd::tableRows(calls("TPresupto.ActualizarRubroEgreso").last().param(QStringLiteral("RubroCPC"))))
        codes << row.value(QStringLiteral("CodigoCPC")).toString();
    EXPECT_EQ(codes, QStringList{"0113"});
}

} // namespace
} // namespace budgetitems
