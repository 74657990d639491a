// "Resumen de Ventas": one row per invoice numbering prefix over a date range, with its
// documents, units, gross and net sales and discount, and the averages worked out on
// each row as it loads (price per unit, items and sale per document, discount
// percentage); and its data view "Resumen Ventas x Prefijo".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "sales/salesreport/SalesReportPanel.h"
#include "sales/salesreport/dmSalesReportUnt.h"

namespace prefixes {

using namespace InventoryReport;
using InventoryReport::GroupSum;
using InventoryReport::Sum;

SpecList<ReportField> panel()
{
    QList<ReportField> f = SalesReportPanel::salesFilters({.names = true});
    // The warehouses come first and the prefixes last, the other way round from the
    // sales reports.
    f.swapItemsAt(0, 2);
    f << SalesReportPanel::otherFilters();
    return SpecList<ReportField>(f);
}

void abrir(ReportLauncherForm& AForm)
{
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TConsole"));
        call->getDataSet(AForm.tbEmpresa());
    }
    SalesReportPanel::loadLists(AForm, true);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(AForm.dataset(QStringLiteral("tbEmpresaIn")));
    }
    // The captions of the customer classifications the company names.
    showClassifications(AForm, {});
}

const ReportSpec kPrefijos{
    .formClass = QStringLiteral("TfrmSalesReportVPrf"),
    .caption = QStringLiteral("Resumen de Ventas"),
    .title = QStringLiteral(" Informe de Ventas "),
    .module = QStringLiteral("SALESREPORT"),
    .dataModule = SalesReportPanel::dataModule,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .constants = {{QStringLiteral("Formato"), QStringLiteral("V")}},
    .query = {.method = QStringLiteral("getInformeVentasPrefijo"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QStringLiteral("tbInformePrf")},
    .print = {.code = QStringLiteral("SALESREPORTRPRF"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmSalesReportDPrf"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresaIn")}}},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edFechaIni"),
    .afterCreate = abrir,
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { TdmSalesReport::computePrefixRow(ARow); },
};

} // namespace prefixes

// The groups, products and customer classifications stand on a page of their own.
class TfrmSalesReportVPrf : public ReportLauncherForm {
public:
    explicit TfrmSalesReportVPrf(QObject* AOwner = nullptr) : ReportLauncherForm(prefixes::kPrefijos, AOwner)
    {
        InventoryReport::nameClassificationCaptions(*this);
        InventoryReport::moveToSheet(*this, QStringLiteral("tsOtrosFiltros"), QStringLiteral(" Otros Filtros "),
                                     SalesReportPanel::otherFilterEditors());
    }
};
QUORLA_REGISTER_FORM(TfrmSalesReportVPrf);

namespace prefixes {

ReportColumn figure(const char* AField, const char* ACaption, const char* AFormat, unsigned AFlags = 0)
{
    ReportColumn c = column(AField, ACaption, AFlags);
    c.format = QLatin1String(AFormat);
    c.align = Qt::AlignRight;
    return c;
}

SpecList<ReportColumn> columns()
{
    const char* amount = ",0.00;-,0.00";
    QList<ReportColumn> c;
    c << column("CodigoPre", "Prefijo") << column("NombrePre", "Nombre Prefijo")
      << figure("Documentos", "Docs", "#,##0", Sum) << figure("Cantidad", "Unidades", amount, Sum)
      << figure("SubTotal", nullptr, amount, Sum | GroupSum) << figure("Descuento", nullptr, amount, Sum | GroupSum)
      << figure("TotalFac", "Total Venta", amount, Sum | GroupSum) << figure("PrecioUnd", "Precio x Unidad", amount)
      << figure("ItemsXDoc", "Itms x Doc", amount) << figure("TotalFacDoc", "Venta x Doc", amount)
      << figure("PorcDcto", "% Dcto", ",0.00 %;-,0.00 %");
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kPrefijosData{
    .formClass = QStringLiteral("TfrmSalesReportDPrf"),
    .caption = QStringLiteral("Resumen Ventas x Prefijo"),
    .columns = columns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kPrefijosData);

} // namespace prefixes
