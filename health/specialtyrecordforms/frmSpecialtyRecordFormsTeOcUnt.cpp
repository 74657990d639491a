// The occupational therapy attention: history, the assessment of performance components and daily living, the sessions and the final assessment.
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kTeOc{.className = "TfrmSpecialtyRecordFormsTeOc",
                              .caption = "Terapia Ocupacional",
                              .defaultFormId = 140,
                              .reportCode = "PATIENTADMISSIONTOCU",
                              .lockNoun = "Terapia Ocupacional",
                              .sessionLibrary = "CLINICALRECORDFORMS.BPL",
                              .sessionClass = "TfrmClinicalRecordFormsAten",
                              .summaryPage = false};
const CareEventSpec kTeOcSpec = procedureAttentionSpec(kTeOc);

const LayoutRow kTeOcPages[] = {
    {LayoutKind::Page, "tsAntecedentes", " Antecedentes  "},
    {LayoutKind::Memo, "Diagnostico", "Diagnóstico Médico :", nullptr, 1},
    {LayoutKind::Memo, "antmedicos", "Antecedentes Médicos :", nullptr, 1},
    {LayoutKind::Memo, "antfamiliares", "Antecedentes Familiares :", nullptr, 1},

    {LayoutKind::Page, "tsValoracion", " Valoración"},
    {LayoutKind::Group, "gbSensorioMotor", "COMPONENTES DE EJECUCIÓN"},
    {LayoutKind::Label, "lbSensorioMotor", nullptr, nullptr, 0, 0, "COMPONENTES SENSORIO - MOTOR "},
    {LayoutKind::Memo, "fuerza", "Fuerza :", nullptr, 1},
    {LayoutKind::Memo, "resistencia", "Resistencia :", nullptr, 1},
    {LayoutKind::Memo, "miemsuperiores", "Miembros Superiores :", nullptr, 1},
    {LayoutKind::Memo, "ctrpostural", "Control Postural :", nullptr, 1},
    {LayoutKind::Memo, "mieminferior", "Miembros Inferiores :", nullptr, 1},
    {LayoutKind::Memo, "tonomuscular", "Tono Muscular :", nullptr, 1},
    {LayoutKind::Group, "gbGruesas", "HABILIDADES MOTORAS GRUESAS "},
    {LayoutKind::Memo, "marcha", "Marcha", nullptr, 1},
    {LayoutKind::Memo, "carrera", "Carrera", nullptr, 1},
    {LayoutKind::Memo, "salto", "Salto", nullptr, 1},
    {LayoutKind::Group, "gbFinas", "HABILIDADES MOTORAS FINAS"},
    {LayoutKind::Memo, "habmotorasfinas", nullptr, nullptr, 1},
    {LayoutKind::Group, "gbLateralidad", "LATERALIDAD"},
    {LayoutKind::Memo, "lateralidad", nullptr, nullptr, 1},
    {LayoutKind::Choice, "dominancia", " DOMINANCIA : ", "Derecha=Derecha|Izquierda=izquierda|Ambas Manos=ambasmanos|No Definidas=ND",
     1, 0, nullptr, 5},
    {LayoutKind::Memo, "ptromovimiento", "Patrones de Movimiento :", nullptr, 1},
    {LayoutKind::Group, "gbCognitivos", "INTEGRACIÓN COGNITIVA Y COMPONENTES COGNITIVOS"},
    {LayoutKind::Memo, "orientaciontemp", "Orientación Temporal :", nullptr, 1},
    {LayoutKind::Memo, "orientacionesp", "Orientación Espacial :", nullptr, 1},
    {LayoutKind::Memo, "capatencion", "Capacidad de Atención :", nullptr, 1},
    {LayoutKind::Memo, "memoria", "Memoria :", nullptr, 1},
    {LayoutKind::Group, "gbPerceptual", "PERCEPTUAL"},
    {LayoutKind::Memo, "identcolores", "Identificación de Colores:", nullptr, 1},
    {LayoutKind::Memo, "identformas", "Identificación de Formas:", nullptr, 1},
    {LayoutKind::Memo, "identtamanos", "Identificación de Tamaños:", nullptr, 1},
    {LayoutKind::Group, "gbPsicosociales", "DESTREZAS PSICOSOCIALES Y COMPONENTE PSICOLÓGICO"},
    {LayoutKind::Memo, "valores", "Valores:", nullptr, 1},
    {LayoutKind::Memo, "autoconcepto", "Autoconcepto :", nullptr, 1},
    {LayoutKind::Memo, "ejecrol", "Ejecución del Rol :", nullptr, 1},
    {LayoutKind::Memo, "orgtiempo", "Organización del Tiempo :", nullptr, 1},
    {LayoutKind::Group, "gbAutocuidado", "ACTIVIDADES DE LA VIDA DIARIA - AUTOCUIDADO"},
    {LayoutKind::Memo, "higieneoral", "Higiene Oral :", nullptr, 1},
    {LayoutKind::Memo, "higieneorinar", "Higiene para Orinar - Defecar :", nullptr, 1},
    {LayoutKind::Memo, "higienemenor", "Higiene Menor :", nullptr, 1},
    {LayoutKind::Memo, "alimentacion", "Alimentación :", nullptr, 1},
    {LayoutKind::Memo, "higienemayor", "Higiene Mayor :", nullptr, 1},
    {LayoutKind::Memo, "vestido", "Vestido :", nullptr, 1},
    {LayoutKind::Memo, "ducha", "Baño - Ducha :", nullptr, 1},
    {LayoutKind::Memo, "movfuncional", "Movilidad Funcional :", nullptr, 1},
    {LayoutKind::Group, "gbInforme", nullptr},
    {LayoutKind::Memo, "infovaloracion", "Informe de Valoración :", nullptr, 1},
    {LayoutKind::Memo, "plantratamiento", "Plan de Tratamiento :", nullptr, 1},
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsTeOc(QObject* AOwner) { return new SpecialtyProcedureForm(kTeOcSpec, kTeOc, kTeOcPages, AOwner); }
