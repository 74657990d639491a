// What the module registers when it loads: its form classes in their fixed order, each
// under its name. The records of a clinical event,
// which the episode hub docks when the server's rows name them, carry the event-form
// mark; the charts and the product editor, opened by the records, do not. Nothing else
// runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/preventionforms/PreventionFormsForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);
    bool eventForm = false;
};

constexpr bool kEvent = true;

const ModuleClass kClasses[] = {
    {"TfrmPreventionFormsMen5", newTfrmPreventionFormsMen5, kEvent},    // Crecimiento y Desarrollo
    {"TfrmPreventionFormsAJvn", newTfrmPreventionFormsAJvn, kEvent},    // Atención al Joven
    {"TfrmPreventionFormsAdlt", newTfrmPreventionFormsAdlt, kEvent},    // Atención al Adulto
    {"TfrmPreventionFormsPlan", newTfrmPreventionFormsPlan, kEvent},    // Planificación Familiar
    {"TfrmPreventionFormsVisn", newTfrmPreventionFormsVisn, kEvent},    // Agudeza Visual
    {"TfrmPreventionFormsVacn", newTfrmPreventionFormsVacn, kEvent},    // Plan de Vacunación
    {"TfrmPreventionFormsPreN", newTfrmPreventionFormsPreN, kEvent},    // Control Prenatal
    {"TfrmPreventionFormsDiab", newTfrmPreventionFormsDiab, kEvent},    // Diabetes / Hipertensión
    {"TfrmPreventionFormsMen2", newTfrmPreventionFormsMen2, kEvent},    // Atención al Recién Nacido
    {"TfrmPreventionFormsMen5Grfs", newTfrmPreventionFormsMen5Grfs},   // Gráficas de Crecimiento y desarrollo
    {"TfrmPreventionFormsPrEdit", newTfrmPreventionFormsPrEdit},        // Productos
    {"TfrmPreventionFormsPreNGrfs", newTfrmPreventionFormsPreNGrfs},   // Gráficas de control prenatal
    {"TfrmPreventionFormsRAdl", newTfrmPreventionFormsRAdl, kEvent},    // Atención al Adulto
};

// The registrars live in the module's own static storage, which names the module
// that registered each class.
std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make,
                               kClasses[i].eventForm ? FormRegistry::EventForm : FormRegistry::NoMark);
    return true;
}();

} // namespace
