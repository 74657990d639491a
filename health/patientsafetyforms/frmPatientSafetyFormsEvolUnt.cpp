// The package's evolution notes ("Evolución Médica", FormId 10), the engine's note on
// the module's data module:
//  - Evol: the specialty note without the phase;
//  - Soap: the SOAP reading of the same note (subjective, objective, analysis and plan,
//    orders) without the vital signs' pre-fill and with the analysis emptied, offering
//    only the copy of the admission's last note in a new note, with its own report and
//    the edit-time lock without the service exemption.
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/evolution/EvolutionNoteForm.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

namespace {

const CareEventSpec kSafetyEvolSpec = evolutionNoteSpec({.className = "TfrmPatientSafetyFormsEvol"});

const CareEventSpec kSafetySoapSpec = [] {
    CareEventSpec s = evolutionNoteSpec({.className = "TfrmPatientSafetyFormsSoap", .reportCode = "PATIENTSAFETYFORMSEV"});
    s.copyMethod = QStringLiteral("getUltEvolucion");
    s.copyQuestion = QStringLiteral(
        "Este proceso copia la información de la última Evolución. Es su responsabilidad modificar, eliminar o confirmar "
        "los datos copiados. ¿Confirma que desea copiar la información de la última Evolución?");
    return s;
}();

const LayoutChange kSafetyEvolChanges[] = {
    {LayoutOp::Remove, "Fase"},
    {LayoutOp::Change, "Analisis", {.caption = "Analisis :"}},
};

const LayoutChange kSafetySoapChanges[] = {
    {LayoutOp::Remove, "Fase"},
    {LayoutOp::Change, "Analisis", {.caption = "Analisis y Plan de Manejo :"}},
    {LayoutOp::Change, "PlanManejo", {.caption = "Ordenes Médicas :"}},
};

const EvolutionNoteVariant kSafetyEvolVariant{.changes = kSafetyEvolChanges};

const EvolutionNoteVariant kSafetySoapVariant{
    .changes = kSafetySoapChanges,
    .lockExemptService = "",
    .signs = EvolutionNoteVariant::Signs::None,
    .summaryCaption = " Registro  ",
    .summaryDate = "Fecha del Registro :",
    .copyBar = true,
};

class SafetyEvolutionNote : public EvolutionNoteForm {
public:
    SafetyEvolutionNote(const CareEventSpec& ASpec, const EvolutionNoteVariant& AVariant, QObject* AOwner)
        : EvolutionNoteForm(ASpec, AVariant, AOwner)
    {
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmPatientSafetyForms(this); }
    void memberDefaults() override
    {
        EvolutionNoteForm::memberDefaults();
        // The SOAP note's analysis and plan is written anew.
        if (&variant() == &kSafetySoapVariant)
            FormControls::setValue(FormControls::control(this, QStringLiteral("Analisis")), QString());
    }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsEvol(QObject* AOwner)
{
    return new SafetyEvolutionNote(kSafetyEvolSpec, kSafetyEvolVariant, AOwner);
}

TfrmBase* newTfrmPatientSafetyFormsSoap(QObject* AOwner)
{
    return new SafetyEvolutionNote(kSafetySoapSpec, kSafetySoapVariant, AOwner);
}
