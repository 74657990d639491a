// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The care-event members, the
// transfusion monitor and the flow sheet, which the episode hub docks when the server's
// rows name them, carry the event-form mark; the templates, the flow sheet's dialogs and
// the monitor's own dialogs do not. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/morbidityforms/MorbidityFormsForms.h"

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
    {"TfrmPatientAdmissionPreV", newTfrmPatientAdmissionPreV, kEvent},     // Asesoría Pre-Prueba VIH
    {"TfrmMorbidityFormsTOcp", newTfrmMorbidityFormsTOcp, kEvent},       // Terapia Ocupacional
    {"TfrmMorbidityFormsAdmTfs", newTfrmMorbidityFormsAdmTfs},             // Toma de signos vitales
    {"TfrmMorbidityFormsInicTfs", newTfrmMorbidityFormsInicTfs},            // Inicio Transfusión
    {"TfrmMorbidityFormsNrgE", newTfrmMorbidityFormsNrgE},               // Signos Neurólogicos
    {"TfrmMorbidityFormsNrg", newTfrmMorbidityFormsNrg},                // Lectura Signos Neurólogicos
    {"TfrmMorbidityFormsPrgm", newTfrmMorbidityFormsPrgm},               // Partograma
    {"TfrmMorbidityFormsTrsp", newTfrmMorbidityFormsTrsp, kEvent},       // Terapia Respiratoria
    {"TfrmMorbidityFormsTrsSg", newTfrmMorbidityFormsTrsSg, kEvent},      // Monitoreo Transfusional
    {"TfrmMorbidityFormsIncM", newTfrmMorbidityFormsIncM, kEvent},       // Incapacidad Médica
    {"TfrmMorbidityFormsCPQx", newTfrmMorbidityFormsCPQx, kEvent},       // Consulta Médica Preanéstesica
    {"TfrmMorbidityFormsCons", newTfrmMorbidityFormsCons, kEvent},       // Consulta Endocrinología
    {"TfrmMorbidityFormsEcoT", newTfrmMorbidityFormsEcoT, kEvent},       // Ecográfia de Tiroides
    {"TfrmMorbidityFormsPlntEdit", newTfrmMorbidityFormsPlntEdit}, // Plantilla
    {"TfrmMorbidityFormsPlntView", newTfrmMorbidityFormsPlntView}, // Plantillas
    {"TfrmMorbidityFormsCron", newTfrmMorbidityFormsCron, kEvent},  // Diabetes / Hipertensión
    {"TfrmMorbidityFormsMen5", newTfrmMorbidityFormsMen5, kEvent},// Crecimiento y Desarrollo
    {"TfrmMorbidityFormsSabn", newTfrmMorbidityFormsSabn, kEvent},       // Sabana
    {"TfrmMorbidityFormsSReg", newTfrmMorbidityFormsSReg},               // Captura Sabana
    {"TfrmMorbidityFormsSVar", newTfrmMorbidityFormsSVar},               // Agregar Variables
    {"TfrmMorbidityFormsNeur", newTfrmMorbidityFormsNeur, kEvent},       // Consulta Médica
    {"TfrmMorbidityFormsCurH", newTfrmMorbidityFormsCurH, kEvent},       // Curación de Heridas
    {"TfrmMorbidityFormsPosV", newTfrmMorbidityFormsPosV, kEvent},       // Asesoría Pos-Prueba VIH
    {"TfrmMorbidityFormsCanP", newTfrmMorbidityFormsCanP, kEvent},       // Consulta de Detección Temprana de Cáncer de Próstata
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
