// "Resumen de Inventario": the inventory summary of one accounting period by product
// family, own stock and stock on consignment, optionally per warehouse, on the report
// family with the delivery-note module's data module; and its data view
// (TfrmDeliveryNoteReportDBal), grouped by own and consignment stock with their totals.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/deliverynotereport/dmDeliveryNoteReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

namespace {

const QString kBalAmount = QStringLiteral(",0.00;-,0.00;#");

ModuleData* balanceData(QObject* AOwner)
{
    return new TdmDeliveryNoteReport(AOwner);
}

bool balanceByWarehouse(ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbBodega")));
    return box && box->Checked();
}

// The accounting periods, the newest first, the first one chosen.
void balanceAfterCreate(ReportLauncherForm& AForm)
{
    TClientDataSet* periods = AForm.dataset(QStringLiteral("tbPeriodo"));
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPeriodosContables"), QStringLiteral("TContable"));
        call->getDataSet(periods);
    }
    if (!periods->Active())
        return;
    periods->AddIndex(QStringLiteral("Periodo"), QStringLiteral("PeriodoId"), ixDescending);
    periods->SetIndexName(QStringLiteral("Periodo"));
    AForm.fillItems(QStringLiteral("cbPeriodoId"), *periods,
                    {.descFields = {QStringLiteral("NombrePer")}, .valueField = QStringLiteral("PeriodoId")});
}

const ReportSpec kResumenInventario{
    .formClass = QStringLiteral("TfrmDeliveryNoteReportVBal"),
    .caption = QStringLiteral(" Resumen de Inventario "),
    .title = QStringLiteral("Resumen de Inventario"),
    .module = QStringLiteral("DELIVERYNOTEREPORT"),
    .program = ReportProgram::Suffix,
    .programSuffix = QStringLiteral("RSN"),
    .dataModule = balanceData,
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("cbPeriodoId"), .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Periodo :"), .field = QStringLiteral("PeriodoId"),
                // A company without accounting periods has none to summarise.
                .requiredMessage = QStringLiteral("No se ha especificado el Periodo")},
               {.objectName = QStringLiteral("cbBodega"), .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Detallado por Bodega"), .field = QStringLiteral("DetalleBod"),
                .initial = true}},
    .query = {.method = QStringLiteral("getResumenInventario"), .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = QString()},
    .print = {.code = QStringLiteral("DELIVERYNOTEREPORTRESINV")},
    .result = {.formClass = QStringLiteral("TfrmDeliveryNoteReportDBal"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("cbPeriodoId"),
    .afterCreate = balanceAfterCreate,
    .afterLoad =
        [](ReportLauncherForm& AForm) {
            TClientDataSet* rows = AForm.tbInforme();
            if (rows->Active())
                rows->SetIndexFieldNames(balanceByWarehouse(AForm) ? QStringLiteral("CodigoBod;CodigoFam")
                                                                   : QStringLiteral("CodigoFam"));
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kResumenInventario);

ReportColumn balanceCol(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption),
            .objectName = QStringLiteral("tvDatos") + QLatin1String(AField)};
}

ReportColumn balanceSum(const char* AField, const char* ACaption)
{
    ReportColumn c = balanceCol(AField, ACaption);
    c.format = kBalAmount;
    c.footer = ReportSummary::Sum;
    c.groupFooter = ReportSummary::Sum;
    return c;
}

SpecList<ReportColumn> balanceColumns()
{
    ReportColumn consigna = balanceCol("IndConsigna", "");
    consigna.hidden = true;
    consigna.groupIndex = 0;
    consigna.valueMap = {{QStringLiteral("N"), QStringLiteral("Inventario Propio")},
                         {QStringLiteral("S"), QStringLiteral("Inventario en Consignación")}};
    ReportColumn lote = balanceCol("LoteNro", "Lote");
    lote.hidden = true;
    QList<ReportColumn> c;
    c << consigna << balanceCol("CodigoBod", "Bodega") << balanceCol("NombreBod", "Nombre")
      << balanceCol("CodigoFam", "Familia") << balanceCol("NombreFam", "Nombre") << lote
      << balanceSum("Cantidad", "Saldo") << balanceSum("CostoTotal", "Costo Total");
    return SpecList<ReportColumn>(c);
}

void balanceViewAfterCreate(ReportResultGridForm& AForm)
{
    TClientDataSet* p = AForm.object(QStringLiteral("Params"));
    TField* f = p && p->Active() && !p->IsEmpty() ? p->FindField(QStringLiteral("DetalleBod")) : nullptr;
    const bool byWarehouse = f && f->AsString() == QLatin1String("S");
    for (const char* name : {"tvDatosCodigoBod", "tvDatosNombreBod"})
        if (GridColumn* c = AForm.column(QLatin1String(name)))
            c->setVisible(byWarehouse);
}

const ReportGridSpec kResumenInventarioData{
    .formClass = QStringLiteral("TfrmDeliveryNoteReportDBal"),
    .caption = QStringLiteral("Resumen de Inventario"),
    .columns = balanceColumns(),
    .excelName = QStringLiteral("Resumen_Inv"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = balanceViewAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kResumenInventarioData);

} // namespace
