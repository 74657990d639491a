// The home nursing attention: the initial assessment, the sessions (annotation and shift) and the final assessment.
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kADen{.className = "TfrmSpecialtyRecordFormsADen",
                              .caption = "Atención Domiciliaria Enfermería",
                              .defaultFormId = 146,
                              .reportCode = "PATIENTADMISSIONADEM",
                              .lockNoun = "Atención Domiciliaria Enfermería",
                              .sessionLibrary = "SPECIALTYRECORDFORMS.BPL",
                              .sessionClass = "TfrmPatientAdmissionEvof",
                              .orderInOpening = true};
const CareEventSpec kADenSpec = procedureAttentionSpec(kADen);

const LayoutRow kADenPages[] = {
    {LayoutKind::Page, "tsValoracion", " Valoración Inicial "},
    {LayoutKind::Memo, "valoracion", "Valoración :", nullptr, 1},
    {LayoutKind::Memo, "motivoconsulta", "Motivo de la Consulta :", nullptr, 1},
    {LayoutKind::Memo, "antpersonales", "Antecedentes Personales :", nullptr, 1},
    {LayoutKind::Memo, "tratamientoplan", "Plan de Tratamiento :", nullptr, 1},
    {LayoutKind::Memo, "tratamientoobj", "Objetivo del Tratamiento :", nullptr, 1},
    // The morning and night codes are stored with their trailing blanks, as saved attentions hold them.
    {LayoutKind::Choice, "Jornada", "Jornada de Atención ",
     "Mañana=M                        |Tarde=T|Noche=N                          |Jornada Completa=C", 1, 0, nullptr, 4},
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsADen(QObject* AOwner) { return new SpecialtyProcedureForm(kADenSpec, kADen, kADenPages, AOwner); }
