// "Informe de ventas - Restaurante": the sales of a date range as a restaurant sees them,
// each invoice with its table and the times the order was taken, sent to the kitchen
// and closed ("Detalle de Facturas"), or detailed by product ("Detalle de Productos");
// and its data view, which shows the product columns for the product kind.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "sales/salesreport/SalesReportPanel.h"

namespace restaurant {

using InventoryReport::chosenValue;
using InventoryReport::column;
using InventoryReport::Centre;
using InventoryReport::DayDate;
using InventoryReport::GroupSum;
using InventoryReport::Hidden;
using InventoryReport::Money;
using InventoryReport::Sum;

// The kind chosen: "F" invoices, "P" products.
QString kind(const ReportLauncherForm& AForm)
{
    return chosenValue(AForm, QStringLiteral("edTipoInforme"));
}

bool invoices(const ReportLauncherForm& AForm)
{
    return kind(AForm) == QLatin1String("F");
}

SpecList<ReportField> panel()
{
    QList<ReportField> f = SalesReportPanel::salesFilters({.names = true});
    f.insert(3, InventoryReport::choice("edTipoInforme", "&Informe :",
                                        {{QStringLiteral("F"), QStringLiteral("Detalle de Facturas")},
                                         {QStringLiteral("P"), QStringLiteral("Detalle de Productos")}},
                                        QStringLiteral("F")));
    return SpecList<ReportField>(f);
}

const ReportSpec kRestaurante{
    .formClass = QStringLiteral("TfrmSalesReportVRes"),
    .caption = QStringLiteral("Informe de ventas - Restaurante"),
    .title = QStringLiteral("Informe de ventas - Restaurante  "),
    .module = QStringLiteral("SALESREPORT"),
    .dataModule = SalesReportPanel::dataModule,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformeVentasRestFact"), .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = {}},
    .print = {.code = QStringLiteral("SALESREPORTRFAC"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmSalesReportDRes")},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            SalesReportPanel::loadLists(AForm, false);
            TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
            call->getDataSet(AForm.tbTrabajo());
        },
    .queryMethod =
        [](ReportLauncherForm& AForm) {
            return invoices(AForm) ? QStringLiteral("getInformeVentasRestFact") : QStringLiteral("getInformeVentasRestProd");
        },
    .printCode =
        [](ReportLauncherForm& AForm) {
            return invoices(AForm) ? QStringLiteral("SALESREPORTRFAC") : QStringLiteral("SALESREPORTRPRO");
        },
    .resultLines = [](ReportLauncherForm& AForm,
                      StringList& ALines) { ALines.add(QStringLiteral("TipoInforme=") + kind(AForm)); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kRestaurante);

ReportColumn sized(ReportColumn AColumn, int AWidth, Qt::Alignment AAlign = {}, const char* AFormat = nullptr)
{
    AColumn.width = AWidth;
    if (AAlign)
        AColumn.align = AAlign;
    if (AFormat)
        AColumn.format = QLatin1String(AFormat);
    return AColumn;
}

SpecList<ReportColumn> columns()
{
    const unsigned total = Money | Sum | GroupSum;
    QList<ReportColumn> c;
    c << sized(column("TipoDocId", "T.D."), 50, Qt::AlignRight) << sized(column("Documento", "Número"), 80, Qt::AlignLeft)
      << sized(column("TipoDoc", "TD", Centre | Hidden), 30) << sized(column("FechaDoc", "Fecha Doc.", DayDate), 90)
      << sized(column("Soporte", "MESA", Centre), 100) << sized(column("FechaIng", "Fecha Creación", DayDate), 120)
      << sized(column("HoraPedido", "Hora Pedido", Centre), 105, {}, "hh:nn")
      << sized(column("HoraComanda", "Hora Comanda", Centre), 105, {}, "hh:nn")
      << sized(column("HoraCierre", "Hora Cierre Fact.", Centre), 105, {}, "hh:nn")
      << sized(column("SubTotal", "SubTotal", total), 140) << sized(column("TotalCon", "Imp. Consumo", total), 140)
      << sized(column("TotalIVA", "I.V.A.", total), 140) << sized(column("TotalFac", "Total Factura", total), 140)
      << sized(column("CodigoProd", "Producto"), 100) << sized(column("NombreProd", "Nombre Producto"), 200)
      << sized(column("NumeroNit", "Cliente"), 100) << sized(column("NombreTerc", "Nombre del Cliente"), 300);
    return SpecList<ReportColumn>(c);
}

// The product columns belong to the product kind it was opened for.
void showKind(ReportResultGridForm& AForm)
{
    const bool products = AForm.line(QStringLiteral("TipoInforme")).toUpper() == QLatin1String("P");
    for (const char* name : {"tvDatosCodigoProd", "tvDatosNombreProd"})
        if (GridColumn* c = AForm.column(QLatin1String(name)))
            c->setVisible(products);
}

const ReportGridSpec kRestauranteData{
    .formClass = QStringLiteral("TfrmSalesReportDRes"),
    .caption = QStringLiteral("Informe de Ventas"),
    .columns = columns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = showKind,
};
QUORLA_REGISTER_REPORT_GRID(kRestauranteData);

} // namespace restaurant
