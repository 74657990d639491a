// The receipt and payment header editor and the payment line editor: the type offered
// and its numbering, the payment form's boxes and the cheque proposed, the document a
// new receipt starts from, the save, the void and the delete, and the read-only cases.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>

namespace tdtest {
namespace {

class PaymentEditors : public TreasuryFixture {
protected:
    void SetUp() override
    {
        TreasuryFixture::SetUp();
        replyPaymentEditors();
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static bool shown(TfrmBase& f, const char* name) { return w(f, name)->isVisibleTo(&f); }
    static QString value(TfrmBase& f, const char* ds, const char* field)
    {
        return text(&f, QLatin1String(ds), QLatin1String(field));
    }
    static QString enter(TfrmBase& f, const char* control, const QString& value)
    {
        return typeAndLeave(&f, QLatin1String(control), value);
    }
    static ImageComboBox* combo(TfrmBase& f, const char* name)
    {
        return fd::find<ImageComboBox>(&f, QLatin1String(name));
    }
    static void choose(TfrmBase& f, const char* name, const QString& value)
    {
        ImageComboBox* c = combo(f, name);
        c->setItemIndex(c->Items().indexOfValue(value));
    }
    // Opens the editor as its opener's action does: what the opening raised ("" when it
    // opened), and whether a window was shown (its Aceptar then clicked).
    QString openingRefusal(const char* cls, const QStringList& params, bool& shown)
    {
        shown = false;
        onModal(QLatin1String(cls), [&shown](TfrmBase& f) {
            shown = true;
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        StringList p(params);
        QString refused;
        try {
            if (TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QLatin1String(cls), &p,
                                                       [](QObject*, StringList&) {}))
                form->showModal();
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        fd::processEvents();
        return refused;
    }
};

// ---------------------------------------------------------------- the header editor

TEST_F(PaymentEditors, ANewReceiptOrPaymentTakesTheFirstTypeOfItsScopeAndRefusesAnother)
{
    const struct {
        const char* alcance;
        const char* caption;
        const char* tercero;
        const char* formaPago;
    } cases[] = {{"RC", "Recibo de Caja", "Recibido de :", "Recibido en :"},
        {"CE", "Comprobante de Pago", "Pagado a :", "Pagado de :"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alcance);
        const QString alcance = QLatin1String(c.alcance);
        runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
            {"Operacion=0", "Alcance=" + alcance, "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
                EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoTesParams")),
                    (QStringList{"TipoDocId=", "Documento=0", "Alcance=" + alcance}));
                EXPECT_EQ(f.Caption(), QLatin1String(c.caption));
                EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), QLatin1String(c.tercero));
                EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbFormaPag"))->text(), QLatin1String(c.formaPago));
                EXPECT_EQ(value(f, "tbDocumento", "TipoDocId"), "RC") << "the first of \"TipoDocs\"";
                EXPECT_EQ(value(f, "tbDocumento", "Alcance"), alcance);
                EXPECT_EQ(value(f, "tbDocumento", "Estado"), "AC");
                EXPECT_EQ(value(f, "tbDocumento", "SucursalId"), "3");
                EXPECT_FALSE(shown(f, "pAnulacion"));
                EXPECT_TRUE(shown(f, "dbNumeroDoc"));
                EXPECT_FALSE(shown(f, "dbMoneda"));
                // The type box lists the reply's types: typing asks the server nothing.
                const int sent = sentMethods().size();
                fd::typeText(w(f, "dbTipoDocId"), QStringLiteral("R"));
                for (int i = 0; i < 20; ++i)
                    fd::processEvents();
                EXPECT_EQ(sentMethods(sent), QStringList{});
                EXPECT_EQ(enter(f, "dbTipoDocId", "CP"),
                    QStringLiteral("El tipo de documento especificado no corresponde con ") + QLatin1String(c.caption));
                f.Close(mrCancel);
            });
    }
    // A type numbered by hand proposes its next number; an automatic one leaves it to the server.
    runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"), {"Operacion=0", "Alcance=RC", "TipoDocId=", "Documento=0"},
        [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbTipoDocId", "RC"), "");
            EXPECT_EQ(value(f, "tbDocumento", "Documento"), "42");
            EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
            EXPECT_EQ(enter(f, "dbTipoDocId", "RA"), "");
            EXPECT_EQ(value(f, "tbDocumento", "Documento"), "0");
            EXPECT_FALSE(w(f, "dbDocumento")->isEnabled());
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbNombreTDoc"))->text(), "RECIBO AUTOMATICO");
            f.Close(mrCancel);
        });
}

TEST_F(PaymentEditors, ThePaymentFormShowsTheModeTheChequeAndProposesTheNextCheque)
{
    const struct {
        const char* alcance;
        bool chequera;
    } cases[] = {{"CE", true}, {"RC", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alcance);
        runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
            {"Operacion=0", "Alcance=" + QLatin1String(c.alcance), "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
                EXPECT_FALSE(shown(f, "dbTipoMov"));
                EXPECT_EQ(enter(f, "dbFormaPagId", "BAN1"), "");
                EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFormaPagoXCod")), QStringList{"CodigoPago=BAN1"});
                EXPECT_EQ(value(f, "tbDocumento", "CuentaId"), "1110.05");
                EXPECT_EQ(value(f, "tbDocumento", "TipoCtaPg"), "2");
                EXPECT_EQ(value(f, "tbDocumento", "FormaPagId"), "5");
                EXPECT_TRUE(shown(f, "dbTipoMov")) << "a bank account asks the mode";
                EXPECT_EQ(lastParams(QStringLiteral("TContable.getChequerasCuenta")), QStringList{"CuentaId=1110.05"});
                EXPECT_FALSE(shown(f, "dbChequeNro"));
                choose(f, "dbTipoMov", QStringLiteral("C"));
                EXPECT_TRUE(shown(f, "dbChequeNro"));
                EXPECT_EQ(shown(f, "dbChequera"), c.chequera);
                ImageComboBox* chequera = combo(f, "dbChequera");
                ASSERT_EQ(chequera->Items().Count(), 3);
                EXPECT_EQ(chequera->Items()[0].Description, "") << "a blank chequebook first";
                choose(f, "dbChequera", QStringLiteral("5"));
                EXPECT_EQ(value(f, "tbDocumento", "ChequeNro"), "1501");
                EXPECT_EQ(value(f, "tbDocumento", "ChequeraId"), "5");
                choose(f, "dbChequera", QStringLiteral("6"));
                EXPECT_EQ(value(f, "tbDocumento", "ChequeNro"), "1");
                chequera->setItemIndex(0);
                EXPECT_TRUE(
                    dataset(&f, QStringLiteral("tbDocumento"))->FieldByName(QStringLiteral("ChequeraId"))->IsNull());
                EXPECT_EQ(value(f, "tbDocumento", "ChequeNro"), "");
                // Another bank's form: a chequebook of the first bank is not carried over to it.
                choose(f, "dbChequera", QStringLiteral("5"));
                server.on(QStringLiteral("TInventar.getFormaPagoXCod"), {{QStringLiteral("CodigoPago"), QStringLiteral("BAN2")}},
                    Reply().table(QStringLiteral("result"), kFormaCols, {{9, "1110.10", 2, "BANCO DOS"}}));
                server.on(QStringLiteral("TContable.getChequerasCuenta"), {{QStringLiteral("CuentaId"), QStringLiteral("1110.10")}},
                    Reply().table(QStringLiteral("result"), kChequeraCols, {{7, "BANCO DOS A", 300}}));
                EXPECT_EQ(enter(f, "dbFormaPagId", "BAN2"), "");
                EXPECT_TRUE(
                    dataset(&f, QStringLiteral("tbDocumento"))->FieldByName(QStringLiteral("ChequeraId"))->IsNull());
                EXPECT_EQ(value(f, "tbDocumento", "ChequeNro"), "");
                EXPECT_EQ(chequera->ItemIndex(), 0);
                choose(f, "dbChequera", QStringLiteral("7"));
                EXPECT_EQ(value(f, "tbDocumento", "ChequeNro"), "301");
                // A cash form hides the mode and leaves the cheque boxes as they were.
                EXPECT_EQ(enter(f, "dbFormaPagId", "CAJA"), "");
                EXPECT_FALSE(shown(f, "dbTipoMov"));
                EXPECT_TRUE(shown(f, "dbChequeNro"));
                reply(QStringLiteral("TInventar.getFormaPagoXCod"),
                    Reply().table(QStringLiteral("result"), kFormaCols, {}));
                EXPECT_EQ(
                    enter(f, "dbFormaPagId", "NADA"), "La forma de pago especificada no es una forma de pago válida");
                reply(QStringLiteral("TInventar.getFormaPagoXCod"),
                    Reply().table(QStringLiteral("result"), kFormaCols, {{5, "1110.05", 2, "BANCO UNO"}}));
                f.Close(mrCancel);
            });
    }
}

// Another bank's form whose chequebook reply names none offers none: never the chequebooks
// of the bank chosen before, whose numbering a cheque would take.
TEST_F(PaymentEditors, ABankWhoseReplyNamesNoChequebooksOffersNoneOfTheBankBefore)
{
    runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"), {"Operacion=0", "Alcance=CE", "TipoDocId=", "Documento=0"},
        [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbFormaPagId", "BAN1"), "");
            choose(f, "dbTipoMov", QStringLiteral("C"));
            ImageComboBox* chequera = combo(f, "dbChequera");
            ASSERT_EQ(chequera->Items().Count(), 3);
            server.on(QStringLiteral("TInventar.getFormaPagoXCod"), {{QStringLiteral("CodigoPago"), QStringLiteral("BAN2")}},
                Reply().table(QStringLiteral("result"), kFormaCols, {{9, "1110.10", 2, "BANCO DOS"}}));
            server.on(QStringLiteral("TContable.getChequerasCuenta"), {{QStringLiteral("CuentaId"), QStringLiteral("1110.10")}},
                QByteArray("{}"));
            EXPECT_EQ(enter(f, "dbFormaPagId", "BAN2"), "");
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getChequerasCuenta")), QStringList{"CuentaId=1110.10"});
            for (int i = 0; i < chequera->Items().Count(); ++i)
                EXPECT_EQ(chequera->Items()[i].Description, "") << i;
            f.Close(mrCancel);
        });
}

TEST_F(PaymentEditors, ANewReceiptStartsFromAnOpenDocument)
{
    const QStringList cartCols{
        "MovtoDebMon:C", "MovtoCreMon:C", "TerceroId:I", "NumeroNit:S20", "NombreTerc:S120", "Descripcion:S250"};
    reply(QStringLiteral("TContable.getDocumentoCartera"),
        Reply().table(
            QStringLiteral("result"), cartCols, {{500000.0, 800000.0, 9, "800111222", "BETA LTDA", "FACTURA 1200"}}));
    runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"), {"Operacion=0", "Alcance=RC", "TipoDocId=", "Documento=0"},
        [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1200"), "");
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
                (QStringList{"TipoDocId=FV", "Documento=1200"}));
            EXPECT_EQ(value(f, "tbDocumento", "MontoPagMon"), "300000");
            EXPECT_EQ(value(f, "tbDocumento", "TipoDocAf"), "FV");
            EXPECT_EQ(value(f, "tbDocumento", "DocumentoAf"), "1200");
            EXPECT_EQ(value(f, "tbDocumento", "TerceroId"), "9");
            EXPECT_EQ(value(f, "tbDocumento", "NumeroNit"), "800111222");
            EXPECT_EQ(value(f, "tbDocumento", "Descripcion"), "FACTURA 1200");
            // Cleared, the box settles nothing any more.
            EXPECT_EQ(enter(f, "dbNumeroDoc", ""), "");
            EXPECT_EQ(value(f, "tbDocumento", "TipoDocAf"), "");
            EXPECT_EQ(value(f, "tbDocumento", "DocumentoAf"), "0");
            reply(
                QStringLiteral("TContable.getDocumentoCartera"), Reply().table(QStringLiteral("result"), cartCols, {}));
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-77"), "El Documento especificado no fue encontrado");
            EXPECT_EQ(value(f, "tbDocumento", "TipoDocAf"), "");
            f.Close(mrCancel);
        });
}

// A document picked is taken at once, as one typed: what the user types afterwards (a part
// of its balance, another description) is what the receipt keeps.
TEST_F(PaymentEditors, ADocumentPickedIsTakenBeforeTheSumIsTyped)
{
    const QStringList cartCols{
        "MovtoDebMon:C", "MovtoCreMon:C", "TerceroId:I", "NumeroNit:S20", "NombreTerc:S120", "Descripcion:S250"};
    reply(QStringLiteral("TContable.getDocumentoCartera"),
        Reply().table(
            QStringLiteral("result"), cartCols, {{500000.0, 800000.0, 9, "800111222", "BETA LTDA", "FACTURA 1200"}}));
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
        Reply()
            .table(QStringLiteral("result"), kPagoHeaderCols, {pagoHeader({{"Documento", 16}})})
            .table(QStringLiteral("Pagos"), kPagoCols, {pago()}));
    picklists::script(QStringLiteral("TfrmAccountingVouchersCart"),
        {"TipoDocId=FV", "Documento=1200", "CuotaNro=1", "SaldoDoc=300000.0000", "Naturaleza=D"});
    const QStringList results = runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
        {"Operacion=0", "Alcance=RC", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
            fd::clickButton(&f, QStringLiteral("sbNumeroDoc"));
            EXPECT_EQ(value(f, "tbDocumento", "MontoPagMon"), "300000");
            EXPECT_EQ(value(f, "tbDocumento", "NumeroNit"), "800111222");
            EXPECT_EQ(enter(f, "dbMontoDoc", "250000"), "");
            auto* memo = fd::find<Memo>(&f, QStringLiteral("dbDescripcion"));
            retype(memo, QStringLiteral("ABONO FACTURA 1200"));
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    EXPECT_EQ(results, (QStringList{"Documento", "Pagos", "Operacion=0"}));
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarDocumentoTes"));
    EXPECT_EQ(sent.value(QStringLiteral("DocumentoAf")).toLongLong(), 1200);
    EXPECT_EQ(sent.value(QStringLiteral("MontoPagMon")).toDouble(), 250000.0);
    EXPECT_EQ(sent.value(QStringLiteral("Descripcion")).toString(), "ABONO FACTURA 1200");
}

TEST_F(PaymentEditors, SaveInOrderModifyAndVoid)
{
    // New: the required values in order, nothing sent before them.
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
        Reply()
            .table(QStringLiteral("result"), kPagoHeaderCols, {pagoHeader({{"Documento", 16}})})
            .table(QStringLiteral("Pagos"), kPagoCols, {pago()}));
    replyPagoParams({});
    reply(QStringLiteral("TContable.getTiposDocumento"), "{}");
    QStringList results = runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
        {"Operacion=0", "Alcance=RC", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
            auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado un tercero para el Documento");
            EXPECT_EQ(enter(f, "dbTerceroId", "900123456"), "");
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado un Descripción para el Documento");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).isEmpty());
            EXPECT_EQ(enter(f, "dbDescripcion", "ABONO"), "");
            // No receipt is of less than nothing: a negative sum would go out as a negative payment.
            EXPECT_EQ(enter(f, "dbMontoDoc", "-500"), "");
            ok->click();
            EXPECT_EQ(messages.lastText(), "El monto del documento no puede ser negativo");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).isEmpty());
            EXPECT_EQ(enter(f, "dbMontoDoc", "500"), "");
            ok->click();
        });
    EXPECT_EQ(results, (QStringList{"Documento", "Pagos", "Operacion=0"}));
    EXPECT_EQ(
        savedRecord(QStringLiteral("TContable.ActualizarDocumentoTes")).value(QStringLiteral("TerceroId")).toInt(), 7);
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarDocumentoTes")).value(QStringLiteral("MontoPagMon")).toDouble(),
              500.0);

    // Modify: the type and number locked, the document sent whole with operation 1.
    replyPagoParams({pagoHeader()});
    results = runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
        {"Operacion=1", "Alcance=RC", "TipoDocId=RC", "Documento=15"}, [&](TfrmBase& f) {
            EXPECT_FALSE(w(f, "dbTipoDocId")->isEnabled());
            EXPECT_FALSE(w(f, "dbDocumento")->isEnabled());
            EXPECT_FALSE(shown(f, "dbNumeroDoc"));
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    const StandInRequest save = calls(QStringLiteral("TContable.ActualizarDocumentoTes")).last();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), "1");
    EXPECT_EQ(results, (QStringList{"Documento", "Pagos", "Operacion=1"}));
    EXPECT_EQ(returned.value(QStringLiteral("Documento")).value(QStringLiteral("Documento")).toLongLong(), 16);

    // Void: the cause asked, the received key sent.
    reply(QStringLiteral("TContable.AnularDocumento"),
        Reply().table(QStringLiteral("result"), kPagoHeaderCols, {pagoHeader({{"Estado", "AN"}})}));
    results = runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
        {"Operacion=3", "Alcance=RC", "TipoDocId=RC", "Documento=15"}, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), "Anular Recibo de Caja?");
            EXPECT_TRUE(shown(f, "pAnulacion"));
            EXPECT_FALSE(w(f, "dbTerceroId")->isEnabled());
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.lastText(), "No se ha especificado la Causa de la Anulación");
            EXPECT_EQ(enter(f, "dbCausaAnul", "ERROR DE DIGITACION"), "");
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    EXPECT_EQ(lastParams(QStringLiteral("TContable.AnularDocumento")),
        (QStringList{"TipoDocId=RC", "Documento=15", "CausaAnul=ERROR DE DIGITACION"}));
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=1"}));
}

// Each answer is its reply's alone: a document check the server answers without a row
// finds nothing, and a save answered without the saved header hands back none, never the
// open document the box checked into the same table.
TEST_F(PaymentEditors, AReplyWithoutItsRowTakesNoneOfTheCheckBefore)
{
    const QStringList cartCols{
        "MovtoDebMon:C", "MovtoCreMon:C", "TerceroId:I", "NumeroNit:S20", "NombreTerc:S120", "Descripcion:S250"};
    const auto cartera = [&] {
        reply(QStringLiteral("TContable.getDocumentoCartera"),
            Reply().table(QStringLiteral("result"), cartCols,
                {{500000.0, 800000.0, 9, "800111222", "BETA LTDA", "FACTURA 1200"}}));
    };
    cartera();
    runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"), {"Operacion=0", "Alcance=RC", "TipoDocId=", "Documento=0"},
        [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1200"), "");
            reply(QStringLiteral("TContable.getDocumentoCartera"), "{}");
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-77"), "El Documento especificado no fue encontrado");
            f.Close(mrCancel);
        });

    cartera();
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"), "{}");
    const QStringList results = runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
        {"Operacion=0", "Alcance=RC", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1200"), "");
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(returned.contains(QStringLiteral("Documento")));
}

// A header to change or void whose read brings no row opens no editor: an empty one shows
// a document that is not there and has nothing to save or void.
TEST_F(PaymentEditors, AHeaderReadWithoutItsRowOpensNoEditor)
{
    struct Case {
        const char* cls;
        const char* operacion;
        const char* alcance;
        bool withTable; // the reply names the table, with no row
    };
    const Case cases[] = {
        {"TfrmTreasuryDocumentsPago", "1", "RC", false},
        {"TfrmTreasuryDocumentsPago", "1", "RC", true},
        {"TfrmTreasuryDocumentsPago", "3", "RC", false},
        {"TfrmTreasuryDocumentsPago", "3", "CE", true},
        {"TfrmTreasuryDocumentsEdit", "1", "CC", false},
        {"TfrmTreasuryDocumentsEdit", "1", "CP", true},
        {"TfrmTreasuryDocumentsEdit", "3", "CC", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.operacion + (c.withTable ? " empty" : " missing"));
        Reply r;
        if (c.withTable)
            r.table(QStringLiteral("result"), kPagoHeaderCols, {});
        r.table(QStringLiteral("Empresa"), {"EmpresaId:I", "MonedaId:S3"}, {{1, "COP"}})
            .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}})
            .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}})
            .table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc:S60"}, {{"RC", "RECIBO"}});
        reply(QStringLiteral("TContable.getDocumentoTesParams"), r);
        bool shown = false;
        // The opener's action shows what the opening raised.
        const QString refused = openingRefusal(
            c.cls,
            {QStringLiteral("Operacion=") + QLatin1String(c.operacion), QStringLiteral("Alcance=") + QLatin1String(c.alcance),
             "TipoDocId=RC", "Documento=15"},
            shown);
        EXPECT_FALSE(shown);
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el documento."));
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTes")).isEmpty());
        EXPECT_TRUE(calls(QStringLiteral("TContable.AnularDocumento")).isEmpty());
    }
}

// A line to change or remove whose read brings no line opens no editor either: an empty one
// would save or remove a line that is not there.
TEST_F(PaymentEditors, ALineReadWithoutItsRowOpensNoEditor)
{
    struct Case {
        const char* cls;
        const char* method;
        const char* operacion;
        bool withTable; // the reply names the table, with no row
    };
    const Case cases[] = {
        {"TfrmTreasuryDocumentsMovt", "getRegistroDocmTes", "1", false},
        {"TfrmTreasuryDocumentsMovt", "getRegistroDocmTes", "2", true},
        {"TfrmTreasuryDocumentsMDoc", "getRegistroDocmTes", "1", true},
        {"TfrmTreasuryDocumentsMDoc", "getRegistroDocmTes", "2", false},
        {"TfrmTreasuryDocumentsSald", "getDocumentoTesPago", "1", false},
        {"TfrmTreasuryDocumentsSald", "getDocumentoTesPago", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.operacion + (c.withTable ? " empty" : " missing"));
        Reply r;
        if (c.withTable)
            r.table(QStringLiteral("result"), kPagoCols, {});
        r.table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {{"Estado", "AC"}}, {})});
        reply(QStringLiteral("TContable.") + QLatin1String(c.method), r);
        bool shown = false;
        const QString refused = openingRefusal(
            c.cls,
            {QStringLiteral("Operacion=") + QLatin1String(c.operacion), "TipoDocId=CE", "Documento=20", "RegistroId=1",
             "Alcance=CE"},
            shown);
        EXPECT_FALSE(shown);
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el registro del documento."));
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarRegistroTes")).isEmpty());
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTesPago")).isEmpty());
    }
}

TEST_F(PaymentEditors, ClosedDocumentsAndUsersWithoutRightsOnlySee)
{
    const struct {
        const char* estado;
        const char* operacion;
        const char* permisos;
    } cases[]
        = {{"CE", "1", "RUN=S,MOD=S"}, {"AN", "3", "RUN=S,MOD=S"}, {"CE", "5", "RUN=S,MOD=S"}, {"AC", "1", "RUN=S"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.estado << " " << c.operacion << " " << c.permisos);
        permisos(QLatin1String(c.permisos));
        clock.advanceSecs(61); // the session keeps the rights it was given for a minute
        replyPagoParams({pagoHeader({{"Estado", c.estado}})});
        runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
            {"Operacion=" + QLatin1String(c.operacion), "Alcance=RC", "TipoDocId=RC", "Documento=15"},
            [&](TfrmBase& f) {
                EXPECT_FALSE(w(f, "dbTerceroId")->isEnabled());
                EXPECT_FALSE(w(f, "dbDescripcion")->isEnabled());
                EXPECT_FALSE(w(f, "btAceptar")->isEnabled());
                f.Close(mrCancel);
            });
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("TreasuryDocumentsRC"))
        || programsAsked().contains(QStringLiteral("TreasuryDocuments.BPL")));
    // Without "MOD" the payment line is only shown too.
    permisos(QStringLiteral("RUN=S"));
    replySald({saldLine()});
    runDialog(QStringLiteral("TfrmTreasuryDocumentsSald"),
        {"Operacion=1", "TipoDocId=CE", "Documento=20", "RegistroId=1", "Alcance=CE"}, [&](TfrmBase& f) {
            EXPECT_FALSE(w(f, "dbFormaPagId")->isEnabled());
            EXPECT_FALSE(w(f, "btAceptar")->isEnabled());
            f.Close(mrCancel);
        });
}

TEST_F(PaymentEditors, TheCollectorShowsOnReceiptsWhoseRecordHasOne)
{
    QStringList cols = kPagoHeaderCols;
    cols << "CobradorId:I"
         << "CobradorNit:S20"
         << "CobradorNom:S120";
    QVariantList head = pagoHeader();
    head << 0 << ""
         << "";
    const struct {
        const char* alcance;
        bool withField;
        bool shownToo;
    } cases[] = {{"RC", true, true}, {"RC", false, false}, {"CE", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alcance << c.withField);
        if (c.withField)
            replyPagoParams({head}, cols);
        else
            replyPagoParams({pagoHeader()});
        runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
            {"Operacion=1", "Alcance=" + QLatin1String(c.alcance), "TipoDocId=RC", "Documento=15"}, [&](TfrmBase& f) {
                EXPECT_EQ(shown(f, "dbCobradorId"), c.shownToo);
                if (c.shownToo) {
                    EXPECT_EQ(enter(f, "dbCobradorId", "79000111"), "");
                    EXPECT_EQ(value(f, "tbDocumento", "CobradorId"), "7");
                    EXPECT_EQ(value(f, "tbDocumento", "CobradorNom"), "ACME S.A.");
                }
                f.Close(mrCancel);
            });
    }
}

TEST_F(PaymentEditors, ALeadingSpaceInThePaymentFormOrCollectorIsNotTyped)
{
    QStringList cols = kPagoHeaderCols;
    cols << "CobradorId:I"
         << "CobradorNit:S20"
         << "CobradorNom:S120";
    QVariantList head = pagoHeader();
    head << 0 << ""
         << "";
    replyPagoParams({head}, cols);
    replySald({});
    const struct {
        const char* form;
        QStringList lines;
        QList<const char*> boxes;
    } cases[] = {
        {"TfrmTreasuryDocumentsPago", {"Operacion=1", "Alcance=RC", "TipoDocId=RC", "Documento=15"},
         {"dbFormaPagId", "dbCobradorId"}},
        {"TfrmTreasuryDocumentsSald", {"Operacion=0", "TipoDocId=CE", "Documento=20", "RegistroId=0", "Alcance=CE"},
         {"dbFormaPagId"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        runDialog(QLatin1String(c.form), c.lines, [&](TfrmBase& f) {
            for (const char* name : c.boxes) {
                SCOPED_TRACE(name);
                auto* box = fd::find<LookupComboBox>(&f, QLatin1String(name));
                fd::focus(box);
                box->setEditValue(QString());
                const int forms = int(shell->requests().size());
                fd::typeText(box, QStringLiteral(" B"));
                EXPECT_EQ(box->text(), QStringLiteral("B"));   // the space at the start is not typed
                fd::typeText(box, QStringLiteral(" 1"));
                EXPECT_EQ(box->text(), QStringLiteral("B 1"));   // a later one is
                EXPECT_EQ(int(shell->requests().size()), forms);   // and no pick list opens
                box->setEditValue(QString());
            }
            f.Close(mrCancel);
        });
    }
}

// ---------------------------------------------------------------- the payment line editor

TEST_F(PaymentEditors, ANewPaymentLineProposesTheUnpaidBalanceAndSaves)
{
    replySald({});
    reply(QStringLiteral("TContable.ActualizarDocumentoTesPago"),
        Reply()
            .table(QStringLiteral("result"), kSaldCols, {saldLine({{"RegistroId", 4}})})
            .table(QStringLiteral("Documento"), kSaldHeaderCols, {{"CE", 20, 7, "PAGO", 1000000.0, 1000000.0, "AC"}}));
    const QStringList results = runDialog(QStringLiteral("TfrmTreasuryDocumentsSald"),
        {"Operacion=0", "TipoDocId=CE", "Documento=20", "RegistroId=0", "Alcance=CE"}, [&](TfrmBase& f) {
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoTesPago")),
                (QStringList{"TipoDocId=CE", "Documento=20", "RegistroId=0"}));
            EXPECT_EQ(f.Caption(), "Forma de Pago");
            EXPECT_EQ(value(f, "tbRegistro", "ValorPagMon"), "600000");
            EXPECT_EQ(value(f, "tbRegistro", "Descripcion"), "PAGO PROVEEDOR");
            EXPECT_EQ(value(f, "tbRegistro", "TipoDocId"), "CE");
            EXPECT_EQ(value(f, "tbRegistro", "Documento"), "20");
            auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado una forma de Pago");
            EXPECT_EQ(enter(f, "dbFormaPagId", "BAN1"), "");
            fd::find<Memo>(&f, QStringLiteral("dbDescripcion"))->clear();
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado una descripción para la forma de pago");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTesPago")).isEmpty());
            EXPECT_EQ(enter(f, "dbDescripcion", "PAGO"), "");
            choose(f, "dbTipoMov", QStringLiteral("C"));
            EXPECT_TRUE(shown(f, "dbChequera"));
            choose(f, "dbChequera", QStringLiteral("5"));
            EXPECT_EQ(value(f, "tbRegistro", "ChequeNro"), "1501");
            ok->click();
        });
    const StandInRequest save = calls(QStringLiteral("TContable.ActualizarDocumentoTesPago")).last();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), "0");
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarDocumentoTesPago"));
    EXPECT_EQ(sent.value(QStringLiteral("CuentaId")).toString(), "1110.05");
    EXPECT_EQ(sent.value(QStringLiteral("TipoCtaId")).toInt(), 2);
    EXPECT_EQ(sent.value(QStringLiteral("ChequeNro")).toString(), "1501");
    EXPECT_EQ(results, (QStringList{"Pago", "Operacion=0", "Documento"}));
    EXPECT_EQ(returned.value(QStringLiteral("Pago")).value(QStringLiteral("RegistroId")).toInt(), 4);
    EXPECT_EQ(returned.value(QStringLiteral("Documento")).value(QStringLiteral("TotalPagMon")).toDouble(), 1000000.0);
}

TEST_F(PaymentEditors, AReceivableAccountSettlesAnOpenDocumentOfTheThirdParty)
{
    replySald({saldLine({{"CodigoPago", "CXC"}, {"CuentaId", "1305.05"}, {"TipoCtaId", 3}})});
    reply(QStringLiteral("TContable.getDocumentoCartera"),
        Reply().table(QStringLiteral("result"), {"SaldoDoc:C"}, {{250.0}}));
    picklists::script(QStringLiteral("TfrmAccountingVouchersCart"),
        {"TipoDocId=FV", "Documento=1520", "CuotaNro=2", "SaldoDoc=250.0000", "Naturaleza=D"});
    runDialog(QStringLiteral("TfrmTreasuryDocumentsSald"),
        {"Operacion=1", "TipoDocId=CE", "Documento=20", "RegistroId=1", "Alcance=CE"}, [&](TfrmBase& f) {
            EXPECT_TRUE(shown(f, "dbNumeroDoc"));
            fd::clickButton(&f, QStringLiteral("sbNumeroDoc"));
            EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersCart")).last(),
                (QStringList{"CuentaId=1305.05", "TipoCtaId=3", "TerceroId=7"}));
            EXPECT_EQ(fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"))->Text(), "FV-1520");
            EXPECT_EQ(value(f, "tbRegistro", "TipoDocAf"), "FV");
            EXPECT_EQ(value(f, "tbRegistro", "DocumentoAf"), "1520");
            EXPECT_EQ(value(f, "tbRegistro", "ValorPagMon"), "100") << "the amount is the user's";
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1200"), "");
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
                (QStringList{"TipoDocId=FV", "Documento=1200", "TerceroId=7"}));
            reply(QStringLiteral("TContable.getDocumentoCartera"),
                Reply().table(QStringLiteral("result"), {"SaldoDoc:C"}, {}));
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-9"), "El Documento especificado no fue encontrado");
            EXPECT_EQ(value(f, "tbRegistro", "DocumentoAf"), "1200");
            // A cash form: no document to settle.
            reply(QStringLiteral("TContable.getDocumentoCartera"),
                Reply().table(QStringLiteral("result"), {"SaldoDoc:C"}, {{1.0}}));
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1200"), "");
            EXPECT_EQ(enter(f, "dbFormaPagId", "CAJA"), "");
            EXPECT_FALSE(shown(f, "dbNumeroDoc"));
            // Nor is one kept out of sight: the line no longer settles FV-1200.
            EXPECT_EQ(value(f, "tbRegistro", "TipoDocAf"), "");
            EXPECT_EQ(value(f, "tbRegistro", "DocumentoAf"), "0");
            EXPECT_EQ(fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"))->Text(), "");
            f.Close(mrCancel);
        });
}

// A payment line saved without the saved row hands back none, never the open document its
// settled document's box checked into the same table, which the window would copy over
// the payment row.
TEST_F(PaymentEditors, APaymentLineSavedWithoutItsRowHandsBackNoneOfTheDocumentChecked)
{
    replySald({saldLine({{"CodigoPago", "CXC"}, {"CuentaId", "1305.05"}, {"TipoCtaId", 3}})});
    reply(QStringLiteral("TContable.getDocumentoCartera"),
        Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "SaldoDoc:C"}, {{"FV", 1200, 250.0}}));
    reply(QStringLiteral("TContable.ActualizarDocumentoTesPago"), "{}");
    const QStringList results = runDialog(QStringLiteral("TfrmTreasuryDocumentsSald"),
        {"Operacion=1", "TipoDocId=CE", "Documento=20", "RegistroId=1", "Alcance=CE"}, [&](TfrmBase& f) {
            EXPECT_EQ(enter(f, "dbNumeroDoc", "FV-1200"), "");
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTesPago")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarDocumentoTesPago")).value(QStringLiteral("DocumentoAf")).toInt(),
        1200);
    EXPECT_EQ(results.value(0), "Pago");
    EXPECT_FALSE(returned.contains(QStringLiteral("Pago")));
}

TEST_F(PaymentEditors, AStoredChequebookStaysAndALineOfAClosedDocumentIsOnlyShown)
{
    replySald({saldLine({{"CodigoPago", "BAN1"}, {"CuentaId", "1110.05"}, {"TipoCtaId", 2}, {"TipoPago", "C"},
                  {"ChequeraId", 9}, {"NombreCheq", "CHEQUERA ANTERIOR"}, {"ChequeNro", "880"}})},
        {{"Estado", "CE"}});
    runDialog(QStringLiteral("TfrmTreasuryDocumentsSald"),
        {"Operacion=2", "TipoDocId=CE", "Documento=20", "RegistroId=1", "Alcance=CE"}, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), "Eliminar Forma de Pago?");
            ImageComboBox* chequera = combo(f, "dbChequera");
            EXPECT_TRUE(shown(f, "dbChequera"));
            EXPECT_EQ(chequera->currentText(), "CHEQUERA ANTERIOR");
            EXPECT_EQ(chequera->Items().Count(), 4);
            EXPECT_EQ(value(f, "tbRegistro", "ChequeNro"), "880") << "no number proposed on an existing line";
            EXPECT_FALSE(w(f, "btAceptar")->isEnabled());
            EXPECT_FALSE(w(f, "dbFormaPagId")->isEnabled());
            f.Close(mrCancel);
        });
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumentoTesPago")).isEmpty());
}

// A receipt the server saved or voided is never sent twice: an opener that fails to take
// it (its list or window read again) has its error shown, and the editor closes all the same.
TEST_F(PaymentEditors, AReceiptSavedOrVoidedClosesTheEditorWhenTheOpenerFailsToTakeIt)
{
    replyPagoParams({pagoHeader()});
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
        Reply()
            .table(QStringLiteral("result"), kPagoHeaderCols, {pagoHeader()})
            .table(QStringLiteral("Pagos"), kPagoCols, {pago()}));
    reply(QStringLiteral("TContable.AnularDocumento"),
        Reply().table(QStringLiteral("result"), kPagoHeaderCols, {pagoHeader({{"Estado", "AN"}})}));
    const struct {
        const char* operacion;
        const char* method;
    } cases[] = {{"Operacion=1", "TContable.ActualizarDocumentoTes"}, {"Operacion=3", "TContable.AnularDocumento"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        messages.clear();
        const int before = int(calls(QLatin1String(c.method)).size());
        bool open = true;
        runDialog(QStringLiteral("TfrmTreasuryDocumentsPago"),
            {QLatin1String(c.operacion), "Alcance=RC", "TipoDocId=RC", "Documento=15"}, [&](TfrmBase& f) {
                f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
                if (QLatin1String(c.operacion) == QLatin1String("Operacion=3")) {
                    EXPECT_EQ(enter(f, "dbCausaAnul", "ERROR DE DIGITACION"), "");
                }
                fd::clickButton(&f, QStringLiteral("btAceptar"));
                open = f.isVisible();
                if (open)
                    f.Close(mrCancel);
            });
        EXPECT_FALSE(open);
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
    }
}

// A payment line the server stored is never sent twice: a window that fails to take it
// has its error shown, and the line's dialog closes all the same.
TEST_F(PaymentEditors, APaymentLineStoredClosesTheDialogWhenTheWindowFailsToTakeIt)
{
    replySald({});
    reply(QStringLiteral("TContable.ActualizarDocumentoTesPago"),
        Reply()
            .table(QStringLiteral("result"), kSaldCols, {saldLine({{"RegistroId", 4}})})
            .table(QStringLiteral("Documento"), kSaldHeaderCols, {{"CE", 20, 7, "PAGO", 1000000.0, 1000000.0, "AC"}}));
    bool open = true;
    runDialog(QStringLiteral("TfrmTreasuryDocumentsSald"),
        {"Operacion=0", "TipoDocId=CE", "Documento=20", "RegistroId=0", "Alcance=CE"}, [&](TfrmBase& f) {
            f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
            EXPECT_EQ(enter(f, "dbFormaPagId", "BAN1"), "");
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            open = f.isVisible();
            if (open)
                f.Close(mrCancel);
        });
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarDocumentoTesPago")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace tdtest
