// " Balance de Inventario": per product (and, as chosen, per warehouse and per batch,
// size or colour) the stock at the start of a date range, its entries and exits and the
// new balance, or only the products without movement; one warehouse at most, ranges of
// products, groups and product classifications, grouped by product group or not; and
// its data view.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "sales/salesreport/SalesReportPanel.h"

namespace balance {

using namespace InventoryReport;
using InventoryReport::Centre;
using InventoryReport::Money;
using InventoryReport::Sum;

const QString kGrupo = QStringLiteral("GrupoId");

SpecList<ReportField> panel()
{
    QList<ReportField> f;
    ReportField bodega = idLookup({.name = "edBodegaId", .label = "&Bodega :", .binding = "BuscarBodega",
                                   .check = warehouseCheck(QStringLiteral("edBodegaId")), .tagField = "BodegaId",
                                   .labelField = "NombreBod", .field = "BodegaId", .nameField = "NombreBod"});
    bodega.codeField = QStringLiteral("CodigoBod");
    f << bodega;
    f << productRange({.from = QStringLiteral("edCodigoProdIni"), .to = QStringLiteral("edCodigoProdFin"),
                       .fromLabel = QStringLiteral("&Código  Inicial :"), .toLabel = QStringLiteral("Có&digo  Final :"),
                       .fromField = QStringLiteral("CodigoProdIni"), .toField = QStringLiteral("CodigoProdFin"),
                       .fromNameLabel = QStringLiteral("lbProductoIdIni"), .toNameLabel = QStringLiteral("lbProductoIdFin"),
                       .fromNameField = QStringLiteral("NombreProdIni"), .toNameField = QStringLiteral("NombreProdFin")});
    f << SalesReportPanel::groupAndClassRanges();
    f << choice("cbAgrupa1", "&Agrupado por :",
                {{QString(), QStringLiteral("Sin Agrupar")}, {kGrupo, QStringLiteral("Grupo de Artículos")}}, QString());
    f << check("cbBodega", "Mostrar Existencias por Bodega", "Bodega", true);
    f << check("cbDetalle", "Detallado (Talla / Color / Lote)", "Detalle");
    f << check("cbSinMov", "Mostrar Solo productos Sin movimiento", "");
    return SpecList<ReportField>(f);
}

bool grouped(const ReportLauncherForm& AForm)
{
    return chosenValue(AForm, QStringLiteral("cbAgrupa1")) == kGrupo;
}

void fillParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    auto* box = qobject_cast<ImageComboBox*>(AForm.control(QStringLiteral("cbAgrupa1")));
    AParams.FieldByName(QStringLiteral("AgrupadoPor1"))->SetAsString(box->currentText());
    if (!grouped(AForm))
        return;
    AParams.FieldByName(QStringLiteral("Grupo1"))->SetAsString(kGrupo);
    AParams.FieldByName(QStringLiteral("Condicion1"))->SetAsString(ReportParams::fieldRef(kGrupo));
    AParams.FieldByName(QStringLiteral("TituloGrp1"))
        ->SetAsString(ReportParams::groupTitle({kGrupo, QStringLiteral("NombreGrp")}));
}

const ReportSpec kBalance{
    .formClass = QStringLiteral("TfrmSalesReportVBal"),
    .caption = QStringLiteral(" Balance de Inventario"),
    .title = QStringLiteral(" Balance de Inventario"),
    .module = QStringLiteral("SALESREPORT"),
    .dataModule = SalesReportPanel::dataModule,
    // No date is required.
    .dates = {.after = QStringLiteral("edBodegaId"), .fromLabel = QStringLiteral("Fecha &Inicial :"),
              .toLabel = QStringLiteral("Fecha &Final :"), .preset = DatePreset::Last30Days, .fromMissing = {},
              .toMissing = {}},
    .fields = panel(),
    .constants = {{QStringLiteral("IndSaldo"), QStringLiteral("N")}},
    .query = {.method = QStringLiteral("getInformeBalanceInv"), .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = {}},
    .print = {.code = QStringLiteral("SALESREPORTBALI")},
    .result = {.formClass = QStringLiteral("TfrmSalesReportDBal"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    // The button's own click previews; printing is in its menu.
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edBodegaId"),
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            // CargarDatosForma: the product classifications the company names.
            TTCPClientCall call(AForm.svrCont(), QStringLiteral("getParamsEmpresa"), QStringLiteral("TInventar"));
            call->getDataSet(AForm.tbEmpresa());
            showClassifications(AForm, classNames(AForm.tbEmpresa(), 3));
        },
    .fillParams = fillParams,
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            if (AForm.tbInforme()->Active())
                AForm.tbInforme()->SetIndexFieldNames(grouped(AForm) ? QStringLiteral("GrupoId;NombreProd")
                                                                     : QStringLiteral("NombreProd"));
        },
    .queryMethod =
        [](ReportLauncherForm& AForm) {
            auto* sinMov = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbSinMov")));
            return sinMov && sinMov->Checked() ? QStringLiteral("getInformeBalanceMov")
                                               : QStringLiteral("getInformeBalanceInv");
        },
};

} // namespace balance

class TfrmSalesReportVBal : public ReportLauncherForm {
public:
    explicit TfrmSalesReportVBal(QObject* AOwner = nullptr) : ReportLauncherForm(balance::kBalance, AOwner)
    {
        InventoryReport::nameClassificationCaptions(*this);
    }
};
QUORLA_REGISTER_FORM(TfrmSalesReportVBal);

namespace balance {

ReportColumn quantity(const char* AField, const char* ACaption, bool ASum, bool ASortable = true)
{
    ReportColumn c = column(AField, ACaption, ASum ? unsigned(Money) | Sum : unsigned(Money));
    c.sortable = ASortable;
    c.filtering = false;   // quantities offer no filter
    return c;
}

SpecList<ReportColumn> columns()
{
    QList<ReportColumn> c;
    c << column("CodigoProd") << column("NombreProd") << column("UnidadInv", "UM", Centre)
      << column("CodigoBod", "Bodega") << column("LoteNro", "Serial / Lote")
      << quantity("SalIni", "Saldo Ini.", true) << quantity("entradas", "Entradas", false)
      << quantity("salidas", "Salidas", true, false) << quantity("Nuevosal", "Nuevo Saldo", true);
    return SpecList<ReportColumn>(c);
}

// The warehouse column shows with the stock by warehouse or in detail, the batch column
// in detail only.
void showColumns(ReportResultGridForm& AForm)
{
    TClientDataSet* params = AForm.object(QStringLiteral("Params"));
    const auto flag = [params](const char* AField) {
        TField* f = params && params->Active() && !params->IsEmpty() ? params->FindField(QLatin1String(AField)) : nullptr;
        return f && f->AsString() == QLatin1String("S");
    };
    const bool detalle = flag("Detalle");
    if (GridColumn* c = AForm.column(QStringLiteral("tvDatosCodigoBod")))
        c->setVisible(detalle || flag("Bodega"));
    if (GridColumn* c = AForm.column(QStringLiteral("tvDatosLoteNro")))
        c->setVisible(detalle);
}

const ReportGridSpec kBalanceData{
    .formClass = QStringLiteral("TfrmSalesReportDBal"),
    .caption = QStringLiteral(" Balance de Inventario"),
    .columns = columns(),
    .excelName = QStringLiteral("Listado_Ventas_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = showColumns,
};
QUORLA_REGISTER_REPORT_GRID(kBalanceData);

} // namespace balance
