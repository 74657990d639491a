// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The consultation, evolution and
// procedure forms, which the episode hub docks when the server's rows name them, carry
// the event-form mark; the scale records and lists, opened by the hub's tree and by the
// lists themselves, do not. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
    bool eventForm = false;        // a server row may name it for the episode hub to dock
};

constexpr bool kEvent = true;

const ModuleClass kClasses[] = {
    {"TfrmPatientSafetyFormsBrad", newTfrmPatientSafetyFormsBrad},          // Evaluación Riesgo de Úlcera
    {"TfrmPatientSafetyFormsEvAd", newTfrmPatientSafetyFormsEvAd},          // Eventos Adversos
    {"TfrmPatientSafetyFormsGlsw", newTfrmPatientSafetyFormsGlsw}, // Evaluación Neurológica
    {"TfrmPatientSafetyFormsNerg", newTfrmPatientSafetyFormsNerg}, // Evaluación Neurológica (list)
    {"TfrmPatientSafetyFormsRies", newTfrmPatientSafetyFormsRies},          // Valoración Riesgo Caidas
    {"TfrmPatientSafetyFormsSabn", newTfrmPatientSafetyFormsSabn}, // Sabana
    {"TfrmPatientSafetyFormsSReg", newTfrmPatientSafetyFormsSReg}, // Captura Sabana
    {"TfrmPatientSafetyFormsSVar", newTfrmPatientSafetyFormsSVar}, // Agregar Variables
    {"TfrmPatientSafetyFormsValR", newTfrmPatientSafetyFormsValR},          // Valoración de Seguridad
    {"TfrmPatientSafetyFormsVBrd", newTfrmPatientSafetyFormsVBrd},          // Escala de Braden (list)
    {"TfrmPatientSafetyFormsVenE", newTfrmPatientSafetyFormsVenE}, // Monitoreo Respiratorio
    {"TfrmPatientSafetyFormsVent", newTfrmPatientSafetyFormsVent}, // Monitoreo Respiratorio (list)
    {"TfrmPatientSafetyFormsVEvn", newTfrmPatientSafetyFormsVEvn},          // Eventos Adversos (list)
    {"TfrmPatientSafetyFormsVRsg", newTfrmPatientSafetyFormsVRsg},          // Riesgo de Caidas (list)
    {"TfrmPatientSafetyFormsVSeg", newTfrmPatientSafetyFormsVSeg},          // Valoración Seguridad (list)
    {"TfrmPatientSafetyFormsCons", newTfrmPatientSafetyFormsCons, kEvent},   // Consulta Médica
    {"TfrmPatientSafetyFormsEvol", newTfrmPatientSafetyFormsEvol, kEvent},   // Evolución Médica
    {"TfrmPatientSafetyFormsCard", newTfrmPatientSafetyFormsCard, kEvent},   // Riesgo Cardiovascular
    {"TfrmPatientSafetyFormsNefr", newTfrmPatientSafetyFormsNefr, kEvent},   // Nefroprotección
    {"TfrmPatientSafetyFormsNeur", newTfrmPatientSafetyFormsNeur, kEvent},   // Terapia Neural
    {"TfrmPatientSafetyFormsSoap", newTfrmPatientSafetyFormsSoap, kEvent},   // Evolución Médica (SOAP)
    {"TfrmPatientSafetyFormsEEnf", newTfrmPatientSafetyFormsEEnf},          // Cuidado estandarizado de Enfermeria
    {"TfrmPatientSafetyFormsVEnf", newTfrmPatientSafetyFormsVEnf},          // Cuidado estandarizado de Enfermeria (list)
    {"TfrmPatientSafetyFormsMLab", newTfrmPatientSafetyFormsMLab, kEvent},   // Medicina Laboral
    {"TfrmPatientSafetyFormsVByL", newTfrmPatientSafetyFormsVByL},          // Escalas de Barthel & Lawton-Brody (list)
    {"TfrmPatientSafetyFormsAldr", newTfrmPatientSafetyFormsAldr},          // Escala de Aldrete
    {"TfrmPatientSafetyFormsVAld", newTfrmPatientSafetyFormsVAld},          // Escala de Aldrete (list)
    {"TfrmPatientSafetyFormsEkar", newTfrmPatientSafetyFormsEkar},          // Índice de Karnofsky
    {"TfrmPatientSafetyFormsVkar", newTfrmPatientSafetyFormsVkar},          // Escala de Karnofsky (list)
};

// The registrars live in the module's own static storage, which names the module
// that registered each class.
std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (kClasses[i].make)
            gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make,
                                   kClasses[i].eventForm ? FormRegistry::EventForm : FormRegistry::NoMark);
    return true;
}();

} // namespace
