// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The consultation, evolution and
// procedure forms, which the episode hub docks when the server's rows name them, carry
// the event-form mark; the scale records and lists, opened by the hub's tree and by the
// lists themselves, do not. Nothing else runs on load.
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

using FormModule::kEvent;

const FormModule::Class kClasses[] = {
    {"TfrmPatientSafetyFormsBrad", newTfrmPatientSafetyFormsBrad},          // Evaluación Riesgo de Úlcera
    {"TfrmPatientSafetyFormsEvAd", newTfrmPatientSafetyFormsEvAd},          // Eventos Adversos
    {"TfrmPatientSafetyFormsGlsw", newTfrmPatientSafetyFormsGlsw}, // Evaluación Neurológica
    {"TfrmPatientSafetyFormsNerg", newTfrmPatientSafetyFormsNerg}, // Evaluación Neurológica (list)
    {"TfrmPatientSafetyFormsRies", newTfrmPatientSafetyFormsRies},          // Valoración Riesgo Caidas
    {"TfrmPatientSafetyFormsSabn", newTfrmPatientSafetyFormsSabn}, // Sabana
    {"TfrmPatientSafetyFormsSReg", newTfrmPatientSafetyFormsSReg}, // Captura Sabana
    {"TfrmPatientSafetyFormsSVar", newTfrmPatientSafetyFormsSVar}, // Agregar Variables
    {"TfrmPatientSafetyFormsValR", newTfrmPatientSafetyFormsValR},          // Valoración de Seguridad
    {"TfrmPatientSafetyFormsVBrd", newTfrmPatientSafetyFormsVBrd},          // Escala de Braden (list)
    {"TfrmPatientSafetyFormsVenE", newTfrmPatientSafetyFormsVenE}, // Monitoreo Respiratorio
    {"TfrmPatientSafetyFormsVent", newTfrmPatientSafetyFormsVent}, // Monitoreo Respiratorio (list)
    {"TfrmPatientSafetyFormsVEvn", newTfrmPatientSafetyFormsVEvn},          // Eventos Adversos (list)
    {"TfrmPatientSafetyFormsVRsg", newTfrmPatientSafetyFormsVRsg},          // Riesgo de Caidas (list)
    {"TfrmPatientSafetyFormsVSeg", newTfrmPatientSafetyFormsVSeg},          // Valoración Seguridad (list)
    {"TfrmPatientSafetyFormsCons", newTfrmPatientSafetyFormsCons, kEvent},   // Consulta Médica
    {"TfrmPatientSafetyFormsEvol", newTfrmPatientSafetyFormsEvol, kEvent},   // Evolución Médica
    {"TfrmPatientSafetyFormsCard", newTfrmPatientSafetyFormsCard, kEvent},   // Riesgo Cardiovascular
    {"TfrmPatientSafetyFormsNefr", newTfrmPatientSafetyFormsNefr, kEvent},   // Nefroprotección
    {"TfrmPatientSafetyFormsNeur", newTfrmPatientSafetyFormsNeur, kEvent},   // Terapia Neural
    {"TfrmPatientSafetyFormsSoap", newTfrmPatientSafetyFormsSoap, kEvent},   // Evolución Médica (SOAP)
    {"TfrmPatientSafetyFormsEEnf", newTfrmPatientSafetyFormsEEnf},          // Cuidado estandarizado de Enfermeria
    {"TfrmPatientSafetyFormsVEnf", newTfrmPatientSafetyFormsVEnf},          // Cuidado estandarizado de Enfermeria (list)
    {"TfrmPatientSafetyFormsMLab", newTfrmPatientSafetyFormsMLab, kEvent},   // Medicina Laboral
    {"TfrmPatientSafetyFormsVByL", newTfrmPatientSafetyFormsVByL},          // Escalas de Barthel & Lawton-Brody (list)
    {"TfrmPatientSafetyFormsAldr", newTfrmPatientSafetyFormsAldr},          // Escala de Aldrete
    {"TfrmPatientSafetyFormsVAld", newTfrmPatientSafetyFormsVAld},          // Escala de Aldrete (list)
    {"TfrmPatientSafetyFormsEkar", newTfrmPatientSafetyFormsEkar},          // Índice de Karnofsky
    {"TfrmPatientSafetyFormsVkar", newTfrmPatientSafetyFormsVkar},          // Escala de Karnofsky (list)
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
