// The programme's twin consultations, cardiovascular risk ("Riesgo Cardiovascular",
// FormId 104) and nephroprotection ("Nefroprotección", FormId 105): the engine's
// consultation (reason, the event of an accident or violence, personal and family
// history, review of systems, examination, diagnoses) with the vital signs' body-mass
// index, nutritional state and abdominal-girth risk, and one laboratory block each: the
// lipid profile with its LDL by Friedewald, or the creatinine with its clearance by
// Cockcroft-Gault and the kidney stage it falls in.
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/scales/Scales.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/ProgrammeChecks.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

#include <QWidget>

#include <vector>

namespace {

using K = LayoutKind;

const LayoutRow kRiesgoDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 2},
};

const LayoutRow kRiesgoAntecedentes[] = {
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
};

const LayoutRow kRiesgoGrupoCancer[] = {
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
};

const LayoutRow kRiesgoFamiliares[] = {
    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
};

const LayoutRow kRiesgoOtrosFam[] = {
    {K::Group, "gbOtrosFam", nullptr},
    {K::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 3},
    // The grid of the systems reviewed goes on this page.
    {K::Page, "tsSistema", "Revisión x Sistema"},
    // The laboratory block, then the grid of the zones examined and the vital signs.
    {K::Page, "tsExamen", " Examen Físico "},
};

const LayoutRow kLaboratorioCard[] = {
    {K::Group, "gbExamenes", " Exámenes "},
    {K::Number, "GlucoAyunas", "Glucometría Ayunas :", nullptr, 6, 80},
    {K::Number, "GlucoPost", "Glucometría Post :", nullptr, 6, 80},
    {K::Number, "ColesterolTot", "Colesterol Total :", nullptr, 6, 80},
    {K::Number, "ColesterolHDL", "Colesterol HDL :", nullptr, 6, 80},
    {K::Number, "Trigliceridos", "Triglicéridos :", nullptr, 6, 80},
    {K::Text, "LDL", "LDL :", nullptr, 6, 120, nullptr, 0, true},
};

const char* const kIndicadorTFG =
    "0. Normal=0|1. Daño renal con TFG normal o alta. >= 90=1|2. Daño renal con leve baja de TFG. 60 a 89=2|"
    "3A. Disminución Moderada de TFG. 45 a 59=31|3B. Disminución Moderada de TFG. 30 a 44=32|"
    "4. Disminución Severa de TFG. 15 a 29=4|5. Falla Renal o Dialisis. TFG < 15=5|998. No Aplica=998|"
    "999. No hay Reporte=999";

const LayoutRow kLaboratorioNefr[] = {
    {K::Group, "gbExamenes", " Signos Vitales "},
    {K::Number, "GlucoAyunas", "Glucometría Ayunas :", nullptr, 6, 80},
    {K::Number, "GlucoPost", "Glucometría Post :", nullptr, 6, 80},
    {K::Number, "Creatinina", "Creatinina :", nullptr, 6, 80},
    {K::Number, "TFG", "T.F.G :", nullptr, 6, 80},
    {K::List, "IndicadorTFG", "Indicador T.F.G :", kIndicadorTFG, 6},
};

const LayoutRow kRiesgoSignos[] = {
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "IMC", "IMC :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Peso", "Peso (Kg) Actual * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "PesoIdeal", "Peso Ideal :", nullptr, 6, 80},
    {K::List, "EstadoNutricional", "Estado Nutricional :",
     "1. Delgadez Severa (<16)=1|2. Delgadez Moderada (16 a 16,99)=2|3. Delgadez Aceptable (17 a 18,49)=3|"
     "4. Normal (18,50 a 24,99)=4|5. Sobrepeso (>=25)=5|6. Preobeso (25 a 29,99)=6|7. Obeso (>=30)=7|"
     "8. Obeso Tipo 1 (30 a 34,99)=8|9. Obeso Tipo 2 (35 a 39,99)=9|10. Obeso Tipo 3 (>=40)=10",
     6},
    {K::Number, "PerAbdominal", "Perím. Abdominal :", nullptr, 6, 80},
    {K::Choice, "RiesgoPerimAbdominal", "Riesgo Perím. Abdominal :", "SI|NO", 6, 0, nullptr, 2},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "PerMuneca", "Perímetro Muñeca :", nullptr, 6, 80},
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kRiesgoDiagnostico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::Memo, "Analisis", "Análisis :", nullptr, 2},
};

std::vector<LayoutRow> riesgoLayout(std::span<const LayoutRow> ALaboratorio)
{
    return joinRows({kRiesgoDatos, HistoryRows::violenceEvent(), kRiesgoAntecedentes, HistoryRows::cancerScreening(),
                     kRiesgoGrupoCancer, HistoryRows::cancerOrgans(), HistoryRows::gestationsAndHistory(),
                     kRiesgoFamiliares, HistoryRows::familyHistory(), HistoryRows::familyCancer(), kRiesgoOtrosFam,
                     ALaboratorio, kRiesgoSignos, HistoryRows::consultationDiagnoses(), kRiesgoDiagnostico});
}

// The save's checks, in order: the consultation's (the required fields, the event's), then
// the review of systems, the vital signs and the examination's annotations.
const std::vector<SaveCheck> kRiesgoChecks = joinChecks({consultationChecks(), ProgrammeChecks::reviewSignsAndZones()});

const CareEventSpec kCardSpec = consultationSpec({.className = "TfrmPatientSafetyFormsCard",
                                                  .caption = "Riesgo Cardiovascular",
                                                  .editLibrary = "PATIENTSAFETYFORMS.BPL",
                                                  .formId = 104,
                                                  .reportCode = "PATIENTSAFETYFORMSCARD",
                                                  .lockNoun = "Riesgo Cardiovascular",
                                                  .checks = kRiesgoChecks});

const CareEventSpec kNefrSpec = consultationSpec({.className = "TfrmPatientSafetyFormsNefr",
                                                  .caption = "Nefroprotección",
                                                  .editLibrary = "PATIENTSAFETYFORMS.BPL",
                                                  .formId = 105,
                                                  .reportCode = "PATIENTSAFETYFORMSNEFR",
                                                  .lockNoun = "Nefroprotección",
                                                  .checks = kRiesgoChecks});

class RiskProgrammeConsultation : public MedicalConsultationForm {
public:
    RiskProgrammeConsultation(const CareEventSpec& ASpec, std::span<const LayoutRow> ALaboratorio, QObject* AOwner)
        : MedicalConsultationForm(ASpec, RecordLayout(riesgoLayout(ALaboratorio)), AOwner)
    {
        useSoatPrint();
        printAdmissionNotes();
        // The calculated class goes over a class picked by hand only as the user types.
        FormControls::onChange(ctl("IMC"), this, [this] {
            if (formReady())
                RecordCalculators::updateNutritionalState(this);
        });
        RecordCalculators::bindAbdominalRisk(this, [this] { return ingresoText(QStringLiteral("SexoMF")) == QLatin1String("M"); });
    }

protected:
    ClinicalDataModule* newDataModule() override { return new TdmPatientSafetyForms(this); }
};

class TfrmPatientSafetyFormsCard : public RiskProgrammeConsultation {
public:
    explicit TfrmPatientSafetyFormsCard(QObject* AOwner) : RiskProgrammeConsultation(kCardSpec, kLaboratorioCard, AOwner)
    {
        RecordCalculators::bindLdlCholesterol(this);
    }
};

class TfrmPatientSafetyFormsNefr : public RiskProgrammeConsultation {
public:
    explicit TfrmPatientSafetyFormsNefr(QObject* AOwner) : RiskProgrammeConsultation(kNefrSpec, kLaboratorioNefr, AOwner)
    {
        // As the user types: a saved record loads its rate and stage as they were saved.
        FormControls::onChange(ctl("Creatinina"), this, [this] {
            if (formReady())
                CreatininaPropertiesChange();
        });
        FormControls::onChange(ctl("TFG"), this, [this] {
            if (formReady())
                RecordCalculators::updateKidneyStage(this);
        });
    }

    void MostrarDatosForm() override
    {
        RiskProgrammeConsultation::MostrarDatosForm();
        FAnios = TdmPatientSafetyForms::calendarYears(dataset(QStringLiteral("tbIngreso")));
    }

    // The clearance by Cockcroft-Gault at every age; without a creatinine (or a weight)
    // the rate and its stage stay as they are, and so they do without the patient's age: a
    // patient with no birth date is not taken for a newborn's kidneys.
    void CreatininaPropertiesChange()
    {
        double creatinina = 0;
        double peso = 0;
        if (!FormControls::numberValue(ctl("Creatinina"), creatinina) || creatinina == 0 || !FAnios)
            return;
        if (!FormControls::numberValue(ctl("Peso"), peso))
            peso = 0;
        const std::optional<double> rate = Scales::cockcroftGault(
            *FAnios, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F"), peso, creatinina);
        if (rate)
            FormControls::setValue(ctl("TFG"), *rate);
    }

    // The patient's age in calendar years at the admission's entry (unknown without a birth date).
    std::optional<int> FAnios;
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsCard(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsCard(AOwner);
}

TfrmBase* newTfrmPatientSafetyFormsNefr(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsNefr(AOwner);
}
