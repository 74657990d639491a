// "Citas Médicas Anuladas": the parameter form of the cancelled appointments of a site
// (required), a date range and a professional.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/appointmentreport/AppointmentFields.h"
#include "health/appointmentreport/AppointmentRows.h"
#include "platform/data/ClientDataSet.h"

#include <QLabel>

namespace {

ReportField requiredSite()
{
    ReportField f = ReportLookups::site();
    f.requiredMessage = QStringLiteral("No se ha especificado la Sede para generar la Consulta");
    return f;
}

const ReportSpec kAnuladas{
    .formClass = "TfrmAppointmentReportAnlV",
    .caption = "Citas Médicas Anuladas",
    .title = " Reporte de Citas Médicas Anuladas ",
    .module = kAppointmentModule,
    .library = kAppointmentLibrary,
    .dataModule = AppointmentFields::newData,
    .dates = AppointmentFields::dates(),
    .fields = {requiredSite(), AppointmentFields::professional()},
    .paramsRow = ParamsRow::Edited,
    // The reply brings the state's name column itself.
    .query = {.method = "getCitasAnulImpr", .fieldsTemplate = "", .index = "FechaCta;NombreUsr;FechaIni"},
    .print = {.code = "APPOINTMENTREPORTANUL"},
    .result = {.formClass = "TfrmAppointmentReportAnlD"},
    .focus = "edFechaIni",
    // Only the professional's name starts empty: the site's reads "Nombre" until a site is set.
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            if (QLabel* name = AForm.nameLabel(QStringLiteral("dbSedeId")); name && name->text().isEmpty())
                name->setText(QStringLiteral("Nombre"));
        },
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { AppointmentRows::compute(ARow, QStringLiteral("FechaCta"), true); },
};

} // namespace

QUORLA_REGISTER_REPORT_LAUNCHER(kAnuladas);
