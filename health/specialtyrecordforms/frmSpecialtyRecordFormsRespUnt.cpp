// The respiratory therapy attention: history, the initial assessment with the vital signs, the sessions and the final assessment.
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kResp{.className = "TfrmSpecialtyRecordFormsResp",
                              .caption = "Terapia Respiratoria",
                              .defaultFormId = 138,
                              .reportCode = "PATIENTADMISSIONTRES",
                              .lockNoun = "Terapia Respiratoria",
                              .sessionLibrary = "CLINICALRECORDFORMS.BPL",
                              .sessionClass = "TfrmClinicalRecordFormsAten"};
const CareEventSpec kRespSpec = procedureAttentionSpec(kResp);

const LayoutRow kRespPages[] = {
    {LayoutKind::Page, "tsAntecedentes", " Antecedentes  "},
    {LayoutKind::Memo, "motivoconsulta", "Motivo de la Consulta :", nullptr, 1},
    {LayoutKind::Memo, "antpersonales", "Antecedentes Personales :", nullptr, 1},
    {LayoutKind::Memo, "antfamiliares", "Antecedentes Familiares :", nullptr, 1},

    {LayoutKind::Page, "tsValoracion", " Valoración Inicial "},
    {LayoutKind::Group, "gbSignosVitales", "Signos Vitales :"},
    {LayoutKind::Number, "PresionArtS", "TA  S:", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtD", "TA  D:", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaCard", "FC :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaResp", "FR :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Temperatura", "T :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "SaturacionOxi", "SAT :", nullptr, 6, 80, "0"},
    {LayoutKind::Group, "gbValoracion", nullptr},
    {LayoutKind::Memo, "valoracion", "Valoración :", nullptr, 1},
    {LayoutKind::Memo, "ritmo", "Ritmo :", nullptr, 1},
    {LayoutKind::Memo, "cxMemo1", "Disnea :", nullptr, 1},
    {LayoutKind::Memo, "dolor", "Dolor :", nullptr, 1},
    {LayoutKind::Memo, "tirajes", "Tirajes :", nullptr, 1},
    {LayoutKind::Memo, "ayudasrespiratorias", "Ayudas Respiratorias :", nullptr, 1},
    {LayoutKind::Memo, "ruidos", "Ruidos :", nullptr, 1},
    {LayoutKind::Memo, "tos", "Tos :", nullptr, 1},
    {LayoutKind::Memo, "expectoraciones", "Expectoraciones : ", nullptr, 1},
    {LayoutKind::Memo, "torax", "Tamaño del tórax :", nullptr, 1},
    {LayoutKind::Memo, "impdiagnostico", "Impresión Diagnóstica :", nullptr, 1},
    {LayoutKind::Memo, "tratamientoobj", "Objetivos del Tratamiento :", nullptr, 1},
    {LayoutKind::Memo, "tratamientoplan", "Plan de Tratamiento :", nullptr, 1},
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsResp(QObject* AOwner) { return new SpecialtyProcedureForm(kRespSpec, kResp, kRespPages, AOwner); }
