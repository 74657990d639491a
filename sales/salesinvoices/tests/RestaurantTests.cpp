// The restaurant's maps and tables: the list of maps with its rights, the map record,
// moving or joining the invoice of a table, and the point of sale's line dialog.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

namespace sales {
namespace {

QStringList itemValues(ImageComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->Items().Count(); ++i)
        out << box->Items()[i].Value;
    return out;
}

const QStringList kMapaCols{"CarpetaId:I", "PadreId:I", "CodigoCar:S10", "NombreCar", "Descripcion"};

class Restaurant : public LineFixture {
protected:
    void maps(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TInventar.getMapasRestaurante"), Reply().table(QStringLiteral("result"), kMapaCols, rows));
    }
    // The right to edit maps given or refused; every other right granted.
    void mapRight(bool granted)
    {
        permisos(QStringLiteral("RUN=S,MOD=S"));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("SALESINVOICESDGR")}},
                  Reply().value(QStringLiteral("result"), granted ? QStringLiteral("RUN=S,MOD=S") : QStringLiteral("RUN=S")));
    }
    // The tables of every map and the open invoices, by table.
    void tables(const QStringList& names, const QStringList& occupied)
    {
        QList<QVariantList> rows;
        for (int i = 0; i < names.size(); ++i)
            rows << QVariantList{i + 1, names[i]};
        reply(QStringLiteral("TInventar.getDetalleRestaurante"),
              Reply().table(QStringLiteral("Detalle"), {"ItemId:I", "NombreItm"}, rows));
        QList<QVariantList> open;
        for (int i = 0; i < occupied.size(); ++i)
            open << QVariantList{"FV", 700 + i, occupied[i]};
        reply(QStringLiteral("TInventar.getFacturasVentaPOS"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "Soporte"}, open));
    }
};

TEST_F(Restaurant, WithoutTheMapRightOnlyTheDrawingOfAMapCanBeOpened)
{
    maps({{3, 0, "SALON", "SALON PRINCIPAL", ""}});
    mapRight(false);
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesMapa"));
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvDatos"))->ColumnCount(), 4);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(action(form, QString::fromLatin1(a))->isEnabled()) << a;
    EXPECT_TRUE(action(form, QStringLiteral("acDiagrama"))->isEnabled());
}

TEST_F(Restaurant, ANewMapOnAnEmptyListHangsFromNoneAndItsCodeAndNameAreRequired)
{
    mapRight(true);
    maps({});
    reply(QStringLiteral("TInventar.getMapaRestaurante"), Reply().table(QStringLiteral("result"), kMapaCols, {}));
    reply(QStringLiteral("TInventar.ActualizarMapaRestaurante"),
          Reply().table(QStringLiteral("result"), kMapaCols, {{9, 0, "TERRAZA", "TERRAZA", ""}}));
    QStringList messagesSeen;
    onModal(QStringLiteral("TfrmSalesInvoicesCarp"), [&](TfrmBase& carp) {
        click(&carp, "btAceptar");
        messagesSeen << lastMessage();
        typeAndLeave(&carp, QStringLiteral("dbCodigoCar"), QStringLiteral("terraza"));
        click(&carp, "btAceptar");
        messagesSeen << lastMessage();
        typeAndLeave(&carp, QStringLiteral("dbNombreCar"), QStringLiteral("TERRAZA"));
        click(&carp, "btAceptar");
    });
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesMapa"));
    EXPECT_TRUE(run(form, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesCarp")), (QStringList{"Operacion=0", "CarpetaId="}));
    EXPECT_EQ(messagesSeen, (QStringList{"No se ha especificado código para la Sección / Departamento",
                                         "No se ha especificado nombre de la Sección / Departamento"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TInventar.ActualizarMapaRestaurante"));
    EXPECT_EQ(saved.value(QStringLiteral("PadreId")).toInt(), 0);
    EXPECT_EQ(saved.value(QStringLiteral("CodigoCar")).toString(), QStringLiteral("TERRAZA"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarMapaRestaurante")).value(1), QStringLiteral("Operacion=0"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCarp")), (QStringList{"Carpeta", "Operacion=0"}));
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvDatos"))->recordCount(), 1);
}

TEST_F(Restaurant, ANewMapHangsFromTheFocusedOneAndADeletionAsksFirst)
{
    mapRight(true);
    maps({{3, 0, "SALON", "SALON PRINCIPAL", ""}});
    reply(QStringLiteral("TInventar.getMapaRestaurante"),
          Reply().table(QStringLiteral("result"), kMapaCols, {{3, 0, "SALON", "SALON PRINCIPAL", ""}}));
    QString caption;
    bool pageOn = true;
    onModal(QStringLiteral("TfrmSalesInvoicesCarp"), [&](TfrmBase& carp) {
        caption = carp.Caption();
        pageOn = enabledW(&carp, "tsCaptura");
    });
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesMapa"));
    EXPECT_TRUE(run(form, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesCarp")), (QStringList{"Operacion=2", "CarpetaId=3"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getMapaRestaurante")), QStringList{"CarpetaId=3"});
    EXPECT_EQ(caption, QStringLiteral("Eliminar  Mapa Restaurante ?"));
    EXPECT_FALSE(pageOn);
}

TEST_F(Restaurant, AMoveOffersTheFreeTablesAndAJoinTheOtherOccupiedOnes)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    tables({"M1", "M2", "M3", "M4"}, {"M1", "M3", "M3"});
    reply(QStringLiteral("TInventar.ActualizarFacturaMesa"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"Documento", 701}})}));
    reply(QStringLiteral("TInventar.UnirFacturaVenta"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"Documento", 700}})}));
    struct Case { const char* proceso; QStringList offered; const char* method; QStringList sent; };
    const Case cases[] = {
        {"1", {"M2", "M4"}, "TInventar.ActualizarFacturaMesa", {"TipoDocId=FV", "Documento=701", "NombreItm=M2"}},
        {"0", {"M3"}, "TInventar.UnirFacturaVenta", {"MesaId=M1", "MesaOt=M3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proceso);
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesUniM"),
                              {"TipoDocId=FV", "Documento=701", "MesaId=M1", QStringLiteral("Proceso=") + c.proceso});
        auto* box = fd::find<ImageComboBox>(form, QStringLiteral("cbMesaId"));
        EXPECT_EQ(itemValues(box), c.offered);
        box->setItemIndex(0);
        click(form, "btAceptar");
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), c.sent);
        EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesUniM")), (QStringList{"Factura", "Operacion=1"}));
    }
}

// A table joined or moved is not asked for again: the dialog closes with its result even
// when its opener fails to take it, the error shown.
TEST_F(Restaurant, AJoinOrMoveDoneClosesTheDialogWhenTheSaleFailsToTakeIt)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    tables({"M1", "M2", "M3", "M4"}, {"M1", "M3", "M3"});
    reply(QStringLiteral("TInventar.ActualizarFacturaMesa"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"Documento", 701}})}));
    reply(QStringLiteral("TInventar.UnirFacturaVenta"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"Documento", 700}})}));
    for (const auto& [proceso, method] : {std::pair{"1", "TInventar.ActualizarFacturaMesa"}, std::pair{"0", "TInventar.UnirFacturaVenta"}}) {
        SCOPED_TRACE(proceso);
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesUniM"),
                              {"TipoDocId=FV", "Documento=701", "MesaId=M1", QStringLiteral("Proceso=") + QLatin1String(proceso)});
        form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        fd::find<ImageComboBox>(form, QStringLiteral("cbMesaId"))->setItemIndex(0);
        messages.clear();
        click(form, "btAceptar");
        EXPECT_EQ(calls(QLatin1String(method)).size(), 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
        EXPECT_FALSE(form->isVisible()) << "the dialog of a table joined or moved stayed open";
        if (form->isVisible())
            form->Close(mrCancel);
    }
}

TEST_F(Restaurant, WithNoFreeTableTheMoveIsRefused)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    tables({"M1", "M2"}, {"M1", "M2"});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesUniM"), {"TipoDocId=FV", "Documento=700", "MesaId=M1", "Proceso=1"});
    EXPECT_TRUE(itemValues(fd::find<ImageComboBox>(form, QStringLiteral("cbMesaId"))).isEmpty());
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado una Mesa"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaMesa")).isEmpty());
}

TEST_F(Restaurant, WithoutTheModuleRightNoTableCanBeChosen)
{
    permisos(QStringLiteral("RUN=S"));
    tables({"M1", "M2"}, {"M1", "M2"});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesUniM"), {"TipoDocId=FV", "Documento=700", "MesaId=M1", "Proceso=0"});
    EXPECT_FALSE(enabledW(form, "btAceptar"));
    EXPECT_FALSE(enabledW(form, "cbMesaId"));
}

TEST_F(Restaurant, ThePointOfSalesLineDialogStoresQuantityAndDescriptionWithThePriceHidden)
{
    permisos(QStringLiteral("RUN=S,MOD=S,DTO=S"));
    item({.linea = {{"Descripcion", "SIN HIELO"}}});
    saved({{"Cantidad", 3}}, {{"SubTotalMon", 7500}});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply()
              .table(QStringLiteral("result"), {"ProductoId:I"}, {{11}})
              .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row()}));
    TClientDataSet detalle;
    detalle.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    detalle.FieldDefs().Add(QStringLiteral("PrecioVta"), ftCurrency);
    detalle.CreateDataSet();
    for (int i = 1; i <= 3; ++i)
        detalle.AppendRecord({i, 1000 * i});
    detalle.SetRecNo(2);
    StringList lines{QStringLiteral("Operacion=1"), QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=501"),
                     QStringLiteral("ItemId=2")};
    lines.addObject(QStringLiteral("Detalle"), &detalle);
    QStringList got;
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesDPos"), &lines,
                                       [&got](QObject*, StringList& r) { got = r.toStringList(); }, nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    // The opener's lines come over whole, and its current line stays where it was.
    auto* dmLocal = form->findChild<ModuleData*>();
    ASSERT_NE(dmLocal, nullptr);
    EXPECT_EQ(dmLocal->requireDataSet(QStringLiteral("tbDetalle")).RecordCount(), 3);
    EXPECT_EQ(detalle.RecNo(), 2);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXCodigoBalPrecio")), (QStringList{"CodigoProd=P1", "BodegaId=1"}));
    for (const char* w : {"cbPrecioId", "dbPrecioVta", "dbDescuento", "lbPrecioMin"})
        EXPECT_FALSE(shown(form, w)) << w;
    EXPECT_FALSE(enabledW(form, "dbPrecioVta"));
    EXPECT_TRUE(enabledW(form, "dbDescuento"));
    EXPECT_FALSE(enabledW(form, "dbUnidadVta"));
    EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("dbDescripcion"))->text(), QStringLiteral("SIN HIELO"));
    EXPECT_EQ(enter(form, "dbCantidad", QStringLiteral("3")), QString());
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0);
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(rowsSent(save, "Registro").value(0).value(QStringLiteral("Cantidad")).toDouble(), 3.0);
    EXPECT_EQ(got, (QStringList{"Producto", "Factura", "Operacion=1"}));
}

TEST_F(Restaurant, ThePointOfSalesLineDialogRefusesAMissingOrNegativePrice)
{
    permisos(QStringLiteral("RUN=S,MOD=S,PRC=S"));
    const struct { double price; const char* message; } cases[] = {
        {0, "No se ha especificado el precio de Venta"},
        {-5, "El valor especificado para el precio de Venta no es un valor válido"},
    };
    for (const auto& c : cases) {
        item({.linea = {{"PrecioVta", c.price}}});
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
              Reply().table(QStringLiteral("result"), {"ProductoId:I"}, {{11}}).table(QStringLiteral("Precios"), kPrecio.names(), {}));
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDPos"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
        click(form, "btAceptar");
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message)) << c.price;
        form->Close();
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
}

} // namespace
} // namespace sales
