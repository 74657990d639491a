#include "health/healthinvoices/HealthInvoicesPrint.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/common/InvoiceHeader.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <utility>

namespace healthprint {

namespace {

const char* const kOrders[][2] = {
    {"Fecha de Prestación de Servicio", "FechaNov;ProyectoId;ItemId"},
    {"Unidad de Producción", "CodigoGrp;CodigoProd;FechaNov"},
    {"Producto y Tarifa (Precio)", "CodigoProd;PrecioVta"},
};

const QString kChoice = QStringLiteral("cbOrdenar");
const QString kItem = QStringLiteral("Item");

// An index over the fields the dataset has (a reply without one of them still prints).
void orderBy(TClientDataSet* ADataSet, const QString& AFields)
{
    if (!ADataSet || !ADataSet->Active())
        return;
    QStringList present;
    for (const QString& f : AFields.split(QLatin1Char(';')))
        if (ADataSet->FindField(f))
            present << f;
    ADataSet->SetIndexFieldNames(present.join(QLatin1Char(';')));
    ADataSet->First();
}

} // namespace

QString detailOrder(int APosition)
{
    if (APosition < 0 || APosition >= int(std::size(kOrders)))
        APosition = 0;
    return QString::fromLatin1(kOrders[APosition][1]);
}

void fillOrders(ImageComboBox& ACombo)
{
    ACombo.Items().Clear();
    for (int i = 0; i < int(std::size(kOrders)); ++i)
        ACombo.Items().Add(QString::fromUtf8(kOrders[i][0]), i + 1);
    bool ok = false;
    const int saved = ReadFromRegister(kChoice, kItem).toInt(&ok);
    ACombo.setItemIndex(ok && saved >= 1 && saved <= int(std::size(kOrders)) ? saved - 1 : 0);
}

void saveOrder(const ImageComboBox& ACombo)
{
    SaveToRegister(kChoice, kItem, QString::number(std::max(ACombo.ItemIndex(), 0) + 1));
}

void loadDocument(TTCPClient& AConn, TdmHealthInvoices& ADm, const QString& ATipoDocId, qint64 ADocumento,
                  bool AWithMembers)
{
    InvoiceHeader::loadPrint(AConn,
                             {.factura = ADm.tbFactura,
                              .beneficiaFld = ADm.tbBeneficiaFld,
                              .empresa = ADm.tbEmpresa,
                              .detalle = ADm.tbDetalle,
                              .facturasM = AWithMembers ? ADm.tbFacturasM : nullptr,
                              .detalleQx = ADm.tbDetalleQx,
                              .liquida = ADm.tbTrabajo},
                             ATipoDocId, ADocumento);
}

QString designCode(const QString& ATipoDocId, bool AOrder)
{
    return (AOrder ? QStringLiteral("HEALTHINVOICESO") : QStringLiteral("HEALTHINVOICESF")) + ATipoDocId;
}

void bindReport(TdmPrint& APrint, TdmHealthInvoices& ADm, int AOrderPosition, bool AWithMembers)
{
    orderBy(ADm.tbDetalle, detailOrder(AOrderPosition));
    orderBy(ADm.tbDetalleQx, QStringLiteral("ItemId;DetalleId"));
    struct Bound {
        report::ReportDataSlot* slot;
        const char* name;
        TClientDataSet* data;
    };
    const Bound bound[] = {
        {APrint.dbDatos1, "Documento", ADm.tbFactura},  {APrint.dbDatos2, "Detalle", ADm.tbDetalle},
        {APrint.dbEmpresa, "Empresa", ADm.tbEmpresa},   {APrint.dbDatos3, "Liquida", ADm.tbTrabajo},
        {APrint.dbDatos4, "DetalleQx", ADm.tbDetalleQx}, {APrint.dbDatos5, "Ordenes", ADm.tbFacturasM},
    };
    report::Report& r = *APrint.frInforme;
    r.clearDataSets();
    for (const Bound& b : bound) {
        if (!AWithMembers && b.slot == APrint.dbDatos5)
            continue;
        b.slot->setUserName(QString::fromLatin1(b.name));
        b.slot->setDataSet(b.data);
        r.addDataSet(b.slot);
    }
}

} // namespace healthprint
