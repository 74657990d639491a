// The dental reports of a site between two dates: the CEO-D index table, the COP variables
// per patient (by insurer too) and the dental procedures with the columns the server
// names. Nothing is required; an emptied date keeps the one of the previous run. They
// only show data.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/preventionreports/PreventionFields.h"
#include "platform/data/ClientDataSet.h"

namespace {

ReportDates dentalDates()
{
    return {.after = QStringLiteral("dbSedeId"),
            .preset = DatePreset::LastWeek,
            .send = DateSend::WhenSet,
            .fromMissing = QString(),
            .toMissing = QString()};
}

const ReportSpec kCeod{
    .formClass = "TfrmPreventionReportsCeoV",
    .caption = "Informe CEO-D",
    .title = " Informe de Procedimientos odontológicos",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = dentalDates(),
    .fields = {PreventionFields::site()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getInformeCEODOdontologia", .fieldsTemplate = ""},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmPreventionReportsCeoD"},
    .mainButton = MainButton::Data,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCeod);

const ReportSpec kCops{
    .formClass = "TfrmPreventionReportsCopV",
    .caption = "Informe Cops",
    .title = "Informe Cops",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = dentalDates(),
    .fields = {PreventionFields::site(), PreventionFields::insurer()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getInformeCOPSVariables", .fieldsTemplate = "", .company = ""},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmPreventionReportsCopD"},
    .mainButton = MainButton::Data,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCops);

const ReportSpec kProcesosOdontologia{
    .formClass = "TfrmPreventionReportsOdnV",
    .caption = "Procesos Odontología",
    .title = "Informe Procesos Odontología",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = dentalDates(),
    .fields = {PreventionFields::site()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getInformeProcOdontologia", .fieldsTemplate = "", .company = "",
              .sides = {{QStringLiteral("Columnas"), QStringLiteral("tbTrabajo")}}},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmPreventionReportsOdnD",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("Columnas"), QStringLiteral("tbTrabajo")}}},
    .mainButton = MainButton::Data,
    // The captions share the scratch table with the site's code check: a reply without
    // them must leave none behind.
    .fillParams = [](ReportLauncherForm& AForm, TClientDataSet&) { AForm.tbTrabajo()->Close(); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kProcesosOdontologia);

} // namespace
