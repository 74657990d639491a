// The psychology attention: the initial psychological assessment and the sessions; its own edit rule (from the time of care, lifted by "ACT" and in admissions of service type "E").
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kSico{.className = "TfrmSpecialtyRecordFormsSico",
                              .caption = "PSicologia",
                              .defaultFormId = 141,
                              .reportCode = "PATIENTADMISSIONSICO",
                              .lockNoun = nullptr,
                              .sessionLibrary = "CLINICALRECORDFORMS.BPL",
                              .sessionClass = "TfrmClinicalRecordFormsAten",
                              .summaryPage = false,
                              .finalAssessment = false};
const CareEventSpec kSicoSpec = procedureAttentionSpec(kSico);

const LayoutRow kSicoPages[] = {
    {LayoutKind::Page, "tsValoracion", " Valoración Inicial "},
    {LayoutKind::Memo, "valpsicologica", "Motivo de Valoración Psicológica :", nullptr, 1},
    {LayoutKind::Memo, "objetivos", "Objetivos :", nullptr, 1},
    {LayoutKind::Memo, "metodologia", "Metodologia :", nullptr, 1},
    {LayoutKind::Group, "gbResultados", "Resultados de la Valoración : "},
    {LayoutKind::Memo, "examental", "Examen Mental :", nullptr, 1},
    {LayoutKind::Memo, "histpersonal", "Historia Personal y Familiar :", nullptr, 1},
    {LayoutKind::Memo, "dervulnerados", "Derechos Vulnerados y/o Amenazados :", nullptr, 1},
    {LayoutKind::Group, "gbAreas", "Valoración por áreas : "},
    {LayoutKind::Memo, "areaemocional", "Área emocional - afectiva :", nullptr, 1},
    {LayoutKind::Memo, "areacognitiva", "Área Cognitiva - adaptativa :", nullptr, 1},
    {LayoutKind::Memo, "arealenguaje", "Área del Lenguaje :", nullptr, 1},
    {LayoutKind::Memo, "areasensorio", "Área Sensorio - Motriz :", nullptr, 1},
    {LayoutKind::Group, "gbConcepto", nullptr},
    {LayoutKind::Memo, "entrevistafam", "Entrevista con Familiares o Cuidadores :", nullptr, 1},
    {LayoutKind::Memo, "concpsicologica", "Concepto Valoración Psicológia de verificación de Derechos :", nullptr, 1},
    {LayoutKind::Memo, "concluciones", "Concluciones y Recomendaciones :", nullptr, 1},
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsSico(QObject* AOwner) { return new SpecialtyProcedureForm(kSicoSpec, kSico, kSicoPages, AOwner); }
