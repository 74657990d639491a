// " Informe de Consumos ": the quantities and costs moved by transfers and consumptions
// in a period, per warehouse and kind of movement down to location, department, product
// and lot, narrowed to a warehouse, a health site and its location, a department and a
// user; and its data view (TfrmStockReportDCns), grouped by warehouse and movement.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/stockreport/StockReportFields.h"
#include "inventory/stockreport/dmStockReportUnt.h"

namespace {

namespace IR = InventoryReport;

CodeCheck cnsConsoleCheck(const char* AName, const char* AMethod, const char* AIdField, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = QLatin1String(AName);
    c.cls = QStringLiteral("TConsole");
    c.method = QLatin1String(AMethod);
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.tagField = QLatin1String(AIdField);
    return c;
}

SpecList<ReportField> cnsPanel()
{
    CodeCheck carpeta = cnsConsoleCheck("dbCarpetaId", "getCarpetaXCod", "CarpetaId",
                                     QStringLiteral("El código de la Dependencia especificado no es una Dependencia válida"));
    carpeta.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoCar")},
                      {.src = CodeCheckParam::Const, .name = QStringLiteral("ArbolId"), .value = QStringLiteral("3")}};
    CodeCheck usuario = cnsConsoleCheck("edUsuarioId", "getUsuarioXCod", "UsuarioId",
                                     QStringLiteral("El Número de Identificación especificado no es válido"));
    usuario.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    QList<ReportField> f;
    f << StockReportFields::warehouse() << StockReportFields::site() << StockReportFields::location();
    f << IR::idLookup({.name = "dbCarpetaId", .label = "Dependencia :", .binding = "BuscarCarpetaFull",
                   .params = {{QStringLiteral("ArbolId"), constant("3")}}, .check = carpeta, .tagField = "CarpetaId",
                   .labelField = "NombreCar", .field = "CarpetaId"});
    f << IR::idLookup({.name = "edUsuarioId", .label = "Usuario :", .binding = "BuscarUsuario", .check = usuario,
                   .tagField = "UsuarioId", .labelField = "NombreUsr", .field = "UsuarioId"});
    ReportField consolidado = IR::choice("cbInforme", "Consolidado Por :",
                                     {{QStringLiteral("TC"), QStringLiteral("Traslados y Consumos")},
                                      {QStringLiteral("TR"), QStringLiteral("Traslados")},
                                      {QStringLiteral("CN"), QStringLiteral("Consumos")}},
                                     QStringLiteral("TC"));
    consolidado.field = QStringLiteral("Consolidado");
    f << consolidado;
    return SpecList<ReportField>(f);
}

const ReportSpec kConsumos{
    .formClass = QStringLiteral("TfrmStockReportVCns"),
    .caption = QStringLiteral(" Informe de Consumos "),
    .title = QStringLiteral(" Informe de Consumos "),
    .module = QStringLiteral("STOCKREPORT"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStockReport(AOwner); },
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"), .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::Today, .send = DateSend::Day},
    .fields = cnsPanel(),
    .query = {.method = QStringLiteral("getConsumosBodega"), .serverClass = QStringLiteral("TInventar"),
              .index = QStringLiteral("NombreBod;GrupoMovito;NombreUbc;CodigoUbc;NombreCar;CodigoCar;NombreProd;LoteNro")},
    .print = {.code = QStringLiteral("STOCKREPORTCNS")},
    .result = {.formClass = QStringLiteral("TfrmStockReportDCns"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodegaId"),
};
QUORLA_REGISTER_REPORT_LAUNCHER(kConsumos);

SpecList<ReportColumn> cnsColumns()
{
    ReportColumn bodega = IR::column("CodigoBod", "Bodega", IR::Hidden);
    bodega.groupIndex = 0;
    ReportColumn movimiento = IR::column("GrupoMovito", "Movimiento", IR::Hidden);
    movimiento.groupIndex = 1;
    movimiento.valueMap = {{QStringLiteral("31"), QStringLiteral("Traslado")}, {QStringLiteral("40"), QStringLiteral("Consumo")}};
    // Each warehouse and movement shows the quantity it moved under its rows.
    ReportColumn cantidad = IR::column("Cantidad", nullptr, IR::Money | IR::GroupSum);
    cantidad.sortable = false;
    cantidad.filtering = false;
    // The lot offers no filter either.
    ReportColumn lote = IR::column("LoteNro", "Lote");
    lote.filtering = false;
    QList<ReportColumn> c;
    c << bodega << IR::column("NombreBod", "Nombre Bodega") << movimiento << IR::column("NombreTSer", "Servicio")
      << IR::column("CodigoUbc", "Ubicación") << IR::column("NombreUbc", "Nombre Ubicación") << IR::column("NombreCar", "Dependencia")
      << IR::column("CodigoProd", "Producto") << IR::column("NombreProd", "Nombre del Producto") << lote
      << cantidad << IR::column("CostoProm", "Costo Promedio", IR::Money) << IR::column("ValorTotal", "Costo Total", IR::Money);
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kConsumosData{
    .formClass = QStringLiteral("TfrmStockReportDCns"),
    .caption = QStringLiteral("Informe de Consumos"),
    .columns = cnsColumns(),
    .excelName = QStringLiteral("Existencias_Bodega"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kConsumosData);

} // namespace
