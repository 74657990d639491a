// The physiotherapy attention: history, family history, the physiotherapist's assessment and current condition, the sessions and the final assessment.
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kFite{.className = "TfrmSpecialtyRecordFormsFite",
                              .caption = "Fisioterapía",
                              .defaultFormId = 137,
                              .reportCode = "PATIENTADMISSIONFITE",
                              .lockNoun = "Fisioterapía",
                              .sessionLibrary = "CLINICALRECORDFORMS.BPL",
                              .sessionClass = "TfrmClinicalRecordFormsAten"};
const CareEventSpec kFiteSpec = procedureAttentionSpec(kFite);

// The pain scales: 0 to 10 with their degree.
const char* const kPain = "0 - Ausente=0|1 - Leve=1|2 - Leve=2|3 - Leve=3|4 - Moderado=4|5 - Moderado=5|6 - Moderado=6|"
                          "7 - Severo=7|8 - Severo=8|9 - Severo=9|10 - Intenso=10";

const LayoutRow kFitePages[] = {
    {LayoutKind::Page, "tsAntecedentes", " Antecedentes  "},
    {LayoutKind::Memo, "Diagnostico", "Diagnóstico (Monito Consulta) :", nullptr, 1},
    {LayoutKind::Memo, "antpatologicos", "Patológicos :", nullptr, 1},
    {LayoutKind::Memo, "antquirurgicos", "Quirúrgicos :", nullptr, 1},
    {LayoutKind::Memo, "anttraumaticos", "Traumáticos :", nullptr, 1},
    {LayoutKind::Memo, "antfarmacologicos", "Farmacológico :", nullptr, 1},
    {LayoutKind::Memo, "antneurodesarrollo", "Neurodesarrollo :", nullptr, 1},
    {LayoutKind::Memo, "antginecobstetra", "Ginecobstétricos :", nullptr, 1},
    {LayoutKind::Memo, "anturinarios", "Urinarios :", nullptr, 1},
    {LayoutKind::Memo, "antcardiovascular", "Cardiovascular :", nullptr, 1},
    {LayoutKind::Memo, "nivelfisico", "Nivel de actividad física :", nullptr, 1},
    {LayoutKind::Memo, "antterapeutico", "Manejo terapéutico previo :", nullptr, 1},

    {LayoutKind::Page, "tsFamiliares", "Antecedentes Familiares"},
    {LayoutKind::Group, "gbFamiliares", "Antecedentes Familiares :"},
    {LayoutKind::CheckNull, "diabetesfam", "Diabetes", nullptr, 3},
    {LayoutKind::CheckNull, "cancerfam", "Cáncer", nullptr, 3},
    {LayoutKind::CheckNull, "htafam", "Hipertensión Arterial", nullptr, 3},
    {LayoutKind::Memo, "otrosantecedentesfam", "Otros Antecedentes :", nullptr, 3},

    {LayoutKind::Page, "tsValoracion", " Valoración Fisioterapéutica "},
    {LayoutKind::Memo, "estadopiel", "Estado de la piel :", nullptr, 1},
    {LayoutKind::Choice, "cicatriz", "Cicatriz :", "Si=SI|No=NO", 1, 0, nullptr, 2},
    {LayoutKind::Memo, "cicatrizloc", "Localización :", nullptr, 1},
    {LayoutKind::List, "Edema", "Edema :", "Severo=S|Leve=L|Moderado=M|No Presenta=-", 1},
    {LayoutKind::Group, "gbDolor", "DOLOR :"},
    {LayoutKind::List, "dolorreposo", "En Reposo :", kPain, 1},
    {LayoutKind::List, "dolormovito", "En Movimiento :", kPain, 1},
    {LayoutKind::List, "dolorpalpacion", "En Palpación :", kPain, 1},
    {LayoutKind::Group, "gbExamen", nullptr},
    {LayoutKind::List, "sensibilidad", "Sensibilidad :", "Hipostesia=L|Hiperestesia=H|Anestesia=A|Conservada=C", 1},
    {LayoutKind::Memo, "sensibilidadloc", "Localización :", nullptr, 1},
    {LayoutKind::Choice, "atrofia", "Atrofia :", "Si=SI|No=NO", 1, 0, nullptr, 2},
    {LayoutKind::Memo, "atrofialoc", "Localización :", nullptr, 1},
    {LayoutKind::Choice, "retmuscular", "Retracciones Musculares :", "NO=N|Moderado=M|Leve=L|Severo= S", 1, 0, nullptr, 4},
    {LayoutKind::Memo, "retmuscularloc", "Localización :", nullptr, 1},
    {LayoutKind::Memo, "movilidadart", "Movilidad Articular Conservada :", nullptr, 1},
    {LayoutKind::Memo, "movilidadartloc", "Localización :", nullptr, 1},
    {LayoutKind::Group, "gbFuerza", "Fuerza Muscular"},
    {LayoutKind::Memo, "fuerzaextsup", "Miembro Superior :", nullptr, 1},
    {LayoutKind::Memo, "fuerzacolumna", "Columna :", nullptr, 1},
    {LayoutKind::Memo, "fuerzacabcue", "Cabeza Y Cuello :", nullptr, 1},
    {LayoutKind::Memo, "fuerzaextinf", "Miembro Inferior :", nullptr, 1},

    {LayoutKind::Page, "tsCondicion", " Condición Actual "},
    {LayoutKind::Memo, "condicionactual", "Condición Actual :", nullptr, 1},
    {LayoutKind::Memo, "sintomas", "Síntomas :", nullptr, 1},
    {LayoutKind::Memo, "lesion", "Mecanismo de lesión o enfermedad :", nullptr, 1},
    {LayoutKind::Memo, "medicamentos", "Medicamentos :", nullptr, 1},
    {LayoutKind::Memo, "valoracioninicial", "Valoración Inicial :", nullptr, 1},
    {LayoutKind::Memo, "fisioterapeutico", "DIAGNÓSTICO FISIOTERAPÉUTICO :", nullptr, 1},
    {LayoutKind::Memo, "objetivoplan", "OBJETIVOS DE MANEJO Y PLAN DE INTERVENCIÓN :", nullptr, 1},
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsFite(QObject* AOwner) { return new SpecialtyProcedureForm(kFiteSpec, kFite, kFitePages, AOwner); }
