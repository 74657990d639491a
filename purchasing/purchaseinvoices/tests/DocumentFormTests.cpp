// The document form: what it asks for and shows by scope (caption, wording, imports,
// withholdings, taxes, payment methods), the closing button, the line editor each
// scope opens and what it hands back, the paste of lines and the payment form that
// closes the document.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "platform/widgets/Editors.h"

#include <QLabel>

namespace pitest {
namespace {

class DocumentForm : public PurchaseFixture {
protected:
    TfrmBase* openDocument(const QString& tipo = QStringLiteral("FC1"), const QString& numero = QStringLiteral("15"))
    {
        return open(QStringLiteral("TfrmPurchaseInvoicesFact"),
                    {QStringLiteral("OrigenId="), QStringLiteral("TipoDocId=") + tipo, QStringLiteral("Documento=") + numero});
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QLatin1String(name))->text(); }
    static TClientDataSet* lines(TfrmBase* f) { return dataset(f, QStringLiteral("tbDetalle")); }
};

TEST_F(DocumentForm, AnOrderShowsItsWordingTotalsAndTwoPaymentMethods)
{
    replyDocument({{"TipoDocId", "OC1"}, {"Alcance", "OC"}, {"TasaRetRta", 2.5}, {"TasaRetIca", 11.0}, {"TotalCon", 0.0}},
                  {line(1, "P01")}, {{"EFECTIVO", 100.0}, {"CHEQUE", 1200.5}, {"CREDITO", 5.0}});
    TfrmBase* f = openDocument(QStringLiteral("OC1"));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturaCompraDet")).size(), 1);   // one call for its four members
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaCompraDet")).value(0).paramLines(),
              (QStringList{"TipoDocId=OC1", "Documento=15"}));
    EXPECT_EQ(f->Caption(), "Orden OC1-15");
    EXPECT_EQ(label(f, "lbDocumento"), "Orden :");
    EXPECT_EQ(label(f, "lbEstado"), "ABIERTA");
    EXPECT_FALSE(action(f, QStringLiteral("acRemisiones"))->isEnabled());
    EXPECT_FALSE(action(f, QStringLiteral("acOrdenes"))->isEnabled());
    EXPECT_FALSE(action(f, QStringLiteral("acRetencion"))->isVisible());
    EXPECT_EQ(label(f, "lbRetRta"), "Ret. Renta (2.5%) :");
    EXPECT_EQ(label(f, "lbRetIva"), "Ret. IVA :");
    EXPECT_EQ(label(f, "lbRetIca"), "Ret. ICA (11%) :");
    EXPECT_EQ(label(f, "lbIvaCon"), "I.V.A. :");
    EXPECT_FALSE(fd::find<GridView>(f, QStringLiteral("tvDatos"))->columnByName(QStringLiteral("tvDatosTarifaCon"))->Visible());
    EXPECT_EQ(label(f, "lbPago1"), "EFECTIVO :");
    EXPECT_EQ(label(f, "lbValorPago2"), "1,200.50");
    EXPECT_EQ(label(f, "lbProveedor"), "800200300 - DROGUERIA CENTRAL");
    Action* toggle = action(f, QStringLiteral("acContabilizar"));
    EXPECT_EQ(toggle->text(), "Cerrar Orden");
    EXPECT_EQ(toggle->shortcut().toString(), "F2");

    reply(QStringLiteral("TInventar.CerrarOrdenCompra"),
          Reply().table(QStringLiteral("result"), kDocumentCols,
                        {document({{"TipoDocId", "OC1"}, {"Alcance", "OC"}, {"Estado", "CE"}})}));
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.CerrarOrdenCompra")), (QStringList{"TipoDocId=OC1", "Documento=15"}));
    EXPECT_EQ(label(f, "lbEstado"), "CERRADA");
    EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->text(), "Abrir Orden");
    EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->shortcut().toString(), "F3");
}

// A reload the server fails leaves the form with what it showed: the lines in the grid,
// in their order, and the header's labels, so the user can go on or try again.
TEST_F(DocumentForm, AFailedReloadKeepsTheLinesAndTheHeaderShown)
{
    replyDocument({}, {line(2, "P02"), line(1, "P01")});
    TfrmBase* f = openDocument();
    ASSERT_NE(f, nullptr);
    GridView* grid = fd::find<GridView>(f, QStringLiteral("tvDatos"));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    focusCell(grid, 0);
    server.on(QStringLiteral("TInventar.getFacturaCompraDet"), StandInReply::exception(QStringLiteral("Sin conexión")));
    StringList none;
    EXPECT_THROW(f->doUpdateForm(none), AppError);
    fd::processEvents();
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(lines(f)->IndexFieldNames(), "ItemId");
    EXPECT_EQ(fd::find<Label>(f, QStringLiteral("dbTipoDocId"))->text(), "FC1");
    focusCell(grid, 0);
    EXPECT_TRUE(action(f, QStringLiteral("acEditar"))->isEnabled());
}

// A reload whose reply names no lines shows none: never the lines read before, which
// could then be edited or removed as the document's.
TEST_F(DocumentForm, AReloadWithoutLinesInItsReplyShowsNone)
{
    replyDocument({}, {line(2, "P02"), line(1, "P01")});
    TfrmBase* f = openDocument();
    ASSERT_NE(f, nullptr);
    GridView* grid = fd::find<GridView>(f, QStringLiteral("tvDatos"));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    reply(QStringLiteral("TInventar.getFacturaCompraDet"),
          Reply()
              .table(QStringLiteral("Factura"), kDocumentCols, {document({})})
              .table(QStringLiteral("Empresa"), {"MonedaId:S3", "Decimales:F"}, {{"COP", 0.0}}));
    StringList none;
    f->doUpdateForm(none);
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaCompraDet")).size(), 2);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_FALSE(action(f, QStringLiteral("acEditar"))->isEnabled());
    EXPECT_EQ(fd::find<Label>(f, QStringLiteral("dbTipoDocId"))->text(), "FC1");
}

// A reload whose reply leaves out the header or the payments shows none of those read
// before: the document may have been closed, paid or reopened since, and would be shown
// (and added to) in the state the earlier reading found.
TEST_F(DocumentForm, AReloadWithoutTheHeaderOrThePaymentsShowsNoneOfThoseReadBefore)
{
    const struct {
        const char* left;
        std::function<void(TfrmBase*)> check;
    } cases[] = {
        {"Factura",
         [](TfrmBase* f) {
             EXPECT_EQ(label(f, "lbEstado"), "");
             EXPECT_EQ(label(f, "lbProveedor"), " - ");
             EXPECT_EQ(fd::find<Label>(f, QStringLiteral("dbTipoDocId"))->text(), "");
             EXPECT_FALSE(action(f, QStringLiteral("acNuevo"))->isEnabled());
             EXPECT_FALSE(action(f, QStringLiteral("acImportar"))->isEnabled());
             EXPECT_EQ(label(f, "lbPago1"), "EFECTIVO :");
         }},
        {"FormaPago",
         [](TfrmBase* f) {
             EXPECT_FALSE(fd::find<QWidget>(f, QStringLiteral("pnFormaPago"))->isVisibleTo(f));
             EXPECT_EQ(label(f, "lbPago1"), "");
             EXPECT_EQ(label(f, "lbValorPago1"), "");
             EXPECT_EQ(label(f, "lbEstado"), "ABIERTA");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        replyDocument({}, {line(1, "P01")}, {{"EFECTIVO", 100.0}});
        TfrmBase* f = openDocument();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(label(f, "lbPago1"), "EFECTIVO :");
        ASSERT_EQ(label(f, "lbEstado"), "ABIERTA");
        Reply again;
        again.table(QStringLiteral("result"), kLineCols, {line(1, "P01")});
        if (QLatin1String(c.left) != QLatin1String("Factura"))
            again.table(QStringLiteral("Factura"), kDocumentCols, {document({})});
        if (QLatin1String(c.left) != QLatin1String("FormaPago"))
            again.table(QStringLiteral("FormaPago"), {"NombrePago", "ValorPagMon:C"}, {{"EFECTIVO", 100.0}});
        again.table(QStringLiteral("Empresa"), {"MonedaId:S3", "Decimales:F"}, {{"COP", 0.0}});
        reply(QStringLiteral("TInventar.getFacturaCompraDet"), again);
        StringList none;
        f->doUpdateForm(none);
        fd::processEvents();
        c.check(f);
    }
}

TEST_F(DocumentForm, TheScopeDecidesImportsWithholdingsAndTheLineEditor)
{
    const struct {
        const char* alcance;
        bool remisiones, ordenes, compras, retenciones;
        const char* editor;
        const char* toggle;
    } cases[] = {
        {"FC", true, true, false, true, "TfrmPurchaseInvoicesProd", "Cerrar Compra"},
        {"DC", true, true, true, true, "TfrmPurchaseInvoicesProd", "Cerrar Devolución"},
        {"RE", false, true, false, false, "TfrmPurchaseInvoicesProd", "Cerrar Remisión"},
        {"DE", true, false, false, false, "TfrmPurchaseInvoicesProR", "Cerrar Remisión"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alcance);
        replyDocument({{"Alcance", c.alcance}, {"TotalCon", 80.0}}, {line(4, "P01")});
        TfrmBase* f = openDocument();
        EXPECT_EQ(action(f, QStringLiteral("acRemisiones"))->isEnabled(), c.remisiones);
        EXPECT_EQ(action(f, QStringLiteral("acOrdenes"))->isEnabled(), c.ordenes);
        EXPECT_EQ(action(f, QStringLiteral("acCompras"))->isEnabled(), c.compras);
        EXPECT_EQ(action(f, QStringLiteral("acRetencion"))->isVisible(), c.retenciones);
        EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->text(), QString::fromUtf8(c.toggle));
        EXPECT_EQ(label(f, "lbIvaCon"), "IVA - ICO :");
        replyItem({item()});
        int operacion = 0;
        for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acReplicar"}) {
            SCOPED_TRACE(a);
            onModal(QStringLiteral("TfrmPurchaseInvoicesProd"),
                    [](TfrmBase& d) { fd::clickButton(&d, QStringLiteral("btCancelar")); });
            ASSERT_TRUE(run(f, QLatin1String(a)));
            const int op = QLatin1String(a) == QLatin1String("acReplicar") ? 7 : operacion++;
            EXPECT_EQ(params(QLatin1String(c.editor)),
                      (QStringList{QStringLiteral("Operacion=%1").arg(op), "TipoDocId=FC1", "Documento=15", "ItemId=4"}));
        }
        if (QLatin1String(c.alcance) == QLatin1String("RE")) {
            ASSERT_TRUE(run(f, QStringLiteral("acOrdenes")));
            EXPECT_EQ(params(QStringLiteral("TfrmPurchaseInvoicesRemE")),
                      (QStringList{"TipoDocId=FC1", "Documento=15", "Alcance=OC"}));
        }
        f->close();
        fd::processEvents();
    }
}

// A line to change, remove or replicate whose read brings no line opens no editor: an
// empty one would change nothing, or save a new line in place of the one asked for.
TEST_F(DocumentForm, ALineReadWithoutItsRowOpensNoEditor)
{
    const struct {
        const char* alcance;
        const char* editor;
    } scopes[] = {{"FC", "TfrmPurchaseInvoicesProd"}, {"DE", "TfrmPurchaseInvoicesProR"}};
    for (const auto& c : scopes) {
        replyDocument({{"Alcance", c.alcance}}, {line(4, "P01")});
        reply(QStringLiteral("TInventar.getRemEntradas"), Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {}));
        TfrmBase* f = openDocument();
        for (bool table : {true, false}) {
            for (const char* a : {"acEditar", "acEliminar", "acReplicar"}) {
                SCOPED_TRACE(std::string(c.alcance) + " " + a + (table ? " empty" : " no table"));
                Reply r;
                if (table)
                    r.table(QStringLiteral("result"), kItemCols, {});
                r.table(QStringLiteral("Factura"), {"Alcance:S2", "Estado:S2", "BodegaId:I", "TerceroId:I"},
                        {{c.alcance, "AC", 3, 55}});
                reply(QStringLiteral("TInventar.getItemCompra"), r);
                bool shown = false;
                onModal(QLatin1String(c.editor), [&](TfrmBase& d) {
                    shown = true;
                    fd::clickButton(&d, QStringLiteral("btCancelar"));
                });
                messages.clear();
                run(f, QLatin1String(a));
                fd::processEvents();
                EXPECT_FALSE(shown);
                EXPECT_EQ(s(messages.lastText()), "El servidor no devolvió la línea de compra.");
                EXPECT_EQ(lines(f)->RecordCount(), 1);
            }
        }
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompraItem")).isEmpty());
        f->close();
        fd::processEvents();
    }
}

TEST_F(DocumentForm, ALineSavedByTheEditorLandsInTheGridAndTheHeaderGoesBackToTheOpener)
{
    replyDocument({}, {line(1, "P01")});
    TfrmBase* f = openDocument();
    replyItem({item()});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply()
              .table(QStringLiteral("result"), {"ProductoId:I", "NombreProd", "DetalleInv:S1", "UnidadInv:S10", "UnidadBar:S10",
                                                "PrecioCpra:C", "SaldoBod:C"},
                     {{71, "JERINGA", "S", "UND", "UND", 300.0, 0.0}})
              .table(QStringLiteral("Precios"), {"CodigoLst:S10", "PrecioId:I", "Precio:C"}, {}));
    reply(QStringLiteral("TInventar.ActualizarCompraItem"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line(2, "P02", 3)})
              .table(QStringLiteral("Factura"), kDocumentCols, {document({{"SubTotalMon", 1300.0}})}));
    onModal(QStringLiteral("TfrmPurchaseInvoicesProd"), [&](TfrmBase& d) {
        EXPECT_EQ(enter(fd::find<QWidget>(&d, QStringLiteral("dbProductoId")), "P02"), "");
        EXPECT_EQ(accept(d), "");
        fd::clickButton(&d, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(lines(f)->RecordCount(), 2);
    EXPECT_EQ(text(f, QStringLiteral("tbFactura"), QStringLiteral("SubTotalMon")), "1300");
    const StringList& results = f->Results();
    EXPECT_EQ(results.count(), 2);
    EXPECT_EQ(results[1], "Operacion=1");
}

// A closing whose reply names no header leaves the header as it is: never the header the
// reopening returned before, with the totals it had before the line added since.
TEST_F(DocumentForm, AClosingWithoutTheHeaderKeepsTheHeaderShown)
{
    const QVariantMap remision{{"TipoDocId", "RE1"}, {"Alcance", "RE"}, {"SubTotalMon", 1000.0}};
    replyDocument(remision, {line(1, "P01")});
    TfrmBase* f = openDocument(QStringLiteral("RE1"));
    QVariantMap abierta = remision;
    abierta.insert(QStringLiteral("Estado"), QStringLiteral("AC"));
    reply(QStringLiteral("TInventar.AbrirRemEntrada"),
        Reply().table(QStringLiteral("result"), kDocumentCols, {document(abierta)}));
    QVariantMap cerrada = remision;
    cerrada.insert(QStringLiteral("Estado"), QStringLiteral("CE"));
    reply(QStringLiteral("TInventar.CerrarRemEntrada"),
        Reply().table(QStringLiteral("result"), kDocumentCols, {document(cerrada)}));
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    ASSERT_EQ(text(f, QStringLiteral("tbFactura"), QStringLiteral("Estado")), "CE");
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    ASSERT_EQ(text(f, QStringLiteral("tbFactura"), QStringLiteral("Estado")), "AC");

    replyItem({item()});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
        Reply()
            .table(QStringLiteral("result"),
                {"ProductoId:I", "NombreProd", "DetalleInv:S1", "UnidadInv:S10", "UnidadBar:S10", "PrecioCpra:C",
                    "SaldoBod:C"},
                {{71, "JERINGA", "S", "UND", "UND", 300.0, 0.0}})
            .table(QStringLiteral("Precios"), {"CodigoLst:S10", "PrecioId:I", "Precio:C"}, {}));
    QVariantMap totales = abierta;
    totales.insert(QStringLiteral("SubTotalMon"), 1300.0);
    reply(QStringLiteral("TInventar.ActualizarCompraItem"),
        Reply()
            .table(QStringLiteral("result"), kLineCols, {line(2, "P02", 3)})
            .table(QStringLiteral("Factura"), kDocumentCols, {document(totales)}));
    onModal(QStringLiteral("TfrmPurchaseInvoicesProd"), [&](TfrmBase& d) {
        EXPECT_EQ(enter(fd::find<QWidget>(&d, QStringLiteral("dbProductoId")), "P02"), "");
        EXPECT_EQ(accept(d), "");
        fd::clickButton(&d, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_EQ(text(f, QStringLiteral("tbFactura"), QStringLiteral("SubTotalMon")), "1300");

    reply(QStringLiteral("TInventar.CerrarRemEntrada"), Reply());
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.CerrarRemEntrada")).size(), 2);
    EXPECT_EQ(text(f, QStringLiteral("tbFactura"), QStringLiteral("SubTotalMon")), "1300");
}

TEST_F(DocumentForm, WithoutModNoLineIsAddedOrPastedButEditingStillOpensTheEditor)
{
    permisos(QStringLiteral("RUN=S"));
    clipboard.setText(QStringLiteral("P01\t3"));
    replyDocument({}, {line(1, "P01")});
    TfrmBase* readOnly = openDocument();
    EXPECT_FALSE(action(readOnly, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_FALSE(action(readOnly, QStringLiteral("acPegar"))->isEnabled());
    EXPECT_TRUE(action(readOnly, QStringLiteral("acEditar"))->isEnabled());
}

TEST_F(DocumentForm, PastedLinesAreAppendedAndAClosingPaymentClosesTheForm)
{
    replyDocument({}, {line(1, "P01")});
    TfrmBase* f = openDocument();
    clipboard.setText(QStringLiteral("P01\t3\nP09\t1"));
    StandInReply loaded = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"), kLineCols, {line(2, "P01", 3)})
            .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError:S120"}, {}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarMovimientoCompra"), loaded);
    ASSERT_TRUE(run(f, QStringLiteral("acPegar")));
    const StandInRequest sent = calls(QStringLiteral("TInventar.cargarMovimientoCompra")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=FC1", "Documento=15"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("P01\t3\r\nP09\t1\r\n"));
    EXPECT_EQ(lines(f)->RecordCount(), 2);
    EXPECT_FALSE(clipboard.hasText());

    // A second paste declined over characters that cannot be sent adds nothing: the
    // earlier paste's lines are not appended again.
    clipboard.setText(QStringLiteral("P01 \u4e2d\t3"));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acPegar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.cargarMovimientoCompra")).size(), 1);
    EXPECT_EQ(lines(f)->RecordCount(), 2);

    // Invoices close through the payment form; a closed document closes this form. The
    // balance proposed with the document's own method closes it at once.
    QPointer<TfrmBase> alive(f);
    const QStringList header{"Alcance:S2", "Estado:S2", "FechaDoc:D", "TerceroId:I", "FormaPagId:I", "TotalPagMon:C"};
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"),
          Reply().table(QStringLiteral("result"), header, {{"FC", "AC", naive::dateTime(2024, 3, 1), 7, 1, 1190.0}}));
    reply(QStringLiteral("TInventar.getFacturaCompraPagosFormas"),
          Reply()
              .table(QStringLiteral("result"), {"FormaPagId:I", "NombrePago", "ValorPagMon:C"}, {})
              .table(QStringLiteral("FormasPago"), {"FormaPagId:I", "NombrePago", "Naturaleza:S1", "TipoCtaId:I"},
                     {{1, "CONTADO", "D", 2}}));
    reply(QStringLiteral("TInventar.CerrarFacturaCompra"),
          Reply().table(QStringLiteral("result"), kDocumentCols, {document({{"Estado", "CE"}})}));
    onModal(QStringLiteral("TfrmPurchaseInvoicesPago"), [](TfrmBase& d) { fd::clickButton(&d, QStringLiteral("btPago")); });
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(params(QStringLiteral("TfrmPurchaseInvoicesPago")), (QStringList{"TipoDocId=FC1", "Documento=15", "Operacion=1"}));
    fd::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

} // namespace
} // namespace pitest
