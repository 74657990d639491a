#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"

#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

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

ImportSpec documentsImport()
{
    ImportSpec s;
    s.cls = QStringLiteral("TContable");
    s.method = QStringLiteral("cargarDocumentosContables");
    s.storedOk = QStringLiteral("Se cargaron %1 documentos correctamente y ");
    s.storedNone = QStringLiteral("No se cargo ningún documento contable y ");
    s.refusedPart = QStringLiteral("se intento cargar %1 documento(s) que presenta(n) error(es) al cargue. Desea ver el "
                                   "detalle de los documentos que no fueron cargados?");
    s.errorBase = QStringLiteral("Cargue_Documentos");
    s.line = [](const TClientDataSet& ds) {
        return ds.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QStringLiteral(" - ") +
               ds.FieldByName(QStringLiteral("Documento"))->AsString() + QStringLiteral("  => ") +
               ds.FieldByName(QStringLiteral("msgError"))->AsString();
    };
    return s;
}

ImportSpec linesImport()
{
    ImportSpec s;
    s.cls = QStringLiteral("TContable");
    s.method = QStringLiteral("cargarRegistrosContables");
    s.storedOk = QStringLiteral("Se cargaron %1 registros correctamente y ");
    s.storedNone = QStringLiteral("No se cargo ningun registro contable y ");
    s.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el "
                                   "detalle de los registros que presentan Errores?");
    s.errorBase = QStringLiteral("Cargue_Registros");
    s.line = [](const TClientDataSet& ds) {
        return ds.FieldByName(QStringLiteral("CuentaId"))->AsString() + QStringLiteral("  => ") +
               ds.FieldByName(QStringLiteral("msgError"))->AsString();
    };
    return s;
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
        numero->SetAsString(VoucherRules::documentRefText(ds.FieldByName(QStringLiteral("TipoDocAf"))->AsString(),
                                                          ds.FieldByName(QStringLiteral("DocumentoAf"))->AsLargeInt(),
                                                          cuota ? cuota->AsInteger() : 0, numero->Size()));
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
    return ServerImport::run(conexion(), documentsImport(), Archivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmAccountingVouchers::CargarRegistros(const QByteArray& Archivo, const QString& TipoDocId,
                                                    qint64 Documento)
{
    return ServerImport::run(conexion(), linesImport(), Archivo,
                             {{QStringLiteral("TipoDocId"), TipoDocId}, {QStringLiteral("Documento"), Documento}},
                             *tbCargueDet, *tbTrabajo, {{QStringLiteral("Documento"), tbCargue}});
}

ImportResult TdmAccountingVouchers::PegarDocumentosClipBoard()
{
    return ServerImport::paste(conexion(), documentsImport(), ClipboardService::instance(), {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmAccountingVouchers::PegarRegistrosClipBoard(const QString& TipoDocId, qint64 Documento)
{
    return ServerImport::paste(conexion(), linesImport(), ClipboardService::instance(),
                               {{QStringLiteral("TipoDocId"), TipoDocId}, {QStringLiteral("Documento"), Documento}},
                               *tbCargueDet, *tbTrabajo, {{QStringLiteral("Documento"), tbCargue}});
}

QString TdmAccountingVouchers::GenerarLogErrores(TClientDataSet& ADataSet)
{
    const ImportSpec s = documentsImport();
    const QString file = ServerImport::writeRefusedRows(ADataSet, s.errorBase, s.line);
    verArchivo(file);
    return file;
}

QString TdmAccountingVouchers::GenerarLogRegistros(TClientDataSet& ADataSet)
{
    const ImportSpec s = linesImport();
    const QString file = ServerImport::writeRefusedRows(ADataSet, s.errorBase, s.line);
    verArchivo(file);
    return file;
}

TTCPClient& TdmAccountingVouchers::conexion() const
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *svrCont;
}
