// The finished-treatments report on the report family: the treatments finished in a
// period at a site, one row per treatment with the patient's sex, birth date, age,
// insurer and telephone, printed as "MEDICALTREATMENTSTER" or shown in its data view.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/common/ReportLookups.h"
#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"

namespace {

const ReportSpec kTerminados{
    .formClass = "TfrmMedicalTreatmentsITra",
    .caption = "Tratamientos Terminados",
    .title = " Informe Tratamientos Terminados ",
    .module = "MEDICALTREATMENTS",
    .programCode = "MEDICALTREATMENTSTER",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmMedicalTreatments(o); },
    // Neither date is required: an emptied one goes as no date, never as the date of
    // the run before, which the panel no longer shows.
    .dates = {.fromLabel = "Fecha Inicial :",
              .toLabel = "Fecha Final :",
              .preset = DatePreset::LastWeek,
              .fromMissing = "",
              .toMissing = ""},
    .fields = {ReportLookups::siteId(QStringLiteral("Sede :"))},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getTratamientosTerImpr"},
    .print = {.code = "MEDICALTREATMENTSTER"},
    .result = {.formClass = "TfrmMedicalTreatmentsData", .newTab = true},
    .focus = "edFechaIni",
    // Each run starts without rows: a reply that brings none shows none of the run before.
    .fillParams = [](ReportLauncherForm& f, TClientDataSet&) { f.tbInforme()->Close(); },
    .computeRow = [](ReportLauncherForm&, TClientDataSet& row) { TreatmentRows::reportRow(row); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kTerminados);

const ReportGridSpec kTerminadosData{
    .formClass = "TfrmMedicalTreatmentsData",
    .caption = "Informe Tratamientos Terminados",
    .columns = {{.field = "FechaIni", .caption = "Fecha", .format = "dd/mm/yyyy"},
                {.field = "NumeroNit", .caption = "Identificación"},
                {.field = "NombreBen", .caption = "Nombre Beneficiario"},
                {.field = "SexoCalc", .caption = "Sexo"},
                {.field = "FechaNac", .caption = "FechaNac", .format = "dd/mm/yyyy"},
                {.field = "EdadAA", .caption = "Edad"},
                {.field = "CodigoFdo", .caption = "Cod. Aseg."},
                {.field = "NombreFdo", .caption = "Aseguradora"},
                {.field = "Telefono", .caption = "Telefono"},
                {.field = "CodigoSede", .caption = "Sede"},
                {.field = "NombreSede", .caption = "Nombre de la Sede"}},
    .excelName = "Informe Tratamientos Terminados",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kTerminadosData);

} // namespace
