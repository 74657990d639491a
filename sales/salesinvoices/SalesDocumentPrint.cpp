#include "sales/salesinvoices/SalesDocumentPrint.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

using FormHelpers::fieldText;

namespace salesprint {

namespace {

struct DesignRule {
    const char* scope;      // the dialog's scope; "" any other
    const char* prefix;     // before the document type
    bool withFormato;       // the header's FormatoId follows the type
    const char* fallback;   // before "=" and the tag; nullptr: "SALESINVOICES" + Alcance
};

const DesignRule kDesigns[] = {
    {"NOTA", "SALESINVOICESNT", false, "SALESINVOICESNOTA"},
    {"COMANDA", "SALESINVOICESCD", false, "SALESINVOICESNOTA"},
    {"", "SALESINVOICES", true, nullptr},
};

const DesignRule& ruleOf(const QString& AScope)
{
    for (const DesignRule& r : kDesigns)
        if (AScope == QLatin1String(r.scope))
            return r;
    return kDesigns[std::size(kDesigns) - 1];
}

} // namespace

void loadDocument(TTCPClient& AConn, TdmSalesInvoices& ADm, const QString& ATipoDocId, qint64 ADocumento,
                  bool AWithCartera)
{
    if (ADm.tbDetalle->Active())
        ADm.tbDetalle->SetIndexFieldNames(QString());
    // What a reply leaves out is not there for this document: never the previous one's.
    for (TClientDataSet* ds : {ADm.tbDetalle, ADm.tbTrabajo, ADm.tbCartera})
        if (ds->Active())
            ds->EmptyDataSet();
    TTCPClientCall call(AConn, QStringLiteral("getFacturaVentaImpr"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    // The header too: a reply without it leaves none, never the document's before.
    takeReplyRows(call.client(), ADm.tbFactura, ADm.tbFacturafld);
    call->getDataSet(ADm.tbDetalle, nullptr, QStringLiteral("Detalle"), false);
    call->getDataSet(ADm.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    call->getDataSet(ADm.tbTrabajo, nullptr, QStringLiteral("Liquida"), false);
    if (AWithCartera)
        call->getDataSet(ADm.tbCartera, nullptr, QStringLiteral("Cartera"), false);
}

QString variantOf(const QString& AIndMatrix, bool AWithF)
{
    if (AIndMatrix == QLatin1String("S") || (AWithF && AIndMatrix == QLatin1String("F")))
        return AIndMatrix;
    return QString();
}

QString designCode(const QString& AScope, const QString& ATipoDocId, const QString& AFormatoId, const QString& AVariant)
{
    const DesignRule& r = ruleOf(AScope);
    return QString::fromLatin1(r.prefix) + ATipoDocId + (r.withFormato ? AFormatoId : QString()) + AVariant;
}

QString fallbackBase(const QString& AScope, const QString& AAlcance)
{
    const DesignRule& r = ruleOf(AScope);
    return r.fallback ? QString::fromLatin1(r.fallback) : QStringLiteral("SALESINVOICES") + AAlcance;
}

void loadDesign(TdmPrint& APrint, const QString& ACode, const QString& AFallbackBase, const QString& AVariant)
{
    APrint.CargarInforme(ACode);
    report::Report& r = *APrint.frInforme;
    if (r.pagesCount() == 0)
        APrint.CargarInforme(AFallbackBase + QLatin1Char('=') + QString::number(r.tag()));
    r.setTextMode(AVariant == QLatin1String("S"));
}

QString detailOrder(int AOrdenImpId, bool ASeveral)
{
    switch (AOrdenImpId) {
    case 1: return QStringLiteral("ItemId");
    case 2: return ASeveral ? QStringLiteral("CodigoProd;PrecioVta;Descuento") : QStringLiteral("CodigoProd");
    case 3: return ASeveral ? QStringLiteral("NombreProd;PrecioVta;Descuento") : QStringLiteral("NombreProd");
    default: return QString();
    }
}

void bindReport(TdmPrint& APrint, TdmSalesInvoices& ADm, bool ASeveral)
{
    TClientDataSet* lines = ADm.tbDetalle;
    if (lines->Active()) {
        const QString order = detailOrder(FormHelpers::fieldInt(ADm.tbFactura, QStringLiteral("OrdenImpId")), ASeveral);
        bool known = true;
        for (const QString& f : order.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            known = known && lines->FindField(f);
        lines->SetIndexFieldNames(known ? order : QString());
        lines->First();
    }
    struct Bound {
        report::ReportDataSlot* slot;
        const char* name;
        TClientDataSet* data;
    };
    const Bound bound[] = {
        {APrint.dbDatos1, "Documento", ADm.tbFactura}, {APrint.dbDatos2, "Detalle", ADm.tbDetalle},
        {APrint.dbDatos3, "Liquida", ADm.tbTrabajo},   {APrint.dbEmpresa, "Empresa", ADm.tbEmpresa},
        {APrint.dbDatos4, "Cartera", ADm.tbCartera},
    };
    report::Report& r = *APrint.frInforme;
    r.clearDataSets();
    for (const Bound& b : bound) {
        if (!ASeveral && b.slot == APrint.dbDatos4)
            continue;
        b.slot->setUserName(QString::fromLatin1(b.name));
        b.slot->setDataSet(b.data);
        r.addDataSet(b.slot);
    }
}

QString headerPrinter(TdmSalesInvoices& ADm)
{
    const QString printer = fieldText(ADm.tbFactura, QStringLiteral("Impresora"));
    return printer.isEmpty() ? QString() : TdmSalesInvoices::getImpresasoraRed(printer);
}

} // namespace salesprint
