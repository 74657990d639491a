// "Ventas por Clientes": the sales of a date range per customer (scope "VC", the menu's
// "Alcance") or per seller ("VV"), ranked from the highest sale with each row's share
// and running share and, for sellers, the commission earned on the subtotal; and its
// data view, whose columns follow the scope.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "sales/salesreport/SalesReportPanel.h"
#include "sales/salesreport/dmSalesReportUnt.h"

namespace byparty {

using InventoryReport::column;
using InventoryReport::Hidden;
using InventoryReport::Money;
using InventoryReport::Sum;

// The scope of the opening line "Alcance" in upper case; "VC" when none.
QString scopeOf(const QString& ALine)
{
    const QString scope = ALine.trimmed().toUpper();
    return scope.isEmpty() ? QStringLiteral("VC") : scope;
}

QString scope(const ReportLauncherForm& AForm)
{
    return scopeOf(AForm.line(QStringLiteral("Alcance")));
}

bool customers(const ReportLauncherForm& AForm)
{
    return scope(AForm) == QLatin1String("VC");
}

const ReportSpec kVentasTercero{
    .formClass = QStringLiteral("TfrmSalesReportVCli"),
    .caption = QStringLiteral("Ventas por Clientes"),
    .title = QStringLiteral("Ventas por Clientes"),
    .module = QStringLiteral("SALESREPORT"),
    .dataModule = SalesReportPanel::dataModule,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = SpecList<ReportField>(SalesReportPanel::salesFilters({.names = true})),
    .query = {.method = QStringLiteral("getInformeVentasxCliente"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QStringLiteral("tbVtaCliFld")},
    .print = {.code = QStringLiteral("SALESREPORTVCLI"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmSalesReportDCli")},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            SalesReportPanel::loadLists(AForm, false);
            // MostrarDatosForm: the captions of the two scopes; any other keeps the design's.
            const QString s = scope(AForm);
            QString caption;
            if (s == QLatin1String("VC"))
                caption = QStringLiteral(" Ventas por Cliente ");
            else if (s == QLatin1String("VV"))
                caption = QStringLiteral(" Ventas por Vendedor ");
            if (caption.isEmpty())
                return;
            AForm.setCaption(caption);
            AForm.tsInforme->setCaption(caption);
        },
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            TdmSalesReport::generarParticipacionVenta(*AForm.tbInforme(), scope(AForm) == QLatin1String("VV"));
        },
    .queryMethod =
        [](ReportLauncherForm& AForm) {
            return customers(AForm) ? QStringLiteral("getInformeVentasxCliente")
                                    : QStringLiteral("getInformeVentasxVendedor");
        },
    .printCode =
        [](ReportLauncherForm& AForm) {
            return customers(AForm) ? QStringLiteral("SALESREPORTVCLI") : QStringLiteral("SALESREPORTVVEN");
        },
    .resultLines = [](ReportLauncherForm& AForm,
                      StringList& ALines) { ALines.add(QStringLiteral("Alcance=") + scope(AForm)); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kVentasTercero);

ReportColumn amount(const char* AField, const char* ACaption, unsigned AFlags = Sum, bool ASortable = true)
{
    ReportColumn c = column(AField, ACaption, Money | AFlags);
    c.sortable = ASortable;
    c.filtering = false;   // amounts and shares offer no filter
    return c;
}

SpecList<ReportColumn> columns()
{
    QList<ReportColumn> c;
    c << column("NumeroNit", "Cliente") << column("NombreTerc", "Nombre del Cliente")
      << amount("SubTotal", nullptr, Sum, false) << amount("TotalDes", "Descuento")
      << amount("TotalIVA", "I.V.A.", Sum, false) << amount("TotalCon", "Imp. Consumo")
      << amount("TotalBua", "I. Bebidas") << amount("TotalCui", "I. Comestibles") << amount("TotalFac", "Total Factura")
      << amount("CostoMov", "Costo Venta") << amount("comision", "% Comisión", Hidden)
      << amount("ValorComision", "Valor Comisión", Sum | Hidden) << column("NombreCiudad", "Ciudad")
      << amount("Participa", "% Part") << amount("PartAcum", "% Acum", 0);
    return SpecList<ReportColumn>(c);
}

// Sellers: their commission in place of the taxes, the total and the cost.
void showScope(ReportResultGridForm& AForm)
{
    if (scopeOf(AForm.line(QStringLiteral("Alcance"))) != QLatin1String("VV")) {
        AForm.setCaption(QStringLiteral("Ventas por Cliente"));
        return;
    }
    AForm.setCaption(QStringLiteral("Ventas por Vendedor"));
    for (const char* hidden : {"TotalDes", "TotalIVA", "TotalFac", "CostoMov"})
        if (GridColumn* c = AForm.column(QStringLiteral("tvDatos") + QLatin1String(hidden)))
            c->setVisible(false);
    for (const char* shown : {"comision", "ValorComision"})
        if (GridColumn* c = AForm.column(QStringLiteral("tvDatos") + QLatin1String(shown)))
            c->setVisible(true);
}

const ReportGridSpec kVentasTerceroData{
    .formClass = QStringLiteral("TfrmSalesReportDCli"),
    .caption = QStringLiteral("Ventas por Cliente"),
    .columns = columns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = showScope,
};
QUORLA_REGISTER_REPORT_GRID(kVentasTerceroData);

} // namespace byparty
