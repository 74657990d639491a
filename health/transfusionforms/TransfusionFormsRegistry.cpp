// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. Nothing else runs on load.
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
    {"TfrmTransfusionFormsAdicUnd", newTfrmTransfusionFormsAdicUnd},     // Unidades Disponibles
    {"TfrmTransfusionFormsAudt", newTfrmTransfusionFormsAudt},           // Investigación de las Reacciones Adversas
    {"TfrmTransfusionFormsCheckEnf", newTfrmTransfusionFormsCheckEnf},   // Anexo al control de transfusiones
    {"TfrmTransfusionFormsCmptItem", nullptr},                           // Componente solicitado
    {"TfrmTransfusionFormsReac", newTfrmTransfusionFormsReac},           // Reacciones
    {"TfrmTransfusionFormsResrEdit", nullptr},                           // Reserva
    {"TfrmTransfusionFormsResrView", nullptr},                           // Reservas
    {"TfrmTransfusionFormsSolcEdit", nullptr},                           // Solicitud de transfusión
    {"TfrmTransfusionFormsSolcView", nullptr},                           // Solicitudes de transfusión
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
