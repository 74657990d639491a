// "Informe de Citas en lista de Espera": the parameter form of the patients waiting for an
// appointment (all, or only those not given one yet); each request as it loads gets the
// patient's age at it and its state's and reason's names.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/appointmentreport/AppointmentFields.h"
#include "health/appointmentreport/AppointmentRows.h"
#include "platform/data/ClientDataSet.h"

namespace {

const ReportSpec kListaEspera{
    .formClass = "TfrmAppointmentReportLstV",
    .caption = "Informe de Citas en lista de Espera",
    .title = "Citas en lista de Espera ",
    .module = kAppointmentModule,
    .library = kAppointmentLibrary,
    .dataModule = AppointmentFields::newData,
    .dates = AppointmentFields::dates(),
    .fields = {ReportLookups::site(),
               {.objectName = "cbEstado",
                .kind = ReportFieldKind::Choice,
                .label = "&Estado :",
                .field = "Estado",
                .items = {{"T", "Todas"}, {"N", "Sin Asignar"}},
                .initial = QStringLiteral("T")},
               ReportLookups::insurer(),
               AppointmentFields::patient()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getInformeCitaslistaEspera", .target = "tbLista", .fieldsTemplate = "tbCitasFld", .index = "FechaReq"},
    .print = {.code = "APPOINTMENTREPORTCLEV",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbLista"), .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")}}},
    .result = {.formClass = "TfrmAppointmentReportLstD", .objects = {{QStringLiteral("Informe"), QStringLiteral("tbLista")}}},
    .focus = "edFechaIni",
    .afterCreate = AppointmentFields::bindPatient,
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { AppointmentRows::compute(ARow, QStringLiteral("FechaSol"), false); },
};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kListaEspera);
