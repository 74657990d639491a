// The payment dialogs: one document liquidated, paid by method and closed the moment
// its payments add up exactly; the withholdings, instalments, card and receivables
// documents; the read-only view; several documents closed with one method.
#include "sales/salesinvoices/tests/SalesFixture.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/system/IniFile.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace sales {
namespace {

class PagoForm : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,RET=S"));
        document(liq(42016.81, 7983.19, 50000, 5000));
    }

    void document(const QVariantList& header, const QList<QVariantList>& recorded = {})
    {
        payable(header, recorded);
    }

    TfrmBase* openPago(const QStringList& lines = {"Operacion=1", "TipoDocId=FV", "Documento=501", "OrigenId=POS"})
    {
        return open(QStringLiteral("TfrmSalesInvoicesPago"), lines);
    }

    static void choose(TfrmBase* form, const char* method)
    {
        auto* combo = fd::find<ImageComboBox>(form, QStringLiteral("dbFormaPago"));
        combo->setItemIndex(combo->findText(QString::fromLatin1(method)));
    }

    // Types into an editor as a user does and leaves it; the refusal it showed, if any.
    QString type(TfrmBase* form, const char* editor, const QString& text)
    {
        auto* edit = fd::find<QLineEdit>(form, QString::fromLatin1(editor));
        fd::focus(edit);
        edit->selectAll();
        fd::typeText(edit, text);
        QString error;
        DataEditor* data = DataEditor::of(edit);
        if (data->validateEdit(&error))
            data->postEditValue();
        else
            data->setEditValue(QVariant());   // a refused value is not left behind to be refused again
        return error;
    }

    static QString label(TfrmBase* form, const char* name) { return fd::find<QLabel>(form, QString::fromLatin1(name))->text(); }

    static bool enabled(TfrmBase* form, const char* name)
    {
        auto* a = fd::find<Action>(form, QString::fromLatin1(name));
        a->update();
        return a->isEnabled();
    }

    QStringList inventarCalls() const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests())
            if (r.cls == QLatin1String("TInventar"))
                out << r.mth;
        return out;
    }
};

TEST_F(PagoForm, CashThatCoversTheTotalClosesTheDocumentAtOnce)
{
    TfrmBase* form = openPago();
    EXPECT_EQ(inventarCalls(), (QStringList{"LiquidarPropina", "LiquidarFacturaVenta", "getFacturaPagosFormas"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.LiquidarFacturaVenta")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    EXPECT_EQ(label(form, "lbTotal"), QStringLiteral("55,000.00"));
    EXPECT_EQ(label(form, "lbPropina"), QStringLiteral("5,000.00"));
    EXPECT_TRUE(fd::find<QLabel>(form, QStringLiteral("lbPropina"))->isVisible());
    EXPECT_EQ(fd::find<QGroupBox>(form, QStringLiteral("gbResumen"))->title(), QStringLiteral("Resumen Factura FV-501"));
    // The withholding of a concept shows under it.
    EXPECT_EQ(table(form, "tbLiquida")->RecordCount(), 3);
    EXPECT_TRUE(fd::find<QLineEdit>(form, QStringLiteral("dbRecibido"))->isVisible());
    EXPECT_FALSE(fd::find<QLineEdit>(form, QStringLiteral("dbValorPago"))->isVisible());

    EXPECT_EQ(type(form, "dbRecibido", QStringLiteral("60000")), QString());
    EXPECT_EQ(label(form, "lbVueltos"), QStringLiteral("5,000"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).isEmpty());
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));

    ASSERT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 1);
    const StandInRequest close = calls(QStringLiteral("TInventar.CerrarFacturaVenta")).first();
    EXPECT_EQ(close.paramNames(), (QStringList{"TipoDocId", "Documento", "Pagos"}));
    const QList<QVariantMap> pagos = formdriver::tableRows(close.param(QStringLiteral("Pagos")));
    ASSERT_EQ(pagos.size(), 1);
    EXPECT_EQ(pagos[0].value(QStringLiteral("FormaPagId")).toInt(), 1);
    EXPECT_EQ(pagos[0].value(QStringLiteral("NombrePago")).toString(), QStringLiteral("EFECTIVO"));
    EXPECT_EQ(pagos[0].value(QStringLiteral("ValorPagMon")).toDouble(), 55000.0);
    EXPECT_EQ(pagos[0].value(QStringLiteral("Efectivo")).toDouble(), 60000.0);
    EXPECT_EQ(pagos[0].value(QStringLiteral("Vueltos")).toDouble(), 5000.0);
    EXPECT_TRUE(pagos[0].value(QStringLiteral("Vencimiento")).isNull());
    EXPECT_EQ(messages.texts(), QStringList{"R"});
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesPago")), (QStringList{"Factura", "Pagos", "Operacion=1"}));
}

// The point of sale shows its summary larger, to be read from the counter: the amounts
// at 14 points, their captions at 12 and the tip's caption at 14; elsewhere they stay as
// designed and only the change stands out.
TEST_F(PagoForm, AtThePointOfSaleTheSummaryIsEnlarged)
{
    const auto points = [](TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QString::fromLatin1(name))->font().pointSize(); };
    TfrmBase* pos = openPago();
    EXPECT_EQ(points(pos, "lbTotal"), 14);
    EXPECT_EQ(points(pos, "lbSubTotal"), 14);
    for (const char* caption : {"lbSubTotalCap", "lbIvaCap", "lbTotalCap"}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(points(pos, caption), 12);
    }
    EXPECT_EQ(points(pos, "lbPropinaCap"), 14);

    TfrmBase* desk = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(points(desk, "lbTotalCap"), points(desk, "lbFormaPago"));
    EXPECT_NE(points(desk, "lbTotal"), 14);
    EXPECT_EQ(points(desk, "lbVueltos"), 10);
}

TEST_F(PagoForm, AClosingAnsweredWithoutTheDocumentHandsBackNoneOfTheLiquidationBefore)
{
    reply(QStringLiteral("TInventar.CerrarFacturaVenta"), Reply().value(QStringLiteral("AlertaResolucion"), ""));
    StringList lines{QStringLiteral("Operacion=1"), QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=501"),
                     QStringLiteral("OrigenId=POS")};
    QStringList handed;
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesPago"), &lines,
                                       [&handed](QObject*, StringList& r) {
                                           TClientDataSet* d = TfrmBase::getClientDataSet(r, QStringLiteral("Factura"));
                                           handed = d && d->Active() ? moduletest::rowsOf(*d, {"Documento", "Estado"})
                                                                     : QStringList();
                                       },
                                       nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(type(form, "dbRecibido", QStringLiteral("55000")), QString());
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 1);
    EXPECT_EQ(handed, QStringList()) << "the open liquidation handed back as the closed document";
}

// A document the server closed is never offered for a second payment: an opener that
// fails to take it (the sale or the list read again) has its error shown, and the payment
// dialog closes all the same.
TEST_F(PagoForm, AClosedDocumentEndsItsPaymentWhenItsOpenerFailsToTakeIt)
{
    StringList lines{QStringLiteral("Operacion=1"), QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=501"),
                     QStringLiteral("OrigenId=POS")};
    int taken = 0;
    // Closed, the form frees itself: it is only looked at while it is there.
    QPointer<TfrmBase> form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesPago"), &lines,
                                       [&taken](QObject*, StringList&) {
                                           ++taken;
                                           throw ServerError(QStringLiteral("sin conexión"));
                                       },
                                       nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(type(form, "dbRecibido", QStringLiteral("55000")), QString());
    messages.clear();
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(!form || !form->isVisible()) << "the payment of a document closed stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    if (form && form->isVisible())
        form->Close(mrCancel);
}

TEST_F(PagoForm, PaymentsMustAddUpExactly)
{
    struct Case { double recorded; bool canClose; };
    for (const Case& c : {Case{54999.9999, false}, Case{55000, true}, Case{30000, false}}) {
        document(liq(42016.81, 7983.19, 50000, 5000),
                 {{3, "CREDITO", c.recorded, 0, 0, 0, 0, QDateTime(QDate(2024, 3, 31), QTime()), "", 0, 0, ""}});
        TfrmBase* form = openPago();
        EXPECT_EQ(enabled(form, "acAceptar"), c.canClose) << c.recorded;
        EXPECT_EQ(fd::find<QPushButton>(form, QStringLiteral("btAceptar"))->isEnabled(), c.canClose);
        form->Close(mrCancel);
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).isEmpty());

    // Two rows that add up: the first leaves the dialog open, the second closes it.
    document(liq(42016.81, 7983.19, 50000, 5000));
    TfrmBase* form = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    choose(form, "CREDITO");
    EXPECT_EQ(type(form, "dbValorPago", QStringLiteral("30000")), QString());
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).isEmpty());
    EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("dbRecibido"))->text().remove(QLatin1Char(',')).toDouble(), 25000.0);
    // The term of a credit method gives the row its due date.
    EXPECT_EQ(table(form, "tbPago")->FieldByName("Vencimiento")->AsDateTime().date(), QDate(2024, 3, 31));
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 1);
    EXPECT_EQ(formdriver::tableRows(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).first().param(QStringLiteral("Pagos"))).size(), 2);
}

TEST_F(PagoForm, CashPaysWhatItsReceivedBoxShowsNotAnAmountTypedForAnotherMethod)
{
    TfrmBase* form = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    choose(form, "CREDITO");
    EXPECT_EQ(type(form, "dbValorPago", QStringLiteral("30000")), QString());
    // Cash chosen afterwards, its received box (the balance) never touched.
    choose(form, "EFECTIVO");
    EXPECT_TRUE(fd::find<QLineEdit>(form, QStringLiteral("dbRecibido"))->isVisible());
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 1);
    const QList<QVariantMap> pagos =
        formdriver::tableRows(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).first().param(QStringLiteral("Pagos")));
    ASSERT_EQ(pagos.size(), 1);
    EXPECT_EQ(pagos[0].value(QStringLiteral("NombrePago")).toString(), QStringLiteral("EFECTIVO"));
    EXPECT_EQ(pagos[0].value(QStringLiteral("ValorPagMon")).toDouble(), 55000.0);
    EXPECT_EQ(pagos[0].value(QStringLiteral("Efectivo")).toDouble(), 55000.0);
    EXPECT_EQ(pagos[0].value(QStringLiteral("Vueltos")).toDouble(), 0.0);
}

TEST_F(PagoForm, ACreditTermBelowZeroIsRefused)
{
    TfrmBase* form = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    choose(form, "CREDITO");
    EXPECT_EQ(type(form, "dbValorPago", QStringLiteral("30000")), QString());
    EXPECT_EQ(type(form, "dbPlazo", QStringLiteral("-5")), QString());
    messages.clear();
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    EXPECT_EQ(messages.texts(), QStringList{"El plazo especificado no es válido"});
    EXPECT_EQ(table(form, "tbPago")->RecordCount(), 0);
    // A term of 0 falls due the day of the document.
    EXPECT_EQ(type(form, "dbPlazo", QStringLiteral("0")), QString());
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    ASSERT_EQ(table(form, "tbPago")->RecordCount(), 1);
    EXPECT_EQ(table(form, "tbPago")->FieldByName("Vencimiento")->AsDateTime(),
              table(form, "tbFactura")->FieldByName("FechaDoc")->AsDateTime());
}

TEST_F(PagoForm, RefusedAmountsSayWhy)
{
    TfrmBase* form = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    struct Case { const char* method; const char* editor; const char* value; const char* message; };
    const Case cases[] = {
        {"CREDITO", "dbValorPago", "0", "No se ha especificado el valor pagado"},
        {"CREDITO", "dbValorPago", "-5", "El valor especificado no es un valor válido"},
        {"EFECTIVO", "dbRecibido", "0", "No se ha especificado el valor pagado"},
    };
    for (const Case& c : cases) {
        choose(form, c.method);
        type(form, c.editor, QString::fromLatin1(c.value));
        messages.clear();
        fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.method << " " << c.value;
    }
    EXPECT_EQ(table(form, "tbPago")->RecordCount(), 0);

    choose(form, "CUOTAS");
    type(form, "dbValorPago", QStringLiteral("100000"));
    EXPECT_EQ(type(form, "dbCuotas", QStringLiteral("3")), QString());
    EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbCuota"))->Value(), 33334.0);
    EXPECT_EQ(type(form, "dbCuota", QStringLiteral("25000")), QString());
    EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbCuotas"))->Value(), 4.0);
    EXPECT_EQ(type(form, "dbCuota", QStringLiteral("100001")), QStringLiteral("El valor especificado no puede ser mayor al valor el pago"));
    EXPECT_EQ(type(form, "dbCuotas", QStringLiteral("-1")), QStringLiteral("El valor especificado no es válido"));
    EXPECT_EQ(type(form, "dbCuotas", QStringLiteral("0")), QString());
    EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbCuota"))->Value(), 0.0);
}

TEST_F(PagoForm, TickedWithholdingsLiquidateTheDocumentAgain)
{
    TfrmBase* form = openPago();
    auto* renta = fd::find<CheckBox>(form, QStringLiteral("cbRenta"));
    ASSERT_TRUE(renta->isVisible());
    const int before = int(calls(QStringLiteral("TInventar.LiquidarFacturaVenta")).size());
    renta->click();   // as a click on its box
    fd::find<CheckBox>(form, QStringLiteral("cbIca"))->click();
    ASSERT_EQ(calls(QStringLiteral("TInventar.LiquidarFacturaVenta")).size(), before + 2);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.LiquidarFacturaVenta")),
              (QStringList{"TipoDocId=FV", "Documento=501", "AplicarRet=5"}));
    form->Close(mrCancel);

    // A document of a fixed withholding level shows no boxes; the ticks come from AplicarRet.
    document(liq(100, 19, 119, 0, 2, 6));
    form = openPago();
    EXPECT_FALSE(fd::find<CheckBox>(form, QStringLiteral("cbRenta"))->isVisible());
    EXPECT_FALSE(fd::find<QLabel>(form, QStringLiteral("lbRetencion"))->isVisible());
    EXPECT_TRUE(fd::find<CheckBox>(form, QStringLiteral("cbIva"))->Checked());
    EXPECT_TRUE(fd::find<CheckBox>(form, QStringLiteral("cbIca"))->Checked());
    EXPECT_FALSE(fd::find<CheckBox>(form, QStringLiteral("cbCree"))->Checked());
}

TEST_F(PagoForm, AWithholdingLiquidatedWithoutTheTotalsIsNotPaidWithTheTotalsOfBefore)
{
    TfrmBase* form = openPago();
    EXPECT_EQ(label(form, "lbTotal"), QStringLiteral("55,000.00"));
    // The liquidation with the withholding ticked is answered without the document.
    reply(QStringLiteral("TInventar.LiquidarFacturaVenta"), Reply().value(QStringLiteral("result"), "OK"));
    messages.clear();
    fd::find<CheckBox>(form, QStringLiteral("cbRenta"))->click();
    EXPECT_EQ(messages.texts(), QStringList{"No fue posible liquidar el documento FV-501."});
    EXPECT_NE(label(form, "lbTotal"), QStringLiteral("55,000.00"));
    EXPECT_FALSE(enabled(form, "acAceptar"));
    // Cash for the total before the withholding closes nothing.
    type(form, "dbRecibido", QStringLiteral("55000"));
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).isEmpty());
    EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesPago")).isEmpty());
}

// A withholding the server refuses to liquidate is not shown as applied: its box goes
// back to what the totals shown were liquidated with, and a click tries it again.
TEST_F(PagoForm, AWithholdingTheServerRefusesIsUntickedAgain)
{
    TfrmBase* form = openPago();
    auto* renta = fd::find<CheckBox>(form, QStringLiteral("cbRenta"));
    auto* ica = fd::find<CheckBox>(form, QStringLiteral("cbIca"));
    ica->click();
    ASSERT_TRUE(ica->Checked());
    server.on(QStringLiteral("TInventar.LiquidarFacturaVenta"),
              StandInReply::exception(QStringLiteral("Tarifa de renta sin cuenta")));
    messages.clear();
    renta->click();
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Tarifa de renta sin cuenta"});
    EXPECT_FALSE(renta->Checked());
    EXPECT_TRUE(ica->Checked());
    EXPECT_EQ(label(form, "lbTotal"), QStringLiteral("55,000.00"));
    document(liq(42016.81, 7983.19, 50000, 5000));
    renta->click();
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.LiquidarFacturaVenta")),
              (QStringList{"TipoDocId=FV", "Documento=501", "AplicarRet=5"}));
    EXPECT_TRUE(renta->Checked());
}

TEST_F(PagoForm, WithoutTheRightTheWithholdingsStayHidden)
{
    permisos(QStringLiteral("RUN=S,MOD=S,CON=S"));
    TfrmBase* form = openPago();
    EXPECT_FALSE(fd::find<CheckBox>(form, QStringLiteral("cbRenta"))->isVisible());
    EXPECT_EQ(programsAsked(), QStringList{"SALESINVOICES.BPL"});
}

TEST_F(PagoForm, ACardPaymentDeclaresTheVatOfWhatIsStillDue)
{
    document(liq(100000, 19000, 119000, 0),
             {{1, "EFECTIVO", 59500, 0, 0, 59500, 0, QVariant(), "", 0, 0, ""}});
    // The card dialog itself answers as an approved charge does (the charging has tests of its own).
    IniFile(getProgramIniFile()).writeString(QStringLiteral("CREDIBANCO"), QStringLiteral("Path"),
                                             QStringLiteral(QUORLA_FAKE_CARD_CLIENT));
    QStringList opened;
    onModal(QStringLiteral("TfrmSalesInvoicesCBco"), [this, &opened](TfrmBase& card) {
        opened = params(QStringLiteral("TfrmSalesInvoicesCBco"));
        card.AddResultParam(QStringLiteral("Soporte"), QStringLiteral("AUT123"), true);
        card.AddResultParam(QStringLiteral("ValorPago"), QStringLiteral("59500"));
        card.AddResultParam(QStringLiteral("Descripcion"), QStringLiteral("VISA 4242"));
        card.AddResultParam(QStringLiteral("Resultado"), QStringLiteral("00|AUT123"));
        card.Close(mrOk);
    });
    reply(QStringLiteral("TInventar.ActualizarRegCredibanco"), QByteArray("{}"));
    TfrmBase* form = openPago();
    choose(form, "TARJETA");
    ASSERT_TRUE(fd::find<QToolButton>(form, QStringLiteral("btCredibanco"))->isVisible());
    fd::click(fd::find<QToolButton>(form, QStringLiteral("btCredibanco")));
    EXPECT_EQ(opened, (QStringList{"TipoDocId=FV", "Documento=501", "ValorPago=59500", "ValorIVA=9500", "TarifaIVA=0.19"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarRegCredibanco")), (QStringList{"Resultado=00|AUT123", "TerceroId=88"}));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("dbCredibanco"))->Text(), QStringLiteral("AUT123"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("dbDescripcion"))->Text(), QStringLiteral("VISA 4242"));
}

// The card is charged once the terminal approved: a record of the charge the server
// refuses is told, the approval stays in the payment and the card dialog closes, so the
// cashier never charges the card again.
TEST_F(PagoForm, AnApprovedChargeTheServerCannotRecordStaysInThePaymentAndTheCardDialogCloses)
{
    document(liq(100000, 19000, 119000, 0),
             {{1, "EFECTIVO", 59500, 0, 0, 59500, 0, QVariant(), "", 0, 0, ""}});
    IniFile(getProgramIniFile()).writeString(QStringLiteral("CREDIBANCO"), QStringLiteral("Path"),
                                             QStringLiteral(QUORLA_FAKE_CARD_CLIENT));
    bool closed = false;
    onModal(QStringLiteral("TfrmSalesInvoicesCBco"), [&closed](TfrmBase& card) {
        card.AddResultParam(QStringLiteral("Soporte"), QStringLiteral("AUT123"), true);
        card.AddResultParam(QStringLiteral("ValorPago"), QStringLiteral("59500"));
        card.AddResultParam(QStringLiteral("Descripcion"), QStringLiteral("VISA 4242"));
        card.AddResultParam(QStringLiteral("Resultado"), QStringLiteral("00|AUT123"));
        closed = card.Close(mrOk);
    });
    server.on(QStringLiteral("TInventar.ActualizarRegCredibanco"), StandInReply::exception(QStringLiteral("sin conexión")));
    TfrmBase* form = openPago();
    choose(form, "TARJETA");
    messages.clear();
    fd::click(fd::find<QToolButton>(form, QStringLiteral("btCredibanco")));
    EXPECT_TRUE(closed);
    EXPECT_EQ(messages.lastText(), QStringLiteral("El pago con tarjeta fue aprobado (soporte AUT123), pero no fue posible "
                                                  "registrar la transacción en el servidor: Server Error: sin conexión"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("dbCredibanco"))->Text(), QStringLiteral("AUT123"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("dbDescripcion"))->Text(), QStringLiteral("VISA 4242"));
}

TEST_F(PagoForm, AReceivablesDocumentIsLookedUpAndApplied)
{
    reply(QStringLiteral("TContable.getDocumentoCartera"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "MovtoDeb:C", "MovtoCre:C"}, {{77, 0, 1000}, {88, 200, 30000}}));
    TfrmBase* form = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    choose(form, "ANTICIPO");
    ASSERT_TRUE(fd::find<QLineEdit>(form, QStringLiteral("edDocumento"))->isVisible());
    EXPECT_EQ(type(form, "edDocumento", QStringLiteral("rc-1520")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
              (QStringList{"CuentaId=280505", "TipoDocId=RC", "Documento=1520"}));
    EXPECT_EQ(label(form, "lbSaldoDoc"), QStringLiteral("29,800.00"));
    type(form, "dbValorPago", QStringLiteral("20000"));
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btPago")));
    TClientDataSet* pago = table(form, "tbPago");
    ASSERT_EQ(pago->RecordCount(), 1);
    EXPECT_EQ(pago->FieldByName("TipoDocAf")->AsString(), QStringLiteral("RC"));
    EXPECT_EQ(pago->FieldByName("DocumentoAf")->AsLargeInt(), 1520);
    EXPECT_EQ(pago->FieldByName("TerceroId")->AsInteger(), 88);

    reply(QStringLiteral("TContable.getDocumentoCartera"), Reply().table(QStringLiteral("result"), {"TerceroId:I"}, {}));
    choose(form, "ANTICIPO");
    EXPECT_EQ(type(form, "edDocumento", QStringLiteral("RC-9")), QStringLiteral("El Documento especificado no fue encontrado"));
}

TEST_F(PagoForm, AReceivablesDocumentRefusedWhenTypedIsNotApplied)
{
    reply(QStringLiteral("TContable.getDocumentoCartera"), Reply().table(QStringLiteral("result"), {"TerceroId:I"}, {}));
    TfrmBase* form = openPago({"Operacion=1", "TipoDocId=FV", "Documento=501"});
    choose(form, "ANTICIPO");
    type(form, "dbValorPago", QStringLiteral("20000"));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edDocumento"), QStringLiteral("RC-9")),
              QStringLiteral("El Documento especificado no fue encontrado"));
    // The button clicked takes the focus; the click goes on before the box has it back.
    auto* pagar = fd::find<QPushButton>(form, QStringLiteral("btPago"));
    pagar->setFocus(Qt::MouseFocusReason);
    messages.clear();
    pagar->click();
    EXPECT_EQ(messages.texts(), QStringList{"El Documento especificado no fue encontrado"});
    EXPECT_EQ(table(form, "tbPago")->RecordCount(), 0) << "a payment applied to RC-9";
}

TEST_F(PagoForm, ShownOnlyNothingCanBePaid)
{
    TfrmBase* form = openPago({"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(inventarCalls(), (QStringList{"getFacturaVentaLiq", "getFacturaPagosFormas"}));
    EXPECT_FALSE(enabled(form, "acAceptar"));
    EXPECT_FALSE(fd::find<QPushButton>(form, QStringLiteral("btAceptar"))->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("pcPago"))->isVisible());
}

// ---------------------------------------------------------------- several documents

class PagmForm : public PagoForm {
protected:
    TfrmBase* openPagm(QObject* alcanceObject, const QString& alcanceLine)
    {
        documentos.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        documentos.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        documentos.CreateDataSet();
        documentos.AppendRecord({"FV", 501});
        documentos.AppendRecord({"FV", 502});
        StringList params;
        params.addObject(QStringLiteral("Documentos"), &documentos);
        if (alcanceObject)
            params.addObject(alcanceLine, alcanceObject);
        else
            params.add(alcanceLine);
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesPagm"), &params, {}, nullptr);
        form->show();
        return form;
    }

    void liquidates(qlonglong documento, double totalPag)
    {
        QVariantList h = liq(100, 19, totalPag, 0);
        h[1] = documento;
        server.on(QStringLiteral("TInventar.LiquidarFacturaVenta"), {{QStringLiteral("Documento"), QString::number(documento)}},
                  Reply().table(QStringLiteral("result"), kLiqCols, {h}));
    }

    TClientDataSet documentos;
};

TEST_F(PagmForm, EachDocumentIsClosedForItsOwnTotal)
{
    liquidates(501, 119);
    liquidates(502, 2380.5);
    reply(QStringLiteral("TInventar.CerrarFacturaVenta"), QByteArray("{\"AlertaResolucion\":\"\"}"));
    TfrmBase* form = openPagm(nullptr, QStringLiteral("Alcance="));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaPagosFormas")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    choose(form, "CREDITO");
    EXPECT_TRUE(fd::find<QLineEdit>(form, QStringLiteral("dbPlazo"))->isVisible());
    type(form, "dbPlazo", QStringLiteral("30"));
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));

    const QList<StandInRequest> closes = calls(QStringLiteral("TInventar.CerrarFacturaVenta"));
    ASSERT_EQ(closes.size(), 2);
    const double totals[] = {119, 2380.5};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(closes[i].param(QStringLiteral("Documento")), QString::number(501 + i));
        const QList<QVariantMap> rows = formdriver::tableRows(closes[i].param(QStringLiteral("Pagos")));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(QStringLiteral("FormaPagId")).toInt(), 3);
        EXPECT_EQ(rows[0].value(QStringLiteral("ValorPagMon")).toDouble(), totals[i]);
        EXPECT_FALSE(rows[0].value(QStringLiteral("Vencimiento")).isNull());
    }
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesPagm")), (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(PagmForm, ACreditTermBelowZeroClosesNothing)
{
    liquidates(501, 119);
    liquidates(502, 238);
    reply(QStringLiteral("TInventar.CerrarFacturaVenta"), QByteArray("{\"AlertaResolucion\":\"\"}"));
    TfrmBase* form = openPagm(nullptr, QStringLiteral("Alcance="));
    choose(form, "CREDITO");
    type(form, "dbPlazo", QStringLiteral("-5"));
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));
    EXPECT_EQ(messages.texts(), QStringList{"El plazo especificado no es válido"});
    EXPECT_TRUE(calls(QStringLiteral("TInventar.LiquidarFacturaVenta")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PagmForm, AServerErrorStopsTheRunAndTheDocumentsBeforeStayClosed)
{
    liquidates(501, 119);
    liquidates(502, 238);
    reply(QStringLiteral("TInventar.CerrarFacturaVenta"), QByteArray("{\"AlertaResolucion\":\"\"}"));
    server.on(QStringLiteral("TInventar.CerrarFacturaVenta"), {{QStringLiteral("Documento"), QStringLiteral("502")}},
              StandInReply::exception(QStringLiteral("El documento FV-502 no tiene resolución vigente")));
    // The list passes its dataset on the scope line: the invoices' scope applies.
    TClientDataSet listado;
    TfrmBase* form = openPagm(&listado, QStringLiteral("Alcance"));
    choose(form, "ANTICIPO");
    // A method that crosses documents on invoices shows no term.
    EXPECT_FALSE(fd::find<QLineEdit>(form, QStringLiteral("dbPlazo"))->isVisible());
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 2);
    // The error says what is closed already: the user does not close FV-501 again.
    EXPECT_EQ(messages.texts(),
              QStringList{"Documentos cerrados: FV-501. Server Error: El documento FV-502 no tiene resolución vigente"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(results(QStringLiteral("TfrmSalesInvoicesPagm")).isEmpty());

    // Tried again, only the document left open is liquidated and closed.
    server.on(QStringLiteral("TInventar.CerrarFacturaVenta"), {{QStringLiteral("Documento"), QStringLiteral("502")}},
              QByteArray("{\"AlertaResolucion\":\"\"}"));
    messages.clear();
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    const QList<StandInRequest> liquidations = calls(QStringLiteral("TInventar.LiquidarFacturaVenta"));
    const QList<StandInRequest> closes = calls(QStringLiteral("TInventar.CerrarFacturaVenta"));
    ASSERT_EQ(liquidations.size(), 3);
    ASSERT_EQ(closes.size(), 3);
    EXPECT_EQ(liquidations[2].param(QStringLiteral("Documento")), QStringLiteral("502"));
    EXPECT_EQ(closes[2].param(QStringLiteral("Documento")), QStringLiteral("502"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesPagm")), (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(PagmForm, ADocumentLiquidatedWithoutItsTotalsIsNotPaidWithTheTotalOfTheOneBefore)
{
    liquidates(501, 119);
    server.on(QStringLiteral("TInventar.LiquidarFacturaVenta"), {{QStringLiteral("Documento"), QStringLiteral("502")}},
              Reply().value(QStringLiteral("result"), "OK"));
    reply(QStringLiteral("TInventar.CerrarFacturaVenta"), Reply().table(QStringLiteral("result"), kLiqCols, {liq(100, 19, 119, 0)}));
    TfrmBase* form = openPagm(nullptr, QStringLiteral("Alcance="));
    choose(form, "ANTICIPO");
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));
    const QList<StandInRequest> closes = calls(QStringLiteral("TInventar.CerrarFacturaVenta"));
    ASSERT_EQ(closes.size(), 1) << "FV-502 closed for FV-501's total";
    EXPECT_EQ(closes[0].param(QStringLiteral("Documento")), QStringLiteral("501"));
    EXPECT_EQ(messages.texts(), QStringList{"Documentos cerrados: FV-501. No fue posible liquidar el documento FV-502."});
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace sales
