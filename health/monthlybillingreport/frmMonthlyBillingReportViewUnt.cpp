// "Mensual de Facturación": the parameter form of the monthly billing report, the amounts
// invoiced in the range per accounting account, insurer and contract, by event and by
// capitation, set against production; the contracts of one modality or all of them, with
// or without the credit notes.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/monthlybillingreport/MonthlyBillingFields.h"

namespace {

SpecList<ReportField> fields()
{
    QList<ReportField> f = MonthlyBillingFields::lookups().list();
    f.append({.objectName = QStringLiteral("edTipoContrato"),
              .kind = ReportFieldKind::Choice,
              .label = QStringLiteral(" Modalidad :"),
              .field = QStringLiteral("TipoCont"),
              .items = {{QStringLiteral("T"), QStringLiteral("Todos los Contratos")},
                        {QStringLiteral("E"), QStringLiteral("Por Evento")},
                        {QStringLiteral("C"), QStringLiteral("Capitado")}},
              .initial = QStringLiteral("T")});
    f.append({.objectName = QStringLiteral("cbAddNotas"),
              .kind = ReportFieldKind::Check,
              .label = QStringLiteral("Incluir Notas Crédito"),
              .field = QStringLiteral("AddNotas")});
    return f;
}

const ReportSpec kFacturacionMensual{
    .formClass = "TfrmMonthlyBillingReportView",
    .caption = "Mensual de Facturación",
    .title = " Informe Mensual de Facturación ",
    .module = "MONTHLYBILLINGREPORT",
    .dataModule = MonthlyBillingFields::newData,
    .dates = MonthlyBillingFields::dates(),
    .fields = fields(),
    .query = {.method = "getInformeFacturacion", .fieldsTemplate = "", .index = "CuentaId;NombreFdo;ContratoNro"},
    .print = {.code = "MONTHLYBILLINGREPORTPROD"},
    .result = {.formClass = "TfrmMonthlyBillingReportData"},
    .verifyOnExits = false,
    .focus = "edFechaIni",
    .validate = MonthlyBillingFields::recheckRefusedCodes,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kFacturacionMensual);

} // namespace
