// "Existencias por Ingresos": the stock that the service locations of a health site hold
// for the patients' admissions, per location, bed, warehouse, admission, patient,
// product and lot, with what is still to be invoiced and the real balance; and its
// data view (TfrmStockReportDSal).
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/stockreport/StockReportFields.h"
#include "inventory/stockreport/dmStockReportUnt.h"

namespace {

namespace IR = InventoryReport;

const ReportSpec kExistenciasIngresos{
    .formClass = QStringLiteral("TfrmStockReportVSal"),
    .caption = QStringLiteral("Existencias por Ingresos"),
    .title = QStringLiteral(" Existencias por Ingresos"),
    .module = QStringLiteral("STOCKREPORT"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStockReport(AOwner); },
    .dates = {.shown = false},
    .fields = {StockReportFields::site(), StockReportFields::location(), StockReportFields::warehouse()},
    .query = {.method = QStringLiteral("getExistenciasBodega"), .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QString(),
              .index = QStringLiteral("UbicacionId;BodegaId;HistoriaId;IngresoId;ProductoId;LoteNro")},
    .print = {.code = QStringLiteral("STOCKREPORTEXIS")},
    .result = {.formClass = QStringLiteral("TfrmStockReportDSal"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edUbicacionId"),
    .runFocus = QStringLiteral("edBodegaId"),
};
QUORLA_REGISTER_REPORT_LAUNCHER(kExistenciasIngresos);

ReportColumn salRight(ReportColumn AColumn)
{
    AColumn.align = Qt::AlignRight;
    return AColumn;
}

SpecList<ReportColumn> salColumns()
{
    ReportColumn ingreso = IR::column("IngresoId", "Ingreso", IR::Centre);
    ReportColumn cama = IR::column("NombreCama", "Cama");
    cama.objectName = QStringLiteral("tvDatosCama");
    ReportColumn paciente = salRight(IR::column("NumeroNit", "Paciente"));
    ReportColumn beneficiario = IR::column("NombreBen", "Nombre");
    beneficiario.objectName = QStringLiteral("tvDatosNombreTerc");
    ReportColumn saldo = IR::column("Cantidad", "Saldo", IR::Money | IR::Sum | IR::GroupSum);
    saldo.sortable = false;
    QList<ReportColumn> c;
    c << salRight(IR::column("CodigoUbc", "Ubicación")) << IR::column("NombreUbc", "Nombre") << cama
      << salRight(IR::column("CodigoBod", "Bodega")) << IR::column("NombreBod", "Nombre") << ingreso << paciente << beneficiario
      << salRight(IR::column("CodigoProd", "Producto")) << IR::column("NombreProd", "Nombre") << IR::column("LoteNro", "Lote", IR::Centre)
      << saldo << IR::column("Pendiente", "Pendiente por Facturar", IR::Money) << IR::column("SaldoReal", "Saldo Real", IR::Money);
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kExistenciasIngresosData{
    .formClass = QStringLiteral("TfrmStockReportDSal"),
    .caption = QStringLiteral("Informe de Existencias"),
    .columns = salColumns(),
    .excelName = QStringLiteral("Existencias_Bodega"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kExistenciasIngresosData);

} // namespace
