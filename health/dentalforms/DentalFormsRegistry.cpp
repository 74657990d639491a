// What the module registers when it loads: its form classes, each under its name once its
// form is part of the module. The consultation and the control visit, which the episode
// hub docks when the server's rows name them, carry the event-form mark; the line
// editors they open do not. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/dentalforms/DentalFormsForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
    bool eventForm = false;
};

constexpr bool kEvent = true;

const ModuleClass kClasses[] = {
    {"TfrmDentalFormsOdon", newTfrmDentalFormsOdon, kEvent},   // Consulta Odontología
    {"TfrmDentalFormsOCtl", newTfrmDentalFormsOCtl, kEvent},    // Consulta Odontología (control)
    {"TfrmDentalFormsTrat", newTfrmDentalFormsTrat},           // Tratamiento
    {"TfrmDentalFormsProc", newTfrmDentalFormsProc},           // Procedimiento
    {"TfrmDentalFormsFluo", newTfrmDentalFormsFluo},           // Registro Indivindual de Odonotologia
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (kClasses[i].make)
            gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make,
                                   kClasses[i].eventForm ? FormRegistry::EventForm : FormRegistry::NoMark);
    return true;
}();

} // namespace
