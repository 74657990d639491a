// The point-of-sale small dialogs: the tip, the change of prefix, a document's balance,
// the client and the seller of an invoice, the scale port's settings; and the module's
// form classes known by name.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/devices/SerialPortComponent.h"
#include "platform/devices/tests/doubles/FakeSerialLink.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

namespace sales {
namespace {

QVariantMap firstRow(const StandInRequest& r, const char* param)
{
    return formdriver::tableRows(r.param(QString::fromLatin1(param))).value(0);
}

class PosDialogs : public LineFixture {};

TEST_F(PosDialogs, TheTipIsStoredOnTheInvoice)
{
    const QByteArray invoice = Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"PropinaMon", 1000}})});
    reply(QStringLiteral("TInventar.getFacturaVentaSucMon"), invoice);
    reply(QStringLiteral("TInventar.ActualizarFactura"), invoice);
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCPro"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaSucMon")), (QStringList{"Alcance=FV", "TipoDocId=FV", "Documento=501"}));
    EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbPropinaMon"))->Value(), 1000.0);
    // A negative tip would lower the bill: refused, nothing stored.
    EXPECT_EQ(enter(form, "dbPropinaMon", QStringLiteral("-500")), QString());
    click(form, "btAceptar");
    EXPECT_EQ(messages.lastText(), "El valor especificado para la Propina no es un valor válido");
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFactura")).isEmpty());
    EXPECT_EQ(enter(form, "dbPropinaMon", QStringLiteral("2500")), QString());
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFactura")).value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(firstRow(save, "Registro").value(QStringLiteral("Propina")).toDouble(), 2500.0);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCPro")), (QStringList{"Factura", "Operacion=1"}));
}

// The tip of a document whose read brings no document opens no dialog: its Aceptar would
// store nothing and say nothing.
TEST_F(PosDialogs, TheTipOfADocumentReadWithoutItOpensNoDialog)
{
    for (bool table : {true, false}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table(QStringLiteral("result"), kCabecera.names(), {});
        reply(QStringLiteral("TInventar.getFacturaVentaSucMon"), r);
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = open(QStringLiteral("TfrmSalesInvoicesCPro"), {"TipoDocId=FV", "Documento=501"});
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(refused.toStdString(), "El servidor no devolvió el documento.");
        if (form)
            form->Close(mrCancel);
    }
}

TEST_F(PosDialogs, ANewPrefixMovesANumberedDocumentOnTheServerAndOnlyTheCopyOfAnUnnumberedOne)
{
    reply(QStringLiteral("TContable.getTiposDocsAlcance"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}, {"FE", "ELECTRONICA"}}));
    reply(QStringLiteral("TInventar.CambiarNumeroFactura"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"TipoDocId", "FE"}, {"Documento", 900}})}));
    TClientDataSet factura;
    factura.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    factura.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    factura.FieldDefs().Add(QStringLiteral("Alcance"), ftString, 2);
    factura.CreateDataSet();
    factura.AppendRecord({"FV", 501, "PF"});
    for (const qlonglong documento : {501LL, 0LL}) {
        SCOPED_TRACE(documento);
        StringList lines{QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=%1").arg(documento), QStringLiteral("Alcance=PF")};
        lines.addObject(QStringLiteral("Factura"), &factura);
        QStringList got;
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesCNum"), &lines,
                                           [&got](QObject*, StringList& r) { got = r.toStringList(); }, nullptr);
        ASSERT_NE(form, nullptr);
        form->show();
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTiposDocsAlcance")), QStringList{"Alcance=PF"});
        auto* tipos = fd::find<ImageComboBox>(form, QStringLiteral("cbTipoDocId"));
        EXPECT_EQ(tipos->editValue().toString(), QStringLiteral("FV"));
        const int before = calls(QStringLiteral("TInventar.CambiarNumeroFactura")).size();
        click(form, "btAceptar");
        EXPECT_EQ(lastMessage(), QStringLiteral("Seleccione un tipo de Factura diferente al tipo de factura actual"));
        tipos->setItemIndex(1);
        click(form, "btAceptar");
        EXPECT_EQ(got, (QStringList{"Operacion=1", "Factura"}));
        EXPECT_EQ(calls(QStringLiteral("TInventar.CambiarNumeroFactura")).size() - before, documento ? 1 : 0);
        if (documento) {
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.CambiarNumeroFactura")),
                      (QStringList{"TipoDocId=FV", "Documento=501", "TipoDocAf=FE", "DocumentoAf=501"}));
        }
    }
}

// A document moved to a new prefix is never offered to be moved again: an opener that
// fails to take it has its error shown, and the dialog closes all the same.
TEST_F(PosDialogs, ADocumentMovedToANewPrefixClosesItsDialogWhenItsOpenerFailsToTakeIt)
{
    reply(QStringLiteral("TContable.getTiposDocsAlcance"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}, {"FE", "ELECTRONICA"}}));
    reply(QStringLiteral("TInventar.CambiarNumeroFactura"),
          Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row({{"TipoDocId", "FE"}, {"Documento", 900}})}));
    TClientDataSet factura;
    factura.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    factura.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    factura.FieldDefs().Add(QStringLiteral("Alcance"), ftString, 2);
    factura.CreateDataSet();
    factura.AppendRecord({"FV", 501, "PF"});
    StringList lines{QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=501"), QStringLiteral("Alcance=PF")};
    lines.addObject(QStringLiteral("Factura"), &factura);
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesCNum"), &lines,
                                       [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); },
                                       nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    fd::find<ImageComboBox>(form, QStringLiteral("cbTipoDocId"))->setItemIndex(1);
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.CambiarNumeroFactura")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(form->isVisible()) << "the dialog of a document moved stayed open";
    if (form->isVisible())
        form->Close(mrCancel);
}

TEST_F(PosDialogs, TheBalanceOfADocumentIsAskedByPrefixAndNumberInWholeUnits)
{
    reply(QStringLiteral("TContable.getDocumentoCartera"),
          Reply().table(QStringLiteral("result"),
                        {"FechaDoc:D", "Vencimiento:D", "NombreTerc", "MovtoDeb:C", "MovtoCre:C", "Descripcion"},
                        {{QDateTime(QDate(2024, 3, 1), QTime()), QDateTime(QDate(2024, 3, 31), QTime()), "ANA PEREZ", 150.75,
                          50, "VENTA"}}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCsd"));
    const struct { const char* typed; QStringList sent; } cases[] = {
        {"FV-123", {"TipoDocId=FV", "Documento=123"}},
        {"123", {"TipoDocId=", "Documento=123"}},
        {"FV-", {"TipoDocId=FV", "Documento=0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("edDocumento"), QString::fromLatin1(c.typed)), QString());
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")), c.sent) << c.typed;
    }
    EXPECT_EQ(label(form, "lbMovtoDeb"), QStringLiteral("150.00"));
    EXPECT_EQ(label(form, "lbMovtoCre"), QStringLiteral("50.00"));
    EXPECT_EQ(label(form, "lbSaldo"), QStringLiteral("100.00"));
    EXPECT_EQ(label(form, "lbNombreTerc"), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(label(form, "lbVencimiento"), QStringLiteral("31/03/2024"));
    const int asked = calls(QStringLiteral("TContable.getDocumentoCartera")).size();
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edDocumento"), QString()), QStringLiteral("Digita el numero del Documento"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentoCartera")).size(), asked);

    // A document without receivables: the reply brings nothing, and nothing of Ana's shows.
    reply(QStringLiteral("TContable.getDocumentoCartera"), Reply());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edDocumento"), QStringLiteral("FV-999")), QString());
    EXPECT_EQ(
        lastParams(QStringLiteral("TContable.getDocumentoCartera")), (QStringList{"TipoDocId=FV", "Documento=999"}));
    EXPECT_EQ(label(form, "lbNombreTerc"), QString());
    EXPECT_EQ(label(form, "lbMovtoDeb"), QStringLiteral("0.00"));
    EXPECT_EQ(label(form, "lbSaldo"), QStringLiteral("0.00"));
}

class ClientDialog : public PosDialogs {
protected:
    void SetUp() override
    {
        PosDialogs::SetUp();
        reply(QStringLiteral("TInventar.getFacturaTercero"),
              Reply()
                  .table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()})
                  .table(QStringLiteral("Tercero"), kTerceroCols, {})
                  .table(QStringLiteral("Empresa"), kEmpresa.names(), {kEmpresa.row()})
                  .table(QStringLiteral("TipoDocs"), {"TipoDoc:S2", "NombreTipDoc"}, {{"C", "CEDULA"}, {"N", "NIT"}}));
        reply(QStringLiteral("TInventar.ActualizarFacturaTercero"),
              Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()}));
    }

    const QStringList kTerceroCols{"TerceroId:I", "NumeroNit:S20", "Chequeo:S1", "TipoDoc:S2", "TipoTercero:S1",
                                   "Apellido1", "Apellido2", "Nombre1", "Nombre2", "NombreTerc", "NombreComr",
                                   "Direccion", "CiudadId:I", "NombreCiudad", "Telefono", "Celular", "EMail", "Cliente:S1"};
};

TEST_F(ClientDialog, ANewIdentificationProposesANaturalClientInTheCompanysCity)
{
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), kTerceroCols, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesECli"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaTercero")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado Número de Identificación"));

    EXPECT_EQ(enter(form, "dbNumeroNit", QStringLiteral("1130")), QString());
    TClientDataSet* tercero = table(form, "tbTercero");
    EXPECT_EQ(tercero->FieldByName("TipoDoc")->AsString(), QStringLiteral("C"));
    EXPECT_EQ(tercero->FieldByName("TipoTercero")->AsString(), QStringLiteral("N"));
    EXPECT_EQ(tercero->FieldByName("CiudadId")->AsInteger(), 76001);
    EXPECT_EQ(tercero->FieldByName("NombreCiudad")->AsString(), QStringLiteral("CALI"));
    EXPECT_EQ(tercero->FieldByName("Cliente")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(tercero->FieldByName("NumeroNit")->AsString(), QStringLiteral("1130"));

    // A legal person has one name box; a natural person the four.
    auto* kind = fd::find<ImageComboBox>(form, QStringLiteral("cbTipoTercero"));
    kind->setItemIndex(kind->Items().indexOfValue(QStringLiteral("J")));
    EXPECT_TRUE(shown(form, "lbRazonSocial"));
    EXPECT_FALSE(shown(form, "dbApellido1"));
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado el Nombre del Tercero"));
    EXPECT_EQ(enter(form, "dbNombreTerc", QStringLiteral("tienda la 14")), QString());
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado la Dirección del Tercero"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaTercero")).isEmpty());
    EXPECT_EQ(enter(form, "dbDireccion", QStringLiteral("CALLE 5 10 20")), QString());
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaTercero")).value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Tercero", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    const QVariantMap sent = firstRow(save, "Tercero");
    EXPECT_EQ(sent.value(QStringLiteral("NombreTerc")).toString(), QStringLiteral("TIENDA LA 14"));
    EXPECT_EQ(sent.value(QStringLiteral("TipoTercero")).toString(), QStringLiteral("J"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesECli")), (QStringList{"Factura", "Operacion=1"}));
}

// A client stored on a sale is never offered for a second Aceptar: a sale that fails to
// take it has its error shown, and the dialog closes all the same.
TEST_F(ClientDialog, AClientStoredClosesTheDialogWhenTheSaleFailsToTakeIt)
{
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), kTerceroCols, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesECli"), {"TipoDocId=FV", "Documento=501"});
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    EXPECT_EQ(enter(form, "dbNumeroNit", QStringLiteral("1130")), QString());
    auto* kind = fd::find<ImageComboBox>(form, QStringLiteral("cbTipoTercero"));
    kind->setItemIndex(kind->Items().indexOfValue(QStringLiteral("J")));
    EXPECT_EQ(enter(form, "dbNombreTerc", QStringLiteral("tienda la 14")), QString());
    EXPECT_EQ(enter(form, "dbDireccion", QStringLiteral("CALLE 5 10 20")), QString());
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaTercero")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(form->isVisible()) << "the dialog of a client stored stayed open";
    if (form->isVisible())
        form->Close(mrCancel);
}

TEST_F(ClientDialog, ANewIdentificationOnAnInvoiceWithAClientStartsANewClientNotACopyOfTheOldOne)
{
    reply(QStringLiteral("TInventar.getFacturaTercero"),
        Reply()
            .table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()})
            .table(QStringLiteral("Tercero"), kTerceroCols,
                {{55, "31000", "", "C", "N", "PEREZ", "GOMEZ", "ANA", "MARIA", "ANA PEREZ", "", "CALLE 1 2 3", 5001,
                    "MEDELLIN", "4440000", "3000000", "ana@correo.co", "S"}})
            .table(QStringLiteral("Empresa"), kEmpresa.names(), {kEmpresa.row()})
            .table(QStringLiteral("TipoDocs"), {"TipoDoc:S2", "NombreTipDoc"}, {{"C", "CEDULA"}, {"N", "NIT"}}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), kTerceroCols, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesECli"), {"TipoDocId=FV", "Documento=501"});
    TClientDataSet* tercero = table(form, "tbTercero");
    ASSERT_EQ(tercero->FieldByName("TerceroId")->AsInteger(), 55);
    EXPECT_EQ(enter(form, "dbNumeroNit", QStringLiteral("1130")), QString());
    EXPECT_EQ(tercero->FieldByName("NumeroNit")->AsString(), QStringLiteral("1130"));
    EXPECT_EQ(tercero->FieldByName("TerceroId")->AsInteger(), 0);
    for (const char* f : {"Apellido1", "Nombre1", "NombreTerc", "Direccion", "Telefono", "EMail"})
        EXPECT_EQ(tercero->FieldByName(QLatin1String(f))->AsString(), QString()) << f;
    EXPECT_EQ(tercero->FieldByName("CiudadId")->AsInteger(), 76001);
    // The new client's names are asked for, not taken from Ana's.
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado el Nombre del Tercero"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaTercero")).isEmpty());
}

// The client or seller of a document whose read leaves the document or its client out
// opens no dialog: an empty one would save a client or seller to no document.
TEST_F(ClientDialog, ADocumentReadWithoutItsRowOrItsClientOpensNoDialog)
{
    struct Case {
        const char* dialog;
        bool header, client;
        const char* message;
    };
    const Case cases[] = {
        {"TfrmSalesInvoicesECli", false, true, "El servidor no devolvió el documento."},
        {"TfrmSalesInvoicesECli", true, false, "El servidor no devolvió el cliente del documento."},
        {"TfrmSalesInvoicesEVen", false, true, "El servidor no devolvió el documento."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.header ? "" : " without the document") + (c.client ? "" : " without the client"));
        Reply r;
        if (c.header)
            r.table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()});
        if (c.client)
            r.table(QStringLiteral("Tercero"), kTerceroCols, {});
        r.table(QStringLiteral("Empresa"), kEmpresa.names(), {kEmpresa.row()})
            .table(QStringLiteral("TipoDocs"), {"TipoDoc:S2", "NombreTipDoc"}, {{"C", "CEDULA"}});
        reply(QStringLiteral("TInventar.getFacturaTercero"), r);
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = open(QLatin1String(c.dialog), {"TipoDocId=FV", "Documento=501", "PuestoPOS=CAJA1"});
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(refused.toStdString(), c.message);
        if (form)
            form->Close(mrCancel);
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaTercero")).isEmpty());
}

TEST_F(ClientDialog, ANumberFoundAfterAnotherIsNotTakenForIt)
{
    reply(QStringLiteral("TContable.getTerceroXNit"),
        Reply().table(QStringLiteral("result"), kTerceroCols,
            {{5, "900123", "7", "N", "J", "", "", "", "", "ALMACEN UNO", "", "CRA 1 2 3", 5001, "MEDELLIN", "", "",
                "ventas@uno.co", "S"}}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesECli"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(enter(form, "dbNumeroNit", QStringLiteral("900123")), QString());
    TClientDataSet* tercero = table(form, "tbTercero");
    ASSERT_EQ(tercero->FieldByName("TerceroId")->AsInteger(), 5);
    // Nobody holds the next number: the reply brings no row at all.
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply());
    EXPECT_EQ(enter(form, "dbNumeroNit", QStringLiteral("1130")), QString());
    EXPECT_EQ(tercero->FieldByName("NumeroNit")->AsString(), QStringLiteral("1130"));
    EXPECT_EQ(tercero->FieldByName("TerceroId")->AsInteger(), 0);
    EXPECT_EQ(tercero->FieldByName("NombreTerc")->AsString(), QString());
}

TEST_F(ClientDialog, AKnownClientIsTakenAsTheServerHasItAndAnUnknownCityIsRefused)
{
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), kTerceroCols,
                        {{5, "900123", "7", "N", "J", "", "", "", "", "ALMACEN UNO", "", "CRA 1 2 3", 5001, "MEDELLIN", "", "",
                          "ventas@uno.co", "S"}}));
    reply(QStringLiteral("TContable.getCiudad"), Reply().table(QStringLiteral("result"), {"CiudadId:I", "NombreCiudad"}, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesECli"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(enter(form, "dbNumeroNit", QStringLiteral("900123")), QString());
    TClientDataSet* tercero = table(form, "tbTercero");
    EXPECT_EQ(tercero->FieldByName("NombreTerc")->AsString(), QStringLiteral("ALMACEN UNO"));
    EXPECT_EQ(tercero->FieldByName("CiudadId")->AsInteger(), 5001);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCiudadId"), QStringLiteral("99")),
              QStringLiteral("La Ciudad especificada no es una ciudad válida"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCiudad")), QStringList{"CiudadId=99"});
}

// A code refused when its box was left is checked again on accept: the button clicked
// takes the focus, the refusal shows, and the click goes on before the box has the focus
// back. The client's city and the seller are never stored as typed.
TEST_F(ClientDialog, ACodeRefusedWhenTypedIsNotStored)
{
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), kTerceroCols,
                        {{5, "900123", "7", "N", "J", "", "", "", "", "ALMACEN UNO", "", "CRA 1 2 3", 5001, "MEDELLIN", "", "",
                          "ventas@uno.co", "S"}}));
    reply(QStringLiteral("TContable.getCiudad"), Reply().table(QStringLiteral("result"), {"CiudadId:I", "NombreCiudad"}, {}));
    reply(QStringLiteral("TInventar.ActualizarVendedorPOS"), Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()}));
    const struct {
        const char* form;
        const char* box;         // the code box refused
        const char* before;      // a box filled and accepted first ("": none)
        const char* beforeText;
        const char* typed;
        const char* save;
        const char* message;
    } cases[] = {
        {"TfrmSalesInvoicesECli", "dbCiudadId", "dbNumeroNit", "900123", "99", "TInventar.ActualizarFacturaTercero",
         "La Ciudad especificada no es una ciudad válida"},
        {"TfrmSalesInvoicesEVen", "dbNitAgente", "", "", "7100", "TInventar.ActualizarVendedorPOS",
         "Número de identificación de vendedor no encontrado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        reply(QStringLiteral("TInventar.getFacturaTercero"),
              Reply()
                  .table(QStringLiteral("result"), kCabecera.names() << "AgenteId:I" << "NitAgente:S20" << "NombreAgen"
                                                                      << "PuestoPC:S20" << "Descripcion",
                         {kCabecera.row() << 44 << "71000" << "CARLOS RUIZ" << "" << ""})
                  .table(QStringLiteral("Tercero"), kTerceroCols, {})
                  .table(QStringLiteral("Empresa"), kEmpresa.names(), {kEmpresa.row()})
                  .table(QStringLiteral("TipoDocs"), {"TipoDoc:S2", "NombreTipDoc"}, {{"C", "CEDULA"}, {"N", "NIT"}}));
        TfrmBase* form = open(QString::fromLatin1(c.form), {"TipoDocId=FV", "Documento=501", "PuestoPOS=CAJA1"});
        if (c.before[0])
            EXPECT_EQ(enter(form, c.before, QLatin1String(c.beforeText)), QString());
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
        EXPECT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.typed)), QString::fromUtf8(c.message));
        auto* aceptar = fd::find<QPushButton>(form, QStringLiteral("btAceptar"));
        aceptar->setFocus(Qt::MouseFocusReason);
        messages.clear();
        aceptar->click();
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls(QLatin1String(c.save)).isEmpty());
        EXPECT_TRUE(form->isVisible());
        form->Close(mrCancel);
    }
}

TEST_F(PosDialogs, TheSellerIsLookedUpAndStoredWithTheWorkstation)
{
    reply(QStringLiteral("TInventar.getFacturaTercero"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "AgenteId:I", "NitAgente:S20", "NombreAgen",
                                                    "PuestoPC:S20", "Descripcion"},
                        {{"FV", 501, 0, "", "", "", ""}}));
    reply(QStringLiteral("TInventar.ActualizarVendedorPOS"), Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesEVen"), {"TipoDocId=FV", "Documento=501", "PuestoPOS=CAJA1"});
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado un vendedor"));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbNitAgente"), QStringLiteral("7100")),
              QStringLiteral("Número de identificación de vendedor no encontrado"));
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{44, "CARLOS RUIZ"}}));
    EXPECT_EQ(enter(form, "dbNitAgente", QStringLiteral("71000")), QString());
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarVendedorPOS")).value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    const QVariantMap sent = firstRow(save, "Registro");
    EXPECT_EQ(sent.value(QStringLiteral("AgenteId")).toInt(), 44);
    EXPECT_EQ(sent.value(QStringLiteral("NombreAgen")).toString(), QStringLiteral("CARLOS RUIZ"));
    EXPECT_EQ(sent.value(QStringLiteral("PuestoPC")).toString(), QStringLiteral("CAJA1"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesEVen")), (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(PosDialogs, TheWithholdingRatesAreTakenByCodeAndAnEmptiedOneWithholdsNothing)
{
    const QStringList cols{"TipoDocId:S4", "Documento:L", "CodTarRta:S10", "NomTarRta", "TarifaRetRta:I", "CodTarIva:S10",
                           "NomTarIva", "TarifaRetIva:I", "CodTarIca:S10", "NomTarIca", "TarifaRetIca:I", "CodTarCre:S10",
                           "NomTarCre", "TarifaRetCre:I"};
    const QVariantList row{"FV", 501, "R01", "RENTA 2.5%", 7, "RV9", "RETEIVA VIEJA", 3, "", "", 0, "", "", 0};
    reply(QStringLiteral("TInventar.getFacturaVentaRet"), Reply().table(QStringLiteral("result"), cols, {row}));
    reply(QStringLiteral("TInventar.ActualizarRetencionVenta"), Reply().table(QStringLiteral("result"), cols, {row}));
    const QStringList rateCols{"TarifaId:I", "NombreTarf"};
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesRetn"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaRet")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    EXPECT_EQ(fd::find<QWidget>(form, QStringLiteral("dbNomTarRta"))->property("text").toString(), QStringLiteral("RENTA 2.5%"));
    TClientDataSet* factura = table(form, "tbFactura");
    const auto rate = [factura](const char* f) { return factura->FieldByName(QLatin1String(f))->AsInteger(); };

    // An unknown code leaves no rate of its kind; a known one takes its id and name.
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"), Reply().table(QStringLiteral("result"), rateCols, {}));
    EXPECT_EQ(enter(form, "dbCodTarIva", QStringLiteral("X9")), QStringLiteral("La tarifa de Impuesto especificada no es una tarifa válida"));
    EXPECT_EQ(rate("TarifaRetIva"), 0);
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"), Reply().table(QStringLiteral("result"), rateCols, {{12, "RETEIVA 15%"}}));
    EXPECT_EQ(enter(form, "dbCodTarIva", QStringLiteral("RIV15")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTarifaImptoXCod")), QStringList{"CodigoTar=RIV15"});
    EXPECT_EQ(rate("TarifaRetIva"), 12);
    EXPECT_EQ(factura->FieldByName(QStringLiteral("NomTarIva"))->AsString(), QStringLiteral("RETEIVA 15%"));
    // The income tax taken away: its rate id goes back to 0, without a call.
    const int calls0 = calls(QStringLiteral("TInventar.getTarifaImptoXCod")).size();
    QWidget* renta = fd::find<QWidget>(form, QStringLiteral("dbCodTarRta"));
    fd::focus(renta);
    fd::pressKey(renta, Qt::Key_A, Qt::ControlModifier);
    fd::pressKey(renta, Qt::Key_Backspace);
    EXPECT_EQ(enter(form, "dbCodTarRta", QString()), QString());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getTarifaImptoXCod")).size(), calls0);
    EXPECT_EQ(rate("TarifaRetRta"), 0);

    // Each box's rate list opens with the box's own kind of rates; the rate chosen is
    // checked as one typed.
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"), Reply().table(QStringLiteral("result"), rateCols, {{31, "ICA 7 X MIL"}}));
    picklists::installDouble(QStringLiteral("TfrmInventorySettingsTImp"));
    picklists::script(QStringLiteral("TfrmInventorySettingsTImp"), {QStringLiteral("result=ICA7")});
    fd::focus(fd::find<QWidget>(form, QStringLiteral("dbCodTarIca")));
    ASSERT_TRUE(run(form, QStringLiteral("acBuscar")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmInventorySettingsTImp")).value(0), (QStringList{"RETURN=SI", "OpcionId=ICA"}));
    EXPECT_EQ(factura->FieldByName(QStringLiteral("CodTarIca"))->AsString(), QStringLiteral("ICA7"));

    // The invoice is sent alone.
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarRetencionVenta")).value(0);
    EXPECT_EQ(save.paramNames(), QStringList{"Registro"});
    const QVariantMap sent = firstRow(save, "Registro");
    EXPECT_EQ(sent.value(QStringLiteral("TarifaRetRta")).toInt(), 0);
    EXPECT_EQ(sent.value(QStringLiteral("TarifaRetIva")).toInt(), 12);
    EXPECT_EQ(sent.value(QStringLiteral("TarifaRetIca")).toInt(), 31);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesRetn")), (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(PosDialogs, WithholdingsSavedWithoutTheDocumentInTheReplyHandBackNoRateLookedUpBefore)
{
    const QStringList cols{"TipoDocId:S4", "Documento:L", "CodTarIva:S10", "NomTarIva", "TarifaRetIva:I"};
    reply(QStringLiteral("TInventar.getFacturaVentaRet"), Reply().table(QStringLiteral("result"), cols, {{"FV", 501, "", "", 0}}));
    reply(QStringLiteral("TInventar.ActualizarRetencionVenta"), Reply().value(QStringLiteral("result"), "OK"));
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"),
          Reply().table(QStringLiteral("result"), {"TarifaId:I", "NombreTarf"}, {{12, "RETEIVA 15%"}}));
    StringList lines{QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=501")};
    int handed = -2;   // the rows of the document handed back; -1: none
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesRetn"), &lines,
                                       [&handed](QObject*, StringList& r) {
                                           TClientDataSet* d = TfrmBase::getClientDataSet(r, QStringLiteral("Factura"));
                                           handed = d && d->Active() ? d->RecordCount() : -1;
                                       },
                                       nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(enter(form, "dbCodTarIva", QStringLiteral("RIV15")), QString());
    click(form, "btAceptar");
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarRetencionVenta")).size(), 1);
    EXPECT_EQ(handed, -1) << "the rate looked up handed back as the document";
}

// A change the server stored is never offered for a second Aceptar: an opener that then
// fails to take it (its document or list read again) has its error shown, and the dialog
// closes all the same.
TEST_F(PosDialogs, ADialogWhoseChangeIsStoredClosesWhenItsOpenerFailsToTakeIt)
{
    const QByteArray invoice = Reply().table(QStringLiteral("result"), kCabecera.names(), {kCabecera.row()});
    const QStringList retCols{"TipoDocId:S4", "Documento:L", "CodTarIva:S10", "NomTarIva", "TarifaRetIva:I"};
    reply(QStringLiteral("TInventar.getFacturaVentaSucMon"), invoice);
    reply(QStringLiteral("TInventar.ActualizarFactura"), invoice);
    reply(QStringLiteral("TInventar.getFacturaVentaRet"), Reply().table(QStringLiteral("result"), retCols, {{"FV", 501, "", "", 0}}));
    reply(QStringLiteral("TInventar.ActualizarRetencionVenta"),
          Reply().table(QStringLiteral("result"), retCols, {{"FV", 501, "", "", 0}}));
    reply(QStringLiteral("TInventar.getFacturaTercero"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "AgenteId:I", "NitAgente:S20", "NombreAgen",
                                                    "PuestoPC:S20", "Descripcion"},
                        {{"FV", 501, 44, "71000", "CARLOS RUIZ", "", ""}}));
    reply(QStringLiteral("TInventar.ActualizarVendedorPOS"), invoice);
    reply(QStringLiteral("TInventar.AplicarDescuentoFactura"), invoice);
    const struct {
        const char* form;
        const char* store;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"TfrmSalesInvoicesCPro", "TInventar.ActualizarFactura",
         [](TfrmBase& f) { EXPECT_EQ(enter(&f, "dbPropinaMon", QStringLiteral("2500")), QString()); }},
        {"TfrmSalesInvoicesRetn", "TInventar.ActualizarRetencionVenta", [](TfrmBase&) {}},
        {"TfrmSalesInvoicesEVen", "TInventar.ActualizarVendedorPOS", [](TfrmBase&) {}},
        {"TfrmSalesInvoicesDPrc", "TInventar.AplicarDescuentoFactura",
         [](TfrmBase& f) { EXPECT_EQ(enter(&f, "edPorcentaje", QStringLiteral("10")), QString()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        StringList lines{QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=501"), QStringLiteral("PuestoPOS=CAJA1")};
        int taken = 0;
        TfrmBase* form = shell->createForm(library, QLatin1String(c.form), &lines,
                                           [&taken](QObject*, StringList&) {
                                               ++taken;
                                               throw ServerError(QStringLiteral("sin conexión"));
                                           },
                                           nullptr);
        ASSERT_NE(form, nullptr);
        form->show();
        c.fill(*form);
        const int stores = calls(QLatin1String(c.store)).size();
        messages.clear();
        click(form, "btAceptar");
        EXPECT_EQ(calls(QLatin1String(c.store)).size(), stores + 1);
        EXPECT_EQ(taken, 1);
        EXPECT_FALSE(form->isVisible()) << "the dialog of a change stored stayed open";
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
        if (form->isVisible())
            form->Close(mrCancel);
    }
}

TEST_F(PosDialogs, WithoutTheRightToModifyTheWithholdingsAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    reply(QStringLiteral("TInventar.getFacturaVentaRet"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "CodTarRta:S10", "TarifaRetRta:I"}, {{"FV", 501, "R01", 7}}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesRetn"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_FALSE(enabledW(form, "btAceptar"));
    EXPECT_FALSE(enabledW(form, "dbCodTarRta"));
}

class ScalePort : public PosDialogs {
protected:
    void SetUp() override
    {
        PosDialogs::SetUp();
        auto link = std::make_unique<FakeSerialLink>();
        fake = link.get();
        port = std::make_unique<SerialPortComponent>(nullptr, std::move(link));
        SerialLinkSettings s;
        s.Port = QStringLiteral("COM3");
        s.BaudRate = QStringLiteral("9600");
        port->setSettings(s);
        port->setReceiver([this](const QByteArray& chunk) { before += chunk; });
    }

    TfrmBase* openPort(QStringList* got = nullptr)
    {
        StringList lines;
        lines.addObject(QStringLiteral("Port"), port.get());
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesPort"), &lines,
                                           [got](QObject*, StringList& r) {
                                               if (got)
                                                   *got = r.toStringList();
                                           },
                                           nullptr);
        form->show();
        return form;
    }

    FakeSerialLink* fake = nullptr;
    std::unique_ptr<SerialPortComponent> port;
    QByteArray before;
};

TEST_F(ScalePort, TheTestOpensThePortAsItWasAndShowsWhatTheScaleSends)
{
    TfrmBase* form = openPort();
    EXPECT_EQ(fd::find<ComboBox>(form, QStringLiteral("cbPuerto"))->Text(), QStringLiteral("COM3"));
    fd::find<ComboBox>(form, QStringLiteral("cbVelocidad"))->setEditValue(QStringLiteral("4800"));
    auto* probar = fd::find<QPushButton>(form, QStringLiteral("btProbar"));
    probar->click();
    ASSERT_TRUE(fake->isOpen());
    EXPECT_EQ(fake->settings().BaudRate, QStringLiteral("9600"));
    EXPECT_EQ(probar->text(), QStringLiteral("&Finalizar"));
    fake->receive("ST,GS,");
    fake->receive("0.250kg");
    EXPECT_EQ(fd::find<Memo>(form, QStringLiteral("mmLectura"))->Text(), QStringLiteral("ST,GS,0.250kg"));
    EXPECT_TRUE(before.isEmpty());
    probar->click();
    EXPECT_FALSE(fake->isOpen());
    EXPECT_EQ(probar->text(), QStringLiteral("&Probar Balanza"));

    // A port that cannot be opened says why and stays as it was.
    fake->failNextOpen(QStringLiteral("No se pudo abrir el puerto COM3"));
    probar->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("No se pudo abrir el puerto COM3"));
    EXPECT_EQ(probar->text(), QStringLiteral("&Probar Balanza"));
    form->Close();
    fake->receive("1.0");
    EXPECT_EQ(before, QByteArray("1.0"));
}

TEST_F(ScalePort, AcceptingAppliesTheSixBoxesAndHandsThePortBack)
{
    QStringList got;
    TfrmBase* form = openPort(&got);
    fd::find<QPushButton>(form, QStringLiteral("btProbar"))->click();
    const std::pair<const char*, const char*> chosen[] = {{"cbPuerto", "COM4"}, {"cbVelocidad", "4800"}, {"cbBitsDatos", "7"},
                                                          {"cbBitParada", "2"},  {"cbParidad", "Even"},  {"cbFlowControl", "Hardware"}};
    for (const auto& [box, value] : chosen)
        fd::find<ComboBox>(form, QLatin1String(box))->setEditValue(QLatin1String(value));
    click(form, "btAceptar");
    EXPECT_FALSE(fake->isOpen());
    const SerialLinkSettings& s = port->settings();
    EXPECT_EQ((QStringList{s.Port, s.BaudRate, s.DataBits, s.StopBits, s.Parity, s.FlowControl}),
              (QStringList{"COM4", "4800", "7", "2", "Even", "Hardware"}));
    EXPECT_EQ(got, QStringList{"Puerto"});
    fake->receive("2.5");
    EXPECT_EQ(before, QByteArray("2.5"));
}

TEST_F(PosDialogs, TheModulesFormClassesAreKnownByNameInAnyCase)
{
    // The module's classes in the order it registers them, every one built.
    const char* const suffixes[] = {"Autr", "Cant", "Carf", "Carg", "Carp", "CBco", "CFam", "CNum", "CPro", "Csd", "Cufe",
                                    "Diag", "DivF", "DPos", "DPrc", "DTyC", "DVen", "ECli", "Edit", "EVen", "Fact", "FcTl",
                                    "Find", "ICom", "IFac", "IFcs", "ImpD", "Lote", "Mapa", "Pagm", "Pago", "PedV", "Port",
                                    "PrdS", "Prec", "Prod", "PUnd", "RemS", "Retn", "Tctl", "UniM", "VFcD", "VFcE", "View"};
    const QStringList built{"Autr", "Cant", "Carf", "Carg", "Carp", "CBco", "CFam", "CNum", "CPro", "Csd", "Cufe", "Diag", "DivF", "DPos", "DPrc", "DTyC",
                            "DVen", "ECli", "Edit", "EVen", "Fact", "FcTl", "Find", "ICom", "IFac", "IFcs", "ImpD", "Lote", "Mapa",
                            "Pagm", "Pago", "PedV", "Port", "PrdS", "Prec", "Prod", "PUnd", "RemS", "Retn", "Tctl", "UniM", "VFcD", "VFcE", "View"};
    open(QStringLiteral("TfrmSalesInvoicesCsd"));   // the module is loaded
    QStringList all;
    for (const char* suffix : suffixes)
        all << QStringLiteral("TfrmSalesInvoices") + QLatin1String(suffix);
    for (const QString& cls : all) {
        const bool isBuilt = built.contains(cls.mid(17));
        EXPECT_EQ(FormRegistry::isRegistered(cls.toUpper()), isBuilt || kDoubles.contains(cls)) << s(cls);
    }
    // Nothing else of the module's is registered under the module's prefix.
    for (const QString& name : FormRegistry::classNames())
        if (name.startsWith(QStringLiteral("TfrmSalesInvoices"))) {
            EXPECT_TRUE(all.contains(name)) << s(name);
        }
}

} // namespace
} // namespace sales
