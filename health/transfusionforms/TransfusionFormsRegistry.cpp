// What the module registers when it loads: its twelve form classes in their fixed order,
// each under its name. Nothing else runs on load.
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

const FormModule::Class kClasses[] = {
    {"TfrmTransfusionFormsAdicUnd", newTfrmTransfusionFormsAdicUnd},   // Unidades Disponibles
    {"TfrmTransfusionFormsAudt", newTfrmTransfusionFormsAudt},   // Investigación de las Reacciones Adversas
    {"TfrmTransfusionFormsCheckEnf", newTfrmTransfusionFormsCheckEnf},   // Anexo al control de transfusiones
    {"TfrmTransfusionFormsCmptItem", newTfrmTransfusionFormsCmptItem},   // Componente solicitado
    {"TfrmTransfusionFormsReac", newTfrmTransfusionFormsReac},   // Reacciones
    {"TfrmTransfusionFormsResrEdit", newTfrmTransfusionFormsResrEdit},   // Reserva
    {"TfrmTransfusionFormsResrView", newTfrmTransfusionFormsResrView},   // Reservas
    {"TfrmTransfusionFormsSolcEdit", newTfrmTransfusionFormsSolcEdit},   // Solicitud de transfusión
    {"TfrmTransfusionFormsSolcView", newTfrmTransfusionFormsSolcView},   // Solicitudes de transfusión
    {"TfrmTransfusionFormsTranInic", newTfrmTransfusionFormsTranInic},   // Inicio Transfusión
    {"TfrmTransfusionFormsTranMont", newTfrmTransfusionFormsTranMont},   // Toma de signos vitales
    {"TfrmTransfusionFormsTranView", newTfrmTransfusionFormsTranView},   // Monitoreo Transfusional
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
