// "Consultas entre fechas" and "Estudio Clínico entre fechas": the consultations, or the
// emergency-care times of the clinical study, of a site between two dates, each row with
// the patient's age and age group at the attention.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/preventionreports/PreventionFields.h"

namespace {

ReportDates requiredDays()
{
    return {.after = QStringLiteral("dbSedeId"), .preset = DatePreset::Today, .send = DateSend::Day};
}

const ReportSpec kConsultas{
    .formClass = "TfrmPreventionReportsVCns",
    .caption = "Consultas entre fechas",
    .title = " Consultas ",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = requiredDays(),
    .fields = {PreventionFields::requiredSite()},
    .query = {.method = "getConsultas", .index = "FechaAtn"},
    .print = {.code = "PREVENTIONREPORTSCONS"},
    .result = {.formClass = "TfrmPreventionReportsDCns"},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
};
QUORLA_REGISTER_REPORT_LAUNCHER(kConsultas);

// The clinical study: its design right ("RUN", not "DSG") and its data view are the program's own.
const ReportSpec kEstudioClinico{
    .formClass = "TfrmPreventionReportsVIec",
    .caption = "Estudio Clínico entre fechas",
    .title = "Estudio Clínico",
    .module = "PREVENTIONREPORTS",
    .programCode = "PREVENTIONREPORTSVIEC",
    .designOption = "RUN",
    .dataModule = PreventionFields::newData,
    .dates = requiredDays(),
    // Unlike the consultations, the study may cover every site: an empty site sends 0.
    .fields = {PreventionFields::site()},
    .query = {.method = "getConsultasIec", .index = "FechaEnt"},
    .print = {.code = "PREVENTIONREPORTSCONS"},
    .result = {.formClass = "TfrmPreventionReportsDIec", .underProgram = true},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
};
QUORLA_REGISTER_REPORT_LAUNCHER(kEstudioClinico);

} // namespace
