// Units and production units: the pick lists (Enter, Tab and Ctrl+Enter on units; the
// id as text of a production unit), the unit editor closed by the right, the server's
// order of production units, new records and the required values.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace inv {
namespace {

const QStringList kUnidadCols{"UnidadId:S10", "NombreUnidad:S40", "UnitCode:S10"};
const QStringList kUprCols{"GrupoId:I", "CodigoGrp:S10", "NombreGrp", "IndEspecial:S1", "IndFactura:I"};

class Units : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getUnidades", Reply().table("result", kUnidadCols,
                                                     {{"UND", "UNIDAD", "94"}, {"CJ", "CAJA", "XBX"},
                                                      {"KG", "KILOGRAMO", "KGM"}}));
        reply("TInventar.getUnidad", Reply().table("result", kUnidadCols, {{"KG", "KILOGRAMO", "KGM"}}));
        reply("TInventar.getUnidadesProd",
              Reply().table("result", kUprCols, {{9, "LAB", "LABORATORIO", "N", 2}, {2, "CX", "CIRUGIA", "S", 1}}));
        reply("TInventar.getUnidadProdId", Reply().table("result", kUprCols, {{9, "LAB", "LABORATORIO", "N", 2}}));
    }

    static void focusRow(CatalogListForm& list, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(field, value));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }
};

TEST_F(Units, TheUnitPickListChoosesOnEnterOrTabEditsOnCtrlEnterAndKeepsEarlierResults)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int modal;
        QStringList results;
        bool edited;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, mrOk, {"Previo=1", "result=KG"}, false},
        {Qt::Key_Tab, Qt::NoModifier, mrOk, {"Previo=1", "result=KG"}, false},
        {Qt::Key_Return, Qt::ControlModifier, mrCancel, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key) + int(c.mods));
        bool edited = false;
        catalog->onEditor("TfrmInventorySettingsUndE", [&](CatalogEditorForm& ed) {
            edited = true;
            EXPECT_EQ(ed.keyStr("UnidadId"), QStringLiteral("KG"));
            EXPECT_EQ(ed.FOperacion(), rcMod);
        });
        bool finished = false;
        QStringList results;
        QStringList shown;
        const int modal = pick(QStringLiteral("TfrmInventorySettingsUndV"), {},
                               [&](CatalogListForm& list) {
                                   shown = shownCaptions(list);
                                   focusRow(list, "UnidadId", "KG");
                                   list.AddResultParam(QStringLiteral("Previo"), QStringLiteral("1"));
                                   fd::focus(list.tvDatos);
                                   fd::pressKey(list.tvDatos, c.key, c.mods);
                                   if (c.edited)
                                       fd::pressKey(list.tvDatos, Qt::Key_Escape);
                               },
                               finished, results);
        EXPECT_EQ(modal, c.modal);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(edited, c.edited);
        // No column is hidden for the choice; the codes come in order.
        EXPECT_EQ(shown, (QStringList{"Unidad", "Nombre de la Unidad", "F.E. DIAN"}));
    }
    EXPECT_EQ(lastParams("TInventar.getUnidades"), QStringList());
}

TEST_F(Units, WithoutTheRightEditStaysAndTheEditorShowsTheUnitClosed)
{
    struct Case {
        const char* version;
        const char* program;
        const char* grants;
        bool allowed;
    };
    const Case cases[] = {
        {"3.5", "INVENTORYSETTINGS.BPL", "RUN=S,UND=S,MOD=N", true},
        {"3.5", "INVENTORYSETTINGS.BPL", "RUN=S,UND=N,MOD=S", false},
        {"4.0", "INVENTORYSETTINGSUND", "RUN=S,UND=N,MOD=S", true},
        {"4.2", "INVENTORYSETTINGSUND", "RUN=S,UND=S,MOD=N", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.grants);
        QStringList asked;
        CatalogListForm* list = openWithRights(clock, c.version, c.grants, QStringLiteral("TfrmInventorySettingsUndV"), {}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked.value(0), QString::fromLatin1(c.program));
        EXPECT_EQ(catalog->enabled(*list, "acNuevo"), c.allowed);
        EXPECT_EQ(catalog->enabled(*list, "acEliminar"), c.allowed);
        EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
        focusRow(*list, "UnidadId", "KG");
        bool pageOn = false;
        bool acceptOn = false;
        catalog->onEditor("TfrmInventorySettingsUndE", [&](CatalogEditorForm& ed) {
            pageOn = ed.tsCaptura()->isEnabled();
            acceptOn = ed.btAceptar()->isEnabled();
            EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreUnidad")->AsString(), QStringLiteral("KILOGRAMO"));
        });
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_EQ(pageOn, c.allowed);
        EXPECT_EQ(acceptOn, c.allowed);
        EXPECT_TRUE(messages.texts().isEmpty());
        catalog->close(list);
    }
}

TEST_F(Units, ANewUnitNeedsCodeNameAndItsElectronicInvoiceCodeAndAnEditKeepsTheCode)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsUndV"));
    ASSERT_TRUE(list);
    focusRow(*list, "UnidadId", "CJ");
    reply("TInventar.ActualizarUnidad", Reply().table("result", kUnidadCols, {{"LT", "LITRO", "LTR"}}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsUndE", [&](CatalogEditorForm& ed) {
        EXPECT_TRUE(ed.tbRegistro()->FieldByName("UnidadId")->AsString().isEmpty());
        EXPECT_TRUE(ed.control("dbUnidadId")->isEnabled());
        refusals = acceptAsFilled(ed, {{"dbUnidadId", "lt"}, {"dbNombreUnidad", "litro"}, {"dbUnitCode", "ltr"}});
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsUndE"), (QStringList{"Operacion=0", "UnidadId=CJ"}));
    EXPECT_EQ(refusals, (QStringList{QString::fromUtf8("No se ha especificado el Código de la Unidad"),
                                     QString::fromUtf8("No se ha especificado el Nombre de la Unidad"),
                                     QString::fromUtf8("No se ha especificado el Tipo DIAN (código para la factura "
                                                       "electrónica) de la Unidad"),
                                     QString()}));
    ASSERT_EQ(calls("TInventar.ActualizarUnidad").size(), 1);
    EXPECT_EQ(savedRecord("TInventar.ActualizarUnidad"),
              (QVariantMap{{"UnidadId", "LT"}, {"NombreUnidad", "LITRO"}, {"UnitCode", "LTR"}}));
    EXPECT_TRUE(list->tbDatos()->Locate("UnidadId", "LT"));

    catalog->onEditor("TfrmInventorySettingsUndE",
                      [&](CatalogEditorForm& ed) { EXPECT_FALSE(ed.control("dbUnidadId")->isEnabled()); });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
}

TEST_F(Units, ProductionUnitsKeepTheServersOrderAndThePickListReturnsTheId)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsUprv"));
    ASSERT_TRUE(list);
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoGrp"), (QStringList{"LAB", "CX"}));
    EXPECT_EQ(list->tvDatos->columnByField("IndFactura")->ImageItems.descriptionOf(QStringLiteral("2")),
              QStringLiteral("Al momento de Capturar Resultados del Procedimiento"));
    reply("TInventar.getUnidadesProd",
          Reply().table("result", kUprCols, {{2, "CX", "CIRUGIA", "S", 1}, {5, "AMB", "AMBULANCIA", "N", 1},
                                             {9, "LAB", "LABORATORIO", "N", 2}}));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoGrp"), (QStringList{"CX", "AMB", "LAB"}));
    catalog->close(list);

    bool finished = false;
    QStringList results;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsUprv"), {},
                   [&](CatalogListForm& l) {
                       focusRow(l, "CodigoGrp", "AMB");
                       l.AddResultParam(QStringLiteral("Previo"), QStringLiteral("1"));
                       fd::focus(l.tvDatos);
                       fd::pressKey(l.tvDatos, Qt::Key_Tab);
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(results, QStringList{"result=5"});
}

TEST_F(Units, ANewProductionUnitIsBilledWhenOrderedAndNotForSpecialties)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsUprv"));
    ASSERT_TRUE(list);
    focusRow(*list, "CodigoGrp", "LAB");
    reply("TInventar.ActualizarUnidadProd", Reply().table("result", kUprCols, {{12, "RX", "IMAGENES", "N", 1}}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsUprM", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->FieldByName("IndEspecial")->AsString(), QStringLiteral("N"));
        EXPECT_EQ(rec->FieldByName("IndFactura")->AsInteger(), 1);
        EXPECT_TRUE(rec->FieldByName("CodigoGrp")->AsString().isEmpty());
        refusals = acceptAsFilled(ed, {{"dbCodigoGrp", "RX"}, {"dbNombreGrp", "IMAGENES"}});
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsUprM"), (QStringList{"Operacion=0", "GrupoId=9"}));
    EXPECT_EQ(lastParams("TInventar.getUnidadProdId"), QStringList{"GrupoId=9"});
    EXPECT_EQ(refusals, (QStringList{QString::fromUtf8("No se ha especificado el Código"),
                                     QString::fromUtf8("No se ha especificado el Nombre"), QString()}));
    EXPECT_EQ(savedRecord("TInventar.ActualizarUnidadProd").value("IndFactura").toInt(), 1);
    EXPECT_EQ(calls("TInventar.ActualizarUnidadProd").value(0).param("Operacion"), QStringLiteral("0"));
    // The saved row joins the list where the server's order leaves it: at the end.
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoGrp"), (QStringList{"LAB", "CX", "RX"}));

    catalog->onEditor("TfrmInventorySettingsUprM", [&](CatalogEditorForm& ed) {
        EXPECT_FALSE(ed.control("dbCodigoGrp")->isEnabled());
        EXPECT_TRUE(ed.control("dbNombreGrp")->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
}

} // namespace
} // namespace inv
