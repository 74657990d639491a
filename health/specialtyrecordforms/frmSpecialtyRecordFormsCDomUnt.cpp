// The home caregiver attention: the initial assessment, the caregiver's sessions (their activities shown line by line) and the final assessment.
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kCDom{.className = "TfrmSpecialtyRecordFormsCDom",
                              .caption = "Cuidador de Paciente Domiciliario",
                              .defaultFormId = 145,
                              .reportCode = "PATIENTADMISSIONCDOM",
                              .lockNoun = "Cuidador de Paciente Domiciliario",
                              .sessionLibrary = "SPECIALTYRECORDFORMS.BPL",
                              .sessionClass = "TfrmSpecialtyRecordFormsEvom",
                              .orderInOpening = true,
                              .caregiverSessions = true};
const CareEventSpec kCDomSpec = procedureAttentionSpec(kCDom);

const LayoutRow kCDomPages[] = {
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

TfrmBase* newTfrmSpecialtyRecordFormsCDom(QObject* AOwner) { return new SpecialtyProcedureForm(kCDomSpec, kCDom, kCDomPages, AOwner); }
