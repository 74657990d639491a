#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"

#include "accounting/vouchercommon/VoucherImports.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"

namespace {

const QString kMoneyFormat = QStringLiteral("#,##0.00;-#,##0.00");
const QString kDateFormat = QStringLiteral("dd/mm/yyyy");

QList<DataSetSpec> tables()
{
    using D = TdmTreasuryDocuments;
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
                    {"Estado", ftString, 2}}},
        {.name = "tbDocumento", .afterOpen = D::tbDocumentoAfterOpen},
        {.name = "tbEmpresa"},
        {.name = "tbSucursal"},
        {.name = "tbMoneda"},
        {.name = "tbDetalle", .beforePost = D::tbDetalleBeforePost},
        {.name = "tbRegistro", .afterOpen = D::tbRegistroAfterOpen},
        {.name = "tbCuenta"},
        {.name = "tbImpuesto"},
        {.name = "tbCargue"},
        {.name = "tbDetalleFld", .fields = {{"NombreCta", ftString, 250}, {"NumeroDocAf", ftString, 20}}},
        {.name = "tbDocsFld",
         .fields = {{"IndAnexo", ftInteger},
                    {"Selected", ftString, 1},
                    {"ValorAplMon", ftCurrency},
                    {"ValorDocIni", ftCurrency},
                    {"NumeroDocCalc", ftString, 20}}},
        {.name = "tbPagos"},
        {.name = "tbCargueDet"},
        {.name = "tbMovito"},
        {.name = "tbTiposDoc"},
        {.name = "tbChequera"},
    };
}

QList<std::pair<QString, QVariant>> key(const QString& tipo, const QVariant& documento)
{
    return {{QStringLiteral("TipoDocId"), tipo}, {QStringLiteral("Documento"), documento}};
}

} // namespace

QString treasuryProgramCode(const TdmBase& dm, const QString& AAlcance)
{
    return versioned(QStringLiteral("TreasuryDocuments"), AAlcance).programCode(dm);
}

TdmTreasuryDocuments::TdmTreasuryDocuments(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmTreasuryDocuments"));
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
    tbImpuesto = dataset(QStringLiteral("tbImpuesto"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbDetalleFld = dataset(QStringLiteral("tbDetalleFld"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
    tbPagos = dataset(QStringLiteral("tbPagos"));
    tbCargueDet = dataset(QStringLiteral("tbCargueDet"));
    tbMovito = dataset(QStringLiteral("tbMovito"));
    tbTiposDoc = dataset(QStringLiteral("tbTiposDoc"));
    tbChequera = dataset(QStringLiteral("tbChequera"));
}

// ---------------------------------------------------------------- rules

void TdmTreasuryDocuments::tbDocumentosAfterOpen(TClientDataSet& ds)
{
    ds.FieldByName(QStringLiteral("FechaDoc"))->SetDisplayFormat(kDateFormat);
}

void TdmTreasuryDocuments::tbDocumentosBeforePost(TClientDataSet& ds)
{
    // Rows loaded with the list's extra columns carry the mark and the printable number;
    // a close or reopen reply (loaded without them) is copied over a list row as it is.
    if (TField* mark = ds.FindField(QStringLiteral("IndAnexo")))
        mark->SetAsInteger(ds.FieldByName(QStringLiteral("AnexosId"))->AsInteger() > 0 ? 1 : 0);
    if (TField* numero = ds.FindField(QStringLiteral("NumeroDocCalc")))
        numero->SetAsString(DocKey::ofRow(ds).text(numero->Size() > 0 ? numero->Size() : 20));
}

void TdmTreasuryDocuments::tbDocumentoAfterOpen(TClientDataSet& ds)
{
    // The editors' replies carry only the totals they need (a payment line's header, none).
    if (TField* fecha = ds.FindField(QStringLiteral("FechaDoc")))
        fecha->SetDisplayFormat(kDateFormat);
    for (const char* name : {"ValorDoc", "SaldoDoc", "TotalDes", "TotalDoc", "TotalPag", "ValorDocMon", "SaldoDocMon",
                             "TotalDesMon", "TotalDocMon", "TotalPagMon"})
        if (TField* total = ds.FindField(QLatin1String(name)))
            total->SetDisplayFormat(kMoneyFormat);
}

void TdmTreasuryDocuments::tbDetalleBeforePost(TClientDataSet& ds)
{
    // The document a line settles, without instalment: "FV-1520".
    TField* numero = ds.FieldByName(QStringLiteral("NumeroDocAf"));
    const qint64 documentoAf = ds.FieldByName(QStringLiteral("DocumentoAf"))->AsLargeInt();
    numero->SetAsString(DocKey{ds.FieldByName(QStringLiteral("TipoDocAf"))->AsString(), documentoAf}.text(numero->Size()));
}

void TdmTreasuryDocuments::tbRegistroAfterOpen(TClientDataSet& ds)
{
    if (TField* tasa = ds.FindField(QStringLiteral("TasaImpto")))
        tasa->SetDisplayFormat(QStringLiteral("#,##0.0000 %"));
}

// ---------------------------------------------------------------- imports

// The lines of one treasury document: the server gives no count of the lines it loaded.
ImportSpec TdmTreasuryDocuments::movementsImport()
{
    ImportSpec s = VoucherImports::documents();
    s.method = QStringLiteral("cargarMovimientoDocumento");
    s.storedOk = s.storedNone = QStringLiteral("No se cargo registro a la Compra y ");
    s.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el "
                                   "detalle de los registros que no fueron cargados?");
    return s;
}

ImportResult TdmTreasuryDocuments::CargarMovimiento(const QString& TipoDocId, qint64 Documento, const QByteArray& Archivo)
{
    return VoucherImports::load(svrCont, movementsImport(), &Archivo, key(TipoDocId, Documento), *tbCargue, *tbTrabajo);
}

ImportResult TdmTreasuryDocuments::PegarMovimientoClipBoard(const QString& TipoDocId, qint64 Documento)
{
    return VoucherImports::load(svrCont, movementsImport(), nullptr, key(TipoDocId, Documento), *tbCargue, *tbTrabajo);
}

ImportResult TdmTreasuryDocuments::CargarRegistros(const QByteArray& Archivo, const QString& TipoDocId, qint64 Documento)
{
    return VoucherImports::load(svrCont, VoucherImports::lines(), &Archivo, key(TipoDocId, Documento), *tbCargueDet,
                                *tbTrabajo, {{QStringLiteral("Documento"), tbCargue}});
}

ImportResult TdmTreasuryDocuments::PegarRegistrosClipBoard(const QString& TipoDocId, qint64 Documento)
{
    return VoucherImports::load(svrCont, VoucherImports::lines(), nullptr, key(TipoDocId, Documento), *tbCargueDet,
                                *tbTrabajo, {{QStringLiteral("Documento"), tbCargue}});
}

ImportResult TdmTreasuryDocuments::CargarDocumentos(const QByteArray& Archivo)
{
    return VoucherImports::load(svrCont, VoucherImports::documents(), &Archivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmTreasuryDocuments::PegarDocumentosClipBoard()
{
    return VoucherImports::load(svrCont, VoucherImports::documents(), nullptr, {}, *tbCargue, *tbTrabajo);
}

QString TdmTreasuryDocuments::GenerarLogErrores(TClientDataSet& ADataSet)
{
    return VoucherImports::openRefusals(ADataSet, VoucherImports::documents());
}

QString TdmTreasuryDocuments::GenerarLogRegistros(TClientDataSet& ADataSet)
{
    return VoucherImports::openRefusals(ADataSet, VoucherImports::lines());
}
