#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/RawPrinter.h"
#include "platform/report/CurrentPrinter.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/PrinterService.h"
#include "sales/common/DocumentRules.h"

#include <QFileInfo>
#include <limits>

namespace {

constexpr auto kHalfEven = Currency::Rounding::HalfEven;

TField* field(TClientDataSet& ds, const char* name)
{
    return ds.FindField(QString::fromLatin1(name));
}

QString text(TClientDataSet& ds, const char* name)
{
    TField* f = field(ds, name);
    return f ? f->AsString() : QString();
}

Currency money(TClientDataSet& ds, const char* name)
{
    TField* f = field(ds, name);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void setFormat(TClientDataSet& ds, const char* name, const char* format)
{
    if (TField* f = field(ds, name))
        f->SetDisplayFormat(QString::fromLatin1(format));
}

// AfterOpen of headers and lists: amounts and counts as users read them.
void displayFormats(TClientDataSet& ds)
{
    if (field(ds, "SubTotalMon"))
        for (const char* name : {"SubTotalMon", "TotalIVAMon", "TotalFacMon", "TotalPagMon"})
            setFormat(ds, name, "#,##0.00");
    setFormat(ds, "Cantidad", "#,##0");
    setFormat(ds, "TotalIvaCon", "#,##0.00");
    if (field(ds, "VlrRetRtaMon"))
        for (const char* name : {"VlrRetRtaMon", "VlrRetIvaMon", "VlrRetIcaMon", "VlrRetCreMon", "TotalRetMon"})
            setFormat(ds, name, "#,##0.00");
}

// BeforePost of the header: the VAT shown with the consumption tax; a due date.
void headerRule(TClientDataSet& ds)
{
    if (TField* shown = field(ds, "TotalIvaCon"); shown && field(ds, "TotalIvaMon")) {
        Currency total = money(ds, "TotalIvaMon");
        if (field(ds, "TotalConMon"))
            total += money(ds, "TotalConMon");
        shown->SetAsCurrency(total);
    }
    TField* due = field(ds, "Vencimiento");
    if (!due)
        return;
    const QDateTime value = due->AsDateTime();
    if (due->IsNull() || !value.isValid() || naive::toSerial(value) <= 0) {
        if (TField* fecha = field(ds, "FechaDoc"))
            copyFieldValue(fecha, due);
    }
}

// BeforePost of a list row: attachment mark, state text, the tax authority's status.
void listRule(TClientDataSet& ds)
{
    if (TField* mark = field(ds, "IndAnexo")) {
        TField* anexos = field(ds, "AnexosId");
        mark->SetAsInteger(anexos && !anexos->IsNull() && anexos->AsLargeInt() >= 1 ? 1 : 0);
    }
    if (TField* estadoAct = field(ds, "EstadoAct")) {
        const QString estado = text(ds, "Estado");
        if (estado == QLatin1String("CE")) {
            TField* presentada = field(ds, "Presentada");
            estadoAct->SetAsString(presentada && presentada->AsString() == QLatin1String("S")
                                       ? QStringLiteral("Presentada")
                                       : QStringLiteral("Cerrada"));
        } else if (estado == QLatin1String("AC")) {
            estadoAct->SetAsString(QStringLiteral("Abierta"));
        } else if (estado == QLatin1String("AN")) {
            estadoAct->SetAsString(QStringLiteral("Anulada"));
        }
    }
    if (TField* shown = field(ds, "TotalIvaCon"))
        shown->SetAsCurrency(money(ds, "TotalIvaMon"));
    TField* eventos = field(ds, "EventosDIAN");
    const QString eventosText = eventos ? eventos->AsString() : QString();
    const invoicing::ElectronicStatus status =
        invoicing::electronicStatus(text(ds, "Response"), text(ds, "Comments"), eventos ? &eventosText : nullptr,
                                    invoicing::ResponseSpelling::Sales);
    if (TField* f = field(ds, "ResponseTxt"))
        f->SetAsString(status.status);
    if (TField* f = field(ds, "CommentsTxt"))
        f->SetAsString(status.comments);
}

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    out << DataSetSpec{QStringLiteral("tbFactura"), {}, headerRule, displayFormats}
        << DataSetSpec{QStringLiteral("tbFacturafld"),
                       {TFieldDef(QStringLiteral("TotalIvaCon"), ftCurrency), TFieldDef(QStringLiteral("CUFEStr"), ftString, 1024)},
                       {},
                       {}}
        << DataSetSpec{QStringLiteral("tbFacturas"), {}, listRule, displayFormats}
        << DataSetSpec{QStringLiteral("tbFacturasfld"),
                       {TFieldDef(QStringLiteral("EstadoAct"), ftString, 20), TFieldDef(QStringLiteral("IndAnexo"), ftInteger),
                        TFieldDef(QStringLiteral("DianCalc"), ftString, 10), TFieldDef(QStringLiteral("TotalIvaCon"), ftCurrency),
                        TFieldDef(QStringLiteral("ResponseTxt"), ftString, 200), TFieldDef(QStringLiteral("CommentsTxt"), ftMemo)},
                       {},
                       displayFormats}
        << DataSetSpec{QStringLiteral("tbParams"),
                       {TFieldDef(QStringLiteral("FechaIni"), ftDate), TFieldDef(QStringLiteral("FechaFin"), ftDate),
                        TFieldDef(QStringLiteral("TipoDocId"), ftString, 4), TFieldDef(QStringLiteral("TerceroId"), ftInteger),
                        TFieldDef(QStringLiteral("AgenteId"), ftInteger), TFieldDef(QStringLiteral("Estado"), ftString, 2),
                        TFieldDef(QStringLiteral("Documento"), ftLargeint), TFieldDef(QStringLiteral("DocFinal"), ftLargeint),
                        TFieldDef(QStringLiteral("Alcance"), ftString, 2), TFieldDef(QStringLiteral("Registros"), ftInteger),
                        TFieldDef(QStringLiteral("AmbienteId"), ftString, 3), TFieldDef(QStringLiteral("Descuento"), ftCurrency),
                        TFieldDef(QStringLiteral("Descripcion"), ftString, 250)},
                       {},
                       {}}
        << DataSetSpec{QStringLiteral("tbArchivoFld"),
                       {TFieldDef(QStringLiteral("Extension"), ftString, 20), TFieldDef(QStringLiteral("NombreFinal"), ftString, 60)},
                       {},
                       {}};
    for (const char* name : {"tbDetalle", "tbRegistro", "tbTrabajo", "tbPago", "tbEmpresa", "tbPrecio", "tbCargue",
                             "tbLiquida", "tbFormaPago", "tbTercero", "tbTiposDoc", "tbTarifas", "tbConsigna", "tbArchivo",
                             "tbImpCons", "tbCartera", "tbProducto", "tbImpBua", "tbImpCui"})
        out << DataSetSpec{QString::fromLatin1(name), {}, {}, {}};
    return out;
}

// The record number to come back to, and bound controls quiet meanwhile.
class CursorKept {
public:
    explicit CursorKept(TClientDataSet& ds) : m_ds(ds), m_recNo(ds.RecNo()) { m_ds.DisableControls(); }
    ~CursorKept()
    {
        if (m_recNo > 0 && m_recNo <= m_ds.RecordCount())
            m_ds.SetRecNo(m_recNo);
        m_ds.EnableControls();
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    TClientDataSet& m_ds;
    int m_recNo;
};

} // namespace

TdmSalesInvoices::TdmSalesInvoices(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmSalesInvoices"));
    const auto ds = [this](const char* name) { return dataset(QString::fromLatin1(name)); };
    tbFactura = ds("tbFactura");
    tbFacturafld = ds("tbFacturafld");
    tbDetalle = ds("tbDetalle");
    tbRegistro = ds("tbRegistro");
    tbTrabajo = ds("tbTrabajo");
    tbPago = ds("tbPago");
    tbFacturas = ds("tbFacturas");
    tbFacturasfld = ds("tbFacturasfld");
    tbParams = ds("tbParams");
    tbEmpresa = ds("tbEmpresa");
    tbPrecio = ds("tbPrecio");
    tbCargue = ds("tbCargue");
    tbArchivoFld = ds("tbArchivoFld");
    tbLiquida = ds("tbLiquida");
    tbFormaPago = ds("tbFormaPago");
    tbTercero = ds("tbTercero");
    tbTiposDoc = ds("tbTiposDoc");
    tbTarifas = ds("tbTarifas");
    tbConsigna = ds("tbConsigna");
    tbArchivo = ds("tbArchivo");
    tbImpCons = ds("tbImpCons");
    tbCartera = ds("tbCartera");
    tbProducto = ds("tbProducto");
    tbImpBua = ds("tbImpBua");
    tbImpCui = ds("tbImpCui");
}

QString TdmSalesInvoices::getDocumentTypeCodeInt(TClientDataSet* ADocument) const
{
    return ADocument ? invoicing::getDocumentTypeCodeInt(*ADocument) : QString();
}

QString TdmSalesInvoices::getDecimalFormat(TField* AField)
{
    const QString fallback = QStringLiteral("#,##0.00");
    if (!AField || AField->IsNull() || !AField->DataSet() || AField->DataSet()->IsEmpty())
        return fallback;
    // The value as text with "." and no trailing zeros, whatever the field's type.
    const Currency value = AField->kind() == TField::Kind::Money ? AField->AsCurrency() : Currency::fromDouble(AField->AsFloat());
    const QString digits = value.toString();
    const int dot = digits.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QStringLiteral("#,##0");
    return QStringLiteral("#,##0.") + QString(int(digits.size()) - dot - 1, QLatin1Char('0'));
}

QString TdmSalesInvoices::getImpresasoraRed(const QString& APrinter)
{
    return PrinterService::localName(APrinter, GetPCName());
}

QByteArray TdmSalesInvoices::SecuenciaCaja(const QString& ALine)
{
    StringList items;
    items.setCommaText(ALine);
    QByteArray bytes;
    bytes.reserve(items.count());
    for (int i = 0; i < items.count(); ++i)
        bytes.append(char(StrToInt(items[i]) & 0xFF));
    return bytes;
}

void TdmSalesInvoices::AbrirCajaRegistradora()
{
    const QString path = ProgramFolder::path() + QStringLiteral("AbrirCaja.prn");
    if (!QFileInfo::exists(path))
        return;
    StringList lines;
    lines.loadFromFile(path);
    ImprimirDirecto(SecuenciaCaja(lines.count() > 0 ? lines[0] : QString()));
}

void TdmSalesInvoices::ImprimirDirecto(const QByteArray& ABytes)
{
    RawPrinter::instance().send(report::currentPrinter(), QStringLiteral("Abrir Caja Registradora"), ABytes);
}

void TdmSalesInvoices::CalcularPrecioDescuento(Currency& APrecioVta, Currency& ADescuento, Currency& APorcentajeMin)
{
    APrecioVta = Currency();
    ADescuento = Currency();
    if (!tbRegistro->Active() || tbRegistro->IsEmpty() || !tbPrecio->Active())
        return;
    TField* lista = field(*tbRegistro, "PrecioId");
    if (!lista || !tbPrecio->Locate(QStringLiteral("PrecioId"), lista->AsInteger()))
        return;

    const QString base = text(*tbEmpresa, "PreciosIVA") == QLatin1String("S") ? QStringLiteral("PrecioIVA")
                                                                               : QStringLiteral("Precio");
    const QString unidad = text(*tbRegistro, "UnidadVta");
    const std::pair<const char*, const char*> units[] = {{"UnidadInv", ""}, {"UnidadAlt1", "1"}, {"UnidadAlt2", "2"}};
    for (const auto& [unitField, suffix] : units)
        if (unidad == text(*tbRegistro, unitField))
            APrecioVta = tbPrecio->FieldByName(base + QLatin1String(suffix))->AsCurrency();

    ADescuento = text(*tbPrecio, "TipoDescId") == QLatin1String("D") ? money(*tbPrecio, "DescLista")
                                                                     : money(*tbPrecio, "Descuento");
    APorcentajeMin = money(*tbPrecio, "PrecioMin").dividedBy(Currency::fromInt(100), kHalfEven);

    if (text(*tbEmpresa, "IndPrecioDec") == QLatin1String("S")) {
        const Currency similar = getPrecioVtaSimilarInt();
        if (similar > Currency() && APrecioVta < similar)
            APrecioVta = similar;
    }
}

void TdmSalesInvoices::ActualizarPrecioDependiente(TClientDataSet&)
{
    TClientDataSet& ds = *tbPrecio;
    if (!ds.Active())
        return;
    ds.AfterPost = nullptr;
    struct Reinstall {
        TdmSalesInvoices* dm;
        ~Reinstall()
        {
            dm->tbPrecio->AfterPost = [dm = dm](TClientDataSet& d) { dm->ActualizarPrecioDependiente(d); };
        }
    } reinstall{this};
    CursorKept kept(ds);

    static const char* const kPrices[] = {"Precio", "Precio1", "Precio2", "PrecioIVA", "PrecioIVA1", "PrecioIVA2"};
    ds.First();
    while (!ds.Eof()) {
        const int padre = field(ds, "PadreId") ? ds.FieldByName(QStringLiteral("PadreId"))->AsInteger() : 0;
        if (padre > 0) {
            const int recNo = ds.RecNo();
            if (!ds.Locate(QStringLiteral("PrecioId"), padre)) {
                ds.SetRecNo(recNo);
                ds.Next();
                continue;
            }
            Currency parent[6];
            for (int i = 0; i < 6; ++i)
                parent[i] = ds.FieldByName(QString::fromLatin1(kPrices[i]))->AsCurrency();
            ds.SetRecNo(recNo);
            ds.Edit();
            try {
                Currency factor = Currency::fromInt(1);
                if (text(ds, "TipoDescId") == QLatin1String("P"))
                    factor = (Currency::fromInt(100) - money(ds, "DescLista")).dividedBy(Currency::fromInt(100), kHalfEven);
                else
                    ds.FieldByName(QStringLiteral("Descuento"))->SetAsCurrency(money(ds, "DescLista"));
                const Currency step = ds.FieldByName(QStringLiteral("Redondeo"))->AsCurrency();
                for (int i = 0; i < 6; ++i)
                    ds.FieldByName(QString::fromLatin1(kPrices[i]))->SetAsCurrency(parent[i].timesToStep(factor, step, kHalfEven));
                ds.Post();
            } catch (...) {
                ds.Cancel();
                throw;
            }
            ds.SetRecNo(recNo);
        }
        ds.Next();
    }
}

Currency TdmSalesInvoices::getPrecioVtaSimilarInt()
{
    TClientDataSet& ds = *tbDetalle;
    if (!ds.Active() || ds.IsEmpty())
        return Currency();
    CursorKept kept(ds);
    Currency sum;
    Currency highest;
    const Currency one = Currency::fromInt(1);
    ds.First();
    while (!ds.Eof() && ds.RecNo() < FRecordEdit) {
        const Currency cantidad = money(ds, "Cantidad");
        if (cantidad < one) {
            sum += cantidad;
            const Currency precio = money(ds, "PrecioVta");
            if (precio > highest)
                highest = precio;
        }
        if (sum == one) {
            sum = Currency();
            highest = Currency();
        }
        ds.Next();
    }
    return highest;
}

void TdmSalesInvoices::AgregarCampos(TClientDataSet& ADataSet, const TFieldDefs& AMore)
{
    bool complete = ADataSet.Active();
    for (int i = 0; complete && i < AMore.Count(); ++i)
        complete = ADataSet.FindField(AMore[i].Name()) != nullptr;
    if (complete)
        return;
    TFieldDefs defs;
    TClientDataSet old;
    if (ADataSet.Active()) {
        defs.Assign(ADataSet.FieldDefs());
        old.loadFromJson(ADataSet.saveToJson());
    }
    for (int i = 0; i < AMore.Count(); ++i)
        if (defs.IndexOf(AMore[i].Name()) < 0)
            defs.Add(AMore[i].Name(), AMore[i].DataType(), AMore[i].Size());
    ADataSet.Close();
    ADataSet.FieldDefs().Assign(defs);
    ADataSet.CreateDataSet();
    if (old.Active())
        for (old.First(); !old.Eof(); old.Next())
            AppendRecordCDS(&old, &ADataSet);
}

void TdmSalesInvoices::CargarFacturaDetalle(const QString& ATipoDocId, qint64 ADocumento)
{
    TClientDataSet* lines = tbDetalle;
    lines->DisableControls();
    FormHelpers::ScopeExit enable([lines] { lines->EnableControls(); });
    if (lines->Active())
        lines->SetIndexFieldNames(QString());
    // Another document (a new sale after a closed one) shows none of the lines or
    // payments of the one shown before, even when its reading fails; a reload of the same
    // document that the server fails leaves them as they were.
    TField* shown = tbFactura->Active() && !tbFactura->IsEmpty() ? tbFactura->FindField(QStringLiteral("Documento")) : nullptr;
    const bool same = ADocumento != 0 && shown && shown->AsLargeInt() == ADocumento &&
                      FormHelpers::fieldText(tbFactura, QStringLiteral("TipoDocId")) == ATipoDocId;
    if (!same)
        for (TClientDataSet* ds : {lines, tbPago})
            if (ds->Active())
                ds->EmptyDataSet();
    {
        // Read or not, the lines are shown in their order.
        FormHelpers::ScopeExit order([lines] {
            if (lines->Active() && lines->FindField(QStringLiteral("ItemId")))
                lines->SetIndexFieldNames(QStringLiteral("ItemId"));
        });
        TTCPClientCall call(*svrCont, QStringLiteral("getFacturaVentaDetalle"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
        // A document the reply leaves without lines or payments has none: never those of
        // the document shown before (a new sale after a closed one).
        takeReplyRows(call.client(), lines, nullptr, QStringLiteral("result"), true);
        call->getDataSet(tbFactura, tbFacturafld, QStringLiteral("Factura"), false);
        takeReplyRows(call.client(), tbPago, nullptr, QStringLiteral("FormaPago"), false);
        call->getDataSet(tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    if (lines->Active())
        lines->First();
}

QString TdmSalesInvoices::PrepararFacturaPOS(TdmBase& ASession, const QString& APuestoPOS,
                                             const QList<QPair<QString, QString>>& AExtra)
{
    TClientDataSet* trabajo = tbTrabajo;
    TClientDataSet* pago = tbPago;
    const int prefijo = ASession.sessionInt(QStringLiteral("PrefijoId"));
    pago->Close();
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getMiCajaActiva"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("PrefijoId"), int64_t(prefijo));
        call->AddParam(QStringLiteral("PCName"), GetPCName());
        call->getDataSet(pago, nullptr, QStringLiteral("result"), true);
        call->getDataSet(trabajo, nullptr, QStringLiteral("Usuario"), false);
    }
    if (!pago->Active() || pago->IsEmpty())
        throw AppError(QStringLiteral("No es posible generar Factura de venta para POS. No se ha hecho apertura de la caja"));

    trabajo->Close();
    if (prefijo > 0) {
        TTCPClientCall call(*svrCont, QStringLiteral("getParamsFactTipoPC"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrefijoId"), int64_t(prefijo));
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
    }
    if (prefijo == 0 || !trabajo->Active() || trabajo->IsEmpty()) {
        trabajo->Close();
        TTCPClientCall call(*svrCont, QStringLiteral("getParamsFactPC"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("NombrePC"), APuestoPOS);
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
    }
    if (!trabajo->Active() || trabajo->IsEmpty())
        throw AppError(QStringLiteral("No es posible generar Factura de Venta para POS. No se ha especificado  un punto de venta"));

    // The header takes every field of the settings row, the ones written here and the
    // fixed extra fields, whatever the load left in it.
    TClientDataSet* header = tbFactura;
    TFieldDefs own;
    own.Add(QStringLiteral("TipoDocId"), ftString, 4);
    own.Add(QStringLiteral("Documento"), ftLargeint);
    own.Add(QStringLiteral("Alcance"), ftString, 2);
    own.Add(QStringLiteral("Estado"), ftString, 2);
    own.Add(QStringLiteral("FechaDoc"), ftDateTime);
    own.Add(QStringLiteral("SucursalId"), ftInteger);
    own.Add(QStringLiteral("SubTotalMon"), ftCurrency);
    own.Add(QStringLiteral("TotalIVAMon"), ftCurrency);
    own.Add(QStringLiteral("TotalFacMon"), ftCurrency);
    own.Add(QStringLiteral("PuestoPC"), ftString, 60);
    for (const auto& [name, value] : AExtra)
        own.Add(name, ftString, 250);
    for (const TFieldDefs* more : {&trabajo->FieldDefs(), &tbFacturafld->FieldDefs(), &own})
        AgregarCampos(*header, *more);
    header->EmptyDataSet();
    pago->EmptyDataSet();

    header->Append();
    CopyRecordCDS(trabajo, header, false);
    if (TField* sys = trabajo->FindField(QStringLiteral("FechaSys")); sys && !sys->IsNull())
        header->FieldByName(QStringLiteral("FechaDoc"))->SetAsDateTime(QDateTime(sys->AsDateTime().date(), QTime(0, 0), Qt::UTC));
    header->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
    header->FieldByName(QStringLiteral("SucursalId"))->SetAsInteger(ASession.sessionInt(QStringLiteral("SucursalId")));
    for (const char* total : {"SubTotalMon", "TotalIVAMon", "TotalFacMon"})
        header->FieldByName(QString::fromLatin1(total))->SetAsCurrency(Currency());
    header->FieldByName(QStringLiteral("PuestoPC"))->SetAsString(GetPCName());
    for (const auto& [name, value] : AExtra)
        header->FieldByName(name)->SetAsString(value);
    header->Post();
    return text(*header, "TipoDocId");
}

qint64 TdmSalesInvoices::CrearFacturaServidor(const QString& AOrigenId)
{
    TClientDataSet* reply = tbTrabajo;
    reply->Close();
    {
        TTCPClientCall call(*svrCont, QStringLiteral("ActualizarFactura"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("OrigenId"), AOrigenId);
        call->AddParam(QStringLiteral("Registro"), tbFactura);
        call->AddParam(QStringLiteral("Operacion"), int(rcAdd));
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty()) {
        // The created header whole: the prepared one held only the settings' fields.
        AgregarCampos(*tbFactura, reply->FieldDefs());
        UpdateRecordCDS(reply, tbFactura, rcMod);
    }
    TField* numero = tbFactura->Active() ? tbFactura->FindField(QStringLiteral("Documento")) : nullptr;
    return numero && !numero->IsNull() ? numero->AsLargeInt() : 0;
}

void TdmSalesInvoices::PrepararPagos()
{
    static const TFieldDefs kFields = [] {
        TFieldDefs d;
        d.Add(QStringLiteral("FormaPagId"), ftInteger);
        d.Add(QStringLiteral("NombrePago"), ftString, 60);
        d.Add(QStringLiteral("ValorPagMon"), ftCurrency);
        d.Add(QStringLiteral("ValorCuota"), ftCurrency);
        d.Add(QStringLiteral("NroCuotas"), ftInteger);
        d.Add(QStringLiteral("Efectivo"), ftCurrency);
        d.Add(QStringLiteral("Vueltos"), ftCurrency);
        d.Add(QStringLiteral("Vencimiento"), ftDateTime);
        d.Add(QStringLiteral("TipoDocAf"), ftString, 4);
        d.Add(QStringLiteral("DocumentoAf"), ftLargeint);
        d.Add(QStringLiteral("TerceroId"), ftInteger);
        d.Add(QStringLiteral("Descripcion"), ftString, 250);
        return d;
    }();
    AgregarCampos(*tbPago, kFields);
}

void TdmSalesInvoices::AgregarPago(const TPagoRow& APago)
{
    PrepararPagos();
    TClientDataSet& ds = *tbPago;
    const auto set = [&ds](const char* name, const QVariant& v) {
        if (TField* f = ds.FindField(QString::fromLatin1(name)))
            f->SetValue(v);
    };
    const auto setMoney = [&ds](const char* name, Currency v) {
        if (TField* f = ds.FindField(QString::fromLatin1(name)))
            f->SetAsCurrency(v);
    };
    ds.Append();
    set("FormaPagId", APago.FormaPagId);
    set("NombrePago", APago.NombrePago);
    setMoney("ValorPagMon", APago.ValorPagMon);
    setMoney("ValorCuota", APago.ValorCuota);
    set("NroCuotas", APago.NroCuotas);
    setMoney("Efectivo", APago.Efectivo);
    setMoney("Vueltos", APago.Vueltos);
    set("Vencimiento", APago.Vencimiento.isValid() ? QVariant(APago.Vencimiento) : QVariant());
    set("TipoDocAf", APago.TipoDocAf);
    set("DocumentoAf", qlonglong(APago.DocumentoAf));
    set("TerceroId", APago.TerceroId > 0 ? QVariant(APago.TerceroId) : QVariant());
    set("Descripcion", APago.Descripcion);
    ds.Post();
}

ImportSpec TdmSalesInvoices::movimientoSpec()
{
    ImportSpec spec;
    spec.cls = QStringLiteral("TInventar");
    spec.method = QStringLiteral("cargarMovimientoVenta");
    // The question always begins the same way for lines, whatever was stored.
    spec.storedOk = QStringLiteral("No se cargo registro a la Venta y ");
    spec.storedNone = spec.storedOk;
    spec.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver "
                                      "el detalle de los registros que no fueron cargados?");
    spec.errorBase = invoicing::movementRefusedBase();
    spec.line = invoicing::movementRefusedLine;
    return spec;
}

void TdmSalesInvoices::CargarMovimiento(const QString& ATipoDocId, qint64 ADocumento, const QByteArray& AArchivo)
{
    ServerImport::run(*svrCont, movimientoSpec(), AArchivo,
                      {{QStringLiteral("TipoDocId"), ATipoDocId}, {QStringLiteral("Documento"), QVariant(qlonglong(ADocumento))}},
                      *tbCargue, *tbTrabajo);
}

void TdmSalesInvoices::PegarMovimientoClipBoard(const QString& ATipoDocId, qint64 ADocumento)
{
    ServerImport::paste(*svrCont, movimientoSpec(), ClipboardService::instance(),
                        {{QStringLiteral("TipoDocId"), ATipoDocId}, {QStringLiteral("Documento"), QVariant(qlonglong(ADocumento))}},
                        *tbCargue, *tbTrabajo);
}
