// The payment of a health invoice: liquidated, paid by method, closed the moment the
// payments equal the amount due; cash with change, lines replaced by key, the crossing
// rule of credit notes, receipts of the treasury and the read-only view.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

#include <QLabel>
#include <QLineEdit>

namespace healthinv {
namespace {

const QStringList kLiqCols{"TipoDocId:S4", "Documento:L",   "Alcance:S2",   "Estado:S2",     "FechaDoc:D",
                           "FormaPagId:I", "SubTotalMon:C", "TotalIvaMon:C", "TotalPagMon:C", "ValorCGO:C",
                           "ValorMOD:C",   "Soporte:S20",   "NumeroNitFdo:S20", "NombreTerc", "TerceroId:I",
                           "HistoriaId:I", "NumeroNit:S20", "NombreBen"};
const QStringList kPagoCols{"FormaPagId:I", "NombrePago", "ValorPagMon:C", "Vencimiento:D", "TipoDocAf:S4",
                            "DocumentoAf:L", "TerceroId:I", "NumeroNit:S20", "NombreTerc", "Descripcion"};
const QStringList kFormaCols{"FormaPagId:I", "NombrePago", "Naturaleza:S1", "TipoCtaId:I", "CuentaId:L"};
const QList<QVariantList> kFormas{{1, "EFECTIVO", "D", 1, 110505},
                                  {2, "CREDITO EPS", "D", 3, 130505},
                                  {3, "ANTICIPO", "C", 3, 280505}};

QVariantList invoice(const char* alcance = "FV", const char* estado = "AC", double neto = 32500)
{
    return {"FV", 12, alcance, estado, naive::dateTime(2024, 3, 1), 1, neto, 0, neto, 3000, 500, "", "800123", "EPS SALUD",
            77, 9001, "52123456", "ANA PEREZ"};
}

class PagoDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        document(invoice());
    }

    void document(const QVariantList& header, const QList<QVariantList>& recorded = {})
    {
        for (const char* m : {"THospital.LiquidarFacturaVentaHsp", "THospital.getFacturaVentaHsp"})
            reply(QLatin1String(m), Reply().table(QStringLiteral("result"), kLiqCols, {header}).json());
        reply(QStringLiteral("THospital.getFacturaPagosFormas"),
              Reply()
                  .table(QStringLiteral("result"), kPagoCols, recorded)
                  .table(QStringLiteral("FormasPago"), kFormaCols, kFormas)
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp"}, {{1, "IPS DEMO"}})
                  .json());
        QVariantList closed = header;
        closed[3] = "CE";
        reply(QStringLiteral("THospital.CerrarFacturaVenta"),
              Reply().table(QStringLiteral("result"), kLiqCols, {closed}).json());
    }

    static void choose(TfrmBase& f, const char* method)
    {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("dbFormaPago"));
        combo->setItemIndex(combo->findText(QString::fromLatin1(method)));
    }
    static QString type(TfrmBase& f, const char* editor, const QString& text)
    {
        auto* edit = fd::find<QLineEdit>(&f, QString::fromLatin1(editor));
        fd::focus(edit);
        edit->selectAll();
        fd::typeText(edit, text);
        QString error;
        DataEditor* data = DataEditor::of(edit);
        if (data->validateEdit(&error))
            data->postEditValue();
        return error;
    }
    static QString label(TfrmBase& f, const char* name) { return fd::find<QLabel>(&f, QString::fromLatin1(name))->text(); }
    static bool canClose(TfrmBase& f)
    {
        auto* a = fd::find<Action>(&f, QStringLiteral("acAceptar"));
        a->update();
        return a->isEnabled() && fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled();
    }
    static void addPayment(TfrmBase& f) { fd::click(fd::find<QPushButton>(&f, QStringLiteral("btPago"))); }
    QList<QVariantMap> closedWith() const
    {
        return formdriver::tableRows(calls(QStringLiteral("THospital.CerrarFacturaVenta")).last().param(QStringLiteral("Pagos")));
    }

    const QStringList kPay{"TipoDocId=FV", "Documento=12", "Operacion=1"};
};

TEST_F(PagoDialog, CashBeyondTheBalanceGivesChangeRecordsTheBalanceAndCloses)
{
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesPago"), kPay, [this](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("THospital.LiquidarFacturaVentaHsp")), (QStringList{"TipoDocId=FV", "Documento=12"}));
        EXPECT_EQ(sentMethods().filter(QStringLiteral("THospital.")),
                  (QStringList{"THospital.LiquidarFacturaVentaHsp", "THospital.getFacturaPagosFormas"}));
        EXPECT_EQ(label(f, "lbNumero"), QStringLiteral("FV-12"));
        EXPECT_EQ(label(f, "lbFecha"), QStringLiteral("01/03/2024"));
        EXPECT_EQ(label(f, "lbCoPago"), QStringLiteral("3,500.00"));
        EXPECT_EQ(label(f, "lbSaldo"), QStringLiteral("32,500.00"));
        EXPECT_TRUE(w(f, "dbRecibido")->isVisible());
        EXPECT_FALSE(w(f, "dbValorPago")->isVisible());
        EXPECT_FALSE(w(f, "dbDescripcion")->isVisible());
        EXPECT_EQ(type(f, "dbRecibido", QStringLiteral("50000")), QString());
        EXPECT_EQ(label(f, "lbVueltos"), QStringLiteral("VUELTOS: 17,500"));
        addPayment(f);
    });
    ASSERT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).first().paramNames(),
              (QStringList{"TipoDocId", "Documento", "Pagos"}));
    const QList<QVariantMap> pagos = closedWith();
    ASSERT_EQ(pagos.size(), 1);
    EXPECT_EQ(pagos[0].value(QStringLiteral("FormaPagId")).toInt(), 1);
    EXPECT_EQ(pagos[0].value(QStringLiteral("ValorPagMon")).toDouble(), 32500.0);
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(PagoDialog, TheSameMethodAndDocumentReplacesItsLineAndOnlyAnExactTotalCloses)
{
    runModal(QStringLiteral("TfrmHealthInvoicesPago"), kPay, [this](TfrmBase& f) {
        choose(f, "CREDITO EPS");
        EXPECT_TRUE(w(f, "dbVencimiento")->isVisible());
        EXPECT_FALSE(w(f, "edDocumento")->isVisible());
        EXPECT_EQ(type(f, "dbValorPago", QStringLiteral("10000")), QString());
        addPayment(f);
        choose(f, "CREDITO EPS");
        EXPECT_EQ(type(f, "dbValorPago", QStringLiteral("32499.9999")), QString());
        addPayment(f);
        TClientDataSet* pagos = table(&f, "tbPago");
        EXPECT_EQ(pagos->RecordCount(), 1) << "the second line of the same key replaces the first";
        EXPECT_EQ(label(f, "lbSaldo"), QStringLiteral("0.00"));
        EXPECT_FALSE(canClose(f)) << "0.0001 short";
        EXPECT_TRUE(calls(QStringLiteral("THospital.CerrarFacturaVenta")).isEmpty());
        // Refusals of an amount, on the editor that holds it.
        choose(f, "CREDITO EPS");
        EXPECT_EQ(type(f, "dbValorPago", QStringLiteral("0")), QString());
        addPayment(f);
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado el valor pagado"));
        EXPECT_EQ(type(f, "dbValorPago", QStringLiteral("-5")), QString());
        addPayment(f);
        EXPECT_EQ(messages.texts().last(), QStringLiteral("El valor especificado no es un valor válido"));
    });
    EXPECT_TRUE(calls(QStringLiteral("THospital.CerrarFacturaVenta")).isEmpty());
}

TEST_F(PagoDialog, ACreditNoteCrossesWithTheOppositeNature)
{
    struct Case {
        const char* alcance;
        const char* method;
        bool document;
    };
    for (const Case& c : {Case{"FV", "ANTICIPO", true}, Case{"FV", "CREDITO EPS", false}, Case{"DV", "ANTICIPO", false},
                          Case{"DV", "CREDITO EPS", true}, Case{"ND", "ANTICIPO", true}}) {
        SCOPED_TRACE(std::string(c.alcance) + " " + c.method);
        document(invoice(c.alcance));
        runModal(QStringLiteral("TfrmHealthInvoicesPago"), kPay, [&](TfrmBase& f) {
            choose(f, c.method);
            EXPECT_EQ(w(f, "edDocumento")->isVisible(), c.document);
            EXPECT_EQ(w(f, "edAbonado")->isVisible(), c.document);
            EXPECT_EQ(w(f, "dbVencimiento")->isVisible(), !c.document);
        });
    }
}

TEST_F(PagoDialog, ACrossedDocumentBringsItsPayerAndMustBeNamed)
{
    reply(QStringLiteral("THospital.getDocumentoCartera"),
          Reply()
              .table(QStringLiteral("result"), {"TerceroId:I", "NumeroNit:S20", "NombreTerc", "MovtoCre:C", "MovtoDeb:C"},
                     {{55, "900555", "FONDO X", 1000, 21000}})
              .json());
    runModal(QStringLiteral("TfrmHealthInvoicesPago"), kPay, [this](TfrmBase& f) {
        choose(f, "ANTICIPO");
        addPayment(f);
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado el número de documento a cruzar para el pago"));
        // A number part that is no whole number above 0 is refused, the text kept, no line made.
        for (const char* typed : {"RC-7X", "RC-", "RC--5", "RC-0"}) {
            SCOPED_TRACE(typed);
            type(f, "edDocumento", QString::fromLatin1(typed));
            EXPECT_EQ(type(f, "dbValorPago", QStringLiteral("20000")), QString());
            addPayment(f);
            EXPECT_EQ(messages.texts().last(),
                      QStringLiteral("El número del documento a cruzar para el pago no es un número válido"));
            EXPECT_EQ(fd::find<QLineEdit>(&f, QStringLiteral("edDocumento"))->text(), QString::fromLatin1(typed));
            EXPECT_EQ(table(&f, "tbPago")->RecordCount(), 0);
        }
        EXPECT_EQ(type(f, "edDocumento", QStringLiteral("RC-77")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getDocumentoCartera")),
                  (QStringList{"CuentaId=280505", "TipoDocId=RC", "Documento=77"}));
        EXPECT_EQ(label(f, "lbSaldoDoc"), QStringLiteral("Saldo : 20,000.00"));
        EXPECT_EQ(fd::find<QLineEdit>(&f, QStringLiteral("edAbonado"))->text(), QStringLiteral("900555"));
        EXPECT_EQ(type(f, "dbValorPago", QStringLiteral("20000")), QString());
        addPayment(f);
        TClientDataSet* pagos = table(&f, "tbPago");
        ASSERT_EQ(pagos->RecordCount(), 1);
        EXPECT_EQ(pagos->FieldByName("TipoDocAf")->AsString(), QStringLiteral("RC"));
        EXPECT_EQ(pagos->FieldByName("DocumentoAf")->AsLargeInt(), 77);
        EXPECT_EQ(pagos->FieldByName("TerceroId")->AsInteger(), 55);
        EXPECT_EQ(pagos->FieldByName("NombreTerc")->AsString(), QStringLiteral("FONDO X"));
    });
}

// An invoice the server does not send back opens no payment: with no amount due shown,
// accepting would close the invoice unpaid.
TEST_F(PagoDialog, AnInvoiceTheServerDoesNotSendBackOpensNoPayment)
{
    struct Case {
        const char* method;
        QStringList params;
        QByteArray reply;
    };
    const QByteArray empty = Reply().table(QStringLiteral("result"), kLiqCols, {}).json();
    for (const Case& c : {Case{"THospital.LiquidarFacturaVentaHsp", kPay, QByteArray("{}")},
                          Case{"THospital.LiquidarFacturaVentaHsp", kPay, empty},
                          Case{"THospital.getFacturaVentaHsp", {"TipoDocId=FV", "Documento=12", "Operacion=6"}, empty}}) {
        SCOPED_TRACE(c.method);
        reply(QLatin1String(c.method), c.reply);
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = open(QStringLiteral("TfrmHealthInvoicesPago"), c.params);
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(refused, QString::fromUtf8("El servidor no devolvió la Factura de Venta FV-12"));
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.CerrarFacturaVenta")).isEmpty());
}

TEST_F(PagoDialog, AReceiptIsRecordedForNoMoreThanTheBalance)
{
    const auto documento = [](double saldo) {
        return picklists::ResultLine::table(
            QStringLiteral("Documento"),
            {"TipoDocId:S4", "Documento:L", "SaldoDocMon:C", "TerceroId:I", "NumeroNit:S20", "NombreTerc"},
            {{"RC", 901, saldo, 77, "800123", "EPS SALUD"}});
    };
    // A receipt with no balance adds nothing; "Lista de Documentos" opens the receipts list
    // of the method's account, the insurer and the patient.
    reply(QStringLiteral("THospital.getDocumentosCartXTercero"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "SaldoDocMon:C", "TerceroId:I", "NumeroNit:S20", "NombreTerc"},
                        {{"RC", 901, 0, 77, "800123", "EPS SALUD"}}).json());
    picklists::scriptResults(QStringLiteral("TfrmTreasuryDocumentsSdCa"), {documento(90000)});
    bool listed = false;
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesPago"), kPay, [this, &listed](TfrmBase& f) {
        choose(f, "ANTICIPO");
        onModal(QStringLiteral("TfrmHealthInvoicesRecc"), [&listed](TfrmBase& r) { listed = run(&r, QStringLiteral("acSeleccionar")); });
        fd::click(fd::find<QPushButton>(&f, QStringLiteral("btLista")));
        EXPECT_EQ(table(&f, "tbPago")->RecordCount(), 0);
        fd::click(fd::find<QPushButton>(&f, QStringLiteral("btRecibo")));
    });
    EXPECT_TRUE(listed);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getDocumentosCartXTercero")),
              (QStringList{"CuentasId=280505", "TipoCtaId=3", "NumeroNit=800123", "HistoriaId=9001"}));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmTreasuryDocumentsSdCa")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmTreasuryDocumentsSdCa"))[0],
              (QStringList{"Operacion=0", "Alcance=RC", "NumeroNit=800123", "NombreTerc=EPS SALUD", "TerceroId=77",
                           "HistoriaId=9001", "Descripcion=RECIBIDO DE: 52123456 - ANA PEREZ", "Empresa",
                           "SaldoPago=32500.00"}));
    // 90,000 picked for a 32,500 balance records 32,500, which closes the invoice.
    ASSERT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    const QList<QVariantMap> pagos = closedWith();
    ASSERT_EQ(pagos.size(), 1);
    EXPECT_EQ(pagos[0].value(QStringLiteral("FormaPagId")).toInt(), 3);
    EXPECT_EQ(pagos[0].value(QStringLiteral("NombrePago")).toString(), QStringLiteral("RECIBO DE CAJA"));
    EXPECT_EQ(pagos[0].value(QStringLiteral("ValorPagMon")).toDouble(), 32500.0);
    EXPECT_EQ(pagos[0].value(QStringLiteral("Descripcion")).toString(), QStringLiteral("RECIBO DE CAJA: RC-901"));
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(PagoDialog, ShownOnlyTheInvoiceIsReadAndNothingCanBePaid)
{
    document(invoice("FV", "CE"), {{1, "EFECTIVO", 32500, QVariant(), "", 0, 0, "", "", ""}});
    runModal(QStringLiteral("TfrmHealthInvoicesPago"), {"TipoDocId=FV", "Documento=12", "Operacion=6"}, [this](TfrmBase& f) {
        EXPECT_EQ(calls(QStringLiteral("THospital.getFacturaVentaHsp")).size(), 1);
        EXPECT_TRUE(calls(QStringLiteral("THospital.LiquidarFacturaVentaHsp")).isEmpty());
        EXPECT_FALSE(w(f, "pcPago")->isVisible());
        EXPECT_FALSE(canClose(f));
        EXPECT_EQ(label(f, "lbPagado"), QStringLiteral("32,500.00"));
    });
    EXPECT_TRUE(calls(QStringLiteral("THospital.CerrarFacturaVenta")).isEmpty());
}

TEST_F(PagoDialog, AnInvoiceOfZeroClosesWithNoPayment)
{
    document(invoice("FV", "AC", 0));
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesPago"), kPay, [](TfrmBase& f) {
        EXPECT_TRUE(canClose(f));
        accept(f);
    });
    ASSERT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    EXPECT_TRUE(closedWith().isEmpty());
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

// Closed from the invoice window: the invoice is the server's as closed once the call
// went through, so a print that cannot be read is shown and the payment is not offered
// again (a second Aceptar would close the invoice twice); the window still goes.
TEST_F(PagoDialog, AnInvoiceClosedWhosePrintFailsEndsItsPaymentAndTheWindow)
{
    sessionUser(1);
    factura(header(12, "AC"), {line(1, 0, "890201", "CONSULTA GENERAL", "", "01")});
    server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), StandInReply::exception(QStringLiteral("Sin conexión")));
    bool stillOpen = false;
    onModal(QStringLiteral("TfrmHealthInvoicesPago"), [&stillOpen](TfrmBase& f) {
        EXPECT_EQ(type(f, "dbRecibido", QStringLiteral("32500")), QString());
        addPayment(f);
        stillOpen = f.isVisible();
    });
    TfrmBase* fact = open(QStringLiteral("TfrmHealthInvoicesFact"), {"TipoDocId=FV", "Documento=12"});
    ASSERT_NE(fact, nullptr) << s(messages.texts().join('\n'));
    ASSERT_TRUE(run(fact, QStringLiteral("acContabilizar")));
    EXPECT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    EXPECT_FALSE(stillOpen) << "the payment of an invoice closed already stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("Sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    fd::processEvents();
    const auto* asked = request(QStringLiteral("TfrmHealthInvoicesFact"));
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->form.isNull() || !asked->form->isVisible());
    EXPECT_EQ(asked->results, (QStringList{"Factura", "Operacion=1"}));
}

// Closed from an opener that then fails to take the invoice (its print opened there does
// not open): the error is shown and the payment still goes, so the invoice the server
// closed is not offered for a second Aceptar that would close it again.
TEST_F(PagoDialog, AnInvoiceClosedEndsItsPaymentEvenWhenItsOpenerFailsToTakeIt)
{
    bool stillOpen = true;
    onModal(QStringLiteral("TfrmHealthInvoicesPago"), [&stillOpen](TfrmBase& f) {
        EXPECT_EQ(type(f, "dbRecibido", QStringLiteral("32500")), QString());
        addPayment(f);
        stillOpen = f.isVisible();
    });
    StringList params(kPay);
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmHealthInvoicesPago"), &params,
                                       [](QObject*, StringList&) { throw AppError(QStringLiteral("Sin conexión")); },
                                       nullptr);
    ASSERT_NE(form, nullptr);
    form->showModal();
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    EXPECT_FALSE(stillOpen) << "the payment of an invoice closed already stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("Sin conexión")).size(), 1) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace healthinv
