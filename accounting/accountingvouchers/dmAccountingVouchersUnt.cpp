#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"

#include "accounting/vouchercommon/VoucherImports.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/data/ClientDataSet.h"

namespace {

const QString kMoneyFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kDateFormat = QStringLiteral("dd/mm/yyyy");

QList<DataSetSpec> tables()
{
    using D = TdmAccountingVouchers;
    return {
        {.name = "tbDocumentos", .beforePost = D::tbDocumentosBeforePost, .afterOpen = D::tbDocumentosAfterOpen},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {{"FechaIni", ftDateTime},
                    {"FechaFin", ftDateTime},
                    {"TipoDocId", ftString, 4},
                    {"Documento", ftLargeint},
                    {"DocFinal", ftLargeint},
                    {"TerceroId", ftInteger},
                    {"Registros", ftInteger},
                    {"Estado", ftString, 2},
                    {"Descripcion", ftString, 250}}},
        {.name = "tbDocumento", .beforePost = D::tbDocumentoBeforePost, .afterOpen = D::tbDocumentoAfterOpen},
        {.name = "tbEmpresa"},
        {.name = "tbSucursal"},
        {.name = "tbMoneda"},
        {.name = "tbDetalle", .beforePost = D::tbDetalleBeforePost},
        {.name = "tbRegistro", .afterOpen = D::tbRegistroAfterOpen},
        {.name = "tbCuenta"},
        {.name = "tbDocmFld", .fields = {{"Saldo", ftCurrency}, {"saldoMon", ftCurrency}}},
        {.name = "tbImpuesto"},
        {.name = "tbCargue"},
        {.name = "tbCargueDet"},
        {.name = "tbDocsFld", .fields = {{"IndAnexo", ftInteger}, {"IndMovito", ftString, 1}}},
        {.name = "tbMovito"},
        {.name = "tbDetalleFld",
         .fields = {{"NombreCta", ftString, 250}, {"NumeroDocAf", ftString, 20}, {"SaldoDoc", ftCurrency}}},
        {.name = "tbArchivoFld", .fields = {{"Extension", ftString, 20}, {"NombreFinal", ftString, 60}}},
        {.name = "tbArchivo"},
    };
}

Currency money(TClientDataSet& ds, const char* name)
{
    return ds.FieldByName(QLatin1String(name))->AsCurrency();
}

} // namespace

TdmAccountingVouchers::TdmAccountingVouchers(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmAccountingVouchers"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbSucursal = dataset(QStringLiteral("tbSucursal"));
    tbMoneda = dataset(QStringLiteral("tbMoneda"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbCuenta = dataset(QStringLiteral("tbCuenta"));
    tbDocmFld = dataset(QStringLiteral("tbDocmFld"));
    tbImpuesto = dataset(QStringLiteral("tbImpuesto"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbCargueDet = dataset(QStringLiteral("tbCargueDet"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
    tbMovito = dataset(QStringLiteral("tbMovito"));
    tbDetalleFld = dataset(QStringLiteral("tbDetalleFld"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
}

// ---------------------------------------------------------------- rules

void TdmAccountingVouchers::tbDocumentosAfterOpen(TClientDataSet& ds)
{
    ds.FieldByName(QStringLiteral("FechaDoc"))->SetDisplayFormat(kDateFormat);
}

void TdmAccountingVouchers::tbDocumentosBeforePost(TClientDataSet& ds)
{
    const int anexos = ds.FieldByName(QStringLiteral("AnexosId"))->AsInteger();
    // Only rows loaded with the list's extra columns carry the mark.
    if (TField* mark = ds.FindField(QStringLiteral("IndAnexo")))
        mark->SetAsInteger(anexos > 0 ? 1 : 0);
}

void TdmAccountingVouchers::tbDocumentoAfterOpen(TClientDataSet& ds)
{
    ds.FieldByName(QStringLiteral("FechaDoc"))->SetDisplayFormat(kDateFormat);
    for (const char* name : {"Debitos", "Creditos", "DebitoMon", "CreditoMon"})
        ds.FieldByName(QLatin1String(name))->SetDisplayFormat(kMoneyFormat);
    if (ds.FindField(QStringLiteral("Saldo"))) {
        ds.FieldByName(QStringLiteral("Saldo"))->SetDisplayFormat(kMoneyFormat);
        ds.FieldByName(QStringLiteral("SaldoMon"))->SetDisplayFormat(kMoneyFormat);
    }
}

void TdmAccountingVouchers::tbDocumentoBeforePost(TClientDataSet& ds)
{
    if (!ds.FindField(QStringLiteral("Saldo")))
        return;
    // Exact four-decimal differences; the balance itself is the server's to check.
    ds.FieldByName(QStringLiteral("Saldo"))->SetAsCurrency(money(ds, "Debitos") - money(ds, "Creditos"));
    ds.FieldByName(QStringLiteral("SaldoMon"))->SetAsCurrency(money(ds, "DebitoMon") - money(ds, "CreditoMon"));
}

void TdmAccountingVouchers::tbDetalleBeforePost(TClientDataSet& ds)
{
    TField* nombreNif = ds.FieldByName(QStringLiteral("NombreNIF"));
    if (nombreNif->AsString().isEmpty())
        nombreNif->SetAsString(ds.FieldByName(QStringLiteral("NombreCtaNIF"))->AsString());

    if (TField* numero = ds.FindField(QStringLiteral("NumeroDocAf"))) {
        TField* cuota = ds.FindField(QStringLiteral("CuotaNro"));
        numero->SetAsString(DocKey{ds.FieldByName(QStringLiteral("TipoDocAf"))->AsString(),
                                   ds.FieldByName(QStringLiteral("DocumentoAf"))->AsLargeInt(), cuota ? cuota->AsInteger() : 0}
                                .text(numero->Size()));
    }

    if (TField* nombre = ds.FindField(QStringLiteral("NombreCta"))) {
        const QString cuenta = ds.FieldByName(QStringLiteral("NombreCuenta"))->AsString();
        const QString niif = nombreNif->AsString();
        QString text;
        if (money(ds, "DebitoNIF") == Currency() && money(ds, "CreditoNIF") == Currency())
            text = cuenta;   // main books only
        else if (money(ds, "Debito") == Currency() && money(ds, "Credito") == Currency())
            text = niif;     // second books only
        else
            text = cuenta == niif ? cuenta : cuenta + QStringLiteral(" / ") + niif;
        nombre->SetAsString(text.left(250));
    }
}

void TdmAccountingVouchers::tbRegistroAfterOpen(TClientDataSet& ds)
{
    if (TField* tasa = ds.FindField(QStringLiteral("TasaImpto")))
        tasa->SetDisplayFormat(QStringLiteral("#,##0.0000 %"));
}

// ---------------------------------------------------------------- imports

ImportResult TdmAccountingVouchers::CargarDocumentos(const QByteArray& Archivo)
{
    return VoucherImports::load(svrCont, VoucherImports::documents(), &Archivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmAccountingVouchers::CargarRegistros(const QByteArray& Archivo, const QString& TipoDocId,
                                                    qint64 Documento)
{
    return VoucherImports::load(svrCont, VoucherImports::lines(), &Archivo,
                                {{QStringLiteral("TipoDocId"), TipoDocId}, {QStringLiteral("Documento"), Documento}},
                                *tbCargueDet, *tbTrabajo, {{QStringLiteral("Documento"), tbCargue}});
}

ImportResult TdmAccountingVouchers::PegarDocumentosClipBoard()
{
    return VoucherImports::load(svrCont, VoucherImports::documents(), nullptr, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmAccountingVouchers::PegarRegistrosClipBoard(const QString& TipoDocId, qint64 Documento)
{
    return VoucherImports::load(svrCont, VoucherImports::lines(), nullptr,
                                {{QStringLiteral("TipoDocId"), TipoDocId}, {QStringLiteral("Documento"), Documento}},
                                *tbCargueDet, *tbTrabajo, {{QStringLiteral("Documento"), tbCargue}});
}

QString TdmAccountingVouchers::GenerarLogErrores(TClientDataSet& ADataSet)
{
    return VoucherImports::openRefusals(ADataSet, VoucherImports::documents());
}

QString TdmAccountingVouchers::GenerarLogRegistros(TClientDataSet& ADataSet)
{
    return VoucherImports::openRefusals(ADataSet, VoucherImports::lines());
}

TdmAccountingVouchers* TdmAccountingVouchers::openFor(TfrmBase& AForm, StringList& AParams, const QString& ANoSession,
                                                      bool AWithFind, QString& ATipoDocId, qint64& ADocumento)
{
    TdmBase* session = AForm.dmData();
    if (!session)
        throw AppError(ANoSession);
    auto* dm = new TdmAccountingVouchers(&AForm);
    VoucherSteps::readDocumentKey(AParams, ATipoDocId, ADocumento);
    dm->setConexion(*session, AWithFind);
    return dm;
}
