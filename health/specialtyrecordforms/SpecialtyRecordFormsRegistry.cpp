// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The record forms, which the
// episode hub docks when the server's rows name them, carry the event-form mark; the two
// session dialogs, opened only by the procedure-attention forms, do not. Nothing else
// runs on load.
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

using FormModule::kEvent;

const FormModule::Class kClasses[] = {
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

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
