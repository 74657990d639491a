// "Servicios Por Atención": the services given per care episode, filtered by site,
// insurer, patient, professional and dates (only the first required; an empty date goes
// as none). "&Generar" shows the rows; nothing is printed.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/preventionreports/PreventionFields.h"

namespace {

ReportField patientBox()
{
    return {.objectName = QStringLiteral("edBenefici"),
            .label = QStringLiteral("Historia :"),
            .field = QStringLiteral("HistoriaId"),
            .lookup = QStringLiteral("BuscarBeneficiario")};
}

const ReportSpec kServiciosAtencion{
    .formClass = "TfrmPreventionReportsVAtn",
    .caption = "Servicios Por Atención",
    .title = " Servicios Por Atención",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = {.after = QStringLiteral("edUsuarioId"), .preset = DatePreset::LastWeek, .send = DateSend::WhenSet,
              .toMissing = QString()},
    .fields = {PreventionFields::site(), PreventionFields::insurer(),
               patientBox(), PreventionFields::professional()},
    .query = {.method = "getConsultasAtn", .fieldsTemplate = "", .index = "FechaAtn;NumeroNit"},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmPreventionReportsDAtn"},
    .mainButton = MainButton::Data,
    .dataCaption = "&Generar",
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            ReportLookups::bindPatient(AForm, QStringLiteral("edBenefici"),
                                       QStringLiteral("El Número de Identificación especificado no es válido"));
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kServiciosAtencion);

} // namespace
