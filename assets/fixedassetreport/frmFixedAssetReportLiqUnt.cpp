// The depreciation liquidations report: the parameter form (LiqV) over a range of the
// liquidation periods the server lists, named by month and latest first, for a group,
// an asset or all, per asset or summed per group; and its data view (LiqD), which hides
// the asset columns of a summed run.
#include "assets/fixedassetreport/FixedAssetReportFields.h"
#include "assets/fixedassetreport/dmFixedAssetReportUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

namespace {

using namespace FixedAssetReport;

const QString kNoPeriodos = QStringLiteral("No existen periodos de liquidación");

ImageComboBox* chooser(const ReportLauncherForm& AForm, const char* AName)
{
    return qobject_cast<ImageComboBox*>(AForm.control(QLatin1String(AName)));
}

bool resumido(const ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbResumido")));
    return box && box->Checked();
}

ReportField periodChooser(const char* AName, const char* ALabel)
{
    return {.objectName = QLatin1String(AName), .kind = ReportFieldKind::Choice, .label = QString::fromUtf8(ALabel),
            .source = {.dataset = QStringLiteral("tbPeriodo"), .descFields = {QStringLiteral("NombrePer")},
                       .valueField = QStringLiteral("PeriodoId")}};
}

// The periods, read once: each named as it loads, the latest first.
void loadPeriods(ReportLauncherForm& AForm)
{
    TClientDataSet* periodos = AForm.dataset(QStringLiteral("tbPeriodo"));
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPeriodosLiq"), QStringLiteral("TActivoFijo"));
        call->getDataSet(periodos, AForm.dataset(QStringLiteral("tbPeriodoFld")));
    }
    if (!periodos->Active())
        return;
    periodos->AddIndex(QStringLiteral("Periodo"), QStringLiteral("PeriodoId"), TIndexOptions(ixDescending));
    periodos->SetIndexName(QStringLiteral("Periodo"));
    periodos->First();
}

// With no period listed there is nothing to ask for: refused before any request.
void needPeriods(ReportLauncherForm& AForm)
{
    for (const char* name : {"cbPeriodoIni", "cbPeriodoFin"}) {
        ImageComboBox* box = chooser(AForm, name);
        if (box->Items().Count() == 0 || box->ItemIndex() < 0)
            AForm.refuse(box, kNoPeriodos);
    }
}

void periodParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("PeriodoIni"))->SetAsInteger(chooser(AForm, "cbPeriodoIni")->editValue().toInt());
    AParams.FieldByName(QStringLiteral("PeriodoFin"))->SetAsInteger(chooser(AForm, "cbPeriodoFin")->editValue().toInt());
}

void orderRows(ReportLauncherForm& AForm)
{
    TClientDataSet* rows = AForm.tbInforme();
    if (rows->Active())
        rows->SetIndexFieldNames(resumido(AForm) ? QStringLiteral("NombreGrp") : QStringLiteral("NombreGrp;NombreAct"));
}

const ReportSpec kLiquidaciones{
    .formClass = QStringLiteral("TfrmFixedAssetReportLiqV"),
    .caption = QStringLiteral("Informe de Depreciciones de de Activos Fijos"),
    .title = QStringLiteral(" Depreciciones de Activos Fijos "),
    .module = QStringLiteral("FIXEDASSETREPORT"),
    .programCode = QStringLiteral("FIXEDASSETREPORTLIQ"),
    .dataModule = makeFixedAssetReportData,
    .dates = {.shown = false},
    .fields = {periodChooser("cbPeriodoIni", "Periodo Inicial :"), periodChooser("cbPeriodoFin", "Periodo Final :"),
               groupBox(), assetBox("Activo Fijo :"),
               {.objectName = QStringLiteral("cbResumido"), .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Resumido por Grupos de Activos Fijos"), .field = QStringLiteral("Resumido")}},
    .query = {.method = QStringLiteral("getLiquidacionesImpr"), .serverClass = QStringLiteral("TActivoFijo")},
    .print = {.code = QStringLiteral("LQFIXEDASSETREPORT")},
    .result = {.formClass = QStringLiteral("TfrmFixedAssetReportLiqD"), .library = QStringLiteral("FIXEDASSETREPORTLIQ")},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("dbGrupo"),
    .afterCreate = loadPeriods,
    .validate = needPeriods,
    .fillParams = periodParams,
    .afterLoad = orderRows,
    .printCode = [](ReportLauncherForm& f) {
        return resumido(f) ? QStringLiteral("LQGFIXEDASSETREPORT") : QStringLiteral("LQFIXEDASSETREPORT");
    },
    .resultLines = [](ReportLauncherForm& f, StringList& lines) {
        lines.add(QStringLiteral("Resumido=") + (resumido(f) ? QStringLiteral("S") : QStringLiteral("N")));
    },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kLiquidaciones);

// ---------------------------------------------------------------- the data view

SpecList<ReportColumn> liquidationColumns()
{
    ReportColumn periodo = column("PeriodoId", "Periodo");
    periodo.align = Qt::AlignHCenter;
    QList<ReportColumn> c;
    c << periodo << column("CodigoAct", "Código") << column("NombreAct", "Nombre del Activo")
      << column("CodigoGrp", "Grupo") << column("NombreGrp", "Grupo de Activos")
      << amount("DeprMes", "Depreciación Mes", true) << amount("ValorAct", "Valor Actual", true)
      << amount("DeprMesNif", "Deprec. Mes NIIF", true) << amount("ValorActNif", "Valor Actual NIIF", true)
      << column("CuentaDepId", "Cuenta Deprec.") << column("CuentaDepNifId", "Cuenta Dep NIIF");
    return SpecList<ReportColumn>(c);
}

// Only a run per asset ("Resumido=N") shows which asset each row is.
void assetColumnsByRun(ReportResultGridForm& AView)
{
    const bool porActivo = AView.line(QStringLiteral("Resumido")) == QLatin1String("N");
    for (const char* field : {"CodigoAct", "NombreAct"})
        if (GridColumn* c = AView.column(QLatin1String(field)))
            c->setVisible(porActivo);
}

const ReportGridSpec kLiquidacionesData{
    .formClass = QStringLiteral("TfrmFixedAssetReportLiqD"),
    .caption = QStringLiteral("Liquidaciones de Activos Fijos"),
    .columns = liquidationColumns(),
    .excelName = QStringLiteral("Liq_Activos_Fijos"),
    .toolbarCaption = QStringLiteral("Movimiento"),
    .sumFormat = kAmounts,
    .afterCreate = assetColumnsByRun,
};
QUORLA_REGISTER_REPORT_GRID(kLiquidacionesData);

} // namespace
