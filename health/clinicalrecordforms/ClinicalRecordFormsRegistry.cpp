// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The forms of a clinical event,
// which the episode hub docks when the server's rows name them, carry the event-form
// mark; the dialogs the forms open among themselves do not. Nothing else runs on load.
#include "framework/formfoundation/FormRegistry.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"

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
