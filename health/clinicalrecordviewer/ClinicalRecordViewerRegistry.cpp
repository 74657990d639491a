// What the module registers when it loads: its ten form classes in their fixed order,
// each under its name. None is a clinical event
// form: they look back at records, they record none. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);
};

const ModuleClass kClasses[] = {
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

// The registrars live in the module's own static storage, which names the module
// that registered each class.
std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make);
    return true;
}();

} // namespace
