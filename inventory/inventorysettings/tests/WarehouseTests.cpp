// Warehouses: the list's call and order, new / edit / delete through the editor with
// the returned row applied by key, the rights by server generation, and the pick list.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QToolBar>

namespace inv {
namespace {

class Warehouses : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getBodegas",
              Reply().table("result", kBodegaCols,
                            {bodega(3, "B03", "PRINCIPAL", "ANA"), bodega(7, "B07", "CONSIGNACION", "LUIS"),
                             bodega(9, "B09", "AVERIAS", "")}));
        reply("TInventar.getBodega", Reply().table("result", kBodegaCols, {bodega(7, "B07", "CONSIGNACION", "LUIS")}));
    }

    CatalogListForm* openList(const QStringList& lines = {})
    {
        return catalog->openList(QStringLiteral("TfrmInventorySettingsBode"), lines);
    }
    static void focusCode(CatalogListForm& list, const QString& code)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QStringLiteral("CodigoBod"), code));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }
};

TEST_F(Warehouses, TheListAsksForEveryWarehouseAndOrdersThemByName)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Bodegas / Almacenes"));
    EXPECT_EQ(list->findChild<QToolBar*>(QStringLiteral("tbMenu"))->windowTitle(), QString::fromUtf8("Menú Principal"));
    EXPECT_TRUE(lastParams("TInventar.getBodegas").isEmpty());
    EXPECT_EQ(catalog->column(list->tbDatos(), "NombreBod"), (QStringList{"AVERIAS", "CONSIGNACION", "PRINCIPAL"}));
    EXPECT_EQ(shownCaptions(*list),
              (QStringList{"Bodega", "Nombre de la Bodega", "Responsable", "Dirección", "Consg"}));
    EXPECT_FALSE(list->acAceptar->isVisible());
}

TEST_F(Warehouses, ANewWarehouseStartsFromTheFocusedIdAndIsAppendedOnceSaved)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCode(*list, "B07");
    reply("TInventar.ActualizarBodega", Reply().table("result", kBodegaCols, {bodega(12, "B12", "NUEVA", "")}));
    QString refusal;
    catalog->onEditor("TfrmInventorySettingsBodM", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QString::fromUtf8("Bodega / Almacén"));
        TClientDataSet* rec = ed.tbRegistro();
        ASSERT_EQ(rec->RecordCount(), 1);
        for (const char* flag : {"IndConsigna", "Confirma", "CtlKardex"})
            EXPECT_EQ(rec->FieldByName(QLatin1String(flag))->AsString(), QStringLiteral("N")) << flag;
        EXPECT_TRUE(rec->FieldByName("CodigoBod")->AsString().isEmpty());
        EXPECT_EQ(catalog->items(ed, "dbIndConsigna"),
                  (QStringList{"N=Bodega Propia", QString::fromUtf8("S=Clientes (Entregado en Consignación)")}));
        refusal = catalog->accept(ed);
        catalog->type(ed, "dbCodigoBod", "b12");
        catalog->type(ed, "dbNombreBod", "NUEVA");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsBodM"), (QStringList{"Operacion=0", "BodegaId=7"}));
    EXPECT_EQ(lastParams("TInventar.getBodega"), QStringList{"BodegaId=7"});
    EXPECT_EQ(refusal, QString::fromUtf8("No se ha especificado el Código para la bodega/Almacén"));
    ASSERT_EQ(calls("TInventar.ActualizarBodega").size(), 1);
    EXPECT_EQ(calls("TInventar.ActualizarBodega").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TInventar.ActualizarBodega").first().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(savedRecord("TInventar.ActualizarBodega").value("CodigoBod").toString(), QStringLiteral("B12"));
    EXPECT_EQ(results("TfrmInventorySettingsBodM").value(1), QStringLiteral("Operacion=0"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(list->tbDatos()->Locate("BodegaId", 12));
}

TEST_F(Warehouses, DeletingShowsTheWarehouseReadOnlyAndRemovesExactlyItsRow)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCode(*list, "B07");
    reply("TInventar.ActualizarBodega", Reply().table("result", kBodegaCols, {bodega(7, "B07", "CONSIGNACION", "LUIS")}));
    catalog->onEditor("TfrmInventorySettingsBodM", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QString::fromUtf8("Eliminar Bodega / Almacén?"));
        for (const char* name : {"dbCodigoBod", "dbNombreBod", "dbIndConsigna", "dbConfirma", "dbDescripcion"})
            EXPECT_FALSE(ed.control(QLatin1String(name))->isEnabled()) << name;
        // The list moved meanwhile: the deletion still finds its own row.
        list->tbDatos()->First();
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(params("TfrmInventorySettingsBodM"), (QStringList{"Operacion=2", "BodegaId=7"}));
    EXPECT_EQ(calls("TInventar.ActualizarBodega").value(0).param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoBod"), (QStringList{"B09", "B03"}));
}

TEST_F(Warehouses, TheRightIsAskedByServerGenerationAndARefusalDisablesSilently)
{
    struct Case {
        const char* version;
        const char* program;
        const char* grants;   // rights the server gives on every program
        bool allowed;
    };
    const Case cases[] = {
        {"3.0", "INVENTORYSETTINGS.BPL", "RUN=S,BOD=S,MOD=N", true},
        {"", "INVENTORYSETTINGS.BPL", "RUN=S,BOD=N,MOD=S", false},
        {"4.0", "INVENTORYSETTINGSBOD", "RUN=S,BOD=N,MOD=S", true},
        {"4.1", "INVENTORYSETTINGSBOD", "RUN=S,BOD=S,MOD=N", false},
        // Dotted numbers: "10.0" is the newer generation.
        {"10.0", "INVENTORYSETTINGSBOD", "RUN=S,BOD=N,MOD=S", true},
    };
    // Rights are kept a minute per program: each case comes later than that.
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        permisos(QString::fromLatin1(c.grants));
        const int asked = programsAsked().size();
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        EXPECT_EQ(catalog->enabled(*list, "acNuevo"), c.allowed);
        EXPECT_EQ(catalog->enabled(*list, "acEditar"), c.allowed);
        EXPECT_EQ(catalog->enabled(*list, "acEliminar"), c.allowed);
        EXPECT_TRUE(catalog->enabled(*list, "acExcel"));
        EXPECT_TRUE(messages.texts().isEmpty());
        catalog->close(list);
    }
}

TEST_F(Warehouses, AsAPickListTabReturnsTheCodeAndEscNothing)
{
    bool finished = false;
    QStringList results;
    QStringList shown;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsBode"), {},
                   [&](CatalogListForm& list) {
                       shown = shownCaptions(list);
                       focusCode(list, "B09");
                       fd::focus(list.tvDatos);
                       fd::pressKey(list.tvDatos, Qt::Key_Tab);
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(shown, (QStringList{"Bodega", "Nombre de la Bodega", "Dirección", "Consg"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=B09"});

    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsBode"), {},
                   [](CatalogListForm& list) {
                       fd::focus(list.tvDatos);
                       fd::pressKey(list.tvDatos, Qt::Key_Escape);
                   },
                   finished, results),
              mrCancel);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(results.isEmpty());
}

} // namespace
} // namespace inv
