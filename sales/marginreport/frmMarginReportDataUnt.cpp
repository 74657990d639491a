// The data views of the margin report ("Vista de Datos"), tables on the report family:
// by invoice (TfrmMarginReportData) and by product (TfrmMarginReportDPro). Each shows its
// parameter form's rows with their profit, and opens its filter row as the user types.
#include "framework/formfoundation/FormHelpers.h"
#include "inventory/common/InventoryReportPanel.h"

namespace {

using namespace InventoryReport;

const unsigned kTotal = Money | Sum | GroupSum;

SpecList<ReportColumn> invoiceColumns()
{
    QList<ReportColumn> c;
    c << column("TipoDocId", "T.D.") << column("Documento", "Número") << column("FechaDoc", "Fecha Doc.", DayDate)
      << column("TipoDoc", "TD", Hidden) << column("NumeroNit", "Cliente") << column("NombreTerc", "Nombre del Cliente")
      << column("SubTotal", nullptr, kTotal) << column("TotalFac", "Total Factura", kTotal)
      << column("CostoMov", "Costo Venta", kTotal) << column("Utilidad", "Utilidad", Money)
      << column("PorcUtil", "Utlid (%)", Money) << column("NumeroNitAg", "Vendedor", Hidden)
      << column("NombreTercAg", "Nombre del Vendedor", Hidden) << column("NumeroNitCr", "Facturador", Hidden)
      << column("NombreTercCr", "Nombre del Facturador", Hidden);
    return SpecList<ReportColumn>(c);
}

SpecList<ReportColumn> productColumns()
{
    QList<ReportColumn> c;
    c << column("CodigoProd", "Producto") << column("NombreProd", "Nombre del Producto")
      << column("SubTotal", "Total Facturado", kTotal) << column("CostoMov", "Costo de Venta", kTotal)
      << column("Utilidad", nullptr, kTotal) << column("PorcUtil", "Utild (%)", Money) << column("CodigoGrp", "Grupo")
      << column("NombreGrp", "Nombre de Grupo");
    return SpecList<ReportColumn>(c);
}

void typingFilters(ReportResultGridForm& AForm)
{
    FormHelpers::openFilterOnTyping(AForm.tvDatos);
}

const ReportGridSpec kFacturas{
    .formClass = QStringLiteral("TfrmMarginReportData"),
    .caption = QStringLiteral(" Margen de Utilidad"),
    .columns = invoiceColumns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    // Only the product view hands its bar to the shell; this one keeps it above the grid.
    .mergeBar = false,
    .showFooter = true,
    .afterCreate = typingFilters,
};
QUORLA_REGISTER_REPORT_GRID(kFacturas);

const ReportGridSpec kProductos{
    .formClass = QStringLiteral("TfrmMarginReportDPro"),
    .caption = QStringLiteral("Margen de Utilidad"),
    .columns = productColumns(),
    .excelName = QStringLiteral("Listado_Ventas_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = typingFilters,
};
QUORLA_REGISTER_REPORT_GRID(kProductos);

} // namespace
