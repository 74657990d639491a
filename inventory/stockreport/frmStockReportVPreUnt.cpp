// "Medicamentos Por Prestador": per provider, and per warehouse when asked, the item
// quantities, invoices, costs and billed amounts of a date range, for the chosen
// warehouses and product state; and its data view (TfrmStockReportDPre), whose columns
// follow the grouping.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/stockreport/StockReportFields.h"
#include "inventory/stockreport/dmStockReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/SmallEditors.h"

namespace {

namespace IR = InventoryReport;

bool preByWarehouse(const ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbBod")));
    return box && box->Checked();
}

SpecList<ReportField> prePanel()
{
    QList<ReportField> f;
    f << StockReportFields::warehouseList() << IR::check("cbBod", "Agrupado Por Bodega", "IndBodega");
    f << ReportField{.objectName = QStringLiteral("edFechaVenIni"), .kind = ReportFieldKind::Date,
                     .label = QStringLiteral("Fecha Incial  :"), .field = QStringLiteral("FechaIni"),
                     .preset = DatePreset::Today}
      << ReportField{.objectName = QStringLiteral("edFechaVenFin"), .kind = ReportFieldKind::Date,
                     .label = QStringLiteral("Fecha Fin   :"), .field = QStringLiteral("FechaFin"),
                     .preset = DatePreset::Tomorrow};
    f << StockReportFields::productState();
    return SpecList<ReportField>(f);
}

const ReportSpec kMedicamentosPrestador{
    .formClass = QStringLiteral("TfrmStockReportVPre"),
    .caption = QStringLiteral("Medicamentos Por Prestador"),
    .title = QStringLiteral("Medicamentos "),
    .module = QStringLiteral("STOCKREPORT"),
    .program = ReportProgram::Suffix,
    .programSuffix = QStringLiteral("PRE"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStockReport(AOwner); },
    .dates = {.shown = false},
    .fields = prePanel(),
    .query = {.method = QStringLiteral("getInformeMedPrestador"), .serverClass = QStringLiteral("TInventar")},
    .print = {.code = QStringLiteral("STOCKREPORTPRE")},
    .result = {.formClass = QStringLiteral("TfrmStockReportDPre"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodega"),
    .afterCreate = [](ReportLauncherForm& AForm) { StockReportFields::loadWarehouses(AForm); },
    .fillParams = [](ReportLauncherForm& AForm, TClientDataSet& AParams) { StockReportFields::putProductState(AForm, AParams); },
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            if (AForm.tbInforme()->Active())
                AForm.tbInforme()->SetIndexFieldNames(preByWarehouse(AForm) ? QStringLiteral("NombreBod;NombreUsr")
                                                                            : QStringLiteral("NombreUsr;NombreBod"));
        },
    .printCode = [](ReportLauncherForm& AForm) {
        return preByWarehouse(AForm) ? QStringLiteral("STOCKREPORTPRG") : QStringLiteral("STOCKREPORTPRE");
    },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMedicamentosPrestador);

// Grouped by warehouse: warehouse, provider and item quantity; otherwise provider,
// warehouse, invoices, cost and billed total. The warehouse shows in either place.
const char* const kPreGrouped[] = {"tvDatosCodigoBod", "tvDatosNombreBod", "tvDatosCantidadItems"};
const char* const kPreUngrouped[] = {"tvDatosCodigoBod2", "tvDatosNombreBod2", "tvDatosFormulas", "tvDatosCostoProm",
                                     "tvDatosTotalFac"};

SpecList<ReportColumn> preColumns()
{
    ReportColumn bodega2 = IR::column("CodigoBod", "Bodega");
    bodega2.objectName = QStringLiteral("tvDatosCodigoBod2");
    ReportColumn nombre2 = IR::column("NombreBod", "Nombre Bodega");
    nombre2.objectName = QStringLiteral("tvDatosNombreBod2");
    ReportColumn cantidad = IR::column("CantidadItems", "Cantidad", IR::Money | IR::Sum);
    cantidad.sortable = false;
    ReportColumn facturas = IR::column("Formulas", "Cantidad de Facturas", IR::Money);
    facturas.sortable = false;
    // Neither count offers a filter.
    cantidad.filtering = false;
    facturas.filtering = false;
    QList<ReportColumn> c;
    c << IR::column("CodigoBod", "Bodega") << IR::column("NombreBod", "Nombre Bodega")
      << IR::column("NombreUsr", "Prestador") << bodega2 << nombre2 << cantidad << facturas
      << IR::column("CostoProm", "Costo Total") << IR::column("TotalFac", "Total Facturado");
    return SpecList<ReportColumn>(c);
}

void preViewAfterCreate(ReportResultGridForm& AView)
{
    const bool grouped = StockReportFields::param(AView, "IndBodega") == QLatin1String("S");
    for (const char* name : kPreGrouped)
        StockReportFields::show(AView, name, grouped);
    for (const char* name : kPreUngrouped)
        StockReportFields::show(AView, name, !grouped);
}

const ReportGridSpec kMedicamentosPrestadorData{
    .formClass = QStringLiteral("TfrmStockReportDPre"),
    .caption = QStringLiteral("Informe de Medicamentos Por Prestador"),
    .columns = preColumns(),
    .excelName = QStringLiteral("Informe_MedicamentosPrestador"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = preViewAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kMedicamentosPrestadorData);

} // namespace
