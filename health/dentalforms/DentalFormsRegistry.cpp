// What the module registers when it loads: its form classes, each under its name once its
// form is part of the module. The consultation and the control visit, which the episode
// hub docks when the server's rows name them, carry the event-form mark; the line
// editors they open do not. Nothing else runs on load.
#include "health/dentalforms/DentalFormsForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

using FormModule::kEvent;

const FormModule::Class kClasses[] = {
    {"TfrmDentalFormsOdon", newTfrmDentalFormsOdon, kEvent},   // Consulta Odontología
    {"TfrmDentalFormsOCtl", newTfrmDentalFormsOCtl, kEvent},    // Consulta Odontología (control)
    {"TfrmDentalFormsTrat", newTfrmDentalFormsTrat},           // Tratamiento
    {"TfrmDentalFormsProc", newTfrmDentalFormsProc},           // Procedimiento
    {"TfrmDentalFormsFluo", newTfrmDentalFormsFluo},           // Registro Indivindual de Odonotologia
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
