// What the module registers when it loads: its form classes, each under its name. The
// record forms, which the admission hub docks when the server's rows name them, carry
// the event-form mark; the map editors and their dialogs do not. Nothing else runs on
// load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/carerouteforms/CareRouteFormsForms.h"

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
    {"TfrmCareRouteFormsAdlt", newTfrmCareRouteFormsAdlt, kEvent},   // Adultez
    {"TfrmCareRouteFormsAJvn", newTfrmCareRouteFormsAJvn, kEvent},   // Atención al joven
    {"TfrmCareRouteFormsVEjz", newTfrmCareRouteFormsVEjz, kEvent},   // Atención vejez
    {"TfrmCareRouteFormsPInf", newTfrmCareRouteFormsPInf, kEvent},   // Atención Primera Infancia
    {"TfrmCareRouteFormsInfc", newTfrmCareRouteFormsInfc, kEvent},   // Infancia
    {"TfrmCareRouteFormsAdol", newTfrmCareRouteFormsAdol, kEvent},   // Atención al Adolescente
    {"TfrmCareRouteFormsCaMa", newTfrmCareRouteFormsCaMa, kEvent},   // Consulta Cáncer de mama
    {"TfrmCareRouteFormsAtPr", newTfrmCareRouteFormsAtPr, kEvent},   // Atención Preconcepcional
    {"TfrmCareRouteFormsTvph", newTfrmCareRouteFormsTvph, kEvent},   // Toma de VPH
    {"TfrmCareRouteFormsColp", newTfrmCareRouteFormsColp, kEvent},   // Formulario Toma de Colposcopia
    {"TfrmCareRouteFormsAtPu", newTfrmCareRouteFormsAtPu, kEvent},   // Atención del Puerperio
    {"TfrmCareRouteFormsLaMa", newTfrmCareRouteFormsLaMa, kEvent},   // Lactancia Materna
    {"TfrmCareRouteFormsInte", newTfrmCareRouteFormsInte, kEvent},   // Interrupción Voluntaria del Embarazo
    {"TfrmCareRouteFormsInst", newTfrmCareRouteFormsInst, kEvent},   // Escalas de Barthel & Lawton-Brody
    {"TfrmCareRouteFormsEcom", newTfrmCareRouteFormsEcom},           // Ecomapa
    {"TfrmCareRouteFormsNRec", newTfrmCareRouteFormsNRec},           // Nueva Relación
    {"TfrmCareRouteFormsFGram", newTfrmCareRouteFormsFGram},         // FamilioGrama
    {"TfrmCareRouteFormsFmPs", newTfrmCareRouteFormsFmPs},           // Persona
    {"TfrmCareRouteFormsFrlc", newTfrmCareRouteFormsFrlc},           // Persona (relación)
    {"TfrmCareRouteFormsPrimGrfc", newTfrmCareRouteFormsPrimGrfc},   // Gráficas de Crecimiento y desarrollo
    {"TfrmCareRouteFormsPrimGrfs", newTfrmCareRouteFormsPrimGrfs},   // Gráficas de Crecimiento y desarrollo (historia)
    {"TfrmCareRouteFormsRNac", newTfrmCareRouteFormsRNac, kEvent},   // Atención para el seguimiento al recién nacido
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make,
                               kClasses[i].eventForm ? FormRegistry::EventForm : FormRegistry::NoMark);
    return true;
}();

} // namespace
