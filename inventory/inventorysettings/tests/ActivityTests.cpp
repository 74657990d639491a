// Activities: a new one carries the focused row's id, the warehouse chosen from its pick
// list is checked when its combo is left, the required values, and the pick list's id.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

namespace inv {
namespace {

const QStringList kTipoCmpCols{"TipoCmpId:I", "CodigoCmp:S10", "NombreCmp", "CodigoBod:S10", "BodegaId:I", "NombreBod"};

class Activities : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getTiposCmp", Reply().table("result", kTipoCmpCols,
                                                     {{14, "EMP", "EMPAQUE", "B02", 2, "PRODUCCION"},
                                                      {11, "COR", "CORTE", "B02", 2, "PRODUCCION"}}));
        reply("TInventar.getTipoCmpId", Reply().table("result", kTipoCmpCols, {}));
    }
};

TEST_F(Activities, ANewActivityCarriesTheFocusedIdAndItsWarehouseIsCheckedOnceChosen)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsCmpv"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Listado de Actividades"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoCmp"), (QStringList{"EMP", "COR"}));
    ASSERT_TRUE(list->tbDatos()->Locate("TipoCmpId", 11));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    reply("TInventar.getBodegas", Reply().table("result", kBodegaCols, {bodega(2, "B02", "PRODUCCION"),
                                                                         bodega(7, "B07", "ENSAMBLE")}));
    reply("TInventar.ActualizarTipoCmp",
          Reply().table("result", kTipoCmpCols, {{20, "ARM", "ARMADO", "B07", 7, "ENSAMBLE"}}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsCmpM", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->FieldByName("TipoCmpId")->AsInteger(), 11);
        catalog->type(ed, "dbCodigoCmp", "ARM");
        catalog->type(ed, "dbNombreCmp", "ARMADO");
        refusals << catalog->accept(ed);

        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {}));
        refusals << typed(ed, "dbCodigoBod", "B99");

        // A blank first opens the warehouses; leaving the combo checks the choice.
        reply("TInventar.getBodegaXCod",
              Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {{7, "B07", "ENSAMBLE"}}));
        onModal(QStringLiteral("TfrmInventorySettingsBode"), [](TfrmBase& f) {
            auto& bodegas = dynamic_cast<CatalogListForm&>(f);
            ASSERT_TRUE(bodegas.tbDatos()->Locate("CodigoBod", "B07"));
            bodegas.tvDatos->focusRecNo(bodegas.tbDatos()->RecNo());
            fd::focus(bodegas.tvDatos);
            fd::pressKey(bodegas.tvDatos, Qt::Key_Tab);
        });
        catalog->type(ed, "dbCodigoBod", "");
        QWidget* combo = ed.control("dbCodigoBod");
        fd::focus(combo);
        fd::typeText(combo, QStringLiteral(" "));
        EXPECT_EQ(params("TfrmInventorySettingsBode"), QStringList{"RETURN=SI"});
        EXPECT_EQ(rec->FieldByName("CodigoBod")->AsString(), QStringLiteral("B07"));
        fd::focus(ed.control("dbNombreCmp"));
        EXPECT_EQ(rec->FieldByName("BodegaId")->AsInteger(), 7);
        EXPECT_EQ(rec->FieldByName("NombreBod")->AsString(), QStringLiteral("ENSAMBLE"));
        refusals << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsCmpM"), (QStringList{"Operacion=0", "TipoCmpId=11"}));
    EXPECT_EQ(lastParams("TInventar.getBodegaXCod"), QStringList{"CodigoBod=B07"});
    EXPECT_EQ(refusals, (QStringList{QStringLiteral("No se ha especificado la bodega"),
                                     QString::fromUtf8("El Código de la Bodega especificado no es válido"), QString()}));
    const QVariantMap saved = savedRecord("TInventar.ActualizarTipoCmp");
    EXPECT_EQ(saved.value("TipoCmpId").toInt(), 11);
    EXPECT_EQ(calls("TInventar.ActualizarTipoCmp").value(0).param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoCmp"), (QStringList{"EMP", "COR", "ARM"}));
}

// The right is "CMP" on the module's library below server "4.0" and "MOD" on its own
// program from "4.0": without it nothing is created, changed or deleted.
TEST_F(Activities, WithoutTheirRightNothingIsCreatedChangedOrDeleted)
{
    struct Case {
        const char* version;
        const char* grants;
        const char* program;
        bool allowed;
    } cases[] = {
        {"3.0", "RUN=S,CMP=S,MOD=N", "INVENTORYSETTINGS.BPL", true},
        {"3.0", "RUN=S,CMP=N,MOD=S", "INVENTORYSETTINGS.BPL", false},
        {"4.0", "RUN=S,MOD=S,CMP=N", "INVENTORYSETTINGSCMP", true},
        {"4.0", "RUN=S,MOD=N,CMP=S", "INVENTORYSETTINGSCMP", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.grants);
        QStringList asked;
        CatalogListForm* list
            = openWithRights(clock, c.version, c.grants, QStringLiteral("TfrmInventorySettingsCmpv"), {}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.program)});
        ASSERT_GT(list->tbDatos()->RecordCount(), 0);
        list->tvDatos->focusRecNo(1);
        for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(catalog->enabled(*list, a), c.allowed) << a;
        catalog->close(list);
    }
}

TEST_F(Activities, ThePickListReturnsTheIdAndAnEditKeepsTheCode)
{
    bool finished = false;
    QStringList results;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsCmpv"), {},
                   [&](CatalogListForm& list) {
                       ASSERT_TRUE(list.tbDatos()->Locate("CodigoCmp", "EMP"));
                       list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
                       fd::focus(list.tvDatos);
                       fd::pressKey(list.tvDatos, Qt::Key_Tab);
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(results, QStringList{"result=14"});

    reply("TInventar.getTipoCmpId", Reply().table("result", kTipoCmpCols, {{14, "EMP", "EMPAQUE", "B02", 2, "PRODUCCION"}}));
    CatalogEditorForm* ed = catalog->openEditor(QStringLiteral("TfrmInventorySettingsCmpM"), {"Operacion=1", "TipoCmpId=14"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TInventar.getTipoCmpId"), QStringList{"TipoCmpId=14"});
    EXPECT_FALSE(ed->control("dbCodigoCmp")->isEnabled());
    EXPECT_TRUE(ed->control("dbNombreCmp")->isEnabled());
    EXPECT_TRUE(ed->control("dbCodigoBod")->isEnabled());
}

} // namespace
} // namespace inv
