// The cash outflow the health cash desk opens: what the opener fixes, the scope's captions
// and types, the checks, the save that closes the document, its print and what goes back.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGroupBox>
#include <QLabel>

namespace tdtest {
namespace {

const QStringList kSdCaCols = kPagoHeaderCols + QStringList{"ConceptoId:I", "CodigoConc:S20", "NombreConc:S120", "HistoriaId:I"};

class CashOutflow : public TreasuryFixture {
protected:
    void SetUp() override
    {
        TreasuryFixture::SetUp();
        replyPaymentEditors();
        replyPagoParams({}, kSdCaCols);
        reply(QStringLiteral("TContable.getConceptoXCod"),
              Reply().table(QStringLiteral("result"), {"ConceptoId:I", "NombreConc:S120", "Alcance:S2"}, {{4, "ABONOS", "CC"}}));
        reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
              Reply()
                  .table(QStringLiteral("result"), kSdCaCols,
                         {row(kSdCaCols, {}, {{"TipoDocId", "RC"}, {"Documento", 9000000001LL}, {"Alcance", "RC"}})})
                  .table(QStringLiteral("Pagos"), kSaldCols, {}));
        reply(QStringLiteral("TContable.getDocumentoTesImpr"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Alcance:S2"}, {{"RC", 9000000001LL, "RC"}}));
        empresa.setObjectName(QStringLiteral("Empresa"));
        sessionRow(QStringLiteral("EmpresaId"), 1);
    }
    // The dialog as the cash desk opens it: its lines, and the receipt settings when given.
    QStringList openOutflow(const QStringList& lines, bool withEmpresa, std::function<void(TfrmBase&)> script)
    {
        bool shown = false;
        onModal(QStringLiteral("TfrmTreasuryDocumentsSdCa"), [&](TfrmBase& f) {
            shown = true;
            script(f);
        });
        returned.clear();
        QStringList got;
        StringList params(lines);
        if (withEmpresa)
            params.addObject(QStringLiteral("Empresa"), &empresa);
        const auto finish = [&](QObject*, StringList& r) {
            for (int i = 0; i < r.count(); ++i) {
                got << r[i];
                if (auto* rows = qobject_cast<TClientDataSet*>(r.objects(i)); rows && rows->Active() && !rows->IsEmpty())
                    returned.insert(r[i], {{"TipoDocId", rows->FieldByName(QStringLiteral("TipoDocId"))->AsString()},
                                           {"Documento", qlonglong(rows->FieldByName(QStringLiteral("Documento"))->AsLargeInt())}});
            }
        };
        if (TfrmBase* form = opener->CreateNewForm(QStringLiteral("TREASURYDOCUMENTS.BPL"),
                                                   QStringLiteral("TfrmTreasuryDocumentsSdCa"), &params, finish))
            form->showModal();
        fd::processEvents();
        EXPECT_TRUE(shown);
        return got;
    }
    void fillEmpresa(const char* tipo, int concepto)
    {
        empresa.FieldDefs().Clear();
        empresa.FieldDefs().Add(QStringLiteral("TipoDocRC"), ftString, 4);
        empresa.FieldDefs().Add(QStringLiteral("NombreTDocRc"), ftString, 60);
        empresa.FieldDefs().Add(QStringLiteral("ConceptoRC"), ftInteger);
        empresa.FieldDefs().Add(QStringLiteral("CodigoConc"), ftString, 20);
        empresa.FieldDefs().Add(QStringLiteral("NombreConc"), ftString, 120);
        empresa.CreateDataSet();
        empresa.Append();
        empresa.FieldByName(QStringLiteral("TipoDocRC"))->SetAsString(QLatin1String(tipo));
        empresa.FieldByName(QStringLiteral("NombreTDocRc"))->SetAsString(QStringLiteral("RECIBO CAJA"));
        empresa.FieldByName(QStringLiteral("ConceptoRC"))->SetAsInteger(concepto);
        empresa.FieldByName(QStringLiteral("CodigoConc"))->SetAsString(QStringLiteral("ABO"));
        empresa.FieldByName(QStringLiteral("NombreConc"))->SetAsString(QStringLiteral("ABONOS"));
        empresa.Post();
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QString value(TfrmBase& f, const char* field) { return text(&f, QStringLiteral("tbDocumento"), QLatin1String(field)); }

    TClientDataSet empresa;
    const QStringList kDesk{"Alcance=RC", "TerceroId=7", "NumeroNit=900123456", "NombreTerc=ACME S.A.", "HistoriaId=31",
                            "Descripcion=RECIBIDO DE: 900123456 - ANA", "SaldoPago=-5", "Operacion=0"};
};

TEST_F(CashOutflow, TheCashDeskFixesTypeConceptThirdPartyAndDescription)
{
    fillEmpresa("RC", 4);
    permisos(QStringLiteral("RUN=S,MOD=S"));   // no "FEC"
    const QStringList got = openOutflow(kDesk, true, [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoTesParams")), QStringList{"Alcance=RC"});
        EXPECT_EQ(f.Caption(), "Recibo de Caja");
        EXPECT_EQ(fd::find<QGroupBox>(&f, QStringLiteral("tsDocumento"))->title(), "Recibo de Caja");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), "Recibido de :");
        EXPECT_EQ(value(f, "MontoPagMon"), "0");
        EXPECT_EQ(value(f, "TipoDocId"), "RC");
        EXPECT_EQ(value(f, "ConceptoId"), "4");
        EXPECT_EQ(value(f, "HistoriaId"), "31");
        EXPECT_EQ(value(f, "SucursalId"), "3");
        for (const char* name : {"dbTipoDocId", "dbConcepto", "dbTerceroId", "dbDescripcion", "dbFechaDoc"})
            EXPECT_FALSE(w(f, name)->isEnabled()) << name;
        for (const char* name : {"dbMontoDoc", "dbSucursal", "dbFormaPagId"})
            EXPECT_TRUE(w(f, name)->isEnabled()) << name;
        EXPECT_EQ(f.FocusCtl(), w(f, "dbMontoDoc"));
        EXPECT_TRUE(w(f, "dbMoneda")->isHidden());
        EXPECT_TRUE(w(f, "dbTasa")->isHidden());
        onModal(QStringLiteral("TfrmTreasuryDocumentsIDoc"), [](TfrmBase& p) { p.Close(mrCancel); });
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarDocumentoTes")), (QStringList{"Registro", "Operacion", "Cerrar"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarDocumentoTes")).mid(1), (QStringList{"Operacion=0", "Cerrar=SI"}));
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarDocumentoTes"));
    EXPECT_EQ(saved.value("Descripcion").toString(), "RECIBIDO DE: 900123456 - ANA");
    EXPECT_EQ(saved.value("Estado").toString(), "AC");
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsIDoc")),
              (QStringList{"TipoDocId=RC", "Documento=9000000001", "Alcance=RC"}));
    EXPECT_EQ(got, (QStringList{"Documento", "Operacion=0"}));
    EXPECT_EQ(returned.value("Documento").value("Documento").toLongLong(), 9000000001LL);
}

TEST_F(CashOutflow, WithoutReceiptSettingsEverythingIsAskedAndCheckedInOrder)
{
    permisos(QStringLiteral("RUN=S,MOD=S,FEC=S"));
    openOutflow({"Alcance=RC", "SaldoPago=150.00"}, false, [&](TfrmBase& f) {
        EXPECT_EQ(value(f, "TipoDocId"), "RC") << "the scope's first type";
        EXPECT_EQ(value(f, "MontoPagMon"), "150");
        EXPECT_TRUE(w(f, "dbFechaDoc")->isEnabled());
        for (const char* name : {"dbTipoDocId", "dbConcepto", "dbTerceroId", "dbDescripcion"})
            EXPECT_TRUE(w(f, name)->isEnabled()) << name;

        // A type of another scope; a type numbered by hand proposes its next number.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("CP")),
                  "El tipo de documento especificado no corresponde con Recibo de Caja");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("RC")), "");
        EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
        EXPECT_EQ(value(f, "Documento"), "42");

        // Required, in order.
        const QStringList required{"No se ha especificado el Concepto para el Documento",
                                   "No se ha especificado un tercero para el Documento",
                                   "No se ha especificado un Descripción para el Documento"};
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), required[0]);
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbConcepto"), QStringLiteral("ABO")), "");
        EXPECT_EQ(value(f, "NombreConc"), "ABONOS");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), required[1]);
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTerceroId"), QStringLiteral("900123456")), "");
        EXPECT_EQ(value(f, "TerceroId"), "7");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), required[2]);
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).isEmpty());
        f.Close(mrCancel);
    });
    // An empty type is the first thing asked for.
    reply(QStringLiteral("TContable.getDocumentoTesParams"),
          Reply()
              .table(QStringLiteral("result"), kSdCaCols, {})
              .table(QStringLiteral("Empresa"), {"EmpresaId:I", "MonedaId:S3"}, {{1, "COP"}})
              .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}})
              .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}})
              .table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc:S60"}, {}));
    openOutflow({"Alcance=CE"}, false, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Comprobante de Pago");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), "Pagado a :");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), "No se ha especificado el Tipo de Documento");
        f.Close(mrCancel);
    });
}

TEST_F(CashOutflow, TheAmountDueStartsTheReceiptExactly)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    const struct {
        const char* saldo;
        const char* monto;
    } cases[] = {{"0.05", "0.05"}, {"1250.3333", "1250.3333"}, {"98765432109876.5432", "98765432109876.5432"}};
    for (const auto& c : cases)
        openOutflow({"Alcance=RC", QStringLiteral("SaldoPago=") + QLatin1String(c.saldo)}, false, [&](TfrmBase& f) {
            EXPECT_EQ(value(f, "MontoPagMon"), QLatin1String(c.monto)) << c.saldo;
            f.Close(mrCancel);
        });
}

TEST_F(CashOutflow, TheDateRightIsAskedOfTheScopesProgramWhateverTheServer)
{
    for (const char* version : {"3.0", "4.0"}) {
        SCOPED_TRACE(version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(version));
        clock.advanceSecs(120);   // the cached rights expire
        permisos(QStringLiteral("RUN=S,MOD=S,FEC=S"));
        const int before = int(programsAsked().size());
        openOutflow({"Alcance=RC"}, false, [&](TfrmBase& f) {
            EXPECT_TRUE(w(f, "dbFechaDoc")->isEnabled());
            f.Close(mrCancel);
        });
        EXPECT_EQ(programsAsked().mid(before), QStringList{"TreasuryDocumentsRC"});
    }
}

TEST_F(CashOutflow, APaymentByChequeTakesTheChequebooksNextCheque)
{
    replyPagoParams({}, kSdCaCols);
    openOutflow({"Alcance=CE"}, false, [&](TfrmBase& f) {
        EXPECT_TRUE(w(f, "dbTipoMov")->isHidden());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbFormaPagId"), QStringLiteral("BAN1")), "");
        EXPECT_FALSE(w(f, "dbTipoMov")->isHidden());
        auto* kind = fd::find<ImageComboBox>(&f, QStringLiteral("dbTipoMov"));
        kind->setItemIndex(kind->Items().indexOfValue(QStringLiteral("C")));
        EXPECT_FALSE(w(f, "dbChequera")->isHidden());
        EXPECT_FALSE(w(f, "dbChequeNro")->isHidden());
        auto* books = fd::find<ImageComboBox>(&f, QStringLiteral("dbChequera"));
        books->setItemIndex(books->Items().indexOfValue(5));
        EXPECT_EQ(value(f, "ChequeNro"), "1501");
        books->setItemIndex(0);
        EXPECT_EQ(value(f, "ChequeNro"), "");
        f.Close(mrCancel);
    });
}

TEST_F(CashOutflow, APrintThatFailsAfterTheSaveStillHandsTheDocumentBack)
{
    fillEmpresa("RC", 4);
    server.on(QStringLiteral("TContable.getDocumentoTesImpr"), StandInReply::exception(QStringLiteral("Documento no encontrado")));
    const QStringList got = openOutflow(kDesk, true, [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    EXPECT_EQ(messages.lastText(), "Server Error: Documento no encontrado");
    EXPECT_EQ(got, (QStringList{"Documento", "Operacion=0"}));

    // A refused save keeps the dialog with nothing returned.
    server.on(QStringLiteral("TContable.ActualizarDocumentoTes"), StandInReply::exception(QStringLiteral("Caja cerrada")));
    EXPECT_TRUE(openOutflow(kDesk, true, [&](TfrmBase& f) {
                    fd::clickButton(&f, QStringLiteral("btAceptar"));
                    EXPECT_EQ(messages.lastText(), "Server Error: Caja cerrada");
                    EXPECT_TRUE(f.isVisible());
                    f.Close(mrCancel);
                }).isEmpty());
}

// A save answered without the saved document prints none and hands none back: no print of
// a receipt with no type or number.
TEST_F(CashOutflow, ASaveAnsweredWithoutTheDocumentPrintsNone)
{
    fillEmpresa("RC", 4);
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"), "{}");
    bool printed = false;
    onModal(QStringLiteral("TfrmTreasuryDocumentsIDoc"), [&](TfrmBase& p) {
        printed = true;
        p.Close(mrCancel);
    });
    openOutflow(kDesk, true, [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    EXPECT_FALSE(printed);
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getDocumentoTesImpr")).isEmpty());
    EXPECT_FALSE(returned.contains(QStringLiteral("Documento")));
}

// A receipt the server stored is never made twice: a desk that fails to take it has its
// error shown, and the dialog closes all the same.
TEST_F(CashOutflow, AReceiptStoredClosesTheDialogWhenTheDeskFailsToTakeIt)
{
    fillEmpresa("RC", 4);
    bool open = true;
    openOutflow(kDesk, true, [&](TfrmBase& f) {
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        onModal(QStringLiteral("TfrmTreasuryDocumentsIDoc"), [](TfrmBase& p) { p.Close(mrCancel); });
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
        if (open)
            f.Close(mrCancel);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace tdtest
