// What the module registers when it loads: its twelve form classes in their fixed order,
// each under its name. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/transfusionforms/TransfusionFormsForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
};

const ModuleClass kClasses[] = {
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
