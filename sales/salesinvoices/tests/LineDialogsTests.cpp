// The small line dialogs: quantity, price list and discount (with the supervisor a
// cashier without the discount right needs), one discount for the whole document, the
// size-colour quantities, the lines a return takes over from its invoice and the lot,
// size-colour or serial of a product; and the supervisor's authorization itself.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QCoreApplication>

namespace sales {
namespace {

class LineDialogs : public LineFixture {
protected:
    // The supervisor's credentials typed and accepted in the next authorization.
    void supervisorTypes(const QString& user = QStringLiteral("SUPER"))
    {
        onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [user](TfrmBase& autr) {
            fd::find<TextEdit>(&autr, QStringLiteral("edAutorizaId"))->setText(user);
            fd::find<TextEdit>(&autr, QStringLiteral("edPassword"))->setText(QStringLiteral("clave"));
            click(&autr, "btAceptar");
        });
    }
    // The client's one pending remission (RS-12, worth ARemissionTotal) and the pending
    // lines its tick brings.
    void pendingRemission(int ARemissionTotal, const QList<QVariantList>& ALines)
    {
        const QStringList lineCols{"TrasladoId:I", "TipoDocId:S4", "Documento:L", "CodigoProd:S20", "NombreProd", "LoteNro:S20",
                                   "Cantidad:F", "UnidadVta:S10", "PrecioVta:C", "SubTotal:C", "Descuento:C"};
        reply(QStringLiteral("TInventar.getResimionesPendientesxVenta"),
              Reply()
                  .table(QStringLiteral("result"), {"TrasladoId:I", "TipoDocId:S4", "Documento:L", "FechaMov:D", "Descripcion", "SubTotal:C"},
                         {{70, "RS", 12, QDateTime(QDate(2024, 2, 1), QTime()), "ENTREGA", ARemissionTotal}})
                  .table(QStringLiteral("Productos"), lineCols, {}));
        reply(QStringLiteral("TInventar.getProdPendientexRemision"), Reply().table(QStringLiteral("result"), lineCols, ALines));
    }
    void supervisor(int usuarioId, const QString& rights)
    {
        reply(QStringLiteral("TConsole.VerificarUsuario"),
              usuarioId ? Reply().table(QStringLiteral("result"), {"UsuarioId:I"}, {{usuarioId}})
                        : Reply().table(QStringLiteral("result"), {"UsuarioId:I"}, {}));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("UsuarioId"), QString::number(usuarioId)}},
                  Reply().value(QStringLiteral("result"), rights));
    }
};

TEST_F(LineDialogs, TheQuantityIsCheckedThenTheLineIsStoredWithItsOperation)
{
    item({.linea = {{"UnidadInv", "UND"}, {"UnidadAlt1", "CAJA"}, {"UnidadAlt2", ""}, {"UnidadVta", "PAQ"}}});
    saved({{"Cantidad", 3}}, {{"SubTotalMon", 7500}});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCant"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getItemFactura")), (QStringList{"TipoDocId=FV", "Documento=501", "ItemId=4"}));
    auto* units = fd::find<ImageComboBox>(form, QStringLiteral("dbUnidadVta"));
    QStringList offered;
    for (int i = 0; i < units->Items().Count(); ++i)
        offered << units->Items()[i].Value;
    EXPECT_EQ(offered, (QStringList{"UND", "CAJA", "PAQ"}));
    EXPECT_FALSE(units->isEnabled());

    const struct { const char* typed; const char* message; } refused[] = {
        {"0", "No se ha especificado la Cantidad del producto"},
        {"-1", "El valor especificado para Cantidad no es un valor válido"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(enter(form, "dbCantidad", QString::fromLatin1(c.typed)), QString());
        click(form, "btAceptar");
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message)) << c.typed;
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());

    EXPECT_EQ(enter(form, "dbCantidad", QStringLiteral("3")), QString());
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(rowsSent(save, "Registro").value(0).value(QStringLiteral("Cantidad")).toDouble(), 3.0);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCant")), (QStringList{"Producto", "Factura", "Operacion=1"}));
}

TEST_F(LineDialogs, WithoutModifyRightsTheQuantityCannotBeChanged)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCant"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    EXPECT_FALSE(enabledW(form, "btAceptar"));
    EXPECT_FALSE(enabledW(form, "dbCantidad"));
}

TEST_F(LineDialogs, ACashierWithoutTheDiscountRightNeedsASupervisorForPriceAndDiscount)
{
    // Without "MOD" the consent frees the price, the discount and the accept button, not
    // the price list.
    // The program's options are kept a minute: each case asks them afresh.
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    struct Case { const char* rights; bool authorized; bool priceFree; bool listFree; };
    for (const Case c : {Case{"RUN=S,MOD=S", true, true, true}, Case{"RUN=S,MOD=S", false, false, true},
                         Case{"RUN=S", true, true, false}}) {
        SCOPED_TRACE(std::string(c.rights) + (c.authorized ? " authorized" : ""));
        clock.advanceSecs(180);
        permisos(QString::fromLatin1(c.rights));
        supervisor(77, QStringLiteral("ETM=S,DTO=S"));
        if (c.authorized)
            supervisorTypes();
        else
            onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [](TfrmBase&) {});
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
              Reply()
                  .table(QStringLiteral("result"), {"ProductoId:I", "NombreProd"}, {{11, "GASEOSA"}})
                  .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row()}));
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPUnd"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
        ASSERT_NE(request(QStringLiteral("TfrmSalesInvoicesAutr")), nullptr);
        EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesAutr")), QStringList{"Opcion=DTO"});
        for (const char* w : {"dbPrecioVta", "dbDescuento"})
            EXPECT_EQ(enabledW(form, w), c.priceFree) << w;
        EXPECT_EQ(enabledW(form, "cbPrecioId"), c.listFree);
        EXPECT_TRUE(enabledW(form, "btAceptar"));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXCodigoBalPrecio")), (QStringList{"CodigoProd=P1", "BodegaId=1"}));
        form->Close();
    }
}

TEST_F(LineDialogs, PriceListsAreListedByTheCompanysPriceBasisAndChoosingOnePricesTheLine)
{
    permisos(QStringLiteral("RUN=S,MOD=S,PRC=S,DTO=S"));
    const QList<QVariantMap> precios{
        {{"PrecioId", 1}, {"CodigoLst", "L01"}, {"NombreLst", "LISTA"}, {"Precio", 2500}, {"PrecioIVA", 2975}},
        {{"PrecioId", 2}, {"CodigoLst", "L02"}, {"NombreLst", "IVA INCLUIDO"}, {"Precio", 0}, {"PrecioIVA", 5000},
         {"Descuento", 10}, {"PrecioMin", 80}}};
    struct Case { const char* preciosIva; QStringList listed; };
    const Case cases[] = {{"N", {"L01 - LISTA  (VIGENCIA : 01/03/2024)"}},
                          {"S", {"L01 - LISTA  (VIGENCIA : 01/03/2024)", "L02 - IVA INCLUIDO  (VIGENCIA : 01/03/2024)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preciosIva);
        item({.precios = precios, .empresa = {{"PreciosIVA", c.preciosIva}}});
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
              Reply()
                  .table(QStringLiteral("result"), {"ProductoId:I"}, {{11}})
                  .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row(precios[0]), kPrecio.row(precios[1])}));
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPUnd"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
        auto* lists = fd::find<ImageComboBox>(form, QStringLiteral("cbPrecioId"));
        QStringList listed;
        for (int i = 0; i < lists->Items().Count(); ++i)
            listed << lists->Items()[i].Description;
        EXPECT_EQ(listed, c.listed);
        if (lists->Items().Count() == 2) {
            lists->setItemIndex(1);
            EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbPrecioVta"))->Value(), 5000.0);
            EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbDescuento"))->Value(), 10.0);
            EXPECT_TRUE(shown(form, "lbValorMin"));
            EXPECT_EQ(label(form, "lbValorMin"), QStringLiteral("4,000.00"));
        }
        form->Close();
    }
}

TEST_F(LineDialogs, ThePriceOfALineIsCheckedBeforeItIsStored)
{
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply().table(QStringLiteral("result"), {"ProductoId:I"}, {{11}}).table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row()}));
    saved();
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPUnd"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    const struct { const char* typed; const char* message; } refused[] = {
        {"0", "No se ha especificado el precio de Venta"},
        {"-5", "El valor especificado para el precio de Venta no es un valor válido"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(enter(form, "dbPrecioVta", QString::fromLatin1(c.typed)), QString());
        click(form, "btAceptar");
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message)) << c.typed;
    }
    EXPECT_EQ(enter(form, "dbPrecioVta", QStringLiteral("2300")), QString());
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0);
    EXPECT_EQ(rowsSent(save, "Registro").value(0).value(QStringLiteral("PrecioVta")).toDouble(), 2300.0);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesPUnd")), (QStringList{"Producto", "Factura", "Operacion=1"}));
}

// A line the dialog stored itself is never offered for a second Aceptar: a sale that
// fails to take it has its error shown, and the dialog closes all the same.
TEST_F(LineDialogs, ALineStoredClosesItsDialogWhenTheSaleFailsToTakeIt)
{
    saved({{"Cantidad", 3}}, {{"SubTotalMon", 7500}});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCant"), {"Operacion=1", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    EXPECT_EQ(enter(form, "dbCantidad", QStringLiteral("3")), QString());
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(form->isVisible()) << "the dialog of a line stored stayed open";
    if (form->isVisible())
        form->Close(mrCancel);
}

TEST_F(LineDialogs, OneDiscountForTheWholeDocumentIsSentAsOneRow)
{
    reply(QStringLiteral("TInventar.AplicarDescuentoFactura"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"SubTotalMon", 9000}})}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDPrc"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(enter(form, "edPorcentaje", QStringLiteral("12.5")), QString());
    click(form, "btAceptar");
    const StandInRequest sent = calls(QStringLiteral("TInventar.AplicarDescuentoFactura")).value(0);
    EXPECT_EQ(sent.paramNames(), QStringList{"Params"});
    const QList<QVariantMap> rows = rowsSent(sent, "Params");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("FV"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Documento")).toLongLong(), 501);
    EXPECT_EQ(rows[0].value(QStringLiteral("Descuento")).toDouble(), 12.5);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesDPrc")), (QStringList{"Operacion=1", "Factura"}));
}

TEST_F(LineDialogs, SizeColourQuantitiesStartFromTheOnesChosenBeforeAndOnlyChosenPairsGoBack)
{
    reply(QStringLiteral("TInventar.getLoteInvFind"),
          Reply().table(QStringLiteral("result"),
                        {"LoteNro:S30", "Talla:S5", "NomTalla", "Color:S5", "NomColor", "Cantidad:F"},
                        {{"M-AZ", "M", "MEDIANA", "AZ", "AZUL", 7}, {"S-RO", "S", "PEQUEÑA", "RO", "ROJO", 4},
                         {"M-RO", "M", "MEDIANA", "RO", "ROJO", 2}}));
    TClientDataSet detalle;
    detalle.FieldDefs().Add(QStringLiteral("LoteNro"), ftString, 30);
    detalle.FieldDefs().Add(QStringLiteral("Cantidad"), ftFloat);
    detalle.CreateDataSet();
    detalle.AppendRecord({"M-AZ", 3});
    detalle.AppendRecord({"S-RO", 1});
    StringList lines{QStringLiteral("ProductoId=11"), QStringLiteral("BodegaId=1")};
    lines.addObject(QStringLiteral("Detalle"), &detalle);
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesDTyC"), &lines, {}, nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getLoteInvFind")), (QStringList{"ProductoId=11", "BodegaId=1"}));
    TClientDataSet* rows = table(form, "tbDetalle");
    QStringList shownRows;
    for (rows->First(); !rows->Eof(); rows->Next())
        shownRows << rows->FieldByName("LoteNro")->AsString() + QLatin1Char(' ') + rows->FieldByName("Saldo")->AsCurrency().toString() +
                         QLatin1Char(' ') + rows->FieldByName("Cantidad")->AsCurrency().toString();
    // Ordered by size and colour; the stock beside what was chosen before.
    EXPECT_EQ(shownRows, (QStringList{"M-AZ 7 3", "M-RO 2 0", "S-RO 4 1"}));

    ASSERT_TRUE(rows->Locate("LoteNro", "S-RO"));
    rows->Edit();
    rows->FieldByName("Cantidad")->SetAsCurrency(Currency());
    rows->Post();
    ASSERT_TRUE(rows->Locate("LoteNro", "M-RO"));
    rows->Edit();
    rows->FieldByName("Cantidad")->SetAsCurrency(Currency::fromInt(2));
    rows->Post();
    click(form, "btAceptar");
    QStringList back;
    for (detalle.First(); !detalle.Eof(); detalle.Next())
        back << detalle.FieldByName("LoteNro")->AsString() + QLatin1Char('=') + detalle.FieldByName("Cantidad")->AsCurrency().toString();
    EXPECT_EQ(back, (QStringList{"M-AZ=3", "M-RO=2"}));
    EXPECT_NE(detalle.FindField(QStringLiteral("Talla")), nullptr);
}

TEST_F(LineDialogs, TheReturnTakesTheTickedLinesAndNoneIsStillAskedOfTheServer)
{
    reply(QStringLiteral("TInventar.getFacturaXDevolver"),
          Reply().table(QStringLiteral("result"),
                        {"ItemId:I", "FechaDoc:D", "CodigoProd:S20", "NombreProd", "Descripcion", "Cantidad:F", "UnidadVta:S10",
                         "PrecioVta:C", "SubTotalMon:C", "TotalIVAMon:C", "TotalFacMon:C"},
                        {{1, QDateTime(QDate(2024, 2, 1), QTime()), "P1", "GASEOSA", "", 2, "UND", 2500, 5000, 950, 5950},
                         {2, QDateTime(QDate(2024, 2, 1), QTime()), "P2", "PAN", "", 1, "UND", 1200, 1200, 0, 1200}}));
    reply(QStringLiteral("TInventar.AgregarFacturaADevolucion"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {})
              .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row({{"Alcance", "DV"}})})
              .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {}));
    const QStringList lines{"TipoDocId=DV", "Documento=9", "TipoDocAn=FV", "DocumentoAn=501"};
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDVen"), lines);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaXDevolver")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    TClientDataSet* rows = table(form, "tbDetalle");
    EXPECT_EQ(rows->FieldByName("FacturaNro")->AsString(), QStringLiteral("FV-501"));
    EXPECT_EQ(rows->FieldByName("Selected")->AsString(), QStringLiteral("N"));
    click(form, "btAceptar");
    const StandInRequest none = calls(QStringLiteral("TInventar.AgregarFacturaADevolucion")).value(0);
    EXPECT_EQ(none.paramNames(), (QStringList{"TipoDocId", "Documento", "Registros"}));
    EXPECT_TRUE(rowsSent(none, "Registros").isEmpty());
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesDVen")), (QStringList{"Registros", "Factura", "Errores"}));

    form = open(QStringLiteral("TfrmSalesInvoicesDVen"), lines);
    rows = table(form, "tbDetalle");
    ASSERT_TRUE(rows->Locate("ItemId", 2));
    rows->Edit();
    rows->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
    rows->Post();
    click(form, "btAceptar");
    const QList<QVariantMap> sent = rowsSent(calls(QStringLiteral("TInventar.AgregarFacturaADevolucion")).value(1), "Registros");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("CodigoProd")).toString(), QStringLiteral("P2"));
    EXPECT_EQ(sent[0].value(QStringLiteral("FacturaNro")).toString(), QStringLiteral("FV-501"));
}

// Lines the server added to a sale are never offered to be added again: a sale that fails
// to take them has its error shown, and the dialog closes all the same.
TEST_F(LineDialogs, LinesAddedCloseTheirDialogWhenTheSaleFailsToTakeThem)
{
    reply(QStringLiteral("TInventar.getFacturaXDevolver"),
          Reply().table(QStringLiteral("result"),
                        {"ItemId:I", "FechaDoc:D", "CodigoProd:S20", "NombreProd", "Descripcion", "Cantidad:F", "UnidadVta:S10",
                         "PrecioVta:C", "SubTotalMon:C", "TotalIVAMon:C", "TotalFacMon:C"},
                        {{1, QDateTime(QDate(2024, 2, 1), QTime()), "P1", "GASEOSA", "", 2, "UND", 2500, 5000, 950, 5950}}));
    reply(QStringLiteral("TPedido.getPedidosPendientesxVenta"),
          Reply().table(QStringLiteral("result"),
                        {"TipoDocId:S4", "Documento:L", "FechaPed:D", "OrdenCPra:S20", "CodigoProd:S20", "NombreProd", "Descripcion",
                         "DescripDet", "Cantidad:F", "UnidadVta:S10", "PrecioVta:C", "SubTotal:C"},
                        {{"PV", 31, QDateTime(QDate(2024, 2, 1), QTime()), "OC-9", "P1", "GASEOSA", "", "", 2, "UND", 2500, 5000}}));
    const QByteArray added = Reply()
                                 .table(QStringLiteral("result"), kDetalleCols, {})
                                 .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row()})
                                 .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {});
    reply(QStringLiteral("TInventar.AgregarFacturaADevolucion"), added);
    reply(QStringLiteral("TInventar.AgregarPedidosAFactura"), added);
    const struct {
        const char* form;
        QStringList lines;
        const char* store;
    } cases[] = {
        {"TfrmSalesInvoicesDVen", {"TipoDocId=DV", "Documento=9", "TipoDocAn=FV", "DocumentoAn=501"},
         "TInventar.AgregarFacturaADevolucion"},
        {"TfrmSalesInvoicesPedV", {"TipoDocId=FV", "Documento=501"}, "TInventar.AgregarPedidosAFactura"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        TfrmBase* form = open(QLatin1String(c.form), c.lines);
        form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        TClientDataSet* rows = table(form, "tbDetalle");
        rows->Edit();
        rows->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
        rows->Post();
        messages.clear();
        click(form, "btAceptar");
        EXPECT_EQ(calls(QLatin1String(c.store)).size(), 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
        EXPECT_FALSE(form->isVisible()) << "the dialog of lines added stayed open";
        if (form->isVisible())
            form->Close(mrCancel);
    }
}

// The pending order lines: each shows its order; the ticked ones go to an invoice, or
// to a remission when the warehouse transfers open the dialog.
TEST_F(LineDialogs, TheTickedOrderLinesJoinTheInvoiceOrTheRemission)
{
    reply(QStringLiteral("TPedido.getPedidosPendientesxVenta"),
          Reply().table(QStringLiteral("result"),
                        {"TipoDocId:S4", "Documento:L", "FechaPed:D", "OrdenCPra:S20", "CodigoProd:S20", "NombreProd", "Descripcion",
                         "DescripDet", "Cantidad:F", "UnidadVta:S10", "PrecioVta:C", "SubTotal:C"},
                        {{"PV", 31, QDateTime(QDate(2024, 2, 1), QTime()), "OC-9", "P1", "GASEOSA", "", "", 2, "UND", 2500, 5000},
                         {"PV", 32, QDateTime(QDate(2024, 2, 2), QTime()), "", "P2", "PAN", "", "", 1, "UND", 1200, 1200}}));
    const QByteArray added = Reply()
                                 .table(QStringLiteral("result"), kDetalleCols, {})
                                 .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row()})
                                 .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {});
    reply(QStringLiteral("TInventar.AgregarPedidosAFactura"), added);
    reply(QStringLiteral("TInventar.AgregarPedidosARemision"), added);
    for (const auto& [origen, method] : {std::pair{"", "TInventar.AgregarPedidosAFactura"},
                                         std::pair{"Origen=REM", "TInventar.AgregarPedidosARemision"}}) {
        SCOPED_TRACE(method);
        QStringList lines{"TipoDocId=FV", "Documento=501"};
        if (*origen)
            lines << QString::fromLatin1(origen);
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPedV"), lines);
        EXPECT_EQ(lastParams(QStringLiteral("TPedido.getPedidosPendientesxVenta")),
                  (QStringList{"TipoDocId=FV", "Documento=501", QStringLiteral("Origen=") + QString::fromLatin1(origen).mid(7)}));
        TClientDataSet* rows = table(form, "tbDetalle");
        EXPECT_EQ(rows->FieldByName("PedidoNro")->AsString(), QStringLiteral("PV-31"));
        EXPECT_EQ(rows->FieldByName("Selected")->AsString(), QStringLiteral("N"));
        ASSERT_TRUE(rows->Locate("Documento", 32));
        rows->Edit();
        rows->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
        rows->Post();
        click(form, "btAceptar");
        const StandInRequest sent = calls(QString::fromLatin1(method)).value(0);
        EXPECT_EQ(sent.paramNames(), (QStringList{"TipoDocId", "Documento", "Documentos"}));
        const QList<QVariantMap> chosen = rowsSent(sent, "Documentos");
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen[0].value(QStringLiteral("PedidoNro")).toString(), QStringLiteral("PV-32"));
        EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesPedV")), (QStringList{"Registros", "Factura", "Errores"}));
    }
}

// The client's remissions: a ticked one brings its pending lines, unticked it takes them
// away; an unticked line stays at no value and goes with its tick.
TEST_F(LineDialogs, TheRemissionsTickedBringTheirLinesAndEveryLineGoesWithItsTick)
{
    pendingRemission(6200, {{70, "RS", 12, "P1", "GASEOSA", "", 2, "UND", 2500, 5000, 0},
                            {70, "RS", 12, "P2", "PAN", "", 1, "UND", 1200, 1200, 0}});
    reply(QStringLiteral("TInventar.getProductosRemision"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {})
              .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row()})
              .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesRemS"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getResimionesPendientesxVenta")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha seleccionado ningún Producto a importar"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getProductosRemision")).isEmpty());

    TClientDataSet* remisiones = table(form, "tbRemisiones");
    TClientDataSet* lineas = table(form, "tbProductos");
    EXPECT_EQ(remisiones->FieldByName("Selected")->AsString(), QStringLiteral("N"));
    for (const char* tick : {"S", "N", "S"}) {
        remisiones->Edit();
        remisiones->FieldByName("Selected")->SetAsString(QLatin1String(tick));
        remisiones->Post();
    }
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProdPendientexRemision")), QStringList{"TrasladoId=70"});
    ASSERT_EQ(lineas->RecordCount(), 2) << "ticked, unticked and ticked again: its lines once";
    EXPECT_EQ(lineas->FieldByName("Remision")->AsString(), QStringLiteral("RS-12"));
    ASSERT_TRUE(lineas->Locate("CodigoProd", "P1"));
    for (const auto& [tick, subtotal] : {std::pair{"N", 0}, std::pair{"S", 5000}, std::pair{"N", 0}}) {
        lineas->Edit();
        lineas->FieldByName("Seleccionado")->SetAsString(QLatin1String(tick));
        lineas->Post();
        EXPECT_EQ(lineas->FieldByName("SubTotal")->AsCurrency(), Currency::fromInt(subtotal)) << tick;
    }
    click(form, "btAceptar");
    const StandInRequest sent = calls(QStringLiteral("TInventar.getProductosRemision")).value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"TipoDocId", "Documento", "Documentos"}));
    const QList<QVariantMap> rows = rowsSent(sent, "Documentos");
    ASSERT_EQ(rows.size(), 2);
    QStringList ticks;
    for (const QVariantMap& r : rows)
        ticks << r.value(QStringLiteral("CodigoProd")).toString() + QLatin1Char('=') + r.value(QStringLiteral("Seleccionado")).toString();
    EXPECT_EQ(ticks, (QStringList{"P1=N", "P2=S"}));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesRemS")), (QStringList{"Registros", "Factura", "Errores"}));
}

// The ticks of the pending orders and remissions are given in their grids: the space bar
// on a row's tick column turns it over (a remission ticked brings its lines ticked), and
// no other column of those grids takes typing.
TEST_F(LineDialogs, ThePendingOrdersAndRemissionsAreTickedInTheirGrids)
{
    reply(QStringLiteral("TPedido.getPedidosPendientesxVenta"),
          Reply().table(QStringLiteral("result"),
                        {"TipoDocId:S4", "Documento:L", "FechaPed:D", "OrdenCPra:S20", "CodigoProd:S20", "NombreProd", "Descripcion",
                         "DescripDet", "Cantidad:F", "UnidadVta:S10", "PrecioVta:C", "SubTotal:C"},
                        {{"PV", 31, QDateTime(QDate(2024, 2, 1), QTime()), "OC-9", "P1", "GASEOSA", "", "", 2, "UND", 2500, 5000}}));
    pendingRemission(6200, {{70, "RS", 12, "P1", "GASEOSA", "", 2, "UND", 2500, 5000, 0}});
    const struct {
        const char* form;
        const char* page;  // the page the grid stands on ("": the form's own)
        const char* grid;
        const char* table;
        const char* tick;
    } cases[] = {
        {"TfrmSalesInvoicesPedV", "", "tvPedidos", "tbDetalle", "Selected"},
        {"TfrmSalesInvoicesRemS", "", "tvRemisiones", "tbRemisiones", "Selected"},
        {"TfrmSalesInvoicesRemS", "tsProductos", "tvProductos", "tbProductos", "Seleccionado"},
    };
    TfrmBase* form = nullptr;
    QString opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        if (opened != QLatin1String(c.form)) {
            if (form)
                form->Close(mrCancel);
            form = open(QLatin1String(c.form), {"TipoDocId=FV", "Documento=501"});
            opened = QLatin1String(c.form);
        }
        if (*c.page)
            fd::find<PageControl>(form, QStringLiteral("pcRemisiones"))->setCurrentWidget(fd::find<QWidget>(form, QLatin1String(c.page)));
        auto* grid = fd::find<GridView>(form, QLatin1String(c.grid));
        TClientDataSet* rows = table(form, c.table);
        ASSERT_GT(rows->RecordCount(), 0);
        for (int i = 0; i < grid->ColumnCount(); ++i) {
            GridColumn* column = grid->Columns(i);
            EXPECT_EQ(grid->canEdit(grid->indexOf(0, column)), column->FieldName() == QLatin1String(c.tick)) << s(column->FieldName());
        }
        rows->First();
        const QString before = rows->FieldByName(QLatin1String(c.tick))->AsString();
        grid->setFocus();
        grid->setCurrentIndex(grid->indexOf(0, grid->columnByField(QLatin1String(c.tick))));
        fd::pressKey(grid, Qt::Key_Space);
        fd::processEvents();
        rows->First();
        EXPECT_EQ(rows->FieldByName(QLatin1String(c.tick))->AsString(),
                  before == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
    }
    form->Close(mrCancel);
}

// Remission lines the server added to a sale are never offered to be added again: a sale
// that fails to take them has its error shown, and the dialog closes all the same.
TEST_F(LineDialogs, RemissionLinesAddedCloseTheDialogWhenTheSaleFailsToTakeThem)
{
    pendingRemission(6200, {{70, "RS", 12, "P1", "GASEOSA", "", 2, "UND", 2500, 5000, 0}});
    reply(QStringLiteral("TInventar.getProductosRemision"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {})
              .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row()})
              .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesRemS"), {"TipoDocId=FV", "Documento=501"});
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    TClientDataSet* remisiones = table(form, "tbRemisiones");
    remisiones->Edit();
    remisiones->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
    remisiones->Post();
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.getProductosRemision")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(form->isVisible()) << "the dialog of lines added stayed open";
    if (form->isVisible())
        form->Close(mrCancel);
}

TEST_F(LineDialogs, RemissionLinesAreTakenOnceAndNoneIsHandedBackAsRefused)
{
    pendingRemission(5000, {{70, "RS", 12, "P1", "GASEOSA", "", 2, "UND", 2500, 5000, 0}});
    // Every line taken: the reply brings no refused rows at all.
    reply(QStringLiteral("TInventar.getProductosRemision"),
        Reply()
            .table(QStringLiteral("result"), kDetalleCols, {})
            .table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row()}));
    int refused = -1;
    TfrmBase* form = shell->open(QStringLiteral("TfrmSalesInvoicesRemS"), {"TipoDocId=FV", "Documento=501"}, library,
        [&refused](QObject*, StringList& r) {
            TClientDataSet* e = TfrmBase::getClientDataSet(r, QStringLiteral("Errores"));
            refused = e && e->Active() ? e->RecordCount() : 0;
        });
    TClientDataSet* remisiones = table(form, "tbRemisiones");
    remisiones->Edit();
    remisiones->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
    remisiones->Post();
    ASSERT_EQ(table(form, "tbProductos")->RecordCount(), 1);
    // A second remission whose pending lines are gone meanwhile: its reply brings none.
    remisiones->Append();
    remisiones->FieldByName("TrasladoId")->SetAsInteger(71);
    remisiones->FieldByName("Selected")->SetAsString(QStringLiteral("N"));
    remisiones->Post();
    server.on(QStringLiteral("TInventar.getProdPendientexRemision"),
        {{QStringLiteral("TrasladoId"), QStringLiteral("71")}}, StandInReply::object(Reply().json()));
    remisiones->Edit();
    remisiones->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
    remisiones->Post();
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProdPendientexRemision")), QStringList{"TrasladoId=71"});
    EXPECT_EQ(table(form, "tbProductos")->RecordCount(), 1) << "the first remission's lines once";
    click(form, "btAceptar");
    ASSERT_EQ(calls(QStringLiteral("TInventar.getProductosRemision")).size(), 1) << s(lastMessage());
    EXPECT_EQ(refused, 0) << "the remission's pending lines are no refused rows";
}

// A remission whose pending lines the server fails to give is not left ticked without
// them: it goes back to unticked, and ticking it again asks for them again.
TEST_F(LineDialogs, ARemissionWhoseLinesFailToComeIsUntickedAgain)
{
    const QStringList lineCols{"TrasladoId:I", "TipoDocId:S4", "Documento:L", "CodigoProd:S20", "NombreProd",
                               "Cantidad:F", "UnidadVta:S10", "PrecioVta:C", "SubTotal:C", "Descuento:C"};
    reply(QStringLiteral("TInventar.getResimionesPendientesxVenta"),
          Reply()
              .table(QStringLiteral("result"), {"TrasladoId:I", "TipoDocId:S4", "Documento:L", "FechaMov:D", "Descripcion", "SubTotal:C"},
                     {{70, "RS", 12, QDateTime(QDate(2024, 2, 1), QTime()), "ENTREGA", 5000}})
              .table(QStringLiteral("Productos"), lineCols, {}));
    server.on(QStringLiteral("TInventar.getProdPendientexRemision"), StandInReply::exception(QStringLiteral("Sin conexión")));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesRemS"), {"TipoDocId=FV", "Documento=501"});
    TClientDataSet* remisiones = table(form, "tbRemisiones");
    const auto tick = [remisiones] {
        remisiones->Edit();
        remisiones->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
        remisiones->Post();
    };
    tick();
    EXPECT_EQ(lastMessage(), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(remisiones->FieldByName("Selected")->AsString(), QStringLiteral("N")) << "ticked with none of its lines";
    reply(QStringLiteral("TInventar.getProdPendientexRemision"),
          Reply().table(QStringLiteral("result"), lineCols, {{70, "RS", 12, "P1", "GASEOSA", 2, "UND", 2500, 5000, 0}}));
    tick();
    EXPECT_EQ(calls(QStringLiteral("TInventar.getProdPendientexRemision")).size(), 2);
    EXPECT_EQ(table(form, "tbProductos")->RecordCount(), 1);
}

// Lines captured by lot or serial: a number held by one product is stored at once and
// the dialog waits locked for the next; two products, or two open remissions, wait for
// "Aceptar"; an unknown number is refused when the field is left, not on Enter.
TEST_F(LineDialogs, ASerialOfOneProductIsStoredAtOnceAndTheDialogWaitsForTheNext)
{
    const QStringList lotCols{"CodigoProd:S20", "ProductoId:I"};
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply()
              .table(QStringLiteral("result"),
                     {"ProductoId:I", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10", "TarifaIVA:F",
                      "CodigoTar:S5", "TarifaIvaId:I", "TarifaCon:F", "CodigoTarCon:S5", "TarifaConId:I", "SaldoBod:F"},
                     {{11, "CELULAR X", "UND", "UND", "", "", 19, "19", 2, 0, "", 0, 3}})
              .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row({{"Precio", 850000}})}));
    saved();
    const QStringList lines{"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=4"};
    const auto enterNumber = [](TfrmBase* form, const char* number) {
        QWidget* lote = fd::find<QWidget>(form, QStringLiteral("edLoteNro"));
        fd::focus(lote);
        fd::typeText(lote, QLatin1String(number));
        fd::pressKey(lote, Qt::Key_Return);
    };

    reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), lotCols, {{"P1", 11}}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPrdS"), lines);
    EXPECT_TRUE(fd::find<QLineEdit>(form, QStringLiteral("dbPrecioVta"))->isReadOnly()) << "locked until a number is found";
    enterNumber(form, "SN123");
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProdXLote")), (QStringList{"BodegaId=1", "LoteNro=SN123"}));
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
    const QVariantMap sent = rowsSent(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0), "Registro").value(0);
    EXPECT_EQ(sent.value(QStringLiteral("LoteNro")).toString(), QStringLiteral("SN123"));
    EXPECT_EQ(sent.value(QStringLiteral("ProductoId")).toInt(), 11);
    EXPECT_EQ(sent.value(QStringLiteral("PrecioVta")).toDouble(), 850000.0);
    EXPECT_EQ(sent.value(QStringLiteral("TarifaIvaId")).toInt(), 2);
    EXPECT_EQ(sent.value(QStringLiteral("Cantidad")).toDouble(), 1.0);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesPrdS")), (QStringList{"Producto", "Factura", "Operacion=0"}));
    EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("edLoteNro"))->text(), QString());
    EXPECT_EQ(table(form, "tbRegistro")->FieldByName(QStringLiteral("LoteNro"))->AsString(), QString());
    EXPECT_TRUE(fd::find<QLineEdit>(form, QStringLiteral("dbPrecioVta"))->isReadOnly()) << "locked again";

    // A lot of two products: the first is taken and nothing is stored yet.
    reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), lotCols, {{"P1", 11}, {"P7", 17}}));
    enterNumber(form, "L-9");
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("cbProducto"))->Items().Count(), 2);
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("cbProducto"))->currentText(), QStringLiteral("P1"));
    EXPECT_FALSE(fd::find<QLineEdit>(form, QStringLiteral("dbPrecioVta"))->isReadOnly());
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 2);

    // A number no product holds: nothing on Enter, refused when the field is left.
    reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), lotCols, {}));
    const int shownBefore = int(messages.texts().size());
    enterNumber(form, "ZZ");
    EXPECT_EQ(int(messages.texts().size()), shownBefore);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edLoteNro"), QStringLiteral("ZZ9")), QStringLiteral("El Lote especificado no es válido"));
}

// A line the serial/lot dialog stored is never offered for a second Aceptar: a sale that
// fails to take it has its error shown; with new lines the dialog waits locked for the
// next number (also after a serial stored at once on Enter), a changed line's closes.
TEST_F(LineDialogs, ALineStoredBySerialIsNotLeftToBeStoredAgainWhenTheSaleFailsToTakeIt)
{
    const QStringList lotCols{"CodigoProd:S20", "ProductoId:I"};
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply()
              .table(QStringLiteral("result"),
                     {"ProductoId:I", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10", "TarifaIVA:F",
                      "CodigoTar:S5", "TarifaIvaId:I", "SaldoBod:F"},
                     {{11, "CELULAR X", "UND", "UND", "", "", 19, "19", 2, 3}})
              .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row({{"Precio", 850000}})}));
    saved();
    const struct {
        const char* operacion;
        QList<QVariantList> products;   // one: stored on Enter; two: stored by Aceptar
    } cases[] = {{"0", {{"P1", 11}}}, {"0", {{"P1", 11}, {"P7", 17}}}, {"1", {{"P1", 11}, {"P7", 17}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operacion) + " / " + std::to_string(c.products.size()));
        reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), lotCols, c.products));
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPrdS"),
                              {QStringLiteral("Operacion=") + QLatin1String(c.operacion), "TipoDocId=FV", "Documento=501", "ItemId=4"});
        form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        const int stores = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size();
        messages.clear();
        QWidget* lote = fd::find<QWidget>(form, QStringLiteral("edLoteNro"));
        fd::focus(lote);
        fd::typeText(lote, QStringLiteral("SN123"));
        fd::pressKey(lote, Qt::Key_Return);
        if (c.products.size() > 1)
            click(form, "btAceptar");
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), stores + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
        if (QLatin1String(c.operacion) == QLatin1String("0")) {
            ASSERT_TRUE(form->isVisible());
            EXPECT_EQ(table(form, "tbRegistro")->FieldByName(QStringLiteral("LoteNro"))->AsString(), QString())
                << "the line stored is still there";
            click(form, "btAceptar");
            EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), stores + 1) << "the line stored twice";
            click(form, "btCancelar");
        } else {
            EXPECT_FALSE(form->isVisible()) << "the dialog of a line stored stayed open";
            if (form->isVisible())
                form->Close(mrCancel);
        }
    }
}

// A page that is off (no modify right, a document no longer open) takes no input: the
// price list and the VAT list stay off whatever the scope and the invoice's type, and the
// scale does not change the quantity.
TEST_F(LineDialogs, TheSerialDialogsPageThatIsOffKeepsItsListsOffAndItsQuantity)
{
    // The program's options are kept a minute: each case asks them afresh.
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    struct Case { const char* rights; const char* estado; bool on; };
    for (const Case c : {Case{"RUN=S,PRC=S,DTO=S,IVA=S", "AC", false},
                         Case{"RUN=S,MOD=S,PRC=S,DTO=S,IVA=S", "CE", false},
                         Case{"RUN=S,MOD=S,PRC=S,DTO=S,IVA=S", "AC", true}}) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.estado);
        clock.advanceSecs(180);
        permisos(QString::fromLatin1(c.rights));
        item(ItemReply{.linea = {{"Cantidad", 1}}, .cabecera = {{"Estado", c.estado}}});
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QString());
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPrdS"),
                              {"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=4"});
        for (const char* w : {"cbPrecioId", "cbtipoivaId"}) {
            EXPECT_EQ(enabledW(form, w), c.on) << w;
            for (QLabel* caption : form->findChildren<QLabel*>())
                if (caption->buddy() == fd::find<QWidget>(form, QString::fromLatin1(w)))
                    EXPECT_EQ(caption->isEnabled(), c.on) << w << " caption";
        }
        const double before = table(form, "tbRegistro")->FieldByName(QStringLiteral("Cantidad"))->AsFloat();
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QStringLiteral("2.5"));
        clock.advanceMs(60);
        EXPECT_EQ(table(form, "tbRegistro")->FieldByName(QStringLiteral("Cantidad"))->AsFloat(), c.on ? 2.5 : before);
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QString());
        form->Close(mrCancel);
    }
}

TEST_F(LineDialogs, ASerialOfAProductWithoutPriceRowsIsNotPricedByTheSerialBefore)
{
    const QStringList lotCols{"CodigoProd:S20", "ProductoId:I"};
    const QStringList productCols{"ProductoId:I", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "UnidadAlt1:S10",
        "UnidadAlt2:S10", "TarifaIVA:F", "CodigoTar:S5", "TarifaIvaId:I", "SaldoBod:F"};
    server.on(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
        {{QStringLiteral("CodigoProd"), QStringLiteral("P1")}},
        StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), productCols, {{11, "CELULAR X", "UND", "UND", "", "", 19, "19", 2, 3}})
                .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row({{"Precio", 850000}})})
                .json()));
    server.on(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
        {{QStringLiteral("CodigoProd"), QStringLiteral("P2")}},
        StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), productCols, {{12, "FORRO", "UND", "UND", "", "", 19, "19", 2, 3}})
                .json()));
    saved();
    TfrmBase* form
        = open(QStringLiteral("TfrmSalesInvoicesPrdS"), {"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    for (const auto& [number, code] : {std::pair{"SN1", "P1"}, std::pair{"SN2", "P2"}}) {
        reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), lotCols, {{code, 0}}));
        QWidget* lote = fd::find<QWidget>(form, QStringLiteral("edLoteNro"));
        fd::focus(lote);
        fd::typeText(lote, QLatin1String(number));
        fd::pressKey(lote, Qt::Key_Return);
    }
    const QList<StandInRequest> saves = calls(QStringLiteral("TInventar.ActualizarFacturaItem"));
    ASSERT_EQ(saves.size(), 2) << s(messages.texts().join('\n'));
    EXPECT_EQ(rowsSent(saves[0], "Registro").value(0).value(QStringLiteral("PrecioVta")).toDouble(), 850000.0);
    EXPECT_EQ(rowsSent(saves[1], "Registro").value(0).value(QStringLiteral("ProductoId")).toInt(), 12);
    EXPECT_EQ(rowsSent(saves[1], "Registro").value(0).value(QStringLiteral("PrecioVta")).toDouble(), 0.0);
}

TEST_F(LineDialogs, ANumberNoProductHoldsIsNeverStoredAsTheProductLookedUpBefore)
{
    const QStringList lotCols{"CodigoProd:S20", "ProductoId:I"};
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
        Reply()
            .table(QStringLiteral("result"),
                {"ProductoId:I", "CodigoProd:S20", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "UnidadAlt1:S10",
                    "UnidadAlt2:S10", "TarifaIVA:F", "CodigoTar:S5", "TarifaIvaId:I", "SaldoBod:F"},
                {{11, "P1", "CELULAR X", "UND", "UND", "", "", 19, "19", 2, 3}})
            .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row({{"Precio", 850000}})}));
    saved();
    TfrmBase* form
        = open(QStringLiteral("TfrmSalesInvoicesPrdS"), {"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    const auto enterNumber = [form](const char* number) {
        QWidget* lote = fd::find<QWidget>(form, QStringLiteral("edLoteNro"));
        fd::focus(lote);
        fd::typeText(lote, QLatin1String(number));
        fd::pressKey(lote, Qt::Key_Return);
    };
    // A lot of two products: the first is looked up, nothing is stored.
    reply(QStringLiteral("TInventar.getProdXLote"),
        Reply().table(QStringLiteral("result"), lotCols, {{"P1", 11}, {"P7", 17}}));
    enterNumber("L-9");
    // A number no product holds: the reply brings no rows at all.
    reply(QStringLiteral("TInventar.getProdXLote"), Reply());
    fd::find<QLineEdit>(form, QStringLiteral("edLoteNro"))->clear();
    enterNumber("ZZ");
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edLoteNro"), QStringLiteral("ZZ9")),
        QStringLiteral("El Lote especificado no es válido"));
    // A number whose product the server no longer answers for is refused, not stored.
    reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), lotCols, {{"P5", 15}}));
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), Reply());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edLoteNro"), QStringLiteral("SN5")),
        QStringLiteral("El producto especificado no es un producto válido"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
}

TEST_F(LineDialogs, OnConsignmentTwoOpenRemissionsWaitAndTheFirstPricesTheLine)
{
    item(ItemReply{.cabecera = {{"IndConsigna", "S"}}});
    reply(QStringLiteral("TInventar.getProdXLote"), Reply().table(QStringLiteral("result"), {"CodigoProd:S20", "ProductoId:I"}, {{"P1", 11}}));
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply()
              .table(QStringLiteral("result"), {"ProductoId:I", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "TarifaIVA:F", "CodigoTar:S5",
                                                "TarifaIvaId:I", "SaldoBod:F"},
                     {{11, "CELULAR X", "UND", "UND", 19, "19", 2, 3}})
              .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row()}));
    reply(QStringLiteral("TInventar.getRemSalidas"),
          Reply().table(QStringLiteral("result"),
                        {"TrasladoId:I", "ItemId:I", "TipoDocId:S4", "Documento:L", "FechaMov:D", "CantidadInv:F", "Despacho:F",
                         "PrecioUnd:C", "Descuento:F"},
                        {{70, 1, "RS", 12, QDateTime(QDate(2024, 2, 1), QTime()), 5, 2, 2100, 5},
                         {71, 3, "RS", 13, QDateTime(QDate(2024, 2, 9), QTime()), 4, 0, 2200, 0}}));
    saved();
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPrdS"), {"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    EXPECT_TRUE(shown(form, "cbRemision"));
    QWidget* lote = fd::find<QWidget>(form, QStringLiteral("edLoteNro"));
    fd::focus(lote);
    fd::typeText(lote, QStringLiteral("SN5"));
    fd::pressKey(lote, Qt::Key_Return);
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty()) << "two remissions: the user chooses";
    auto* remision = fd::find<ImageComboBox>(form, QStringLiteral("cbRemision"));
    ASSERT_EQ(remision->Items().Count(), 2);
    EXPECT_EQ(remision->Items()[0].Description, QStringLiteral("RS-12 del 01/02/2024  Saldo : 3.00 de 5.00"));
    TClientDataSet* linea = table(form, "tbRegistro");
    EXPECT_EQ(linea->FieldByName(QStringLiteral("PrecioVta"))->AsCurrency(), Currency::fromInt(2100));
    EXPECT_EQ(linea->FieldByName(QStringLiteral("TrasladoOt"))->AsInteger(), 70);
    remision->setItemIndex(1);
    EXPECT_EQ(linea->FieldByName(QStringLiteral("TrasladoOt"))->AsInteger(), 71);
    EXPECT_EQ(linea->FieldByName(QStringLiteral("ItemOt"))->AsInteger(), 3);
    click(form, "btAceptar");
    EXPECT_EQ(rowsSent(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0), "Registro").value(0).value(QStringLiteral("PrecioVta")).toDouble(),
              2200.0);
}

TEST_F(LineDialogs, OnConsignmentAProductWhoseRemissionsAreAnsweredWithoutRowsTakesNoneOfTheProductBefore)
{
    item(ItemReply{.cabecera = {{"IndConsigna", "S"}}});
    const QStringList productCols{"ProductoId:I", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "TarifaIVA:F",
                                  "CodigoTar:S5", "TarifaIvaId:I", "SaldoBod:F"};
    for (const auto& [code, id] : {std::pair{"P1", 11}, std::pair{"P2", 12}})
        server.on(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), {{QStringLiteral("CodigoProd"), QLatin1String(code)}},
                  Reply()
                      .table(QStringLiteral("result"), productCols, {{id, "CELULAR", "UND", "UND", 19, "19", 2, 3}})
                      .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row({{"Precio", 1800}})}));
    // P1 has one open remission; P2's remissions are answered without any row.
    const QStringList remCols{"TrasladoId:I", "ItemId:I", "TipoDocId:S4", "Documento:L", "FechaMov:D", "CantidadInv:F",
                              "Despacho:F", "PrecioUnd:C", "Descuento:F"};
    reply(QStringLiteral("TInventar.getRemSalidas"), Reply().table(QStringLiteral("result"), remCols, {}));
    server.on(QStringLiteral("TInventar.getRemSalidas"), {{QStringLiteral("ProductoId"), QStringLiteral("11")}},
              Reply().table(QStringLiteral("result"), remCols,
                            {{70, 1, "RS", 12, QDateTime(QDate(2024, 2, 1), QTime()), 5, 2, 2100, 5}}));
    server.on(QStringLiteral("TInventar.getRemSalidas"), {{QStringLiteral("ProductoId"), QStringLiteral("12")}},
              Reply().value(QStringLiteral("result"), "OK"));
    saved();
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesPrdS"), {"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=4"});
    for (const auto& [number, code] : {std::pair{"SN1", "P1"}, std::pair{"SN2", "P2"}}) {
        reply(QStringLiteral("TInventar.getProdXLote"),
              Reply().table(QStringLiteral("result"), {"CodigoProd:S20", "ProductoId:I"}, {{code, 0}}));
        QWidget* lote = fd::find<QWidget>(form, QStringLiteral("edLoteNro"));
        fd::focus(lote);
        fd::typeText(lote, QLatin1String(number));
        fd::pressKey(lote, Qt::Key_Return);
    }
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("cbRemision"))->Items().Count(), 0);
    const QList<StandInRequest> saves = calls(QStringLiteral("TInventar.ActualizarFacturaItem"));
    ASSERT_EQ(saves.size(), 2) << s(messages.texts().join('\n'));
    const QVariantMap first = rowsSent(saves[0], "Registro").value(0);
    EXPECT_EQ(first.value(QStringLiteral("TrasladoOt")).toInt(), 70);
    EXPECT_EQ(first.value(QStringLiteral("PrecioVta")).toDouble(), 2100.0);
    const QVariantMap second = rowsSent(saves[1], "Registro").value(0);
    EXPECT_EQ(second.value(QStringLiteral("ProductoId")).toInt(), 12);
    EXPECT_EQ(second.value(QStringLiteral("TrasladoOt")).toInt(), 0) << "P1's remission stored under P2";
    EXPECT_EQ(second.value(QStringLiteral("ItemOt")).toInt(), 0);
    EXPECT_EQ(second.value(QStringLiteral("PrecioVta")).toDouble(), 1800.0);
}

TEST_F(LineDialogs, TheInventoryDetailIsLabelledByItsKindAndTakesAKnownValueAtOnce)
{
    struct Case { const char* kind; const char* caption; };
    for (const Case c : {Case{"L", "Lote Número :"}, Case{"T", "Talla - Color :"}, Case{"E", "Serial Nro :"}}) {
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesLote"),
                              {QStringLiteral("DetalleInv=") + QLatin1String(c.kind), "ProductoId=11", "BodegaId=1"});
        EXPECT_EQ(label(form, "lbLoteNro"), QString::fromUtf8(c.caption));
        form->Close();
    }

    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesLote"), {"DetalleInv=E", "ProductoId=11", "BodegaId=1"});
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No ha especificado un valor para \"Serial Nro :\""));
    reply(QStringLiteral("TInventar.getLoteXCodigo"), Reply().table(QStringLiteral("result"), {"LoteNro:S30"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edLoteNro"), QStringLiteral("SN-9")), QStringLiteral("Serial Nro : no Encontrado"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getLoteXCodigo")), (QStringList{"BodegaId=1", "ProductoId=11", "LoteNro=SN-9"}));

    reply(QStringLiteral("TInventar.getLoteXCodigo"), Reply().table(QStringLiteral("result"), {"LoteNro:S30"}, {{"SN-10"}}));
    EXPECT_EQ(enter(form, "edLoteNro", QStringLiteral("sn-10")), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesLote")), QStringList{"LoteNro=SN-10"});
}

TEST_F(LineDialogs, AnInventoryDetailRefusedWhenTypedIsNotHandedBackOnAccept)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesLote"), {"DetalleInv=E", "ProductoId=11", "BodegaId=1"});
    reply(QStringLiteral("TInventar.getLoteXCodigo"), Reply().table(QStringLiteral("result"), {"LoteNro:S30"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edLoteNro"), QStringLiteral("SN-9")), QStringLiteral("Serial Nro : no Encontrado"));
    // The button clicked takes the focus; the click goes on before the box has it back.
    auto* aceptar = fd::find<QPushButton>(form, QStringLiteral("btAceptar"));
    aceptar->setFocus(Qt::MouseFocusReason);
    messages.clear();
    aceptar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(lastMessage(), QStringLiteral("Serial Nro : no Encontrado"));
    EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesLote")).isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(LineDialogs, TheSupervisorsRightIsCheckedAndOnlyASuccessIsRemembered)
{
    struct Case {
        const char* option;      // "" : the default
        int usuarioId;           // 0: the server knows no such user
        const char* rights;
        const char* message;     // "" : authorized
    };
    const Case cases[] = {
        {"", 77, "ETM=N,DTO=S", "El usuario 77 no esta autorizado para eliminar productos de la factura de venta"},
        {"", 0, "ETM=S", "El usuario 0 no esta autorizado para eliminar productos de la factura de venta"},
        {"DTO", 77, "ETM=S,DTO=N", "El usuario 77 no esta autorizado para realizar esta operación"},
        {"ACM", 77, "ACM=S", ""},
        {"", 77, "RUN=S,ETM=S", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.rights);
        SaveToRegister(QStringLiteral("edAutorizaId"), QStringLiteral("Text"), QStringLiteral("ANTES"));
        supervisor(c.usuarioId, QString::fromLatin1(c.rights));
        const int asked = calls(QStringLiteral("TConsole.getPermisosPrg")).size();
        StringList lines;
        if (c.option[0])
            lines.add(QStringLiteral("Opcion=") + QLatin1String(c.option));
        QString remembered;
        onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [&remembered](TfrmBase& autr) {
            remembered = fd::find<TextEdit>(&autr, QStringLiteral("edAutorizaId"))->Text();
            fd::find<TextEdit>(&autr, QStringLiteral("edAutorizaId"))->setText(QStringLiteral("SUPER"));
            fd::find<TextEdit>(&autr, QStringLiteral("edPassword"))->setText(QStringLiteral("clave"));
            click(&autr, "btAceptar");
        });
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesAutr"), &lines, {}, nullptr);
        ASSERT_NE(form, nullptr);
        const int result = form->showModal();
        EXPECT_EQ(remembered, QStringLiteral("ANTES"));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.VerificarUsuario")), (QStringList{"userId=SUPER", "passWd=clave"}));
        EXPECT_EQ(calls(QStringLiteral("TConsole.getPermisosPrg")).size() - asked, c.usuarioId ? 1 : 0);
        if (c.usuarioId) {
            EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPermisosPrg")),
                      (QStringList{"CodigoProg=SALESINVOICESPOS", QStringLiteral("UsuarioId=%1").arg(c.usuarioId)}));
        }
        EXPECT_EQ(result, c.message[0] ? int(mrCancel) : int(mrOk));
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(ReadFromRegister(QStringLiteral("edAutorizaId"), QStringLiteral("Text")),
                  c.message[0] ? QStringLiteral("ANTES") : QStringLiteral("SUPER"));
        messages.clear();
    }
    // The password is never kept.
    const QStringList stored{ReadFromRegister(QStringLiteral("edPassword"), QStringLiteral("Text"))};
    EXPECT_EQ(stored, QStringList{QString()});
}

} // namespace
} // namespace sales
