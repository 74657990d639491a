// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The forms of a clinical event,
// which the episode hub docks when the server's rows name them, carry the event-form
// mark; the dialogs the forms open among themselves do not. Nothing else runs on load.
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

using FormModule::kEvent;

const FormModule::Class kClasses[] = {
    {"TfrmClinicalRecordFormsLab", newTfrmClinicalRecordFormsLab, kEvent},   // Resultado Laboratorio
    {"TfrmClinicalRecordFormsScrn", newTfrmClinicalRecordFormsScrn},         // Imagen
    {"TfrmClinicalRecordFormsCito", newTfrmClinicalRecordFormsCito, kEvent},   // Citología
    {"TfrmClinicalRecordFormsGast", newTfrmClinicalRecordFormsGast, kEvent},   // Gastroenterología
    {"TfrmClinicalRecordFormsEcoC", newTfrmClinicalRecordFormsEcoC, kEvent},   // Ecocardiografía
    {"TfrmClinicalRecordFormsEcoP", newTfrmClinicalRecordFormsEcoP, kEvent},   // Ecográfia Pélvica
    {"TfrmClinicalRecordFormsEcoO", newTfrmClinicalRecordFormsEcoO, kEvent},   // Ecografia Obstétrica
    {"TfrmClinicalRecordFormsProc", newTfrmClinicalRecordFormsProc, kEvent},   // Procedimiento
    {"TfrmClinicalRecordFormsAten", newTfrmClinicalRecordFormsAten},           // Atención Procedimiento
    {"TfrmClinicalRecordFormsAcQx", newTfrmClinicalRecordFormsAcQx, kEvent},   // Informe Quirúrgico
    {"TfrmClinicalRecordFormsQxEd", newTfrmClinicalRecordFormsQxEd},   // Procedimiento (line editor)
    {"TfrmClinicalRecordFormsRems", newTfrmClinicalRecordFormsRems, kEvent},   // Referencia / ContraReferencia
    {"TfrmClinicalRecordFormsExam", newTfrmClinicalRecordFormsExam, kEvent},   // Resultado
    {"TfrmClinicalRecordFormsNacE", newTfrmClinicalRecordFormsNacE},           // Recién Nacido
    {"TfrmClinicalRecordFormsNacm", newTfrmClinicalRecordFormsNacm, kEvent},   // Datos del Nacimiento
    {"TfrmClinicalRecordFormsFist", newTfrmClinicalRecordFormsFist, kEvent},   // Consulta FisioTerapia
    {"TfrmClinicalRecordFormsNutr", newTfrmClinicalRecordFormsNutr, kEvent},   // Nutrición y Dietética
    {"TfrmClinicalRecordFormsPsic", newTfrmClinicalRecordFormsPsic, kEvent},   // Consulta Psicología
    {"TfrmClinicalRecordFormsObst", newTfrmClinicalRecordFormsObst, kEvent},   // Consulta Obstetrica
    {"TfrmClinicalRecordFormsLeng", newTfrmClinicalRecordFormsLeng, kEvent},   // Terapia de Lenguaje
    {"TfrmClinicalRecordFormsOcup", newTfrmClinicalRecordFormsOcup, kEvent},   // Terapia Ocupacional
    {"TfrmClinicalRecordFormsFAud", newTfrmClinicalRecordFormsFAud, kEvent},   // Consulta FonoAudiología
    {"TfrmClinicalRecordFormsEco2", newTfrmClinicalRecordFormsEco2, kEvent},   // Ecografia Pelvica/Obstétrica
    {"TfrmClinicalRecordFormsTras", newTfrmClinicalRecordFormsTras},           // Asignar Traslado
    {"TfrmClinicalRecordFormsNut2", newTfrmClinicalRecordFormsNut2, kEvent},   // Nutrición y Dietética
    {"TfrmClinicalRecordFormsCPat", newTfrmClinicalRecordFormsCPat, kEvent},   // Ciclo Patología
    {"TfrmClinicalRecordFormsTblE", newTfrmClinicalRecordFormsTblE, kEvent},   // Parto Humanizado
    {"TfrmClinicalRecordFormsNPsc", newTfrmClinicalRecordFormsNPsc, kEvent},   // Consulta NeuroPsicologica
    {"TfrmClinicalRecordFormsAutD", newTfrmClinicalRecordFormsAutD},           // Referencia
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
