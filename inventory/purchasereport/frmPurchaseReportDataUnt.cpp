// The data views of the purchase report ("Vista de Datos"), tables on the report family:
// by invoice (TfrmPurchaseReportData) and by product line (TfrmPurchaseReportDPro). Each
// shows its parameter form's rows, already adjusted and sorted, with their totals.
#include "framework/formfoundation/FormHelpers.h"
#include "inventory/common/InventoryReportPanel.h"

namespace {

using namespace InventoryReport;

const unsigned kTotal = Money | Sum | GroupSum;

SpecList<ReportColumn> invoiceColumns()
{
    QList<ReportColumn> c;
    c << column("TipoDocId", "T.D.") << column("Documento", "Número") << column("Soporte")
      << column("FechaDoc", "Fecha Doc.", DayDate) << column("TipoDoc", "TD", Hidden) << column("NumeroNit", "Proveedor")
      << column("NombreTerc", "Nombre del Proveedor") << column("TotalRet", "Retenciones", kTotal)
      << column("BaseExenta", "Base Exenta", kTotal) << column("BaseGravada", "Base Gravada", kTotal)
      << column("SubTotal", nullptr, kTotal) << column("TotalDes", "Descuento", kTotal)
      << column("TotalIVA", "I.V.A.", kTotal) << column("TotalCon", "I. Consumo", kTotal)
      << column("TotalBua", "I. Bebidas", kTotal) << column("TotalCui", "I. Comestibles", kTotal)
      << column("TotalFac", "Total Factura", kTotal) << column("NumeroNitCr", "Capturado por")
      << column("NombreTercCr", "Nombre de quien captura") << column("VlrRetRta", "RENTA", kTotal)
      << column("VlrRetIva", "I.V.A.", kTotal) << column("VlrRetIca", "I.C.A", kTotal)
      << column("CodigoProy", "C. de Costo") << column("NombreProy", "Nombre C. de Costo");
    return SpecList<ReportColumn>(c);
}

SpecList<ReportColumn> productColumns()
{
    QList<ReportColumn> c;
    c << column("CodigoProd") << column("NombreProd") << column("Cantidad", nullptr, Money | Sum)
      << column("UnidadCPra", "UM", Centre) << column("PrecioCPra", "Precio Und", Money)
      << column("SubTotal", nullptr, kTotal) << column("TotalDes", "Descuento", kTotal)
      << column("TarifaIva", "% I.V.A.", Money) << column("TotalIVA", "I.V.A.", kTotal)
      << column("TotalCon", "I. Consumo", kTotal) << column("TotalBua", "I. Bebidas", kTotal)
      << column("TotalCui", "I. Comestibles", kTotal) << column("TotalFac", "Total Factura", kTotal)
      << column("TipoDocId", "T.D.") << column("Documento", "Número") << column("NumeroNit", "Proveedor")
      << column("FechaDoc", "Fecha Doc.", DayDate) << column("NombreTerc", "Nombre del Proveedor")
      << column("CodigoGrp", "Grupo") << column("NombreGrp", "Nombre de Grupo") << column("CodigoFam", "Familia")
      << column("NombreFam", "Nombre Familia") << column("CodigoProy", "C. de Costo")
      << column("NombreProy", "Nombre C. de Costo");
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kFacturas{
    .formClass = QStringLiteral("TfrmPurchaseReportData"),
    .caption = QStringLiteral("Informe de Compras"),
    .columns = invoiceColumns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kFacturas);

const ReportGridSpec kProductos{
    .formClass = QStringLiteral("TfrmPurchaseReportDPro"),
    .caption = QStringLiteral("Informe de Compras"),
    .columns = productColumns(),
    .excelName = QStringLiteral("Listado_Ventas_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    // Typing in the grid opens its filter row.
    .afterCreate = [](ReportResultGridForm& AForm) { FormHelpers::openFilterOnTyping(AForm.tvDatos); },
};
QUORLA_REGISTER_REPORT_GRID(kProductos);

} // namespace
