// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The record forms, which the
// episode hub docks when the server's rows name them, carry the event-form mark; the two
// session dialogs, opened only by the procedure-attention forms, do not. Nothing else
// runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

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
    {"TfrmPatientAdmissionEvof", newTfrmPatientAdmissionEvof},                                    // Atención Procedimiento
    {"TfrmSpecialtyRecordFormsADen", newTfrmSpecialtyRecordFormsADen, kEvent},                        // Atención Domiciliaria Enfermería
    {"TfrmSpecialtyRecordFormsCDis", newTfrmSpecialtyRecordFormsCDis, kEvent},                        // Informe de Discapacidad
    {"TfrmSpecialtyRecordFormsCDom", newTfrmSpecialtyRecordFormsCDom, kEvent},                        // Cuidador de Paciente Domiciliario
    {"TfrmSpecialtyRecordFormsEvol", newTfrmSpecialtyRecordFormsEvol, kEvent},   // Evolución Médica
    {"TfrmSpecialtyRecordFormsFite", newTfrmSpecialtyRecordFormsFite, kEvent},                        // Fisioterapía
    {"TfrmSpecialtyRecordFormsFono", newTfrmSpecialtyRecordFormsFono, kEvent},                        // FonoAudiología
    {"TfrmSpecialtyRecordFormsPsic", newTfrmSpecialtyRecordFormsPsic, kEvent},                        // Consulta Psicología
    {"TfrmSpecialtyRecordFormsResp", newTfrmSpecialtyRecordFormsResp, kEvent},                        // Terapia Respiratoria
    {"TfrmSpecialtyRecordFormsSico", newTfrmSpecialtyRecordFormsSico, kEvent},                        // PSicologia
    {"TfrmSpecialtyRecordFormsTeOc", newTfrmSpecialtyRecordFormsTeOc, kEvent},                        // Terapia Ocupacional
    {"TfrmSpecialtyRecordFormsTSoc", newTfrmSpecialtyRecordFormsTSoc, kEvent},                        // Trabajo Social
    {"TfrmSpecialtyRecordFormsVpsi", newTfrmSpecialtyRecordFormsVpsi, kEvent},                        // valoración inicial psicología
    {"TfrmSpecialtyRecordFormsVToc", newTfrmSpecialtyRecordFormsVToc, kEvent},                        // valoración inicial Terapia Ocupacional
    {"TfrmSpecialtyRecordFormsOFam", newTfrmSpecialtyRecordFormsOFam, kEvent},   // Atención Básica Orientación Familiar
    {"TfrmSpecialtyRecordFormsEvom", newTfrmSpecialtyRecordFormsEvom},                                // Atención (caregiver session)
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
