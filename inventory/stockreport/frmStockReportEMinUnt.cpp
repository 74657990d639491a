// "Existencias Menor a la Mínima": the products whose stock is below their minimum, in
// one warehouse or all, by product, group and classification ranges, optionally grouped
// by product group; and its data view (TfrmStockReportDMin).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/stockreport/StockReportFields.h"
#include "inventory/stockreport/dmStockReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/SmallEditors.h"

namespace {

namespace IR = InventoryReport;

bool minByGroup(const ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbAgrupa1")));
    return box && box->ItemIndex() == 1;
}

SpecList<ReportField> minPanel()
{
    QList<ReportField> f;
    f << StockReportFields::warehouse("&Bodega :", "NombreBod");
    f << StockReportFields::productRange();
    f << StockReportFields::groupRange();
    for (int n = 1; n <= 3; ++n)
        f << IR::productClassRange(n);
    f << IR::choice("cbAgrupa1", "&Agrupado por :",
                {{QString(), QStringLiteral("Sin Agrupar")}, {QStringLiteral("GrupoId"), QStringLiteral("Grupo de Artículos")}},
                QString());
    f << IR::check("cbBodega", "Mostrar Existencias por Bodega", "Bodega");
    f << IR::check("ChkMosExis0", "Mostrar artículos con Existencia 0", "IndSaldo");
    return SpecList<ReportField>(f);
}

// The company's classification names title the classification ranges; unnamed ones are hidden.
void minAfterCreate(ReportLauncherForm& AForm)
{
    IR::nameClassificationCaptions(AForm);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
        call->getDataSet(AForm.tbEmpresa());
    }
    IR::showClassifications(AForm, IR::classNames(AForm.tbEmpresa(), 3));
}

void minFillParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const auto put = [&AParams](const char* AField, const QString& AValue) {
        AParams.FieldByName(QLatin1String(AField))->SetAsString(AValue);
    };
    put("OrdGrup", QStringLiteral("N"));
    if (minByGroup(AForm)) {
        put("Grupo1", QStringLiteral("GrupoId"));
        put("Condicion1", ReportParams::fieldRef(QStringLiteral("CodigoGrp")));
        put("TituloGrp1", ReportParams::groupTitle({QStringLiteral("CodigoGrp"), QStringLiteral("NombreGrp")}));
        put("OrdGrup", QStringLiteral("S"));
    }
}

const ReportSpec kExistenciasMinimas{
    .formClass = QStringLiteral("TfrmStockReportEMin"),
    .caption = QStringLiteral("Existencias Menor a la Mínima"),
    .title = QStringLiteral(" Existencias Menor a la Mínima"),
    .module = QStringLiteral("STOCKREPORT"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStockReport(AOwner); },
    .dates = {.shown = false},
    .fields = minPanel(),
    .query = {.method = QStringLiteral("getInformeExisMin"), .serverClass = QStringLiteral("TInventar"),
              .sides = {{QStringLiteral("salidas"), QStringLiteral("tbsalidas")},
                        {QStringLiteral("entradas"), QStringLiteral("tbentradas")}}},
    .print = {.code = QStringLiteral("STOCKREPORTEMIN")},
    .result = {.formClass = QStringLiteral("TfrmStockReportDMin"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodegaId"),
    .afterCreate = minAfterCreate,
    .fillParams = minFillParams,
    // Grouped by product group the rows follow the groups; otherwise the server's order.
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            if (AForm.tbInforme()->Active() && minByGroup(AForm))
                AForm.tbInforme()->SetIndexFieldNames(QStringLiteral("CodigoGrp;NombreProd"));
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kExistenciasMinimas);

SpecList<ReportColumn> minColumns()
{
    ReportColumn detalle = IR::column("LoteNro", "Detalle");
    detalle.objectName = QStringLiteral("tvDatosDetalle");
    ReportColumn cantidad = IR::column("Cantidad", nullptr, IR::Money | IR::Sum | IR::GroupSum);
    cantidad.sortable = false;
    ReportColumn minimo = IR::column("Minimo", "Mínimo", IR::Money);
    minimo.objectName = QStringLiteral("tvDatosExisMin");
    minimo.sortable = false;
    ReportColumn grupo = IR::column("CodigoGrp", "Grupo");
    grupo.objectName = QStringLiteral("tvDatosGrupoId");
    QList<ReportColumn> c;
    c << IR::column("CodigoBod", "Bodega") << IR::column("CodigoProd", "Producto")
      << IR::column("NombreProd", "Nombre del Producto") << detalle << IR::column("Vencimiento", nullptr, IR::DayDate) << cantidad
      << minimo << IR::column("UnidadInv", "UM", IR::Centre) << grupo << IR::column("NombreGrp", "Nombre Grupo");
    return SpecList<ReportColumn>(c);
}

void minViewAfterCreate(ReportResultGridForm& AForm)
{
    using StockReportFields::param;
    const bool detalle = param(AForm, "Detalle") == QLatin1String("S");
    StockReportFields::show(AForm, "tvDatosCodigoBod", detalle || param(AForm, "Bodega") == QLatin1String("S"));
    StockReportFields::show(AForm, "tvDatosDetalle", detalle);
    StockReportFields::show(AForm, "tvDatosVencimiento", detalle);
}

const ReportGridSpec kExistenciasMinimasData{
    .formClass = QStringLiteral("TfrmStockReportDMin"),
    .caption = QStringLiteral("Informe de Existencias"),
    .columns = minColumns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = minViewAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kExistenciasMinimasData);

} // namespace
