// The family-fund payment: a client's subsidy recorded as a cash receipt the server stores
// closed, then printed.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

namespace sales {
namespace {

const QStringList kReciboCols{"TipoDocId:S4",  "NombreTDoc",     "Documento:L",   "FechaDoc:D",   "MonedaId:S3",
                              "TasaCambio:F",  "SucursalId:I",   "Alcance:S2",    "Descripcion",  "TerceroId:I",
                              "NumeroNit:S20", "NombreTerc",     "ConceptoId:I",  "CodigoConc:S10", "NombreConc",
                              "FormaPagId:I",  "MontoPagMon:C",  "Soporte:S20",   "Estado:S2"};

class FamilyFund : public LineFixture {
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        reply(QStringLiteral("TContable.getDocumentoTesParams"),
              Reply()
                  .table(QStringLiteral("result"), kReciboCols, {})
                  .table(QStringLiteral("Empresa"), {"MonedaId:S3"}, {{"COP"}})
                  .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{1, "PRINCIPAL"}, {2, "NORTE"}})
                  .table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc"}, {{"RC", "RECIBO DE CAJA"}}));
        reply(QStringLiteral("TInventar.getSubsidios"),
              Reply().table(QStringLiteral("result"), {"Id:S20", "NomBeneficiario", "Valor:C"},
                            {{"B1", "ANA PEREZ", 150000}, {"B2", "LUIS PEREZ", 90000.5}}));
        reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "ValorDocMon:C"}, {{"RC", 88, 90000.5}}));
        picklists::installDouble(QStringLiteral("TfrmTreasuryDocumentsIDoc"));
        tercero.FieldDefs().Add(QStringLiteral("TerceroId"), ftInteger);
        tercero.FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 20);
        tercero.FieldDefs().Add(QStringLiteral("NombreTerc"), ftString, 60);
        tercero.CreateDataSet();
        tercero.AppendRecord({7, "52123456", "ANA PEREZ"});
        formaPago.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        formaPago.FieldDefs().Add(QStringLiteral("NombreTDoc"), ftString, 60);
        formaPago.FieldDefs().Add(QStringLiteral("ConceptoId"), ftInteger);
        formaPago.FieldDefs().Add(QStringLiteral("CodigoConc"), ftString, 10);
        formaPago.FieldDefs().Add(QStringLiteral("NombreConc"), ftString, 60);
        formaPago.FieldDefs().Add(QStringLiteral("FormaPagOt"), ftInteger);
        formaPago.CreateDataSet();
        formaPago.AppendRecord({"RC", "RECIBO DE CAJA", 12, "C12", "ABONO SUBSIDIO", 5});
    }

    TfrmBase* openReceipt(bool AWithMethod)
    {
        StringList lines;
        if (AWithMethod)
            lines.addObject(QStringLiteral("FormaPago"), &formaPago);
        lines.addObject(QStringLiteral("Tercero"), &tercero);
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesCFam"), &lines,
                                           [this](QObject*, StringList& r) {
                                               got = r.toStringList();
                                               TClientDataSet* d = TfrmBase::getClientDataSet(r, QStringLiteral("Documento"));
                                               gotRows = d && d->Active() ? moduletest::rowsOf(*d, {"TipoDocId"}) : QStringList();
                                           },
                                           nullptr);
        if (form)
            form->show();
        return form;
    }

    TClientDataSet tercero;
    TClientDataSet formaPago;
    QStringList got;
    QStringList gotRows;   // the types of the receipts handed back
};

TEST_F(FamilyFund, TheChosenSubsidyPaysTheReceiptWhichIsStoredClosedAndPrinted)
{
    TfrmBase* form = openReceipt(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoTesParams")), QStringList{"Alcance=RC"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getSubsidios")), QStringList{"TerceroId=7"});
    // The payment method and the client come fixed; only the subsidy is left to choose.
    EXPECT_FALSE(enabledW(form, "dbTipoDocId"));
    EXPECT_FALSE(enabledW(form, "dbTerceroId"));
    EXPECT_FALSE(enabledW(form, "dbDescripcion"));
    EXPECT_FALSE(enabledW(form, "dbMontoPagMon"));
    EXPECT_FALSE(shown(form, "dbTasaCambio"));
    // The date is the receipts' program's to change ("FEC").
    EXPECT_FALSE(enabledW(form, "dbFechaDoc"));
    EXPECT_TRUE(lastParams(QStringLiteral("TConsole.getPermisosPrg")).contains(QStringLiteral("CodigoProg=TREASURYDOCUMENTSRC")));
    auto* subsidio = fd::find<ImageComboBox>(form, QStringLiteral("cbSubsidio"));
    ASSERT_EQ(subsidio->Items().Count(), 2);
    EXPECT_EQ(subsidio->Items()[1].Description, QStringLiteral("B2 - LUIS PEREZ - 90,000.50"));
    TClientDataSet* recibo = table(form, "tbDocumento");
    for (const auto& [index, monto, soporte] : {std::tuple{0, 150000.0, "B1"}, std::tuple{1, 90000.5, "B2"}}) {
        subsidio->setItemIndex(index);
        EXPECT_EQ(recibo->FieldByName(QStringLiteral("MontoPagMon"))->AsCurrency(), Currency::fromDouble(monto));
        EXPECT_EQ(recibo->FieldByName(QStringLiteral("Soporte"))->AsString(), QLatin1String(soporte));
    }

    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TContable.ActualizarDocumentoTes")).value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion", "Cerrar", "SubsidioId"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_EQ(save.param(QStringLiteral("Cerrar")), QStringLiteral("SI"));
    EXPECT_EQ(save.param(QStringLiteral("SubsidioId")), QStringLiteral("B2"));
    const QVariantMap sent = formdriver::tableRows(save.param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("RC"));
    EXPECT_EQ(sent.value(QStringLiteral("FormaPagId")).toInt(), 5);
    EXPECT_EQ(sent.value(QStringLiteral("ConceptoId")).toInt(), 12);
    EXPECT_EQ(sent.value(QStringLiteral("TerceroId")).toInt(), 7);
    EXPECT_EQ(sent.value(QStringLiteral("SucursalId")).toInt(), 1);
    EXPECT_EQ(sent.value(QStringLiteral("Descripcion")).toString(), QStringLiteral("BONO EDUCATIVO"));
    EXPECT_EQ(sent.value(QStringLiteral("Estado")).toString(), QStringLiteral("AC"));
    EXPECT_EQ(sent.value(QStringLiteral("MontoPagMon")).toDouble(), 90000.5);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmTreasuryDocumentsIDoc")).value(0),
              (QStringList{"TipoDocId=RC", "Documento=88", "Alcance=RC"}));
    EXPECT_EQ(got, (QStringList{"Documento", "Operacion=0"}));
}

TEST_F(FamilyFund, ATypedTypeOfTheReceiptsScopeNumbersAndPricesItsReceipt)
{
    TfrmBase* form = openReceipt(false);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(enabledW(form, "dbTipoDocId"));
    TClientDataSet* recibo = table(form, "tbDocumento");
    EXPECT_EQ(recibo->FieldByName(QStringLiteral("TipoDocId"))->AsString(), QStringLiteral("RC"));
    const QStringList tipoCols{"TipoDocId:S4", "NombreTDoc", "Alcance:S2", "Numeracion:S1", "Consecutivo:L", "MonedaId:S3"};
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table(QStringLiteral("result"), tipoCols, {{"CE", "EGRESO", "CE", "A", 0, ""}}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbTipoDocId"), QStringLiteral("CE")),
              QStringLiteral("El tipo de documento especificado no corresponde con Abono ComFamiliar"));
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table(QStringLiteral("result"), tipoCols, {{"RM", "RECIBO MANUAL", "RC", "M", 41, "USD"}}));
    EXPECT_EQ(enter(form, "dbTipoDocId", QStringLiteral("RM")), QString());
    EXPECT_TRUE(enabledW(form, "dbDocumento"));
    EXPECT_EQ(recibo->FieldByName(QStringLiteral("Documento"))->AsLargeInt(), 42);
    EXPECT_EQ(recibo->FieldByName(QStringLiteral("MonedaId"))->AsString(), QStringLiteral("USD"));
    EXPECT_EQ(recibo->FieldByName(QStringLiteral("TasaCambio"))->AsFloat(), 1.0);
    EXPECT_TRUE(shown(form, "dbTasaCambio"));
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table(QStringLiteral("result"), tipoCols, {{"RA", "RECIBO", "RC", "A", 0, ""}}));
    EXPECT_EQ(enter(form, "dbTipoDocId", QStringLiteral("RA")), QString());
    EXPECT_FALSE(enabledW(form, "dbDocumento"));
    EXPECT_EQ(recibo->FieldByName(QStringLiteral("Documento"))->AsLargeInt(), 0);
    EXPECT_EQ(recibo->FieldByName(QStringLiteral("MonedaId"))->AsString(), QStringLiteral("COP"));
    EXPECT_FALSE(shown(form, "dbTasaCambio"));
}

TEST_F(FamilyFund, AReceiptStoredWithoutItsRowInTheReplyIsNeitherPrintedNorHandedBackAsTheTypeCheckedBefore)
{
    TfrmBase* form = openReceipt(false);
    ASSERT_NE(form, nullptr);
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc", "Alcance:S2", "Numeracion:S1", "Consecutivo:L", "MonedaId:S3"},
                        {{"RA", "RECIBO", "RC", "A", 0, ""}}));
    EXPECT_EQ(enter(form, "dbTipoDocId", QStringLiteral("RA")), QString());
    fd::find<ImageComboBox>(form, QStringLiteral("cbSubsidio"))->setItemIndex(0);
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"), Reply().value(QStringLiteral("result"), "OK"));
    click(form, "btAceptar");
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).size(), 1);
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmTreasuryDocumentsIDoc")).isEmpty()) << "receipt RA-0 printed";
    EXPECT_EQ(gotRows, QStringList()) << "the type RA handed back as the receipt";
}

// A receipt stored closed is never offered for a second Aceptar: an opener that fails to
// take it has its error shown, and the receipt's dialog closes all the same.
TEST_F(FamilyFund, AStoredReceiptClosesItsDialogWhenItsOpenerFailsToTakeIt)
{
    TfrmBase* form = openReceipt(true);
    ASSERT_NE(form, nullptr);
    int taken = 0;
    form->doCloseForm = [&taken](QObject*, StringList&) {
        ++taken;
        throw ServerError(QStringLiteral("sin conexión"));
    };
    fd::find<ImageComboBox>(form, QStringLiteral("cbSubsidio"))->setItemIndex(0);
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).size(), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(form->isVisible()) << "the dialog of a receipt stored stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    if (form->isVisible())
        form->Close(mrCancel);
}

} // namespace
} // namespace sales
