// What the module registers when it loads: its ten form classes in their fixed order,
// each under its name. None is a clinical event
// form: they look back at records, they record none. Nothing else runs on load.
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

const FormModule::Class kClasses[] = {
    {"TfrmClinicalRecordViewerHPyP", newTfrmClinicalRecordViewerHPyP},   // Historia Promoción y Prevención
    {"TfrmClinicalRecordViewerView", newTfrmClinicalRecordViewerView},   // Consulta Historia Clínica
    {"TfrmClinicalRecordViewerCerV", newTfrmClinicalRecordViewerCerV},   // Certificado de Crecimiento y Desarrollo
    {"TfrmClinicalRecordViewerUniH", newTfrmClinicalRecordViewerUniH},   // Unificar Historia Clínica
    {"TfrmClinicalRecordViewerDCyD", newTfrmClinicalRecordViewerDCyD},   // Datos AIEPI
    {"TfrmClinicalRecordViewerVCyD", newTfrmClinicalRecordViewerVCyD},   // AIEPI
    {"TfrmClinicalRecordViewerDLab", newTfrmClinicalRecordViewerDLab},   // Resultados Laboratorio (detalle)
    {"TfrmClinicalRecordViewerVLab", newTfrmClinicalRecordViewerVLab},   // Resultados Laboratorio
    {"TfrmClinicalRecordViewerDLaE", newTfrmClinicalRecordViewerDLaE},   // Resultados Laboratorio por entidad
    {"TfrmClinicalRecordViewerImpr", newTfrmClinicalRecordViewerImpr},   // Imprimir Historia Clínica
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
