// The payment and closing dialog: the liquidation and the methods offered by scope, the
// entry checks, lines that close the document the moment the balance is exactly zero,
// open items of the supplier, the withholding options and the read-only view.
#include "purchasing/purchaseinvoices/tests/dialogs/DialogsFixture.h"

#include "platform/widgets/Editors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pitest {
namespace {

const QStringList kFacturaCols{"Alcance:S2",    "TipoDocId:S4",  "Documento:I",   "Estado:S2",     "FechaDoc:D",
                               "TerceroId:I",   "FormaPagId:I",  "AplicarRet:I",  "SubTotalMon:C", "TotalIvaMon:C",
                               "TotalRetMon:C", "TotalPagMon:C"};
const QStringList kLiquidaCols{"TipoLiq:I",  "CuentaId:S20",  "NombreCuenta",  "TarifaLq:C",   "ValorLiqMon:C",
                               "CuentaRet:S20", "NombreCtaRet", "TarifaLqRet:C", "ValorRetMon:C"};
const QStringList kPagoCols{"FormaPagId:I", "NombrePago", "ValorPagMon:C", "Vencimiento:D",
                            "TipoDocAf:S4", "DocumentoAf:I", "Descripcion"};
const QStringList kFormaCols{"FormaPagId:I", "NombrePago", "Naturaleza:S1", "TipoCtaId:I", "CuentaId:S20"};

class Payment : public DialogsFixture {
protected:
    QByteArray factura(const QVariantMap& values = {})
    {
        QVariantMap v{{"Alcance", "FC"},      {"TipoDocId", "FC1"},    {"Documento", 15},     {"Estado", "AC"},
                      {"FechaDoc", naive::dateTime(2024, 3, 1)},      {"TerceroId", 55},     {"FormaPagId", 2},
                      {"AplicarRet", 0},      {"SubTotalMon", 1000.0}, {"TotalIvaMon", 190.0}, {"TotalRetMon", 190.0},
                      {"TotalPagMon", 1000.0}};
        for (auto it = values.begin(); it != values.end(); ++it)
            v.insert(it.key(), it.value());
        return Reply()
            .table(QStringLiteral("result"), kFacturaCols, {fd::rowOf(kFacturaCols, v)})
            .table(QStringLiteral("Liquida"), kLiquidaCols,
                   {{1, "1435", "INVENTARIO", 0.0, 1000.0, "", "", 0.0, 0.0},
                    {2, "2408", "IVA DESCONTABLE", 19.0, 190.0, "2367", "RETEIVA", 15.0, 50.0}})
            .json();
    }
    void replyForms(const QList<QVariantList>& pagos = {})
    {
        reply(QStringLiteral("TInventar.getFacturaCompraPagosFormas"),
              Reply()
                  .table(QStringLiteral("result"), kPagoCols, pagos)
                  .table(QStringLiteral("FormasPago"), kFormaCols,
                         {{4, "ANTICIPO CLIENTE", "C", 3, "1305"},
                          {1, "EFECTIVO", "D", 1, "1105"},
                          {2, "CREDITO", "C", 4, "2205"},
                          {3, "ANTICIPO PROVEEDOR", "D", 3, "1330"}}));
    }
    void replyClosed()
    {
        reply(QStringLiteral("TInventar.CerrarFacturaCompra"),
              Reply().table(QStringLiteral("result"), kFacturaCols,
                            {fd::rowOf(kFacturaCols, {{"TipoDocId", "FC1"}, {"Documento", 15}, {"Estado", "CE"}})}));
    }
    QStringList open(const QStringList& lines, std::function<void(TfrmBase&)> script)
    {
        return runModal(QStringLiteral("TfrmPurchaseInvoicesPago"), lines, std::move(script));
    }
    static const QStringList& pay() { static const QStringList l{"TipoDocId=FC1", "Documento=15", "Operacion=1"}; return l; }
    static ImageComboBox* methods(TfrmBase& f) { return fd::find<ImageComboBox>(&f, QStringLiteral("dbFormaPago")); }
    static QStringList offered(TfrmBase& f)
    {
        QStringList out;
        for (int i = 0; i < methods(f)->Items().Count(); ++i)
            out << methods(f)->Items()[i].Value;
        return out;
    }
    static void choose(TfrmBase& f, int formaPagId)
    {
        methods(f)->setItemIndex(methods(f)->Items().indexOfValue(QString::number(formaPagId)));
    }
    static QString label(TfrmBase& f, const char* name) { return fd::find<QLabel>(&f, QLatin1String(name))->text(); }
    static bool shown(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name))->isVisibleTo(&f); }
    QString addPago(TfrmBase& f)
    {
        const size_t before = messages.entries().size();
        fd::clickButton(&f, QStringLiteral("btPago"));
        return messages.entries().size() > before ? messages.lastText() : QString();
    }
    // A double-click on a payment line, as the grid reports it to the form.
    static void dblClickLine(GridView* g, int row)
    {
        focusCell(g, row, QStringLiteral("tvPagosValorPagMon"));
        if (g->OnDblClick)
            g->OnDblClick();
    }
    static QList<int> concepts(TfrmBase& f)
    {
        QList<int> out;
        TClientDataSet* l = dataset(&f, QStringLiteral("tbLiquida"));
        for (l->First(); !l->Eof(); l->Next())
            out << l->FieldByName(QStringLiteral("TipoLiq"))->AsInteger();
        return out;
    }
};

TEST_F(Payment, TheDocumentIsLiquidatedAndTheMethodsOfTheOtherNatureAreNotOffered)
{
    const struct {
        const char* alcance;
        QStringList offered;
        const char* title;
    } cases[] = {
        {"FC", {"1", "2", "3"}, "Resumen Factura FC1-15"},
        {"DC", {"1", "2", "4"}, "Resumen Devolución FC1-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alcance);
        reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura({{"Alcance", c.alcance}})));
        replyForms();
        open(pay(), [&](TfrmBase& f) {
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.LiquidarFacturaCompra")),
                      (QStringList{"TipoDocId=FC1", "Documento=15"}));
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompraPagosFormas")),
                      (QStringList{"TipoDocId=FC1", "Documento=15"}));
            EXPECT_EQ(offered(f), c.offered);
            // The document's own method is proposed with the whole balance.
            EXPECT_EQ(methods(f)->editValue().toString(), "2");
            EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 1000.0);
            EXPECT_EQ(fd::find<QGroupBox>(&f, QStringLiteral("gbResumen"))->title(), QString::fromUtf8(c.title));
            // A withholding of 0 adds nothing; the VAT's withholding follows it as 21.
            EXPECT_EQ(concepts(f), (QList<int>{1, 2, 21}));
            TClientDataSet* l = dataset(&f, QStringLiteral("tbLiquida"));
            l->Last();
            EXPECT_EQ(l->FieldByName(QStringLiteral("CuentaId"))->AsString(), "2367");
            EXPECT_EQ(l->FieldByName(QStringLiteral("TarifaLq"))->AsCurrency(), Currency::fromInt(15));
            EXPECT_EQ(l->FieldByName(QStringLiteral("ValorLiqMon"))->AsCurrency(), Currency::fromInt(50));
            EXPECT_EQ(label(f, "lbTotal"), "1,190.00");
            EXPECT_EQ(label(f, "lbSaldo"), "1,000.00");
            EXPECT_FALSE(action(&f, QStringLiteral("acAceptar"))->isEnabled());
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
}

TEST_F(Payment, TheEntryChecksRefuseALineAndNothingIsAdded)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura()));
    replyForms();
    reply(QStringLiteral("TContable.getDocumentoCartera"), Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {}));
    const struct {
        int method;   // 0: none chosen
        double value;
        const char* box;
        const char* message;
        int plazo = 0;                    // the credit's term in days
        const char* documento = nullptr;  // the open item typed, refused when left
    } cases[] = {
        {0, 100.0, "dbValorPago", "No se ha seleccionado una forma de pago"},
        {2, -5.0, "dbValorPago", "El valor especificado no es un valor válido"},
        {2, 0.0, "dbValorPago", "No se ha especificado el valor pagado"},
        {1, 0.0, "dbRecibido", "No se ha especificado el valor pagado"},
        // A term below zero would fall due before the invoice was issued.
        {2, 100.0, "dbValorPago", "El plazo especificado no es válido", -5},
        // An open item refused when typed is not applied when the line is added.
        {3, 100.0, "dbValorPago", "El Documento especificado no fue encontrado", 0, "CC-7"},
    };
    open(pay(), [&](TfrmBase& f) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            if (c.method == 0)
                methods(f)->setItemIndex(-1);
            else
                choose(f, c.method);
            EXPECT_EQ(enter(fd::find<QWidget>(&f, QLatin1String(c.box)), c.value), "");
            if (c.plazo)
                EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbPlazo")), c.plazo), "");
            if (c.documento)
                EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("edDocumento")), c.documento), QString::fromUtf8(c.message));
            EXPECT_EQ(addPago(f), QString::fromUtf8(c.message));
            EXPECT_EQ(dataset(&f, QStringLiteral("tbPago"))->RecordCount(), 0);
        }
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaCompra")).isEmpty());
}

TEST_F(Payment, CashAboveTheBalanceRecordsTheBalanceAndClosesTheDocumentAtOnce)
{
    // The cash line is what its received box shows, also when a value was typed for
    // another method before cash was chosen.
    const struct {
        const char* trace;
        double typedForCredit; // 0: nothing
        double received; // 0: the box left as proposed (the balance)
    } cases[] = {
        {"received above the balance", 0.0, 1200.0},
        {"credit value typed, then cash as proposed", 300.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura()));
        replyForms();
        replyClosed();
        const QStringList got = open(pay(), [&](TfrmBase& f) {
            if (c.typedForCredit != 0.0) {
                choose(f, 2);
                EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), c.typedForCredit), "");
            }
            choose(f, 1);
            EXPECT_TRUE(shown(f, "dbRecibido"));
            EXPECT_FALSE(shown(f, "dbValorPago"));
            if (c.received != 0.0)
                EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbRecibido")), c.received), "");
            EXPECT_EQ(
                fd::find<CalcEdit>(&f, QStringLiteral("dbRecibido"))->Value(), c.received != 0.0 ? c.received : 1000.0);
            EXPECT_EQ(addPago(f), "");
        });
        const QList<QVariantMap> pagos
            = sentRows(QStringLiteral("TInventar.CerrarFacturaCompra"), QStringLiteral("Pagos"));
        ASSERT_EQ(pagos.size(), 1);
        EXPECT_EQ(pagos[0].value("FormaPagId").toInt(), 1);
        EXPECT_EQ(pagos[0].value("ValorPagMon").toDouble(), 1000.0);
        EXPECT_EQ(pagos[0].value("NombrePago").toString(), "EFECTIVO");
        EXPECT_TRUE(got.contains("Operacion=1"));
        EXPECT_EQ(returned.value("Factura").value("Estado").toString(), "CE");
    }
}

TEST_F(Payment, TwoMethodsCloseTheDocumentWithTheTermAndTheOpenItem)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura()));
    replyForms();
    replyClosed();
    reply(QStringLiteral("TContable.getDocumentoCartera"), Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {}));
    const QStringList got = open(pay(), [&](TfrmBase& f) {
        // Credit: a term; the same method twice leaves one line with the last value.
        choose(f, 2);
        EXPECT_TRUE(shown(f, "dbPlazo"));
        EXPECT_FALSE(shown(f, "edDocumento"));
        for (double v : {300.0, 400.0}) {
            EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), v), "");
            EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbPlazo")), 30), "");
            EXPECT_EQ(addPago(f), "");
        }
        EXPECT_EQ(dataset(&f, QStringLiteral("tbPago"))->RecordCount(), 1);
        EXPECT_EQ(label(f, "lbSaldo"), "600.00");
        // The supplier's open item: an unknown one is refused.
        choose(f, 3);
        EXPECT_TRUE(shown(f, "edDocumento"));
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("edDocumento")), "CC-7"),
                  "El Documento especificado no fue encontrado");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
                  (QStringList{"TipoDocId=CC", "Documento=7", "TerceroId=55"}));
        reply(QStringLiteral("TContable.getDocumentoCartera"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I"}, {{"CC", 7}}));
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("edDocumento")), "CC-7"), "");
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 600.0);
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbDescripcion")), "cruce anticipo"), "");
        EXPECT_EQ(addPago(f), "");
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.CerrarFacturaCompra")),
              (QStringList{"TipoDocId", "Documento", "Pagos"}));
    const QList<QVariantMap> pagos = sentRows(QStringLiteral("TInventar.CerrarFacturaCompra"), QStringLiteral("Pagos"));
    ASSERT_EQ(pagos.size(), 2);
    EXPECT_EQ(pagos[0].value("ValorPagMon").toDouble(), 400.0);
    // FechaDoc 01/03/2024 plus 30 days, as Unix seconds.
    EXPECT_EQ(pagos[0].value("Vencimiento").toLongLong(), 1711843200);
    EXPECT_EQ(pagos[1].value("TipoDocAf").toString(), "CC");
    EXPECT_EQ(pagos[1].value("DocumentoAf").toInt(), 7);
    EXPECT_EQ(pagos[1].value("Descripcion").toString(), "CRUCE ANTICIPO");
    EXPECT_TRUE(pagos[1].value("Vencimiento").isNull());
    EXPECT_TRUE(got.contains("Operacion=1"));
}

// A closing whose reply names no record hands back none: never the supplier's open item
// checked before it, which would be copied over the opener's document.
TEST_F(Payment, AClosingWithoutARecordHandsBackNoOtherRecord)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura()));
    replyForms();
    reply(QStringLiteral("TContable.getDocumentoCartera"),
        Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "Estado:S2"}, {{"CC", 7, "AC"}}));
    reply(QStringLiteral("TInventar.CerrarFacturaCompra"), Reply());
    const QStringList got = open(pay(), [&](TfrmBase& f) {
        choose(f, 3);
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("edDocumento")), "CC-7"), "");
        EXPECT_EQ(addPago(f), "");
    });
    EXPECT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaCompra")).size(), 1);
    EXPECT_TRUE(got.contains("Operacion=1"));
    EXPECT_FALSE(returned.contains("Factura")) << s(returned.value("Factura").value("TipoDocId").toString());
}

// A document the server closed is never offered for a second payment: an opener that
// fails to take it has its error shown, and the payment dialog closes all the same.
TEST_F(Payment, AClosedDocumentEndsItsPaymentWhenItsOpenerFailsToTakeIt)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura()));
    replyForms();
    replyClosed();
    open(pay(), [&](TfrmBase& f) {
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        choose(f, 1);
        EXPECT_EQ(addPago(f), "Server Error: sin conexión");
        EXPECT_FALSE(f.isVisible()) << "the payment of a document closed stayed open";
        if (f.isVisible())
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaCompra")).size(), 1);
}

// A double-click brings a line back into the entry to be corrected; adding it again with
// the same method and item replaces it, and Delete takes a line away.
TEST_F(Payment, ALineIsCorrectedFromTheGridAndDeletedWithItsKey)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura()));
    replyForms();
    reply(QStringLiteral("TContable.getDocumentoCartera"),
        Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I"}, {{"CC", 7}}));
    open(pay(), [&](TfrmBase& f) {
        TClientDataSet* pagos = dataset(&f, QStringLiteral("tbPago"));
        GridView* g = fd::find<GridView>(&f, QStringLiteral("tvPagos"));
        choose(f, 2);
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), 300.0), "");
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbPlazo")), 30), "");
        EXPECT_EQ(addPago(f), "");
        choose(f, 3);
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("edDocumento")), "CC-7"), "");
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), 200.0), "");
        EXPECT_EQ(addPago(f), "");
        ASSERT_EQ(pagos->RecordCount(), 2);
        EXPECT_EQ(label(f, "lbSaldo"), "500.00");

        // The open item's line comes back whole.
        dblClickLine(g, 1);
        EXPECT_EQ(methods(f)->editValue().toString(), "3");
        EXPECT_EQ(fd::find<TextEdit>(&f, QStringLiteral("edDocumento"))->Text(), "CC-7");
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 200.0);
        // The credit's: its term from the due date, then corrected in place.
        dblClickLine(g, 0);
        EXPECT_EQ(methods(f)->editValue().toString(), "2");
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbPlazo"))->Value(), 30.0);
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 300.0);
        EXPECT_TRUE(fd::find<TextEdit>(&f, QStringLiteral("edDocumento"))->Text().isEmpty());
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), 450.0), "");
        EXPECT_EQ(addPago(f), "");
        ASSERT_EQ(pagos->RecordCount(), 2);
        EXPECT_EQ(label(f, "lbSaldo"), "350.00");

        // Delete takes the focused line away and the balance is proposed again.
        focusCell(g, 1);
        QTest::keyClick(g, Qt::Key_Delete);
        ASSERT_EQ(pagos->RecordCount(), 1);
        EXPECT_EQ(pagos->FieldByName(QStringLiteral("FormaPagId"))->AsInteger(), 2);
        EXPECT_EQ(label(f, "lbSaldo"), "550.00");
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 550.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaCompra")).isEmpty());
}

TEST_F(Payment, ABalanceOfATenThousandthKeepsTheClosingDisabled)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), (factura({{"TotalPagMon", 1000.0001}})));
    replyForms();
    open(pay(), [&](TfrmBase& f) {
        choose(f, 2);
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), 1000.0), "");
        EXPECT_EQ(addPago(f), "");
        EXPECT_FALSE(action(&f, QStringLiteral("acAceptar"))->isEnabled());
        EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
        // Run anyway, the closing refuses and sends nothing.
        QString refused;
        try {
            QMetaObject::invokeMethod(&f, "btPagarClick");
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(refused, "No es posible cerrar la factura. El valor pagado es diferente al total a pagar");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaCompra")).isEmpty());
}

TEST_F(Payment, TheWithholdingOptionsLiquidateAgainWithTheirBits)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), factura({{"AplicarRet", 2}}));
    replyForms();
    open(pay(), [&](TfrmBase& f) {
        // The stored bits tick their boxes without a liquidation of their own.
        EXPECT_TRUE(fd::find<CheckBox>(&f, QStringLiteral("cbIva"))->Checked());
        EXPECT_EQ(calls(QStringLiteral("TInventar.LiquidarFacturaCompra")).size(), 1);
        fd::find<CheckBox>(&f, QStringLiteral("cbIva"))->setChecked(false);
        reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), factura({{"AplicarRet", 0}, {"TotalPagMon", 1100.0}}));
        fd::find<CheckBox>(&f, QStringLiteral("cbRenta"))->setChecked(true);
        fd::find<CheckBox>(&f, QStringLiteral("cbIca"))->setChecked(true);
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.LiquidarFacturaCompra")),
                  (QStringList{"TipoDocId=FC1", "Documento=15", "AplicarRet=5"}));
        EXPECT_EQ(label(f, "lbNeto"), "1,100.00");
        EXPECT_EQ(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 1100.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A liquidation again whose reply names no document has no totals to pay: nothing of the
// liquidation before, with other withholdings, is shown, paid or closed on.
TEST_F(Payment, ALiquidationAgainWithoutTheDocumentLeavesNoTotalsOfTheOneBefore)
{
    reply(QStringLiteral("TInventar.LiquidarFacturaCompra"), factura());
    replyForms();
    replyClosed();
    open(pay(), [&](TfrmBase& f) {
        EXPECT_EQ(label(f, "lbNeto"), "1,000.00");
        reply(QStringLiteral("TInventar.LiquidarFacturaCompra"),
              Reply().table(QStringLiteral("Liquida"), kLiquidaCols, {{1, "1435", "INVENTARIO", 0.0, 1000.0, "", "", 0.0, 0.0}}));
        fd::find<CheckBox>(&f, QStringLiteral("cbRenta"))->setChecked(true);
        EXPECT_EQ(calls(QStringLiteral("TInventar.LiquidarFacturaCompra")).size(), 2);
        EXPECT_EQ(label(f, "lbNeto"), "0.00");
        EXPECT_EQ(label(f, "lbSubTotal"), "0.00");
        // A credit for the amount liquidated before closes nothing.
        choose(f, 2);
        enter(fd::find<QWidget>(&f, QStringLiteral("dbValorPago")), 1000.0);
        addPago(f);
        EXPECT_FALSE(action(&f, QStringLiteral("acAceptar"))->isEnabled());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaCompra")).isEmpty());
}

TEST_F(Payment, WithoutTheModifyOperationTheStoredLinesAreOnlyShown)
{
    reply(QStringLiteral("TInventar.getFacturaCompra"), factura({{"Estado", "CE"}}));
    replyForms({{2, "CREDITO", 1000.0, naive::dateTime(2024, 3, 31), "", 0, ""}});
    const QStringList got = open({"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        EXPECT_TRUE(calls(QStringLiteral("TInventar.LiquidarFacturaCompra")).isEmpty());
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompra")), (QStringList{"TipoDocId=FC1", "Documento=15"}));
        EXPECT_EQ(concepts(f), (QList<int>{1, 2, 21}));
        EXPECT_FALSE(shown(f, "tsFormaPago"));
        EXPECT_FALSE(fd::find<QGroupBox>(&f, QStringLiteral("gbResumen"))->isEnabled());
        EXPECT_FALSE(action(&f, QStringLiteral("acAceptar"))->isEnabled());
        EXPECT_EQ(label(f, "lbSaldo"), "0.00");
        GridView* g = fd::find<GridView>(&f, QStringLiteral("tvPagos"));
        dblClickLine(g, 0);
        EXPECT_NE(fd::find<CalcEdit>(&f, QStringLiteral("dbValorPago"))->Value(), 1000.0);
        EXPECT_EQ(dataset(&f, QStringLiteral("tbPago"))->RecordCount(), 1);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(got.isEmpty());
}

} // namespace
} // namespace pitest
