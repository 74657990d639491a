#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/ClipboardService.h"

namespace purchase {

namespace {

const Scope kScopes[] = {
    {QStringLiteral("FC"), QStringLiteral("Factura de Compra"), QStringLiteral("PURCHASEINVOICES.BPL")},
    {QStringLiteral("DC"), QStringLiteral("Devolución en Compra"), QStringLiteral("PURCHASEINVOICESDEV")},
    {QStringLiteral("RE"), QStringLiteral("Remisión de Entrada"), QStringLiteral("PURCHASEINVOICESREN")},
    {QStringLiteral("DE"), QStringLiteral("Devolución de Remisión de Entrada"), QStringLiteral("PURCHASEINVOICESDRE")},
    {QStringLiteral("OC"), QStringLiteral("Orden de Compra"), QStringLiteral("PURCHASEINVOICESOC")},
};

} // namespace

Scope scopeOf(const QString& AOrigenId)
{
    const QString o = AOrigenId.trimmed().toUpper();
    const char* codes[][2] = {
        {"DEVOLUCION", "DC"}, {"REMISIONENT", "RE"}, {"DEVREMISIONENT", "DE"}, {"ORDENCOMPRA", "OC"}};
    for (const auto& c : codes)
        if (o == QLatin1String(c[0]))
            return scopeOfAlcance(QLatin1String(c[1]));
    return kScopes[0];
}

Scope scopeOfAlcance(const QString& AAlcance)
{
    for (const Scope& s : kScopes)
        if (s.alcance == AAlcance)
            return s;
    return kScopes[0];
}

QString documentKey(const QString& ATipoDocId, qint64 ADocumento)
{
    return DocKey{ATipoDocId, ADocumento}.text();
}

CodeCheck tipoDocCheck(const QString& AObjectName, const QString& AAlcance)
{
    return documentTypeCheck(
        AObjectName, {.notFound = QStringLiteral("El tipo de documento especificado no es válido"),
                      .scopes = {AAlcance},
                      .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a Factura de Compra")});
}

CodeCheck bodegaCheck(const QString& AObjectName)
{
    return CodeCheck{.objectName = AObjectName,
                     .cls = QStringLiteral("TInventar"),
                     .method = QStringLiteral("getBodegaXCod"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoBod")}},
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La bodega especificada no es una bodega válida")}},
                     .assign = {{"BodegaId", "BodegaId"}, {"NombreBod", "NombreBod"}}};
}

SalePrices salePrices(const SalePriceInput& AInput)
{
    using R = Currency::Rounding;
    const Currency one = Currency::fromInt(1);
    SalePrices out;
    Currency f = one;
    if (!AInput.unidadCpra.isEmpty() && AInput.unidadCpra == AInput.unidadAlt1)
        f = AInput.factorAlt1;
    else if (!AInput.unidadCpra.isEmpty() && AInput.unidadCpra == AInput.unidadAlt2)
        f = AInput.factorAlt2;
    if (f <= Currency())
        f = one;
    out.factor = f;
    Currency c = AInput.precioCpra.dividedBy(f, R::HalfEven);
    if (AInput.ivaCosto)
        c = c.times(one + AInput.tarifaIva.dividedBy(Currency::fromInt(100), R::HalfEven), R::HalfEven);
    out.costo = c;
    if (AInput.margen <= Currency())
        return out;
    const Currency d = one - AInput.margen.dividedBy(Currency::fromInt(100), R::HalfEven);
    // A margin of 100 or more leaves no divisor: no price is suggested.
    if (d <= Currency())
        return out;
    const int decimals = c < Currency::fromInt(50) ? 2 : 0;
    out.computed = true;
    out.precio = Currency::mulDiv(c, one, d, decimals, R::HalfEven);
    out.alt1 = !AInput.unidadAlt1.isEmpty();
    out.alt2 = !AInput.unidadAlt2.isEmpty();
    if (out.alt1)
        out.precio1 = Currency::mulDiv(AInput.factorAlt1, c, d, decimals, R::HalfEven);
    if (out.alt2)
        out.precio2 = Currency::mulDiv(AInput.factorAlt2, c, d, decimals, R::HalfEven);
    return out;
}

} // namespace purchase

namespace {

const QString kMoney = QStringLiteral("#,##0.00");

QList<DataSetSpec> tables()
{
    using D = TdmPurchaseInvoices;
    return {
        {.name = "tbFactura", .beforePost = D::tbFacturaBeforePost, .afterOpen = D::tbFacturasAfterOpen},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {{"FechaIni", ftDate},
                    {"FechaFin", ftDate},
                    {"TipoDocId", ftString, 4},
                    {"TerceroId", ftInteger},
                    {"Estado", ftString, 2},
                    {"Documento", ftInteger},
                    {"DocFinal", ftInteger},
                    {"Alcance", ftString, 2},
                    {"AmbienteId", ftString, 3},
                    {"Descripcion", ftString, 250},
                    {"Descuento", ftCurrency}}},
        {.name = "tbFacturas", .beforePost = D::tbFacturasBeforePost, .afterOpen = D::tbFacturasAfterOpen},
        {.name = "tbSucursal"},
        {.name = "tbMoneda"},
        {.name = "tbEmpresa"},
        {.name = "tbDetalle"},
        {.name = "tbRegistro"},
        {.name = "tbPago"},
        {.name = "tbFormaPago"},
        {.name = "tbLiquida"},
        {.name = "tbTiposDoc"},
        {.name = "tbProducto", .afterOpen = D::tbProductoAfterOpen},
        {.name = "tbDocsFld",
         .fields = {{"IndAnexo", ftInteger},
                    {"IndMovito", ftString, 1},
                    {"TotalIvaCon", ftCurrency},
                    {"IndAnexo030", ftInteger},
                    {"IndAnexo031", ftInteger},
                    {"IndAnexo032", ftInteger}}},
        {.name = "tbRegistroFld",
         .fields = {{"PrecioIdVta", ftInteger},
                    {"Precio", ftCurrency},
                    {"Precio1", ftCurrency},
                    {"Precio2", ftCurrency},
                    {"PrecioIVA", ftCurrency},
                    {"PrecioIVA1", ftCurrency},
                    {"PrecioIVA2", ftCurrency}}},
        {.name = "tbPrecio"},
        {.name = "tbTarifas"},
        {.name = "tbCargue"},
        {.name = "tbRemEntrada"},
        {.name = "tbFacturafld", .fields = {{"TotalIvaCon", ftCurrency}}},
        {.name = "tbImpCons"},
        {.name = "tbArchivoFld", .fields = {{"Extension", ftString, 20}, {"NombreFinal", ftString, 60}}},
        {.name = "tbArchivo"},
        {.name = "tbImpBua"},
        {.name = "tbImpCui"},
    };
}

void setFormat(TClientDataSet& ds, const char* name, const QString& format)
{
    // Each field on its own: a reply may carry some of a group's totals and not others.
    if (TField* f = ds.FindField(QLatin1String(name)))
        f->SetDisplayFormat(format);
}

bool filled(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f && !f->AsString().isEmpty();
}

ImportSpec movimientoCompra()
{
    ImportSpec s;
    s.cls = QStringLiteral("TInventar");
    s.method = QStringLiteral("cargarMovimientoCompra");
    s.storedOk = QStringLiteral("No se cargo registro a la Compra y ");
    s.storedNone = QStringLiteral("No se cargo registro a la Compra y ");
    s.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el "
                                   "detalle de los registros que no fueron cargados?");
    s.errorBase = QStringLiteral("Cargue_MovCompra");
    s.line = [](const TClientDataSet& ds) {
        return ds.FieldByName(QStringLiteral("CodigoProd"))->AsString() + QStringLiteral("  => ") +
               ds.FieldByName(QStringLiteral("msgError"))->AsString();
    };
    return s;
}

// Characters of the text that Windows-1252 cannot carry (each sent as "?").
int unsendable(const QString& AText)
{
    int n = 0;
    for (char32_t c : AText.toUcs4()) {
        if (c == U'?')
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        if (AnsiText::encodeWindows1252(one) == QByteArrayLiteral("?"))
            ++n;
    }
    return n;
}

} // namespace

TdmPurchaseInvoices::TdmPurchaseInvoices(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmPurchaseInvoices"));
    tbFactura = dataset(QStringLiteral("tbFactura"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbFacturas = dataset(QStringLiteral("tbFacturas"));
    tbSucursal = dataset(QStringLiteral("tbSucursal"));
    tbMoneda = dataset(QStringLiteral("tbMoneda"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbPago = dataset(QStringLiteral("tbPago"));
    tbFormaPago = dataset(QStringLiteral("tbFormaPago"));
    tbLiquida = dataset(QStringLiteral("tbLiquida"));
    tbTiposDoc = dataset(QStringLiteral("tbTiposDoc"));
    tbProducto = dataset(QStringLiteral("tbProducto"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
    tbRegistroFld = dataset(QStringLiteral("tbRegistroFld"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
    tbTarifas = dataset(QStringLiteral("tbTarifas"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbRemEntrada = dataset(QStringLiteral("tbRemEntrada"));
    tbFacturafld = dataset(QStringLiteral("tbFacturafld"));
    tbImpCons = dataset(QStringLiteral("tbImpCons"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbImpBua = dataset(QStringLiteral("tbImpBua"));
    tbImpCui = dataset(QStringLiteral("tbImpCui"));
}

// ---------------------------------------------------------------- rules

QString TdmPurchaseInvoices::getDecimalFormat(TField* AField)
{
    if (!AField || AField->IsNull() || !AField->DataSet() || AField->DataSet()->IsEmpty())
        return kMoney;
    const Currency value = AField->AsCurrency();
    if (value.raw() % Currency::Scale == 0)
        return QStringLiteral("#,##0");
    const QString text = AField->AsString();
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return kMoney;
    return QStringLiteral("#,##0.") + QString(text.size() - dot - 1, QLatin1Char('0'));
}

void TdmPurchaseInvoices::tbFacturasAfterOpen(TClientDataSet& ds)
{
    for (const char* name : {"SubTotalMon", "TotalIVAMon", "TotalFacMon", "TotalPagMon", "TotalIvaCon", "TotalRetMon",
                             "VlrRetRtaMon", "VlrRetIvaMon", "VlrRetIcaMon", "TotalBuaMon", "TotalCuiMon"})
        setFormat(ds, name, kMoney);
    setFormat(ds, "Cantidad", QStringLiteral("#,##0"));
    if (TField* fecha = ds.FindField(QStringLiteral("FechaDoc")))
        fecha->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

void TdmPurchaseInvoices::tbFacturaBeforePost(TClientDataSet& ds)
{
    TField* total = ds.FindField(QStringLiteral("TotalIvaCon"));
    if (!total)
        return;
    TField* iva = ds.FindField(QStringLiteral("TotalIvaMon"));
    TField* con = ds.FindField(QStringLiteral("TotalConMon"));
    const Currency base = iva ? iva->AsCurrency() : Currency();
    total->SetAsCurrency(con ? base + con->AsCurrency() : base);
}

void TdmPurchaseInvoices::tbFacturasBeforePost(TClientDataSet& ds)
{
    if (TField* mark = ds.FindField(QStringLiteral("IndAnexo"))) {
        TField* anexos = ds.FindField(QStringLiteral("AnexosId"));
        mark->SetAsInteger(anexos && anexos->AsLargeInt() > 0 ? 1 : 0);
    }
    if (ds.FindField(QStringLiteral("TotalIvaMon")))
        tbFacturaBeforePost(ds);
    if (ds.FindField(QStringLiteral("Response030"))) {
        const auto set = [&ds](const char* name, int v) {
            if (TField* f = ds.FindField(QLatin1String(name)))
                f->SetAsInteger(v);
        };
        set("IndAnexo030", filled(ds, "Response030") ? 1 : 0);
        set("IndAnexo032", filled(ds, "Response032") ? 1 : 0);
        // An acceptance overrides a rejection.
        set("IndAnexo031", filled(ds, "Response033") ? 1 : filled(ds, "Response031") ? 2 : 0);
    }
}

void TdmPurchaseInvoices::tbProductoAfterOpen(TClientDataSet& ds)
{
    if (ds.FindField(QStringLiteral("PrecioCpra"))) {
        setFormat(ds, "PrecioCpra", kMoney);
        setFormat(ds, "CostoProm", kMoney);
    }
}

// ---------------------------------------------------------------- loads of lines

ImportSpec TdmPurchaseInvoices::movimientoImport()
{
    return movimientoCompra();
}

ImportResult TdmPurchaseInvoices::CargarMovimiento(const QString& ATipoDocId, qint64 ADocumento, const QByteArray& ssArchivo)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::run(*svrCont, movimientoCompra(), ssArchivo,
                             {{QStringLiteral("TipoDocId"), ATipoDocId}, {QStringLiteral("Documento"), ADocumento}},
                             *tbCargue, *tbTrabajo);
}

ImportResult TdmPurchaseInvoices::PegarMovimientoClipBoard(const QString& ATipoDocId, qint64 ADocumento,
                                                            ClipboardService& AClipboard)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    const int lost = unsendable(AClipboard.text());
    if (lost > 0 &&
        MessageDlg(QStringLiteral("El texto copiado tiene %1 caracteres que no se pueden enviar y serán reemplazados por "
                                  "\"?\". ¿Desea continuar?")
                       .arg(lost),
                   mtConfirmation, mbYesNo, mbNo) != mrYes) {
        ImportResult declined;
        declined.cancelled = true;
        return declined;
    }
    return ServerImport::paste(*svrCont, movimientoCompra(), AClipboard,
                               {{QStringLiteral("TipoDocId"), ATipoDocId}, {QStringLiteral("Documento"), ADocumento}},
                               *tbCargue, *tbTrabajo);
}

ImportResult TdmPurchaseInvoices::PegarMovimientoClipBoard(const QString& ATipoDocId, qint64 ADocumento)
{
    return PegarMovimientoClipBoard(ATipoDocId, ADocumento, ClipboardService::instance());
}

QString TdmPurchaseInvoices::GenerarLogErrores(TClientDataSet& ADocumentos)
{
    const ImportSpec spec = movimientoCompra();
    const QString file = ServerImport::writeRefusedRows(ADocumentos, spec.errorBase, spec.line);
    verArchivo(file);
    return file;
}
