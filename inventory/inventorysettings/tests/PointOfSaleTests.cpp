// Points of sale: the list with its rights and the pick list sales invoicing opens, and
// the editor proposing this workstation, its code checks, pick lists and save.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/picklists/PickListDoubles.h"

namespace inv {
namespace {

const QStringList kPuntoCols{"PuestoPC", "TipoDocId:S5", "NombreTDoc", "CodigoBod:S10", "BodegaId:I", "NombreBod",
    "NumeroNit:S20", "TerceroId:I", "NombreTerc", "NitAgente:S20", "AgenteId:I", "NombreAgen", "FormaPagId:I",
    "NombrePago"};

QVariantList punto(const char* pc, const char* bodega, const char* cliente, const char* vendedor = "")
{
    return {pc, "FV", "FACTURA POS", "B01", 1, bodega, "222222222", 7, cliente, "", 0, vendedor, 1, "EFECTIVO"};
}

class PointsOfSale : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getPuntosVenta",
            Reply().table("result", kPuntoCols,
                {punto("CAJA1", "PRINCIPAL", "CLIENTES VARIOS", "ANA"), punto("CAJA2", "FARMACIA", "MOSTRADOR")}));
        reply("TInventar.getPuntoVenta",
            Reply().table("result", kPuntoCols, {punto("CAJA1", "PRINCIPAL", "CLIENTES VARIOS")}));
        reply("TInventar.getFormasPagoView",
            Reply().table(
                "result", {"FormaPagId:I", "CodigoPago", "NombrePago"}, {{1, "EF", "EFECTIVO"}, {2, "TC", "TARJETA"}}));
        reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId", "NombreTDoc", "Alcance"}, {}));
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "CodigoBod", "NombreBod"}, {}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NumeroNit", "NombreTerc"}, {}));
    }

    CatalogEditorForm* openEditor(int op, const char* pc = "CAJA1")
    {
        return catalog->openEditor(QStringLiteral("TfrmInventorySettingsPtoM"),
            {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("PuestoPC=") + pc});
    }
    static QString field(CatalogEditorForm& ed, const char* name)
    {
        return ed.tbRegistro()->FieldByName(QLatin1String(name))->AsString();
    }
};

TEST_F(PointsOfSale, TheListAsksTheRightOfPointsOfSaleAndSalesInvoicingPicksTheComputerName)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const auto& [version, program] :
        {std::pair{"3.0", "INVENTORYSETTINGS.BPL"}, std::pair{"4.0", "INVENTORYSETTINGSPOS"}}) {
        SCOPED_TRACE(version);
        QStringList asked;
        CatalogListForm* list = openWithRights(
            clock, version, "RUN=S,MOD=N,POS=N", QStringLiteral("TfrmInventorySettingsPtov"), {}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(program)});
        EXPECT_FALSE(catalog->enabled(*list, "acNuevo"));
        EXPECT_EQ(list->acCerrar->hint(), QStringLiteral("Cerrar la Ventana"));
        EXPECT_EQ(shownCaptions(*list),
            (QStringList{"Nombre PC", "T.D.", "Nombre de Bodega", "Cliente", "Nombre del Cliente",
                "Nombre del Vendedor", "Forma de Pago"}));
        catalog->close(list);
    }

    // Sales invoicing spells the class with its last letter in upper case.
    bool finished = false;
    QStringList results;
    QStringList captions;
    EXPECT_EQ(pick(
                  QStringLiteral("TfrmInventorySettingsPtoV"), {},
                  [&](CatalogListForm& list) {
                      captions = shownCaptions(list);
                      ASSERT_TRUE(list.tbDatos()->Locate("PuestoPC", "CAJA2"));
                      list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
                      fd::focus(list.tvDatos);
                      fd::pressKey(list.tvDatos, Qt::Key_Tab);
                  },
                  finished, results),
        mrOk);
    EXPECT_EQ(captions, (QStringList{"Nombre PC", "T.D.", "Nombre de Bodega", "Cliente", "Nombre del Cliente"}));
    EXPECT_EQ(results, QStringList{"result=CAJA2"});
}

TEST_F(PointsOfSale, ANewPointOfSaleIsProposedForThisComputerAndSavedWithItsDefaults)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsPtov"));
    ASSERT_TRUE(list);
    reply("TInventar.getPuntoVenta", Reply().table("result", kPuntoCols, {}));
    catalog->onEditor("TfrmInventorySettingsPtoM", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(lastParams("TInventar.getFormasPagoView"), QStringList{"Alcance=FV"});
        EXPECT_EQ(catalog->items(ed, "dbFormaPagId"), (QStringList{"1=EFECTIVO", "2=TARJETA"}));
        EXPECT_EQ(field(ed, "PuestoPC"), GetPCName());
        EXPECT_TRUE(ed.control("dbPuestoPC")->isEnabled());
        catalog->type(ed, "dbPuestoPC", "");
        reply("TContable.getTipoDocumento",
            Reply().table("result", {"TipoDocId", "NombreTDoc", "Alcance"}, {{"FP", "FACTURA POS", "FV"}}));
        reply("TInventar.getBodegaXCod",
            Reply().table("result", {"BodegaId:I", "CodigoBod", "NombreBod"}, {{4, "B04", "SUR"}}));
        reply("TContable.getTerceroXNit",
            Reply().table("result", {"TerceroId:I", "NumeroNit", "NombreTerc"}, {{9, "900", "CLINICA"}}));
        EXPECT_EQ(acceptAsFilled(ed,
                      {{"dbPuestoPC", "CAJA9"}, {"dbTipoDocId", "fp"}, {"dbCodigoBod", "b04"}, {"dbNumeroNit", "900"}}),
            (QStringList{"No se ha especificado el Puesto de Venta", "No se ha especificado el Tipo de Factura",
                "No se ha especificado la bodega de Facturación",
                "No se ha especificado el cliente para el Punto de Venta", ""}));
    });
    reply("TInventar.ActualizarPuntoVenta", Reply().table("result", kPuntoCols, {punto("CAJA9", "SUR", "CLINICA")}));
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsPtoM"), (QStringList{"Operacion=0", "PuestoPC=CAJA1"}));
    const QVariantMap rec = savedRecord("TInventar.ActualizarPuntoVenta");
    EXPECT_EQ(rec.value("PuestoPC").toString(), QStringLiteral("CAJA9"));
    EXPECT_EQ(rec.value("NombreTDoc").toString(), QStringLiteral("FACTURA POS"));
    EXPECT_EQ(rec.value("BodegaId").toInt(), 4);
    EXPECT_EQ(rec.value("NombreBod").toString(), QStringLiteral("SUR"));
    EXPECT_EQ(rec.value("TerceroId").toInt(), 9);
    // The seller and the payment form may stay empty.
    EXPECT_EQ(rec.value("NitAgente").toString(), QString());
    EXPECT_EQ(calls("TInventar.ActualizarPuntoVenta").value(0).paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(results("TfrmInventorySettingsPtoM"), (QStringList{"PuntoVta", "Operacion=0"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "PuestoPC"), (QStringList{"CAJA1", "CAJA2", "CAJA9"}));
}

TEST_F(PointsOfSale, EachCodeIsRefusedWithItsOwnMessage)
{
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->control("dbPuestoPC")->isEnabled());
    struct Case {
        const char* control;
        const char* message;
    };
    for (const Case& c : {Case{"dbTipoDocId", "El valor especificado para el Tipo de Documento no es un valor válido"},
             Case{"dbCodigoBod", "El Código de la Bodega especificado no es válido"},
             Case{"dbNumeroNit", "El Número de Identificación especificado no es válido"},
             Case{"dbNitAgente", "El código de usuario especificado no es un usuario válido"}}) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(typed(*ed, c.control, "X1"), QString::fromUtf8(c.message));
    }
    reply("TContable.getTipoDocumento",
        Reply().table("result", {"TipoDocId", "NombreTDoc", "Alcance"}, {{"FC", "COMPRAS", "FC"}}));
    EXPECT_EQ(typed(*ed, "dbTipoDocId", "FC"),
        QStringLiteral("El tipo de documento especificado no corresponde a una Factura de Venta"));
    EXPECT_EQ(field(*ed, "NombreTDoc"), QStringLiteral("FACTURA POS"));
    reply("TContable.getTerceroXNit",
        Reply().table("result", {"TerceroId:I", "NumeroNit", "NombreTerc"}, {{31, "800", "LUIS"}}));
    EXPECT_EQ(typed(*ed, "dbNitAgente", "800"), QString());
    EXPECT_EQ(ed->tbRegistro()->FieldByName("AgenteId")->AsInteger(), 31);
    EXPECT_EQ(field(*ed, "NombreAgen"), QStringLiteral("LUIS"));
    EXPECT_EQ(field(*ed, "NombreTerc"), QStringLiteral("CLIENTES VARIOS"));
    server.on("TInventar.getBodegaXCod", StandInReply::exception(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(typed(*ed, "dbCodigoBod", "B09").contains(QStringLiteral("Sin conexión")));
}

TEST_F(PointsOfSale, ASellerTakenAwayIsSavedWithoutOne)
{
    QVariantList conVendedor = punto("CAJA1", "PRINCIPAL", "CLIENTES VARIOS", "LUIS");
    conVendedor[9] = "800";
    conVendedor[10] = 31;
    reply("TInventar.getPuntoVenta", Reply().table("result", kPuntoCols, {conVendedor}));
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    ASSERT_EQ(ed->tbRegistro()->FieldByName("AgenteId")->AsInteger(), 31);
    EXPECT_EQ(typed(*ed, "dbNitAgente", ""), QString());
    EXPECT_TRUE(calls("TContable.getTerceroXNit").isEmpty());
    reply("TInventar.ActualizarPuntoVenta", Reply().table("result", kPuntoCols, {punto("CAJA1", "PRINCIPAL", "CLIENTES VARIOS")}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QVariantMap rec = savedRecord("TInventar.ActualizarPuntoVenta");
    EXPECT_EQ(rec.value("NitAgente").toString(), QString());
    EXPECT_EQ(rec.value("AgenteId").toInt(), 0);
    EXPECT_EQ(rec.value("NombreAgen").toString(), QString());
    // The client's id stays with its number.
    EXPECT_EQ(rec.value("TerceroId").toInt(), 7);
}

TEST_F(PointsOfSale, TheSellersListAsksForSellersAndTheDocumentTypeHasNoList)
{
    picklists::install();
    picklists::reset();
    picklists::script(QStringLiteral("TfrmThirdPartyRegistryView"), {QStringLiteral("result=800")});
    reply("TContable.getTerceroXNit",
        Reply().table("result", {"TerceroId:I", "NumeroNit", "NombreTerc"}, {{31, "800", "LUIS"}}));
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    for (const char* combo : {"dbTipoDocId", "dbNitAgente"}) {
        fd::focus(ed->control(QLatin1String(combo)));
        fd::pressKey(ed->control(QLatin1String(combo)), Qt::Key_B, Qt::ControlModifier);
        fd::processEvents();
    }
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")),
        (QList<QStringList>{{"RETURN=SI", "TIPOTER=V"}}));
    fd::focus(ed->control("dbNumeroNit"));
    fd::processEvents();
    EXPECT_EQ(field(*ed, "NitAgente"), QStringLiteral("800"));
    EXPECT_EQ(field(*ed, "NombreAgen"), QStringLiteral("LUIS"));
    picklists::reset();
}

TEST_F(PointsOfSale, DeletingSendsOperationTwoAndTheListDropsTheComputer)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsPtov"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("PuestoPC", "CAJA1"));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    reply("TInventar.ActualizarPuntoVenta",
        Reply().table("result", kPuntoCols, {punto("CAJA1", "PRINCIPAL", "CLIENTES VARIOS")}));
    catalog->onEditor("TfrmInventorySettingsPtoM", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Punto de venta?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(lastParams("TInventar.getPuntoVenta"), QStringList{"PuestoPC=CAJA1"});
    EXPECT_EQ(calls("TInventar.ActualizarPuntoVenta").value(0).param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "PuestoPC"), QStringList{"CAJA2"});
}

} // namespace
} // namespace inv
