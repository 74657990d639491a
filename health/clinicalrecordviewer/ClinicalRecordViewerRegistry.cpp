// What the module registers when it loads: its ten form classes in their fixed order,
// each under its name once its form is part of the module. None is a clinical event
// form: they look back at records, they record none. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
};

const ModuleClass kClasses[] = {
    {"TfrmClinicalRecordViewerHPyP", newTfrmClinicalRecordViewerHPyP},   // Historia Promoción y Prevención
    {"TfrmClinicalRecordViewerView", newTfrmClinicalRecordViewerView},   // Consulta Historia Clínica
    {"TfrmClinicalRecordViewerCerV", nullptr},   // Certificado de crecimiento y desarrollo
    {"TfrmClinicalRecordViewerUniH", nullptr},   // Unificar historias clínicas
    {"TfrmClinicalRecordViewerDCyD", nullptr},   // Informe AIEPI
    {"TfrmClinicalRecordViewerVCyD", nullptr},   // Informe AIEPI (vista)
    {"TfrmClinicalRecordViewerDLab", nullptr},   // Resultados de laboratorio
    {"TfrmClinicalRecordViewerVLab", nullptr},   // Resultados de laboratorio (vista)
    {"TfrmClinicalRecordViewerDLaE", nullptr},   // Resultados de laboratorio por examen
    {"TfrmClinicalRecordViewerImpr", newTfrmClinicalRecordViewerImpr},   // Imprimir Historia Clínica
};

// The registrars live in the module's own static storage, which names the module
// that registered each class.
std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (kClasses[i].make)
            gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make);
    return true;
}();

} // namespace
