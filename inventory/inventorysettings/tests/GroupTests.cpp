// Product groups: the list (stock detail by name, order by key, pick list) and the
// editor's code levels, class and detail, commission, second quantity and save.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/widgets/Editors.h"

namespace inv {
namespace {

class Groups : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getGruposProd",
              Reply()
                  .table("result", kGrupoCols,
                         {grupo("02", "EQUIPOS", "A", "E"), grupo("01", "MEDICAMENTOS", "A", "L"),
                          grupo("01.01", "ANTIBIOTICOS", "A", "L"), grupo("03", "CONSULTAS", "S", "S")})
                  .table("Empresa", kEmpresaCols, {{"LINEA", "", "", "", ""}}));
        reply("TInventar.getGrupoProducto", Reply().table("result", kGrupoCols, {grupo("01", "MEDICAMENTOS", "A", "L", 2)}));
        reply("TInventar.ActualizarGrupoProd", Reply().table("result", kGrupoCols, {grupo("01", "MEDICAMENTOS", "A", "L", 2)}));
    }
    CatalogEditorForm* openEditor(int op, const char* grupoId = "01")
    {
        return catalog->openEditor(QStringLiteral("TfrmInventorySettingsGrpE"),
                                   {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("GrupoId=") + QLatin1String(grupoId)});
    }
};

TEST_F(Groups, TheListIsOrderedByKeyNamesTheStockDetailAndPicksTheCode)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsGrup"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Grupos de Productos"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "GrupoId"), (QStringList{"01", "01.01", "02", "03"}));
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Código", "Nombre", "Inventario", "Descripción"}));
    EXPECT_EQ(list->acCerrar->hint(), QStringLiteral("Cerrar la Ventana"));
    GridColumn* detalle = list->tvDatos->columnByField(QStringLiteral("DetalleInv"));
    ASSERT_TRUE(detalle);
    QStringList shown;
    for (int row = 0; row < list->tbDatos()->RecordCount(); ++row)
        shown << list->tvDatos->cellText(row, detalle);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Inventario por Lote", "Inventario por Lote", "Inventario por Seriales", "Servicios"}));

    // Editing hands the key over as text.
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("GrupoId"), QStringLiteral("01.01")));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    catalog->onEditor("TfrmInventorySettingsGrpE", [&](CatalogEditorForm& ed) { catalog->close(&ed); });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(params("TfrmInventorySettingsGrpE"), (QStringList{"Operacion=1", "GrupoId=01.01"}));
    EXPECT_EQ(lastParams("TInventar.getGrupoProducto"), QStringList{"GrupoId=01.01"});
    catalog->close(list);

    bool finished = false;
    QStringList results;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsGrup"), {},
                   [&](CatalogListForm& l) {
                       ASSERT_TRUE(l.tbDatos()->Locate(QStringLiteral("GrupoId"), QStringLiteral("02")));
                       l.tvDatos->focusRecNo(l.tbDatos()->RecNo());
                       ASSERT_TRUE(catalog->run(l, "acAceptar"));
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(results, QStringList{"result=02"});
}

// The right is "GRP" on the module's library below server "4.0" and "MOD" on its own
// program from "4.0": without it nothing is created, changed or deleted and nothing is imported.
TEST_F(Groups, WithoutTheirRightNothingIsCreatedChangedOrDeleted)
{
    struct Case {
        const char* version;
        const char* grants;
        const char* program;
        bool allowed;
    } cases[] = {
        {"3.0", "RUN=S,GRP=S,MOD=N", "INVENTORYSETTINGS.BPL", true},
        {"3.0", "RUN=S,GRP=N,MOD=S", "INVENTORYSETTINGS.BPL", false},
        {"4.0", "RUN=S,MOD=S,GRP=N", "INVENTORYSETTINGSGRP", true},
        {"4.0", "RUN=S,MOD=N,GRP=S", "INVENTORYSETTINGSGRP", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.grants);
        QStringList asked;
        CatalogListForm* list
            = openWithRights(clock, c.version, c.grants, QStringLiteral("TfrmInventorySettingsGrup"), {}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.program)});
        ASSERT_GT(list->tbDatos()->RecordCount(), 0);
        list->tvDatos->focusRecNo(1);
        for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acImportar"})
            EXPECT_EQ(catalog->enabled(*list, a), c.allowed) << a;
        catalog->close(list);
    }
}

TEST_F(Groups, TheCodeIsTwoCharactersALevelAndTheCommissionAPercentage)
{
    struct Case {
        const char* code;
        double comision;
        const char* refusal;   // "" = saved
    } cases[] = {
        {"01", 0, ""},
        {"01.02", 100, ""},
        {"A1.B_", 2.5, ""},
        {"1", 0, "El Código del Grupo de Productos debe tener dos caracteres por nivel, separados por punto (por ejemplo "
                 "01, 01.02)"},
        {"01.2", 0, "El Código del Grupo de Productos debe tener dos caracteres por nivel, separados por punto (por "
                    "ejemplo 01, 01.02)"},
        {"01..02", 0, "El Código del Grupo de Productos debe tener dos caracteres por nivel, separados por punto (por "
                      "ejemplo 01, 01.02)"},
        {"01", 100.01, "El valor especificado para comisión sobre venta no es un valor válido"},
        {"01", -1, "El valor especificado para comisión sobre venta no es un valor válido"},
        {"", 0, "No se ha especificado el Código para el Grupo de Productos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.comision));
        const int saves = int(calls("TInventar.ActualizarGrupoProd").size());
        CatalogEditorForm* ed = openEditor(1);
        ASSERT_TRUE(ed);
        ed->tbRegistro()->Edit();
        ed->tbRegistro()->FieldByName(QStringLiteral("CodigoGrp"))->SetAsString(QLatin1String(c.code));
        ed->tbRegistro()->FieldByName(QStringLiteral("Comision"))->SetAsFloat(c.comision);
        ed->tbRegistro()->Post();
        EXPECT_EQ(catalog->accept(*ed), QString::fromUtf8(c.refusal));
        EXPECT_EQ(calls("TInventar.ActualizarGrupoProd").size() - saves, *c.refusal ? 0 : 1);
        if (*c.refusal)
            catalog->close(ed);
    }
    // Typed, a code cannot take a second point in a row.
    CatalogEditorForm* ed = openEditor(1);
    auto* code = qobject_cast<TextEdit*>(ed->control("dbCodigoGrp"));
    ASSERT_TRUE(code);
    code->clear();
    fd::focus(code);
    fd::typeText(code, QStringLiteral("01..02"));
    EXPECT_EQ(code->text(), QStringLiteral("01.02"));
}

TEST_F(Groups, TheDetailIsForArticlesAndTheSecondQuantityNamedWhenUsed)
{
    CatalogEditorForm* ed = openEditor(0);
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->Caption(), QStringLiteral("Grupo de Productos"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("ClaseProd")->AsString(), QStringLiteral("A"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("DetalleInv")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(catalog->items(*ed, "dbClaseProd"),
              (QStringList{"S=No maneja Inventario (Servicios)", QString::fromUtf8("A=Maneja Inventario (Artículos)"),
                           "I=Cargo de Impuestos"}));
    EXPECT_EQ(catalog->items(*ed, "dbDetalleInv"),
              (QStringList{"N=-- Ninguno --", "L=Por Lote", "T=Talla - Color", "E=Seriales"}));
    QWidget* detalle = ed->control("dbDetalleInv");
    QWidget* nombreCant = ed->control("dbNombreCant2");
    EXPECT_TRUE(detalle->isVisibleTo(ed));
    EXPECT_FALSE(nombreCant->isEnabled());

    for (const auto& [clase, shown] : {std::pair{"S", false}, {"I", false}, {"A", true}}) {
        catalog->choose(*ed, "dbClaseProd", QLatin1String(clase));
        EXPECT_EQ(detalle->isVisibleTo(ed), shown) << clase;
        EXPECT_EQ(ed->findChild<QWidget*>(QStringLiteral("lbDetalleInv"))->isVisibleTo(ed), shown) << clase;
    }
    catalog->type(*ed, "dbIndCant2", "S");
    EXPECT_TRUE(nombreCant->isEnabled());
    catalog->type(*ed, "dbIndCant2", "N");
    EXPECT_FALSE(nombreCant->isEnabled());

    // A stored group of services opens without the detail.
    reply("TInventar.getGrupoProducto", Reply().table("result", kGrupoCols, {grupo("03", "CONSULTAS", "S", "S")}));
    CatalogEditorForm* servicios = openEditor(1, "03");
    ASSERT_TRUE(servicios);
    EXPECT_FALSE(servicios->control("dbDetalleInv")->isVisibleTo(servicios));
}

} // namespace
} // namespace inv
