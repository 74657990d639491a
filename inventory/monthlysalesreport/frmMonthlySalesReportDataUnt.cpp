// "Informe de Existencias": the data view of the monthly sales report, a table on the
// report family: one row per product (per warehouse when asked) with its stock, cost and
// the sales of each of the six months, oldest first, and their total.
#include "framework/formfoundation/FormHelpers.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

using namespace InventoryReport;

ReportColumn named(ReportColumn AColumn, const char* AObjectName)
{
    AColumn.objectName = QLatin1String(AObjectName);
    return AColumn;
}

SpecList<ReportColumn> columns()
{
    ReportColumn costo = column("CostoProm", "Costo Promedio");
    costo.format = QStringLiteral("#,##0.00");
    QList<ReportColumn> c;
    c << column("CodigoBod", "Bodega") << column("CodigoProd", "Producto") << column("NombreProd", "Nombre del Producto")
      << named(column("LoteNro", "Detalle"), "tvDatosDetalle") << column("Vencimiento", nullptr, DayDate)
      << column("Cantidad", nullptr, Money | Sum | GroupSum) << column("UnidadInv", "UM", Centre) << costo
      << named(column("GrupoId", "Grupo"), "tvDatosGrupoId") << column("NombreGrp", "Nombre Grupo");
    // The oldest month first, the current one last.
    const char* months[] = {"Mes 1", "Mes 2", "Mes 3", "Mes 4", "Mes 5"};
    for (int m = 1; m <= 5; ++m) {
        ReportColumn sales = column("ventas0", months[m - 1], Money);
        sales.field = QStringLiteral("ventas") + QString::number(6 - m);
        sales.objectName = QStringLiteral("tvDatosVentasmes") + QString::number(m);
        c << sales;
    }
    c << named(column("ventas0", "Mes Actual", Money), "tvDatosVentasmes0")
      << named(column("ventastotal", "Total Ventas", Money), "tvDatosVentastotal");
    return SpecList<ReportColumn>(c);
}

QString param(ReportResultGridForm& AForm, const char* AField)
{
    TClientDataSet* p = AForm.object(QStringLiteral("Params"));
    TField* f = p && p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

void afterCreate(ReportResultGridForm& AForm)
{
    const bool detalle = param(AForm, "Detalle") == QLatin1String("S");
    const bool bodega = param(AForm, "Bodega") == QLatin1String("S");
    AForm.column(QStringLiteral("tvDatosCodigoBod"))->setVisible(detalle || bodega);
    AForm.column(QStringLiteral("tvDatosDetalle"))->setVisible(detalle);
    AForm.column(QStringLiteral("tvDatosVencimiento"))->setVisible(detalle);
    FormHelpers::openFilterOnTyping(AForm.tvDatos);
}

const ReportGridSpec kVentasMesData{
    .formClass = QStringLiteral("TfrmMonthlySalesReportData"),
    .caption = QStringLiteral("Informe de Existencias"),
    .columns = columns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = afterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kVentasMesData);

} // namespace
